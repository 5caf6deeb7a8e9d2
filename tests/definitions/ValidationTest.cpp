/*
 * Tests how page statements are checked against the error lines of a page definition, and how the
 * errors are shown. A small page with three editable drop-down boxes of a Timer X page is created,
 * error lines are stored into it, and statements are written into its slots. CollectPageErrors
 * with the Timer X validator then fills a cell table, whose rows are compared as text. Further
 * tests cover IsKeyInList, how ErrorReportRows cuts cells into report lines, ValidateAllPages over
 * the set-up page's open pages, and ShowErrorReport filling and refilling the report dialog's list
 * 1284.
 */
#include "definitions/Validation.h"

#include "app/Helpers.h"
#include "definitions/DefinitionParser.h"
#include "driver/TestDriver.h"
#include "pages/analog/DtcPage.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/system/PortPage.h"
#include "pages/system/WkpPage.h"
#include "pages/timers/TimerXPage.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/SetupPages.h"
#include "support/TestProgramFolder.h"
#include "ui/main/ErrorReportDlg.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// A page with the value boxes of a Timer X page: 1222 "ComboEdit_1", 1286 and 1288 both
// "ComboEdit_2".
const DialogTemplate kValueBoxPageTemplate = {
    990,
    "Value boxes",
    200,
    60,
    DialogStyle::Caption,
    0,
    {
        {1222, ControlKind::ComboBox, kTabStop | kEditable, "", 4, 4, 60, 60},
        {1286, ControlKind::ComboBox, kTabStop | kEditable, "", 70, 4, 60, 60},
        {1288, ControlKind::ComboBox, kTabStop | kEditable, "", 136, 4, 60, 60},
    }};

// An empty dialog used as the parent of the pages in ValidateAllPagesTest.
const DialogTemplate kAreaTemplate = {991, "Pages", 300, 200, DialogStyle::Caption, 0, {}};

// The template id matches kValueBoxPageTemplate, so the page is built with those three boxes.
constexpr PagePolicy kValueBoxPolicy = {.templateId = 990, .tag = "Boxes", .slotCount = 15};

// A peripheral page with no behaviour of its own beyond its policy and template.
class CValueBoxPage : public CPeripheralPage {
public:
    CValueBoxPage() : CPeripheralPage(kValueBoxPolicy, kValueBoxPageTemplate, {}) {}
};

// The error lines of the page's definition, as the database writes them.
void StoreErrorLines(CPeripheralPage& page,
                     const std::vector<std::pair<std::string, std::string>>& lines)
{
    // Stores the lines in the order given, each starting from row 0 of its error rows.
    for (const auto& [key, value] : lines)
        StoreErrorLine(key, value, ErrorRows::FromRow0, page);
}

