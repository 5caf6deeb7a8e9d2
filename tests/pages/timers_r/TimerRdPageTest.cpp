#include "pages/timers_r/TimerRdPage.h"

#include "definitions/ClockBuilders.h"
#include "definitions/TimerRBuilders.h"
#include "pages/system/Clock2Page.h"
#include "pages/timers/TemplatePlaces.h"
#include "pages/timers_r/TimerRPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

    // The register's line after an empty layout re-ran every handler, its line set to
    // "name=X" before.
    std::string AfterEmptyLayout(const std::string& name)
    {
        const int slot = SlotIndex(name);
        auto& lines = m_page.m_paramLines;
        *(slot >= 0 ? lines.begin() + slot : std::find(lines.begin(), lines.end(), "")) =
            name + "=X";
        m_page.ApplyCombobox1ShowHideMask("");
        return SlotText(name);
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
// The frames of the left column stand where the template places them, the upper two at
// the page's left edge: the tab area keeps them off its border.
TEST_F(TimerRdPageTest, TheLeftColumnStandsAtItsTemplatePlaces)
{
    const Places expected = {
        {1152, 1, 0, 85, 36}, {1168, 1, 36, 85, 37}, {1183, 2, 73, 85, 52}, {1209, 2, 125, 85, 48}};
    EXPECT_EQ(PlacesOf(m_page, expected), expected);
}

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

// The count sources divide the Clock2 page's clock for the boxes of their channel; the
// mode's flags decide which boxes CH0's source computes again.
TEST_F(TimerRdPageTest, CountSourcesAndTimesBecomeCounts)
{
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Reset PWM")));
    struct Step {
        std::string what;
        UserAction action;
        std::string period;
        std::string comment;
    };
    const std::vector<Step> steps = {
        {"f8 counts 2.5 MHz", Pick(1086, "f8"), "TRDGRA0=249", "//CH0 Period count"},
        {"2 ms of f8", Pick(1230, "2"), "TRDGRA0=4999", "//CH0 Period count"},
        // 80,000 counts of 40 MHz are no 16-bit register value: the hint ends at the largest
        // time that fits.
        {"the fixed 40 MHz", Pick(1086, "fOCO40M"), "TRDGRA0=INVALID_MAX",
         "//CH0 Period out of range, 0.01 <= Value <= 1.638"},
        {"0.5 ms of 40 MHz", Pick(1230, "0.5"), "TRDGRA0=19999", "//CH0 Period count"},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(SlotText("TRDGRA0"), step.period);
        EXPECT_EQ(m_page.m_paramComments[std::size_t(SlotIndex("TRDGRA0"))], step.comment);
        const Rows rows = m_owner.Rows();
        EXPECT_NE(std::find(rows.begin(), rows.end(), Texts{step.period, step.comment}),
                  rows.end());
    });
    // The count source's second text keeps one slot however often it changes.
    EXPECT_EQ(std::count_if(m_page.m_paramLines.begin(), m_page.m_paramLines.end(),
                            [](const std::string& line) { return line.starts_with("div0="); }),
              1);
    EXPECT_EQ(SlotText("div0"), "div0=40M");
    // Both texts of the item take its one comment.
    EXPECT_EQ(m_page.m_paramComments[std::size_t(SlotIndex("div0"))], "//TRDCNT0 counts fOCO40M");
    EXPECT_EQ(m_page.m_paramComments[std::size_t(SlotIndex("TRDCR0.BIT.TCK"))],
              "//TRDCNT0 counts fOCO40M");

    // In the capture mode CH0's source computes no box again.
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Capture")));
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f8")));
    EXPECT_EQ(SlotText("TRDGRA0"), "TRDGRA0=19999");
    // PWM3 turns the list off: the count source it wrote last still counts.
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f1")));

    // PWM3 counts half periods plus the dead time box's hexadecimal value, with the
    // Clock2 page's oscillator division while its 1016 is checked: 20 MHz / 3, whole hertz.
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM3")));
    ASSERT_TRUE(Perform(m_page, Pick(1318, "0A")));
    EXPECT_EQ(SlotText("TRDDF"), "TRDDF=0x0A");
    EXPECT_EQ(SlotText("TRDGRA0"), "TRDGRA0=1008");
    EXPECT_EQ(m_owner.Rows()[3], (Texts{"TRDGRA0=1008", "//CH0 Period count"}));
    m_clock2.CheckDlgButton(1008, BST_UNCHECKED);
    m_clock2.CheckDlgButton(1016, BST_CHECKED);
    ASSERT_TRUE(Perform(m_page, Pick(1230, "1")));
    EXPECT_EQ(SlotText("TRDGRA0"), "TRDGRA0=3341");
    ASSERT_TRUE(Perform(m_page, Pick(1339, "1")));
    EXPECT_EQ(SlotText("TRDGRA1"), "TRDGRA1=6666");
    EXPECT_EQ(m_page.m_modeFlags, (std::array<int, 4>{0, 0, 1, 0}));
}

// Leaving PWM3 puts back the CH0 count source that its mask reset.
TEST_F(TimerRdPageTest, TheCh0CountSourceComesBackAfterPwm3)
{
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f8")));
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM3")));
    EXPECT_EQ(Read(1086).selection, 0);
    EXPECT_FALSE(Read(1086).enabled);
    EXPECT_EQ(m_page.m_savedCh0SourceSel, 3);
    // The mode's handler run again keeps what list 2 shows now.
    m_page.RefreshPage();
    EXPECT_EQ(m_page.m_savedCh0SourceSel, 0);
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Capture")));
    EXPECT_EQ(Read(1086).selection, 0);

    ASSERT_TRUE(Perform(m_page, Pick(1086, "f32")));
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM3")));
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM")));
    EXPECT_EQ(Read(1086).selection, 4);
    EXPECT_TRUE(Read(1086).enabled);
    EXPECT_EQ(SlotText("TRDCR0.BIT.TCK"), "TRDCR0.BIT.TCK=4");
    EXPECT_EQ(m_page.m_modeFlags, (std::array<int, 4>{0, 0, 0, 1}));

    m_page.ClearPageData();
    EXPECT_EQ(m_page.m_modeFlags, (std::array<int, 4>{}));
    EXPECT_EQ(m_page.m_savedCh0SourceSel, 0);
}

