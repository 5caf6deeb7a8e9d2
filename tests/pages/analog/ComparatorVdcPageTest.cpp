/*
 * Checks the detection page built from BuildComparatorVdcParamList under the "VDC" key, which has
 * fourteen radio groups, two lists and two boxes. Listed builds each expected row list in a fixed
 * listing order, assembled from the kFixedReference, kFilterOff, kResetAction and similar pieces,
 * so each step names only the parts that change. The steps trace how the masks of the mode, the
 * reference group and the two boxes enable group 6, the level list and the pin list. Other tests
 * cover how follow-up statements take slots, the code rules, save and restore, tool tips and the
 * row-search limit.
 */
#include "pages/analog/ComparatorVdcPage.h"

#include "definitions/AnalogBuilders.h"
#include "driver/TestDriver.h"
#include "pages/analog/AnalogPageFixture.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test gets m_page built from the detection parameter list and m_owner collecting its listed
// rows.
class ComparatorVdcPageTest : public AnalogPageFixture<CComparatorVdcPage> {
protected:
    ComparatorVdcPageTest() : AnalogPageFixture(BuildComparatorVdcParamList, "VDC") {}
};

// The rows of groups 2 to 5, 7 to 13 and 14 while their first options stand, with
// group 6's and the boxes' rows in between as the step has them.
Rows Listed(const Rows& group4, const Rows& group6, const Rows& group14, const Rows& lists,
            const Rows& boxes)
{
    Rows rows = {{"VD.BIT.EN=0", "//Detection off"}, {"VD.BIT.LV=0", "//Low level"}};
    rows.insert(rows.end(), group4.begin(), group4.end());
    rows.push_back({"VD.BIT.OUT=0", "//Internal output"});
    rows.insert(rows.end(), group6.begin(), group6.end());
    const Rows groups7To13 = {{"VD.BIT.EDG=0", "//Rising"},    {"VD.BIT.HYS=0", "//No hysteresis"},
                              {"VDM=0", "//No monitor"},       {"VDW=0", "//Short wait"},
                              {"VDS=0", "//No sampling"},      {"VDP=0", "//Off in stop mode"},
                              {"VDIC=0x00", "//Interrupt off"}};
    rows.insert(rows.end(), groups7To13.begin(), groups7To13.end());
    // Appends group 14, the lists and the boxes in that order after the fixed middle rows.
    for (const Rows* more : {&group14, &lists, &boxes})
        rows.insert(rows.end(), more->begin(), more->end());
    return rows;
}

// These are group 4's two options. The fixed reference leaves the level list disabled, and the
// selectable reference enables it.
const Rows kFixedReference = {{"VD.BIT.REF=0", "//Fixed reference"}};
const Rows kSelectableReference = {{"VD.BIT.REF=1", "//Selectable reference"}};
// Group 14's second option writes two registers, so it contributes two rows.
const Rows kResetAction = {{"VDA.BIT.RS=1", "//Reset on detection"},
                           {"VDR=0x01", "//Reset enabled"}};
// Each option of group 6 writes three registers: a first statement plus two follow-up statements.
const Rows kFilterOff = {
    {"VDF.BIT.FE=0", "//Filter off"}, {"VDFS=0x00", "//No sampling"}, {"VDFC=0x00", "//No count"}};
const Rows kFilterOn = {{"VDF.BIT.FE=1", "//Filter on"},
                        {"VDFS=0x01", "//Sampled at f1"},
                        {"VDFC=0x03", "//Three samples"}};

// A freshly built page is in the unused mode. The listed controls are disabled, nothing is listed
// and no rule applies, but the two box statements are already in the slots.
TEST_F(ComparatorVdcPageTest, TheUnusedModeDisablesEverythingAndListsNothing)
{
    for (const int id :
         {1062, 1064, 1076, 1095, 1096, 1348, 1370, 1376, 1377, 1080, 1086, 1041, 1198})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(Read(1375).text, "Action");
    EXPECT_EQ(Read(1202).text, "Options");
    EXPECT_EQ(Read(1198).text, "Output Enable");
    EXPECT_EQ(Read(1376).toolTip, "Selects the action");
    EXPECT_EQ(Read(1086).toolTip, "Selects the output pin");
    EXPECT_EQ(Read(1041).toolTip, "Allows the filter");
    EXPECT_EQ(Read(1198).toolTip, "Allows the output");
    EXPECT_EQ(Slots(m_page),
              (Rows{{"VDX.BIT.FE=0", "//Filter barred"}, {"VDX.BIT.OE=0", "//Output barred"}}));
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(Rules(), "");
    // This is the default line, with 32 fields.
    EXPECT_EQ(SettingsLine(m_page), "ComparatorVDC:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
                                    "0 0 0 0 1 0 0 1 \n");
}

