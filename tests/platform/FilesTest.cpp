#include "platform/Files.h"
#include "platform/Profile.h"
#include "support/ChildProcess.h"
#include "support/FileWrites.h"
#include "support/GoldenFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

TEST(FindFileNoCaseTest, ExactCaseFirstThenIgnoringCase)
{
    TempFolder folder;
    const std::string exact = folder.Write("IO Files/Tavrel_2A.ini", "x");
    folder.Write("IO Files/tavrel_2a.INI", "y");
    EXPECT_EQ(FindFileNoCase(exact), exact);
    EXPECT_EQ(FindFileNoCase(folder.Path() + "/io files/TAVREL_2A.ini").has_value(), true);
    const std::string onlyOther = folder.Write("IO Files/Morrik.ini", "z");
    EXPECT_EQ(FindFileNoCase(folder.Path() + "/io files/MORRIK.INI"), onlyOther);
    EXPECT_FALSE(FindFileNoCase(folder.Path() + "/IO Files/none.ini").has_value());
}

struct ReadFileCase {
    const char* name;
    FileReadResult result;
    std::string bytes;
};

TEST(ReadFileTest, ARegularFileReadsWhileFoldersAndMissingFilesDoNotOpen)
{
    TempFolder folder;
    folder.Write("text.ini", "a\r\nb\x1A");
    folder.Write("empty.ini", "");
    std::filesystem::create_directory(folder.Path() + "/folder.ini");
    ASSERT_EQ(::mkfifo((folder.Path() + "/fifo.ini").c_str(), 0666), 0);
    // Sparse: no disk is used.
    std::filesystem::resize_file(folder.Write("huge.ini", ""), std::uintmax_t(1) << 40);
    std::filesystem::resize_file(folder.Write("over.ini", ""), kMaxReadFileSize + 1);
    const ReadFileCase cases[] = {
        {"text.ini", FileReadResult::Read, "a\r\nb\x1A"},
        {"empty.ini", FileReadResult::Read, ""},
        {"folder.ini", FileReadResult::NotOpened, "kept"},
        {"none.ini", FileReadResult::NotOpened, "kept"},
        {"fifo.ini", FileReadResult::Unreadable, "kept"},
        {"huge.ini", FileReadResult::Unreadable, "kept"},
        {"over.ini", FileReadResult::Unreadable, "kept"},
    };
    for (const auto& c : cases) {
        std::string bytes = "kept";
        // In a child, whose memory is limited as RunInChild says.
        EXPECT_EQ(RunInChild([&] {
                      EXPECT_EQ(ReadFile(folder.Path() + "/" + c.name, bytes), c.result);
                      EXPECT_EQ(bytes, c.bytes);
                  }),
                  "exit 0")
            << c.name;
        EXPECT_EQ(CanOpenForReading(folder.Path() + "/" + c.name),
                  c.result != FileReadResult::NotOpened)
            << c.name;
    }
}

TEST(ReadFileTest, TheIdentityReadIsTheFilesUntilItChanges)
{
    TempFolder folder;
    const std::string path = folder.Write("g.ini", "[A]\n");
    std::string bytes;
    FileIdentity read;
    ASSERT_EQ(ReadFile(path, bytes, &read), FileReadResult::Read);
    EXPECT_EQ(IdentityOf(path), read);
    folder.Write("g.ini", "[A]\nx=1\n");
    EXPECT_NE(IdentityOf(path), read);
    ASSERT_EQ(ReadFile(path, bytes, &read), FileReadResult::Read);
    EXPECT_EQ(IdentityOf(path), read);
    // Replaced by another file of the same size.
    const std::string other = folder.Write("other.ini", "[B]\nx=1\n");
    std::filesystem::rename(other, path);
    EXPECT_NE(IdentityOf(path), read);
    EXPECT_FALSE(IdentityOf(folder.Path() + "/none.ini").has_value());
}

TEST(WriteFileAtomicallyTest, ReplacesTheWholeFile)
{
    TempFolder folder;
    const std::string path = folder.Write("a.txt", "old content, longer");
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(folder.Read("a.txt"), "new");
    EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/missing/a.txt", "x"));
}

