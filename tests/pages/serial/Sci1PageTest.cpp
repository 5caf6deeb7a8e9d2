/*
 * Checks the SCI1 page built from its parameter list, with a 20 MHz main clock and a 32768 Hz sub
 * clock in shared globals. Tests click radios and pick list items by ID, then compare slots, the
 * owner's list, which radios stay enabled, the ten-field settings line, the rules and the code
 * block. The function's and the mode's masks enable or reset radio groups, and a disabled control
 * keeps its old line. Some tests rewrite the page's parameter table or a list's items to reach
 * masks and texts the builder does not give.
 */
#include "pages/serial/Sci1Page.h"

#include "definitions/SerialBuilders.h"
#include "pages/serial/SerialPageFixture.h"
#include "platform/ComboBox.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Sci1PageTest : public SerialPageFixture {
protected:
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        // Both clocks are globals that the handlers read when they run, so a test can change the
        // main clock between two picks.
        g_mainClockHz = 20000000;
        // Sub clock items divide this clock: 4 / 32768 Hz is 122.07us, shown as 122.1us.
        g_subClockHz = 32768;
        Build(m_page);
    }

    void Build(CSci1Page& page) { SerialPageFixture::Build(page, BuildSci1ParamList, "SCI1"); }
    ControlState Read(int id) { return SerialPageFixture::Read(m_page, id); }

    CSci1Page m_page;
};

// The page opens as a replay of its line leaves it: the function's "Off" mask disables the
// radios, then the first mode's mask enables them again and every handler writes its line.
const Texts kChr0 = {"SMR1.CHR=0", "//8-bit data"};
const Texts kAsync = {"SCR1=0x00", "//Asynchronous"};
const Texts kPe0 = {"SMR1.PE=0", "//No parity"};
const Texts kStop0 = {"SMR1.STOP=0", "//1 stop bit"};
// The cycle is the divisor over the main clock: 1024 / 20 MHz = 51.2us.
const Texts kCks0 = {"SMR1.CKS=0", "//Clock 1024, Serial Clock Cycle = 51.2us"};

TEST_F(Sci1PageTest, TheBuilderFillsThePageAndItsFirstOptions)
{
    struct Expected {
        int id;
        std::string text;
        bool enabled;
        std::string tip;
    };
    const Expected controls[] = {
        {1152, "Function", true, ""},
        {1008, "Off", true, "Uses SCI1"},
        {1009, "On", true, "Uses SCI1"},
        {1062, "8 bits", true, "Data length"},
        {1070, "Even", true, "Parity"},
        {1076, "1 bit", true, "Stop bits"},
        {1077, "2 bits", true, "Stop bits"},
        {1168, "Mode", true, ""},
        {1080, "Async", true, "Mode"},
        {1183, "Clock", true, ""},
        {1086, "Divide by 1024", true, "Serial clock"},
    };
    for (const Expected& c : controls) {
        const ControlState state = Read(c.id);
        EXPECT_EQ(state.text, c.text) << c.id;
        EXPECT_EQ(state.enabled, c.enabled) << c.id;
        EXPECT_EQ(state.toolTip, c.tip) << c.id;
    }
    // Eight divisors; the sub clock item is the last, which appears as index 7 in the settings
    // line.
    EXPECT_EQ(Read(1086).items.size(), 8u);
    // The slots keep the builder's order, while the owner lists the mode's row after the stop
    // bits.
    EXPECT_EQ(Slots(m_page), (Rows{kChr0, kAsync, kPe0, kStop0, kCks0}));
    EXPECT_EQ(m_owner.Rows(), (Rows{kChr0, kPe0, kStop0, kAsync, kCks0}));
    // Four radio pairs (function, data length, parity, stop bits) with 1 on the checked radio,
    // then the mode and clock list indexes.
    EXPECT_EQ(SettingsLine(m_page), "SCI1:1 0 1 0 1 0 1 0 0 0 \n");
    // The function starts off, so the rules are the off head with the divisor's rule under it.
    EXPECT_EQ(Rules(m_page), "SCI1_OFF()\n\tCLK_1024()");
}

