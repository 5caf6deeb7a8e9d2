/*
 * Checks the comparator page built from BuildComparatorParamList under the "CMP" key. Each test
 * drives the controls with clicks, picks and typing, then compares four things: the rows m_owner
 * lists, the statements held in the page's slots, the code-rule text and the saved settings line.
 * Listed rows come only from enabled controls, while Slots also shows statements that disabled
 * controls keep. Step tables run in order through RunSteps, so each step's expectation depends on
 * every step before it. Tests that build a second page from the "CMPNOSEL", "CMPROWS" or "CMPBOX"
 * blocks reach edge cases the standard list cannot.
 */
#include "pages/analog/ComparatorPage.h"

#include "definitions/AnalogBuilders.h"
#include "driver/TestDriver.h"
#include "pages/analog/AnalogPageFixture.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test starts from m_page, which the fixture builds from the comparator parameter list, and
// from m_owner, which collects the rows the page lists.
class ComparatorPageTest : public AnalogPageFixture<CComparatorPage> {
protected:
    ComparatorPageTest() : AnalogPageFixture(BuildComparatorParamList, "CMP") {}
};

// Groups 2 to 7, the lists and the boxes.
const std::vector<int> kDependents = {1062, 1064, 1068, 1070, 1076, 1077, 1081, 1083,
                                      1095, 1096, 1098, 1101, 1080, 1086, 1041, 1198};

// A freshly built page is in the unused mode. Every dependent control is disabled, so nothing is
// listed, even though two statements already sit in the slots.
TEST_F(ComparatorPageTest, TheUnusedModeDisablesEverythingAndListsNothing)
{
    for (const int id : kDependents)
        EXPECT_FALSE(Read(id).enabled) << id;
    // The group label and the box texts and tool tips come from the parameter list, whether or not
    // the controls are enabled.
    EXPECT_EQ(Read(1202).text, "Outputs");
    EXPECT_EQ(Read(1041).text, "Output Enable");
    EXPECT_EQ(Read(1098).toolTip, "Enables the interrupt");
    EXPECT_EQ(Read(1198).toolTip, "Output settings");
    // No initial values; the boxes write their unchecked statements though disabled.
    EXPECT_EQ(Slots(m_page), (Rows{{"CMPOC.BIT.OE=0", "//Output disabled"},
                                   {"CMPOC.BIT.INV=0", "//Output not inverted"}}));
    // The two box statements in the slots are not listed, because their boxes are disabled.
    EXPECT_EQ(m_owner.Rows(), Rows{});
    // The flag stays 0 in the unused mode; selecting the used mode sets it to 1, as the panel test
    // shows.
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    // This is the default line that an untouched page saves.
    EXPECT_EQ(SettingsLine(m_page), "Comparator:1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 \n");
}

