/*
 * Tests the ADC2 settings page by driving its controls through the test driver and checking the
 * register statements it produces. The checks cover the owner's listed rows, the page's slots,
 * list items, radio states, tooltips and the saved settings line. The fixture saves the global
 * family flags and clock frequencies, resets the flags to the default family and builds the page
 * inside a created owner window; TearDown puts the globals back so no test leaks its family or
 * clocks into the next. Most tests click 1009 first, because every other control stays disabled
 * until it is checked.
 */
#include "pages/analog/Adc2Page.h"

#include "app/FamilyFlags.h"
#include "definitions/AnalogBuilders.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "pages/analog/AnalogPageFixture.h"
#include "pages/frame/ClockValue.h"
#include "platform/ComboBox.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Shared fixture: one owner window and one page per test, with the global family flags and clocks
// saved and restored around each test.
class Adc2PageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests overwrite the family flags and both clock globals, so their values are kept here
        // for TearDown.
        m_flags = CurrentFamilyFlags();
        m_mainClockHz = g_mainClockHz;
        m_subClockHz = g_subClockHz;
        // Empty flags give the default family; tests that need another family set their own flags
        // after SetUp.
        SetFamilyFlags({});
        // An ASSERT in SetUp stops the test before any step runs on a page that has no window to
        // live in.
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        Build(m_page);
    }
    void TearDown() override
    {
        // Restores the values saved in SetUp even when a test fails partway through its cases.
        SetFamilyFlags(m_flags);
        g_mainClockHz = m_mainClockHz;
        g_subClockHz = m_subClockHz;
    }

    // As the set-up page builds the page on its first selection.
    void Build(CAdc2Page& page, const char* configuration = "ADC2",
               const std::string& settings = "")
    {
        // The page is made the owner's selected page at index 1 before it is built; tests that
        // build another page point m_pages[1] back at m_page when they finish.
        m_owner.m_curSel = 1;
        m_owner.m_pages[1] = &page;
        // The configuration is looked up by name in AdcPages.ini; these tests use "ADC2",
        // "ADC2_PLAIN" and "ADC2_GAPS".
        BuildAdc2ParamList(page, m_group.ConfigurationIndex(configuration), m_owner);
        // An empty line leaves a fresh page; the restore test passes two lines and checks that the
        // page takes only its own "ADC2:" line.
        page.RestoreSettingsLine(settings);
        page.RefreshPage();
    }

    // Reads from m_page only; tests on a second page call TestDriver::ReadControl directly.
    ControlState Read(int id) { return TestDriver::ReadControl(m_page, id); }

    FamilyFlags m_flags;
    double m_mainClockHz = 0;
    double m_subClockHz = 0;
    CFixtureGroup m_group{"AdcPages.ini"};
    CTestBuilderOwner m_owner;
    CAdc2Page m_page;
};

// Each statement pairs a register assignment with its comment and is reused in the expected rows
// below.
const Texts kSpeed = {"ADCR.BIT.SPD=0", "//Normal speed"};
const Texts kSingle = {"ADCR.BIT.SCAN=0", "//Single channel"};
const Texts kScan = {"ADCR.BIT.SCAN=1", "//Scan channels"};
const Texts kDivide1024 = {"SCR.BIT.DIV=0", "//Serial clock f/1024"};
const Texts kTrigger = {"ADTRG.BIT.TRG=0", "//Software trigger"};
const Texts kGroupA = {"ADSCAN.BIT.GRP=0", "//Scan Group A"};
const Texts kRight = {"ADCR.BIT.ALIGN=0", "//Right-aligned"};
const Texts kShort = {"ADSMP.BIT.TIME=0", "//Short sampling"};

