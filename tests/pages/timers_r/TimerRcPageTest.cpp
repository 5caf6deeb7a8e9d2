/*
 * Drives the Timer RC page, built with the group's Clock page at 20 MHz, through picks, clicks,
 * typing and direct mask calls. It checks the controls' state, the owner's rows, the saved
 * settings line, the rule comments, validation and the generated code. The timer, output compare
 * and PWM layouts share places on the page. The mode list 1080 switches between them, and Shown
 * applied to kSharedPlaces tells which controls hold those places. Expected rows are assembled
 * from kHead, a layout's own rows and kTail. Time boxes become register counts of the count
 * source's frequency, so a period of 1 ms at 20 MHz lists as TRCGRA=19999.
 */
#include "pages/timers_r/TimerRcPage.h"

#include "definitions/ClockBuilders.h"
#include "definitions/TimerRBuilders.h"
#include "generate/Snippets.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/system/ClockPage.h"
#include "pages/timers/TemplatePlaces.h"
#include "pages/timers_r/TimerRPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The Timer RC page of the fixture group, with the group's Clock page at 20 MHz.
class TimerRcPageTest : public TimerRPageFixture<CTimerRcPage> {
protected:
    // Links the clock before Build, so the time boxes are counted at 20 MHz from the page's first
    // listing.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CreateOwner());
        BuildClockParamList(m_clock, m_group.ConfigurationIndex("clock"), m_owner);
        m_owner.m_pClockPage = &m_clock;
        Build(BuildTimerRcParamList, "Timer RC");
    }

    // The ids of the controls that are shown, of those asked.
    std::vector<int> Shown(const std::vector<int>& ids)
    {
        // Keeps the asked ids in their given order, so expectations follow kSharedPlaces' order.
        std::vector<int> shown;
        for (int id : ids)
            if (Read(id).visible)
                shown.push_back(id);
        return shown;
    }

    // Outlives every use in the test, so the pointer the owner and page hold stays valid.
    CClockPage m_clock;
};

// The groups common to every layout, then each layout's own rows.
const Rows kHead = {
    {"TRCMR.CTS=0", "//stopped"},
    {"TRCCR2.CSEL=0", "//no sync"},
};
// Rows that come after each layout's own rows, identical in all three layouts.
const Rows kTail = {
    {"TRCCR2.TCEG=1", "//event"},        {"TRCCR2.EDG=0", "//rising"},
    {"TRCCR2.ESRC=0", "//pin"},          {"TRCMR.STP=0", "//run"},
    {"TRCMR.DBG=0", "//run in debug"},   {"TRCIER.OVIE=0", "//no overflow irq"},
    {"TRCCR2.CKEG=1", "//count rising"}, {"TRCDF.DFCK=0", "//filter f1"},
    {"TRCCR1.INIT=0", "//init low"},     {"TRCPSR0.TRCIOBSEL=1", "//pin p0_2"},
};

