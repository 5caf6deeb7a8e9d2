#include "pages/serial/SsuPage.h"

#include "definitions/SerialBuilders.h"
#include "pages/serial/SerialPageFixture.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class SsuPageTest : public SerialPageFixture {
protected:
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        Build(m_page, "SSU");
    }
    void Build(CSsuPage& page, const std::string& configuration)
    {
        SerialPageFixture::Build(page, BuildSsuParamList, configuration);
    }
    ControlState Read(int id) { return SerialPageFixture::Read(m_page, id); }
    void Do(const UserAction& action) { ASSERT_TRUE(Perform(m_page, action)); }

    CSsuPage m_page;
};

std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The settings line: the mode, groups 1 to 20, lists 2 to 5, the two boxes, groups 21 and
// 22, the data-length list.
std::string Line(const std::string& mode, const std::string& groups, const std::string& lists,
                 const std::string& boxes, const std::string& tail)
{
    return "SSU:" + mode + " " + groups + lists + boxes + tail + "\n";
}

const std::string kFirstOptions = Repeat("1 0 ", 20);
const std::string kFresh =
    Line("0", kFirstOptions, "0 0 0 0 ", "10101010 1010 ", "1 0 0 1 0 0 -1 ");

const Texts kInterfaceOff = {"ICCR1.ICE=0", "//Interface off"};
const Rows kSerialMode = {
    {"SSCRH.MSS=0", "//Slave"},
    {"SSMR.CPHS=0", "//Phase 0"},
    {"SSMR.MLS=0", "//LSB first"},
    {"SSMR.CPOS=0", "//Idle low"},
    {"SSCRH.SOOS=0", "//CMOS output"},
    {"SSER.TE=0", "//Transmit off"},
    {"SSER.TIE=0", "//Transmit interrupt off"},
    {"SSCRL.SCKO=0", "//No clock output"},
    {"ICCR1.ICE=1", "//Clock synchronous serial"},
    {"SSMR.BC=0", "//8 data bits"},
    {"SSMR.SMP=0", "//Sample on rising"},
};
const Rows kI2cMode = {
    {"ICIER.ACKE=0", "//Send acknowledge"},
    {"ICMR.AF=0", "//7-bit address"},
    {"ICMR.FS=0", "//Standard mode"},
    {"ICCR1.MST=0", "//I2C slave"},
    {"ICIER.NAKIE=0", "//No NACK interrupt"},
    {"ICIER.RIE=0", "//No receive interrupt"},
    {"ICCR2.NF=0", "//No noise filter"},
    {"ICCR2.ALIE=0", "//No arbitration interrupt"},
    {"ICCR1.ICE=1", "//I2C bus"},
    {"ICCR1.TRS=1", "//Master transmit"},
    {"ICCR1.CKS=1", "//400 kHz bus"},
    {"icdrt=0B1010", "//I2C transmit data"},
    {"tend_icsr=1", "//I2C transmit end set"},
    {"ICCR2.BBSY=0", "//Automatic start"},
};
const Texts kSsuLevel = {"SSUIC.ILVL=0", "//SSU interrupt off"};
const Texts kI2cLevel = {"IICIC.ILVL=0", "//I2C interrupt off"};

