#include "pages/serial/SciPage.h"

#include "definitions/SerialBuilders.h"
#include "pages/serial/SerialPageFixture.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class SciPageTest : public SerialPageFixture {
protected:
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        g_mainClockHz = 10000000;
        g_subClockHz = 32768;
        Build(m_page, "SCI3_1");
    }

    void Build(CSciPage& page, const std::string& configuration, int position = 2)
    {
        SerialPageFixture::Build(page, BuildSciParamList, configuration, position);
    }
    ControlState Read(int id) { return SerialPageFixture::Read(m_page, id); }

    CSciPage m_page;
};

const Texts kAsync = {"SCI31.SMR.COM=0", "//Asynchronous"};
const Texts kEight = {"SCI31.SMR.CHR=0", "//8 bits"};
const Texts kNoParity = {"SCI31.SMR.PE=0", "//No parity"};
const Texts kOneStop = {"SCI31.SMR.STOP=0", "//1 stop bit"};
const Texts kNoMp = {"SCI31.SMR.MP=0", "//No multiprocessor"};
const Texts kTxOff = {"SCI31.SCR.TE=0", "//Transmitter off"};
const Texts kRxOff = {"SCI31.SCR.RE=0", "//Receiver off"};
const Texts kNoIrq = {"SCI31.SCR.RIE=0", "//No interrupt"};
const Texts kNormal = {"SCI31.SMR.LB=0", "//Normal"};
const Texts kUart = {"SCI31.SCR=0x30", "//UART"};
const Texts kClockF = {"SCI31.SMR.CKS=0", "//Clock f"};
const Texts kClockF4 = {"SCI31.SMR.CKS=1", "//Clock f/4"};
const Texts kSub = {"SCI31.SMR.CKS=3", "//Sub clock"};
const std::string kFresh = "SCI0:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 \n";

// The line the page keeps for the register, "" for none.
std::string LineOf(const CSciPage& page, const std::string& name)
{
    for (const std::string& line : page.m_paramLines)
        if (line.starts_with(name + "="))
            return line;
    return {};
}

// The page opens as its mode list's first item says: that item's handler runs, so its
// mask leaves every control but the list disabled, as a replay of a saved line does.
TEST_F(SciPageTest, TheBuilderFillsThePageAndAppliesItsFirstMode)
{
    struct Expected {
        int id;
        std::string text;
        bool visible;
        std::string tip;
    };
    const Expected controls[] = {
        {1152, "Function", true, ""},    {1009, "Sync", true, "t1"},   {1064, "7 bits", true, "t2"},
        {1068, "None", true, "t3"},      {1077, "2 bits", true, "t4"}, {1081, "Off", false, "t5"},
        {1096, "External", false, "t6"}, {1098, "Off", true, "t8"},    {1107, "On", true, "t9"},
        {1177, "On", true, "t10"},       {1530, "On", true, "t11"},    {1281, "Off", false, "t12"},
        {1080, "Off", true, "t13"},      {1086, "f", true, "t14"},     {1285, "Bit Rate", true, ""},
        {1211, "Rate A", true, ""},      {1213, "bps", true, ""},      {1223, "9600", true, "t15"},
        {1216, "Rate B", true, ""},      {1218, "bps", true, ""},      {1302, "76800", true, "t15"},
    };
    for (const Expected& c : controls) {
        const ControlState state = Read(c.id);
        EXPECT_EQ(state.text, c.text) << c.id;
        EXPECT_EQ(state.visible, c.visible) << c.id;
        EXPECT_EQ(state.toolTip, c.tip) << c.id;
    }
    EXPECT_EQ(Read(1223).items, (Texts{"9600", "19200", "1220"}));
    EXPECT_EQ(Slots(m_page), (Rows{{"SCI31.SCR=0x00", "//Channel off"},
                                   {"SCI31.SMR.PE=0", "//No parity"},
                                   {"SCI31.SMR.STOP=0", "//1 stop bit"},
                                   {"SCI31.SMR.CHR=0", "//8 bits"},
                                   {"SCI31.SMR.COM=0", "//Asynchronous"},
                                   {"SCI31.SCR.RE=0", "//Receiver off"},
                                   {"SCI31.SCR.TE=0", "//Transmitter off"},
                                   {"SCI31.SCR.RIE=0", "//No interrupt"},
                                   {"SCI31.SMR.CKS=0", "//Clock f"},
                                   {"div=0", "//Clock f"}}));
    Texts enabled;
    for (int id : {1008, 1009, 1062, 1064, 1080, 1086, 1223, 1302})
        if (Read(id).enabled)
            enabled.push_back(std::to_string(id));
    EXPECT_EQ(enabled, Texts{"1080"});
    EXPECT_EQ(SettingsLine(m_page), kFresh);
    // No group is enabled, so no rule yields a text.
    EXPECT_EQ(Rules(m_page), "");
}