using Names = std::vector<std::string>;

// What a link holds, or "not a link".
std::string LinkText(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    return error ? "not a link" : target.string();
}

struct LinkCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>>
        links; // link -> what it holds; "@" is the folder
    std::string written;
    std::string target;
};

TEST(WriteFileAtomicallyTest, WritesTheFileALinkNamesAndTheLinkStays)
{
    const LinkCase cases[] = {
        {"absolute link", {{"a.vto", "@/saves/t.vto"}}, "a.vto", "saves/t.vto"},
        {"relative link from its own folder",
         {{"links/a.vto", "../saves/t.vto"}},
         "links/a.vto",
         "saves/t.vto"},
        {"link to a link", {{"a.vto", "b.vto"}, {"b.vto", "saves/t.vto"}}, "a.vto", "saves/t.vto"},
        {"link to a file not made yet", {{"a.vto", "saves/new.vto"}}, "a.vto", "saves/new.vto"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.Write("saves/t.vto", "old");
        std::filesystem::create_directory(folder.Path() + "/links");
        for (const auto& [link, text] : c.links) {
            const std::string held = text[0] == '@' ? folder.Path() + text.substr(1) : text;
            std::filesystem::create_symlink(held, folder.Path() + "/" + link);
        }
        ASSERT_TRUE(WriteFileAtomically(folder.Path() + "/" + c.written, "new")) << c.what;
        EXPECT_EQ(folder.Read(c.target), "new") << c.what;
        for (const auto& [link, text] : c.links) {
            const std::string held = text[0] == '@' ? folder.Path() + text.substr(1) : text;
            EXPECT_EQ(LinkText(folder.Path() + "/" + link), held) << c.what;
        }
        const Names saves = c.target == "saves/t.vto" ? Names{"t.vto"} : Names{"new.vto", "t.vto"};
        EXPECT_EQ(SortedFileNames(folder.Path() + "/saves"), saves) << c.what;
    }

    TempFolder loop;
    std::filesystem::create_symlink("b.vto", loop.Path() + "/a.vto");
    std::filesystem::create_symlink("a.vto", loop.Path() + "/b.vto");
    EXPECT_FALSE(WriteFileAtomically(loop.Path() + "/a.vto", "new"));
    EXPECT_EQ(SortedFileNames(loop.Path()), (Names{"a.vto", "b.vto"}));
}

struct ModeCase {
    const char* what;
    mode_t umask;
    std::optional<mode_t> before;
    mode_t after;
};

TEST(WriteFileAtomicallyTest, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode)
{
    const ModeCase cases[] = {
        {"new, umask 022", 022, std::nullopt, 0644},
        {"new, umask 077", 077, std::nullopt, 0600},
        {"new, umask 002", 002, std::nullopt, 0664},
        {"replaced 0640, umask 022", 022, 0640, 0640},
        {"replaced 0755, umask 077", 077, 0755, 0755},
        {"replaced 0600, umask 000", 0, 0600, 0600},
    };
    const mode_t saved = ::umask(022);
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string path = folder.Path() + "/f.c";
        if (c.before) {
            folder.Write("f.c", "old");
            ::chmod(path.c_str(), *c.before);
        }
        ::umask(c.umask);
        EXPECT_TRUE(WriteFileAtomically(path, "new")) << c.what;
        ::umask(022);
        EXPECT_EQ(ModeOf(path), c.after) << c.what;
        EXPECT_EQ(folder.Read("f.c"), "new") << c.what;
    }
    ::umask(saved);
}

TEST(WriteFileAtomicallyTest, OnlyARegularFileIsReplaced)
{
    TempFolder folder;
    const std::string fifo = folder.Path() + "/fifo.vto";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    std::filesystem::create_directory(folder.Path() + "/folder.vto");
    std::filesystem::create_symlink("fifo.vto", folder.Path() + "/link.vto");
    for (const char* name : {"fifo.vto", "folder.vto", "link.vto"})
        EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/" + name, "new")) << name;
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(LinkText(folder.Path() + "/link.vto"), "fifo.vto");
    EXPECT_EQ(SortedFileNames(folder.Path()), (Names{"fifo.vto", "folder.vto", "link.vto"}));
}