Rows With(Rows rows, const std::vector<Texts>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

TEST_F(SsuPageTest, TheBuilderFillsThePageAndItsTwoPanelSets)
{
    const std::vector<std::pair<int, std::string>> texts = {
        {1168, "Interface"}, {1080, "None"},          {1152, "Role"},
        {1009, "Master"},    {1375, "Bus Role"},      {1501, "Sampling"},
        {1506, "Both"},      {1285, "Transmit Data"}, {1222, "10101010"},
        {1290, "I2C Data"},  {1247, "bin"},           {1305, "1010"},
        {1322, "Bus Rate"},  {1321, "100 kHz"},       {1398, "Receiver Setting"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Read(id).text, text) << id;
    EXPECT_EQ(Read(1080).items, (Texts{"None", "SSU", "IIC"}));
    // Box items end with ","; a last one without it counts.
    EXPECT_EQ(Read(1222).items, (Texts{"10101010", "11111111"}));
    EXPECT_EQ(Read(1305).items, (Texts{"1010", "0101"}));
    EXPECT_EQ(Read(1321).items, (Texts{"100 kHz", "400 kHz", "1 MHz", "50 kHz"}));
    EXPECT_EQ(Read(1231).items, Texts{});
    EXPECT_EQ(Read(1222).toolTip, "Transmit data");
    EXPECT_EQ(Read(1499).toolTip, "Group 21");
    EXPECT_EQ(m_page.m_extraSettingComboSsu[1].substr(0, 24), "SSU=SSU Interrupt Level;");
    EXPECT_EQ(m_page.m_extraSettingCheckSsu[1],
              "SSU=Transmit End;SSIER.TEIE=0;SSIER.TEIE=1;//No transmit end;//Transmit end "
              "interrupt");
    EXPECT_EQ(m_page.m_extraSettingCombo[1].substr(0, 24), "IIC=I2C Interrupt Level;");
    EXPECT_EQ(m_page.m_extraSettingCheck[1], "");
    // The page reads no "ExtraParameter" line.
    EXPECT_EQ(m_page.m_strExtraParameter, "");
    EXPECT_EQ(m_page.m_hasCombobox6, 0);
    // Mode 0 hides and disables everything but the mode list.
    EXPECT_FALSE(Read(1009).visible);
    EXPECT_FALSE(Read(1009).enabled);
    EXPECT_FALSE(Read(1398).visible);
    EXPECT_FALSE(Read(1501).visible);
    EXPECT_TRUE(Read(1080).enabled);
    EXPECT_EQ(m_owner.Rows(), (Rows{kInterfaceOff}));
    EXPECT_EQ(SettingsLine(m_page), kFresh);
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
}

TEST_F(SsuPageTest, TheModeLaysOutThePageAndThePanelFollows)
{
    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_panelForPage = true;
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
        std::vector<std::string> kinds;
        int panel;
        int resets;
        int useFunctionTexts;
    };
    const std::vector<Step> steps = {
        {"mode 1 opens the panel with the serial lines and lists their texts",
         Pick(1080, "SSU"),
         With(kSerialMode, {kSsuLevel}),
         {"SSU"},
         1,
         1,
         1},
        {"mode 2: the I2C lines, the choices of the position reset",
         Pick(1080, "IIC"),
         With(kI2cMode, {kI2cLevel}),
         {"SSU", "IIC"},
         1,
         2,
         1},
        {"the same mode again only refills the panel",
         Pick(1080, "IIC"),
         With(kI2cMode, {kI2cLevel}),
         {"SSU", "IIC", "IIC"},
         1,
         2,
         1},
        {"mode 0 closes it and lists no panel rows",
         Pick(1080, "None"),
         {kInterfaceOff},
         {"SSU", "IIC", "IIC", ""},
         0,
         2,
         0},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(m_owner.m_panelKinds, step.kinds);
        EXPECT_EQ(m_owner.m_pPanel->m_nState, step.panel);
        EXPECT_EQ(m_owner.m_panelResets, step.resets);
        EXPECT_EQ(m_page.m_useFunctionTexts, step.useFunctionTexts);
    });
    // Without the panel serving the page the mode lists no panel rows either.
    m_owner.m_panelForPage = false;
    Do(Pick(1080, "SSU"));
    EXPECT_EQ(m_owner.m_panelKinds.size(), 4u);
}

