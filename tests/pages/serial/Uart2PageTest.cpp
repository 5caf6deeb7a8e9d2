#include "pages/serial/Uart2Page.h"

#include "definitions/SerialBuilders.h"
#include "pages/serial/SerialPageFixture.h"
#include "pages/system/Clock2Page.h"
#include "support/FrameLayout.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Uart2PageTest : public SerialPageFixture {
protected:
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        m_clock2.m_paramLines[0] = "clk=20000000";
        m_owner.m_pClock2Page = &m_clock2;
        SerialPageFixture::Build(m_page, BuildUart2ParamList, "UART0");
        m_page.RefreshPage();
    }
    ControlState Read(int id) { return SerialPageFixture::Read(m_page, id); }

    CClock2Page m_clock2;
    CUart2Page m_page;
};

const Texts kFalling = {"U0C0.BIT.CKP=0", "//Sends on the falling edge"};
const Texts kF1 = {"U0C0.BIT.CLK=0", "//Counts f1"};
const Texts kFc32 = {"U0C0.BIT.CLK=3", "//Counts fC32"};
const Texts kOneStop = {"U0MR.BIT.STPS=0", "//1 stop bit"};
const Texts kNoParity = {"U0MR.BIT.PRYE=0", "//No parity"};
const Texts kLsb = {"U0C0.BIT.UFORM=0", "//LSB first"};
const Texts kNoSending = {"U0C1.BIT.TE=0", "//Transmission disabled"};
const Texts kSending = {"U0C1.BIT.TE=1", "//Transmission enabled"};
const Texts kNoReceiving = {"U0C1.BIT.RE=0", "//Reception disabled"};
const Texts kNormal = {"U0C1.BIT.LCH=0", "//Data not inverted"};
const Texts kEmpty = {"U0C1.BIT.TI=1", "//Transmit buffer empty"};
const Texts kOnEmpty = {"U0IRS=0", "//Interrupt on an empty buffer"};
const Texts kClockOut = {"U0C0.BIT.CKDIR=0", "//Clock pin outputs"};
const Texts kP15 = {"U0SR.BIT.RXD=0", "//Receives on P1_5"};
const Texts kCts = {"U0C0.BIT.CRS=0", "//CTS input"};
const Texts kSync = {"U0MR.BYTE=0x01", "//Clock synchronous mode"};

TEST_F(Uart2PageTest, TheModesLayOutThePageAndTheBoxesCountOnTheirClock)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
    };
    const auto uart8 = [](Texts rate) {
        return Rows{kFalling,     kF1,     kOneStop,
                    kNoParity,    kLsb,    kNoSending,
                    kNoReceiving, kNormal, kEmpty,
                    kOnEmpty,     rate,    {"U0MR.BYTE=0x05", "//UART mode, 8-bit data"}};
    };
    const auto sync = [](Texts clock, Texts sending, Texts source, Texts cycle) {
        return Rows{kFalling, clock,        kOneStop,  kNoParity, kLsb,
                    sending,  kNoReceiving, kNormal,   kEmpty,    source,
                    cycle,    kSync,        kClockOut, kP15,      kCts};
    };
    const Texts cycle10 = {"u0brg=99", "//UART0 transfer clock"};
    const std::vector<Step> steps = {
        {"an 8-bit UART counts the bit rate box at 20 MHz", Pick(1080, "UART 8 bits"),
         uart8({"u0brg=129", "//UART0 bit rate"})},
        {"the highest rate is inside", Type(1302, "1250000"),
         uart8({"u0brg=0", "//UART0 bit rate"})},
        {"a rate with a point is no number", Type(1302, "9600.0"),
         uart8({"u0brg=NULL", "//Bit rate out of range. 4883bps < Bit rate < 1250000bps"})},
        {"the clock-synchronous mode counts the time box and shows the lists",
         Pick(1080, "Clock sync"), sync(kF1, kNoSending, kOnEmpty, cycle10)},
        {"sending in this mode writes the mode's text over the interrupt source", Click(1101),
         sync(kF1, kSending, {"U0IRS=1", "//Interrupt on an empty buffer"}, cycle10)},
        {"the upper limit is inside", Type(1223, "25.6"),
         sync(kF1, kSending, {"U0IRS=1", "//Interrupt on an empty buffer"},
              {"u0brg=255", "//UART0 transfer clock"})},
        {"the fixed 32,768 Hz clock counts in its own limits", Click(1074),
         sync(kFc32, kSending, {"U0IRS=1", "//Interrupt on an empty buffer"},
              {"u0brg=INVALID_MIN",
               "//Transfer clock out of range. 61.035us < Cycle < 15625.000us"})},
        {"1000 us at 32,768 Hz", Type(1223, "1000"),
         sync(kFc32, kSending, {"U0IRS=1", "//Interrupt on an empty buffer"},
              {"u0brg=15", "//UART0 transfer clock"})},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // The mode's mask turned the rate box off and back to its first preset.
    EXPECT_FALSE(Read(1302).enabled);
    EXPECT_EQ(Read(1302).text, "9600");
    EXPECT_EQ(SettingsLine(m_page),
              "UART2_0:1 1 0 0 0 0 1 1 0 1 0 1 0 1 0 0 1 1 0 1 0 1 0 1 0 1000 9600 00000000 0 0 "
              "0  \n");
}

