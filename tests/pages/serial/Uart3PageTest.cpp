#include "pages/serial/Uart3Page.h"

#include "definitions/SerialBuilders.h"
#include "pages/serial/SerialPageFixture.h"
#include "pages/system/Clock2Page.h"
#include "platform/ComboBox.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

class Uart3PageTest : public SerialPageFixture {
protected:
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        m_clock2.m_paramLines[0] = "clk=20000000";
        m_owner.m_pClock2Page = &m_clock2;
        SerialPageFixture::Build(m_page, BuildUart3ParamList, "UART2");
    }
    ControlState Read(int id) { return SerialPageFixture::Read(m_page, id); }

    CClock2Page m_clock2;
    CUart3Page m_page;
};

const Texts kIrqOff = {"S2TIC.BIT.IR=0", "//Transmit interrupt off"};
const Texts kIrqOn = {"S2TIC.BIT.IR=1", "//Transmit interrupt on"};
const Texts kSendOff = {"U2C1.BIT.TE=0", "//Transmission disabled"};
const Texts kSendOn = {"U2C1.BIT.TE=1", "//Transmission enabled"};
const Texts kNormal = {"U2C1.BIT.U2LCH=0", "//Data not inverted"};
const Texts kNoReceive = {"U2C1.BIT.RE=0", "//Reception disabled"};
const Texts kF1 = {"U2C0.BIT.CLK=0", "//Counts f1"};
const Texts kIdleHigh = {"U2C1.BIT.U2IDL=0", "//Idle high"};
const Texts kSync = {"U2MR.BYTE=0x01", "//Clock synchronous mode"};
const Texts kInternal = {"U2C0.BIT.CKDIR=0", "//Internal clock"};
const std::string kTimeHint = "//Transfer clock out of range. 0.100us <= Cycle <= 25.600us";

