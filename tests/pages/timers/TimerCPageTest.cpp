/*
 * Tests for the Timer C page, each run on a fixture page built from "TimerCPages.ini" with a clock
 * page attached. The tests act through Perform and Use with clicks, picks and typed text, then
 * check what the owner lists, each control's state read by Read, the settings line and the
 * generated code. Several tests edit the page's m_dbTable row masks (show mask in column 10,
 * enable masks in columns 8 and 9) and then click a mode option (1008, or 1068 then 1070) so the
 * page applies the edited row. OutputPins, CompareRows and CompareLines build or filter the
 * expected rows.
 */
#include "pages/timers/TimerCPage.h"

#include "definitions/TimerBuilders.h"
#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "generate/InitBody.h"
#include "pages/timers/TimerPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "platform/ComboBox.h"
#include "platform/WndSupport.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// A Timer C page as the set-up page leaves it after its entry is selected: built, its
// mode switch run by the builder.
class TimerCPageTest : public TimerPageFixture<CTimerCPage> {
protected:
    // Gives the fixture the builder, the entry caption and the configuration file; the page itself
    // is built in SetUp.
    TimerCPageTest() : TimerPageFixture(BuildTimerCParamList, "Timer C", "TimerCPages.ini") {}

    // The owner is created first, under ASSERT_NO_FATAL_FAILURE, so a failed owner stops SetUp
    // before anything is attached to it; the clock page is in place before Build runs.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CreateOwner());
        UseClockPage("clock", false);
        Build(m_page);
    }

    // The row whose caption is the text.
    int RowOf(const std::string& caption)
    {
        // Searches the table for the caption; tests that depend on the result assert that the
        // returned row is not negative.
        return m_page.m_dbTable.FindRow(caption, 0, m_page.m_dbTable.GetRowCount() - 1);
    }

    // 'S' or 'H' for each window.
    std::string Visible(const std::vector<int>& ids)
    {
        // One character per id, in the order given, so {1062, 1064, 1153} with only 1062 hidden
        // reads "HSS".
        std::string text;
        for (int id : ids)
            text += Read(id).visible ? 'S' : 'H';
        return text;
    }

    // A show mask given to the mode row, the windows it must leave shown ('S') or hidden
    // ('H'), and what the case is.
    struct ShowMaskCase {
        const char* what;
        // Written into column 10 of the "Timer C Mode" row before the mode switch is clicked.
        std::string mask;
        std::vector<int> ids;
        // One 'S' or 'H' per entry of ids, compared with what Visible returns.
        std::string visible;
    };

    // Each case's mask applied by clicking the mode switch; with `from`, that mask is
    // applied first, so that each case starts from the same page.
    void ExpectShownAfterMasks(const std::vector<ShowMaskCase>& cases,
                               const std::optional<std::string>& from = std::nullopt)
    {
        // The mode row holds the show mask in column 10; the whole helper stops if the caption is
        // missing.
        const int head = RowOf("Timer C Mode");
        ASSERT_GE(head, 0);
        for (const ShowMaskCase& c : cases) {
            // A short mask leaves the positions it does not reach as they were, so without `from`
            // each case starts from what the previous case left.
            if (from) {
                m_page.m_dbTable.Set(head, 10, *from);
                ASSERT_TRUE(Perform(m_page, Click(1008)));
            }
            m_page.m_dbTable.Set(head, 10, c.mask);
            // Clicking the first mode option runs the switch's handler, which is what applies the
            // mask just written.
            ASSERT_TRUE(Perform(m_page, Click(1008)));
            EXPECT_EQ(Visible(c.ids), c.visible) << c.what;
        }
    }

    // A second page built from the block and given the saved line saves it again byte for
    // byte and holds the statements this page holds.
    void ExpectRestoredAlike(const std::string& saved)
    {
        // The second page takes slot 1 of the owner before it is built, and stays there because
        // m_restored is a fixture member.
        m_owner.m_pages[1] = &m_restored;
        BuildTimerCParamList(m_restored, m_group.ConfigurationIndex("Timer C"), m_owner);
        m_restored.RestoreSettingsLine(saved);
        // The line must round-trip exactly, and the restored page must hold the same statement
        // slots as m_page.
        EXPECT_EQ(SettingsLine(m_restored), saved);
        EXPECT_EQ(Slots(m_restored), Slots(m_page));
    }

    // An ASSERT here returns only from Use, not from the calling test; the action's id and text
    // name the step that failed.
    void Use(const std::vector<UserAction>& actions)
    {
        for (const UserAction& action : actions)
            ASSERT_TRUE(Perform(m_page, action)) << action.id << " " << action.text;
    }

    // Kept as a member so it outlives ExpectRestoredAlike while the owner still points to it in
    // slot 1.
    CTimerCPage m_restored;
};