// A count source that a mask puts back on its first item and turns off counts with that item,
// the one the list shows, not with the source picked before: the mode's and the external
// clock's.
TEST_F(TimerRdPageTest, ACountSourceAMaskTurnsOffCountsTheItemItShows)
{
    Use();
    const struct {
        const char* what;
        std::vector<UserAction> actions;
        std::string period;
    } cases[] = {
        // Half of 0.1 ms of f1 (20 MHz) and the dead time's 1, less 2.
        {"PWM3 after the fixed 40 MHz", {Pick(1086, "fOCO40M"), Pick(1080, "PWM3")}, "TRDGRA0=999"},
        // 0.1 ms of f1, less 1.
        {"TRDCLK0 in Reset PWM after f8",
         {Pick(1080, "Reset PWM"), Pick(1086, "f8"), Click(1042)},
         "TRDGRA0=1999"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        for (const UserAction& action : test.actions)
            ASSERT_TRUE(Perform(m_page, action));
        EXPECT_EQ(Read(1086).selection, 0);
        EXPECT_FALSE(Read(1086).enabled);
        EXPECT_EQ(SlotText("div0"), "div0=1");
        EXPECT_EQ(SlotText("TRDGRA0"), test.period);
        ASSERT_TRUE(Perform(m_page, Pick(1080, "Timer")));
    }
}

// The compare lists show the register boxes their items name; a box takes hexadecimal
// digits between its row's limits.
TEST_F(TimerRdPageTest, RegisterBoxesTakeHexadecimalDigits)
{
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1435, "Low output")));
    EXPECT_EQ(Shown({1222, 1305, 1309, 1312, 1285, 1121}), (std::vector<int>{1222, 1285, 1121}));
    ASSERT_TRUE(Perform(m_page, Pick(1082, "Toggle output")));
    EXPECT_EQ(Shown({1315, 1224, 1332, 1336}), (std::vector<int>{1332, 1336}));
    struct Step {
        std::string what;
        UserAction action;
        Texts row;
    };
    const std::vector<Step> steps = {
        {"hexadecimal digits as typed",
         Type(1222, "1F"),
         {"TRDGRA0=0x1F", "//TRDGRA0 compare value"}},
        {"blanks around them dropped",
         Type(1222, " 00A0 "),
         {"TRDGRA0=0x00A0", "//TRDGRA0 compare value"}},
        {"no prefix", Type(1222, "H'1F"), {"TRDGRA0=NULL", "//TRDGRA0 out of range"}},
        {"no inner blank", Type(1222, "1 F"), {"TRDGRA0=NULL", "//TRDGRA0 out of range"}},
        {"above H'FFFF", Type(1222, "10000"), {"TRDGRA0=INVALID_MAX", "//TRDGRA0 out of range"}},
        {"a preset", Pick(1222, "0100"), {"TRDGRA0=0x0100", "//TRDGRA0 compare value"}},
        {"below D'16", Type(1336, "F"), {"TRDGRD1=INVALID_MIN", "//TRDGRD1 out of range"}},
        {"from D'16", Type(1336, "10"), {"TRDGRD1=0x10", "//TRDGRD1 compare value"}},
        {"up to 255", Type(1336, "100"), {"TRDGRD1=INVALID_MAX", "//TRDGRD1 out of range"}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        const Rows rows = m_owner.Rows();
        EXPECT_NE(std::find(rows.begin(), rows.end(), step.row), rows.end()) << step.row[0];
    });
    // A box the list turns off keeps its statement and is not listed.
    ASSERT_TRUE(Perform(m_page, Pick(1435, "No output")));
    EXPECT_EQ(SlotText("TRDGRA0"), "TRDGRA0=0x0100");
    EXPECT_FALSE(Read(1222).enabled);
    EXPECT_EQ(Read(1222).text, "0000");
    for (const Texts& row : m_owner.Rows())
        EXPECT_FALSE(row[0].starts_with("TRDGRA0=")) << row[0];
}