// The texts of each row of the error table up to the last filled cell.
Rows TableRows(const CCellTable& table)
{
    // A row keeps empty cells that lie before a filled one as "" and drops those after the last
    // one. Empty rows between filled ones stay as {}, but trailing empty rows are removed. For
    // example, cells "E102", "Prescaler missing", "" give a two-text row.
    Rows rows;
    for (int r = 0; r < table.GetRowCount(); ++r) {
        Texts row;
        for (int c = 0; c < table.GetColumnCount(); ++c) {
            if (table.Get(r, c).empty())
                continue;
            row.resize(std::size_t(c) + 1);
            row[std::size_t(c)] = table.Get(r, c);
        }
        rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

// The statements in the first slots, the others emptied; each active.
void SetStatements(CPeripheralPage& page, const Texts& statements)
{
    // Writes every slot, so statements from an earlier call never survive. The active name of each
    // slot is the key part of its own line, which makes each given statement active.
    for (std::size_t i = 0; i < page.m_paramLines.size(); ++i) {
        page.m_paramLines[i] = i < statements.size() ? statements[i] : "";
        page.m_activeParamNames[i] = GetKeyPart(page.m_paramLines[i]);
    }
}

// Takes the three shown columns of each report row.
Rows ReportRows(const std::vector<ErrorReportRow>& rows)
{
    Rows texts;
    for (const ErrorReportRow& row : rows)
        texts.push_back({row[0], row[1], row[2]});
    return texts;
}

class ValidationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The page window must exist so that GetDlgItem can find the value boxes and their enabled
        // state.
        ASSERT_TRUE(m_page.Create());
        // Each entry between ";" reads name, box, code, description and an optional help text. The
        // name and the marker the line belongs to select the rows that explain a statement.
        StoreErrorLines(m_page,
                        {
                            {"Error_Null", "TXMR,ComboEdit_1,E101,Count missing,Enter a count;"
                                           "TXPRE,ComboEdit_2,E102,Prescaler missing"},
                            {"Error_Min", "TXMR,ComboEdit_1,E201,Count too small,At least 1;"
                                          "TXPRE,ComboEdit_2,E202,Prescaler too small;"
                                          "TXPRE,ComboEdit_1,E203,Prescaler below the count"},
                            {"Error_Max", "TXMR,ComboEdit_1,E301,Count too large,At most 255"},
                        });
    }

    // Runs the Timer X validator over the page with the statements, all of them active
    // unless given otherwise.
    Rows Validate(const Texts& statements, const Texts& active = {}, bool* valid = nullptr)
    {
        SetStatements(m_page, statements);
        // A non-empty active list replaces every active name, and slots past its end are emptied.
        // A statement whose name is not listed is then not examined.
        if (!active.empty())
            for (std::size_t i = 0; i < m_page.m_activeParamNames.size(); ++i)
                m_page.m_activeParamNames[i] = i < active.size() ? active[i] : "";
        CCellTable table(kErrorTableRows, kErrorTableColumns);
        int counter = 0;
        const bool result =
            CollectPageErrors(ValidatorOf(PageType::TimerX), m_page, table, counter);
        if (valid)
            *valid = result;
        Rows rows = TableRows(table);
        // The counter must have advanced at least once for each row left after trimming.
        EXPECT_GE(counter, static_cast<int>(rows.size()));
        return rows;
    }

    TestUiHost m_host;
    CValueBoxPage m_page;
};

// Each marker picks its own error line. NULL is chosen over INVALID_MAX when both are present. A
// marker must follow the "=" to count, and names match without regard to letter case. A single
// reported row makes the result false.
TEST_F(ValidationTest, MarkersChooseTheTableByPrecedence)
{
    struct Case {
        const char* name;
        Texts statements;
        Rows rows;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"plain values pass", {"TXMR=0x10", "TXPRE=0x03"}, {}, true},
        {"missing value", {"TXMR=NULL"}, {{"E101", "Count missing", "Enter a count"}}, false},
        {"below the minimum",
         {"TXMR=INVALID_MIN"},
         {{"E201", "Count too small", "At least 1"}},
         false},
        {"above the maximum",
         {"TXMR=INVALID_MAX"},
         {{"E301", "Count too large", "At most 255"}},
         false},
        {"NULL wins over INVALID_MAX",
         {"TXMR=NULL,INVALID_MAX"},
         {{"E101", "Count missing", "Enter a count"}},
         false},
        {"a marker at the first character is no marker", {"NULLREG=0x10"}, {}, true},
        {"names ignore letter case",
         {"txmr=NULL"},
         {{"E101", "Count missing", "Enter a count"}},
         false},
        {"errors in statement order",
         {"TXPRE=NULL", "TXMR=INVALID_MAX"},
         {{"E102", "Prescaler missing"}, {"E301", "Count too large", "At most 255"}},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        bool valid = true;
        EXPECT_EQ(Validate(test.statements, {}, &valid), test.rows);
        EXPECT_EQ(valid, test.valid);
    }
}

// The slots hold the statements in the order the user set them; the report lists them in
// the order of the page's sort text, as Generate writes them, the others after them.
TEST_F(ValidationTest, ErrorsFollowThePagesSortText)
{
    // Names in the sort text come first, in its order, whatever the slot order. TXMODE is not in
    // the sort text and has no error row, so it comes last and is reported by name with the
    // missing-value text.
    m_page.m_strParameterSort = "TXCNT;TXMR;TXPRE;";
    const Rows sorted = {{"E301", "Count too large", "At most 255"}, {"E102", "Prescaler missing"}};
    EXPECT_EQ(Validate({"TXPRE=NULL", "TXMR=INVALID_MAX"}), sorted);
    EXPECT_EQ(Validate({"TXMR=INVALID_MAX", "TXPRE=NULL"}), sorted);

    m_page.m_strParameterSort = "TXPRE;";
    EXPECT_EQ(Validate({"TXMODE=NULL", "TXMR=INVALID_MAX", "TXPRE=NULL"}),
              (Rows{{"E102", "Prescaler missing"},
                    {"E301", "Count too large", "At most 255"},
                    {"TXMODE", "Value missing or out of range"}}));
}

