#include "pages/serial/SerialValues.h"

#include "app/Helpers.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/frame/ClockValue.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace {

// The longest value text a box computes with; a longer one leaves its lines alone.
constexpr std::size_t kLongestText = 19;
// A typed value equal to a limit the page shows is inside the range, floating-point
// noise of the limit's computation included.
constexpr double kLimitTolerance = 1e-9;

const std::string& Cell(const RowCells& row, int index)
{
    static const std::string empty;
    return index >= 0 && index < static_cast<int>(row.size()) ? row[index] : empty;
}

bool TooLong(const std::string& text)
{
    return text.size() > kLongestText;
}

std::string Trim(const std::string& text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsDigitText(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// Digits with at most one decimal point.
bool IsDecimalText(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; }) &&
           std::count(text.begin(), text.end(), '.') <= 1;
}

// A digit text as a 64-bit number; the texts a box takes have at most 19 digits.
std::uint64_t DigitValue(const std::string& digits)
{
    std::uint64_t value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

// A count limit of the database plus one, without the 32-bit wrap of 4294967295 + 1.
double CountAfterLimit(const std::string& text)
{
    return static_cast<double>(static_cast<std::uint64_t>(ParseNumber(text, 10)) + 1);
}

bool NearLimit(double value, double limit)
{
    return std::fabs(value - limit) <=
           kLimitTolerance * std::max(std::fabs(value), std::fabs(limit));
}

bool BelowLimit(double value, double limit)
{
    return value < limit && !NearLimit(value, limit);
}

bool AboveLimit(double value, double limit)
{
    return value > limit && !NearLimit(value, limit);
}

// A single-precision copy; a value beyond its range becomes infinite rather than undefined.
float AsSingle(double value)
{
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return std::copysign(std::numeric_limits<float>::infinity(), value);
    return static_cast<float>(value);
}

bool IsUsable(double divisor)
{
    return std::isfinite(divisor) && divisor != 0;
}

// "%.0f" without a negative zero.
std::string Whole(double value)
{
    const double rounded = std::round(value);
    return FormatFixed(rounded == 0 ? 0.0 : rounded, 0);
}

// The first cell of the row, up to cell `last`, that equals one of the names (case
// ignored); -1 for none.
int FindNameCell(const RowCells& row, std::initializer_list<std::string_view> names, int last)
{
    const int end = std::min(last + 1, static_cast<int>(row.size()));
    for (int c = 0; c < end; ++c)
        for (std::string_view name : names)
            if (EqualsNoCase(row[c], name))
                return c;
    return -1;
}

// How a register line of the page's slots is recognised by its word.
enum class LineMatch {
    Prefix,                 // begins with the word, case as written
    PrefixNoCase,           // begins with the word, case ignored
    PrefixNoCaseContaining, // begins with it case ignored and holds it as written
    Containing,             // holds the word anywhere, case as written
};

// The number after the first "=" of the first line the word recognises.
std::optional<double> FindLineNumber(std::span<const std::string> lines, std::string_view word,
                                     LineMatch match)
{
    for (const std::string& line : lines) {
        const bool contains = line.find(word) != std::string::npos;
        bool found = false;
        switch (match) {
        case LineMatch::Prefix:
            found = line.starts_with(word);
            break;
        case LineMatch::PrefixNoCase:
            found = StartsWithNoCase(line, word);
            break;
        case LineMatch::PrefixNoCaseContaining:
            found = StartsWithNoCase(line, word) && contains;
            break;
        case LineMatch::Containing:
            found = contains;
            break;
        }
        if (found) {
            const std::size_t equals = line.find('=');
            return ParseDouble(equals == std::string::npos ? std::string()
                                                           : line.substr(equals + 1));
        }
    }
    return std::nullopt;
}

SerialStatement Marked(const std::string& name, const char* marker, const std::string& comment)
{
    return {name + "=" + marker, comment};
}

// The marker of a value below or above its range; none inside it.
const char* RangeMarker(bool below, bool above)
{
    return below ? "INVALID_MIN" : above ? "INVALID_MAX" : nullptr;
}

// The multi-master I2C page's slots as its box leaves them (its new statement in its
// slot: the box may write one of the dividers itself) and its clock dividers, the "div" and
// "systemdiv" lines, 1 without.
struct I2cLines {
    I2cLines(std::span<const std::string> paramLines, int slot, const std::string& statement)
        : lines(paramLines.begin(), paramLines.end())
    {
        if (slot >= 0 && slot < static_cast<int>(lines.size()))
            lines[slot] = statement;
        div = AsSingle(FindLineNumber(lines, "div", LineMatch::Prefix).value_or(1.0));
        systemDiv =
            AsSingle(FindLineNumber(lines, "systemdiv", LineMatch::Containing).value_or(1.0));
    }

    bool Usable(double clockHz) const
    {
        return IsUsable(clockHz) && IsUsable(div) && IsUsable(systemDiv);
    }

    std::vector<std::string> lines;
    float div = 1;
    float systemDiv = 1;
};

// What sets the two multi-master I2C boxes apart: the marker of a digit text that does
// not fit (none for one that does), and the figure of the comment ("" for none).
struct I2cBoxRule {
    const char* (*range)(const std::string& value, const RowCells& row);
    std::string (*figure)(const I2cLines& i2c, double clockHz);
    const char* unit;
};

// A multi-master I2C box keeps the typed digits; its comment is cell 3, the figure the
// slots give with the new statement in place, and the unit.
std::optional<SerialStatement> ComputeI2cBox(const RowCells& row, const std::string& text,
                                             std::span<const std::string> paramLines, int slot,
                                             double clockHz, const I2cBoxRule& rule)
{
    if (TooLong(text))
        return std::nullopt;
    const std::string& name = Cell(row, 2);
    const std::string value = Trim(text);
    const char* marker = IsDigitText(value) ? rule.range(value, row) : "NULL";
    if (marker)
        return Marked(name, marker, Cell(row, 7));
    SerialStatement result{name + "=" + value, Cell(row, 3)};
    const I2cLines i2c(paramLines, slot, result.statement);
    // Without a usable clock or divider the comment shows no figure.
    if (i2c.Usable(clockHz))
        result.comment += rule.figure(i2c, clockHz);
    result.comment += rule.unit;
    return result;
}

} // namespace

