/*
 * Drives the Clock2 page as a user would, by clicking source radios and picking list items, and
 * checks the results after each action. The checks cover the statements the owner lists, the clock
 * values other pages read through GetClockValue, and the checked, enabled, visible and offered
 * state of each control. Step tables go to RunSteps with a lambda that compares each step's
 * expectations. Case tables edit a column of a named definition row, then re-run initialisation or
 * drive the page again. Settings tests save a line from the driven page and restore it into a
 * freshly built page, which must end up with the same slots, comments, controls and clock values.
 */
#include "pages/system/Clock2Page.h"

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

// The clock values other pages read: "clk", "oscdiv" and "PLL".
struct ClockValues {
    // Empty when the page yields no value under the name; such a value compares unequal to every
    // number and prints as "none".
    std::optional<double> clk;
    std::optional<double> oscdiv;
    std::optional<double> pll;
    // Equality compares all three members, so a test fails when any one of clk, oscdiv or PLL
    // differs.
    bool operator==(const ClockValues&) const = default;
};

// Lets gtest print a ClockValues in failure messages: each value in std::to_string form (six
// decimals) or "none", each followed by a space.
std::ostream& operator<<(std::ostream& out, const ClockValues& values)
{
    for (const std::optional<double>& value : {values.clk, values.oscdiv, values.pll})
        out << (value ? std::to_string(*value) : "none") << " ";
    return out;
}

// The Clock2 page as the MCU selection page leaves it after choosing its group.
class Clock2PageTest : public SystemPageFixture<CClock2Page> {
protected:
    // Passes the builder, the page tag "CLK2", the definitions file and kClockPage to the fixture,
    // which leaves m_page, m_owner and Read ready for each test.
    Clock2PageTest()
        : SystemPageFixture(BuildClock2ParamList, "CLK2", "../clock/ClockPages.ini", kClockPage)
    {
    }

    // Reads the names in the order clk, oscdiv, "PLL", matching the member order, so a brace-built
    // ClockValues{clk, oscdiv, pll} compares directly.
    ClockValues Values() const
    {
        return {GetClockValue(&m_page, "clk"), GetClockValue(&m_page, "oscdiv"),
                GetClockValue(&m_page, "PLL")};
    }
};

// Each pair is one row of the owner's list: the statement and then its comment. Steps build their
// expected rows from these constants, so a statement that changes only needs editing here.
const Texts kSelect = {"SCKCR.BIT.CKSEL=0", "//Low-speed on-chip oscillator"};
const Texts kStopped = {"MOSCCR.BIT.MOSTP=1", "//Main oscillator stopped"};
const Texts kRunning = {"MOSCCR.BIT.MOSTP=0", "//Main oscillator running"};
const Texts kHighDrive = {"MOSCCR.BIT.DRV=1", "//High drive capacity"};
const Texts kNoWait = {"FLWAIT.BIT.WT=0", "//No wait state"};
const Texts kCpuDivision = {"SCKCR.BIT.CDIV=0", "//CPU clock = f"};
const Texts kPeripheralDivision = {"SCKCR.BIT.PDIV=0", "//Peripheral clock = f"};
const Texts kPllClock = {"SCKCR.BIT.CKSEL=3", "//PLL clock"};
const Texts kPllOn = {"PLLCR.BIT.PLLEN=1", "//PLL enabled"};
const Texts kX2 = {"PLLCR.BIT.MUL=1", "//PLL multiplies by 2"};
const Texts kX4 = {"PLLCR.BIT.MUL=3", "//PLL multiplies by 4"};