// A box writes the text of its own state only; Checkbox_6 first steers its count source.
TEST_F(TimerRdPageTest, CheckBoxesWriteTheirOwnStatement)
{
    Use();
    const int slot = SlotIndex("TRDIER0.BIT.IMIEC");
    ASSERT_GE(slot, 0);
    ASSERT_TRUE(Perform(m_page, Click(1323)));
    EXPECT_EQ(AllSlots(m_page)[std::size_t(slot)], (Texts{"TRDIER0.BIT.IMIEC=1", "//IMIC0 on"}));
    EXPECT_EQ(m_owner.Rows(), ChangedRows(kTimerMode, {{"TRDIER0.BIT.IMIEC=1", "//IMIC0 on"}}));
    ASSERT_TRUE(Perform(m_page, Click(1323)));
    EXPECT_EQ(AllSlots(m_page)[std::size_t(slot)], (Texts{"TRDIER0.BIT.IMIEC=0", "//IMIC0 off"}));

    // TRDCLK0 counts CH0: its list goes back to f1 and off, and the box is listed while on.
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f4")));
    ASSERT_TRUE(Perform(m_page, Click(1042)));
    EXPECT_EQ(Read(1086).selection, 0);
    EXPECT_FALSE(Read(1086).enabled);
    EXPECT_EQ(m_owner.Rows(),
              ChangedRows(Joined(kTimerMode, {{"TRDECR.BIT.ECK0=1", "//TRDCLK0 clock on"}}), {},
                          {"TRDCR0.BIT.TCK"}));
    ASSERT_TRUE(Perform(m_page, Click(1042)));
    EXPECT_TRUE(Read(1086).enabled);
    EXPECT_EQ(m_owner.Rows(), kTimerMode);
    EXPECT_EQ(SlotText("TRDECR.BIT.ECK0"), "TRDECR.BIT.ECK0=0");

    // A hidden Checkbox_6 box does nothing, even while it is enabled.
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Reset PWM")));
    m_page.GetDlgItem(1044)->EnableWindow(TRUE);
    m_page.CheckDlgButton(1044, BST_CHECKED);
    m_page.OnCheckbox6Item2Clicked();
    EXPECT_EQ(SlotText("TRDECR.BIT.ECK1"), "TRDECR.BIT.ECK1=0");
    EXPECT_FALSE(Read(1208).enabled);
}

namespace {

// A mask of `fill` with the characters at their positions.
std::string Mask(char fill, std::initializer_list<std::pair<int, char>> at)
{
    std::string mask(83, fill);
    for (const auto& [position, c] : at)
        mask[std::size_t(position)] = c;
    return mask;
}

} // namespace

TEST_F(TimerRdPageTest, TheHeadAndModeMasksRuleTheirPositions)
{
    Use();
    // A '0' at a radio pair's second position puts the pair back to its first radio and
    // turns the second off only.
    m_page.CheckDlgButton(1062, BST_UNCHECKED);
    m_page.CheckDlgButton(1064, BST_CHECKED);
    m_page.ApplyRadiobox1EnableMask(Mask('-', {{0, '1'}, {1, '0'}}));
    EXPECT_EQ(Read(1062).check, BST_CHECKED);
    EXPECT_EQ(Read(1064).check, BST_UNCHECKED);
    EXPECT_TRUE(Read(1062).enabled);
    EXPECT_FALSE(Read(1064).enabled);

    // The mode's '1' checks a Checkbox_7 box and leaves it off; the head's only enables.
    std::string ones = Mask('-', {});
    ones.replace(75, 8, "11111111");
    for (int id : {1046, 1048, 1050, 1051, 1053, 1054, 1056, 1057})
        m_page.CheckDlgButton(id, BST_UNCHECKED);
    m_page.ApplyRadiobox1EnableMask(ones);
    EXPECT_EQ(Read(1046).check, BST_UNCHECKED);
    EXPECT_TRUE(Read(1046).enabled);
    m_page.ApplyCombobox1EnableMask(ones);
    for (int id : {1046, 1048, 1050, 1051, 1053, 1054, 1056, 1057}) {
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
        EXPECT_FALSE(Read(id).enabled) << id;
    }
    // A '0' unchecks and turns off; a list goes to its first item.
    m_page.ApplyCombobox1EnableMask(Mask('-', {{75, '0'}, {13, '0'}}));
    EXPECT_EQ(Read(1046).check, BST_UNCHECKED);
    EXPECT_FALSE(Read(1231).enabled);

    // A block's frame follows its boxes: any shown shows it, all hidden hide it, other
    // characters leave it.
    const auto block1 = [](char first, char seventh) {
        return Mask('-', {{42, first},
                          {43, 'H'},
                          {44, 'H'},
                          {45, 'H'},
                          {46, 'H'},
                          {47, 'H'},
                          {48, seventh},
                          {49, 'H'}});
    };
    m_page.ApplyRadiobox1ShowHideMask(block1('H', 'H'));
    EXPECT_FALSE(Read(1202).visible);
    m_page.ApplyRadiobox1ShowHideMask(block1('H', 'S'));
    EXPECT_TRUE(Read(1202).visible);
    EXPECT_TRUE(Read(1052).visible);
    EXPECT_FALSE(Read(1041).visible);
    m_page.ApplyRadiobox1ShowHideMask(block1('-', 'H'));
    EXPECT_TRUE(Read(1202).visible);
    // Checkbox_6's frame: no mask shows it.
    m_page.ApplyRadiobox1ShowHideMask(Mask('-', {{73, 'S'}, {74, 'S'}}));
    EXPECT_FALSE(Read(1187).visible);
    EXPECT_TRUE(Read(1042).visible);

    // Box 1 and the period list share a place: the mode shows the list alone, the head
    // shows both.
    m_page.ApplyRadiobox1ShowHideMask(Mask('-', {{18, 'H'}, {26, 'H'}}));
    m_page.ApplyCombobox1ShowHideMask(Mask('-', {{18, 'S'}, {26, 'S'}}));
    EXPECT_FALSE(Read(1222).visible);
    EXPECT_TRUE(Read(1230).visible);
    EXPECT_TRUE(Read(1300).visible);
    m_page.ApplyRadiobox1ShowHideMask(Mask('-', {{18, 'S'}, {26, 'S'}}));
    EXPECT_TRUE(Read(1222).visible);
    EXPECT_TRUE(Read(1285).visible);
}

