#include "platform/Files.h"

#include "platform/FolderLocks.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <new>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

// Reads into a buffer of the size the file has (expected), then makes sure of the end;
// a file that grows meanwhile, or whose size the system does not tell, is read on. A
// file beyond kMaxReadFileSize is not read.
bool ReadAll(int fd, std::string& bytes, size_t expected)
{
    if (expected > kMaxReadFileSize)
        return false;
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
        if (full) {
            if (done + size_t(n) > kMaxReadFileSize)
                return false;
            bytes.append(more, size_t(n));
        }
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

const char* FolderForCalls(const std::string& folder)
{
    return folder.empty() ? "/" : folder.c_str();
}

// The file the path names once its symbolic links are followed (a relative link from
// the link's own folder); nothing for a loop, or for a link MayFollowLink refuses
// (refused then tells so). A missing file is named as it is.
std::optional<std::string> FinalTargetOf(const std::string& path, bool& refused)
{
    refused = false;
    std::string current = path;
    for (int links = 0; links < kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        const std::string folder = ParentFolder(current);
        struct stat folderSt {};
        if (::stat(FolderForCalls(folder), &folderSt) != 0)
            return std::nullopt;
        if (!MayFollowLink(folderSt.st_mode, folderSt.st_uid, st.st_uid, ::geteuid())) {
            refused = true;
            return std::nullopt;
        }
        std::vector<char> buffer(PATH_MAX);
        const ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size());
        if (n <= 0 || size_t(n) >= buffer.size()) {
            if (n > 0)
                errno = ENAMETOOLONG;
            return std::nullopt;
        }
        const std::string link(buffer.data(), size_t(n));
        current = link.front() == '/' ? link : folder + "/" + link;
    }
    errno = ELOOP;
    return std::nullopt;
}

size_t NameLimitOf(const std::string& folder)
{
    const long limit = ::pathconf(FolderForCalls(folder), _PC_NAME_MAX);
    return limit > 0 ? size_t(limit) : kDefaultNameLimit;
}

// The test's hook on the steps of a write.
FileStepHook g_stepHook;

int RenameStep(FileStep step, const std::string& from, const std::string& to)
{
    return TakeFileStep(step, from, to, [&] { return ::rename(from.c_str(), to.c_str()); });
}

int RemoveStep(const std::string& path)
{
    return TakeFileStep(FileStep::Remove, path, {}, [&] { return ::unlink(path.c_str()); });
}

// Opens a file of ours beside a target to lock it, for reading or else for writing
// (a file may allow one only); never through a link.
int OpenToLock(int folderFd, const char* name)
{
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::openat(folderFd, name, O_RDONLY | flags);
    return fd >= 0 || errno != EACCES ? fd : ::openat(folderFd, name, O_WRONLY | flags);
}

// Our own temporaries of the target left by a write killed before its rename: regular
// files named exactly as TemporaryNameFor names them, that no process holds locked. Looked
// for whether the folder is locked or not: a running write holds each of its files locked
// from the moment it counts on it (see MakeOwnFileBeside). In a sticky folder only the
// user's own, as with the lock file (FolderLock::MayRemove). The user's own leftovers that
// could not be removed are added to `notRemoved`.
void RemoveLeftoverTemporariesOf(const std::string& target, const FolderLock& lock,
                                 std::vector<std::string>& notRemoved)
{
    const std::string folder = ParentFolder(target);
    const std::string fileName = FileNameOf(target);
    const size_t nameLimit = NameLimitOf(folder);
    DIR* dir = lock.FolderFd() >= 0 ? ::opendir(FolderForCalls(folder)) : nullptr;
    if (!dir)
        return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir))
        if (IsTemporaryNameFor(entry->d_name, fileName, nameLimit))
            leftovers.push_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : leftovers) {
        const int fd = OpenToLock(lock.FolderFd(), name.c_str());
        if (fd < 0)
            continue;
        // Still the file opened: its writer may have renamed it and let go meanwhile.
        struct stat held {
        }, named{};
        const std::string path = folder + "/" + name;
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && lock.MayRemove(held) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(lock.FolderFd(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            IsSameFile(named, held) &&
            TakeFileStep(FileStep::Remove, path, {},
                         [&] { return ::unlinkat(lock.FolderFd(), name.c_str(), 0); }) != 0 &&
            held.st_uid == ::geteuid())
            notRemoved.push_back(path);
        ::close(fd);
    }
}

