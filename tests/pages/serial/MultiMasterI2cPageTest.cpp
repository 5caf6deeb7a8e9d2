/*
 * Drives the multi-master I2C page through the shared serial fixture. Each test builds the page
 * from the I2C parameter list, with a clock page that supplies a 20 MHz clock. It acts on controls
 * by ID, then compares the owner's listed rows, the page's slots, its settings line, its rules and
 * its code block. Rates and delays are worked out from that clock, so the expected comments hold
 * only with the value SetUp writes.
 */
#include "pages/serial/MultiMasterI2cPage.h"

#include "definitions/SerialBuilders.h"
#include "pages/serial/SerialPageFixture.h"
#include "pages/system/ClockPage.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class MultiMasterI2cPageTest : public SerialPageFixture {
protected:
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        // The page takes its clock from the clock page's first line. At 20 MHz in standard mode, a
        // count of 10 gives 20000000 / 8 / 10 = 250000 Hz.
        m_clock.m_paramLines[0] = "clk=20000000";
        m_owner.m_pClockPage = &m_clock;
        Build(m_page);
    }

    void Build(CMultiMasterI2cPage& page)
    {
        SerialPageFixture::Build(page, BuildMultiMasterI2cParamList, "IIC");
    }
    ControlState Read(int id) { return SerialPageFixture::Read(m_page, id); }

    CClockPage m_clock;
    CMultiMasterI2cPage m_page;
};

const Texts kOn = {"ICCR.ICE=1", "//I2C bus on"};
const Texts kStandard = {"ICMR.FS=0", "//Standard mode"};
const Texts kNoAck = {"ICMR.ACK=0", "//No acknowledge"};
const Texts kSlave = {"ICCR.MST=0", "//Slave"};
const Texts kDivider1 = {"ICDR.DIV=0", "//Divider 1"};
const Texts kDelay = {"s2d4=10", "//Start delay 0.5us"};
// Four radio pairs come first, with 1 on the checked radio, then the two list indexes, then the
// rate box's text. A fresh page has the first radio of each pair checked, both lists on item 0 and
// 10 typed.
const std::string kFresh = "MultiMasterI2C:1 0 1 0 1 0 1 0 0 0 10 \n";