// One user action with the owner's rows, the disabled radios and the settings line expected after
// it.
struct Step {
    const char* what;
    UserAction action;
    Rows listed;
    std::vector<int> disabled; // of the radios 1062 to 1077
    std::string settings;
};

TEST_F(Sci1PageTest, TheUserSetsUpTheInterface)
{
    const Texts chr0 = {"SMR1.CHR=0", "//8-bit data"};
    const Texts chr1 = {"SMR1.CHR=1", "//7-bit data"};
    const Texts pe0 = {"SMR1.PE=0", "//No parity"};
    const Texts stop0 = {"SMR1.STOP=0", "//1 stop bit"};
    const Texts async = {"SCR1=0x00", "//Asynchronous"};
    // Sync's mask disables 1062 and moves the data length to 7 bits. Clocked's mask disables every
    // radio, so their rows vanish, yet the data pair reads 1 0 again. Dividing by 64 at 20 MHz
    // gives 3.2us. The sub clock item writes NULL but still shows its cycle.
    const std::vector<Step> steps = {
        {"switching the function on enables every choice; the divisor shows its cycle",
         Click(1009),
         {chr0, pe0, stop0, async, {"SMR1.CKS=0", "//Clock 1024, Serial Clock Cycle = 51.2us"}},
         {},
         "SCI1:0 1 1 0 1 0 1 0 0 0 \n"},
        {"a mode whose mask switches the first data length off takes the second",
         Pick(1080, "Sync"),
         {chr1,
          pe0,
          stop0,
          {"SCR1=0x10", "//Synchronous"},
          {"SMR1.CKS=0", "//Clock 1024, Serial Clock Cycle = 51.2us"}},
         {1062},
         "SCI1:0 1 0 1 1 0 1 0 1 0 \n"},
        {"divide by 64 at 20 MHz",
         Pick(1086, "Divide by 64"),
         {chr1,
          pe0,
          stop0,
          {"SCR1=0x10", "//Synchronous"},
          {"SMR1.CKS=2", "//Clock 64, Serial Clock Cycle = 3.2us"}},
         {1062},
         "SCI1:0 1 0 1 1 0 1 0 1 2 \n"},
        {"a mode whose mask switches every choice off leaves them unlisted",
         Pick(1080, "Clocked"),
         {{"SCR1=0x20", "//Clocked"}, {"SMR1.CKS=2", "//Clock 64, Serial Clock Cycle = 3.2us"}},
         {1062, 1064, 1068, 1070, 1076, 1077},
         "SCI1:0 1 1 0 1 0 1 0 2 2 \n"},
        {"the sub clock divisor",
         Pick(1086, "Divide by 4(subclk)"),
         {{"SCR1=0x20", "//Clocked"},
          {"SMR1.CKS=NULL", "//Sub clock 4, Serial Clock Cycle = 122.1us"}},
         {1062, 1064, 1068, 1070, 1076, 1077},
         "SCI1:0 1 1 0 1 0 1 0 2 7 \n"},
    };
    // Every one of the six radios not named in the step's list must be enabled.
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        for (int id : {1062, 1064, 1068, 1070, 1076, 1077}) {
            const bool disabled =
                std::find(step.disabled.begin(), step.disabled.end(), id) != step.disabled.end();
            EXPECT_EQ(Read(id).enabled, !disabled) << id;
        }
        EXPECT_EQ(SettingsLine(m_page), step.settings);
    });
}

TEST_F(Sci1PageTest, TheCycleFollowsTheMainClockOfTheMoment)
{
    struct Case {
        double mainClockHz;
        const char* item;
        Texts line;
    };
    // Each case sets the global main clock before its pick, so 8 / 10 MHz gives 0.8us.
    const Case cases[] = {
        {10e6, "Divide by 8", {"SMR1.CKS=5", "//Clock 8, Serial Clock Cycle = 0.8us"}},
        {20e6, "Divide by 1024", {"SMR1.CKS=0", "//Clock 1024, Serial Clock Cycle = 51.2us"}},
        // The clocks stay 0 until the set-up page derives them: the head alone.
        {0, "Divide by 16", {"SMR1.CKS=4", "//Clock 16"}},
    };
    for (const Case& c : cases) {
        g_mainClockHz = c.mainClockHz;
        ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, c.item));
        EXPECT_EQ(m_owner.Rows().back(), c.line) << c.item;
    }
}

