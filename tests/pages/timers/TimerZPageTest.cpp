/*
 * Tests the Timer Z page in a group without a clock page, so every count below is taken at 125
 * kHz. The builder spreads one ordered list over the page's combo boxes by position. Handlers
 * write rows that the owner lists. The tests walk through mode and source picks, typed periods,
 * masks that disable radio buttons and lists, tooltips, the titles that search a prescaler pair,
 * and a settings line restored and saved again byte for byte.
 */
#include "pages/timers/TimerZPage.h"

#include "definitions/TimerBuilders.h"
#include "driver/TestDriver.h"
#include "pages/timers/TimerPageFixture.h"
#include "platform/ComboBox.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A Timer Z page of a group without clock page (125 kHz), as the set-up page leaves it
// once its entry is selected: built, no handler run.
class TimerZPageTest : public TimerPageFixture<CTimerZPage> {
protected:
    TimerZPageTest() : TimerPageFixture(BuildTimerZParamList, "Timer Z", "TimerPagesTwo.ini", 0)
    {
        m_clearPage = true;
    }
};

// One user action and the full rows expected afterwards.
struct Step {
    std::string what;
    UserAction action;
    Rows listed;
};

const Texts kStopped = {"TMZ.TSTART=0", "//Count stopped"};
const Texts kHigh = {"TMZ.TOPL=0", "//Output starts high"};
const Texts kRising = {"TMZ.INOSEG=0", "//Rising trigger"};
const Texts kPin1 = {"TMZ.PIN=0", "//Pin P1"};
const Texts kRisingCount = {"TMZ.EDG=0", "//Rising count"};
// The shared prescaler row comes first in the block of period rows that every step appends.
const Texts kPrescaler = {"TMZ.PRS=3", "//Period prescaler"};

TEST_F(TimerZPageTest, TheBuilderHandsTheOneListOutByPositionAndCounts)
{
    EXPECT_EQ(Items(1080), (Texts{"Timer", "Pulse", "One-shot", "PWM one-shot"}));
    EXPECT_EQ(Items(1086), (Texts{"f1", "f8", "f2", "fOCO"}));
    EXPECT_EQ(Items(1222), (Texts{"1", "2", "5", "10", "3"}));
    // "9" and "0.01" are presets the page offers but rejects as above and below its range, as the
    // typed table below shows.
    EXPECT_EQ(Items(1286), (Texts{"2", "9", "0.01"}));
    EXPECT_EQ(Items(1288), (Texts{"1.5"}));
    EXPECT_EQ(Items(1297), (Texts{"1"}));
    EXPECT_EQ(Items(1299), (Texts{"2"}));
    for (int id : {1008, 1062, 1068, 1076, 1081, 1095})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
    EXPECT_EQ(Read(1113).text, "Both");
    EXPECT_TRUE(Read(1297).enabled);
    EXPECT_FALSE(Read(1299).enabled);
    // Before any handler runs, only the stopped-count row is listed.
    EXPECT_EQ(m_owner.Rows(), (Rows{kStopped}));
}

