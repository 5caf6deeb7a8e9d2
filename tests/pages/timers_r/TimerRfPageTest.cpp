/*
 * Tests of the Timer RF settings page, built from BuildTimerRfParamList in the shared fixture.
 * Tests click, type or pick on controls by id. They then check the listed register rows, the
 * parameter lines the page keeps in m_paramLines (read through LineOf), the settings line, the
 * comments built from m_strExtraComment, the extra parameters and the interrupt snippets. Some
 * tests write masks into m_dbTable or disable controls directly to reach states the default list
 * never reaches. kLists, kOutputsOff and Joined build the expected rows in listing order: groups,
 * value boxes, lists and then outputs.
 */
#include "pages/timers_r/TimerRfPage.h"

#include "definitions/TimerRBuilders.h"
#include "generate/Snippets.h"
#include "pages/timers_r/TimerRPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class TimerRfPageTest : public TimerRPageFixture<CTimerRfPage> {
protected:
    void SetUp() override { Build(BuildTimerRfParamList, "Timer RF"); }
};

// The rows of the four lists in listing order; they follow the group and box rows.
const Rows kLists = {
    {"TRFD.D=0", "//d1"}, {"TRFT=0", "//t off"}, {"TRFS=0", "//s1"}, {"TRFR=0", "//r1"}};
// The six output check boxes, all unchecked, listed last.
const Rows kOutputsOff = {{"TRFOE.A0=0", "//a0 off"}, {"TRFOE.A1=0", "//a1 off"},
                          {"TRFOE.A2=0", "//a2 off"}, {"TRFOE.B0=0", "//b0 off"},
                          {"TRFOE.B1=0", "//b1 off"}, {"TRFOE.B2=0", "//b2 off"}};

// rows is taken by value, so the caller's list is untouched; the result is rows followed by more,
// in order.
Rows Joined(Rows rows, const Rows& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

} // namespace

TEST_F(TimerRfPageTest, AFreshPageListsItsRegistersAndSavesItsLine)
{
    EXPECT_EQ(Read(1202).text, "Outputs");
    EXPECT_EQ(Read(1198).text, "A1");
    // Check box 1326 is hidden but still carries its tooltip.
    EXPECT_FALSE(Read(1326).visible);
    EXPECT_EQ(Read(1326).toolTip, "outputs");
    EXPECT_EQ(Read(1222).items, (Texts{"10", "100"}));
    // No check box is on, so the output groups cannot be chosen.
    EXPECT_FALSE(Read(1076).enabled);
    EXPECT_FALSE(Read(1083).enabled);
    EXPECT_EQ(m_owner.Rows(), Joined({{"TRFCR0.MD=0", "//count"},
                                      {"TRFCR1.EDG=0", "//rising"},
                                      {"TRFPR=10", "//period"},
                                      {"TRFCM=200", "//compare"},
                                      {"TRFCR0.CKS=0", "//f1"},
                                      {"TRFCR1.FLT=0", "//no filter"}},
                                     Joined(kLists, kOutputsOff)));
    // The last two fields, 10 and 200, are the period and compare box texts.
    EXPECT_EQ(Settings(), "1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 1 0 1 0 10 200 \n");
    EXPECT_EQ(Comment(), "rising edge\n\tcompare used");
    EXPECT_GE(SavePageScreenshot(m_page, "TimerRfPage", "timers_r"), 4);
}

TEST_F(TimerRfPageTest, TheUserSetsUpTheTimer)
{
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
    };
    // The rows once box A1 is on, with output A's statement.
    const auto withA1 = [](const Texts& outputA) {
        // Output A's row is inserted right after the edge row. The A1 row reads 1, and the last
        // four output rows stay off.
        return Joined(Rows{{"TRFCR0.MD=0", "//count"},
                           {"TRFCR1.EDG=0", "//rising"},
                           outputA,
                           {"TRFPR=10", "//period"},
                           {"TRFCM=200", "//compare"},
                           {"TRFCR0.CKS=0", "//f1"},
                           {"TRFCR1.FLT=0", "//no filter"}},
                      Joined(kLists, Joined({{"TRFOE.A0=0", "//a0 off"}, {"TRFOE.A1=1", "//a1 on"}},
                                            Rows(kOutputsOff.begin() + 2, kOutputsOff.end()))));
    };
    const std::vector<Step> steps = {
        {"a check box whose code is 1 lets output A be chosen", Click(1198),
         withA1({"TRFCR1.OA=0", "//low a"})},
        {"output A high", Click(1077), withA1({"TRFCR1.OA=1", "//high a"})},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
}

