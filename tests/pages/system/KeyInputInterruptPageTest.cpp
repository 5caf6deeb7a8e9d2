/*
 * Tests CKeyInputInterruptPage built from the "KEY" block of KeyInputPages.ini. Options write the
 * KIMR and KIFR statements. Two pin lists, 1148 and 1149, each drive a radio pair, 1062/1064 and
 * 1068/1070, that edits one shared kien byte. In each pair the second radio ORs the item's bit in
 * and the first exclusive-ORs it away. The radio chosen for each item is kept in m_pairChoice1 and
 * m_pairChoice2 and shown again whenever that item is picked. Further tests cover slot choice, the
 * interrupt level panel, drawing, and settings lines in the current layout and in the older
 * fourteen-field one.
 */
#include "pages/system/KeyInputInterruptPage.h"

#include "definitions/SystemBuilders.h"
#include "driver/TestDriver.h"
#include "pages/system/SystemPageFixture.h"
#include "platform/ComboBox.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The two slots a freshly built page holds: the mode register and the interrupt register.
const Texts kInitialMode = {"KIMR=0x00", "//Key input not used"};
const Texts kInitialRegister = {"kien=0x00", "//Key input interrupts disabled"};

class KeyInputInterruptPageTest : public SystemPageFixture<CKeyInputInterruptPage> {
protected:
    KeyInputInterruptPageTest()
        : SystemPageFixture(BuildKeyInputInterruptParamList, "KEY", "KeyInputPages.ini")
    {
    }
};

TEST_F(KeyInputInterruptPageTest, TheBuilderFillsThePageFromItsBlock)
{
    EXPECT_EQ(m_page.m_strTitle, "KEY");
    EXPECT_EQ(m_page.m_strHeading, "Key Input Interrupt");
    const std::vector<std::pair<int, std::string>> texts = {
        {1152, "Key Input Pins"}, {1008, "Not used"},    {1009, "KI0"},     {1147, "Filter f8"},
        {1168, "Interrupt Pin"},  {1062, "Disabled"},    {1064, "Enabled"}, {1183, "Edge Pin"},
        {1068, "Falling edge"},   {1070, "Rising edge"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Read(id).text, text) << id;
    for (const int id : {1148, 1149}) {
        EXPECT_EQ(Read(id).items, (Texts{"KI0", "KI1", "KI2", "KI3"})) << id;
        EXPECT_EQ(Read(id).selection, 0) << id;
    }
    for (const int id : {1008, 1062, 1068})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
    for (const int id : {1009, 1147, 1064, 1070})
        EXPECT_EQ(Read(id).check, BST_UNCHECKED) << id;
    const std::vector<std::pair<int, std::string>> tips = {
        {1008, "Pins and filter of the key input"},
        {1147, "Pins and filter of the key input"},
        {1148, "Pin whose interrupt is set"},
        {1064, "Interrupt of the pin"},
        {1149, "Pin whose edge is set"},
        {1068, "Edge of the pin"},
    };
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(Read(id).toolTip, tip) << id;

    EXPECT_EQ(Slots(m_page), (Rows{kInitialMode, kInitialRegister}));
    EXPECT_EQ(m_owner.Rows(), (Rows{kInitialMode, kInitialRegister}));
    EXPECT_EQ(m_page.m_strFilePragma[0], "#pragma interrupt ki_isr");
    EXPECT_EQ(m_page.m_strFileFunctionDecl[0], "void ki_isr(void);");
    EXPECT_EQ(m_page.m_strFileFunction[0], "void ki_isr(void){}");
    EXPECT_EQ(m_page.m_strParameterSort, "KIMR;kien;");
    EXPECT_EQ(m_owner.m_shown, std::vector<int>{1});
}

TEST_F(KeyInputInterruptPageTest, OptionsAndPairsWriteTheirStatements)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows statements;
        int checked; // the pair radio checked afterwards
    };
    // The bits compose across both pairs: KI1's interrupt bit gives 0x02, KI2's rising edge adds
    // 0x40 for 0x42, and the first radio on KI1 then gives 0x42 ^ 0x02 = 0x40.
    const std::vector<Step> steps = {
        {"an option replaces its register's statement",
         Click(1020),
         {{"KIMR=0x0F", "//KI0 to KI3 used"}, kInitialRegister},
         1062},
        {"an option of another register takes a free slot",
         Click(1146),
         {{"KIMR=0x0F", "//KI0 to KI3 used"}, kInitialRegister, {"KIFR=0x01", "//Filter on f1"}},
         1062},
        {"a list item shows the radio remembered for it",
         Pick(1148, "KI1"),
         {{"KIMR=0x0F", "//KI0 to KI3 used"}, kInitialRegister, {"KIFR=0x01", "//Filter on f1"}},
         1062},
        {"the second radio ORs the item's bit into the register",
         Click(1064),
         {{"KIMR=0x0F", "//KI0 to KI3 used"},
          {"kien=0x02", "//KI1 interrupt enabled"},
          {"KIFR=0x01", "//Filter on f1"}},
         1064},
        {"another item shows its own choice and leaves the register",
         Pick(1148, "KI0"),
         {{"KIMR=0x0F", "//KI0 to KI3 used"},
          {"kien=0x02", "//KI1 interrupt enabled"},
          {"KIFR=0x01", "//Filter on f1"}},
         1062},
        {"back to the first item, its choice comes back",
         Pick(1148, "KI1"),
         {{"KIMR=0x0F", "//KI0 to KI3 used"},
          {"kien=0x02", "//KI1 interrupt enabled"},
          {"KIFR=0x01", "//Filter on f1"}},
         1064},
        {"the radio already in force changes nothing",
         Click(1064),
         {{"KIMR=0x0F", "//KI0 to KI3 used"},
          {"kien=0x02", "//KI1 interrupt enabled"},
          {"KIFR=0x01", "//Filter on f1"}},
         1064},
        {"the second pair on another item",
         Pick(1149, "KI2"),
         {{"KIMR=0x0F", "//KI0 to KI3 used"},
          {"kien=0x02", "//KI1 interrupt enabled"},
          {"KIFR=0x01", "//Filter on f1"}},
         1064},
        {"the second pair composes the same register",
         Click(1070),
         {{"KIMR=0x0F", "//KI0 to KI3 used"},
          {"kien=0x42", "//KI2 rising edge"},
          {"KIFR=0x01", "//Filter on f1"}},
         1064},
        {"the first radio exclusive-ORs the bit away",
         Click(1062),
         {{"KIMR=0x0F", "//KI0 to KI3 used"},
          {"kien=0x40", "//KI1 interrupt disabled"},
          {"KIFR=0x01", "//Filter on f1"}},
         1062},
    };
    // Besides the slots and the owner's rows, each step checks which radio of the pair is shown as
    // checked.
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Slots(m_page), step.statements);
        EXPECT_EQ(m_owner.Rows(), step.statements);
        EXPECT_EQ(Read(step.checked).check, BST_CHECKED);
    });
    // After the last step KI1's choice is back to the first radio, while KI2 keeps its rising edge
    // in the second pair.
    EXPECT_EQ(m_page.m_pairChoice1, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(m_page.m_pairChoice2, (std::array<int, 4>{0, 0, 1, 0}));
    // Only steps that changed a statement add a current text; picks and the repeated click add
    // none.
    EXPECT_EQ(m_owner.m_currentTexts,
              (Texts{"KIMR=0x0F", "KIFR=0x01", "kien=0x02", "kien=0x42", "kien=0x40"}));
}

