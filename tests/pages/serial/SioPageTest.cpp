/*
 * Drives a SIO3 serial page through the shared serial fixture, with a clock page holding the line
 * "clk=20000000", and checks what the page shows and writes. Clicks, picks and typed text go
 * through the fixture's helpers. The tests then compare the owner's listed rows, the page's slots,
 * the code rules, the generated section, the error rows and the saved settings line. Table steps
 * run in order, and each one starts from the state the step before it left.
 */
#include "pages/serial/SioPage.h"

#include "definitions/SerialBuilders.h"
#include "pages/serial/SerialPageFixture.h"
#include "pages/system/Clock2Page.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class SioPageTest : public SerialPageFixture {
protected:
    // The clock line and the owner's pointer to the clock page are in place before Build, so the
    // page is built with them already set.
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        m_clock2.m_paramLines[0] = "clk=20000000";
        m_owner.m_pClock2Page = &m_clock2;
        Build(m_page, "SIO3");
    }

    void Build(CSioPage& page, const std::string& configuration)
    {
        SerialPageFixture::Build(page, BuildSioParamList, configuration);
    }
    ControlState Read(int id) { return SerialPageFixture::Read(m_page, id); }

    CClock2Page m_clock2;
    CSioPage m_page;
};

// Statement and comment pairs that the switched-on channel lists unchanged through most steps.
const Texts kInternal = {"S3C.CKE=0", "//Internal clock"};
const Texts kOutput = {"S3C.OUT=1", "//Clock output"};
const Texts kLsb = {"S3C.DIR=0", "//LSB first"};
const Texts kCmos = {"S3C.OD=0", "//CMOS output"};
const Texts kSendFalling = {"S3C.RE=0", "//Send on falling"};
const Texts kReceiveRising = {"S3C.FE=1", "//Receive on rising"};
const Texts kF8 = {"S3C.CKS=1", "//Source f8"};
const Texts kData = {"s3trr=0B10101010", "//Transmit data"};
// Hint for the f8 source. Its ends agree with 2×8/20000000 s = 0.8us and 256×2×8/20000000 s =
// 204.8us.
const std::string kHint = "//Transfer cycle out of range. 0.800us < Transfer Clock < 204.800us";

