#include "platform/FolderLock.h"

#include "platform/Files.h"
#include "support/ChildProcess.h"
#include "support/FileWrites.h"
#include "support/GoldenFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Two running instances write the same files many times at once, as two saves of one
// settings file or two Generates into one folder do: no write takes the other's
// temporary for a leftover, so every write succeeds and none leaves a temporary. The
// test process writes first: the instances go on from a program that wrote already.
TEST(WriteFileAtomicallyTest, TwoProcessesWritingTheSameFilesAtOnceAllSucceed)
{
    const int writes = WriteRounds(100);
    TempFolder folder;
    const std::string at = folder.Path() + "/";
    ASSERT_TRUE(WriteFileAtomically(at + "a.vto", "old"));
    const std::string saved[] = {std::string(8192, 'A'), std::string(8192, 'B')};
    std::vector<std::function<void()>> saves, generates;
    for (const std::string& bytes : saved) {
        saves.push_back([&at, bytes, writes] {
            int failed = 0;
            for (int i = 0; i < writes; ++i)
                failed += WriteFileAtomically(at + "a.vto", bytes, nullptr, nullptr, RetryEachTime)
                              ? 0
                              : 1;
            EXPECT_EQ(failed, 0);
        });
        generates.push_back([&at, bytes, writes] {
            int failed = 0;
            for (int i = 0; i < writes; ++i)
                failed +=
                    WriteFilesAtomically(
                        {{at + "Config.h", bytes}, {at + "Config.c", bytes}, {at + "sfr.h", bytes}},
                        nullptr, nullptr, RetryEachTime)
                        ? 1
                        : 0;
            EXPECT_EQ(failed, 0);
        });
    }
    // Each write waits for the disk: many rounds on a busy machine need more than a minute.
    const unsigned guardSeconds = 60 + unsigned(writes) / 5;
    EXPECT_EQ(RunInChildrenAtOnce(saves, guardSeconds), (Names{"exit 0", "exit 0"}));
    EXPECT_EQ(RunInChildrenAtOnce(generates, guardSeconds), (Names{"exit 0", "exit 0"}));
    EXPECT_EQ(SortedFileNames(folder.Path()), (Names{"Config.c", "Config.h", "a.vto", "sfr.h"}));
    for (const char* name : {"Config.c", "Config.h", "a.vto", "sfr.h"}) {
        const std::string bytes = folder.Read(name);
        EXPECT_TRUE(bytes == saved[0] || bytes == saved[1]) << name;
    }
    // The set is one instance's.
    EXPECT_EQ(folder.Read("Config.c"), folder.Read("Config.h"));
    EXPECT_EQ(folder.Read("Config.c"), folder.Read("sfr.h"));
}

// Two instances generate into one folder at once, the second while the first is between
// its renames: the second finds the folder held until the first has renamed its last
// file, so the folder holds one instance's set, never a header of one and a C file of the
// other.
TEST(WriteFilesAtomicallyTest, TwoGeneratesIntoOneFolderNeverLeaveAMixedSet)
{
    TempFolder folder;
    const std::string at = folder.Path() + "/";
    const auto setOf = [&at](const std::string& bytes) {
        return std::vector<FileToWrite>{
            {at + "Config.h", bytes}, {at + "Config.c", bytes}, {at + "sfr.h", bytes}};
    };
    ASSERT_EQ(WriteFilesAtomically(setOf("old")), std::nullopt);
    int go[2], asked[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(asked), 0);
    const std::vector<std::function<void()>> generates = {
        [&] {
            size_t renames = 0;
            // Between its first and second rename, until the other instance has found the
            // folder held for as long as it waits before it asks.
            SetFileStepHookForTest([&](FileStep step, const std::string&, const std::string&) {
                if (step == FileStep::Rename && ++renames == 2) {
                    EXPECT_EQ(::write(go[1], "g", 1), 1);
                    char byte = 0;
                    EXPECT_EQ(::read(asked[0], &byte, 1), 1);
                }
                return 0;
            });
            EXPECT_EQ(WriteFilesAtomically(setOf("first")), std::nullopt);
        },
        [&] {
            char byte = 0;
            ASSERT_EQ(::read(go[0], &byte, 1), 1);
            size_t times = 0;
            EXPECT_EQ(WriteFilesAtomically(setOf("second"), nullptr, nullptr,
                                           [&](const std::string&) {
                                               EXPECT_EQ(::write(asked[1], "a", 1), 1);
                                               return ++times == 1;
                                           }),
                      std::nullopt);
            EXPECT_EQ(times, 1u);
        },
    };
    EXPECT_EQ(RunInChildrenAtOnce(generates, 20), (Names{"exit 0", "exit 0"}));
    for (const int fd : {go[0], go[1], asked[0], asked[1]})
        ::close(fd);
    EXPECT_EQ(SortedFileNames(folder.Path()), (Names{"Config.c", "Config.h", "sfr.h"}));
    const std::string set =
        folder.Read("Config.h") + ", " + folder.Read("Config.c") + ", " + folder.Read("sfr.h");
    EXPECT_EQ(set, "second, second, second");
}

struct MakingCase {
    const char* what;
    int nameStepError; // what giving a new lock file the lock's name fails with
};

