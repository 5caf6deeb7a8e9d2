/*
 * Checks the profile functions against files in a fresh temporary folder: how a value is read,
 * that every read sees the file as it is now, and how a write changes one line while keeping the
 * rest. It also checks that a write with a line break is refused and that a write through a
 * symbolic link changes the linked file. The read tests compare Get's result with expected text.
 * The write tests compare the whole file afterwards and check that only p.ini is left in the
 * folder.
 */
#include "platform/Profile.h"
#include "support/GoldenFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// "<default>" stands out from any value in the files, so a missing key or file shows as that text.
// The buffer size limits the result; see the "Long" case.
std::string Get(const std::string& file, const std::string& section, const std::string& key,
                size_t bufferSize = 2500)
{
    return GetPrivateProfileString(section, key, "<default>", bufferSize, file);
}

TEST(ProfileReadTest, ClassicRules)
{
    TempFolder folder;
    // Holds the cases the read rules must handle: a comment, a key before any section, padded
    // values, a repeated key, an empty value, an indented key, a line without '=', a second
    // section whose name differs only in case, and a bracket inside a section name.
    const std::string file = folder.Write("p.ini", "; comment\r\n"
                                                   "top=outside any section\r\n"
                                                   "[Database]\r\n"
                                                   "Group = Tavrel/2A Group  \r\n"
                                                   "Part_No_1=\tA;16Kbytes\r\n"
                                                   "Part_No_1=second wins nothing\r\n"
                                                   "Empty=\r\n"
                                                   "  Indented Key  =v\r\n"
                                                   "no equals sign\r\n"
                                                   "[Configuration_Tavrel/2A Group]\r\n"
                                                   "Configuration_1=clock\r\n"
                                                   "[database]\r\n"
                                                   "Series=from the second section of the name\r\n"
                                                   "[odd [name]\r\n"
                                                   "k=odd\r\n"
                                                   "[Long]\r\n"
                                                   "k=0123456789\r\n");
    // Section and key names match regardless of case. Spaces and tabs around a value are dropped.
    // The first of two equal keys wins, and a key outside any section, or a line without '=', is
    // never found.
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Database", "Group", "Tavrel/2A Group"},
        {"DATABASE", "group", "Tavrel/2A Group"},
        {"Database", "Part_No_1", "A;16Kbytes"},
        {"Database", "Empty", ""},
        {"Database", "Indented Key", "v"},
        {"Database", "Series", "<default>"}, // the first section of a name wins
        {"Database", "no equals sign", "<default>"},
        {"Database", "top", "<default>"},
        {"Configuration_Tavrel/2A Group", "Configuration_1", "clock"},
        {"odd [name", "k", "odd"},
        {"Missing", "k", "<default>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get(file, c.section, c.key), c.expected) << c.section << "/" << c.key;
    // A buffer of 5 returns four characters, "0123", keeping room for a terminator as the classic
    // call does.
    EXPECT_EQ(Get(file, "Long", "k", 5), "0123");
    // A file that does not exist reads as the default.
    EXPECT_EQ(Get(folder.Path() + "/missing.ini", "Database", "Group"), "<default>");
}

TEST(ProfileReadTest, SeesChangesMadeBehindItsBack)
{
    TempFolder folder;
    const std::string file = folder.Write("p.ini", "[S]\nk=1\n");
    EXPECT_EQ(Get(file, "S", "k"), "1");
    folder.Write("p.ini", "[S]\nk=22\n");
    // Nothing is cached: the rewritten file's value shows at once, and after the file is removed
    // the default comes back.
    EXPECT_EQ(Get(file, "S", "k"), "22");
    std::filesystem::remove(file);
    EXPECT_EQ(Get(file, "S", "k"), "<default>");
}

struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    // std::nullopt removes the key instead of writing a value.
    std::optional<std::string> value;
    std::string after;
};

