/*
 * Checks the string helpers that build the generated Config.c and Config.h, case by case with
 * literal inputs and exact expected outputs. They cover names and folders taken from the output
 * path, whether a name may be quoted in an include, the register header name, the anchor lines,
 * splicing user text into a default section, and the final line feed.
 */
#include "generate/GeneratedFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Expected anchors give their padding as a count of blanks, so the widths below read as numbers.
std::string Blanks(size_t count)
{
    return std::string(count, ' ');
}

// The second case shows the scan resuming after each inserted text: "xx" with x turned into xx
// gives four x, not an endless loop. An empty pattern leaves the input as it was.
TEST(GeneratedFilesTest, ReplaceAllNeverSearchesTheReplacement)
{
    EXPECT_EQ(ReplaceAll("a,b,,c", ",", ";"), "a;b;;c");
    EXPECT_EQ(ReplaceAll("xx", "x", "xx"), "xxxx");
    EXPECT_EQ(ReplaceAll("abc", "", "-"), "abc");
    EXPECT_EQ(ReplaceAll("a;b", ";", "\n\t"), "a\n\tb");
}

TEST(GeneratedFilesTest, HeaderTakesTheExtensionsPlace)
{
    struct Case {
        std::string cFile;
        std::string header;
    };
    // Only the extension of the last path part is replaced. The dot in the folder Config.c.d is
    // ignored, a name without an extension gets ".h" appended, a name made only of ".c" counts as
    // having none, and a .h name comes back unchanged.
    const std::vector<Case> cases = {
        {"Config.c", "Config.h"},
        {"Main.c", "Main.h"},
        {"Main.cpp", "Main.h"},
        {"Config", "Config.h"},
        {"/w/Config.c.d/Config", "/w/Config.c.d/Config.h"},
        {"/w/Config.c.d/Config.c", "/w/Config.c.d/Config.h"},
        {"/w/out/.c", "/w/out/.c.h"},
        {"/w/out/Config.h", "/w/out/Config.h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeaderNameOf(c.cFile), c.header) << c.cFile;
}

TEST(GeneratedFilesTest, OutputFolderIsTheDirectoryOfThePath)
{
    // The folder keeps its trailing slash, so a file name can be appended to it directly; a bare
    // name has the empty folder.
    EXPECT_EQ(OutputFolderOf("/w/Config.c.d/Config.c"), "/w/Config.c.d/");
    EXPECT_EQ(OutputFolderOf("/home/dev/out/Main.c"), "/home/dev/out/");
    EXPECT_EQ(OutputFolderOf("/Config.c"), "/");
    EXPECT_EQ(OutputFolderOf("Config.c"), "");
}

// Config.c includes its header between double quotes: a name that would end the quote,
// escape a character, break the line, or turn into another character where a compiler
// reads trigraphs is unfit; a lone "?" or "??" before another character is not.
TEST(GeneratedFilesTest, ANameWithAQuoteABackslashALineBreakOrATrigraphIsUnfit)
{
    struct Case {
        std::string name;
        bool fit;
    };
    const std::vector<Case> cases = {
        {"Config.c", true},      {"Tom's board.c", true}, {"Why?.c", true},
        {"Why??.c", true},       {"a??b.c", true},        {"a?=b.c", true},
        {"a???.c", true},        {"Say\"hi\".c", false},  {"Back\\slash.c", false},
        {"Two\nlines.c", false}, {"Cr\rlf.c", false},     {"Con?\?=fig.c", false},
        {"a?\?(b.c", false},     {"a?\?/b.c", false},     {"a?\?)b.c", false},
        {"a?\?'b.c", false},     {"a?\?<b.c", false},     {"a?\?!b.c", false},
        {"a?\?>b.c", false},     {"a?\?-b.c", false},     {"a??\?=b.c", false},
        {"Config.c?\?=", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNameFitForGeneratedC(c.name), c.fit) << c.name;
}

TEST(GeneratedFilesTest, RegisterHeaderNameFollowsTheGroup)
{
    // Traced from the cases: "A/B Group" gives sfr_ABconfig.h, with the slash and the Group suffix
    // dropped. A group without that suffix gives sfr_config.h, the empty group gives a fixed
    // default, and the flag set gives iodefine.h whatever the group.
    EXPECT_EQ(SfrHeaderName("Tavrel/2A Group", false), "sfr_Tavrel2Aconfig.h");
    EXPECT_EQ(SfrHeaderName("Morrik/10K Group", false), "sfr_Morrik10Kconfig.h");
    EXPECT_EQ(SfrHeaderName("Quend/3X Group", true), "iodefine.h");
    EXPECT_EQ(SfrHeaderName("Tavrel/2A", false), "sfr_config.h");
    EXPECT_EQ(SfrHeaderName("", false), "sfr_Tavrel10config.h");
    EXPECT_EQ(SfrHeaderName("", true), "iodefine.h");
}

TEST(GeneratedFilesTest, AnchorsHaveTheFormOfCodeLines)
{
    // Both anchors put their comment at column 41: 7 characters of prc0=1; plus 34 blanks, or 17
    // of set_imask_ccr(1); plus 24. Then come 13 or 20 characters of comment, for lengths 54 and
    // 61.
    EXPECT_EQ(ClockAnchorOf(false), "prc0=1;" + Blanks(34) + "//Protect off");
    EXPECT_EQ(ClockAnchorOf(false).size(), 54u);
    EXPECT_EQ(ClockAnchorOf(true), "set_imask_ccr(1);" + Blanks(24) + "//Disable interrupts");
    EXPECT_EQ(ClockAnchorOf(true).size(), 61u);
}

const std::string kHeader1 = "/* File: config.c (Config.c) */\n";
const std::string kProtectOff = "\tprc0=1;" + Blanks(34) + "//Protect off\n";
// The second include must survive, because only the quoted config.h is renamed; config.h2 stays in
// the expected text.
const std::string kDefault = "#include \"config.h\"\n"
                             "#include \"config.h2\"\n"
                             "\n"
                             "void init(void)\n"
                             "{\n" +
                             kProtectOff + "}\n";

TEST(GeneratedFilesTest, ConfigCInsertsClockBodyAndFunctions)
{
    std::string text, missing;
    ASSERT_TRUE(ComposeConfigC(kHeader1, kDefault, "Main.c", "<clock>", "<body>", "<functions>",
                               false, text, missing));
    // The body goes right after the brace that opens init, the clock text at the end of the anchor
    // line before its line feed, and the functions after everything. The header comment and the
    // first include take the output's names, Main.c and Main.h.
    EXPECT_EQ(text, "/* File: Main.c (Config.c) */\n"
                    "#include \"Main.h\"\n"
                    "#include \"config.h2\"\n"
                    "\n"
                    "void init(void)\n"
                    "{<body>\n"
                    "\tprc0=1;" +
                        Blanks(34) + "//Protect off<clock>\n" + "}\n<functions>");
    EXPECT_EQ(missing, "");
}

TEST(GeneratedFilesTest, ConfigCOfTheThirdFamilyUsesTheInterruptAnchor)
{
    const std::string defaultText =
        "void init(void)\n{\n\tset_imask_ccr(1);" + Blanks(24) + "//Disable interrupts\n}\n";
    std::string text, missing;
    ASSERT_TRUE(
        ComposeConfigC("", defaultText, "Config.c", "<clock>", "<body>", "", true, text, missing));
    EXPECT_EQ(text, "void init(void)\n{<body>\n\tset_imask_ccr(1);" + Blanks(24) +
                        "//Disable interrupts<clock>\n}\n");
    // With the third family's flag set, the protect-off anchor no longer counts, so a default
    // holding only that anchor is refused.
    EXPECT_FALSE(ComposeConfigC("", kDefault, "Config.c", "", "", "", true, text, missing));
}

TEST(GeneratedFilesTest, ConfigCNamesWhatTheDefaultSectionLacks)
{
    struct Case {
        std::string defaultText;
        std::string missing;
    };
    // Each default lacks one thing, and the message names it. The second is one blank short, so
    // the anchor must match exactly. On failure the output text is left untouched.
    const std::vector<Case> cases = {
        {"void init(void)\n{\n}\n", "line \"prc0=1;" + Blanks(34) + "//Protect off\""},
        {"\tprc0=1;" + Blanks(33) + "//Protect off\n",
         "line \"prc0=1;" + Blanks(34) + "//Protect off\""},
        {"void start(void)\n{\n" + kProtectOff + "}\n", "\"void init(void)\""},
        {"void init(void);\n" + kProtectOff, "\"{\" after \"void init(void)\""},
    };
    for (const Case& c : cases) {
        std::string text = "unchanged", missing;
        EXPECT_FALSE(
            ComposeConfigC("", c.defaultText, "Config.c", "", "", "", false, text, missing));
        EXPECT_EQ(missing, c.missing) << c.defaultText;
        EXPECT_EQ(text, "unchanged");
    }
}

TEST(GeneratedFilesTest, ConfigHReplacesEveryHeaderName)
{
    // Every config.h is renamed, the one in the comment too, and the declarations are appended as
    // given.
    EXPECT_EQ(ComposeConfigH("/* config.h */\n#include \"config.h\"\n", "Main.h", "\n\n<decl>"),
              "/* Main.h */\n#include \"Main.h\"\n\n\n<decl>");
}

TEST(GeneratedFilesTest, SourcesEndInALineFeed)
{
    // A line feed is added only when missing; the empty text stays empty.
    EXPECT_EQ(WithFinalLineFeed("}"), "}\n");
    EXPECT_EQ(WithFinalLineFeed("}\n"), "}\n");
    EXPECT_EQ(WithFinalLineFeed(""), "");
}

} // namespace