// A file of this write beside a target: a temporary, or an old file's second name. It
// is held open, and so locked, until it is closed; Remove takes its name away too.
class OwnFile {
public:
    OwnFile() = default;
    OwnFile(std::string path, int fd) : m_path(std::move(path)), m_fd(fd) {}
    OwnFile(OwnFile&& other) noexcept
        : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1))
    {
    }
    OwnFile& operator=(OwnFile&& other) noexcept
    {
        Close();
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
        return *this;
    }
    ~OwnFile() { Close(); }

    explicit operator bool() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }
    int Fd() const { return m_fd; }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // The name still stands for this file: another process may have removed it and made a
    // file of its own under it since.
    bool IsNamed() const
    {
        struct stat held {
        }, named{};
        return m_fd >= 0 && ::lstat(m_path.c_str(), &named) == 0 && ::fstat(m_fd, &held) == 0 &&
               IsSameFile(held, named);
    }
    // Takes the name away while it still stands for this file. False when the name of this
    // file stays.
    bool Remove()
    {
        if (m_fd < 0)
            return true;
        bool removed = true;
        struct stat named {};
        if (::lstat(m_path.c_str(), &named) != 0)
            removed = errno == ENOENT;
        else if (IsNamed())
            removed = RemoveStep(m_path) == 0;
        Close();
        return removed;
    }

private:
    std::string m_path;
    int m_fd = -1;
};

// A new name beside the target, made by make(path) (0 when made, else an errno), opened
// by open(path) and locked: from then on no search for leftovers takes it. A search of
// another write may find the name between its making and its locking and remove it, so
// the name is checked once locked, and a new one made where it no longer stands for the
// file. A name whose file is locked already is given up: for a new file (`fresh`) that is
// such a search, and a new name is tried; for an old file's second name it is another
// process that keeps the same file, and a search would take the name for a leftover once
// that process lets go, while this write still counts on it.
OwnFile MakeOwnFileBeside(const std::string& target, const std::function<int(const char*)>& make,
                          const std::function<int(const char*)>& open, bool fresh)
{
    const std::string folder = ParentFolder(target);
    const size_t nameLimit = NameLimitOf(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path =
            folder + "/" + TemporaryNameFor(FileNameOf(target), RandomTemporaryPart(), nameLimit);
        const int made = make(path.c_str());
        if (made == EEXIST)
            continue;
        if (made != 0)
            return {};
        OwnFile file(path, open(path.c_str()));
        if (!file) {
            RemoveStep(path);
            return {};
        }
        if (::flock(file.Fd(), LOCK_EX | LOCK_NB) != 0) {
            file.Remove();
            if (fresh)
                continue;
            return {};
        }
        if (file.IsNamed())
            return file;
    }
    return {};
}

// A new file beside the target, created as every new file is (0666 less the umask).
OwnFile CreateTemporaryBeside(const std::string& target)
{
    int fd = -1;
    return MakeOwnFileBeside(
        target,
        [&fd](const char* path) {
            fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd < 0 ? errno : 0;
        },
        [&fd](const char*) { return fd; }, true);
}

// The bytes for the target, written to a new temporary beside it, which stays locked
// until it is closed: true when every byte is on the disk. A temporary whose bytes were
// not all written is handed over all the same, for the caller to remove.
bool WriteTemporaryFor(const std::string& target, const std::string& bytes, OwnFile& temporary)
{
    // Only a regular file this process may write is replaced: the rename would
    // otherwise get past a write protection or swap a device or FIFO for a file.
    std::optional<mode_t> keptMode;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            errno = S_ISDIR(st.st_mode) ? EISDIR : EPERM;
            return false;
        }
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return false;
        keptMode = st.st_mode & 07777;
    }
    temporary = CreateTemporaryBeside(target);
    // The kept mode last: a write killed before leaves a leftover its owner can open.
    return temporary && WriteAll(temporary.Fd(), bytes) &&
           (!keptMode || ::fchmod(temporary.Fd(), *keptMode) == 0) && ::fsync(temporary.Fd()) == 0;
}

