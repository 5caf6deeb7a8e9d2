#include "pages/timers_r/TimerRdPage.h"

#include "definitions/ClockBuilders.h"
#include "definitions/TimerRBuilders.h"
#include "pages/system/Clock2Page.h"
#include "pages/timers_r/TimerRPageFixture.h"
#include "platform/Button.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The Timer RD page of the fixture group with the group's Clock2 page at 20 MHz (its
// "oscdiv" of 3 applies while its 1016 is checked).
class TimerRdPageTest : public TimerRPageFixture<CTimerRdPage> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CreateOwner());
        BuildClock2ParamList(m_clock2, m_group.ConfigurationIndex("clock2"), m_owner);
        m_owner.m_pClock2Page = &m_clock2;
        Build(BuildTimerRdParamList, "Timer RD");
    }

    // The page put to use: its head group's second radio, the operation mode "Timer".
    void Use() { ASSERT_TRUE(Perform(m_page, Click(1009))); }

    // The ids of those asked that are shown.
    std::vector<int> Shown(const std::vector<int>& ids)
    {
        std::vector<int> shown;
        for (int id : ids)
            if (Read(id).visible)
                shown.push_back(id);
        return shown;
    }

    // The statement of the slot holding the register, "" for none.
    std::string SlotText(const std::string& name)
    {
        for (const std::string& line : m_page.m_paramLines)
            if (line.starts_with(name + "="))
                return line;
        return {};
    }

    int SlotIndex(const std::string& name)
    {
        for (std::size_t i = 0; i < m_page.m_paramLines.size(); ++i)
            if (m_page.m_paramLines[i].starts_with(name + "="))
                return int(i);
        return -1;
    }

    CClock2Page m_clock2;
};

// "n" zeros, each followed by a blank.
std::string Zeros(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "0 ";
    return text;
}

const std::string kBoxTexts = "0000 0000 0000 0000 0000 0000 0000 10 \n";

// Every control a layout shows or hides: lists 2 to 10, the first radio of groups 2 to 5,
// box 1 and the sixteen time lists, the check-box frames and Checkbox_6's boxes.
const std::vector<int> kWatched = {1086, 1208, 1319, 1321, 1231, 1435, 1082, 1084, 1087,
                                   1062, 1068, 1076, 1081, 1222, 1230, 1339, 1225, 1227,
                                   1342, 1243, 1245, 1318, 1233, 1344, 1244, 1246, 1202,
                                   1182, 1186, 1189, 1191, 1187, 1542, 1042, 1044};

const Rows kTimerMode = {
    {"TRDFCR.BIT.CMD=0", "//Timer mode"},
    {"TRDCR0.BIT.TCK=0", "//TRDCNT0 counts f1"},
    {"TRDCR1.BIT.TCK=0", "//TRDCNT1 counts f1"},
    {"TRDIORC0.BIT.IOC=0", "//TRDIOC0 at compare match: no output"},
    {"TRDIORC1.BIT.IOC=0", "//TRDIOC1 at compare match: no output"},
    {"TRDIER0.BIT.IMIEA=0", "//IMIA0 off"},
    {"TRDIER0.BIT.IMIEB=0", "//IMIB0 off"},
    {"TRDIER0.BIT.IMIEC=0", "//IMIC0 off"},
    {"TRDIER0.BIT.IMIED=0", "//IMID0 off"},
    {"TRDIER0.BIT.OVIE=0", "//OVI0 off"},
    {"TRDIER0.BIT.UDFIE=0", "//UDFI0 off"},
    {"TRDDF0.BIT.DFB=0", "//TRDIOB0 filter off"},
    {"TRDDF0.BIT.DFC=0", "//TRDIOC0 filter off"},
};

} // namespace

TEST_F(TimerRdPageTest, AFreshPageIsUnusedUntilItsHeadGroupTurnsItOn)
{
    EXPECT_EQ(Read(1168).text, "Operation Mode");
    EXPECT_EQ(Read(1080).items,
              (Texts{"Timer", "Capture", "Reset PWM", "Compl. PWM", "PWM3", "PWM"}));
    EXPECT_EQ(Read(1086).items, (Texts{"f1", "f2", "f4", "f8", "f32", "fOCO40M"}));
    EXPECT_EQ(Read(1230).items, (Texts{"0.1", "0.5", "1", "2"}));
    EXPECT_EQ(Read(1210).text, "clk");
    EXPECT_EQ(Read(1046).text, "IOA0");
    EXPECT_EQ(Read(1046).toolTip, "Output pins disabled");
    // "Not used" turns every dependent off, the Checkbox_7 boxes too, and hides it.
    EXPECT_FALSE(Read(1080).enabled);
    EXPECT_FALSE(Read(1080).visible);
    EXPECT_EQ(Read(1046).check, BST_UNCHECKED);
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(Settings(), "1 0 1 0 1 0 1 0 1 0 " + Zeros(10 + 41 + 16) + kBoxTexts);

    Use();
    EXPECT_EQ(m_owner.Rows(), kTimerMode);
    EXPECT_EQ(Settings(), "0 1 1 0 1 0 1 0 1 0 " + Zeros(10 + 41 + 16) + kBoxTexts);
    EXPECT_EQ(Shown(kWatched), (std::vector<int>{1086, 1208, 1435, 1082, 1202, 1542, 1042, 1044}));
    // The start flags of "Counting" ("10") keep its second radio off until a mask enables it:
    // "Timer" turns the group off.
    EXPECT_FALSE(Read(1083).enabled);
    EXPECT_GE(SavePageScreenshot(m_page, "TimerRdPage", "timers_r"), 4);
}

