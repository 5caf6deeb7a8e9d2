#include "pages/system/PortPage.h"

#include "app/FamilyFlags.h"
#include "definitions/SystemBuilders.h"
#include "driver/TestDriver.h"
#include "pages/system/SystemPageFixture.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Starts a test with every family flag off and gives the flags back at its end.
class FamilyFlagsGuard {
public:
    FamilyFlagsGuard() { SetFamilyFlags({}); }
    ~FamilyFlagsGuard() { SetFamilyFlags(m_saved); }

private:
    FamilyFlags m_saved = CurrentFamilyFlags();
};

const Texts kInitialPd0 = {"pd0=0x00", "//Port P0 direction"};
const Texts kInitialDrr = {"drr=0x00", "//Port P0 drive capacity"};
const Texts kInitialPullUp = {"PUR0.BIT.PU00=0", "//P0 pull-up off"};
const Texts kInitialOpenDrain = {"POD0=0x00", "//P0 push-pull"};
const Rows kInitialSlots = {kInitialPd0, kInitialDrr, kInitialPullUp, kInitialOpenDrain};

// The settings fields of pins from..8 on their first radios.
std::string PinsAtStart(int from = 1)
{
    std::string fields;
    for (int pin = from; pin <= CPortPage::kPins; ++pin)
        fields += "1 0 1 0 ";
    return fields;
}

class PortPageTest : public SystemPageFixture<CPortPage> {
protected:
    PortPageTest() : SystemPageFixture(BuildPortParamList, "P0", "PortPages.ini") {}

    static ControlState Read(CPortPage& page, int id) { return TestDriver::ReadControl(page, id); }

    FamilyFlagsGuard m_flags;
};