// Three processes take and let go one folder's lock a few thousand times at once, and each
// makes a file inside while it holds the lock: no two hold it at once, however the lock file
// is made, removed and opened again between them, also where the file system cannot rename
// without replacing and a new lock file is linked into place. Each process waits for the
// lock as long as it takes. A write that has opened the lock file pauses a moment, as a busy
// machine pauses it, so that the holder often removes the file meanwhile.
TEST(FolderLockTest, NoTwoProcessesHoldAFolderAtOnce)
{
    constexpr int kCycles = 1000;
    const MakingCase cases[] = {{"renamed into place", 0}, {"linked into place", EINVAL}};
    for (const MakingCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string inside = folder.Path() + "/inside";
        const auto takeAndLetGo = [&] {
            SetFileStepHookForTest([&c](FileStep step, const std::string&, const std::string&) {
                if (step == FileStep::LockFileOpened)
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                return step == FileStep::LockFileName ? c.nameStepError : 0;
            });
            int overlaps = 0, unlockable = 0;
            for (int i = 0; i < kCycles; ++i) {
                FolderLock lock(folder.Path());
                FolderLock::Taking taking;
                while ((taking = lock.TryTake()) == FolderLock::Taking::Busy)
                    std::this_thread::yield();
                if (taking != FolderLock::Taking::Held) {
                    ++unlockable;
                    continue;
                }
                const int fd =
                    ::open(inside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                if (fd < 0) {
                    ++overlaps;
                } else {
                    ::close(fd);
                    std::this_thread::yield();
                    ::unlink(inside.c_str());
                }
                lock.Release();
            }
            EXPECT_EQ(overlaps, 0);
            EXPECT_EQ(unlockable, 0);
        };
        EXPECT_EQ(RunInChildrenAtOnce({takeAndLetGo, takeAndLetGo, takeAndLetGo}, 60),
                  Names(3, "exit 0"));
        EXPECT_EQ(SortedFileNames(folder.Path()), Names{});
    }
}

// Two instances write sets across the same two folders, one naming them in the other
// order: each write locks the folders in one order, so neither waits for ever for a
// folder the other holds, and each set stays whole.
TEST(WriteFilesAtomicallyTest, SetsAcrossTwoFoldersInEitherOrderAreWrittenWhole)
{
    TempFolder folder;
    const std::string x = folder.Path() + "/x/", y = folder.Path() + "/y/";
    std::filesystem::create_directory(x);
    std::filesystem::create_directory(y);
    std::vector<std::function<void()>> writes;
    for (const bool yFirst : {false, true})
        writes.push_back([&, yFirst] {
            const std::string bytes = yFirst ? "y first" : "x first";
            std::vector<FileToWrite> set = {{x + "Config.c", bytes}, {y + "Config.h", bytes}};
            if (yFirst)
                std::swap(set[0], set[1]);
            int failed = 0;
            for (int i = 0; i < 50; ++i)
                failed += WriteFilesAtomically(set, nullptr, nullptr, RetryEachTime) ? 1 : 0;
            EXPECT_EQ(failed, 0);
        });
    EXPECT_EQ(RunInChildrenAtOnce(writes, 20), (Names{"exit 0", "exit 0"}));
    EXPECT_EQ(folder.Read("x/Config.c"), folder.Read("y/Config.h"));
}

// Another instance's write of the set into the folder, stopped in its first rename with
// the folder locked.
void WriteSetAndStopInTheFirstRename(const std::string& at, const std::string& bytes)
{
    SetFileStepHookForTest(
        [stopped = false](FileStep step, const std::string&, const std::string&) mutable {
            if (step == FileStep::Rename && !std::exchange(stopped, true))
                ::raise(SIGSTOP);
            return 0;
        });
    EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, bytes)), std::nullopt);
}

// A FolderBusyHandler that records the folders it is asked about and answers Retry the
// first `retries` times, then Cancel.
struct BusyAnswers {
    size_t retries = 0;
    Names asked;

    FolderBusyHandler Handler()
    {
        return [this](const std::string& folder) {
            asked.push_back(folder);
            return asked.size() <= retries;
        };
    }
};

// Another instance stopped while it writes into a folder (by a debugger, or on a hung
// network mount) holds the folder: a write into it asks whether to try again after a
// while, and gives up when told to, with nothing written; a write without anyone to ask
// gives up at the first time, and a write into another folder goes on.
TEST(FolderLockTest, AWriterStoppedInTheFolderIsToldOfAndNothingIsWritten)
{
    TempFolder folder;
    const std::string at = folder.Path() + "/";
    WriteOldSet(folder.Path());
    StoppedChild other([&] { WriteSetAndStopInTheFirstRename(at, "other's\n"); });
    ASSERT_EQ(other.State(), "stopped");
    const Names names = SortedFileNames(folder.Path());

    BusyAnswers answers;
    answers.retries = 1;
    FileWriteFailure failure{};
    EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "mine\n"), &failure, nullptr, answers.Handler()),
              std::optional<size_t>(0));
    EXPECT_EQ(failure, FileWriteFailure::FolderBusy);
    EXPECT_EQ(answers.asked, (Names{folder.Path(), folder.Path()}));
    failure = FileWriteFailure::NotWritten;
    EXPECT_FALSE(WriteFileAtomically(at + "a.vto", "mine", &failure));
    EXPECT_EQ(failure, FileWriteFailure::FolderBusy);
    EXPECT_EQ(SortedFileNames(folder.Path()), names);
    for (const auto& [name, bytes] : kOldSet)
        EXPECT_EQ(folder.Read(name), bytes) << name;
    const std::string elsewhere = folder.Path() + "/elsewhere";
    std::filesystem::create_directory(elsewhere);
    EXPECT_TRUE(WriteFileAtomically(elsewhere + "/a.vto", "mine"));

    EXPECT_EQ(other.Resume(), "exit 0");
    for (const auto& [name, bytes] : kOldSet)
        EXPECT_EQ(folder.Read(name), "other's\n") << name;
    answers.asked.clear();
    EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "mine\n"), &failure, nullptr, answers.Handler()),
              std::nullopt);
    EXPECT_EQ(answers.asked, Names{});
    EXPECT_EQ(folder.Read("Config.c"), "mine\n");
    EXPECT_EQ(SortedFileNames(folder.Path()),
              (Names{"Config.c", "Config.h", "elsewhere", "sfr.h"}));
    EXPECT_EQ(SortedFileNames(elsewhere), Names{"a.vto"});
}

// A folder the user may write in but not read is locked too, by its lock file; leftovers
// in it cannot be found by a later write, which the write tells apart.
TEST(FolderLockTest, AFolderTheUserMayWriteButNotReadIsLocked)
{
    if (!CanActAsOrdinaryUser())
        GTEST_SKIP() << kNoOrdinaryUser;
    TempFolder folder;
    const std::string unreadable = folder.Path() + "/w";
    const std::string at = unreadable + "/";
    std::filesystem::create_directory(unreadable);
    EXPECT_EQ(RunInChild([&] {
                  ASSERT_TRUE(BecomeOrdinaryUser(folder.Path()));
                  ASSERT_EQ(::chmod(unreadable.c_str(), 0300), 0);
                  ASSERT_EQ(::opendir(unreadable.c_str()), nullptr);
                  WriteOldSet(unreadable);
                  StoppedChild other([&] { WriteSetAndStopInTheFirstRename(at, "other's\n"); });
                  ASSERT_EQ(other.State(), "stopped");
                  EXPECT_TRUE(PathExists(at + kFolderLockName));
                  BusyAnswers answers;
                  FileWriteFailure failure{};
                  EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "mine\n"), &failure, nullptr,
                                                 answers.Handler()),
                            std::optional<size_t>(0));
                  EXPECT_EQ(failure, FileWriteFailure::FolderBusy);
                  EXPECT_EQ(answers.asked, Names{unreadable});
                  EXPECT_EQ(other.Resume(), "exit 0");
                  std::string bytes;
                  EXPECT_TRUE(ReadFileBytes(at + "Config.c", bytes));
                  EXPECT_EQ(bytes, "other's\n");

                  // Every removal fails: the kept old files stay, which no write finds again.
                  SetFileStepHookForTest([](FileStep step, const std::string&, const std::string&) {
                      return step == FileStep::Remove ? EIO : 0;
                  });
                  FileWriteLeftovers leftovers;
                  EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "mine\n"), nullptr, &leftovers),
                            std::nullopt);
                  SetFileStepHookForTest({});
                  EXPECT_EQ(leftovers.notRemoved.size(), kOldSet.size());
                  EXPECT_EQ(leftovers.notFindable, leftovers.notRemoved);
                  EXPECT_FALSE(PathExists(at + kFolderLockName));
              }),
              "exit 0");
}

