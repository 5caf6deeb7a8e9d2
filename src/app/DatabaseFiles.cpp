#include "app/DatabaseFiles.h"

#include "platform/Files.h"
#include "platform/StdioFile.h"
#include "platform/UiHost.h"

#include <algorithm>

namespace {

// The file must be there, or the process ends: the database is unusable.
void RequireFile(const std::string& path)
{
    if (!PathExists(path)) {
        AfxMessageBox(MissingFileMessage(path));
        AfxExitProcess(1);
    }
}

std::string OpenErrorMessage(const std::string& path)
{
    return "Error opening file: \"" + path + "\"";
}

std::string_view UpToZero(const std::string& piece)
{
    return std::string_view(piece.data(), std::min(piece.find('\0'), piece.size()));
}

bool IsHeaderOf(std::string_view line, const std::string& section)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line.size() == section.size() + 2 && line.front() == '[' && line.back() == ']' &&
           line.substr(1, section.size()) == section;
}

} // namespace

std::string MissingFileMessage(const std::string& path)
{
    return "Missing Files to read: \"" + path + "\"..\n\nApplication will now exit!";
}

std::uint16_t ComputeFileChecksum(const std::string& path)
{
    RequireFile(path);
    CStdioFile file;
    if (!file.Open(path)) {
        // A sum of an unread file would pass for a real one: stop here.
        AfxMessageBox(OpenErrorMessage(path));
        AfxExitProcess(1);
    }
    std::uint16_t sum = 0;
    std::string piece;
    while (file.ReadString(piece))
        for (const char c : UpToZero(piece))
            sum = std::uint16_t(sum + std::uint16_t(static_cast<signed char>(c)));
    return sum;
}

int ReadSectionText(const std::string& section, std::string& text, const std::string& path)
{
    RequireFile(path);
    CStdioFile file;
    if (!file.Open(path)) {
        AfxMessageBox(OpenErrorMessage(path));
        return 1;
    }
    // Pieces are joined back into lines: a header or a "[" counts only where a line
    // begins.
    bool inSection = false;
    std::string line, piece;
    bool more = true;
    while (more) {
        line.clear();
        while ((more = file.ReadString(piece))) {
            line.append(UpToZero(piece));
            if (!piece.empty() && piece.back() == '\n')
                break;
        }
        if (line.empty() && !more)
            break;
        if (!inSection) {
            inSection = IsHeaderOf(line, section);
            continue;
        }
        if (!line.empty() && line.front() == '[')
            break;
        text += line;
    }
    return 0;
}