TEST_F(SciPageTest, TheUserSetsUpTheChannelAndItsBitRate)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
        int useFunctionTexts;
    };
    const Rows uart = {kAsync, kEight, kNoParity, kOneStop, kNoMp,
                       kTxOff, kRxOff, kNoIrq,    kNormal,  kUart};
    const auto with = [&](Texts clock, Texts rate) {
        Rows rows = uart;
        rows.push_back(clock);
        rows.push_back(rate);
        return rows;
    };
    const std::string hintA = "//Rate A out of range. Min. Rate A 1221bps, Max. Rate A 312500bps";
    const std::vector<Step> steps = {
        {"UART enables everything but box B", Pick(1080, "UART"),
         with(kClockF, {"SCI31.BRR=32", "//Bit rate A"}), 1},
        {"9600 at 10 MHz with divider 0", Type(1223, "9600"),
         with(kClockF, {"SCI31.BRR=32", "//Bit rate A"}), 1},
        {"below the lowest rate", Type(1223, "1220"),
         with(kClockF, {"SCI31.BRR=INVALID_MIN", hintA}), 1},
        {"the lowest rate the hint rounds up is inside", Type(1223, "1220.8"),
         with(kClockF, {"SCI31.BRR=255", "//Bit rate A"}), 1},
        {"divider 1: the clock list recounts the box", Pick(1086, "f/4"),
         with(kClockF4, {"SCI31.BRR=63", "//Bit rate A"}), 1},
        {"9600 with divider 1", Type(1223, "9600"), with(kClockF4, {"SCI31.BRR=7", "//Bit rate A"}),
         1},
        {"the sub clock's divider replaces the divider entry", Pick(1086, "sub"),
         with(kSub, {"SCI31.BRR=INVALID_MAX",
                     "//Rate A out of range. Min. Rate A 2bps, Max. Rate A 512bps"}),
         1},
        {"300 on the sub clock", Type(1223, "300"), with(kSub, {"SCI31.BRR=1", "//Bit rate A"}), 1},
        // Transmit, though disabled, still applies its pair mask, which enables the first
        // Receive radio again.
        {"the first mode switches every control off",
         Pick(1080, "Off"),
         {{"SCI31.SCR.RE=0", "//Receiver off"}, {"SCI31.SCR=0x00", "//Channel off"}},
         0},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(m_page.m_useFunctionTexts, step.useFunctionTexts);
    });
    // The clock list went back to its first item: its divider entry replaced the sub clock's,
    // as that one had replaced the divider entry of the item before.
    Rows dividers;
    for (const Texts& slot : Slots(m_page))
        if (slot[0].find("div") != std::string::npos)
            dividers.push_back(slot);
    EXPECT_EQ(dividers, (Rows{{"div=0", "//Clock f"}}));
}

TEST_F(SciPageTest, OnlyTheFirstTwentyFiveSlotsGiveTheHighlightedRow)
{
    // Twenty-five starting statements fill slots 0 to 24: the data length's register, which
    // the function's click stores too, goes to slot 25.
    CSciPage page;
    Build(page, "SCI3_3");
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
        std::string highlighted;
    };
    const std::vector<Step> steps = {
        {"slot 0 is highlighted",
         Click(1009),
         {{"SCI33.SMR.COM=1", "//Synchronous"}, {"SCI33.SMR.CHR=0", "//8 bits"}},
         "SCI33.SMR.COM=1"},
        {"slot 25 is listed without a highlight",
         Click(1064),
         {{"SCI33.SMR.COM=1", "//Synchronous"}, {"SCI33.SMR.CHR=1", "//7 bits"}},
         ""},
    };
    RunSteps<Step>(page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(m_owner.m_currentTexts.back(), step.highlighted);
    });
    EXPECT_EQ(page.m_paramLines[25], "SCI33.SMR.CHR=1");
    m_owner.m_pages[2] = &m_page;
}