// A write of kOldSet's files into the folder `at`, killed between its renames as a kill -9
// or a power cut ends it: the folder keeps the lock file it held, its temporaries and the
// old files' second names. How the child ended ("signal 9").
std::string KillAWriteBetweenItsRenames(const std::string& at,
                                        const std::function<void()>& before = {})
{
    return RunInChild([&] {
        if (before)
            before();
        size_t renames = 0;
        SetFileStepHookForTest([&](FileStep step, const std::string&, const std::string&) {
            if (step == FileStep::Rename && ++renames == 2)
                ::raise(SIGKILL);
            return 0;
        });
        WriteFilesAtomically(OldSetWith(at, "killed\n"));
    });
}

const Names kOldSetNames = {"Config.c", "Config.h", "sfr.h"};

struct EndedWriteCase {
    const char* what;
    std::function<void(const std::string& at)> write;
    std::string configC; // what Config.c holds afterwards
};

// Whatever way a write ends, it takes the lock file with it: the folder holds the user's
// files and nothing else.
TEST(FolderLockTest, TheLockFileGoesWithEveryWrite)
{
    const EndedWriteCase cases[] = {
        {"a file written",
         [](const std::string& at) { EXPECT_TRUE(WriteFileAtomically(at + "Config.c", "new\n")); },
         "new\n"},
        {"a set written",
         [](const std::string& at) {
             EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "new\n")), std::nullopt);
         },
         "new\n"},
        {"a set whose last file cannot be written",
         [](const std::string& at) {
             std::filesystem::remove(at + "sfr.h");
             std::filesystem::create_directory(at + "sfr.h");
             EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "new\n")), std::optional<size_t>(2));
             std::filesystem::remove(at + "sfr.h");
             std::ofstream(at + "sfr.h") << "old sfr\n";
         },
         "old c\n"},
        {"a rename that fails",
         [](const std::string& at) {
             FailRenameForTest(2, EIO);
             EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "new\n")), std::optional<size_t>(1));
         },
         "old c\n"},
        {"an old file that does not go back",
         [](const std::string& at) {
             size_t renames = 0;
             SetFileStepHookForTest([&](FileStep step, const std::string&, const std::string&) {
                 return (step == FileStep::Rename && ++renames == 3) || step == FileStep::PutBack
                            ? EIO
                            : 0;
             });
             EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "new\n")), std::optional<size_t>(2));
             SetFileStepHookForTest({});
         },
         "new\n"},
    };
    for (const EndedWriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteOldSet(folder.Path());
        c.write(folder.Path() + "/");
        FailRenameForTest(0, 0);
        EXPECT_EQ(SortedFileNames(folder.Path()), kOldSetNames);
        EXPECT_EQ(folder.Read("Config.c"), c.configC);
    }
}

// A write into two folders, one of which another instance holds, stopped: the write
// cancelled lets the folder it took go without its lock file, as does each try that the
// user's Retry starts again.
TEST(FolderLockTest, ACancelledWriteTakesTheLockFilesOfTheFoldersItHeldAway)
{
    TempFolder folder;
    std::string taken = folder.Path() + "/x", held = folder.Path() + "/y";
    std::filesystem::create_directory(taken);
    std::filesystem::create_directory(held);
    // The folders are locked in the order of their inode numbers: the one taken first.
    if (IdentityOf(held)->inode < IdentityOf(taken)->inode)
        std::swap(taken, held);
    WriteOldSet(held);
    StoppedChild other([&] { WriteSetAndStopInTheFirstRename(held + "/", "other's\n"); });
    ASSERT_EQ(other.State(), "stopped");
    BusyAnswers answers;
    answers.retries = 1;
    FileWriteFailure failure{};
    EXPECT_EQ(WriteFilesAtomically({{taken + "/a.vto", "mine"}, {held + "/Config.c", "mine"}},
                                   &failure, nullptr, answers.Handler()),
              std::optional<size_t>(1));
    EXPECT_EQ(failure, FileWriteFailure::FolderBusy);
    EXPECT_EQ(answers.asked, (Names{held, held}));
    EXPECT_EQ(SortedFileNames(taken), Names{});
    EXPECT_EQ(other.Resume(), "exit 0");
    EXPECT_EQ(SortedFileNames(held), kOldSetNames);
}

struct LeftLockCase {
    const char* what;
    mode_t folder;
    mode_t lockFile;
};

// A write killed while it holds the folder leaves the lock file: its owner's tools can
// read it, and the group's where the group may write in the folder; in a sticky folder
// every user may write to, no one but its owner may open it. Its owner's next write
// removes it with the other leftovers, whatever the umask.
TEST(FolderLockTest, ALockFileAKilledWriteLeftIsItsOwnersAndTheNextWriteRemovesIt)
{
    const LeftLockCase cases[] = {
        {"the owner's", 0755, 0600},
        {"the group's", 0775, 0660},
        {"the group's, set-group-id", 02770, 0660},
        {"the group's, sticky", 01770, 0660},
        {"everyone's", 0777, 0666},
        {"everyone's, sticky", 01777, 0600},
    };
    // A group the folders belong to, other than the writer's own where the test may give one.
    const gid_t group = ::geteuid() == 0 ? gid_t(65534) : ::getegid();
    const mode_t saved = ::umask(077);
    for (const LeftLockCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string at = folder.Path() + "/";
        WriteOldSet(folder.Path());
        ASSERT_EQ(::chown(folder.Path().c_str(), uid_t(-1), group), 0);
        ASSERT_EQ(::chmod(folder.Path().c_str(), c.folder), 0);
        ASSERT_EQ(KillAWriteBetweenItsRenames(at), "signal " + std::to_string(SIGKILL));
        struct stat st {};
        ASSERT_EQ(::stat((at + kFolderLockName).c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, c.lockFile);
        EXPECT_EQ(st.st_gid, (c.lockFile & S_IWGRP) ? group : ::getegid());
        EXPECT_EQ(st.st_size, 0);
        EXPECT_EQ(HiddenFileNames(folder.Path()).size(), 5u);

        EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "new\n")), std::nullopt);
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0700), 0);
        EXPECT_EQ(SortedFileNames(folder.Path()), kOldSetNames);
    }
    ::umask(saved);
}

