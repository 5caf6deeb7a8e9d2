/*
 * Drives the comparator B page through the analog fixture, built from configuration "CMPB" whose
 * mask of four zeros leaves both option groups disabled. Clicks on the mode radios and options are
 * checked against the owner's listed rows and the rules text, and saved lines are restored and
 * saved again. Separate pages built from "CMPBEMPTY" and "CMPBNOREG" cover an empty mask and an
 * option without register text. Further tests read the note label's wrapped text, the
 * interrupt-level panel's state across mode clicks, control bounds and a screenshot.
 */
#include "pages/analog/ComparatorBPage.h"

#include "definitions/AnalogBuilders.h"
#include "driver/TestDriver.h"
#include "pages/analog/AnalogPageFixture.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ComparatorBPageTest : public AnalogPageFixture<CComparatorBPage> {
protected:
    // The refresh flag keeps its default, so each build also refreshes the page after restoring
    // its line.
    ComparatorBPageTest() : AnalogPageFixture(BuildComparatorBParamList, "CMPB") {}
};

TEST_F(ComparatorBPageTest, AMaskOfFourZerosChecksTheFirstOptionsAndDisablesAll)
{
    for (const int id : {1062, 1064, 1068, 1070})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(Read(1062).check, BST_CHECKED);
    EXPECT_EQ(Read(1064).check, BST_UNCHECKED);
    EXPECT_EQ(Read(1068).check, BST_CHECKED);
    EXPECT_EQ(Read(1070).check, BST_UNCHECKED);
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(Slots(m_page), Rows{});
    EXPECT_EQ(m_page.m_extraSettingCombo[1], "");
    EXPECT_EQ(m_page.m_strFileFunction[0], "");
    EXPECT_EQ(Read(1064).toolTip, "Input tip");
    EXPECT_EQ(Read(1526).text,
              "NOTE:                                                  1) To make INT Input filter "
              "selection  2) To enable INT input                       3) To make INT input "
              "polarity selection Please make the above selections through INT 0 - INT 3 "
              "peripheral windows.");
    // The six saved flags match the check states of the three radio pairs, first option of each
    // set.
    EXPECT_EQ(SettingsLine(m_page), "ComparatorB:1 0 1 0 1 0 \n");
}

TEST_F(ComparatorBPageTest, TheSecondModeEnablesTheOptionsItsMaskNames)
{
    // Each step lists the rows and the rules text the click leaves; clicking 1008 takes the page
    // back to the first mode, listing nothing.
    const std::vector<RuleStep> steps = {
        {"\"1111\": both groups enabled, their first options written",
         Click(1009),
         {{"CMPB.BIT.IN=0", "//Input pin"}, {"CMPB.BIT.SPD=0", "//Fast"}},
         "IN_PIN()\n\tFAST()"},
        {"the reference input",
         Click(1064),
         {{"CMPB.BIT.IN=1", "//Input reference"}, {"CMPB.BIT.SPD=0", "//Fast"}},
         "IN_REF()\n\tFAST()"},
        {"the slow option",
         Click(1070),
         {{"CMPB.BIT.IN=1", "//Input reference"}, {"CMPB.BIT.SPD=1", "//Slow"}},
         "IN_REF()\n\tSLOW()"},
        {"the first mode again", Click(1008), {}, ""},
    };
    RunRuleSteps(steps);
    EXPECT_FALSE(Read(1070).enabled);
    EXPECT_EQ(Read(1068).check, BST_CHECKED);
}

TEST_F(ComparatorBPageTest, ASavedLineRestoresTheThreeGroupsInOrder)
{
    CComparatorBPage restored;
    Build(restored, "ComparatorB:0 1 0 1 0 1 \n");
    EXPECT_EQ(SettingsLine(restored), "ComparatorB:0 1 0 1 0 1 \n");
    EXPECT_EQ(m_owner.Rows(),
              (Rows{{"CMPB.BIT.IN=1", "//Input reference"}, {"CMPB.BIT.SPD=1", "//Slow"}}));
    CComparatorBPage untouched;
    // A line under another page's name is not read, so the page saves its built state.
    Build(untouched, "Comparator:0 1 0 1 0 1 \n");
    EXPECT_EQ(SettingsLine(untouched), "ComparatorB:1 0 1 0 1 0 \n");
}

