#include "pages/timers_r/TimerRcPage.h"

#include "definitions/ClockBuilders.h"
#include "definitions/TimerRBuilders.h"
#include "generate/Snippets.h"
#include "pages/system/ClockPage.h"
#include "pages/timers_r/TimerRPageFixture.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The Timer RC page of the fixture group, with the group's Clock page at 20 MHz.
class TimerRcPageTest : public TimerRPageFixture<CTimerRcPage> {
protected:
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
        std::vector<int> shown;
        for (int id : ids)
            if (Read(id).visible)
                shown.push_back(id);
        return shown;
    }

    CClockPage m_clock;
};

// The groups common to every layout, then each layout's own rows.
const Rows kHead = {
    {"TRCMR.CTS=0", "//stopped"},
    {"TRCCR2.CSEL=0", "//no sync"},
};
const Rows kTail = {
    {"TRCCR2.TCEG=1", "//event"},        {"TRCCR2.EDG=0", "//rising"},
    {"TRCCR2.ESRC=0", "//pin"},          {"TRCMR.STP=0", "//run"},
    {"TRCMR.DBG=0", "//run in debug"},   {"TRCIER.OVIE=0", "//no overflow irq"},
    {"TRCCR2.CKEG=1", "//count rising"}, {"TRCDF.DFCK=0", "//filter f1"},
    {"TRCCR1.INIT=0", "//init low"},     {"TRCPSR0.TRCIOBSEL=1", "//pin p0_2"},
};

Rows Joined(std::initializer_list<Rows> parts)
{
    Rows rows;
    for (const Rows& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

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
    EXPECT_EQ(Shown(kSharedPlaces), (std::vector<int>{1208, 1319, 1321, 1231, 1076, 1081, 1095,
                                                      1098, 1105, 1222, 1305, 1309, 1312}));
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_EQ(m_owner.Rows(), kTimerLayout);
    EXPECT_EQ(SettingsLine(m_page), kFreshLine);
    EXPECT_EQ(Comment(), "sync off\n\tfree\n\tirq off");
    std::string parameters;
    m_page.BuildExtraParameter(parameters);
    EXPECT_EQ(parameters, "TRCMR.CTS=1\n\tTRCIER.OVIE=1\n\t");
    EXPECT_GE(SavePageScreenshot(m_page, "TimerRcPage", "timers_r"), 4);
}

TEST_F(TimerRcPageTest, TheModeListSwitchesTheLayoutsAtTheSharedPlaces)
{
    struct Step {
        std::string what;
        UserAction action;
        std::vector<int> shown;
        Rows listed;
    };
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
    EXPECT_EQ(Comment(), "sync off\n\tstart with interrupt\n\tperiod set\n\tirq off");
    EXPECT_EQ(SettingsLine(m_page),
              "TimerRC:0 1 2 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 "
              "0 0 0 0 0 0 0 0 0 0 0 1.000 0.500 0.500 0.500 0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 "
              "0 0  \n");
}