TEST_F(PortPageTest, TheBuilderFillsThePageFromItsBlock)
{
    EXPECT_EQ(m_page.m_strTitle, "P0");
    EXPECT_EQ(m_page.m_strHeading, "I/O Port P0");
    const std::vector<std::pair<int, std::string>> texts = {
        {1056, "Pin"},           {1058, "Pin Status"},   {1060, "Drive Capacity"},
        {1011, "Pin0"},          {1008, "Input"},        {1009, "Output"},
        {1016, "Low drive"},     {1020, "High drive"},   {1072, "Pin2"},
        {1109, "Pin7"},          {1128, "High drive"},   {1013, "P0 Pull-up"},
        {1114, "P0 Open Drain"}, {1117, "P0 Key Input"}, {1168, "P0 Function"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Read(m_page, id).text, text) << id;
    const ControlState list = Read(m_page, 1080);
    EXPECT_EQ(list.items, (Texts{"Port", "Timer output", "Serial output"}));
    EXPECT_EQ(list.selection, 0);

    // Both pairs of every pin start on their first radio.
    for (const int id : {1008, 1016, 1062, 1073, 1068, 1075, 1076, 1090, 1081, 1111, 1095, 1113,
                         1098, 1119, 1105, 1125})
        EXPECT_EQ(Read(m_page, id).check, BST_CHECKED) << id;
    for (const int id : {1009, 1020, 1064, 1074, 1107, 1128})
        EXPECT_EQ(Read(m_page, id).check, BST_UNCHECKED) << id;
    // The start masks of "Pin5" and "Pin7" take the second status radio of pin 6 and the
    // drive pair of pin 8.
    for (const int id : {1096, 1125, 1128})
        EXPECT_FALSE(Read(m_page, id).enabled) << id;
    for (const int id : {1095, 1105, 1107, 1113, 1116, 1013, 1114, 1117, 1080})
        EXPECT_TRUE(Read(m_page, id).enabled) << id;

    const std::vector<std::pair<int, std::string>> tips = {
        {1008, "Input or output"},     {1107, "Input or output"},
        {1016, "Drive capacity"},      {1128, "Drive capacity"},
        {1013, "Pull-up of the port"}, {1114, "Open drain of the port"},
        {1117, "Key input of P00"},    {1080, "Function of the port"},
    };
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(Read(m_page, id).toolTip, tip) << id;

    EXPECT_EQ(Slots(m_page), kInitialSlots);
    EXPECT_EQ(m_owner.Rows(), kInitialSlots);
    EXPECT_EQ(m_page.m_strParameterSort, "pd0;drr;");
    EXPECT_EQ(m_owner.m_shown, std::vector<int>{1});
}

TEST_F(PortPageTest, PinChoicesComposeTheStatusAndDriveBytes)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows expected;
    };
    const std::vector<Step> steps = {
        {"pin 1 output ORs its bit into the status byte",
         Click(1009),
         {{"pd0=0x01", "//P00 output"},
          {"drr=0x00", "//P00 low drive"},
          kInitialPullUp,
          kInitialOpenDrain}},
        {"an exclusive-OR drive mask leaves a drive byte at 0",
         Click(1074),
         {{"pd0=0x01", "//P01 input"},
          {"drr=0x00", "//P01 high drive"},
          kInitialPullUp,
          kInitialOpenDrain}},
        {"an exclusive-OR status mask sets its bit",
         Click(1064),
         {{"pd0=0x03", "//P01 output"},
          {"drr=0x00", "//P01 high drive"},
          kInitialPullUp,
          kInitialOpenDrain}},
        {"pin 3 output",
         Click(1070),
         {{"pd0=0x07", "//P02 output"},
          {"drr=0x00", "//P02 low drive"},
          kInitialPullUp,
          kInitialOpenDrain}},
        {"pin 1 high drive",
         Click(1020),
         {{"pd0=0x07", "//P00 output"},
          {"drr=0x01", "//P00 high drive"},
          kInitialPullUp,
          kInitialOpenDrain}},
        {"pin 1 input: the drive goes back first, then the status",
         Click(1008),
         {{"pd0=0x06", "//P00 input"},
          {"drr=0x00", "//P00 low drive"},
          kInitialPullUp,
          kInitialOpenDrain}},
        {"the radio already in force changes nothing",
         Click(1008),
         {{"pd0=0x06", "//P00 input"},
          {"drr=0x00", "//P00 low drive"},
          kInitialPullUp,
          kInitialOpenDrain}},
        {"a mask without operator assigns the whole byte",
         Click(1101),
         {{"pd0=0x40", "//P06 output"},
          {"drr=0x00", "//P06 low drive"},
          kInitialPullUp,
          kInitialOpenDrain}},
        {"the list's item writes the last slot",
         Pick(1080, "Timer output"),
         {{"pd0=0x40", "//P06 output"},
          {"drr=0x00", "//P06 low drive"},
          kInitialPullUp,
          kInitialOpenDrain,
          {"", ""},
          {"PMR0=0x01", "//P0 as timer output"}}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Slots(m_page), step.expected);
        EXPECT_EQ(m_owner.Rows(), Listed(step.expected));
    });
    EXPECT_EQ(Read(m_page, 1016).check, BST_CHECKED);
    EXPECT_EQ(Read(m_page, 1020).check, BST_UNCHECKED);
    EXPECT_EQ(m_page.m_statusState[1], 0);
    EXPECT_EQ(m_page.m_driveState[1], 0);
    EXPECT_EQ(m_page.m_statusState[7], 1);
    // Each change highlights the register it wrote last.
    EXPECT_EQ(m_owner.m_currentTexts,
              (Texts{"pd0=0x01", "drr=0x00", "pd0=0x03", "pd0=0x07", "drr=0x01", "drr=0x00",
                     "pd0=0x06", "pd0=0x40", "PMR0=0x01"}));
}

TEST_F(PortPageTest, AnOutputWithoutDriveChoiceTakesTheFirstDriveRadio)
{
    // Pin 4's drive pair is available only while the pin is an input.
    ASSERT_TRUE(TestDriver::Click(m_page, 1093));
    ASSERT_TRUE(TestDriver::Click(m_page, 1077));
    EXPECT_FALSE(Read(m_page, 1090).enabled);
    EXPECT_FALSE(Read(m_page, 1093).enabled);
    EXPECT_EQ(Read(m_page, 1090).check, BST_CHECKED);
    EXPECT_EQ(Read(m_page, 1093).check, BST_UNCHECKED);
    // The drive slot's comment is the one of the radio in force when the status changed.
    EXPECT_EQ(Slots(m_page), (Rows{{"pd0=0x08", "//P03 output"},
                                   {"drr=0x08", "//P03 high drive"},
                                   kInitialPullUp,
                                   kInitialOpenDrain}));
    // Back to input, the high drive still in the register is taken back.
    ASSERT_TRUE(TestDriver::Click(m_page, 1076));
    EXPECT_TRUE(Read(m_page, 1090).enabled);
    EXPECT_TRUE(Read(m_page, 1093).enabled);
    EXPECT_EQ(Slots(m_page), (Rows{{"pd0=0x00", "//P03 input"},
                                   {"drr=0x00", "//P03 low drive"},
                                   kInitialPullUp,
                                   kInitialOpenDrain}));
}