TEST_F(SsuPageTest, ModeShowMaskSetsTheFramesOfTheGroupsAndOfTheTwoSettings)
{
    Do(Pick(1080, "SSU"));
    EXPECT_TRUE(Read(1152).visible);  // Radiobox_1's frame
    EXPECT_FALSE(Read(1283).visible); // Radiobox_11's
    EXPECT_FALSE(Read(1398).visible); // receiver: groups 11 and 18 hidden
    EXPECT_TRUE(Read(1399).visible);  // transmitter: box 1222 shown
    EXPECT_TRUE(Read(1501).visible);
    EXPECT_TRUE(Read(1506).visible);
    EXPECT_FALSE(Read(1504).visible);
    EXPECT_FALSE(Read(1408).visible);
    EXPECT_FALSE(Read(1290).visible); // box 1305 with its frame and unit
    EXPECT_FALSE(Read(1247).visible);
    Do(Pick(1080, "IIC"));
    EXPECT_TRUE(Read(1398).visible);
    EXPECT_FALSE(Read(1399).visible);
    EXPECT_FALSE(Read(1501).visible);
    EXPECT_TRUE(Read(1504).visible);
    EXPECT_TRUE(Read(1247).visible);
}

TEST_F(SsuPageTest, TheTransmitBoxWritesItsDataAndFlagLines)
{
    Do(Pick(1080, "SSU"));
    EXPECT_FALSE(Read(1222).enabled);
    Do(Click(1096));
    const Rows transmitOn = {
        {"SSCRH.MSS=0", "//Slave"},
        {"SSMR.CPHS=0", "//Phase 0"},
        {"SSMR.MLS=0", "//LSB first"},
        {"SSMR.CPOS=0", "//Idle low"},
        {"SSCRH.SOOS=0", "//CMOS output"},
        {"SSER.TE=1", "//Transmit on"},
        {"SSER.TIE=1", "//Transmit interrupt on"},
        {"SSCRL.SCKO=0", "//No clock output"},
        {"SSER.TEIE=0", "//Poll the flag"},
        {"ICIER.RIE=0", "//No receive interrupt"},
        {"ICCR1.ICE=1", "//Clock synchronous serial"},
        {"SSMR.BC=0", "//8 data bits"},
    };
    const Texts sample = {"SSMR.SMP=0", "//Sample on rising"};
    struct Step {
        const char* what;
        UserAction action;
        Texts data;
        Texts flag;
    };
    const std::vector<Step> steps = {
        {"eight digits",
         Type(1222, "10101010"),
         {"sstdr=0B10101010", "//Transmit data"},
         {"tend_sssr=1", "//Transmit end flag set"}},
        {"four digits",
         Type(1222, "1010"),
         {"sstdr=NULL", "//Transmit data invalid"},
         {"tend_sssr=0", "//Transmit end flag clear"}},
        {"blanks around eight digits",
         Type(1222, " 00001111 "),
         {"sstdr=0B00001111", "//Transmit data"},
         {"tend_sssr=1", "//Transmit end flag set"}},
        {"a letter",
         Type(1222, "1010101x"),
         {"sstdr=NULL", "//Transmit data invalid"},
         {"tend_sssr=0", "//Transmit end flag clear"}},
        {"a pick",
         Pick(1222, "11111111"),
         {"sstdr=0B11111111", "//Transmit data"},
         {"tend_sssr=1", "//Transmit end flag set"}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), With(transmitOn, {step.data, step.flag, sample}));
    });
    EXPECT_EQ(ErrorRows(m_page, PageType::Ssu), Rows{});
    Do(Type(1222, ""));
    EXPECT_EQ(ErrorRows(m_page, PageType::Ssu).size(), 1u);
}

class SsuSixteenBitsTest : public SsuPageTest {
protected:
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        Build(m_page, "SSU16");
        Do(Pick(1080, "SSU"));
        Do(Click(1096));
    }
};