TEST_F(Uart3PageTest, TheModesLayOutThePageAndTheBoxesCountOnTheClock2Clock)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
    };
    const auto uart8 = [](Texts clock, Texts rate) {
        return Rows{kInternal,
                    kIrqOff,
                    kSendOff,
                    {"U2MR.BIT.STPS=0", "//1 stop bit"},
                    {"U2MR.BIT.PRYE=0", "//No parity"},
                    {"U2MR.BIT.PRY=0", "//Odd parity"},
                    kNormal,
                    kNoReceive,
                    rate,
                    {"U2MR.BYTE=0x05", "//UART mode, 8-bit data"},
                    clock,
                    {"U2C0.BIT.CRD=1", "//No flow control"},
                    kIdleHigh};
    };
    const auto sync = [](Texts time) {
        return Rows{kIrqOff,
                    kSendOff,
                    kNormal,
                    kNoReceive,
                    {"U2MR.BIT.CKDIR=0", "//Internal transfer clock"},
                    {"U2C0.BIT.CKPOL=0", "//Data changes on the falling edge"},
                    {"U2SMR3.BIT.CKPH=0", "//No clock output"},
                    {"U2C0.BIT.UFORM=0", "//LSB first"},
                    time,
                    kSync,
                    kF1,
                    kIdleHigh};
    };
    // Transmission on in the clock-synchronous mode: the buffer group and the pin list.
    const auto sending = [](Texts source, Texts preset, Rows buffer) {
        Rows rows = {kIrqOn,
                     source,
                     kSendOn,
                     preset,
                     {"U2C0.BIT.NCH=0", "//CMOS output"},
                     kNormal,
                     kNoReceive,
                     {"U2MR.BIT.CKDIR=0", "//Internal transfer clock"},
                     {"U2C0.BIT.CKPOL=0", "//Data changes on the falling edge"},
                     {"U2SMR3.BIT.CKPH=0", "//No clock output"},
                     {"U2C0.BIT.UFORM=0", "//LSB first"},
                     {"u2brg=199", "//UART2 transfer clock"}};
        rows.insert(rows.end(), buffer.begin(), buffer.end());
        rows.insert(rows.end(), {kSync, kF1, {"U2PSL.BIT.TXD=0", "//Sends on P7_0"}});
        return rows;
    };
    const Texts rate = {"u2brg=129", "//UART2 bit rate"};
    const Texts empty = {"U2C1.BIT.TI=1", "//Transmit buffer empty"};
    const Texts preset = {"U2C1.BIT.TI=0", "//Data preset in the buffer"};
    const Texts endSource = {"U2IRS=1", "//Interrupt on an empty buffer"};
    const auto buffer = [](std::string high, std::string low,
                           std::string comment = "//UART2 transmit buffer") {
        return Rows{{"u2tbh=" + high, comment}, {"u2tbl=" + low, comment}};
    };
    const std::string f8Hint = "//Bit rate out of range. 611bps <= Bit rate <= 156250bps";
    const std::vector<Step> steps = {
        {"an 8-bit UART counts its bit-rate preset at 20 MHz", Pick(1080, "UART 8 bits"),
         uart8(kF1, rate)},
        {"a rate with a point is no number", Type(1302, "9600.0"),
         uart8(kF1, {"u2brg=NULL", "//Bit rate out of range. 4883bps <= Bit rate <= 1250000bps"})},
        {"the highest rate shown is inside", Type(1302, "1250000"),
         uart8(kF1, {"u2brg=0", "//UART2 bit rate"})},
        {"f8 writes the divisor the rate counts with, unlisted", Pick(1086, "f8"),
         uart8({"U2C0.BIT.CLK=1", "//Counts f8"}, {"u2brg=INVALID_MAX", f8Hint})},
        {"9600 over f8", Type(1302, "9600"),
         uart8({"U2C0.BIT.CLK=1", "//Counts f8"}, {"u2brg=15", "//UART2 bit rate"})},
        {"back to f1", Pick(1086, "f1"), uart8(kF1, rate)},
        {"the clock-synchronous mode counts its time preset", Pick(1080, "Clock sync"),
         sync({"u2brg=99", "//UART2 transfer clock"})},
        {"an empty time names both limits", Type(1223, ""), sync({"u2brg=NULL", kTimeHint})},
        {"the upper limit shown is inside", Type(1223, "25.6"),
         sync({"u2brg=255", "//UART2 transfer clock"})},
        {"two points are no number", Type(1223, "1.2.3"), sync({"u2brg=NULL", kTimeHint})},
        {"above the upper limit", Type(1223, "25.7"), sync({"u2brg=INVALID_MAX", kTimeHint})},
        {"20 us", Type(1223, "20"), sync({"u2brg=199", "//UART2 transfer clock"})},
        {"the transmit interrupt enables its source", Click(1064),
         [&] {
             Rows rows = sync({"u2brg=199", "//UART2 transfer clock"});
             rows[0] = kIrqOn;
             rows.insert(rows.begin() + 1, {"U2IRS=0", "//Interrupt on an empty buffer"});
             return rows;
         }()},
        {"sending in this mode writes the mode's text over the interrupt source", Click(1077),
         sending(endSource, empty, {})},
        {"a preset enables the buffer box, which computes its preset", Click(1107),
         sending(endSource, preset, buffer("0B00000000", "0B00000000"))},
        {"nine digits fill the high register's last bit", Type(1305, "101010101"),
         sending(endSource, preset, buffer("0B00000001", "0B01010101"))},
        {"seven digits leave it 0", Type(1305, "1010101"),
         sending(endSource, preset, buffer("0B00000000", "0B1010101"))},
        {"four digits are too few", Type(1305, "1010"),
         sending(endSource, preset,
                 buffer("NULL", "NULL", "//Transmit buffer needs 7 to 9 binary digits"))},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    // The mode's mask turned the rate box off and back to its first preset.
    EXPECT_FALSE(Read(1302).enabled);
    EXPECT_EQ(Read(1302).text, "9600");
    EXPECT_EQ(SettingsLine(m_page),
              "UART3:1 0 0 1 0 0 1 1 0 0 1 1 0 1 0 1 0 0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 "
              "0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 20 9600 1010 0 0  \n");
    EXPECT_EQ(Rules(m_page), "//UART2 interrupt driven\n\t//UART2 counts f1\n\t//UART2 bit rate "
                             "set\n//UART2 bit rate set\n\t//Empty buffer");
}