// One user step: its description, the action performed, and the rows the owner must list after it.
struct Step {
    std::string what;
    UserAction action;
    Rows listed;
};

// Statement and comment pairs, as the owner lists them, shared by the expected rows below.
const Texts kMod0 = {"TCC1.BIT.MOD=0", "//Input capture mode"};
const Texts kMod1 = {"TCC1.BIT.MOD=1", "//Output compare mode"};
const Texts kEdge = {"TCC0.BIT.EDG=0", "//Captures on the rising edge"};
const Texts kSource = {"TCC0.BIT.CKS=0", "//Count source f1"};
const Texts kFilter = {"TCC0.BIT.DF=0", "//No digital filter"};
const Texts kCapture = {"TCC1.BIT.SRC=0", "//Captures the TCIN pin"};
const Texts kClear = {"TCC1.BIT.CCLR=0", "//Counter runs free"};
const Texts kLevel = {"TCOUT.BIT.LVL=0", "//Outputs start low"};
const Texts kAction = {"TCOUT.BIT.ACT1=0", "//Compare 1 toggles the output"};
const Texts kOut0 = {"TCOUT.BIT.OUT0=0", "//Compare 0 keeps the output"};
const Texts kOut1 = {"TCOUT.BIT.OUT1=0", "//Compare 1 keeps the output"};

// One row per character; '1' enables the pin and any other character disables it, so "100010"
// gives OE0=1 and OE4=1 and the rest 0.
Rows OutputPins(const std::string& states)
{
    Rows rows;
    for (std::size_t i = 0; i < states.size(); ++i) {
        // The index of the character is the pin number written into both the statement and its
        // comment.
        const bool on = states[i] == '1';
        rows.push_back(
            {"TCOUT.BIT.OE" + std::to_string(i) + (on ? "=1" : "=0"),
             "//TCOUT" + std::to_string(i) + (on ? " output enabled" : " output disabled")});
    }
    return rows;
}

// The compare layout's rows with the two compare lines and the pins given.
Rows CompareRows(const Texts& tm0, const Texts& tm1, const std::string& pins = "000000",
                 const Texts& source = {"TCC0.BIT.CKS=3", "//Count source fC32"})
{
    // The order the compare layout lists its rows in, with the pin rows always last; the fC32
    // source is the default because most steps run after fC32 is picked.
    Rows rows = {kMod1, kClear, kLevel, kAction, source, kOut0, kOut1, tm0, tm1};
    for (const Texts& pin : OutputPins(pins))
        rows.push_back(pin);
    return rows;
}

TEST_F(TimerCPageTest, AFreshPageIsUnusedWithOnlyItsSwitchEnabled)
{
    // The mode switch's first option disables every control and shows the capture layout.
    EXPECT_EQ(m_owner.Rows(), Rows{});
    // A page not yet put to use reports no function texts; CodeRulesAndTheGeneratedBlock sees 1
    // once compare is set up.
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    // Every control but the mode switch is disabled, so none of them lists a line.
    for (int id : {1062, 1068, 1080, 1086, 1208, 1223, 1041})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_TRUE(Read(1009).enabled);
    // The first six ids belong to the capture layout and are shown; the eight compare-layout ids
    // are hidden.
    EXPECT_EQ(Visible({1153, 1062, 1154, 1068, 1183, 1209, 1285, 1223, 1302, 1202, 1041, 1151, 1155,
                       1172}),
              "SSSSSSHHHHHHHH");
    EXPECT_EQ(Read(1080).items, (Texts{"f1", "f8", "f32", "fC32", "fRING"}));
    EXPECT_EQ(Read(1223).items, (Texts{"0", "FF", "1000", "FFFF"}));
    // The first preset, 8000, is the text box 1B starts with, which is why compare rows show
    // TM1=0x8000 until 1302 is typed into.
    EXPECT_EQ(Read(1302).items, (Texts{"8000", "FFFF", "10"}));
    EXPECT_EQ(Read(1202).text, "Output Pins");
    EXPECT_EQ(Read(1325).text, "TCOUT4");
    EXPECT_EQ(Read(1190).text, "Compare 0:");
    EXPECT_EQ(Read(1194).text, "0x");
    EXPECT_EQ(Read(1223).toolTip, "Compare values in hexadecimal, each unlike the other");
    EXPECT_EQ(Read(1326).toolTip, "Pins the timer drives");
    // The last two fields are the compare boxes' texts: box 1A empty, then box 1B's 8000.
    EXPECT_EQ(SettingsLine(m_page),
              "TimerC:1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 8000 \n");
    EXPECT_GT(SavePageScreenshot(m_page, "TimerC-unused", "timers"), 1);
    // A second screenshot is taken after the first click puts the page to use in its capture
    // layout.
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_GT(SavePageScreenshot(m_page, "TimerC-capture", "timers"), 1);
}