TEST_F(Sci1PageTest, SwitchingTheFunctionOffResetsTheChoicesButTheModeMaskRunsAgain)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Sync"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1070));
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    // The function's mask resets groups 2 to 4; the mode's mask, run after it, enables them
    // again and moves the data length to its second option.
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    // The line keeps mode index 1 and the second data option, while parity is back on its first
    // radio.
    EXPECT_EQ(SettingsLine(m_page), "SCI1:1 0 0 1 1 0 1 0 1 0 \n");
    EXPECT_EQ(m_owner.Rows(), (Rows{{"SMR1.CHR=1", "//7-bit data"},
                                    {"SMR1.PE=0", "//No parity"},
                                    {"SMR1.STOP=0", "//1 stop bit"},
                                    {"SCR1=0x10", "//Synchronous"},
                                    {"SMR1.CKS=0", "//Clock 1024, Serial Clock Cycle = 51.2us"}}));
    // The rules follow the function being off, not the Sync mode still picked.
    EXPECT_EQ(Rules(m_page), "SCI1_OFF()\n\tCLK_1024()");
}

TEST_F(Sci1PageTest, DisabledControlsLeaveTheirLinesAsTheyWere)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Sync"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "Divide by 64"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1070));
    // Clocked resets every radio to its first option, disabled: their handlers store
    // nothing, so 7 bits and even parity stay in their slots, unlisted.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Clocked"));
    EXPECT_EQ(Read(1068).check, BST_CHECKED);
    EXPECT_EQ(Slots(m_page), (Rows{{"SMR1.CHR=1", "//7-bit data"},
                                   {"SCR1=0x20", "//Clocked"},
                                   {"SMR1.PE=1", "//Even parity"},
                                   {"SMR1.STOP=0", "//1 stop bit"},
                                   {"SMR1.CKS=2", "//Clock 64, Serial Clock Cycle = 3.2us"}}));
    // A function mask that resets both lists and disables them: the lists show their
    // first items, their lines stay as they were, and nothing is listed but the lines of
    // the controls still enabled.
    const int row = m_page.m_dbTable.FindRow("Function", 1, 14);
    // Column 8 of the function row is replaced, so the click on 1008 below applies this mask.
    m_page.m_dbTable.Set(row, 8, "11111100");
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    // Both lists show their first items but are disabled. Their handlers therefore leave the
    // Clocked and divide-by-64 slots as they were.
    EXPECT_EQ(Read(1080).text, "Async");
    EXPECT_FALSE(Read(1080).enabled);
    EXPECT_EQ(Read(1086).text, "Divide by 1024");
    EXPECT_FALSE(Read(1086).enabled);
    EXPECT_EQ(Slots(m_page), (Rows{{"SMR1.CHR=0", "//8-bit data"},
                                   {"SCR1=0x20", "//Clocked"},
                                   {"SMR1.PE=0", "//No parity"},
                                   {"SMR1.STOP=0", "//1 stop bit"},
                                   {"SMR1.CKS=2", "//Clock 64, Serial Clock Cycle = 3.2us"}}));
    // Only data, parity and stop are listed, because the mode and clock rows drop out with their
    // disabled lists.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"SMR1.CHR=0", "//8-bit data"},
                                    {"SMR1.PE=0", "//No parity"},
                                    {"SMR1.STOP=0", "//1 stop bit"}}));
}

TEST_F(Sci1PageTest, OnlyTheExactDivisorTextsDivide)
{
    // Any other text, one differing in letter case too, divides by 1 with the main clock:
    // 1 / 10 MHz is 0.1us.
    const int row = m_page.m_dbTable.FindRow("Clock", 1, 14);
    // The table text and the list item are changed together so the pick below selects the altered
    // text.
    m_page.m_dbTable.Set(row, 3, "divide by 64");
    auto* list = dynamic_cast<CComboBox*>(m_page.GetDlgItem(1086));
    list->DeleteString(2);
    list->InsertString(2, "divide by 64");
    // At 10 MHz, dividing by 64 would give 6.4us. The expected 0.1us shows a divisor of 1.
    g_mainClockHz = 10e6;
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "divide by 64"));
    EXPECT_EQ(m_owner.Rows().back(),
              (Texts{"SMR1.CKS=2", "//Clock 64, Serial Clock Cycle = 0.1us"}));
}