TEST_F(PortPageTest, AStatusChangeClearsThePinsSinglePullUpBit)
{
    g_bQuendGroup = 1;
    struct Case {
        int id;
        Rows expected;
    };
    const std::vector<Case> cases = {
        // The pull-up byte is 0x05: pin 3's bit 0x04 is cleared, pin 1's 0x01 too.
        {1070, {{"IO.PCR1=0x04", "//P12 output"}, {"IO.PUCR1.BYTE=0x01", "//P12 pull-up off"}}},
        {1009, {{"IO.PCR1=0x01", "//P10 output"}, {"IO.PUCR1.BYTE=0x04", "//P10 pull-up off"}}},
        // Pin 4's mask names two set bits: the byte stays.
        {1077, {{"IO.PCR1=0x05", "//P13 output"}, {"IO.PUCR1.BYTE=0x05", "//P13 pull-up off"}}},
    };
    for (const Case& c : cases) {
        CPortPage page;
        Build(page, "P1");
        EXPECT_EQ(Read(page, 1060).text, "Data Output");
        ASSERT_TRUE(TestDriver::Click(page, c.id)) << c.id;
        EXPECT_EQ(Slots(page), c.expected) << c.id;
        EXPECT_EQ(m_owner.m_currentTexts.back(), c.expected[1][0]) << c.id;
    }
}

TEST_F(PortPageTest, StartFlagsAndHeadersFollowTheBlockAndTheFamily)
{
    struct Case {
        const char* configuration;
        int quend;
        std::vector<std::pair<int, std::string>> texts;
        std::vector<int> disabled;
        std::vector<int> enabled;
    };
    const std::vector<Case> cases = {
        {"IRQ",
         0,
         {{1056, "IRQ"}, {1058, "Interrupt Enable"}, {1060, "Active Edge"}, {1011, "IRQ0"}},
         {1107, 1125, 1128},
         {1105, 1008, 1009, 1016, 1020}},
        // Without a drive header of its own, the third family's is the pull-up one.
        {"P0", 1, {{1060, "MOS Input Pull Up"}}, {1096}, {1020}},
        {"P1", 1, {{1060, "Data Output"}}, {1088}, {1075}},
        {"P1", 0, {{1060, "Drive Capacity"}}, {1088}, {1075}},
        // Only pins named "Pin0" to "Pin8" or "IRQ0" to "IRQ7" read their start mask.
        {"P2", 0, {{1056, "Pin"}, {1011, "P2_0"}}, {1117, 1168, 1080}, {1008, 1009, 1016, 1020}},
    };
    for (const Case& c : cases) {
        g_bQuendGroup = c.quend;
        CPortPage page;
        Build(page, c.configuration);
        for (const auto& [id, text] : c.texts)
            EXPECT_EQ(Read(page, id).text, text) << c.configuration << " " << id;
        for (const int id : c.disabled)
            EXPECT_FALSE(Read(page, id).enabled) << c.configuration << " " << id;
        for (const int id : c.enabled)
            EXPECT_TRUE(Read(page, id).enabled) << c.configuration << " " << id;
    }
}

TEST_F(PortPageTest, TheIrqVariantComposesEnableAndEdgeBytes)
{
    CPortPage page;
    Build(page, "IRQ");
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    ASSERT_TRUE(TestDriver::Click(page, 1074));
    EXPECT_EQ(Slots(page), (Rows{{"IENR1.BYTE=0x01", "//IRQ1 disabled"},
                                 {"IEGR.BYTE=0x02", "//IRQ1 rising edge"}}));
}

