/*
 * Tests how a panel's ExtraSetting lines are read. PanelLineNumber takes the list or check-box
 * number from a line's key, and PanelLineCounts compares that number with a wanted one.
 * ReadIntLevelPanelLines walks a set of lines under a variant and builds an IntLevelPanelContent:
 * level lists and check-box sources indexed by number, each with a found flag, plus a count of
 * level lines. CheckOffset turns that content into a layout offset. The cases cover key matching,
 * item and label rules, the choice of variant, and where reading stops.
 */
#include "ui/controls/PanelLines.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelLinesTest, ALineCountsForTheNumberItsKeyEndsWith)
{
    struct Case {
        std::string line;
        PanelControl kind;
        int number;
    };
    // The key must start the line, may be in either case, and must end in a number with no leading
    // zero that is not too large. A suffix after the number such as "_SSU", or spaces before the
    // "=", is still accepted. Anything else gives 0, as does a key of the other control kind.
    const std::vector<Case> cases = {
        {"ExtraSetting_Combobox_1==Level;0;1", PanelControl::LevelList, 1},
        {"extrasetting_COMBOBOX_3=x=y", PanelControl::LevelList, 3},
        {"ExtraSetting_Combobox_2_SSU=SSU=Level;0", PanelControl::LevelList, 2},
        {"ExtraSetting_Combobox_4 = =Level", PanelControl::LevelList, 4},
        {"ExtraSetting_Checkbox_1==Receive", PanelControl::SourceCheck, 1},
        {"ExtraSetting_Checkbox_12==Transmit", PanelControl::SourceCheck, 12},
        {"ExtraSetting_Checkbox_16", PanelControl::SourceCheck, 16},
        // Not for the other kind, not without a number, not elsewhere in the line.
        {"ExtraSetting_Checkbox_1==Receive", PanelControl::LevelList, 0},
        {"ExtraSetting_Combobox_1==Level", PanelControl::SourceCheck, 0},
        {"ExtraSetting_Combobox_=x=y", PanelControl::LevelList, 0},
        {"ExtraSetting_Combobox_01=x=y", PanelControl::LevelList, 0},
        {"Combobox_1=ExtraSetting_Combobox_1", PanelControl::LevelList, 0},
        {"My_ExtraSetting_Checkbox_2=x=y", PanelControl::SourceCheck, 0},
        {"Tooltip_1=see ExtraSetting_Checkbox_3", PanelControl::SourceCheck, 0},
        {"ExtraSetting_Checkbox_99999999999=x=y", PanelControl::SourceCheck, 0},
        {"", PanelControl::SourceCheck, 0},
    };
    for (const Case& test : cases)
        EXPECT_EQ(PanelLineNumber(test.line, test.kind), test.number) << test.line;

    EXPECT_TRUE(PanelLineCounts("ExtraSetting_Checkbox_12=a=b", PanelControl::SourceCheck, 12));
    EXPECT_FALSE(PanelLineCounts("ExtraSetting_Checkbox_12=a=b", PanelControl::SourceCheck, 1));
    EXPECT_TRUE(PanelLineCounts("ExtraSetting_Combobox_2_SSU=a=b", PanelControl::LevelList, 2));
    EXPECT_FALSE(PanelLineCounts("ExtraSetting_Combobox_2_SSU=a=b", PanelControl::LevelList, 0));
}

