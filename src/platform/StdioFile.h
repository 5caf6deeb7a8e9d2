#pragma once

#include <string>
#include <string_view>

// The old text-mode reading that sums, database sections, profiles and settings
// files all rely on: CR LF reads as LF, a lone CR stays, Ctrl-Z ends the file.
// Files made on Windows and on Linux therefore read alike.
std::string TranslateTextMode(std::string_view raw);
void TranslateTextModeInPlace(std::string& text);

// Whole file through the text-mode translation, in place in `text` (whose buffer is
// reused when it is large enough); false when it cannot be read.
bool ReadTextFile(const std::string& path, std::string& text);

// A text-mode file read piece by piece, as the line reader of the old runtime does:
// a piece ends after a line feed or when the buffer is full.
class CStdioFile {
public:
    bool Open(const std::string& path);
    void Close();

    // Next piece of at most bufferSize - 1 characters, line feed included;
    // false at the end of the file.
    bool ReadString(std::string& piece, size_t bufferSize = 2000);

private:
    std::string m_text;
    size_t m_pos = 0;
    bool m_open = false;
};