TEST_F(PortPageTest, CheckBoxesAndTheListWriteTheirSlotsByFamilyClass)
{
    struct Case {
        int subF;
        Rows expected;
    };
    const std::vector<Case> cases = {
        {0,
         {kInitialPd0,
          kInitialDrr,
          {"PUR0.BIT.PU00=1", "//P0 pull-up on"},
          {"POD0=0xFF", "//P0 open drain"},
          {"KIEN.BIT.KI0=0", "//KI0 off"},
          {"PMR0=0x02", "//P0 as serial output"}}},
        // Check box 3 makes room in the first slot; the status register moves down and
        // keeps its slot; the list's statement falls out of the last slot.
        {1,
         {{"KIEN.BIT.KI0=0", "//KI0 off"},
          {"pd0=0x01", "//P00 output"},
          {"drr=0x00", "//P00 low drive"},
          kInitialPullUp,
          {"PUR0.BIT.PU00=1", "//P0 pull-up on"},
          {"POD0=0xFF", "//P0 open drain"}}},
    };
    for (const Case& c : cases) {
        g_bTavrelSubF = c.subF;
        CPortPage page;
        Build(page, "P0");
        for (const int id : {1013, 1114})
            ASSERT_TRUE(TestDriver::Click(page, id)) << id;
        ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Serial output"));
        // Checked then unchecked: the second click finds its register in the slot.
        ASSERT_TRUE(TestDriver::Click(page, 1117));
        ASSERT_TRUE(TestDriver::Click(page, 1117));
        if (c.subF) {
            ASSERT_TRUE(TestDriver::Click(page, 1009));
        }
        EXPECT_EQ(Slots(page), c.expected) << c.subF;
        EXPECT_EQ(m_owner.Rows(), Listed(c.expected)) << c.subF;
    }
}

TEST_F(PortPageTest, CodeRulesReadEachPinsFourRadiosAndTheFirstTwoCheckBoxes)
{
    std::string out;
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "P00_IN()\n\tPUR0_WRITE()\nPUR0_WRITE()\n\tP02_IN()");
    for (const int id : {1009, 1064, 1070})
        ASSERT_TRUE(TestDriver::Click(m_page, id)) << id;
    out.clear();
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "P00_OUT()\n\tP01_OUT()\n\tPUR0_WRITE()\nPUR0_WRITE()\n\tP02_OUT()");

    // With neither status radio checked, the pin's drive radios give texts 3 and 4; the
    // missing fields read as 0 and leave pin 3 without a checked radio.
    CPortPage restored;
    Build(restored, "P0");
    restored.RestoreSettingsLine("Port0:0 0 0 1 ", 0);
    out.clear();
    restored.BuildExtraComment(out);
    EXPECT_EQ(out, "P00_HIGH()\n\tPUR0_WRITE()\nPUR0_WRITE()");

    m_page.BuildExtraParameter(out);
    EXPECT_EQ(out, "P0_UNLOCK()\n\tP0_LOCK()\n\t");
}

TEST_F(PortPageTest, APanelChangeRelistsThePortWithoutMirroringOrHighlight)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    CIntLevelPanel& panel = m_owner.OpenPanel({"Level 0", "Level 1"});
    ASSERT_TRUE(TestDriver::PickItem(panel, 1221, "Level 1"));
    // The page takes no panel row; its refresh without a name finds the first row and
    // no slot of that name, so no row stays highlighted.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"pd0=0x01", "//P00 output"},
                                    {"drr=0x00", "//P00 low drive"},
                                    kInitialPullUp,
                                    kInitialOpenDrain}));
    EXPECT_EQ(m_owner.m_currentTexts, (Texts{"pd0=0x01", ""}));
}

TEST_F(PortPageTest, ARuleConditionAsksForADriveRadioAsOptionThreeOrFour)
{
    // P1's rules: pin 1's text while pin 2's first drive radio is checked, pin 2's text
    // while pin 1's second drive radio is checked.
    CPortPage page;
    Build(page, "P1");
    struct Step {
        const char* what;
        UserAction action;
        std::string comment;
    };
    const std::vector<Step> steps = {
        {"pin 2's second drive radio", Click(1074), ""},
        {"pin 1's second drive radio", Click(1020), "P11_IN()"},
        {"pin 2's first drive radio again", Click(1073), "P10_IN()\n\tP11_IN()"},
        // Pin 1 as output has no drive choice: its drive pair falls back to radio 1.
        {"pin 1 output", Click(1009), "P10_OUT()"},
    };
    std::string out;
    page.BuildExtraComment(out);
    EXPECT_EQ(out, "P10_IN()");
    RunSteps<Step>(page, steps, [&](const Step& step) {
        out.clear();
        page.BuildExtraComment(out);
        EXPECT_EQ(out, step.comment);
    });
}