TEST(PanelLinesTest, ReadsLabelsItemsAndTheLayoutOffset)
{
    const std::vector<std::string> lines = {
        "Dialog=IID_DIALOG_TIMERRA",
        "ExtraSetting_Combobox_1=Lv=Timer RA level;Level 0;Level 1;;Level 3",
        "ExtraSetting_Combobox_2==Compare level;A;B;C;D;E;F;G;H;I",
        "ExtraSetting_Checkbox_1==Underflow;rule;rule",
        "ExtraSetting_Checkbox_2==Compare",
        "ExtraSetting_Checkbox_12==Capture",
        "ExtraSetting_Checkbox_3 no label",
    };
    // Lines have the form key=tag=text, and the text is split at ';' into a label and, for lists,
    // items. An empty tag is taken under any variant, the empty one included.
    const IntLevelPanelContent content = ReadIntLevelPanelLines(lines, "");

    EXPECT_TRUE(content.linesCounted);
    EXPECT_EQ(content.levelLineCount, 2);
    EXPECT_EQ(content.levels[1].label, "Timer RA level");
    // The empty item ends the list, so "Level 3" after it is dropped.
    EXPECT_EQ(content.levels[1].items, (std::vector<std::string>{"Level 0", "Level 1"}));
    EXPECT_EQ(content.levels[2].label, "Compare level");
    // Nine items are given, but only the first eight are kept.
    EXPECT_EQ(content.levels[2].items,
              (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H"}));
    EXPECT_FALSE(content.levels[3].found);
    EXPECT_FALSE(content.levels[4].found);

    std::vector<std::string> labels;
    for (int n = 1; n <= 16; ++n)
        labels.push_back(content.sources[size_t(n)].found ? content.sources[size_t(n)].label : "-");
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Underflow", "Compare", "-", "-", "-", "-", "-", "-", "-",
                                        "-", "-", "Capture", "-", "-", "-", "-"}));
    EXPECT_TRUE(content.AnyFound());
    EXPECT_EQ(content.CheckOffset(), -65); // two lists missing, two lines
}

TEST(PanelLinesTest, LayoutOffsetFollowsTheLevelLines)
{
    struct Case {
        std::vector<std::string> tags; // one level line each, for lists 1, 2, ...
        std::string variant;
        int offset;
    };
    // With every list found, the offset rises as level lines are added. The "SSU" row, with one
    // list found out of two lines, gets -95 rather than the -65 that two found lists give.
    const std::vector<Case> cases = {
        {{}, "", -120},
        {{""}, "", -90},
        {{"", ""}, "", -65},
        {{"", "", ""}, "", -40},
        {{"", "", "", ""}, "", -18},
        // Lines passed over still count: two lines, one list found.
        {{"", "SSU"}, "IIC", -95},
        {{"SIO", "SIO", "SIO", "SIO", "I2C"}, "SIO", 0},
    };
    for (const Case& test : cases) {
        std::vector<std::string> lines;
        int n = 0;
        // The list number runs 1 to 4 and then wraps, so the fifth tag of the last row writes a
        // second line for list 1. Under SIO its I2C tag is passed over, yet it still counts as a
        // level line.
        for (const std::string& tag : test.tags)
            lines.push_back("ExtraSetting_Combobox_" + std::to_string(n++ % 4 + 1) + "=" + tag +
                            "=L;0");
        lines.push_back("ExtraSetting_Checkbox_1==S");
        const IntLevelPanelContent content = ReadIntLevelPanelLines(lines, test.variant);
        EXPECT_EQ(content.levelLineCount, static_cast<int>(test.tags.size()));
        EXPECT_EQ(content.CheckOffset(), test.offset) << test.tags.size() << test.variant;
    }
}