TEST_F(Uart3PageTest, TheModeFillsThePanelWithTheLinesOfItsKind)
{
    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_panelForPage = true;
    m_owner.m_row[5] = 1; // the start/stop source checked
    const Texts source = {"U2SMR4.BIT.STAREQ=1", "//Start request"};
    const Rows sio = {{"S2TIC.BIT.ILVL=0", "//UART2 transmit interrupt disabled"},
                      {"S2RIC.BIT.ILVL=0", "//UART2 receive interrupt disabled"},
                      source};
    const Rows levels = {sio[0], sio[1]};
    const Rows i2c = {{"BCN2IC.BIT.ILVL=0", "//UART2 I2C interrupt disabled"}, source};
    struct Case {
        const char* mode;
        std::string kind;
        int panel;
        Rows panelRows;
    };
    const Case cases[] = {
        {"Clock sync", "SIO", 1, sio},
        {"I2C", "I2C", 1, i2c},
        // Closing the panel unchecks the sources.
        {"Off", "", 0, levels},
        {"UART 8 bits", "SIO", 1, levels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        m_owner.m_panelKinds.clear();
        ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, c.mode));
        EXPECT_EQ(m_owner.m_panelKinds, std::vector<std::string>{c.kind});
        EXPECT_EQ(m_owner.m_pPanel->m_nState, c.panel);
        // Generate writes the levels of the mode's lines only.
        EXPECT_EQ(m_page.m_levelStatements[2][0], c.kind == "I2C" ? "" : sio[1][0]);
        const Rows rows = m_owner.Rows();
        EXPECT_EQ(Rows(rows.end() - static_cast<long>(c.panelRows.size()), rows.end()),
                  c.panelRows);
    }
    // Without the panel serving the page, the mode neither fills nor moves it.
    m_owner.m_panelForPage = false;
    m_owner.m_panelKinds.clear();
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Off"));
    EXPECT_TRUE(m_owner.m_panelKinds.empty());
    EXPECT_EQ(m_owner.m_pPanel->m_nState, 1);
}

// The builder removes the modes whose character of the list's own flag cell is '0', by
// their places: the modes left keep their cells, so the first of them is still a mode.
TEST_F(SerialPageFixture, TheUart3DeleteMaskLeavesItemsTwoFourAndFiveWithNoneSelected)
{
    CClock2Page clock2;
    m_owner.m_pClock2Page = &clock2;
    CUart3Page page;
    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_panelForPage = true;
    Build(page, BuildUart3ParamList, "UART3 masked");
    const ControlState modes = Read(page, 1080);
    // Items past the mask's end stay.
    EXPECT_EQ(modes.items, (Texts{"Clock sync", "UART 8 bits", "UART 9 bits", "I2C"}));
    EXPECT_EQ(modes.text, "");
    // No mode selected reads as the first mode of the row: no interface.
    EXPECT_EQ(m_owner.m_pPanel->m_nState, 0);
    // The list's flag disables it, so that its register is not listed.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"S2TIC.BIT.ILVL=0", "//UART2 transmit interrupt disabled"},
                                    {"S2RIC.BIT.ILVL=0", "//UART2 receive interrupt disabled"}}));
    // A restored line picks its first item.
    EXPECT_FALSE(modes.enabled);
    page.RestoreSettingsLine("UART3:0 ");
    EXPECT_EQ(m_owner.m_pPanel->m_nState, 1);
    EXPECT_EQ(m_owner.m_panelKinds.back(), "SIO");
    EXPECT_EQ(Slots(page)[0], (Texts{"U2MR.BYTE=0x01", "//Clock synchronous mode"}));
}

