#include "pages/serial/SerialValues.h"

#include "app/Helpers.h"
#include "pages/frame/PageValues.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// A whole-number limit of the database: decimal, or marked "H'" or "D'".
std::uint64_t WholeLimit(const std::string& text)
{
    return ParseNumber(TrimSpace(text).c_str(), 10);
}

// A count limit of the database plus one: a decimal number or one marked "H'" or "D'",
// the sum taken in 64 bits so that 4294967295 + 1 does not wrap to 0.
double CountAfterLimit(const std::string& text)
{
    return static_cast<double>(std::uint64_t{ParseNumber(text.c_str(), 10)} + 1);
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

// The marker of a value outside limits the database gives as they are: compared exactly,
// since they are no computed figures.
template <typename Number> std::string ExactRangeMarker(Number value, Number low, Number high)
{
    return value < low ? kMinMarker : value > high ? kMaxMarker : std::string();
}

// The slot a statement of the register takes on a page that fills its first empty slot or
// the one holding the register, whichever comes first; -1 when every slot holds another.
int FirstFitSlot(std::span<const std::string> lines, const std::string& name)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].empty() || EqualsNoCase(GetKeyPart(lines[i]), name))
            return static_cast<int>(i);
    return -1;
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
        div = ToFloat(FindLineNumber(lines, "div", LineMatch::Prefix).value_or(1.0));
        systemDiv =
            ToFloat(FindLineNumber(lines, "systemdiv", LineMatch::Containing).value_or(1.0));
    }

    bool Usable(double clockHz) const
    {
        return IsUsableFactor(clockHz) && IsUsableFactor(div) && IsUsableFactor(systemDiv);
    }

    std::vector<std::string> lines;
    float div = 1;
    float systemDiv = 1;
};

// What sets the two multi-master I2C boxes apart: the marker of a digit text that does
// not fit ("" for one that does), and the figure of the comment ("" for none).
struct I2cBoxRule {
    std::string (*range)(const std::string& value, DefinitionRow row);
    std::string (*figure)(const I2cLines& i2c, double clockHz);
    const char* unit;
};

// A multi-master I2C box writes the number of the typed digits; its comment is cell 3, the figure
// the slots give with the new statement in place, and the unit.
std::optional<RegisterStatement> ComputeI2cBox(DefinitionRow row, const std::string& text,
                                               std::span<const std::string> paramLines, int slot,
                                               double clockHz, const I2cBoxRule& rule)
{
    const std::string& name = row[2];
    // A row without its register name leaves the lines as they are: a nameless "=value"
    // line would reach the generated file.
    if (IsValueTextIgnored(text) || name.empty())
        return std::nullopt;
    const std::string value = TrimSpace(text);
    const std::string marker = IsDigitText(value) ? rule.range(value, row) : kNullMarker;
    if (!marker.empty())
        return MakeStatement(name, marker, row[7]);
    RegisterStatement result = MakeStatement(name, DecimalStatementValue(value), row[3]);
    const I2cLines i2c(paramLines, slot, result.text);
    // Without a usable clock or divider the comment shows no figure.
    if (i2c.Usable(clockHz))
        *result.comment += rule.figure(i2c, clockHz);
    *result.comment += rule.unit;
    return result;
}

// The LIN page counts with the Clock2 page alone, whatever other clock page it was handed.
double LinClockHz(const PageValues& values)
{
    return SerialClockHz({ClockSnapshot{}, values.clocks.clock2}, kLinOscillatorDivision);
}

// The LIN bit-rate register counts down a sixteenth of the clock: from this rate on, no
// count above 0 is left.
double LinRateBeyondReach(double clockHz, double div)
{
    return clockHz / div * 0.0625;
}

// The LIN divisor, from the break length's "div" line.
double LinRateDivisor(std::span<const std::string> paramLines)
{
    return FindLineNumber(paramLines, "div", LineMatch::PrefixNoCaseContaining).value_or(1.0);
}

// How far the clock goes, in the words of a refused rate's comment.
std::string LinReachText(const LinRateReach& reach, const std::string& unit)
{
    const std::string reached = "up to " + reach.highest + (unit.empty() ? "" : " " + unit);
    return reach.tooSlow ? "this clock is too slow: " + reached : "at this clock " + reached;
}