TEST_F(Adc2PageTest, AFreshPageIsUnusedWithEveryListOnItsFirstItem)
{
    // The saved line is the configuration name, a colon and thirteen space-separated numbers.
    EXPECT_EQ(SettingsLine(m_page), "ADC2:1 0 1 0 1 0 0 0 0 0 0 0 0  \n");
    // Until 1009 is clicked, every control in this list is disabled.
    for (const int id : {1062, 1064, 1068, 1070, 1080, 1086, 1208, 1319, 1321, 1231, 1435})
        EXPECT_FALSE(Read(id).enabled) << id;
    // The disabled serial clock list still holds all eight items; the first click on 1009 filters
    // it down to four.
    EXPECT_EQ(Read(1086).items.size(), 8u);
    // An unused page lists no rows for the owner, and its slots hold only the converter-off
    // statement.
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(Slots(m_page), (Rows{{"ADCSR.BIT.ADON=0", "//A/D off"}}));
    const std::vector<std::pair<int, std::string>> tips = {
        {1009, "Uses the A/D converter"},
        {1070, "Channel mode"},
        {1080, "Resolution"},
        {1319, "Trigger"},
        {1435, "Sampling time"},
    };
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(Read(id).toolTip, tip) << id;
}

TEST_F(Adc2PageTest, TheClockSourceFiltersTheOtherListsByItsItemMasks)
{
    // One step: its label, the user action, and the expected rows and lists after that action.
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
        Texts resolutions; // list 1080
        int resolution;
        Texts serialClocks;  // list 1086
        Texts samplingTimes; // list 1435
    };
    const Texts allResolutions = {"8 bit", "10 bit", "12 bit", "14 bit"};
    const Texts fastClocks = {"Divide by 1024", "Divide by 256", "Divide by 64", "Divide by 32"};
    const Texts slowClocks = {"Divide by 16", "Divide by 8", "Divide by 4", "Divide by 4(subclk)"};
    const Texts allTimes = {"Short", "Normal", "Long", "Extra long"};
    const Texts clk2 = {"ADCR.BIT.CKS=1", "//Conversion clock fCLK/2"};
    const Texts bits14 = {"ADCR.BIT.RES=3", "//14 bit resolution"};
    const std::vector<Step> steps = {
        // The mask of "8 bit" offers the first four serial clocks.
        {"group 1 enables every control",
         Click(1009),
         {kSpeed,
          kSingle,
          {"ADCR.BIT.RES=0", "//8 bit resolution"},
          kDivide1024,
          {"ADCR.BIT.CKS=0", "//Conversion clock fCLK"},
          kTrigger,
          kGroupA,
          kRight,
          kShort},
         allResolutions,
         0,
         fastClocks,
         allTimes},
        // Its option mask moves group 3 to its second radio; "0101" leaves the second
        // and fourth resolutions, the first selected; "1100" the first two times.
        {"fCLK/2",
         Pick(1208, "fCLK/2"),
         {kSpeed,
          kScan,
          {"ADCR.BIT.RES=1", "//10 bit resolution"},
          kDivide1024,
          clk2,
          kTrigger,
          kGroupA,
          kRight,
          kShort},
         {"10 bit", "14 bit"},
         0,
         fastClocks,
         {"Short", "Normal"}},
        {"the second resolution left offers the slow serial clocks",
         Pick(1080, "14 bit"),
         {kSpeed,
          kScan,
          bits14,
          {"SCR.BIT.DIV=4", "//Serial clock f/16"},
          clk2,
          kTrigger,
          kGroupA,
          kRight,
          kShort},
         {"10 bit", "14 bit"},
         1,
         slowClocks,
         {"Short", "Normal"}},
        // The same "0101" again leaves list 1080 and its selection alone; the option mask
        // disables the serial clock and lists 1321, 1231 and 1435.
        {"fCLK/4",
         Pick(1208, "fCLK/4"),
         {kSpeed, kScan, bits14, {"ADCR.BIT.CKS=2", "//Conversion clock fCLK/4"}, kTrigger},
         {"10 bit", "14 bit"},
         1,
         slowClocks,
         {"Short", "Normal"}},
    };
    // Each step's action runs on m_page first, then the lambda compares the owner's rows and the
    // three filtered lists.
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(Read(1080).items, step.resolutions);
        EXPECT_EQ(Read(1080).selection, step.resolution);
        EXPECT_EQ(Read(1086).items, step.serialClocks);
        EXPECT_EQ(Read(1435).items, step.samplingTimes);
    });
    // Group 2's mask "01" of fCLK/4: 1062 checked and disabled, 1064 enabled; group 3's
    // check stays on 1070 from fCLK/2.
    const std::vector<std::pair<int, std::pair<bool, int>>> radios = {
        {1062, {false, BST_CHECKED}},
        {1064, {true, BST_UNCHECKED}},
        {1068, {true, BST_UNCHECKED}},
        {1070, {true, BST_CHECKED}},
    };
    // Each radio is compared as an (enabled, check) pair so that a mismatch shows both values at
    // once.
    for (const auto& [id, state] : radios)
        EXPECT_EQ(std::make_pair(Read(id).enabled, Read(id).check), state) << id;
    // The list's option number is the item's place in the database, not in the list.
    std::string rules;
    m_page.BuildExtraComment(rules);
    // The rules are joined by a newline and a tab, in the order conversion clock, resolution,
    // scan.
    EXPECT_EQ(rules, "CKS_CLK4()\n\tRES14()\n\tSCAN()");
}