TEST_F(Uart2PageTest, TheOffModeDisablesEverythingAndTheOptionMasksFollowTheirGroups)
{
    EXPECT_EQ(m_owner.Rows(), (Rows{{"U0MR.BYTE=0x00", "//UART0 off"}}));
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    for (int id : {1223, 1302, 1305, 1008, 1009, 1062, 1074, 1529, 1282, 1086, 1208, 1319})
        EXPECT_FALSE(Read(id).enabled) << id;
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART 8 bits"));
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    // Parity off keeps its kind off; parity on enables both kinds.
    EXPECT_FALSE(Read(1081).enabled);
    ASSERT_TRUE(TestDriver::Click(m_page, 1077));
    EXPECT_TRUE(Read(1081).enabled);
    EXPECT_TRUE(Read(1083).enabled);
    // Sending enables the transmit buffer, which the preset option computes.
    ASSERT_TRUE(TestDriver::Click(m_page, 1101));
    ASSERT_TRUE(TestDriver::Click(m_page, 1530));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1305, "101010101"));
    const auto buffer = [&] {
        Rows rows;
        for (const Texts& row : Slots(m_page))
            if (row[0].starts_with("u0tb"))
                rows.push_back(row);
        return rows;
    };
    EXPECT_EQ(buffer(), (Rows{{"u0tbh=0B00000001", "//UART0 transmit buffer"},
                              {"u0tbl=0B01010101", "//UART0 transmit buffer"}}));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1305, "1010101"));
    EXPECT_EQ(buffer(), (Rows{{"u0tbh=0B00000000", "//UART0 transmit buffer"},
                              {"u0tbl=0B1010101", "//UART0 transmit buffer"}}));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1305, "1010"));
    const Texts rejected = {"u0tbh=NULL", "//Transmit buffer needs 7 to 9 binary digits"};
    EXPECT_EQ(buffer(),
              (Rows{rejected, {"u0tbl=NULL", "//Transmit buffer needs 7 to 9 binary digits"}}));
    // Each radio of the preset group shows its own tooltip; the sorted list its items in order.
    EXPECT_EQ(Read(1529).toolTip, "No data preset");
    EXPECT_EQ(Read(1530).toolTip, "Data preset in the buffer");
    EXPECT_EQ(Read(1319).items, (Texts{"CTS", "Off", "RTS"}));
}

// The clock-synchronous mode's mask turns the parity kind off, parity on offers it again:
// the kind the user took there stays when the mode's handler runs again, as it does after a
// replay and on every selection of the page; a mode the user changes to applies its mask,
// which puts the kind back on its first option.
TEST_F(Uart2PageTest, AParityKindTheMasksOfferAgainKeepsTheUsersChoice)
{
    const Texts even = {"U0MR.BIT.PRY=1", "//Even parity"};
    for (const UserAction& action : {Pick(1080, "Clock sync"), Click(1077), Click(1083)})
        ASSERT_TRUE(Perform(m_page, action));
    const Rows chosen = m_owner.Rows();
    EXPECT_NE(std::find(chosen.begin(), chosen.end(), even), chosen.end());
    const std::string line = SettingsLine(m_page);

    m_page.RefreshPage();
    EXPECT_EQ(m_owner.Rows(), chosen);
    EXPECT_EQ(SettingsLine(m_page), line);
    EXPECT_EQ(Read(1083).check, BST_CHECKED);
    EXPECT_EQ(Read(1081).check, BST_UNCHECKED);

    for (const UserAction& action : {Pick(1080, "UART 8 bits"), Pick(1080, "Clock sync")})
        ASSERT_TRUE(Perform(m_page, action));
    Rows odd = chosen;
    std::replace(odd.begin(), odd.end(), even, Texts{"U0MR.BIT.PRY=0", "//Odd parity"});
    EXPECT_EQ(m_owner.Rows(), odd);
    EXPECT_EQ(Read(1081).check, BST_CHECKED);
    EXPECT_EQ(Read(1083).check, BST_UNCHECKED);

    // Parity off takes the kind away; it comes back on its first radio, as the option mask
    // of parity off left it.
    for (const UserAction& action : {Click(1076), Pick(1080, "UART 8 bits"), Click(1077)})
        ASSERT_TRUE(Perform(m_page, action));
    EXPECT_EQ(Read(1081).check, BST_CHECKED);
    EXPECT_EQ(Read(1083).check, BST_UNCHECKED);
}