// Users the tests act as beside "nobody": a member of nobody's group, and a user of a
// group of its own; the system need not know them.
constexpr uid_t kWriter = 65534, kMember = 65533, kStranger = 65532;
constexpr gid_t kWritersGroup = 65534, kStrangersGroup = 65532;

// For a call run in a child, as root: becomes the user with its group alone.
bool BecomeUser(uid_t user, gid_t group)
{
    return ::setgroups(1, &group) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0;
}

// Whether the user of this process may open the file for reading, and for writing.
std::string MayOpen(const std::string& path)
{
    std::string may;
    for (const int flags : {O_RDONLY, O_WRONLY}) {
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
        may += fd >= 0 ? "yes" : errno == EACCES ? "no" : "error";
        may += flags == O_RDONLY ? ", " : "";
        if (fd >= 0)
            ::close(fd);
    }
    return may;
}

// Whether a process holds a lock on the lock file in the folder `at` (with its final "/")
// from the byte on: from 0, the folder's lock; from 1, the turn of a write that waits for it.
bool LockFileIsLockedFrom(const std::string& at, off_t byte)
{
    const int fd = ::open((at + kFolderLockName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock beyond {};
    beyond.l_type = F_WRLCK;
    beyond.l_whence = SEEK_SET;
    beyond.l_start = byte;
    const bool locked = ::fcntl(fd, F_OFD_GETLK, &beyond) == 0 && beyond.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

// Whether a write waits for the folder with its turn taken.
bool AWriteWaitsWithItsTurn(const std::string& at)
{
    return LockFileIsLockedFrom(at, 1);
}

// Makes each rename of the process's writes from now on tell whether the folder's lock was
// held at that moment ("held" or "not held").
void TellInEachRenameWhetherTheLockIsHeld(const std::string& at, Names& told)
{
    SetFileStepHookForTest([&at, &told](FileStep step, const std::string&, const std::string&) {
        if (step == FileStep::Rename)
            told.push_back(LockFileIsLockedFrom(at, 0) ? "held" : "not held");
        return 0;
    });
}

// The lock file another user's killed write left: in a folder of their group, a member
// reads it and the member's next write removes it with the other leftovers; in a sticky
// folder every user may write to, no other user may open it, their writes there go on
// without it, and its owner's next write removes it.
TEST(FolderLockTest, ALockFileAnotherUserLeftIsRemovedByTheNextWriteThatMayRemoveIt)
{
    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    TempFolder folder;
    const std::string group = folder.Path() + "/group/", sticky = folder.Path() + "/sticky/";
    OpenFolderToEveryone(folder.Path(), group, 02775);
    ASSERT_EQ(::chown(group.c_str(), 0, kWritersGroup), 0);
    OpenFolderToEveryone(folder.Path(), sticky, 01777);
    const auto writer = [] {
        ASSERT_TRUE(BecomeUser(kWriter, kWritersGroup));
        ::umask(002);
    };
    for (const std::string& at : {group, sticky}) {
        EXPECT_EQ(RunInChild([&] {
                      writer();
                      WriteOldSet(at);
                  }),
                  "exit 0");
        ASSERT_EQ(KillAWriteBetweenItsRenames(at, writer), "signal " + std::to_string(SIGKILL));
    }
    EXPECT_EQ(ModeOf(group + kFolderLockName), 0660u);
    EXPECT_EQ(ModeOf(sticky + kFolderLockName), 0600u);

    EXPECT_EQ(RunInChild([&] {
                  ASSERT_TRUE(BecomeUser(kMember, kWritersGroup));
                  EXPECT_EQ(MayOpen(group + kFolderLockName), "yes, yes");
                  EXPECT_EQ(WriteFilesAtomically(OldSetWith(group, "member's\n")), std::nullopt);
              }),
              "exit 0");
    EXPECT_EQ(SortedFileNames(group), kOldSetNames);
    EXPECT_EQ(folder.Read("group/Config.c"), "member's\n");

    const std::optional<FileIdentity> left = IdentityOf(sticky + kFolderLockName);
    EXPECT_EQ(RunInChild([&] {
                  ASSERT_TRUE(BecomeUser(kStranger, kStrangersGroup));
                  EXPECT_EQ(MayOpen(sticky + kFolderLockName), "no, no");
                  BusyAnswers answers;
                  EXPECT_TRUE(WriteFileAtomically(sticky + "b.vto", "stranger's\n", nullptr,
                                                  nullptr, answers.Handler()));
                  EXPECT_EQ(answers.asked, Names{});
              }),
              "exit 0");
    EXPECT_EQ(IdentityOf(sticky + kFolderLockName), left);
    EXPECT_EQ(RunInChild([&] {
                  writer();
                  EXPECT_EQ(WriteFilesAtomically(OldSetWith(sticky, "writer's\n")), std::nullopt);
              }),
              "exit 0");
    EXPECT_EQ(SortedFileNames(sticky), (Names{"Config.c", "Config.h", "b.vto", "sfr.h"}));
}

struct StickyCase {
    const char* what;
    mode_t folder;
    uid_t folderOwner;
    gid_t folderGroup;
    uid_t writer; // root (0), or a user of kWritersGroup
};

// Another user's lock file in a sticky folder is not ours to remove, whoever writes: the
// system lets root and the folder's owner remove it, the lock does not. Their writes take
// the lock on it, and leave it as it was.
const StickyCase kStickyCases[] = {
    {"every user's folder, root writes", 01777, 0, 0, 0},
    {"the group's folder, root writes", 01770, 0, kWritersGroup, 0},
    {"the group's folder, its owner writes", 01770, kMember, kWritersGroup, kMember},
};

// The folder `at` below `root` with the mode, owner and group a case gives it; set after
// the owner, as a change of owner clears the set-group bit.
void MakeSharedFolder(const std::string& root, const std::string& at, mode_t mode, uid_t owner,
                      gid_t group)
{
    OpenFolderToEveryone(root, at, mode);
    ASSERT_EQ(::chown(at.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(at.c_str(), mode), 0);
}

// For a call run in a child: becomes the writer of a sticky case, unless that is root.
void BecomeWriterOf(const StickyCase& c)
{
    if (c.writer != 0) {
        ASSERT_TRUE(BecomeUser(c.writer, kWritersGroup));
    }
}

TEST(FolderLockTest, AnotherUsersLockFileInAStickyFolderStaysAfterAWrite)
{
    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    for (const StickyCase& c : kStickyCases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string at = folder.Path() + "/shared/";
        ASSERT_NO_FATAL_FAILURE(
            MakeSharedFolder(folder.Path(), at, c.folder, c.folderOwner, c.folderGroup));
        const mode_t lockMode = LockFileModeFor(S_IFDIR | c.folder);
        // As the other user's write made it.
        ASSERT_EQ(RunInChild([&] {
                      ASSERT_TRUE(BecomeUser(kWriter, kWritersGroup));
                      ::umask(0);
                      const int fd = ::open((at + kFolderLockName).c_str(),
                                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, lockMode);
                      ASSERT_GE(fd, 0);
                      ::close(fd);
                  }),
                  "exit 0");
        const std::optional<FileIdentity> left = IdentityOf(at + kFolderLockName);
        ASSERT_TRUE(left.has_value());

        EXPECT_EQ(RunInChild([&] {
                      BecomeWriterOf(c);
                      Names held;
                      TellInEachRenameWhetherTheLockIsHeld(at, held);
                      BusyAnswers answers;
                      EXPECT_TRUE(WriteFileAtomically(at + "a.vto", "saved\n", nullptr, nullptr,
                                                      answers.Handler()));
                      EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "generated\n"), nullptr,
                                                     nullptr, answers.Handler()),
                                std::nullopt);
                      EXPECT_EQ(answers.asked, Names{});
                      EXPECT_EQ(held, Names(4, "held"));
                  }),
                  "exit 0");
        EXPECT_EQ(IdentityOf(at + kFolderLockName), left);
        EXPECT_EQ(ModeOf(at + kFolderLockName), lockMode);
        EXPECT_EQ(SortedFileNames(at),
                  (Names{kFolderLockName, "Config.c", "Config.h", "a.vto", "sfr.h"}));
        EXPECT_EQ(folder.Read("shared/Config.c"), "generated\n");
    }
}

// The hidden files of the folder `at` (with its final "/") with their bytes.
Names HiddenFilesWithBytes(const std::string& at)
{
    Names files;
    for (const std::string& name : HiddenFileNames(at)) {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(at + name, bytes)) << name;
        files.push_back(name + ": " + bytes);
    }
    return files;
}

