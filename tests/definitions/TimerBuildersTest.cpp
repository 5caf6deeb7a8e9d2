/*
 * Tests the timer builders in two ways. Some tests feed hand-written lines through ParseDefinition
 * and check page fields and the BuildRun. The window fixture instead builds a CTimerXPage into a
 * created CTestBuilderOwner from the TimerPages.ini fixture group, then reads the controls back
 * through TestDriver. Fixture members are constructed in declaration order, so the group's
 * application is loaded before the owner and page exist. SetUp creates and shows the owner and
 * registers the page at position 0 before each test.
 */
#include "definitions/TimerBuilders.h"

#include "definitions/DefinitionParser.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "pages/timers/PwmPage.h"
#include "pages/timers/TimerA2Page.h"
#include "pages/timers/TimerAPage.h"
#include "pages/timers/TimerCPage.h"
#include "pages/timers/TimerSPage.h"
#include "pages/timers/TimerXPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One overrun case: a trace label, the builder table, a page factory, the dialog line and the
// exact messages expected.
struct Overrun {
    std::string what;
    const BuilderTable* table;
    std::function<std::unique_ptr<CPeripheralPage>()> makePage;
    std::string dialog;
    Texts messages;
};

// The returned factory makes a new page on each call, so no case reuses another's page.
template <class Page> std::function<std::unique_ptr<CPeripheralPage>()> Make()
{
    return [] { return std::make_unique<Page>(); };
}

TEST(TimerBuildersTest, AnOverlongLineShowsTheBuildersCodeOnceOrNothing)
{
    const std::string message = "String Buffer over-run!!!,\n\n";
    // Timer B is handled by the Timer X builder and reports the same code. The Timer A2 builder
    // shortens the line without any message.
    const std::vector<Overrun> cases = {
        {"Timer X", &kTimerXBuilder, Make<CTimerXPage>(), "Dialog=Timer X", {message + "1241"}},
        {"Timer B", &kTimerXBuilder, Make<CTimerXPage>(), "Dialog=timer b", {message + "1241"}},
        {"Timer A", &kTimerABuilder, Make<CTimerAPage>(), "Dialog=Timer A", {message + "1262"}},
        {"Timer A2 cuts it silently", &kTimerA2Builder, Make<CTimerA2Page>(), "Dialog=TimerA", {}},
        {"PWM", &kPwmBuilder, Make<CPwmPage>(), "Dialog=PWM", {message + "1258"}},
    };
    for (const Overrun& c : cases) {
        SCOPED_TRACE(c.what);
        const auto page = c.makePage();
        // The comment line is 2613 characters: "ExtraComment=" plus 2600 'r' characters.
        const Texts lines = {c.dialog, "ExtraComment=" + std::string(2600, 'r')};
        const BuildRun run = ParseDefinition(*c.table, lines, "T", *page);
        EXPECT_EQ(run.messages, c.messages);
    }
}

TEST(TimerBuildersTest, TheTimerSBuilderGivesEachChannelItsDefaultLineAndKeepsTheModeItems)
{
    CTimerSPage page;
    // Four old texts are set first, to show that the Combobox_5 line overwrites only as many as it
    // names.
    page.m_strComboItems[5] = {"old 0", "old 1", "old 2", "old 3"};
    const Texts lines = {
        "Dialog_Type=Timer S",
        "Radiobox_3=Output;On;Off;fsc0=1;fsc0=0;fsc1=1;fsc1=0;fsc2=1;fsc2=0;fsc3=1;fsc3=0;fsc4=1;"
        "fsc4=0;fsc5=1;fsc5=0;fsc6=1;fsc6=0;fsc7=1",
        "Combobox_5=Mode;Time;Pulse;PWM",
        "ComboEditbox_3=Pair;Rise;ms;Fall;us",
        "Combobox_1=Clock;f1;f8;g1ck=0",
    };
    const BuildRun run = ParseDefinition(kTimerSBuilder, lines, "T", page);
    EXPECT_TRUE(run.gateOpen);
    // The Mode line has no register piece, so its default line is "Mode=" with nothing after "=".
    EXPECT_EQ(Texts(page.m_defaultParams.begin(), page.m_defaultParams.begin() + 9),
              (Texts{"Output=fsc0", "Output=fsc1", "Output=fsc2", "Output=fsc3", "Output=fsc4",
                     "Output=fsc5", "Output=fsc6", "Output=fsc7", "Mode="}));
    // Texts 0 to 2 are written, the others kept.
    EXPECT_EQ(page.m_strComboItems[5], (Texts{"Time", "Pulse", "PWM", "old 3"}));
    EXPECT_EQ(page.m_strComboEditboxText[3], (Texts{"Rise", "ms", "Fall", "us"}));
    // The "g1ck=0" piece is taken as a register, not an item, so list 1 holds only f1 and f8.
    EXPECT_EQ(run.lists.at(1).texts, (Texts{"f1", "f8"}));
}

class TimerBuilderWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT stops the test in SetUp if the owner window cannot be created.
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        m_owner.m_pages[0] = &m_page;
    }

    // Declared first, so the fixture file is loaded and current before the owner and page are
    // constructed.
    CFixtureGroup m_group{"TimerPages.ini"};
    CTestBuilderOwner m_owner;
    CTimerXPage m_page;
};