// Concatenates the parts in order, so a layout reads head, own rows, then tail, just as the page
// lists them.
Rows Joined(std::initializer_list<Rows> parts)
{
    Rows rows;
    for (const Rows& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// In the timer layout, the four count boxes list as TRCCNTA to TRCCNTD, each 0.
const Rows kTimerLayout = Joined({kHead,
                                  {{"TRCCR1.TOA=0", "//A low"},
                                   {"TRCCR1.TOB=0", "//B low"},
                                   {"TRCCR1.TOC=0", "//C low"},
                                   {"TRCCR1.TOD=0", "//D low"},
                                   {"TRCIOR1.PIN=0", "//pin"},
                                   {"TRCMR.MODE=0", "//timer"},
                                   {"TRCCR1.TCK=0", "//f1"},
                                   {"TRCCR1.CCLR=0", "//free running"},
                                   {"TRCIOR0.EDG=0", "//rising edge"},
                                   {"TRCDF.DFA=0", "//no filter"},
                                   {"TRCMR.BFC=0", "//no buffer"},
                                   {"TRCIER.IMIEA=0", "//no interrupt"},
                                   {"TRCPSR0.TRCIOASEL=1", "//pin p0_0"},
                                   {"TRCCNTA=0", "//count a"},
                                   {"TRCCNTB=0", "//count b"},
                                   {"TRCCNTC=0", "//count c"},
                                   {"TRCCNTD=0", "//count d"}},
                                  kTail});

// Output A off takes the first match group away; the period and the three compare times
// are counted at 20 MHz.
const Rows kOutputCompareLayout = Joined({kHead,
                                          {{"TRCIOR1.PIN=0", "//pin"},
                                           {"TRCIOR0.IOB=0", "//B hold"},
                                           {"TRCIOR1.IOC=0", "//C hold"},
                                           {"TRCIOR1.IOD=0", "//D hold"},
                                           {"TRCOER.PTO=0", "//no ctrl"},
                                           {"TRCMR.MODE=1", "//output compare"},
                                           {"TRCCR1.TCK=0", "//f1"},
                                           {"TRCOER.EA=1", "//A off"},
                                           {"TRCOER.EB=1", "//B off"},
                                           {"TRCOER.EC=1", "//C off"},
                                           {"TRCOER.ED=1", "//D off"},
                                           {"TRCIER.IMIEA=0", "//no interrupt"},
                                           {"TRCPSR0.TRCIOASEL=1", "//pin p0_0"},
                                           {"TRCGRA=19999", "//period"},
                                           {"TRCGRB=9999", "//compare b"},
                                           {"TRCGRC=9999", "//compare c"},
                                           {"TRCGRD=9999", "//compare d"}},
                                          kTail});

// The mode list's PWM mask takes the count group away, the PWM C list's hands it back.
const Rows kPwmLayout = Joined({kHead,
                                {{"TRCIOR1.PIN=0", "//pin"},
                                 {"TRCCR1.TOA2=0", "//start low"},
                                 {"TRCCR2.POLB=0", "//pwm low"},
                                 {"TRCMR.MODE=2", "//pwm"},
                                 {"TRCCR1.TCK=0", "//f1"},
                                 {"TRCOER.PB=1", "//pwm B off"},
                                 {"TRCOER.PC=1", "//pwm C off"},
                                 {"TRCOER.PD=1", "//pwm D off"},
                                 {"TRCIER.IMIEA=0", "//no interrupt"},
                                 {"TRCPSR0.TRCIOASEL=1", "//pin p0_0"},
                                 {"TRCGRA=19999", "//period"},
                                 {"TRCWAIT=1999", "//wait"},
                                 {"TRCPWM=5999", "//pwm time"}},
                                kTail});

// 72 fields follow the tag: 45 states, then the ten box texts, then 17 states. The box texts are
// the four count boxes' 0s, the period 1.000, the three compare times 0.500, the wait 0.1 and the
// PWM time 0.2.
const std::string kFreshLine = "TimerRC:1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 "
                               "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1.000 0.500 0.500 0.500 "
                               "0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0  \n";

// Controls by the places they share.
const std::vector<int> kSharedPlaces = {
    1208, 1435,       // lists at 66, 0
    1319, 1082, 1091, // 66, 30
    1321, 1084, 1094, // 66, 60
    1231, 1087, 1089, // 66, 90
    1076, 1176, 1348, // first radios at 143, 0
    1081, 1529, 1379, // 143, 30
    1095, 1281,       // 143, 60
    1098, 1372,       // 143, 90
    1105, 1376,       // 143, 120
    1222, 1315,       // boxes at 215, 0
    1305, 1224, 1230, // 215, 30
    1309, 1332, 1339, // 215, 60
    1312, 1336,       // 215, 90
};

} // namespace

TEST_F(TimerRcPageTest, AFreshPageShowsTheTimerLayoutListsItsRegistersAndSavesItsLine)
{
    EXPECT_EQ(Read(1152).text, "Mode");
    EXPECT_EQ(Read(1294).text, "PWM Period");
    EXPECT_EQ(Read(1121).text, "counts");
    EXPECT_EQ(Read(1199).text, "ms");
    EXPECT_EQ(Read(1086).items, (Texts{"f1", "f2", "f4", "f8", "f32", "fOCO40M", "fOCO-F"}));
    // The boxes' presets stay apart from the item lists of lists 11 to 20.
    EXPECT_EQ(Read(1222).items, (Texts{"0", "100", "9999"}));
    EXPECT_EQ(Read(1315).items, (Texts{"1.000", "0.500", "3.277"}));
    EXPECT_EQ(Read(1339).items, (Texts{"0.2", "0.5"}));
    EXPECT_EQ(Read(1091).items, (Texts{"Off", "On"}));
    EXPECT_EQ(Read(1009).toolTip, "mode");
    EXPECT_EQ(Read(1380).toolTip, "pwm level");
    EXPECT_EQ(Read(1234).toolTip, "output pin");
    EXPECT_EQ(Read(1339).toolTip, "pwm time");
    EXPECT_EQ(Read(1383).toolTip, "event input");
    EXPECT_EQ(Read(1239).toolTip, "trigger");
    // Start flags: the trigger list is off; the event group's first radio is off, and its
    // handler has moved the check to the second.
    EXPECT_FALSE(Read(1239).enabled);
    EXPECT_FALSE(Read(1382).enabled);
    EXPECT_EQ(Read(1382).check, BST_UNCHECKED);
    EXPECT_EQ(Read(1383).check, BST_CHECKED);
    // On a fresh page, only the timer layout's controls hold the shared places.
    EXPECT_EQ(Shown(kSharedPlaces), (std::vector<int>{1208, 1319, 1321, 1231, 1076, 1081, 1095,
                                                      1098, 1105, 1222, 1305, 1309, 1312}));
    // The interrupt function texts stay off until the mode group's 1009 is clicked.
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_EQ(m_owner.Rows(), kTimerLayout);
    EXPECT_EQ(SettingsLine(m_page), kFreshLine);
    EXPECT_EQ(Comment(), "sync off\n\tfree\n\tirq off");
    std::string parameters;
    m_page.BuildExtraParameter(parameters);
    // The extra parameters set TRCMR.CTS and TRCIER.OVIE to 1, while the listed rows hold 0 for
    // both.
    EXPECT_EQ(parameters, "TRCMR.CTS=1\n\tTRCIER.OVIE=1\n\t");
    EXPECT_GE(SavePageScreenshot(m_page, "TimerRcPage", "timers_r"), 4);
}

// The frames down the page's left edge and along its bottom stand where the template
// places them, at the page's edge: the tab area keeps them off its border.
TEST_F(TimerRcPageTest, TheFramesAtTheLeftEdgeStandAtTheirTemplatePlaces)
{
    // The five left-edge frames stand in one column, 30 apart. Radio groups 16 to 21 put their
    // frames along the bottom at 150, 59 apart: group 16 at 0 and group 21 at 295.
    Places expected = {{1152, 0, 0, 64, 28},
                       {1153, 0, 90, 64, 28},
                       {1154, 0, 120, 64, 28},
                       {1168, 0, 30, 64, 28},
                       {1183, 0, 60, 64, 28}};
    for (int group = 16; group <= 21; ++group)
        expected.push_back({kRadioboxIds[group].frame, 59 * (group - 16), 150, 57, 28});
    // Sorted, then handed to PlacesOf; the places it reads back must match the list entry for
    // entry.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(PlacesOf(m_page, expected), expected);
}

TEST_F(TimerRcPageTest, TheModeListSwitchesTheLayoutsAtTheSharedPlaces)
{
    struct Step {
        std::string what;
        UserAction action;
        std::vector<int> shown;
        Rows listed;
    };
    // The steps run in a chain: output compare, then PWM, then back to the timer layout. The last
    // step must restore exactly the fresh page's shared places and rows.
    const std::vector<Step> steps = {
        {"output compare: its lists, match groups, period and compare times",
         Pick(1080, "Output compare"),
         {1435, 1082, 1084, 1087, 1176, 1529, 1281, 1372, 1376, 1315, 1224, 1332, 1336},
         kOutputCompareLayout},
        {"PWM: its lists, two groups, period, wait and PWM time",
         Pick(1080, "PWM"),
         {1091, 1094, 1089, 1348, 1379, 1315, 1230, 1339},
         kPwmLayout},
        {"back to the timer",
         Pick(1080, "Timer"),
         {1208, 1319, 1321, 1231, 1076, 1081, 1095, 1098, 1105, 1222, 1305, 1309, 1312},
         kTimerLayout},
    };
    // Numbers each layout's screenshot, so the three saves do not share a name.
    int shot = 0;
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Shown(kSharedPlaces), step.shown);
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_GE(
            SavePageScreenshot(m_page, "TimerRcPageLayout" + std::to_string(++shot), "timers_r"),
            4);
    });
    // A shared place's frames follow their controls.
    EXPECT_TRUE(Read(1209).visible);
    EXPECT_FALSE(Read(1450).visible);
    EXPECT_TRUE(Read(1151).visible);
    EXPECT_FALSE(Read(1178).visible);
    EXPECT_TRUE(Read(1121).visible);
    EXPECT_FALSE(Read(1199).visible);
}

