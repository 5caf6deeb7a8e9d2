/*
 * Checks the parameter statements of peripheral pages for values marked NULL, INVALID_MIN or
 * INVALID_MAX and gathers their explanations into one error cell table. RunValidators clears the
 * table and runs CollectPageErrors over every page of each validator's type. A shared counter
 * places the rows one after another. CollectPageErrors finds the marker rule, looks up the
 * matching rows in the page's error table and appends their texts. It falls back to a plain
 * missing-value row when no row explains the statement. ErrorReportRows then splits the finished
 * table into display rows at apostrophes.
 */
#include "definitions/Validation.h"

#include "app/Helpers.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Text.h"

#include <algorithm>

// Each marker is sent to its own error table on the page, while kNullTableOnly sends all three to
// m_errNull.
const MarkerRule kMarkerTables[3] = {
    {"NULL", &CPeripheralPage::m_errNull},
    {"INVALID_MIN", &CPeripheralPage::m_errMin},
    {"INVALID_MAX", &CPeripheralPage::m_errMax},
};
const MarkerRule kNullTableOnly[3] = {
    {"NULL", &CPeripheralPage::m_errNull},
    {"INVALID_MIN", &CPeripheralPage::m_errNull},
    {"INVALID_MAX", &CPeripheralPage::m_errNull},
};

namespace {

// CarriesMarker uses this fixed list regardless of which rules a validator carries.
constexpr const char* kMarkers[] = {"NULL", "INVALID_MIN", "INVALID_MAX"};

std::string_view Compared(std::string_view name)
{
    // Names shorter than kComparedNameLength are kept whole, so only longer names are cut before
    // comparison.
    return name.substr(0, kComparedNameLength);
}

// The value part (after the first "=") holds a marker: the statement cannot be written.
bool CarriesMarker(const std::string& statement)
{
    // Only the value part is searched, so "NULL_X=5" does not count, while any value holding a
    // marker text, such as "=INVALID_MINIMUM", does.
    const std::size_t equals = statement.find('=');
    if (equals == std::string::npos)
        return false;
    const std::string_view value = std::string_view(statement).substr(equals + 1);
    return std::any_of(std::begin(kMarkers), std::end(kMarkers), [&](const char* marker) {
        return value.find(marker) != std::string_view::npos;
    });
}

bool IsBoxEnabled(const CPeripheralPage& page, int id)
{
    // A box the dialog does not have counts as disabled.
    const CWnd* box = page.GetDlgItem(id);
    return box && box->IsWindowEnabled();
}

bool RowMatches(const PageValidator& validator, const CPeripheralPage& page,
                const CErrorTable& table, int row, const std::string& name)
{
    // Column 0 holds the parameter name, and an empty one never matches. NameContains is a
    // case-sensitive substring test. Otherwise the names must be equal ignoring case, and column 1
    // must name one of the validator's boxes that is enabled.
    const std::string& parameter = table.Get(row, 0);
    if (parameter.empty())
        return false;
    if (validator.match == RowMatch::NameContains)
        return Compared(name).find(parameter) != std::string_view::npos;
    if (!EqualsNoCase(Compared(parameter), Compared(name)))
        return false;
    const std::string& boxName = table.Get(row, 1);
    return std::any_of(validator.boxes.begin(), validator.boxes.end(), [&](const ValueBox& box) {
        return EqualsNoCase(box.name, boxName) && IsBoxEnabled(page, box.id);
    });
}

void AppendError(CCellTable& errorTable, int& counter, std::span<const std::string> texts)
{
    // Texts fill columns 0 onward of row counter; the counter advances even for an empty span.
    int column = 0;
    for (const std::string& text : texts)
        errorTable.Set(counter, column++, text);
    ++counter;
}

// The lines of a report text: cut at its apostrophes, empty lines dropped.
std::vector<std::string> ReportLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        // For example, "a''b'" gives "a" and "b": the empty piece between the two apostrophes and
        // the one after the last apostrophe are dropped. An empty text gives no lines.
        const std::size_t cut = std::min(text.find('\'', start), text.size());
        if (cut > start)
            lines.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    return lines;
}

} // namespace

const MarkerRule* MarkerOf(const PageValidator& validator, const std::string& statement)
{
    // The first rule in the validator's order wins, and a marker found only at position 0 is
    // ignored.
    for (const MarkerRule& rule : validator.markers) {
        const std::size_t at = statement.find(rule.marker);
        if (at != std::string::npos && at > 0)
            return &rule;
    }
    return nullptr;
}