TEST_F(SsuSixteenBitsTest, TheDataLengthListSplitsTheBoxOverTwoDataRegisters)
{
    EXPECT_EQ(m_page.m_hasCombobox6, 1);
    EXPECT_EQ(Read(1231).items, (Texts{"8", "9", "16"}));
    // The mode's mask re-ran the length list: the box offers the length's two entries.
    EXPECT_EQ(Read(1222).items, (Texts{"00000000", "11111111"}));
    const Texts length8 = {"SSMR2.BL=0", "//8-bit data"};
    const Texts sample = {"SSMR.SMP=0", "//Sample on rising"};
    struct Step {
        const char* what;
        UserAction action;
        std::string boxText;
        Rows tail;
    };
    const Texts clear = {"tend_sssr=0", "//Transmit end flag clear"};
    const Texts length9 = {"SSMR2.BL=1", "//9-bit data"};
    const std::vector<Step> steps = {
        {"nine bits put a zero in front of the eight digits",
         Pick(1231, "9"),
         "010101010",
         {{"sstdr=0B10101010", "//Transmit data"},
          sample,
          length9,
          {"sstdrh=0B00000000", "//Transmit data high"}}},
        {"nine typed bits: the high bit to the second register, listed after the length",
         Type(1222, "101010101"),
         "101010101",
         {{"sstdr=0B01010101", "//Transmit data"},
          clear,
          sample,
          length9,
          {"sstdrh=0B00000001", "//Transmit data high"}}},
        {"an invalid entry leaves the second register as it was",
         Type(1222, "1010"),
         "1010",
         {{"sstdr=NULL", "//Transmit data invalid"},
          clear,
          sample,
          length9,
          {"sstdrh=0B00000001", "//Transmit data high"}}},
        {"eight bits put zeros in front of a shorter text",
         Pick(1231, "8"),
         "00001010",
         {{"sstdr=0B00001010", "//Transmit data"},
          clear,
          sample,
          length8,
          {"sstdrh=0B00000000", "//Transmit data high"}}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Read(1222).text, step.boxText);
        const Rows rows = m_owner.Rows();
        // The rows before the box's are those of the transmitter switched on.
        constexpr long kBoxRow = 12;
        ASSERT_GE(rows.size(), std::size_t(kBoxRow));
        EXPECT_EQ(Rows(rows.begin() + kBoxRow, rows.end()), step.tail);
    });
    EXPECT_EQ(Read(1222).items, (Texts{"00000000", "11111111"}));
    std::string section = Section(m_page, PageType::Ssu);
    EXPECT_NE(section.find("sstdrh=0B00000000;"), std::string::npos) << section;
}

TEST_F(SsuSixteenBitsTest, TransmitOffDisablesTheBoxAndTheLengthList)
{
    Do(Pick(1231, "16"));
    Do(Click(1095));
    EXPECT_FALSE(Read(1222).enabled);
    EXPECT_FALSE(Read(1231).enabled);
    EXPECT_EQ(Read(1231).selection, 0);
    const Rows rows = m_owner.Rows();
    for (const Texts& row : rows)
        EXPECT_NE(row[0].rfind("sstdr", 0), 0u) << row[0];
}

TEST_F(SsuPageTest, GroupMasksCascadeAndTheirConditionsHoldThemBack)
{
    Do(Pick(1080, "SSU"));
    // Radiobox_1's first option disables groups 7 and 8, its second enables them.
    EXPECT_FALSE(Read(1098).enabled);
    Do(Click(1009));
    EXPECT_TRUE(Read(1098).enabled);
    EXPECT_TRUE(Read(1107).enabled);
    // Group 6's two registers stay listed beside group 7's.
    Do(Click(1096));
    const Rows rows = m_owner.Rows();
    EXPECT_EQ(Rows(rows.begin() + 5, rows.begin() + 8),
              (Rows{{"SSER.TE=1", "//Transmit on"},
                    {"SSER.TIE=1", "//Transmit interrupt on"},
                    {"SSER.RE=0", "//Receive off"}}));
    Do(Click(1095));
    // Radiobox_2's second mask enables 1387 only while "Bit Order" shows "MSB first", 1388
    // always, list 1086 only while "Clock Polarity" shows "High"; a held-back '1' leaves
    // its control as it was.
    struct Step {
        const char* what;
        UserAction action;
        bool first;
        bool second;
        bool list;
    };
    const std::vector<Step> steps = {
        {"no condition holds", Click(1064), false, true, false},
        {"the bit order's condition holds", Click(1070), false, true, false},
        {"the group's handler again", Click(1064), true, true, false},
        {"the clock polarity's", Click(1077), true, true, false},
        {"the group's handler once more", Click(1064), true, true, true},
        {"the first option's mask disables all three", Click(1062), false, false, false},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Read(1387).enabled, step.first);
        EXPECT_EQ(Read(1388).enabled, step.second);
        EXPECT_EQ(Read(1086).enabled, step.list);
    });
}