TEST_F(TimerRcPageTest, TheModeGroupOpensTheInterruptTextsAndAppliesItsOwnMasks)
{
    // PWM is picked first, so the mode group's masks act on PWM's layout. The mode list keeps its
    // PWM item afterwards.
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM")));
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    // The interrupt mode keeps the last group's first radio only, and hides lists 19 and 20.
    EXPECT_TRUE(Read(1499).enabled);
    EXPECT_FALSE(Read(1500).enabled);
    EXPECT_FALSE(Read(1238).visible);
    EXPECT_FALSE(Read(1399).visible);
    EXPECT_FALSE(Read(1239).visible);
    // The mode list keeps its item: the layout is still PWM's.
    EXPECT_EQ(Read(1080).text, "PWM");
    EXPECT_EQ(Shown(kSharedPlaces),
              (std::vector<int>{1091, 1094, 1089, 1348, 1379, 1315, 1230, 1339}));
    // The interrupt mode adds the start-with-interrupt rule, and PWM's enabled period box adds the
    // period rule.
    EXPECT_EQ(Comment(), "sync off\n\tstart with interrupt\n\tperiod set\n\tirq off");
    EXPECT_EQ(SettingsLine(m_page),
              "TimerRC:0 1 2 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 "
              "0 0 0 0 0 0 0 0 0 0 0 1.000 0.500 0.500 0.500 0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 "
              "0 0  \n");
}

namespace {

// The rows of the registers given, in list order.
Rows RowsOf(const Rows& rows, const Texts& names)
{
    // Keeps rows in their list order. Adding "=" to the name makes the match exact, so TRCCR1.TOA
    // does not pick TRCCR1.TOA2 and div does not pick divs.
    Rows picked;
    for (const Texts& row : rows)
        for (const std::string& name : names)
            if (row.at(0).rfind(name + "=", 0) == 0)
                picked.push_back(row);
    return picked;
}

// One step on the boxes: its description, the action performed and the expected rows for the names
// the test picks.
struct BoxStep {
    std::string what;
    UserAction action;
    Rows rows;
};

} // namespace

TEST_F(TimerRcPageTest, ThePeriodAndTheCompareTimesBecomeCountsOfTheCountSource)
{
    // Output compare puts the period box 1315 and the compare boxes at the shared places.
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Output compare")));
    const Texts names = {"TRCCR1.TCK", "TRCGRA", "TRCGRB", "TRCGRC", "TRCGRD"};
    const std::string periodHint = "//period out of range, 0.000 <= Value <= ";
    // At 20 MHz, f1's largest time is 3.2768 ms, which is 65536 counts. A period of 0.4 ms is 8000
    // counts, giving TRCGRA=7999, and the 0.500 compare times are no longer below it. 0.3 ms gives
    // 5999. f8 counts 2.5 MHz, so the 5 ms period is 12500 counts (12499), 0.3 ms gives 749 and
    // 0.5 ms gives 1249. fOCO40M at 40 MHz bounds times at 1.6384 ms, and 0.3 ms gives 11999. The
    // preset 0.250 gives 5000 counts, listed as 4999.
    const std::vector<BoxStep> steps = {
        {"3.277 counts beyond the register: the hint ends at the largest count's own time",
         Type(1315, "3.277"),
         {{"TRCCR1.TCK=0", "//f1"},
          {"TRCGRA=INVALID_MAX", periodHint + "3.2768"},
          {"TRCGRB=9999", "//compare b"},
          {"TRCGRC=9999", "//compare c"},
          {"TRCGRD=9999", "//compare d"}}},
        {"a shorter period puts the compare times beyond it",
         Type(1315, "0.4"),
         {{"TRCCR1.TCK=0", "//f1"},
          {"TRCGRA=7999", "//period"},
          {"TRCGRB=INVALID_MAX", "//compare b out of range, 0.000 <= Value < 0.400"},
          {"TRCGRC=INVALID_MAX", "//compare c out of range, 0.000 <= Value < 0.400"},
          {"TRCGRD=INVALID_MAX", "//compare d out of range, 0.000 <= Value < 0.400"}}},
        {"a compare time below it",
         Type(1224, "0.3"),
         {{"TRCCR1.TCK=0", "//f1"},
          {"TRCGRA=7999", "//period"},
          {"TRCGRB=5999", "//compare b"},
          {"TRCGRC=INVALID_MAX", "//compare c out of range, 0.000 <= Value < 0.400"},
          {"TRCGRD=INVALID_MAX", "//compare d out of range, 0.000 <= Value < 0.400"}}},
        {"a malformed period is no count, yet bounds the times by what it reads",
         Type(1315, "1.2.3"),
         {{"TRCCR1.TCK=0", "//f1"},
          {"TRCGRA=NULL", periodHint + "3.2768"},
          {"TRCGRB=5999", "//compare b"},
          {"TRCGRC=9999", "//compare c"},
          {"TRCGRD=9999", "//compare d"}}},
        {"a period beyond the times' own bound leaves them that bound",
         Type(1315, "5"),
         {{"TRCCR1.TCK=0", "//f1"},
          {"TRCGRA=INVALID_MAX", periodHint + "3.2768"},
          {"TRCGRB=5999", "//compare b"},
          {"TRCGRC=9999", "//compare c"},
          {"TRCGRD=9999", "//compare d"}}},
        {"f8 counts an eighth as fast: every box again",
         Pick(1086, "f8"),
         {{"TRCCR1.TCK=3", "//f8"},
          {"TRCGRA=12499", "//period"},
          {"TRCGRB=749", "//compare b"},
          {"TRCGRC=1249", "//compare c"},
          {"TRCGRD=1249", "//compare d"}}},
        {"40 MHz whatever the clock pages say",
         Pick(1086, "fOCO40M"),
         {{"TRCCR1.TCK=5", "//fOCO40M"},
          {"TRCGRA=INVALID_MAX", periodHint + "1.6384"},
          {"TRCGRB=11999", "//compare b"},
          {"TRCGRC=19999", "//compare c"},
          {"TRCGRD=19999", "//compare d"}}},
        {"a divider of 0 counts nothing",
         Pick(1086, "fOCO-F"),
         {{"TRCCR1.TCK=6", "//fOCO-F"},
          {"TRCGRA=NULL", "//period out of range"},
          {"TRCGRB=NULL", "//compare b out of range"},
          {"TRCGRC=NULL", "//compare c out of range"},
          {"TRCGRD=NULL", "//compare d out of range"}}},
        {"back to f1",
         Pick(1086, "f1"),
         {{"TRCCR1.TCK=0", "//f1"},
          {"TRCGRA=INVALID_MAX", periodHint + "3.2768"},
          {"TRCGRB=5999", "//compare b"},
          {"TRCGRC=9999", "//compare c"},
          {"TRCGRD=9999", "//compare d"}}},
        {"typed a character at a time, the twentieth makes the text more than the box takes",
         Type(1224, "0.1" + std::string(17, '0')),
         {{"TRCCR1.TCK=0", "//f1"},
          {"TRCGRA=INVALID_MAX", periodHint + "3.2768"},
          {"TRCGRB=NULL", "//compare b out of range, 0.000 <= Value <= 3.2768"},
          {"TRCGRC=9999", "//compare c"},
          {"TRCGRD=9999", "//compare d"}}},
        {"a preset counts at once",
         Pick(1224, "0.250"),
         {{"TRCCR1.TCK=0", "//f1"},
          {"TRCGRA=INVALID_MAX", periodHint + "3.2768"},
          {"TRCGRB=4999", "//compare b"},
          {"TRCGRC=9999", "//compare c"},
          {"TRCGRD=9999", "//compare d"}}},
    };
    RunSteps<BoxStep>(m_page, steps, [&](const BoxStep& step) {
        EXPECT_EQ(RowsOf(m_owner.Rows(), names), step.rows);
    });
    // The last step's pick rebuilds the list, with TRCGRB's row as the current text.
    EXPECT_EQ(m_owner.m_currentTexts.back(), "TRCGRB=4999");
}

