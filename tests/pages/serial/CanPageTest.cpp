/*
 * Drives the CAN controller page through the shared serial-page fixture. Each test builds the page
 * from BuildCanParamList under "CAN0", then acts on controls by id with clicks, picks and typed
 * text. It then checks control states, the rows the owner lists, the saved settings line, the code
 * rules and section, and the error report. Several tests first edit cells of the page's database
 * table to set up masks or texts, then act again so that the page applies them.
 */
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

// Tests that must change the table before their first action build their own CCanPage through
// Build; the rest use m_page as SetUp left it.
class CanPageTest : public SerialPageFixture {
protected:
    void SetUp() override
    {
        SerialPageFixture::SetUp();
        // Build fills the table and the lists, so every test starts from the state that kFresh and
        // the first test's rule output describe.
        Build(m_page);
    }

    // Local pages in the mask and rule tests get the same builder and configuration name as
    // m_page.
    void Build(CCanPage& page) { SerialPageFixture::Build(page, BuildCanParamList, "CAN0"); }
    ControlState Read(int id) { return SerialPageFixture::Read(m_page, id); }

    CCanPage m_page;
};

// Saved line of a freshly built page: the tag, nineteen numbers and a trailing blank before the
// newline. The round trip and the stop test compare against it byte for byte.
const std::string kFresh = "CAN:1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0  \n";
// Rows the owner lists once the controller runs, up to the prescaler; the step tests append the
// sampling and segment rows that follow.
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
    // The id is streamed into each failure so that a mismatch names its control.
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Read(id).text, text) << id;
    EXPECT_EQ(Read(1231).items, (Texts{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Read(1435).items, (Texts{"1", "2", "3", "4"}));
    EXPECT_EQ(Read(1096).toolTip, "Timestamp");
    EXPECT_EQ(Read(1435).toolTip, "Segment 2");
    EXPECT_FALSE(Read(1077).enabled);
    // The rules already yield text before any user action, so rule evaluation does not wait for a
    // choice.
    EXPECT_EQ(SettingsLine(m_page), kFresh);
    EXPECT_EQ(Rules(m_page), "CAN_OFF()\n\tP1()");
}

TEST_F(CanPageTest, TheUserSetsUpTheControllerAndTheSegmentListsFollowTheirMasks)
{
    // Each step performs one action, then compares the full row list (kRunning plus tail) and the
    // items both segment lists offer.
    struct Step {
        const char* what;
        UserAction action;
        Rows tail; // the rows after kRunning
        Texts segment1;
        Texts segment2;
    };
    const Texts all7 = {"1", "2", "3", "4", "5", "6", "7"};
    // The steps share one page and run in order, so each starts where the previous one left off.
    // After segment 1 "2", three samples narrow segment 1 to 6 and 7 and move segment 2 to 2
    // (TS1=5, TS2=1). Going back to one sample restores every item, with the first of each
    // selected.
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
    // RunSteps performs each step's action on m_page before the check runs; the rows are rebuilt
    // from kRunning each time, so a step lists only what follows it.
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        Rows rows = kRunning;
        rows.insert(rows.end(), step.tail.begin(), step.tail.end());
        EXPECT_EQ(m_owner.Rows(), rows);
        EXPECT_EQ(Read(1231).items, step.segment1);
        EXPECT_EQ(Read(1435).items, step.segment2);
    });
}

// Runs, chooses the second timestamp radio, then stops. Stopping must disable the dependent
// controls, check the first radio again, zero m_useFunctionTexts and return the saved line to
// kFresh.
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

// ClearPageData must empty m_strComboItems. A rebuilt page then narrows segment 2 to 1 and 3 for
// segment 1 "2" exactly as before, and widens it back to all four for "1".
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

// Prescaler "2" shows up twice: as P2 in the rules and as BRP=1 "Prescaler 2" in the rows. The
// section puts the heading, the rules and every listed row before CAN_START(). Clock "f8" leaves
// C0CLKR without a valid value, which the report then lists.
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
    // RoundTrip restores the line into a freshly built page after a "CANX:1" line whose tag must
    // not be taken for the page's own. It returns the restored rows, and the callback captures the
    // restored segment 2 items.
    const auto roundTrip = [this](const std::string& line) {
        Texts segment2;
        const Rows rows = RoundTrip<CCanPage>(
            BuildCanParamList, "CAN0", "CANX:1\n", line, m_page,
            [&](CCanPage& restored) { segment2 = TestDriver::ReadControl(restored, 1435).items; });
        return std::make_pair(rows, segment2);
    };
    m_page.RefreshPage();
    EXPECT_EQ(roundTrip(kFresh).first, (Rows{{"C0CTLR.RUN=0", "//CAN0 stopped"}}));

    // Each action moves a different position of the saved line, so the comparison below checks
    // them all at once.
    for (const UserAction& action : {Click(1009), Click(1070), Pick(1321, "3"), Pick(1231, "7"),
                                     Pick(1319, "8"), Pick(1086, "1")})
        ASSERT_TRUE(Perform(m_page, action)) << action.id;
    const std::string changed = SettingsLine(m_page);
    EXPECT_EQ(changed, "CAN:0 1 1 0 0 1 1 0 1 0 1 0 0 1 0 3 1 1 0  \n");
    const Rows shown = m_owner.Rows();
    // The sampling item refills segment 1 before its saved index is applied.
    EXPECT_EQ(roundTrip(changed), std::make_pair(shown, Texts{"4"}));
}