TEST_F(TimerCPageTest, TheUserSetsUpCaptureThenCompare)
{
    // Steps run in order, each from the state the last one left. When "10" is typed into 1223, box
    // 1B still holds the 10 from its own step, so both lines turn NULL; typing "11" makes both
    // valid again.
    const std::vector<Step> steps = {
        {"used: the third group's capture layout, its registers listed",
         Click(1009),
         {kEdge, kMod0, kSource, kFilter, kCapture}},
        {"the falling edge",
         Click(1064),
         {{"TCC0.BIT.EDG=1", "//Captures on the falling edge"}, kMod0, kSource, kFilter, kCapture}},
        {"a filter writes two registers, the second stored but named by no control",
         Pick(1086, "f8 three times"),
         {{"TCC0.BIT.EDG=1", "//Captures on the falling edge"},
          kMod0,
          kSource,
          {"TCC0.BIT.DF=1", "//Digital filter on"},
          kCapture}},
        {"compare: the compare layout with both compare values", Click(1070),
         CompareRows({"TM0=0x0", "//Compare 0 value"}, {"TM1=0x8000", "//Compare 1 value"},
                     "000000", kSource)},
        {"item 4 of the count source: columns 12 and 13 with the comment of column 19",
         Pick(1080, "fC32"),
         CompareRows({"TM0=0x0", "//Compare 0 value"}, {"TM1=0x8000", "//Compare 1 value"})},
        {"box 1B holds 10", Type(1302, "10"),
         CompareRows({"TM0=0x0", "//Compare 0 value"}, {"TM1=0x10", "//Compare 1 value"})},
        {"1f as typed", Type(1223, "1f"),
         CompareRows({"TM0=0x1f", "//Compare 0 value"}, {"TM1=0x10", "//Compare 1 value"})},
        {"blanks around it are dropped, the case kept", Type(1223, " 1F "),
         CompareRows({"TM0=0x1F", "//Compare 0 value"}, {"TM1=0x10", "//Compare 1 value"})},
        {"equal to its partner: both boxes NULL", Type(1223, "10"),
         CompareRows({"TM0=NULL", "//TM0 equals TM1"}, {"TM1=NULL", "//TM1 equals TM0"})},
        {"11 makes both valid again", Type(1223, "11"),
         CompareRows({"TM0=0x11", "//Compare 0 value"}, {"TM1=0x10", "//Compare 1 value"})},
        {"0x is no hexadecimal digit", Type(1223, "0x20"),
         CompareRows({"TM0=NULL", "//TM0 below 0 or not hexadecimal"},
                     {"TM1=0x10", "//Compare 1 value"})},
        {"nine digits are wider than the register", Type(1223, "123456789"),
         CompareRows({"TM0=INVALID_MAX", "//TM0 above 0xFFFF"}, {"TM1=0x10", "//Compare 1 value"})},
        {"typed one by one: the 20th character makes the text more than the box takes",
         Type(1223, "00000000000000000001"),
         CompareRows({"TM0=NULL", "//TM0 below 0 or not hexadecimal"},
                     {"TM1=0x10", "//Compare 1 value"})},
        {"an empty box with a minimum of 0", Type(1223, ""),
         CompareRows({"TM0=NULL", "//TM0 below 0 or not hexadecimal"},
                     {"TM1=0x10", "//Compare 1 value"})},
        {"a preset", Pick(1223, "FFFF"),
         CompareRows({"TM0=0xFFFF", "//Compare 0 value"}, {"TM1=0x10", "//Compare 1 value"})},
        {"a check box writes its checked text first", Click(1041),
         CompareRows({"TM0=0xFFFF", "//Compare 0 value"}, {"TM1=0x10", "//Compare 1 value"},
                     "100000")},
        {"and its cleared text", Click(1325),
         CompareRows({"TM0=0xFFFF", "//Compare 0 value"}, {"TM1=0x10", "//Compare 1 value"},
                     "100010")},
    };
    // After each action the owner's full list must equal the step's rows, in order.
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // Item 5 writes columns 14 and 15 with the comment of column 20; its second register
    // keeps the slot the list's second texts hold.
    const Rows before = AllSlots(m_page);
    // Picking fRING must change exactly two slots; the snapshot taken before it lets every other
    // slot be checked unchanged.
    ASSERT_TRUE(Perform(m_page, Pick(1080, "fRING")));
    Rows expected = before;
    for (Texts& slot : expected) {
        // Only the count-source slot and the FSEL slot are replaced in the expected copy.
        if (slot[0].starts_with("TCC0.BIT.CKS="))
            slot = {"TCC0.BIT.CKS=3", "//Count source fRING"};
        if (slot[0].starts_with("TCC0.BIT.FSEL="))
            slot = {"TCC0.BIT.FSEL=1", "//Count source fRING"};
    }
    EXPECT_EQ(AllSlots(m_page), expected);
}