TEST_F(Sci1PageTest, TheCodeBlockAndTheErrorReportFollowThePage)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "Divide by 64"));
    // Function on, 7 bits and divide by 64 give the on head, the 7-bit rule and the divisor's
    // rule.
    EXPECT_EQ(Rules(m_page), "SCI1_ON()\n\tSCI1_7BIT()\n\tCLK_64()");
    // The code block follows slot order, so the mode statement comes after the data length here,
    // unlike the owner's list.
    EXPECT_EQ(Section(m_page, PageType::Sci1),
              "\n\n\tSerial Interface SCI1\n\tSCI1_ON()\n\tSCI1_7BIT()\n\tCLK_64()\n"
              "\n\tSMR1.CHR=1;                              //7-bit data"
              "\n\tSCR1=0x00;                               //Asynchronous"
              "\n\tSMR1.PE=0;                               //No parity"
              "\n\tSMR1.STOP=0;                             //1 stop bit"
              "\n\tSMR1.CKS=2;                              //Clock 64, Serial Clock Cycle = 3.2us"
              "\n\tSCI1_START()\n\t");
    EXPECT_EQ(ErrorRows(m_page, PageType::Sci1), Rows{});

    // The sub clock item writes NULL for the register, which the error report flags as missing or
    // out of range.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "Divide by 4(subclk)"));
    EXPECT_EQ(ErrorRows(m_page, PageType::Sci1),
              (Rows{{"SMR1.CKS", "Value missing or out of range", ""}}));
}

TEST_F(Sci1PageTest, SavedLinesComeBackByteForByte)
{
    // The restored page replays every handler, as the user's clicks did.
    const auto roundTrip = [this](const std::string& line) {
        // Builds a fresh page and restores the line from a file led by another page's line,
        // returning the rows it lists.
        return RoundTrip<CSci1Page>(BuildSci1ParamList, "SCI1", "SCI0:0 1 0\n", line, m_page);
    };
    const std::string fresh = SettingsLine(m_page);
    // A fresh line comes back listing all five rows in the owner's order.
    EXPECT_EQ(roundTrip(fresh),
              (Rows{{"SMR1.CHR=0", "//8-bit data"},
                    {"SMR1.PE=0", "//No parity"},
                    {"SMR1.STOP=0", "//1 stop bit"},
                    {"SCR1=0x00", "//Asynchronous"},
                    {"SMR1.CKS=0", "//Clock 1024, Serial Clock Cycle = 51.2us"}}));

    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Sync"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1077));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "Divide by 8"));
    const std::string changed = SettingsLine(m_page);
    // Function on, 7 bits from Sync's mask, stop on its second radio, mode 1 and clock 5 (Divide
    // by 8).
    EXPECT_EQ(changed, "SCI1:0 1 0 1 1 0 0 1 1 5 \n");
    const Rows shown = m_owner.Rows();
    EXPECT_EQ(roundTrip(changed), shown);
}

TEST_F(Sci1PageTest, ALoneSciOneLineOfTheSciPageIsNotThisPages)
{
    CSci1Page restored;
    Build(restored);
    // A 26-field line under this page's tag, as the SCI page writes it, leaves this page as built.
    restored.RestoreSettingsLine("SCI1:0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 2 3 -1 -1 \n");
    EXPECT_EQ(SettingsLine(restored), "SCI1:1 0 1 0 1 0 1 0 0 0 \n");
    // A ten-field line is restored and written back unchanged.
    restored.RestoreSettingsLine("SCI1:0 1 0 1 1 0 1 0 0 2 \n");
    EXPECT_EQ(SettingsLine(restored), "SCI1:0 1 0 1 1 0 1 0 0 2 \n");
    m_owner.m_pages[2] = &m_page;
}

TEST_F(Sci1PageTest, ThePageDrawsItsControls)
{
    // Draws the page as built, with the function off.
    EXPECT_GE(SavePageScreenshot(m_page, "Sci1Page", "serial"), 4);
}

} // namespace