TEST_F(Uart3PageTest, SavedLinesRestoreAndSaveAgainByteForByte)
{
    const std::string fresh = SettingsLine(m_page);
    EXPECT_EQ(fresh, "UART3:0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
                     "1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 10 9600 00000000 0 0  \n");
    RoundTrip<CUart3Page>(BuildUart3ParamList, "UART2", "UART2_0:1 \n", fresh, m_page);
    // A UART with parity, even, transmitting with a preset of nine digits, on f8 and RTS,
    // its pin list on the second pin.
    const std::string changed =
        "UART3:4 1 2 1 0 1 0 1 0 0 1 1 0 0 1 0 1 0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
        "1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 10 19200 101010101 0 1  \n";
    const Rows rows = RoundTrip<CUart3Page>(BuildUart3ParamList, "UART2", "", changed, m_page,
                                            [](CUart3Page& restored) {
                                                // The last group that decides the function texts,
                                                // group 12, has its first option.
                                                EXPECT_EQ(restored.m_useFunctionTexts, 0);
                                            });
    EXPECT_EQ(rows, (Rows{kInternal,
                          kIrqOff,
                          kSendOn,
                          {"U2MR.BIT.STPS=0", "//1 stop bit"},
                          {"U2MR.BIT.PRYE=1", "//Parity"},
                          {"U2MR.BIT.PRY=1", "//Even parity"},
                          {"U2C1.BIT.TI=0", "//Data preset in the buffer"},
                          {"U2C0.BIT.NCH=0", "//CMOS output"},
                          kNormal,
                          kNoReceive,
                          {"u2brg=7", "//UART2 bit rate"},
                          {"u2tbh=0B00000001", "//UART2 transmit buffer"},
                          {"u2tbl=0B01010101", "//UART2 transmit buffer"},
                          {"U2MR.BYTE=0x06", "//UART mode, 9-bit data"},
                          {"U2C0.BIT.CLK=1", "//Counts f8"},
                          {"U2C0.BIT.CRD=0", "//RTS output"},
                          {"U2PSL.BIT.TXD=1", "//Sends on P7_2"}}));
    // A text without the tag changes nothing.
    m_page.RestoreSettingsLine("UART2_0:1 \n");
    EXPECT_EQ(SettingsLine(m_page), fresh);
}

// Empty box texts are empty tokens between single blanks: the list fields after them keep
// their places.
TEST_F(Uart3PageTest, EmptyBoxTextsKeepTheLaterFieldsInPlace)
{
    std::string radios;
    for (int group = 1; group <= 26; ++group)
        radios += "1 0 ";
    const std::string line = "UART3:0 0 0 " + radios + "   0 1  \n";
    m_page.RestoreSettingsLine(line);
    EXPECT_EQ(Read(1321).selection, 1);
    EXPECT_EQ(Read(1223).text, "");
    EXPECT_EQ(SettingsLine(m_page), line);
}

// A restored second radio of group 2 that the mode disabled gives way to the first, the
// one left enabled, before the group acts.
TEST_F(Uart3PageTest, GroupTwoTakesItsOnlyEnabledRadio)
{
    const int modeRow = m_page.m_dbTable.FindRow("Transfer Mode", 1, 129);
    ASSERT_GT(modeRow, 0);
    m_page.m_dbTable.Set(modeRow, 28 + 7, "1110"); // "Short masks": 1064 off
    m_page.RestoreSettingsLine("UART3:6 0 0 1 0 0 1 ");
    EXPECT_EQ(Read(1062).check, BST_CHECKED);
    EXPECT_EQ(Read(1064).check, BST_UNCHECKED);
    EXPECT_FALSE(Read(1064).enabled);
    EXPECT_EQ(Slots(m_page)[1], kIrqOff);
}

