/*
 * Table-driven checks of the helpers: each row pairs an input with its expected result, and the
 * loop prints that input when they differ. The number readers are pinned at their edges, namely
 * prefixes, bases, 32-bit saturation and null input. The splitters are checked by walking a line
 * token by token. The file and profile helpers run inside a TempFolder or TestProgramFolder, so
 * each test has its own folder and INI.
 */
#include "app/Helpers.h"
#include "platform/Files.h"
#include "support/TempFolder.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

// A base of 0 reads as hexadecimal unless a D' prefix says decimal, so "100" with base 0 gives 256
// and "D'100" gives 100.
struct NumberCase {
    const char* text;
    int base;
    std::uint32_t expected;
};

TEST(ParseNumberTest, PrefixesBasesAndTheEdgesOfA32BitConversion)
{
    // Signs wrap rather than saturate: "-1" gives 4294967295 and "-2" in base 16 gives 4294967294.
    // A magnitude beyond 32 bits gives the top value either way. "H'1G" and "12x" stop at the
    // first character that is not a digit of the base.
    const NumberCase cases[] = {
        {"H'FF", 0, 255},
        {"h'ff", 0, 255},
        {"D'100", 0, 100},
        {"d'100", 16, 100},
        {"100", 0, 256},
        {"100", 16, 256},
        {"100", 10, 100},
        {"101", 2, 5},
        {"100", 8, 256}, // only 10 and 2 are honoured; every other base is hexadecimal
        {"0x1F", 0, 31},
        {"0x1F", 10, 0},
        {"H'", 0, 0},
        {"H'1G", 0, 1},
        {"H'10", 10, 16}, // the prefix wins over the base
        {"", 10, 0},
        {"xyz", 10, 0},
        {"  42", 10, 42},
        {"+7", 10, 7},
        {"-1", 10, 4294967295u},
        {"-2", 16, 4294967294u},
        {"4294967295", 10, 4294967295u},
        {"4294967296", 10, 4294967295u}, // saturates at 32 bits, also on 64-bit machines
        {"99999999999999999999", 10, 4294967295u},
        {"-99999999999999999999", 10, 4294967295u},
        {"FFFFFFFF", 16, 4294967295u},
        {"100000000", 16, 4294967295u},
        {"H'0000000000FF", 0, 15}, // 11 characters after the prefix are read: "0000000000F"
        {"D'12345678901", 0, 4294967295u},
        {"12x", 10, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseNumber(c.text, c.base), c.expected) << c.text << " base " << c.base;
    // The cast makes the argument a null const char* rather than a nullptr_t; a null text reads as
    // 0.
    EXPECT_EQ(ParseNumber(static_cast<const char*>(nullptr), 10), 0u);
}

TEST(ParseNumberTest, AutomaticBaseOfTheStandardConversion)
{
    // Base 0 follows the C library rule: "0x" selects hexadecimal and a leading 0 selects octal.
    // So "0315" is 3×64 + 1×8 + 5 = 205, the same value as 0xCD.
    EXPECT_EQ(StrToUl32("0xCD", 0), 205u);
    EXPECT_EQ(StrToUl32("0315", 0), 205u);
    EXPECT_EQ(StrToUl32("205", 0), 205u);
    EXPECT_EQ(StrToUl32("0x", 0), 0u);
    EXPECT_EQ(StrToUl32("089", 0), 0u); // octal stops at the 8
}

// The whole-number conversion of saved fields: atoi's result for every number in range,
// the nearest end of the range beyond it.
TEST(ToIntTest, DefinedForEveryText)
{
    // "- 1" gives 0 because a blank between the sign and the digits ends the number. The long run
    // of leading zeros still reads as 12, so zeros alone do not count as overflow.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {"  42", 42},
        {"\t-7x", -7},
        {"+3", 3},
        {"12 13", 12},
        {"", 0},
        {"x1", 0},
        {"-", 0},
        {"- 1", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 2147483647},
        {"-2147483649", -2147483647 - 1},
        {"99999999999999999999999999", 2147483647},
        {"-99999999999999999999999999", -2147483647 - 1},
        {"0000000000000000000000000012", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseDoubleTest, ReadsTheLeadingNumberLocaleFree)
{
    EXPECT_EQ(ParseDouble("12x"), 12.0);
    EXPECT_EQ(ParseDouble("  -1.5e3"), -1500.0);
    EXPECT_EQ(ParseDouble("20.5"), 20.5);
    // Text with no leading number, such as "NULL", reads as 0, as does the null pointer below.
    EXPECT_EQ(ParseDouble("NULL"), 0.0);
    EXPECT_EQ(ParseDouble(""), 0.0);
    EXPECT_EQ(ParseDouble(static_cast<const char*>(nullptr)), 0.0);
}

TEST(FormatFixedTest, ExactHalvesGoAwayFromZero)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 0.25, 0.125 and ±2.5 are exact in binary, so they are true ties and go away from zero: 0.25
    // becomes 0.3 and -2.5 becomes -3. 7.0 with three decimals shows that trailing zeros are kept.
    const Case cases[] = {
        {0.25, 1, "0.3"},  {-0.25, 1, "-0.3"}, {0.125, 2, "0.13"}, {2.5, 0, "3"},
        {-2.5, 0, "-3"},   {0.35, 1, "0.3"},   {0.15, 1, "0.1"},   {122.0703125, 1, "122.1"},
        {12.4, 1, "12.4"}, {51.2, 1, "51.2"},  {1.6, 1, "1.6"},    {7.0, 3, "7.000"},
    };
    // 0.35 and 0.15 lie below their halves in binary, so they are no ties.
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

// a and b hold the expected outputs, which are one less than the counts A and B named in the row
// comments: A = 250, B = 4 is expected as 249 and 3.
struct PrescalerCase {
    float t;
    float c;
    unsigned a;
    unsigned b;
};

TEST(FindPrescalerPairTest, SearchOrderAndPrecision)
{
    const PrescalerCase cases[] = {
        {1000000.0f, 1.0f, 249, 3}, // x just above 1000: A = 250, B = 4 met first
        {500.0f, 1.0f, 0, 0},       // x just above 0.5: only 1 x 1 comes within 0.5
        {1.0f, 1.0f / 20000000.0f, 249, 79},
        {5.0f, 1.0f / 20000000.0f, 255, 0}, // nothing within 256 counts
        {0.0f, 1.0f, 0, 0},                 // 1 x 1 is nearest to nothing at all
        {1000.0f, 1.0f, 0, 0},              // x = 1.0000000474974513: 1 x 1
    };
    for (const auto& c : cases) {
        // Both start at 99, which no row expects, so a row passes only if the call writes both
        // outputs.
        unsigned a = 99, b = 99;
        FindPrescalerPair(a, b, c.t, c.c);
        EXPECT_EQ(a, c.a) << c.t << " / " << c.c;
        EXPECT_EQ(b, c.b) << c.t << " / " << c.c;
    }
}

TEST(FindPrescalerPairTest, NonFiniteTargetsGiveTheStartPair)
{
    // Both outputs start at 0, so the 255 read back must come from the call.
    unsigned a = 0, b = 0;
    FindPrescalerPair(a, b, 1.0f, 0.0f); // infinite target
    EXPECT_EQ(a, 255u);
    EXPECT_EQ(b, 0u);
    FindPrescalerPair(a, b, std::numeric_limits<float>::quiet_NaN(), 1.0f);
    EXPECT_EQ(a, 255u);
    EXPECT_EQ(b, 0u);
}

// expected is names after the call; comments are built from the names so that the loop can check
// each comment still sits beside its own entry.
struct SortCase {
    std::vector<std::string> names;
    std::string order;
    std::vector<std::string> expected;
};

TEST(SortParameterListTest, NamedEntriesComeFirstWithTheirComments)
{
    const SortCase cases[] = {
        {{"B=1", "A=2", "C=3"}, "A;B;", {"A=2", "B=1", "C=3"}},
        {{"B=1", "A=2", "C=3"}, "C", {"B=1", "A=2", "C=3"}},     // no ";": nothing moves
        {{"B=1", "A=2", "C=3"}, "", {"B=1", "A=2", "C=3"}},      // empty list
        {{"B=1", "A=2", "C=3"}, "c;a;", {"C=3", "A=2", "B=1"}},  // names ignore case
        {{"B=1", "A=2", "C=3"}, "X;C;", {"C=3", "A=2", "B=1"}},  // unknown names are skipped
        {{"B=1", "A=2", "C=3"}, "A;B;C", {"A=2", "B=1", "C=3"}}, // text after the last ";"
        {{"B", "", "A=2"}, "A;B;", {"A=2", "B", ""}},            // entries without "="
        {{"A=1", "B=2", "C=3", "D=4"},
         "C;C;",
         {"B=2", "C=3", "A=1", "D=4"}}, // searched from 0 again
    };
    for (const auto& c : cases) {
        std::vector<std::string> names = c.names;
        std::vector<std::string> comments;
        for (const auto& name : names)
            comments.push_back("// " + name);
        // The count is the full size here; the fixed-array test below passes a smaller one.
        SortParameterList(names, comments, c.order, int(names.size()));
        EXPECT_EQ(names, c.expected) << c.order;
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(comments[i], "// " + names[i]) << c.order;
    }
}

TEST(SortParameterListTest, WorksOnFixedArraysAndStopsAtTheCount)
{
    std::array<std::string, 4> names{"B=1", "A=2", "C=3", "D=4"};
    std::array<std::string, 4> comments{"b", "a", "c", "d"};
    SortParameterList(names, comments, "D;A;", 3); // D lies beyond the count
    // Only A moves to the front, because D at index 3 lies outside the count of 3; the comments
    // make the same moves.
    EXPECT_EQ(names, (std::array<std::string, 4>{"A=2", "B=1", "C=3", "D=4"}));
    EXPECT_EQ(comments, (std::array<std::string, 4>{"a", "b", "c", "d"}));
}

TEST(MakeChecksumLineTest, SignedByteSum)
{
    // Each char counts as signed: char 200 adds -56. "ab" is 97 + 98 = 195, and "a\r\n" is 97 + 13
    // + 10 = 120.
    EXPECT_EQ(MakeChecksumLine(""), "Checksum:0");
    EXPECT_EQ(MakeChecksumLine(std::string(1, char(200))), "Checksum:-56");
    EXPECT_EQ(MakeChecksumLine("ab"), "Checksum:195");
    EXPECT_EQ(MakeChecksumLine("a\r\n"), "Checksum:120");
}

TEST(TextHelpersTest, KeyPartBlanksAndValueLists)
{
    EXPECT_EQ(GetKeyPart("PD0=0x00"), "PD0");
    EXPECT_EQ(GetKeyPart("no equals"), "no equals");
    EXPECT_EQ(GetKeyPart("=5"), "");
    EXPECT_EQ(GetKeyPart(""), "");
    // The key is everything before the first "=", blanks included; text with no "=" is its own
    // key.
    EXPECT_EQ(GetKeyPart(" A =1=2"), " A ");

    // Only spaces are removed; the tab stays, and in the next case the text ends at the NUL, so "
    // d" after it is lost.
    EXPECT_EQ(RemoveBlanks(" a b\tc "), "ab\tc");
    EXPECT_EQ(RemoveBlanks(std::string("a b\0c d", 7)), "ab");

    using Slots = std::vector<std::string>;
    // The value starts after the first "=" and splits on ";": an empty middle slot is kept, but a
    // trailing ";" adds no slot. "X=" still gives one empty slot, and text without "=" is taken
    // whole.
    EXPECT_EQ(SplitValueList("X=a;;b"), (Slots{"a", "", "b"}));
    EXPECT_EQ(SplitValueList("a;b"), (Slots{"a", "b"}));
    EXPECT_EQ(SplitValueList("X=a=b;c;"), (Slots{"a=b", "c"}));
    EXPECT_EQ(SplitValueList("X="), (Slots{""}));
}

TEST(CutTokenTest, WalksASettingsLine)
{
    std::string line = "1 2  3";
    std::vector<std::string> tokens;
    // Five cuts of "1 2  3": the double blank yields one empty token, and cutting an already empty
    // line yields "" again.
    for (int i = 0; i < 5; ++i)
        tokens.push_back(CutToken(line));
    EXPECT_EQ(tokens, (std::vector<std::string>{"1", "2", "", "3", ""}));
    EXPECT_EQ(line, "");

    std::string tagged = "Tag:5";
    // ":" also delimits, so the tag comes off and the value remains.
    EXPECT_EQ(CutToken(tagged), "Tag");
    EXPECT_EQ(tagged, "5");

    std::string withFeed = "a\nb c";
    EXPECT_EQ(CutToken(withFeed), "a\nb"); // a line feed is no delimiter
    EXPECT_EQ(withFeed, "c");

    std::string leading = "=x";
    // A leading "=" gives an empty token and only the delimiter is consumed.
    EXPECT_EQ(CutToken(leading), "");
    EXPECT_EQ(leading, "x");
}

// Read in place, the line gives the same tokens, and the position stops past each
// token's delimiter.
TEST(CutTokenTest, NextTokenWalksTheLineInPlace)
{
    struct Step {
        std::string token;
        size_t position;
    };
    // For "1 2  3" the position goes 2, 4, 5, 6: each step passes one delimiter, so the second
    // blank yields the empty token. At the end the position stays at the length, 6, and further
    // calls return "".
    const std::vector<std::pair<std::string, std::vector<Step>>> cases = {
        {"1 2  3", {{"1", 2}, {"2", 4}, {"", 5}, {"3", 6}, {"", 6}}},
        {"Tag:5", {{"Tag", 4}, {"5", 5}, {"", 5}}},
        {"a\nb c", {{"a\nb", 4}, {"c", 5}}},
        {"=x=", {{"", 1}, {"x", 3}, {"", 3}}},
        {"", {{"", 0}}},
    };
    for (const auto& [line, steps] : cases) {
        size_t position = 0;
        for (const Step& step : steps) {
            EXPECT_EQ(NextToken(line, position), step.token) << line;
            EXPECT_EQ(position, step.position) << line;
        }
    }
}

TEST(GetFirstPathFolderTest, FirstEntryUpToItsLastSeparator)
{
    // Only the text before the first "," counts, cut at its last "\" or "/"; a name with neither
    // gives "".
    EXPECT_EQ(GetFirstPathFolder("C:\\a\\b.hws,D:\\c.hws"), "C:\\a");
    EXPECT_EQ(GetFirstPathFolder("/home/dev/w/p.hws,/tmp/q.hws"), "/home/dev/w");
    EXPECT_EQ(GetFirstPathFolder("plain.hws"), "");
    EXPECT_EQ(GetFirstPathFolder(""), "");
}

TEST(FileProbesTest, FileExistsAndWritableFolders)
{
    TempFolder folder;
    const std::string file = folder.Write("a.txt", "x");
    EXPECT_TRUE(FileExists(file));
    // A folder is not a file, so FileExists is false for it.
    EXPECT_FALSE(FileExists(folder.Path()));
    EXPECT_FALSE(FileExists(folder.Path() + "/missing.txt"));

    // A file named like the old probe stays untouched.
    const std::string target = folder.Path() + "/Config.c";
    // A file named after the target plus "~~" is placed there first. The probe must neither
    // overwrite nor remove it, and it must leave no file at the target itself.
    folder.Write("Config.c~~", "keep me");
    EXPECT_TRUE(IsFolderWritable(target));
    EXPECT_EQ(folder.Read("Config.c~~"), "keep me");
    EXPECT_FALSE(FileExists(target));
    // A folder that does not exist is reported as not writable.
    EXPECT_FALSE(IsFolderWritable(folder.Path() + "/no such folder/Config.c"));
}

TEST(ProgramFolderTest, FolderAndIniOfTheProgramsOwnFile)
{
    TestProgramFolder program;
    program.MakeApp();
    EXPECT_EQ(GetProgramFolder(), program.m_folder.Path());
    // The INI takes the program's name in its own folder.
    EXPECT_EQ(GetProgramIniPath(), program.m_folder.Path() + "/Varnetto.ini");

    program.WriteIni("[Display]\nExtraSetting = 1 \n");
    // Section and key match regardless of case, and the blanks around the value are trimmed, so "
    // 1 " reads as "1".
    EXPECT_EQ(ReadProfileValue("display", "EXTRASETTING"), "1");
    EXPECT_TRUE(WriteProfileValue("Generate", "EnhancedGenerate", "0"));
    // A missing section is appended at the end of the file, while the existing lines keep their
    // spacing.
    EXPECT_EQ(program.m_folder.Read("Varnetto.ini"),
              "[Display]\nExtraSetting = 1 \n[Generate]\nEnhancedGenerate=0\n");

    const std::string other = program.m_folder.Write("Generate.ini", "[Recent]\nPath1=/a\n");
    EXPECT_EQ(ReadProfileValue("Recent", "Path1", other), "/a");
    EXPECT_EQ(ReadProfileValue("Recent", "Path1", other + ".missing"), "");
    // The value of 600 characters comes back cut to 511; a file that is not there gives "".
    program.m_folder.Write("Long.ini", "[S]\nK=" + std::string(600, 'v') + "\n");
    EXPECT_EQ(ReadProfileValue("S", "K", program.m_folder.Path() + "/Long.ini"),
              std::string(511, 'v'));
}

TEST(ProgramFolderTest, ProgramInTheRootFolder)
{
    // A program in the root folder gives an empty folder rather than "/".
    CWinApp app("/Varnetto");
    EXPECT_EQ(GetProgramFolder(), "");
}

} // namespace
