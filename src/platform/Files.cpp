#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

// Reads into a buffer of the size the file has (expected), then makes sure of the end;
// a file that grows meanwhile, or whose size the system does not tell, is read on.
bool ReadAll(int fd, std::string& bytes, size_t expected)
{
    bytes.resize(expected);
    size_t done = 0;
    char more[65536];
    for (;;) {
        const bool full = done == bytes.size();
        const ssize_t n = full ? ::read(fd, more, sizeof more)
                               : ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (full)
            bytes.append(more, size_t(n));
        done += size_t(n);
    }
    bytes.resize(done);
    return true;
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

// The file the path names once its symbolic links are followed (a relative link from
// the link's own folder); nothing for a loop. A missing file is named as it is.
std::optional<std::string> FinalTargetOf(const std::string& path)
{
    std::string current = path;
    for (int links = 0; links < kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::vector<char> buffer(PATH_MAX);
        const ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (n <= 0 || size_t(n) >= buffer.size())
            return std::nullopt;
        const std::string link(buffer.data(), size_t(n));
        current = link.front() == '/' ? link : ParentFolder(current) + "/" + link;
    }
    return std::nullopt;
}

// Our own temporaries of the target left by a write killed before its rename: regular
// files named exactly as TemporaryNameFor names them, nothing else.
void RemoveLeftoverTemporariesOf(const std::string& target)
{
    const std::string folder = ParentFolder(target);
    const std::string prefix = TemporaryNameFor(FileNameOf(target), "");
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + kTemporaryRandomLength && name.starts_with(prefix) &&
            name.find_first_not_of(kTemporaryLetters, prefix.size()) == std::string::npos)
            leftovers.push_back(folder + "/" + name);
    }
    ::closedir(dir);
    for (const std::string& path : leftovers) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(path.c_str());
    }
}

// A new file beside the target, created as every new file is (0666 less the umask);
// its name goes to temporary. -1 when none can be made.
int CreateTemporaryBeside(const std::string& target, std::string& temporary)
{
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> letter(0, sizeof kTemporaryLetters - 2);
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string randomPart;
        for (size_t i = 0; i < kTemporaryRandomLength; ++i)
            randomPart += kTemporaryLetters[letter(random)];
        temporary = folder + TemporaryNameFor(FileNameOf(target), randomPart);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The file the path names, written to a new temporary beside it; the temporary's path
// when every byte is on the disk, nothing (and no temporary) otherwise.
std::optional<std::string> WriteTemporaryFor(const std::string& target, const std::string& bytes)
{
    // Only a regular file this process may write is replaced: the rename would
    // otherwise get past a write protection or swap a device or FIFO for a file.
    std::optional<mode_t> keptMode;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return std::nullopt;
        keptMode = st.st_mode & 07777;
    }
    std::string temporary;
    const int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0)
        return std::nullopt;
    const bool moded = !keptMode || ::fchmod(fd, *keptMode) == 0;
    const bool written = moded && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    return temporary;
}

std::optional<std::string> FindEntryNoCase(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir)
        return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

FileIdentity IdentityOfStat(const struct stat& st)
{
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

} // namespace

bool PathExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool IsExistingFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool CanOpenForReading(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool isFile = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return isFile;
}

bool IsExistingFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> FindFileNoCase(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return path;

    // Walk the components, keeping those that exist and matching the others
    // ignoring case.
    std::string resolved;
    size_t start = 0;
    if (!path.empty() && path[0] == '/')
        start = 1;
    else
        resolved = ".";
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string component = path.substr(start, end - start);
        if (!component.empty()) {
            const std::string folder = resolved;
            std::string candidate = folder + "/" + component;
            if (::stat(candidate.c_str(), &st) != 0) {
                const auto match = FindEntryNoCase(folder, component);
                if (!match)
                    return std::nullopt;
                candidate = folder + "/" + *match;
            }
            resolved = candidate;
        }
        start = end + 1;
    }
    if (path[0] != '/' && resolved.rfind("./", 0) == 0)
        resolved.erase(0, 2);
    return resolved;
}

bool FileIdentity::operator==(const FileIdentity& other) const
{
    auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return device == other.device && inode == other.inode && size == other.size &&
           same(modified, other.modified) && same(changed, other.changed);
}

std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return IdentityOfStat(st);
}

FileReadResult ReadFile(const std::string& path, std::string& bytes, FileIdentity* identity)
{
    // Non-blocking, so that a FIFO is refused below instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return FileReadResult::NotOpened;
    struct stat st {};
    FileReadResult result = FileReadResult::Unreadable;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
        result = FileReadResult::NotOpened;
    else if (S_ISREG(st.st_mode) && ReadAll(fd, bytes, size_t(st.st_size)))
        result = FileReadResult::Read;
    ::close(fd);
    if (identity && result == FileReadResult::Read)
        *identity = IdentityOfStat(st);
    return result;
}

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    return ReadFile(path, bytes) == FileReadResult::Read;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    return !WriteFilesAtomically({FileToWrite{path, bytes}}).has_value();
}

std::optional<size_t> WriteFilesAtomically(const std::vector<FileToWrite>& files)
{
    std::vector<std::string> targets, temporaries;
    const auto removeTemporaries = [&temporaries](size_t from) {
        for (size_t i = from; i < temporaries.size(); ++i)
            ::unlink(temporaries[i].c_str());
    };
    for (size_t i = 0; i < files.size(); ++i) {
        const std::optional<std::string> target = FinalTargetOf(files[i].path);
        // A target named twice keeps the temporary already written for it.
        if (target && std::find(targets.begin(), targets.end(), *target) == targets.end())
            RemoveLeftoverTemporariesOf(*target);
        const std::optional<std::string> temporary =
            target ? WriteTemporaryFor(*target, files[i].bytes) : std::nullopt;
        if (!temporary) {
            removeTemporaries(0);
            return i;
        }
        targets.push_back(*target);
        temporaries.push_back(*temporary);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (::rename(temporaries[i].c_str(), targets[i].c_str()) != 0) {
            removeTemporaries(i);
            return i;
        }
    }
    return std::nullopt;
}

std::string TemporaryNameFor(const std::string& fileName, const std::string& randomPart)
{
    return "." + fileName + ".varnetto-tmp." + randomPart;
}

bool CanCreateFileIn(const std::string& folder)
{
    std::string pattern = (folder.empty() ? std::string() : folder) + "/.varnetto-probe-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(name.data());
    return true;
}

std::string FileNameOf(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

std::string ParentFolder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return path.substr(0, slash);
}

std::string CurrentExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    return std::string(buffer, size_t(n));
}
