#include "pages/timers/TimerXPage.h"

#include "definitions/TimerBuilders.h"
#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "pages/timers/DefinitionTexts.h"
#include "pages/timers/TemplatePlaces.h"
#include "pages/timers/TimerPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Timer X page as the set-up page leaves it after its entry is selected: built with the
// group's Clock page, then its head handler run.
class TimerXPageTest : public TimerPageFixture<CTimerXPage> {
protected:
    TimerXPageTest() : TimerPageFixture(BuildTimerXParamList, "Timer X", "TimerPages.ini")
    {
        m_refreshPage = true;
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CreateOwner());
        UseClockPage("clock");
        Build(m_page);
    }
};

struct Step {
    std::string what;
    UserAction action;
    Rows listed;
};

const Texts kOutput = {"txocr.txoe=0", "//Output off"};
const Texts kEdge = {"txmr.txedg=0", "//Falling edge"};
const Texts kGate = {"txmr.gate=0", "//No gate"};
const Texts kInterrupt = {"txic.ien=0", "//Interrupt disabled"};
const Texts kStart = {"txs=0", "//Stopped"};
const Texts kMainClock = {"tck0_tb0mr=0,tck1_tb0mr=0", "//Main clock"};
const Texts kPrescaler = {"prex=249", "//Period"};
const Texts kPeriodMode = {"txmr.mode=4", "//Period mode"};

TEST_F(TimerXPageTest, TheUserSetsUpAPeriodAndTwoCounts)
{
    // Before the channel is used every dependent is disabled and nothing is listed.
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_FALSE(Read(1222).enabled);
    EXPECT_FALSE(Read(1090).visible);

    const std::vector<Step> steps = {
        {"using the channel applies its mask, the mode and the first count source",
         Click(1009),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=7", "//Period"},
          {"txmr.mode=0", "//Timer mode"},
          kMainClock}},
        {"a slower count source divides the period's counts by eight",
         Pick(1086, "f8"),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=0", "//Period"},
          {"txmr.mode=0", "//Timer mode"},
          kMainClock}},
        {"a longer period",
         Pick(1222, "1"),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=9", "//Period"},
          {"txmr.mode=0", "//Timer mode"},
          kMainClock}},
        {"the period mode enables the two counts, which take their first presets",
         Pick(1080, "Period"),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=9", "//Period"},
          {"txpr=10", "//Primary count"},
          {"txsc=1", "//Secondary count"},
          kPeriodMode,
          kMainClock}},
        {"a count above its range",
         Type(1286, "300"),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=9", "//Period"},
          {"txpr=INVALID_MAX", "//Primary out of range"},
          {"txsc=1", "//Secondary count"},
          kPeriodMode,
          kMainClock}},
        {"an empty count is below its range",
         Type(1288, ""),
         {kOutput,
          kEdge,
          kGate,
          kInterrupt,
          kStart,
          kPrescaler,
          {"tx=9", "//Period"},
          {"txpr=INVALID_MAX", "//Primary out of range"},
          {"txsc=INVALID_MIN", "//Secondary out of range"},
          kPeriodMode,
          kMainClock}},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);

    std::string rules;
    m_page.BuildExtraComment(rules);
    // The counts rule gives its first text twice, on a line of its own.
    EXPECT_EQ(rules, "GATE_NONE\n\tTX_COUNTS()\nTX_COUNTS()\n\tTX_PERIOD()");
    EXPECT_EQ(SettingsLine(m_page), "TimerX0:0 1 1 0 1 0 1 0 0 1 0 1 0 3 1 2 300  \n");
}

// Every slot holds another register: the page's statements find no slot and are dropped,
// never written over another register's line. A slot set free takes the first of them.
TEST_F(TimerXPageTest, AStatementWithoutAFreeSlotIsDropped)
{
    Rows full;
    for (std::size_t k = 0; k < m_page.m_paramLines.size(); ++k) {
        m_page.m_paramLines[k] = "other" + std::to_string(k) + "=1";
        m_page.m_paramComments[k] = "//other " + std::to_string(k);
        full.push_back({m_page.m_paramLines[k], m_page.m_paramComments[k]});
    }
    ASSERT_EQ(full.size(), 15u);
    for (const UserAction& action : {Click(1009), Pick(1086, "f8"), Pick(1222, "1")})
        ASSERT_TRUE(Perform(m_page, action));
    EXPECT_EQ(AllSlots(m_page), full);

    m_page.m_paramLines[3].clear();
    m_page.m_paramComments[3].clear();
    ASSERT_TRUE(Perform(m_page, Pick(1222, "2")));
    Rows expected = full;
    expected[3] = {"prex=249", "//Period"};
    EXPECT_EQ(AllSlots(m_page), expected);
}

