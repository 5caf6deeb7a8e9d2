#include "pages/timers/TimerXPage.h"

#include "definitions/ClockBuilders.h"
#include "definitions/TestBuilderOwner.h"
#include "definitions/TimerBuilders.h"
#include "definitions/Validation.h"
#include "pages/system/ClockPage.h"
#include "pages/timers/DefinitionTexts.h"
#include "platform/TestDriver.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Timer X page as the set-up page leaves it after its entry is selected: built with the
// group's Clock page, then its head handler run.
class TimerXPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        BuildClockParamList(m_clock, m_group.ConfigurationIndex("clock"), m_owner);
        m_clock.RefreshPage();
        m_owner.m_pClockPage = &m_clock;
        Build(m_page, "Timer X");
    }

    void Build(CTimerXPage& page, const std::string& configuration)
    {
        m_owner.m_curSel = 1;
        m_owner.m_pages[1] = &page;
        BuildTimerXParamList(page, m_group.ConfigurationIndex(configuration), m_owner);
        page.RefreshPage();
    }

    ControlState Read(int id) { return TestDriver::ReadControl(m_page, id); }

    CFixtureGroup m_group{"TimerPages.ini"};
    CTestBuilderOwner m_owner;
    CClockPage m_clock;
    CTimerXPage m_page;
};

struct Step {
    std::string what;
    UserAction action;
    Rows listed;
};

const Texts kOutput = {"txocr.txoe=0", "//Output off"};
const Texts kEdge = {"txmr.txedg=0", "//Falling edge"};
const Texts kGate = {"txmr.gate=0", "//No gate"};
const Texts kInterrupt = {"txic.ien=0", "//Interrupt disabled"};
const Texts kStart = {"txs=0", "//Stopped"};
const Texts kMainClock = {"tck0_tb0mr=0,tck1_tb0mr=0", "//Main clock"};
const Texts kPrescaler = {"prex=249", "//Period"};
const Texts kPeriodMode = {"txmr.mode=4", "//Period mode"};

TEST_F(TimerXPageTest, TheUserSetsUpAPeriodAndTwoCounts)
{
    // Before the channel is used every dependent is disabled and nothing is listed.
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_FALSE(Read(1222).enabled);
    EXPECT_FALSE(Read(1090).visible);

    const std::vector<Step> steps = {
        {"using the channel applies its mask, the mode and the first count source",
         Click(1009),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=7", "//Period"},
          {"txmr.mode=0", "//Timer mode"},
          kMainClock}},
        {"a slower count source divides the period's counts by eight",
         Pick(1086, "f8"),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=0", "//Period"},
          {"txmr.mode=0", "//Timer mode"},
          kMainClock}},
        {"a longer period",
         Pick(1222, "1"),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=9", "//Period"},
          {"txmr.mode=0", "//Timer mode"},
          kMainClock}},
        {"the period mode enables the two counts, which take their first presets",
         Pick(1080, "Period"),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=9", "//Period"},
          {"txpr=10", "//Primary count"},
          {"txsc=1", "//Secondary count"},
          kPeriodMode,
          kMainClock}},
        {"a count above its range",
         Type(1286, "300"),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=9", "//Period"},
          {"txpr=INVALID_MAX", "//Primary out of range"},
          {"txsc=1", "//Secondary count"},
          kPeriodMode,
          kMainClock}},
        {"an empty count is below its range",
         Type(1288, ""),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=9", "//Period"},
          {"txpr=INVALID_MAX", "//Primary out of range"},
          {"txsc=INVALID_MIN", "//Secondary out of range"},
          kPeriodMode,
          kMainClock}},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);

    std::string rules;
    m_page.BuildExtraComment(rules);
    // The counts rule gives its first text twice, on a line of its own.
    EXPECT_EQ(rules, "GATE_NONE\n\tTX_COUNTS()\nTX_COUNTS()\n\tTX_PERIOD()");
    EXPECT_EQ(SettingsLine(m_page), "TimerX0:0 1 1 0 1 0 1 0 0 1 0 1 0 3 1 2 300  \n");
}

