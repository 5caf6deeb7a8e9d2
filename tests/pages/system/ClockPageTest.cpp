/*
 * Drives the clock page through its fixture and checks, after each click or pick, the statement
 * slots, the owner's listed rows, control states and the clk and oscdiv values. Other helpers are
 * covered as well: ReadClockSnapshot for the frequency lists, BuildExtraComment for rule strings
 * set in m_strExtraComment, and the settings line saved by one page and restored into another.
 * Cases edit columns of the "Clock Source" row and re-run initialisation or the build. The last
 * tests rebuild the page for another configuration and check focus keys, tooltips and the
 * screenshot.
 */
#include "pages/system/ClockPage.h"

#include "definitions/ClockBuilders.h"
#include "driver/TestDriver.h"
#include "pages/frame/ClockValue.h"
#include "pages/system/SystemPageFixture.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The clock page as the MCU selection page leaves it after choosing a group: built,
// initialised once more, its head handler run and its list refreshed.
class ClockPageTest : public SystemPageFixture<CClockPage> {
protected:
    // The page tag here is "clock", and the builder is BuildClockParamList, the same one the
    // rebuild test calls.
    ClockPageTest()
        : SystemPageFixture(BuildClockParamList, "clock", "../clock/ClockPages.ini", kClockPage)
    {
    }
};

// An unused slot: no statement and no comment.
const Texts kEmpty = {"", ""};

TEST_F(ClockPageTest, TheFirstSourceAppliesItsMaskAndItsRegisters)
{
    // The initial values fill the slots from the top; the controls' statements replace
    // the slots of their registers.
    EXPECT_EQ(AllSlots(m_page), (Rows{{"CKSEL.BIT.SRC=0", "//Main clock selected"},
                                      {"CKSTP.BIT.MSTP=0", "//Main oscillator running"},
                                      {"CKCR.BIT.DRV=1", "//High drive capacity"},
                                      {"CKDIV.BIT.CDIV=0", "//CPU clock = f"},
                                      {"clk=20000000", "//Main clock 20 MHz"},
                                      {"oscdiv=1", "//On-chip oscillator division"},
                                      kEmpty,
                                      kEmpty,
                                      kEmpty,
                                      kEmpty,
                                      kEmpty,
                                      kEmpty,
                                      kEmpty,
                                      kEmpty,
                                      kEmpty}));
    // Only the statements of enabled controls with a default line are listed.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"CKSEL.BIT.SRC=0", "//Main clock selected"},
                                    {"CKSTP.BIT.MSTP=0", "//Main oscillator running"},
                                    {"CKCR.BIT.DRV=1", "//High drive capacity"},
                                    {"CKDIV.BIT.CDIV=0", "//CPU clock = f"}}));
    // The first source and the pair's second radio start checked. Main list 1086 is enabled and
    // the on-chip list 1208 is greyed.
    EXPECT_EQ(Read(1008).check, BST_CHECKED);
    EXPECT_EQ(Read(1064).check, BST_CHECKED);
    EXPECT_EQ(Read(1062).check, BST_UNCHECKED);
    EXPECT_TRUE(Read(1086).enabled);
    EXPECT_FALSE(Read(1208).enabled);
    EXPECT_EQ(GetClockValue(&m_page, "clk"), std::optional<double>(20000000));
    EXPECT_EQ(GetCheckedClockSource(&m_page), 1008);
}

