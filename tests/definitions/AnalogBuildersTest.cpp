/*
 * Checks the analog peripheral definition tables by running ParseDefinition on short line sets and
 * reading back what the page and the returned BuildRun hold: which Dialog value opens each table,
 * how an overlong line is cut, how many lines and pieces each table reads, and each table's
 * captions, kept combo items, lists, masks, default slots, error rows and initial values. A second
 * group of tests uses a fixture that calls the Build* functions on a page holding every box those
 * builders fill. It then reads the controls back through TestDriver. Each page object is fresh per
 * test, except in the first test, which clears its pages between runs.
 */
#include "definitions/AnalogBuilders.h"

#include "definitions/DefinitionParser.h"
#include "definitions/PageBuilder.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "pages/analog/Adc2Page.h"
#include "pages/analog/Adc3Page.h"
#include "pages/analog/Adc4Page.h"
#include "pages/analog/AdcPage.h"
#include "pages/analog/AecPage.h"
#include "pages/analog/ComparatorBPage.h"
#include "pages/analog/ComparatorPage.h"
#include "pages/analog/ComparatorVdcPage.h"
#include "pages/analog/DacPage.h"
#include "pages/analog/DmaPage.h"
#include "pages/analog/LcdPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Texts = std::vector<std::string>;

// Pieces "p1" to "p<count>" after a caption, joined by ";".
std::string Pieces(const std::string& caption, int count)
{
    // The caption is the first piece, so Pieces("X", 3) gives "X;p1;p2;p3" and piece k of a line
    // is always "pk".
    std::string line = caption;
    for (int k = 1; k <= count; ++k)
        line.append(";p").append(std::to_string(k));
    return line;
}

// Keeps the non-empty slots of m_defaultParams in slot order, so a comparison shows which slots
// were filled without depending on how many slots the page has.
Texts Defaults(const CPeripheralPage& page)
{
    Texts texts;
    for (const std::string& pair : page.m_defaultParams)
        if (!pair.empty())
            texts.push_back(pair);
    return texts;
}

// Pairs a table with a fresh page of the matching type and the one Dialog value that table should
// accept.
struct BuilderCase {
    const BuilderTable* table;
    std::unique_ptr<CPeripheralPage> page;
    const char* dialog;
};

// The order here is the order of the expected rows in the overlong-line test, which pairs them by
// index, so both lists must change together. Each call builds new pages.
std::vector<BuilderCase> AllBuilders()
{
    std::vector<BuilderCase> cases;
    cases.push_back({&kAdcBuilder, std::make_unique<CAdcPage>(), "ADC"});
    cases.push_back({&kAdc2Builder, std::make_unique<CAdc2Page>(), "ADC2"});
    cases.push_back({&kAdc3Builder, std::make_unique<CAdc3Page>(), "ADC3"});
    cases.push_back({&kAdc4Builder, std::make_unique<CAdc4Page>(), "ADC4"});
    cases.push_back({&kAecBuilder, std::make_unique<CAecPage>(), "AEC"});
    cases.push_back({&kDacBuilder, std::make_unique<CDacPage>(), "DAC"});
    cases.push_back({&kDmaBuilder, std::make_unique<CDmaPage>(), "DMA"});
    cases.push_back({&kComparatorBuilder, std::make_unique<CComparatorPage>(), "Comparator"});
    cases.push_back(
        {&kComparatorVdcBuilder, std::make_unique<CComparatorVdcPage>(), "ComparatorVDC"});
    cases.push_back({&kComparatorBBuilder, std::make_unique<CComparatorBPage>(), "ComparatorB"});
    cases.push_back({&kLcdBuilder, std::make_unique<CLcdPage>(), "LCD_Quend"});
    return cases;
}

