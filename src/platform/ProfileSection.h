#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The keys of one section of a private-profile text, by the classic rules: section and
// key names match ignoring case, the first section of a name and the first line of a
// key win, blanks around a key and a value are removed, a section name may hold any
// character but "]". The profile reader reads files by these rules; the database loader
// takes sections out of a text it has read already.
class CProfileSection {
public:
    CProfileSection() = default;
    // The first section of the name in the text; no keys when it is absent.
    CProfileSection(std::string_view text, std::string_view section);

    // The keys of a section's body (the lines after its header).
    static CProfileSection FromBody(std::string_view body);

    // The key's value; nothing when the key is absent.
    std::optional<std::string_view> Find(std::string_view key) const;
    // Blanks and tabs removed at both ends.
    static std::string_view Trim(std::string_view text);
    // A header line's section name; nothing when the line is no header.
    static std::optional<std::string_view> HeaderName(std::string_view line);
    // The value cut to what a buffer of that size holds (bufferSize - 1 characters).
    static std::string CutToBuffer(std::string value, size_t bufferSize);

private:
    // A key line of the body: where its key and value lie in m_body, blanks removed.
    struct Entry {
        std::uint32_t keyAt, keyLength, valueAt, valueLength;
    };

    void AddKeys(std::string_view body);
    std::string_view KeyOf(const Entry& entry) const;

    // Sections are read by the thousand at start-up: one copy of the body, its key lines
    // in order, and a table of the first line of each key by its hash ignoring case.
    std::string m_body;
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_slots; // entry index + 1; 0 for a free slot
};
