#include "pages/timers/TimerSPage.h"

#include "definitions/ClockBuilders.h"
#include "definitions/TestBuilderOwner.h"
#include "definitions/TimerBuilders.h"
#include "generate/InitBody.h"
#include "pages/system/ClockPage.h"
#include "platform/TestDriver.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Timer S page as the set-up page leaves it after its entry is selected: built with the
// group's Clock page (20 MHz), its head handler run by the builder.
class TimerSPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        BuildClockParamList(m_clock, m_group.ConfigurationIndex("clock"), m_owner);
        m_clock.RefreshPage();
        m_owner.m_pClockPage = &m_clock;
        m_owner.m_curSel = 1;
        m_owner.m_pages[1] = &m_page;
        BuildTimerSParamList(m_page, m_group.ConfigurationIndex("Timer S"), m_owner);
    }

    ControlState Read(int id) { return TestDriver::ReadControl(m_page, id); }

    CFixtureGroup m_group{"TimerSPages.ini"};
    CTestBuilderOwner m_owner;
    CClockPage m_clock;
    CTimerSPage m_page;
};

struct Step {
    std::string what;
    UserAction action;
    Rows listed;
    std::string settings;
};

const Texts kStart = {"g1st=0", "//Software start"};
const Texts kClock = {"g1ck=0", "//Count clock f1"};
const Texts kSelected0 = {"g1chs=0", "//Channel 0 selected"};

TEST_F(TimerSPageTest, TheUserSetsUpAChannelItsModeAndItsTimes)
{
    // Not used: every control is disabled and nothing is listed.
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_FALSE(Read(1222).enabled);

    const std::vector<Step> steps = {
        {"using the timer writes every control's first choice for channel 0",
         Click(1009),
         {kStart,
          {"fsc0=0", "//Channel 0 output off"},
          kClock,
          {"cts00=0", "//Channel 0 Keep"},
          {"df00=0", "//Channel 0 None"},
          {"mod00=0", "//Channel 0 Compare"},
          {"g1dv=0", "//Base timer divider"},
          {"g1po0=10000", "//Compare count"},
          kSelected0},
         "TimerS:0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 \n"},
        {"another channel writes its own registers and leaves none of channel 0's",
         Pick(1086, "Channel 1"),
         {kStart,
          {"fsc1=0", "//Channel 1 output off"},
          kClock,
          {"cts01=0", "//Channel 1 Keep"},
          {"df01=0", "//Channel 1 None"},
          {"mod01=0", "//Channel 1 Compare"},
          {"g1dv=0", "//Base timer divider"},
          {"g1po1=10000", "//Compare count"},
          {"g1chs=1", "//Channel 1 selected"}},
         "TimerS:0 1 1 0 1 0 1 0 1 0 0 1 0 0 0 0 0 0 0 \n"},
        {"back on channel 0, PWM shows the pair, whose two times become counts",
         Pick(1321, "PWM"),
         {},
         ""},
        {"a rise after the fall marks both times",
         Pick(1297, "2"),
         {kStart,
          {"fsc0=0", "//Channel 0 output off"},
          kClock,
          {"cts00=0", "//Channel 0 Keep"},
          {"df00=0", "//Channel 0 None"},
          {"mod00=1", "//Channel 0 PWM"},
          {"g1dv=0", "//Base timer divider"},
          {"g1po0=NULL", "//Rise after fall"},
          {"g1po1=NULL", "//Fall before rise"},
          kSelected0},
         "TimerS:0 1 1 0 1 0 1 0 1 0 0 0 0 0 1 0 2 0 0 \n"},
        {"a divider of 3 counts a quarter of the clock", Type(1222, "3"), {}, ""},
        {"so 0.5 ms and 1 ms are 2500 and 5000 counts",
         Pick(1297, "0.5"),
         {kStart,
          {"fsc0=0", "//Channel 0 output off"},
          kClock,
          {"cts00=0", "//Channel 0 Keep"},
          {"df00=0", "//Channel 0 None"},
          {"mod00=1", "//Channel 0 PWM"},
          {"g1dv=3", "//Base timer divider"},
          {"g1po0=2500", "//Rise count"},
          {"g1po1=5000", "//Fall count"},
          kSelected0},
         "TimerS:0 1 1 0 1 0 1 0 1 0 0 0 0 0 1 0 0 0 3 \n"},
    };
    std::vector<Step> run = steps;
    // The PWM step picks channel 0 first.
    run.insert(run.begin() + 2, {"channel 0 again", Pick(1086, "Channel 0"), {}, ""});
    RunSteps<Step>(m_page, run, [&](const Step& step) {
        if (step.listed.empty())
            return;
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(SettingsLine(m_page), step.settings);
    });
    EXPECT_FALSE(Read(1305).visible);
    EXPECT_TRUE(Read(1297).visible);
    EXPECT_TRUE(Read(1299).visible);
    EXPECT_EQ(Read(1321).items, (Texts{"Compare", "PWM", "One shot"}));

    EXPECT_GT(SavePageScreenshot(m_page, "TimerS", "timers"), 1);
    const auto kind =
        std::find_if(kInitBlockKinds.begin(), kInitBlockKinds.end(),
                     [](const InitBlockKind& k) { return k.type == PageType::TimerS; });
    // Generate writes each register once, in the sort order first.
    EXPECT_EQ(BuildPageSection(m_page, kind->parts),
              "\n\n\tTimer S\n"
              "\t//Started by software\n"
              "\t//The channel drives its PWM output\n\n"
              "\tg1ck=0;                                  //Count clock f1\n"
              "\tg1dv=3;                                  //Base timer divider\n"
              "\tg1st=0;                                  //Software start\n"
              "\tg1chs=0;                                 //Channel 0 selected\n"
              "\tg1po0=2500;                              //Rise count\n"
              "\tcts00=0;                                 //Channel 0 Keep\n"
              "\tdf00=0;                                  //Channel 0 None\n"
              "\tmod00=1;                                 //Channel 0 PWM\n"
              "\tfsc0=0;                                  //Channel 0 output off\n"
              "\tg1po1=5000;                              //Fall count\n"
              "\t");

    // Channel 1 offers only the modes its mask admits.
    Perform(m_page, Pick(1086, "Channel 1"));
    EXPECT_EQ(Read(1321).items, (Texts{"Compare", "One shot"}));
}