// Runs every table against every Dialog value, eleven by eleven, so a table that also opened on
// another builder's value would fail here.
TEST(AnalogBuildersTest, EachBuilderOpensOnItsOwnDialogValueOnly)
{
    const std::string values[] = {"ADC",           "ADC2",        "ADC3",     "ADC4",
                                  "AEC",           "DAC",         "DMA",      "Comparator",
                                  "ComparatorVDC", "ComparatorB", "LCD_Quend"};
    for (BuilderCase& c : AllBuilders())
        for (const std::string& value : values) {
            // The same page is reused for all eleven values, so it is cleared before each run to
            // keep one parse from affecting the next.
            c.page->ClearPageData();
            const BuildRun run =
                ParseDefinition(*c.table, Lines{"DIALOG=" + value}, "conf", *c.page);
            // The value is compared whole, letter case ignored.
            EXPECT_EQ(run.gateOpen, value == c.dialog) << c.dialog << " on " << value;
        }
    // Both the key and the value are given in other letter cases here. The third argument of
    // ParseDefinition becomes the page title.
    CLcdPage lcd;
    EXPECT_TRUE(ParseDefinition(kLcdBuilder, Lines{"Dialog=lcd_quend"}, "LCD", lcd).gateOpen);
    EXPECT_EQ(lcd.m_strTitle, "LCD");
}

// Each of the ten tables other than LCD reports one buffer over-run message, with a number that
// differs by table, and keeps 2500 characters of the line. The LCD table reports nothing and keeps
// 2000.
TEST(AnalogBuildersTest, AnOverlongLineShowsEachBuildersCodeOnceAndTheLcdCutsItSilently)
{
    const struct {
        const char* dialog;
        Texts messages;
        std::size_t kept;
    } expected[] = {
        {"ADC", {"String Buffer over-run!!!,\n\n1254"}, 2500},
        {"ADC2", {"String Buffer over-run!!!,\n\n1259"}, 2500},
        {"ADC3", {"String Buffer over-run!!!,\n\n1258"}, 2500},
        {"ADC4", {"String Buffer over-run!!!,\n\n1259"}, 2500},
        {"AEC", {"String Buffer over-run!!!,\n\n1258"}, 2500},
        {"DAC", {"String Buffer over-run!!!,\n\n1245"}, 2500},
        {"DMA", {"String Buffer over-run!!!,\n\n1269"}, 2500},
        {"Comparator", {"String Buffer over-run!!!,\n\n1245"}, 2500},
        {"ComparatorVDC", {"String Buffer over-run!!!,\n\n1245"}, 2500},
        {"ComparatorB", {"String Buffer over-run!!!,\n\n1245"}, 2500},
        {"LCD_Quend", {}, 2000},
    };
    std::vector<BuilderCase> cases = AllBuilders();
    ASSERT_EQ(cases.size(), std::size(expected));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        BuilderCase& c = cases[i];
        // "ExtraParameter=" is 15 characters, so the whole line is 2600 characters, longer than
        // any table keeps.
        const std::string line = "ExtraParameter=" + std::string(2600 - 15, 'p');
        const BuildRun run =
            ParseDefinition(*c.table, Lines{std::string("Dialog=") + c.dialog, line}, "", *c.page);
        EXPECT_EQ(run.messages, expected[i].messages) << c.dialog;
        // The kept length counts the key, so the stored value is 15 shorter: 2485 characters for
        // most tables and 1985 for LCD.
        EXPECT_EQ(c.page->m_strExtraParameter, std::string(expected[i].kept - 15, 'p')) << c.dialog;
    }
}

// lastLine is the last line number a table reads, counting the Dialog line as 1. pieces is how
// many ';'-separated pieces it cuts from a line.
TEST(AnalogBuildersTest, LinesAndPiecesEachBuilderReads)
{
    const struct {
        const BuilderTable* table;
        int lastLine;
        int pieces;
    } cases[] = {
        {&kAdcBuilder, 64, 70},           {&kAdc2Builder, 64, 70},
        {&kAdc3Builder, 19, 65},          {&kAdc4Builder, 64, 65},
        {&kAecBuilder, 19, 20},           {&kDacBuilder, 64, 65},
        {&kDmaBuilder, 64, 130},          {&kComparatorBuilder, 64, 65},
        {&kComparatorVdcBuilder, 64, 65}, {&kComparatorBBuilder, 64, 65},
        {&kLcdBuilder, 64, 65},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.table->lastLine, c.lastLine) << c.table->dialogValues[0];
        EXPECT_EQ(c.table->pieces, c.pieces) << c.table->dialogValues[0];
    }

    // Line 20 of an ADC3 or AEC block is never read.
    Lines lines{"Dialog=ADC3"};
    for (int j = 2; j <= 19; ++j)
        lines.push_back("Radiobox_1=Row " + std::to_string(j));
    lines.push_back("Peripheral_Heading=line 20");
    CAdc3Page adc3;
    ParseDefinition(kAdc3Builder, lines, "", adc3);
    EXPECT_EQ(adc3.m_strRadioboxCaption[1], "Row 19");
    EXPECT_EQ(adc3.m_strHeading, "");
    lines[0] = "Dialog=AEC";
    CAecPage aec;
    ParseDefinition(kAecBuilder, lines, "", aec);
    EXPECT_EQ(aec.m_strRadioboxCaption[1], "Row 19");
    EXPECT_EQ(aec.m_strHeading, "");
}