// Each step checks rows 2 and 3, the period and compare rows.
TEST_F(TimerRfPageTest, TheValueBoxesMarkWhatIsOutOfRange)
{
    struct Step {
        std::string what;
        UserAction action;
        Rows boxes; // the rows of the two boxes
    };
    // A period of 256 exceeds 255 and is marked INVALID_MAX. The compare value 200 is then not
    // above 256, so it is marked INVALID_MIN with that bound. A compare of 100 with period 100
    // fails because the bound is strict. A period that is no number lists NULL and leaves the
    // compare row valid.
    const std::vector<Step> steps = {
        {"the period's maximum is outside",
         Type(1222, "256"),
         {{"TRFPR=INVALID_MAX", "0 to 255"},
          {"TRFCM=INVALID_MIN", "compare, 256 < Value <= 1000"}}},
        {"a period of 100",
         Type(1222, "100"),
         {{"TRFPR=100", "//period"}, {"TRFCM=200", "//compare"}}},
        {"the compare value must lie above the period",
         Type(1305, "100"),
         {{"TRFPR=100", "//period"}, {"TRFCM=INVALID_MIN", "compare, 100 < Value <= 1000"}}},
        {"a picked preset",
         Pick(1305, "200"),
         {{"TRFPR=100", "//period"}, {"TRFCM=200", "//compare"}}},
        {"a period that is no number",
         Type(1222, "1a"),
         {{"TRFPR=NULL", "0 to 255"}, {"TRFCM=200", "//compare"}}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        const Rows rows = m_owner.Rows();
        EXPECT_EQ(Rows(rows.begin() + 2, rows.begin() + 4), step.boxes);
    });
}

TEST_F(TimerRfPageTest, CaptureDisablesTheCompareBoxAndItsRule)
{
    // Capture disables the compare box and resets its selection to 0. Its TRFCM row and its
    // "compare used" comment both leave.
    ASSERT_TRUE(Perform(m_page, Click(1064)));
    EXPECT_FALSE(Read(1305).enabled);
    EXPECT_EQ(Read(1305).selection, 0);
    EXPECT_EQ(m_owner.Rows(), Joined({{"TRFCR0.MD=1", "//capture"},
                                      {"TRFCR1.EDG=0", "//rising"},
                                      {"TRFPR=10", "//period"},
                                      {"TRFCR0.CKS=0", "//f1"},
                                      {"TRFCR1.FLT=0", "//no filter"}},
                                     Joined(kLists, kOutputsOff)));
    EXPECT_EQ(Comment(), "rising edge");
}

TEST_F(TimerRfPageTest, ASavedLineRestoresAndSavesAgainByteForByte)
{
    const std::string lines[] = {
        "TimerRF:1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 1 0 1 0 100 200 \n",
        "TimerRF:1 0 0 1 1 0 0 0 0 0 0 1 0 1 0 0 0 1 0 1 1 0 100 200 \n",
    };
    for (const std::string& line : lines) {
        m_page.RestoreSettingsLine(line);
        EXPECT_EQ("TimerRF:" + Settings(), line);
    }
    // The last line took the second radios and boxes 2 and 4 on.
    EXPECT_EQ(Read(1064).check, BST_CHECKED);
    EXPECT_EQ(Read(1077).check, BST_CHECKED);
    EXPECT_TRUE(Read(1083).enabled);
}

TEST_F(TimerRfPageTest, EveryValueBoxTheValidatorNamesIsOnThePage)
{
    EXPECT_EQ(ValidatedBoxesOnThePage(PageType::TimerRf), 2);
}