TEST_F(Uart3PageTest, EachBoxsMarkerGivesItsErrorRow)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART 8 bits"));
    EXPECT_EQ(ErrorRows(m_page, PageType::Uart3), Rows{});
    struct Case {
        const char* what;
        UserAction action;
        Rows errors;
    };
    const std::vector<Case> cases = {
        {"a rate below its range",
         Type(1302, "4882"),
         {{"E640", "The UART2 bit rate is too low", "Type a higher bit rate"}}},
        {"no rate", Type(1302, "x"), {{"E610", "No UART2 bit rate", "Type the bit rate again"}}},
        {"a rate above its range",
         Type(1302, "1250001"),
         {{"E660", "The UART2 bit rate is too high", "Type a lower bit rate"}}},
        {"the clock-synchronous mode counts the time box's preset", Pick(1080, "Clock sync"), {}},
        {"a time below its range",
         Type(1223, "0.09"),
         {{"E630", "The UART2 transfer clock is too short", "Type a longer time"}}},
        {"no time",
         Type(1223, ""),
         {{"E600", "No UART2 transfer clock", "Type the transfer clock again"}}},
        {"a time above its range",
         Type(1223, "25.7"),
         {{"E650", "The UART2 transfer clock is too long", "Type a shorter time"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Perform(m_page, c.action));
        EXPECT_EQ(ErrorRows(m_page, PageType::Uart3), c.errors);
    }
    // The buffer box, once a preset enables it.
    for (int id : {1077, 1107})
        ASSERT_TRUE(TestDriver::Click(m_page, id));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1305, "1012"));
    // The report leaves a blank row between errors; the low register, which the database
    // gives no error line, counts as a value missing.
    EXPECT_EQ(
        ErrorRows(m_page, PageType::Uart3),
        (Rows{{"E650", "The UART2 transfer clock is too long", "Type a shorter time"},
              {"", "", ""},
              {"E620", "The UART2 transmit buffer is not binary", "Type 7 to 9 binary digits"},
              {"", "", ""},
              {"u2tbl", "Value missing or out of range", ""}}));
}

// Group 4's options give lists 4 and 5 to a "v1.31" layout only; list 3's first item
// leaves the function texts as they are; a mode's '0' checks the first radio of groups 1 to
// 10 and of the later groups too once their second radio goes back.
TEST_F(Uart3PageTest, TheLayoutFlagListThreeAndTheModeMasksRadios)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART 8 bits"));
    EXPECT_TRUE(Read(1319).enabled);
    EXPECT_FALSE(Read(1321).enabled);
    ASSERT_TRUE(TestDriver::Click(m_page, 1077));
    EXPECT_FALSE(Read(1319).enabled);
    EXPECT_TRUE(Read(1321).enabled);
    m_page.m_bV131Layout = 0;
    ASSERT_TRUE(TestDriver::Click(m_page, 1076));
    EXPECT_FALSE(Read(1319).enabled);
    EXPECT_FALSE(Read(1321).enabled);

    struct Step {
        UserAction action;
        int functionTexts;
    };
    const Step steps[] = {
        {Pick(1208, "RTS"), 1}, {Click(1062), 0}, {Pick(1208, "None"), 0},
        {Pick(1208, "CTS"), 1}, {Click(1062), 0},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(Perform(m_page, step.action));
        EXPECT_EQ(m_page.m_useFunctionTexts, step.functionTexts);
    }

    // Groups the UART modes leave out: group 11 (of the later groups) and group 24 sit on
    // their first radio, both radios off.
    for (const auto& [first, second] : {std::pair{1281, 1282}, std::pair{1508, 1509}}) {
        EXPECT_EQ(Read(first).check, BST_CHECKED) << first;
        EXPECT_EQ(Read(second).check, BST_UNCHECKED) << first;
        EXPECT_FALSE(Read(first).enabled) << first;
        EXPECT_FALSE(Read(second).enabled) << first;
        EXPECT_FALSE(Read(first).visible) << first;
    }
}