// The ADC table reads radio, combo and check lines. A radio default takes the register name before
// '=' in the statement piece.
TEST(AnalogBuildersTest, TheAdcVocabulary)
{
    CAdcPage page;
    const BuildRun run =
        ParseDefinition(kAdcBuilder,
                        Lines{"Dialog=ADC", "Radiobox_1=Usage;Off;On;AD.ON=0;AD.ON=1",
                              "Radiobox_3=Clock;f1;f2;f4;f8;ADCON.CKS=0;ADCON.CKS=1",
                              "Radiobox_5=Trigger;Soft;Timer;ADTRG=0",
                              "Combobox_1=Channel;AN0;AN1;;AN3;AN4", "Checkbox_1=Box;a;b;X=1"},
                        "ADC", page);
    EXPECT_EQ(page.m_strRadioboxCaption[1], "Usage");
    EXPECT_EQ(page.m_strRadioText[3], (Texts{"f1", "f2", "f4", "f8"}));
    EXPECT_EQ(page.m_strComboboxCaption[1], "Channel");
    // Twelve item pieces, the box takes the non-empty ones; the two defaults name the
    // item pieces 13 and 14 the line lacks.
    EXPECT_EQ(run.lists.at(1).texts,
              (Texts{"AN0", "AN1", "", "AN3", "AN4", "", "", "", "", "", "", ""}));
    // The first box the ADC table fills is control 1080, and it is filled with every item.
    EXPECT_EQ(kAdcBuilder.boxes[0].id, 1080);
    EXPECT_EQ(kAdcBuilder.boxes[0].mode, FillMode::All);
    // Radiobox_1 and the radio line without a statement piece add no slot here. Radiobox_5 names
    // only ADTRG from its one statement.
    EXPECT_EQ(Defaults(page), (Texts{"Clock=ADCON.CKS", "Trigger=ADTRG", "Channel=", "Channel="}));
    // The page has no check boxes: the line is not even cut into the table.
    EXPECT_FALSE(page.m_dbTable.Has(6, 0));
    EXPECT_EQ(page.m_strCheckboxText[1], "");
}