TEST(WriteFileAtomicallyTest, AWriteProtectedFileStaysAsItIsForAnOrdinaryUser)
{
    if (!CanActAsOrdinaryUser())
        GTEST_SKIP() << kNoOrdinaryUser;
    TempFolder folder;
    const std::string path = folder.Write("p.vto", "old");
    ::chmod(path.c_str(), 0444);
    std::filesystem::create_symlink("p.vto", folder.Path() + "/link.vto");
    EXPECT_EQ(RunInChild([&] {
                  ASSERT_TRUE(BecomeOrdinaryUser(folder.Path()));
                  EXPECT_FALSE(WriteFileAtomically(path, "new"));
                  EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/link.vto", "new"));
              }),
              "exit 0");
    EXPECT_EQ(folder.Read("p.vto"), "old");
    EXPECT_EQ(ModeOf(path), 0444u);
    EXPECT_EQ(SortedFileNames(folder.Path()), (Names{"link.vto", "p.vto"}));
}

// A file of 4 KB, with the size limit that stops its write part of the way.
constexpr rlim_t kSizeLimit = 1024;
const std::string kLargeText(4096, 'x');

void LimitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

struct KilledWriteCase {
    const char* what;
    std::function<bool(const std::string& path, const std::string& text)> write;
};

// A write killed between its temporary and the rename leaves the temporary; the next
// write of the same target removes it, and only files named as this program names its
// temporaries of that target.
TEST(WriteFileAtomicallyTest, TheNextWriteOfATargetRemovesTheTemporaryOfAKilledOne)
{
    const KilledWriteCase cases[] = {
        {"whole file", [](const std::string& path,
                          const std::string& text) { return WriteFileAtomically(path, text); }},
        {"profile value",
         [](const std::string& path, const std::string& text) {
             return WritePrivateProfileString("Generate", "Path0", text, path);
         }},
    };
    for (const KilledWriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.Write("a.ini", "[Generate]\nPath0=old\n");
        const Names others = {
            "a.ini.Ab12cd",                       // the old way's name, or another program's
            TemporaryNameFor("b.ini", "Ab12cd"),  // another target's
            TemporaryNameFor("a.ini", "Ab12c"),   // one letter short
            TemporaryNameFor("a.ini", "Ab12cde"), // one letter more
            TemporaryNameFor("a.ini", "Ab-2cd"),  // a character that is no random letter
            std::string("x").append(TemporaryNameFor("a.ini", "Ab12cd")), // more in front
        };
        for (const std::string& name : others)
            folder.Write(name, "kept");
        std::filesystem::create_directory(folder.Path() + "/" +
                                          TemporaryNameFor("a.ini", "Folder"));
        std::filesystem::create_symlink("b.ini",
                                        folder.Path() + "/" + TemporaryNameFor("a.ini", "Link00"));

        EXPECT_EQ(RunInChild([&] {
                      std::signal(SIGXFSZ, SIG_DFL);
                      LimitFileSize(kSizeLimit);
                      c.write(path, kLargeText);
                  }),
                  "signal " + std::to_string(SIGXFSZ));
        // The temporary and the folder's lock file, which the killed write held, are left.
        const Names afterKill = SortedFileNames(folder.Path());
        ASSERT_EQ(afterKill.size(), others.size() + 5u);
        EXPECT_TRUE(PathExists(folder.Path() + "/" + kFolderLockName));
        EXPECT_EQ(folder.Read("a.ini"), "[Generate]\nPath0=old\n");

        ASSERT_TRUE(c.write(path, "new"));
        Names expected = others;
        expected.push_back("a.ini");
        expected.push_back(TemporaryNameFor("a.ini", "Folder"));
        expected.push_back(TemporaryNameFor("a.ini", "Link00"));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(SortedFileNames(folder.Path()), expected);
        for (const std::string& name : others)
            EXPECT_EQ(folder.Read(name), "kept") << name;
    }
}