// A mode mask shorter than the page's 57 positions acts on the positions it reaches only:
// past its end no control is enabled.
TEST_F(Uart3PageTest, AShortModeMaskLeavesTheControlsPastItsEnd)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART 8 bits"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Short masks"));
    // Position 0: group 1's first radio checked and disabled; its second radio, group 2
    // and group 11 (off in the UART modes) stay as they were.
    EXPECT_EQ(Read(1008).check, BST_CHECKED);
    EXPECT_FALSE(Read(1008).enabled);
    EXPECT_FALSE(Read(1008).visible);
    EXPECT_EQ(Read(1009).check, BST_CHECKED);
    EXPECT_TRUE(Read(1009).enabled);
    EXPECT_TRUE(Read(1009).visible);
    EXPECT_TRUE(Read(1062).enabled);
    EXPECT_FALSE(Read(1281).enabled);
    EXPECT_EQ(Slots(m_page)[0], (Texts{"U2MR.BYTE=0x07", "//Short masks"}));
}

// An option or item without register text stores nothing, but the list is still rebuilt,
// scrolled to its top and nothing highlighted.
TEST_F(Uart3PageTest, AChoiceWithoutRegisterTextRefreshesTheListWithoutHighlight)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART 8 bits"));
    const Rows listed = m_owner.Rows();
    struct Case {
        const char* caption;
        int cell; // its register text
        UserAction action;
    };
    const Case cases[] = {
        {"Stop Bits", 4, Click(1083)},
        {"Flow Control", 10, Pick(1208, "CTS")},
        {"Idle Level", 4, Pick(1319, "Low")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const int row = m_page.m_dbTable.FindRow(c.caption, 1, 129);
        ASSERT_GT(row, 0);
        m_page.m_dbTable.Set(row, c.cell, "");
        m_owner.m_currentTexts.clear();
        ASSERT_TRUE(Perform(m_page, c.action));
        EXPECT_EQ(m_owner.m_currentTexts, std::vector<std::string>{""});
        EXPECT_EQ(m_owner.Rows(), listed);
    }
}