// Walks the mode mask and then the second box's mask through one sequence, checking the listed
// rows after every step.
TEST_F(ComparatorPageTest, TheModeAndTheBoxesMasksEnableTheControls)
{
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
    };
    // These are the rows of groups 2 to 7 at their first options. Every listed step except the
    // last begins with them, because the used mode enables all six groups.
    const Rows groups = {
        {"CMPCR.BIT.EN=0", "//Comparator off"},   {"CMPCR.BIT.IN=0", "//Input IVCMP0"},
        {"CMPCR.BIT.EDG=0", "//Rising edge"},     {"CMPFR.BIT.FEN=0", "//Filter off"},
        {"CMPFR.BIT.FCK=0", "//Filter clock f1"}, {"CMPIC=0x00", "//Interrupt off"}};
    // Appends a step's own rows after the group rows, so the expected order is: groups, then the
    // reference and output lists, then the boxes.
    const auto with = [&groups](Rows more) {
        Rows rows = groups;
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    // Clicking 1198 sets CMPOC.BIT.INV to 1 and enables list 1086 at its first item (CMPOUT=0x00).
    // Picking P1_1 makes it 0x01. Clicking 1101 leaves every row as it was. Clicking 1198 again
    // drops CMPOUT and sets INV back to 0.
    const std::vector<Step> steps = {
        {"the used mode enables the groups, the boxes and the reference list", Click(1009),
         with({{"CMPREF=0x00", "//Reference 0.5 V"},
               {"CMPOC.BIT.OE=0", "//Output disabled"},
               {"CMPOC.BIT.INV=0", "//Output not inverted"}})},
        {"checking the second box enables the output list", Click(1198),
         with({{"CMPREF=0x00", "//Reference 0.5 V"},
               {"CMPOUT=0x00", "//Output on P1_0"},
               {"CMPOC.BIT.OE=0", "//Output disabled"},
               {"CMPOC.BIT.INV=1", "//Output inverted"}})},
        {"an output pin", Pick(1086, "P1_1"),
         with({{"CMPREF=0x00", "//Reference 0.5 V"},
               {"CMPOUT=0x01", "//Output on P1_1"},
               {"CMPOC.BIT.OE=0", "//Output disabled"},
               {"CMPOC.BIT.INV=1", "//Output inverted"}})},
        {"an option whose text has no \"=\" writes nothing", Click(1101),
         with({{"CMPREF=0x00", "//Reference 0.5 V"},
               {"CMPOUT=0x01", "//Output on P1_1"},
               {"CMPOC.BIT.OE=0", "//Output disabled"},
               {"CMPOC.BIT.INV=1", "//Output inverted"}})},
        {"unchecking the box disables the list again, its statement unlisted", Click(1198),
         with({{"CMPREF=0x00", "//Reference 0.5 V"},
               {"CMPOC.BIT.OE=0", "//Output disabled"},
               {"CMPOC.BIT.INV=0", "//Output not inverted"}})},
        {"the unused mode", Click(1008), {}},
    };
    // Each step's check runs against the rows left by that step and all steps before it.
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // Disabled controls keep their last statements, unlisted.
    EXPECT_EQ(Slots(m_page), (Rows{{"CMPOC.BIT.OE=0", "//Output disabled"},
                                   {"CMPOC.BIT.INV=0", "//Output not inverted"},
                                   {"CMPCR.BIT.EN=0", "//Comparator off"},
                                   {"CMPCR.BIT.IN=0", "//Input IVCMP0"},
                                   {"CMPCR.BIT.EDG=0", "//Rising edge"},
                                   {"CMPFR.BIT.FEN=0", "//Filter off"},
                                   {"CMPFR.BIT.FCK=0", "//Filter clock f1"},
                                   {"CMPIC=0x00", "//Interrupt off"},
                                   {"CMPREF=0x00", "//Reference 0.5 V"},
                                   {"CMPOUT=0x01", "//Output on P1_1"}}));
    // Going back to the unused mode clears the flag that the used mode set.
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
}