// The line with each run of digits whose value is `number` written as `figure`; none when
// the line names no such number.
std::optional<std::string> WithNumberWritten(std::string_view line, std::uint64_t number,
                                             const std::string& figure)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string written;
    bool found = false;
    for (std::size_t i = 0; i < line.size();) {
        if (!isDigit(line[i])) {
            written += line[i++];
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && isDigit(line[end]))
            ++end;
        const std::string_view run = line.substr(i, end - i);
        std::uint64_t value = 0;
        const auto [stop, error] = std::from_chars(run.data(), run.data() + run.size(), value);
        const bool named =
            error == std::errc() && stop == run.data() + run.size() && value == number;
        written += named ? std::string_view(figure) : run;
        found = found || named;
        i = end;
    }
    return found ? std::optional(written) : std::nullopt;
}

RegisterStatements Listed(const std::optional<RegisterStatement>& statement)
{
    return statement ? RegisterStatements{*statement} : RegisterStatements{};
}

} // namespace

double SerialClockHz(const ClockPages& clocks, const OscillatorDivision& rule)
{
    const double f = std::trunc(ClockPageHz(clocks));
    return clocks.clock2.present ? AdjustClockForSource(clocks.clock2, f, rule) : f;
}

std::optional<RegisterStatement> ComputeSciBitRate(DefinitionRow row, SciRateBox box,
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
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const int c = FindNameCell(row, {"SCI31.BRR", "SCI32.BRR"}, 64);
    if (c < 0)
        return std::nullopt;
    const std::string& name = row[c];
    const std::string& head = row[columns.head];

    double exponent = 1;
    double f = 2 * mainClockHz;
    if (const auto div = FindLineNumber(paramLines, "div", LineMatch::Prefix)) {
        exponent = *div;
    } else if (const auto subdiv = FindLineNumber(paramLines, "subdiv", LineMatch::Prefix)) {
        exponent = *subdiv;
        f = subClockHz;
    }
    exponent = std::trunc(exponent);
    if (!IsUsableFactor(f) || !std::isfinite(exponent) || exponent < 0 || exponent > 15)
        return MakeStatement(name, kNullMarker, head);
    const double p = std::ldexp(1.0, 2 * static_cast<int>(exponent));
    const double base = f * columns.factor;
    const double highest = base / CountAfterLimit(row[c + 5]) / p;
    const double lowest = base / CountAfterLimit(row[c + 6]) / p;

    const std::string& label = row[columns.label];
    const std::string& unit = row[columns.unit];
    const std::string hint = head + ". Min. " + label + " " + FormatCount(lowest) + unit +
                             ", Max. " + label + " " + FormatCount(highest) + unit;
    const std::string rate = TrimSpace(text);
    // A lone point reads as a rate of 0, which the range then rejects.
    if (!IsDecimalText(rate) && rate != ".")
        return MakeStatement(name, kNullMarker, hint);
    const double v = ParseDouble(rate);
    if (const std::string marker = RangeMarker(v, lowest, highest); !marker.empty())
        return MakeStatement(name, marker, hint);
    const double count = base / p / v - 1;
    if (!std::isfinite(count))
        return MakeStatement(name, kNullMarker, head);
    return MakeStatement(name, FormatCount(count), row[columns.valid]);
}

namespace {

// What a time or a rate box reads before its figures: the register's cell and name, the
// comment of a rejected value and the divisor (the first line beginning with "div", else
// 1). None for a text the box ignores or a row that names no register.
struct CountBoxStart {
    int cell = -1;
    std::string name;
    std::string head;
    double div = 1.0;
};

template <class Box>
std::optional<CountBoxStart> StartCountBox(const DefinitionRow& row, const std::string& text,
                                           std::span<const std::string> paramLines, const Box& box)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const int c = FindNameCell(row, {box.names[0], box.names[1], box.names[2]}, box.lastCell);
    if (c < 0)
        return std::nullopt;
    return CountBoxStart{c, row[c], row[box.rejectedComment],
                         FindLineNumber(paramLines, "div", LineMatch::PrefixNoCase).value_or(1.0)};
}

