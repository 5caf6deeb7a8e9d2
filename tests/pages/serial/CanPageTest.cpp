#include "pages/serial/CanPage.h"

#include "definitions/SerialBuilders.h"
#include "pages/serial/SerialPageFixture.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class CanPageTest : public SerialPageFixture {
protected:
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        Build(m_page);
    }

    void Build(CCanPage& page) { SerialPageFixture::Build(page, BuildCanParamList, "CAN0"); }
    ControlState Read(int id) { return SerialPageFixture::Read(m_page, id); }

    CCanPage m_page;
};

const std::string kFresh = "CAN:1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0  \n";
const Rows kRunning = {{"C0CTLR.RUN=1", "//CAN0 running"}, {"C0CTLR.LB=0", "//No loop back"},
                       {"C0CTLR.BC=0", "//No basic CAN"},  {"C0CTLR.BO=0", "//Automatic recovery"},
                       {"C0CTLR.SLP=0", "//Awake"},        {"C0CTLR.TS=0", "//No timestamp"},
                       {"C0MR=0", "//Normal mode"},        {"C0SLOT=0", "//Slot 0"},
                       {"C0CLKR=0", "//Clock f1"},         {"C0BCR.BRP=0", "//Prescaler 1"}};

TEST_F(CanPageTest, TheBuilderFillsTheListsAndTheirUnitTexts)
{
    const std::vector<std::pair<int, std::string>> texts = {
        {1152, "Operation"}, {1009, "Run"},   {1172, "Timestamp"}, {1168, "Mode"},
        {1183, "Slot"},      {1209, "Clock"}, {1320, "Prescaler"}, {1446, "times"},
        {1322, "Sampling"},  {1447, "times"}, {1158, "Segment 1"}, {1448, "Tq"},
        {1450, "Segment 2"}, {1449, "Tq"},    {1435, "1"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Read(id).text, text) << id;
    EXPECT_EQ(Read(1231).items, (Texts{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Read(1435).items, (Texts{"1", "2", "3", "4"}));
    EXPECT_EQ(Read(1096).toolTip, "Timestamp");
    EXPECT_EQ(Read(1435).toolTip, "Segment 2");
    EXPECT_FALSE(Read(1077).enabled);
    EXPECT_EQ(SettingsLine(m_page), kFresh);
    EXPECT_EQ(Rules(m_page), "CAN_OFF()\n\tP1()");
}

TEST_F(CanPageTest, TheUserSetsUpTheControllerAndTheSegmentListsFollowTheirMasks)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows tail; // the rows after kRunning
        Texts segment1;
        Texts segment2;
    };
    const Texts all7 = {"1", "2", "3", "4", "5", "6", "7"};
    const std::vector<Step> steps = {
        {"running enables every control",
         Click(1009),
         {{"C0BCR.SAM=0", "//Sample once"}, {"C0BCR.TS1=0", "//TS1 1"}, {"C0BCR.TS2=0", "//TS2 1"}},
         all7,
         {"1", "2", "3", "4"}},
        {"segment 1 of 2 Tq offers the first and third segment 2",
         Pick(1231, "2"),
         {{"C0BCR.SAM=0", "//Sample once"}, {"C0BCR.TS1=1", "//TS1 2"}, {"C0BCR.TS2=0", "//TS2 1"}},
         all7,
         {"1", "3"}},
        {"the third segment 2",
         Pick(1435, "3"),
         {{"C0BCR.SAM=0", "//Sample once"}, {"C0BCR.TS1=1", "//TS1 2"}, {"C0BCR.TS2=2", "//TS2 3"}},
         all7,
         {"1", "3"}},
        {"three samples offer segments 6 and 7 and chain to segment 2",
         Pick(1321, "3"),
         {{"C0BCR.SAM=1", "//Sample three times"},
          {"C0BCR.TS1=5", "//TS1 6"},
          {"C0BCR.TS2=1", "//TS2 2"}},
         {"6", "7"},
         {"2"}},
        {"one sample offers every segment again",
         Pick(1321, "1"),
         {{"C0BCR.SAM=0", "//Sample once"}, {"C0BCR.TS1=0", "//TS1 1"}, {"C0BCR.TS2=0", "//TS2 1"}},
         all7,
         {"1", "2", "3", "4"}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        Rows rows = kRunning;
        rows.insert(rows.end(), step.tail.begin(), step.tail.end());
        EXPECT_EQ(m_owner.Rows(), rows);
        EXPECT_EQ(Read(1231).items, step.segment1);
        EXPECT_EQ(Read(1435).items, step.segment2);
    });
}

TEST_F(CanPageTest, StoppingResetsEveryChoiceAndBothTimestampRadios)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1096));
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    for (int id : {1062, 1064, 1095, 1096, 1080, 1435})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(Read(1095).check, BST_CHECKED);
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"C0CTLR.RUN=0", "//CAN0 stopped"}}));
    EXPECT_EQ(SettingsLine(m_page), kFresh);
}