// 1222 is the only ComboEdit_1 box and 1286 and 1288 share ComboEdit_2. A row explains a marker
// only while a box it names is enabled.
TEST_F(ValidationTest, ValueBoxesDecideWhichRowsExplainAMarker)
{
    // Both TXPRE rows of Error_Min: one names box 1 (1222), one box 2 (1286, 1288).
    bool valid = true;
    EXPECT_EQ(Validate({"TXPRE=INVALID_MIN"}, {}, &valid),
              (Rows{{"E202", "Prescaler too small"}, {"E203", "Prescaler below the count"}}));
    EXPECT_FALSE(valid);

    m_page.GetDlgItem(1222)->EnableWindow(FALSE);
    EXPECT_EQ(Validate({"TXPRE=INVALID_MIN"}), (Rows{{"E202", "Prescaler too small"}}));

    // One of the two boxes named "ComboEdit_2" is enough.
    m_page.GetDlgItem(1286)->EnableWindow(FALSE);
    EXPECT_EQ(Validate({"TXPRE=INVALID_MIN"}), (Rows{{"E202", "Prescaler too small"}}));

    // No enabled box: the database explains nothing, the statement is reported by name.
    m_page.GetDlgItem(1288)->EnableWindow(FALSE);
    EXPECT_EQ(Validate({"TXPRE=INVALID_MIN"}, {}, &valid),
              (Rows{{"TXPRE", "Value missing or out of range"}}));
    EXPECT_FALSE(valid);
}

TEST_F(ValidationTest, StatementsOfDisabledControlsAreNotExamined)
{
    bool valid = false;
    // Only TXPRE is active, so TXMR=NULL is skipped and the page is valid.
    EXPECT_EQ(Validate({"TXMR=NULL", "TXPRE=0x01"}, {"TXPRE"}, &valid), Rows{});
    EXPECT_TRUE(valid);
}

TEST_F(ValidationTest, UnexplainedMarkersAreReportedByName)
{
    // Traced result: the TXMR row has no texts and gives an empty row, then TXMR is still reported
    // by name. The TXCNT row names ComboEdit_9, which is not on this page, so TXCNT is reported by
    // name as well.
    StoreErrorLines(m_page, {{"Error_Null", "TXMR,ComboEdit_1;TXCNT,ComboEdit_9,E999,Other box"}});
    bool valid = true;
    // A matching row without texts keeps its place but explains nothing; a row of
    // another box does not match; a marker name with no row at all.
    EXPECT_EQ(Validate({"TXMR=NULL", "TXCNT=NULL", "TXMODE=INVALID_MAX"}, {}, &valid),
              (Rows{{},
                    {"TXMR", "Value missing or out of range"},
                    {"TXCNT", "Value missing or out of range"},
                    {"TXMODE", "Value missing or out of range"}}));
    EXPECT_FALSE(valid);
}

// "TX0_COUNT_REGISTER_" is exactly 19 characters, so the HIGH statement matches both the active
// name and the LOW error row.
TEST_F(ValidationTest, NamesCompareByTheirFirstNineteenCharacters)
{
    StoreErrorLines(m_page,
                    {{"Error_Null", "TX0_COUNT_REGISTER_LOW,ComboEdit_1,E401,Low byte missing"}});
    EXPECT_EQ(Validate({"TX0_COUNT_REGISTER_HIGH=NULL"}, {"TX0_COUNT_REGISTER_"}),
              (Rows{{"E401", "Low byte missing"}}));
}