TEST_F(TimerSPageTest, ASavedLineRestoresTheSameChoicesAndStatements)
{
    for (const UserAction& action : {Click(1009), Pick(1086, "Channel 2"), Click(1070), Click(1077),
                                     Pick(1208, "Toggle"), Type(1222, "007")})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string line = SettingsLine(m_page);
    EXPECT_EQ(line, "TimerS:0 1 1 0 0 1 0 1 1 0 0 2 3 0 0 0 0 0 007 \n");
    const Rows before = Slots(m_page);

    CTimerSPage restored;
    m_owner.m_pages[1] = &restored;
    BuildTimerSParamList(restored, m_group.ConfigurationIndex("Timer S"), m_owner);
    restored.RestoreSettingsLine(line);
    EXPECT_EQ(SettingsLine(restored), line);
    EXPECT_EQ(Listed(Slots(restored)), Listed(before));
}

TEST_F(TimerSPageTest, TheRadioShowMasksHideAPairsFrameButNeverShowItAgain)
{
    int row = 0; // Radiobox_1's row
    while (row < 64 && m_page.m_dbTable.Get(row, 0) != "Timer S")
        ++row;
    ASSERT_LT(row, 64);
    const auto visible = [&](std::initializer_list<int> ids) {
        std::string text;
        for (int id : ids)
            text += Read(id).visible ? 'S' : 'H';
        return text;
    };
    // "Used" hides the output pair and the time pair.
    m_page.m_dbTable.Set(row, 11, "SSHHSSSSSSSSSSSHH");
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_EQ(visible({1068, 1070, 1154, 1297, 1299, 1253, 1305, 1290}), "HHHHHHSS");
    // Shown again, the radios come back without their frame; the pair's frame stays hidden.
    m_page.m_dbTable.Set(row, 10, "SSSSSSSSSSSSSSSSS");
    ASSERT_TRUE(Perform(m_page, Click(1008)));
    EXPECT_EQ(visible({1068, 1070, 1154, 1297, 1299, 1253, 1305, 1290}), "SSHSSHSS");
    // The mode list's show mask decides the pair's frame from both lists.
    m_page.m_dbTable.Set(row, 11, "SSSSSSSSSSSSSSSSS");
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    ASSERT_TRUE(Perform(m_page, Pick(1321, "PWM")));
    EXPECT_EQ(visible({1297, 1299, 1253, 1305, 1290, 1196}), "SSSHHH");
}

} // namespace