TEST_F(TimerRcPageTest, ThePwmTimeFollowsTheWaitTimeWithinThePeriod)
{
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM")));
    const Texts names = {"TRCGRA", "TRCWAIT", "TRCPWM"};
    // The PWM count is taken from the wait plus the PWM time: 0.1 + 0.2 ms = 0.3 ms = 6000 counts,
    // giving TRCPWM=5999, and the wait of 0.1 ms gives 1999. With a 1.000 ms period, the PWM time
    // must stay below 1.000 − 0.1 = 0.900. Once the period reads 5, beyond 3.2768, 0.1 + 0.9 = 1.0
    // ms counts as 19999.
    const std::vector<BoxStep> steps = {
        {"a wait time beyond the period",
         Type(1230, "1.5"),
         {{"TRCGRA=19999", "//period"},
          {"TRCWAIT=INVALID_MAX", "//wait out of range, 0.000 <= Value < 1.000"},
          {"TRCPWM=NULL", "//No valid Wait Time, 0.000 <= Value < (1.000 - Wait Time)"}}},
        {"a valid wait time again",
         Type(1230, "0.1"),
         {{"TRCGRA=19999", "//period"}, {"TRCWAIT=1999", "//wait"}, {"TRCPWM=5999", "//pwm time"}}},
        {"the PWM time up to the period less the wait, excluded",
         Type(1339, "0.900"),
         {{"TRCGRA=19999", "//period"},
          {"TRCWAIT=1999", "//wait"},
          {"TRCPWM=INVALID_MAX", "//pwm time out of range, 0.000 <= Value < 0.900"}}},
        {"a period beyond the box's times: the largest count's time bounds it",
         Type(1315, "5"),
         {{"TRCGRA=INVALID_MAX", "//period out of range, 0.000 <= Value <= 3.2768"},
          {"TRCWAIT=1999", "//wait"},
          {"TRCPWM=19999", "//pwm time"}}},
        {"a wait beyond its own times then",
         Type(1230, "4"),
         {{"TRCGRA=INVALID_MAX", "//period out of range, 0.000 <= Value <= 3.2768"},
          {"TRCWAIT=INVALID_MAX", "//wait out of range, 0.000 <= Value <= 3.2768"},
          {"TRCPWM=NULL", "//No valid Wait Time, 0.000 <= Value < (PWM Period - Wait Time)"}}},
    };
    RunSteps<BoxStep>(m_page, steps, [&](const BoxStep& step) {
        EXPECT_EQ(RowsOf(m_owner.Rows(), names), step.rows);
    });
}

TEST_F(TimerRcPageTest, TheCountBoxesTakeWholeNumbers)
{
    // The steps type into count box 1222, listed as TRCCNTA, in turn.
    const std::vector<BoxStep> steps = {
        {"leading zeros go", Type(1222, "0012"), {{"TRCCNTA=12", "//count a"}}},
        {"blanks go", Type(1222, " 12 "), {{"TRCCNTA=12", "//count a"}}},
        {"the maximum is inside", Type(1222, "9999"), {{"TRCCNTA=9999", "//count a"}}},
        {"a letter", Type(1222, "12a"), {{"TRCCNTA=NULL", "//count a out of range"}}},
        {"eleven digits",
         Type(1222, "12345678901"),
         {{"TRCCNTA=INVALID_MAX", "//count a out of range"}}},
        {"nothing", Type(1222, ""), {{"TRCCNTA=NULL", "//count a out of range"}}},
    };
    RunSteps<BoxStep>(m_page, steps, [&](const BoxStep& step) {
        EXPECT_EQ(RowsOf(m_owner.Rows(), {"TRCCNTA"}), step.rows);
    });
}

TEST_F(TimerRcPageTest, AnEnableMaskPairChecksTheFirstRadioAndDisablesWhereItSaysZero)
{
    struct Case {
        const char* mask;
        bool firstEnabled;
        bool secondEnabled;
    };
    const Case cases[] = {{"00", false, false},
                          {"10", true, false},
                          {"01", false, true},
                          {"11", true, true},
                          {"xy", true, true}};
    // Each case first clicks 1064, so the check starts on the second radio. A '0' for either radio
    // moves the check to 1062, even when 1062 itself is disabled as in "01". Characters other than
    // '0' leave a radio enabled, as "xy" shows. The mask is reset to "11" so the next case starts
    // with both radios on.
    for (const Case& c : cases) {
        ASSERT_TRUE(Perform(m_page, Click(1064)));
        m_page.ApplyPageEnableMask(c.mask, CTimerRcPage::MaskCaller::ModeGroup);
        const bool moved = c.mask[0] == '0' || c.mask[1] == '0';
        EXPECT_EQ(Read(1062).check, moved ? BST_CHECKED : BST_UNCHECKED) << c.mask;
        EXPECT_EQ(Read(1064).check, moved ? BST_UNCHECKED : BST_CHECKED) << c.mask;
        EXPECT_EQ(Read(1062).enabled, c.firstEnabled) << c.mask;
        EXPECT_EQ(Read(1064).enabled, c.secondEnabled) << c.mask;
        m_page.ApplyPageEnableMask("11", CTimerRcPage::MaskCaller::ModeGroup);
    }
}

