/*
 * Tests CInterruptPage through SystemPageFixture, which builds the page from the "INT0" block of
 * SystemPages.ini with BuildInterruptParamList. TestDriver clicks radios, picks list items and
 * reads controls back. After each action the page's statement slots are compared with the rows the
 * owner lists, so both must change together. The tests follow how options assign or OR bits into
 * register bytes, how an option chooses its slot, and how the edge enables or disables
 * synchronised sampling. They also cover how the settings line saves and restores under either
 * value of the family flag.
 */
#include "pages/system/InterruptPage.h"

#include "app/FamilyFlags.h"
#include "definitions/SystemBuilders.h"
#include "driver/TestDriver.h"
#include "pages/system/SystemPageFixture.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets the second family's flag for one test.
class SecondFamily {
public:
    // Keeps the flag's old value and puts it back in the destructor, so a failing expectation
    // cannot leave the flag set for later tests.
    explicit SecondFamily(int on) : m_saved(g_bMorrikGroup) { g_bMorrikGroup = on; }
    ~SecondFamily() { g_bMorrikGroup = m_saved; }

private:
    int m_saved;
};

class InterruptPageTest : public SystemPageFixture<CInterruptPage> {
protected:
    InterruptPageTest() : SystemPageFixture(BuildInterruptParamList, "INT0", "SystemPages.ini") {}

    // Shortcut to the caption of one control.
    std::string Text(int id) { return Read(id).text; }
};

// The three slots a freshly built INT0 page holds, each a statement and its comment; later
// expectations reuse them by index for rows an action leaves alone.
const Rows kInitialRows = {
    {"INTEN.BIT.INT0EN=0", "//INT0 pin disabled"},
    {"INT0CR=0x00,INT0MD=0", "//INT0 trigger"},
    {"INT0IC=0x00", "//Interrupt disabled"},
};

TEST_F(InterruptPageTest, TheBuilderFillsThePageFromItsBlock)
{
    EXPECT_EQ(m_page.m_strTitle, "INT0");
    EXPECT_EQ(m_page.m_strHeading, "External Interrupt INT0");
    const std::vector<std::pair<int, std::string>> texts = {
        {1152, "INT0 Pin"},       {1008, "Disabled"},
        {1009, "Enabled"},        {1153, "Active Edge"},
        {1064, "Both edges"},     {1154, "Trigger"},
        {1088, "High level"},     {1151, "Digital Filter"},
        {1076, "No filter"},      {1110, "f64 x 5"},
        {1155, "Sampling"},       {1083, "Synchronised"},
        {1168, "Priority Level"}, {1099, "Takes effect at the next reset"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Text(id), text) << id;
    // The priority list offers five levels and starts on the first.
    const ControlState list = TestDriver::ReadControl(m_page, 1080);
    EXPECT_EQ(list.items, (Texts{"Level 0", "Level 1", "Level 2", "Level 3", "Level 4"}));
    EXPECT_EQ(list.selection, 0);
    // One default radio per group is checked right after building.
    for (const int id : {1008, 1062, 1068, 1076, 1081})
        EXPECT_EQ(TestDriver::ReadControl(m_page, id).check, BST_CHECKED) << id;
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1008).toolTip, "Enables the INT0 pin");
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1108).toolTip, "Selects the digital filter");
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1080).toolTip, "Selects the priority level");

    EXPECT_EQ(Slots(m_page), kInitialRows);
    EXPECT_EQ(m_owner.Rows(), kInitialRows);
    EXPECT_EQ(m_page.m_defaultParams[0], "Priority Level=INT0IC");
    EXPECT_EQ(m_page.m_defaultParams[1], "");
    EXPECT_EQ(m_page.m_strFilePragma[0], "#pragma interrupt int0_isr");
    EXPECT_EQ(m_page.m_strFileFunctionDecl[0], "void int0_isr(void);");
    EXPECT_EQ(m_page.m_strFileFunction[0], "void int0_isr(void){}");
    EXPECT_EQ(m_page.m_strParameterSort, "INT0IC;INTEN.BIT.INT0EN;");
    // The second extra check packs a name, two statements and two comments into one ';'-separated
    // text.
    EXPECT_EQ(m_page.m_extraSettingCheck[1],
              "INT0=Wake-up source;WKPSR.BIT.INT0=0;WKPSR.BIT.INT0=1;//INT0 no wake-up;//INT0 "
              "wakes up");
    EXPECT_EQ(m_owner.m_shown, std::vector<int>{1});
    EXPECT_TRUE(TestDriver::ReadControl(m_page, 1080).visible);
}