ClockReading ReadClockPage(const CPeripheralPage* clockPage)
{
    if (!clockPage)
        return {};
    return {true, clockPage->m_paramLines, GetCheckedClockSource(clockPage)};
}

double ApplyOscillatorDivision(double f, const ClockReading& clock2, const OscillatorDivision& rule)
{
    const int checked = clock2.checkedSource;
    if (checked == 0)
        return f;
    if (checked == rule.divideButton)
        return std::trunc(f / FindClockValue(clock2.lines, "oscdiv").value_or(1.0));
    if (checked == rule.multiplyButton)
        return std::min(std::trunc(f * FindClockValue(clock2.lines, "PLL").value_or(1.0)),
                        rule.multiplyCap);
    return f;
}

double SerialClockHz(const ClockReading& clock, const ClockReading& clock2,
                     const OscillatorDivision& rule)
{
    const ClockReading& source = clock.present ? clock : clock2;
    double f = kDefaultClockHz;
    if (const auto clk = FindClockValue(source.lines, "clk"))
        f = std::trunc(*clk);
    return clock2.present ? ApplyOscillatorDivision(f, clock2, rule) : f;
}

std::optional<SerialStatement> ComputeSciBitRate(const RowCells& row, SciRateBox box,
                                                 const std::string& text,
                                                 std::span<const std::string> paramLines,
                                                 double mainClockHz, double subClockHz)
{
    struct BoxColumns {
        double factor;
        int label;
        int unit;
        int valid;
        int head;
    };
    static constexpr BoxColumns kA = {0.015625, 1, 2, 7, 14};
    static constexpr BoxColumns kB = {0.125, 3, 4, 8, 15};
    const BoxColumns& columns = box == SciRateBox::A ? kA : kB;
    if (TooLong(text))
        return std::nullopt;
    const int c = FindNameCell(row, {"SCI31.BRR", "SCI32.BRR"}, 64);
    if (c < 0)
        return std::nullopt;
    const std::string& name = row[c];
    const std::string& head = Cell(row, columns.head);

    double exponent = 1;
    double f = 2 * mainClockHz;
    if (const auto div = FindLineNumber(paramLines, "div", LineMatch::Prefix)) {
        exponent = *div;
    } else if (const auto subdiv = FindLineNumber(paramLines, "subdiv", LineMatch::Prefix)) {
        exponent = *subdiv;
        f = subClockHz;
    }
    exponent = std::trunc(exponent);
    if (!std::isfinite(f) || f <= 0 || !std::isfinite(exponent) || exponent < 0 || exponent > 15)
        return Marked(name, "NULL", head);
    const double p = std::ldexp(1.0, 2 * static_cast<int>(exponent));
    const double base = f * columns.factor;
    const double highest = base / CountAfterLimit(Cell(row, c + 5)) / p;
    const double lowest = base / CountAfterLimit(Cell(row, c + 6)) / p;

    const std::string& label = Cell(row, columns.label);
    const std::string& unit = Cell(row, columns.unit);
    const std::string hint = head + ". Min. " + label + " " + Whole(lowest) + unit + ", Max. " +
                             label + " " + Whole(highest) + unit;
    const std::string rate = Trim(text);
    if (!IsDecimalText(rate))
        return Marked(name, "NULL", hint);
    const double v = ParseDouble(rate);
    if (const char* marker = RangeMarker(BelowLimit(v, lowest), AboveLimit(v, highest)))
        return Marked(name, marker, hint);
    const double count = base / p / v - 1;
    if (!std::isfinite(count))
        return Marked(name, "NULL", head);
    return SerialStatement{name + "=" + Whole(count), Cell(row, columns.valid)};
}