TEST_F(TimerRcPageTest, AShowMaskPairShowsTheFrameWhileEitherRadioShows)
{
    struct Case {
        const char* mask;
        bool first;
        bool second;
        bool frame;
    };
    // Only 'S' shows a radio, and any other character hides it. The frame 1153 shows while either
    // of its radios does.
    const Case cases[] = {{"HS", false, true, true},
                          {"HH", false, false, false},
                          {"xy", false, false, false},
                          {"SH", true, false, true},
                          {"Sx", true, false, true}};
    for (const Case& c : cases) {
        m_page.ApplyPageShowMask(c.mask, CTimerRcPage::MaskCaller::ModeList);
        EXPECT_EQ(Read(1062).visible, c.first) << c.mask;
        EXPECT_EQ(Read(1064).visible, c.second) << c.mask;
        EXPECT_EQ(Read(1153).visible, c.frame) << c.mask;
    }
}

TEST_F(TimerRcPageTest, OnlyTheModeGroupsMasksReachTheModeList)
{
    // A mask of 70 '-' characters, with one '0' at index 28, the position that reaches the mode
    // list 1080.
    std::string mask(70, '-');
    mask[28] = '0';
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM")));
    // From the mode list's own caller the character is passed over. From the mode group, it
    // disables the list and puts it back to its first item, Timer.
    m_page.ApplyPageEnableMask(mask, CTimerRcPage::MaskCaller::ModeList);
    EXPECT_TRUE(Read(1080).enabled);
    EXPECT_EQ(Read(1080).text, "PWM");
    m_page.ApplyPageEnableMask(mask, CTimerRcPage::MaskCaller::ModeGroup);
    EXPECT_FALSE(Read(1080).enabled);
    EXPECT_EQ(Read(1080).text, "Timer");

    // The same index with 'H' hides the list only from the mode group, which also hides 1168.
    mask[28] = 'H';
    m_page.ApplyPageShowMask(mask, CTimerRcPage::MaskCaller::ModeList);
    EXPECT_TRUE(Read(1080).visible);
    m_page.ApplyPageShowMask(mask, CTimerRcPage::MaskCaller::ModeGroup);
    EXPECT_FALSE(Read(1080).visible);
    EXPECT_FALSE(Read(1168).visible);
}

TEST_F(TimerRcPageTest, AnEmptyModeListMaskReRunsEveryDependentUnderOneRefresh)
{
    // A slot changed behind the page's back is written again by its list's handler; the
    // list is not rebuilt meanwhile.
    for (std::string& line : m_page.m_paramLines)
        if (line == "TRCCR1.CCLR=0")
            line = "TRCCR1.CCLR=7";
    // Refreshing after the edit lists the altered CCLR=7 in the owner's rows. The empty mask then
    // rewrites the slot to 0 but leaves those rows as they were.
    m_page.RefreshParameterList("");
    const Rows before = m_owner.Rows();
    m_page.ApplyPageEnableMask("", CTimerRcPage::MaskCaller::ModeList);
    EXPECT_EQ(m_owner.Rows(), before);
    EXPECT_EQ(RowsOf(Slots(m_page), {"TRCCR1.CCLR"}), (Rows{{"TRCCR1.CCLR=0", "//free running"}}));

    // A pick of the mode list re-runs them all and rebuilds the list once, at its end.
    const std::size_t highlights = m_owner.m_currentTexts.size();
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Timer")));
    EXPECT_EQ(m_owner.m_currentTexts.size(), highlights + 1);
    EXPECT_EQ(m_owner.m_currentTexts.back(), "TRCMR.MODE=0");
    EXPECT_EQ(m_owner.Rows(), kTimerLayout);
}

TEST_F(TimerRcPageTest, TheLevelGroupsAndThePinGroupDecideWhetherTheOutputPinListIsUsable)
{
    struct Step {
        std::string what;
        UserAction action;
        bool pinList;
        Rows rows;
    };
    const Texts names = {"TRCCR1.TOA", "TRCIOR1.PIN", "TRCIER.IMIEA", "TRCPSR0.TRCIOASEL"};
    // The steps run in a chain on the timer layout, and each row set is picked by names.
    const std::vector<Step> steps = {
        {"the pin group's second option sets the pin list to its first item and off",
         Click(1107),
         false,
         {{"TRCCR1.TOA=0", "//A low"},
          {"TRCIOR1.PIN=1", "//no pin"},
          {"TRCIER.IMIEA=0", "//no interrupt"}}},
        {"a level group's code 1 brings the pin list back",
         Click(1077),
         true,
         {{"TRCCR1.TOA=1", "//A high"},
          {"TRCIOR1.PIN=1", "//no pin"},
          {"TRCIER.IMIEA=0", "//no interrupt"},
          {"TRCPSR0.TRCIOASEL=1", "//pin p0_0"}}},
        {"another pin",
         Pick(1234, "P0_1"),
         true,
         {{"TRCCR1.TOA=1", "//A high"},
          {"TRCIOR1.PIN=1", "//no pin"},
          {"TRCIER.IMIEA=0", "//no interrupt"},
          {"TRCPSR0.TRCIOASEL=2", "//pin p0_1"}}},
        {"all four codes 0 again",
         Click(1076),
         false,
         {{"TRCCR1.TOA=0", "//A low"},
          {"TRCIOR1.PIN=1", "//no pin"},
          {"TRCIER.IMIEA=0", "//no interrupt"}}},
        {"the pin group's first option enables it, with the pin it kept",
         Click(1105),
         true,
         {{"TRCCR1.TOA=0", "//A low"},
          {"TRCIOR1.PIN=0", "//pin"},
          {"TRCIER.IMIEA=0", "//no interrupt"},
          {"TRCPSR0.TRCIOASEL=2", "//pin p0_1"}}},
        {"the interrupt list turns the pin group off: the pin list goes with it",
         Pick(1092, "Compare A"),
         false,
         {{"TRCCR1.TOA=0", "//A low"}, {"TRCIER.IMIEA=1", "//compare A irq"}}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Read(1234).enabled, step.pinList);
        EXPECT_EQ(RowsOf(m_owner.Rows(), names), step.rows);
    });
    // After the interrupt list's pick, the pin list shows its first item and both pin-group radios
    // are off.
    EXPECT_EQ(Read(1234).text, "P0_0");
    EXPECT_FALSE(Read(1105).enabled);
    EXPECT_FALSE(Read(1107).enabled);
}