// The mode's enable mask: any character but '0' enables; a '0' checks the first radio of
// groups 1 to 10 and unchecks that of the later groups, and returns the group's second
// radio to its first. Its show mask: 'H' hides, 'S' shows, a group's box shows with either
// radio and hides with both, any other character leaves them; the bit-rate frame shows
// unless both of its boxes hide.
TEST_F(Uart3PageTest, TheModeMasksEnableAndShowEachGroupsRadiosAndItsBox)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Short masks"));
    const int modeRow = m_page.m_dbTable.FindRow("Transfer Mode", 1, 129);
    ASSERT_GT(modeRow, 0);
    struct Window {
        int id;
        int check;   // -1: a window without check
        int enabled; // -1: as other masks leave it
        bool visible;
    };
    struct Step {
        const char* what;
        int position; // of the mask characters given
        std::string enable;
        std::string show;
        int click; // 0: none
        std::vector<Window> expected;
        int functionTexts = -1; // -1: as other groups leave them
    };
    const std::vector<Step> steps = {
        {"a later group on and shown",
         20,
         "11",
         "SS",
         0,
         {{1281, BST_CHECKED, true, true},
          {1282, BST_UNCHECKED, true, true},
          {1283, -1, true, true}}},
        {"its second radio chosen",
         20,
         "11",
         "SS",
         1282,
         {{1281, BST_UNCHECKED, true, true}, {1282, BST_CHECKED, true, true}}},
        {"01: the first radio off, the second keeps its check; one shown shows the box",
         20,
         "01",
         "HS",
         0,
         {{1281, BST_UNCHECKED, false, false},
          {1282, BST_CHECKED, true, true},
          {1283, -1, true, true}}},
        {"00: back to the first radio, both off; both hidden hide the box",
         20,
         "00",
         "HH",
         0,
         {{1281, BST_CHECKED, false, false},
          {1282, BST_UNCHECKED, false, false},
          {1283, -1, true, false}}},
        {"other characters enable and leave the box hidden",
         20,
         "xx",
         "xx",
         0,
         {{1281, BST_CHECKED, true, false},
          {1282, BST_UNCHECKED, true, false},
          {1283, -1, true, false}}},
        {"group 1 on its second radio", 0, "11", "SS", 1009, {{1009, BST_CHECKED, true, true}}},
        {"01 at group 1 checks its first radio as well",
         0,
         "01",
         "SS",
         0,
         {{1008, BST_CHECKED, false, true}, {1009, BST_CHECKED, true, true}}},
        {"01 at group 2 leaves 1064 the one to choose",
         2,
         "01",
         "SS",
         0,
         {{1062, BST_UNCHECKED, false, true}, {1064, BST_CHECKED, true, true}},
         // Groups 8 and 12, re-run after group 2, have the last word on the function texts.
         0},
        {"both bit-rate boxes hidden hide their frame",
         54,
         "11",
         "HH",
         0,
         {{1223, -1, -1, false}, {1302, -1, -1, false}, {1285, -1, true, false}}},
        {"the frame shows while one of them is not hidden by the mask",
         54,
         "11",
         "Hx",
         0,
         {{1223, -1, -1, false}, {1302, -1, -1, false}, {1285, -1, true, true}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        std::string enable(57, '1');
        std::string show(57, 'x');
        enable.replace(static_cast<std::size_t>(step.position), step.enable.size(), step.enable);
        show.replace(static_cast<std::size_t>(step.position), step.show.size(), step.show);
        m_page.m_dbTable.Set(modeRow, 28 + 7, enable);
        m_page.m_dbTable.Set(modeRow, 37 + 7, show);
        m_page.RefreshPage();
        if (step.click) {
            ASSERT_TRUE(TestDriver::Click(m_page, step.click));
        }
        for (const Window& window : step.expected) {
            const ControlState state = Read(window.id);
            if (window.check >= 0) {
                EXPECT_EQ(state.check, window.check) << window.id;
            }
            if (window.enabled >= 0) {
                EXPECT_EQ(state.enabled, window.enabled != 0) << window.id;
            }
            EXPECT_EQ(state.visible, window.visible) << window.id;
        }
        if (step.functionTexts >= 0) {
            EXPECT_EQ(m_page.m_useFunctionTexts, step.functionTexts);
        }
    }
}

// The code rules know the 26 groups, lists 1 to 3 and the value boxes (no rule for lists 4
// and 5); empty texts between commas are skipped. The extra parameters end at the last ",".
TEST_F(Uart3PageTest, CodeRulesFollowTheControlsTheyName)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART 8 bits"));
    struct Step {
        const char* what;
        std::string rules;
        std::optional<UserAction> action;
        std::string expected;
    };
    const std::vector<Step> steps = {
        {"a group's first radio", "Radiobox_5=a,b", std::nullopt, "a"},
        {"the bit-rate boxes twice while one of them is enabled",
         "Radiobox_5=a,b;ComboEditbox_1=abc", std::nullopt, "a\n\tabc\nabc"},
        {"no group while both its radios are disabled", "Radiobox_9=a,b", std::nullopt, ""},
        {"its second", "Radiobox_5=a,b", Click(1083), "b"},
        {"a condition not met", "Radiobox_6,Radiobox_1(2)=x,y", std::nullopt, ""},
        // Group 1's second option disables both bit-rate boxes in this mode.
        {"the condition met", "Radiobox_6,Radiobox_1(2)=x,y;ComboEditbox_1=abc", Click(1009), "x"},
        {"an empty text skipped", "Combobox_2=a,,b", Pick(1086, "f8"), "b"},
        {"lists 4 and 5 have no rules", "Combobox_4=p,q;Combobox_5=r,s", std::nullopt, ""},
        {"the buffer box while disabled", "ComboEditbox_2=t", Click(1077), ""},
        {"the buffer box enabled", "ComboEditbox_2=t", Click(1107), "t"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.action) {
            ASSERT_TRUE(Perform(m_page, *step.action));
        }
        m_page.m_strExtraComment = step.rules;
        EXPECT_EQ(Rules(m_page), step.expected);
    }
    std::string out;
    m_page.m_strExtraParameter = "p1,p2";
    m_page.BuildExtraParameter(out);
    EXPECT_EQ(out, "p1\n\t");
    m_page.m_strExtraParameter = "p1,p2,";
    m_page.BuildExtraParameter(out);
    EXPECT_EQ(out, "p1\n\tp2\n\t");
}