// The box's statement from its figures: none without a start, NULL with the rejected
// value's comment while the clock or the divisor cannot divide.
template <class Box, class Figures>
std::optional<RegisterStatement> ComputeCountBox(const DefinitionRow& row, const std::string& text,
                                                 std::span<const std::string> paramLines,
                                                 double clockHz, const Box& box, Figures figures)
{
    const auto start = StartCountBox(row, text, paramLines, box);
    if (!start)
        return std::nullopt;
    if (!IsUsableFactor(clockHz) || !IsUsableFactor(start->div))
        return MakeStatement(start->name, kNullMarker, start->head);
    return figures(*start);
}

} // namespace

std::optional<RegisterStatement> ComputeSerialTime(DefinitionRow row, const std::string& text,
                                                   std::span<const std::string> paramLines,
                                                   double clockHz, const SerialTimeBox& box)
{
    const auto figures = [&](const CountBoxStart& start) -> std::optional<RegisterStatement> {
        const auto& [c, name, head, div] = start;
        const double minUs = 2 * div * CountAfterLimit(row[c + box.firstCount]) / clockHz * 1000000;
        const double maxUs =
            2 * div * CountAfterLimit(row[c + box.firstCount + 1]) / clockHz * 1000000;

        const std::string hint =
            RangeHint(head, minUs, maxUs, row[box.unit], row[box.label], 3, box.relation);
        const std::string cycle = TrimSpace(text);
        // A lone point reads as a time of 0, which the range then rejects.
        if (!IsDecimalText(cycle) && !(box.lonePointIsZero && cycle == "."))
            return MakeStatement(name, kNullMarker, hint);
        const double v = ParseDouble(cycle);
        if (const std::string marker = RangeMarker(v, minUs, maxUs); !marker.empty())
            return MakeStatement(name, marker, hint);
        const double value = std::fabs(v * clockHz / div * 5e-7 - 1);
        return MakeStatement(name, FormatCount(value), row[box.validComment]);
    };
    return ComputeCountBox(row, text, paramLines, clockHz, box, figures);
}

std::optional<RegisterStatement> ComputeSioBitRate(DefinitionRow row, const std::string& text,
                                                   std::span<const std::string> paramLines,
                                                   double clockHz)
{
    return ComputeSerialTime(row, text, paramLines, clockHz, kSioTimeBox);
}

std::optional<RegisterStatement> ComputeSerialRate(DefinitionRow row, const std::string& text,
                                                   std::span<const std::string> paramLines,
                                                   double clockHz, const SerialRateBox& box)
{
    const auto figures = [&](const CountBoxStart& start) -> std::optional<RegisterStatement> {
        const auto& [c, name, head, div] = start;
        const double x = clockHz * 0.0625 / div;
        const double lower = std::ceil(x / CountAfterLimit(row[c + box.firstCount]));
        const double upper = std::floor(x / CountAfterLimit(row[c + box.firstCount + 1]));
        const std::string hint =
            RangeHint(head, lower, upper, row[box.unit], row[box.label], 0, box.relation);
        const std::string rateText = TrimSpace(text);
        if (!IsDigitText(rateText))
            return MakeStatement(name, kNullMarker, hint);
        // Compared as whole numbers, so that no typed figure wraps into the range.
        const std::uint64_t rate = ReadLeadingNumber(rateText, 10);
        const std::string marker = static_cast<double>(rate) < lower   ? kMinMarker
                                   : static_cast<double>(rate) > upper ? kMaxMarker
                                                                       : std::string();
        if (!marker.empty() || rate == 0)
            return MakeStatement(name, marker.empty() ? std::string(kMinMarker) : marker, hint);
        const double value = std::fabs(x / static_cast<double>(rate) - 1);
        return MakeStatement(name, FormatCount(value), row[box.validComment]);
    };
    return ComputeCountBox(row, text, paramLines, clockHz, box, figures);
}

