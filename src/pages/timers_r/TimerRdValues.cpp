#include "pages/timers_r/TimerRdValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr double kTimerRdFixedSourceHz = 40000000.0;
constexpr double kTimerRdWidestCount = 65535.0;

bool HasDecimalDigit(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The count frequency of a count-source value: the source clock over its divider, or the
// fixed 40 MHz for "40M" and for a divider that reads as 0.
double TimerRdCountHz(const TimerRdCountState& state)
{
    double divider = 1.0;
    if (state.divider) {
        if (EqualsNoCase(*state.divider, "40M"))
            return kTimerRdFixedSourceHz;
        divider = ParseDouble(*state.divider);
        if (divider == 0.0)
            return kTimerRdFixedSourceHz;
    }
    return TimerRdSourceClockHz(state.clocks) / divider;
}

// The hint shows the largest time the register holds in thousandths of a millisecond.
constexpr int kRdTimeDecimals = 3;

// The largest time (in thousandths) below `max` whose count rounds into 16 bits; none when
// the count of `max` itself fits or the count does not grow with the time.
template <class CountOf>
std::optional<double> LargestFittingRdTime(const CountOf& countOf, double max)
{
    const auto fits = [&](long long thousandths) {
        const std::optional<double> rounded = RoundCount(countOf(double(thousandths) / 1000));
        return rounded && *rounded <= kTimerRdWidestCount;
    };
    const std::optional<double> atMax = RoundCount(countOf(max));
    const double perMs = countOf(1) - countOf(0);
    if (!atMax || *atMax <= kTimerRdWidestCount || !(perMs > 0) || !std::isfinite(perMs))
        return std::nullopt;
    const double estimate = (kTimerRdWidestCount + 0.5 - countOf(0)) / perMs * 1000;
    if (!std::isfinite(estimate) || estimate < 0)
        return 0.0;
    long long k = static_cast<long long>(std::floor(estimate));
    // Float noise moves the estimate by a figure at most: settle on the last that fits.
    for (int step = 0; step < 3 && k > 0 && !fits(k); ++step)
        --k;
    for (int step = 0; step < 3 && fits(k + 1); ++step)
        ++k;
    return double(k) / 1000;
}

} // namespace

RegisterStatements ComputeTimerRdRegisterBox(const std::string& text, const DefinitionRow& row)
{
    if (IsValueTextIgnored(text) || row[2].empty())
        return {};
    return {HexValueStatement(row[2], text, LimitOf(row, 5), LimitOf(row, 6), row[3], row[7])};
}

double TimerRdSourceClockHz(const ClockPages& clocks)
{
    if (!clocks.clock2.present)
        return kDefaultClockHz;
    return ApplyOscillatorDivision(clocks, std::trunc(clocks.clock2.clk.value_or(kDefaultClockHz)));
}

const char* TimerRdDividerLine(int box)
{
    return box == 10 || (box >= 14 && box <= 16) ? "div1" : "div0";
}

RegisterStatements ComputeTimerRdTimeBox(const std::string& text, const DefinitionRow& row,
                                         const TimerRdCountState& state)
{
    if (IsValueTextIgnored(text))
        return {};
    const double min = ParseDouble(NumberCell(row[5]));
    double max = ParseDouble(NumberCell(row[6]));
    const std::string trimmed = TrimSpace(text);
    const double ms = ParseDouble(trimmed);
    const double hz = TimerRdCountHz(state);
    const double offset = state.halfPeriod ? double(ParseNumber(state.box20Text, 16)) - 2 : -1;
    const auto countOf = [&](double t) {
        return state.halfPeriod ? hz * t * 0.001 * 0.5 + offset : hz * (t * 0.001) + offset;
    };
    const double count = countOf(ms);
    const std::optional<double> rounded = RoundCount(count);

    // Where the register's width cuts below the row's largest time, the check and the hint
    // end at the largest time whose count fits.
    std::string hint = row[7];
    if (const auto largest = LargestFittingRdTime(countOf, max)) {
        max = *largest;
        hint += ", " + TrimSpace(NumberCell(row[5])) +
                " <= Value <= " + FormatFixed(max, kRdTimeDecimals);
    }

    RegisterStatements out;
    if (!HasDecimalDigit(trimmed) || !rounded || count < 0)
        Add(out, row[2], kNullMarker, hint);
    else if (IsBelowLimit(ms, min))
        Add(out, row[2], kMinMarker, hint);
    else if (IsAboveLimit(ms, max) || *rounded > kTimerRdWidestCount)
        Add(out, row[2], kMaxMarker, hint);
    else
        Add(out, row[2], FormatCount(count), row[3]);
    return out;
}

RegisterStatements ComputeTimerRdComboEditbox20(const std::string& text, const DefinitionRow& row)
{
    if (IsValueTextIgnored(text))
        return {};
    const double min = ParseDouble(NumberCell(row[7]));
    const double max = ParseDouble(NumberCell(row[8]));
    const HexText hex = ReadHexText(text);
    const double value = double(hex.value);

    RegisterStatements out;
    if (!hex.isHex)
        Add(out, row[2], kNullMarker, row[9]);
    else if (IsBelowLimit(value, min))
        Add(out, row[2], kMinMarker, row[9]);
    else if (IsAboveLimit(value, max) || hex.IsTooWide())
        Add(out, row[2], kMaxMarker, row[9]);
    else
        Add(out, row[2], hex.RegisterValue(), row[4]);
    out.push_back({row[3], row[5]});
    return out;
}