TEST_F(ClockPageTest, EachChoiceChangesItsStatementsAndTheClock)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;   // the parameter list afterwards
        Texts hidden;  // the "clk" and "oscdiv" slots afterwards
        Texts enabled; // 1062, 1064, 1080, 1086, 1208 as '1' enabled or '0' greyed
    };
    // Trace: the sub clock sets clk to 32768 and greys both lists and the pair. The on-chip
    // oscillator sets clk from 1208 (8000000) and oscdiv to 8. Picking "20" sets clk to 20000000.
    // Back on the main clock, 1086 is at its first item, so clk is 4000000 and oscdiv is 1.
    const std::vector<Step> steps = {
        {"the sub clock greys the pair with its second radio checked and both frequencies",
         Click(1009),
         {{"CKSEL.BIT.SRC=1", "//Sub clock selected"},
          {"CKSTP.BIT.MSTP=1", "//Main oscillator stopped"},
          {"CKDIV.BIT.CDIV=0", "//CPU clock = f"}},
         {"clk=32768", "oscdiv=1"},
         {"0", "0", "1", "0", "0"}},
        {"the on-chip oscillator takes its frequency from its own list and divides by 8",
         Click(1016),
         {{"CKSEL.BIT.SRC=2", "//On-chip oscillator selected"},
          {"CKSTP.BIT.MSTP=1", "//Main oscillator stopped"},
          {"CKCR.BIT.DRV=1", "//High drive capacity"},
          {"CKDIV.BIT.CDIV=0", "//CPU clock = f"}},
         {"clk=8000000", "oscdiv=8"},
         {"1", "1", "1", "0", "1"}},
        {"a frequency item changes the clock, which the list does not show",
         Pick(1208, "20"),
         {{"CKSEL.BIT.SRC=2", "//On-chip oscillator selected"},
          {"CKSTP.BIT.MSTP=1", "//Main oscillator stopped"},
          {"CKCR.BIT.DRV=1", "//High drive capacity"},
          {"CKDIV.BIT.CDIV=0", "//CPU clock = f"}},
         {"clk=20000000", "oscdiv=8"},
         {"1", "1", "1", "0", "1"}},
        {"the pair's first radio",
         Click(1062),
         {{"CKSEL.BIT.SRC=2", "//On-chip oscillator selected"},
          {"CKSTP.BIT.MSTP=1", "//Main oscillator stopped"},
          {"CKCR.BIT.DRV=0", "//Low drive capacity"},
          {"CKDIV.BIT.CDIV=0", "//CPU clock = f"}},
         {"clk=20000000", "oscdiv=8"},
         {"1", "1", "1", "0", "1"}},
        {"the division",
         Pick(1080, "Divide by 4"),
         {{"CKSEL.BIT.SRC=2", "//On-chip oscillator selected"},
          {"CKSTP.BIT.MSTP=1", "//Main oscillator stopped"},
          {"CKCR.BIT.DRV=0", "//Low drive capacity"},
          {"CKDIV.BIT.CDIV=2", "//CPU clock = f/4"}},
         {"clk=20000000", "oscdiv=8"},
         {"1", "1", "1", "0", "1"}},
        {"back to the main clock, whose list a '0' had returned to its first item",
         Click(1008),
         {{"CKSEL.BIT.SRC=0", "//Main clock selected"},
          {"CKSTP.BIT.MSTP=0", "//Main oscillator running"},
          {"CKCR.BIT.DRV=0", "//Low drive capacity"},
          {"CKDIV.BIT.CDIV=2", "//CPU clock = f/4"}},
         {"clk=4000000", "oscdiv=1"},
         {"1", "1", "1", "1", "0"}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        // Slots 4 and 5 hold clk and oscdiv, which are never listed, so the test reads them
        // directly.
        EXPECT_EQ((Texts{m_page.m_paramLines[4], m_page.m_paramLines[5]}), step.hidden);
        Texts enabled;
        for (const int id : {1062, 1064, 1080, 1086, 1208})
            enabled.push_back(Read(id).enabled ? "1" : "0");
        EXPECT_EQ(enabled, step.enabled);
    });
    // Clicking 1062 left 1064 unchecked. 1086 ends at index 0, its first item.
    EXPECT_EQ(Read(1064).check, BST_UNCHECKED);
    EXPECT_EQ(Read(1086).selection, 0);
}