TEST_F(CanPageTest, TheRunMaskEnablesEachControlByItsPosition)
{
    // Position 8 serves both timestamp radios; position 15 the second segment list.
    struct Case {
        const char* mask;
        std::vector<int> disabled;
        bool timestampFirst;
        std::string segment2;
    };
    const std::vector<int> every = {1062, 1064, 1068, 1070, 1076, 1077, 1081, 1083, 1095,
                                    1096, 1080, 1086, 1208, 1319, 1321, 1231, 1435};
    const std::vector<Case> cases = {
        {"1111111111111110", {1435}, false, "1"},
        {"1111111111111111", {}, false, "3"},
        {"1111111101111111", {1095, 1096}, true, "3"},
        // A short mask leaves the controls of its missing positions as they are.
        {"0", {1062}, false, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        CCanPage page;
        Build(page);
        const int row = page.m_dbTable.FindRow("Operation", 1, 69);
        ASSERT_GE(row, 1);
        // Emptying column 8 lets the stop click below leave every control enabled, so the run mask
        // set in column 9 alone decides what each case sees.
        page.m_dbTable.Set(row, 8, "");
        page.m_dbTable.Set(row, 9, "1111111111111111");
        // Running under the full mask first leaves segment 2 at "3" and the second timestamp radio
        // checked, which each case then keeps or resets.
        for (const UserAction& action : {Click(1009), Pick(1435, "3"), Click(1096), Click(1008)})
            ASSERT_TRUE(Perform(page, action)) << action.id;
        // The new mask takes effect on the next Run click. Where it disables a control, that
        // control is reset: segment 2 goes to "1", and the first timestamp radio is checked.
        page.m_dbTable.Set(row, 9, c.mask);
        ASSERT_TRUE(TestDriver::Click(page, 1009));
        for (int id : every) {
            const bool off =
                std::find(c.disabled.begin(), c.disabled.end(), id) != c.disabled.end();
            EXPECT_EQ(SerialPageFixture::Read(page, id).enabled, !off) << id;
        }
        EXPECT_EQ(SerialPageFixture::Read(page, 1095).check,
                  c.timestampFirst ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(SerialPageFixture::Read(page, 1435).text, c.segment2);
    }
}

// Each case builds its own page, performs its actions and then sets m_strExtraComment to a rule
// string before calling Rules. Cases come in pairs that differ by one action, showing which
// control's choice gates the output or selects among the texts.
TEST_F(CanPageTest, CodeRulesAndTheirConditionsFollowTheControls)
{
    struct Case {
        const char* rules;
        std::vector<UserAction> actions;
        std::string out;
    };
    const std::vector<Case> cases = {
        // The first item of the prescaler list stands in column 2: the rule's second text.
        {"Combobox_4=a,b,c", {}, "b"},
        {"Combobox_4=a,b,c", {Click(1009), Pick(1319, "2")}, "c"},
        {"Combobox_1,Radiobox_2(3)=M", {Click(1009)}, ""},
        {"Combobox_1,Radiobox_2(1)=M", {Click(1009)}, "M"},
        {"Radiobox_2,Combobox_1(2)=L,K", {Click(1009)}, ""},
        {"Radiobox_2,Combobox_1(2)=L,K", {Click(1009), Pick(1080, "Listen")}, "L"},
        {"Radiobox_2,Combobox_4(2)=L,K", {Click(1009)}, "L"},
        {"Radiobox_2,Combobox_4(2)=L,K", {Click(1009), Pick(1319, "2")}, ""},
        // Both timestamp radios disabled by the stop mask: no text.
        {"Radiobox_6=A,B", {Click(1009), Click(1008)}, ""},
        {"Radiobox_6=A,B", {Click(1009), Click(1096)}, "B"},
        // A segment list left without entries yields nothing and selects no option.
        {"Combobox_7=a,b,c;Radiobox_2,Combobox_7(2)=Y", {Click(1009)}, "b\n\tY"},
    };
    // A page per case keeps one case's table and choices from reaching the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        CCanPage page;
        Build(page);
        for (const UserAction& action : c.actions)
            ASSERT_TRUE(Perform(page, action)) << action.id;
        page.m_strExtraComment = c.rules;
        EXPECT_EQ(Rules(page), c.out);
    }
}

// All ones in column 3 + 22 of the Sampling row give the three-sample item a mask that keeps all
// seven segment 1 items. Picking three samples then neither narrows the list nor moves the chosen
// "4", while segment 2 still follows and ends at 3 (TS2=2).
TEST_F(CanPageTest, AnItemWithTheMaskLastAppliedKeepsTheSegmentList)
{
    const int row = m_page.m_dbTable.FindRow("Sampling", 1, 69);
    ASSERT_GE(row, 1);
    m_page.m_dbTable.Set(row, 3 + 22, "1111111");
    for (const UserAction& action : {Click(1009), Pick(1231, "4"), Pick(1321, "3")})
        ASSERT_TRUE(Perform(m_page, action)) << action.id;
    EXPECT_EQ(Read(1231).items, (Texts{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Read(1231).text, "4");
    Rows rows = kRunning;
    rows.insert(rows.end(), {{"C0BCR.SAM=1", "//Sample three times"},
                             {"C0BCR.TS1=3", "//TS1 4"},
                             {"C0BCR.TS2=2", "//TS2 3"}});
    EXPECT_EQ(m_owner.Rows(), rows);
}

// "0000" in column 2 + 22 of the Segment 1 row gives segment 1 item "1" a mask that clears every
// segment 2 entry. Once segment 1 returns to 1, the list is empty and even the Combobox_7 rule
// yields nothing. The TS2 row keeps the last value written, 2.
TEST_F(CanPageTest, AListLeftWithoutEntriesWritesAndSelectsNothing)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    const int row = m_page.m_dbTable.FindRow("Segment 1", 1, 69);
    ASSERT_GE(row, 1);
    m_page.m_dbTable.Set(row, 2 + 22, "0000");
    m_page.m_strExtraComment = "Combobox_7=a,b,c;Radiobox_2,Combobox_7(2)=Y";
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1231, "2"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1435, "3"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1231, "1"));
    EXPECT_EQ(Read(1435).items, Texts{});
    EXPECT_EQ(Rules(m_page), "");
    Rows rows = kRunning;
    rows.insert(
        rows.end(),
        {{"C0BCR.SAM=0", "//Sample once"}, {"C0BCR.TS1=0", "//TS1 1"}, {"C0BCR.TS2=2", "//TS2 3"}});
    EXPECT_EQ(m_owner.Rows(), rows);
}