TEST_F(SciPageTest, MasksPairAndShowTheSharedPlaces)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART"));
    // UART shows Transmit and hides Loopback; the first function shows groups 3 and 4.
    for (const auto& [id, visible] : std::vector<std::pair<int, bool>>{
             {1105, true}, {1281, false}, {1068, true}, {1081, false}})
        EXPECT_EQ(Read(id).visible, visible) << id;
    // Multiprocessor on: its pair mask "01" puts Transmit on its second radio alone, whose
    // pair mask "11" leaves both Receive radios enabled.
    ASSERT_TRUE(TestDriver::Click(m_page, 1101));
    EXPECT_EQ(Read(1107).check, BST_CHECKED);
    EXPECT_FALSE(Read(1105).enabled);
    EXPECT_TRUE(Read(1177).enabled);
    EXPECT_EQ(m_owner.Rows()[4], (Texts{"SCI31.SMR.MP=1", "//Multiprocessor"}));
    EXPECT_EQ(m_owner.Rows()[5], (Texts{"SCI31.SCR.TE=1", "//Transmitter on"}));
    // The second function shows groups 5 and 6 in the place of 3 and 4 and lists them.
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    for (const auto& [id, visible] : std::vector<std::pair<int, bool>>{
             {1068, false}, {1076, false}, {1081, true}, {1095, true}})
        EXPECT_EQ(Read(id).visible, visible) << id;
    EXPECT_EQ(m_owner.Rows()[2], (Texts{"SCI31.SCR.CKE0=0", "//No clock output"}));
    EXPECT_EQ(m_owner.Rows()[3], (Texts{"SCI31.SCR.CKE1=0", "//Internal clock"}));
    // Seven bits: the second data option's mask switches groups 3 and 4 off.
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    EXPECT_FALSE(Read(1068).enabled);
    EXPECT_TRUE(Read(1081).enabled);
    // Clocked: Multiprocessor off and its radios disabled, box B disabled, the first
    // function disabled and the second checked; Loopback in the place of Transmit.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Clocked"));
    EXPECT_FALSE(Read(1098).enabled);
    EXPECT_FALSE(Read(1223).enabled);
    EXPECT_TRUE(Read(1302).enabled);
    EXPECT_FALSE(Read(1008).enabled);
    EXPECT_EQ(Read(1009).check, BST_CHECKED);
    EXPECT_FALSE(Read(1105).visible);
    EXPECT_TRUE(Read(1281).visible);
    EXPECT_EQ(Rules(m_page), "SYNC()\n\tF1()");
    ASSERT_TRUE(TestDriver::Click(m_page, 1530));
    EXPECT_EQ(Rules(m_page), "SYNC()\n\tF1()\n\tRATE_IRQ()");
}

