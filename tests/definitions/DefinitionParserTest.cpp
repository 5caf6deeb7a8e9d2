/*
 * Tests ParseDefinition, which reads a definition's lines against a BuilderTable, writes captions,
 * texts, cells, default lines and error tables into a CPeripheralPage, and returns a BuildRun
 * holding whether the Dialog gate opened, overrun messages, initial-value rows, item lists and
 * scratch texts. Reading starts only after a Dialog line that matches the table, and stops at the
 * first empty line or past the table's lastLine. Counting from 1, a line's number is also its row
 * in the page's cell table. Control lines are cut into pieces, which the table's ControlWord
 * entries route to page fields, run lists and hooks. The helpers StoreErrorLine, SplitPresetList,
 * CutPieces, PieceAt and ReadExtraSettingKey are also tested on their own.
 */
#include "definitions/DefinitionParser.h"

#include "pages/frame/PeripheralPage.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Texts = std::vector<std::string>;

// A small page: 10 rows of 8 cells, three slots, four tooltip texts.
constexpr PagePolicy kSmallPolicy = {
    .templateId = 920,
    .rows = 10,
    .columns = 8,
    .slotCount = 3,
    .tooltipCount = 4,
};
// Template id 920 matches kSmallPolicy.templateId.
const DialogTemplate kSmallTemplate = {920, "", 100, 40, DialogStyle::Child, 0, {}};

// What the hook of "Radiobox_2" saw.
struct HookCall {
    int number;
    Pieces pieces;
};
// Global so that the plain function RecordHook can reach it; SetUp clears it, because it outlives
// each test.
std::vector<HookCall> g_hookCalls;

// Besides recording the call, adds "hooked" to list 9, which no word fills, so the test can see
// that the hook's writes land in the returned run.
void RecordHook(CPeripheralPage&, int number, const Pieces& pieces, BuildRun& run)
{
    g_hookCalls.push_back({number, pieces});
    run.lists[9].texts.push_back("hooked");
}

// Vocabulary of kTestTable. A defaults pair {0, 3} names a default line from the caption in piece
// 0 and the register before "=" in piece 3, so Radiobox_2=Mode;One shot;Periodic;TXMR=0 gives
// Mode=TXMR. Items 1 to 3 of a ComboBox_1 line go to list 1, with piece 4 as its mask. The preset
// pair {2, 3} sends the presets of piece 2 to list 3.
constexpr ControlWord kTestWords[] = {
    {.kind = PageControlKind::RadioGroup,
     .first = 1,
     .last = 2,
     .firstText = 1,
     .textCount = 2,
     .defaults = {{{0, 3}, {0, 4}}}},
    {.kind = PageControlKind::RadioGroup, .first = 3, .last = 3, .hook = RecordHook},
    {.kind = PageControlKind::List,
     .first = 1,
     .last = 1,
     .items = {.first = 1, .count = 3, .list = 1},
     .maskPiece = 4,
     .defaults = {{{0, 5}}}},
    {.kind = PageControlKind::List,
     .first = 2,
     .last = 2,
     .items = {.first = 1, .count = 2, .list = 2, .hold = ItemHold::ByPosition}},
    {.kind = PageControlKind::ValueBox,
     .first = 1,
     .last = 1,
     .firstText = 1,
     .textCount = 1,
     .presets = {{{2, 3}, {3, 4}}}},
    {.kind = PageControlKind::CheckBox, .first = 1, .last = 1},
    {.kind = PageControlKind::Label, .first = 1, .last = 1},
};

constexpr BuilderTable kTestTable = {
    .dialogValues = {"Timer X", "Timer B"},
    .lastLine = 9,
    .pieces = 6,
    .lineCapacity = 100,
    .overrunCode = 1299,
    .prefixes = {"Radiobox", "ComboBox", "ComboEditbox", "Checkbox", "Label"},
    .fileTexts = 2,
    .errorRows = ErrorRows::FromRow0,
    .words = kTestWords,
};

class DefinitionParserTest : public ::testing::Test {
protected:
    // g_hookCalls is shared across tests, so each test starts with no recorded calls.
    void SetUp() override { g_hookCalls.clear(); }

    BuildRun Parse(const Lines& lines, const BuilderTable& table = kTestTable)
    {
        // Every Parse writes into the same m_page, so a second Parse in one test sees what the
        // first one left.
        return ParseDefinition(table, lines, "TMX0", m_page);
    }

    CPeripheralPage m_page{kSmallPolicy, kSmallTemplate, {}};
};

TEST_F(DefinitionParserTest, TheDialogGateOpensOnTheWholeKeyAndValue)
{
    struct Case {
        std::string dialogLine;
        bool opens;
    };
    // Key and value are compared without case, but whole and with no trimming: a space on either
    // side of "=", a longer key or a shorter value keeps the gate shut.
    const std::vector<Case> cases = {
        {"Dialog=Timer X", true},   {"DIALOG=timer x", true},   {"dialog=TIMER B", true},
        {"Dialog =Timer X", false}, {"Dialog= Timer X", false}, {"Dialog=Timer X ", false},
        {"Dialogs=Timer X", false}, {"Dialog=Timer", false},    {"Dialog Timer X", false},
    };
    for (const Case& c : cases) {
        CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
        // The heading before the Dialog line is never read; the one after it is read only when the
        // gate opens, and the title is set only then.
        const BuildRun run = ParseDefinition(
            kTestTable,
            Lines{"Peripheral_Heading=before", c.dialogLine, "Peripheral_Heading=after"}, "TMX0",
            page);
        EXPECT_EQ(run.gateOpen, c.opens) << c.dialogLine;
        EXPECT_EQ(page.m_strHeading, c.opens ? "after" : "") << c.dialogLine;
        EXPECT_EQ(page.m_strTitle, c.opens ? "TMX0" : "") << c.dialogLine;
    }
}

TEST_F(DefinitionParserTest, TheGateStaysOpenWhateverLaterDialogLinesSay)
{
    // A later Dialog line whose value is not in dialogValues does not close the gate.
    Parse({"Dialog=Timer X", "Dialog=ADC", "Peripheral_Heading=still read"});
    EXPECT_EQ(m_page.m_strHeading, "still read");
}