TEST_F(PortPageTest, TheSettingsLineEndsInThreeBlanksAndComesBack)
{
    std::string start = m_page.GetSettingsTag(1);
    m_page.SaveSettingsLine(start);
    EXPECT_EQ(start, "Port1:" + PinsAtStart() + "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0   \n");

    struct Case {
        int subF;
        Rows restored;
        int checkbox3;
        int selection;
    };
    const std::vector<Case> cases = {
        // The last two fields are not read.
        {0,
         {{"pd0=0x05", "//P02 output"},
          {"drr=0x01", "//P02 low drive"},
          {"PUR0.BIT.PU00=1", "//P0 pull-up on"},
          kInitialOpenDrain},
         BST_UNCHECKED,
         0},
        {1,
         {{"KIEN.BIT.KI0=1", "//KI0 on"},
          {"pd0=0x05", "//P02 output"},
          {"drr=0x01", "//P02 low drive"},
          kInitialPullUp,
          {"PUR0.BIT.PU00=1", "//P0 pull-up on"},
          {"PMR0=0x02", "//P0 as serial output"}},
         BST_CHECKED,
         2},
    };
    // Pin 1 output with high drive, pin 3 output, check boxes 1 and 3, the third item.
    // Then the registers' values, pin 3's change that wrote them last, pin 1's drive state.
    const std::string expected = "Port1:0 1 0 1 1 0 1 0 0 1 1 0 " + PinsAtStart(4) +
                                 "1 0 1 2 5 1 3 1 0 1 0 0 0 0 0 0 0   \n";
    for (const Case& c : cases) {
        g_bTavrelSubF = c.subF;
        CPortPage page;
        Build(page, "P0");
        for (const int id : {1009, 1020, 1070, 1013})
            ASSERT_TRUE(TestDriver::Click(page, id)) << id;
        ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Serial output"));
        ASSERT_TRUE(TestDriver::Click(page, 1117));
        std::string line = page.GetSettingsTag(1);
        page.SaveSettingsLine(line);
        EXPECT_EQ(line, expected) << c.subF;

        CPortPage restored;
        Build(restored, "P0");
        restored.RestoreSettingsLine("Port10:0 1 0 1\nPort0:0 1\n" + line, 1);
        EXPECT_EQ(Slots(restored), c.restored) << c.subF;
        EXPECT_EQ(Read(restored, 1117).check, c.checkbox3) << c.subF;
        EXPECT_EQ(Read(restored, 1080).selection, c.selection) << c.subF;
        if (c.subF) {
            std::string again = restored.GetSettingsTag(1);
            restored.SaveSettingsLine(again);
            EXPECT_EQ(again, expected);
        }
    }
}