TEST_F(TimerCPageTest, ShowMasksDecideThePairFramesAndTheBlockFrameFromAllTheirMembers)
{
    // The cases run one after another with no starting mask. Positions 0 and 1 are the first radio
    // pair, 13 a list, 15 and 16 the value boxes, and 17 to 22 the check boxes; 'x' pads positions
    // a case does not look at. For example, 17 x's then "HHSHHH" leaves only 1323 shown, and that
    // alone keeps frame 1202 shown.
    ExpectShownAfterMasks({
        {"H, S hides 1062, shows 1064 and its frame", "HS", {1062, 1064, 1153}, "HSS"},
        {"H, H hides all three", "HH", {1062, 1064, 1153}, "HHH"},
        {"S, S shows them again", "SS", {1062, 1064, 1153}, "SSS"},
        {"H and another character hides 1062 alone", "Hx", {1062, 1064, 1153}, "HSS"},
        {"any check box shown shows the block's frame",
         std::string(17, 'x') + "HHSHHH",
         {1041, 1323, 1202},
         "HSS"},
        {"six H hide it", std::string(17, 'x') + "HHHHHH", {1041, 1323, 1202}, "HHH"},
        {"a value box shown shows the boxes' frame and its labels",
         std::string(15, 'x') + "HS",
         {1223, 1190, 1192, 1302, 1193, 1194, 1285},
         "HHHSSSS"},
        {"both hidden hide it", std::string(15, 'x') + "HH", {1223, 1302, 1285}, "HHH"},
        {"a list goes with its frame", std::string(13, 'x') + "S", {1319, 1320}, "SS"},
    });
    // Twenty-three characters reach every position the cases above use, up to 22.
    const int head = RowOf("Timer C Mode");
    // The mode switch is never hidden.
    m_page.m_dbTable.Set(head, 10, std::string(23, 'H'));
    ASSERT_TRUE(Perform(m_page, Click(1008)));
    // Even with every position hidden, both mode options and their frame 1152 stay shown.
    EXPECT_EQ(Visible({1008, 1009, 1152}), "SSS");
}

// A show mask shorter than the page's positions leaves the controls of the missing ones as
// they are, so a frame around them stays: "H" alone is no pair of 'H'.
TEST_F(TimerCPageTest, AShortShowMaskLeavesTheMissingPositionsAndTheirFrames)
{
    // Each case first applies an all-'S' mask, so it starts with everything shown and only its own
    // 'H' characters take effect.
    ExpectShownAfterMasks(
        {
            {"a mask of one 'H' hides 1062 alone", "H", {1062, 1064, 1153}, "HSS"},
            {"a mask ending within the value boxes hides box 1A alone",
             std::string(15, 'x') + "H",
             {1223, 1190, 1192, 1302, 1193, 1194, 1285},
             "HHHSSSS"},
            {"a mask ending within the check boxes hides the first two alone",
             std::string(17, 'x') + "HH",
             {1041, 1198, 1323, 1324, 1325, 1326, 1202},
             "HHSSSSS"},
        },
        std::string(23, 'S'));
}

TEST_F(TimerCPageTest, AZeroInTheEnableMaskResetsItsPositionAlone)
{
    // The second radio pair is moved onto 1064 so that the reset is visible.
    Use({Click(1009), Click(1064)});
    const int head = RowOf("Timer C Mode");
    // Enable mask "10": position 0 keeps the first pair enabled; the 0 at position 1 returns the
    // pair to 1062 and disables 1064.
    m_page.m_dbTable.Set(head, 8, "10");
    ASSERT_TRUE(Perform(m_page, Click(1008)));
    EXPECT_EQ(Read(1062).check, BST_CHECKED);
    EXPECT_EQ(Read(1064).check, BST_UNCHECKED);
    EXPECT_TRUE(Read(1062).enabled);
    EXPECT_FALSE(Read(1064).enabled);
    // Used again while the third group has no option checked: the layout stays.
    Use({Click(1009)});
    // Unchecked directly, without a click, so no handler runs and the third group is left with no
    // option checked.
    m_page.CheckDlgButton(1068, BST_UNCHECKED);
    const std::string before = Visible({1062, 1223, 1041, 1086});
    ASSERT_TRUE(Perform(m_page, Click(1008)));
    // The show mask is emptied after switching off, so any layout change on the next click would
    // come from the third group's state alone.
    m_page.m_dbTable.Set(head, 10, "");
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_EQ(Visible({1062, 1223, 1041, 1086}), before);
}