// The old file under a second name until the set is written: a hard link, or a copy
// where the file system has none or the file is locked already. In a sticky folder a second
// name of another user's file would be that user's, which this write may not remove
// (FolderLock::MayRemove): a copy is kept. False when neither can be made; a copy made in
// part is handed over all the same, for the caller to remove.
bool KeepOldFile(const std::string& target, const FolderLock& lock, OwnFile& kept)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && lock.MayRemove(st))
        kept = MakeOwnFileBeside(
            target,
            [&target](const char* path) { return ::link(target.c_str(), path) == 0 ? 0 : errno; },
            [](const char* path) { return OpenToLock(AT_FDCWD, path); }, false);
    if (kept)
        return true;
    std::string bytes;
    return ReadFile(target, bytes) == FileReadResult::Read &&
           WriteTemporaryFor(target, bytes, kept);
}

// FNV-1a, 64 bits.
std::uint64_t NameDigest(const std::string& name)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= std::uint8_t(c);
        hash *= 1099511628211ull;
    }
    return hash;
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

// The kept old file back onto its target, while its name still stands for it: another
// process may have put a file of its own under that name meanwhile, which is no old file.
bool PutBack(const OwnFile& kept, const std::string& target)
{
    return TakeFileStep(FileStep::PutBack, kept.Path(), target, [&] {
               if (kept.IsNamed())
                   return ::rename(kept.Path().c_str(), target.c_str());
               errno = ESTALE;
               return -1;
           }) == 0;
}

bool IsIn(const std::vector<size_t>& indexes, size_t i)
{
    return std::find(indexes.begin(), indexes.end(), i) != indexes.end();
}

// The folder can be listed, so that a later write finds the leftovers in it.
bool CanListFolder(const std::string& folder)
{
    DIR* dir = ::opendir(FolderForCalls(folder));
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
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
    else if (S_ISREG(st.st_mode)) {
        // A file the memory cannot hold is as unreadable as one too large.
        try {
            if (ReadAll(fd, bytes, size_t(st.st_size)))
                result = FileReadResult::Read;
        } catch (const std::bad_alloc&) {
            bytes = std::string();
        }
    }
    ::close(fd);
    if (identity && result == FileReadResult::Read)
        *identity = IdentityOfStat(st);
    return result;
}

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    return ReadFile(path, bytes) == FileReadResult::Read;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                         FileWriteFailure* failure, FileWriteLeftovers* leftovers,
                         const FolderBusyHandler& busy)
{
    return !WriteFilesAtomically({FileToWrite{path, bytes}}, failure, leftovers, busy).has_value();
}

std::optional<size_t> WriteFilesAtomically(const std::vector<FileToWrite>& files,
                                           FileWriteFailure* failure, FileWriteLeftovers* leftovers,
                                           const FolderBusyHandler& busy)
{
    if (failure)
        *failure = FileWriteFailure::NotWritten;
    FileWriteLeftovers unasked;
    FileWriteLeftovers& left = leftovers ? *leftovers : unasked;
    left = {};
    std::vector<std::string> targets;
    for (size_t i = 0; i < files.size(); ++i) {
        bool refused = false;
        const std::optional<std::string> target = FinalTargetOf(files[i].path, refused);
        if (!target) {
            if (refused && failure)
                *failure = FileWriteFailure::RefusedLink;
            return i;
        }
        // Renamed onto, the lock would no longer be the one that others take.
        if (FileNameOf(*target) == kFolderLockName) {
            if (failure)
                *failure = FileWriteFailure::LockName;
            return i;
        }
        targets.push_back(*target);
    }
    // A target named twice has one temporary for leftovers to be looked for, and one
    // old file to keep.
    std::vector<bool> first(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        const auto earlier = targets.begin() + std::ptrdiff_t(i);
        first[i] = std::find(targets.begin(), earlier, targets[i]) == earlier;
    }

    FolderLocks locks(targets);
    if (const std::optional<size_t> busyTarget = locks.Take(busy)) {
        if (failure)
            *failure = FileWriteFailure::FolderBusy;
        return busyTarget;
    }
    for (size_t i = 0; i < files.size(); ++i)
        if (PathExists(targets[i]))
            left.existed.push_back(i);
    std::vector<OwnFile> temporaries(files.size()), kept(files.size());
    // Every file of this write that is still ours is removed; those that stay are told. The
    // error of the step that failed stays the one errno tells.
    const auto finish = [&](std::optional<size_t> result) {
        const int error = errno;
        for (std::vector<OwnFile>* own : {&temporaries, &kept})
            for (OwnFile& file : *own)
                if (!file.Remove()) {
                    left.notRemoved.push_back(file.Path());
                    if (!CanListFolder(ParentFolder(file.Path())))
                        left.notFindable.push_back(file.Path());
                }
        errno = error;
        return result;
    };
    for (size_t i = 0; i < files.size(); ++i) {
        if (first[i])
            RemoveLeftoverTemporariesOf(targets[i], locks.Of(i), left.notRemoved);
        if (!WriteTemporaryFor(targets[i], files[i].bytes, temporaries[i]))
            return finish(i);
    }

    // Each old file under a second name, so that a failing rename can put back those
    // already replaced.
    for (size_t i = 0; i < files.size(); ++i)
        if (first[i] && IsIn(left.existed, i) && !KeepOldFile(targets[i], locks.Of(i), kept[i]))
            return finish(i);

    // Back to back: only a kill among them leaves a set part new, part old.
    size_t renamed = 0;
    while (renamed < files.size() &&
           RenameStep(FileStep::Rename, temporaries[renamed].Path(), targets[renamed]) == 0)
        ++renamed;
    // The files renamed are the targets' now.
    for (size_t k = 0; k < renamed; ++k)
        temporaries[k].Close();
    if (renamed == files.size())
        return finish(std::nullopt);
    const int renameError = errno;
    // The old file, or none where there was none, back in each place already replaced;
    // where that fails too the new file stays, and the caller is told which.
    for (size_t k = renamed; k-- > 0;) {
        if (!first[k])
            continue;
        const bool putBack = kept[k] ? PutBack(kept[k], targets[k]) : RemoveStep(targets[k]) == 0;
        if (putBack)
            kept[k].Close();
        else
            left.leftNew.insert(left.leftNew.begin(), k);
    }
    errno = renameError;
    return finish(renamed);
}

