#pragma once

#include "platform/Files.h"

#include <sys/stat.h>

#include <string>

// The two name one file.
bool IsSameFile(const struct stat& a, const struct stat& b);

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
// The lock file goes with the write: the write that made or found it removes it while it
// still holds it, so that the folder keeps nothing of ours; a write that meanwhile opened
// the file and locks it after its removal finds that the name no longer stands for it, and
// starts again. Only a write killed while it holds the folder leaves the file, which the
// next write that may use and remove it removes.
class FolderLock {
public:
    // How a try to take the lock went.
    enum class Taking { Held, Busy, Unlockable };

    explicit FolderLock(std::string folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // One try, without waiting. A write that finds the lock held keeps its turn (see
    // kTurnByte) until its next try or Release.
    Taking TryTake();
    // Lets the lock go, and its turn; a lock held goes with its file, unless another write
    // waits for it with its turn taken, which then takes this very file and removes it.
    void Release();

    bool IsOf(const FolderLock& other) const;
    bool operator<(const FolderLock& other) const;
    const std::string& Folder() const { return m_folder; }
    // The folder, to name files in it by; -1 when it could not be opened.
    int FolderFd() const { return m_folderFd; }
    bool Held() const { return m_held; }

private:
    // The bytes of the lock file locked: the first is the folder's lock; the second is the
    // turn of the write that waits for it, so that a write that lets the lock go and writes
    // again at once does not take it again before the waiting one. The write that lets the
    // lock go takes the turn itself before it removes the file: while a waiting write holds
    // the turn, the file stays for it, and no write takes its turn on a file being removed.
    static constexpr off_t kLockByte = 0;
    static constexpr off_t kTurnByte = 1;

    int LockByte(off_t byte, short type) const;
    Taking Refused(int error);
    int OpenLockFile() const;
    void FollowTheFolder(int fd, const struct stat& st) const;
    bool NameStandsForTheFile(struct stat& named) const;
    bool MayRemove(const struct stat& named) const;
    void RemoveUnlockableFile() const;

    std::string m_folder;
    int m_folderFd;
    struct stat m_folderStat {};
    int m_lockFd = -1;
    bool m_hasTurn = false;
    bool m_held = false;
};