// The temporaries and kept old files another user's killed write left in a sticky folder are
// that user's, as its lock file is: a write of root or of the folder's owner, which the
// system would let remove them, leaves them as they are, for their owner's next write.
TEST(FolderLockTest, AnotherUsersLeftoversInAStickyFolderStayAfterAWrite)
{
    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    for (const StickyCase& c : kStickyCases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string at = folder.Path() + "/shared/";
        ASSERT_NO_FATAL_FAILURE(
            MakeSharedFolder(folder.Path(), at, c.folder, c.folderOwner, c.folderGroup));
        // Files every user may read and write, so that only the sticky rule keeps them.
        const auto otherUser = [] {
            ASSERT_TRUE(BecomeUser(kWriter, kWritersGroup));
            ::umask(0);
        };
        ASSERT_EQ(RunInChild([&] {
                      otherUser();
                      WriteOldSet(at);
                  }),
                  "exit 0");
        ASSERT_EQ(KillAWriteBetweenItsRenames(at, otherUser), "signal " + std::to_string(SIGKILL));
        const Names left = HiddenFilesWithBytes(at);
        ASSERT_EQ(left.size(), 5u);

        EXPECT_EQ(RunInChild([&] {
                      BecomeWriterOf(c);
                      FileWriteLeftovers leftovers;
                      EXPECT_EQ(
                          WriteFilesAtomically(OldSetWith(at, "generated\n"), nullptr, &leftovers),
                          std::nullopt);
                      EXPECT_EQ(leftovers.notRemoved, Names{});
                  }),
                  "exit 0");
        EXPECT_EQ(HiddenFilesWithBytes(at), left);
        EXPECT_EQ(folder.Read("shared/Config.c"), "generated\n");
    }
}

struct OtherUsersFilesCase {
    const char* what;
    mode_t folder;
    gid_t folderGroup;
    uid_t writer;
    gid_t writersGroup;
};

// A write of another user waits for the folder with its turn taken on the lock file of the
// holder, which it may use but, in a sticky folder, not remove: the holder's write removes it
// all the same when it ends, and the waiting write goes on with a lock file of its own, which
// it removes. Neither leaves a lock file behind.
TEST(FolderLockTest, TwoUsersWritingAtOnceInAStickyFolderLeaveNoLockFile)
{
    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    const OtherUsersFilesCase cases[] = {
        {"every user's folder, root waits", 01777, 0, 0, 0},
        {"the group's folder, a member waits", 01770, kWritersGroup, kMember, kWritersGroup},
    };
    for (const OtherUsersFilesCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string at = folder.Path() + "/shared/";
        ASSERT_NO_FATAL_FAILURE(MakeSharedFolder(folder.Path(), at, c.folder, 0, c.folderGroup));
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const std::vector<std::function<void()>> writes = {
            [&] {
                ASSERT_TRUE(BecomeUser(kWriter, kWritersGroup));
                ::umask(002);
                SetFileStepHookForTest([&, renames = 0](FileStep step, const std::string&,
                                                        const std::string&) mutable {
                    if (step == FileStep::Rename && ++renames == 1) {
                        EXPECT_EQ(::write(go[1], "g", 1), 1);
                        for (int i = 0; i < 10000 && !AWriteWaitsWithItsTurn(at); ++i)
                            ::usleep(1000);
                        EXPECT_TRUE(AWriteWaitsWithItsTurn(at));
                    }
                    return 0;
                });
                EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "holder's\n")), std::nullopt);
            },
            [&] {
                char byte = 0;
                ASSERT_EQ(::read(go[0], &byte, 1), 1);
                if (c.writer != 0) {
                    ASSERT_TRUE(BecomeUser(c.writer, c.writersGroup));
                }
                EXPECT_TRUE(WriteFileAtomically(at + "b.vto", "waiting\n", nullptr, nullptr,
                                                RetryEachTime));
            },
        };
        EXPECT_EQ(RunInChildrenAtOnce(writes, 30), (Names{"exit 0", "exit 0"}));
        ::close(go[0]);
        ::close(go[1]);
        EXPECT_EQ(SortedFileNames(at), (Names{"Config.c", "Config.h", "b.vto", "sfr.h"}));
        EXPECT_EQ(folder.Read("shared/b.vto"), "waiting\n");
    }
}

