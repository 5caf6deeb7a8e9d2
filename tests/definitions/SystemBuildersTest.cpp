/*
 * Tests the system-page builders by feeding definition lines through ParseDefinition to a builder
 * table and a page. Each test then checks what lands on the page (captions, texts, cell-table
 * entries, default parameter lines) and what the returned BuildRun records (gate state, messages,
 * item lists). The first test runs all four builders against one exact-length line and one
 * over-long line, checking that each reports its own code. The other tests trace one builder each
 * through mixed and repeated keys.
 */
#include "definitions/SystemBuilders.h"

#include "definitions/DefinitionParser.h"
#include "pages/system/InterruptPage.h"
#include "pages/system/KeyInputInterruptPage.h"
#include "pages/system/PortPage.h"
#include "pages/system/WkpPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Texts = std::vector<std::string>;

TEST(SystemBuildersTest, EachBuilderShowsItsOwnOverrunCode)
{
    struct Case {
        const BuilderTable* table;
        std::unique_ptr<CPeripheralPage> page;
        std::string dialog;
        std::string message;
    };
    // Each case pairs a builder table with a fresh page of its kind, a dialog line the builder
    // accepts and the single message it should raise.
    Case cases[] = {
        {&kPortBuilder, std::make_unique<CPortPage>(), "Dialog=port",
         "String Buffer over-run!!!,\n\n1236"},
        {&kInterruptBuilder, std::make_unique<CInterruptPage>(), "Dialog=INT",
         "String Buffer over-run!!!,\n\n1237"},
        {&kKeyInputInterruptBuilder, std::make_unique<CKeyInputInterruptPage>(),
         "Dialog=Key Input Interrupt", "String Buffer over-run!!!,\n\n1238"},
        {&kWkpBuilder, std::make_unique<CWkpPage>(), "Dialog=WKP",
         "String Buffer over-run!!!,\n\n1258"},
    };
    for (Case& c : cases) {
        // "ExtraComment=" is 13 characters, so this line is exactly 2500 long and must be kept
        // whole: 2487 'r' characters.
        const std::string exact = "ExtraComment=" + std::string(2500 - 13, 'r');
        // "ExtraParameter=" is 15 characters plus 2600 'p' characters, 2615 in all. The page keeps
        // 2500 - 15 = 2485 of them, so the line is cut at 2500.
        const std::string over = "ExtraParameter=" + std::string(2600, 'p');
        const BuildRun run = ParseDefinition(*c.table, Lines{c.dialog, exact, over}, "", *c.page);
        // An overrun raises a message but does not close the gate.
        EXPECT_TRUE(run.gateOpen) << c.dialog;
        // Only the over-long line reports; the exact-length one raises nothing, so there is
        // exactly one message.
        EXPECT_EQ(run.messages, Texts{c.message}) << c.dialog;
        EXPECT_EQ(c.page->m_strExtraComment.size(), 2500u - 13) << c.dialog;
        EXPECT_EQ(c.page->m_strExtraParameter, std::string(2500 - 15, 'p')) << c.dialog;
    }
}

TEST(SystemBuildersTest, APortLineGivesThePinItsNameAndItsFourButtons)
{
    CPortPage page;
    // The Label_1 line is not a key this builder handles. The repeated Combobox_1 line adds items
    // rather than replacing them.
    const BuildRun run = ParseDefinition(
        kPortBuilder,
        Lines{"Dialog=PORT", "Radiobox_1=Pin 0;Input;Output", "Checkbox_2=Pull-up for all pins",
              "Combobox_1=Drive;Low;High;;x", "Combobox_1=Drive;Max", "Label_1=not a port key"},
        "P0", page);
    // Row 2 holds the radio line's pieces: caption in column 0, then one choice per column.
    EXPECT_EQ(page.m_dbTable.Get(2, 0), "Pin 0");
    EXPECT_EQ(page.m_dbTable.Get(2, 2), "Output");
    // The line had only three pieces, so there is no column 3.
    EXPECT_FALSE(page.m_dbTable.Has(2, 3));
    EXPECT_EQ(page.m_strRadioboxCaption[1], "Pin 0");
    // The radio texts are padded with empty strings to four entries.
    EXPECT_EQ(page.m_strRadioText[1], (Texts{"Input", "Output", "", ""}));
    EXPECT_EQ(page.m_strCheckboxText[2], "Pull-up for all pins");
    EXPECT_EQ(page.m_strComboboxCaption[1], "Drive");
    // Three items a line, appended, empty ones too; the port builder names no default.
    EXPECT_EQ(run.lists.at(0).texts, (Texts{"Low", "High", "", "Max", "", ""}));
    EXPECT_EQ(page.m_defaultParams[0], "");
    EXPECT_FALSE(page.m_dbTable.Has(6, 0));
    // The port builder names one box, filled with every item in the list.
    EXPECT_EQ(kPortBuilder.boxes.size(), 1u);
    EXPECT_EQ(kPortBuilder.boxes[0].id, 1080);
    EXPECT_EQ(kPortBuilder.boxes[0].mode, FillMode::All);
}