TEST_F(DefinitionParserTest, ReadingEndsAtTheFirstMissingLineAndAtTheLastLineRead)
{
    // The empty third line ends reading, so the ExtraParameter line after it is never stored.
    Parse({"Dialog=Timer X", "ExtraComment=a", "", "ExtraParameter=b,"});
    EXPECT_EQ(m_page.m_strExtraComment, "a");
    EXPECT_EQ(m_page.m_strExtraParameter, "");

    CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
    // The Dialog line plus eight more make nine lines, reaching lastLine 9; the heading is the
    // tenth line and is not read.
    Lines lines(8, "ignored line");
    lines.insert(lines.begin(), "Dialog=Timer X");
    lines.push_back("Peripheral_Heading=line 10");
    ParseDefinition(kTestTable, lines, "TMX0", page);
    EXPECT_EQ(page.m_strHeading, "");
}

TEST_F(DefinitionParserTest, ControlLinesAreCutIntoTheirRowOfTheCellTable)
{
    struct Case {
        std::string line;
        Texts cells; // cells 0 to 7 of row 2; "-" for a cell that holds nothing
    };
    // Each line is the second one, so it lands in row 2. Pieces are split at ";", and a trailing
    // ";" gives one more empty piece.
    const std::vector<Case> cases = {
        {"Radiobox_1=a;;b;", {"a", "", "b", "", "-", "-", "-", "-"}},
        {"Radiobox_1=a", {"a", "-", "-", "-", "-", "-", "-", "-"}},
        {"Radiobox_1=", {"", "-", "-", "-", "-", "-", "-", "-"}},
        // A line keeps the builder's six pieces; the rest is not read.
        {"Radiobox_1=0;1;2;3;4;5;6;7;8", {"0", "1", "2", "3", "4", "5", "-", "-"}},
        // A control name the vocabulary does not know still fills its row.
        {"RADIOBOX_7=x;y", {"x", "y", "-", "-", "-", "-", "-", "-"}},
        {"Checkbox_1=c;d", {"c", "d", "-", "-", "-", "-", "-", "-"}},
        // Not a prefix of this builder.
        {"Editbox_1=e;f", {"-", "-", "-", "-", "-", "-", "-", "-"}},
        {"Radio_1=e;f", {"-", "-", "-", "-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
        ParseDefinition(kTestTable, Lines{"Dialog=Timer X", c.line}, "TMX0", page);
        Texts cells;
        for (int k = 0; k < 8; ++k)
            cells.push_back(page.m_dbTable.Has(2, k) ? page.m_dbTable.Get(2, k) : "-");
        EXPECT_EQ(cells, c.cells) << c.line;
    }
}

TEST_F(DefinitionParserTest, ACellHoldsItsLengthWhileTheCaptionKeepsTheWholePiece)
{
    // The line is 11 + 250 + 7 = 268 characters. wide sets no lineCapacity, so the line is not
    // cut; kSmallPolicy sets no maxCellLength, and its cells keep 199 characters.
    const std::string caption(250, 'c');
    const BuilderTable wide = {
        .dialogValues = {"T"}, .prefixes = {"Radiobox"}, .words = kTestWords};
    Parse({"Dialog=T", "Radiobox_1=" + caption + ";On;Off"}, wide);
    EXPECT_EQ(m_page.m_dbTable.Get(2, 0), caption.substr(0, 199));
    EXPECT_EQ(m_page.m_strRadioboxCaption[1], caption);
}

TEST_F(DefinitionParserTest, TheVocabularyFillsCaptionsTextsItemsAndDefaultLines)
{
    BuilderTable longer = kTestTable;
    // The eleven lines go past lastLine 9, so the limit is raised to 64.
    longer.lastLine = 64;
    const BuildRun run = Parse(
        {
            "Dialog=Timer X",
            "Radiobox_2=Mode;One shot;Periodic;TXMR=0;TXMR=1",
            "ComboBox_1=Clock;f1;f8;f32;101;TXCK=0",
            "combobox_1=Clock;f64;;",
            "Combobox_2=Gate;a;b",
            "Combobox_2=Gate;c",
            "ComboEditbox_1=Period;ms;1|2|;5|",
            "ComboEditbox_1=Period;us;4|",
            "Checkbox_1=Enable",
            "Label_1=Note",
            "Radiobox_3=Extra;p;q",
        },
        longer);
    EXPECT_EQ(m_page.m_strRadioboxCaption[2], "Mode");
    EXPECT_EQ(m_page.m_strRadioText[2], (Texts{"One shot", "Periodic"}));
    EXPECT_EQ(m_page.m_strComboboxCaption[1], "Clock");
    EXPECT_EQ(m_page.m_strComboboxCaption[2], "Gate");
    EXPECT_EQ(m_page.m_strComboEditboxCaption[1], "Period");
    EXPECT_EQ(m_page.m_strComboEditboxText[1], Texts{"us"});
    EXPECT_EQ(m_page.m_strCheckboxText[1], "Enable");
    EXPECT_EQ(m_page.m_strLabelText[1], "Note");
    // Default lines in line order, each the caption and the register name of its piece;
    // the fourth does not fit the three slots.
    EXPECT_EQ(m_page.m_defaultParams, (Texts{"Mode=TXMR", "Mode=TXMR", "Clock=TXCK"}));

    // Appended items keep every line's pieces (missing ones empty) and the last mask;
    // items by position are replaced by a later line.
    EXPECT_EQ(run.lists.at(1).texts, (Texts{"f1", "f8", "f32", "f64", "", ""}));
    // List 1 gets pieces 1 to 3 of each line: f1, f8 and f32, then f64 and two empty pieces from
    // combobox_1=Clock;f64;;. The mask comes from the last line's piece 4, which is missing, so
    // "101" is replaced by "".
    EXPECT_EQ(run.lists.at(1).mask, "");
    // Held by position: Gate;c overwrites a and b with c and an empty second item.
    EXPECT_EQ(run.lists.at(2).texts, (Texts{"c", ""}));
    // Piece 2 of both ComboEditbox lines feeds list 3 with 1 and 2, then 4, and presetCount counts
    // all three; piece 3 feeds list 4.
    EXPECT_EQ(run.lists.at(3).texts, (Texts{"1", "2", "4"}));
    EXPECT_EQ(run.lists.at(3).presetCount, 3);
    EXPECT_EQ(run.lists.at(4).texts, Texts{"5"});

    // The hook runs once the word is done, with the key's number and the line's pieces.
    ASSERT_EQ(g_hookCalls.size(), 1u);
    // Only Radiobox_3 matches the hooked word, and the number passed is the key's digit.
    EXPECT_EQ(g_hookCalls[0].number, 3);
    EXPECT_EQ(g_hookCalls[0].pieces, (Pieces{"Extra", "p", "q"}));
    EXPECT_EQ(run.lists.at(9).texts, Texts{"hooked"});
}

TEST_F(DefinitionParserTest, InitialValueRowsSplitStatementAndComment)
{
    struct Case {
        std::string line;
        ParamRow row;
    };
    // The statement is everything before the first "//", and the comment is the rest with its
    // slashes, so a space before "//" stays in the statement. Any key beginning with initial_value
    // counts, in any case.
    const std::vector<Case> cases = {
        {"initial_value=P1=0x00//Port 1 direction", {"P1=0x00", "//Port 1 direction"}},
        {"initial_value=P1=0x00", {"P1=0x00", ""}},
        {"Initial_Value_7=A=1 // one // two", {"A=1 ", "// one // two"}},
        {"initial_valueX=//only a comment", {"", "//only a comment"}},
        {"initial_value=", {"", ""}},
    };
    for (const Case& c : cases) {
        CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
        const BuildRun run = ParseDefinition(kTestTable, Lines{"Dialog=Timer X", c.line}, "", page);
        ASSERT_EQ(run.rows.size(), 1u) << c.line;
        EXPECT_EQ(run.rows[0].statement, c.row.statement) << c.line;
        EXPECT_EQ(run.rows[0].comment, c.row.comment) << c.line;
        EXPECT_EQ(page.m_paramLines[0], c.row.statement) << c.line;
        EXPECT_EQ(page.m_paramComments[0], c.row.comment) << c.line;
        // Column 0 holds the statement; column 1 is stored but empty, even when the line has a
        // comment.
        EXPECT_EQ(page.m_dbTable.Get(2, 0), c.row.statement) << c.line;
        EXPECT_TRUE(page.m_dbTable.Has(2, 1)) << c.line;
        EXPECT_EQ(page.m_dbTable.Get(2, 1), "") << c.line;
    }
}

TEST_F(DefinitionParserTest, InitialValuesFillTheSlotsInLineOrderAndNoMore)
{
    const Lines lines = {"Dialog=Timer X", "initial_value=A=1//a", "initial_value=B=2",
                         "initial_value=C=3//c"};
    Lines tooMany = lines;
    tooMany.push_back("initial_value=D=4//d");
    // Four initial values meet three slots: D is dropped, and its line, the fifth, leaves row 5
    // empty.
    const BuildRun run = Parse(tooMany);
    ASSERT_EQ(run.rows.size(), 3u);
    EXPECT_EQ(m_page.m_paramLines, (Texts{"A=1", "B=2", "C=3"}));
    EXPECT_EQ(m_page.m_paramComments, (Texts{"//a", "", "//c"}));
    EXPECT_FALSE(m_page.m_dbTable.Has(5, 0));

    // Built again without being cleared: the rows that hold statements add nothing.
    EXPECT_TRUE(Parse(lines).rows.empty());
    // A builder that does not make the test adds them again.
    BuilderTable always = kTestTable;
    // With initialValueOnce false there is no check for initial values already stored, so the same
    // page gives three rows again.
    always.initialValueOnce = false;
    EXPECT_EQ(Parse(lines, always).rows.size(), 3u);
}

TEST_F(DefinitionParserTest, TooltipsKeepTheFirstTTexts)
{
    // Five texts and a tooltipCount of 4: e is dropped.
    Parse({"Dialog=Timer X", "ToolTip=a;b;c;d;e"});
    EXPECT_EQ(m_page.m_tooltipTexts, (Texts{"a", "b", "c", "d"}));
    // The second line overwrites places 0 to 2 only, one of them with an empty text; d stays from
    // the first line.
    Parse({"Dialog=Timer X", "Tooltip=x;;y"});
    EXPECT_EQ(m_page.m_tooltipTexts, (Texts{"x", "", "y", "d"}));
}

TEST_F(DefinitionParserTest, TextKeysTakeTheirWholeValue)
{
    // Each value is kept whole, with its ";", "," and "="; a space before "=", an unknown key and
    // a line with no "=" are skipped.
    Parse({"Dialog=Timer X", "peripheral_heading=Timer X0", "EXTRACOMMENT=Radiobox_1=a,b;",
           "Parameter_Sort=TXMR;TXCK;", "ExtraParameter=x=1,y=2,", "Peripheral_Heading =no",
           "Unknown_Key=ignored", "a line without equals"});
    EXPECT_EQ(m_page.m_strHeading, "Timer X0");
    EXPECT_EQ(m_page.m_strExtraComment, "Radiobox_1=a,b;");
    EXPECT_EQ(m_page.m_strParameterSort, "TXMR;TXCK;");
    EXPECT_EQ(m_page.m_strExtraParameter, "x=1,y=2,");
}

TEST_F(DefinitionParserTest, FileKeysFillTheTextsTheBuilderReads)
{
    // File_Pragma is text 0 and File_Pragma2 is text 1. File_Pragma3 is beyond fileTexts 2 and is
    // dropped even though the array has four places, and File_Other is ignored.
    Parse({"Dialog=Timer X", "File_Pragma=#pragma a", "FILE_FUNCTION_DECLARATION=void f(void);",
           "File_Function=void f(void) {}", "File_Pragma2=#pragma b", "File_Pragma3=#pragma c",
           "File_Other=x"});
    EXPECT_EQ(m_page.m_strFilePragma, (std::array<std::string, 4>{"#pragma a", "#pragma b"}));
    EXPECT_EQ(m_page.m_strFileFunctionDecl[0], "void f(void);");
    EXPECT_EQ(m_page.m_strFileFunction[0], "void f(void) {}");

    CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
    BuilderTable noFiles = kTestTable;
    // A fileTexts of 0 turns the file keys off.
    noFiles.fileTexts = 0;
    ParseDefinition(noFiles, Lines{"Dialog=Timer X", "File_Pragma=#pragma a"}, "", page);
    EXPECT_EQ(page.m_strFilePragma[0], "");
}

TEST_F(DefinitionParserTest, PanelLinesGoToTheTextOfTheirDigit)
{
    // The index is the first character after "ExtraSetting_Combobox_" when it is a digit, else 0.
    // So _12 gives 1, while _ and _X2 give 0; _7 is beyond the combo array of five and is dropped.
    Parse({"Dialog=Timer X", "ExtraSetting_Combobox_3=T=Level;a", "extrasetting_combobox_12=one",
           "ExtraSetting_Combobox_7=beyond", "ExtraSetting_Combobox_=none",
           "ExtraSetting_Checkbox_9=nine", "ExtraSetting_Checkbox_X2=zero"});
    EXPECT_EQ(m_page.m_extraSettingCombo,
              (std::array<std::string, 5>{"none", "one", "", "T=Level;a", ""}));
    EXPECT_EQ(m_page.m_extraSettingCheck[9], "nine");
    EXPECT_EQ(m_page.m_extraSettingCheck[0], "zero");
}

// Column 0 to 3 of rows 0 to 4 of a table, "-" for no text.
std::vector<Texts> RowsOf(const CErrorTable& table)
{
    std::vector<Texts> rows;
    for (int r = 0; r < 5; ++r) {
        Texts row;
        for (int c = 0; c < 4; ++c)
            row.push_back(table.Get(r, c).empty() ? "-" : table.Get(r, c));
        rows.push_back(row);
    }
    return rows;
}

TEST_F(DefinitionParserTest, ErrorLinesFillTheirTableFromRow0OrAppended)
{
    // Rows are split at ";" and fields at ",". Empty fields and the empty row between ";;" are
    // skipped, so P's row is P, ComboEdit_1, E1, Empty and Q takes row 1; help is field 4 and is
    // not compared.
    const Lines lines = {
        "Dialog=Timer X",
        "Error_Null=P,ComboEdit_1,,E1,Empty;;Q,ComboEdit_2,E2,No value,help;",
        "error_null=R,ComboEdit_3,E3",
        "Error_Max=M,ComboEdit_1,E9",
        "Error_Other=X,Y,Z",
    };
    Parse(lines);
    // FromRow0 makes each line write from row 0, so R's row overwrites P's while Q's row 1 stays;
    // the key matches without case.
    EXPECT_EQ(RowsOf(m_page.m_errNull), (std::vector<Texts>{{"R", "ComboEdit_3", "E3", "-"},
                                                            {"Q", "ComboEdit_2", "E2", "No value"},
                                                            {"-", "-", "-", "-"},
                                                            {"-", "-", "-", "-"},
                                                            {"-", "-", "-", "-"}}));
    EXPECT_EQ(m_page.m_errMax.Get(0, 2), "E9");
    // Error_Other is not an error key, and no Error_Min line was given.
    EXPECT_EQ(m_page.m_errMin.GetCellCount(), 0);

    CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
    BuilderTable appended = kTestTable;
    // Appended puts each line's rows after those already there, so R goes to row 2.
    appended.errorRows = ErrorRows::Appended;
    ParseDefinition(appended, lines, "", page);
    EXPECT_EQ(RowsOf(page.m_errNull), (std::vector<Texts>{{"P", "ComboEdit_1", "E1", "Empty"},
                                                          {"Q", "ComboEdit_2", "E2", "No value"},
                                                          {"R", "ComboEdit_3", "E3", "-"},
                                                          {"-", "-", "-", "-"},
                                                          {"-", "-", "-", "-"}}));

    CPeripheralPage none(kSmallPolicy, kSmallTemplate, {});
    BuilderTable noErrors = kTestTable;
    noErrors.errorRows = ErrorRows::None;
    ParseDefinition(noErrors, lines, "", none);
    EXPECT_EQ(none.m_errNull.GetCellCount(), 0);
}

TEST_F(DefinitionParserTest, ErrorTablesHoldSixtyRowsOfSixtyFields)
{
    std::string rows;
    // There are 62 rows and 62 fields, two more than a table keeps of each.
    for (int r = 0; r < 62; ++r)
        rows.append("P").append(std::to_string(r)).append(",C;");
    std::string fields;
    for (int f = 0; f < 62; ++f)
        fields.append("f").append(std::to_string(f)).append(",");
    for (const ErrorRows placement : {ErrorRows::FromRow0, ErrorRows::Appended}) {
        CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
        StoreErrorLine("Error_Min", rows, placement, page);
        // Rows beyond index 59 are dropped in either placement, so P60 is not found.
        EXPECT_EQ(page.m_errMin.Get(59, 0), "P59");
        EXPECT_EQ(page.m_errMin.FindRow("P60", 0, 100), -1);
        // All 62 fields are in one row; only 60 cells are kept.
        StoreErrorLine("Error_Max", fields, placement, page);
        EXPECT_EQ(page.m_errMax.Get(0, 59), "f59");
        EXPECT_EQ(page.m_errMax.GetCellCount(), 60);
    }
    // A row is read up to its first 1,023 characters.
    CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
    // The third field is 1,100 characters long; the cell keeps 199 of them.
    StoreErrorLine("Error_Null", "P,C," + std::string(1100, 'x'), ErrorRows::FromRow0, page);
    EXPECT_EQ(page.m_errNull.Get(0, 2), std::string(199, 'x'));
    // 1,022 y's and a comma make 1,023 characters, so z is cut off and field 1 is empty; row 0 of
    // the same page is written again.
    StoreErrorLine("Error_Null", std::string(1022, 'y') + ",z", ErrorRows::FromRow0, page);
    EXPECT_EQ(page.m_errNull.Get(0, 1), "");
}

TEST_F(DefinitionParserTest, AnOverlongLineShowsItsMessageOnceAndIsReadCut)
{
    const std::string heading = "Peripheral_Heading=" + std::string(120, 'h');
    const BuildRun run = Parse({"Dialog=Timer X", heading, "ExtraComment=" + std::string(100, 'e'),
                                "ExtraParameter=" + std::string(85, 'p')});
    EXPECT_EQ(run.messages,
              (Texts{"String Buffer over-run!!!,\n\n1299", "String Buffer over-run!!!,\n\n1299"}));
    // Each cut line keeps 100 characters, so each value keeps 100 minus its key and "=": 81 and
    // 87.
    EXPECT_EQ(m_page.m_strHeading, std::string(100 - 19, 'h'));
    EXPECT_EQ(m_page.m_strExtraComment, std::string(100 - 13, 'e'));
    EXPECT_EQ(m_page.m_strExtraParameter, std::string(85, 'p'));

    BuilderTable silent = kTestTable;
    // An overrunCode of 0 gives no message, but the line is still cut.
    silent.overrunCode = 0;
    EXPECT_TRUE(Parse({"Dialog=Timer X", heading}, silent).messages.empty());
    EXPECT_EQ(m_page.m_strHeading, std::string(100 - 19, 'h'));
}

TEST(LineFormsTest, PresetListsEndEachPresetWithABar)
{
    struct Case {
        std::string piece;
        Texts presets;
    };
    // A piece ending in "|" gives no empty item after it, while text after the last "|" is one
    // more item.
    const std::vector<Case> cases = {
        {"1|10|100|", {"1", "10", "100"}},
        {"|a|", {"", "a"}},
        {"||", {"", ""}},
        {"", {}},
        // The last preset without its "|" still ends the list.
        {"1|2", {"1", "2"}},
        {"x", {"x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitPresetList(c.piece), c.presets) << c.piece;
}

TEST(LineFormsTest, PiecesKeepEmptyOnesAndStopAtTheirNumber)
{
    // A trailing ";" gives a last empty piece, an empty text gives one empty piece, and the count
    // stops the split.
    EXPECT_EQ(CutPieces("a;;b;", 65), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(CutPieces("", 65), Pieces{""});
    EXPECT_EQ(CutPieces("a;b;c;d", 2), (Pieces{"a", "b"}));
    EXPECT_EQ(CutPieces("a;b", 0), Pieces{});
}

TEST_F(DefinitionParserTest, TheDialogKeyIsComparedWholeOrByItsBeginning)
{
    struct Case {
        std::string line;
        bool whole;  // opens a gate of DialogKey::Whole
        bool prefix; // opens a gate of DialogKey::Prefix
    };
    // Prefix mode only loosens the key, which must begin with Dialog in any case; the value must
    // still match whole.
    const std::vector<Case> cases = {
        {"Dialog=Timer X", true, true},    {"dialog=TIMER X", true, true},
        {"Dialog_S=Timer X", false, true}, {"DIALOGUE=timer x", false, true},
        {"Dialog=Timer XY", false, false}, {"Dialo=Timer X", false, false},
        {" Dialog=Timer X", false, false}, {"Dialog 1=Timer", false, false},
    };
    for (const Case& c : cases)
        for (const DialogKey mode : {DialogKey::Whole, DialogKey::Prefix}) {
            BuilderTable table = kTestTable;
            table.dialogKey = mode;
            CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
            const BuildRun run = ParseDefinition(table, Lines{c.line}, "", page);
            EXPECT_EQ(run.gateOpen, mode == DialogKey::Whole ? c.whole : c.prefix) << c.line;
        }
}

// With firstBox 1 and three texts, group n owns boxes 3n-2 to 3n. A defaults pair {0, 4} joins the
// caption in piece 0 with the register in piece 4.
constexpr ControlWord kGroupWords[] = {
    // Groups 1 and 2 of three check boxes each: boxes 1 to 3 and 4 to 6.
    {.kind = PageControlKind::CheckBox,
     .first = 1,
     .last = 2,
     .firstText = 1,
     .textCount = 3,
     .firstBox = 1,
     .defaults = {{{0, 4}, {0, 6}}}},
    // Group 3 shows no caption; its boxes are 9 and 10, each default named by its box.
    {.kind = PageControlKind::CheckBox,
     .first = 3,
     .last = 3,
     .captionPiece = -1,
     .firstText = 1,
     .textCount = 2,
     .firstBox = 9,
     .defaults = {{{1, 3}, {2, 5}}}},
    {.kind = PageControlKind::CheckBox, .first = 5, .last = 5},
};

TEST_F(DefinitionParserTest, ACheckboxGroupLineFillsItsCaptionItsBoxesAndItsDefaults)
{
    using TextMap = std::map<int, std::string>;
    const BuilderTable table = {
        .dialogValues = {"T"}, .prefixes = {"Checkbox"}, .words = kGroupWords};
    struct Case {
        std::string line;
        TextMap groupCaptions;
        TextMap boxTexts;
        Texts defaults;
    };
    // slotCount 3 gives the defaults three places. F=0 yields F and G=1 yields G, and the x
    // between them is not read. For More;D, D goes to box 4, boxes 5 and 6 stay empty, and the
    // missing register pieces give More=. Group 3 names its defaults by pieces 1 and 2, giving P=P
    // and Q=Q.
    const std::vector<Case> cases = {
        {"Checkbox_1=Flags;A;B;C;F=0;x;G=1",
         {{1, "Flags"}},
         {{1, "A"}, {2, "B"}, {3, "C"}},
         {"Flags=F", "Flags=G", ""}},
        {"Checkbox_2=More;D", {{2, "More"}}, {{4, "D"}, {5, ""}, {6, ""}}, {"More=", "More=", ""}},
        {"Checkbox_3=hidden;P;Q;P=1;x;Q=0", {}, {{9, "P"}, {10, "Q"}}, {"P=P", "Q=Q", ""}},
        // A line that names one check box.
        {"Checkbox_5=Alone;more", {}, {{5, "Alone"}}, {"", "", ""}},
        {"Checkbox_4=Unknown;a", {}, {}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
        ParseDefinition(table, Lines{"Dialog=T", c.line}, "", page);
        EXPECT_EQ(page.m_strCheckboxGroupCaption, c.groupCaptions) << c.line;
        EXPECT_EQ(page.m_strCheckboxText, c.boxTexts) << c.line;
        EXPECT_EQ(page.m_defaultParams, c.defaults) << c.line;
    }
}

TEST_F(DefinitionParserTest, AListLineGivesItsSecondTextBesideItsItems)
{
    // Piece 1 becomes the list's second text, and pieces 2 and 3 become items of list 4, for both
    // key 4 and key 5.
    constexpr ControlWord words[] = {
        {.kind = PageControlKind::List,
         .first = 4,
         .last = 5,
         .firstText = 1,
         .textCount = 1,
         .items = {.first = 2, .count = 2, .list = 4}},
    };
    const BuilderTable table = {.dialogValues = {"T"}, .prefixes = {"Combobox"}, .words = words};
    const BuildRun run = ParseDefinition(
        table, Lines{"Dialog=T", "Combobox_4=Channel;Mailbox 0;a;b", "Combobox_5=Filter"}, "",
        m_page);
    EXPECT_EQ(m_page.m_strComboboxCaption,
              (std::map<int, std::string>{{4, "Channel"}, {5, "Filter"}}));
    EXPECT_EQ(m_page.m_strComboboxText, (std::map<int, std::string>{{4, "Mailbox 0"}, {5, ""}}));
    // Combobox_5=Filter has no pieces 2 and 3, so it appends two empty items to the same list 4
    // after a and b.
    EXPECT_EQ(run.lists.at(4).texts, (Texts{"a", "b", "", ""}));
}

// A page with a second set of level texts, which its key hook fills.
class CSetsPage : public CPeripheralPage {
public:
    CSetsPage() : CPeripheralPage(kSmallPolicy, kSmallTemplate, {}) {}

    std::array<std::string, 5> m_ssuCombo;
    Texts m_seenKeys;
};

// Records every key it sees. It takes ExtraParameter without storing it, and takes
// ExtraSetting_Combobox keys containing SSU, storing the value at the key's digit when that is
// below 5. Returning false leaves the key to the shared handling.
bool TakeSsuSettings(CSetsPage& page, const std::string& key, const std::string& value, BuildRun&)
{
    page.m_seenKeys.push_back(key);
    if (EqualsNoCase(key, "ExtraParameter"))
        return true;
    const std::optional<ExtraSettingKey> setting = ReadExtraSettingKey(key);
    // find is case-sensitive, so a key ending in _ssu is refused and goes to m_extraSettingCombo.
    if (!setting || setting->kind != PageControlKind::List || key.find("SSU") == std::string::npos)
        return false;
    if (setting->index < static_cast<int>(page.m_ssuCombo.size()))
        page.m_ssuCombo[static_cast<std::size_t>(setting->index)] = value;
    return true;
}

TEST_F(DefinitionParserTest, TheKeyHookTakesTheLinesItWantsBeforeTheSharedKeys)
{
    BuilderTable table = kTestTable;
    // On a page of any other class the hook takes nothing, as the second case checks.
    table.keyHook = PageHook<TakeSsuSettings>;
    // The key before the Dialog line is never seen, and the control line Radiobox_1 never reaches
    // the key hook.
    const Lines lines = {
        "ExtraSetting_Combobox_1_SSU=before the gate",
        "Dialog=Timer X",
        "ExtraSetting_Combobox_2_SSU=ssu two",
        "ExtraSetting_Combobox_2_ssu=i2c two",
        "ExtraSetting_Checkbox_1_SSU=check one",
        "Radiobox_1=Mode;a;b",
        "ExtraParameter=x=1,",
        "Peripheral_Heading=Heading",
    };
    struct Case {
        const char* what;
        std::unique_ptr<CPeripheralPage> page;
        std::array<std::string, 5> ssuCombo;
        std::array<std::string, 5> combo;
        std::string extraParameter;
    };
    Case cases[] = {
        {"the hook's page class",
         std::make_unique<CSetsPage>(),
         {"", "", "ssu two"},
         {"", "", "i2c two"},
         ""},
        // On a page of another class the hook takes nothing.
        {"another page class",
         std::make_unique<CPeripheralPage>(kSmallPolicy, kSmallTemplate,
                                           std::span<const PageControl>{}),
         {},
         {"", "", "i2c two"},
         "x=1,"},
    };
    // On the plain page, the _SSU key fills combo 2 first and the _ssu key then overwrites it with
    // i2c two; ExtraParameter is stored because no hook takes it.
    for (Case& c : cases) {
        ParseDefinition(table, lines, "", *c.page);
        auto* sets = dynamic_cast<CSetsPage*>(c.page.get());
        // The plain page has no m_ssuCombo, so its expected value stands in for the read one.
        const std::array<std::string, 5> ssuCombo = sets ? sets->m_ssuCombo : c.ssuCombo;
        EXPECT_EQ(ssuCombo, c.ssuCombo) << c.what;
        EXPECT_EQ(c.page->m_extraSettingCombo, c.combo) << c.what;
        EXPECT_EQ(c.page->m_extraSettingCheck[1], "check one") << c.what;
        EXPECT_EQ(c.page->m_strExtraParameter, c.extraParameter) << c.what;
        EXPECT_EQ(c.page->m_strHeading, "Heading") << c.what;
        EXPECT_EQ(c.page->m_strRadioboxCaption[1], "Mode") << c.what;
        if (sets) {
            EXPECT_EQ(
                sets->m_seenKeys,
                (Texts{"ExtraSetting_Combobox_2_SSU", "ExtraSetting_Combobox_2_ssu",
                       "ExtraSetting_Checkbox_1_SSU", "ExtraParameter", "Peripheral_Heading"}));
        }
    }
}

// Cells of six characters; three pieces kept per line.
constexpr PagePolicy kTightPolicy = {
    .templateId = 921,
    .rows = 10,
    .columns = 8,
    .maxCellLength = 6,
    .slotCount = 3,
    .tooltipCount = 4,
};

TEST_F(DefinitionParserTest, EachOverrunShowsItsOwnCode)
{
    // Lines of 40 characters keep three pieces of six characters each. An overlong piece gives
    // 1116 when a ";" follows it and 1117 when it ends the line. The initial-value cell holds four
    // characters and reports 1119.
    const BuilderTable table = {
        .dialogValues = {"T"},
        .pieces = 3,
        .lineCapacity = 40,
        .overrunCode = 1240,
        .pieceOverrun = {.followed = 1116, .last = 1117},
        .initialValueCell = {.length = 4, .overrunCode = 1119},
        .prefixes = {"Radiobox"},
    };
    // Piece messages have no comma after the text, while line messages have one.
    const std::string piece = "String Buffer over-run!!!\n\n";
    const std::string line = "String Buffer over-run!!!,\n\n";
    struct Case {
        std::string line;
        Texts messages;
        Texts cells; // cells 0 to 3 of row 2; "-" for a cell that holds nothing
    };
    // "Radiobox_1=1234567;" is 19 characters, so the cut to 40 leaves 21 x's; the line's message
    // comes first, then the first piece's and the last piece's.
    const std::vector<Case> cases = {
        {"Radiobox_1=123456;abcdef", {}, {"123456", "abcdef", "-", "-"}},
        {"Radiobox_1=1234567;ab", {piece + "1116"}, {"123456", "ab", "-", "-"}},
        {"Radiobox_1=ab;1234567", {piece + "1117"}, {"ab", "123456", "-", "-"}},
        {"Radiobox_1=1234567;7654321",
         {piece + "1116", piece + "1117"},
         {"123456", "765432", "-", "-"}},
        // The last piece kept is followed by a ";"; the piece after it is not read.
        {"Radiobox_1=a;b;1234567;d", {piece + "1116"}, {"a", "b", "123456", "-"}},
        {"Radiobox_1=a;b;c;1234567", {}, {"a", "b", "c", "-"}},
        // The line is cut to 40 characters first, its message first.
        {"Radiobox_1=1234567;" + std::string(30, 'x'),
         {line + "1240", piece + "1116", piece + "1117"},
         {"123456", "xxxxxx", "-", "-"}},
        {"initial_value=ABCDE=1//c", {piece + "1119"}, {"ABCD", "", "-", "-"}},
        {"initial_value=AB=1", {}, {"AB=1", "", "-", "-"}},
    };
    for (const Case& c : cases) {
        CPeripheralPage page(kTightPolicy, kSmallTemplate, {});
        const BuildRun run = ParseDefinition(table, Lines{"Dialog=T", c.line}, "", page);
        EXPECT_EQ(run.messages, c.messages) << c.line;
        Texts cells;
        for (int k = 0; k < 4; ++k)
            cells.push_back(page.m_dbTable.Has(2, k) ? page.m_dbTable.Get(2, k) : "-");
        EXPECT_EQ(cells, c.cells) << c.line;
    }
}

TEST_F(DefinitionParserTest, AnInitialValueKeepsItsWholeStatementBeyondItsCell)
{
    struct Case {
        InitialValueCell cell;
        std::string stored;
    };
    // Column 0 is cut to the cell length, which is kTightPolicy's 6 when the table gives none,
    // while m_paramLines and the run row keep the statement whole; with no overrunCode there is no
    // message.
    const std::vector<Case> cases = {
        {{.length = 4}, "ABCD"},
        {{.length = 5}, "ABCDE"},
        // Without its own length the cell is the page's.
        {{}, "ABCDEF"},
    };
    for (const Case& c : cases) {
        const BuilderTable table = {.dialogValues = {"T"}, .initialValueCell = c.cell};
        CPeripheralPage page(kTightPolicy, kSmallTemplate, {});
        const BuildRun run =
            ParseDefinition(table, Lines{"Dialog=T", "initial_value=ABCDEFGH=1//x"}, "", page);
        EXPECT_EQ(page.m_dbTable.Get(2, 0), c.stored) << c.cell.length;
        EXPECT_EQ(page.m_paramLines[0], "ABCDEFGH=1") << c.cell.length;
        EXPECT_EQ(run.rows[0].statement, "ABCDEFGH=1") << c.cell.length;
        EXPECT_TRUE(run.messages.empty()) << c.cell.length;
    }
}

TEST_F(DefinitionParserTest, ABuilderWithoutMessageCutsItsLineSilently)
{
    // After the 13 characters of "ExtraComment=", a value of 1,987 fills the 2,000 exactly; longer
    // values are cut to that length without a message.
    const BuilderTable table = {.dialogValues = {"T"}, .lineCapacity = 2000};
    struct Case {
        std::size_t length; // of the value
        std::size_t kept;
    };
    const std::vector<Case> cases = {{1987, 1987}, {1988, 1987}, {2600, 1987}};
    for (const Case& c : cases) {
        CPeripheralPage page(kTightPolicy, kSmallTemplate, {});
        const BuildRun run = ParseDefinition(
            table, Lines{"Dialog=T", "ExtraComment=" + std::string(c.length, 'e')}, "", page);
        EXPECT_TRUE(run.messages.empty()) << c.length;
        EXPECT_EQ(page.m_strExtraComment, std::string(c.kept, 'e')) << c.length;
    }
}

// Both preset pieces of a ValueBox line go to list 1; counter 1 counts the presets of piece 2 and
// counter 2 those of piece 3.
constexpr ControlWord kCountedWords[] = {
    {.kind = PageControlKind::ValueBox,
     .presets = {{{.piece = 2, .list = 1, .counter = 1}, {.piece = 3, .list = 1, .counter = 2}}}},
};

TEST_F(DefinitionParserTest, PresetsEndAtTheBuildersDelimiterAndAreCountedPerPiece)
{
    struct Case {
        char delimiter;
        Lines lines;
        Texts texts;
        std::map<int, int> counts;
    };
    // With ',' as delimiter a "|" is plain text, so 1|2| is one preset, and ,x, gives an empty
    // preset and then x.
    const std::vector<Case> cases = {
        {'|', {"ComboEditbox_1=Rate;kHz;1|2|;5|"}, {"1", "2", "5"}, {{1, 2}, {2, 1}}},
        {',', {"ComboEditbox_1=Rate;kHz;1,2,;5,"}, {"1", "2", "5"}, {{1, 2}, {2, 1}}},
        {',', {"ComboEditbox_1=Rate;kHz;1|2|;"}, {"1|2|"}, {{1, 1}}},
        {',', {"ComboEditbox_1=Rate;kHz;,x,;"}, {"", "x"}, {{1, 2}}},
        // A second line adds to the list and to the counts.
        {',',
         {"ComboEditbox_1=Rate;kHz;a,;b,", "ComboEditbox_1=Rate;kHz;c,"},
         {"a", "b", "c"},
         {{1, 2}, {2, 1}}},
    };
    for (const Case& c : cases) {
        const BuilderTable table = {.dialogValues = {"T"},
                                    .prefixes = {"ComboEditbox"},
                                    .presetDelimiter = c.delimiter,
                                    .words = kCountedWords};
        CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
        Lines lines = c.lines;
        lines.insert(lines.begin(), "Dialog=T");
        const BuildRun run = ParseDefinition(table, lines, "", page);
        EXPECT_EQ(run.lists.at(1).texts, c.texts) << c.lines[0];
        EXPECT_EQ(run.lists.at(1).presetCount, static_cast<int>(c.texts.size())) << c.lines[0];
        EXPECT_EQ(run.lists.at(1).counts, c.counts) << c.lines[0];
    }
}

TEST_F(DefinitionParserTest, ItemsThePageKeepsGoToItsComboItems)
{
    // Items that the page keeps go to m_strComboItems under the list number, never to run.lists.
    // List 5 overwrites from item 0, while list 6 appends.
    constexpr ControlWord words[] = {
        {.kind = PageControlKind::List,
         .first = 5,
         .last = 5,
         .items = {.first = 1,
                   .count = 3,
                   .list = 5,
                   .hold = ItemHold::ByPosition,
                   .store = ItemStore::Page}},
        {.kind = PageControlKind::List,
         .first = 6,
         .last = 6,
         .items = {.first = 1, .count = 2, .list = 6, .store = ItemStore::Page}},
    };
    const BuilderTable table = {.dialogValues = {"T"}, .prefixes = {"Combobox"}, .words = words};
    struct Case {
        Lines lines;
        std::map<int, Texts> kept;
    };
    const std::vector<Case> cases = {
        // The texts beyond the line's stay as the page had them.
        {{"Combobox_5=Source;a;b;c"}, {{5, {"a", "b", "c", "s", "t"}}}},
        {{"Combobox_5=Source;a;b;c", "Combobox_5=Source;x"}, {{5, {"x", "", "", "s", "t"}}}},
        {{"Combobox_6=Mode;m;n", "Combobox_6=Mode;o"},
         {{5, {"p", "q", "r", "s", "t"}}, {6, {"m", "n", "o", ""}}}},
    };
    for (const Case& c : cases) {
        CPeripheralPage page(kSmallPolicy, kSmallTemplate, {});
        // List 5 starts with five items, so the test shows which ones a line leaves untouched.
        page.m_strComboItems[5] = {"p", "q", "r", "s", "t"};
        Lines lines = c.lines;
        lines.insert(lines.begin(), "Dialog=T");
        const BuildRun run = ParseDefinition(table, lines, "", page);
        EXPECT_EQ(page.m_strComboItems, c.kept) << c.lines.back();
        EXPECT_TRUE(run.lists.empty()) << c.lines.back();
    }
}

// Register texts that the vector line expands, kept in the run's scratch by group number.
void KeepRegisterText(CPeripheralPage&, int number, const Pieces& pieces, BuildRun& run)
{
    // Piece 3 of a Radiobox_2 or Radiobox_3 line is stored under the key's number.
    run.scratch[number] = PieceAt(pieces, 3);
}

// Each vector name, joined with each register group's caption and register text, makes a
// default line.
void ExpandVectors(CPeripheralPage& page, int, const Pieces& pieces, BuildRun& run)
{
    for (int v = 1; v <= 2; ++v)
        for (const int group : {2, 3}) {
            const std::string& vector = PieceAt(pieces, v);
            // AddParameterLine joins its two texts with "=", so V0 with group 2 gives V0Src=V0SAR;
            // a missing vector or a group not yet read adds empty texts, and four lines are still
            // made.
            page.AddParameterLine(vector + page.m_strRadioboxCaption[group],
                                  vector + run.scratch[group]);
        }
}

TEST_F(DefinitionParserTest, HooksShareTheRunsScratchStorage)
{
    constexpr ControlWord words[] = {
        {.kind = PageControlKind::RadioGroup,
         .first = 2,
         .last = 3,
         .firstText = 1,
         .textCount = 2,
         .hook = KeepRegisterText},
        {.kind = PageControlKind::List, .items = {.first = 1, .count = 2}, .hook = ExpandVectors},
    };
    const BuilderTable table = {
        .dialogValues = {"T"}, .prefixes = {"Radiobox", "Combobox"}, .words = words};
    // Five slots take the four expanded lines and leave the fifth empty.
    constexpr PagePolicy policy = {.templateId = 922, .slotCount = 5};
    struct Case {
        Lines lines;
        std::map<int, std::string> scratch;
        Texts defaults;
    };
    // In the second case Radiobox_3 comes after the vector line, so group 3's caption and scratch
    // are still empty. With only V0, the second vector is empty too, which gives V0=V0, Src=SAR
    // and =.
    const std::vector<Case> cases = {
        {{"Radiobox_2=Src;a;b;SAR", "Radiobox_3=Dst;a;b;DAR", "Combobox_1=Vectors;V0;V1"},
         {{2, "SAR"}, {3, "DAR"}},
         {"V0Src=V0SAR", "V0Dst=V0DAR", "V1Src=V1SAR", "V1Dst=V1DAR", ""}},
        // A register line after the vectors comes too late for them.
        {{"Radiobox_2=Src;a;b;SAR", "Combobox_1=Vectors;V0", "Radiobox_3=Dst;a;b;DAR"},
         {{2, "SAR"}, {3, "DAR"}},
         {"V0Src=V0SAR", "V0=V0", "Src=SAR", "=", ""}},
        // Every run starts with empty scratch storage.
        {{"Combobox_1=Vectors;V0"}, {{2, ""}, {3, ""}}, {"V0=V0", "V0=V0", "=", "=", ""}},
    };
    for (const Case& c : cases) {
        CPeripheralPage page(policy, kSmallTemplate, {});
        Lines lines = c.lines;
        lines.insert(lines.begin(), "Dialog=T");
        const BuildRun run = ParseDefinition(table, lines, "", page);
        // ExpandVectors reads run.scratch with [], so groups 2 and 3 appear even when no Radiobox
        // line stored them.
        EXPECT_EQ(run.scratch, c.scratch) << c.lines[0];
        EXPECT_EQ(page.m_defaultParams, c.defaults) << c.lines[0];
    }
}

TEST(LineFormsTest, PieceAtGivesAnEmptyTextOutsideTheLine)
{
    const Pieces pieces = {"a", "", "c"};
    // Negative and too-large indexes give an empty text.
    const std::vector<std::pair<int, std::string>> cases = {{-1, ""}, {0, "a"}, {1, ""},
                                                            {2, "c"}, {3, ""},  {100, ""}};
    for (const auto& [index, text] : cases)
        EXPECT_EQ(PieceAt(pieces, index), text) << index;
}

TEST(LineFormsTest, ExtraSettingKeysGiveTheirKindAndDigit)
{
    struct Case {
        std::string key;
        std::optional<PageControlKind> kind;
        int index;
    };
    // The kind comes from Combobox (List) or Checkbox, matched without case, and the index is the
    // single digit after the last "_" of that prefix, or 0; any other key gives no value.
    const std::vector<Case> cases = {
        {"ExtraSetting_Combobox_3", PageControlKind::List, 3},
        {"extrasetting_checkbox_9x", PageControlKind::CheckBox, 9},
        {"ExtraSetting_Combobox_12", PageControlKind::List, 1},
        {"ExtraSetting_Combobox_", PageControlKind::List, 0},
        {"ExtraSetting_Checkbox_X2", PageControlKind::CheckBox, 0},
        {"ExtraSetting_Combo_1", std::nullopt, 0},
        {"ExtraSetting", std::nullopt, 0},
        {"Combobox_1", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<ExtraSettingKey> key = ReadExtraSettingKey(c.key);
        ASSERT_EQ(key.has_value(), c.kind.has_value()) << c.key;
        if (key) {
            EXPECT_EQ(key->kind, *c.kind) << c.key;
            EXPECT_EQ(key->index, c.index) << c.key;
        }
    }
}

} // namespace
