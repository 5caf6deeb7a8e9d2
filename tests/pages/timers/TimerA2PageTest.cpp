/*
 * Drives the Timer A2 page through the test driver and compares what the owner lists, what the
 * page's slots hold, its extra comment and its saved settings line against fixed values.
 * TimerA2PageTest sets the family flag and both clock globals before the shared fixture builds the
 * page, so every time in the expected comments comes from 10 MHz or 32768 Hz. Two tests put a
 * Timer A page beside it under the owner, because that page's third channel saves under the same
 * TimerA2 tag. TimerA2HeadTest builds from another definition file, outside the third family, and
 * leaves building to each test.
 */
#include "pages/timers/TimerA2Page.h"

#include "app/FamilyFlags.h"
#include "definitions/TimerBuilders.h"
#include "driver/TestDriver.h"
#include "pages/frame/ClockValue.h"
#include "pages/timers/TimerAPage.h"
#include "pages/timers/TimerPageFixture.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The third family's Timer A2 page as the set-up page leaves it once its entry is
// selected: built, its head handler run as a replay of its line runs it; the main clock
// 10 MHz, the sub clock 32768 Hz.
class TimerA2PageTest : public TimerPageFixture<CTimerA2Page> {
protected:
    TimerA2PageTest() : TimerPageFixture(BuildTimerA2ParamList, "TimerA2", "TimerPages.ini", 0) {}

    // The globals are written before the base SetUp, so the build and the head handler's replay
    // already see the third family and both clocks.
    void SetUp() override
    {
        g_bQuendGroup = 1;
        g_mainClockHz = 10000000;
        g_subClockHz = 32768;
        TimerPageFixture::SetUp();
    }
    // The family flag and the clocks are globals, so they are zeroed here to keep them from
    // carrying into later tests.
    void TearDown() override
    {
        g_bQuendGroup = 0;
        g_mainClockHz = 0;
        g_subClockHz = 0;
    }
};

struct Step {
    std::string what;
    UserAction action;
    Rows listed;
};

// Rows shared by several expectations, each a statement with the comment the owner lists beside
// it.
const Texts kOff = {"taoe=0", "//Output off"};
const Texts kOn = {"taoe=1", "//Output on"};
const Texts kInterval = {"tamr=0", "//Interval timer"};
// This source row keeps its 0.20ms comment even after the third step changes the reload value to
// 80, so the overflow time is not taken from the reload row.
const Texts kBy8 = {"tacs=0", "//Count source f/8, Overflow times = 0.20ms"};
const Texts kClockOutput = {"tamr=2", "//System clock output"};
const Texts kSubclockOutput = {"tamr=3", "//Subclock output"};

TEST_F(TimerA2PageTest, EachModeTellsTheTimeOfItsLists)
{
    EXPECT_EQ(SettingsLine(m_page), "TimerA2:1 0 1 0 0 0 0 0 0 0 \n");
    // Each clock output comment is one period of the divided clock: f/32 of 10 MHz is 312.5 kHz,
    // 3.2us, and f/4 is 0.4us; fC/32 of 32768 Hz is 1024 Hz, about 977us, and fC/16 is 2048 Hz,
    // about 488us.
    const std::vector<Step> steps = {
        {"using the timer", Click(1009), {kOff, kInterval, kBy8, {"ta=20", "//Reload value"}}},
        {"the interval timer's count source",
         Pick(1086, "Divide by 8"),
         {kOff, kInterval, kBy8, {"ta=20", "//Reload value"}}},
        {"a reload value of the sorted list",
         Pick(1222, "80"),
         {kOff, kInterval, kBy8, {"ta=80", "//Reload value"}}},
        {"system clock output presets the output on",
         Pick(1080, "System Clock output"),
         {kOn, kClockOutput, {"tcko=0", "//f/32, Clock cycle = 3.2us"}}},
        {"its divisor",
         Pick(1208, "Divide by 4"),
         {kOn, kClockOutput, {"tcko=3", "//f/4, Clock cycle = 0.4us"}}},
        {"sub clock output keeps the first output radio and opens both",
         Pick(1080, "Subclock output"),
         {kOff, kSubclockOutput, {"tsco=0", "//fC/32, Clock cycle = 977us"}}},
        {"its divisor",
         Pick(1321, "Divide by 16"),
         {kOff, kSubclockOutput, {"tsco=1", "//fC/16, Clock cycle = 488us"}}},
        {"the real time clock closes the output and the reload value",
         Pick(1080, "Real time clock"),
         {{"tamr=1", "//Real time clock"}, {"rtcp=0", "//Half second"}}},
    };
    // The check compares the owner's whole list with the step's rows, so rows that must vanish,
    // such as the output and reload rows under the real time clock, are checked as well.
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // A disabled reload box writes its marker, which the list leaves out; the build's "Not
    // used" wrote it first.
    EXPECT_EQ(Slots(m_page), (Rows{{"ta=NULL", "//No reload value"},
                                   kOff,
                                   {"tamr=1", "//Real time clock"},
                                   kBy8,
                                   {"tcko=3", "//f/4, Clock cycle = 0.4us"},
                                   {"tsco=1", "//fC/16, Clock cycle = 488us"},
                                   {"rtcp=0", "//Half second"}}));
    // The last pick raised the real time clock mode; ClearPageData below must drop it back to
    // nullopt and empty the combo captions too.
    EXPECT_EQ(m_page.RaisedMode(), std::optional<TimerA2Mode>(TimerA2Mode::RealTimeClock));
    std::string rules;
    m_page.BuildExtraComment(rules);
    EXPECT_EQ(rules, "TA_RTC");
    // Against the line right after the build only the first radio pair and the mode list have
    // moved.
    EXPECT_EQ(SettingsLine(m_page), "TimerA2:0 1 1 0 1 0 0 0 0 0 \n");

    m_page.ClearPageData();
    EXPECT_EQ(m_page.RaisedMode(), std::nullopt);
    EXPECT_EQ(m_page.m_strComboboxCaption, (std::map<int, std::string>{}));
}

