#include "platform/Profile.h"

#include "platform/Files.h"
#include "platform/StdioFile.h"
#include "platform/Text.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A section header's name, or nothing when the line is no header.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    const size_t close = line.find(']');
    return close == std::string_view::npos ? line : line.substr(0, close);
}

// The parsed file: lower-case section name -> lower-case key -> first value.
using ParsedProfile = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

ParsedProfile Parse(const std::string& text)
{
    ParsedProfile profile;
    std::unordered_map<std::string, std::string>* section = nullptr;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (const auto name = SectionName(line)) {
            // The first section of a name wins; a repeated header adds nothing.
            const std::string lower = Lower(*name);
            section = profile.count(lower) ? nullptr : &profile[lower];
            continue;
        }
        if (!section)
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        section->try_emplace(Lower(Trim(line.substr(0, equals))),
                             std::string(Trim(line.substr(equals + 1))));
    }
    return profile;
}

// Profiles are read key by key, hundreds of times per file at start-up: keep each
// parsed file until it changes on disk.
struct CachedProfile {
    struct timespec modified {};
    off_t size = -1;
    ino_t inode = 0;
    ParsedProfile profile;
};

std::mutex g_cacheMutex;
std::map<std::string, CachedProfile> g_cache;

const ParsedProfile* Lookup(const std::string& file, CachedProfile& scratch)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return nullptr;
    auto it = g_cache.find(file);
    if (it != g_cache.end() && it->second.size == st.st_size && it->second.inode == st.st_ino &&
        it->second.modified.tv_sec == st.st_mtim.tv_sec &&
        it->second.modified.tv_nsec == st.st_mtim.tv_nsec)
        return &it->second.profile;
    std::string text;
    if (!ReadTextFile(file, text))
        return nullptr;
    scratch.modified = st.st_mtim;
    scratch.size = st.st_size;
    scratch.inode = st.st_ino;
    scratch.profile = Parse(text);
    auto& entry = g_cache[file];
    entry = std::move(scratch);
    return &entry.profile;
}

} // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, size_t bufferSize,
                                    const std::string& file)
{
    std::string value = defaultValue;
    {
        std::lock_guard lock(g_cacheMutex);
        CachedProfile scratch;
        if (const ParsedProfile* profile = Lookup(file, scratch)) {
            const auto s = profile->find(Lower(section));
            if (s != profile->end()) {
                const auto k = s->second.find(Lower(key));
                if (k != s->second.end())
                    value = k->second;
            }
        }
    }
    if (bufferSize == 0)
        return {};
    if (value.size() > bufferSize - 1)
        value.resize(bufferSize - 1);
    return value;
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::optional<std::string>& value, const std::string& file)
{
    std::string bytes;
    if (IsExistingFile(file) && !ReadFileBytes(file, bytes))
        return false;
    // A Ctrl-Z ends the file for every reader: what follows it is not kept.
    if (const size_t eof = bytes.find('\x1A'); eof != std::string::npos)
        bytes.resize(eof);
    const std::string eol = bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";

    struct Line {
        std::string text;   // without its line end
        std::string ending; // "\n", "\r\n" or "" for a last line without one
    };
    std::vector<Line> lines;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        const bool ended = end != std::string::npos;
        if (!ended)
            end = bytes.size();
        Line line{bytes.substr(start, end - start), std::string(ended ? "\n" : "")};
        if (ended)
            ++end;
        if (!line.text.empty() && line.text.back() == '\r' && !line.ending.empty()) {
            line.text.pop_back();
            line.ending.insert(0, 1, '\r');
        }
        lines.push_back(std::move(line));
        start = end;
    }

    // The first section of the name and the first line of the key in it.
    size_t sectionLine = lines.size(), keyLine = lines.size(), insertAt = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i].text);
        if (sectionLine == lines.size()) {
            if (name && EqualsNoCase(*name, section)) {
                sectionLine = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (name)
            break;
        const std::string_view text = lines[i].text;
        if (!Trim(text).empty())
            insertAt = i + 1;
        const size_t equals = text.find('=');
        if (equals != std::string_view::npos && EqualsNoCase(Trim(text.substr(0, equals)), key)) {
            keyLine = i;
            break;
        }
    }

    const std::string newLine = key + "=" + (value ? *value : std::string());
    if (keyLine < lines.size()) {
        if (value)
            lines[keyLine].text = newLine;
        else
            lines.erase(lines.begin() + std::ptrdiff_t(keyLine));
    } else if (!value) {
        return true; // nothing to remove
    } else {
        if (sectionLine == lines.size()) {
            if (!lines.empty() && lines.back().ending.empty())
                lines.back().ending = eol;
            lines.push_back({"[" + section + "]", eol});
            insertAt = lines.size();
        }
        if (insertAt > 0 && lines[insertAt - 1].ending.empty())
            lines[insertAt - 1].ending = eol;
        lines.insert(lines.begin() + std::ptrdiff_t(insertAt), Line{newLine, eol});
    }

    std::string out;
    out.reserve(bytes.size() + newLine.size() + 4);
    for (const Line& line : lines)
        out += line.text + line.ending;
    const bool ok = WriteFileAtomically(file, out);
    std::lock_guard lock(g_cacheMutex);
    g_cache.erase(file);
    return ok;
}
