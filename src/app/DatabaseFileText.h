#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

// A database file's text, read once, with the place of every section header in it, so
// that all the raw sections of a group come out of one reading of its file.
//
// Lines are read as the old runtime's line reader delivers them: pieces of at most
// 1,999 characters, each cut at its first zero byte, joined up to the line feed that
// ends the line.
class CDatabaseFileText {
public:
    // The old line reader's buffer holds 2,000 characters: a piece has at most 1,999.
    static constexpr size_t kPieceLength = 1999;

    CDatabaseFileText() = default;
    explicit CDatabaseFileText(std::string text);

    const std::string& Text() const { return m_text; }

    // Appends the lines of the section (each with its line feed) up to the next line
    // that begins with "[". The header is the first line that reads "[section]" with
    // blanks around it ignored, the name compared byte for byte. Nothing when absent.
    void AppendSection(const std::string& section, std::string& out) const;
    // The same lines without a copy: a view into the text, or, in a file with zero
    // bytes, built in `built`. Valid while the object and `built` are.
    std::string_view Section(const std::string& section, std::string& built) const;

private:
    std::string m_text;
    bool m_hasZero = false; // lines then read piece by piece
    // Header name -> where the first line after the first such header begins.
    std::unordered_map<std::string, size_t> m_bodies;
};