TEST_F(TimerCPageTest, ASavedLineRestoresInFieldOrderAndSavesAgainByteForByte)
{
    // Twenty-five fields: 12 radio fields, 5 list selections (2 0 1 3 0), 6 check boxes (1 0 0 0 1
    // 0), then the two compare texts FF and 1A.
    const std::string line = "TimerC:1 0 0 1 1 0 1 0 0 1 1 0 2 0 1 3 0 1 0 0 0 1 0 FF 1A \n";
    m_page.RestoreSettingsLine(line);
    std::string checked;
    // The ids list the radios and then the check boxes, skipping the list fields between them in
    // the line, so the expected string is the first twelve radio fields followed by the six check
    // fields.
    for (int id : {1008, 1009, 1062, 1064, 1068, 1070, 1076, 1077, 1081, 1083, 1095, 1096, 1041,
                   1198, 1323, 1324, 1325, 1326})
        checked += Read(id).check == BST_CHECKED ? '1' : '0';
    // Radio fields "100110100110" followed by check fields "100010", as read from the line.
    EXPECT_EQ(checked, "100110100110100010");
    std::vector<int> items;
    for (int id : {1080, 1086, 1208, 1319, 1321})
        items.push_back(Read(id).selection);
    EXPECT_EQ(items, (std::vector<int>{2, 0, 1, 3, 0}));
    EXPECT_EQ(Read(1223).text, "FF");
    EXPECT_EQ(Read(1302).text, "1A");
    EXPECT_EQ(SettingsLine(m_page), line);

    // A line the page saved in compare mode comes back with the same statements.
    Use({Click(1009), Click(1070), Pick(1321, "Toggle"), Type(1223, "abc"), Click(1198)});
    const std::string saved = SettingsLine(m_page);
    EXPECT_EQ(saved, "TimerC:0 1 1 0 0 1 1 0 1 0 1 0 2 0 0 0 3 0 1 0 0 0 0 abc 8000 \n");
    ExpectRestoredAlike(saved);
}

TEST_F(TimerCPageTest, CodeRulesAndTheGeneratedBlock)
{
    std::string rules;
    // Before the page is used, no rules are produced.
    m_page.BuildExtraComment(rules);
    EXPECT_EQ(rules, "");
    Use({Click(1009), Click(1070), Type(1302, "10"), Type(1223, "1f"), Click(1041)});
    m_page.BuildExtraComment(rules);
    EXPECT_EQ(rules, "//Timer C compares\n\t//Output pins set\n//Output pins set\n\t//Compare "
                     "registers set");
    // Setting up compare mode turns the function texts on.
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    EXPECT_GT(SavePageScreenshot(m_page, "TimerC", "timers"), 1);
    // The Timer C entry of InitBlockKinds supplies the parts the section below is built from.
    const auto kind =
        std::find_if(InitBlockKinds().begin(), InitBlockKinds().end(),
                     [](const InitBlockKind& k) { return k.type == PageType::TimerC; });
    // The sorted registers first, the hidden capture edge left out; the rules as comments.
    EXPECT_EQ(BuildPageSection(m_page, kind->parts),
              "\n\n\t//**************************************\n"
              "\t// Timer C\n"
              "\t//**************************************\n"
              "\t//Timer C compares\n"
              "\t//Output pins set\n"
              "//Output pins set\n"
              "\t//Compare registers set\n\n"
              "\tTCC1.BIT.MOD=1;                          //Output compare mode\n"
              "\tTCC0.BIT.CKS=0;                          //Count source f1\n"
              "\tTM0=0x1f;                                //Compare 0 value\n"
              "\tTM1=0x10;                                //Compare 1 value\n"
              "\tTCC1.BIT.CCLR=0;                         //Counter runs free\n"
              "\tTCOUT.BIT.LVL=0;                         //Outputs start low\n"
              "\tTCOUT.BIT.ACT1=0;                        //Compare 1 toggles the output\n"
              "\tTCOUT.BIT.OUT0=0;                        //Compare 0 keeps the output\n"
              "\tTCOUT.BIT.OUT1=0;                        //Compare 1 keeps the output\n"
              "\tTCOUT.BIT.OE0=1;                         //TCOUT0 output enabled\n"
              "\tTCOUT.BIT.OE1=0;                         //TCOUT1 output disabled\n"
              "\tTCOUT.BIT.OE2=0;                         //TCOUT2 output disabled\n"
              "\tTCOUT.BIT.OE3=0;                         //TCOUT3 output disabled\n"
              "\tTCOUT.BIT.OE4=0;                         //TCOUT4 output disabled\n"
              "\tTCOUT.BIT.OE5=0;                         //TCOUT5 output disabled\n"
              "\tTCC0.BIT.TCSTART=1;                      //Timer C starts\n"
              "\t");
}