// An option takes the first slot that is empty or holds its register or one of the
// register's parts ("KIMR" takes "KIMR.BIT.KI0=1" but never "KIMRF=0x00").
TEST_F(KeyInputInterruptPageTest, AnOptionTakesTheSlotOfItsRegistersBits)
{
    // The KEY3 block starts with KIMRF, whose name begins with KIMR, so the test can check that a
    // longer register name is never taken as KIMR's slot.
    CKeyInputInterruptPage page;
    Build(page, "KEY3");
    struct Step {
        const char* what;
        UserAction action;
        Rows statements;
    };
    const std::vector<Step> steps = {
        {"a bit of the register replaces the same bit",
         Click(1009),
         {{"KIMRF=0x00", "//No filter"}, {"KIMR.BIT.KI0=1", "//KI0 used"}}},
        {"the whole register replaces its bit, not a register whose name goes on",
         Click(1016),
         {{"KIMRF=0x00", "//No filter"}, {"KIMR=0x00", "//Key input not used"}}},
        {"the longer name keeps its own slot",
         Click(1020),
         {{"KIMRF=0x01", "//Filter on f1"}, {"KIMR=0x00", "//Key input not used"}}},
    };
    RunSteps<Step>(page, steps, [&](const Step& step) {
        EXPECT_EQ(Slots(page), step.statements);
        EXPECT_EQ(m_owner.Rows(), step.statements);
    });
}

TEST_F(KeyInputInterruptPageTest, ClickingTheCheckedOptionStoresItAgain)
{
    // Clicking the option already checked still stores its statement as the current text, unlike
    // the pair radio in force, which changes nothing.
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    EXPECT_EQ(Slots(m_page), (Rows{kInitialMode, kInitialRegister}));
    EXPECT_EQ(m_owner.m_currentTexts, Texts{"KIMR=0x00"});
}