// An empty layout still runs every dependent's handler, without rebuilding the list.
TEST_F(TimerRdPageTest, AnEmptyLayoutRunsTheCascadeAndLeavesTheList)
{
    Use();
    m_page.CheckDlgButton(1324, BST_CHECKED);
    m_page.ApplyCombobox1ShowHideMask("");
    EXPECT_EQ(SlotText("TRDIER0.BIT.IMIED"), "TRDIER0.BIT.IMIED=1");
    EXPECT_EQ(m_owner.Rows(), kTimerMode);
    m_page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(), ChangedRows(kTimerMode, {{"TRDIER0.BIT.IMIED=1", "//IMID0 on"}}));

    // An output list's item without an enable mask changes no box but computes its four
    // boxes again.
    ASSERT_TRUE(Perform(m_page, Pick(1435, "Low output")));
    ASSERT_TRUE(Perform(m_page, Type(1222, "1F")));
    const int outputList = m_page.m_dbTable.FindRow("CH0-O/P at compare match", 1, 149);
    ASSERT_EQ(m_page.m_dbTable.Get(outputList, 40), "1000");
    m_page.m_dbTable.Set(outputList, 40, "");
    m_page.m_paramLines[std::size_t(SlotIndex("TRDGRA0"))] = "TRDGRA0=0x00";
    ASSERT_TRUE(Perform(m_page, Pick(1435, "Low output")));
    EXPECT_EQ(SlotText("TRDGRA0"), "TRDGRA0=0x1F");
    EXPECT_TRUE(Read(1222).enabled);
    EXPECT_FALSE(Read(1305).enabled);
}

// The saved line: 77 numbers and the eight register boxes' texts, ending with a blank and
// a line break; a page restored from it saves it again byte for byte.
TEST_F(TimerRdPageTest, TheSettingsLineRestoresAndSavesAgain)
{
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1435, "Low output")));
    ASSERT_TRUE(Perform(m_page, Type(1222, "1F")));
    ASSERT_TRUE(Perform(m_page, Click(1323)));
    ASSERT_TRUE(Perform(m_page, Pick(1082, "High output")));
    ASSERT_TRUE(Perform(m_page, Type(1224, "ab")));
    const std::string line = Settings();
    EXPECT_EQ(line, "0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 1 2 0 0 0 0 1 " + Zeros(38 + 16) +
                        "1F 0000 0000 0000 0000 ab 0000 10 \n");
    EXPECT_EQ(SettingsLine(m_page), "TimerRD:" + line);

    CTimerRdPage restored;
    BuildTimerRdParamList(restored, m_group.ConfigurationIndex("Timer RD"), m_owner);
    restored.RestoreSettingsLine("Other:1 2\nTimerRD:" + line + "TimerRE:0 0 \n");
    std::string again;
    restored.SaveSettingsLine(again);
    EXPECT_EQ(again, line);
    EXPECT_EQ(Slots(restored), Slots(m_page));

    // A text without the tag changes nothing.
    restored.RestoreSettingsLine("TimerRE:1 1 1 \n");
    restored.SaveSettingsLine(again = "");
    EXPECT_EQ(again, line);
}

TEST_F(TimerRdPageTest, CodeRulesReadListsByTheirRowsAndBoxesWhileEnabled)
{
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1435, "Low output")));
    m_page.CheckDlgButton(1068, BST_UNCHECKED);
    m_page.CheckDlgButton(1070, BST_CHECKED);
    const struct {
        const char* rules;
        const char* comment;
    } cases[] = {
        // The empty text takes no place: "Low output" stands in column 2.
        {"Combobox_7,Radiobox_3(2)=a,,b", "b"},
        {"Combobox_7,Radiobox_3(1)=a,,b", ""},
        // Group 2 is off in the timer mode.
        {"Radiobox_2=a,b", ""},
        {"Radiobox_1=off,on;Combobox_1=timer,capture", "on\n\ttimer"},
        {"ComboEditbox_1=x", "x"},
        {"ComboEditbox_2=x", ""},
        // Conditions know the first three lists and the first five boxes only.
        {"Radiobox_1,Combobox_7(2)=p,q", ""},
        {"Radiobox_1,Combobox_1(1)=p,q", "q"},
        {"Radiobox_1,ComboEditbox_1(7)=p,q", "q"},
        {"Radiobox_1,ComboEditbox_6(1)=p,q", ""},
    };
    for (const auto& test : cases) {
        m_page.m_strExtraComment = test.rules;
        EXPECT_EQ(Comment(), test.comment) << test.rules;
    }
    // The rules read a list's items from the row of its fixed caption; a condition reads
    // the list's own row.
    const int own = m_page.m_dbTable.FindRow("Operation Mode", 1, 149);
    m_page.m_dbTable.Set(own, 0, "Mode");
    m_page.m_strComboboxCaption[1] = "Mode";
    m_page.m_dbTable.Set(149, 0, "Operation Mode");
    m_page.m_dbTable.Set(149, 2, "Timer");
    m_page.m_strExtraComment = "Combobox_1=one,two;Radiobox_1,Combobox_1(1)=p,q";
    EXPECT_EQ(Comment(), "two\n\tq");
    m_page.m_dbTable.Set(149, 0, "");
    EXPECT_EQ(Comment(), "q");
    m_page.m_dbTable.Set(own, 0, "Operation Mode");
    m_page.m_strComboboxCaption[1] = "Operation Mode";

    ASSERT_TRUE(Perform(m_page, Pick(1435, "High output")));
    m_page.m_strExtraComment = "ComboEditbox_2=x";
    EXPECT_EQ(Comment(), "x\nx");
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Reset PWM")));
    ASSERT_TRUE(Perform(m_page, Pick(1084, "Duty B and C")));
    m_page.m_strExtraComment = "ComboEditbox_12=y;ComboEditbox_13=z";
    EXPECT_EQ(Comment(), "y");
}