TEST_F(TimerRfPageTest, TheInterruptModeAddsItsFourSnippetsOfEachKind)
{
    const PresentPages present = [this](PageType type) { return Present(PageType::TimerRf, type); };
    EXPECT_EQ(BuildHeaderBodyOf(present), "");
    EXPECT_EQ(BuildFunctionBodiesOf(present), "");

    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_EQ(BuildHeaderBodyOf(present), "\n\n#pragma interrupt _trf_isr1(vect=21)"
                                          "\n\n#pragma interrupt _trf_isr2(vect=22)"
                                          "\n\n#pragma interrupt _trf_isr3(vect=23)"
                                          "\n\n#pragma interrupt _trf_isr4(vect=24)"
                                          "\n\nvoid _trf_isr1(void);"
                                          "\n\nvoid _trf_isr2(void);"
                                          "\n\nvoid _trf_isr3(void);"
                                          "\n\nvoid _trf_isr4(void);");
    EXPECT_EQ(BuildFunctionBodiesOf(present), "\n\nvoid _trf_isr1(void)\n{\n\t\n}"
                                              "\n\nvoid _trf_isr2(void)\n{\n\t\n}"
                                              "\n\nvoid _trf_isr3(void)\n{\n\t\n}"
                                              "\n\nvoid _trf_isr4(void)\n{\n\t\n}");

    // Back to the plain timer, the snippets leave Config.c and Config.h again.
    ASSERT_TRUE(Perform(m_page, Click(1008)));
    EXPECT_EQ(BuildHeaderBodyOf(present), "");
}

TEST_F(TimerRfPageTest, TheInitBodyTakesThePagesBlock)
{
    // The init block number of this page is 35.
    EXPECT_EQ(InitBlockOf(PageType::TimerRf), 35);

    ASSERT_TRUE(Perform(m_page, Click(1064)));
    InitBodySource source;
    source.presentPages = [this](PageType type) { return Present(PageType::TimerRf, type); };
    std::string extra;
    // Capture leaves the compare box disabled: its register is not generated.
    const std::string lines[][2] = {
        {"TRFCR0.CKS=0", "//f1"},     {"TRFCR1.FLT=0", "//no filter"},
        {"TRFD.D=0", "//d1"},         {"TRFT=0", "//t off"},
        {"TRFS=0", "//s1"},           {"TRFR=0", "//r1"},
        {"TRFPR=10", "//period"},     {"TRFOE.A0=0", "//a0 off"},
        {"TRFOE.A1=0", "//a1 off"},   {"TRFOE.A2=0", "//a2 off"},
        {"TRFOE.B0=0", "//b0 off"},   {"TRFOE.B1=0", "//b1 off"},
        {"TRFOE.B2=0", "//b2 off"},   {"TRFCR1.EDG=0", "//rising"},
        {"TRFCR0.MD=1", "//capture"},
    };
    // The init order differs from the listed order: the edge and operation come last, and the
    // disabled compare box gives no line.
    std::string expected = "\n\n\tTimer RF\n\trising edge\n";
    for (const auto& [statement, comment] : lines)
        AppendCodeLine(statement, comment, expected);
    EXPECT_EQ(AssembleInitBody(source, extra), expected + "\n\t");
}

namespace {

// The page's own parameter line of a register, "" when it has none.
std::string LineOf(const CPeripheralPage& page, const std::string& name)
{
    // The prefix test with the '=' appended keeps a name from matching a longer register name; the
    // first matching line is returned.
    for (const std::string& line : page.m_paramLines)
        if (line.rfind(name + "=", 0) == 0)
            return line;
    return "";
}

} // namespace

// The page keeps a disabled box's last line. Capture resets the box text to 200 but leaves
// TRFCM=500, and a new period does not recheck it. Only re-enabling through count checks the text
// again and writes 200.
TEST_F(TimerRfPageTest, ADisabledBoxKeepsItsLineUntilItIsEnabledAgain)
{
    struct Step {
        std::string what;
        UserAction action;
        std::string period;
        std::string compare;
    };
    const std::vector<Step> steps = {
        {"a compare value", Type(1305, "500"), "TRFPR=10", "TRFCM=500"},
        {"capture disables the compare box at its preset 200", Click(1064), "TRFPR=10",
         "TRFCM=500"},
        {"a new period leaves the disabled box alone", Type(1222, "5"), "TRFPR=5", "TRFCM=500"},
        {"count enables it and checks its text again", Click(1062), "TRFPR=5", "TRFCM=200"},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(LineOf(m_page, "TRFPR"), step.period);
        EXPECT_EQ(LineOf(m_page, "TRFCM"), step.compare);
    });
}

