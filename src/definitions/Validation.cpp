#include "definitions/Validation.h"

#include "app/Helpers.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

constexpr const char* kMarkers[] = {"NULL", "INVALID_MIN", "INVALID_MAX"};

// Each marker reads its own table.
constexpr MarkerRule kMarkerTables[] = {
    {"NULL", &CPeripheralPage::m_errNull},
    {"INVALID_MIN", &CPeripheralPage::m_errMin},
    {"INVALID_MAX", &CPeripheralPage::m_errMax},
};
// The DTC page keeps all its error texts in the "Error_Null" table.
constexpr MarkerRule kNullTableOnly[] = {
    {"NULL", &CPeripheralPage::m_errNull},
    {"INVALID_MIN", &CPeripheralPage::m_errNull},
    {"INVALID_MAX", &CPeripheralPage::m_errNull},
};

// The value boxes of the pages, with the names the error lines give them. Where two or
// three boxes share a name, one of them enabled is enough.
constexpr ValueBox kBoxes12[] = {
    {1222, "ComboEdit_1"}, {1286, "ComboEdit_2"}, {1288, "ComboEdit_2"}};
constexpr ValueBox kTimerZBoxes[] = {{1222, "ComboEdit_1"},
                                     {1286, "ComboEdit_2"},
                                     {1288, "ComboEdit_2"},
                                     {1297, "ComboEdit_3"},
                                     {1299, "ComboEdit_3"}};
constexpr ValueBox kTimerCBoxes[] = {{1223, "ComboEdit_1"}, {1302, "ComboEdit_1"}};
constexpr ValueBox kTimerABoxes[] = {{1222, "ComboEdit_1"},
                                     {1305, "ComboEdit_2"},
                                     {1309, "ComboEdit_3"},
                                     {1312, "ComboEdit_4"},
                                     {1315, "ComboEdit_5"}};
constexpr ValueBox kTimerFBoxes[] = {{1319, "ComboBox4"}, {1321, "ComboBox5"}, {1231, "ComboBox6"},
                                     {1435, "ComboBox7"}, {1082, "ComboBox8"}, {1084, "ComboBox9"}};
constexpr ValueBox kMotorTimerBoxes[] = {{1222, "ComboEdit_1"}, {1305, "ComboEdit_2"},
                                         {1297, "ComboEdit_3"}, {1299, "ComboEdit_3"},
                                         {1468, "ComboEdit_3"}, {1312, "ComboEdit_4"}};
constexpr ValueBox kTimerSBoxes[] = {
    {1222, "ComboEdit_1"}, {1305, "ComboEdit_2"}, {1297, "ComboEdit_3"}, {1299, "ComboEdit_3"}};
constexpr ValueBox kTimerReBoxes[] = {
    {1222, "ComboEdit_1"}, {1305, "ComboEdit_2"}, {1309, "ComboEdit_3"}, {1312, "ComboEdit_4"}};
constexpr ValueBox kBoxes1And2[] = {{1222, "ComboEdit_1"}, {1305, "ComboEdit_2"}};
constexpr ValueBox kTimerRdBoxes[] = {
    {1222, "ComboEdit_1"},  {1305, "ComboEdit_2"},  {1309, "ComboEdit_3"},  {1312, "ComboEdit_4"},
    {1315, "ComboEdit_5"},  {1224, "ComboEdit_6"},  {1332, "ComboEdit_7"},  {1336, "ComboEdit_8"},
    {1230, "ComboEdit_9"},  {1339, "ComboEdit_10"}, {1225, "ComboEdit_11"}, {1228, "ComboEdit_12"},
    {1235, "ComboEdit_13"}, {1227, "ComboEdit_14"}, {1237, "ComboEdit_15"}, {1240, "ComboEdit_16"},
    {1342, "ComboEdit_17"}, {1243, "ComboEdit_18"}, {1245, "ComboEdit_19"}, {1318, "ComboEdit_20"},
    {1233, "ComboEdit_21"}, {1344, "ComboEdit_22"}, {1244, "ComboEdit_23"}, {1246, "ComboEdit_24"}};
constexpr ValueBox kUartBoxes[] = {
    {1223, "ComboEdit_1A"}, {1302, "ComboEdit_1B"}, {1305, "ComboEdit_2"}};
constexpr ValueBox kSciBoxes[] = {{1223, "ComboEdit_1A"}, {1302, "ComboEdit_1B"}};
constexpr ValueBox kBox1[] = {{1222, "ComboEdit_1"}};
// The first ten boxes of the Timer RD page are those of the Timer RC page.
constexpr std::span<const ValueBox> kTimerRcBoxes = std::span(kTimerRdBoxes).first(10);

constexpr PageValidator Boxes(PageType type, std::span<const ValueBox> boxes)
{
    return {type, kMarkerTables, RowMatch::NameAndBox, boxes};
}
// A page whose statements generation writes only while their controls are enabled.
constexpr PageValidator MarkersOnly(PageType type)
{
    return {type, {}, RowMatch::NameAndBox, {}};
}
// A page whose statements generation writes all.
constexpr PageValidator WholeMarkersOnly(PageType type)
{
    return {type, {}, RowMatch::NameAndBox, {}, false};
}