TEST(ProfileWriteTest, KeepsEveryOtherLineAndTheFilesLineEnds)
{
    // The key is written in the caller's spelling ("K=9") with no spaces around '='. A new key
    // goes after the section's last non-blank line. A new section is added with the file's own
    // line end, and a missing final line end is added first. A new file uses "\n".
    const WriteCase cases[] = {
        {"replace in place", "[A]\r\nk=1\r\nj=2\r\n[B]\r\nk=3\r\n", "A", "K", std::string("9"),
         "[A]\r\nK=9\r\nj=2\r\n[B]\r\nk=3\r\n"},
        {"first match only", "[A]\nk=1\nk=2\n", "a", "k", std::string("9"), "[A]\nk=9\nk=2\n"},
        {"new key after the section's last line", "[A]\nk=1\n\n[B]\nx=1\n", "A", "n",
         std::string("5"), "[A]\nk=1\nn=5\n\n[B]\nx=1\n"},
        {"new section at the end", "[A]\r\nk=1", "B", "n", std::string("5"),
         "[A]\r\nk=1\r\n[B]\r\nn=5\r\n"},
        {"new file", "", "Generate", "EnhancedGenerate", std::string("0"),
         "[Generate]\nEnhancedGenerate=0\n"},
        {"remove a key", "[A]\nk=1\nj=2\n", "A", "k", std::nullopt, "[A]\nj=2\n"},
        {"remove a missing key", "[A]\nj=2\n", "A", "k", std::nullopt, "[A]\nj=2\n"},
        {"comments and odd lines survive", "; top\n[A]\n  odd line  \nk = 1\n", "A", "k",
         std::string("2"), "; top\n[A]\n  odd line  \nk=2\n"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string file = folder.Path() + "/p.ini";
        // An empty "before" means the file does not exist yet, so the write must create it.
        if (!c.before.empty())
            folder.Write("p.ini", c.before);
        ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, file)) << c.name;
        EXPECT_EQ(folder.Read("p.ini"), c.after) << c.name;
        // Nothing else is left in the folder: the temporary file was renamed.
        EXPECT_EQ(SortedFileNames(folder.Path()), std::vector<std::string>{"p.ini"}) << c.name;
    }
}

TEST(ProfileWriteTest, WrittenValuesReadBack)
{
    TempFolder folder;
    const std::string file = folder.Path() + "/p.ini";
    EXPECT_EQ(Get(file, "S", "k"), "<default>");
    ASSERT_TRUE(WritePrivateProfileString("S", "k", std::string("v1"), file));
    EXPECT_EQ(Get(file, "S", "k"), "v1");
    ASSERT_TRUE(WritePrivateProfileString("S", "k", std::string("v2"), file));
    EXPECT_EQ(Get(file, "s", "K"), "v2");
    // A write into a folder that does not exist returns false.
    EXPECT_FALSE(
        WritePrivateProfileString("S", "k", std::string("v"), folder.Path() + "/no folder/p.ini"));
}

struct LineBreakCase {
    const char* what;
    std::string section;
    std::string key;
    std::string value;
};

TEST(ProfileWriteTest, ALineBreakInASectionKeyOrValueIsRefused)
{
    // Each case would otherwise write extra lines, even a new section and key. The write must
    // fail, leave the file byte for byte as it was, and leave no other file in the folder.
    const LineBreakCase cases[] = {
        {"line feed in the value", "Generate", "Config_Folder_Pathname0",
         "/home/dev/a\n[Generate]\nKestro_Workspace_Selected=1"},
        {"carriage return in the value", "Generate", "k", "a\rb"},
        {"line feed in the key", "Generate", "k\nj", "1"},
        {"carriage return in the key", "Generate", "k\r", "1"},
        {"line feed in the section", "Generate]\n[Other", "k", "1"},
    };
    const std::string before = "[Generate]\r\nk=0\r\n";
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string file = folder.Write("p.ini", before);
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, file)) << c.what;
        EXPECT_EQ(folder.Read("p.ini"), before) << c.what;
        EXPECT_EQ(SortedFileNames(folder.Path()), std::vector<std::string>{"p.ini"}) << c.what;
    }
}

TEST(ProfileWriteTest, WritesTheFileALinkNames)
{
    TempFolder folder;
    folder.Write("real/Generate.ini", "[Generate]\nk=0\n");
    const std::string link = folder.Path() + "/Generate.ini";
    // The link is relative, so the test also checks that the write keeps the link itself and
    // changes only real/Generate.ini.
    std::filesystem::create_symlink("real/Generate.ini", link);
    ASSERT_TRUE(WritePrivateProfileString("Generate", "k", std::string("1"), link));
    EXPECT_EQ(folder.Read("real/Generate.ini"), "[Generate]\nk=1\n");
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), "real/Generate.ini");
    EXPECT_EQ(Get(link, "Generate", "k"), "1");
}

} // namespace