TEST_F(Adc2PageTest, TheThirdFamilyStatesTheSerialClockCycle)
{
    // One case: the family, both clock frequencies, the serial clock to pick, and the expected
    // statement.
    struct Case {
        int quend;
        double mainHz;
        double subHz;
        const char* item;
        Texts statement;
    };
    // The cycle is the divider over the clock: 32 / 20 MHz = 1.6us, 1024 / 20 MHz = 51.2us, and 4
    // / 32768 Hz = 122.07us, shown as 122.1us.
    const std::vector<Case> cases = {
        {1,
         20e6,
         32768,
         "Divide by 32",
         {"SCR.BIT.DIV=3", "//Serial clock f/32, Serial Clock Cycle = 1.6us"}},
        {1,
         20e6,
         32768,
         "Divide by 1024",
         {"SCR.BIT.DIV=0", "//Serial clock f/1024, Serial Clock Cycle = 51.2us"}},
        {1,
         20e6,
         32768,
         "Divide by 4(subclk)",
         {"SCR.BIT.DIV=7", "//Serial clock fSUB/4, Serial Clock Cycle = 122.1us"}},
        // No figure from a clock of 0.
        {1, 0, 32768, "Divide by 32", {"SCR.BIT.DIV=3", "//Serial clock f/32"}},
        {1, 20e6, 0, "Divide by 4(subclk)", {"SCR.BIT.DIV=7", "//Serial clock fSUB/4"}},
        // The other families state none.
        {0, 20e6, 32768, "Divide by 32", {"SCR.BIT.DIV=3", "//Serial clock f/32"}},
    };
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "12 bit")); // all eight serial clocks
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The flags are set before each pick, so the statement written reflects this case's family
        // and clocks.
        SetFamilyFlags({.quendGroup = c.quend});
        g_mainClockHz = c.mainHz;
        g_subClockHz = c.subHz;
        ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, c.item));
        // Row 3 is the serial clock statement: speed, channel mode and resolution come first.
        EXPECT_EQ(m_owner.Rows()[3], c.statement);
        // The highlighted text is only the register half of the statement.
        EXPECT_EQ(m_owner.m_currentTexts.back(), c.statement[0]);
    }
}