std::optional<std::array<RegisterStatement, 2>>
ComputeSerialTransmitBuffer(DefinitionRow row, const std::string& text,
                            const SerialTransmitBuffer& buffer)
{
    constexpr std::size_t kLowDigits = 8;
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const auto& [highNames, lowNames, lastCell] = buffer;
    const int h = FindNameCell(row, {highNames[0], highNames[1], highNames[2]}, lastCell);
    const int l = FindNameCell(row, {lowNames[0], lowNames[1], lowNames[2]}, lastCell);
    if (h < 0 || l < 0)
        return std::nullopt;
    const std::size_t shortest = row[h + 4].size();
    const std::size_t longest = row[l + 4].size();
    const std::string bits = TrimSpace(text);
    const bool valid = !bits.empty() && bits.find_first_not_of("01") == std::string::npos &&
                       bits.size() >= shortest && bits.size() <= longest;
    if (!valid)
        return std::array{MakeStatement(row[h], kNullMarker, row[8]),
                          MakeStatement(row[l], kNullMarker, row[8])};
    // All the digits make the high register's last bit and the low register's eight.
    const bool full = bits.size() == longest;
    const std::string high = std::string("0B0000000") + (full ? bits.front() : '0');
    const std::string low =
        full && bits.size() > kLowDigits ? bits.substr(bits.size() - kLowDigits) : bits;
    return std::array{MakeStatement(row[h], high, row[4]),
                      MakeStatement(row[l], "0B" + low, row[4])};
}

std::optional<RegisterStatement> ComputeSioTransferRegister(DefinitionRow row,
                                                            const std::string& text)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const int c = FindNameCell(row, {"s3trr", "s4trr"}, 69);
    if (c < 0)
        return std::nullopt;
    const std::string& name = row[c];
    const std::size_t digits = row[c + 4].size();
    const std::string bits = TrimSpace(text);
    const bool valid =
        !bits.empty() && bits.size() <= digits && bits.find_first_not_of("01") == std::string::npos;
    if (!valid)
        return MakeStatement(name, kNullMarker, row[7]);
    return MakeStatement(name, "0B" + std::string(digits - bits.size(), '0') + bits, row[3]);
}

RegisterStatements ComputeSsuData(DefinitionRow row, const std::string& text,
                                  const SsuDataForm& form)
{
    constexpr int kLastCell = 69;
    constexpr std::size_t kSixteen = 16;
    if (IsValueTextIgnored(text))
        return {};
    const int d = FindNameCell(row, {form.dataName}, kLastCell);
    if (d < 0)
        return {};
    std::string flagName;
    for (int c = 0; c <= kLastCell && flagName.empty(); ++c)
        if (EqualsNoCase(GetKeyPart(row[c]), std::string(form.flagName)))
            flagName = GetKeyPart(row[c]);
    const std::string& name = row[d];
    const std::size_t digits = form.sixteenBits
                                   ? (form.lengthItem < 0 ? 0 : row[16 + form.lengthItem].size())
                                   : row[d + 7].size();
    const std::string bits = TrimSpace(text);
    const bool valid =
        !bits.empty() && bits.size() == digits && bits.find_first_not_of("01") == std::string::npos;
    if (!valid)
        return {MakeStatement(name, kNullMarker, row[10]), {row[3], row[11]}};
    if (!form.sixteenBits)
        return {MakeStatement(name, "0B" + bits, row[5]), {row[4], row[6]}};
    std::string word = FitDataLength(bits, static_cast<int>(std::max(kSixteen, bits.size())));
    word = word.substr(word.size() - kSixteen);
    RegisterStatements statements = {MakeStatement(name, "0B" + word.substr(8), row[5])};
    if (!row[14].empty())
        statements.push_back(MakeStatement(row[14], "0B" + word.substr(0, 8), row[15]));
    return statements;
}

std::string FitDataLength(const std::string& text, int bits)
{
    const std::size_t n = static_cast<std::size_t>(std::max(bits, 0));
    return text.size() >= n ? text.substr(text.size() - n)
                            : std::string(n - text.size(), '0') + text;
}

std::optional<std::array<RegisterStatement, 2>>
ComputeLinPrescalers(DefinitionRow row, const std::string& text, double clockHz)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const std::string& first = row[2];
    const std::string& second = row[3];
    const std::string value = TrimSpace(text);
    const float v = ToFloat(ParseDouble(value));
    bool accepted = false;
    // A cell the row lacks offers no value.
    for (int cell = 6; cell <= 9; ++cell)
        accepted = accepted || (!row[cell].empty() && ToFloat(ParseDouble(row[cell])) == v);
    if (!accepted || !IsDecimalText(value) || !IsUsableFactor(clockHz)) {
        const std::string& comment = row[10];
        return std::array{MakeStatement(first, kNullMarker, comment),
                          MakeStatement(second, kNullMarker, comment)};
    }
    unsigned a = 0;
    unsigned b = 0;
    FindPrescalerPair(a, b, v, static_cast<float>(1.0 / clockHz));
    const std::string& comment = row[4];
    return std::array{MakeStatement(first, std::to_string(a), comment),
                      MakeStatement(second, std::to_string(b), comment)};
}