// Checks the code-rule text in both modes and then asks IsOptionSelected about several keys and
// option numbers.
TEST_F(ComparatorPageTest, CodeRulesKnowTheirKeysAndTheSharedCondition)
{
    // In the unused mode no rule applies, so the text is empty.
    EXPECT_EQ(Rules(), "");
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    // With list 1080 enabled and an item selected, the condition "ComboEditbox_1" holds.
    ASSERT_TRUE(TestDriver::Click(m_page, 1077));
    // Rules are joined with a newline and a tab. After the used mode and 1077, the edge rule, the
    // output rule and the filter-clock rule for the group's first option apply.
    EXPECT_EQ(Rules(), "CMP_EDGE_FALLING()\n\tCMP_OUTPUT_INIT()\n\tCMP_FCK_F1()");
    // Choosing the filter clock's second option replaces only the last rule.
    ASSERT_TRUE(TestDriver::Click(m_page, 1096));
    EXPECT_EQ(Rules(), "CMP_EDGE_FALLING()\n\tCMP_OUTPUT_INIT()\n\tCMP_FCK_F8()");

    // Holds a key, an option number and the BOOL that IsOptionSelected is expected to return for
    // that pair.
    struct Case {
        const char* key;
        int n;
        BOOL selected;
    };
    // "ComboEditbox_1" answers TRUE even for option 7, because its condition only asks that list
    // 1080 be enabled. Option 3 of "Radiobox_2" and the other FALSE cases are not selected on the
    // page this test has set up.
    const std::vector<Case> cases = {
        {"Radiobox_1", 2, TRUE},     {"radiobox_1", 1, FALSE}, {"Radiobox_2", 1, TRUE},
        {"Radiobox_2", 3, FALSE},    {"Radiobox_3", 1, TRUE},  {"Radiobox_4", 2, FALSE},
        {"ComboEditbox_1", 7, TRUE}, {"Combobox_2", 1, FALSE}, {"Combobox_1", 1, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CComparatorPage::IsOptionSelected(m_page, c.key, c.n), c.selected)
            << c.key << " " << c.n;
}

// The condition "ComboEditbox_1" asks only that list 1080 is enabled: a list restored
// without a selection meets it too.
TEST_F(ComparatorPageTest, AnEnabledListMeetsItsConditionWhateverItShows)
{
    // Uses a local page, so Rules() and Read() on m_page do not apply to it.
    CComparatorPage page;
    // The restored line leaves list 1080 enabled but with selection -1, which is what the first
    // checks below confirm.
    Build(page, "Comparator:0 1 1 0 1 0 1 0 1 0 1 0 1 0 -1 0 0 0 \n", "CMPNOSEL");
    struct Step {
        const char* what;
        UserAction action;
        int selection;
        std::string rules;
    };
    // The filter-clock clicks change the rule but never touch the list, so its selection stays -1.
    // The unused mode resets the list to its first item (0) and disables it, which empties the
    // rules.
    const std::vector<Step> steps = {
        {"the group's second option", Click(1096), -1, "FCK_F8()"},
        {"the group's first option", Click(1095), -1, "FCK_F1()"},
        {"the unused mode disables the list", Click(1008), 0, ""},
    };
    // Reads the rule text of this local page instead of m_page.
    const auto rules = [&page] {
        std::string out;
        page.BuildExtraComment(out);
        return out;
    };
    EXPECT_TRUE(TestDriver::ReadControl(page, 1080).enabled);
    EXPECT_EQ(TestDriver::ReadControl(page, 1080).selection, -1);
    EXPECT_EQ(rules(), "FCK_F1()");
    RunSteps<Step>(page, steps, [&](const Step& step) {
        EXPECT_EQ(TestDriver::ReadControl(page, 1080).selection, step.selection);
        EXPECT_EQ(rules(), step.rules);
    });
}

// Restores a page from a saved line, saves it again and expects the same bytes back. It also
// checks that lines with other prefixes are ignored.
TEST_F(ComparatorPageTest, ASavedLineRestoresTheControlsAndSavesAgainByteForByte)
{
    const std::string line = "Comparator:0 1 1 0 1 0 0 1 1 0 1 0 1 0 2 0 1 0 \n";
    CComparatorPage restored;
    // The "Tag:1" line in front is not this page's, so only the Comparator line sets the controls.
    Build(restored, "Tag:1\n" + line);
    EXPECT_EQ(SettingsLine(restored), line);
    // A restored used mode sets the flag just as a click on 1009 does.
    EXPECT_EQ(restored.m_useFunctionTexts, 1);
    // List 1080 shows "1.5 V", which matches the CMPREF=0x02 row listed below.
    EXPECT_EQ(TestDriver::ReadControl(restored, 1080).text, "1.5 V");
    EXPECT_EQ(m_owner.Rows(), (Rows{{"CMPCR.BIT.EN=0", "//Comparator off"},
                                    {"CMPCR.BIT.IN=0", "//Input IVCMP0"},
                                    {"CMPCR.BIT.EDG=1", "//Falling edge"},
                                    {"CMPFR.BIT.FEN=0", "//Filter off"},
                                    {"CMPFR.BIT.FCK=0", "//Filter clock f1"},
                                    {"CMPIC=0x00", "//Interrupt off"},
                                    {"CMPREF=0x02", "//Reference 1.5 V"},
                                    {"CMPOC.BIT.OE=1", "//Output enabled"},
                                    {"CMPOC.BIT.INV=0", "//Output not inverted"}}));

    // The other comparators' lines are not this page's.
    CComparatorPage other;
    // Neither "ComparatorVDC:" nor "ComparatorB:" counts as this page's line, so the page keeps
    // and saves its defaults.
    Build(other, "ComparatorVDC:0 1 1 0\nComparatorB:0 1 0 1 0 1 \n");
    EXPECT_EQ(SettingsLine(other), "Comparator:1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 \n");
}

// Groups the mode mask only enables start with no radio checked and write nothing; the
// groups' rows are searched among the block's first 19 lines only (line 19 found, line 20
// not), and clicking the checked radio again rewrites its slot.
TEST_F(ComparatorPageTest, GroupsAreFoundAmongTheFirstNineteenLinesOnly)
{
    CComparatorPage page;
    // The "CMPROWS" block places the group rows at particular line positions within the block, so
    // the search limit can be tested.
    Build(page, "", "CMPROWS");
    const auto read = [&page](int id) { return TestDriver::ReadControl(page, id); };
    for (const int id : {1062, 1064, 1068, 1070, 1076, 1077, 1098, 1101})
        EXPECT_EQ(read(id).check, BST_UNCHECKED) << id;
    // Before the used mode, only this block's reference and output rows are listed.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"REF=0", "//ref 0"}, {"OUT=0", "//out 0"}}));
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
    };
    const std::vector<Step> steps = {
        {"the mask of fifteen '1's enables every group, none writes",
         Click(1009),
         {{"REF=0", "//ref 0"}, {"OUT=0", "//out 0"}}},
        {"group 2 on line 19",
         Click(1062),
         {{"R2=0", "//r2 0"}, {"REF=0", "//ref 0"}, {"OUT=0", "//out 0"}}},
        {"the same radio again: one row",
         Click(1062),
         {{"R2=0", "//r2 0"}, {"REF=0", "//ref 0"}, {"OUT=0", "//out 0"}}},
        {"group 3 on line 20 writes nothing",
         Click(1068),
         {{"R2=0", "//r2 0"}, {"REF=0", "//ref 0"}, {"OUT=0", "//out 0"}}},
        {"group 4 on line 3",
         Click(1077),
         {{"R2=0", "//r2 0"}, {"R4=1", "//r4 1"}, {"REF=0", "//ref 0"}, {"OUT=0", "//out 0"}}},
    };
    RunSteps<Step>(page, steps, [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // The slots start with the two list rows and then hold R2 and R4 in the order they were
    // written.
    EXPECT_EQ(
        Slots(page),
        (Rows{{"REF=0", "//ref 0"}, {"OUT=0", "//out 0"}, {"R2=0", "//r2 0"}, {"R4=1", "//r4 1"}}));
}

// The mode mask resets and disables group 2; the mask of 1041 ('1' at position 0) enables
// its first radio while 1041 is checked and disables it again when cleared, the statement
// staying in its slot, unlisted.
TEST_F(ComparatorPageTest, ABoxMaskFreesAGroupTheModeMaskHolds)
{
    CComparatorPage page;
    // The "CMPBOX" block lets the mask of box 1041 enable a radio that the mode mask keeps
    // disabled.
    Build(page, "", "CMPBOX");
    EXPECT_EQ(m_owner.Rows(), Rows{});
    // A second list without a first: 1086 gets its four items but the empty ones; 1080 none.
    EXPECT_EQ(TestDriver::ReadControl(page, 1086).items,
              (std::vector<std::string>{"P1_0", "P1_1"}));
    // List 1080 gets no items in this block.
    EXPECT_EQ(TestDriver::ReadControl(page, 1080).items, std::vector<std::string>{});
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
        bool firstEnabled;
    };
    // The used mode enables only the boxes. Checking 1041 frees 1062, and R2 is written. Clearing
    // 1041 disables 1062 again and drops R2 from the list.
    const std::vector<Step> steps = {
        {"the used mode enables the boxes only",
         Click(1009),
         {{"OE=0", "//oe 0"}, {"INV=0", "//inv 0"}},
         false},
        {"checking 1041 enables 1062, whose option writes",
         Click(1041),
         {{"R2=0", "//r2 0"}, {"OE=1", "//oe 1"}, {"INV=0", "//inv 0"}},
         true},
        {"clearing 1041 disables it again",
         Click(1041),
         {{"OE=0", "//oe 0"}, {"INV=0", "//inv 0"}},
         false},
    };
    RunSteps<Step>(page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        const ControlState first = TestDriver::ReadControl(page, 1062);
        EXPECT_EQ(first.enabled, step.firstEnabled);
        // 1062 stays checked in every step, whether it is enabled or not, because the mode mask
        // reset it to checked.
        EXPECT_EQ(first.check, BST_CHECKED);
    });
    // R2 keeps its slot after 1041 is cleared, and it sits after the boxes' slots.
    EXPECT_EQ(Slots(page), (Rows{{"OE=0", "//oe 0"}, {"INV=0", "//inv 0"}, {"R2=0", "//r2 0"}}));
}