TEST_F(KeyInputInterruptPageTest, AnEmptyNameRelistsTheSlotsAndKeepsTheHighlight)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1020));
    m_page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(), (Rows{{"KIMR=0x0F", "//KI0 to KI3 used"}, kInitialRegister}));
    EXPECT_EQ(m_owner.m_currentTexts, Texts{"KIMR=0x0F"});
}

// For KI3 the expected rows show the rising radio writing a whole zero byte, and the falling
// radio's exclusive OR on that zero leaves 0x00 while only the comment changes.
TEST_F(KeyInputInterruptPageTest, AnAssignedZeroStaysZeroUnderExclusiveOr)
{
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1149, "KI0"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1070));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1149, "KI3"));
    EXPECT_EQ(Read(1068).check, BST_CHECKED);
    ASSERT_TRUE(TestDriver::Click(m_page, 1070));
    EXPECT_EQ(Slots(m_page)[1], (Texts{"kien=0x00", "//Edges of KI0 to KI3 cleared"}));
    ASSERT_TRUE(TestDriver::Click(m_page, 1068));
    EXPECT_EQ(Slots(m_page)[1], (Texts{"kien=0x00", "//KI3 falling edge"}));
}

TEST_F(KeyInputInterruptPageTest, CodeRulesFollowTheOptionsPairsAndLists)
{
    std::string out;
    // With nothing chosen, each option group, pair and list contributes its default rule.
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "KI_OFF()\n\tKI_DIS()\n\tPIN0()\n\tEDGE0()");
    ASSERT_TRUE(TestDriver::Click(m_page, 1020));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1148, "KI2"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1149, "KI3"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1070));
    out.clear();
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "KI_03()\n\tKI_EN()\n\tKI_RISE()\n\tPIN2()\n\tEDGE3()");
    // The expected text holds only the parameter, so BuildExtraParameter replaces out rather than
    // appending to it.
    m_page.BuildExtraParameter(out);
    EXPECT_EQ(out, "KIIC.BIT.IR=0\n\t");
}

TEST_F(KeyInputInterruptPageTest, AListOrRadioMarkedUnavailableStartsDisabled)
{
    CKeyInputInterruptPage page;
    // In the KEY2 block the edge list and the rising radio are unavailable, so no EDGE rule
    // appears below.
    Build(page, "KEY2");
    for (const int id : {1149, 1070})
        EXPECT_FALSE(TestDriver::ReadControl(page, id).enabled) << id;
    for (const int id : {1148, 1062, 1064, 1068})
        EXPECT_TRUE(TestDriver::ReadControl(page, id).enabled) << id;
    // The disabled list yields no rule text.
    std::string out;
    page.BuildExtraComment(out);
    EXPECT_EQ(out, "KI_FALL()\n\tPIN0()");
}

TEST_F(KeyInputInterruptPageTest, TheListMirrorsTheInterruptLevelPanel)
{
    // Opening the level panel with three levels adds a third row for the key input level register.
    m_owner.OpenPanel({"Level 0", "Level 1", "Level 2"});
    m_page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(),
              (Rows{kInitialMode, kInitialRegister, {"KIIC.BIT.ILVL=0", "//Key input disabled"}}));
    // The page's row of the panel table holds the choice.
    m_owner.m_row[1] = 2;
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(m_owner.Rows(), (Rows{{"KIMR=0x01", "//KI0 used"},
                                    kInitialRegister,
                                    {"KIIC.BIT.ILVL=2", "//Key input level 2"}}));
    // The next action reads the table: the page stores the choice and its statement under the same
    // index.
    EXPECT_EQ(m_page.m_levelSel[1], 2);
    EXPECT_EQ(m_page.m_levelStatements[1][0], "KIIC.BIT.ILVL=2");
}