std::optional<RegisterStatement> ComputeLinBitRate(DefinitionRow row, const std::string& text,
                                                   std::span<const std::string> paramLines,
                                                   double clockHz)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const int c = FindNameCell(row, {"u0brg"}, 64);
    if (c < 0)
        return std::nullopt;
    const std::string& name = row[c];
    const std::string rateText = TrimSpace(text);
    const double div = LinRateDivisor(paramLines);
    if (!IsUsableFactor(clockHz) || !IsUsableFactor(div))
        return MakeStatement(name, kNullMarker, row[7]);
    const std::uint64_t low = WholeLimit(row[5]);
    const std::uint64_t high = WholeLimit(row[6]);
    const double beyond = LinRateBeyondReach(clockHz, div);
    // Where the clock cuts the range, the comment of a refused rate says how far it goes.
    std::string rejected = row[7];
    if (const std::optional<LinRateReach> reach = FindLinRateReach(row, paramLines, clockHz))
        rejected += "; " + LinReachText(*reach, row[1]);
    if (!IsDigitText(rateText))
        return MakeStatement(name, kNullMarker, rejected);
    const std::uint64_t rate = ReadLeadingNumber(rateText, 10);
    const std::string marker = ExactRangeMarker(rate, low, high);
    // A rate of 0 divides by zero: below the range it is too low, inside it gives no value.
    if (rate == 0)
        return MakeStatement(name, marker.empty() ? kNullMarker : marker, rejected);
    if (!marker.empty())
        return MakeStatement(name, marker, rejected);
    const double value = beyond / static_cast<double>(rate) - 1.0;
    // A rate the range allows but the clock cannot reach is too high.
    if (!std::isfinite(value) || value <= 0)
        return MakeStatement(name, kMaxMarker, rejected);
    return MakeStatement(name, FormatCount(value), row[3]);
}

std::optional<LinRateReach>
FindLinRateReach(DefinitionRow row, std::span<const std::string> paramLines, double clockHz)
{
    const double div = LinRateDivisor(paramLines);
    if (!IsUsableFactor(clockHz) || !IsUsableFactor(div))
        return std::nullopt;
    const double beyond = LinRateBeyondReach(clockHz, div);
    if (beyond > static_cast<double>(WholeLimit(row[6])))
        return std::nullopt;
    return LinRateReach{FormatCount(std::ceil(beyond) - 1),
                        beyond <= static_cast<double>(WholeLimit(row[5]))};
}

std::string LinRateReportText(const PageValues& values, const std::string& name,
                              const std::string& text)
{
    const DefinitionRow row = values.Row();
    const int c = FindNameCell(row, {"u0brg"}, 64);
    if (c < 0 || !EqualsNoCase(name, row[c]))
        return text;
    const std::optional<LinRateReach> reach =
        FindLinRateReach(row, values.lines, LinClockHz(values));
    if (!reach)
        return text;
    const std::uint64_t high = WholeLimit(row[6]);
    std::string tooSlow = LinReachText(*reach, row[1]);
    tooSlow[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(tooSlow[0])));
    // Line by line, as the report cuts the text at its apostrophes.
    std::string shown;
    for (std::size_t start = 0;;) {
        const std::size_t cut = std::min(text.find('\'', start), text.size());
        const std::string_view line = std::string_view(text).substr(start, cut - start);
        const std::optional<std::string> named = WithNumberWritten(line, high, reach->highest);
        shown += !named ? std::string(line) : reach->tooSlow ? tooSlow : *named;
        if (cut == text.size())
            return shown;
        shown += '\'';
        start = cut + 1;
    }
}