// A source's dependents mask on the two-way choice after the user picked its first radio:
// a '0' checks the second radio and greys the radio of its position; a '1' only enables.
TEST_F(ClockPageTest, ASourceMaskGreysThePairAndReturnsItToItsSecondRadio)
{
    struct Case {
        const char* mask; // the sub clock's dependents mask
        Texts pair;       // 1062 and 1064 as "checked enabled"
        Texts drive;      // the drive slot's statement, or "" when the list hides it
    };
    // Pair entries read "checked enabled". "01100" greys 1062 and checks 1064. "10100" greys 1064
    // and checks it. "00100" greys both and drops the drive statement from the list. "11100",
    // "--100" and an empty mask leave the user's 1062 checked and enabled.
    const std::vector<Case> cases = {
        {"01100", {"0 0", "1 1"}, {"CKCR.BIT.DRV=1", "//High drive capacity"}},
        {"10100", {"0 1", "1 0"}, {"CKCR.BIT.DRV=0", "//Low drive capacity"}},
        {"00100", {"0 0", "1 0"}, {}},
        {"11100", {"1 1", "0 1"}, {"CKCR.BIT.DRV=0", "//Low drive capacity"}},
        {"--100", {"1 1", "0 1"}, {"CKCR.BIT.DRV=0", "//Low drive capacity"}},
        {"", {"1 1", "0 1"}, {"CKCR.BIT.DRV=0", "//Low drive capacity"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        Build(m_page);
        const int row = m_page.m_dbTable.FindRow("Clock Source", 1, 64);
        ASSERT_GT(row, 0);
        m_page.m_dbTable.Set(row, 19, c.mask);
        // The user picks the first radio before switching to the sub clock, so a '0' has a choice
        // to undo.
        TestDriver::Click(m_page, 1062);
        TestDriver::Click(m_page, 1009);
        Texts pair;
        for (const int id : {1062, 1064})
            pair.push_back(std::to_string(Read(id).check == BST_CHECKED) + " " +
                           std::to_string(Read(id).enabled));
        EXPECT_EQ(pair, c.pair);
        Texts drive;
        // drive stays empty when no listed statement starts with "CKCR.".
        for (const Texts& listed : m_owner.Rows())
            if (listed.front().starts_with("CKCR."))
                drive = listed;
        EXPECT_EQ(drive, c.drive);
    }
}

TEST_F(ClockPageTest, TheSnapshotHoldsWhetherEachFrequencyListIsEnabledAndItsEntry)
{
    struct Step {
        const char* what;
        UserAction action;
        Texts lists; // 1086 and 1208 as "enabled selected"
    };
    // Formats each frequency list of the snapshot as "enabled selected". The first entry is list
    // 1086 and the second is 1208.
    const auto lists = [this] {
        const ClockSnapshot clock = ReadClockSnapshot(&m_page);
        Texts texts;
        for (const ClockListState& list : clock.frequencyLists)
            texts.push_back(std::to_string(list.enabled) + " " + std::to_string(list.selected));
        return texts;
    };
    // At the start, main list 1086 is enabled at entry 4 and on-chip list 1208 is greyed at entry
    // 0.
    EXPECT_EQ(lists(), (Texts{"1 4", "0 0"}));
    const std::vector<Step> steps = {
        {"a main clock entry", Pick(1086, "16"), {"1 3", "0 0"}},
        {"the on-chip oscillator greys the main list, back at its first entry",
         Click(1016),
         {"0 0", "1 0"}},
        {"an on-chip entry", Pick(1208, "20"), {"0 0", "1 1"}},
        {"the sub clock greys both", Click(1009), {"0 0", "0 0"}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) { EXPECT_EQ(lists(), step.lists); });
}

TEST(ClockSnapshotTest, NoClockPageOrNoWindowHasNoFrequencyListEnabled)
{
    // Without a page and with a page that has no window, every frequency list reads greyed with
    // selection -1. The windowless snapshot still reports the page as present.
    const ClockSnapshot none = ReadClockSnapshot(nullptr);
    CClockPage unbuilt;
    const ClockSnapshot noWindow = ReadClockSnapshot(&unbuilt);
    for (const ClockSnapshot& clock : {none, noWindow})
        for (const ClockListState& list : clock.frequencyLists) {
            EXPECT_FALSE(list.enabled);
            EXPECT_EQ(list.selected, -1);
        }
    EXPECT_TRUE(noWindow.present);
}

TEST_F(ClockPageTest, TheSettingsLineRestoresEveryGroupAndList)
{
    TestDriver::Click(m_page, 1016);
    TestDriver::PickItem(m_page, 1208, "20");
    TestDriver::Click(m_page, 1062);
    TestDriver::PickItem(m_page, 1080, "Divide by 8");
    std::string line;
    m_page.SaveSettingsLine(line);
    // Eight values follow, then two spaces and a newline. Unlike the Clock2 line, no clock values
    // are appended.
    EXPECT_EQ(line, "0 0 1 1 0 3 0 1  \n");

    CClockPage restored;
    Build(restored);
    // The "Port0:" and "WKP:" lines around the "Clock:" line must leave the restore unchanged.
    restored.RestoreSettingsLine("Port0:1 0 \nClock:" + line + "WKP:0 \n");
    EXPECT_EQ(restored.m_paramLines, m_page.m_paramLines);
    EXPECT_EQ(restored.m_paramComments, m_page.m_paramComments);
    for (const int id : {1008, 1009, 1016, 1062, 1064, 1080, 1086, 1208}) {
        const ControlState mine = TestDriver::ReadControl(m_page, id);
        const ControlState theirs = TestDriver::ReadControl(restored, id);
        EXPECT_EQ(theirs.check, mine.check) << id;
        EXPECT_EQ(theirs.selection, mine.selection) << id;
        EXPECT_EQ(theirs.enabled, mine.enabled) << id;
    }

    // A text without the tag leaves the page as it was.
    const std::vector<std::string> before = restored.m_paramLines;
    restored.RestoreSettingsLine("Clock2:0 1 0 0 0 0 0 0 0 0 0 0 0 0  \n");
    EXPECT_EQ(restored.m_paramLines, before);
    // Source 1016 restored from the "Clock:" line stays checked.
    EXPECT_EQ(TestDriver::ReadControl(restored, 1016).check, BST_CHECKED);
}

TEST_F(ClockPageTest, RulesCountTheLabelColumnsOfTheFrequencyLists)
{
    // A Radiobox rule gives one text per radio. A Combobox rule gives texts by item column.
    // "Radiobox_2,Combobox_2(3)" applies only when the list's item falls in column 3, and the
    // pair's checked radio then chooses between LOW and HIGH.
    m_page.m_strExtraComment = "Radiobox_1=CKWAIT.BIT.WT=7,CKWAIT.BIT.WT=15,CKWAIT.BIT.WT=1;"
                               "Combobox_2=t1,t2,t3,t4,t5;"
                               "Radiobox_2,Combobox_2(3)=LOW,HIGH;"
                               "Radiobox_2,Combobox_2(4)=low,high";
    // Item "4" falls in column 3, so the output is t3 and then HIGH for the pair's checked second
    // radio, after WT=7 for the first source, with the texts joined by a newline and a tab.
    TestDriver::PickItem(m_page, 1086, "4");
    std::string code;
    m_page.BuildExtraComment(code);
    EXPECT_EQ(code, "CKWAIT.BIT.WT=7\n\tt3\n\tHIGH");

    // Greyed lists and radio groups yield nothing.
    TestDriver::Click(m_page, 1009);
    code.clear();
    m_page.BuildExtraComment(code);
    EXPECT_EQ(code, "CKWAIT.BIT.WT=15");
}

// The label and unit columns count first: a frequency list's items select the third to
// fifth texts, and its fourth and fifth items find no text.
TEST_F(ClockPageTest, EachFrequencyItemSelectsTheTextOfItsColumn)
{
    struct Case {
        int source;
        int list;
        const char* item;
        const char* code;
    };
    // The main list's items 4, 8 and 10 give t3, t4 and t5. Items 16 and 20 would need a sixth and
    // a seventh text, so they give "". On the on-chip list, 8 gives u3 and 20 gives u4.
    const std::vector<Case> cases = {
        {1008, 1086, "4", "t3"},  {1008, 1086, "8", "t4"}, {1008, 1086, "10", "t5"},
        {1008, 1086, "16", ""},   {1008, 1086, "20", ""},  {1016, 1208, "8", "u3"},
        {1016, 1208, "20", "u4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        TestDriver::Click(m_page, c.source);
        TestDriver::PickItem(m_page, c.list, c.item);
        // The rule string is set after the pick, so each case reads the same rules against its own
        // selection.
        m_page.m_strExtraComment = "Combobox_2=t1,t2,t3,t4,t5;Combobox_3=u1,u2,u3,u4,u5";
        std::string code;
        m_page.BuildExtraComment(code);
        EXPECT_EQ(code, c.code);
    }
}

// The sources' show flags: each radio by its character, the frame hidden only when all
// three are hidden; any other character leaves the radio.
TEST_F(ClockPageTest, TheSourceFrameHidesOnlyWithAllItsRadios)
{
    struct Case {
        const char* show;
        Texts visible; // 1008, 1009, 1016, 1152
    };
    // Column 17 holds one flag per source. 'H' hides the radio, and 'S' or '-' leaves it shown.
    // Frame 1152 hides only under "HHH".
    const std::vector<Case> cases = {
        {"HHH", {"0", "0", "0", "0"}},
        {"HSH", {"0", "1", "0", "1"}},
        {"SSH", {"1", "1", "0", "1"}},
        {"H-H", {"0", "1", "0", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        const int row = m_page.m_dbTable.FindRow("Clock Source", 1, 64);
        ASSERT_GT(row, 0);
        m_page.m_dbTable.Set(row, 17, c.show);
        m_page.OnInitDialog();
        Texts visible;
        for (const int id : {1008, 1009, 1016, 1152})
            visible.push_back(Read(id).visible ? "1" : "0");
        EXPECT_EQ(visible, c.visible);
    }
}

// With the first two sources greyed by their start flags, the third one the user picks is
// still listed (so generated) and still selects its rule text.
TEST_F(ClockPageTest, TheThirdSourceAloneEnabledIsListedAndSelectsItsRule)
{
    const int row = m_page.m_dbTable.FindRow("Clock Source", 1, 64);
    ASSERT_GT(row, 0);
    // Column 16 holds the start flags. "001" greys the first two sources, and re-initialising then
    // refreshing applies that as the group choice does.
    m_page.m_dbTable.Set(row, 16, "001");
    m_page.OnInitDialog();
    m_page.RefreshPage();
    TestDriver::Click(m_page, 1016);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"CKSEL.BIT.SRC=2", "//On-chip oscillator selected"},
                                    {"CKSTP.BIT.MSTP=1", "//Main oscillator stopped"},
                                    {"CKCR.BIT.DRV=1", "//High drive capacity"},
                                    {"CKDIV.BIT.CDIV=0", "//CPU clock = f"}}));
    std::string code;
    m_page.BuildExtraComment(code);
    // With no rule string set here, the text comes from the page's own definitions.
    EXPECT_EQ(code, "CKWAIT.BIT.WT=1");
}

TEST_F(ClockPageTest, CtrlGoesToTheOwnersTargetEnterAndEscapeDoNothing)
{
    // Enter and Escape both leave focus on 1009. Ctrl moves it to 1005.
    TestDriver::SetFocus(m_page, 1009);
    for (const UINT key : {VK_RETURN, VK_ESCAPE}) {
        TestDriver::PressKey(key);
        EXPECT_EQ(TestDriver::FocusedControlId(), 1009);
    }
    TestDriver::PressKey(VK_CONTROL);
    EXPECT_EQ(TestDriver::FocusedControlId(), 1005);
}

TEST_F(ClockPageTest, ARebuildForAnotherGroupStartsFromANewPage)
{
    // The masks of this group grey and hide what the next group's block does not name.
    TestDriver::Click(m_page, 1009);
    // Replays a group change: hide the page, clear its data, build for configuration "MASKED",
    // initialise, refresh, then show it again.
    m_page.ShowWindow(SW_HIDE);
    m_page.ClearPageData();
    BuildClockParamList(m_page, m_group.ConfigurationIndex("MASKED"), m_owner);
    m_page.OnInitDialog();
    m_page.RefreshPage();
    m_page.ShowWindow(SW_SHOW);
    // The new build's empty texts and enabled radios show that the sub clock choice and its
    // greying did not survive. 1008 and 1064 are checked again.
    for (const int id : {1008, 1009, 1016, 1062, 1064}) {
        EXPECT_EQ(Read(id).text, "") << id;
        EXPECT_TRUE(Read(id).enabled) << id;
    }
    EXPECT_EQ(Read(1152).text, "");
    EXPECT_EQ(Read(1168).text, "Division");
    EXPECT_TRUE(Read(1086).enabled);
    EXPECT_TRUE(Read(1086).visible);
    EXPECT_EQ(Read(1008).check, BST_CHECKED);
    EXPECT_EQ(Read(1009).check, BST_UNCHECKED);
    EXPECT_EQ(Read(1064).check, BST_CHECKED);
    EXPECT_EQ(m_page.m_strTitle, "MASKED");
    EXPECT_EQ(Read(1008).toolTip, "one");
}

TEST_F(ClockPageTest, Screenshot)
{
    // The returned count must exceed 10.
    EXPECT_GT(SavePageScreenshot(m_page, "ClockPage"), 10);
}

} // namespace
