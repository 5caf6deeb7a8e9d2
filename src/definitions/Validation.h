#pragma once

#include "app/PageTypes.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

class CCellTable;
class CErrorTable;
class CPeripheralPage;

// Validation before Generate: every page with a window is searched for statements that
// still carry a value marker ("NULL", "INVALID_MIN", "INVALID_MAX"); each one found is
// reported with the texts of the page's error tables in the set-up page's error table
// (100 rows of 60 texts), which the Error Report then shows.

// Names are compared by their first 19 characters, as the pages store them.
inline constexpr std::size_t kComparedNameLength = 19;

// Rows of the set-up page's error table; further errors are not stored, but they still
// make the validation fail.
inline constexpr int kErrorTableRows = 100;
inline constexpr int kErrorTableColumns = 60;

// The description of the row reported for a statement with a marker that no row of the
// page's error tables explains; its code column holds the parameter name.
inline constexpr const char* kValueMissingText = "Value missing or out of range";

// A value box of a page and the name its error-table rows give it in field 1.
struct ValueBox {
    int id;
    const char* name;
};

// A value marker and the page's error table that explains it.
struct MarkerRule {
    const char* marker;
    CErrorTable CPeripheralPage::*table;
};

// How a row of the error table is found for a statement's parameter name.
enum class RowMatch {
    // Field 0 is the name (letter case ignored) and field 1 names an enabled value box
    // of the page.
    NameAndBox,
    // Field 0 occurs in the name, same case; value boxes are not looked at.
    NameContains,
};

// The validator of one page type.
struct PageValidator {
    PageType type{};
    // The markers in their order of precedence, each with the table it reads; none for
    // a page whose error tables are not read: its statements with markers are all
    // reported with kValueMissingText.
    std::span<const MarkerRule> markers{};
    RowMatch match = RowMatch::NameAndBox;
    std::span<const ValueBox> boxes{};
    // Only the statements of enabled controls (IsKeyInList over m_activeParamNames) are
    // examined, as only those are generated; the port, interrupt and key-input pages
    // generate every statement and are examined whole.
    bool activeOnly = true;
};

// The markers' own tables, each marker reading its table.
extern const MarkerRule kMarkerTables[3];
// Every marker reading the "Error_Null" table.
extern const MarkerRule kNullTableOnly[3];

// A page whose error rows name its value boxes.
constexpr PageValidator Boxes(std::span<const ValueBox> boxes)
{
    return {{}, kMarkerTables, RowMatch::NameAndBox, boxes};
}
// A page whose statements generation writes only while their controls are enabled.
constexpr PageValidator MarkersOnly()
{
    return {{}, {}, RowMatch::NameAndBox, {}};
}
// A page whose statements generation writes all.
constexpr PageValidator WholeMarkersOnly()
{
    return {{}, {}, RowMatch::NameAndBox, {}, false};
}

// The rule of the first marker in precedence that occurs in the statement after its
// first character; null for none.
const MarkerRule* MarkerOf(const PageValidator& validator, const std::string& statement);

// Validates one page's statements; appends its error rows to the table from row
// `counter` on, advancing the counter by one per row. TRUE when it reported nothing.
bool CollectPageErrors(const PageValidator& validator, const CPeripheralPage& page,
                       CCellTable& errorTable, int& counter);

// One row of the Error Report: error code, description, help.
using ErrorReportRow = std::array<std::string, 3>;

// The Error Report's rows for the error table: each error from its first text on, a text
// cut into lines at its apostrophes (runs of them one cut, empty lines dropped) with its
// further lines in new rows below in the same column, the error's later texts in the row
// of its last line, exactly one blank row between two errors. Only the first three
// fields of an error are shown.
std::vector<ErrorReportRow> ErrorReportRows(const CCellTable& errorTable);

// True when the text's name (before its first "=", the whole text without one) equals a
// non-empty entry among the first n of the list, letter case ignored; both sides compared
// cut to kComparedNameLength characters. Validation and generation use it alike to tell
// the statements of enabled controls.
bool IsKeyInList(std::span<const std::string> list, const std::string& text, int n);

// The pages a page type's validator examines.
using PagesToValidate = std::function<std::vector<const CPeripheralPage*>(PageType)>;

// Empties the error table and runs the validators, in their order, over the pages given;
// true when nothing was reported. The table then holds the errors. The page types' rows
// hand in their validators (ValidatePages), so that validation needs no rows of its own.
bool RunValidators(std::span<const PageValidator> validators, const PagesToValidate& pagesOf,
                   CCellTable& errorTable);