namespace {

const Rows kOutputsOffChecked = {{"TRDOER1.BIT.EA0=1", "//IOA0 on"},
                                 {"TRDOER1.BIT.EB0=1", "//IOB0 on"},
                                 {"TRDOER1.BIT.EA1=1", "//IOA1 on"},
                                 {"TRDOER1.BIT.EB1=1", "//IOB1 on"}};

Rows Joined(Rows rows, const Rows& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

} // namespace

// Each mode in turn: its mask and layout row decide what shows and what is listed; the
// Checkbox_7 boxes a mode checks stay checked and off in the modes that leave them.
TEST_F(TimerRdPageTest, EveryOperationModeShowsItsLayoutAndListsItsRegisters)
{
    Use();
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
        std::vector<int> shown;
        std::string checkboxes7;
    };
    const std::vector<Step> steps = {
        {"capture: both capture lists and the capture interrupts",
         Pick(1080, "Capture"),
         {{"TRDFCR.BIT.CMD=1", "//Input capture mode"},
          {"TRDCR0.BIT.TCK=0", "//TRDCNT0 counts f1"},
          {"TRDCR1.BIT.TCK=0", "//TRDCNT1 counts f1"},
          {"TRDIORA0.BIT.IOA=0", "//TRDIOA0 captures on rising edge"},
          {"TRDIORA1.BIT.IOA=0", "//TRDIOA1 captures on rising edge"},
          {"TRDIER0.BIT.IMIEA=0", "//IMIA0 off"},
          {"TRDIER0.BIT.IMIEB=0", "//IMIB0 off"},
          {"TRDIER1.BIT.IMIEA=0", "//IMIA1 off"},
          {"TRDIER1.BIT.IMIEB=0", "//IMIB1 off"},
          {"TRDIER0.BIT.OVIE=0", "//OVI0 off"},
          {"TRDIER1.BIT.OVIE=0", "//OVI1 off"},
          {"TRDDF0.BIT.DFA=0", "//TRDIOA0 filter off"},
          {"TRDDF1.BIT.DFA=0", "//TRDIOA1 filter off"}},
         {1086, 1208, 1321, 1231, 1182, 1542, 1042, 1044},
         "00000000"},
        // Box 1 shares its place with the period list: the layout shows the list alone.
        {"reset synchronous PWM: the period, the PWM list and the mode's eight pins off",
         Pick(1080, "Reset PWM"),
         {{"TRDSTR.BIT.CSTART0=0", "//TRDCNT0 stopped"},
          {"TRDFCR.BIT.CMD=2", "//Reset synchronous PWM mode"},
          {"TRDCR0.BIT.TCK=0", "//TRDCNT0 counts f1"},
          {"TRDPMR.BIT.PWMB0=0", "//TRDIOB0 off"},
          {"TRDGRA0=1999", "//CH0 Period count"},
          {"TRDOCR.BIT.TOB0=0", "//Active high B0 off"},
          {"TRDOCR.BIT.TOC0=0", "//Active high C0 off"},
          {"TRDOCR.BIT.TOD0=0", "//Active high D0 off"},
          {"TRDOCR.BIT.TOA1=0", "//Active high A1 off"},
          {"TRDOCR.BIT.TOB1=0", "//Active high B1 off"},
          {"TRDOCR.BIT.TOC1=0", "//Active high C1 off"},
          {"TRDOER1.BIT.EA0=1", "//IOA0 on"},
          {"TRDOER1.BIT.EB0=1", "//IOB0 on"},
          {"TRDOER1.BIT.EC0=1", "//IOC0 on"},
          {"TRDOER1.BIT.ED0=1", "//IOD0 on"},
          {"TRDOER1.BIT.EA1=1", "//IOA1 on"},
          {"TRDOER1.BIT.EB1=1", "//IOB1 on"},
          {"TRDOER1.BIT.EC1=1", "//IOC1 on"},
          {"TRDOER1.BIT.ED1=1", "//IOD1 on"}},
         {1086, 1084, 1081, 1230, 1186, 1542, 1042},
         "11111111"},
        {"complementary PWM: the shared count source, the dead time and three phases",
         Pick(1080, "Compl. PWM"),
         {{"TRDCR0.BIT.CCLR=0", "//TRDCNT0 runs freely"},
          {"TRDFCR.BIT.CMD=3", "//Complementary PWM mode"},
          {"TRDCR0.BIT.TCK=0", "//TRDCNT0 and TRDCNT1 counts f1"},
          {"TRDGRA0=1999", "//CH0 Period count"},
          {"TRDGRB0=999", "//U Phase Duty count"},
          {"TRDGRA1=999", "//V Phase Duty count"},
          {"TRDGRB1=999", "//W Phase Duty count"},
          {"TRDDF=0x01", "//Dead time in count cycles"},
          {"TRDFCR.BIT.OLS=1", "//Outputs active low"},
          {"TRDOCR.BIT.TOB0=0", "//Level U off"},
          {"TRDOCR.BIT.TOC0=0", "//Level V off"},
          {"TRDOCR.BIT.TOD0=0", "//Level W off"},
          {"TRDOCR.BIT.TOA1=0", "//Level U' off"},
          {"TRDOCR.BIT.TOB1=0", "//Level V' off"},
          {"TRDOCR.BIT.TOC1=0", "//Level W' off"},
          {"TRDSTR.BIT.CSEL0=0", "//Restart off"},
          {"TRDOER1.BIT.EA0=1", "//IOA0 on"},
          {"TRDOER1.BIT.EB0=1", "//IOB0 on"},
          {"TRDOER1.BIT.EC0=1", "//IOC0 on"},
          {"TRDOER1.BIT.ED0=1", "//IOD0 on"}},
         {1319, 1062, 1230, 1342, 1243, 1245, 1318, 1189, 1542},
         "11110000"},
        // Half periods: 20 MHz x 0.1 ms / 2 plus box 20's 1, minus 2.
        {"PWM3: half periods plus the dead time, the CH0 count source reset and off",
         Pick(1080, "PWM3"),
         Joined({{"TRDMR.BIT.BFC0=0", "//No buffer registers"},
                 {"TRDSTR.BIT.CSTART0=0", "//TRDCNT0 stopped"},
                 {"TRDFCR.BIT.CMD=4", "//PWM3 mode"},
                 {"TRDGRA0=999", "//CH0 Period count"},
                 {"TRDGRA1=1999", "//CH1 Period count"},
                 {"TRDDF=0x01", "//Dead time in count cycles"},
                 {"TRDFCR.BIT.OLS=1", "//Outputs active low"},
                 {"TRDOCR.BIT.TOA0=0", "//Active high A0 off"},
                 {"TRDOCR.BIT.TOB0=0", "//Active high B0 off"}},
                kOutputsOffChecked),
         {1086, 1076, 1081, 1230, 1339, 1318, 1191, 1542},
         "11001100"},
        {"PWM: the four PWM times",
         Pick(1080, "PWM"),
         Joined({{"TRDCR0.BIT.CCLR=0", "//TRDCNT0 runs freely"},
                 {"TRDCR1.BIT.CCLR=0", "//TRDCNT1 runs freely"},
                 {"TRDFCR.BIT.CMD=5", "//PWM mode"},
                 {"TRDCR0.BIT.TCK=0", "//TRDCNT0 counts f1"},
                 {"TRDCR1.BIT.TCK=0", "//TRDCNT1 counts f1"},
                 {"TRDGRA0=1999", "//PWM Period count"},
                 {"TRDGRB0=999", "//PWM Duty B count"},
                 {"TRDGRC0=999", "//PWM Duty C count"},
                 {"TRDGRD0=999", "//PWM Duty D count"}},
                kOutputsOffChecked),
         {1086, 1208, 1062, 1068, 1233, 1344, 1244, 1246, 1542, 1042, 1044},
         "11001100"},
        {"timer again",
         Pick(1080, "Timer"),
         Joined(kTimerMode, kOutputsOffChecked),
         {1086, 1208, 1435, 1082, 1202, 1542, 1042, 1044},
         "11001100"},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(Shown(kWatched), step.shown);
        std::string checkboxes7;
        for (int id : {1046, 1048, 1050, 1051, 1053, 1054, 1056, 1057})
            checkboxes7 += Read(id).check == BST_CHECKED ? '1' : '0';
        EXPECT_EQ(checkboxes7, step.checkboxes7);
        // The boxes a mode checks stay with the mode: none of them can be clicked.
        EXPECT_EQ(Read(1046).enabled, step.what.starts_with("capture"));
        SavePageScreenshot(m_page, "TimerRdPage_" + std::to_string(Read(1080).selection),
                           "timers_r");
    });
}