// In a sticky folder the system lets no one but root and the folder's owner replace another
// user's file, however its mode lets them write it: a Save or Generate over such files fails
// and leaves nothing behind, no second name of those files that it could not remove either.
TEST(FolderLockTest, AWriteThatMayNotReplaceAnotherUsersFilesInAStickyFolderLeavesNothing)
{
    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    const OtherUsersFilesCase cases[] = {
        {"every user's folder, a stranger writes", 01777, 0, kStranger, kStrangersGroup},
        {"the group's folder, a member writes", 01770, kWritersGroup, kMember, kWritersGroup},
    };
    for (const OtherUsersFilesCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string at = folder.Path() + "/shared/";
        ASSERT_NO_FATAL_FAILURE(MakeSharedFolder(folder.Path(), at, c.folder, 0, c.folderGroup));
        ASSERT_EQ(RunInChild([&] {
                      ASSERT_TRUE(BecomeUser(kWriter, kWritersGroup));
                      ::umask(0);
                      WriteOldSet(at);
                      ASSERT_TRUE(WriteFileAtomically(at + "a.vto", "writer's\n"));
                  }),
                  "exit 0");

        EXPECT_EQ(
            RunInChild([&] {
                ASSERT_TRUE(BecomeUser(c.writer, c.writersGroup));
                EXPECT_EQ(MayOpen(at + "a.vto"), "yes, yes");
                FileWriteFailure failure{};
                FileWriteLeftovers leftovers;
                EXPECT_FALSE(WriteFileAtomically(at + "a.vto", "saved\n", &failure, &leftovers));
                EXPECT_EQ(failure, FileWriteFailure::NotWritten);
                EXPECT_EQ(leftovers.notRemoved, Names{});
                EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "generated\n"), &failure, &leftovers),
                          std::optional<size_t>(0));
                EXPECT_EQ(failure, FileWriteFailure::NotWritten);
                EXPECT_EQ(leftovers.notRemoved, Names{});
            }),
            "exit 0");
        EXPECT_EQ(SortedFileNames(at), (Names{"Config.c", "Config.h", "a.vto", "sfr.h"}));
        EXPECT_EQ(folder.Read("shared/a.vto"), "writer's\n");
        for (const auto& [name, bytes] : kOldSet)
            EXPECT_EQ(folder.Read("shared/" + name), bytes) << name;
    }
}

// Root's write killed in another user's folder, which only that user and root may write in:
// the lock file it leaves is the folder owner's, whose next write takes the lock on it and
// removes it.
TEST(FolderLockTest, ALockFileRootsKilledWriteLeftInAUsersFolderIsOneTheUserCanUse)
{
    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    TempFolder folder;
    const std::string at = folder.Path() + "/home/";
    OpenFolderToEveryone(folder.Path(), at, 0755);
    ASSERT_EQ(::chown(at.c_str(), kWriter, kWritersGroup), 0);
    const auto owner = [] {
        ASSERT_TRUE(BecomeUser(kWriter, kWritersGroup));
        ::umask(022);
    };
    ASSERT_EQ(RunInChild([&] {
                  owner();
                  WriteOldSet(at);
              }),
              "exit 0");
    const mode_t saved = ::umask(022);
    ASSERT_EQ(KillAWriteBetweenItsRenames(at), "signal " + std::to_string(SIGKILL));
    ::umask(saved);
    struct stat st {};
    ASSERT_EQ(::stat((at + kFolderLockName).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kWriter);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    EXPECT_EQ(RunInChild([&] {
                  owner();
                  EXPECT_EQ(MayOpen(at + kFolderLockName), "yes, yes");
                  Names held;
                  TellInEachRenameWhetherTheLockIsHeld(at, held);
                  EXPECT_TRUE(WriteFileAtomically(at + "a.vto", "owner's\n"));
                  EXPECT_EQ(held, Names{"held"});
              }),
              "exit 0");
    EXPECT_FALSE(PathExists(at + kFolderLockName));
    EXPECT_EQ(folder.Read("home/a.vto"), "owner's\n");
}

struct KilledMakingTheLockCase {
    const char* what;
    FileStep killedAt;
    bool named; // killed just after the step, once the file has the lock's name
};

// A write killed while it makes the folder's lock file, before the file has its mode and
// group, before it has the lock's name, or just after: it leaves no lock file that another
// member of the folder's group cannot use. The member's next write takes the lock and leaves
// nothing behind, whatever the umask of the killed write.
TEST(FolderLockTest, AWriteKilledWhileItMakesTheLockFileLeavesNoneAGroupMemberCannotUse)
{
    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    const KilledMakingTheLockCase cases[] = {
        {"killed before its mode", FileStep::LockFileMode, false},
        {"killed before its name", FileStep::LockFileName, false},
        {"killed once named", FileStep::LockFileName, true},
    };
    for (const KilledMakingTheLockCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string at = folder.Path() + "/group/";
        OpenFolderToEveryone(folder.Path(), at, 02775);
        ASSERT_EQ(::chown(at.c_str(), 0, kWritersGroup), 0);
        ASSERT_EQ(::chmod(at.c_str(), 02775), 0);
        const auto writeAs = [](uid_t user, mode_t umask) {
            ASSERT_TRUE(BecomeUser(user, kWritersGroup));
            ::umask(umask);
        };
        ASSERT_EQ(RunInChild([&] {
                      writeAs(kWriter, 002);
                      WriteOldSet(at);
                  }),
                  "exit 0");
        ASSERT_EQ(RunInChild([&] {
                      writeAs(kWriter, 077);
                      SetFileStepHookForTest(
                          [&c](FileStep step, const std::string& from, const std::string& to) {
                              if (step == c.killedAt) {
                                  if (c.named) {
                                      EXPECT_EQ(::rename(from.c_str(), to.c_str()), 0);
                                  }
                                  ::raise(SIGKILL);
                              }
                              return 0;
                          });
                      WriteFilesAtomically(OldSetWith(at, "killed\n"));
                  }),
                  "signal " + std::to_string(SIGKILL));
        EXPECT_EQ(PathExists(at + kFolderLockName), c.named);

        EXPECT_EQ(RunInChild([&] {
                      writeAs(kMember, 002);
                      if (PathExists(at + kFolderLockName)) {
                          EXPECT_EQ(MayOpen(at + kFolderLockName), "yes, yes");
                      }
                      Names held;
                      TellInEachRenameWhetherTheLockIsHeld(at, held);
                      BusyAnswers answers;
                      EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "member's\n"), nullptr, nullptr,
                                                     answers.Handler()),
                                std::nullopt);
                      EXPECT_EQ(answers.asked, Names{});
                      EXPECT_EQ(held, Names(3, "held"));
                  }),
                  "exit 0");
        EXPECT_EQ(SortedFileNames(at), kOldSetNames);
        EXPECT_EQ(folder.Read("group/Config.c"), "member's\n");
    }
}