TEST_F(InterruptPageTest, ChoicesComposeTheirRegisterBytes)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows statements;
    };
    // Steps run in order and each expects the state left by all earlier steps; for instance, 1070
    // ORs 0x01 into INT0CR and 1075 then gives 0x01 | 0x02 = 0x03, and the second sampling option
    // turns INT0F from 0x02 into 0x02 | 0x10 = 0x12.
    const std::vector<Step> steps = {
        {"a plain statement replaces the register's",
         Click(1009),
         {{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"}, kInitialRows[1], kInitialRows[2]}},
        {"an OR option changes the first assignment and keeps the rest",
         Click(1070),
         {{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"},
          {"INT0CR=0x01,INT0MD=0", "//Rising edge"},
          kInitialRows[2]}},
        {"OR-ed bits stay set",
         Click(1075),
         {{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"},
          {"INT0CR=0x03,INT0MD=0", "//Low level"},
          kInitialRows[2]}},
        {"a whole byte, the first sampling option applied twice on top keeping the filter's "
         "comment",
         Click(1090),
         {{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"},
          {"INT0CR=0x03,INT0MD=0", "//Low level"},
          kInitialRows[2],
          {"INT0F=0x02", "//f8 sampled 3 times"}}},
        {"the second sampling option sets its bit",
         Click(1083),
         {{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"},
          {"INT0CR=0x03,INT0MD=0", "//Low level"},
          kInitialRows[2],
          {"INT0F=0x12", "//Synchronised sampling"}}},
        {"clicking it again changes nothing",
         Click(1083),
         {{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"},
          {"INT0CR=0x03,INT0MD=0", "//Low level"},
          kInitialRows[2],
          {"INT0F=0x12", "//Synchronised sampling"}}},
        {"another filter keeps the bit set",
         Click(1093),
         {{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"},
          {"INT0CR=0x03,INT0MD=0", "//Low level"},
          kInitialRows[2],
          {"INT0F=0x13", "//Synchronised sampling"}}},
        {"an edge that forbids synchronising moves sampling back, clears the bit and shows the "
         "filter's comment again",
         Click(1064),
         {{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"},
          {"INT0CR=0x03,INT0MD=0", "//Low level"},
          kInitialRows[2],
          {"INT0F=0x03", "//f32 sampled 3 times"},
          {"INTF.BIT.INT0PL=1", "//Both edges"}}},
        {"the other edge allows it again",
         Click(1062),
         {{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"},
          {"INT0CR=0x03,INT0MD=0", "//Low level"},
          kInitialRows[2],
          {"INT0F=0x03", "//f32 sampled 3 times"},
          {"INTF.BIT.INT0PL=0", "//One edge"}}},
        {"the list's item names its register text",
         Pick(1080, "Level 3"),
         {{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"},
          {"INT0CR=0x03,INT0MD=0", "//Low level"},
          {"INT0IC=0x03", "//Priority level 3"},
          {"INT0F=0x03", "//f32 sampled 3 times"},
          {"INTF.BIT.INT0PL=0", "//One edge"}}},
    };
    // RunSteps performs each step's action, then calls the lambda, which checks that the page's
    // slots and the owner's list agree with the step.
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Slots(m_page), step.statements);
        EXPECT_EQ(m_owner.Rows(), step.statements);
    });
    // The last change is the list's current row.
    EXPECT_EQ(m_owner.m_currentTexts.back(), "INT0IC=0x03");
}

// m_group5Applied records whether the second sampling option's bit is in force; the edge that
// forbids synchronising resets it to 0.
TEST_F(InterruptPageTest, AnEdgeWithoutSynchronisingDisablesTheSecondSamplingOption)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1083));
    EXPECT_EQ(m_page.m_group5Applied, 1);
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    EXPECT_FALSE(TestDriver::ReadControl(m_page, 1083).enabled);
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1083).check, BST_UNCHECKED);
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1081).check, BST_CHECKED);
    EXPECT_EQ(m_page.m_group5Applied, 0);
    ASSERT_TRUE(TestDriver::Click(m_page, 1062));
    EXPECT_TRUE(TestDriver::ReadControl(m_page, 1083).enabled);
}

// An option takes the first slot that is empty or holds its register or one of the
// register's parts ("INT3F" takes "INT3F.BIT.SMP=0" but never "INT3FE=0x00"), so Config.c
// never writes a register twice.
TEST_F(InterruptPageTest, AnOptionTakesTheSlotOfItsRegistersBits)
{
    // A separate page built from the INT3 block, whose first slot already holds INT3FE, a register
    // whose name starts with INT3F.
    CInterruptPage page;
    Build(page, "INT3");
    const Texts filterOff = {"INT3FE=0x00", "//Filter unit off"};
    struct Step {
        const char* what;
        UserAction action;
        Rows statements;
    };
    const std::vector<Step> steps = {
        {"a bit of the register replaces the same bit",
         Click(1009),
         {filterOff, {"INT3F.BIT.SMP=1", "//Synchronised sampling"}}},
        {"the whole register replaces its bit, not a register whose name goes on",
         Click(1077),
         {filterOff, {"INT3F=0x01", "//f1 sampled 3 times"}}},
        {"the whole register replaces itself",
         Click(1093),
         {filterOff, {"INT3F=0x03", "//f32 sampled 3 times"}}},
        {"a bit is no part of a slot that holds the whole register",
         Click(1008),
         {filterOff,
          {"INT3F=0x03", "//f32 sampled 3 times"},
          {"INT3F.BIT.SMP=0", "//Free-running sampling"}}},
    };
    RunSteps<Step>(page, steps, [&](const Step& step) {
        EXPECT_EQ(Slots(page), step.statements);
        EXPECT_EQ(m_owner.Rows(), step.statements);
    });
}

// Nothing holds INT0F yet, so the OR option starts from zero and lands in the fourth slot, the
// first empty one: 0x00 | 0x10 = 0x10.
TEST_F(InterruptPageTest, AnOperatorOptionForANewRegisterTakesTheFirstFreeSlot)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1083));
    EXPECT_EQ(Slots(m_page), (Rows{kInitialRows[0],
                                   kInitialRows[1],
                                   kInitialRows[2],
                                   {"INT0F=0x10", "//Synchronised sampling"}}));
}