// One sequence walks the masks of the mode, both boxes and the reference group, checking the
// listed rows after every step.
TEST_F(ComparatorVdcPageTest, MasksOfTheModeTheBoxesAndTheReferenceGroupSteerThePage)
{
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
    };
    const Rows boxesOff = {{"VDX.BIT.FE=0", "//Filter barred"},
                           {"VDX.BIT.OE=0", "//Output barred"}};
    const Rows filterAllowed = {{"VDX.BIT.FE=1", "//Filter allowed"},
                                {"VDX.BIT.OE=0", "//Output barred"}};
    const Rows bothAllowed = {{"VDX.BIT.FE=1", "//Filter allowed"},
                              {"VDX.BIT.OE=1", "//Output allowed"}};
    const Rows outputAllowed = {{"VDX.BIT.FE=0", "//Filter barred"},
                                {"VDX.BIT.OE=1", "//Output allowed"}};
    const Rows pin = {{"VDO=0x00", "//Output on P1_0"}};
    // Group 6 appears once either box is checked, and it stays after both boxes are cleared again.
    // Only the output box's mask removes the pin list.
    const std::vector<Step> steps = {
        {"the used mode: the fixed reference disables the level list; the action falls back "
         "to its second option",
         Click(1009), Listed(kFixedReference, {}, kResetAction, {}, boxesOff)},
        {"either box enables the filter group, which writes its three registers", Click(1041),
         Listed(kFixedReference, kFilterOff, kResetAction, {}, filterAllowed)},
        {"the filter's second option replaces the three", Click(1096),
         Listed(kFixedReference, kFilterOn, kResetAction, {}, filterAllowed)},
        {"the output box enables the pin list", Click(1198),
         Listed(kFixedReference, kFilterOn, kResetAction, pin, bothAllowed)},
        {"the selectable reference enables the level list", Click(1077),
         Listed(kSelectableReference, kFilterOn, kResetAction,
                {{"VDL=0x00", "//Level 2.0 V"}, pin[0]}, bothAllowed)},
        {"a level", Pick(1080, "3.0 V"),
         Listed(kSelectableReference, kFilterOn, kResetAction,
                {{"VDL=0x02", "//Level 3.0 V"}, pin[0]}, bothAllowed)},
        {"the filter group stays while the other box is checked", Click(1041),
         Listed(kSelectableReference, kFilterOn, kResetAction,
                {{"VDL=0x02", "//Level 3.0 V"}, pin[0]}, outputAllowed)},
        {"the output box's mask takes the pin list away, not the filter group", Click(1198),
         Listed(kSelectableReference, kFilterOn, kResetAction, {{"VDL=0x02", "//Level 3.0 V"}},
                boxesOff)},
        {"the fixed reference disables the level list again", Click(1076),
         Listed(kFixedReference, kFilterOn, kResetAction, {}, boxesOff)},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // At the end, the action group's second option is checked and its first option is disabled,
    // which is the fallback the used mode made.
    EXPECT_EQ(Read(1376).check, BST_UNCHECKED);
    EXPECT_EQ(Read(1377).check, BST_CHECKED);
    EXPECT_FALSE(Read(1376).enabled);
    // The fixed reference reset the level list to its first item, replacing the "3.0 V" that was
    // picked earlier.
    EXPECT_EQ(Read(1080).text, "2.0 V");
}

// Checks that a group option's follow-up statements are written only into slots that still hold
// their own registers, never into other slots.
TEST_F(ComparatorVdcPageTest, FollowUpTextsTakeOnlyTheSlotsOfTheirOwnRegisters)
{
    // The used mode and the filter box give group 6 its three slots, at positions 15 to 17.
    for (const int id : {1009, 1041})
        ASSERT_TRUE(TestDriver::Click(m_page, id));
    // Two slots left free, then both taken by other registers and the filter's second
    // register given away too.
    ASSERT_EQ(Slots(m_page).size(), 18u);
    // Slot 16 holds the filter's second register and is overwritten below. Slots 18 and 19 had no
    // statement, since Slots counted only 18.
    ASSERT_EQ(m_page.m_paramLines[16], "VDFS=0x00");
    m_page.m_paramLines[16] = "R16=0";
    m_page.m_paramLines[18] = "R18=0";
    m_page.m_paramLines[19] = "R19=0";
    // In the expected result, VDFS=0x01 appears nowhere. Its slot now holds R16=0, which keeps the
    // old comment, and the spare slots keep R18 and R19 with empty comments. VDF and VDFC are
    // rewritten in their own slots.
    ASSERT_TRUE(TestDriver::Click(m_page, 1096));
    const Rows statements = Slots(m_page);
    EXPECT_EQ(Rows(statements.begin() + 15, statements.end()),
              (Rows{{"VDF.BIT.FE=1", "//Filter on"},
                    {"R16=0", "//No sampling"},
                    {"VDFC=0x03", "//Three samples"},
                    {"R18=0", ""},
                    {"R19=0", ""}}));
}

TEST_F(ComparatorVdcPageTest, CodeRulesKnowTheirKeysAndTheComparatorsCondition)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    // The three rules of the used mode at the first options, joined with a newline and a tab.
    EXPECT_EQ(Rules(), "VD_INT_OFF()\n\tVD_OUTPUT()\n\tVD_LOW()");
    // The condition "ComboEditbox_1" holds while the level list is enabled.
    for (const int id : {1077, 1370, 1070})
        ASSERT_TRUE(TestDriver::Click(m_page, id));
    EXPECT_EQ(Rules(), "VD_INT_ON()\n\tVD_OUTPUT()\n\tVD_HIGH()\n\tVD_SAMPLE_OFF()");
}