TEST_F(TimerCPageTest, TheValidatorReportsTheCompareBoxesMarkersByTheBlocksErrorLines)
{
    // A fresh table and counter on each call, so errors from an earlier call never carry over;
    // rows with an empty code column are skipped.
    const auto errors = [&] {
        CCellTable table(kErrorTableRows, kErrorTableColumns);
        int counter = 0;
        CollectPageErrors(ValidatorOf(PageType::TimerC), m_page, table, counter);
        Texts codes;
        for (int r = 0; r < table.GetRowCount(); ++r)
            if (!table.Get(r, 0).empty())
                codes.push_back(table.Get(r, 0) + " " + table.Get(r, 1));
        return codes;
    };
    Use({Click(1009), Click(1070), Type(1302, "10")});
    EXPECT_EQ(errors(), Texts{});
    // Box 1A typed as 10 equals box 1B's 10, so both boxes report an error.
    Use({Type(1223, "10")});
    EXPECT_EQ(errors(), (Texts{"E340 No compare 0 value given or it equals compare 1",
                               "E341 No compare 1 value given or it equals compare 0"}));
    // 10000 hexadecimal is above FFFF, so only box 0 reports the maximum; the pair is no longer
    // equal.
    Use({Type(1223, "10000")});
    EXPECT_EQ(errors(), (Texts{"E360 Compare value 0 is above the maximum"}));
    // In the capture layout the boxes are disabled: their lines are not examined.
    Use({Click(1068)});
    EXPECT_EQ(errors(), Texts{});
}

TEST_F(TimerCPageTest, ClosingABoxsListComputesThatBoxAlone)
{
    // Leaves TM0=0x20 and TM1=0x10 in the page's lines.
    Use({Click(1009), Click(1070), Type(1302, "10"), Type(1223, "20")});
    // A line the box's partner would change if it computed again.
    const auto slot = std::find(m_page.m_paramLines.begin(), m_page.m_paramLines.end(), "TM0=0x20");
    ASSERT_NE(slot, m_page.m_paramLines.end());
    *slot = "TM0=0x99";
    // The text is set without typing, so only the close-up notification below reaches the page.
    m_page.SetDlgItemText(1302, "30");
    NotifyParent(m_page.GetDlgItem(1302)->GetSafeHwnd(), WM_COMMAND, CBN_CLOSEUP);
    // Runs the posted notification before the lines are checked.
    TestDriver::ProcessEvents();
    EXPECT_EQ(*slot, "TM0=0x99");
    EXPECT_NE(std::find(m_page.m_paramLines.begin(), m_page.m_paramLines.end(), "TM1=0x30"),
              m_page.m_paramLines.end());
    // Its edit computes both.
    Use({Type(1302, "31")});
    EXPECT_EQ(*slot, "TM0=0x20");
}

TEST_F(TimerCPageTest, TheStartFlagsAndTheFirstChecksOfAFreshWindow)
{
    // The window is destroyed so that Create below builds the controls afresh from the edited
    // flags.
    m_page.DestroyWindow();
    const struct {
        const char* caption;
        int column;
        const char* flags;
    } flags[] = {{"Timer C Mode", 7, "01"},
                 {"Capture Edge", 7, "10"},
                 {"Count Source", 21, "0"},
                 {"Compare Values", 7, "10"},
                 {"Output Pins", 31, "101111"}};
    // Each row's flag characters go to its own column: 7 for three of the rows, 21 for the count
    // source and 31 for the output pins.
    for (const auto& flag : flags)
        m_page.m_dbTable.Set(RowOf(flag.caption), flag.column, flag.flags);
    // The owner's control 1021 is the parent window.
    ASSERT_TRUE(m_page.Create(m_owner.GetDlgItem(1021)));
    std::string enabled;
    std::string checked;
    for (int id :
         {1008, 1009, 1062, 1064, 1068, 1070, 1095, 1080, 1086, 1223, 1302, 1041, 1198, 1323}) {
        enabled += Read(id).enabled ? '1' : '0';
        checked += Read(id).check == BST_CHECKED ? '1' : '0';
    }
    // Read off the flags: "01" makes 1008 disabled and 1009 enabled, Capture Edge's "10" gives
    // 1062 on and 1064 off, Count Source's "0" disables 1080, Compare Values' "10" gives 1223 on
    // and 1302 off, and the pins' "101111" gives 1041 on, 1198 off, 1323 on.
    EXPECT_EQ(enabled, "01101110110101");
    // Only the first radio of the mode switch and of the second group.
    EXPECT_EQ(checked, "10100000000000");
}

TEST_F(TimerCPageTest, TheModeSwitchOpensAndClosesThePanelOnceItIsFilledForThePage)
{
    // A two-level panel is opened, and m_panelForPage marks it as filled for this page.
    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_panelForPage = true;
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    // The panel reads 1 once the page is put to use.
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 1);
    ASSERT_TRUE(Perform(m_page, Click(1008)));
    // Switching the page off brings the panel back to 0 and clears the function texts.
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 0);
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
}

