/*
 * Tests that the clock and clock-2 builders turn configurations of the fixture group's definition
 * file into filled pages. Each test builds a page into the owner window made in SetUp, then reads
 * the page's controls back through TestDriver and checks its fields and the owner's parameter
 * rows. Configuration maps a configuration name to the index that BuildClockParamList and
 * BuildClock2ParamList take. The owner must exist before any build, since the page becomes a child
 * of one of its items. The overrun test instead calls ParseDefinition with each builder's table
 * directly.
 */
#include "definitions/ClockBuilders.h"

#include "definitions/DefinitionParser.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "platform/ListCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// What a list shows: its items and the selected one (-1: none).
struct ListState {
    // Control id on the page, passed to TestDriver::ReadControl and streamed with each failure so
    // the failing list can be told apart.
    int id;
    Texts items;
    int selection;
};

// Every build in one test goes into the same owner, so a second build or a row inserted by the
// test shows what the builder does to rows it did not make.
class ClockBuildersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The ASSERT stops the test before any build when the owner window cannot be made, since
        // the builder makes the page a child of the owner's item 1021.
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
    }

    int Configuration(const std::string& name) const { return m_group.ConfigurationIndex(name); }

    // Compares each listed control's items and selected index in turn; a failure names the control
    // id.
    static void ExpectLists(CWnd& page, const std::vector<ListState>& lists)
    {
        for (const ListState& list : lists) {
            const ControlState state = TestDriver::ReadControl(page, list.id);
            EXPECT_EQ(state.items, list.items) << list.id;
            EXPECT_EQ(state.selection, list.selection) << list.id;
        }
    }

    static void ExpectTexts(CWnd& page, const std::vector<std::pair<int, std::string>>& texts)
    {
        for (const auto& [id, text] : texts)
            EXPECT_EQ(TestDriver::ReadControl(page, id).text, text) << id;
    }

    // Keeps only the non-empty default lines, so unused slots of m_defaultParams do not take part
    // in the comparison.
    static Texts Defaults(const CPeripheralPage& page)
    {
        Texts defaults;
        for (const std::string& pair : page.m_defaultParams)
            if (!pair.empty())
                defaults.push_back(pair);
        return defaults;
    }

    // Relative path, so the definition file is found from the test's working directory.
    CFixtureGroup m_group{"../clock/ClockPages.ini"};
    CTestBuilderOwner m_owner;
    CClockPage m_clock;
    CClock2Page m_clock2;
};

// Statement and comment of each initial-value row the "clock" configuration gives, in the order
// the owner's list must show them.
const Rows kClockRows = {
    {"CKSEL.BIT.SRC=0", "//Main clock selected"},
    {"CKSTP.BIT.MSTP=0", "//Main oscillator running"},
    {"CKCR.BIT.DRV=1", "//High drive capacity"},
    {"CKDIV.BIT.CDIV=0", "//CPU clock = f"},
    {"clk=20000000", "//Main clock frequency in Hz"},
    {"oscdiv=1", "//On-chip oscillator division"},
};

TEST_F(ClockBuildersTest, TheClockBuilderFillsThePageAndItsListsFromTheBlock)
{
    // A row left by another page; the exact comparison with kClockRows below shows that the build
    // cleared it.
    m_owner.GetParamList().InsertItem(0, "a row of another page");
    BuildClockParamList(m_clock, Configuration("clock"), m_owner);

    ASSERT_NE(m_clock.GetSafeHwnd(), nullptr);
    // The page is a child of the owner's control 1021, while m_pParent points at the owner itself.
    EXPECT_EQ(m_clock.GetParent(), m_owner.GetDlgItem(1021));
    EXPECT_EQ(m_clock.m_pParent, &m_owner);
    EXPECT_EQ(m_clock.m_strTitle, "clock");
    EXPECT_EQ(m_clock.m_strHeading, "System Clock");
    ExpectTexts(m_clock, {{1152, "Clock Source"},
                          {1008, "Main clock"},
                          {1009, "Sub clock"},
                          {1016, "On-chip oscillator"},
                          {1153, "Oscillator Drive"},
                          {1062, "Low"},
                          {1064, "High"},
                          {1168, "CPU Clock Division"},
                          {1183, "Clock Frequency"},
                          {1138, "Main clock:"},
                          {1142, "MHz"},
                          {1209, "On-chip Oscillator"},
                          {1331, "On-chip clock:"},
                          {1335, "MHz"}});
    // Selections are indexes into the items: 4 picks "20" in list 1086 and 0 picks the first item
    // of the others.
    ExpectLists(
        m_clock,
        {
            {1080, {"No division", "Divide by 2", "Divide by 4", "Divide by 8", "Divide by 16"}, 0},
            {1086, {"4", "8", "10", "16", "20"}, 4},
            {1208, {"8", "20"}, 0},
        });
    // The rows of every "initial_value" line, and no refresh: the list shows them all.
    EXPECT_EQ(m_owner.Rows(), kClockRows);
    for (std::size_t i = 0; i < kClockRows.size(); ++i) {
        EXPECT_EQ(m_clock.m_paramLines[i], kClockRows[i][0]);
        EXPECT_EQ(m_clock.m_paramComments[i], kClockRows[i][1]);
    }
    // Each default line pairs a caption with a register name; the initial-value ones carry the key
    // initial_value_1 as their caption.
    EXPECT_EQ(Defaults(m_clock),
              (Texts{"Clock Source=CKSEL.BIT.SRC", "Clock Source=CKSTP.BIT.MSTP",
                     "Oscillator Drive=CKCR.BIT.DRV", "CPU Clock Division=CKDIV.BIT.CDIV",
                     "initial_value_1=clk", "initial_value_1=oscdiv"}));
    // The last tooltip text has no ";" after it and still counts.
    EXPECT_EQ(m_clock.m_tooltipTexts[4], "Selects the on-chip oscillator frequency");
    EXPECT_EQ(TestDriver::ReadControl(m_clock, 1208).toolTip,
              "Selects the on-chip oscillator frequency");
    EXPECT_EQ(TestDriver::ReadControl(m_clock, 1016).toolTip, "Selects the clock source");
    EXPECT_EQ(m_clock.m_strParameterSort,
              "CKSTP.BIT.MSTP;CKCR.BIT.DRV;CKSEL.BIT.SRC;CKDIV.BIT.CDIV;");
    // A value-box line keeps its pieces in the cell table only.
    const int editRow = m_clock.m_dbTable.FindRow("Wait", 1, 64);
    ASSERT_GT(editRow, 0);
    EXPECT_EQ(m_clock.m_dbTable.Get(editRow, 2), "ms");
    // The builder neither refreshes nor shows the page: the MCU selection page does.
    EXPECT_EQ(m_owner.m_shown, std::vector<int>{});
    EXPECT_EQ(m_owner.m_currentTexts, Texts{});
}