TEST_F(ComparatorVdcPageTest, ASavedLineRestoresTheControlsAndSavesAgainByteForByte)
{
    // Puts the page in a state that differs from the default in the boxes, group 6, the reference,
    // both lists and several groups, so the saved line exercises many fields.
    for (const UserAction& action :
         {Click(1009), Click(1198), Click(1041), Click(1096), Click(1077), Pick(1080, "2.5 V"),
          Pick(1086, "P1_1"), Click(1370), Click(1101)})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string line = SettingsLine(m_page);
    EXPECT_EQ(line, "ComparatorVDC:0 1 1 0 1 0 0 1 1 0 0 1 0 1 1 0 1 0 1 0 1 0 1 0 "
                    "1 1 1 1 0 1 0 1 \n");
    const Rows rows = m_owner.Rows();

    CComparatorVdcPage restored;
    // A Comparator line and a short ComparatorVDC line come before the full one. The restored page
    // matches the full line, as the save checked on the next line shows.
    Build(restored, "Comparator:0 1 1 0\nComparatorVDC:1 0\n" + line);
    EXPECT_EQ(SettingsLine(restored), line);
    // The restored page lists the same rows as the page it was saved from.
    EXPECT_EQ(m_owner.Rows(), rows);
    EXPECT_EQ(restored.m_useFunctionTexts, 1);

    // The comparator's line is not this page's.
    CComparatorVdcPage other;
    // A Comparator line is not this page's, so the page saves its defaults.
    Build(other, "Comparator:0 1 1 0 1 0 0 1 1 0 1 0 1 0 2 0 1 0 \n");
    EXPECT_EQ(SettingsLine(other), "ComparatorVDC:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
                                   "0 0 0 0 1 0 0 1 \n");
}

// Entry N - 1 goes to both radios of group N, then one entry each to the lists and boxes.
TEST_F(ComparatorVdcPageTest, EveryControlShowsItsToolTipEntry)
{
    const std::vector<std::pair<std::vector<int>, std::string>> cases = {
        {{1008, 1009}, "Uses the detection"},    {{1062, 1064}, "Starts the detection"},
        {{1068, 1070}, "Selects the level"},     {{1076, 1077}, "Selects the reference"},
        {{1081, 1083}, "Selects the output"},    {{1095, 1096}, "Filters the input"},
        {{1098, 1101}, "Selects the edge"},      {{1105, 1107}, "Selects the hysteresis"},
        {{1176, 1177}, "Monitors the level"},    {{1529, 1530}, "Selects the wait"},
        {{1281, 1282}, "Samples the level"},     {{1372, 1374}, "Runs in stop mode"},
        {{1348, 1370}, "Enables the interrupt"}, {{1376, 1377}, "Selects the action"},
        {{1080}, "Selects the reference level"}, {{1086}, "Selects the output pin"},
        {{1041}, "Allows the filter"},           {{1198}, "Allows the output"},
    };
    // Both radios of a group show the same entry. The lists and the boxes each show their own.
    for (const auto& [ids, tip] : cases)
        for (const int id : ids)
            EXPECT_EQ(Read(id).toolTip, tip) << id;
}

// The groups' rows are searched among the block's first 29 lines only: group 6 on line 29
// writes its three registers, group 7 on line 30 nothing.
TEST_F(ComparatorVdcPageTest, GroupsAreFoundAmongTheFirstTwentyNineLinesOnly)
{
    CComparatorVdcPage page;
    Build(page, "", "VDCROWS");
    EXPECT_EQ(m_owner.Rows(), Rows{});
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
    };
    const Rows filterOff = {{"F=0", "//f 0"}, {"FS=0", "//fs 0"}, {"FC=0", "//fc 0"}};
    // The used mode lists nothing, because no radio is checked. Group 6 writes its three rows.
    // Group 7 is beyond the limit and writes nothing. Group 6's second option replaces all three
    // rows.
    const std::vector<Step> steps = {
        {"the used mode enables every group, none checked", Click(1009), {}},
        {"group 6 on line 29", Click(1095), filterOff},
        {"group 7 on line 30 writes nothing", Click(1098), filterOff},
        {"group 6's second option",
         Click(1096),
         {{"F=1", "//f 1"}, {"FS=1", "//fs 1"}, {"FC=1", "//fc 1"}}},
    };
    RunSteps<Step>(page, steps, [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
}

TEST_F(ComparatorVdcPageTest, ThePageDrawsItsControls)
{
    // Checks both boxes, so the filter group and the pin list are enabled in the screenshot.
    for (const int id : {1009, 1041, 1198})
        ASSERT_TRUE(TestDriver::Click(m_page, id));
    EXPECT_GE(SavePageScreenshot(m_page, "ComparatorVdcPage", "analog"), 4);
}

} // namespace