TEST_F(MultiMasterI2cPageTest, TheHeadHandlerSwitchesTheBusOffAndTheListStillWrites)
{
    const std::vector<std::pair<int, std::string>> texts = {
        {1152, "I2C Bus"}, {1064, "Fast"},          {1168, "Clock Divider"},
        {1080, "f1"},      {1285, "Transfer Rate"}, {1121, "Hz"},
        {1222, "10"},      {1290, "Start Delay"},   {1196, "us"},
        {1305, "10"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Read(id).text, text) << id;
    EXPECT_EQ(Read(1305).items, (Texts{"10", "11", "300"}));
    EXPECT_EQ(Read(1077).toolTip, "Role");
    EXPECT_EQ(Read(1305).toolTip, "Start delay");
    EXPECT_EQ(SettingsLine(m_page), kFresh);

    // The refresh turns the bus off and disables every other control. The owner then lists only
    // the bus-off row.
    m_page.RefreshPage();
    for (int id : {1062, 1077, 1080, 1222, 1305})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(m_owner.Rows(), (Rows{{"ICCR.ICE=0", "//I2C bus off"}}));
    // The list's handler runs disabled: its second text takes the last empty slot.
    EXPECT_EQ(AllSlots(m_page).back(), (Texts{"s2d0=9", ""}));
    // Zero while the bus is off; the bus-on steps in the next test leave it at 1.
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_EQ(Rules(m_page), "IIC_OFF()");
}

TEST_F(MultiMasterI2cPageTest, TheUserSetsUpTheBus)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
    };
    // Builds the seven rows the owner lists with the bus on, in their fixed order. Rate and delay
    // change at every step; the divider and speed change only in some steps.
    const auto rows = [&](Texts rate, Texts delay, Texts divider = kDivider1,
                          Texts speed = kStandard) {
        return Rows{kOn, speed, kNoAck, kSlave, divider, rate, delay};
    };
    // The rate is clock / 8 / s20 in standard mode and clock / 4 / s20 in fast mode, so 20 MHz / 4
    // / 25 = 200000 Hz. The delay is its count over the divided clock: 10 / 20 MHz = 0.5us, and
    // 1.0us with divider 2. Non-digit text gives NULL, and 256 gives INVALID_MAX.
    const std::vector<Step> steps = {
        {"the bus on: the rate of value 10 and the delay of s2d0 9", Click(1009),
         rows({"s20=10", "//Transfer rate 250000Hz"}, kDelay)},
        {"value 1 and no divider lines: the whole clock over 8", Type(1222, "1"),
         rows({"s20=1", "//Transfer rate 2500000Hz"}, kDelay)},
        {"s20 of 25", Type(1222, "25"), rows({"s20=25", "//Transfer rate 100000Hz"}, kDelay)},
        {"the fast mode with s20 of 25", Click(1064),
         rows({"s20=25", "//Transfer rate 200000Hz"}, kDelay, kDivider1,
              {"ICMR.FS=1", "//Fast mode"})},
        {"the fast mode with s20 of 5", Pick(1222, "5"),
         rows({"s20=5", "//Transfer rate 2000000Hz"}, kDelay, kDivider1,
              {"ICMR.FS=1", "//Fast mode"})},
        {"a value that is no digit text", Type(1222, "12.5"),
         rows({"s20=NULL", "//Transfer rate value out of range"}, kDelay, kDivider1,
              {"ICMR.FS=1", "//Fast mode"})},
        {"above the highest value", Type(1222, "256"),
         rows({"s20=INVALID_MAX", "//Transfer rate value out of range"}, kDelay, kDivider1,
              {"ICMR.FS=1", "//Fast mode"})},
        {"an odd count", Pick(1305, "11"),
         rows({"s20=INVALID_MAX", "//Transfer rate value out of range"},
              {"s2d4=NULL", "//Even count from 0 to 254"}, kDivider1,
              {"ICMR.FS=1", "//Fast mode"})},
        {"a divider of 2 halves the delay's clock", Pick(1080, "f2"),
         rows({"s20=INVALID_MAX", "//Transfer rate value out of range"},
              {"s2d4=NULL", "//Even count from 0 to 254"}, {"ICDR.DIV=1", "//Divider 2"},
              {"ICMR.FS=1", "//Fast mode"})},
        {"the delay with the divider", Pick(1305, "10"),
         rows({"s20=INVALID_MAX", "//Transfer rate value out of range"},
              {"s2d4=10", "//Start delay 1.0us"}, {"ICDR.DIV=1", "//Divider 2"},
              {"ICMR.FS=1", "//Fast mode"})},
    };
    // Performs each step's action in turn and checks the owner's list after it. The steps build on
    // each other, so their order matters.
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
}

TEST_F(MultiMasterI2cPageTest, RulesFollowTheBoxesAndTheList)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    // With the bus on and the default choices, the rules are the on head, A, then the delay rule
    // twice, once indented and once not.
    EXPECT_EQ(Rules(m_page), "IIC_ON()\n\tA()\n\tDELAY()\nDELAY()");
    ASSERT_TRUE(TestDriver::Click(m_page, 1077));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "f4"));
    // After 1077 is clicked and f4 is picked, C takes A's place and MASTER_RATE is appended.
    EXPECT_EQ(Rules(m_page), "IIC_ON()\n\tC()\n\tDELAY()\nDELAY()\n\tMASTER_RATE()");
    // Items 6 and 7 have no text.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "f32"));
    EXPECT_EQ(Rules(m_page), "IIC_ON()\n\tDELAY()\nDELAY()\n\tMASTER_RATE()");
}