TEST_F(ClockBuildersTest, ListsTakeTheItemsTheirMasksAdmitAndTheirSelectionIndex)
{
    // The MASKED configuration gives a list filtered by a mask, a list whose items end at an empty
    // one, and a list given by two lines.
    BuildClockParamList(m_clock, Configuration("MASKED"), m_owner);
    ExpectLists(m_clock, {
                             // Items 1 and 3 of five; index 1 counts within the two.
                             {1080, {"A", "C"}, 1},
                             // Items up to the first empty one; an index beyond them
                             // selects nothing.
                             {1086, {"F1", "F2"}, -1},
                             // The second line replaced items, mask and index ("x" is 0).
                             {1208, {"H2"}, 0},
                         });
    EXPECT_EQ(m_clock.m_strComboboxCaption[1], "Division");
    EXPECT_EQ(m_clock.m_strTitle, "MASKED");
    EXPECT_EQ(m_clock.m_strHeading, "Masks");
    EXPECT_EQ(TestDriver::ReadControl(m_clock, 1331).text, "L2");
    // Only keys that begin with "initial_value_1" make default lines.
    EXPECT_EQ(Defaults(m_clock),
              (Texts{"Division=DIV", "initial_value_1=clk", "initial_value_10=oscdiv"}));
    // An initial-value line without a comment gives an empty comment, as clk=8000000 shows.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"REG1=1", "//first"},
                                    {"clk=8000000", ""},
                                    {"REG2=2", "//third"},
                                    {"oscdiv=2", "//fourth"}}));
    // Three tooltip texts fill the first three of ten places; the rest stay empty.
    EXPECT_EQ(m_clock.m_tooltipTexts, (Texts{"one", "two", "three", "", "", "", "", "", "", ""}));
    EXPECT_EQ(m_clock.m_strFilePragma[0], "");
}

TEST_F(ClockBuildersTest, AGroupWithoutClockConfigurationGetsAnEmptyPage)
{
    // The empty name and CLOSED both give no clock configuration; each pass uses a fresh page but
    // the same owner, whose list gets a foreign row each time.
    for (const char* configuration : {"", "CLOSED"}) {
        SCOPED_TRACE(configuration);
        CClockPage page;
        m_owner.GetParamList().InsertItem(0, "a row of another page");
        BuildClockParamList(page, Configuration(configuration), m_owner);
        ASSERT_NE(page.GetSafeHwnd(), nullptr);
        EXPECT_EQ(page.m_strTitle, "");
        EXPECT_EQ(page.m_dbTable.GetCellCount(), 0);
        // The build still clears the owner's list, so the row inserted above is gone even though
        // no row is added.
        EXPECT_EQ(m_owner.Rows(), Rows{});
        ExpectLists(page, {{1080, {}, -1}, {1086, {}, -1}, {1208, {}, -1}});
        ExpectTexts(page, {{1152, ""}, {1008, ""}, {1183, ""}, {1138, ""}});
    }
}