// The ADC2 table keeps the items of lists 1, 2 and 7 in m_strComboItems. It returns lists 3 and 4
// with a mask taken from the piece after their items.
TEST(AnalogBuildersTest, TheAdc2KeepsTheItemsOfThreeListsAndMasksTwo)
{
    CAdc2Page page;
    // Five old entries are seeded first so the test shows which ones the parse overwrites and
    // which it leaves.
    page.m_strComboItems[1] = {"old", "old", "old", "old", "old5"};
    // Twenty-five pieces and then a mask. The list takes pieces 1 to 8 and the default names piece
    // 9, so pieces 10 to 25 are not used.
    const std::string list3 = Pieces("Combobox_3=Source", 25) + ";10110000";
    const BuildRun run =
        ParseDefinition(kAdc2Builder,
                        Lines{"Dialog=ADC2", "Radiobox_2=Mode;One;Scan;ADM.MD=0;ADM.MD=1",
                              "Combobox_1=Clock;c1;c2;;c4;c5", Pieces("Combobox_2=Divider", 8),
                              list3, Pieces("Combobox_4=Input", 19) + ";110011",
                              "Combobox_5=Five;a;b", "Combobox_7=Seven;s1;s2;s3;s4;s5"},
                        "ADC2", page);
    // Pieces 1 to 4, 1 to 8 and 1 to 4 take the first kept entries; later ones stay.
    EXPECT_EQ(page.m_strComboItems[1], (Texts{"c1", "c2", "", "c4", "old5"}));
    EXPECT_EQ(page.m_strComboItems[2], (Texts{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}));
    EXPECT_EQ(page.m_strComboItems[7], (Texts{"s1", "s2", "s3", "s4"}));
    // List 1 is kept in the page instead, so it is not returned as a list.
    EXPECT_EQ(run.lists.count(1), 0u);
    EXPECT_EQ(run.lists.at(3).texts, (Texts{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}));
    EXPECT_EQ(run.lists.at(3).mask, "10110000");
    EXPECT_EQ(run.lists.at(4).texts, (Texts{"p1", "p2", "p3", "p4", "p5", "p6"}));
    EXPECT_EQ(run.lists.at(4).mask, "110011");
    // Combobox_5 has only two item pieces. Its list still has four entries, and the missing ones
    // are empty.
    EXPECT_EQ(run.lists.at(5).texts, (Texts{"a", "b", "", ""}));
    EXPECT_EQ(Defaults(page), (Texts{"Mode=ADM.MD", "Clock=c5", "Divider=", "Source=p9", "Input=p7",
                                     "Five=", "Seven=s5"}));
}

// The ADC4 table keeps list 3 in the page and reads two check-box blocks. Block 1 names boxes 1 to
// 4 and block 2 names boxes 5 to 12.
TEST(AnalogBuildersTest, TheAdc4KeepsListThreeAndNamesTwelveCheckBoxes)
{
    CAdc4Page page;
    const BuildRun run = ParseDefinition(
        kAdc4Builder,
        Lines{"Dialog=ADC4", "Radiobox_4=Four;a;b;R4=0;R4=1", "Radiobox_5=Five;a;b;R5=0;R5=1",
              "Combobox_3=Channel;AN0;AN1;;AN3;AN4;AN5;AN6;AN7;CH=0",
              Pieces("Checkbox_1=Block 1", 11), Pieces("Checkbox_2=Block 2", 23)},
        "ADC4", page);
    EXPECT_EQ(page.m_strComboItems[3],
              (Texts{"AN0", "AN1", "", "AN3", "AN4", "AN5", "AN6", "AN7"}));
    EXPECT_EQ(run.lists.count(3), 0u);
    EXPECT_EQ(page.m_strCheckboxGroupCaption[1], "Block 1");
    EXPECT_EQ(page.m_strCheckboxGroupCaption[2], "Block 2");
    // Box 4 is the last of block 1's four texts, and box 5 is the first text of block 2.
    EXPECT_EQ(page.m_strCheckboxText[4], "p4");
    EXPECT_EQ(page.m_strCheckboxText[5], "p1");
    EXPECT_EQ(page.m_strCheckboxText[12], "p8");
    // Group 5 names piece 4; the blocks one pair per box, in box order.
    EXPECT_EQ(Defaults(page),
              (Texts{"Four=R4", "Five=R5", "Channel=CH", "Block 1=p5", "Block 1=p7", "Block 1=p9",
                     "Block 1=p11", "Block 2=p9", "Block 2=p11", "Block 2=p13", "Block 2=p15",
                     "Block 2=p17", "Block 2=p19", "Block 2=p21", "Block 2=p23"}));
    // Every box the ADC4 table fills selects its first item when it is left empty.
    for (const BoxFill& box : kAdc4Builder.boxes)
        EXPECT_EQ(box.whenEmpty, WhenEmpty::SelectFirst) << box.id;
}

