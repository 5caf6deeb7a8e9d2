/*
 * Tests of the Timer RE settings page, driven through TimerRPageFixture with a page built from
 * BuildTimerReParamList. Each test performs user actions by control id (Click, Type) on a fresh
 * page. It then checks the register rows the owner lists, the saved settings line, the comment
 * built from code rules, the extra parameters or the generated snippets. Expected rows are written
 * as kFresh changed by ChangedRows, whose optional third argument names rows that leave the list.
 * Restore tests feed settings lines back through RestoreSettingsLine and require Settings to
 * return them byte for byte.
 */
#include "pages/timers_r/TimerRePage.h"

#include "definitions/TimerRBuilders.h"
#include "generate/Snippets.h"
#include "pages/timers_r/TimerRPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TimerRePageTest : public TimerRPageFixture<CTimerRePage> {
protected:
    // Every test starts from the page as the RE parameter list builds it, with the rows in kFresh.
    void SetUp() override { Build(BuildTimerReParamList, "Timer RE"); }
};

// The list of a fresh page: the registers of the groups, lists and boxes in their order;
// the compare box is off while the clock operation is chosen.
const Rows kFresh = {
    {"TRECR1.MD=0", "//clock"},  {"TRECR2.INT=0", "//p0"},        {"h12_h24_trecr1=0", "//12 h"},
    {"TREHR.PM=0", "//am"},      {"TRECR2.OUT=0", "//no output"}, {"TRECR2.LV=0", "//low"},
    {"TRECSR.SRC=0", "//f4"},    {"TRECSR.CS=0", "//cs f4"},      {"TRED=0", "//d1"},
    {"TRESEC=0x0", "//seconds"}, {"TREMIN=0x0", "//minutes"},     {"TREHR=0x0", "//hour"},
};

} // namespace

// Covers the untouched page: labels, tooltips, list items, the disabled compare box, the rows, the
// settings line, the rule comment and the extra parameter.
TEST_F(TimerRePageTest, AFreshPageListsItsRegistersAndSavesItsLine)
{
    EXPECT_EQ(Read(1154).text, "Period");
    EXPECT_EQ(Read(1026).text, "1 day");
    EXPECT_EQ(Read(1454).text, "h");
    EXPECT_EQ(Read(1027).toolTip, "period");
    EXPECT_EQ(Read(1312).toolTip, "compare");
    // The item mask leaves out f32.
    EXPECT_EQ(Read(1080).items, (Texts{"f4", "f8", "fC4"}));
    EXPECT_EQ(Read(1309).items, (Texts{"0", "12"}));
    EXPECT_FALSE(Read(1312).enabled);
    EXPECT_EQ(m_owner.Rows(), kFresh);
    // The fields before the last three are the groups and lists. Then come the seconds, minutes
    // and hour box texts ("0 0 0") and the compare text "80", the value that later shows as
    // TRECM=0x80 once compare is chosen.
    EXPECT_EQ(Settings(), "1 0 1 0 1 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 80 \n");
    EXPECT_EQ(Comment(), "q\n\tT\nT");
    std::string parameters;
    m_page.BuildExtraParameter(parameters);
    // The extra parameter ends in a newline and tab, ready for the next init line.
    EXPECT_EQ(parameters, "TRECR1.START=1\n\t");
    EXPECT_GE(SavePageScreenshot(m_page, "TimerRePage", "timers_r"), 4);
}