TEST_F(Adc2PageTest, InGroups2CAnd2DTheClockSourceParksTheFocoItem)
{
    const Texts all = {"Software", "Timer", "External", "fOCO-F trigger", "ELC"};
    const Texts parked = {"Software", "Timer", "External", "ELC"};
    struct Step {
        const char* what;
        UserAction action;
        Texts triggers;
        // The selection is the item's index in the list as currently shown, not in the full list.
        int selection;
    };
    // ELC is index 3 while the item is parked and index 4 once it is put back, so the selection
    // follows the item rather than the index.
    const std::vector<Step> steps = {
        {"the second source takes the item out", Pick(1208, "fCLK/2"), parked, 0},
        {"a trigger while it is out", Pick(1319, "ELC"), parked, 3},
        {"the third source leaves the list", Pick(1208, "fCLK/4"), parked, 3},
        {"the first source puts it back where it was, selecting nothing new", Pick(1208, "fCLK"),
         all, 4},
    };
    // With these flags the clock source parks the fOCO-F item; dropping tavrelSubC below keeps it
    // in the list.
    SetFamilyFlags({.tavrelGroup = 1, .tavrelSubB = 1, .tavrelSubC = 1});
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Read(1319).items, step.triggers);
        EXPECT_EQ(Read(1319).selection, step.selection);
    });
    // The trigger row writes option 4 even though ELC was picked at index 3, because the option
    // number is the item's place in the database.
    EXPECT_EQ(m_owner.Rows()[5], (Texts{"ADTRG.BIT.TRG=4", "//ELC trigger"}));

    // Any other group keeps the item.
    SetFamilyFlags({.tavrelGroup = 1, .tavrelSubB = 1});
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "fCLK/2"));
    EXPECT_EQ(Read(1319).items, all);
}

TEST_F(Adc2PageTest, TheParkedItemBelongsToItsPageAndGoesWithThePageData)
{
    // The item is parked on m_page first; the checks below confirm it shows up neither on another
    // page nor after this page's data is cleared.
    SetFamilyFlags({.tavrelGroup = 1, .tavrelSubB = 1, .tavrelSubC = 1});
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "fCLK/2"));
    // The "ADC2_PLAIN" list has "Compare" in the fourth place, so a leaked fOCO-F item would be
    // visible there.
    const Texts plain = {"Software", "Timer", "External", "Compare", "ELC"};

    // Another page never receives it.
    CAdc2Page other;
    Build(other, "ADC2_PLAIN");
    ASSERT_TRUE(TestDriver::Click(other, 1009));
    ASSERT_TRUE(TestDriver::PickItem(other, 1208, "fCLK"));
    EXPECT_EQ(TestDriver::ReadControl(other, 1319).items, plain);

    // Nor does the page itself for the next part.
    m_page.ClearPageData();
    Build(m_page, "ADC2_PLAIN");
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "fCLK"));
    EXPECT_EQ(Read(1319).items, plain);
}

TEST_F(Adc2PageTest, AfterTheDataIsClearedTheFirstMaskRefillsItsListAgain)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "fCLK/2"));
    EXPECT_EQ(Read(1080).items, (Texts{"10 bit", "14 bit"}));
    // The next build fills the list with all its items; the mask applied before
    // filters it again.
    m_page.ClearPageData();
    // The rebuild restores all four resolutions before any mask applies again.
    Build(m_page);
    EXPECT_EQ(Read(1080).items, (Texts{"8 bit", "10 bit", "12 bit", "14 bit"}));
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "fCLK/2"));
    EXPECT_EQ(Read(1080).items, (Texts{"10 bit", "14 bit"}));
}

TEST_F(Adc2PageTest, TheClockSourcesOptionMaskMovesGroupThreesCheckAndOnlyEnablesItBack)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    // Collects group 3's radios as (enabled, check) pairs: 1068 first, then 1070.
    const auto radios = [&] {
        std::vector<std::pair<bool, int>> states;
        for (const int id : {1068, 1070})
            states.emplace_back(Read(id).enabled, Read(id).check);
        return states;
    };
    using States = std::vector<std::pair<bool, int>>;
    // "011111": the check moves to 1070 and 1068 is disabled; group 3 writes its second
    // option.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "fCLK/2"));
    EXPECT_EQ(radios(), (States{{false, BST_UNCHECKED}, {true, BST_CHECKED}}));
    // Row 1 is the channel mode statement, which follows the check onto its second radio.
    EXPECT_EQ(m_owner.Rows()[1], kScan);
    // "111111" enables 1068 again and leaves the check where it is.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "fCLK"));
    EXPECT_EQ(radios(), (States{{true, BST_UNCHECKED}, {true, BST_CHECKED}}));
    // Re-enabling 1068 does not move the check back, so the scan statement stays.
    EXPECT_EQ(m_owner.Rows()[1], kScan);
}