std::optional<RegisterStatement> ComputeMultiMasterI2cRate(DefinitionRow row,
                                                           const std::string& text,
                                                           std::span<const std::string> paramLines,
                                                           int slot, double clockHz)
{
    const auto range = [](const std::string& value, DefinitionRow cells) -> std::string {
        return ExactRangeMarker(ParseDouble(value), ParseDouble(cells[5]), ParseDouble(cells[6]));
    };
    const auto figure = [](const I2cLines& i2c, double f) {
        const float fast = ToFloat(
            FindLineNumber(i2c.lines, "fastmode", LineMatch::PrefixNoCaseContaining).value_or(0.0));
        const double s20 =
            FindLineNumber(i2c.lines, "s20", LineMatch::PrefixNoCaseContaining).value_or(1.0);
        const double factor = fast == 0 ? 0.125 : s20 == 5 ? 0.5 : 0.25;
        const double rate = std::trunc(f / i2c.div / i2c.systemDiv * factor / s20);
        const bool shown =
            IsUsableFactor(s20) && std::isfinite(rate) && rate >= INT_MIN && rate <= INT_MAX;
        return shown ? std::to_string(static_cast<int>(rate)) : std::string();
    };
    return ComputeI2cBox(row, text, paramLines, slot, clockHz, {range, figure, "Hz"});
}

std::optional<RegisterStatement> ComputeMultiMasterI2cDelay(DefinitionRow row,
                                                            const std::string& text,
                                                            std::span<const std::string> paramLines,
                                                            int slot, double clockHz)
{
    const auto range = [](const std::string& value, DefinitionRow cells) -> std::string {
        const std::uint64_t count = ReadLeadingNumber(value, 10);
        if (count % 2 != 0)
            return kNullMarker;
        return ExactRangeMarker(count, WholeLimit(cells[5]), WholeLimit(cells[6]));
    };
    const auto figure = [](const I2cLines& i2c, double f) {
        const double s2d0 =
            FindLineNumber(i2c.lines, "s2d0", LineMatch::PrefixNoCaseContaining).value_or(1.0);
        const float delay = ToFloat((s2d0 + 1) * 1000000 / f * i2c.systemDiv * i2c.div);
        return std::isfinite(delay) ? FormatFixed(delay, 1) : std::string();
    };
    return ComputeI2cBox(row, text, paramLines, slot, clockHz, {range, figure, "us"});
}

RegisterStatements ComputeSciRateA(const PageValues& values)
{
    return Listed(ComputeSciBitRate(values.Row(), SciRateBox::A, values.text, values.lines,
                                    values.mainClockHz, values.subClockHz));
}

RegisterStatements ComputeSciRateB(const PageValues& values)
{
    return Listed(ComputeSciBitRate(values.Row(), SciRateBox::B, values.text, values.lines,
                                    values.mainClockHz, values.subClockHz));
}

RegisterStatements ComputeSioCycle(const PageValues& values)
{
    return Listed(ComputeSioBitRate(values.Row(), values.text, values.lines,
                                    SerialClockHz(values.clocks, kSioOscillatorDivision)));
}

RegisterStatements ComputeSioData(const PageValues& values)
{
    return Listed(ComputeSioTransferRegister(values.Row(), values.text));
}

RegisterStatements ComputeLinBreak(const PageValues& values)
{
    const auto pair = ComputeLinPrescalers(values.Row(), values.text, LinClockHz(values));
    return pair ? RegisterStatements(pair->begin(), pair->end()) : RegisterStatements{};
}

RegisterStatements ComputeLinRate(const PageValues& values)
{
    return Listed(ComputeLinBitRate(values.Row(), values.text, values.lines, LinClockHz(values)));
}

RegisterStatements ComputeMultiMasterI2cRateBox(const PageValues& values)
{
    const DefinitionRow row = values.Row();
    return Listed(ComputeMultiMasterI2cRate(
        row, values.text, values.lines, FirstFitSlot(values.lines, row[2]),
        SerialClockHz(values.clocks, kMultiMasterI2cOscillatorDivision)));
}

RegisterStatements ComputeMultiMasterI2cDelayBox(const PageValues& values)
{
    const DefinitionRow row = values.Row();
    return Listed(ComputeMultiMasterI2cDelay(
        row, values.text, values.lines, FirstFitSlot(values.lines, row[2]),
        SerialClockHz(values.clocks, kMultiMasterI2cOscillatorDivision)));
}

RegisterStatements ComputeSsuTransmitData(const PageValues& values)
{
    if (!values.enabled)
        return {};
    const auto flag = values.flags.find(kSsuSixteenBitsFlag);
    const auto length = values.selections.find("Combobox_6");
    return ComputeSsuData(values.Row(), values.text,
                          {.dataName = "sstdr",
                           .flagName = "tend_sssr",
                           .sixteenBits = flag != values.flags.end() && flag->second != 0,
                           .lengthItem = length == values.selections.end() ? -1 : length->second});
}