// A Checkbox_7 box is listed by its own text while it shows and is checked, whether a mode
// left it enabled or not.
TEST_F(TimerRdPageTest, PinsOffAreListedWhileShownAndChecked)
{
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM3")));
    const Rows listed = m_owner.Rows();
    ASSERT_EQ(listed.back(), (Texts{"TRDOER1.BIT.EB1=1", "//IOB1 on"}));
    m_page.ApplyRadiobox1ShowHideMask(Mask('-', {{80, 'H'}}));
    m_page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(), Rows(listed.begin(), listed.end() - 1));
}

// The fixture's CH1 capture list leaves its second item out: its second entry is item 3.
TEST_F(TimerRdPageTest, AListFindsItsItemByTextNotByPosition)
{
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Capture")));
    EXPECT_EQ(Read(1231).items, (Texts{"Rising edge", "Both edges"}));
    ASSERT_TRUE(Perform(m_page, Pick(1231, "Both edges")));
    EXPECT_EQ(m_owner.Rows()[4], (Texts{"TRDIORA1.BIT.IOA=2", "//TRDIOA1 captures on both edges"}));
}

TEST_F(TimerRdPageTest, TheValidatorReportsTheMarkersOfTheEnabledBoxes)
{
    EXPECT_EQ(ValidatedBoxesOnThePage(PageType::TimerRd), 24);
    EXPECT_EQ(InitBlockOf(PageType::TimerRd), 13);
    const PagesToValidate pages = [this](PageType type) {
        return type == PageType::TimerRd ? std::vector<const CPeripheralPage*>{&m_page}
                                         : std::vector<const CPeripheralPage*>{};
    };
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1435, "Low output")));
    ASSERT_TRUE(Perform(m_page, Type(1222, "G")));
    CCellTable report(100, 60);
    EXPECT_FALSE(ValidatePages(pages, report));
    EXPECT_EQ(ErrorReportRows(report), (std::vector<ErrorReportRow>{{"E501", "No TRDGRA0 value",
                                                                     "Type hexadecimal digits"}}));
    // A box the list turns off is not reported.
    ASSERT_TRUE(Perform(m_page, Pick(1435, "No output")));
    CCellTable none(100, 60);
    EXPECT_TRUE(ValidatePages(pages, none));
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Reset PWM")));
    ASSERT_TRUE(Perform(m_page, Pick(1086, "fOCO40M")));
    ASSERT_TRUE(Perform(m_page, Pick(1230, "2")));
    CCellTable tooLong(100, 60);
    EXPECT_FALSE(ValidatePages(pages, tooLong));
    EXPECT_EQ(ErrorReportRows(tooLong),
              (std::vector<ErrorReportRow>{
                  {"E569", "The CH0 Period is too long", "Pick a shorter one"}}));
}

// With every control on and shown and no box checked, entries 0 to 69 name registers and
// 70 to 79 stay empty; a checked Checkbox_6 box fills its own entry with its own register.
TEST_F(TimerRdPageTest, TheActiveEntriesFollowTheControls)
{
    Use();
    m_page.ApplyRadiobox1EnableMask(std::string(83, '1'));
    m_page.ApplyRadiobox1ShowHideMask(std::string(83, 'S'));
    for (int id :
         {1041, 1198, 1323, 1324, 1325, 1326, 1052, 1049, 1200, 1201, 1327, 1328, 1329, 1330,
          1520, 1055, 1043, 1203, 1204, 1205, 1206, 1207, 1045, 1047, 1059, 1061, 1063, 1065,
          1067, 1069, 1071, 1042, 1044, 1046, 1048, 1050, 1051, 1053, 1054, 1056, 1057})
        m_page.CheckDlgButton(id, BST_UNCHECKED);
    m_page.RefreshParameterList("");
    const std::vector<std::string>& entries = m_page.m_activeParamNames;
    for (int e = 0; e < 70; ++e)
        EXPECT_FALSE(entries[std::size_t(e)].empty()) << e;
    for (int e = 70; e < 100; ++e)
        EXPECT_TRUE(entries[std::size_t(e)].empty()) << e;
    // Box 20's two entries take its two registers.
    EXPECT_EQ(entries[33], "TRDDF");
    EXPECT_EQ(entries[34], "TRDFCR.BIT.OLS");
    EXPECT_EQ(entries[4], "TRDFCR.BIT.CMD");
    m_page.CheckDlgButton(1044, BST_CHECKED);
    m_page.RefreshParameterList("");
    EXPECT_TRUE(entries[70].empty());
    EXPECT_EQ(entries[71], "TRDECR.BIT.ECK1");
    m_page.CheckDlgButton(1050, BST_CHECKED);
    m_page.RefreshParameterList("");
    EXPECT_EQ(entries[74], "TRDOER1.BIT.EC0");
}

// Without the layout row a mode applies its mask alone.
TEST_F(TimerRdPageTest, WithoutALayoutRowTheModeKeepsTheLayout)
{
    Use();
    const int layout = m_page.m_dbTable.FindRow("SHOWHIDE", 1, 149);
    ASSERT_GT(layout, 0);
    m_page.m_dbTable.Set(layout, 0, "");
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Capture")));
    EXPECT_EQ(Shown(kWatched), (std::vector<int>{1086, 1208, 1435, 1082, 1202, 1542, 1042, 1044}));
    EXPECT_EQ(SlotText("TRDFCR.BIT.CMD"), "TRDFCR.BIT.CMD=1");
    // The mask turned the timer's compare lists off.
    EXPECT_FALSE(Read(1435).enabled);
    EXPECT_TRUE(Read(1321).enabled);
}

