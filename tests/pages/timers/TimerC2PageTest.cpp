#include "pages/timers/TimerC2Page.h"

#include "definitions/ClockBuilders.h"
#include "definitions/TestBuilderOwner.h"
#include "definitions/TimerBuilders.h"
#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "generate/InitBody.h"
#include "pages/frame/ClockValue.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pages/timers/TimerPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "platform/ComboBox.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Timer C2 page as the set-up page leaves it once its entry is selected: built, its head
// handler run as a replay of its line runs it. A third-family group: the Clock2 page with a derived
// main clock of 2 MHz and the sub clock.
class TimerC2PageTest : public TimerPageFixture<CTimerC2Page> {
protected:
    TimerC2PageTest() : TimerPageFixture(BuildTimerC2ParamList, "Timer C2", "TimerPagesTwo.ini", 0)
    {
        m_clearPage = true;
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CreateOwner());
        UseClock2Page("CLK2");
        g_mainClockHz = 2000000;
        g_subClockHz = 32768;
        Build(m_page);
    }
    void TearDown() override
    {
        g_mainClockHz = 0;
        g_subClockHz = 0;
    }
};

struct Step {
    std::string what;
    UserAction action;
    Rows listed;
};

const Texts kPwm = {"TMRC.PWM=1", "//PWM mode"};
const Texts kTimer = {"TMRC.PWM=0", "//Timer mode"};
const Texts kReload = {"TMRC.RLD=1", "//Reload from 256"};
const Texts kCountUp = {"TMRC.RLD=0", "//Count up"};
const Texts kOutputOff = {"TMRC.TOE=0", "//Output off"};
const Texts kInterval = {"TMRC.MD=0", "//Interval mode"};
const Texts kF1 = {"TMRC.CKS=0", "//Count f1"};
const Texts kF8 = {"TMRC.CKS=1", "//Count f8"};
const std::string kHint = "Period out of range. 0.0040ms < Period < 1.0240ms";

Texts Period(const std::string& value, const std::string& comment = "//Timer C2 period")
{
    return {"TMRC.TCC=" + value, comment};
}

// The count-source list leaves out the empty items its line gives.
TEST_F(TimerC2PageTest, TheCountSourceListLeavesOutEmptyItems)
{
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1086).items,
              (std::vector<std::string>{"f1", "f8", "fsub"}));
}

TEST_F(TimerC2PageTest, TheUserChoosesAPeriodAndSeesItsCountInBothModes)
{
    // Built: "Not used" has disabled the controls, whose lines stay unlisted; its mask
    // re-ran the count source, which wrote its divisor beside its register.
    for (int id : {1008, 1062, 1068, 1076})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
    EXPECT_EQ(Slots(m_page), (Rows{kF1, {"div=1", "//Count f1"}, Period("0")}));
    EXPECT_EQ(m_owner.Rows(), Rows{});
    // The empty third source item is left out.
    const auto* sources = dynamic_cast<const CComboBox*>(m_page.GetDlgItem(1086));
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->GetCount(), 3);
    EXPECT_EQ(sources->GetLBText(2), "fsub");

    const std::vector<Step> steps = {
        {"used: the PWM option greys the reload group; 0.004 ms of 2 MHz is 8 counts",
         Click(1009),
         {kPwm, kOutputOff, kInterval, kF1, Period("7")}},
        {"the timer option enables the reload group, which writes its register, and counts "
         "with count - 1 whatever it shows",
         Click(1064),
         {kTimer, kReload, kOutputOff, kInterval, kF1, Period("7")}},
        {"reload from 256",
         Click(1068),
         {kTimer, kReload, kOutputOff, kInterval, kF1, Period("248")}},
        {"f8 replaces the divisor line: 0.004 ms is one count",
         Pick(1086, "f8"),
         {kTimer, kReload, kOutputOff, kInterval, kF8, Period("255")}},
        {"0.5 ms reloads from 131",
         Pick(1222, "0.5"),
         {kTimer, kReload, kOutputOff, kInterval, kF8, Period("131")}},
        {"counting up it is count - 1",
         Click(1070),
         {kTimer, kCountUp, kOutputOff, kInterval, kF8, Period("124")}},
        {"2 ms is beyond 256 counts",
         Pick(1222, "2"),
         {kTimer, kCountUp, kOutputOff, kInterval, kF8, Period("INVALID_MAX", kHint)}},
        {"the sub clock source replaces div with subdiv: 2 ms of 32768 Hz",
         Pick(1086, "fsub"),
         {kTimer,
          kCountUp,
          kOutputOff,
          kInterval,
          {"TMRC.CKS=3", "//Count sub clock"},
          Period("65")}},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    EXPECT_TRUE(m_page.CountsSubClock());
    EXPECT_FALSE(m_page.CountsDownFrom256());
    // The divisor line is written, not listed: one line of the list's divisors at a time.
    EXPECT_EQ(Slots(m_page), (Rows{{"TMRC.CKS=3", "//Count sub clock"},
                                   {"subdiv=1", "//Count sub clock"},
                                   Period("65"),
                                   kTimer,
                                   kOutputOff,
                                   kInterval,
                                   kCountUp}));
    // After the controls, the line keeps the count rule and the count clock.
    EXPECT_EQ(SettingsLine(m_page), "TimerC2:0 1 1 0 0 2 3 0 1 0 1 0 1 \n");

    std::string expected = "\n\n\tTimer C2\n\tTOE_OFF\n\tMD_INT\n";
    AppendCodeLine("TMRC.CKS=3", "//Count sub clock", expected);
    AppendCodeLine("TMRC.TCC=65", "//Timer C2 period", expected);
    AppendCodeLine("TMRC.PWM=0", "//Timer mode", expected);
    AppendCodeLine("TMRC.TOE=0", "//Output off", expected);
    AppendCodeLine("TMRC.MD=0", "//Interval mode", expected);
    AppendCodeLine("TMRC.RLD=0", "//Count up", expected);
    EXPECT_EQ(InitBody(PageType::TimerC2), expected + "\n\tTMRC.START=1\n\t");

    // Counting off greys the source and the value list: their lines leave the list.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Off"));
    EXPECT_EQ(m_owner.Rows(),
              (Rows{kTimer, kCountUp, kOutputOff, {"TMRC.MD=2", "//Counting off"}}));
    for (int id : {1086, 1222}) {
        EXPECT_FALSE(Read(id).enabled) << id;
        EXPECT_EQ(Read(id).selection, 0) << id;
    }
}