// The steps run on one page in order, so each expected row list carries every earlier step's
// changes.
TEST_F(TimerRePageTest, TheUserSetsUpTheTimer)
{
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
    };
    // A time box reads decimal digits and lists them as hex text, so a typed 59 becomes 0x59.
    // Above 59 gives INVALID_MAX, and empty or non-decimal text gives NULL, both with the range as
    // comment. Surrounding blanks are trimmed, so " 12 " gives 0x12. Choosing 24 hours removes the
    // TREHR.PM row. Returning to 12 hours marks hour 23 with "0 to 23", because the check runs
    // before the mode statement changes; retyping shows "0 to 11". Compare drops TRECR2.INT and
    // adds TRECM.
    const std::vector<Step> steps = {
        {"seconds at the maximum", Type(1222, "59"),
         ChangedRows(kFresh, {{"TRESEC=0x59", "//seconds"}})},
        {"above it", Type(1222, "60"), ChangedRows(kFresh, {{"TRESEC=INVALID_MAX", "0 to 59"}})},
        {"no text", Type(1222, ""), ChangedRows(kFresh, {{"TRESEC=NULL", "0 to 59"}})},
        {"a hexadecimal digit is no time", Type(1222, "1A"),
         ChangedRows(kFresh, {{"TRESEC=NULL", "0 to 59"}})},
        {"blanks go", Type(1222, " 12 "), ChangedRows(kFresh, {{"TRESEC=0x12", "//seconds"}})},
        {"24 hours: the meridiem goes, the hour takes the wider limits", Click(1077),
         ChangedRows(kFresh, {{"TRESEC=0x12", "//seconds"}, {"h12_h24_trecr1=1", "//24 h"}},
                     {"TREHR.PM"})},
        {"hour 23", Type(1309, "23"),
         ChangedRows(kFresh,
                     {{"TRESEC=0x12", "//seconds"},
                      {"h12_h24_trecr1=1", "//24 h"},
                      {"TREHR=0x23", "//hour"}},
                     {"TREHR.PM"})},
        {"back to 12 hours: 23 is too large, marked while the 24-hour statement still stands",
         Click(1076),
         ChangedRows(kFresh, {{"TRESEC=0x12", "//seconds"}, {"TREHR=INVALID_MAX", "0 to 23"}})},
        {"typed again, the comment of the 12-hour mode", Type(1309, "12"),
         ChangedRows(kFresh, {{"TRESEC=0x12", "//seconds"}, {"TREHR=INVALID_MAX", "0 to 11"}})},
        {"compare: the period group goes, the compare box comes", Click(1064),
         ChangedRows(kFresh,
                     {{"TRECR1.MD=1", "//compare"},
                      {"TRESEC=0x12", "//seconds"},
                      {"TREHR=INVALID_MAX", "0 to 11"},
                      {"TRECM=0x80", "//compare"}},
                     {"TRECR2.INT"})},
        {"compare in hexadecimal", Type(1312, "FF"),
         ChangedRows(kFresh,
                     {{"TRECR1.MD=1", "//compare"},
                      {"TRESEC=0x12", "//seconds"},
                      {"TREHR=INVALID_MAX", "0 to 11"},
                      {"TRECM=0xFF", "//compare"}},
                     {"TRECR2.INT"})},
    };
    // RunSteps performs each step's action and then calls the lambda to compare the listed rows.
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // The period group keeps its choice while it is off.
    EXPECT_FALSE(Read(1070).enabled);
    // Radio 1068 is still checked although its group is now disabled.
    EXPECT_EQ(Read(1068).check, BST_CHECKED);
}

TEST_F(TimerRePageTest, TheSourceGovernsTheLevelAndAnOptionWithoutRegisterKeepsTheStatement)
{
    // 1101 picks the high level first, so the later source click has a level to take away.
    ASSERT_TRUE(Perform(m_page, Click(1101)));
    ASSERT_TRUE(Perform(m_page, Click(1107)));
    // fC4 takes the high level away: the level returns to low and cannot be changed.
    EXPECT_EQ(Read(1098).check, BST_CHECKED);
    EXPECT_EQ(Read(1101).check, BST_UNCHECKED);
    EXPECT_FALSE(Read(1101).enabled);
    // The fC4 choice writes no register, so the source row keeps its f4 statement, and the level
    // row is low again.
    EXPECT_EQ(m_owner.Rows(), kFresh);
    EXPECT_EQ(m_owner.m_currentTexts.back(), "");
}

