/*
 * Builds a case-blind lookup of one section's keys: the constructor or FromBody picks out the
 * body, AddKeys copies it into m_body, records each key line as offsets into that copy, then fills
 * m_slots by HashNoCase. Find must probe exactly as the fill did.
 */
#include "platform/ProfileSection.h"

#include "platform/Text.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// FNV-1a over lowercased bytes, so keys that differ only in ASCII case hash alike, as EqualsNoCase
// requires.
std::uint32_t HashNoCase(std::string_view key)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(ToLowerAscii(c))) * 16777619u;
    return hash;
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
            // The next header after the matching one ends its body, so later sections of the same
            // name are never read.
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
    // A matching header on the last line without a line feed leaves bodyStart past the end: no
    // keys.
    if (inSection && bodyStart < text.size())
        AddKeys(text.substr(bodyStart));
}

CProfileSection CProfileSection::FromBody(std::string_view body)
{
    CProfileSection section;
    section.AddKeys(body);
    return section;
}

std::optional<std::string_view> CProfileSection::Find(std::string_view key) const
{
    if (m_slots.empty())
        return std::nullopt;
    // The slot count is a power of two, so the mask wraps the probe; it is at least twice the
    // entries, so a free slot always ends the loop.
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = HashNoCase(key) & mask; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const Entry& entry = m_entries[m_slots[slot] - 1];
        if (EqualsNoCase(KeyOf(entry), key))
            return std::string_view(m_body).substr(entry.valueAt, entry.valueLength);
    }
    return std::nullopt;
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
    // An unclosed bracket names the rest of the line: "[abc" gives "abc", "[a]b" gives "a".
    return close == std::string_view::npos ? line : line.substr(0, close);
}

std::string CProfileSection::CutToBuffer(std::string value, size_t bufferSize)
{
    if (bufferSize == 0)
        return {};
    // For example, a size of 4 cuts "hello" to "hel"; a size of 1 gives an empty value.
    if (value.size() > bufferSize - 1)
        value.resize(bufferSize - 1);
    return value;
}

std::string_view CProfileSection::KeyOf(const Entry& entry) const
{
    return std::string_view(m_body).substr(entry.keyAt, entry.keyLength);
}

void CProfileSection::AddKeys(std::string_view body)
{
    // Entries hold offsets into this copy, so lookups do not depend on the caller's text staying
    // alive.
    m_body.assign(body);
    const std::string_view text(m_body);
    auto offset = [&text](std::string_view part) {
        return std::uint32_t(part.data() - text.data());
    };
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 1));
        m_entries.push_back(Entry{offset(key), std::uint32_t(key.size()), offset(value),
                                  std::uint32_t(value.size())});
    }
    if (m_entries.empty())
        return;
    // Five entries give 16 slots: 8 is below 10, so it doubles once.
    size_t slots = 8;
    while (slots < 2 * m_entries.size())
        slots *= 2;
    m_slots.assign(slots, 0);
    for (std::uint32_t i = 0; i < m_entries.size(); ++i) {
        const std::string_view key = KeyOf(m_entries[i]);
        size_t slot = HashNoCase(key) & (slots - 1);
        // Stopping at an equal key, not only at a free slot, keeps a repeated key from taking a
        // second slot.
        while (m_slots[slot] != 0 && !EqualsNoCase(KeyOf(m_entries[m_slots[slot] - 1]), key))
            slot = (slot + 1) & (slots - 1);
        if (m_slots[slot] == 0) // the first line of a key wins
            m_slots[slot] = i + 1;
    }
}