TEST(SystemBuildersTest, TheInterruptListTakesFiveItemsAndNamesItsRegister)
{
    CInterruptPage page;
    // The key is matched as both "ComboBox_1" and "Combobox_1". The Checkbox_1 line is left out of
    // row 6.
    const BuildRun run = ParseDefinition(
        kInterruptBuilder,
        Lines{"Dialog=INT", "Radiobox_4=Filter;a;b;c;d;e;f;g;h", "Label_1=Note",
              "ComboBox_1=Level;L0;L1;;L3;L4;INT0IC=0x00;INT0IC=0x01",
              "Combobox_1=Level;M0;M1;;;;INT1IC=0x00", "Checkbox_1=not an interrupt key"},
        "INT0", page);
    // All eight radio texts are kept, not capped at the four the port page pads to.
    EXPECT_EQ(page.m_strRadioText[4], (Texts{"a", "b", "c", "d", "e", "f", "g", "h"}));
    EXPECT_EQ(page.m_strLabelText[1], "Note");
    EXPECT_EQ(page.m_strComboboxCaption[1], "Level");
    // A later line replaces the five items; each line names the register of its first item.
    EXPECT_EQ(run.lists.at(0).texts, (Texts{"M0", "M1", "", "", ""}));
    // The register name is the text before "=" in the first register piece, so "INT0IC=0x00" gives
    // "INT0IC".
    EXPECT_EQ(page.m_defaultParams[0], "Level=INT0IC");
    EXPECT_EQ(page.m_defaultParams[1], "Level=INT1IC");
    EXPECT_FALSE(page.m_dbTable.Has(6, 0));
    EXPECT_EQ(kInterruptBuilder.boxes[0].mode, FillMode::Refilled);
}

TEST(SystemBuildersTest, TheKeyInputListsShareOneItemList)
{
    CKeyInputInterruptPage page;
    // The dialog name is given in lower case here, and the lists come in reverse order, Combobox_2
    // before ComboBox_1.
    const BuildRun run = ParseDefinition(
        kKeyInputInterruptBuilder,
        Lines{"Dialog=key input interrupt", "Radiobox_1=Pins;K0;K1;K2;K3;K4;K5;K6;K7",
              "Radiobox_3=Both edges", "Combobox_2=Second;e;f;g", "ComboBox_1=First;a;b;c;d"},
        "KI", page);
    EXPECT_EQ(page.m_strRadioboxCaption[1], "Pins");
    EXPECT_EQ(page.m_strRadioText[1].size(), 8u);
    // Line 3 captions the second radio of the first pair, which the page calls group 2.
    EXPECT_EQ(page.m_strRadioText[2], (Texts{"", "Both edges"}));
    // A single-text line sets only the radio text; the group caption stays empty.
    EXPECT_EQ(page.m_strRadioboxCaption[2], "");
    EXPECT_EQ(page.m_strComboboxCaption[2], "Second");
    // List 1 takes the first four texts read, list 2 the next four.
    EXPECT_EQ(run.lists.at(0).texts, (Texts{"e", "f", "g", "", "a", "b", "c", "d"}));
    // The two boxes split the shared list: 1148 takes four texts from the start, 1149 takes four
    // starting at index 4.
    ASSERT_EQ(kKeyInputInterruptBuilder.boxes.size(), 2u);
    EXPECT_EQ(kKeyInputInterruptBuilder.boxes[0].id, 1148);
    EXPECT_EQ(kKeyInputInterruptBuilder.boxes[0].count, 4);
    EXPECT_EQ(kKeyInputInterruptBuilder.boxes[1].id, 1149);
    EXPECT_EQ(kKeyInputInterruptBuilder.boxes[1].first, 4);
}

TEST(SystemBuildersTest, TheWakeUpBuilderReadsNineteenLinesOfTwentyPieces)
{
    CWkpPage page;
    // Builds "Group;p1;...;p24": a caption followed by 24 pieces, more than the twenty the builder
    // keeps.
    std::string pieces = "Group";
    for (int k = 1; k < 25; ++k)
        pieces.append(";p").append(std::to_string(k));
    Lines lines = {"Dialog=wkp", "Radiobox_9=" + pieces, "Radiobox_1=Use;No;Yes;WKPE=0;WKPE=1"};
    while (lines.size() < 19)
        lines.push_back("Peripheral_Heading=line " + std::to_string(lines.size() + 1));
    lines.push_back("Tooltip=line 20");
    ParseDefinition(kWkpBuilder, lines, "WKP", page);
    // Twenty pieces are kept: caption plus p1 to p19 in columns 0 to 19, and nothing in column 20.
    EXPECT_EQ(page.m_dbTable.Get(2, 19), "p19");
    EXPECT_FALSE(page.m_dbTable.Has(2, 20));
    EXPECT_EQ(page.m_strRadioText[9], (Texts{"p1", "p2"}));
    // After two radio texts, the next piece, "p3", has no "=" and is taken whole as the register.
    EXPECT_EQ(page.m_defaultParams[0], "Group=p3");
    EXPECT_EQ(page.m_defaultParams[1], "Use=WKPE");
    EXPECT_EQ(page.m_strHeading, "line 19");
    EXPECT_EQ(page.m_tooltipTexts[0], "");
}

} // namespace