bool CollectPageErrors(const PageValidator& validator, const CPeripheralPage& page,
                       CCellTable& errorTable, int& counter)
{
    bool valid = true;
    // This count limits both the sort and the active-name lookup to as many entries as the page
    // has lines.
    const int count = static_cast<int>(page.m_paramLines.size());
    // In the order Generate writes them: the slots follow the user's clicks, the report
    // must not.
    std::vector<std::string> statements = page.m_paramLines;
    std::vector<std::string> comments(statements.size());
    SortParameterList(statements, comments, page.m_strParameterSort, count);
    for (const std::string& statement : statements) {
        if (statement.empty())
            continue;
        // With activeOnly set, statements whose name is not among the page's active names are
        // skipped.
        if (validator.activeOnly && !IsKeyInList(page.m_activeParamNames, statement, count))
            continue;
        const std::string name = GetKeyPart(statement);
        bool explained = false;
        if (const MarkerRule* rule = MarkerOf(validator, statement)) {
            // Every matching row is appended, not only the first. Only a row with some non-empty
            // text counts as explaining the statement.
            const CErrorTable& table = page.*(rule->table);
            for (int row = 0; row < CErrorTable::kRows; ++row) {
                if (!RowMatches(validator, page, table, row, name))
                    continue;
                // Fields 2 on are the texts; a row without any still takes its place.
                std::vector<std::string> texts;
                for (int column = 2; column < CErrorTable::kColumns; ++column)
                    texts.push_back(page.ErrorReportText(name, table.Get(row, column)));
                if (std::any_of(texts.begin(), texts.end(),
                                [](const std::string& text) { return !text.empty(); }))
                    explained = true;
                AppendError(errorTable, counter, texts);
            }
        }
        // No "=NULL" may reach the generated code, whether the database explains it or not.
        if (!explained && CarriesMarker(statement)) {
            const std::string texts[] = {name, kValueMissingText};
            AppendError(errorTable, counter, texts);
            explained = true;
        }
        // One explained statement is enough to make the whole page invalid, but later statements
        // are still reported.
        if (explained)
            valid = false;
    }
    return valid;
}

bool IsKeyInList(std::span<const std::string> list, const std::string& text, int n)
{
    const std::string key = GetKeyPart(text);
    const std::string_view name = Compared(key);
    if (name.empty())
        return false;
    // Only the first n entries are searched, clamped so that a negative n searches none and an n
    // above the list's size searches all of it.
    const std::size_t count = std::min(list.size(), std::size_t(std::max(n, 0)));
    for (const std::string& entry : list.first(count)) {
        if (!entry.empty() && EqualsNoCase(Compared(entry), name))
            return true;
    }
    return false;
}

bool RunValidators(std::span<const PageValidator> validators, const PagesToValidate& pagesOf,
                   CCellTable& errorTable)
{
    // The counter starts at 0 for each run, so rows from every validator and page follow each
    // other. A failing page does not stop the pages after it, and null pages are skipped.
    errorTable.Clear();
    int counter = 0;
    bool valid = true;
    for (const PageValidator& validator : validators)
        for (const CPeripheralPage* page : pagesOf(validator.type))
            if (page && !CollectPageErrors(validator, *page, errorTable, counter))
                valid = false;
    return valid;
}

// The first non-empty cell of a table row opens a new display row, with a blank row before it
// except at the very start. Each further line of a cell adds a row, and later cells write into the
// last row. So the cells "a'b" and "c" give [a, ] and [b, c].
std::vector<ErrorReportRow> ErrorReportRows(const CCellTable& errorTable)
{
    std::vector<ErrorReportRow> rows;
    const int shownColumns = static_cast<int>(ErrorReportRow().size());
    for (int r = 0; r < errorTable.GetRowCount(); ++r) {
        bool opened = false;
        for (int c = 0; c < shownColumns; ++c) {
            const std::string& text = errorTable.Get(r, c);
            if (text.empty())
                continue;
            if (!opened) {
                if (!rows.empty())
                    rows.emplace_back();
                rows.emplace_back();
                opened = true;
            }
            const std::vector<std::string> lines = ReportLines(text);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    rows.emplace_back();
                rows.back()[std::size_t(c)] = lines[i];
            }
        }
    }
    return rows;
}