TEST_F(TimerRcPageTest, CodeRulesFollowTheGroupsListsAndBoxes)
{
    struct Step {
        std::string what;
        UserAction action;
        std::string comment;
    };
    // The steps run in a chain, and each expects the whole rule comment after its action.
    const std::vector<Step> steps = {
        {"the sync group's second option", Click(1070), "sync on\n\tfree\n\tirq off"},
        {"a list's rule takes the text at its item's column", Pick(1208, "Compare A"),
         "sync on\n\tclear\n\tirq off"},
        {"the buffer list turns the sync group off: its rule gives nothing", Pick(1231, "On"),
         "clear\n\tirq off"},
        // The buffer list is off in the PWM layout; PWM D's list gives the sync group back,
        // with the first radio the buffer list checked.
        {"the period box is on in the PWM layout", Pick(1080, "PWM"),
         "sync off\n\tperiod set\n\tirq off"},
        {"the condition holds while 1009 is checked", Click(1009),
         "sync off\n\tstart with interrupt\n\tperiod set\n\tirq off"},
        {"and only then", Click(1008), "sync off\n\tperiod set\n\tirq off"},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) { EXPECT_EQ(Comment(), step.comment); });
    // The rules are appended to what the caller passes.
    std::string text = "before";
    // Appends the rules after the caller's text, each after "\n\t".
    m_page.BuildExtraComment(text);
    EXPECT_EQ(text, "before\n\tsync off\n\tperiod set\n\tirq off");
}

TEST_F(TimerRcPageTest, TheCountSourcesSecondTextReplacesWhicheverItemWroteItBefore)
{
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Output compare")));
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f8")));
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f32")));
    // "divs" takes the slot of "div": no second count source is left to shadow it.
    EXPECT_EQ(RowsOf(Slots(m_page), {"div", "divs"}), (Rows{{"divs=32", "//f32"}}));
    // f32 counts 20 MHz / 32 = 625 kHz, so the 1.000 ms period is 625 counts, listed as 624.
    EXPECT_EQ(RowsOf(m_owner.Rows(), {"TRCCR1.TCK", "TRCGRA"}),
              (Rows{{"TRCCR1.TCK=4", "//f32"}, {"TRCGRA=624", "//period"}}));
    // f2 counts 10 MHz: 10000 counts give 9999, and "div" takes the slot back from "divs".
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f2")));
    EXPECT_EQ(RowsOf(Slots(m_page), {"div", "divs"}), (Rows{{"div=2", "//f2"}}));
    EXPECT_EQ(RowsOf(m_owner.Rows(), {"TRCCR1.TCK", "TRCGRA"}),
              (Rows{{"TRCCR1.TCK=1", "//f2"}, {"TRCGRA=9999", "//period"}}));
}

TEST_F(TimerRcPageTest, TheSettingsLineHoldsItsFieldsInOrderAndRestoresByteForByte)
{
    // 45 states, the ten box texts, 17 states, each followed by a blank.
    std::istringstream fields(kFreshLine.substr(std::string("TimerRC:").size()));
    std::vector<std::string> read;
    for (std::string field; fields >> field;)
        read.push_back(field);
    // 45 states, 10 box texts and 17 states make 72 fields.
    ASSERT_EQ(read.size(), 72u);
    EXPECT_EQ(std::vector<std::string>(read.begin() + 45, read.begin() + 55),
              (std::vector<std::string>{"0", "0", "0", "0", "1.000", "0.500", "0.500", "0.500",
                                        "0.1", "0.2"}));

    for (const UserAction& action :
         {Pick(1080, "PWM"), Type(1315, "2.5"), Type(1230, "0.3"), Type(1339, "0012"),
          Pick(1086, "f8"), Click(1070), Click(1009), Pick(1235, "Both"), Click(1385)})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string changed = SettingsLine(m_page);
    const Rows changedRows = m_owner.Rows();
    EXPECT_EQ(changed, "TimerRC:0 1 2 1 0 0 1 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
                       "3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2.5 0.500 0.500 0.500 0.3 0012 0 1 0 1 "
                       "1 0 1 0 1 0 1 0 1 0 0 0 0  \n");
    // f8 counts 2.5 MHz, so 2.5 ms is 6250 counts (6249) and 0.3 ms is 750 (749). The PWM time
    // "0012" reads as 12, which is not below 2.5 − 0.3 = 2.200.
    EXPECT_EQ(RowsOf(changedRows, {"TRCGRA", "TRCWAIT", "TRCPWM"}),
              (Rows{{"TRCGRA=6249", "//period"},
                    {"TRCWAIT=749", "//wait"},
                    {"TRCPWM=INVALID_MAX", "//pwm time out of range, 0.000 <= Value < 2.200"}}));

    // A text without the page's tag changes nothing.
    m_page.RestoreSettingsLine("TimerRA:1 0 0 1 0  \n");
    EXPECT_EQ(SettingsLine(m_page), changed);

    // Replayed in the line's order, the level lists come after the interrupt list: their
    // groups' code "0000" leaves the output pin list off, which the mode list's re-runs had
    // turned on again through the interrupt list.
    m_page.RestoreSettingsLine(kFreshLine);
    EXPECT_EQ(SettingsLine(m_page), kFreshLine);
    EXPECT_EQ(m_owner.Rows(), ChangedRows(kTimerLayout, {}, {"TRCPSR0.TRCIOASEL"}));

    // Of a text with several lines, only the line tagged TimerRC is taken; the others change
    // nothing.
    m_page.RestoreSettingsLine("Selection:1 2 3\n" + changed + "TimerRD:1 1\n");
    EXPECT_EQ(SettingsLine(m_page), changed);
    // Rebuilding the list must give back the rows recorded before the fresh line was restored.
    m_page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(), changedRows);
}