// Every control shows its own tooltip text: the groups from text 5 on, the preset group
// one per radio, the interrupt-source group the text after them; text 4 nowhere.
TEST_F(Uart2PageTest, EachControlShowsItsTooltipText)
{
    const std::vector<std::pair<int, std::string>> expected = {
        {1080, "Operating mode of UART0"},
        {1223, "Time of one transfer clock"},
        {1302, "Bits per second"},
        {1305, "Data sent first"},
        {1008, "Edge the data changes on"},
        {1009, "Edge the data changes on"},
        {1062, "Clock the bit rate counts"},
        {1074, "Clock the bit rate counts"},
        {1068, "Stop bits per frame"},
        {1076, "Parity bit"},
        {1081, "Odd or even parity"},
        {1095, "Bit order"},
        {1098, "Transmitter"},
        {1105, "Receiver"},
        {1176, "Logic of the data"},
        {1529, "No data preset"},
        {1530, "Data preset in the buffer"},
        {1281, "Interrupt cause"},
        {1282, "Interrupt cause"},
        {1086, "Clock pin direction"},
        {1208, "Receive pin"},
        {1319, "Flow control"},
    };
    for (const auto& [id, text] : expected)
        EXPECT_EQ(Read(id).toolTip, text) << id;
}

// The code rules by group, value box and mode: the fixed-clock option of the four-option
// group yields no text and holds no condition.
TEST_F(Uart2PageTest, TheCodeRulesFollowTheGroupsTheBoxesAndTheMode)
{
    m_page.m_strExtraComment = "Radiobox_9=A,B;Radiobox_2=f1,f8,f32,fC32;"
                               "Radiobox_9,Radiobox_2(3)=C3,C3;Radiobox_9,Radiobox_2(4)=C4,C4;"
                               "ComboEditbox_1=X;Radiobox_11=N;Combobox_2=N;"
                               "Combobox_1=off,sync,u7,u8,u9";
    struct Step {
        const char* what;
        UserAction action;
        const char* rules;
    };
    const std::vector<Step> steps = {
        {"an 8-bit UART", Pick(1080, "UART 8 bits"), "A\n\tf1\n\tX\nX\n\tu8"},
        {"the second logic option", Click(1177), "B\n\tf1\n\tX\nX\n\tu8"},
        {"the third count source", Click(1073), "B\n\tf32\n\tC3\n\tX\nX\n\tu8"},
        {"the fixed clock yields nothing and holds no condition", Click(1074), "B\n\tX\nX\n\tu8"},
        {"the clock-synchronous mode", Pick(1080, "Clock sync"), "B\n\tX\nX\n\tsync"},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) { EXPECT_EQ(Rules(m_page), step.rules); });
}