// Emptying column 4 of the Loop Back row removes that option's register text. Clicking the option
// then sets the owner's current text to an empty string, while the listed rows stay those of a
// running controller.
TEST_F(CanPageTest, AnOptionWithoutRegisterTextListsThePageWithNoHighlight)
{
    const int row = m_page.m_dbTable.FindRow("Loop Back", 1, 69);
    ASSERT_GE(row, 1);
    m_page.m_dbTable.Set(row, 4, "");
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_EQ(m_owner.m_currentTexts.back(), "C0CTLR.RUN=1");
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    EXPECT_EQ(m_owner.m_currentTexts.back(), "");
    Rows rows = kRunning;
    rows.insert(
        rows.end(),
        {{"C0BCR.SAM=0", "//Sample once"}, {"C0BCR.TS1=0", "//TS1 1"}, {"C0BCR.TS2=0", "//TS2 1"}});
    EXPECT_EQ(m_owner.Rows(), rows);
}

// Neither "CAN" without a colon nor "XCAN:" matches the page's tag, so the restore changes neither
// the saved line nor the rows.
TEST_F(CanPageTest, ARestoreWithoutItsTagLeavesThePage)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1319, "4"));
    const std::string line = SettingsLine(m_page);
    const Rows rows = m_owner.Rows();
    m_page.RestoreSettingsLine("SCI3:1 0\nCAN 1 0 1 0\nXCAN:1 0 1 0\n");
    EXPECT_EQ(SettingsLine(m_page), line);
    EXPECT_EQ(m_owner.Rows(), rows);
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
    // Running first means the image shows the controls that running enables.
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_GE(SavePageScreenshot(m_page, "CanPage", "serial"), 4);
}

} // namespace