// A write waiting for the folder takes it before the next write of the process that held
// it, which lets it go and writes again at once: the holder does not take its lock file
// away from under the waiting write, and the last write takes it away.
TEST(FolderLockTest, AWaitingWriteTakesTheFolderBeforeTheHoldersNextWrite)
{
    TempFolder folder;
    const std::string at = folder.Path() + "/out/";
    std::filesystem::create_directory(at);
    WriteOldSet(at);
    const std::string order = folder.Path() + "/order";
    // Each write tells its bytes in its first rename, while it holds the folder.
    const auto tellIn = [&order](const std::string& bytes, const std::function<void()>& then) {
        SetFileStepHookForTest([&order, bytes, then, renames = 0](FileStep step, const std::string&,
                                                                  const std::string&) mutable {
            if (step == FileStep::Rename && ++renames == 1) {
                std::ofstream(order, std::ios::app) << bytes;
                if (then)
                    then();
            }
            return 0;
        });
    };
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const std::vector<std::function<void()>> writes = {
        [&] {
            tellIn("first\n", [&] {
                EXPECT_EQ(::write(go[1], "g", 1), 1);
                for (int i = 0; i < 10000 && !AWriteWaitsWithItsTurn(at); ++i)
                    ::usleep(1000);
            });
            EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "first\n")), std::nullopt);
            tellIn("second\n", {});
            EXPECT_EQ(
                WriteFilesAtomically(OldSetWith(at, "second\n"), nullptr, nullptr, RetryEachTime),
                std::nullopt);
        },
        [&] {
            char byte = 0;
            ASSERT_EQ(::read(go[0], &byte, 1), 1);
            tellIn("waiting\n", {});
            BusyAnswers answers;
            EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "waiting\n"), nullptr, nullptr,
                                           answers.Handler()),
                      std::nullopt);
            EXPECT_EQ(answers.asked, Names{});
        },
    };
    EXPECT_EQ(RunInChildrenAtOnce(writes, 30), (Names{"exit 0", "exit 0"}));
    ::close(go[0]);
    ::close(go[1]);
    EXPECT_EQ(folder.Read("order"), "first\nwaiting\nsecond\n");
    EXPECT_EQ(SortedFileNames(at), kOldSetNames);
    EXPECT_EQ(folder.Read("out/Config.c"), "second\n");
}

// What stands at the path, as far as a write could change it: its kind, inode, names, mode,
// times of change, and its bytes, link or entries.
std::string StateOf(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "nothing";
    std::string state = S_ISREG(st.st_mode)    ? "file"
                        : S_ISDIR(st.st_mode)  ? "folder"
                        : S_ISFIFO(st.st_mode) ? "FIFO"
                        : S_ISLNK(st.st_mode)  ? "link"
                                               : "other";
    state += ", inode " + std::to_string(st.st_ino) + ", " + std::to_string(st.st_nlink) +
             " names, mode " + std::to_string(st.st_mode & 07777) + ", modified " +
             std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) +
             ", changed " + std::to_string(st.st_ctim.tv_sec) + "." +
             std::to_string(st.st_ctim.tv_nsec);
    std::string bytes;
    if (S_ISREG(st.st_mode) && ReadFileBytes(path, bytes))
        state += ", bytes \"" + bytes + "\"";
    if (S_ISLNK(st.st_mode))
        state += ", to " + std::filesystem::read_symlink(path).string();
    if (S_ISDIR(st.st_mode))
        state += std::filesystem::is_empty(path) ? ", empty" : ", not empty";
    return state;
}

struct UnlockableCase {
    const char* what;
    std::function<void(const std::string& lock)> make;
};

// Something at the lock's name that is no lock file (see IsLockFile): the folder is written
// without the lock, at once, by a Save and a Generate, and whatever is there stays as it is,
// byte for byte; the leftovers of a killed write are removed all the same, and writers at
// once never take each other's files for leftovers.
TEST(FolderLockTest, AFolderThatCannotBeLockedIsWrittenAndItsLeftoversRemoved)
{
    TempFolder elsewhere;
    const std::string target = elsewhere.Write("notes.txt", "notes\n");
    const std::string empty = elsewhere.Write("empty.txt", "");
    const UnlockableCase cases[] = {
        {"a FIFO", [](const std::string& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }},
        {"a folder", [](const std::string& lock) { std::filesystem::create_directory(lock); }},
        {"a link to a file",
         [&target](const std::string& lock) { std::filesystem::create_symlink(target, lock); }},
        {"a file of the user's",
         [](const std::string& lock) { std::ofstream(lock) << "my notes\n"; }},
        {"a second name of a file of the user's",
         [&target](const std::string& lock) { std::filesystem::create_hard_link(target, lock); }},
        {"a second name of an empty file of the user's",
         [&empty](const std::string& lock) { std::filesystem::create_hard_link(empty, lock); }},
    };
    for (const UnlockableCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string at = folder.Path() + "/";
        const std::string lock = at + kFolderLockName;
        WriteOldSet(folder.Path());
        c.make(lock);
        const std::string made = StateOf(lock);
        ASSERT_EQ(KillAWriteBetweenItsRenames(at), "signal " + std::to_string(SIGKILL));
        EXPECT_EQ(HiddenFileNames(folder.Path()).size(), 5u);
        EXPECT_EQ(RunInChild(
                      [&] {
                          FileWriteLeftovers leftovers;
                          EXPECT_EQ(
                              WriteFilesAtomically(OldSetWith(at, "new\n"), nullptr, &leftovers),
                              std::nullopt);
                          EXPECT_EQ(leftovers.notRemoved, Names{});
                          EXPECT_TRUE(WriteFileAtomically(at + "Config.c", "saved\n"));
                      },
                      20),
                  "exit 0");
        Names names = kOldSetNames;
        names.insert(names.begin(), kFolderLockName);
        EXPECT_EQ(SortedFileNames(folder.Path()), names);
        EXPECT_EQ(folder.Read("Config.c"), "saved\n");
        EXPECT_EQ(StateOf(lock), made);

        std::vector<std::function<void()>> writes;
        for (const std::string bytes : {"A", "B"})
            writes.push_back([&at, bytes] {
                int failed = 0;
                for (int i = 0; i < 50; ++i)
                    failed += WriteFilesAtomically(OldSetWith(at, bytes)) ? 1 : 0;
                EXPECT_EQ(failed, 0);
            });
        EXPECT_EQ(RunInChildrenAtOnce(writes, 60), (Names{"exit 0", "exit 0"}));
        EXPECT_EQ(SortedFileNames(folder.Path()), names);
        EXPECT_EQ(StateOf(lock), made);
    }
    EXPECT_EQ(elsewhere.Read("notes.txt"), "notes\n");
    EXPECT_EQ(elsewhere.Read("empty.txt"), "");
}

