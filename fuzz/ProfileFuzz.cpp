// The profile reader and writer. Input: section, key and value, each ended by a zero
// byte, then the file's text. Whatever the file holds, a plain key written reads back
// as written; a line break in the section, key or value is refused and the file stays.

#include "FuzzFiles.h"

#include "platform/Files.h"
#include "platform/Profile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool HoldsLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A section and key that the file's own rules let read back: no "]" in the section, a key
// without "=" and outer blanks that does not look like a section, and no Ctrl-Z, which
// ends the file for every reader.
bool ReadsBack(const std::string& section, const std::string& key, const std::string& value)
{
    return !section.empty() && section.find(']') == std::string::npos && !key.empty() &&
           key == Trimmed(key) && key.front() != '[' && key.find('=') == std::string::npos &&
           (section + key + value).find('\x1A') == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::array<std::string, 3> parts;
    size_t position = 0;
    for (std::string& part : parts) {
        size_t end = input.find('\0', position);
        if (end == std::string_view::npos)
            end = input.size();
        part = input.substr(position, end - position);
        position = end < input.size() ? end + 1 : end;
    }
    const auto& [section, key, value] = parts;
    const std::string_view text = input.substr(position);
    const std::string file = WriteFuzzFile("p.ini", text);
    FlushPrivateProfileCache();
    GetPrivateProfileString(section, key, "", 512, file);

    const bool written = WritePrivateProfileString(section, key, value, file);
    std::string after;
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value)) {
        if (written || !ReadFileBytes(file, after) || after != text)
            std::abort();
        return 0;
    }
    if (!written)
        std::abort();
    if (!ReadsBack(section, key, value))
        return 0;
    const std::string read =
        GetPrivateProfileString(section, key, "<none>", value.size() + 2, file);
    if (read != Trimmed(value))
        std::abort();
    NoteReached(section + "/" + key + " read back: " + read);
    return 0;
}
