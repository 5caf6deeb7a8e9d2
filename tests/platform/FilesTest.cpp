#include "platform/Files.h"
#include "platform/Profile.h"
#include "support/ChildProcess.h"
#include "support/GoldenFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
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
    const ReadFileCase cases[] = {
        {"text.ini", FileReadResult::Read, "a\r\nb\x1A"},
        {"empty.ini", FileReadResult::Read, ""},
        {"folder.ini", FileReadResult::NotOpened, "kept"},
        {"none.ini", FileReadResult::NotOpened, "kept"},
        {"fifo.ini", FileReadResult::Unreadable, "kept"},
    };
    for (const auto& c : cases) {
        std::string bytes = "kept";
        EXPECT_EQ(ReadFile(folder.Path() + "/" + c.name, bytes), c.result) << c.name;
        if (c.result == FileReadResult::Read) {
            EXPECT_EQ(bytes, c.bytes) << c.name;
        }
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

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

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
        const Names afterKill = SortedFileNames(folder.Path());
        ASSERT_EQ(afterKill.size(), others.size() + 4u);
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

} // namespace