TEST_F(TimerRcPageTest, GenerationTakesTheActiveRegistersTheRulesAndTheInterruptTexts)
{
    EXPECT_EQ(ValidatedBoxesOnThePage(PageType::TimerRc), 10);
    EXPECT_EQ(InitBlockOf(PageType::TimerRc), 34);
    const PresentPages present = [this](PageType type) { return Present(PageType::TimerRc, type); };
    EXPECT_EQ(BuildHeaderBodyOf(present), "");
    // The header body stays empty until the mode group's 1009 is clicked in PWM's layout.
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM")));
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_EQ(BuildHeaderBodyOf(present),
              "\n\n#pragma interrupt _trc_isr(vect=7)\n\nvoid _trc_isr(void);");
    EXPECT_EQ(BuildFunctionBodiesOf(present), "\n\nvoid _trc_isr(void)\n{\n\t\n}");
    InitBodySource source;
    source.presentPages = present;
    std::string extra;
    // The active registers in slot order: the mode's first, as its list stored it before
    // re-running the others; the count source's "div" and the layouts' other registers are
    // not generated.
    const std::string lines[][2] = {
        {"TRCMR.MODE=2", "//pwm"},
        {"TRCMR.CTS=0", "//stopped"},
        {"TRCCR2.CSEL=0", "//no sync"},
        {"TRCPSR0.TRCIOASEL=1", "//pin p0_0"},
        {"TRCIOR1.PIN=0", "//pin"},
        {"TRCCR2.TCEG=1", "//event"},
        {"TRCCR2.EDG=0", "//rising"},
        {"TRCCR2.ESRC=0", "//pin"},
        {"TRCMR.STP=0", "//run"},
        {"TRCMR.DBG=0", "//run in debug"},
        {"TRCIER.OVIE=0", "//no overflow irq"},
        {"TRCCR1.TCK=0", "//f1"},
        {"TRCIER.IMIEA=0", "//no interrupt"},
        {"TRCCR2.CKEG=1", "//count rising"},
        {"TRCDF.DFCK=0", "//filter f1"},
        {"TRCCR1.INIT=0", "//init low"},
        {"TRCPSR0.TRCIOBSEL=1", "//pin p0_2"},
        {"TRCCR1.TOA2=0", "//start low"},
        {"TRCCR2.POLB=0", "//pwm low"},
        {"TRCGRA=19999", "//period"},
        {"TRCWAIT=1999", "//wait"},
        {"TRCPWM=5999", "//pwm time"},
        {"TRCOER.PB=1", "//pwm B off"},
        {"TRCOER.PC=1", "//pwm C off"},
        {"TRCOER.PD=1", "//pwm D off"},
    };
    // The expected body is the title and the four rules, then each active register line, then the
    // two extra parameters.
    std::string expected =
        "\n\n\tTimer RC\n\tsync off\n\tstart with interrupt\n\tperiod set\n\tirq off\n";
    for (const auto& [statement, comment] : lines)
        AppendCodeLine(statement, comment, expected);
    EXPECT_EQ(AssembleInitBody(source, extra), expected + "\n\tTRCMR.CTS=1\n\tTRCIER.OVIE=1\n\t");
}

TEST_F(TimerRcPageTest, TheValidatorReportsTheMarkersOfTheEnabledBoxes)
{
    // Gives this page only when Timer RC pages are asked for, and no pages for any other type.
    const PagesToValidate pages = [this](PageType type) {
        return type == PageType::TimerRc ? std::vector<const CPeripheralPage*>{&m_page}
                                         : std::vector<const CPeripheralPage*>{};
    };
    CCellTable errors(100, 60);
    // A fresh page passes validation.
    EXPECT_TRUE(ValidatePages(pages, errors));
    // Count box 1222 gets an invalid text. Output compare then turns that box off, and a period of
    // 5 ms exceeds 3.2768.
    ASSERT_TRUE(Perform(m_page, Type(1222, "12a")));
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Output compare")));
    ASSERT_TRUE(Perform(m_page, Type(1315, "5")));
    // Box 1 is off in this layout: its marker stays in its slot but is not reported.
    EXPECT_EQ(RowsOf(Slots(m_page), {"TRCCNTA"}),
              (Rows{{"TRCCNTA=NULL", "//count a out of range"}}));
    CCellTable report(100, 60);
    EXPECT_FALSE(ValidatePages(pages, report));
    // Only the period's error is reported, with its code, message and hint.
    EXPECT_EQ(ErrorReportRows(report),
              (std::vector<ErrorReportRow>{{"E53", "period too long", "type a shorter time"}}));
}

TEST_F(TimerRcPageTest, TheSourceClockIsTheClockPagesOrItsDefault)
{
    // The clock pages give 20 MHz: 1 ms is 19999 counts.
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Output compare")));
    // 1 ms at 20 MHz is 20000 counts, listed as 19999.
    ASSERT_TRUE(Perform(m_page, Type(1315, "1")));
    EXPECT_EQ(RowsOf(m_owner.Rows(), {"TRCGRA"}), (Rows{{"TRCGRA=19999", "//period"}}));
    // Without a clock page the period counts 125 kHz: 1 ms is 124 counts.
    m_page.SetClockPage(nullptr);
    // Typing 2 and then 1 counts the box afresh with no clock page. At 125 kHz, 1 ms is 125
    // counts, listed as 124.
    ASSERT_TRUE(Perform(m_page, Type(1315, "2")));
    ASSERT_TRUE(Perform(m_page, Type(1315, "1")));
    EXPECT_EQ(RowsOf(m_owner.Rows(), {"TRCGRA"}), (Rows{{"TRCGRA=124", "//period"}}));
}

TEST_F(TimerRcPageTest, ClearingForgetsTheDefinitionTexts)
{
    m_page.ClearPageData();
    const PresentPages present = [this](PageType type) { return Present(PageType::TimerRc, type); };
    m_page.m_useFunctionTexts = 1;
    // Even with the function texts forced on, a cleared page generates no header, and its texts
    // and slots are empty.
    EXPECT_EQ(BuildHeaderBodyOf(present), "");
    EXPECT_EQ(m_page.m_strFileFunction[0], "");
    EXPECT_EQ(m_page.m_strHeading, "");
    EXPECT_EQ(m_page.m_strTitle, "");
    EXPECT_EQ(Slots(m_page), Rows{});
}

TEST_F(TimerRcPageTest, TheModeGroupWithNeitherRadioCheckedOnlyRefreshesTheList)
{
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM")));
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    // Unchecks 1009 without running its handler, so neither mode radio is checked when RefreshPage
    // runs.
    m_page.CheckDlgButton(1009, BST_UNCHECKED);
    const Rows before = m_owner.Rows();
    m_page.RefreshPage();
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    EXPECT_FALSE(Read(1500).enabled);
    EXPECT_FALSE(Read(1239).visible);
    EXPECT_EQ(m_owner.Rows(), before);
    // The interrupt-mode state stays as it was. The saved line differs from the earlier one only
    // where the unchecked radio's field drops from 1 to 0.
    EXPECT_EQ(SettingsLine(m_page),
              "TimerRC:0 0 2 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 "
              "0 0 0 0 0 0 0 0 0 0 0 1.000 0.500 0.500 0.500 0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 "
              "0 0  \n");
}

