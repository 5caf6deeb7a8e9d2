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

TEST_F(SciPageTest, TheBuilderFillsThePageAndNoHandlerRuns)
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
    EXPECT_EQ(Slots(m_page), (Rows{{"SCI31.SCR=0x00", "//Channel off"}}));
    EXPECT_EQ(SettingsLine(m_page), kFresh);
    EXPECT_EQ(Rules(m_page), "ASYNC()\n\tF1()");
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
              "\n\tSCI31.SMR.MP=0;                          //No multiprocessor"
              "\n\tSCI31.SCR.RIE=1;                         //Receive interrupt"
              "\n\tSCI31.SMR.LB=0;                          //Normal"
              "\n\tSCI31.SMR.CKS=0;                         //Clock f"
              "\n\tSCI31.BRR=32;                            //Bit rate A"
              "\n\tSCI31_START()\n\t");
    EXPECT_EQ(ErrorRows(m_page, PageType::Sci), Rows{});
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1223, "1220"));
    EXPECT_EQ(ErrorRows(m_page, PageType::Sci), (Rows{{"E212", "Rate A too low", ""}}));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1223, "x"));
    EXPECT_EQ(ErrorRows(m_page, PageType::Sci), (Rows{{"E210", "Rate A missing", ""}}));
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

TEST_F(SciPageTest, ThePageDrawsItsControls)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Clocked"));
    EXPECT_GE(SavePageScreenshot(m_page, "SciPage", "serial"), 4);
}

} // namespace