// The register holds bits composed for items no longer selected, and every item keeps the
// radio chosen for it: a restored page lists the same statements and goes on as the page it
// was saved from.
TEST_F(KeyInputInterruptPageTest, TheSettingsLineBringsBackTheRegisterAndEveryItemsChoice)
{
    // A freshly built page saves 25 fields.
    std::string start = m_page.GetSettingsTag();
    m_page.SaveSettingsLine(start);
    EXPECT_EQ(start, "KeyInputInterrupt:1 0 0 0 0 0 0 0 0 0 1 0 1 0 0 0 0 0 0 0 0 0 0 -1 -1 \n");

    // Sets KI1's interrupt and KI2's rising edge, then moves both lists to other items so that the
    // selected items differ from those whose bits are set.
    const std::vector<UserAction> setUp = {Click(1146),       Pick(1148, "KI1"), Click(1064),
                                           Pick(1149, "KI2"), Click(1070),       Pick(1148, "KI3"),
                                           Pick(1149, "KI0")};
    for (const UserAction& action : setUp)
        ASSERT_TRUE(Perform(m_page, action));
    // kien keeps 0x42, composed for KI1 and KI2, even though the lists now show KI3 and KI0.
    const Rows fresh = Slots(m_page);
    EXPECT_EQ(
        fresh,
        (Rows{kInitialMode, {"kien=0x42", "//KI2 rising edge"}, {"KIFR=0x01", "//Filter on f1"}}));
    std::string line = m_page.GetSettingsTag();
    m_page.SaveSettingsLine(line);
    // 66 is 0x42, the kien value, saved as one of the fields.
    EXPECT_EQ(line, "KeyInputInterrupt:0 0 0 0 0 0 1 0 3 0 1 0 1 0 0 1 0 0 0 0 1 0 66 3 2 \n");

    CKeyInputInterruptPage restored;
    Build(restored);
    // The line sits between other tags, which restoring skips.
    restored.RestoreSettingsLine("Port0:1 0\n" + line + "WKP:1 0\n");
    EXPECT_EQ(Slots(restored), fresh);
    EXPECT_EQ(m_owner.Rows(), fresh);
    std::string again = restored.GetSettingsTag();
    restored.SaveSettingsLine(again);
    EXPECT_EQ(again, line);
    EXPECT_EQ(restored.m_pairChoice1, m_page.m_pairChoice1);
    EXPECT_EQ(restored.m_pairChoice2, m_page.m_pairChoice2);

    // Both pages go on alike: an item shows the radio chosen for it before the save, and
    // its other radio composes from the restored register.
    const std::vector<UserAction> goOn = {Pick(1148, "KI1"), Pick(1149, "KI2"), Click(1068)};
    for (CKeyInputInterruptPage* page : {&m_page, &restored}) {
        for (const UserAction& action : goOn)
            ASSERT_TRUE(Perform(*page, action));
        EXPECT_EQ(TestDriver::ReadControl(*page, 1064).check, BST_CHECKED);
        EXPECT_EQ(Slots(*page), (Rows{kInitialMode,
                                      {"kien=0x02", "//KI2 falling edge"},
                                      {"KIFR=0x01", "//Filter on f1"}}));
    }
    // Makes m_page the owner's page 1 again after restored was built.
    m_owner.m_pages[1] = &m_page;
}

// A line of fourteen fields, saved before the register and the items' choices were kept,
// loads as it always did: only the saved items' radios come back, through their handlers.
TEST_F(KeyInputInterruptPageTest, AnOlderLineRestoresOnlyTheSelectedItemsRadios)
{
    // Only KI1's interrupt and KI2's rising edge come back, through their handlers, and they
    // compose the same 0x42 as a current line would.
    m_page.RestoreSettingsLine("KeyInputInterrupt:0 0 0 0 0 0 1 0 1 2 0 1 0 1 \nWKP:1 0 \n");
    EXPECT_EQ(
        Slots(m_page),
        (Rows{kInitialMode, {"kien=0x42", "//KI2 rising edge"}, {"KIFR=0x01", "//Filter on f1"}}));
    EXPECT_EQ(m_page.m_pairChoice1, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(m_page.m_pairChoice2, (std::array<int, 4>{0, 0, 1, 0}));
    std::string line = m_page.GetSettingsTag();
    m_page.SaveSettingsLine(line);
    // Saving appends the register and per-item fields derived after the restore, so an older line
    // comes back in the 25-field form.
    EXPECT_EQ(line, "KeyInputInterrupt:0 0 0 0 0 0 1 0 1 2 0 1 0 1 0 1 0 0 0 0 1 0 66 3 2 \n");
}

TEST_F(KeyInputInterruptPageTest, ALineWithoutTheTagLeavesThePageAsItWas)
{
    // "KeyInput" is a different tag from "KeyInputInterrupt" and is not taken as a prefix of it,
    // so nothing changes.
    m_page.RestoreSettingsLine("KeyInput:0 1 0 0 0 0 0 0 1 1 0 1 0 1 \n");
    EXPECT_EQ(Slots(m_page), (Rows{kInitialMode, kInitialRegister}));
    EXPECT_EQ(Read(1008).check, BST_CHECKED);
    EXPECT_EQ(Read(1148).selection, 0);
}

TEST_F(KeyInputInterruptPageTest, ThePageIsDrawn)
{
    // Draws the page with a non-default option, item and radio set.
    ASSERT_TRUE(TestDriver::Click(m_page, 1016));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1148, "KI2"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    EXPECT_GE(SavePageScreenshot(m_page, "KeyInputInterruptPage"), 4);
}

} // namespace