// Lists 4 and 5 look for their rows among the first 64 only.
TEST_F(Uart3PageTest, ListFourFindsItsRowAmongTheFirst64Rows)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART 8 bits"));
    const int row = m_page.m_dbTable.FindRow("Idle Level", 1, 129);
    ASSERT_GT(row, 0);
    const auto moveRowTo = [&](int from, int to) {
        for (int cell = 0; cell <= 6; ++cell) {
            m_page.m_dbTable.Set(to, cell, m_page.m_dbTable.Get(from, cell));
            m_page.m_dbTable.Set(from, cell, "");
        }
    };
    const Texts idleHigh = {"U2C1.BIT.U2IDL=0", "//Idle high"};
    const auto listed = [&](const Texts& line) {
        const Rows rows = m_owner.Rows();
        return std::find(rows.begin(), rows.end(), line) != rows.end();
    };
    ASSERT_TRUE(listed(idleHigh));
    struct Case {
        int row;
        const char* item;
        Texts expected;
    };
    const Case cases[] = {
        {65, "Low", idleHigh},
        {64, "Low", {"U2C1.BIT.U2IDL=1", "//Idle low"}},
    };
    int from = row;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        moveRowTo(from, c.row);
        from = c.row;
        ASSERT_TRUE(TestDriver::PickItem(m_page, 1319, c.item));
        EXPECT_TRUE(listed(c.expected));
    }
}

TEST_F(Uart3PageTest, EachControlShowsItsPieceOfTheTooltipLine)
{
    const std::vector<std::pair<int, std::string>> tips = {
        {1080, "Operating mode of UART2"},
        {1086, "Clock the bit rate counts"},
        {1208, "Flow control"},
        {1223, "Time of one transfer clock"},
        {1302, "Bits per second"},
        {1305, "Data sent first"},
        {1008, "Tip of group 1"},
        {1009, "Tip of group 1"},
        {1515, "Tip of group 26"},
        {1319, "Level of the idle transmit pin"},
        {1321, "Pin that sends"},
    };
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(Read(id).toolTip, tip) << id;
}

// A part whose block has neither keeps no SIO level lines and no v1.31 layout of the part
// before.
TEST_F(Uart3PageTest, ANewPartForgetsTheSioLevelsAndTheLayoutFlag)
{
    EXPECT_EQ(m_page.m_bV131Layout, 1);
    std::string receive = "SIO=UART2 Receive Interrupt Level;Level 0 (disabled)";
    for (int level = 1; level < 8; ++level)
        receive += ";Level " + std::to_string(level);
    for (int level = 0; level < 8; ++level)
        receive += ";S2RIC.BIT.ILVL=" + std::to_string(level);
    receive += ";//UART2 receive interrupt disabled";
    for (int level = 1; level < 8; ++level)
        receive += ";//UART2 receive interrupt priority level " + std::to_string(level);
    EXPECT_EQ(m_page.m_extraSettingComboSio[2], receive);
    m_page.ClearPageData();
    EXPECT_EQ(m_page.m_bV131Layout, 0);
    EXPECT_EQ(m_page.m_extraSettingComboSio, (std::array<std::string, 5>{}));
}

TEST_F(Uart3PageTest, Screenshots)
{
    const std::pair<const char*, const char*> shots[] = {
        {"Clock sync", "uart3-sync"}, {"UART 8 bits", "uart3-uart"}, {"I2C", "uart3-i2c"}};
    for (const auto& [mode, name] : shots) {
        ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, mode));
        EXPECT_GT(SavePageScreenshot(m_page, name, "serial"), 0);
    }
}

} // namespace