// Only the first n entries are searched, and the list's "" entry never matches an empty name.
// "LATE" is entry 4: n = 4 stops before it, and n = 9, past the list's end, finds it. A shorter
// name such as "TXM" does not match "TXMR".
TEST(IsKeyInListTest, NameBeforeTheFirstEqualsAmongTheFirstEntries)
{
    const Texts list = {"", "TXMR", "txpre", "TX0_COUNT_REGISTER_LOW", "LATE"};
    struct Case {
        const char* text;
        int n;
        BOOL found;
    };
    const std::vector<Case> cases = {
        {"TXMR=0x10", 5, TRUE},  {"TXPRE=0x01", 5, TRUE}, {"TXMR", 5, TRUE},
        {"TXMR=0x10", 1, FALSE}, {"LATE=1", 4, FALSE},    {"LATE=1", 9, TRUE},
        {"=0x10", 5, FALSE},     {"", 5, FALSE},          {"TX0_COUNT_REGISTER_HIGH=1", 5, TRUE},
        {"TXM=1", 5, FALSE},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(CPeripheralSetupPage::IsKeyInList(list, test.text, test.n), test.found);
    }
}

TEST(ErrorReportRowsTest, ApostrophesCutLinesAndBlankRowsSeparateErrors)
{
    // Cells are cut at apostrophes into report lines, a fourth column is not shown and an
    // all-empty table row adds nothing. A blank report row comes between errors but not after the
    // last one. Apostrophes at the start or end of "'Description only'" leave a single line.
    CCellTable table(kErrorTableRows, kErrorTableColumns);
    table.Set(0, 0, "E101");
    table.Set(0, 1, "Count missing");
    table.Set(0, 2, "Enter a count");
    // Row 1 holds nothing: it adds nothing.
    table.Set(2, 0, "E2'cont");
    table.Set(2, 1, "First line''second line'");
    table.Set(2, 2, "Help");
    table.Set(2, 3, "A fourth text is not shown");
    table.Set(3, 1, "'Description only'");
    table.Set(4, 2, "Help'on two lines");

    EXPECT_EQ(ReportRows(ErrorReportRows(table)), (Rows{
                                                      {"E101", "Count missing", "Enter a count"},
                                                      {"", "", ""},
                                                      {"E2", "", ""},
                                                      {"cont", "First line", ""},
                                                      {"", "second line", "Help"},
                                                      {"", "", ""},
                                                      {"", "Description only", ""},
                                                      {"", "", ""},
                                                      {"", "", "Help"},
                                                      {"", "", "on two lines"},
                                                  }));
}

// The set-up page with page windows of its own making: the pages' parents stand in for
// the tab area.
class ValidateAllPagesTest : public ::testing::Test {
protected:
    // The application must exist before the set-up page is made, and the area window before any
    // page is opened in it.
    void SetUp() override
    {
        m_program.MakeApp();
        m_setup = std::make_unique<CPeripheralSetupPage>();
        ASSERT_TRUE(m_area.Create());
    }

    // Opening gives the page a window under the area; pages left unopened are not validated.
    void Open(CPeripheralPage& page) { ASSERT_TRUE(page.Create(&m_area)); }

    TestProgramFolder m_program;
    std::unique_ptr<CPeripheralSetupPage> m_setup;
    CDialog m_area{kAreaTemplate};
};

TEST_F(ValidateAllPagesTest, NoOpenPageMeansNoError)
{
    // The Timer X page gets a NULL statement but no window, so ValidateAllPages still succeeds and
    // writes nothing.
    SetStatements(PageObjectOf<CTimerXPage>(*m_setup, PageType::TimerX, 0), {"TXMR=NULL"});
    EXPECT_EQ(m_setup->ValidateAllPages(), TRUE);
    EXPECT_EQ(m_setup->m_errorTable.GetCellCount(), 0);
}