// The Timer A page sits in the owner's second slot and is selected while it is built; its lines
// are read with channel 2, the third channel, which also writes the TimerA2 tag.
TEST_F(TimerA2PageTest, TheThirdTimerAPageAndThisPageReadTheirOwnLineOfOneTag)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "System Clock output"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "Divide by 8"));
    const std::string timerA2Line = SettingsLine(m_page);
    EXPECT_EQ(timerA2Line, "TimerA2:0 1 0 1 2 0 2 0 0 0 \n");

    CTimerAPage timerA;
    m_owner.m_curSel = 1;
    m_owner.m_pages[1] = &timerA;
    BuildTimerAParamList(timerA, m_group.ConfigurationIndex("Timer A1"), m_owner);
    // A period of 1 and an events text of 200 make the Timer A line differ from both this page's
    // line and what its own build would write.
    ASSERT_TRUE(TestDriver::PickItem(timerA, 1222, "1"));
    ASSERT_TRUE(TestDriver::TypeText(timerA, 1309, "200"));
    const std::string timerALine = SettingsLine(timerA, 2);
    EXPECT_EQ(timerALine, "TimerA2:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 1 0 200 0 0  \n");

    // The array page's lines stand first in a saved text, the single page's after them.
    const std::string saved = "TimerA0:0 1  \n" + timerALine + timerA2Line;
    // The Timer A page restores first from the whole text; the leading TimerA0 line and this
    // page's TimerA2 line must both leave channel 2 as it was saved.
    CTimerAPage restoredA;
    m_owner.m_pages[1] = &restoredA;
    BuildTimerAParamList(restoredA, m_group.ConfigurationIndex("Timer A1"), m_owner);
    restoredA.RestoreSettingsLine(saved, 2);
    EXPECT_EQ(SettingsLine(restoredA, 2), timerALine);

    // Slot 0 is selected again and given the new page before it is built, so the restored page
    // takes the fixture page's place.
    CTimerA2Page restoredA2;
    m_owner.m_curSel = 0;
    m_owner.m_pages[0] = &restoredA2;
    Build(restoredA2);
    restoredA2.RestoreSettingsLine(saved);
    EXPECT_EQ(SettingsLine(restoredA2), timerA2Line);
    EXPECT_EQ(m_owner.Rows(), (Rows{kOn, kClockOutput, {"tcko=2", "//f/8, Clock cycle = 0.8us"}}));
    SavePageScreenshot(restoredA2, "TimerA2Page", "timers");
}