std::optional<SerialStatement> ComputeSioBitRate(const RowCells& row, const std::string& text,
                                                 std::span<const std::string> paramLines,
                                                 double clockHz)
{
    if (TooLong(text))
        return std::nullopt;
    const int c = FindNameCell(row, {"s3brg", "s4brg"}, 64);
    if (c < 0)
        return std::nullopt;
    const std::string& name = row[c];
    const std::string& head = Cell(row, 7);
    const double div = FindLineNumber(paramLines, "div", LineMatch::PrefixNoCase).value_or(1.0);
    if (!IsUsable(clockHz) || !IsUsable(div))
        return Marked(name, "NULL", head);
    const double minUs = 2 * div * CountAfterLimit(Cell(row, c + 3)) / clockHz * 1000000;
    const double maxUs = 2 * div * CountAfterLimit(Cell(row, c + 4)) / clockHz * 1000000;

    const std::string& unit = Cell(row, 1);
    const std::string hint = head + ". " + FormatFixed(minUs, 3) + unit + " < " + Cell(row, 0) +
                             " < " + FormatFixed(maxUs, 3) + unit;
    const std::string cycle = Trim(text);
    if (!IsDecimalText(cycle))
        return Marked(name, "NULL", hint);
    const double v = ParseDouble(cycle);
    if (const char* marker = RangeMarker(BelowLimit(v, minUs), AboveLimit(v, maxUs)))
        return Marked(name, marker, hint);
    const double value = std::fabs(v * clockHz / div * 5e-7 - 1);
    return SerialStatement{name + "=" + Whole(value), Cell(row, 3)};
}

std::optional<SerialStatement> ComputeSioTransferRegister(const RowCells& row,
                                                          const std::string& text)
{
    if (TooLong(text))
        return std::nullopt;
    const int c = FindNameCell(row, {"s3trr", "s4trr"}, 69);
    if (c < 0)
        return std::nullopt;
    const std::string& name = row[c];
    const std::size_t digits = Cell(row, c + 4).size();
    const std::string bits = Trim(text);
    const bool valid =
        !bits.empty() && bits.size() <= digits && bits.find_first_not_of("01") == std::string::npos;
    if (!valid)
        return Marked(name, "NULL", Cell(row, 7));
    return SerialStatement{name + "=0B" + std::string(digits - bits.size(), '0') + bits,
                           Cell(row, 3)};
}

std::string Sci1CycleComment(const std::string& itemText, const std::string& head,
                             double mainClockHz, double subClockHz)
{
    struct Divisor {
        const char* text;
        double divisor;
        bool subClock;
    };
    static constexpr Divisor kDivisors[] = {
        {"Divide by 1024", 1024, false}, {"Divide by 256", 256, false},
        {"Divide by 64", 64, false},     {"Divide by 32", 32, false},
        {"Divide by 16", 16, false},     {"Divide by 8", 8, false},
        {"Divide by 4", 4, false},       {"Divide by 4(subclk)", 4, true},
    };
    double divisor = 1;
    double clock = mainClockHz;
    for (const Divisor& d : kDivisors)
        if (itemText == d.text) {
            divisor = d.divisor;
            clock = d.subClock ? subClockHz : mainClockHz;
        }
    if (!std::isfinite(clock) || clock <= 0)
        return head;
    return head + ", Serial Clock Cycle = " + FormatFixed(divisor / clock * 1000000, 1) + "us";
}