// Each DAC value box line gives a caption, a range text, a default register and presets split on
// '|'. Error lines are cut into rows by ';' and into columns by ','.
TEST(AnalogBuildersTest, TheDacValueBoxesTakeTheirPresetsAndErrorRows)
{
    CDacPage page;
    const BuildRun run = ParseDefinition(
        kDacBuilder,
        Lines{"Dialog=DAC", "ComboEditbox_1=Output 0;(0-255);DA0;//ok;1;0;255;//bad;1|2|3|",
              "ComboEditbox_2=Output 1;(0-15);DA1;//ok;1;0;15;//bad;",
              "Error_Min=ComboEdit_1,DA0,Output 0 too small;ComboEdit_2,,DA1,Output 1 too small",
              "Combobox_1=not a DAC key;x"},
        "DAC", page);
    EXPECT_EQ(page.m_strComboEditboxCaption[1], "Output 0");
    EXPECT_EQ(page.m_strComboEditboxText[2], Texts{"(0-15)"});
    // "1|2|3|" gives three presets, and the trailing empty piece adds none.
    EXPECT_EQ(run.lists.at(1).texts, (Texts{"1", "2", "3"}));
    EXPECT_EQ(run.lists.count(2) ? run.lists.at(2).texts.size() : 0u, 0u);
    EXPECT_EQ(Defaults(page), (Texts{"Output 0=DA0", "Output 1=DA1"}));
    EXPECT_EQ(page.m_errMin.Get(0, 2), "Output 0 too small");
    // The empty field between the two commas is skipped, so DA1 lands in column 1 and the message
    // lands in column 2.
    EXPECT_EQ(page.m_errMin.Get(1, 1), "DA1");
    EXPECT_EQ(page.m_errMin.Get(1, 2), "Output 1 too small");
    EXPECT_FALSE(page.m_dbTable.Has(5, 0));
}

// The DMA table reads radio groups, a 30-piece request list, and two value boxes whose defaults
// each add one slot per register named. It also reads initial-value lines and two Error_Max lines.
TEST(AnalogBuildersTest, TheDmaVocabularyAndItsErrorRowsFromRowZero)
{
    CDmaPage page;
    const std::string list = Pieces("Combobox_1=Request", 30);
    const BuildRun run = ParseDefinition(
        kDmaBuilder,
        Lines{"Dialog=DMA", "Radiobox_1=Channel;Off;On;EN=0;EN=1",
              "Radiobox_2=Clock;a;b;CKS=0;CKS=1", "Radiobox_4=Mode;x;y;z;MD=0;MD=1;MD=2", list,
              "ComboEditbox_1=Count;tcr0;dm0=0;dm0=1;;;;1;0;65535;;1|16|256|",
              "ComboEditbox_2=Addresses;Src;Hex;Dst;Hex;sar0;dar0;;;11;0;255;0;255;;A|B|;C|",
              "initial_value=EN=0//off", "initial_value=EN=1//second",
              "Error_Max=x,ComboEdit_1,E1;y,ComboEdit_2,E2;z,ComboEdit_2,E3",
              "Error_Max=u,ComboEdit_1,E4;v,ComboEdit_2,E5;w,ComboEdit_2,E6"},
        "DMA1", page);
    EXPECT_EQ(page.m_strTitle, "DMA1");
    EXPECT_EQ(page.m_strRadioText[4], (Texts{"x", "y", "z"}));
    EXPECT_EQ(page.m_strComboEditboxText[2], (Texts{"Src", "Hex", "Dst", "Hex"}));
    // Items 1 to 28 for the request-source list; each box its own presets.
    EXPECT_EQ(run.lists.at(1).texts.size(), 28u);
    EXPECT_EQ(run.lists.at(1).texts.back(), "p28");
    // The presets of value box 1 go to list 11, and those of value box 2 go to lists 12 and 13.
    EXPECT_EQ(run.lists.at(11).texts, (Texts{"1", "16", "256"}));
    EXPECT_EQ(run.lists.at(12).texts, (Texts{"A", "B"}));
    EXPECT_EQ(run.lists.at(13).texts, (Texts{"C"}));
    EXPECT_EQ(Defaults(page), (Texts{"Clock=CKS", "Mode=MD", "Request=p29", "Count=tcr0",
                                     "Count=dm0", "Addresses=sar0", "Addresses=dar0"}));
    // Both initial_value lines give rows, in line order.
    ASSERT_EQ(run.rows.size(), 2u);
    EXPECT_EQ(run.rows[1].statement, "EN=1");
    // Every error line writes its rows from row 0.
    EXPECT_EQ(page.m_errMax.Get(0, 0), "u");
    EXPECT_EQ(page.m_errMax.Get(2, 2), "E6");
    EXPECT_EQ(page.m_errMax.Get(3, 0), "");
}