bool MayFollowLink(mode_t folderMode, uid_t folderOwner, uid_t linkOwner, uid_t user)
{
    const bool stickyShared = (folderMode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !stickyShared || linkOwner == user || linkOwner == folderOwner;
}

void SetFileStepHookForTest(FileStepHook hook)
{
    g_stepHook = std::move(hook);
}

int TakeFileStep(FileStep step, const std::string& from, const std::string& to,
                 const std::function<int()>& call)
{
    if (g_stepHook) {
        if (const int error = g_stepHook(step, from, to)) {
            errno = error;
            return -1;
        }
    }
    return call();
}

void FailRenameForTest(size_t nth, int error)
{
    if (nth == 0) {
        SetFileStepHookForTest({});
        return;
    }
    SetFileStepHookForTest(
        [left = nth, error](FileStep step, const std::string&, const std::string&) mutable {
            return step == FileStep::Rename && left > 0 && --left == 0 ? error : 0;
        });
}

std::string TemporaryNameFor(const std::string& fileName, const std::string& randomPart,
                             size_t nameLimit)
{
    constexpr std::string_view kMark = ".varnetto-tmp.";
    const size_t added = 1 + kMark.size() + kTemporaryRandomLength;
    std::string name = ".";
    if (fileName.size() + added <= nameLimit)
        return name.append(fileName).append(kMark).append(randomPart);
    char digest[18];
    std::snprintf(digest, sizeof digest, "~%016llx",
                  static_cast<unsigned long long>(NameDigest(fileName)));
    const size_t digestLength = sizeof digest - 1;
    size_t kept = nameLimit > added + digestLength ? nameLimit - added - digestLength : 0;
    // Cut before a character, not inside one of several bytes.
    while (kept > 0 && (std::uint8_t(fileName[kept]) & 0xC0) == 0x80)
        --kept;
    return name.append(fileName, 0, kept).append(digest).append(kMark).append(randomPart);
}

// From a generator seeded in each process: a process forked after its parent drew names
// would otherwise draw the very names its parent and each of its siblings draw.
std::string RandomTemporaryPart()
{
    thread_local std::mt19937 random;
    thread_local pid_t seededIn = 0;
    if (seededIn != ::getpid()) {
        seededIn = ::getpid();
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        random.seed(seed);
    }
    std::uniform_int_distribution<size_t> letter(0, sizeof kTemporaryLetters - 2);
    std::string part;
    for (size_t i = 0; i < kTemporaryRandomLength; ++i)
        part += kTemporaryLetters[letter(random)];
    return part;
}

bool IsTemporaryNameFor(const std::string& name, const std::string& fileName, size_t nameLimit)
{
    const std::string prefix = TemporaryNameFor(fileName, "", nameLimit);
    return name.size() == prefix.size() + kTemporaryRandomLength && name.starts_with(prefix) &&
           name.find_first_not_of(kTemporaryLetters, prefix.size()) == std::string::npos;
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