// A new part's block that defines less shows and generates nothing of the previous one.
TEST_F(TimerXPageTest, ANewBlockKeepsNoDefinitionTextOfThePreviousPart)
{
    // Six texts and the tooltips, no caption left.
    const Texts empty(6 + m_page.m_tooltipTexts.size(), "");
    EXPECT_NE(DefinitionTexts(m_page), empty);
    m_page.ClearPageData();
    EXPECT_EQ(DefinitionTexts(m_page), empty);
    Build(m_page, "LIMITS");
    EXPECT_EQ(m_page.m_strHeading, "");
    EXPECT_EQ(m_page.m_tooltipTexts, Texts(m_page.m_tooltipTexts.size(), ""));
    EXPECT_EQ(m_page.m_strFileFunction[0], "");
}

TEST_F(TimerXPageTest, AnInstanceRestoresOnlyItsOwnLine)
{
    for (const UserAction& action : {Click(1009), Pick(1086, "f8"), Pick(1222, "1"),
                                     Pick(1080, "Period"), Type(1286, "42"), Click(1083)})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string saved = SettingsLine(m_page, 1);
    EXPECT_EQ(saved, "TimerX1:0 1 1 0 1 0 1 0 0 0 1 1 0 3 1 2 42 1 \n");
    const Rows listed = m_owner.Rows();

    CTimerXPage restored;
    Build(restored, "Timer X");
    restored.RestoreSettingsLine("TimerX0:1 0 0 1 0 1 0 1 0 0 1 0 1 0 0 0  \nTimerX2:0 1 0 1 0 1 "
                                 "0 1 0 0 1 0 1 0 0 0 7 7 \n" +
                                     saved,
                                 1);
    EXPECT_EQ(SettingsLine(restored, 1), saved);
    EXPECT_EQ(m_owner.Rows(), listed);
}

TEST_F(TimerXPageTest, ATimerBChannelCountsTheWholePeriodInItsFirstRegister)
{
    CTimerXPage timerB;
    Build(timerB, "Timer B0");
    ASSERT_TRUE(TestDriver::Click(timerB, 1009));
    ASSERT_TRUE(TestDriver::PickItem(timerB, 1086, "f8"));
    ASSERT_TRUE(TestDriver::PickItem(timerB, 1222, "1"));
    EXPECT_EQ(m_owner.Rows(), (Rows{{"tb0=2499", "//Period"},
                                    {"tb0pre=0", "//Period"},
                                    {"tck0_tb0mr=0,tck1_tb0mr=0", "//Main clock"}}));
    SavePageScreenshot(m_page, "TimerXPage", "timers");
}

// The third gate option has no code-rule text: while it is checked the gate's rule gives
// nothing, yet its register line is listed as the group's.
TEST_F(TimerXPageTest, TheThirdGateOptionGivesNoCodeRuleText)
{
    const std::string line = "TimerX0:0 1 1 0 1 0 0 0 1 1 0 1 0 0 0 0   \n";
    m_page.RestoreSettingsLine(line);
    EXPECT_EQ(m_owner.Rows(), (Rows{kOutput,
                                    kEdge,
                                    {"txmr.gate=2", "//High gate"},
                                    kInterrupt,
                                    kStart,
                                    kPrescaler,
                                    {"tx=7", "//Period"},
                                    {"txmr.mode=0", "//Timer mode"},
                                    kMainClock}));
    std::string rules;
    m_page.BuildExtraComment(rules);
    EXPECT_EQ(rules, "TX_PERIOD()");
    EXPECT_EQ(SettingsLine(m_page), line);

    // Nor can a condition ask for it: only the gate's first two options count.
    m_page.m_strExtraComment = "Radiobox_1,Radiobox_4(3)=NOT_USED,USED;"
                               "Radiobox_1,Radiobox_4(1)=NOT_USED,USED";
    rules.clear();
    m_page.BuildExtraComment(rules);
    EXPECT_EQ(rules, "");
}