TEST_F(CanPageTest, APageBuiltAgainOffersEveryCandidate)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1231, "2"));
    ASSERT_EQ(Read(1435).items, (Texts{"1", "3"}));
    m_page.ClearPageData();
    EXPECT_EQ(m_page.m_strComboItems, (std::map<int, std::vector<std::string>>{}));
    Build(m_page);
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1231, "2"));
    EXPECT_EQ(Read(1435).items, (Texts{"1", "3"}));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1231, "1"));
    EXPECT_EQ(Read(1435).items, (Texts{"1", "2", "3", "4"}));
}

TEST_F(CanPageTest, TheCodeBlockAndTheErrorReportFollowThePage)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1319, "2"));
    EXPECT_EQ(Rules(m_page), "CAN_ON()\n\tP2()\n\tT1()");
    EXPECT_EQ(Section(m_page, PageType::Can),
              "\n\n\tCAN0 Controller\n\tCAN_ON()\n\tP2()\n\tT1()\n"
              "\n\tC0CTLR.RUN=1;                            //CAN0 running"
              "\n\tC0CTLR.LB=0;                             //No loop back"
              "\n\tC0CTLR.BC=0;                             //No basic CAN"
              "\n\tC0CTLR.BO=0;                             //Automatic recovery"
              "\n\tC0CTLR.SLP=0;                            //Awake"
              "\n\tC0CTLR.TS=0;                             //No timestamp"
              "\n\tC0MR=0;                                  //Normal mode"
              "\n\tC0SLOT=0;                                //Slot 0"
              "\n\tC0CLKR=0;                                //Clock f1"
              "\n\tC0BCR.BRP=1;                             //Prescaler 2"
              "\n\tC0BCR.SAM=0;                             //Sample once"
              "\n\tC0BCR.TS1=0;                             //TS1 1"
              "\n\tC0BCR.TS2=0;                             //TS2 1"
              "\n\tCAN_START()\n\t");
    EXPECT_EQ(ErrorRows(m_page, PageType::Can), Rows{});
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "f8"));
    EXPECT_EQ(ErrorRows(m_page, PageType::Can),
              (Rows{{"C0CLKR", "Value missing or out of range", ""}}));
}

TEST_F(CanPageTest, SavedLinesComeBackByteForByte)
{
    const auto roundTrip = [this](const std::string& line) {
        Texts segment2;
        const Rows rows = RoundTrip<CCanPage>(
            BuildCanParamList, "CAN0", "CANX:1\n", line, m_page,
            [&](CCanPage& restored) { segment2 = TestDriver::ReadControl(restored, 1435).items; });
        return std::make_pair(rows, segment2);
    };
    m_page.RefreshPage();
    EXPECT_EQ(roundTrip(kFresh).first, (Rows{{"C0CTLR.RUN=0", "//CAN0 stopped"}}));

    for (const UserAction& action : {Click(1009), Click(1070), Pick(1321, "3"), Pick(1231, "7"),
                                     Pick(1319, "8"), Pick(1086, "1")})
        ASSERT_TRUE(Perform(m_page, action)) << action.id;
    const std::string changed = SettingsLine(m_page);
    EXPECT_EQ(changed, "CAN:0 1 1 0 0 1 1 0 1 0 1 0 0 1 0 3 1 1 0  \n");
    const Rows shown = m_owner.Rows();
    // The sampling item refills segment 1 before its saved index is applied.
    EXPECT_EQ(roundTrip(changed), std::make_pair(shown, Texts{"4"}));
}

TEST_F(CanPageTest, TheFirstChoiceOpensAndClosesThePanelThatServesThePage)
{
    EXPECT_EQ(PanelAfterFirstChoice(m_page, true), (std::vector<int>{0, 1, 0}));
}

TEST_F(CanPageTest, APanelOfAnotherPageStaysAsItIs)
{
    EXPECT_EQ(PanelAfterFirstChoice(m_page, false), (std::vector<int>{1, 1, 1}));
}

TEST_F(CanPageTest, ThePageDrawsItsControls)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_GE(SavePageScreenshot(m_page, "CanPage", "serial"), 4);
}

} // namespace