std::optional<std::array<SerialStatement, 2>>
ComputeLinPrescalers(const RowCells& row, const std::string& text, double clockHz)
{
    if (TooLong(text))
        return std::nullopt;
    const std::string& first = Cell(row, 2);
    const std::string& second = Cell(row, 3);
    const std::string value = Trim(text);
    const float v = AsSingle(ParseDouble(value));
    bool accepted = false;
    // A cell the row lacks offers no value.
    for (int cell = 6; cell <= 9; ++cell)
        accepted =
            accepted || (!Cell(row, cell).empty() && AsSingle(ParseDouble(Cell(row, cell))) == v);
    if (!accepted || !IsDecimalText(value) || !IsUsable(clockHz)) {
        const std::string& comment = Cell(row, 10);
        return std::array{Marked(first, "NULL", comment), Marked(second, "NULL", comment)};
    }
    unsigned a = 0;
    unsigned b = 0;
    FindPrescalerPair(a, b, v, static_cast<float>(1.0 / clockHz));
    const std::string& comment = Cell(row, 4);
    return std::array{SerialStatement{first + "=" + std::to_string(a), comment},
                      SerialStatement{second + "=" + std::to_string(b), comment}};
}

std::optional<SerialStatement> ComputeLinBitRate(const RowCells& row, const std::string& text,
                                                 std::span<const std::string> paramLines,
                                                 double clockHz)
{
    if (TooLong(text))
        return std::nullopt;
    const int c = FindNameCell(row, {"u0brg"}, 64);
    if (c < 0)
        return std::nullopt;
    const std::string& name = row[c];
    const std::string& rejected = Cell(row, 7);
    const std::string rateText = Trim(text);
    const double div =
        FindLineNumber(paramLines, "div", LineMatch::PrefixNoCaseContaining).value_or(1.0);
    if (!IsDigitText(rateText) || !IsUsable(clockHz) || !IsUsable(div))
        return Marked(name, "NULL", rejected);
    const std::uint64_t rate = DigitValue(rateText);
    const double value = clockHz / div * 0.0625 / static_cast<double>(rate) - 1.0;
    // A rate of 0, and a rate so high that the register would hold 0 or less, give no value.
    if (rate == 0 || !std::isfinite(value) || value <= 0)
        return Marked(name, "NULL", rejected);
    if (const char* marker =
            RangeMarker(rate<ParseNumber(Cell(row, 5), 10), rate> ParseNumber(Cell(row, 6), 10)))
        return Marked(name, marker, rejected);
    return SerialStatement{name + "=" + Whole(value), Cell(row, 3)};
}

std::optional<SerialStatement> ComputeMultiMasterI2cRate(const RowCells& row,
                                                         const std::string& text,
                                                         std::span<const std::string> paramLines,
                                                         int slot, double clockHz)
{
    const auto range = [](const std::string& value, const RowCells& cells) {
        // The limits are the database's own figures, not computed ones: compared exactly.
        const double v = ParseDouble(value);
        const double low = ParseDouble(Cell(cells, 5));
        const double high = ParseDouble(Cell(cells, 6));
        return RangeMarker(v < low, high < v);
    };
    const auto figure = [](const I2cLines& i2c, double f) {
        const float fast = AsSingle(
            FindLineNumber(i2c.lines, "fastmode", LineMatch::PrefixNoCaseContaining).value_or(0.0));
        const double s20 =
            FindLineNumber(i2c.lines, "s20", LineMatch::PrefixNoCaseContaining).value_or(1.0);
        const double factor = fast == 0 ? 0.125 : s20 == 5 ? 0.5 : 0.25;
        const double rate = std::trunc(f / i2c.div / i2c.systemDiv * factor / s20);
        const bool shown =
            IsUsable(s20) && std::isfinite(rate) && rate >= INT_MIN && rate <= INT_MAX;
        return shown ? std::to_string(static_cast<int>(rate)) : std::string();
    };
    return ComputeI2cBox(row, text, paramLines, slot, clockHz, {range, figure, "Hz"});
}

std::optional<SerialStatement> ComputeMultiMasterI2cDelay(const RowCells& row,
                                                          const std::string& text,
                                                          std::span<const std::string> paramLines,
                                                          int slot, double clockHz)
{
    const auto range = [](const std::string& value, const RowCells& cells) -> const char* {
        const std::uint64_t count = DigitValue(value);
        if (count % 2 != 0)
            return "NULL";
        return RangeMarker(
            count<ParseNumber(Cell(cells, 5), 10), count> ParseNumber(Cell(cells, 6), 10));
    };
    const auto figure = [](const I2cLines& i2c, double f) {
        const double s2d0 =
            FindLineNumber(i2c.lines, "s2d0", LineMatch::PrefixNoCaseContaining).value_or(1.0);
        const float delay = AsSingle((s2d0 + 1) * 1000000 / f * i2c.systemDiv * i2c.div);
        return std::isfinite(delay) ? FormatFixed(delay, 1) : std::string();
    };
    return ComputeI2cBox(row, text, paramLines, slot, clockHz, {range, figure, "us"});
}
