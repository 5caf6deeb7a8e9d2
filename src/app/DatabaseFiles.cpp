#include "app/DatabaseFiles.h"

#include "app/DatabaseFileText.h"
#include "platform/Files.h"
#include "platform/StdioFile.h"
#include "platform/UiHost.h"

#include <sys/stat.h>

#include <cstring>
#include <optional>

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

// What tells a changed file from the one read before.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// The group file read by section last: the generator reads the current group's code
// sections from it without reading the file again.
struct GroupFile {
    std::string path;
    std::optional<FileIdentity> identity;
    CDatabaseFileText text;
};

GroupFile& LastGroupFile()
{
    static GroupFile file;
    return file;
}

} // namespace

std::string MissingFileMessage(const std::string& path)
{
    return "Missing Files to read: \"" + path + "\"..\n\nApplication will now exit!";
}

std::uint16_t TextChecksum(std::string_view text)
{
    std::uint32_t sum = 0;
    if (!std::memchr(text.data(), '\0', text.size())) {
        for (const char c : text)
            sum += std::uint32_t(static_cast<signed char>(c));
        return std::uint16_t(sum);
    }
    // A zero byte ends the counting of its piece; a piece ends after a line feed or at
    // the reader's buffer size.
    size_t pieceLength = 0;
    bool counting = true;
    for (const char c : text) {
        counting = counting && c != '\0';
        if (counting)
            sum += std::uint32_t(static_cast<signed char>(c));
        if (c == '\n' || ++pieceLength == CDatabaseFileText::kPieceLength) {
            pieceLength = 0;
            counting = true;
        }
    }
    return std::uint16_t(sum);
}

void ReadChecksummedText(const std::string& path, std::string& text)
{
    RequireFile(path);
    if (!ReadTextFile(path, text)) {
        // A sum of an unread file would pass for a real one: stop here.
        AfxMessageBox(OpenErrorMessage(path));
        AfxExitProcess(1);
    }
}

std::uint16_t ComputeFileChecksum(const std::string& path)
{
    std::string text;
    ReadChecksummedText(path, text);
    return TextChecksum(text);
}

const CDatabaseFileText* ReadGroupFile(const std::string& path)
{
    GroupFile& last = LastGroupFile();
    last.path.clear();
    last.text = CDatabaseFileText();
    // Taken before reading: a change while it is read makes the next use read again.
    const std::optional<FileIdentity> identity = IdentityOf(path);
    std::string text;
    if (!ReadTextFile(path, text))
        return nullptr;
    last.text = CDatabaseFileText(std::move(text));
    last.path = path;
    last.identity = identity;
    return &last.text;
}

int ReadSectionText(const std::string& section, std::string& text, const std::string& path)
{
    RequireFile(path);
    const GroupFile& last = LastGroupFile();
    const CDatabaseFileText* file = !last.path.empty() && last.path == path && last.identity &&
                                            IdentityOf(path) == last.identity
                                        ? &last.text
                                        : ReadGroupFile(path);
    if (!file) {
        AfxMessageBox(OpenErrorMessage(path));
        return 1;
    }
    file->AppendSection(section, text);
    return 0;
}