TEST_F(SioPageTest, TheBuilderFillsThePage)
{
    const std::vector<std::pair<int, std::string>> texts = {
        {1152, "Function"},
        {1009, "On"},
        {1285, "Transfer Clock"},
        {1192, "us"},
        {1290, "Transmit Data"},
        {1194, "bin"},
        {1153, "Clock Source"},
        {1083, "Rising"},
        {1168, "Count Source"},
        {1080, "f1"},
        {1222, "20"},
        {1305, "10101010"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Read(id).text, text) << id;
    EXPECT_EQ(Read(1222).items, (Texts{"20", "204.8"}));
    EXPECT_EQ(Read(1222).toolTip, "Transfer cycle");
    EXPECT_EQ(Read(1305).toolTip, "Transmit data");
    EXPECT_EQ(Read(1081).toolTip, "Clock edge");
    // Control 1077 stays disabled while the channel is off.
    EXPECT_FALSE(Read(1077).enabled);
    // While the channel is off, the page holds only the enable statement.
    EXPECT_EQ(Slots(m_page), (Rows{{"S3C.EN=0", "//SIO3 off"}}));
    // Eleven option states come first, then the cycle text "20" and the data text "10101010", each
    // followed by a space.
    EXPECT_EQ(SettingsLine(m_page), "SIO0:1 0 1 0 1 0 1 0 1 0 0 20 10101010 \n");
}

TEST_F(SioPageTest, TheUserSetsUpTheChannel)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
    };
    // The expected s3brg values agree with cycle × 20000000 / (2 × divider) − 1. For example, 20us
    // at f1 gives 400/2−1 = 199, at f8 it gives 400/16−1 = 24, and 204.8us at f8 gives 4096/16−1 =
    // 255. An empty cycle yields NULL and a cycle under the range yields INVALID_MIN, each with
    // the hint. The external clock drops the source and cycle rows from the list.
    const std::vector<Step> steps = {
        {"switching the channel on enables and lists every control",
         Click(1009),
         {kInternal,
          kOutput,
          kLsb,
          kCmos,
          kSendFalling,
          kReceiveRising,
          {"S3C.CKS=0", "//Source f1"},
          {"s3brg=199", "//Transfer cycle"},
          kData}},
        {"the count source's divider line recomputes the cycle, unlisted",
         Pick(1080, "f8"),
         {kInternal,
          kOutput,
          kLsb,
          kCmos,
          kSendFalling,
          kReceiveRising,
          kF8,
          {"s3brg=24", "//Transfer cycle"},
          kData}},
        {"the longest cycle the hint shows is inside the range",
         Type(1222, "204.8"),
         {kInternal,
          kOutput,
          kLsb,
          kCmos,
          kSendFalling,
          kReceiveRising,
          kF8,
          {"s3brg=255", "//Transfer cycle"},
          kData}},
        {"an empty cycle",
         Type(1222, ""),
         {kInternal,
          kOutput,
          kLsb,
          kCmos,
          kSendFalling,
          kReceiveRising,
          kF8,
          {"s3brg=NULL", kHint},
          kData}},
        {"a cycle below the range",
         Type(1222, "0.79"),
         {kInternal,
          kOutput,
          kLsb,
          kCmos,
          kSendFalling,
          kReceiveRising,
          kF8,
          {"s3brg=INVALID_MIN", kHint},
          kData}},
        {"a preset",
         Pick(1222, "20"),
         {kInternal,
          kOutput,
          kLsb,
          kCmos,
          kSendFalling,
          kReceiveRising,
          kF8,
          {"s3brg=24", "//Transfer cycle"},
          kData}},
        {"fewer digits are padded",
         Type(1305, " 101 "),
         {kInternal,
          kOutput,
          kLsb,
          kCmos,
          kSendFalling,
          kReceiveRising,
          kF8,
          {"s3brg=24", "//Transfer cycle"},
          {"s3trr=0B00000101", "//Transmit data"}}},
        {"a digit that is no bit",
         Type(1305, "10201"),
         {kInternal,
          kOutput,
          kLsb,
          kCmos,
          kSendFalling,
          kReceiveRising,
          kF8,
          {"s3brg=24", "//Transfer cycle"},
          {"s3trr=NULL", "//Transmit data must be binary"}}},
        {"the edge writes two registers",
         Click(1083),
         {kInternal,
          kOutput,
          kLsb,
          kCmos,
          {"S3C.RE=1", "//Send on rising"},
          {"S3C.FE=0", "//Receive on falling"},
          kF8,
          {"s3brg=24", "//Transfer cycle"},
          {"s3trr=NULL", "//Transmit data must be binary"}}},
        {"an external clock disables the count source and the cycle",
         Click(1064),
         {{"S3C.CKE=1", "//External clock"},
          {"S3C.OUT=0", "//No clock output"},
          kLsb,
          kCmos,
          {"S3C.RE=1", "//Send on rising"},
          {"S3C.FE=0", "//Receive on falling"},
          {"s3trr=NULL", "//Transmit data must be binary"}}},
        {"switching the channel off leaves nothing listed", Click(1008), {}},
    };
    // Each step's action is performed first, and then the listed rows are checked against that
    // step's expectation.
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // The disabled box kept its statement: a disabled box computes nothing.
    const Rows kept = Slots(m_page);
    // The owner no longer lists the cycle statement, but the page's slots still hold it.
    EXPECT_NE(std::find(kept.begin(), kept.end(), Texts{"s3brg=24", "//Transfer cycle"}),
              kept.end());
    EXPECT_FALSE(Read(1222).enabled);
    EXPECT_EQ(Read(1222).text, "20");
}

// At f32 the same formula gives 400/64−1 = 5.25, and the expected row is 5. The range ends become
// 3.2us and 819.2us.
TEST_F(SioPageTest, AThirdCountSourceFillsTwoNeighbouringSlotsAndALonePointIsBelowTheRange)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "f32"));
    // The clock source's mask re-ran the list and the cycle before its own registers.
    const Rows before = {{"S3C.EN=1", "//SIO3 on"},
                         {"S3C.CKS=2", "//Source f32"},
                         {"div=32", "//Source f32"},
                         {"s3brg=5", "//Transfer cycle"},
                         kInternal,
                         kOutput,
                         kLsb,
                         kCmos,
                         kSendFalling,
                         kReceiveRising,
                         kData};
    // The source, divider and cycle slots come before the other registers.
    EXPECT_EQ(Slots(m_page), before);

    // A lone point counts as below the range. It replaces only the cycle slot at index 3.
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1222, "."));
    Rows after = before;
    after[3] = {"s3brg=INVALID_MIN",
                "//Transfer cycle out of range. 3.200us < Transfer Clock < 819.200us"};
    EXPECT_EQ(Slots(m_page), after);
}

TEST_F(SioPageTest, RulesNeedAnApostropheForTheirCondition)
{
    // Before the channel has been switched on, the rules still include RATE. Switching off after
    // being on leaves only SIO3_OFF.
    EXPECT_EQ(Rules(m_page), "SIO3_OFF()\n\tRATE()");
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1077));
    // Clicking 1077 adds LSB between the on rule and RATE.
    EXPECT_EQ(Rules(m_page), "SIO3_ON()\n\tLSB()\n\tRATE()");
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    EXPECT_EQ(Rules(m_page), "SIO3_OFF()");
}