TEST_F(TimerC2PageTest, TheValidatorReportsAMarkerWhileTheValueListIsEnabled)
{
    for (const UserAction& action : {Click(1009), Pick(1222, "2")})
        ASSERT_TRUE(Perform(m_page, action));
    int boxes = 0;
    for (const PageValidator& validator : PageValidators())
        if (validator.type == PageType::TimerC2)
            for (const ValueBox& box : validator.boxes) {
                EXPECT_NE(m_page.GetDlgItem(box.id), nullptr) << box.id;
                ++boxes;
            }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(m_page.m_errMax.Get(0, 3), "Period too long");
}

TEST_F(TimerC2PageTest, ASavedLineRestoresAndSavesAgainByteForByte)
{
    const std::string line = "TimerC2:1 0 1 0 2 0 3 0 1 0 1 0 0 \n";
    m_page.RestoreSettingsLine("TimerG:1 0 0 1 1 0 2 3 \n" + line);
    EXPECT_EQ(SettingsLine(m_page), line);
    for (int id : {1008, 1076, 1064, 1070})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
    for (int id : {1009, 1077, 1062, 1068})
        EXPECT_EQ(Read(id).check, BST_UNCHECKED) << id;
    EXPECT_EQ(Read(1080).selection, 2);
    EXPECT_EQ(Read(1086).selection, 0);
    EXPECT_EQ(Read(1222).selection, 3);

    // A line saved before the count rule and clock were kept loads as it did: group 3's
    // reload option ran last, and 0.5 ms of 250 kHz reloads from 131.
    const std::string used = "TimerC2:0 1 1 0 0 1 1 0 1 1 0 \n";
    CTimerC2Page restored;
    Build(restored);
    restored.RestoreSettingsLine(used);
    EXPECT_EQ(SettingsLine(restored), "TimerC2:0 1 1 0 0 1 1 0 1 1 0 1 0 \n");
    EXPECT_EQ(m_owner.Rows(), (Rows{kTimer, kReload, kOutputOff, kInterval, kF8, Period("131")}));
    SavePageScreenshot(restored, "TimerC2Page", "timers");

    // With the reload radio checked either way, the rule the user's clicks chose last comes
    // back from the kept field: "Timer" clicked after "From 256" counts with count - 1.
    const struct {
        const char* kept;
        const char* period;
    } rules[] = {{"1 0", "131"}, {"0 0", "124"}};
    for (const auto& rule : rules) {
        CTimerC2Page page;
        Build(page);
        const std::string saved = std::string("TimerC2:0 1 1 0 0 1 1 0 1 1 0 ") + rule.kept + " \n";
        page.RestoreSettingsLine(saved);
        EXPECT_EQ(SettingsLine(page), saved);
        EXPECT_EQ(m_owner.Rows(),
                  (Rows{kTimer, kReload, kOutputOff, kInterval, kF8, Period(rule.period)}))
            << rule.kept;
    }
}

TEST_F(TimerC2PageTest, ANewPartStartsInCountMinusOneModeOnTheMainClock)
{
    for (const UserAction& action : {Click(1009), Click(1064), Click(1068), Pick(1086, "fsub")})
        ASSERT_TRUE(Perform(m_page, action));
    EXPECT_TRUE(m_page.CountsDownFrom256());
    EXPECT_TRUE(m_page.CountsSubClock());
    m_page.DestroyWindow();
    Build(m_page);
    EXPECT_FALSE(m_page.CountsDownFrom256());
    EXPECT_FALSE(m_page.CountsSubClock());
}

// A group with the Clock page: its "clk" counts, the time is checked against the counts.
TEST(TimerC2ClockPageTest, TheClockPagesClockCountsAndTheByteIsHeld)
{
    CFixtureGroup group("TimerPagesTwo.ini");
    CTestBuilderOwner owner;
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);
    CClockPage clock;
    BuildClockParamList(clock, group.ConfigurationIndex("clock"), owner);
    owner.m_pClockPage = &clock;
    CTimerC2Page page;
    owner.m_curSel = 0;
    owner.m_pages[0] = &page;
    page.ClearPageData();
    BuildTimerC2ParamList(page, group.ConfigurationIndex("Timer C2"), owner);
    const struct {
        UserAction action;
        Texts period;
    } steps[] = {
        // 125 kHz, limits of 1 to 256 taken as milliseconds, cut where the byte ends.
        {Click(1009), Period("INVALID_MIN", "Period out of range. 1.0000ms < Period < 2.0519ms")},
        {Pick(1222, "1.024"), Period("127")},
        {Pick(1222, "2"), Period("249")},
        // Through div=8: 2 ms is 31.25 counts.
        {Pick(1086, "f8"), Period("30")},
        // The sub clock item has no Clock2 page to count: its "subdiv" is no divisor here.
        {Pick(1086, "fsub"), Period("249")},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(Perform(page, step.action));
        EXPECT_EQ(owner.Rows().back(), step.period) << step.action.id << step.action.text;
    }
    EXPECT_FALSE(page.CountsSubClock());
}

} // namespace
