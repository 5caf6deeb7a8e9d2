#pragma once

#include "platform/Files.h"

#include <sys/stat.h>

#include <cstdint>
#include <string>

// The two name one file.
bool IsSameFile(const struct stat& a, const struct stat& b);

// What a folder's lock file (kFolderLockName) is: an empty regular file with a single name.
// Anything else at that name (a file with bytes, a second name of a file, a folder, a link)
// is no lock file: the lock neither takes it nor changes or removes it.
bool IsLockFile(const struct stat& st);

// The permissions of a folder's lock file (kFolderLockName): reading and writing for its
// owner, and for the group and the others where they may write in the folder; in a sticky
// folder the others may write in, for its owner alone, as no one else there may remove it.
mode_t LockFileModeFor(mode_t folderMode);

// A folder's lock, held by a write from its first temporary to its last rename: no two
// writes in one folder overlap, so that a set of files is never renamed among another
// set's renames (which would leave the folder with files of both). The lock is a write
// lock on the folder's lock file, which only a descriptor open for writing takes, and
// which only those who may write in the folder may open: a reader cannot hold a writer
// up. The lock belongs to the open file, so that two writes of one process exclude each
// other too, and network file systems that pass locks on pass it to their servers.
//
// The lock file is made under a temporary name, given its mode and group there, locked, and
// only then given the lock's name where no file has it yet: a write killed at any moment
// leaves no lock file, or one that every writer allowed in the folder can use, and no other
// write takes a new lock file before its maker.
//
// The lock file goes with the write: the write that made or found it removes it while it
// still holds it, so that the folder keeps nothing of ours; a write that meanwhile opened
// the file and locks it after its removal finds that the name no longer stands for it, and
// starts again. Only a write killed while it holds the folder leaves the file, which the
// next write that may use and remove it removes; in a sticky folder only its owner's.
class FolderLock {
public:
    // How a try to take the lock went.
    enum class Taking { Held, Busy, Unlockable };

    // What changes in a folder while its writers go forward: the folder's modification time
    // (a file made, renamed or removed in it) and the lock file at its name.
    struct Progress {
        std::int64_t folderSeconds = 0;
        std::int64_t folderNanoseconds = 0;
        std::uint64_t lockDevice = 0;
        std::uint64_t lockInode = 0;
        std::int64_t lockSeconds = 0;
        std::int64_t lockNanoseconds = 0;

        bool operator==(const Progress&) const = default;
    };

    explicit FolderLock(std::string folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // One try, without waiting. A write that finds the lock held keeps its place in the
    // queue (see kPlaces) until its next try or Release. The first try removes what writes
    // killed while they made a lock file left.
    Taking TryTake();
    // Lets the lock go, and the place in the queue; a lock held goes with its file, unless
    // another write waits for it in the queue, which then takes this very file. In a sticky
    // folder its owner's file goes all the same, as no other user could remove it later.
    void Release();

    // What the folder shows now of its writers' progress.
    Progress SignOfProgress() const;

    bool IsOf(const FolderLock& other) const;
    bool operator<(const FolderLock& other) const;
    const std::string& Folder() const { return m_folder; }
    // The folder, to name files in it by; -1 when it could not be opened.
    int FolderFd() const { return m_folderFd; }
    bool Held() const { return m_held; }
    // Whether this write may remove a file of ours in the folder: in a sticky folder only
    // the user's own, whoever the user is; elsewhere any.
    bool MayRemove(const struct stat& file) const;

private:
    // The bytes of the lock file locked: the first is the folder's lock; each of the next
    // kPlaces is a place in the queue of the writes that wait for it, the nearest first. A
    // write waiting goes from the last place to the first, and from there to the lock, taking
    // each before it lets the one behind go: a write that lets the lock go and writes again
    // at once takes the lock after the writes already waiting, up to kPlaces of them. The
    // write that lets the lock go takes every place itself before it removes the file: while
    // a write waits in the queue, the file stays for it, and no write takes a place on a file
    // being removed.
    static constexpr off_t kLockByte = 0;
    static constexpr off_t kPlaces = 3;
    static constexpr off_t kNoPlace = kLockByte + kPlaces + 1;

    static int LockBytes(int fd, off_t first, short type, off_t count);
    Taking Refused(int error);
    int OpenLockFile(bool& made) const;
    int MakeLockFile() const;
    int NameLockFile(const std::string& temporary) const;
    int GiveLockFileItsMode(int fd) const;
    std::string PathOf(const std::string& name) const;
    bool NameStandsForTheFile(struct stat& named) const;
    void RemoveUnlockableFile() const;
    void RemoveLeftoverLockFiles() const;

    std::string m_folder;
    int m_folderFd;
    struct stat m_folderStat {};
    int m_lockFd = -1;
    off_t m_place = kNoPlace; // the byte this write holds: the lock, a place, or none
    bool m_held = false;
    bool m_triedBefore = false;
};