TEST_F(TimerCPageTest, AZeroPutsAValueBoxOnItsFirstPresetAndAListOnItsFirstItem)
{
    // Each control is moved off its first value before the page is switched off, so the reset
    // shows on every one of them.
    Use({Click(1009), Click(1070), Type(1223, "abc"), Pick(1319, "High"), Click(1041),
         Click(1008)});
    // The value box goes back to its first preset "0" as both its text and its selection.
    EXPECT_EQ(Read(1223).text, "0");
    EXPECT_EQ(Read(1223).selection, 0);
    EXPECT_EQ(Read(1319).selection, 0);
    EXPECT_EQ(Read(1041).check, BST_UNCHECKED);
    EXPECT_FALSE(Read(1223).enabled);
    // Nothing is listed, but the compare box keeps the line it had: a disabled box
    // computes nothing.
    EXPECT_EQ(m_owner.Rows(), Rows{});
    // The line computed from "abc" while the box was enabled is still held.
    EXPECT_NE(std::find(m_page.m_paramLines.begin(), m_page.m_paramLines.end(), "TM0=0xabc"),
              m_page.m_paramLines.end());
}

// The compare lines the parameter list shows.
Rows CompareLines(const Rows& listed)
{
    // Keeps rows whose statement starts with "TM", in listed order, so front() is TM0's line
    // whenever it is listed.
    Rows lines;
    for (const Texts& row : listed)
        if (row[0].starts_with("TM"))
            lines.push_back(row);
    return lines;
}

TEST_F(TimerCPageTest, ARestoredCompareTextComputesItsOwnBoxAlone)
{
    // The groups' handlers compute both boxes from the texts they hold (30 and 20); box
    // 1A's restored 10 is then judged against box 1B's 20, box 1B's 10 against it.
    Use({Click(1009), Click(1070), Type(1302, "20"), Type(1223, "30")});
    // Both compare texts are restored as 10.
    m_page.RestoreSettingsLine("TimerC:0 1 1 0 0 1 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 10 10 \n");
    EXPECT_EQ(CompareLines(m_owner.Rows()),
              (Rows{{"TM0=0x10", "//Compare 0 value"}, {"TM1=NULL", "//TM1 equals TM0"}}));
    // The page's refresh after the restore runs the masks, which compute both.
    m_page.RefreshPage();
    EXPECT_EQ(CompareLines(m_owner.Rows()),
              (Rows{{"TM0=NULL", "//TM0 equals TM1"}, {"TM1=NULL", "//TM1 equals TM0"}}));
}

TEST_F(TimerCPageTest, EitherCompareBoxEnabledListsBothCompareLines)
{
    Use({Click(1009), Click(1070), Type(1223, "5")});
    // Column 9 of the "Function" row is an enable mask; position 15 is box 1A.
    const int function = RowOf("Function");
    std::string mask = m_page.m_dbTable.Get(function, 9);
    mask[15] = '0';
    m_page.m_dbTable.Set(function, 9, mask);
    // Clicking capture and then compare makes the page apply the edited mask.
    Use({Click(1068), Click(1070)});
    EXPECT_FALSE(Read(1223).enabled);
    EXPECT_TRUE(Read(1302).enabled);
    // Box 1A keeps the line it had while it was enabled.
    EXPECT_EQ(CompareLines(m_owner.Rows()),
              (Rows{{"TM0=0x5", "//Compare 0 value"}, {"TM1=0x8000", "//Compare 1 value"}}));
}

TEST_F(TimerCPageTest, AnEmptyCompareTextKeepsTheFieldsAfterItInPlace)
{
    // An empty box 1A is saved as an empty field.
    Use({Click(1009), Click(1070), Type(1223, "")});
    const std::string saved = SettingsLine(m_page);
    // The empty field still takes its place, leaving two spaces before 8000, so box 1B's text
    // stays the last field.
    EXPECT_EQ(saved, "TimerC:0 1 1 0 0 1 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0  8000 \n");
    ExpectRestoredAlike(saved);
    EXPECT_EQ(TestDriver::ReadControl(m_restored, 1223).text, "");
    EXPECT_EQ(TestDriver::ReadControl(m_restored, 1302).text, "8000");
}