TEST(AnalogBuildersTest, TheComparatorsReadNoInitialValuesAndFillTheirDefaultSlots)
{
    CComparatorPage comparator;
    Lines lines{"Dialog=Comparator", "initial_value=CMP=1//on"};
    for (int n = 1; n <= 7; ++n)
        lines.push_back(Pieces("Radiobox_" + std::to_string(n) + "=G" + std::to_string(n), 6));
    lines.push_back(Pieces("Combobox_2=L2", 8));
    lines.push_back(Pieces("Checkbox_1=Boxes", 6));
    const BuildRun run = ParseDefinition(kComparatorBuilder, lines, "CMP", comparator);
    EXPECT_TRUE(run.rows.empty());
    EXPECT_EQ(comparator.m_paramLines[0], "");
    EXPECT_FALSE(comparator.m_dbTable.Has(2, 0));
    // Without a "Combobox_1" line its list stays empty; list 2 has its four items.
    EXPECT_EQ(run.lists.count(1), 0u);
    // Eight pieces give four items (p1 to p4), and the default names p5.
    EXPECT_EQ(run.lists.at(2).texts, (Texts{"p1", "p2", "p3", "p4"}));
    EXPECT_EQ(comparator.m_strCheckboxGroupCaption[1], "Boxes");
    EXPECT_EQ(comparator.m_strCheckboxText[2], "p2");
    // The check block's six pieces name two boxes (p1 and p2), and their defaults are p3 and p5.
    EXPECT_EQ(Defaults(comparator), (Texts{"G2=p3", "G3=p3", "G4=p3", "G5=p3", "G6=p3", "G7=p3",
                                           "L2=p5", "Boxes=p3", "Boxes=p5"}));

    CComparatorVdcPage vdc;
    lines[0] = "Dialog=ComparatorVDC";
    // The VDC run reuses the comparator lines, only changing the Dialog line, and adds groups 8 to
    // 14 and list 1.
    for (int n = 8; n <= 14; ++n)
        lines.push_back(Pieces("Radiobox_" + std::to_string(n) + "=G" + std::to_string(n), 6));
    lines.push_back(Pieces("Combobox_1=L1", 8));
    const BuildRun vdcRun = ParseDefinition(kComparatorVdcBuilder, lines, "VDC", vdc);
    EXPECT_TRUE(vdcRun.rows.empty());
    // Group 6 names three registers and group 14 two: all 20 default slots.
    EXPECT_EQ(Defaults(vdc),
              (Texts{"G2=p3",  "G3=p3",  "G4=p3",    "G5=p3",    "G6=p3",  "G6=p4", "G6=p5",
                     "G7=p3",  "L2=p5",  "Boxes=p3", "Boxes=p5", "G8=p3",  "G9=p3", "G10=p3",
                     "G11=p3", "G12=p3", "G13=p3",   "G14=p3",   "G14=p4", "L1=p5"}));
}

// ComparatorB ignores the ExtraSetting and File_Pragma lines, does read initial values, and splits
// each into a statement and its "//" comment.
TEST(AnalogBuildersTest, ComparatorBTakesNoPanelOrFileTexts)
{
    CComparatorBPage page;
    const BuildRun run = ParseDefinition(
        kComparatorBBuilder,
        Lines{"Dialog=ComparatorB", "ExtraSetting_Combobox_1=Level;0;1", "File_Pragma=#pragma x",
              "ComboEditbox_1=Edit;a;b", "Radiobox_2=Input;IVCMP1;IVREF;CMP.IN=0;CMP.IN=1",
              "initial_value=CMP.IN=0//input", "ExtraSetting_Checkbox_1=Source"},
        "CMPB", page);
    // All three stay empty, so these lines leave no trace on the page.
    EXPECT_EQ(page.m_extraSettingCombo[1], "");
    EXPECT_EQ(page.m_extraSettingCheck[1], "");
    EXPECT_EQ(page.m_strFilePragma[0], "");
    // The value box line is cut into the table, but names no control.
    EXPECT_EQ(page.m_dbTable.Get(4, 2), "b");
    EXPECT_EQ(page.m_strComboEditboxCaption[1], "");
    EXPECT_EQ(Defaults(page), Texts{"Input=CMP.IN"});
    ASSERT_EQ(run.rows.size(), 1u);
    EXPECT_EQ(page.m_paramLines[0], "CMP.IN=0");
    EXPECT_EQ(page.m_paramComments[0], "//input");
}