TEST_F(SciPageTest, TheCodeBlockAndTheErrorReportFollowThePage)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1530));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1223, "9600"));
    EXPECT_EQ(Section(m_page, PageType::Sci),
              "\n\n\tSerial Interface SCI3_1\n\tASYNC()\n\tF1()\n\tRATE_IRQ()\n"
              "\n\tSCI31.SCR=0x30;                          //UART"
              "\n\tSCI31.SMR.PE=0;                          //No parity"
              "\n\tSCI31.SMR.STOP=0;                        //1 stop bit"
              "\n\tSCI31.SMR.CHR=0;                         //8 bits"
              "\n\tSCI31.SMR.COM=0;                         //Asynchronous"
              "\n\tSCI31.SCR.RE=0;                          //Receiver off"
              "\n\tSCI31.SCR.TE=0;                          //Transmitter off"
              "\n\tSCI31.SCR.RIE=1;                         //Receive interrupt"
              "\n\tSCI31.SMR.CKS=0;                         //Clock f"
              "\n\tSCI31.SMR.MP=0;                          //No multiprocessor"
              "\n\tSCI31.SMR.LB=0;                          //Normal"
              "\n\tSCI31.BRR=32;                            //Bit rate A"
              "\n\tSCI31_START()\n\t");
    EXPECT_EQ(ErrorRows(m_page, PageType::Sci), Rows{});
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1223, "1220"));
    EXPECT_EQ(ErrorRows(m_page, PageType::Sci), (Rows{{"E212", "Rate A too low", ""}}));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1223, "x"));
    EXPECT_EQ(ErrorRows(m_page, PageType::Sci), (Rows{{"E210", "Rate A missing", ""}}));
    // The clocked mode disables box A and enables box B: the rows are box B's.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Clocked"));
    struct Case {
        const char* text;
        Rows rows;
    };
    const Case cases[] = {
        {"9600", {{"E213", "Rate B too low", ""}}},
        {"2500001", {{"E215", "Rate B too high", ""}}},
        {"", {{"E211", "Rate B missing", ""}}},
        {"76800", {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(TestDriver::TypeText(m_page, 1302, c.text));
        EXPECT_EQ(ErrorRows(m_page, PageType::Sci), c.rows) << c.text;
    }
}

TEST_F(SciPageTest, SavedLinesComeBackByteForByteAndKeepATypedRate)
{
    const auto roundTrip = [this](const std::string& line) {
        return RoundTrip<CSciPage>(BuildSciParamList, "SCI3_1", "SCI1:1 0 1 0 1 0 1 0 0 0 \n", line,
                                   m_page);
    };
    // The restore replays every handler: the first mode's masks leave Receive listed.
    EXPECT_EQ(roundTrip(kFresh),
              (Rows{{"SCI31.SCR.RE=0", "//Receiver off"}, {"SCI31.SCR=0x00", "//Channel off"}}));

    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "f/4"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1223, "19200"));
    const std::string changed = SettingsLine(m_page);
    EXPECT_EQ(changed, "SCI0:1 0 0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 1 1 0 \n");
    EXPECT_EQ(m_owner.Rows().back(), (Texts{"SCI31.BRR=3", "//Bit rate A"}));
    Rows shown = m_owner.Rows();
    EXPECT_EQ(roundTrip(changed), shown);

    // A typed rate follows the fields with both boxes' texts and comes back.
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1223, "4800"));
    const std::string typed = SettingsLine(m_page);
    EXPECT_EQ(typed, "SCI0:1 0 0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 1 -1 0 4800 76800 \n");
    shown = m_owner.Rows();
    EXPECT_EQ(shown.back(), (Texts{"SCI31.BRR=15", "//Bit rate A"}));
    EXPECT_EQ(roundTrip(typed), shown);
}

TEST_F(SciPageTest, ARestoreReadsWhatItFindsAndReplaysEachHandler)
{
    CSciPage restored;
    Build(restored, "SCI3_1");
    // Without the page's tag nothing changes.
    restored.RestoreSettingsLine("SCI2:0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 2 3 1 0 \n", 0);
    EXPECT_EQ(SettingsLine(restored), kFresh);
    // A field that is no number counts as 0; -1 leaves the mode list without selection, so
    // its handler does nothing, and clears box A's text. The clock item's handler recounts
    // both boxes; the first mode's mask, applied when the page opened, left both disabled,
    // so neither writes the shared register.
    restored.RestoreSettingsLine("SCI0:x 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 -1 1 -1 0 \n",
                                 0);
    EXPECT_EQ(SettingsLine(restored),
              "SCI0:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 -1 1 -1 0 \n");
    EXPECT_EQ(restored.m_useFunctionTexts, 0);
    EXPECT_EQ(SerialPageFixture::Read(restored, 1223).text, "");
    EXPECT_TRUE(SerialPageFixture::Read(restored, 1081).visible);
    EXPECT_FALSE(SerialPageFixture::Read(restored, 1068).visible);
    EXPECT_EQ(LineOf(restored, "SCI31.SMR.CKS"), "SCI31.SMR.CKS=1");
    EXPECT_EQ(LineOf(restored, "div"), "div=1");
    EXPECT_EQ(LineOf(restored, "SCI31.BRR"), "");
    m_owner.m_pages[2] = &m_page;
}