// A '0' of the mode mask returns the count source to its first radio, whichever was
// checked, and its handler writes both texts of that option.
// A mode mask's '0' for the f32 radio unchecks it and checks f1; the other count sources
// keep their states.
TEST_F(Uart2PageTest, AModeMaskTurnsTheF32SourceOffAloneAndChecksF1)
{
    struct Case {
        int clicked;
        std::vector<int> checks; // of f1, f8, f32 and fC32
    };
    const std::vector<Case> cases = {
        {1064, {BST_CHECKED, BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED}},
        {1074, {BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        CUart2Page page;
        SerialPageFixture::Build(page, BuildUart2ParamList, "UART0 f32 masked");
        page.RefreshPage();
        ASSERT_TRUE(TestDriver::PickItem(page, 1080, "UART A"));
        ASSERT_TRUE(TestDriver::Click(page, c.clicked));
        ASSERT_TRUE(TestDriver::PickItem(page, 1080, "UART B"));
        std::vector<int> checks;
        for (int id : {1062, 1064, 1073, 1074})
            checks.push_back(SerialPageFixture::Read(page, id).check);
        EXPECT_EQ(checks, c.checks);
        EXPECT_FALSE(SerialPageFixture::Read(page, 1073).enabled);
        EXPECT_EQ(m_owner.Rows(), (Rows{{"U0C0.BIT.CLK=0", "//f1"}, {"U0MR.BYTE=0x05", "//UART"}}));
    }
}

TEST_F(Uart2PageTest, TheOffModeReturnsTheCountSourceToItsFirstRadio)
{
    for (int source : {1064, 1073, 1074}) {
        SCOPED_TRACE(source);
        ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART 8 bits"));
        ASSERT_TRUE(TestDriver::Click(m_page, source));
        ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Off"));
        std::vector<int> checks;
        for (int id : {1062, 1064, 1073, 1074})
            checks.push_back(Read(id).check);
        EXPECT_EQ(checks, (std::vector<int>{1, 0, 0, 0}));
        Rows count;
        for (const Texts& row : Slots(m_page))
            if (row[0].starts_with("U0C0.BIT.CLK") || row[0].starts_with("div"))
                count.push_back(row);
        EXPECT_EQ(count, (Rows{kF1, {"div=1", "//Counts f1"}}));
    }
}

TEST_F(Uart2PageTest, TheModeOpensThePanelByItsPlaceInItsRow)
{
    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_panelForPage = true;
    std::vector<int> states;
    for (const char* mode : {"UART 8 bits", "Off", "Clock sync", "UART 9 bits"}) {
        EXPECT_TRUE(TestDriver::PickItem(m_page, 1080, mode)) << mode;
        states.push_back(m_owner.m_pPanel->m_nState);
    }
    EXPECT_EQ(states, (std::vector<int>{1, 0, 1, 1}));
}

TEST_F(Uart2PageTest, ASavedLineRestoresItsOwnInstanceAndSavesAgainByteForByte)
{
    // Mode item 2, every group on its first option, the three texts, lists on 0, 1, 0.
    const std::string line = "UART2_1:2 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 10 "
                             "9600 00000000 0 1 0  \n";
    const std::string other = "UART2_0:3 0 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 "
                              "20 4800 11111111 1 0 1  \n";
    m_page.RestoreSettingsLine(other + line, 1);
    EXPECT_EQ(SettingsLine(m_page, 1), line);
    EXPECT_EQ(Read(1080).text, "UART 7 bits");
    // A text without the instance's tag changes nothing.
    m_page.RestoreSettingsLine(other, 1);
    EXPECT_EQ(SettingsLine(m_page, 1), line);
}

// An emptied box saves as an empty field; restoring the line keeps the fields after it in
// their places.
TEST_F(Uart2PageTest, AnEmptyBoxTextRestoresWithTheListsAfterIt)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Clock sync"));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1223, ""));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "P1_6"));
    const std::string line = SettingsLine(m_page);
    EXPECT_EQ(line,
              "UART2_0:1 1 0 1 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0  9600 00000000 0 1 0  \n");
    CClock2Page clock2;
    m_owner.m_pClock2Page = &clock2;
    CUart2Page restored;
    SerialPageFixture::Build(restored, BuildUart2ParamList, "UART0", 3);
    restored.RestoreSettingsLine(line, 0);
    EXPECT_EQ(SettingsLine(restored), line);
    EXPECT_EQ(SerialPageFixture::Read(restored, 1208).text, "P1_6");
}

// The builder removes the modes whose character of the delete mask is '0', by their places
// in the list as filled; the selection stays on none. The modes left keep their cells, so
// the first of them is a mode with the panel.
TEST_F(SerialPageFixture, TheUart2DeleteMaskLeavesItemsTwoFourAndFiveWithNoneSelected)
{
    CClock2Page clock2;
    m_owner.m_pClock2Page = &clock2;
    CUart2Page page;
    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_panelForPage = true;
    Build(page, BuildUart2ParamList, "UART0 masked");
    page.RefreshPage();
    const ControlState modes = Read(page, 1080);
    EXPECT_EQ(modes.items, (Texts{"Clock sync", "UART 8 bits", "UART 9 bits"}));
    EXPECT_EQ(modes.text, "");
    EXPECT_EQ(m_owner.m_pPanel->m_nState, 0);
    ASSERT_TRUE(TestDriver::PickItem(page, 1080, 0));
    EXPECT_EQ(m_owner.m_pPanel->m_nState, 1);
    EXPECT_EQ(page.m_useFunctionTexts, 1);
    EXPECT_EQ(Slots(page)[0], (Texts{"U0MR.BYTE=0x01", "//Clock synchronous mode"}));
}

// The first layout takes the rows' start flags: '0' disables, the count sources' "H" hides
// and "S" shows; any other character leaves the control as the template has it. The
// group's frame stays: only its radios follow their flags.
TEST_F(SerialPageFixture, TheUart2StartFlagsDisableAndHideByTheirRows)
{
    struct Case {
        const char* configuration;
        std::vector<std::pair<int, std::string>> expected; // enabled, visible, checked
    };
    const std::vector<Case> cases = {
        {"UART0 flags",
         {{1008, "0 1 1"},
          {1009, "1 1 0"},
          {1062, "1 1 1"},
          {1064, "1 1 0"},
          {1073, "0 0 0"},
          {1074, "0 0 0"},
          {1153, "1 1 0"},
          {1223, "1 1 0"},
          {1302, "0 1 0"},
          {1305, "0 1 0"}}},
        {"UART0 hidden",
         {{1062, "1 0 1"}, {1064, "1 0 0"}, {1073, "1 0 0"}, {1074, "1 0 0"}, {1153, "1 1 0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configuration);
        CClock2Page clock2;
        m_owner.m_pClock2Page = &clock2;
        CUart2Page page;
        Build(page, BuildUart2ParamList, c.configuration);
        for (const auto& [id, expected] : c.expected) {
            const ControlState state = Read(page, id);
            EXPECT_EQ(std::to_string(state.enabled) + " " + std::to_string(state.visible) + " " +
                          std::to_string(state.check == BST_CHECKED),
                      expected)
                << id;
        }
    }
}

// The four-option group lists its register while any of its radios is enabled, the
// fixed-clock one alone too.
TEST_F(SerialPageFixture, TheUart2CountSourceIsListedWhileOnlyItsFixedClockIsEnabled)
{
    CClock2Page clock2;
    m_owner.m_pClock2Page = &clock2;
    CUart2Page page;
    Build(page, BuildUart2ParamList, "UART0 hidden");
    page.RefreshPage();
    EXPECT_FALSE(Read(page, 1062).enabled);
    EXPECT_TRUE(Read(page, 1074).enabled);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"U0C0.BIT.CLK=0", "//f1"}, {"U0MR.BYTE=0x00", "//Off"}}));
}