// The rules list evaluates its first 150 items: the 151st is not read.
TEST_F(TimerRdPageTest, TheRulesStopAfterTheirHundredAndFiftiethItem)
{
    Use();
    std::string items;
    for (int k = 0; k < 149; ++k)
        items += "x;";
    m_page.m_strExtraComment = items + "Radiobox_1=a,b";
    EXPECT_EQ(Comment(), "b");
    m_page.m_strExtraComment = items + "x;Radiobox_1=a,b";
    EXPECT_EQ(Comment(), "");
}

// The CH0 count source is kept aside also while its list is off, but not in PWM3.
TEST_F(TimerRdPageTest, TheCh0CountSourceIsKeptWhileItsListIsOff)
{
    Use();
    auto* list = dynamic_cast<CComboBox*>(m_page.GetDlgItem(1086));
    ASSERT_NE(list, nullptr);
    list->EnableWindow(FALSE);
    list->SetCurSel(2);
    m_page.OnCombobox2SelChange();
    EXPECT_EQ(m_page.m_savedCh0SourceSel, 2);
    EXPECT_EQ(SlotText("TRDCR0.BIT.TCK"), "TRDCR0.BIT.TCK=0");
}

// Each mode saved with the user's own choices comes back whole: the restored mode's masks
// run first, the saved boxes and lists after them win, and the line saves again byte for
// byte with the same statements listed and generated.
TEST_F(TimerRdPageTest, EveryModeRestoresAndSavesAgain)
{
    Use();
    // Checkbox_6 too, whose mask resets a count source.
    const std::vector<int> checkBoxes = {
        1041, 1198, 1323, 1324, 1325, 1326, 1052, 1049, 1200, 1201, 1327, 1328, 1329, 1330,
        1520, 1055, 1043, 1203, 1204, 1205, 1206, 1207, 1045, 1047, 1059, 1061, 1063, 1065,
        1067, 1069, 1071, 1042, 1044, 1046, 1048, 1050, 1051, 1053, 1054, 1056, 1057};
    const std::vector<int> timeLists = {1230, 1339, 1225, 1228, 1235, 1227, 1237, 1240,
                                        1342, 1243, 1245, 1318, 1233, 1344, 1244, 1246};
    m_page.m_strExtraComment = "Combobox_1=t,c,r,p,3,w;ComboEditbox_20=dead;ComboEditbox_9=period";
    for (const char* mode : {"Capture", "Reset PWM", "Compl. PWM", "PWM3", "PWM", "Timer"}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(Perform(m_page, Pick(1080, mode)));
        if (Read(1086).enabled && Read(1086).visible) {
            ASSERT_TRUE(Perform(m_page, Pick(1086, "f8")));
        }
        for (int id : checkBoxes)
            if (Read(id).enabled && Read(id).visible) {
                ASSERT_TRUE(Perform(m_page, Click(id)));
            }
        for (int id : timeLists)
            if (Read(id).enabled && Read(id).visible) {
                ASSERT_TRUE(Perform(m_page, Pick(id, Read(id).items.back())));
            }
        const std::string line = Settings();
        const Rows listed = m_owner.Rows();
        const std::string generated = Comment();

        CTimerRdPage restored;
        BuildTimerRdParamList(restored, m_group.ConfigurationIndex("Timer RD"), m_owner);
        restored.m_strExtraComment = m_page.m_strExtraComment;
        // Restored while another page shows: its boxes count as shown all the same.
        restored.ShowWindow(SW_HIDE);
        restored.RestoreSettingsLine("TimerRD:" + line);
        restored.RefreshPage();
        std::string again;
        restored.SaveSettingsLine(again);
        EXPECT_EQ(again, line);
        EXPECT_EQ(m_owner.Rows(), listed);
        EXPECT_FALSE(restored.IsWindowVisible());
        std::string comment;
        restored.BuildExtraComment(comment);
        EXPECT_EQ(comment, generated);
        m_page.RefreshParameterList("");
    }
}

// A count source whose second text has no "=" writes its first text alone: the line the
// list wrote before stays.
TEST_F(TimerRdPageTest, ACountSourceTextWithoutEqualsStoresNothing)
{
    Use();
    ASSERT_EQ(SlotText("div1"), "div1=1");
    const int row = m_page.m_dbTable.FindRow("CH1 Count Source", 1, 149);
    m_page.m_dbTable.Set(row, 15, "div1");
    const Rows before = AllSlots(m_page);
    ASSERT_TRUE(Perform(m_page, Pick(1208, "f8")));
    EXPECT_EQ(SlotText("TRDCR1.BIT.TCK"), "TRDCR1.BIT.TCK=3");
    EXPECT_EQ(SlotText("div1"), "div1=1");
    for (const std::string& line : m_page.m_paramLines)
        EXPECT_NE(line, "div1");
}

// The radio groups write the option of a checked radio only while that radio is enabled.
TEST_F(TimerRdPageTest, ARadioGroupWritesItsCheckedEnabledRadio)
{
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM")));
    ASSERT_EQ(SlotText("TRDCR0.BIT.CCLR"), "TRDCR0.BIT.CCLR=0");
    ASSERT_TRUE(Perform(m_page, Click(1064)));
    EXPECT_EQ(SlotText("TRDCR0.BIT.CCLR"), "TRDCR0.BIT.CCLR=1");
    // The handler run by an empty layout: a checked radio that is off writes nothing.
    m_page.GetDlgItem(1064)->EnableWindow(FALSE);
    EXPECT_EQ(AfterEmptyLayout("TRDCR0.BIT.CCLR"), "TRDCR0.BIT.CCLR=X");
    m_page.CheckDlgButton(1064, BST_UNCHECKED);
    m_page.CheckDlgButton(1062, BST_CHECKED);
    m_page.GetDlgItem(1062)->EnableWindow(FALSE);
    EXPECT_EQ(AfterEmptyLayout("TRDCR0.BIT.CCLR"), "TRDCR0.BIT.CCLR=X");
    m_page.GetDlgItem(1062)->EnableWindow(TRUE);
    EXPECT_EQ(AfterEmptyLayout("TRDCR0.BIT.CCLR"), "TRDCR0.BIT.CCLR=0");
}