TEST(WriteFilesAtomicallyTest, AFileThatFailsLeavesEveryOldFileAndNoTemporary)
{
    TempFolder folder;
    folder.Write("a.c", "old a");
    folder.Write("b.h", "old b");
    std::filesystem::create_directory(folder.Path() + "/c.h");
    const std::string at = folder.Path() + "/";
    EXPECT_EQ(
        WriteFilesAtomically({{at + "a.c", "new a"}, {at + "b.h", "new b"}, {at + "c.h", "c"}}),
        std::optional<size_t>(2));
    EXPECT_EQ(SortedFileNames(folder.Path()), (Names{"a.c", "b.h", "c.h"}));
    EXPECT_EQ(folder.Read("a.c"), "old a");
    EXPECT_EQ(folder.Read("b.h"), "old b");

    EXPECT_EQ(WriteFilesAtomically({{at + "a.c", "new a"}, {at + "b.h", "new b"}}), std::nullopt);
    EXPECT_EQ(folder.Read("a.c"), "new a");
    EXPECT_EQ(folder.Read("b.h"), "new b");
    EXPECT_EQ(SortedFileNames(folder.Path()), (Names{"a.c", "b.h", "c.h"}));
}

// A temporary that another process holds locked is being written at that moment: the
// next write of the target leaves it, and removes it once no process holds it.
TEST(WriteFileAtomicallyTest, ATemporaryAnotherProcessHoldsIsLeftUntilItIsLetGo)
{
    TempFolder folder;
    const std::string path = folder.Write("a.ini", "old");
    const std::string held = TemporaryNameFor("a.ini", "Held00");
    folder.Write(held, "being written");
    const int fd = ::open((folder.Path() + "/" + held).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(SortedFileNames(folder.Path()), (Names{held, "a.ini"}));
    EXPECT_EQ(folder.Read(held), "being written");
    ::close(fd);
    ASSERT_TRUE(WriteFileAtomically(path, "newer"));
    EXPECT_EQ(SortedFileNames(folder.Path()), Names{"a.ini"});
    EXPECT_EQ(folder.Read("a.ini"), "newer");
}

// Runs the call in a child process; what it hands back, or how the child ended when it
// ended otherwise than with "exit 0".
std::string RunInChildAndHearBack(const std::function<std::string()>& call)
{
    int told[2];
    if (::pipe(told) != 0)
        return "pipe failed";
    const std::string ended = RunInChild([&] {
        const std::string text = call();
        ASSERT_EQ(::write(told[1], text.data(), text.size()), ssize_t(text.size()));
    });
    ::close(told[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(told[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    ::close(told[0]);
    return ended == "exit 0" ? text : ended;
}

// Processes forked from one that wrote already draw names for their temporaries of their
// own, not the ones their parent would have drawn next.
TEST(WriteFileAtomicallyTest, ProcessesForkedAfterAWriteDrawNamesOfTheirOwn)
{
    TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.Path() + "/parent.vto", "parent's"));
    Names drawn;
    for (const char* child : {"first", "second"}) {
        std::filesystem::create_directory(folder.Path() + "/" + child);
        drawn.push_back(RunInChildAndHearBack([&] {
            std::string temporary;
            SetFileStepHookForTest([&](FileStep step, const std::string& from, const std::string&) {
                if (step == FileStep::Rename)
                    temporary = FileNameOf(from);
                return 0;
            });
            EXPECT_TRUE(WriteFileAtomically(folder.Path() + "/" + child + "/a.vto", child));
            return temporary.substr(TemporaryNameFor("a.vto", "").size());
        }));
        EXPECT_EQ(drawn.back().size(), kTemporaryRandomLength) << drawn.back();
    }
    EXPECT_NE(drawn[0], drawn[1]);
}

// Another instance keeps the same old file under a second name of its own, and so holds
// it locked: this write's second name for it would not be locked, and a search for
// leftovers would remove it once that instance lets go. It keeps a copy of its own
// instead: while the write renames, every file of it stays locked.
TEST(WriteFileAtomicallyTest, EveryFileOfAWriteStaysLockedWhenAnotherProcessHoldsTheOldFile)
{
    TempFolder folder;
    const std::string path = folder.Write("a.vto", "old");
    int other = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    Names held;
    SetFileStepHookForTest([&](FileStep step, const std::string&, const std::string&) {
        if (step != FileStep::Rename)
            return 0;
        ::close(std::exchange(other, -1));
        for (const std::string& name : HiddenFileNames(folder.Path())) {
            const int fd = ::open((folder.Path() + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
            held.push_back(::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? "held"
                                                                                       : "free");
            ::close(fd);
        }
        return 0;
    });
    EXPECT_TRUE(WriteFileAtomically(path, "new"));
    SetFileStepHookForTest({});
    EXPECT_EQ(held, (Names{"held", "held"}));
    EXPECT_EQ(folder.Read("a.vto"), "new");
    EXPECT_EQ(SortedFileNames(folder.Path()), Names{"a.vto"});
}

// A write takes away only the files it made: when another process has put a file of its
// own under the name of this write's temporary or kept old file, that file stays.
TEST(WriteFileAtomicallyTest, AFailedWriteRemovesOnlyTheFilesItMade)
{
    TempFolder folder;
    const std::string path = folder.Write("a.vto", "old");
    Names hidden;
    SetFileStepHookForTest([&](FileStep step, const std::string&, const std::string&) {
        if (step != FileStep::Rename)
            return 0;
        hidden = HiddenFileNames(folder.Path());
        for (const std::string& name : hidden) {
            std::filesystem::remove(folder.Path() + "/" + name);
            folder.Write(name, "another process's");
        }
        return EIO;
    });
    EXPECT_FALSE(WriteFileAtomically(path, "new"));
    SetFileStepHookForTest({});
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(HiddenFileNames(folder.Path()), hidden);
    for (const std::string& name : hidden)
        EXPECT_EQ(folder.Read(name), "another process's") << name;
    EXPECT_EQ(folder.Read("a.vto"), "old");
}

struct FollowCase {
    const char* what;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    uid_t user;
    bool followed;
};

TEST(MayFollowLinkTest, ALinkInAStickySharedFolderIsFollowedOnlyForItsOwnerOrTheFolders)
{
    constexpr uid_t kRoot = 0, kUser = 1000, kOther = 65534;
    const FollowCase cases[] = {
        {"another user's, sticky shared folder", S_IFDIR | 01777, kRoot, kOther, kUser, false},
        {"another user's, followed by root", S_IFDIR | 01777, kUser, kOther, kRoot, false},
        {"another user's, sticky, writable by others only", S_IFDIR | 01702, kRoot, kOther, kUser,
         false},
        {"the user's own", S_IFDIR | 01777, kRoot, kUser, kUser, true},
        {"the folder owner's", S_IFDIR | 01777, kOther, kOther, kUser, true},
        {"another user's, shared folder without the sticky bit", S_IFDIR | 0777, kRoot, kOther,
         kUser, true},
        {"another user's, sticky folder its group may write", S_IFDIR | 01770, kRoot, kOther, kUser,
         true},
        {"another user's, sticky folder only its owner may write", S_IFDIR | 01755, kRoot, kOther,
         kUser, true},
    };
    for (const FollowCase& c : cases)
        EXPECT_EQ(MayFollowLink(c.folderMode, c.folderOwner, c.linkOwner, c.user), c.followed)
            << c.what;
}

// A second user plants links in a sticky folder every user may write to, as /tmp is: a
// write through one never reaches the file it names, and reports why. The writer's own
// link there, and the other user's link in a folder without the sticky bit, are followed.
TEST(WriteFileAtomicallyTest, ALinkAnotherUserPlantedInAStickySharedFolderIsNotFollowed)
{
    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    TempFolder folder;
    const std::string shared = folder.Path() + "/shared/";
    const std::string plain = folder.Path() + "/plain/";
    OpenFolderToEveryone(folder.Path(), shared, 01777);
    OpenFolderToEveryone(folder.Path(), plain, 0777);
    const std::string notes = folder.Write("victim/notes.txt", "the victim's notes\n");
    const std::string mine = folder.Write("victim/mine.txt", "mine\n");
    ASSERT_EQ(PlantLinkAsSecondUser(notes, shared + "Config.h"), "exit 0");
    ASSERT_EQ(PlantLinkAsSecondUser("../shared/Config.h", plain + "Config.h"), "exit 0");
    std::filesystem::create_symlink(mine, shared + "mine.h");

    FileWriteFailure failure = FileWriteFailure::NotWritten;
    EXPECT_FALSE(WriteFileAtomically(shared + "Config.h", "planted", &failure));
    EXPECT_EQ(failure, FileWriteFailure::RefusedLink);
    failure = FileWriteFailure::NotWritten;
    EXPECT_EQ(
        WriteFilesAtomically({{shared + "Config.c", "c"}, {shared + "Config.h", "h"}}, &failure),
        std::optional<size_t>(1));
    EXPECT_EQ(failure, FileWriteFailure::RefusedLink);
    // Through a link elsewhere to the planted one.
    failure = FileWriteFailure::NotWritten;
    EXPECT_FALSE(WriteFileAtomically(plain + "Config.h", "planted", &failure));
    EXPECT_EQ(failure, FileWriteFailure::RefusedLink);
    EXPECT_EQ(folder.Read("victim/notes.txt"), "the victim's notes\n");
    EXPECT_EQ(SortedFileNames(shared), (Names{"Config.h", "mine.h"}));
    EXPECT_EQ(LinkText(shared + "Config.h"), notes);

    EXPECT_TRUE(WriteFileAtomically(shared + "mine.h", "written\n", &failure));
    EXPECT_EQ(folder.Read("victim/mine.txt"), "written\n");
    const std::string other = folder.Write("victim/other.txt", "other\n");
    ASSERT_EQ(PlantLinkAsSecondUser(other, plain + "other.h"), "exit 0");
    EXPECT_TRUE(WriteFileAtomically(plain + "other.h", "followed\n"));
    EXPECT_EQ(folder.Read("victim/other.txt"), "followed\n");
    // A failure that is no refused link says so.
    EXPECT_FALSE(WriteFileAtomically(folder.Path() + "/missing/a.h", "x", &failure));
    EXPECT_EQ(failure, FileWriteFailure::NotWritten);
}

struct FailedRenameCase {
    const char* what;
    size_t nth;
    int error;
};

// A rename that fails after others succeeded: every old file is put back as it was (the
// same file, its mode and its other names kept), the new one is removed, and no
// temporary or kept old file is left.
TEST(WriteFilesAtomicallyTest, AFailingRenamePutsBackEveryFileAlreadyReplaced)
{
    const FailedRenameCase cases[] = {
        {"first rename, no space", 1, ENOSPC},
        {"second rename, input/output error", 2, EIO},
        {"second rename, permission denied", 2, EACCES},
        {"rename after the new file's", 4, EIO},
    };
    for (const FailedRenameCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string at = folder.Path() + "/";
        for (const auto& [name, bytes] : kOldSet)
            folder.Write(name, bytes);
        ::chmod((at + "Config.c").c_str(), 0640);
        std::filesystem::create_hard_link(at + "Config.c", at + "also.c");
        const ino_t before = IdentityOf(at + "Config.c")->inode;
        const Names names = SortedFileNames(folder.Path());

        FailRenameForTest(c.nth, c.error);
        EXPECT_EQ(WriteFilesAtomically({{at + "Config.h", "new h\n"},
                                        {at + "Config.c", "new c\n"},
                                        {at + "new.h", "new\n"},
                                        {at + "sfr.h", "new sfr\n"}}),
                  std::optional<size_t>(c.nth - 1));
        EXPECT_EQ(SortedFileNames(folder.Path()), names);
        for (const auto& [name, bytes] : kOldSet)
            EXPECT_EQ(folder.Read(name), bytes) << name;
        EXPECT_EQ(IdentityOf(at + "Config.c")->inode, before);
        EXPECT_EQ(ModeOf(at + "Config.c"), 0640u);
        EXPECT_EQ(folder.Read("also.c"), "old c\n");

        // The failure came once: the next write succeeds.
        EXPECT_EQ(WriteFilesAtomically({{at + "Config.h", "new h\n"}, {at + "new.h", "new\n"}}),
                  std::nullopt);
        EXPECT_EQ(folder.Read("Config.h"), "new h\n");
        EXPECT_EQ(folder.Read("new.h"), "new\n");
    }
}

struct DoubleFaultCase {
    const char* what;
    size_t failingRename;        // 1 for the first rename onto a target
    Names failingPutBacks;       // the targets whose old file does not go back
    bool removalsFail;           // every removal of a file of the write fails
    std::vector<size_t> leftNew; // what the write tells
    Names newFiles;              // the files that hold the new bytes afterwards
};

// A rename fails, and taking back what the write did fails as well: the write tells which
// files stay new and which of its files could not be removed; every other file is as it
// was. The next write removes what was left.
TEST(WriteFilesAtomicallyTest, ADoubleFaultTellsWhichFilesStayNewAndWhatStays)
{
    const DoubleFaultCase cases[] = {
        {"an old file does not go back", 3, {"Config.h"}, false, {0}, {"Config.h"}},
        {"two old files do not go back",
         4,
         {"Config.h", "Config.c"},
         false,
         {0, 1},
         {"Config.h", "Config.c"}},
        {"a file that was not there is not removed", 4, {}, true, {2}, {"new.h"}},
        {"every removal fails", 2, {}, true, {}, {}},
    };
    for (const DoubleFaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string at = folder.Path() + "/";
        for (const auto& [name, bytes] : kOldSet)
            folder.Write(name, bytes);
        size_t renames = 0;
        Names refused;
        SetFileStepHookForTest([&](FileStep step, const std::string& from, const std::string& to) {
            if (step == FileStep::Rename)
                return ++renames == c.failingRename ? EIO : 0;
            if (step == FileStep::PutBack)
                return std::count(c.failingPutBacks.begin(), c.failingPutBacks.end(),
                                  FileNameOf(to)) > 0
                           ? EIO
                           : 0;
            if (step != FileStep::Remove || !c.removalsFail)
                return 0;
            refused.push_back(from);
            return EACCES;
        });
        const auto setOf = [&at](const std::string& bytes) {
            return std::vector<FileToWrite>{{at + "Config.h", bytes},
                                            {at + "Config.c", bytes},
                                            {at + "new.h", bytes},
                                            {at + "sfr.h", bytes}};
        };
        FileWriteLeftovers leftovers;
        EXPECT_EQ(WriteFilesAtomically(setOf("new\n"), nullptr, &leftovers),
                  std::optional<size_t>(c.failingRename - 1));
        SetFileStepHookForTest({});
        EXPECT_EQ(leftovers.leftNew, c.leftNew);
        // new.h alone was not there.
        EXPECT_EQ(leftovers.existed, (std::vector<size_t>{0, 1, 3}));
        // The new file that could not be removed is no file of the write's own.
        std::erase(refused, at + "new.h");
        EXPECT_EQ(leftovers.notRemoved, refused);
        Names hidden;
        for (const std::string& path : refused)
            hidden.push_back(FileNameOf(path));
        std::sort(hidden.begin(), hidden.end());
        EXPECT_EQ(HiddenFileNames(folder.Path()), hidden);
        for (const auto& [name, bytes] : kOldSet) {
            const bool isNew = std::count(c.newFiles.begin(), c.newFiles.end(), name) > 0;
            EXPECT_EQ(folder.Read(name), isNew ? "new\n" : bytes) << name;
        }
        EXPECT_EQ(PathExists(at + "new.h"),
                  std::count(c.newFiles.begin(), c.newFiles.end(), "new.h") > 0);

        ASSERT_EQ(WriteFilesAtomically(setOf("newer\n"), nullptr, &leftovers), std::nullopt);
        EXPECT_EQ(HiddenFileNames(folder.Path()), Names{});
        EXPECT_EQ(leftovers.leftNew, std::vector<size_t>{});
        EXPECT_EQ(leftovers.notRemoved, Names{});
    }
}

// A temporary's name stays within the folder's limit of 255 bytes for every name that
// fits it, so a file whose name has up to 255 bytes is written; its leftovers are still
// told from those of another long name that begins alike.
TEST(WriteFileAtomicallyTest, NamesUpToTheLimitAreWrittenAndTheirLeftoversRemoved)
{
    std::string accented;
    while (accented.size() < 248)
        accented += "\xC3\xA9"; // é, two bytes
    const std::string names[] = {std::string(234, 'a'), std::string(235, 'b'),
                                 std::string(251, 'c') + ".vto", std::string(255, 'd'),
                                 accented + ".vto"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        TempFolder folder;
        ASSERT_TRUE(WriteFileAtomically(folder.Path() + "/" + name, "new"));
        EXPECT_EQ(folder.Read(name), "new");
        EXPECT_EQ(SortedFileNames(folder.Path()), Names{name});
        EXPECT_LE(TemporaryNameFor(name, "Ab12cd").size(), 255u);
    }

    // The whole name is kept while it fits, and is cut with a digest of it beyond.
    EXPECT_EQ(TemporaryNameFor(std::string(234, 'a'), "Ab12cd"),
              std::string(".").append(234, 'a').append(".varnetto-tmp.Ab12cd"));
    const std::string cut = TemporaryNameFor(std::string(235, 'b'), "Ab12cd");
    EXPECT_EQ(cut.size(), 255u);
    EXPECT_EQ(cut.substr(0, 219), std::string(".").append(217, 'b').append("~"));
    EXPECT_EQ(cut.substr(219 + 16), ".varnetto-tmp.Ab12cd");
    EXPECT_EQ(cut.find_first_not_of("0123456789abcdef", 219), 219u + 16);
    // Not inside a character of two bytes.
    const std::string cutAccented = TemporaryNameFor(accented + ".vto", "Ab12cd");
    EXPECT_EQ(cutAccented.substr(0, 218), std::string(".").append(accented, 0, 216).append("~"));

    // A killed write of a long name leaves a leftover the next write removes; the
    // leftover of a name that begins alike stays.
    TempFolder folder;
    const std::string longName = std::string(240, 'e') + "1.vto";
    const std::string alike = std::string(240, 'e') + "2.vto";
    const std::string path = folder.Write(longName, "old");
    folder.Write(TemporaryNameFor(alike, "Ab12cd"), "kept");
    EXPECT_EQ(RunInChild([&] {
                  std::signal(SIGXFSZ, SIG_DFL);
                  LimitFileSize(kSizeLimit);
                  WriteFileAtomically(path, kLargeText);
              }),
              "signal " + std::to_string(SIGXFSZ));
    ASSERT_EQ(SortedFileNames(folder.Path()).size(), 4u); // with the folder's lock file
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    Names expected = {longName, TemporaryNameFor(alike, "Ab12cd")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SortedFileNames(folder.Path()), expected);
    EXPECT_EQ(folder.Read(longName), "new");
}

// Putting an old file back goes by the file kept, not by its second name: where another
// process has put a file of its own under that name meanwhile, the file is not moved onto
// the target, which stays new and is told so.
TEST(WriteFilesAtomicallyTest, AnOldFileIsPutBackOnlyWhileItsSecondNameStillStandsForIt)
{
    TempFolder folder;
    const std::string at = folder.Path() + "/";
    WriteOldSet(folder.Path());
    size_t renames = 0;
    Names replaced;
    SetFileStepHookForTest([&](FileStep step, const std::string& from, const std::string&) {
        if (step == FileStep::Rename)
            return ++renames == 2 ? EIO : 0;
        if (step == FileStep::PutBack) {
            std::filesystem::remove(from);
            folder.Write(FileNameOf(from), "another process's");
            replaced.push_back(FileNameOf(from));
        }
        return 0;
    });
    FileWriteLeftovers leftovers;
    EXPECT_EQ(WriteFilesAtomically({{at + "Config.h", "new\n"}, {at + "Config.c", "new\n"}},
                                   nullptr, &leftovers),
              std::optional<size_t>(1));
    SetFileStepHookForTest({});
    EXPECT_EQ(leftovers.leftNew, std::vector<size_t>{0});
    EXPECT_EQ(leftovers.notRemoved, Names{});
    EXPECT_EQ(folder.Read("Config.h"), "new\n");
    EXPECT_EQ(folder.Read("Config.c"), "old c\n");
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(HiddenFileNames(folder.Path()), replaced);
    EXPECT_EQ(folder.Read(replaced[0]), "another process's");
}

} // namespace