TEST_F(SciPageTest, BothSciLinesAndTheSciOneLineEachRestoreTheirOwnPage)
{
    CSciPage second;
    Build(second, "SCI3_2", 3);
    ASSERT_TRUE(TestDriver::PickItem(second, 1080, "UART"));
    ASSERT_TRUE(TestDriver::Click(second, 1009));
    const std::string secondLine = SettingsLine(second, 1);
    EXPECT_EQ(secondLine, "SCI1:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 \n");
    const std::string sci1Line = "SCI1:0 1 1 0 1 0 1 0 0 2 \n";
    m_owner.ShowPeripheralPage(2);
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Clocked"));
    const std::string firstLine = SettingsLine(m_page);

    const std::string file = "Interrupt0:1 0\n" + firstLine + secondLine + sci1Line;
    CSciPage first;
    Build(first, "SCI3_1", 2);
    first.RestoreSettingsLine(file, 0);
    EXPECT_EQ(SettingsLine(first), firstLine);
    CSciPage other;
    Build(other, "SCI3_2", 3);
    other.RestoreSettingsLine(file, 1);
    EXPECT_EQ(SettingsLine(other, 1), secondLine);
    // A file with the SCI1 page's line alone leaves the second SCI page as built.
    CSciPage untouched;
    Build(untouched, "SCI3_2", 3);
    untouched.RestoreSettingsLine(firstLine + sci1Line, 1);
    EXPECT_EQ(SettingsLine(untouched, 1),
              "SCI1:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 \n");
    m_owner.m_pages.erase(3);
    m_owner.m_pages[2] = &m_page;
}

TEST_F(SciPageTest, HideFlagsAndShowMasksDecideTheSharedPlacesAndTheirFrames)
{
    // "HH" hides a group with its frame when the page opens; no flag leaves it shown.
    for (const auto& [id, visible] : std::vector<std::pair<int, bool>>{{1154, true},
                                                                       {1151, true},
                                                                       {1155, false},
                                                                       {1172, false},
                                                                       {1531, true},
                                                                       {1283, false},
                                                                       {1282, false}})
        EXPECT_EQ(Read(id).visible, visible) << id;

    // Radiobox_1's show mask: a pair of "H" hides the frame, one "S" shows it, "H" with any
    // other character leaves it; characters past the mask's end change nothing.
    const int row = m_page.m_dbTable.FindRow("Function", 1, 64);
    // A mode that enables the groups.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART"));
    struct Case {
        const char* before; // the mask of the second option, clicked first
        const char* mask;   // the mask of the first option
        bool first;
        bool second;
        bool frame;
    };
    const Case cases[] = {
        {"SS", "HH", false, false, false}, {"HH", "HS", false, true, true},
        {"HH", "SH", true, false, true},   {"SS", "Hx", false, true, true},
        {"HH", "Hx", false, false, false}, {"HH", "", false, false, false},
        {"SS", "", true, true, true},
    };
    for (const Case& c : cases) {
        m_page.m_dbTable.Set(row, 11, c.before);
        ASSERT_TRUE(TestDriver::Click(m_page, 1009));
        m_page.m_dbTable.Set(row, 10, c.mask);
        ASSERT_TRUE(TestDriver::Click(m_page, 1008));
        EXPECT_EQ(Read(1068).visible, c.first) << c.before << " " << c.mask;
        EXPECT_EQ(Read(1070).visible, c.second) << c.before << " " << c.mask;
        EXPECT_EQ(Read(1154).visible, c.frame) << c.before << " " << c.mask;
        // Group 4's place is left as it was.
        EXPECT_EQ(Read(1151).visible, true) << c.before << " " << c.mask;
    }
}

