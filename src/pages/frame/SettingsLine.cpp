#include "pages/frame/SettingsLine.h"

#include "app/Helpers.h"

#include <sstream>
#include <string_view>

namespace {

// What no box text holds: it would break the saved line.
constexpr std::string_view kLineBreaks("\n\r\0", 3);
// What ends a field, or the line, inside a saved box text.
constexpr std::string_view kFieldBreaks(" :=\n\r\0", 6);
// Stands for a field break in a saved box text: no value box takes it as a digit, a sign
// or a name, so the text stays invalid.
constexpr char kFieldBreakStandIn = '?';

} // namespace

std::size_t FindSettingsFields(const std::string& text, const std::string& tag,
                               TagOccurrence occurrence)
{
    if (tag.empty())
        return std::string::npos;
    std::size_t found = std::string::npos;
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        if (text.compare(lineStart, tag.size(), tag) == 0) {
            found = lineStart + tag.size();
            if (occurrence == TagOccurrence::First)
                return found;
        }
        const std::size_t lineFeed = text.find('\n', lineStart);
        if (lineFeed == std::string::npos)
            break;
        lineStart = lineFeed + 1;
    }
    return found;
}

std::string SettingsFieldText(const std::string& boxText)
{
    const std::size_t first = boxText.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = boxText.find_last_not_of(' ');
    std::string field = boxText.substr(first, last - first + 1);
    for (char& c : field) {
        if (kFieldBreaks.find(c) != std::string_view::npos)
            c = kFieldBreakStandIn;
    }
    return field;
}

std::string RestoredBoxText(const std::string& token)
{
    return token.substr(0, token.find_first_of(kLineBreaks));
}

bool ReadsSharedTagLine(const std::string& text, const std::string& tag, std::size_t longerFields,
                        bool longerPage)
{
    const std::size_t first = FindSettingsFields(text, tag, TagOccurrence::First);
    if (first == std::string::npos || first != FindSettingsFields(text, tag, TagOccurrence::Last))
        return true;
    return (SettingsFieldCount(text, tag, TagOccurrence::First) >= longerFields) == longerPage;
}

std::size_t SettingsFieldCount(const std::string& text, const std::string& tag,
                               TagOccurrence occurrence)
{
    const std::size_t start = FindSettingsFields(text, tag, occurrence);
    if (start == std::string::npos)
        return 0;
    std::istringstream words(text.substr(start, text.find('\n', start) - start));
    std::size_t fields = 0;
    for (std::string word; words >> word;)
        ++fields;
    return fields;
}

std::vector<std::string> KeptSettingsFields(const std::string& text, const std::string& tag,
                                            TagOccurrence occurrence, std::size_t from,
                                            std::size_t count)
{
    const std::size_t start = FindSettingsFields(text, tag, occurrence);
    if (start == std::string::npos)
        return {};
    const std::string_view line =
        std::string_view(text).substr(start, text.find('\n', start) - start);
    // The kept fields end at the line's end or at their first empty field; only they are
    // held. A control's field before them may be empty (a box left without text).
    std::vector<std::string> kept;
    std::size_t position = 0;
    for (std::size_t field = 0; kept.size() < count; ++field) {
        std::string token = NextToken(line, position);
        if (field < from)
            continue;
        if (token.empty())
            return {};
        kept.push_back(std::move(token));
    }
    return kept;
}

void AppendKeptSettingsFields(std::string& text, const std::string& lineEnd,
                              const std::vector<std::string>& fields)
{
    if (text.size() >= lineEnd.size() &&
        text.compare(text.size() - lineEnd.size(), lineEnd.size(), lineEnd) == 0)
        text.erase(text.size() - lineEnd.size());
    for (const std::string& field : fields)
        text += ' ' + field;
    text += lineEnd;
}