// The page's three fixed frames: the channel's general setting, the transmitter's and the
// receiver's, each around its controls, none of them cut by these frames' lines.
TEST_F(Uart2PageTest, TheFixedFramesHoldTheirControls)
{
    struct Frame {
        int id;
        std::string text;
        std::vector<int> controls;
    };
    const std::vector<Frame> frames = {
        {1540, "General Setting", {1080, 1008, 1009, 1062, 1064, 1073, 1074, 1068, 1070, 1076,
                                   1077, 1081, 1083, 1095, 1096, 1176, 1177, 1223, 1302, 1086}},
        {1541, "Transmitter Setting", {1098, 1101, 1529, 1530, 1281, 1282, 1305, 1319}},
        {1542, "Receiver Setting", {1105, 1107, 1208}},
    };
    std::vector<int> every;
    for (const Frame& frame : frames)
        every.insert(every.end(), frame.controls.begin(), frame.controls.end());
    for (const Frame& frame : frames) {
        const ControlState shown = Read(frame.id);
        EXPECT_EQ(shown.text, frame.text);
        EXPECT_TRUE(shown.visible) << frame.text;
        std::vector<int> inside;
        for (int id : every) {
            const CRect rect = Read(id).rect;
            if (rect.left >= shown.rect.left && rect.right <= shown.rect.right &&
                rect.top >= shown.rect.top && rect.bottom <= shown.rect.bottom)
                inside.push_back(id);
        }
        EXPECT_EQ(inside, frame.controls) << frame.text;
    }
    Texts cut;
    for (const std::string& control : ControlsCutByFrames(m_page))
        for (const Frame& frame : frames)
            if (control.rfind(frame.text + ": ", 0) == 0)
                cut.push_back(control);
    EXPECT_EQ(cut, Texts{});
}

TEST_F(Uart2PageTest, Screenshots)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Clock sync"));
    EXPECT_GT(SavePageScreenshot(m_page, "uart2-sync", "serial"), 0);
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART 8 bits"));
    EXPECT_GT(SavePageScreenshot(m_page, "uart2-uart", "serial"), 0);
}

} // namespace