// Not using the channel zeroes every dependent by the first option's mask alone: radios
// back on their first option, lists and boxes on their first entry, all disabled; the
// register lines stay, unlisted.
TEST_F(TimerXPageTest, TheFirstOptionDisablesEveryDependent)
{
    for (const UserAction& action : {Click(1009), Pick(1086, "f8"), Pick(1222, "1"),
                                     Pick(1080, "Period"), Type(1286, "42"), Click(1083)})
        ASSERT_TRUE(Perform(m_page, action));
    ASSERT_TRUE(Perform(m_page, Click(1008)));
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    for (int id : {1062, 1064, 1068, 1070, 1076, 1077, 1090, 1081, 1083, 1095, 1096, 1080, 1086,
                   1222, 1286, 1288})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(SettingsLine(m_page), "TimerX0:1 0 1 0 1 0 1 0 0 1 0 1 0 0 0 0 10 1 \n");
    EXPECT_EQ(Slots(m_page), (Rows{{"txmr=0x00", "//Timer X mode"},
                                   {"txocr.txoe=0", "//Output off"},
                                   {"txmr.txedg=0", "//Falling edge"},
                                   {"txmr.gate=0", "//No gate"},
                                   {"txic.ien=1", "//Interrupt enabled"},
                                   {"txs=0", "//Stopped"},
                                   {"tck0_tb0mr=0,tck1_tb0mr=0", "//Main clock"},
                                   {"div=8", "//f8 divisor"},
                                   {"prex=249", "//Period"},
                                   {"tx=9", "//Period"},
                                   {"txmr.mode=4", "//Period mode"},
                                   {"txpr=42", "//Primary count"},
                                   {"txsc=1", "//Secondary count"}}));
}