TEST_F(TimerCPageTest, TheBlockAndTheCompareBoxesRulesFollowAnyOfTheirControls)
{
    // Sets the rule text and builds into a fresh string, so the result holds only this rule text's
    // output.
    const auto rules = [&](const std::string& extraComment) {
        m_page.m_strExtraComment = extraComment;
        std::string out;
        m_page.BuildExtraComment(out);
        return out;
    };
    // Two plain items and two items whose conditions name a radio group together with a box or a
    // check box.
    const std::string boxAndBlock =
        "ComboEditbox_1=y;Checkbox_1=x;"
        "Radiobox_1,ComboEditbox_1(7)=off,on;Radiobox_1,Checkbox_1(7)=off,set";
    // Everything but the mode switch disabled: the rules and their conditions fail.
    EXPECT_EQ(rules(boxAndBlock), "");
    // With compare chosen, every item of the rule text produces its output.
    Use({Click(1009), Click(1070)});
    EXPECT_EQ(rules(boxAndBlock), "y\n\tx\nx\n\ton\n\tset");
    // One compare box and one check box enabled still count.
    const int function = RowOf("Function");
    std::string mask = m_page.m_dbTable.Get(function, 9);
    // Positions 15 to 22 become "01000010": box 1A off, box 1B on, and among the check boxes only
    // 1325, at position 21, enabled.
    mask.replace(15, 8, "01000010");
    m_page.m_dbTable.Set(function, 9, mask);
    Use({Click(1068), Click(1070)});
    EXPECT_FALSE(Read(1223).enabled);
    EXPECT_TRUE(Read(1302).enabled);
    EXPECT_TRUE(Read(1325).enabled);
    EXPECT_FALSE(Read(1326).enabled);
    EXPECT_EQ(rules(boxAndBlock), "y\n\tx\nx\n\ton\n\tset");
    // With both boxes and all six check boxes disabled, nothing is produced again.
    mask.replace(15, 8, "00000000");
    m_page.m_dbTable.Set(function, 9, mask);
    Use({Click(1068), Click(1070)});
    EXPECT_EQ(rules(boxAndBlock), "");

    // Sixty-five items are evaluated, the sixty-sixth is not.
    std::string items;
    // Sixty-four Unknown_1 items produce nothing, so any output comes from the item that follows
    // them.
    for (int i = 0; i < 64; ++i)
        items += "Unknown_1=a;";
    // The Radiobox_3 item is the sixty-fifth and still evaluated.
    EXPECT_EQ(rules(items + "Radiobox_3=first,second"), "second");
    // One more Unknown_1 item pushes Radiobox_3 to sixty-sixth, and the output is empty.
    EXPECT_EQ(rules(items + "Unknown_1=a;Radiobox_3=first,second"), "");
}

TEST_F(TimerCPageTest, AListAsPartnerGivesItsSelectedText)
{
    Use({Click(1009), Click(1070)});
    const int boxes = RowOf("Compare Values");
    // Column 10 of the "Compare Values" row names list 1319 as box 1A's partner.
    m_page.m_dbTable.Set(boxes, 10, "Combobox_4");
    auto* list = dynamic_cast<CComboBox*>(m_page.GetDlgItem(1319));
    ASSERT_NE(list, nullptr);
    // Added so that " 1F " can be picked as an item of the list.
    list->AddString(" 1F ");
    const struct {
        std::string item;
        std::string typed;
        Texts line;
    } cases[] = {
        {" 1F ", "1f", {"TM0=NULL", "//TM0 equals TM1"}},
        {" 1F ", "20", {"TM0=0x20", "//Compare 0 value"}},
        {"Toggle", "1f", {"TM0=0x1f", "//Compare 0 value"}},
    };
    for (const auto& c : cases) {
        Use({Pick(1319, c.item), Type(1223, c.typed)});
        EXPECT_EQ(CompareLines(m_owner.Rows()).front(), c.line) << c.item << " " << c.typed;
    }
    // The partner is named case-sensitively: another spelling names none.
    m_page.m_dbTable.Set(boxes, 10, "combobox_4");
    Use({Pick(1319, " 1F "), Type(1223, "1f")});
    EXPECT_EQ(CompareLines(m_owner.Rows()).front(), (Texts{"TM0=0x1f", "//Compare 0 value"}));
}

TEST_F(TimerCPageTest, EachControlShowsItsTooltipText)
{
    const Texts tips = {"Uses the timer with its interrupt or not at all",
                        "Edge the capture takes",
                        "Captures or compares",
                        "When the counter is cleared",
                        "Level the outputs start at",
                        "What compare 1 does to its output",
                        "Clock the timer counts",
                        "Filters the capture input",
                        "Signal the timer captures",
                        "What compare 0 does to its output",
                        "What compare 1 does to its output",
                        "Compare values in hexadecimal, each unlike the other",
                        "Pins the timer drives"};
    // Entry i holds the ids that must all show tips[i]; the radio pairs and the compare boxes each
    // share one text.
    const std::vector<std::vector<int>> controls = {{1008, 1009},
                                                    {1062, 1064},
                                                    {1068, 1070},
                                                    {1076, 1077},
                                                    {1081, 1083},
                                                    {1095, 1096},
                                                    {1080},
                                                    {1086},
                                                    {1208},
                                                    {1319},
                                                    {1321},
                                                    {1223, 1302},
                                                    {1041, 1198, 1323, 1324, 1325, 1326}};
    // Every id in a group is checked against that group's tip, and the failing id is reported.
    for (std::size_t text = 0; text < controls.size(); ++text)
        for (int id : controls[text])
            EXPECT_EQ(Read(id).toolTip, tips[text]) << id;
}

} // namespace