TEST_F(SciPageTest, PairMasksSetTheTargetGroupAndRunItsHandler)
{
    // Transmit is on (stored) while its first radio is checked without a notification: the
    // stored line shows whether Transmit's handler ran after the pair mask.
    const int row = m_page.m_dbTable.FindRow("Multiprocessor", 1, 64);
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART"));
    struct Case {
        const char* mask;
        int checked; // 1105 or 1107
        bool firstEnabled;
        bool secondEnabled;
        std::string transmit;
    };
    const Case cases[] = {
        {"11", 1105, true, true, "SCI31.SCR.TE=0"},
        {"00", 1105, false, false, "SCI31.SCR.TE=0"},
        {"01", 1107, false, true, "SCI31.SCR.TE=1"},
        {"10", 1105, true, false, "SCI31.SCR.TE=0"},
        // Any other pair changes nothing but still runs the handler ...
        {"0x", 1105, true, true, "SCI31.SCR.TE=0"},
        {"1", 1105, true, true, "SCI31.SCR.TE=0"},
        // ... an empty mask runs nothing.
        {"", 1105, true, true, "SCI31.SCR.TE=1"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(TestDriver::Click(m_page, 1098));
        ASSERT_TRUE(TestDriver::Click(m_page, 1107));
        ASSERT_EQ(LineOf(m_page, "SCI31.SCR.TE"), "SCI31.SCR.TE=1");
        m_page.CheckDlgButton(1105, BST_CHECKED);
        m_page.CheckDlgButton(1107, BST_UNCHECKED);
        m_page.m_dbTable.Set(row, 9, c.mask);
        ASSERT_TRUE(TestDriver::Click(m_page, 1101));
        EXPECT_EQ(Read(c.checked).check, BST_CHECKED) << c.mask;
        EXPECT_EQ(Read(c.checked == 1105 ? 1107 : 1105).check, BST_UNCHECKED) << c.mask;
        EXPECT_EQ(Read(1105).enabled, c.firstEnabled) << c.mask;
        EXPECT_EQ(Read(1107).enabled, c.secondEnabled) << c.mask;
        EXPECT_EQ(LineOf(m_page, "SCI31.SCR.TE"), c.transmit) << c.mask;
    }
}

TEST_F(SciPageTest, TheModeMaskChecksMultiprocessorAndTransmitOnTheirFirstRadios)
{
    // Multiprocessor's pair masks are emptied so that only the mode's mask moves Transmit.
    const int group7 = m_page.m_dbTable.FindRow("Multiprocessor", 1, 64);
    const int mode = m_page.m_dbTable.FindRow("Mode", 1, 64);
    m_page.m_dbTable.Set(group7, 8, "");
    m_page.m_dbTable.Set(group7, 9, "");
    struct Case {
        const char* mask; // positions 13 to 16 of UART's enable mask
        int multiprocessor;
        bool offEnabled;
        bool onEnabled;
        int transmit;
        bool transmitOffEnabled;
        bool transmitOnEnabled;
    };
    const Case cases[] = {
        // A '1' for the first radio of group 7 checks it; for group 8 it checks the first
        // radio and enables both.
        {"1-1-", 1098, true, true, 1105, true, true},
        {"0-0-", 1098, false, true, 1105, false, true},
        {"--10", 1101, false, true, 1105, true, false},
        {"-1-1", 1101, false, true, 1107, false, true},
        {"----", 1101, false, true, 1107, false, true},
    };
    for (const Case& c : cases) {
        m_page.m_dbTable.Set(mode, 18, std::string("111111111111") + c.mask + "111111110");
        ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Off"));
        // Both groups on their second radios, the first ones disabled.
        m_page.CheckDlgButton(1098, BST_UNCHECKED);
        m_page.CheckDlgButton(1101, BST_CHECKED);
        m_page.CheckDlgButton(1105, BST_UNCHECKED);
        m_page.CheckDlgButton(1107, BST_CHECKED);
        for (int id : {1098, 1105})
            m_page.GetDlgItem(id)->EnableWindow(FALSE);
        for (int id : {1101, 1107})
            m_page.GetDlgItem(id)->EnableWindow(TRUE);
        ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART"));
        EXPECT_EQ(Read(c.multiprocessor).check, BST_CHECKED) << c.mask;
        EXPECT_EQ(Read(1098).enabled, c.offEnabled) << c.mask;
        EXPECT_EQ(Read(1101).enabled, c.onEnabled) << c.mask;
        EXPECT_EQ(Read(c.transmit).check, BST_CHECKED) << c.mask;
        EXPECT_EQ(Read(1105).enabled, c.transmitOffEnabled) << c.mask;
        EXPECT_EQ(Read(1107).enabled, c.transmitOnEnabled) << c.mask;
    }
}

// The user picks a mode, then the second radios of Multiprocessor and Transmit, which that
// mode's mask had put on their first radios. A page that replays the saved line keeps
// them: the same line, statements and enabled radios.
TEST_F(SciPageTest, AReplayedLineKeepsTheMultiprocessorAndTransmitChoices)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1101));
    ASSERT_TRUE(TestDriver::Click(m_page, 1107));
    const std::string line = SettingsLine(m_page);
    const auto checkedAndEnabled = [](CSciPage& page) {
        std::vector<std::pair<int, bool>> states;
        for (int id : {1098, 1101, 1105, 1107})
            states.emplace_back(SerialPageFixture::Read(page, id).check,
                                SerialPageFixture::Read(page, id).enabled);
        return states;
    };

    CSciPage restored;
    Build(restored, "SCI3_1");
    restored.RestoreSettingsLine(line, 0);
    EXPECT_EQ(SettingsLine(restored), line);
    EXPECT_EQ(Slots(restored), Slots(m_page));
    EXPECT_EQ(checkedAndEnabled(restored), checkedAndEnabled(m_page));
    EXPECT_EQ(SerialPageFixture::Read(restored, 1101).check, BST_CHECKED);
    m_owner.m_pages[2] = &m_page;
}