// The listed row of the register, empty when none is listed.
Texts ListedRow(const Rows& rows, const std::string& name)
{
    for (const Texts& row : rows)
        if (row[0].rfind(name + "=", 0) == 0)
            return row;
    return {};
}

TEST_F(SsuPageTest, TheBusRoleFiltersTheRateListAndTheTransferModeMasksTheI2cBox)
{
    Do(Pick(1080, "IIC"));
    EXPECT_EQ(Read(1321).items, (Texts{"400 kHz", "50 kHz"}));
    Do(Pick(1321, "50 kHz"));
    EXPECT_EQ(ListedRow(m_owner.Rows(), "ICCR1.CKS"), (Texts{"ICCR1.CKS=3", "//50 kHz bus"}));
    // The second option's filter offers columns 1 to 3 and selects the first again; its
    // enable mask opens groups 15 and 16.
    Do(Click(1377));
    EXPECT_EQ(Read(1321).items, (Texts{"100 kHz", "400 kHz", "1 MHz"}));
    EXPECT_EQ(Read(1321).selection, 0);
    EXPECT_EQ(ListedRow(m_owner.Rows(), "ICCR1.CKS"), (Texts{"ICCR1.CKS=0", "//100 kHz bus"}));
    EXPECT_EQ(ListedRow(m_owner.Rows(), "ICMR.WAIT"), (Texts{"ICMR.WAIT=0", "//No wait"}));
    EXPECT_TRUE(Read(1305).enabled);
    Do(Pick(1319, "Master Receive"));
    EXPECT_FALSE(Read(1305).enabled);
    EXPECT_EQ(Read(1305).text, "1010");
    EXPECT_EQ(ListedRow(m_owner.Rows(), "ICCR1.TRS"), (Texts{"ICCR1.TRS=0", "//Master receive"}));
    EXPECT_EQ(ListedRow(m_owner.Rows(), "icdrt"), Texts{});
}

TEST_F(SsuPageTest, ThreeWayGroupsWriteTheirOwnColumns)
{
    Do(Pick(1080, "SSU"));
    Do(Click(1506));
    EXPECT_EQ(m_owner.Rows().back(), (Texts{"SSMR.SMP=2", "//Sample on both"}));
    // A mode mask's '0' on the second radio unchecks that one alone.
    Do(Click(1500));
    Do(Pick(1080, "None"));
    EXPECT_EQ(Read(1499).check, BST_CHECKED);
    EXPECT_EQ(Read(1500).check, BST_UNCHECKED);
    EXPECT_EQ(Read(1506).check, BST_UNCHECKED);
}

TEST_F(SsuPageTest, CodeRulesFollowTheControls)
{
    EXPECT_EQ(Rules(m_page), "NO_INTERFACE()");
    Do(Pick(1080, "SSU"));
    EXPECT_EQ(Rules(m_page), "SSU_INIT()\n\tNO_CLOCK()");
    Do(Click(1177));
    EXPECT_EQ(Rules(m_page), "SSU_INIT()\n\tCLOCK_OUT()");
    Do(Pick(1080, "IIC"));
    EXPECT_EQ(Rules(m_page), "IIC_INIT()\n\tFAST()\n\tI2C_DATA()");
    // The box's rule and the list's condition follow the transfer mode.
    Do(Pick(1319, "Master Receive"));
    EXPECT_EQ(Rules(m_page), "IIC_INIT()");
    std::string parameter;
    m_page.BuildExtraParameter(parameter);
    EXPECT_EQ(parameter, "");
}