TEST_F(MultiMasterI2cPageTest, TheCodeBlockAndTheErrorReportFollowThePage)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1222, "25"));
    // The code block lists statements in slot order, so rate and delay follow the speed line here
    // while the owner lists them last. Each statement ends in a semicolon and is padded so its
    // comment starts at one column.
    EXPECT_EQ(Section(m_page, PageType::MultiMasterI2c),
              "\n\n\tMulti-master I2C Bus\n\tIIC_ON()\n\tA()\n\tDELAY()\nDELAY()\n"
              "\n\tICCR.ICE=1;                              //I2C bus on"
              "\n\tICMR.FS=0;                               //Standard mode"
              "\n\ts20=25;                                  //Transfer rate 100000Hz"
              "\n\ts2d4=10;                                 //Start delay 0.5us"
              "\n\tICMR.ACK=0;                              //No acknowledge"
              "\n\tICCR.MST=0;                              //Slave"
              "\n\tICDR.DIV=0;                              //Divider 1"
              "\n\tIIC_START()\n\t");
    EXPECT_EQ(ErrorRows(m_page, PageType::MultiMasterI2c), Rows{});
    struct Case {
        UserAction action;
        Rows rows;
    };
    // The cases run in order and their errors accumulate. The rate box stays empty in the second
    // case, so that report keeps E700 and adds E704 after an empty row.
    const Case cases[] = {
        {Type(1222, ""), {{"E700", "Rate missing", ""}}},
        {Pick(1305, "300"),
         {{"E700", "Rate missing", ""}, {"", "", ""}, {"E704", "Delay too long", ""}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Perform(m_page, c.action)) << c.action.text;
        EXPECT_EQ(ErrorRows(m_page, PageType::MultiMasterI2c), c.rows) << c.action.text;
    }
}

TEST_F(MultiMasterI2cPageTest, SavedLinesComeBackByteForByte)
{
    // Restores the line into a freshly built page from a file whose first line carries another
    // tag, and returns what the owner lists afterwards.
    const auto roundTrip = [this](const std::string& line) {
        return RoundTrip<CMultiMasterI2cPage>(BuildMultiMasterI2cParamList, "IIC", "CAN:1 0\n",
                                              line, m_page);
    };
    m_page.RefreshPage();
    // The fresh line comes back with the bus-off row alone, as RefreshPage left the live page.
    EXPECT_EQ(roundTrip(kFresh), (Rows{{"ICCR.ICE=0", "//I2C bus off"}}));

    for (const UserAction& action : {Click(1009), Click(1064), Click(1077), Pick(1080, "f8"),
                                     Pick(1305, "300"), Type(1222, "40")})
        ASSERT_TRUE(Perform(m_page, action)) << action.id;
    const std::string changed = SettingsLine(m_page);
    // The line reads 0 1 for the bus, speed and 1077 pairs, 3 for f8, 2 for the 300 delay and the
    // typed 40.
    EXPECT_EQ(changed, "MultiMasterI2C:0 1 0 1 1 0 0 1 3 2 40 \n");
    const Rows shown = m_owner.Rows();
    // The restored page must list exactly the rows the live page shows.
    EXPECT_EQ(roundTrip(changed), shown);
}

TEST_F(MultiMasterI2cPageTest, TheFirstChoiceOpensAndClosesThePanelThatServesThePage)
{
    EXPECT_EQ(PanelAfterFirstChoice(m_page, true), (std::vector<int>{0, 1, 0}));
}

TEST_F(MultiMasterI2cPageTest, APanelOfAnotherPageStaysAsItIs)
{
    EXPECT_EQ(PanelAfterFirstChoice(m_page, false), (std::vector<int>{1, 1, 1}));
}

TEST_F(MultiMasterI2cPageTest, ThePageDrawsItsControls)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    // The bus is turned on first so the screenshot shows the controls enabled.
    EXPECT_GE(SavePageScreenshot(m_page, "MultiMasterI2cPage", "serial"), 4);
}

} // namespace