// Both lines carry the TimerA2 tag but differ in length: ten numbers from this page, twenty-five
// numbers and a text from the Timer A channel. Each page, given only the other's line, must keep
// the line its build produced.
TEST_F(TimerA2PageTest, ALoneLineOfTheSharedTagIsReadOnlyByThePageThatWroteIt)
{
    const std::string timerALine =
        "TimerA2:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 1 0 200 0 0  \n";
    const std::string timerA2Line = "TimerA2:0 1 0 1 2 0 2 0 0 0 \n";
    const std::string fresh = SettingsLine(m_page);

    // The Timer A2 page saved alone: the third Timer A page keeps what its build gave it.
    CTimerAPage timerA;
    m_owner.m_curSel = 1;
    m_owner.m_pages[1] = &timerA;
    BuildTimerAParamList(timerA, m_group.ConfigurationIndex("Timer A1"), m_owner);
    const std::string built = SettingsLine(timerA, 2);
    timerA.RestoreSettingsLine("TimerA0:0 1  \n" + timerA2Line, 2);
    EXPECT_EQ(SettingsLine(timerA, 2), built);
    timerA.RestoreSettingsLine(timerALine, 2);
    EXPECT_EQ(SettingsLine(timerA, 2), timerALine);

    // The third Timer A page saved alone: this page keeps what its build gave it.
    m_owner.m_curSel = 0;
    m_owner.m_pages[0] = &m_page;
    // The PWM line after the Timer A line shows that lines of other tags around it are passed over
    // as well.
    m_page.RestoreSettingsLine("TimerA0:0 1  \n" + timerALine + "PWM:1 0 1 0 2 3  \n");
    EXPECT_EQ(SettingsLine(m_page), fresh);
    m_page.RestoreSettingsLine(timerA2Line);
    EXPECT_EQ(SettingsLine(m_page), timerA2Line);
}

// A page outside the third family built from one of the blocks whose first group decides
// what the output group may do.
class TimerA2HeadTest : public TimerPageFixture<CTimerA2Page> {
protected:
    // The blocks come from TimerAAudit.ini instead of the page definitions the other fixtures
    // read.
    TimerA2HeadTest() : TimerPageFixture(BuildTimerA2ParamList, "TimerA2", "TimerAAudit.ini", 0) {}

    // Only the owner is created; without the base SetUp no page is built, so each test builds its
    // page with the configuration it needs.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(CreateOwner()); }
};

TEST_F(TimerA2HeadTest, WhileTheFirstGroupIsLockedTheOutputIsNeitherListedNorGenerated)
{
    Build(m_page);
    // Both radios of the first group start disabled, which is the lock the test name refers to.
    ASSERT_FALSE(TestDriver::ReadControl(m_page, 1008).enabled);
    ASSERT_FALSE(TestDriver::ReadControl(m_page, 1009).enabled);

    // The mode's preset runs the output group, whose radios are enabled.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Interval timer"));
    EXPECT_TRUE(TestDriver::ReadControl(m_page, 1062).enabled);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"tamr=0", "//Interval timer"}}));
    // The slots keep the output-off statement that the preset's run of the output group wrote,
    // though the owner lists only the mode.
    EXPECT_EQ(Slots(m_page), (Rows{{"tamr=0", "//Interval timer"}, kOff}));
    // The first group gives no active name, in line with its absence from the owner's rows.
    EXPECT_EQ(m_page.m_activeParamNames[0], "");
}

TEST_F(TimerA2HeadTest, ModePresetsAndTheFirstGroupsMasksOutsideTheThirdFamily)
{
    // A new part: no mode of an earlier one is raised.
    m_page.ClearPageData();
    // A separate configuration of the audit file whose mode options carry the output presets the
    // steps below exercise.
    Build(m_page, "TimerA2 Presets");
    const Texts interval = {"tamr=0", "//Interval timer"};
    const std::vector<Step> steps = {
        {"the channel's mask locks the reload box on its first sorted item",
         Click(1009),
         {kOff, interval}},
        {"the output on", Click(1064), {kOn, interval}},
        {"an empty preset leaves the output",
         Pick(1080, "Real time clock"),
         {kOn, {"tamr=1", "//Real time clock"}}},
        {"\"00\" changes no radio", Pick(1080, "Interval timer"), {kOn, interval}},
        {"\"11\" checks the first radio and keeps both open",
         Pick(1080, "Subclock output"),
         {kOff, {"tamr=3", "//Subclock output"}}},
        {"an empty mask of the first option changes nothing",
         Click(1008),
         {kOff, {"tamr=3", "//Subclock output"}}},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    // The reload box stays locked on its first sorted item, 20, and its slot below holds the NULL
    // marker, unlisted; both output radios remain enabled under the subclock preset.
    EXPECT_FALSE(TestDriver::ReadControl(m_page, 1222).enabled);
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1222).text, "20");
    EXPECT_TRUE(TestDriver::ReadControl(m_page, 1062).enabled);
    EXPECT_TRUE(TestDriver::ReadControl(m_page, 1064).enabled);
    EXPECT_EQ(Slots(m_page),
              (Rows{kOff, {"tamr=3", "//Subclock output"}, {"ta=NULL", "//No reload value"}}));
    // Outside the third family no mode is raised.
    EXPECT_EQ(m_page.RaisedMode(), std::nullopt);
}

} // namespace