// The LCD table cuts a line into 65 table columns, 0 to 64, while its lists take their own item
// counts.
TEST(AnalogBuildersTest, TheLcdListsAndAWideLine)
{
    CLcdPage page;
    const BuildRun run =
        ParseDefinition(kLcdBuilder,
                        Lines{"Dialog=LCD_Quend", Pieces("Combobox_3=Frame Freq. Select", 69),
                              Pieces("Combobox_4=Charge/discharge Pulse Cycle Duty", 12),
                              "Radiobox_2=LCD Drive Power;Low;High;LCDC.BIT.PW=0"},
                        "LCD", page);
    // Column 0 holds the caption and column k holds pk, so the 69-piece line stops at p64.
    EXPECT_EQ(page.m_dbTable.Get(2, 64), "p64");
    EXPECT_FALSE(page.m_dbTable.Has(2, 65));
    // List 3 takes pieces 1 to 11, and its default names p12. List 4 takes pieces 1 to 10 of its
    // 12, and its default names p11.
    EXPECT_EQ(run.lists.at(3).texts.size(), 11u);
    EXPECT_EQ(run.lists.at(3).texts.back(), "p11");
    EXPECT_EQ(run.lists.at(4).texts.size(), 10u);
    EXPECT_EQ(Defaults(page),
              (Texts{"Frame Freq. Select=p12", "Charge/discharge Pulse Cycle Duty=p11",
                     "LCD Drive Power=LCDC.BIT.PW"}));
}

// A page that holds every box the analog builders fill, and no control of its own, so
// that a refresh lists nothing.
const DialogTemplate kBoxesTemplate = {
    932,
    "",
    306,
    150,
    DialogStyle::Child,
    0,
    {
        {1080, ControlKind::ComboBox, kTabStop, "", 4, 4, 80, 80},
        {1086, ControlKind::ComboBox, kTabStop, "", 4, 20, 80, 80},
        {1208, ControlKind::ComboBox, kTabStop, "", 4, 36, 80, 80},
        {1319, ControlKind::ComboBox, kTabStop, "", 4, 52, 80, 80},
        {1321, ControlKind::ComboBox, kTabStop, "", 100, 4, 80, 80},
        {1231, ControlKind::ComboBox, kTabStop, "", 100, 20, 80, 80},
        {1435, ControlKind::ComboBox, kTabStop, "", 100, 36, 80, 80},
        {1222, ControlKind::ComboBox, kTabStop | kEditable, "", 200, 4, 80, 80},
        {1305, ControlKind::ComboBox, kTabStop | kEditable, "", 200, 20, 80, 80},
    }};
// The template id matches the first field of kBoxesTemplate.
constexpr PagePolicy kBoxesPolicy = {.templateId = 932, .columns = 70};

class CBoxesPage : public CPeripheralPage {
public:
    // The empty third argument gives the page no controls of its own, so a refresh produces no
    // rows.
    CBoxesPage() : CPeripheralPage(kBoxesPolicy, kBoxesTemplate, {}) {}
};

class AnalogBuildTest : public ::testing::Test {
protected:
    // The page is registered at index 2 and selected before each test. The m_shown checks below
    // rely on that index.
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.m_curSel = 2;
        m_owner.m_pages[2] = &m_page;
    }

    // The configuration is looked up by name in the fixture group. Index 0 means it was not found,
    // and the test stops there instead of building from it.
    void Build(void (*builder)(CPeripheralPage&, int, CBuilderOwner&), const std::string& name)
    {
        const int c = m_group.ConfigurationIndex(name);
        ASSERT_NE(c, 0) << name;
        builder(m_page, c, m_owner);
    }

    // Reads the items and selection of control id on the page through the test driver.
    ControlState Box(int id) { return TestDriver::ReadControl(m_page, id); }

    CFixtureGroup m_group{"AnalogPages.ini"};
    CTestBuilderOwner m_owner;
    CBoxesPage m_page;
};