RegisterStatements ComputeSsuI2cData(const PageValues& values)
{
    if (!values.enabled)
        return {};
    return ComputeSsuData(values.Row(), values.text,
                          {.dataName = "icdrt", .flagName = "tend_icsr"});
}

OscillatorDivision Uart2OscillatorDivision(const FamilyFlags& flags)
{
    const int divide = flags.morrikGroup                       ? kClockSourceDivided
                       : flags.tavrelGroup || flags.tavrelSubA ? kClockSourceThird
                                                               : 0;
    return {divide, kClockSourcePll, kPllCeilingHz};
}

double Uart2ClockHz(const PageValues& values, const FamilyFlags& flags)
{
    constexpr const char* kFixedClockOption = "4";
    if (values.Of("Radiobox_2") == kFixedClockOption)
        return kUartFixedClockHz;
    // Only a clock the Clock2 page divides or multiplies is cut to whole hertz first.
    const ClockPages& clocks = values.clocks;
    if (!clocks.clock2.present)
        return ClockPageHz(clocks);
    return SerialClockHz(clocks, Uart2OscillatorDivision(flags));
}

RegisterStatements ComputeUart2Time(const PageValues& values)
{
    return Listed(ComputeSerialTime(values.Row(), values.text, values.lines,
                                    Uart2ClockHz(values, CurrentFamilyFlags()), kUart2TimeBox));
}

RegisterStatements ComputeUart2Rate(const PageValues& values)
{
    return Listed(ComputeSerialRate(values.Row(), values.text, values.lines,
                                    Uart2ClockHz(values, CurrentFamilyFlags()), kUart2RateBox));
}

RegisterStatements ComputeUart2TransmitBuffer(const PageValues& values)
{
    const auto pair = ComputeSerialTransmitBuffer(values.Row(), values.text, kUart2TransmitBuffer);
    return pair ? RegisterStatements(pair->begin(), pair->end()) : RegisterStatements{};
}

OscillatorDivision Uart3OscillatorDivision(const FamilyFlags& flags)
{
    if (flags.morrikGroup)
        return kDivideOrMultiply;
    return {flags.tavrelSubF ? kClockSourcePll : 0, 0, 0};
}

double Uart3ClockHz(const ClockPages& clocks, const FamilyFlags& flags)
{
    // The Clock2 page comes first: the Clock page counts only where there is none.
    // Only the Clock2 page's clock is cut to whole hertz (for its division); the Clock
    // page's counts as it stands.
    if (!clocks.clock2.present)
        return ClockPageHz({clocks.clock, {}});
    const double f = std::trunc(ClockPageHz({{}, clocks.clock2}));
    return AdjustClockForSource(clocks.clock2, f, Uart3OscillatorDivision(flags));
}

RegisterStatements ComputeUart3Time(const PageValues& values)
{
    return Listed(ComputeSerialTime(values.Row(), values.text, values.lines,
                                    Uart3ClockHz(values.clocks, CurrentFamilyFlags()),
                                    kUart3TimeBox));
}

RegisterStatements ComputeUart3Rate(const PageValues& values)
{
    return Listed(ComputeSerialRate(values.Row(), values.text, values.lines,
                                    Uart3ClockHz(values.clocks, CurrentFamilyFlags()),
                                    kUart3RateBox));
}

RegisterStatements ComputeUart3TransmitBuffer(const PageValues& values)
{
    const auto pair = ComputeSerialTransmitBuffer(values.Row(), values.text, kUart3TransmitBuffer);
    return pair ? RegisterStatements(pair->begin(), pair->end()) : RegisterStatements{};
}

void PatchRegisterLines(std::span<std::string> lines, const std::string& text)
{
    const std::string name = GetKeyPart(text);
    for (std::string& line : lines) {
        const std::string key = GetKeyPart(line);
        // The name is matched as written, letter case included.
        const bool ofName = key == name || (key.size() > name.size() && key[name.size()] == '.' &&
                                            key.starts_with(name));
        if (!line.empty() && ofName)
            line = text + line.substr(std::min(text.size(), line.size()));
    }
}