// Which time lists a count source computes again: CH0's by the mode, CH1's and the shared
// one always (the mode's masks aside, every box on).
TEST_F(TimerRdPageTest, EachCountSourceComputesItsModesBoxesAgain)
{
    Use();
    const struct {
        const char* mode;
        int list;
        std::vector<int> boxes;
    } cases[] = {
        {"Timer", 1086, {}},
        {"Capture", 1086, {}},
        {"Reset PWM", 1086, {9, 11, 12, 13}},
        {"Compl. PWM", 1086, {9, 17, 18, 19}},
        {"PWM3", 1086, {}},
        {"PWM", 1086, {21, 22, 23, 24}},
        {"Timer", 1208, {10, 14, 15, 16}},
        {"Timer", 1319, {9, 17, 18, 19, 20}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.mode) + " " + std::to_string(test.list));
        ASSERT_TRUE(Perform(m_page, Pick(1080, test.mode)));
        m_page.ApplyRadiobox1EnableMask(std::string(83, '1'));
        m_page.ApplyRadiobox1ShowHideMask(std::string(83, 'S'));
        // Each time list writes a register of its own.
        std::vector<int> computed;
        std::vector<std::string> names;
        for (int n = 9; n <= 24; ++n)
            names.push_back("BOX" + std::to_string(n));
        for (int n = 9; n <= 24; ++n) {
            static const char* captions[] = {
                "CH0 Period",   "CH1 Period",   "CH0 Duty B",   "CH0 Duty C",
                "CH0 Duty D",   "CH1 Duty B",   "CH1 Duty C",   "CH1 Duty D",
                "U Phase Duty", "V Phase Duty", "W Phase Duty", "Dead Time",
                "PWM Period",   "PWM Duty B",   "PWM Duty C",   "PWM Duty D"};
            m_page.m_dbTable.Set(m_page.m_dbTable.FindRow(captions[n - 9], 1, 149), 2,
                                 names[std::size_t(n - 9)]);
        }
        for (std::string& line : m_page.m_paramLines)
            if (line.starts_with("BOX"))
                line.clear();
        const auto* list = dynamic_cast<const CComboBox*>(m_page.GetDlgItem(test.list));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(Perform(m_page, Pick(test.list, list->GetCurSel() == 1 ? "f1" : "f2")));
        for (int n = 9; n <= 24; ++n)
            if (!SlotText(names[std::size_t(n - 9)]).empty())
                computed.push_back(n);
        EXPECT_EQ(computed, test.boxes);
    }
}

// The dead time writes its value and its fixed line, then computes the half period again;
// its lines are written even while the period list is off, which then keeps its own.
TEST_F(TimerRdPageTest, TheDeadTimeWritesItsLinesAndComputesThePeriodAgain)
{
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM3")));
    const std::string slot0 = m_page.m_paramLines[0];
    ASSERT_FALSE(slot0.starts_with("TRDFCR.BIT.OLS="));
    ASSERT_TRUE(Perform(m_page, Pick(1318, "FF")));
    EXPECT_EQ(SlotText("TRDDF"), "TRDDF=0xFF");
    // 20 MHz x 0.1 ms / 2 + 255 - 2.
    EXPECT_EQ(SlotText("TRDGRA0"), "TRDGRA0=1253");
    // The fixed line keeps a slot of its own, never slot 0's other register.
    EXPECT_EQ(m_page.m_paramLines[0], slot0);
    EXPECT_EQ(AllSlots(m_page)[std::size_t(SlotIndex("TRDFCR.BIT.OLS"))],
              (Texts{"TRDFCR.BIT.OLS=1", "//Outputs active low"}));
    const Rows listed = m_owner.Rows();
    EXPECT_EQ(std::count(listed.begin(), listed.end(),
                         Texts{"TRDDF=0xFF", "//Dead time in count cycles"}),
              1);

    m_page.GetDlgItem(1230)->EnableWindow(FALSE);
    ASSERT_TRUE(Perform(m_page, Pick(1318, "0A")));
    EXPECT_EQ(SlotText("TRDDF"), "TRDDF=0x0A");
    EXPECT_EQ(SlotText("TRDGRA0"), "TRDGRA0=1253");
    m_page.GetDlgItem(1230)->EnableWindow(TRUE);
    ASSERT_TRUE(Perform(m_page, Pick(1230, "0.1")));
    EXPECT_EQ(SlotText("TRDGRA0"), "TRDGRA0=1008");
}

// A time list that is off keeps its count when its count source changes.
TEST_F(TimerRdPageTest, ATimeListThatIsOffKeepsItsCount)
{
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Reset PWM")));
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f8")));
    EXPECT_EQ(SlotText("TRDGRA0"), "TRDGRA0=249");
    m_page.GetDlgItem(1230)->EnableWindow(FALSE);
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f1")));
    EXPECT_EQ(SlotText("TRDGRA0"), "TRDGRA0=249");
    EXPECT_EQ(SlotText("div0"), "div0=1");
}