TEST(PanelLinesTest, VariantChoosesTheLines)
{
    // Lines for level list 1 and check boxes 3 and 4 in the shapes the serial pages have.
    const std::vector<std::string> lines = {
        "ExtraSetting_Combobox_1=SSU=SSU level;S0;S1",
        "ExtraSetting_Combobox_1=IIC=IIC level;I0;I1",
        "ExtraSetting_Combobox_1=Any=Plain level;P0",
        "ExtraSetting_Combobox_2=SIO=SIO level;X",
        "ExtraSetting_Combobox_3=I2C=I2C level;Y",
        "ExtraSetting_Checkbox_3=SSU=SSU end",
        "ExtraSetting_Checkbox_3=IIC=IIC end",
        "ExtraSetting_Checkbox_4=IIC=IIC stop",
        "ExtraSetting_Checkbox_4=SSU=SSU stop",
        "ExtraSetting_Checkbox_5=IIC=IIC arbitration",
        "ExtraSetting_Checkbox_5==Plain arbitration",
        "ExtraSetting_Checkbox_5=IIC=IIC late",
        "ExtraSetting_Checkbox_6=SIO=Not a check-box variant",
    };
    struct Case {
        std::string variant;
        std::vector<std::string> levelLabels; // lists 1 to 3, "-" for not found
        std::vector<std::string> checkLabels; // check boxes 3 to 6
    };
    // For check boxes only the SSU and IIC tags depend on the variant: the SIO-tagged check box 6
    // shows under every variant. Under IIC, check box 5 keeps its untagged line even though an IIC
    // line follows it.
    const std::vector<Case> cases = {
        // The untagged list line comes last and wins; IIC lines are passed over.
        {"", {"Plain level", "-", "-"}, {"-", "-", "Plain arbitration", "Not a check-box variant"}},
        {"IIC",
         {"Plain level", "-", "-"},
         {"IIC end", "IIC stop", "Plain arbitration", "Not a check-box variant"}},
        {"SSU",
         {"Plain level", "-", "-"},
         {"SSU end", "SSU stop", "Plain arbitration", "Not a check-box variant"}},
        {"SIO",
         {"Plain level", "SIO level", "-"},
         {"-", "-", "Plain arbitration", "Not a check-box variant"}},
        {"I2C",
         {"Plain level", "-", "I2C level"},
         {"-", "-", "Plain arbitration", "Not a check-box variant"}},
    };
    for (const Case& test : cases) {
        const IntLevelPanelContent content = ReadIntLevelPanelLines(lines, test.variant);
        std::vector<std::string> levelLabels;
        for (int n = 1; n <= 3; ++n)
            levelLabels.push_back(content.levels[size_t(n)].found ? content.levels[size_t(n)].label
                                                                  : "-");
        std::vector<std::string> checkLabels;
        for (int n = 3; n <= 6; ++n)
            checkLabels.push_back(
                content.sources[size_t(n)].found ? content.sources[size_t(n)].label : "-");
        EXPECT_EQ(levelLabels, test.levelLabels) << test.variant;
        EXPECT_EQ(checkLabels, test.checkLabels) << test.variant;
        // Level lines count whether or not the variant took them, so every variant gives five.
        EXPECT_EQ(content.levelLineCount, 5) << test.variant;
    }
}

TEST(PanelLinesTest, ReadingEndsAtTheFirstMissingLine)
{
    // The empty second line ends reading, so check box 2 after it is never seen.
    const std::vector<std::string> lines = {"ExtraSetting_Checkbox_1==Shown", "",
                                            "ExtraSetting_Checkbox_2==Beyond the end"};
    const IntLevelPanelContent content = ReadIntLevelPanelLines(lines, "");
    EXPECT_TRUE(content.sources[1].found);
    EXPECT_FALSE(content.sources[2].found);

    // With no lines at all, nothing is counted; linesCounted tells this case apart from lines that
    // were read but showed nothing.
    const IntLevelPanelContent none = ReadIntLevelPanelLines({}, "IIC");
    EXPECT_FALSE(none.linesCounted);
    EXPECT_FALSE(none.AnyFound());
}

TEST(PanelLinesTest, LinesWithoutTagCountButShowNothing)
{
    // Each key here is followed by a single '=', so the line has no tag. The list line still adds
    // to levelLineCount, while neither control is found.
    const std::vector<std::string> lines = {"ExtraSetting_Combobox_1=no tag;0;1",
                                            "ExtraSetting_Checkbox_1=no tag either"};
    const IntLevelPanelContent content = ReadIntLevelPanelLines(lines, "");
    EXPECT_TRUE(content.linesCounted);
    EXPECT_EQ(content.levelLineCount, 1);
    EXPECT_FALSE(content.AnyFound());
}

} // namespace