TEST_F(TimerRfPageTest, ASavedLineWithEmptyOrSplitBoxTexts)
{
    // Both box texts are empty. The line saves back with its trailing blanks, and both registers
    // read NULL.
    const std::string empty = "TimerRF:1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 1 0 1 0   \n";
    m_page.RestoreSettingsLine(empty);
    EXPECT_EQ("TimerRF:" + Settings(), empty);
    EXPECT_EQ(LineOf(m_page, "TRFPR"), "TRFPR=NULL");
    EXPECT_EQ(LineOf(m_page, "TRFCM"), "TRFCM=NULL");

    // A text with a blank inside comes back only up to the blank.
    m_page.RestoreSettingsLine("TimerRF:1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 1 0 1 0 1 2 3 \n");
    // The third token "3" is dropped, so the saved line ends at "1 2".
    EXPECT_EQ(Settings(), "1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 1 0 1 0 1 2 \n");
    EXPECT_EQ(LineOf(m_page, "TRFPR"), "TRFPR=1");
    EXPECT_EQ(LineOf(m_page, "TRFCM"), "TRFCM=2");
}

TEST_F(TimerRfPageTest, CodeRulesFollowTheControls)
{
    // Rule grammar as these steps show it. A control name with text items picks the item of the
    // current choice, so the third divider gives c3. A name list with a value in parentheses adds
    // a condition on the last control, here the mode radio, so the interrupt mode adds x or y. An
    // empty item is skipped, so the falling edge gives q.
    m_page.m_strExtraComment =
        "Checkbox_1=a;Radiobox_3,Radiobox_1(2)=x,y;Combobox_3=c1,c2,c3,c4;"
        "Radiobox_3=p,,q;ComboEditbox_2=e2;ComboEditbox_1,ComboEditbox_2(7)=e1";
    struct Step {
        std::string what;
        UserAction action;
        std::string comment;
    };
    const std::vector<Step> steps = {
        {"the third divider", Pick(1208, "/4"), "c3\n\tp\n\te2\n\te1"},
        {"the interrupt mode meets the condition", Click(1009), "x\n\tc3\n\tp\n\te2\n\te1"},
        {"the falling edge; an empty text moves the next one up", Click(1070),
         "y\n\tc3\n\tq\n\te2\n\te1"},
        {"capture disables the compare box and its rules", Click(1064), "y\n\tc3\n\tq"},
        {"the timer mode no longer meets the condition", Click(1008), "c3\n\tq"},
    };
    // No mask of the fixture disables list 1208: a disabled list's rule gives nothing.
    RunSteps<Step>(m_page, steps, [&](const Step& step) { EXPECT_EQ(Comment(), step.comment); });
    // A disabled list's own rule gives nothing: with 1208 off only q remains.
    m_page.GetDlgItem(1208)->EnableWindow(FALSE);
    EXPECT_EQ(Comment(), "q");
}

TEST_F(TimerRfPageTest, CodeRulesReadSixtyFiveItemsAndExtraParametersUpToTheLastComma)
{
    std::string rules;
    std::string expected;
    // Sixty-six rules are written, but only the first 65 items reach the comment.
    for (int i = 0; i < 66; ++i) {
        rules += "Radiobox_3=r" + std::to_string(i) + ";";
        if (i < 65)
            expected += (i ? "\n\tr" : "r") + std::to_string(i);
    }
    m_page.m_strExtraComment = rules;
    EXPECT_EQ(Comment(), expected);

    // Only the text up to the last comma is taken, so "second" is dropped.
    m_page.m_strExtraParameter = "first,second";
    std::string lines;
    m_page.BuildExtraParameter(lines);
    EXPECT_EQ(lines, "first\n\t");
}

TEST_F(TimerRfPageTest, AZeroMaskFromTheOperationGroupDisablesEverythingButItsOwnRadios)
{
    // A zero mask is written into the table for the operation group, so choosing capture disables
    // every other control.
    m_page.m_dbTable.Set(m_page.m_dbTable.FindRow("Operation", 1, 64), 9, "0000000000000000000000");
    ASSERT_TRUE(Perform(m_page, Click(1068)));
    ASSERT_TRUE(Perform(m_page, Click(1064)));
    for (int id : {1062, 1064})
        EXPECT_TRUE(Read(id).enabled) << id;
    EXPECT_EQ(Read(1064).check, BST_CHECKED);
    // Disabled groups return to their first radio, lists and boxes to selection 0, and check boxes
    // to unchecked.
    for (int id : {1068, 1076, 1081})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
    for (int id : {1070, 1077, 1083})
        EXPECT_EQ(Read(id).check, BST_UNCHECKED) << id;
    for (int id : {1068, 1070, 1076, 1077, 1081, 1083, 1080, 1086, 1208, 1319,
                   1321, 1231, 1222, 1305, 1041, 1198, 1323, 1324, 1325, 1326})
        EXPECT_FALSE(Read(id).enabled) << id;
    for (int id : {1080, 1086, 1208, 1319, 1321, 1231, 1222, 1305})
        EXPECT_EQ(Read(id).selection, 0) << id;
    for (int id : {1041, 1198, 1323, 1324, 1325, 1326})
        EXPECT_EQ(Read(id).check, BST_UNCHECKED) << id;
    // Only the group's own register is left; the rules of the disabled controls give nothing.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"TRFCR0.MD=1", "//capture"}}));
    EXPECT_EQ(Comment(), "");
}