// Every slot holds another register: the page's statements find no slot and are dropped,
// never written over another register's line. A slot set free takes the first of them.
TEST_F(TimerXPageTest, AStatementWithoutAFreeSlotIsDropped)
{
    Rows full;
    for (std::size_t k = 0; k < m_page.m_paramLines.size(); ++k) {
        m_page.m_paramLines[k] = "other" + std::to_string(k) + "=1";
        m_page.m_paramComments[k] = "//other " + std::to_string(k);
        full.push_back({m_page.m_paramLines[k], m_page.m_paramComments[k]});
    }
    ASSERT_EQ(full.size(), 15u);
    for (const UserAction& action : {Click(1009), Pick(1086, "f8"), Pick(1222, "1")})
        ASSERT_TRUE(Perform(m_page, action));
    EXPECT_EQ(AllSlots(m_page), full);

    m_page.m_paramLines[3].clear();
    m_page.m_paramComments[3].clear();
    ASSERT_TRUE(Perform(m_page, Pick(1222, "2")));
    Rows expected = full;
    expected[3] = {"prex=249", "//Period"};
    EXPECT_EQ(AllSlots(m_page), expected);
}

// A new part's block that defines less shows and generates nothing of the previous one.
TEST_F(TimerXPageTest, ANewBlockKeepsNoDefinitionTextOfThePreviousPart)
{
    // Six texts and the tooltips, no caption left.
    const Texts empty(6 + m_page.m_tooltipTexts.size(), "");
    EXPECT_NE(DefinitionTexts(m_page), empty);
    m_page.ClearPageData();
    EXPECT_EQ(DefinitionTexts(m_page), empty);
    Build(m_page, "LIMITS");
    EXPECT_EQ(m_page.m_strHeading, "");
    EXPECT_EQ(m_page.m_tooltipTexts, Texts(m_page.m_tooltipTexts.size(), ""));
    EXPECT_EQ(m_page.m_strFileFunction[0], "");
}

TEST_F(TimerXPageTest, AnInstanceRestoresOnlyItsOwnLine)
{
    for (const UserAction& action : {Click(1009), Pick(1086, "f8"), Pick(1222, "1"),
                                     Pick(1080, "Period"), Type(1286, "42"), Click(1083)})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string saved = SettingsLine(m_page, 1);
    EXPECT_EQ(saved, "TimerX1:0 1 1 0 1 0 1 0 0 0 1 1 0 3 1 2 42 1 \n");
    const Rows listed = m_owner.Rows();

    CTimerXPage restored;
    Build(restored, "Timer X");
    restored.RestoreSettingsLine("TimerX0:1 0 0 1 0 1 0 1 0 0 1 0 1 0 0 0  \nTimerX2:0 1 0 1 0 1 "
                                 "0 1 0 0 1 0 1 0 0 0 7 7 \n" +
                                     saved,
                                 1);
    EXPECT_EQ(SettingsLine(restored, 1), saved);
    EXPECT_EQ(m_owner.Rows(), listed);
}

TEST_F(TimerXPageTest, ATimerBChannelCountsTheWholePeriodInItsFirstRegister)
{
    CTimerXPage timerB;
    Build(timerB, "Timer B0");
    ASSERT_TRUE(TestDriver::Click(timerB, 1009));
    ASSERT_TRUE(TestDriver::PickItem(timerB, 1086, "f8"));
    ASSERT_TRUE(TestDriver::PickItem(timerB, 1222, "1"));
    EXPECT_EQ(m_owner.Rows(), (Rows{{"tb0=2499", "//Period"},
                                    {"tb0pre=0", "//Period"},
                                    {"tck0_tb0mr=0,tck1_tb0mr=0", "//Main clock"}}));
    SavePageScreenshot(m_page, "TimerXPage", "timers");
}

TEST_F(TimerXPageTest, EveryValueBoxTheValidatorNamesIsOnThePage)
{
    int boxes = 0;
    for (const PageValidator& validator : PageValidators())
        if (validator.type == PageType::TimerX)
            for (const ValueBox& box : validator.boxes) {
                EXPECT_NE(m_page.GetDlgItem(box.id), nullptr) << box.id;
                ++boxes;
            }
    EXPECT_EQ(boxes, 3);
}

} // namespace