TEST_F(SioPageTest, TheCodeBlockAndTheErrorReportFollowThePage)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "f8"));
    // The section holds the title, the rules, each statement with its comment padded to a fixed
    // column, and SIO3_START at the end.
    EXPECT_EQ(Section(m_page, PageType::Sio),
              "\n\n\tSerial I/O SIO3\n\tSIO3_ON()\n\tLSB()\n\tRATE()\n"
              "\n\tS3C.CKS=1;                               //Source f8"
              "\n\ts3brg=24;                                //Transfer cycle"
              "\n\tS3C.CKE=0;                               //Internal clock"
              "\n\tS3C.OUT=1;                               //Clock output"
              "\n\tS3C.DIR=0;                               //LSB first"
              "\n\tS3C.OD=0;                                //CMOS output"
              "\n\tS3C.RE=0;                                //Send on falling"
              "\n\tS3C.FE=1;                                //Receive on rising"
              "\n\ts3trr=0B10101010;                        //Transmit data"
              "\n\tSIO3_START()\n\t");
    // A fully valid page reports no error rows.
    EXPECT_EQ(ErrorRows(m_page, PageType::Sio), Rows{});

    struct Case {
        UserAction action;
        Rows rows;
    };
    // The cases act on the same page in sequence. The last case still has "300" in the cycle box,
    // so its report keeps E403 and adds E401 after an empty row.
    const Case cases[] = {
        {Type(1222, "x"), {{"E400", "Transfer cycle missing", ""}}},
        {Type(1222, "0.1"), {{"E402", "Transfer cycle too short", ""}}},
        {Type(1222, "300"), {{"E403", "Transfer cycle too long", ""}}},
        {Type(1305, "2"),
         {{"E403", "Transfer cycle too long", ""},
          {"", "", ""},
          {"E401", "Transmit data missing", ""}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Perform(m_page, c.action)) << c.action.text;
        EXPECT_EQ(ErrorRows(m_page, PageType::Sio), c.rows) << c.action.text;
    }
}

TEST_F(SioPageTest, SavedLinesComeBackByteForByteForEachInstance)
{
    CSioPage second;
    // This second instance is built with index 3 of configuration SIO4. Its line is read with
    // index 1 and starts with "SIO1".
    SerialPageFixture::Build(second, BuildSioParamList, "SIO4", 3);
    ASSERT_TRUE(TestDriver::Click(second, 1009));
    ASSERT_TRUE(TestDriver::PickItem(second, 1080, "f8"));
    ASSERT_TRUE(TestDriver::TypeText(second, 1305, "11"));
    const std::string secondLine = SettingsLine(second, 1);
    EXPECT_EQ(secondLine, "SIO1:0 1 1 0 1 0 1 0 1 0 1 20 11 \n");
    m_owner.ShowPeripheralPage(2);

    const std::string fresh = SettingsLine(m_page);
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1070));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1222, ""));
    const std::string changed = SettingsLine(m_page);
    // Switching on moves the first pair from "1 0" to "0 1", and 1070 does the same to the fifth
    // pair. The empty cycle leaves two spaces before the data.
    EXPECT_EQ(changed, "SIO0:0 1 1 0 0 1 1 0 1 0 0  10101010 \n");

    for (const std::string& line : {fresh, changed}) {
        CSioPage restored;
        Build(restored, "SIO3");
        // The first page's line sits between two copies of the second's line, so restoring index 0
        // must pick out only its own line.
        restored.RestoreSettingsLine(secondLine + line + secondLine, 0);
        EXPECT_EQ(SettingsLine(restored), line);
        if (line == changed) {
            // Only the changed line is compared slot for slot with the live page.
            EXPECT_EQ(Slots(restored), Slots(m_page));
        }
        CSioPage restoredSecond;
        SerialPageFixture::Build(restoredSecond, BuildSioParamList, "SIO4", 3);
        // Index 1 selects the second line even when another instance's line comes before it.
        restoredSecond.RestoreSettingsLine(line + secondLine, 1);
        EXPECT_EQ(SettingsLine(restoredSecond, 1), secondLine);
        EXPECT_EQ(Slots(restoredSecond), Slots(second));
        m_owner.m_pages[2] = &m_page;
        m_owner.m_pages[3] = &second;
    }
    // This removes the owner's pointer to the local second page before that page goes out of
    // scope.
    m_owner.m_pages.erase(3);
}

TEST_F(SioPageTest, TheFirstChoiceOpensAndClosesThePanelThatServesThePage)
{
    // With the panel serving the page, the panel states recorded around the first choice are 0, 1
    // and then 0.
    EXPECT_EQ(PanelAfterFirstChoice(m_page, true), (std::vector<int>{0, 1, 0}));
}

TEST_F(SioPageTest, APanelOfAnotherPageStaysAsItIs)
{
    // When the panel belongs to another page, it stays at state 1 throughout.
    EXPECT_EQ(PanelAfterFirstChoice(m_page, false), (std::vector<int>{1, 1, 1}));
}

TEST_F(SioPageTest, ThePageDrawsItsControls)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    // The screenshot helper must report at least four drawn items once the channel is on.
    EXPECT_GE(SavePageScreenshot(m_page, "SioPage", "serial"), 4);
}

} // namespace