TEST_F(TimerZPageTest, TheUserSetsUpTheModeTheSourceAndThePeriods)
{
    const Texts timerMode = {"tmod0_trbmr=0,tmod1_trbmr=0", "//Timer mode"};
    const Texts f1 = {"TMZ.TCK=0", "//Count f1"};
    const Texts f8 = {"TMZ.TCK=1", "//Count f8"};
    // 125 kHz: 2 ms of 4 clock periods is 61.5 counts, 1.5 ms 45.875; the share is what
    // the cut count achieves. Both pairs share one prescaler, listed once.
    const Rows periods = {kPrescaler,
                          {"TMZ.PA=61", "Period 99%"},
                          {"TMZ.PB=45", "Period 98%"},
                          {"TMZ.SA=30", "Share 99%"},
                          {"TMZ.SB=61", "Share 99%"}};
    // Appends the unchanged period block to each step's head rows, so each step only spells out
    // what its action touches.
    const auto with = [&](Rows head) {
        head.insert(head.end(), periods.begin(), periods.end());
        return head;
    };
    // 10 ms is 1250 counts, split as 250 x 5 and written as 249 and 4. Under f8 the clock is 15625
    // Hz, so 10 ms is 156.25 counts: the cut 156 gives 155 and a single pass gives 0.
    const std::vector<Step> steps = {
        {"used: every handler runs; 1 ms of 125 kHz is 125 = 125 x 1 counts", Click(1009),
         with({kStopped,
               kHigh,
               kRising,
               kPin1,
               kRisingCount,
               timerMode,
               f1,
               {"TMZ.PRE=124", "//Prescaler pair"},
               {"TMZ.PR=0", "//Prescaler pair"}})},
        {"10 ms: 1250 = 250 x 5", Pick(1222, "10"),
         with({kStopped,
               kHigh,
               kRising,
               kPin1,
               kRisingCount,
               timerMode,
               f1,
               {"TMZ.PRE=249", "//Prescaler pair"},
               {"TMZ.PR=4", "//Prescaler pair"}})},
        {"f8 divides the pair's clock only: 156.25 counts", Pick(1086, "f8"),
         with({kStopped,
               kHigh,
               kRising,
               kPin1,
               kRisingCount,
               timerMode,
               f8,
               {"TMZ.PRE=155", "//Prescaler pair"},
               {"TMZ.PR=0", "//Prescaler pair"}})},
        {"a time that is not accepted", Pick(1222, "3"),
         with({kStopped,
               kHigh,
               kRising,
               kPin1,
               kRisingCount,
               timerMode,
               f8,
               {"TMZ.PRE=NULL", "//No pair"},
               {"TMZ.PR=NULL", "//No pair"}})},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });

    struct Period {
        std::string typed;
        Texts count;
    };
    // Out-of-range text is marked as above or below the limit. Malformed text, a comma decimal, or
    // blanks alone read as no value. Blanks around a valid number are accepted.
    const std::vector<Period> typed = {
        {"9", {"TMZ.PA=INVALID_MAX", "Period 0%"}}, {"0.01", {"TMZ.PA=INVALID_MIN", "Period 0%"}},
        {"1.5.2", {"TMZ.PA=NULL", "Period 0%"}},    {"1,5", {"TMZ.PA=NULL", "Period 0%"}},
        {"  ", {"TMZ.PA=NULL", "Period 0%"}},       {"", {"TMZ.PA=NULL", "Period 0%"}},
        {" 2 ", {"TMZ.PA=61", "Period 99%"}},
    };
    for (const Period& period : typed) {
        ASSERT_TRUE(Perform(m_page, Type(1286, period.typed)));
        // Index 10 is the first period row: nine head rows, then the prescaler, then this one.
        EXPECT_EQ(m_owner.Rows()[10], period.count) << period.typed;
    }
    // The last typed value " 2 " is saved as "2", so the line keeps no blanks.
    EXPECT_EQ(SettingsLine(m_page), "TimerZ:0 1 0 1 1 0 1 0 1 0 1 0 1 0 0 4 2 1.5 1 2 \n");
    std::string rules;
    m_page.BuildExtraComment(rules);
    EXPECT_EQ(rules, "PERIOD3()\nPERIOD3()");
}

TEST_F(TimerZPageTest, TheOutputLabelsFollowTheModeLine)
{
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    struct Mode {
        std::string item;
        std::string first;
        std::string second;
    };
    const std::vector<Mode> modes = {
        {"PWM one-shot", "Output \"H\" Pulse", "Output \"L\" Pulse"},
        {"Pulse", "Initial high", "Initial low"},
        {"One-shot", "Output \"H\" Pulse", "Output \"L\" Pulse"},
        {"Timer", "Initial high", "Initial low"},
    };
    // The labels depend only on the chosen mode, so they flip back and forth as the modes
    // alternate.
    for (const Mode& mode : modes) {
        ASSERT_TRUE(Perform(m_page, Pick(1080, mode.item)));
        EXPECT_EQ(Read(1068).text, mode.first) << mode.item;
        EXPECT_EQ(Read(1070).text, mode.second) << mode.item;
    }
}

TEST_F(TimerZPageTest, TheMasksRuleTheThirdEdgeTheSettingListAndThePinGroup)
{
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    // The third edge radio writes the both-edges value 2 into row 4.
    ASSERT_TRUE(Perform(m_page, Click(1113)));
    EXPECT_EQ(m_owner.Rows()[4], (Texts{"TMZ.EDG=2", "//Both edges"}));
    // The mode list on its third item: the setting list's f2 mask disables the third edge
    // radio, which stays checked; its group then writes nothing.
    ASSERT_TRUE(Perform(m_page, Pick(1080, "One-shot")));
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f2")));
    EXPECT_FALSE(Read(1113).enabled);
    EXPECT_EQ(Read(1113).check, BST_CHECKED);
    EXPECT_EQ(Read(1095).check, BST_UNCHECKED);
    EXPECT_EQ(m_owner.Rows()[4], (Texts{"TMZ.EDG=2", "//Both edges"}));
    std::string rules;
    m_page.BuildExtraComment(rules);
    // The rules still name the both-edges choice, because the disabled button stays checked.
    EXPECT_EQ(rules, "EDG_B\n\tPERIOD3()\nPERIOD3()");

    // The falling trigger's mask "10" disables P2 and takes the group back to P1.
    ASSERT_TRUE(Perform(m_page, Click(1083)));
    EXPECT_EQ(m_owner.Rows()[3], (Texts{"TMZ.PIN=1", "//Pin P2"}));
    ASSERT_TRUE(Perform(m_page, Click(1077)));
    EXPECT_FALSE(Read(1083).enabled);
    EXPECT_EQ(Read(1081).check, BST_CHECKED);
    EXPECT_EQ(m_owner.Rows()[2], (Texts{"TMZ.INOSEG=1", "//Falling trigger"}));
    EXPECT_EQ(m_owner.Rows()[3], kPin1);

    // Not used: the head's mask disables everything and runs nothing, the lines stay.
    ASSERT_TRUE(Perform(m_page, Click(1008)));
    EXPECT_FALSE(Read(1222).enabled);
    EXPECT_FALSE(Read(1080).enabled);
    EXPECT_EQ(m_owner.Rows(), Rows{});
    // Rows are no longer listed, but the slots keep what was written last, here the f2 source from
    // above.
    EXPECT_EQ(Slots(m_page)[1], (Texts{"TMZ.TCK=2", "//Count f2"}));
}