// What a write waiting for a folder takes for a sign that its writers go forward: the
// folder changed (a file made, renamed or removed in it), or its lock file made or removed.
TEST(FolderLockTest, AChangeOfTheFolderOrOfItsLockFileIsASignOfProgress)
{
    TempFolder folder;
    FolderLock lock(folder.Path());
    // A modification time apart from every one the clock gives now.
    const auto setModified = [&folder](time_t seconds) {
        const timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, folder.Path().c_str(), times, 0), 0);
    };
    setModified(1000);
    const FolderLock::Progress first = lock.SignOfProgress();
    EXPECT_EQ(lock.SignOfProgress(), first);
    setModified(2000);
    const FolderLock::Progress changed = lock.SignOfProgress();
    EXPECT_NE(changed, first);

    ASSERT_EQ(lock.TryTake(), FolderLock::Taking::Held);
    setModified(2000);
    const FolderLock::Progress taken = lock.SignOfProgress();
    EXPECT_NE(taken, changed);
    lock.Release();
    setModified(2000);
    EXPECT_EQ(lock.SignOfProgress(), changed);
}

// A leftover of the user's own that the next write finds but cannot remove is named to
// the user, as the write's own files are.
TEST(FolderLockTest, ALeftoverThatCannotBeRemovedIsTold)
{
    TempFolder folder;
    const std::string at = folder.Path() + "/";
    WriteOldSet(folder.Path());
    ASSERT_EQ(KillAWriteBetweenItsRenames(at), "signal " + std::to_string(SIGKILL));
    Names refused;
    for (const std::string& name : HiddenFileNames(folder.Path()))
        refused.push_back(at + name);
    SetFileStepHookForTest([&](FileStep step, const std::string& from, const std::string&) {
        return step == FileStep::Remove &&
                       std::find(refused.begin(), refused.end(), from) != refused.end()
                   ? EACCES
                   : 0;
    });
    FileWriteLeftovers leftovers;
    EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "new\n"), nullptr, &leftovers), std::nullopt);
    SetFileStepHookForTest({});
    Names told = leftovers.notRemoved;
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, refused);
    EXPECT_EQ(leftovers.notFindable, Names{});
    EXPECT_FALSE(PathExists(at + kFolderLockName));

    EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "newer\n"), nullptr, &leftovers), std::nullopt);
    EXPECT_EQ(leftovers.notRemoved, Names{});
    EXPECT_EQ(SortedFileNames(folder.Path()), kOldSetNames);
}

// A file named as the folder's lock is not written, and the write says why; nor is a
// file a link names by that name.
TEST(FolderLockTest, AFileNamedAsTheLockIsNotWritten)
{
    TempFolder folder;
    const std::string at = folder.Path() + "/";
    std::filesystem::create_symlink(kFolderLockName, at + "link.vto");
    for (const std::string name : {kFolderLockName, "link.vto"}) {
        SCOPED_TRACE(name);
        FileWriteFailure failure{};
        EXPECT_FALSE(WriteFileAtomically(at + name, "bytes", &failure));
        EXPECT_EQ(failure, FileWriteFailure::LockName);
        failure = FileWriteFailure::NotWritten;
        EXPECT_EQ(WriteFilesAtomically({{at + "Config.h", "h"}, {at + name, "c"}}, &failure),
                  std::optional<size_t>(1));
        EXPECT_EQ(failure, FileWriteFailure::LockName);
    }
    EXPECT_EQ(SortedFileNames(folder.Path()), Names{"link.vto"});
}

// A reader of the folder, or the writer's own process through a descriptor opened for
// reading, holds no write up, however it holds the folder or a lock file left there.
TEST(FolderLockTest, AReaderOfTheFolderCannotHoldAWriterUp)
{
    TempFolder folder;
    const std::string at = folder.Path() + "/";
    WriteOldSet(folder.Path());
    ASSERT_EQ(KillAWriteBetweenItsRenames(at), "signal " + std::to_string(SIGKILL));
    const std::string lock = at + kFolderLockName;
    const int folderFd = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(folderFd, LOCK_EX), 0);
    const int reader = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    EXPECT_EQ(::fcntl(reader, F_OFD_SETLK, &whole), -1);
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(::flock(reader, LOCK_EX), 0);
    BusyAnswers answers;
    EXPECT_EQ(WriteFilesAtomically(OldSetWith(at, "new\n"), nullptr, nullptr, answers.Handler()),
              std::nullopt);
    EXPECT_EQ(answers.asked, Names{});
    ::close(reader);
    ::close(folderFd);
    EXPECT_EQ(SortedFileNames(folder.Path()), kOldSetNames);

    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    TempFolder shared;
    const std::string readable = shared.Path() + "/readable/";
    OpenFolderToEveryone(shared.Path(), readable, 0755);
    WriteOldSet(readable);
    ASSERT_EQ(KillAWriteBetweenItsRenames(readable), "signal " + std::to_string(SIGKILL));
    StoppedChild other([&] {
        ASSERT_TRUE(BecomeSecondUser());
        const int fd = ::open(readable.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        EXPECT_EQ(MayOpen(readable + kFolderLockName), "no, no");
        ::raise(SIGSTOP);
    });
    ASSERT_EQ(other.State(), "stopped");
    EXPECT_EQ(
        WriteFilesAtomically(OldSetWith(readable, "new\n"), nullptr, nullptr, answers.Handler()),
        std::nullopt);
    EXPECT_EQ(answers.asked, Names{});
    EXPECT_EQ(other.Resume(), "exit 0");
    EXPECT_EQ(SortedFileNames(readable), kOldSetNames);
}

} // namespace