// Picking a list item adds no rule text, only the pin and edge radios do.
TEST_F(InterruptPageTest, CodeRulesFollowTheRadioGroupsOnly)
{
    std::string out;
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "INT0_PIN_OFF()");
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Level 2"));
    out.clear();
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "INT0_PIN_ON()\n\tINT0_BOTH_EDGES()");
    // out is not cleared first, yet only the asm text is expected, so BuildExtraParameter replaces
    // the text rather than appending to it.
    m_page.BuildExtraParameter(out);
    EXPECT_EQ(out, "asm(\"fclr i\")\n\tasm(\"fset i\")\n\t");
}

TEST_F(InterruptPageTest, AnEmptyNameRelistsTheSlotsAndKeepsTheHighlight)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    // With an empty name the owner relists every slot, and the row last changed stays current.
    m_page.RefreshParameterList("");
    EXPECT_EQ(
        m_owner.Rows(),
        (Rows{{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"}, kInitialRows[1], kInitialRows[2]}));
    EXPECT_EQ(m_owner.m_currentTexts, Texts{"INTEN.BIT.INT0EN=1"});
}

TEST_F(InterruptPageTest, RefreshPageReappliesTheListsItem)
{
    // A hand-edited priority line is overwritten when RefreshPage applies the list's selected item
    // again.
    m_page.m_paramLines[2] = "INT0IC=0x07";
    m_page.RefreshPage();
    EXPECT_EQ(Slots(m_page)[2], (Texts{"INT0IC=0x00", "//Interrupt disabled"}));
}

TEST_F(InterruptPageTest, TheSettingsLineHoldsTheFamilysFieldsAndComesBack)
{
    // Sets a non-default choice in several groups so that the saved fields differ from the
    // defaults.
    for (const int id : {1009, 1075, 1093, 1083, 1062})
        ASSERT_TRUE(TestDriver::Click(m_page, id)) << id;
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Level 3"));

    struct Case {
        int secondFamily;
        std::string line;
        Rows restored;
    };
    // With the flag clear the line has 19 fields; with it set it has 13, because groups 1 and 3
    // are left out, so their rows come back with the defaults.
    const std::vector<Case> cases = {
        {0,
         "Interrupt4:0 1 1 0 0 0 1 0 0 0 0 1 0 0 0 0 0 1 3 \n",
         {{"INTEN.BIT.INT0EN=1", "//INT0 pin enabled"},
          {"INT0CR=0x02,INT0MD=0", "//Low level"},
          {"INT0IC=0x03", "//Priority level 3"},
          {"INTF.BIT.INT0PL=0", "//One edge"},
          {"INT0F=0x13", "//Synchronised sampling"}}},
        // Without groups 1 and 3.
        {1,
         "Interrupt4:1 0 0 0 0 1 0 0 0 0 0 1 3 \n",
         {kInitialRows[0],
          kInitialRows[1],
          {"INT0IC=0x03", "//Priority level 3"},
          {"INTF.BIT.INT0PL=0", "//One edge"},
          {"INT0F=0x13", "//Synchronised sampling"}}},
    };
    for (const Case& c : cases) {
        // The flag is changed for this case only and restored when the loop body ends.
        SecondFamily family(c.secondFamily);
        std::string line = m_page.GetSettingsTag(4);
        m_page.SaveSettingsLine(line);
        EXPECT_EQ(line, c.line);

        CInterruptPage restored;
        Build(restored);
        // Other tags come before this page's own tag, including "Interrupt3", so restoring with
        // number 4 must skip them.
        restored.RestoreSettingsLine("Interrupt3:1 1 1\nSeries/Group/PartNo:x\n" + line, 4);
        EXPECT_EQ(Slots(restored), c.restored) << c.secondFamily;
        std::string again = restored.GetSettingsTag(4);
        restored.SaveSettingsLine(again);
        // Saving the restored page must give back the same line, which proves the round trip is
        // lossless.
        EXPECT_EQ(again, c.line);
        // Makes m_page the owner's page 1 again after restored was built, ready for the next case.
        m_owner.m_pages[1] = &m_page;
    }
}

TEST_F(InterruptPageTest, ALineWithoutTheTagLeavesThePageAsItWas)
{
    // The only tag present has another number, so the page keeps its built state.
    m_page.RestoreSettingsLine("Interrupt1:0 1 0 1\n", 4);
    EXPECT_EQ(Slots(m_page), kInitialRows);
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1008).check, BST_CHECKED);
}

TEST_F(InterruptPageTest, AGroupOrListMarkedUnavailableStartsDisabled)
{
    CInterruptPage page;
    // The INT2 block marks several radios and the priority list unavailable.
    Build(page, "INT2");
    for (const int id : {1068, 1070, 1075, 1088, 1080})
        EXPECT_FALSE(TestDriver::ReadControl(page, id).enabled) << id;
    for (const int id : {1008, 1009, 1076})
        EXPECT_TRUE(TestDriver::ReadControl(page, id).enabled) << id;
    // The disabled list applies nothing; the disabled group yields no rule text.
    page.m_paramLines[0] = "INT2IC=0x05";
    page.RefreshPage();
    EXPECT_EQ(page.m_paramLines[0], "INT2IC=0x05");
    std::string out;
    page.BuildExtraComment(out);
    EXPECT_EQ(out, "INT2_PIN_OFF()");
}

} // namespace