TEST_F(TimerBuilderWindowTest, MasksAndPresetsFillTheBoxesOfATimerXPage)
{
    // The page is built from the fixture's LIMITS configuration and then read back through its
    // controls.
    BuildTimerXParamList(m_page, m_group.ConfigurationIndex("LIMITS"), m_owner);
    const auto read = [&](int id) { return TestDriver::ReadControl(m_page, id); };
    EXPECT_EQ(read(1080).items, (Texts{"a", "c", "e"}));
    EXPECT_EQ(read(1080).selection, 0);
    // Only the first item's mask character is given.
    EXPECT_EQ(read(1086).items, (Texts{"a"}));
    EXPECT_EQ(read(1222).items, (Texts{"1", "2", "4"}));
    EXPECT_EQ(read(1222).selection, 0);
    // No presets: the boxes are not touched.
    EXPECT_EQ(read(1286).items, Texts{});
    EXPECT_EQ(read(1286).selection, -1);
    // Building shows the page at position 0 exactly once.
    EXPECT_EQ(m_owner.m_shown, std::vector<int>{0});
}

TEST_F(TimerBuilderWindowTest, TheTimerXBuilderGivesTextsDefaultLinesAndTheClockPages)
{
    BuildTimerXParamList(m_page, m_group.ConfigurationIndex("Timer X"), m_owner);
    EXPECT_EQ(m_page.m_strTitle, "Timer X");
    const auto read = [&](int id) { return TestDriver::ReadControl(m_page, id).text; };
    EXPECT_EQ((Texts{read(1151), read(1090), read(1121), read(1138), read(1142), read(1290)}),
              (Texts{"Gate", "High", "ms", "First", "Second", "Counts"}));
    // Each register in a line gets its own default entry, so "Period" and "Counts" appear twice.
    // The last four entries are empty.
    EXPECT_EQ(m_page.m_defaultParams,
              (Texts{"Output=txocr.txoe", "Edge=txmr.txedg", "Gate=txmr.gate", "Interrupt=txic.ien",
                     "Start=txs", "Mode=txmr.mode", "Count Source=tck0_tb0mr", "Period=prex",
                     "Period=tx", "Counts=txpr", "Counts=txsc", "", "", "", ""}));
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1080).items,
              (Texts{"Timer", "Pulse output", "Event counter", "Period"}));
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1286).items, (Texts{"10", "20"}));
    EXPECT_EQ(m_page.m_errNull.Get(1, 1), "ComboEdit_2");
    // The owner's clock-page pointer is null, and the page's pointer is still null after the
    // build.
    EXPECT_EQ(m_page.m_pClockPage, nullptr);
}

} // namespace

namespace {

TEST(TimerBuildersTest, TheTimerCBuilderGivesTextsItemsPresetsAndDefaultLines)
{
    // The Mode radio line has no register pieces, so the default lines begin with Clear.
    CTimerCPage page;
    const Texts lines = {
        "Dialog=Timer C",
        "Radiobox_1=Mode;Off;On;;;;;11",
        "Radiobox_4=Clear;Free;On 0;CCLR=0;CCLR=1",
        "Combobox_1=Source;f1;;f32;fC32;fRING;CKS=0",
        "Combobox_2=Filter;None;f1;f8;DF=0;DFCK=0",
        "ComboEditbox_1=Compare;C0:;0x;C1:;0x;TM0;TM1;11;0;65535;;;;;;;;;;;;;0||FF|;8000|",
        "Checkbox_1=Pins;P0;P1;P2;P3;P4;P5;OE0=1;OE0=0;OE1=1;OE1=0;OE2=1;OE2=0;OE3=1;OE3=0;OE4=1;"
        "OE4=0;OE5=1",
    };
    const BuildRun run = ParseDefinition(kTimerCBuilder, lines, "T", page);
    EXPECT_TRUE(run.gateOpen);
    // The checkbox line's six register pairs give one default each, OE0 to OE5. The thirteenth
    // entry is empty.
    EXPECT_EQ(
        Texts(page.m_defaultParams.begin(), page.m_defaultParams.begin() + 13),
        (Texts{"Clear=CCLR", "Source=CKS", "Filter=DF", "Filter=DFCK", "Compare=TM0", "Compare=TM1",
               "Pins=OE0", "Pins=OE1", "Pins=OE2", "Pins=OE3", "Pins=OE4", "Pins=OE5", ""}));
    EXPECT_EQ(page.m_strRadioText[4], (Texts{"Free", "On 0"}));
    EXPECT_EQ(page.m_strCheckboxGroupCaption[1], "Pins");
    // The group caption goes to index 1, and the six texts fill checkbox indexes 1 to 6, so P5 is
    // at index 6.
    EXPECT_EQ(page.m_strCheckboxText[6], "P5");
    EXPECT_EQ(page.m_strComboEditboxText[1], (Texts{"C0:", "0x", "C1:", "0x"}));
    // The boxes take the texts up to the first empty one when the window is filled.
    EXPECT_EQ(run.lists.at(1).texts, (Texts{"f1", "", "f32", "fC32", "fRING"}));
    // The preset piece "0||FF|" splits at each "|" into three entries, including an empty one.
    // "8000|" becomes the next list.
    EXPECT_EQ(run.lists.at(6).texts, (Texts{"0", "", "FF"}));
    EXPECT_EQ(run.lists.at(7).texts, (Texts{"8000"}));
}

} // namespace