TEST_F(SsuPageTest, SettingsLinesRoundTrip)
{
    const std::string serial = Line(
        "1", "0 1 " + Repeat("1 0 ", 4) + "0 1 " + Repeat("1 0 ", 2) + "0 1 " + Repeat("1 0 ", 11),
        "1 0 0 0 ", "11111111 1010 ", "0 0 1 1 0 0 -1 ");
    const std::string i2c = Line("2", Repeat("1 0 ", 13) + "0 1 " + Repeat("1 0 ", 6), "0 0 1 0 ",
                                 "10101010 0101 ", "1 0 0 0 1 0 -1 ");
    for (const std::string& line : {kFresh, serial, i2c}) {
        SCOPED_TRACE(line);
        RoundTrip<CSsuPage>(BuildSsuParamList, "SSU", "UART3:0 \n", line, m_page);
    }
    // A box text keeps its saved digits after the data length is restored. The line keeps
    // the transmit-end flag line the invalid entry wrote ("0" after the windows' "---"); a
    // line saved before it was kept loads to the same list.
    const std::string groups = "1 0 " + Repeat("1 0 ", 4) + "0 1 " + Repeat("1 0 ", 14);
    const std::string shortDigits =
        Line("1", groups, "0 0 0 0 ", "101 1010 ", "1 0 0 1 0 0 1 --- 0 ");
    const Rows kept = RoundTrip<CSsuPage>(BuildSsuParamList, "SSU16", "", shortDigits, m_page);
    CSsuPage older;
    Build(older, "SSU16");
    older.RestoreSettingsLine(Line("1", groups, "0 0 0 0 ", "101 1010 ", "1 0 0 1 0 0 1 "));
    EXPECT_EQ(m_owner.Rows(), kept);
    EXPECT_EQ(SettingsLine(older), shortDigits);
    m_owner.m_pages[2] = &m_page;
    // Nine saved digits are computed with the saved length only: no flag line appears that
    // the set-up never wrote.
    const std::string nineDigits =
        Line("1", groups, "0 0 0 0 ", "101010101 1010 ", "1 0 0 1 0 0 1 ");
    const Rows listed =
        RoundTrip<CSsuPage>(BuildSsuParamList, "SSU16", "", nineDigits, m_page, [](CSsuPage& page) {
            for (const Texts& slot : Slots(page))
                EXPECT_NE(slot[0], "tend_sssr=0");
        });
    EXPECT_EQ(Rows(listed.end() - 4, listed.end()),
              (Rows{{"sstdr=0B01010101", "//Transmit data"},
                    {"SSMR.SMP=0", "//Sample on rising"},
                    {"SSMR2.BL=1", "//9-bit data"},
                    {"sstdrh=0B00000001", "//Transmit data high"}}));
}

TEST_F(SsuPageTest, ANewPartForgetsTheSixteenBitFormAndTheOtherSets)
{
    CSsuPage page;
    Build(page, "SSU16");
    EXPECT_EQ(page.m_hasCombobox6, 1);
    page.ClearPageData();
    EXPECT_EQ(page.m_hasCombobox6, 0);
    EXPECT_EQ(page.m_extraSettingComboSsu[1], "");
    EXPECT_EQ(page.m_extraSettingCombo[1], "");
    EXPECT_TRUE(page.m_strComboItems.empty());
    page.DestroyWindow();
    Build(page, "SSU");
    EXPECT_EQ(page.m_hasCombobox6, 0);
    EXPECT_EQ(Read(1231).items, Texts{});
}