// A mode's mask with '0' for the third gate option only disables it: the check mark stays
// and so does the line it wrote. A '0' for the first option checks that one, unchecks the
// others and disables it; the group's handler then finds no checked option it may apply.
TEST_F(TimerXPageTest, AZeroForTheThirdGateOptionOnlyDisablesIt)
{
    const struct {
        const char* mask;
        const char* gateFields;
        bool enabled[3];
    } cases[] = {
        {"1111110111111111", "0 0 1", {true, true, false}},
        {"1111011111111111", "1 0 0", {false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        CTimerXPage page;
        Build(page, "Timer X");
        page.RestoreSettingsLine("TimerX0:0 1 1 0 1 0 0 0 1 1 0 1 0 0 0 0   \n");
        // The mask of the mode "Event counter", item column 3.
        page.m_dbTable.Set(page.m_dbTable.FindRow("Mode", 1, 64), 3 + 17, c.mask);
        ASSERT_TRUE(Perform(page, Pick(1080, "Event counter")));
        EXPECT_EQ(SettingsLine(page),
                  std::string("TimerX0:0 1 1 0 1 0 ") + c.gateFields + " 1 0 1 0 2 0 0   \n");
        const int gate[] = {1076, 1077, 1090};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(TestDriver::ReadControl(page, gate[i]).enabled, c.enabled[i]) << gate[i];
        EXPECT_EQ(m_owner.Rows()[2], (Texts{"txmr.gate=2", "//High gate"}));
    }
}

// The first two modes give a valid count the row's caption as comment; the third's comment
// cells are empty, and an empty comment is what the line gets.
TEST_F(TimerXPageTest, TheCountCommentFollowsTheModeIndex)
{
    for (const UserAction& action : {Click(1009), Pick(1080, "Event counter"), Type(1288, "7")})
        ASSERT_TRUE(Perform(m_page, action));
    const Rows listed = m_owner.Rows();
    ASSERT_EQ(listed.size(), 11u);
    EXPECT_EQ(listed[7], (Texts{"txpr=10", ""}));
    EXPECT_EQ(listed[8], (Texts{"txsc=7", ""}));
}

// A value box text with a blank is saved whole, its blank as "?", so the second box's
// field stays its own and the first box's text, invalid as typed, comes back invalid.
TEST_F(TimerXPageTest, AValueTextWithABlankStaysInvalidAndKeepsTheNextFieldItsOwn)
{
    for (const UserAction& action :
         {Click(1009), Pick(1080, "Period"), Type(1288, "9"), Type(1286, "12 34")})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string saved = SettingsLine(m_page);
    EXPECT_EQ(saved, "TimerX0:0 1 1 0 1 0 1 0 0 1 0 1 0 3 0 0 12?34 9 \n");
    EXPECT_EQ(m_owner.Rows()[7], (Texts{"txpr=NULL", "//Primary out of range"}));

    CTimerXPage restored;
    Build(restored, "Timer X");
    restored.RestoreSettingsLine(saved);
    EXPECT_EQ(TestDriver::ReadControl(restored, 1286).text, "12?34");
    EXPECT_EQ(TestDriver::ReadControl(restored, 1288).text, "9");
    EXPECT_EQ(m_owner.Rows()[7], (Texts{"txpr=NULL", "//Primary out of range"}));
    EXPECT_EQ(m_owner.Rows()[8], (Texts{"txsc=9", "//Secondary count"}));
}

// Each tooltip text serves its group: a radio group's buttons, a list, the period list,
// and both count boxes the tenth.
TEST_F(TimerXPageTest, EveryControlShowsItsGroupsTooltip)
{
    const struct {
        int id;
        const char* tip;
    } cases[] = {
        {1008, "Use"},    {1009, "Use"},       {1062, "Output"},    {1064, "Output"},
        {1068, "Edge"},   {1070, "Edge"},      {1076, "Gate"},      {1077, "Gate"},
        {1090, "Gate"},   {1081, "Interrupt"}, {1083, "Interrupt"}, {1095, "Start"},
        {1096, "Start"},  {1080, "Mode"},      {1086, "Source"},    {1222, "Period"},
        {1286, "Counts"}, {1288, "Counts"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.id).toolTip, c.tip) << c.id;
}

// A row whose caption two controls share gives its start flags to the first of them in the
// order radio groups 1 to 6, the mode list, the count-source list, the period list,
// whatever the tab order: "Output" rows to group 2, never the mode list, and "Period" rows
// to group 6, never the period list. The count boxes read their flags from every row of
// their caption besides, so the "Counts" rows serve group 5 and the boxes alike.
TEST_F(TimerXPageTest, ARowOfASharedCaptionGivesItsStartFlagsToTheFirstControlInKeyOrder)
{
    CTimerXPage page;
    Build(page, "Timer X twins");
    std::string enabled;
    for (int id : {1062, 1064, 1080, 1095, 1096, 1222, 1081, 1083, 1286, 1288})
        enabled += std::to_string(id) + (TestDriver::ReadControl(page, id).enabled ? "e " : "d ");
    EXPECT_EQ(enabled, "1062d 1064e 1080e 1095e 1096d 1222e 1081e 1083d 1286d 1288e ");
    m_owner.m_pages[1] = &m_page;
}

// Dialog 142: every control where its table places it, in template order.
TEST(TimerXTemplateTest, EveryControlHasItsPlaceAndSize)
{
    CTimerXPage page;
    const Places expected = {
        {307, 150},
        {1152, 3, 1, 86, 39},
        {1008, 7, 12, 66, 11},
        {1009, 7, 26, 66, 11},
        {1168, 4, 40, 86, 55},
        {1080, 6, 51, 81, 60},
        {1183, 4, 95, 86, 54},
        {1086, 7, 106, 79, 60},
        {1153, 100, 1, 90, 40},
        {1062, 105, 12, 73, 9},
        {1064, 105, 26, 76, 9},
        {1154, 100, 52, 90, 40},
        {1068, 105, 62, 74, 9},
        {1070, 105, 76, 76, 9},
        {1151, 100, 103, 90, 46},
        {1076, 105, 113, 76, 9},
        {1077, 105, 125, 75, 9},
        {1090, 105, 137, 81, 9},
        {1285, 200, 1, 99, 31},
        {1222, 203, 12, 75, 53},
        {1121, 282, 14, 12, 8},
        {1290, 200, 34, 99, 42},
        {1138, 203, 45, 32, 11},
        {1286, 238, 44, 59, 44},
        {1142, 203, 61, 32, 11},
        {1288, 238, 60, 59, 42},
        {1155, 200, 76, 99, 35},
        {1081, 204, 86, 89, 8},
        {1083, 204, 99, 89, 8},
        {1172, 200, 114, 99, 35},
        {1095, 204, 124, 89, 8},
        {1096, 204, 137, 89, 9},
    };
    EXPECT_EQ(TemplatePlaces(page), expected);
}

TEST_F(TimerXPageTest, EveryValueBoxTheValidatorNamesIsOnThePage)
{
    int boxes = 0;
    for (const PageValidator& validator : PageValidators())
        if (validator.type == PageType::TimerX)
            for (const ValueBox& box : validator.boxes) {
                EXPECT_NE(m_page.GetDlgItem(box.id), nullptr) << box.id;
                ++boxes;
            }
    EXPECT_EQ(boxes, 3);
}

} // namespace