// The cases share one page, so the compare case starts from the sixth period. Its comment loses
// the period rule's line ("d") and keeps "T\nT".
TEST_F(TimerRePageTest, CodeRulesAndConditions)
{
    struct Case {
        std::string what;
        std::vector<UserAction> actions;
        std::string comment;
    };
    const std::vector<Case> cases = {
        {"the sixth period", {Click(1026)}, "d\n\tT\nT"},
        {"the compare operation takes the period group and its rule away", {Click(1064)}, "T\nT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const UserAction& action : c.actions)
            ASSERT_TRUE(Perform(m_page, action));
        EXPECT_EQ(Comment(), c.comment);
    }
}

// Each line is restored and saved back unchanged. The rows check after the loop reflects the
// second line: compare and 24 hours remove the TRECR2.INT and TREHR.PM rows, and the hex texts 45,
// 7, 20 and A0 become 0x45, 0x7, 0x20 and 0xA0.
TEST_F(TimerRePageTest, ASavedLineRestoresAndSavesAgainByteForByte)
{
    const std::string lines[] = {
        "TimerRE:1 0 1 0 1 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 80 \n",
        "TimerRE:0 1 0 1 1 0 0 0 0 0 0 0 1 1 0 0 1 1 0 0 1 2 1 45 7 20 A0 \n",
    };
    for (const std::string& line : lines) {
        m_page.RestoreSettingsLine(line);
        EXPECT_EQ("TimerRE:" + Settings(), line);
    }
    EXPECT_EQ(m_owner.Rows(), (Rows{{"TRECR1.MD=1", "//compare"},
                                    {"h12_h24_trecr1=1", "//24 h"},
                                    {"TRECR2.OUT=1", "//output"},
                                    {"TRECR2.LV=0", "//low"},
                                    {"TRECSR.SRC=0", "//f4"},
                                    {"TRECSR.CS=3", "//cs fc4"},
                                    {"TRED=1", "//d2"},
                                    {"TRESEC=0x45", "//seconds"},
                                    {"TREMIN=0x7", "//minutes"},
                                    {"TREHR=0x20", "//hour"},
                                    {"TRECM=0xA0", "//compare"}}));
}

// A time typed with other characters than decimal digits is kept as typed, in the box and in
// the settings line; restored, it is refused again.
TEST_F(TimerRePageTest, ARefusedTimeIsSavedAsTypedAndRefusedAgain)
{
    ASSERT_TRUE(Perform(m_page, Type(1222, "15F")));
    ASSERT_TRUE(Perform(m_page, Type(1305, "1F")));
    ASSERT_TRUE(Perform(m_page, Type(1309, "1e1")));
    const Rows refused = ChangedRows(
        kFresh,
        {{"TRESEC=NULL", "0 to 59"}, {"TREMIN=NULL", "0 to 59"}, {"TREHR=NULL", "0 to 11"}});
    EXPECT_EQ(m_owner.Rows(), refused);
    const std::string line = Settings();
    // The three refused texts take the places of "0 0 0" before "80", kept exactly as typed.
    EXPECT_EQ(line, "1 0 1 0 1 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 0 0 15F 1F 1e1 80 \n");

    // Restoring the fresh line first shows that the refusal afterwards comes from the saved text,
    // not from state left in the boxes.
    m_page.RestoreSettingsLine("TimerRE:1 0 1 0 1 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 80 \n");
    EXPECT_EQ(m_owner.Rows(), kFresh);
    m_page.RestoreSettingsLine("TimerRE:" + line);
    EXPECT_EQ(Read(1222).text, "15F");
    EXPECT_EQ(m_owner.Rows(), refused);
    EXPECT_EQ(Settings(), line);
}

TEST_F(TimerRePageTest, ValidatorSnippetsAndInitBlock)
{
    // The validator names four boxes on this page, and the page's init block number is 11.
    EXPECT_EQ(ValidatedBoxesOnThePage(PageType::TimerRe), 4);
    EXPECT_EQ(InitBlockOf(PageType::TimerRe), 11);
    const PresentPages present = [this](PageType type) { return Present(PageType::TimerRe, type); };
    EXPECT_EQ(BuildHeaderBodyOf(present), "");
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_EQ(BuildHeaderBodyOf(present),
              "\n\n#pragma interrupt _tre_isr(vect=10)\n\nvoid _tre_isr(void);");
    EXPECT_EQ(BuildFunctionBodiesOf(present), "\n\nvoid _tre_isr(void)\n{\n\t\n}");

    InitBodySource source;
    source.presentPages = present;
    std::string extra;
    // The statements in slot order, then the fixed parameters.
    const std::string lines[][2] = {
        {"TRECR2.INT=0", "//p0"},       {"TREHR.PM=0", "//am"},          {"TREHR=0x0", "//hour"},
        {"h12_h24_trecr1=0", "//12 h"}, {"TRECR2.OUT=0", "//no output"}, {"TRECR2.LV=0", "//low"},
        {"TRECSR.SRC=0", "//f4"},       {"TRECSR.CS=0", "//cs f4"},      {"TRED=0", "//d1"},
        {"TRESEC=0x0", "//seconds"},    {"TREMIN=0x0", "//minutes"},     {"TRECR1.MD=0", "//clock"},
    };
    // The init body starts with the page title and the rule comment, then the statements.
    // TRECR1.MD comes last here, unlike in the listed rows.
    std::string expected = "\n\n\tTimer RE\n\tq\n\tT\nT\n";
    for (const auto& [statement, comment] : lines)
        AppendCodeLine(statement, comment, expected);
    EXPECT_EQ(AssembleInitBody(source, extra), expected + "\n\tTRECR1.START=1\n\t");
}

// The mode's masks leave one operation radio enabled: the clock operation with the
// first mode, the compare operation with the second. A click brings the operation group to
// its one enabled radio; a restored line with neither radio of it checked leaves it so, and
// its handler stores nothing.
TEST_F(TimerRePageTest, AnOperationGroupWithOneEnabledRadioOrNoneChecked)
{
    // The page is destroyed and its data cleared before building again from the list titled "Timer
    // RE one operation".
    m_page.DestroyWindow();
    m_page.ClearPageData();
    ASSERT_NO_FATAL_FAILURE(Build(BuildTimerReParamList, "Timer RE one operation"));
    EXPECT_FALSE(Read(1064).enabled);
    // Only the operation row and the period row "P" are listed for this list.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"TRECR1.MD=0", "//clock"}, {"P=0", "//p0"}}));

    // The compare operation's mask disables the period radios from the second on and
    // leaves the sixth checked: its register stays.
    ASSERT_TRUE(Perform(m_page, Click(1026)));
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_FALSE(Read(1062).enabled);
    EXPECT_EQ(Read(1062).check, BST_UNCHECKED);
    EXPECT_EQ(Read(1064).check, BST_CHECKED);
    EXPECT_FALSE(Read(1026).enabled);
    EXPECT_EQ(Read(1026).check, BST_CHECKED);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"TRECR1.MD=1", "//compare"}, {"P=5", "//p5"}}));

    // The restored line leaves both operation radios unchecked and still saves back identically,
    // because the group's handler stores nothing.
    const std::string line = "TimerRE:1 0 0 0 1 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 -1 -1     \n";
    m_page.RestoreSettingsLine(line);
    EXPECT_EQ("TimerRE:" + Settings(), line);
    EXPECT_EQ(Read(1062).check, BST_UNCHECKED);
    EXPECT_EQ(Read(1064).check, BST_UNCHECKED);
}