// Errors appear in page order, the Timer X rows before the DTC rows before the port row. A second
// run starts from an empty table, so fixed statements leave no cell behind.
TEST_F(ValidateAllPagesTest, PagesAreValidatedInTheirOrderAndAgainFromAnEmptyTable)
{
    CDtcPage& dtc = PageObjectOf<CDtcPage>(*m_setup, PageType::Dtc);
    Open(dtc);
    StoreErrorLines(
        dtc, {{"Error_Null",
               "DTCCR,ComboEdit_1,E501,Control missing;SAR,ComboEdit_1,E502,Source missing"}});
    SetStatements(dtc, {"DTCCR0=INVALID_MIN", "DTSAR1=NULL", "dtccr2=INVALID_MAX"});
    // Disabled controls: the port page generates every statement, the wake-up page only
    // those of enabled controls.
    CPortPage& port = PageObjectOf<CPortPage>(*m_setup, PageType::Port, 3);
    Open(port);
    // No active name is set for the port and wake-up slots. The port page is still examined, while
    // the wake-up page adds nothing.
    port.m_paramLines[0] = "P3.PD=INVALID_MAX";
    CWkpPage& wkp = PageObjectOf<CWkpPage>(*m_setup, PageType::Wkp);
    Open(wkp);
    wkp.m_paramLines[0] = "WKPE=NULL";
    // The Timer X page, earlier in the order, explains its marker by its period list's row.
    CTimerXPage& timerX = PageObjectOf<CTimerXPage>(*m_setup, PageType::TimerX, 2);
    Open(timerX);
    StoreErrorLines(timerX, {{"Error_Null", "TXMR,ComboEdit_1,E101,Count missing"}});
    SetStatements(timerX, {"TXMR=NULL"});

    EXPECT_EQ(m_setup->ValidateAllPages(), FALSE);
    EXPECT_EQ(TableRows(m_setup->m_errorTable), (Rows{
                                                    {"E101", "Count missing"},
                                                    {"E501", "Control missing"},
                                                    {"E502", "Source missing"},
                                                    {"dtccr2", "Value missing or out of range"},
                                                    {"P3.PD", "Value missing or out of range"},
                                                }));

    SetStatements(timerX, {"TXMR=0x20"});
    SetStatements(dtc, {"DTCCR0=0x01", "DTSAR1=0x2000"});
    port.m_paramLines[0] = "P3.PD=0x01";
    EXPECT_EQ(m_setup->ValidateAllPages(), TRUE);
    EXPECT_EQ(m_setup->m_errorTable.GetCellCount(), 0);
}

// 130 failing statements, but the table stops at 100 rows and the result is false. The report then
// shows 199 rows: 100 errors with a blank row between each pair.
TEST_F(ValidateAllPagesTest, TheTableKeepsOneHundredErrorsAndValidationFailsBeyond)
{
    CDtcPage& dtc = PageObjectOf<CDtcPage>(*m_setup, PageType::Dtc);
    Open(dtc);
    StoreErrorLines(dtc, {{"Error_Null", "DTC,ComboEdit_1,E500,Transfer value missing"}});
    Texts statements;
    for (int i = 0; i < 130; ++i)
        statements.push_back("DTC" + std::to_string(i) + "=NULL");
    SetStatements(dtc, statements);

    EXPECT_EQ(m_setup->ValidateAllPages(), FALSE);
    const Rows rows = TableRows(m_setup->m_errorTable);
    EXPECT_EQ(rows, Rows(100, Texts{"E500", "Transfer value missing"}));

    CErrorReportDlg report;
    ShowErrorReport(report, m_setup->m_errorTable);
    EXPECT_EQ(TestDriver::ReadControl(report, 1284).rows.size(), 199u);
}

// A shown report is visible and lists each error, with a description cut at the apostrophe into
// two lines. After OnOK hides it, a second ShowErrorReport with the same dialog shows it again and
// replaces its rows.
TEST(ShowErrorReportTest, FillsTheReportAndRefillsTheSameWindow)
{
    TestUiHost host;
    CErrorReportDlg report;
    CCellTable table(kErrorTableRows, kErrorTableColumns);
    table.Set(0, 0, "E101");
    table.Set(0, 1, "Count missing'Enter it first");
    table.Set(1, 0, "TXMR");
    table.Set(1, 1, kValueMissingText);

    ShowErrorReport(report, table);
    ASSERT_NE(report.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(TestDriver::ReadControl(report).visible);
    EXPECT_EQ(TestDriver::ReadControl(report, 1284).rows,
              (Rows{{"E101", "Count missing", ""},
                    {"", "Enter it first", ""},
                    {"", "", ""},
                    {"TXMR", "Value missing or out of range", ""}}));

    report.OnOK();
    EXPECT_FALSE(TestDriver::ReadControl(report).visible);
    table.Clear();
    table.Set(0, 0, "E301");
    ShowErrorReport(report, table);
    EXPECT_TRUE(TestDriver::ReadControl(report).visible);
    EXPECT_EQ(TestDriver::ReadControl(report, 1284).rows, (Rows{{"E301", "", ""}}));
}

} // namespace