// Options a mask only enables start unchecked and write nothing. An empty mask runs no
// handler (a statement taken from its slot is not written again) but the list is rebuilt;
// a mask again re-runs both groups.
TEST_F(ComparatorBPageTest, AnEmptyMaskRunsNoHandlerButRebuildsTheList)
{
    CComparatorBPage page;
    // An empty settings text restores nothing, so the page shows its configuration's state alone.
    Build(page, "", "CMPBEMPTY");
    for (const int id : {1062, 1064, 1068, 1070}) {
        EXPECT_TRUE(TestDriver::ReadControl(page, id).enabled) << id;
        EXPECT_EQ(TestDriver::ReadControl(page, id).check, BST_UNCHECKED) << id;
    }
    EXPECT_EQ(m_owner.Rows(), Rows{});
    for (const int id : {1064, 1070})
        ASSERT_TRUE(TestDriver::Click(page, id));
    EXPECT_EQ(m_owner.Rows(),
              (Rows{{"CMPB.BIT.IN=1", "//Input reference"}, {"CMPB.BIT.SPD=1", "//Slow"}}));
    ASSERT_EQ(page.m_paramLines[0], "CMPB.BIT.IN=1");
    // Emptying slot 0 by hand shows whether a later click writes the statement again.
    page.m_paramLines[0].clear();
    page.m_paramComments[0].clear();
    // The empty mask runs no handler, so only the slow option's row is listed again.
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    EXPECT_EQ(m_owner.Rows(), (Rows{{"CMPB.BIT.SPD=1", "//Slow"}}));
    // A mask re-runs both groups, whose handlers write the input statement back into slot 0.
    ASSERT_TRUE(TestDriver::Click(page, 1008));
    EXPECT_EQ(m_owner.Rows(),
              (Rows{{"CMPB.BIT.IN=1", "//Input reference"}, {"CMPB.BIT.SPD=1", "//Slow"}}));
}

// An option without register text stores nothing, yet the list is rebuilt with nothing
// highlighted.
TEST_F(ComparatorBPageTest, AnOptionWithoutRegisterTextRelistsWithoutHighlight)
{
    CComparatorBPage page;
    Build(page, "", "CMPBNOREG");
    const Texts pin = {"CMPB.BIT.IN=0", "//Input pin"};
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
        Texts highlighted;
    };
    const std::vector<Step> steps = {
        {"an option with its text", Click(1062), {pin}, {"CMPB.BIT.IN=0"}},
        {"the option without text", Click(1064), {pin}, {""}},
        {"another group", Click(1070), {pin, {"CMPB.BIT.SPD=1", "//Slow"}}, {"CMPB.BIT.SPD=1"}},
    };
    // Highlights are cleared before the steps and after each check, so each step sees only its
    // own.
    m_owner.m_currentTexts.clear();
    RunSteps<Step>(page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(m_owner.m_currentTexts, step.highlighted);
        m_owner.m_currentTexts.clear();
    });
}

// The note's blanks end its lines only in the Windows font: in any other each numbered
// part still starts its own line, and the whole note fits the static.
TEST_F(ComparatorBPageTest, TheNoteStartsEachNumberedPartOnItsOwnLine)
{
    // The dialog item's handle here is a QLabel, and qobject_cast yields null for any other
    // widget, which the next check catches.
    const auto* note = qobject_cast<const QLabel*>(m_page.GetDlgItem(1526)->GetSafeHwnd());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text().toStdString(),
              "NOTE:\n1) To make INT Input filter selection\n2) To enable INT input\n3) To make "
              "INT input polarity selection Please make the above selections through INT 0 - "
              "INT 3 peripheral windows.");
    // The height the wrapped text needs at the label's width must not exceed the label's height.
    EXPECT_LE(note->heightForWidth(note->width()), note->height());
}

// No mode of comparator B opens or closes the interrupt-level panel.
TEST_F(ComparatorBPageTest, TheModeLeavesThePanelAlone)
{
    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_panelForPage = true;
    std::vector<int> states;
    for (const int id : {1008, 1009}) {
        EXPECT_TRUE(TestDriver::Click(m_page, id)) << id;
        // The panel state recorded after each click shows whether the click changed it.
        states.push_back(m_owner.m_pPanel->m_nState);
    }
    m_owner.m_pPanel->ShowPanel(0);
    for (const int id : {1009, 1008}) {
        EXPECT_TRUE(TestDriver::Click(m_page, id)) << id;
        states.push_back(m_owner.m_pPanel->m_nState);
    }
    // The state stays 1 after opening and 0 after ShowPanel(0), through both mode clicks each
    // time.
    EXPECT_EQ(states, (std::vector<int>{1, 1, 0, 0}));
}

// The page's own size holds the groups and the note beside them.
TEST_F(ComparatorBPageTest, ThePageHoldsItsControls)
{
    CRect client;
    m_page.GetClientRect(&client);
    // Only the right and bottom edges are compared with the client area.
    for (const int id : {1152, 1153, 1154, 1070, 1526}) {
        const CRect rect = Read(id).rect;
        EXPECT_LE(rect.right, client.right) << id;
        EXPECT_LE(rect.bottom, client.bottom) << id;
    }
}

TEST_F(ComparatorBPageTest, ThePageDrawsItsControls)
{
    // The second mode enables the option groups before the screenshot is taken.
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_GE(SavePageScreenshot(m_page, "ComparatorBPage", "analog"), 4);
}

} // namespace