// A check box that a layout hides still writes its state while it is on; hidden and off,
// it writes nothing.
TEST_F(TimerRdPageTest, AHiddenCheckBoxWritesWhileItIsOn)
{
    Use();
    ASSERT_FALSE(Read(1043).visible);
    m_page.CheckDlgButton(1043, BST_CHECKED);
    m_page.GetDlgItem(1043)->EnableWindow(FALSE);
    EXPECT_EQ(AfterEmptyLayout("TRDOCR.BIT.TOB0"), "TRDOCR.BIT.TOB0=X");
    m_page.GetDlgItem(1043)->EnableWindow(TRUE);
    EXPECT_EQ(AfterEmptyLayout("TRDOCR.BIT.TOB0"), "TRDOCR.BIT.TOB0=1");
}

// The results follow one another on lines of their own, the first without its leading
// blanks; only the first 1,023 characters of the list are read.
TEST_F(TimerRdPageTest, TheRulesJoinTheirResultsWithinTheirFirstCharacters)
{
    Use();
    const struct {
        std::string rules;
        std::string comment;
    } cases[] = {
        {"Radiobox_1=  off,  on;Radiobox_2=p,q;Radiobox_1=  x,  y", "on\n\t  y"},
        {"Radiobox_1=a,b;Radiobox_1=c,d", "b\n\td"},
        // The item ends on the 1,023rd character: read whole.
        {std::string(1008, 'x') + ";Radiobox_1=a,b", "b"},
        // One character more cuts its second text off.
        {std::string(1009, 'x') + ";Radiobox_1=a,b", ""},
        {std::string(1030, 'x') + ";Radiobox_1=a,b", ""},
    };
    for (const auto& test : cases) {
        m_page.m_strExtraComment = test.rules;
        EXPECT_EQ(Comment(), test.comment) << test.rules.substr(test.rules.size() - 20);
    }
}

// Each external clock box lists its own register: TRDCLK1 alone turns ECK1 on, not ECK0.
TEST_F(TimerRdPageTest, EachExternalClockListsItsOwnRegister)
{
    Use();
    ASSERT_TRUE(Perform(m_page, Pick(1080, "PWM")));
    const Rows pwm = m_owner.Rows();
    ASSERT_TRUE(Perform(m_page, Click(1044)));
    EXPECT_EQ(m_owner.Rows(),
              ChangedRows(pwm, {{"TRDECR.BIT.ECK1=1", "//TRDCLK1 clock on"}}, {"TRDCR1.BIT.TCK"}));
    ASSERT_TRUE(Perform(m_page, Click(1042)));
    EXPECT_EQ(m_owner.Rows(), ChangedRows(pwm,
                                          {{"TRDECR.BIT.ECK0=1", "//TRDCLK0 clock on"},
                                           {"TRDECR.BIT.ECK1=1", "//TRDCLK1 clock on"}},
                                          {"TRDCR0.BIT.TCK", "TRDCR1.BIT.TCK"}));
    ASSERT_TRUE(Perform(m_page, Click(1044)));
    EXPECT_EQ(m_owner.Rows(),
              ChangedRows(pwm, {{"TRDECR.BIT.ECK0=1", "//TRDCLK0 clock on"}}, {"TRDCR0.BIT.TCK"}));
}

// Each change highlights the register it wrote, once: the handlers it runs again do not
// rebuild the list. A mode that turns the CH0 count source off highlights its own register.
TEST_F(TimerRdPageTest, EachChangeHighlightsItsRegisterOnce)
{
    Use();
    struct Step {
        std::string what;
        UserAction action;
        std::string highlighted;
    };
    const std::vector<Step> steps = {
        {"a check box", Click(1323), "TRDIER0.BIT.IMIEC=1"},
        {"a count source", Pick(1086, "f8"), "TRDCR0.BIT.TCK=3"},
        {"an output list", Pick(1435, "Low output"), "TRDIORC0.BIT.IOC=1"},
        {"a mode keeping the CH0 count source", Pick(1080, "Reset PWM"), "TRDCR0.BIT.TCK=3"},
        {"a mode turning it off", Pick(1080, "PWM3"), "TRDFCR.BIT.CMD=4"},
        {"a radio", Click(1077), "TRDMR.BIT.BFC0=1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::size_t before = m_owner.m_currentTexts.size();
        ASSERT_TRUE(Perform(m_page, step.action));
        ASSERT_EQ(m_owner.m_currentTexts.size(), before + 1);
        EXPECT_EQ(m_owner.m_currentTexts.back(), step.highlighted);
    }
    // The head group's own refresh names no register.
    const std::size_t before = m_owner.m_currentTexts.size();
    m_page.RefreshParameterList("");
    EXPECT_EQ(m_owner.m_currentTexts.size(), before);
}

// The tooltip texts by role: the radio groups' both radios, the lists, the value boxes and
// every box of a check-box block.
TEST_F(TimerRdPageTest, EachControlShowsItsRolesTooltip)
{
    const std::pair<int, const char*> cases[] = {
        {1008, "Uses Timer RD"},
        {1009, "Uses Timer RD"},
        {1064, "Clears TRDCNT0"},
        {1070, "Clears TRDCNT1"},
        {1076, "Buffers TRDGRA0"},
        {1083, "Starts TRDCNT0"},
        {1080, "Operation mode"},
        {1319, "Clock of both counters"},
        {1087, "PWM outputs of CH1"},
        {1222, "Register value, hexadecimal"},
        {1230, "Time in ms"},
        {1318, "Dead time in cycles, hexadecimal"},
        {1246, "Time in ms"},
        {1041, "Interrupts of CH0"},
        {1055, "Capture interrupts"},
        {1207, "Output levels"},
        {1067, "Complementary output levels"},
        {1071, "PWM3 output levels"},
        {1044, "External clock inputs"},
        {1057, "Output pins disabled"},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(Read(id).toolTip, text) << id;
}
