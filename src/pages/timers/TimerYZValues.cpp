/*
 * Computes the Timer Y and Timer Z pages' register lines and count clocks. The two line builders
 * read names, accepted values, ranges and comments from fixed columns of a definition row and
 * return statements ready to store. TimerYSourceDivisor, MclkDivisor and TimerZCountClock supply
 * the clock and divisors that callers combine into the count period or count clock they pass in.
 */
#include "pages/timers/TimerYZValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

namespace PairColumn {
constexpr int kFirstName = 2;
constexpr int kSecondName = 3;
constexpr int kComment = 4;
constexpr int kFirstAccepted = 6;
constexpr int kAcceptedCount = 4;
constexpr int kRejectedComment = 10;
} // namespace PairColumn

namespace PeriodColumn2 {
constexpr int kFixedLine = 5;
constexpr int kFirstName = 6;
// Columns 9 and 10 bound the first box's count, columns 11 and 12 the second box's.
constexpr int kFirstLowest = 9;
constexpr int kLead = 13;
constexpr int kFixedComment = 14;
} // namespace PeriodColumn2

// The Timer Y divisor table's columns.
constexpr int kFirstDivisorColumn = 30;
// With the Clock page's second frequency list in use, the table starts here instead; each source
// position owns five cells, one per list selection.
constexpr int kSecondListDivisorColumn = 50;
constexpr int kDivisorsPerSource = 5;

} // namespace

std::optional<RegisterStatements> ComputePrescalerPairLines(const std::string& text,
                                                            const DefinitionRow& row,
                                                            double countPeriod, bool search)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const std::string first = row[PairColumn::kFirstName];
    const std::string second = row[PairColumn::kSecondName];
    const std::string trimmed = TrimSpace(text);
    const float v = ToFloat(ParseDouble(trimmed));
    bool accepted = false;
    for (int i = 0; i < PairColumn::kAcceptedCount; ++i)
        accepted = accepted || ToFloat(ParseDouble(row[PairColumn::kFirstAccepted + i])) == v;
    const float t = ToFloat(countPeriod);
    // An empty text is never a value, though 0 may be accepted.
    if (!accepted || !IsDigitsAndDotText(trimmed) || !IsUsableFactor(t)) {
        const std::string& comment = row[PairColumn::kRejectedComment];
        return RegisterStatements{MakeStatement(first, kNullMarker, comment),
                                  MakeStatement(second, kNullMarker, comment)};
    }
    unsigned a = 0;
    unsigned b = 0;
    // Without search, a and b stay 0, so both registers read "0" under the normal comment.
    if (search)
        FindPrescalerPair(a, b, v, t);
    const std::string& comment = row[PairColumn::kComment];
    return RegisterStatements{MakeStatement(first, std::to_string(a), comment),
                              MakeStatement(second, std::to_string(b), comment)};
}

std::optional<RegisterStatements> ComputePeriodCountLines(const std::string& text,
                                                          const DefinitionRow& row, bool second,
                                                          double countHz)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const int shift = second ? 1 : 0;
    const std::string name = row[PeriodColumn2::kFirstName + shift];
    const std::string& fixed = row[PeriodColumn2::kFixedLine];
    // The prescaler value is the text after '=', or the whole cell when there is none; a cell
    // "name=3" gives a prescale of 4.
    const std::size_t equals = fixed.find('=');
    // In 64 bits, so the largest prescaler value plus one does not wrap.
    const std::uint64_t prescale =
        std::uint64_t(
            ParseNumber(equals == std::string::npos ? fixed : fixed.substr(equals + 1), 10)) +
        1;
    const double lo = ParseNumber(row[PeriodColumn2::kFirstLowest + 2 * shift], 10);
    const double hi = ParseNumber(row[PeriodColumn2::kFirstLowest + 2 * shift + 1], 10);
    const std::string& lead = row[PeriodColumn2::kLead];

    const std::string trimmed = TrimSpace(text);
    const bool valid = IsDigitsAndDotText(trimmed);
    const float v = ToFloat(ParseDouble(trimmed));
    const float f = ToFloat(countHz);
    const float p = ToFloat(double(prescale));
    // The count is f × v ÷ p × kMilli − 1, with each operand rounded to float first.
    const float count = ToFloat(double(f) * v / p * kMilli - 1);

    RegisterStatement line;
    // An unusable clock, an overflowing count or a text that is not digits and dots gives the null
    // marker with a "0%" share. Counts IsBelowLimit or IsAboveLimit flag against lo or hi give the
    // min or max marker.
    if (!IsUsableFactor(f) || !std::isfinite(count) || !valid) {
        line = MakeStatement(name, kNullMarker, lead + "0%");
    } else if (IsBelowLimit(count, lo)) {
        line = MakeStatement(name, kMinMarker, lead + "0%");
    } else if (IsAboveLimit(count, hi)) {
        line = MakeStatement(name, kMaxMarker, lead + "0%");
    } else {
        const double n = std::trunc(double(count));
        std::string share = "0";
        if (v > 0) {
            // The share says how close the time of n + 1 counts comes to v. With n = 2, p = 1, f =
            // 1000 and v = 3.5 it is 100 − 0.5 ÷ 3.5 × 100 ≈ 85.7, written "85%"; a share of 0 or
            // below stays "0".
            const double e = std::trunc(100 - (v - (n + 1) * p * 1000 / f) / v * 100);
            if (e > 0)
                share = FormatFixed(e, 0);
        }
        line = MakeStatement(name, FormatFixed(n + 0.0, 0), lead + share + "%");
    }
    return RegisterStatements{line, {fixed, row[PeriodColumn2::kFixedComment]}};
}

double TimerYSourceDivisor(const DefinitionRow& sourceRow, int sourcePosition,
                           const ClockSnapshot& clockPage)
{
    const int s = std::max(sourcePosition, 0);
    int column = kFirstDivisorColumn;
    const ClockListState& first = clockPage.frequencyLists[0];
    const ClockListState& second = clockPage.frequencyLists[1];
    // With the first list enabled, the column is 30 + 5s + its selection, so source 2 with
    // selection 1 gives 41. Otherwise the second list's table from column 50 is used, and with
    // neither list enabled the column is 30.
    if (first.enabled)
        column = kFirstDivisorColumn + kDivisorsPerSource * s + std::max(first.selected, 0);
    else if (second.enabled)
        column = kSecondListDivisorColumn + kDivisorsPerSource * s + std::max(second.selected, 0);
    const std::string& cell = sourceRow[column];
    // An empty cell divides by 1; a cell "p=8" gives 8.
    if (cell.empty())
        return 1;
    const std::size_t equals = cell.find('=');
    return ParseNumber(equals == std::string::npos ? cell : cell.substr(equals + 1), 10);
}

double MclkDivisor(std::span<const std::string> lines)
{
    for (const std::string& line : lines)
        if (StartsWithNoCase(line, "mcl")) {
            if (line.find("mclk") == std::string::npos)
                return 1;
            const std::size_t equals = line.find('=');
            return ToFloat(ParseDouble(equals == std::string::npos ? "" : line.substr(equals + 1)));
        }
    return 1;
}

double TimerZCountClock(const ClockPages& clocks)
{
    const double clk = ClockPageHz(clocks);
    return clocks.clock2.present ? AdjustClockForSource(clocks.clock2, clk, kDivideOnThirdSource)
                                 : clk;
}
