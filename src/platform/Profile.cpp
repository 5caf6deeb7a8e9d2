#include "platform/Profile.h"

#include "platform/Files.h"
#include "platform/ProfileSection.h"
#include "platform/StdioFile.h"
#include "platform/Text.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// A read profile file: its text, where each section's lines lie, and the keys of the
// sections asked for so far. Database files hold large raw blocks that are never read
// as keys, so a section's keys are taken apart only on its first lookup.
class ParsedProfile {
public:
    explicit ParsedProfile(std::string text) : m_text(std::move(text))
    {
        std::string current;
        for (size_t start = 0; start < m_text.size();) {
            size_t end = m_text.find('\n', start);
            if (end == std::string::npos)
                end = m_text.size();
            if (const auto name = CProfileSection::HeaderName(
                    std::string_view(m_text).substr(start, end - start))) {
                if (!current.empty())
                    m_sections[current].end = start;
                current.clear();
                // The first section of a name wins; a repeated header adds nothing.
                std::string lower = Lower(*name);
                if (!m_sections.count(lower)) {
                    m_sections[lower] = Section{end + 1, m_text.size(), std::nullopt};
                    current = std::move(lower);
                }
            }
            start = end + 1;
        }
        if (!current.empty())
            m_sections[current].end = m_text.size();
    }

    std::optional<std::string_view> Find(const std::string& section, const std::string& key)
    {
        const CProfileSection* keys = Keys(section);
        return keys ? keys->Find(key) : std::nullopt;
    }

    // Null when the section is absent.
    const CProfileSection* Keys(const std::string& section)
    {
        const auto s = m_sections.find(Lower(section));
        if (s == m_sections.end())
            return nullptr;
        Section& found = s->second;
        if (!found.keys) {
            // A header on the file's last line, without a line feed, has no body.
            const size_t begin = std::min(found.begin, found.end);
            found.keys = CProfileSection::FromBody(
                std::string_view(m_text).substr(begin, found.end - begin));
        }
        return &*found.keys;
    }

private:
    struct Section {
        size_t begin = 0;
        size_t end = 0;
        std::optional<CProfileSection> keys; // taken apart on the first lookup
    };

    std::string m_text;
    std::unordered_map<std::string, Section> m_sections;
};

// Profiles are read key by key, hundreds of times per file at start-up: keep each
// read file until it changes on disk.
struct CachedProfile {
    struct timespec modified {};
    off_t size = -1;
    ino_t inode = 0;
    std::unique_ptr<ParsedProfile> profile;
    unsigned long long lastUse = 0;
};

// Enough for the files one start-up or one page reads in turn; a full database of 64
// large files is not held in memory.
constexpr size_t kCachedFiles = 8;
unsigned long long g_useCounter = 0;

std::mutex g_cacheMutex;
std::map<std::string, CachedProfile> g_cache;

ParsedProfile* Lookup(const std::string& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return nullptr;
    auto it = g_cache.find(file);
    if (it != g_cache.end() && it->second.size == st.st_size && it->second.inode == st.st_ino &&
        it->second.modified.tv_sec == st.st_mtim.tv_sec &&
        it->second.modified.tv_nsec == st.st_mtim.tv_nsec) {
        it->second.lastUse = ++g_useCounter;
        return it->second.profile.get();
    }
    std::string text;
    if (!ReadTextFile(file, text))
        return nullptr;
    if (it == g_cache.end() && g_cache.size() >= kCachedFiles) {
        auto oldest = g_cache.begin();
        for (auto candidate = g_cache.begin(); candidate != g_cache.end(); ++candidate)
            if (candidate->second.lastUse < oldest->second.lastUse)
                oldest = candidate;
        g_cache.erase(oldest);
    }
    CachedProfile& entry = g_cache[file];
    entry.lastUse = ++g_useCounter;
    entry.modified = st.st_mtim;
    entry.size = st.st_size;
    entry.inode = st.st_ino;
    entry.profile = std::make_unique<ParsedProfile>(std::move(text));
    return entry.profile.get();
}

} // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, size_t bufferSize,
                                    const std::string& file)
{
    std::string value = defaultValue;
    {
        std::lock_guard lock(g_cacheMutex);
        if (ParsedProfile* profile = Lookup(file))
            if (const std::optional<std::string_view> found = profile->Find(section, key))
                value = *found;
    }
    return CProfileSection::CutToBuffer(std::move(value), bufferSize);
}

CProfileSection GetPrivateProfileSection(const std::string& section, const std::string& file)
{
    std::lock_guard lock(g_cacheMutex);
    if (ParsedProfile* profile = Lookup(file))
        if (const CProfileSection* keys = profile->Keys(section))
            return *keys;
    return {};
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::optional<std::string>& value, const std::string& file)
{
    // A line break would add lines of its own to the file, even a section.
    for (const std::string* text : {&section, &key, value ? &*value : &key})
        if (text->find_first_of("\r\n") != std::string::npos)
            return false;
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
        const auto name = CProfileSection::HeaderName(lines[i].text);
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
        if (!CProfileSection::Trim(text).empty())
            insertAt = i + 1;
        const size_t equals = text.find('=');
        if (equals != std::string_view::npos &&
            EqualsNoCase(CProfileSection::Trim(text.substr(0, equals)), key)) {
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

void FlushPrivateProfileCache(const std::string& file)
{
    std::lock_guard lock(g_cacheMutex);
    if (file.empty())
        g_cache.clear();
    else
        g_cache.erase(file);
}