// "10" puts group 2 back on Normal and bars Fast: the statement follows the radio, as it
// does when the saved line is replayed.
TEST_F(Adc2PageTest, TheClockSourcesSpeedMaskTakesGroupTwosStatementWithItsCheck)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    // Fast is checked first so that the mask of "fCLK/2" has a check to move back onto Normal.
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "fCLK/2"));
    EXPECT_EQ(Read(1062).check, BST_CHECKED);
    EXPECT_FALSE(Read(1064).enabled);
    // Slot 0 holds the converter-off statement, so slot 1 is the speed statement.
    const Rows statements = Slots(m_page);
    EXPECT_EQ(statements[1], kSpeed);
    const Rows listed = m_owner.Rows();

    CAdc2Page restored;
    // Replaying the saved line in a fresh page must rebuild the same slots and owner rows.
    Build(restored, "ADC2", SettingsLine(m_page));
    EXPECT_EQ(Slots(restored), statements);
    EXPECT_EQ(m_owner.Rows(), listed);
}
TEST_F(Adc2PageTest, AfterTheDataIsClearedTheSerialClocksAreFilteredByTheSameMaskAgain)
{
    const Texts fastClocks = {"Divide by 1024", "Divide by 256", "Divide by 64", "Divide by 32"};
    // "8 bit" offers the first four serial clocks.
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(Read(1086).items, fastClocks);
    // The new build fills all eight; the set-up page's refresh re-runs group 1, still on
    // its second option, and the same mask filters the list again.
    m_page.ClearPageData();
    // Build refreshes the page from an empty settings line, and that refresh filters the serial
    // clocks again.
    Build(m_page);
    EXPECT_EQ(Read(1086).items, fastClocks);
}

TEST_F(Adc2PageTest, ASavedLineRestoresTheListsAfterTheirMasksAndSavesAgainByteForByte)
{
    SetFamilyFlags({.tavrelGroup = 1, .tavrelSubB = 1, .tavrelSubC = 1});
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "fCLK/2"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "14 bit"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "Divide by 4"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1319, "ELC"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1435, "Normal"));
    const std::string line = SettingsLine(m_page);
    // The line saved after these picks; the restored page must write it again unchanged.
    EXPECT_EQ(line, "ADC2:0 1 1 0 0 1 1 1 2 3 0 0 1  \n");
    const Rows listed = m_owner.Rows();
    const Rows statements = Slots(m_page);

    CAdc2Page restored;
    // A line for another configuration comes first, and the restored page must skip it.
    Build(restored, "ADC2", "ADC:1 0 1 0 1 0 0 0 1 0 1 0 0 \n" + line);
    EXPECT_EQ(SettingsLine(restored), line);
    // ELC is shown by its text because it sits at a different index in the list while fOCO-F is
    // parked.
    EXPECT_EQ(TestDriver::ReadControl(restored, 1319).text, "ELC");
    EXPECT_EQ(m_owner.Rows(), listed);
    EXPECT_EQ(Slots(restored), statements);
    EXPECT_EQ(restored.m_useFunctionTexts, 1);
}

TEST_F(Adc2PageTest, TheStartFlagsDisableRadiosAndListsByTheirOwnColumns)
{
    CAdc2Page gaps;
    m_owner.m_pages[1] = &gaps;
    // The page is built without Build, so no settings line is restored and no refresh runs; only
    // the start flags decide what is enabled.
    BuildAdc2ParamList(gaps, m_group.ConfigurationIndex("ADC2_GAPS"), m_owner);
    // Group 3 "10" (column 7), "Combobox_2" column 25, "Combobox_4" column 19 and
    // "Combobox_7" column 13 begin with "0".
    const std::vector<std::pair<int, bool>> enabled = {
        {1008, true},  {1009, true}, {1062, true},  {1064, true}, {1068, true},
        {1070, false}, {1080, true}, {1086, false}, {1208, true}, {1319, false},
        {1321, true},  {1231, true}, {1435, false},
    };
    for (const auto& [id, on] : enabled)
        EXPECT_EQ(TestDriver::ReadControl(gaps, id).enabled, on) << id;
    // Points the owner back at the fixture page so later calls do not reach this local page after
    // it is gone.
    m_owner.m_pages[1] = &m_page;
}