TEST_F(SsuPageTest, Screenshots)
{
    Do(Pick(1080, "SSU"));
    EXPECT_GT(SavePageScreenshot(m_page, "ssu-serial", "serial"), 0);
    Do(Pick(1080, "IIC"));
    EXPECT_GT(SavePageScreenshot(m_page, "ssu-i2c", "serial"), 0);
}

} // namespace

namespace {

TEST_F(SsuPageTest, GroupsAreSavedInTheirNumberOrder)
{
    // Groups 10, 11 and 18 stand apart on the page; their states keep their groups' places.
    Do(Pick(1080, "IIC"));
    Do(Click(1282));
    Do(Click(1388));
    EXPECT_EQ(SettingsLine(m_page),
              Line("2",
                   Repeat("1 0 ", 10) + "0 1 " + Repeat("1 0 ", 6) + "0 1 " + Repeat("1 0 ", 2),
                   "0 0 0 0 ", "10101010 1010 ", "1 0 0 1 0 0 -1 "));
    Do(Pick(1080, "SSU"));
    Do(Click(1096));
    Do(Click(1530));
    EXPECT_EQ(SettingsLine(m_page),
              Line("1",
                   Repeat("1 0 ", 5) + "0 1 " + Repeat("1 0 ", 3) + "0 1 " + Repeat("1 0 ", 10),
                   "0 0 0 0 ", "10101010 1010 ", "1 0 0 1 0 0 -1 "));
}

// A short line is read to its end only: the line after it changes nothing.
TEST_F(SsuPageTest, RestoreReadsItsLineToItsEndOnly)
{
    const std::string shortLine = "SSU:2 1 0 \n";
    const std::string next = "TimerRA:" + Repeat("1 ", 60) + "\n";
    CSsuPage alone;
    Build(alone, "SSU");
    alone.RestoreSettingsLine(shortLine);
    const std::string expected = SettingsLine(alone);
    EXPECT_EQ(expected,
              Line("2", "1 0 " + Repeat("0 0 ", 19), "0 0 0 0 ", "  ", "0 0 0 0 0 0 -1 "));
    CSsuPage followed;
    Build(followed, "SSU");
    followed.RestoreSettingsLine(shortLine + next);
    EXPECT_EQ(SettingsLine(followed), expected);
}

// A fresh page saves every group at its first option; with a sixth list its first length
// is selected, without one the empty list has no selection.
TEST_F(SsuPageTest, AFreshPageSavesItsFirstOptions)
{
    EXPECT_EQ(SettingsLine(m_page), kFresh);
    CSsuPage sixteen;
    Build(sixteen, "SSU16");
    EXPECT_EQ(SettingsLine(sixteen),
              Line("0", kFirstOptions, "0 0 0 0 ", "10101010 1010 ", "1 0 0 1 0 0 0 "));
}

// Every position of the mode masks, in their order.
const std::vector<int> kModeMaskIds = {
    1008, 1009, 1062, 1064, 1068, 1070, 1076, 1077, 1081, 1083, 1095, 1096, 1098, 1101,
    1105, 1107, 1176, 1177, 1529, 1530, 1281, 1282, 1372, 1374, 1348, 1370, 1376, 1377,
    1379, 1380, 1382, 1383, 1384, 1385, 1387, 1388, 1391, 1393, 1395, 1396, 1086, 1208,
    1319, 1321, 1222, 1305, 1499, 1500, 1506, 1502, 1503, 1408, 1231};

// Mode 0 enables every position, mode 1 resets and disables every one, mode 2 all but
// 1387, 1388, list 1086 and radio 1500. No group masks but Radiobox_2's second option's:
// 1387 while "Bit Order" shows "MSB first" and "Clock Polarity" "High", 1388 under a caption
// no control has, 1086 under a text group "Role" has on neither button.
class SsuMaskEdgesTest : public SsuPageTest {
protected:
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        Build(m_page, "SSU masks");
    }
    std::string Enabled(const std::vector<int>& ids)
    {
        std::string states;
        for (int id : ids)
            states += Read(id).enabled ? '1' : '0';
        return states;
    }
};