// The ADC3 builder fills box 1080 with three modes and box 1086 with eight channels, and selects
// the first channel.
TEST_F(AnalogBuildTest, TheAdc3ListsTakeEveryItemPiece)
{
    Build(BuildAdc3ParamList, "ADC3");
    EXPECT_EQ(Box(1080).items, (Texts{"Single", "Scan", "Repeat"}));
    // The line's four empty item pieces give no entries.
    EXPECT_EQ(Box(1086).items, (Texts{"AN0", "AN1", "AN2", "AN3", "AN4", "AN5", "AN6", "AN7"}));
    EXPECT_EQ(Box(1086).selection, 0);
    // The builder refreshes: a page that lists no control leaves no row.
    EXPECT_TRUE(m_owner.Rows().empty());
    // Only the selected page, index 2, was shown.
    EXPECT_EQ(m_owner.m_shown, std::vector<int>{2});
}

// The ADC4 build leaves exactly the two initial-value rows, each split into a statement and a
// comment. Both of its boxes select their first item.
TEST_F(AnalogBuildTest, AfterTheAdc4BuildTheListHoldsTheInitialValuesAlone)
{
    Build(BuildAdc4ParamList, "ADC4");
    EXPECT_EQ(m_owner.Rows(),
              (std::vector<Texts>{{"ADCON0=0x00", "//A/D off"}, {"ADCON1=0x00", "//Single mode"}}));
    EXPECT_EQ(Box(1080).items, (Texts{"Software", "Timer", "External", "Compare"}));
    EXPECT_EQ(Box(1080).selection, 0);
    EXPECT_EQ(Box(1208).items, (Texts{"AN0", "AN1", "AN2", "AN3", "AN4", "AN5", "AN6", "AN7"}));
    EXPECT_EQ(Box(1208).selection, 0);
    EXPECT_EQ(m_page.m_strComboItems[3].size(), 8u);
}

// A configuration with no lines clears every kept item, including the seeded "stale" one, and
// fills box 1208 with nothing.
TEST_F(AnalogBuildTest, AnAdc4BuildStartsFromNoKeptItems)
{
    m_page.m_strComboItems[3] = {"stale"};
    Build(BuildAdc4ParamList, "ADC4_BARE");
    EXPECT_TRUE(m_page.m_strComboItems.empty());
    EXPECT_EQ(Box(1208).items, Texts{});
    EXPECT_TRUE(m_owner.Rows().empty());
}

// The ADC2 boxes are filled from items kept on the page, and lists with a mask are filled from the
// mask.
TEST_F(AnalogBuildTest, TheAdc2BoxesAreFilledFromTheKeptItemsAndTheirMasks)
{
    Build(BuildAdc2ParamList, "ADC2");
    // Refilled up to the first empty kept item; a list no line names is emptied and
    // still selects its first item.
    EXPECT_EQ(Box(1080).items, (Texts{"8 bit", "10 bit"}));
    EXPECT_EQ(Box(1086).items, Texts{});
    EXPECT_EQ(Box(1208).items, (Texts{"fMAIN", "fOCO-S", "fOCO-F"}));
    EXPECT_EQ(Box(1208).selection, 0);
    EXPECT_EQ(Box(1319).items, (Texts{"P0", "P1"}));
    EXPECT_EQ(Box(1435).items, Texts{});
}

// Box 1222 has presets and selects the first one. Box 1305 has none, so its selection is -1.
TEST_F(AnalogBuildTest, TheDacBoxesGetTheirPresets)
{
    Build(BuildDacParamList, "DAC");
    EXPECT_EQ(Box(1222).items, (Texts{"1", "2", "3"}));
    EXPECT_EQ(Box(1222).selection, 0);
    EXPECT_EQ(Box(1305).items, Texts{});
    EXPECT_EQ(Box(1305).selection, -1);
}

} // namespace