// The page's controls show the tooltip texts 1 to 11; text 0 belongs to none of them.
TEST_F(TimerZPageTest, EachControlShowsTheTooltipOfItsGroupFromTextOne)
{
    const std::vector<std::pair<std::string, std::vector<int>>> tips = {
        {"Use", {1008, 1009}},
        {"Count", {1062, 1064}},
        {"Output", {1068, 1070}},
        {"Trigger", {1076, 1077}},
        {"Pin", {1081, 1083}},
        {"Edge", {1095, 1096, 1113}},
        {"Mode", {1080}},
        {"Source", {1086}},
        {"Prescaler", {1222}},
        {"Period", {1286, 1288}},
        {"Second period", {1297, 1299}},
    };
    // Each control is checked against its group's tip, so a control with a wrong or missing tip
    // fails on its own id.
    for (const auto& [tip, controls] : tips)
        for (int id : controls)
            EXPECT_EQ(Read(id).toolTip, tip) << id;
}

// The pair is searched on the two titles the database gives its Timer Z pages, letter
// case ignored; another title gives 0 and 0.
TEST_F(TimerZPageTest, OnlyTheTwoTimerZTitlesSearchAPair)
{
    struct Title {
        const char* configuration;
        Rows pair;
    };
    const std::vector<Title> titles = {
        {"timer rb", {{"TMZ.PRE=249", "//Prescaler pair"}, {"TMZ.PR=4", "//Prescaler pair"}}},
        {"Timer Q", {{"TMZ.PRE=0", "//Prescaler pair"}, {"TMZ.PR=0", "//Prescaler pair"}}},
    };
    for (const Title& title : titles) {
        CTimerZPage other;
        // Builds a fresh page from the named configuration, so only the title differs between the
        // two runs.
        Build(other, title.configuration);
        ASSERT_TRUE(Perform(other, Click(1009)));
        ASSERT_TRUE(Perform(other, Pick(1222, "10")));
        const Rows slots = Slots(other);
        // Slots 7 and 8 are the pair; the lower-case title still gives 10 ms as 249 and 4, while
        // the other title leaves both at 0.
        EXPECT_EQ(Rows(slots.begin() + 7, slots.begin() + 9), title.pair) << title.configuration;
    }
}

TEST_F(TimerZPageTest, ASavedLineRestoresAndSavesAgainByteForByte)
{
    const std::string line = "TimerZ:1 0 2 1 0 1 1 0 1 0 1 0 0 0 1 3 10 20 5 7 \n";
    // A Timer Y line placed first must be skipped; only the text after the TimerZ tag is read.
    m_page.RestoreSettingsLine("TimerY:1 0 0 1 1 0 1 0 1 0 0 1 2 3 10 20 \n" + line);
    EXPECT_EQ(SettingsLine(m_page), line);
    for (int id : {1008, 1064, 1068, 1076, 1081, 1113})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
    EXPECT_EQ(Read(1080).selection, 2);
    EXPECT_EQ(Read(1086).selection, 1);
    EXPECT_EQ(Read(1222).selection, 3);

    for (const UserAction& action : {Click(1009), Pick(1080, "Pulse"), Pick(1086, "fOCO"),
                                     Type(1286, "3"), Type(1288, ""), Click(1096)})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string used = SettingsLine(m_page);
    // The emptied box 1288 is saved as an empty field between "3" and "5".
    EXPECT_EQ(used, "TimerZ:0 1 1 3 0 1 1 0 1 0 1 0 0 1 0 3 3  5 7 \n");
    const Rows listed = m_owner.Rows();
    CTimerZPage restored;
    Build(restored);
    // Restoring into a second, freshly built page must reproduce both the line and the listed
    // rows.
    restored.RestoreSettingsLine(used);
    EXPECT_EQ(SettingsLine(restored), used);
    EXPECT_EQ(m_owner.Rows(), listed);
    SavePageScreenshot(restored, "TimerZPage", "timers");
}

} // namespace