// Right after construction, with the first source checked, five statements are listed, with no PLL
// statement among them, and the values read 125000, 1 and 1.
TEST_F(Clock2PageTest, TheFirstSourceGreysWhatItDoesNotUse)
{
    EXPECT_EQ(m_owner.Rows(),
              (Rows{kSelect, kStopped, kNoWait, kCpuDivision, kPeripheralDivision}));
    EXPECT_EQ(Values(), (ClockValues{125000, 1, 1}));
    // The pair is greyed with its second radio checked; the source frame stays.
    EXPECT_EQ(Read(1064).check, BST_CHECKED);
    EXPECT_EQ(Read(1062).check, BST_UNCHECKED);
    EXPECT_FALSE(Read(1062).enabled);
    EXPECT_TRUE(Read(1068).enabled);
    EXPECT_TRUE(Read(1152).visible);
    // Greyed, list 1321 offers its whole row at its default.
    EXPECT_EQ(Read(1321).items, (Texts{"x2", "x4", "x5"}));
    EXPECT_EQ(Read(1321).selection, 0);
    EXPECT_FALSE(Read(1321).enabled);
    // Reports the id of the checked source radio. The settings tests replay this choice.
    EXPECT_EQ(GetCheckedClockSource(&m_page), 1008);
    // The slots of the statements without a default line are filled from the last one up.
    EXPECT_EQ(m_page.m_paramLines[14], "FLWAIT.BIT.WT=0");
    EXPECT_EQ(m_page.m_paramLines[13], "SCKCR.BIT.CDIV=0");
}

TEST_F(Clock2PageTest, ThePllOfferFollowsTheMainClockWhileThePllSourceIsChecked)
{
    // After each action, listed, values, offer and offerSelection describe the whole page: the
    // owner's rows, the three clock values, and the items of list 1321 with its selected index.
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
        ClockValues values;
        Texts offer; // list 1321
        int offerSelection;
    };
    const Texts kAll = {"x2", "x4", "x5"};
    // Trace: at 4 MHz all three items are offered and the third is selected, so PLL is 5 with
    // MUL=4. 8 MHz offers only x2, so PLL becomes 2. At 5 MHz the second of two items is the
    // default, so PLL is 4. Switching to source 1009 greys 1321 back to its full row at index 0,
    // yet PLL stays 4 while clk follows 1086. The HOCO source then sets clk from 1208 and oscdiv
    // from 1319 (32 MHz divided by 2).
    const std::vector<Step> steps = {
        {"the PLL source offers what 4 MHz allows and selects its default",
         Click(1020),
         {kPllClock,
          kRunning,
          kHighDrive,
          kNoWait,
          kCpuDivision,
          {"PLLCR.BIT.MUL=4", "//PLL multiplies by 5"},
          kPllOn,
          kPeripheralDivision},
         {4000000, 1, 5},
         kAll,
         2},
        {"8 MHz allows x2 only",
         Pick(1086, "8"),
         {kPllClock, kRunning, kHighDrive, kNoWait, kCpuDivision, kX2, kPllOn, kPeripheralDivision},
         {8000000, 1, 2},
         {"x2"},
         0},
        {"an item without an offer leaves the list and runs its handler",
         Pick(1086, "10"),
         {kPllClock, kRunning, kHighDrive, kNoWait, kCpuDivision, kX2, kPllOn, kPeripheralDivision},
         {10000000, 1, 2},
         {"x2"},
         0},
        {"5 MHz allows two, the second by default",
         Pick(1086, "5"),
         {kPllClock, kRunning, kHighDrive, kNoWait, kCpuDivision, kX4, kPllOn, kPeripheralDivision},
         {5000000, 1, 4},
         {"x2", "x4"},
         1},
        {"the pair's first radio",
         Click(1062),
         {kPllClock,
          kRunning,
          {"MOSCCR.BIT.DRV=0", "//Low drive capacity"},
          kNoWait,
          kCpuDivision,
          kX4,
          kPllOn,
          kPeripheralDivision},
         {5000000, 1, 4},
         {"x2", "x4"},
         1},
        {"a '1' for the pair enables it and moves it to its second radio; 1321 greyed "
         "offers its whole row",
         Click(1009),
         {{"SCKCR.BIT.CKSEL=1", "//Main clock"},
          kRunning,
          kHighDrive,
          kNoWait,
          kCpuDivision,
          kPeripheralDivision},
         {5000000, 1, 4},
         kAll,
         0},
        {"without the PLL source the main clock leaves list 1321",
         Pick(1086, "8"),
         {{"SCKCR.BIT.CKSEL=1", "//Main clock"},
          kRunning,
          kHighDrive,
          kNoWait,
          kCpuDivision,
          kPeripheralDivision},
         {8000000, 1, 4},
         kAll,
         0},
        {"the high-speed on-chip oscillator: its frequency and division",
         Click(1016),
         {{"SCKCR.BIT.CKSEL=2", "//High-speed on-chip oscillator"},
          kStopped,
          kNoWait,
          kCpuDivision,
          {"HOCOCR.BIT.FSEL=0", "//HOCO 32 MHz"},
          {"HOCOCR.BIT.DIV=1", "//HOCO divided by 2"},
          kPeripheralDivision},
         {32000000, 2, 4},
         kAll,
         0},
        {"another frequency",
         Pick(1208, "36.864"),
         {{"SCKCR.BIT.CKSEL=2", "//High-speed on-chip oscillator"},
          kStopped,
          kNoWait,
          kCpuDivision,
          {"HOCOCR.BIT.FSEL=1", "//HOCO 36.864 MHz"},
          {"HOCOCR.BIT.DIV=1", "//HOCO divided by 2"},
          kPeripheralDivision},
         {36864000, 2, 4},
         kAll,
         0},
        {"another division",
         Pick(1319, "Divide by 5"),
         {{"SCKCR.BIT.CKSEL=2", "//High-speed on-chip oscillator"},
          kStopped,
          kNoWait,
          kCpuDivision,
          {"HOCOCR.BIT.FSEL=1", "//HOCO 36.864 MHz"},
          {"HOCOCR.BIT.DIV=3", "//HOCO divided by 5"},
          kPeripheralDivision},
         {36864000, 5, 4},
         kAll,
         0},
    };
    // Runs once after each step's action, so a failure reports the state right after that step.
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(Values(), step.values);
        EXPECT_EQ(Read(1321).items, step.offer);
        EXPECT_EQ(Read(1321).selection, step.offerSelection);
    });
    // The list 1086 went back to its default item when the last source greyed it.
    EXPECT_EQ(Read(1086).selection, 1);
    EXPECT_FALSE(Read(1086).enabled);
    // The last step leaves source 1016 checked, and that is what the page reports.
    EXPECT_EQ(GetCheckedClockSource(&m_page), 1016);
}