// Each tool-tip entry goes to both radios of its group, then to the lists and the boxes.
TEST_F(ComparatorPageTest, EveryControlShowsItsToolTipEntry)
{
    const std::vector<std::pair<std::vector<int>, std::string>> cases = {
        {{1008, 1009}, "Uses the comparator"},   {{1062, 1064}, "Starts the comparator"},
        {{1068, 1070}, "Selects the input"},     {{1076, 1077}, "Selects the edge"},
        {{1081, 1083}, "Filters the input"},     {{1095, 1096}, "Selects the filter clock"},
        {{1098, 1101}, "Enables the interrupt"}, {{1080}, "Selects the reference"},
        {{1086}, "Selects the output pin"},      {{1041, 1198}, "Output settings"},
    };
    // Each id in a pair has to show its group's text, so both radios of a group share one entry.
    for (const auto& [ids, tip] : cases)
        for (const int id : ids)
            EXPECT_EQ(Read(id).toolTip, tip) << id;
}

// The mode group closes the interrupt-level panel for its first option and opens it for
// the second, only while the panel serves the page.
TEST_F(ComparatorPageTest, TheModeClosesAndOpensThePanelWhileItServesThePage)
{
    // Opens the interrupt-level panel with two levels, and the next line marks it as serving this
    // page.
    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_panelForPage = true;
    std::vector<int> states;
    // Clicking 1008, 1009 and 1008 records the panel state after each click: 0, then 1, then 0.
    for (const int id : {1008, 1009, 1008}) {
        EXPECT_TRUE(TestDriver::Click(m_page, id)) << id;
        states.push_back(m_owner.m_pPanel->m_nState);
    }
    // Once the panel no longer serves the page, clicking 1009 leaves its state at 0, which is why
    // the last recorded value is 0.
    m_owner.m_panelForPage = false;
    EXPECT_TRUE(TestDriver::Click(m_page, 1009));
    states.push_back(m_owner.m_pPanel->m_nState);
    EXPECT_EQ(states, (std::vector<int>{0, 1, 0, 0}));
    // The used mode still sets the flag, even though the panel was left alone.
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
}

// The page's own size holds every control: the fourth column of cells included.
TEST_F(ComparatorPageTest, ThePageHoldsItsControls)
{
    CRect client;
    // Only the right and bottom edges are compared, against the page's client rectangle.
    m_page.GetClientRect(&client);
    for (const int id : {1152, 1151, 1077, 1168, 1080, 1183, 1086, 1202, 1041, 1198}) {
        const CRect rect = Read(id).rect;
        EXPECT_LE(rect.right, client.right) << id;
        EXPECT_LE(rect.bottom, client.bottom) << id;
    }
}

TEST_F(ComparatorPageTest, ThePageDrawsItsControls)
{
    // The used mode is selected first, so the screenshot shows the groups enabled.
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_GE(SavePageScreenshot(m_page, "ComparatorPage", "analog"), 4);
}

} // namespace
