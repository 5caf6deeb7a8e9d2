#pragma once

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// File probes and whole-file reads and writes; paths use "/".

// Something exists under the path (a file, a folder, ...).
bool PathExists(const std::string& path);

// The path names something that is not a folder (it may still be unreadable).
bool IsExistingFile(const std::string& path);

// The path names a file that opens for reading.
bool CanOpenForReading(const std::string& path);

bool IsExistingFolder(const std::string& path);

// The path with its exact case when it exists; otherwise each missing component is
// looked up ignoring case in its folder (database files named on Windows).
std::optional<std::string> FindFileNoCase(const std::string& path);

// What tells a changed file from the one seen before: a write, a replacement or a
// change of its permissions changes it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const;
};

// The identity of what the path names now; nothing when it is not there.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// How a whole-file read went.
enum class FileReadResult {
    Read,
    NotOpened,  // does not open for reading, or is a folder (CanOpenForReading's false)
    Unreadable, // opened, but is no regular file (a FIFO, a device), is larger than
                // kMaxReadFileSize or than the memory free for it, or the read failed
};

// The largest file read whole: 256 MB. A database at full capacity (64 configurations
// of 149 lines of 2,500 characters) holds about 24 MB, settings files and the program
// INI far less; anything larger is damaged or no file of ours, and reading it would
// only exhaust the memory.
inline constexpr size_t kMaxReadFileSize = size_t(256) << 20;

// Raw bytes of a regular file through one opening; `identity`, when given, receives
// the identity of the file that was opened, taken before its bytes were read.
FileReadResult ReadFile(const std::string& path, std::string& bytes,
                        FileIdentity* identity = nullptr);

// Raw bytes of a regular file; false when it cannot be read or is anything else (a
// FIFO, a device, a folder).
bool ReadFileBytes(const std::string& path, std::string& bytes);

struct FileWriteLeftovers;

// Why a write failed.
enum class FileWriteFailure {
    NotWritten,
    // A link another user planted in a sticky folder every user may write to (see
    // MayFollowLink): it is not followed and nothing is written.
    RefusedLink,
    // Another process held a folder of the write locked, and the write gave up (see
    // FolderBusyHandler): nothing is written.
    FolderBusy,
    // The file would be named as the folder's lock (kFolderLockName): nothing is written.
    LockName,
};

// The lock of a folder that writes take: an empty hidden file beside the files, made by a
// write and removed by it at its end while it still holds it (see FolderLock.h), so that a
// folder keeps one only after a write killed meanwhile, until the next write there that may
// remove it. Only those who may write in the folder may take it: it is write-locked through
// a descriptor open for writing (never through a link), and its owner, and the group and
// the others where they may write in the folder, may read and write it, no one else (see
// LockFileModeFor); in a folder its group may write, it belongs to the folder's group. It
// takes its name only with that mode and group. Only an empty regular file with a single
// name counts as the lock file (see IsLockFile): anything else at the name stays as it is.
// Writes never write in it, never take it for a leftover and never write a file of its name.
inline constexpr const char kFolderLockName[] = ".varnetto-lock";

// How long a write waits for a folder that another process holds while no writer goes
// forward in it (see FolderLock::Progress) before it asks its FolderBusyHandler: another
// write goes forward every few milliseconds unless its process is stopped or hangs.
inline constexpr int kFolderLockPatienceMilliseconds = 1000;

// How long a write waits for a folder at most, however the writers in it go forward, before
// it asks its FolderBusyHandler.
inline constexpr int kFolderLockLongestWaitMilliseconds = 10000;

// Asked with the folder when another process has held it while no writer went forward in it
// for kFolderLockPatienceMilliseconds, or for kFolderLockLongestWaitMilliseconds in all:
// true to try again, as long again, false to give up, nothing written. A write without one
// gives up at the first time.
using FolderBusyHandler = std::function<bool(const std::string& folder)>;

// Replaces the file's content at once (temporary file in the same folder, then
// rename): a crash leaves the old file or the new one, never half of one. A link is
// followed and its target written, unless MayFollowLink refuses it; a file that
// exists must be a regular file this process may write, and keeps its mode; a new file
// gets 0666 less the umask. The temporary is named TemporaryNameFor's way and stays
// locked until its rename; a leftover of a write that was killed before its rename is
// removed by the next write of the same target, a temporary another running process
// still holds never.
//
// A write holds its folder's lock (kFolderLockName) from its first temporary to its last
// rename: a write of another instance into the same folder waits meanwhile, for a bounded
// time (see FolderBusyHandler), and so two writes into one folder never interleave. The
// lock is a record lock (fcntl) that belongs to the open lock file; it holds between the
// processes of one machine. Between machines that share a folder over a network file
// system it holds only where that file system passes such locks on to its server; one that
// keeps them on each machine lets two machines write at once, and one without them
// refuses the lock. A folder whose lock cannot be taken (a file system without locks;
// something at the lock's name that is no lock file, such as a file of the user's or a second
// name of one, or a lock file the user may not open for writing, such as another user's in a
// sticky folder every user may write to) is written without: its sets may then mix with
// those of another writer. Each temporary
// stays locked by itself until its rename, so that no other write takes it for a leftover,
// locked or not: the leftovers of killed writes are removed all the same.
// `failure`, when given, receives why a write failed; `leftovers` what it left, as
// WriteFilesAtomically tells. A write that failed as NotWritten leaves in errno the
// system's reason of the step that failed.
bool WriteFileAtomically(const std::string& path, const std::string& bytes,
                         FileWriteFailure* failure = nullptr,
                         FileWriteLeftovers* leftovers = nullptr,
                         const FolderBusyHandler& busy = {});