TEST_F(SciPageTest, MultiprocessorActsOnlyWhileOneRadioIsShownAndEnabled)
{
    // The user chose Multiprocessor on and even parity; a mode whose mask switches both
    // groups off resets their radios: parity's handler still stores its first option,
    // Multiprocessor's stores nothing. (The masks that would enable parity again are
    // emptied.)
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1101));
    ASSERT_TRUE(TestDriver::Click(m_page, 1070));
    ASSERT_EQ(LineOf(m_page, "SCI31.SMR.PE"), "SCI31.SMR.PE=1");
    const int mode = m_page.m_dbTable.FindRow("Mode", 1, 64);
    m_page.m_dbTable.Set(mode, 19, "1111001111110011111111101");
    m_page.m_dbTable.Set(mode, 24, "");
    m_page.m_dbTable.Set(m_page.m_dbTable.FindRow("Function", 1, 64), 8, "");
    m_page.m_dbTable.Set(m_page.m_dbTable.FindRow("Data", 1, 64), 8, "");
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Clocked"));
    EXPECT_EQ(Read(1068).check, BST_CHECKED);
    EXPECT_FALSE(Read(1068).enabled);
    EXPECT_TRUE(Read(1068).visible);
    EXPECT_EQ(LineOf(m_page, "SCI31.SMR.PE"), "SCI31.SMR.PE=0");
    EXPECT_EQ(Read(1098).check, BST_CHECKED);
    EXPECT_FALSE(Read(1098).enabled);
    EXPECT_TRUE(Read(1098).visible);
    EXPECT_EQ(LineOf(m_page, "SCI31.SMR.MP"), "SCI31.SMR.MP=1");
}

TEST_F(SciPageTest, AClockItemRewritesItsTwoSlotsAndBothBoxesFollow)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "UART"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "f/16"));
    const auto slotOf = [this](const std::string& name) {
        for (std::size_t i = 0; i < m_page.m_paramLines.size(); ++i)
            if (m_page.m_paramLines[i].starts_with(name))
                return static_cast<int>(i);
        return -1;
    };
    const int cks = slotOf("SCI31.SMR.CKS=");
    ASSERT_GE(cks, 0);
    EXPECT_EQ(m_page.m_paramLines[cks], "SCI31.SMR.CKS=2");
    EXPECT_EQ(m_page.m_paramLines[cks + 1], "div=2");
    EXPECT_EQ(m_page.m_paramComments[cks + 1], "//Clock f/16");
    // 9600 with divider 2: 312500 / 16 / 9600 - 1 = 1.03.
    EXPECT_EQ(LineOf(m_page, "SCI31.BRR"), "SCI31.BRR=1");
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "f"));
    EXPECT_EQ(m_page.m_paramLines[cks], "SCI31.SMR.CKS=0");
    EXPECT_EQ(m_page.m_paramLines[cks + 1], "div=0");
    EXPECT_EQ(m_page.m_paramComments[cks + 1], "//Clock f");
    EXPECT_EQ(LineOf(m_page, "SCI31.BRR"), "SCI31.BRR=32");
    // Box B, enabled by the clocked mode, writes the same register with its own factor:
    // 76800 = 2500000 / 32.55, count 32.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Clocked"));
    EXPECT_EQ(LineOf(m_page, "SCI31.BRR"), "SCI31.BRR=32");
    EXPECT_EQ(m_owner.Rows().back(), (Texts{"SCI31.BRR=32", "//Bit rate B"}));
}

TEST_F(SciPageTest, ThePageDrawsItsControls)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Clocked"));
    EXPECT_GE(SavePageScreenshot(m_page, "SciPage", "serial"), 4);
}

} // namespace