TEST_F(TimerRfPageTest, OutputGroupsFollowTheCodesOfTheirCheckBoxes)
{
    struct Step {
        std::string what;
        UserAction action;
        bool outputAEnabled;
        int outputAChecked; // the id of output A's checked radio
    };
    // Box A0's code is 0 and A1's is 1, so only A1 unlocks output A. Unchecking A1 returns output
    // A to low and locks it.
    const std::vector<Step> steps = {
        {"box A0's code is 0: output A stays locked", Click(1041), false, 1076},
        {"box A1's code is 1: output A can be chosen", Click(1198), true, 1076},
        {"output A high", Click(1077), true, 1077},
        {"box A1 off again: output A falls back to low and locks", Click(1198), false, 1076},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Read(1076).enabled, step.outputAEnabled);
        EXPECT_EQ(Read(1077).enabled, step.outputAEnabled);
        EXPECT_EQ(Read(step.outputAChecked).check, BST_CHECKED);
    });
    // Locked, the group writes nothing: its line keeps the last choice, unlisted.
    EXPECT_EQ(LineOf(m_page, "TRFCR1.OA"), "TRFCR1.OA=1");
    EXPECT_EQ(m_owner.Rows()[2], (Texts{"TRFPR=10", "//period"}));
}

TEST_F(TimerRfPageTest, WithEveryCheckBoxDisabledNoOutputIsListed)
{
    // The count option's mask, which the interrupt mode re-runs, disables them.
    m_page.m_dbTable.Set(m_page.m_dbTable.FindRow("Operation", 1, 64), 8, "1111111111111111000000");
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    for (int id : {1041, 1198, 1323, 1324, 1325, 1326})
        EXPECT_FALSE(Read(id).enabled) << id;
    // With all six check boxes disabled, no output row follows the lists.
    EXPECT_EQ(m_owner.Rows(), Joined({{"TRFCR0.MD=0", "//count"},
                                      {"TRFCR1.EDG=0", "//rising"},
                                      {"TRFPR=10", "//period"},
                                      {"TRFCM=200", "//compare"},
                                      {"TRFCR0.CKS=0", "//f1"},
                                      {"TRFCR1.FLT=0", "//no filter"}},
                                     kLists));
}

TEST_F(TimerRfPageTest, ConditionsAskTheChoiceWhateverTheEnabledState)
{
    // Radiobox_4 starts locked at its first radio; box 1's condition ignores the option.
    m_page.m_strExtraComment = "Radiobox_3,Radiobox_4(1)=a;Radiobox_3,Radiobox_4(2)=b;"
                               "Radiobox_3,Combobox_3(3)=c;Radiobox_3,ComboEditbox_1(9)=d;"
                               "radiobox_3,Checkbox_1(1)=e;Radiobox_3,Radiobox_4(3)=f";
    ASSERT_TRUE(Perform(m_page, Pick(1208, "/4")));
    m_page.GetDlgItem(1208)->EnableWindow(FALSE);
    EXPECT_EQ(Comment(), "a\n\tc\n\td");
    m_page.GetDlgItem(1222)->EnableWindow(FALSE);
    EXPECT_EQ(Comment(), "a\n\tc");
}

TEST_F(TimerRfPageTest, TooltipsGoToTheirControls)
{
    // Each radio pair shares its group's tooltip; lists 1208 and 1231 have none.
    const std::pair<int, const char*> tips[] = {
        {1008, "mode"},     {1009, "mode"},     {1062, "operation"}, {1064, "operation"},
        {1068, "edge"},     {1070, "edge"},     {1076, "output a"},  {1077, "output a"},
        {1081, "output b"}, {1083, "output b"}, {1080, "clock"},     {1086, "filter"},
        {1208, ""},         {1231, ""},         {1222, "period"},    {1305, "compare"},
        {1041, "outputs"},  {1325, "outputs"},
    };
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(Read(id).toolTip, tip) << id;
}