// One file of a set written together.
struct FileToWrite {
    std::string path;
    std::string bytes;
};

// What a write of a set leaves that it should not, when taking a file away or putting an
// old file back fails.
struct FileWriteLeftovers {
    // The files (by index) renamed into place whose old file could not be put back, nor
    // the new one removed where there was none: they stay new.
    std::vector<size_t> leftNew;
    // The files (by index) that were there before the write; the others had no old file.
    std::vector<size_t> existed;
    // Temporaries and kept old files of the write that could not be removed, after a
    // write that succeeded too, and the user's own leftovers of killed writes of the same
    // targets that it found but could not remove; the next write of their target removes
    // them.
    std::vector<std::string> notRemoved;
    // Those of notRemoved that no later write can find: their folder cannot be listed.
    std::vector<std::string> notFindable;
};

// Writes the files as WriteFileAtomically does, but all to their temporaries first; the
// renames follow back to back only once every temporary is written and on the disk,
// and each old file is kept under a second name until all renames are done. A failure,
// among the renames too, leaves every old file as it was and no temporary behind. Two
// processes of one machine writing sets into one folder at once write one after the
// other, where the folder's lock can be taken (see WriteFileAtomically), so the folder
// holds one whole set. The index of the first file that failed (for a busy folder, of
// the first file in it), or nothing when all were written; `leftovers`, when given,
// receives what the write could not take back. A file named as the folder's lock is not
// written.
std::optional<size_t> WriteFilesAtomically(const std::vector<FileToWrite>& files,
                                           FileWriteFailure* failure = nullptr,
                                           FileWriteLeftovers* leftovers = nullptr,
                                           const FolderBusyHandler& busy = {});

// Whether a symbolic link is followed, by the rule the kernel protects links with: one
// in a sticky folder that every user may write to is followed only when it belongs to
// the user or to the folder's owner, since anyone else may have planted it there.
bool MayFollowLink(mode_t folderMode, uid_t folderOwner, uid_t linkOwner, uid_t user);

// The steps of a write that change names in a folder, and those of taking a folder's lock.
enum class FileStep {
    Rename,       // a written temporary onto its target
    PutBack,      // a kept old file back onto its target, after a failed rename
    Remove,       // a temporary, a kept old file or a new file that had no old one taken away
    LockFileMode, // the folder lock's new file, under its temporary name, given its mode and group
    LockFileName, // the folder lock's new file given the lock's name, unless a file has it
    LockFileOpened, // the folder lock's file opened, before the write waits for the lock on it
};

// For tests: called before each step of a write with the paths it names (`to` empty for
// a removal); a result other than 0 fails the step with that error. None when empty.
using FileStepHook =
    std::function<int(FileStep step, const std::string& from, const std::string& to)>;
void SetFileStepHookForTest(FileStepHook hook);

// A step of a write, done by `call` (0 when done, else -1 with errno set) unless the test's
// hook fails it: 0 when done, else -1 with errno set.
int TakeFileStep(FileStep step, const std::string& from, const std::string& to,
                 const std::function<int()>& call);

// For tests: the n-th rename of a written file onto its target from now on (1 for the
// next) fails with the error, once; 0 for none.
void FailRenameForTest(size_t nth, int error);

// The longest file name a folder takes when the system does not tell.
inline constexpr size_t kDefaultNameLimit = 255;

// The name of a temporary for the target file name with its random part: a hidden name
// that no other program makes, so that only our own leftovers are ever removed. It
// stays within the folder's limit on names (nameLimit): a name too long to keep whole
// is cut and followed by a digest of the whole name, so that two long names that begin
// alike still have temporaries of their own.
std::string TemporaryNameFor(const std::string& fileName, const std::string& randomPart,
                             size_t nameLimit = kDefaultNameLimit);
// Letters of a temporary's random part, and its length.
inline constexpr const char kTemporaryLetters[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr size_t kTemporaryRandomLength = 6;

// A random part for a new temporary's name.
std::string RandomTemporaryPart();

// The name is one that TemporaryNameFor gives the file name, whatever its random part.
bool IsTemporaryNameFor(const std::string& name, const std::string& fileName,
                        size_t nameLimit = kDefaultNameLimit);

// A file can be created in the folder: probed with a uniquely named temporary file
// that is removed again; no file that was there before is touched.
bool CanCreateFileIn(const std::string& folder);

// The text after the last "/" (the whole path when it has none).
std::string FileNameOf(const std::string& path);

// The text before the last "/" ("" for a file in the root, "." for a bare name).
std::string ParentFolder(const std::string& path);

// The full path of the running program's file.
std::string CurrentExecutablePath();