TEST_F(SsuMaskEdgesTest, ModeMasksAtTheirEdges)
{
    EXPECT_EQ(Enabled(kModeMaskIds), std::string(53, '1'));
    // A '0' on the second radio of a three-way group unchecks it alone: the group is left
    // with none checked and writes nothing.
    Do(Click(1500));
    EXPECT_EQ(ListedRow(m_owner.Rows(), "SSMR.SMP"), (Texts{"SSMR.SMP=1", "//Sample on falling"}));
    Do(Pick(1080, "IIC"));
    EXPECT_EQ(Read(1500).check, BST_UNCHECKED);
    EXPECT_FALSE(Read(1500).enabled);
    EXPECT_EQ(Read(1499).check, BST_UNCHECKED);
    EXPECT_EQ(Read(1506).check, BST_UNCHECKED);
    EXPECT_EQ(ListedRow(m_owner.Rows(), "SSMR.SMP"), (Texts{"SSMR.SMP=1", "//Sample on falling"}));
    // "HH" hides group 1's frame, "H1" leaves group 2's as it was.
    EXPECT_FALSE(Read(1152).visible);
    EXPECT_TRUE(Read(1153).visible);
    EXPECT_FALSE(Read(1062).visible);
    EXPECT_TRUE(Read(1064).visible);

    struct Step {
        const char* what;
        UserAction action;
        std::string enabled; // 1387, 1388, 1086
    };
    const std::vector<Step> steps = {
        {"neither of the two tests holds", Click(1064), "011"},
        {"one of them", Click(1070), "011"},
        {"the group's handler again", Click(1064), "011"},
        {"the other one too", Click(1077), "011"},
        {"both hold", Click(1064), "111"},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Enabled({1387, 1388, 1086}), step.enabled);
    });

    // All '0': every group at its first radio, every list and box at its first entry, the
    // first radios of groups 21 and 22 checked, all disabled; an empty show mask changes
    // nothing.
    Do(Pick(1086, "f/16"));
    Do(Pick(1080, "SSU"));
    EXPECT_EQ(Enabled(kModeMaskIds), std::string(53, '0'));
    std::string checks;
    for (int id : {1008, 1009, 1064, 1070, 1077, 1499, 1500, 1506, 1502, 1503, 1408})
        checks += Read(id).check == BST_CHECKED ? '1' : '0';
    EXPECT_EQ(checks, "10000100100");
    EXPECT_EQ(Read(1086).selection, 0);
    EXPECT_FALSE(Read(1152).visible);
    EXPECT_TRUE(Read(1153).visible);
}

// A restored line opens the panel of its mode but keeps the panel choices stored with it;
// the user's own mode change resets them.
TEST_F(SsuPageTest, RestoreKeepsThePanelChoicesStoredWithTheLine)
{
    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_panelForPage = true;
    m_owner.m_row[1] = 3;
    m_owner.m_row[5] = 1;
    m_page.RestoreSettingsLine(
        Line("1", kFirstOptions, "0 0 0 0 ", "10101010 1010 ", "1 0 0 1 0 0 -1 "));
    EXPECT_EQ(m_owner.m_panelKinds, (std::vector<std::string>{"SSU"}));
    EXPECT_EQ(m_owner.m_pPanel->m_nState, 1);
    EXPECT_EQ(m_owner.m_panelResets, 0);
    EXPECT_EQ(m_owner.m_row[1], 3);
    EXPECT_EQ(m_owner.m_row[5], 1);
    Do(Pick(1080, "IIC"));
    EXPECT_EQ(m_owner.m_panelResets, 1);
    EXPECT_EQ(m_owner.m_row[1], 0);
    EXPECT_EQ(m_owner.m_row[5], 0);
}

} // namespace