TEST_F(Adc2PageTest, AnOptionOrItemWithoutRegisterTextRefreshesTheListWithoutHighlight)
{
    CAdc2Page gaps;
    Build(gaps, "ADC2_GAPS");
    ASSERT_TRUE(TestDriver::Click(gaps, 1009));
    const Texts groupB = {"ADSCAN.BIT.GRP=1", "//Scan Group B"};
    const Texts groupC = {"ADSCAN.BIT.GRP=2", "//Scan Group C"};
    // Builds the expected rows, in which only the scan group and sampling time rows change between
    // steps.
    const auto listed = [&](const Texts& group, const Texts& time) {
        return Rows{kSpeed,
                    kSingle,
                    {"ADCR.BIT.RES=0", "//8 bit resolution"},
                    kDivide1024,
                    {"ADCR.BIT.CKS=0", "//Conversion clock fCLK"},
                    kTrigger,
                    group,
                    kRight,
                    time};
    };
    const Texts timeLong = {"ADSMP.BIT.TIME=2", "//Long sampling"};
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
        std::string current; // the highlighted statement
    };
    // A pick without register text leaves the rows as they were and empties the highlight.
    const std::vector<Step> steps = {
        {"a scan group", Pick(1321, "Group B"), listed(groupB, kShort), "ADSCAN.BIT.GRP=1"},
        {"an alignment without register", Pick(1231, "Left"), listed(groupB, kShort), ""},
        {"another scan group", Pick(1321, "Group C"), listed(groupC, kShort), "ADSCAN.BIT.GRP=2"},
        {"a trigger without register", Pick(1319, "Timer"), listed(groupC, kShort), ""},
        {"a sampling time", Pick(1435, "Long"), listed(groupC, timeLong), "ADSMP.BIT.TIME=2"},
        {"a sampling time without register", Pick(1435, "Normal"), listed(groupC, timeLong), ""},
        {"a speed", Click(1064), {}, "ADCR.BIT.SPD=1"},
        {"a channel mode without register", Click(1070), {}, ""},
    };
    RunSteps<Step>(gaps, steps, [&](const Step& step) {
        // The radio steps give no expected rows; the rows after them are checked once at the end
        // instead.
        if (!step.listed.empty()) {
            EXPECT_EQ(m_owner.Rows(), step.listed);
        }
        EXPECT_EQ(m_owner.m_currentTexts.back(), step.current);
    });
    Rows last = listed(groupC, timeLong);
    // Only Fast changes row 0; the channel mode without register text leaves the Single row in
    // place.
    last[0] = {"ADCR.BIT.SPD=1", "//Fast speed"};
    EXPECT_EQ(m_owner.Rows(), last);
    m_owner.m_pages[1] = &m_page;
}

// Its own size holds every control whole, also where no tab area widens it.
TEST_F(Adc2PageTest, ThePageHoldsItsControlsWhole)
{
    const ControlsOutside found = ControlsOutsideOf(m_page);
    EXPECT_EQ(found.outside, std::vector<int>{});
    // The count covers every control the page holds, and none of them may lie outside its bounds.
    EXPECT_EQ(found.controls, 23); // three group boxes, six radios, seven lists and their frames
}

TEST_F(Adc2PageTest, ThePageDrawsItsControls)
{
    // The click enables the controls before the screenshot is taken.
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_GE(SavePageScreenshot(m_page, "Adc2Page", "analog"), 4);
}

} // namespace