const PageValidator kValidators[] = {
    Boxes(PageType::TimerX, kBoxes12),
    Boxes(PageType::TimerY, kBoxes12),
    Boxes(PageType::TimerZ, kTimerZBoxes),
    Boxes(PageType::TimerC, kTimerCBoxes),
    Boxes(PageType::TimerA, kTimerABoxes),
    Boxes(PageType::TimerF, kTimerFBoxes),
    Boxes(PageType::Dma, kBoxes12),
    Boxes(PageType::ThreePhaseMotorTimer, kMotorTimerBoxes),
    Boxes(PageType::TimerS, kTimerSBoxes),
    Boxes(PageType::TimerRa, kBoxes12),
    Boxes(PageType::TimerRe, kTimerReBoxes),
    Boxes(PageType::Lin, kBoxes1And2),
    Boxes(PageType::TimerRd, kTimerRdBoxes),
    Boxes(PageType::Uart2, kUartBoxes),
    Boxes(PageType::Uart3, kUartBoxes),
    Boxes(PageType::Ssu, kBoxes1And2),
    Boxes(PageType::Sio, kBoxes1And2),
    Boxes(PageType::MultiMasterI2c, kBoxes1And2),
    Boxes(PageType::Sci, kSciBoxes),
    Boxes(PageType::Pwm, kBox1),
    Boxes(PageType::TimerC2, kBox1),
    Boxes(PageType::TimerRc, kTimerRcBoxes),
    Boxes(PageType::TimerRf, kBoxes1And2),
    Boxes(PageType::Dac, kBoxes1And2),
    {PageType::Dtc, kNullTableOnly, RowMatch::NameContains, {}},
    // Pages without validators of their own: a marker in a statement they would
    // generate still stops Generate.
    MarkersOnly(PageType::Clock),
    MarkersOnly(PageType::Clock2),
    WholeMarkersOnly(PageType::Port),
    WholeMarkersOnly(PageType::Interrupt),
    WholeMarkersOnly(PageType::KeyInputInterrupt),
    MarkersOnly(PageType::Adc),
    MarkersOnly(PageType::Can),
    MarkersOnly(PageType::Adc2),
    MarkersOnly(PageType::Lcd),
    MarkersOnly(PageType::TimerA2),
    MarkersOnly(PageType::Wkp),
    MarkersOnly(PageType::Sci1),
    MarkersOnly(PageType::Aec),
    MarkersOnly(PageType::TimerG),
    MarkersOnly(PageType::Adc3),
    MarkersOnly(PageType::Adc4),
    MarkersOnly(PageType::Comparator),
    MarkersOnly(PageType::ComparatorVdc),
    MarkersOnly(PageType::ComparatorB),
};

std::string_view Compared(std::string_view name)
{
    return name.substr(0, kComparedNameLength);
}

// The value part (after the first "=") holds a marker: the statement cannot be written.
bool CarriesMarker(const std::string& statement)
{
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
    const CWnd* box = page.GetDlgItem(id);
    return box && box->IsWindowEnabled();
}

bool RowMatches(const PageValidator& validator, const CPeripheralPage& page,
                const CErrorTable& table, int row, const std::string& name)
{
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
        const std::size_t cut = std::min(text.find('\'', start), text.size());
        if (cut > start)
            lines.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    return lines;
}

} // namespace

std::span<const PageValidator> PageValidators()
{
    return kValidators;
}

const PageValidator& ValidatorOf(PageType type)
{
    return *std::find_if(std::begin(kValidators), std::end(kValidators),
                         [type](const PageValidator& validator) { return validator.type == type; });
}

const MarkerRule* MarkerOf(const PageValidator& validator, const std::string& statement)
{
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
    const int count = static_cast<int>(page.m_paramLines.size());
    for (const std::string& statement : page.m_paramLines) {
        if (statement.empty())
            continue;
        if (validator.activeOnly && !IsKeyInList(page.m_activeParamNames, statement, count))
            continue;
        const std::string name = GetKeyPart(statement);
        bool explained = false;
        if (const MarkerRule* rule = MarkerOf(validator, statement)) {
            const CErrorTable& table = page.*(rule->table);
            for (int row = 0; row < CErrorTable::kRows; ++row) {
                if (!RowMatches(validator, page, table, row, name))
                    continue;
                // Fields 2 on are the texts; a row without any still takes its place.
                std::vector<std::string> texts;
                for (int column = 2; column < CErrorTable::kColumns; ++column)
                    texts.push_back(table.Get(row, column));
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
    const std::size_t count = std::min(list.size(), std::size_t(std::max(n, 0)));
    for (const std::string& entry : list.first(count)) {
        if (!entry.empty() && EqualsNoCase(Compared(entry), name))
            return true;
    }
    return false;
}

bool ValidatePages(const PagesToValidate& pagesOf, CCellTable& errorTable)
{
    errorTable.Clear();
    int counter = 0;
    bool valid = true;
    for (const PageValidator& validator : PageValidators())
        for (const CPeripheralPage* page : pagesOf(validator.type))
            if (page && !CollectPageErrors(validator, *page, errorTable, counter))
                valid = false;
    return valid;
}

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