// The register slots carry the comments of the pin the user changed last, with the radios
// then in force, and an output whose drive pair went back to its first radio keeps the
// drive bit set before: the restore replays the pins in line order, and the page it gives
// lists the same statements and goes on as the page it was saved from.
TEST_F(PortPageTest, ARestoredLineKeepsTheCommentsOfTheLastPinChange)
{
    struct Case {
        const char* what;
        std::vector<int> clicks;
        Rows slots;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"a pin before the last in the line",
         {1070, 1020},
         {{"pd0=0x04", "//P00 input"},
          {"drr=0x01", "//P00 high drive"},
          kInitialPullUp,
          kInitialOpenDrain},
         "Port1:1 0 0 1 1 0 1 0 0 1 1 0 " + PinsAtStart(4) +
             "0 0 0 0 4 1 1 0 1 1 0 0 0 0 0 0 0   \n"},
        {"an output whose drive pair went back to its first radio",
         {1093, 1077},
         {{"pd0=0x08", "//P03 output"},
          {"drr=0x08", "//P03 high drive"},
          kInitialPullUp,
          kInitialOpenDrain},
         "Port1:" + PinsAtStart(1).substr(0, 24) + "0 1 1 0 " + PinsAtStart(5) +
             "0 0 0 0 8 8 4 1 1 0 0 0 1 0 0 0 0   \n"},
        {"no pin changed",
         {1013},
         {kInitialPd0, kInitialDrr, {"PUR0.BIT.PU00=1", "//P0 pull-up on"}, kInitialOpenDrain},
         "Port1:" + PinsAtStart() + "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0   \n"},
    };
    for (const Case& c : cases) {
        CPortPage page;
        Build(page, "P0");
        for (const int id : c.clicks)
            ASSERT_TRUE(TestDriver::Click(page, id)) << c.what;
        EXPECT_EQ(Slots(page), c.slots) << c.what;
        std::string line = page.GetSettingsTag(1);
        page.SaveSettingsLine(line);
        EXPECT_EQ(line, c.line) << c.what;

        CPortPage restored;
        Build(restored, "P0");
        restored.RestoreSettingsLine("Port0:0 1\n" + line + "Port2:1 0 1 0\n", 1);
        EXPECT_EQ(Slots(restored), c.slots) << c.what;
        EXPECT_EQ(m_owner.Rows(), Listed(c.slots)) << c.what;
        std::string again = restored.GetSettingsTag(1);
        restored.SaveSettingsLine(again);
        EXPECT_EQ(again, line) << c.what;

        // Pin 4 back to input takes back a drive bit still in the register.
        for (CPortPage* p : {&page, &restored})
            ASSERT_TRUE(TestDriver::Click(*p, 1076)) << c.what;
        EXPECT_EQ(Slots(restored), Slots(page)) << c.what;
    }
}

TEST_F(PortPageTest, ALineWithoutTheTagOrADisabledListLeavesThePageAsItWas)
{
    m_page.RestoreSettingsLine("Port2:0 1 0 1\n", 1);
    EXPECT_EQ(Slots(m_page), kInitialSlots);
    EXPECT_EQ(Read(m_page, 1008).check, BST_CHECKED);

    // P2's list starts disabled: a restored selection writes no statement.
    g_bTavrelSubF = 1;
    CPortPage page;
    Build(page, "P2");
    page.RestoreSettingsLine("Port3:" + PinsAtStart() + "0 0 0 1   \n", 3);
    EXPECT_EQ(Read(page, 1080).selection, 1);
    // Check box 3, disabled as it is, still writes its statement.
    EXPECT_EQ(Slots(page), (Rows{{"KIEN.BIT.KI2=0", "//KI2 off"},
                                 {"pd2=0x00", "//Port P2 direction"},
                                 {"p2drr=0x00", "//Port P2 drive capacity"}}));
}

TEST_F(PortPageTest, TheListCountsWhileShownOrWhileItsPageIsNotShown)
{
    g_bTavrelSubF = 1;
    const std::string line = "Port1:" + PinsAtStart() + "0 0 0 2   \n";
    struct Case {
        const char* what;
        bool pageShown;
        bool listShown;
        Texts expected; // the last slot
    };
    const std::vector<Case> cases = {
        {"shown", true, true, {"PMR0=0x02", "//P0 as serial output"}},
        {"a settings text replayed before the page shows",
         false,
         true,
         {"PMR0=0x02", "//P0 as serial output"}},
        // Check box 3 moved check box 2's statement into the last slot.
        {"hidden on a shown page", true, false, kInitialOpenDrain},
    };
    for (const Case& c : cases) {
        CPortPage page;
        Build(page, "P0");
        page.ShowWindow(c.pageShown ? SW_SHOW : SW_HIDE);
        page.GetDlgItem(1080)->ShowWindow(c.listShown ? SW_SHOW : SW_HIDE);
        page.RestoreSettingsLine(line, 1);
        EXPECT_EQ((Texts{page.m_paramLines[5], page.m_paramComments[5]}), c.expected) << c.what;
    }
}

TEST_F(PortPageTest, ThePageIsDrawn)
{
    for (const int id : {1009, 1020, 1070, 1013})
        ASSERT_TRUE(TestDriver::Click(m_page, id)) << id;
    EXPECT_GE(SavePageScreenshot(m_page, "PortPage"), 4);
    CPortPage irq;
    Build(irq, "IRQ");
    EXPECT_GE(SavePageScreenshot(irq, "PortPageIrq"), 4);
}

} // namespace
