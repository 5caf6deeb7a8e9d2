#include "platform/FolderLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// A write that finds the lock file replaced this many times in one try takes the folder
// for busy: another writer keeps making and removing it.
constexpr int kReplacedTries = 100;

constexpr int kLockFileReplaced = -2;

bool IsStickyShared(mode_t folderMode)
{
    return (folderMode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
}

} // namespace

bool IsSameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsLockFile(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_size == 0 && st.st_nlink == 1;
}

mode_t LockFileModeFor(mode_t folderMode)
{
    if (IsStickyShared(folderMode))
        return S_IRUSR | S_IWUSR;
    return S_IRUSR | S_IWUSR | ((folderMode & S_IWGRP) ? S_IRGRP | S_IWGRP : 0) |
           ((folderMode & S_IWOTH) ? S_IROTH | S_IWOTH : 0);
}

FolderLock::FolderLock(std::string folder)
    : m_folder(std::move(folder)),
      // O_PATH: a folder the user may write but not read is locked too.
      m_folderFd(
          ::open(m_folder.empty() ? "/" : m_folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{
    if (m_folderFd >= 0 && ::fstat(m_folderFd, &m_folderStat) != 0) {
        ::close(m_folderFd);
        m_folderFd = -1;
    }
}

FolderLock::~FolderLock()
{
    Release();
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

FolderLock::Taking FolderLock::TryTake()
{
    if (m_held)
        return Taking::Held;
    if (m_folderFd < 0)
        return Taking::Unlockable;
    if (!std::exchange(m_triedBefore, true))
        RemoveLeftoverLockFiles();
    for (int attempt = 0; attempt < kReplacedTries; ++attempt) {
        // A lock file this try made is locked already: its maker waits in no queue.
        bool made = false;
        if (m_lockFd < 0) {
            const int fd = OpenLockFile(made);
            if (fd == kLockFileReplaced)
                continue;
            if (fd < 0)
                return Taking::Unlockable;
            m_lockFd = fd;
        }
        if (made)
            m_place = kLockByte;
        // Place by place to the front of the queue, and on to the lock.
        while (m_place != kLockByte) {
            const off_t ahead = m_place - 1;
            if (const int error = LockBytes(m_lockFd, ahead, F_WRLCK, 1))
                return Refused(error);
            if (m_place != kNoPlace)
                LockBytes(m_lockFd, m_place, F_UNLCK, 1);
            m_place = ahead;
        }
        // Another write may have removed the lock file, or made a new one, between its
        // opening and its locking here: the lock counts only on the file the name still
        // stands for.
        struct stat named {};
        if (!NameStandsForTheFile(named)) {
            Release();
            continue;
        }
        // A lock file has a second name only while its maker holds it (see NameLockFile): a
        // file that still has one now is a file of the user's.
        if (!IsLockFile(named)) {
            Release();
            return Taking::Unlockable;
        }
        m_held = true;
        // The user's own lock file keeps following who may write in the folder, however the
        // folder's permissions changed since it was made.
        if (named.st_uid == ::geteuid())
            (void)GiveLockFileItsMode(m_lockFd);
        return Taking::Held;
    }
    return Taking::Busy;
}

void FolderLock::Release()
{
    // With every place in the queue taken, no write waits for the lock, and none takes a
    // place on this file any more: the file goes while the lock is still held. In a sticky
    // folder the owner's file goes all the same: a write waiting there may be another
    // user's, which could not remove it; it finds the name gone, and starts again.
    if (m_held && (LockBytes(m_lockFd, kLockByte + 1, F_WRLCK, kPlaces) == 0 ||
                   (m_folderStat.st_mode & S_ISVTX))) {
        struct stat named {};
        if (NameStandsForTheFile(named) && IsLockFile(named) && MayRemove(named))
            (void)::unlinkat(m_folderFd, kFolderLockName, 0);
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
    m_held = false;
    m_place = kNoPlace;
}

FolderLock::Progress FolderLock::SignOfProgress() const
{
    Progress sign;
    struct stat st {};
    if (m_folderFd >= 0 && ::fstat(m_folderFd, &st) == 0) {
        sign.folderSeconds = st.st_mtim.tv_sec;
        sign.folderNanoseconds = st.st_mtim.tv_nsec;
    }
    if (m_folderFd >= 0 && ::fstatat(m_folderFd, kFolderLockName, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        sign.lockDevice = st.st_dev;
        sign.lockInode = st.st_ino;
        sign.lockSeconds = st.st_ctim.tv_sec;
        sign.lockNanoseconds = st.st_ctim.tv_nsec;
    }
    return sign;
}

bool FolderLock::IsOf(const FolderLock& other) const
{
    return m_folderFd >= 0 && other.m_folderFd >= 0 && IsSameFile(m_folderStat, other.m_folderStat);
}

bool FolderLock::operator<(const FolderLock& other) const
{
    return std::pair(m_folderStat.st_dev, m_folderStat.st_ino) <
           std::pair(other.m_folderStat.st_dev, other.m_folderStat.st_ino);
}

// Locks or unlocks bytes of the open lock file without waiting: 0, else the error.
int FolderLock::LockBytes(int fd, off_t first, short type, off_t count)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = first;
    range.l_len = count;
    int done = 0;
    while ((done = ::fcntl(fd, F_OFD_SETLK, &range)) != 0 && errno == EINTR) {
    }
    return done == 0 ? 0 : errno;
}

// A try that did not take the lock: a busy lock keeps the lock file open and the place in
// the queue taken; any other error lets them go.
FolderLock::Taking FolderLock::Refused(int error)
{
    if (error == EAGAIN || error == EACCES)
        return Taking::Busy;
    RemoveUnlockableFile();
    Release();
    return Taking::Unlockable;
}

// The lock file opened for writing, made when missing (`made`, and then locked already);
// kLockFileReplaced when another writer made or removed it meanwhile, else -1 when nothing at
// the name can be used.
int FolderLock::OpenLockFile(bool& made) const
{
    struct stat named {};
    if (::fstatat(m_folderFd, kFolderLockName, &named, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return -1;
        const int fd = MakeLockFile();
        made = fd >= 0;
        return fd;
    }
    // Not even opened: a file with bytes, a FIFO, a device, a folder or a link.
    if (!S_ISREG(named.st_mode) || named.st_size != 0)
        return -1;
    const int fd = ::openat(m_folderFd, kFolderLockName,
                            O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? kLockFileReplaced : -1;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !IsSameFile(opened, named)) {
        ::close(fd);
        return kLockFileReplaced;
    }
    if (TakeFileStep(FileStep::LockFileOpened, PathOf(kFolderLockName), {}, [] { return 0; }) !=
        0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A new lock file, open for writing with the lock taken, under the lock's name;
// kLockFileReplaced when another writer gave a file that name first, or took this one's
// temporary name away, else -1 when none can be made or locked.
int FolderLock::MakeLockFile() const
{
    std::string name;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        name = TemporaryNameFor(kFolderLockName, RandomTemporaryPart());
        fd = ::openat(m_folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                      S_IRUSR | S_IWUSR);
        if (fd < 0 && errno != EEXIST)
            return -1;
    }
    if (fd < 0)
        return -1;
    int named = -1;
    if (TakeFileStep(FileStep::LockFileMode, PathOf(name), PathOf(kFolderLockName),
                     [&] { return GiveLockFileItsMode(fd); }) == 0 &&
        LockBytes(fd, kLockByte, F_WRLCK, 1) == 0)
        named = NameLockFile(name);
    if (named == 0)
        return fd;
    (void)::unlinkat(m_folderFd, name.c_str(), 0);
    ::close(fd);
    return named == EEXIST || named == ENOENT ? kLockFileReplaced : -1;
}

// Gives the file of the temporary name the lock's name, unless a file has it: 0 when given,
// else the error (EEXIST when a file has it).
int FolderLock::NameLockFile(const std::string& temporary) const
{
    if (TakeFileStep(FileStep::LockFileName, PathOf(temporary), PathOf(kFolderLockName), [&] {
            return ::renameat2(m_folderFd, temporary.c_str(), m_folderFd, kFolderLockName,
                               RENAME_NOREPLACE);
        }) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename without replacing (NFS): a second name, and the first
    // one goes. Meanwhile the file has two names and is locked by its maker, so that no
    // other write takes it, nor takes it for a file of the user's.
    if (::linkat(m_folderFd, temporary.c_str(), m_folderFd, kFolderLockName, 0) != 0)
        return errno;
    (void)::unlinkat(m_folderFd, temporary.c_str(), 0);
    return 0;
}

// The mode and group a lock file has in the folder (LockFileModeFor); a user not of the
// folder's group keeps the file in its own. Root's file in another user's folder without the
// sticky bit goes to that user, who could not open it as root's. 0 when given, else -1 with
// errno set.
int FolderLock::GiveLockFileItsMode(int fd) const
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return -1;
    const mode_t mode = LockFileModeFor(m_folderStat.st_mode);
    if ((mode & S_IWGRP) && st.st_gid != m_folderStat.st_gid)
        (void)::fchown(fd, uid_t(-1), m_folderStat.st_gid);
    if (st.st_uid == 0 && m_folderStat.st_uid != 0 && !(m_folderStat.st_mode & S_ISVTX))
        (void)::fchown(fd, m_folderStat.st_uid, uid_t(-1));
    return (st.st_mode & 07777) == mode ? 0 : ::fchmod(fd, mode);
}

std::string FolderLock::PathOf(const std::string& name) const
{
    return m_folder + "/" + name;
}

// The lock file's name still stands for the file open here; `named` receives what it names.
bool FolderLock::NameStandsForTheFile(struct stat& named) const
{
    struct stat held {};
    return m_lockFd >= 0 && ::fstat(m_lockFd, &held) == 0 &&
           ::fstatat(m_folderFd, kFolderLockName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           IsSameFile(held, named);
}

// In a sticky folder another user's file is not ours to remove, though root and the folder's
// owner could; elsewhere whoever may write in the folder may remove the files of ours.
bool FolderLock::MayRemove(const struct stat& file) const
{
    return !(m_folderStat.st_mode & S_ISVTX) || file.st_uid == ::geteuid();
}

// On a file system without locks, a lock file of the user's that came with the folder from
// one with them would stay for good: it goes, unless a process holds a lock on it after all.
void FolderLock::RemoveUnlockableFile() const
{
    struct stat named {};
    if (!NameStandsForTheFile(named) || named.st_uid != ::geteuid() || !IsLockFile(named))
        return;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(m_lockFd, F_OFD_GETLK, &whole) == 0 && whole.l_type != F_UNLCK)
        return;
    (void)::unlinkat(m_folderFd, kFolderLockName, 0);
}

// The lock files that writes killed while they made them left under their temporary names
// (see MakeLockFile), and their second names where a write was killed while its lock file had
// two. A write still making one whose temporary goes makes another.
void FolderLock::RemoveLeftoverLockFiles() const
{
    const int listed = ::openat(m_folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir))
        if (IsTemporaryNameFor(entry->d_name, kFolderLockName))
            leftovers.push_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : leftovers) {
        struct stat st {};
        if (::fstatat(m_folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_size == 0 && MayRemove(st))
            (void)::unlinkat(m_folderFd, name.c_str(), 0);
    }
}