TEST_F(TimerRcPageTest, ALongPeriodTextIsNoPeriodForItselfOrTheTimesBelowIt)
{
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Output compare")));
    const Texts names = {"TRCGRA", "TRCGRB", "TRCGRC"};
    const std::vector<BoxStep> steps = {
        // Twenty characters are more than the box takes whole: nothing is made of them.
        {"a period of twenty characters",
         Type(1315, "0.4" + std::string(17, '0')),
         {{"TRCGRA=NULL", "//period out of range, 0.000 <= Value <= 3.2768"},
          {"TRCGRB=INVALID_MAX", "//compare b out of range, 0.000 <= Value < 0.000"},
          {"TRCGRC=INVALID_MAX", "//compare c out of range, 0.000 <= Value < 0.000"}}},
        {"a compare time reads no period either",
         Type(1224, "0.3"),
         {{"TRCGRA=NULL", "//period out of range, 0.000 <= Value <= 3.2768"},
          {"TRCGRB=INVALID_MAX", "//compare b out of range, 0.000 <= Value < 0.000"},
          {"TRCGRC=INVALID_MAX", "//compare c out of range, 0.000 <= Value < 0.000"}}},
        {"a pick of the period counts at once and bounds the times below it",
         Pick(1315, "0.500"),
         {{"TRCGRA=9999", "//period"},
          {"TRCGRB=5999", "//compare b"},
          {"TRCGRC=INVALID_MAX", "//compare c out of range, 0.000 <= Value < 0.500"}}},
    };
    RunSteps<BoxStep>(m_page, steps, [&](const BoxStep& step) {
        EXPECT_EQ(RowsOf(m_owner.Rows(), names), step.rows);
    });
    // The chain's list is rebuilt for the box that started it.
    EXPECT_EQ(m_owner.m_currentTexts.back(), "TRCGRA=9999");
}

TEST_F(TimerRcPageTest, AModeGroupMaskPutsABoxBackToItsFirstPreset)
{
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM")));
    ASSERT_TRUE(Perform(m_page, Type(1315, "2")));
    std::string mask(70, '-');
    mask[47] = '0';
    m_page.ApplyPageEnableMask(mask, CTimerRcPage::MaskCaller::ModeGroup);
    EXPECT_EQ(Read(1315).text, "1.000");
    EXPECT_FALSE(Read(1315).enabled);
    // The mode group re-runs nothing: the period's slot keeps the count it had.
    EXPECT_EQ(RowsOf(Slots(m_page), {"TRCGRA"}), (Rows{{"TRCGRA=39999", "//period"}}));
}

TEST_F(TimerRcPageTest, AConditionHoldsOnlyForTheOptionItNames)
{
    struct Case {
        const char* rules;
        bool with1009;
        std::string comment;
    };
    // Each case clicks 1008 or 1009 and then writes its rules straight into m_strExtraComment.
    // With 1008 checked, option (1) holds and (2) does not. With 1009 checked, (2) holds. (3)
    // holds for neither radio.
    const Case cases[] = {
        {"Radiobox_3,Radiobox_1(2)=A,B", false, ""},
        {"Radiobox_3,Radiobox_1(2)=A,B", true, "A"},
        {"Radiobox_3,Radiobox_1(1)=A,B", false, "A"},
        {"Radiobox_3,Radiobox_1(3)=A,B", false, ""},
        {"Radiobox_3,Radiobox_1(3)=A,B", true, ""},
        // A list's option is its item's column; a box's is whether it is enabled.
        {"Radiobox_3,Combobox_2(1)=A,B;Radiobox_3,Combobox_2(2)=C", false, "A"},
        {"Combobox_2,ComboEditbox_1(1)=f1,f2;Combobox_2,ComboEditbox_7(1)=g1", false, "f1"},
        // Empty texts are passed over: the first text that is there is t1.
        {"Combobox_3=A;Combobox_3=,B", false, "A\n\tB"},
        {"Radiobox_3=A,B;Radiobox_21=C", false, "A\n\tC"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Perform(m_page, Click(c.with1009 ? 1009 : 1008)));
        m_page.m_strExtraComment = c.rules;
        EXPECT_EQ(Comment(), c.comment) << c.rules << (c.with1009 ? " with 1009" : "");
    }
}

TEST_F(TimerRcPageTest, TheCountGroupFollowsTheLastListWhoseHandlerSteersIt)
{
    struct Step {
        std::string what;
        UserAction action;
        bool stopChecked;
        bool stopEnabled;
        bool startEnabled;
        Rows rows;
    };
    // The steps run in a chain. After each one, the checks look at the check and enabled state of
    // radios 1062 and 1064 and at the TRCMR.CTS row, which disappears once the group is off.
    const std::vector<Step> steps = {
        {"start counting", Click(1064), false, true, true, {{"TRCMR.CTS=1", "//counting"}}},
        // "01": the first radio checked and off, the second on but unchecked; the group's
        // handler finds no usable option and leaves its register.
        {"the filter list's second mask",
         Pick(1321, "On"),
         true,
         false,
         true,
         {{"TRCMR.CTS=1", "//counting"}}},
        // The filter list is off now and does nothing; output C's mask comes later.
        {"output compare: output C's list decides",
         Pick(1080, "Output compare"),
         true,
         true,
         true,
         {{"TRCMR.CTS=0", "//stopped"}}},
        {"output C on: the second radio off",
         Pick(1084, "On"),
         true,
         true,
         false,
         {{"TRCMR.CTS=0", "//stopped"}}},
        // The PWM mode mask turns the group off; PWM C's list turns it on again.
        {"PWM: PWM C's list decides",
         Pick(1080, "PWM"),
         true,
         true,
         true,
         {{"TRCMR.CTS=0", "//stopped"}}},
        {"PWM C on: the group off and unlisted", Pick(1094, "On"), true, false, false, {}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Read(1062).check, step.stopChecked ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(Read(1064).check, step.stopChecked ? BST_UNCHECKED : BST_CHECKED);
        EXPECT_EQ(Read(1062).enabled, step.stopEnabled);
        EXPECT_EQ(Read(1064).enabled, step.startEnabled);
        EXPECT_EQ(RowsOf(m_owner.Rows(), {"TRCMR.CTS"}), step.rows);
    });
}