TEST_F(ClockBuildersTest, ARebuildOfAnUnclearedPageListsTheInitialValuesAgain)
{
    BuildClockParamList(m_clock, Configuration("clock"), m_owner);
    // The second build reuses the page without clearing it; the owner's list still ends with
    // exactly the six rows, not twelve and not none.
    BuildClockParamList(m_clock, Configuration("clock"), m_owner);
    EXPECT_EQ(m_owner.Rows(), kClockRows);
}

TEST_F(ClockBuildersTest, TheClock2BuilderKeepsTheItemsOfList1321AndOnlySelectsInIt)
{
    // CLK2 gives six lists; the items of list 1321 stay in m_combobox5Items, so that control shows
    // none and selects nothing.
    BuildClock2ParamList(m_clock2, Configuration("CLK2"), m_owner);
    ASSERT_NE(m_clock2.GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_clock2.m_strTitle, "CLK2");
    ExpectTexts(m_clock2, {{1152, "Clock Source"},
                           {1020, "PLL clock"},
                           {1153, "Main Oscillator Drive"},
                           {1154, "Flash Wait"},
                           {1070, "One wait"},
                           {1168, "CPU Clock Division"},
                           {1183, "Main Clock"},
                           {1138, "Clock:"},
                           {1142, "MHz"},
                           {1209, "High-speed On-chip Oscillator"},
                           {1331, "HOCO:"},
                           {1338, "HOCO Division"},
                           {1322, "PLL Multiplier"},
                           {1158, "Peripheral Clock Division"}});
    ExpectLists(
        m_clock2,
        {
            {1080, {"No division", "Divide by 2", "Divide by 4", "Divide by 8", "Divide by 16"}, 0},
            {1086, {"2", "4", "5", "8", "10"}, 1},
            {1208, {"32", "36.864", "40"}, 0},
            {1319, {"Divide by 2", "Divide by 4", "Divide by 5", "Divide by 8"}, 0},
            {1321, {}, -1},
            {1231, {"No division", "Divide by 2", "Divide by 4"}, 0},
        });
    // Item 3 is empty, so the stored multiplier items end before it.
    EXPECT_EQ(m_clock2.m_combobox5Items[0], "x2");
    EXPECT_EQ(m_clock2.m_combobox5Items[2], "x5");
    EXPECT_EQ(m_clock2.m_combobox5Items[3], "");
    EXPECT_EQ(
        Defaults(m_clock2),
        (Texts{"Clock Source=SCKCR.BIT.CKSEL", "Clock Source=MOSCCR.BIT.MOSTP",
               "Main Oscillator Drive=MOSCCR.BIT.DRV", "Flash Wait=FLWAIT.BIT.WT",
               "CPU Clock Division=SCKCR.BIT.CDIV", "High-speed On-chip Oscillator=HOCOCR.BIT.FSEL",
               "HOCO Division=HOCOCR.BIT.DIV", "PLL Multiplier=PLLCR.BIT.MUL",
               "PLL Multiplier=PLLCR.BIT.PLLEN", "Peripheral Clock Division=SCKCR.BIT.PDIV",
               "initial_value_1=clk", "initial_value_1=oscdiv", "initial_value_1=PLL"}));
    EXPECT_EQ(m_owner.Rows(), (Rows{{"SCKCR.BIT.CKSEL=0", "//Low-speed on-chip oscillator"},
                                    {"MOSCCR.BIT.MOSTP=1", "//Main oscillator stopped"},
                                    {"clk=125000", "//CPU clock in Hz"},
                                    {"oscdiv=1", "//HOCO division"},
                                    {"PLL=1", "//PLL multiplication"}}));
    EXPECT_EQ(TestDriver::ReadControl(m_clock2, 1231).toolTip, "Divides the peripheral clock");
}

TEST_F(ClockBuildersTest, AnOverlongLineShowsTheBuildersOwnNumberOnce)
{
    // Each builder's table is paired with a page of its type and with the message its own overrun
    // code gives: 1234 for kClockBuilder, 1235 for kClock2Builder.
    const struct {
        const BuilderTable& table;
        CPeripheralPage& page;
        const char* message;
    } cases[] = {
        {kClockBuilder, m_clock, "String Buffer over-run!!!,\n\n1234"},
        {kClock2Builder, m_clock2, "String Buffer over-run!!!,\n\n1235"},
    };
    for (const auto& test : cases) {
        // The radio line is 22 + 2600 characters, long enough to be cut, and the heading line
        // after it must still be read.
        const std::vector<std::string> lines = {"Dialog=Clock",
                                                "Radiobox_1=Source;A;B;" + std::string(2600, 'x'),
                                                "Peripheral_Heading=After"};
        const BuildRun run = ParseDefinition(test.table, lines, "clock", test.page);
        // One message for the one overlong line; the caption before the cut and the heading on the
        // next line are both still stored.
        EXPECT_EQ(run.messages, Texts{test.message});
        EXPECT_EQ(test.page.m_strRadioboxCaption[1], "Source");
        EXPECT_EQ(test.page.m_strHeading, "After");
    }
}

} // namespace
