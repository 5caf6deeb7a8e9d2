#include "platform/ProfileSection.h"

#include "platform/Text.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

CProfileSection::CProfileSection(std::string_view text, std::string_view section)
{
    bool inSection = false;
    size_t bodyStart = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (const auto name = HeaderName(text.substr(start, end - start))) {
            if (inSection) {
                AddKeys(text.substr(bodyStart, start - bodyStart));
                return;
            }
            if (EqualsNoCase(*name, section)) {
                inSection = true;
                bodyStart = end + 1;
            }
        }
        start = end + 1;
    }
    if (inSection && bodyStart < text.size())
        AddKeys(text.substr(bodyStart));
}

CProfileSection CProfileSection::FromBody(std::string_view body)
{
    CProfileSection section;
    section.AddKeys(body);
    return section;
}

const std::string* CProfileSection::Find(std::string_view key) const
{
    const auto found = m_keys.find(Lower(key));
    return found == m_keys.end() ? nullptr : &found->second;
}

std::string CProfileSection::GetString(std::string_view key, const std::string& defaultValue,
                                       size_t bufferSize) const
{
    const std::string* value = Find(key);
    return CutToBuffer(value ? *value : defaultValue, bufferSize);
}

std::string_view CProfileSection::Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::string_view> CProfileSection::HeaderName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    const size_t close = line.find(']');
    return close == std::string_view::npos ? line : line.substr(0, close);
}

std::string CProfileSection::CutToBuffer(std::string value, size_t bufferSize)
{
    if (bufferSize == 0)
        return {};
    if (value.size() > bufferSize - 1)
        value.resize(bufferSize - 1);
    return value;
}

void CProfileSection::AddKeys(std::string_view body)
{
    for (size_t start = 0; start < body.size();) {
        size_t end = body.find('\n', start);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view line = body.substr(start, end - start);
        start = end + 1;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        m_keys.try_emplace(Lower(Trim(line.substr(0, equals))),
                           std::string(Trim(line.substr(equals + 1))));
    }
}