// Greyed by a source's mask, list 1321 offers what its own row admits at its own default,
// whatever the main clock's offer was.
TEST_F(Clock2PageTest, AGreyedPllListOffersWhatItsOwnRowAdmits)
{
    // Column 21 of the row holds the default index and column 22 holds the availability string,
    // with one character per item of x2, x4 and x5.
    struct Case {
        const char* offer;        // the "Combobox_5" row's availability string
        const char* defaultIndex; // and its default item
        Texts items;
        int selection;
    };
    // The default indexes the offered items, not the whole row. With "101" the offer is x2 and x5,
    // and default 1 selects x5. With "011" default 0 selects x4. With "001" the only item is x5,
    // and default 3 lies past it, so the selection is -1.
    const std::vector<Case> cases = {
        {"101", "1", {"x2", "x5"}, 1},
        {"011", "0", {"x4", "x5"}, 0},
        {"111", "2", {"x2", "x4", "x5"}, 2},
        {"001", "3", {"x5"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        // Each case builds the page again before editing its row, so no edit from an earlier case
        // is still in place.
        Build(m_page);
        const int row = m_page.m_dbTable.FindRow("PLL Multiplier", 1, 64);
        ASSERT_GT(row, 0);
        m_page.m_dbTable.Set(row, 21, c.defaultIndex);
        m_page.m_dbTable.Set(row, 22, c.offer);
        // This drive leaves 1321 offering only x2 before the greying. The assertion below pins
        // that starting offer, so the result afterwards can only come from the edited row.
        TestDriver::Click(m_page, 1020);
        TestDriver::PickItem(m_page, 1086, "8");
        ASSERT_EQ(Read(1321).items, (Texts{"x2"}));
        // Source 1009 greys list 1321, which then rebuilds its items from the edited row.
        TestDriver::Click(m_page, 1009);
        EXPECT_FALSE(Read(1321).enabled);
        EXPECT_EQ(Read(1321).items, c.items);
        EXPECT_EQ(Read(1321).selection, c.selection);
    }
}

// A row whose second PLL item is empty offers fewer items than the main clock's default
// counts on: the list then chooses its first item, so that what it shows is what the
// statements say and what the settings line gives back.
TEST_F(Clock2PageTest, APllDefaultPastTheItemsOfferedChoosesTheFirst)
{
    // Builds the page and empties the second PLL item. The restored page goes through the same
    // step, so both pages share the same item set.
    const auto withoutX4 = [this](CClock2Page& page) {
        Build(page);
        page.m_combobox5Items[1].clear();
    };
    struct Case {
        UserAction action;
        Texts offer;
    };
    // The actions accumulate on one page: the PLL source first, then two picks on 1086.
    const std::vector<Case> cases = {
        {Click(1020), {"x2", "x5"}},  // 4 MHz: all three, default x5 (the third)
        {Pick(1086, "5"), {"x2"}},    // 5 MHz: x2 and x4, default x4 (the second)
        {Pick(1086, "2"), {"x2", "x5"}},
    };
    withoutX4(m_page);
    for (const Case& c : cases) {
        ASSERT_TRUE(Perform(m_page, c.action));
        // Labels failures with the 1086 index reached by the case.
        SCOPED_TRACE(Read(1086).selection);
        EXPECT_EQ(Read(1321).items, c.offer);
        // In every case, the list, the listed MUL=1 statement and the PLL value of 2 agree on x2,
        // at index 0 of the reduced offer.
        EXPECT_EQ(Read(1321).selection, 0);
        EXPECT_EQ(m_owner.Rows(), (Rows{kPllClock, kRunning, kHighDrive, kNoWait, kCpuDivision,
                                       kX2, kPllOn, kPeripheralDivision}));
        EXPECT_EQ(GetClockValue(&m_page, "PLL"), std::optional<double>(2));

        std::string line;
        // Round trip: the saved line, prefixed with the "Clock2:" tag, must rebuild the same
        // slots, comments and list selection in a page built without x4.
        m_page.SaveSettingsLine(line);
        CClock2Page restored;
        withoutX4(restored);
        restored.RestoreSettingsLine("Clock2:" + line);
        EXPECT_EQ(restored.m_paramLines, m_page.m_paramLines) << line;
        EXPECT_EQ(restored.m_paramComments, m_page.m_paramComments) << line;
        EXPECT_EQ(TestDriver::ReadControl(restored, 1321).selection, 0) << line;
    }
}

// The sources' show flags hide the radios, never their frame; a pair's frame hides only
// with both its radios.
TEST_F(Clock2PageTest, TheSourceFrameStaysAPairFrameHidesWithBothRadios)
{
    // The expected flags follow the order of the ids read in the loop below.
    struct Case {
        const char* sources;
        const char* pair;
        Texts visible; // 1008, 1009, 1016, 1020, 1152, 1062, 1064, 1153
    };
    // 'H' hides and 'S' shows, position by position. Source frame 1152 stays visible even under
    // "HHHH". Pair frame 1153 hides only under "HH"; "HS" and "SH" keep it.
    const std::vector<Case> cases = {
        {"HHHH", "HH", {"0", "0", "0", "0", "1", "0", "0", "0"}},
        {"SHSH", "HS", {"1", "0", "1", "0", "1", "0", "1", "1"}},
        {"SSSS", "SH", {"1", "1", "1", "1", "1", "1", "0", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sources);
        const int sources = m_page.m_dbTable.FindRow("Clock Source", 1, 64);
        const int pair = m_page.m_dbTable.FindRow("Main Oscillator Drive", 1, 64);
        ASSERT_GT(sources, 0);
        ASSERT_GT(pair, 0);
        // Column 22 of the sources row and column 8 of the pair row hold the show flags. The page
        // is not rebuilt between cases, so each case overwrites the same columns.
        m_page.m_dbTable.Set(sources, 22, c.sources);
        m_page.m_dbTable.Set(pair, 8, c.pair);
        // Re-initialising the dialog applies the edited flags to the controls.
        m_page.OnInitDialog();
        Texts visible;
        for (const int id : {1008, 1009, 1016, 1020, 1152, 1062, 1064, 1153})
            visible.push_back(Read(id).visible ? "1" : "0");
        EXPECT_EQ(visible, c.visible);
    }
}

// A short dependents mask rules only the controls it reaches; the others keep the state
// the previous source left.
TEST_F(Clock2PageTest, AShortSourceMaskLeavesTheControlsBeyondItsEnd)
{
    // The mask's characters line up with the ids listed below, one each. For "11--110110": 1, 1,
    // '-', '-', 1, 1, 0, 1, 1, 0 gives enabled, enabled, unchanged, unchanged, enabled, enabled,
    // greyed, enabled, enabled, greyed, and the unchanged 1068 and 1070 were already enabled.
    struct Case {
        const char* mask; // the main clock's dependents mask
        Texts enabled;    // 1062, 1064, 1068, 1070, 1080, 1086, 1208, 1319, 1321, 1231
    };
    const std::vector<Case> cases = {
        {"11--11", {"1", "1", "1", "1", "1", "1", "0", "0", "0", "1"}},
        {"1", {"1", "0", "1", "1", "1", "0", "0", "0", "0", "1"}},
        {"", {"0", "0", "1", "1", "1", "0", "0", "0", "0", "1"}},
        {"11--110110", {"1", "1", "1", "1", "1", "1", "0", "1", "1", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        Build(m_page);
        const int row = m_page.m_dbTable.FindRow("Clock Source", 1, 64);
        ASSERT_GT(row, 0);
        m_page.m_dbTable.Set(row, 24, c.mask);
        // Switching from the first source to 1009 applies the edited mask over the state the first
        // source left.
        TestDriver::Click(m_page, 1009);
        Texts enabled;
        for (const int id : {1062, 1064, 1068, 1070, 1080, 1086, 1208, 1319, 1321, 1231})
            enabled.push_back(Read(id).enabled ? "1" : "0");
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST_F(Clock2PageTest, TheSettingsLineOfFourteenValuesRestoresTheGroupsAndLists)
{
    TestDriver::Click(m_page, 1020);
    TestDriver::PickItem(m_page, 1086, "5");
    TestDriver::PickItem(m_page, 1321, "x2");
    TestDriver::Click(m_page, 1070);
    TestDriver::PickItem(m_page, 1231, "Divide by 4");
    std::string line;
    m_page.SaveSettingsLine(line);
    // Fourteen control values come first, then clk, oscdiv and PLL (5000000 1 2), then two spaces
    // and a newline.
    EXPECT_EQ(line, "0 0 0 1 0 1 0 1 0 2 0 0 0 2 5000000 1 2  \n");

    CClock2Page restored;
    Build(restored);
    // The text also holds a "Clock:" line ahead of the "Clock2:" line. The restored page must
    // match the driven one, which shows that only the line under its own tag sets its values.
    restored.RestoreSettingsLine("Clock:1 0 0 0 1 0 0 0  \nClock2:" + line);
    EXPECT_EQ(restored.m_paramLines, m_page.m_paramLines);
    EXPECT_EQ(restored.m_paramComments, m_page.m_paramComments);
    for (const int id :
         {1008, 1009, 1016, 1020, 1062, 1064, 1068, 1070, 1080, 1086, 1208, 1319, 1321, 1231}) {
        const ControlState mine = TestDriver::ReadControl(m_page, id);
        const ControlState theirs = TestDriver::ReadControl(restored, id);
        EXPECT_EQ(theirs.check, mine.check) << id;
        EXPECT_EQ(theirs.items, mine.items) << id;
        EXPECT_EQ(theirs.selection, mine.selection) << id;
        EXPECT_EQ(theirs.enabled, mine.enabled) << id;
    }
    EXPECT_EQ(GetClockValue(&restored, "PLL"), std::optional<double>(2));
}

// A source the user left greys the lists it used while their values stay in force: the
// HOCO division chosen before the PLL source still divides the clock other pages read.
// Replayed, the saved PLL source alone never runs the HOCO lists: the line keeps the
// values, and a line without them loads as before.
TEST_F(Clock2PageTest, TheClockValuesOfAGreyedListComeBackFromTheLine)
{
    // The HOCO source with division 8, then the PLL source. This leaves 1319 greyed while its
    // division of 8 still counts in oscdiv.
    for (const UserAction& action : {Click(1016), Pick(1319, "Divide by 8"), Click(1020)})
        ASSERT_TRUE(Perform(m_page, action));
    EXPECT_FALSE(Read(1319).enabled);
    EXPECT_EQ(Values(), (ClockValues{4000000, 8, 5}));
    const Rows listed = m_owner.Rows();
    // These are the fourteen control values of this state. Either case below appends clock values
    // to them or leaves them out.
    const std::string controls = "0 0 0 1 0 1 1 0 0 1 0 0 2 0";
    std::string line;
    m_page.SaveSettingsLine(line);
    EXPECT_EQ(line, controls + " 4000000 8 5  \n");

    struct Case {
        std::string line;
        ClockValues values;
    };
    // The full line brings oscdiv 8 back from its saved values. A line with only the controls
    // rebuilds oscdiv from the controls, which gives 1, while clk and PLL still come out as
    // 4000000 and 5.
    const std::vector<Case> cases = {
        {line, {4000000, 8, 5}},
        {controls + "  \n", {4000000, 1, 5}},
    };
    for (const Case& c : cases) {
        CClock2Page restored;
        Build(restored);
        // A following "WKP:" line must not disturb the restore.
        restored.RestoreSettingsLine("Clock2:" + c.line + "WKP:1 0 \n");
        EXPECT_EQ((ClockValues{GetClockValue(&restored, "clk"), GetClockValue(&restored, "oscdiv"),
                               GetClockValue(&restored, "PLL")}),
                  c.values)
            << c.line;
        // Whichever line is loaded, the owner's list equals what the driven page listed.
        EXPECT_EQ(m_owner.Rows(), listed) << c.line;
    }
}

TEST_F(Clock2PageTest, CtrlGoesToTheOwnersTarget)
{
    // Escape leaves focus on 1008. Ctrl moves it to control 1005.
    TestDriver::SetFocus(m_page, 1008);
    TestDriver::PressKey(VK_ESCAPE);
    EXPECT_EQ(TestDriver::FocusedControlId(), 1008);
    TestDriver::PressKey(VK_CONTROL);
    EXPECT_EQ(TestDriver::FocusedControlId(), 1005);
    EXPECT_EQ(Read(1319).toolTip, "Divides the HOCO");
    EXPECT_EQ(Read(1070).toolTip, "Selects the flash wait states");
}

TEST_F(Clock2PageTest, Screenshot)
{
    // Takes the picture with the PLL source checked. The returned count must exceed 10.
    TestDriver::Click(m_page, 1020);
    EXPECT_GT(SavePageScreenshot(m_page, "Clock2Page"), 10);
}

} // namespace
