#include "pages/timers/TimerC2Values.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

namespace C2Column {
constexpr int kCaption = 0;
constexpr int kUnit = 1;
constexpr int kComment = 3;
constexpr int kRangeLead = 7;
// After the register's column.
constexpr int kLowest = 3;
constexpr int kHighest = 4;
} // namespace C2Column

constexpr double kByteMax = 255;
constexpr double kC2HintScale = 10000; // the hint shows four decimals

// The register value of a time, rounded, when it fits the byte.
std::optional<double> TimerC2Register(double t, double clockHz, double div, bool reloadMode)
{
    const double count = t * clockHz / div * 0.001;
    const std::optional<double> value = RoundCount(reloadMode ? 256 - count : count - 1);
    if (!value || *value < 0 || *value > kByteMax)
        return std::nullopt;
    return value;
}

// The time limits the byte allows within [tmin, tmax], as the hint's figures: the
// register's width can cut below the row's limits (the Clock page's limits are the counts
// themselves), and then the hint names the smallest and largest figure that fits.
std::pair<double, double> FittingTimeLimits(double tmin, double tmax, double clockHz, double div,
                                            bool reloadMode)
{
    const auto fits = [&](long long figure) {
        return TimerC2Register(double(figure) / kC2HintScale, clockHz, div, reloadMode).has_value();
    };
    // Counts from just above 0.5 to just below 256.5 round into the byte, either way.
    const double unit = div / clockHz * 1000 * kC2HintScale;
    const double low = 0.5 * unit;
    const double high = 256.5 * unit;
    std::pair<double, double> limits{tmin, tmax};
    // A bound on the open end itself is outside.
    if (low >= tmin * kC2HintScale) {
        long long k = static_cast<long long>(std::ceil(low));
        // Float noise moves the estimate by a figure at most: settle on the first that fits.
        while (k > 0 && fits(k - 1))
            --k;
        for (int step = 0; step < 3 && !fits(k); ++step)
            ++k;
        limits.first = double(k) / kC2HintScale;
    }
    if (high <= tmax * kC2HintScale) {
        long long k = static_cast<long long>(std::floor(high));
        while (k > 0 && !fits(k))
            --k;
        for (int step = 0; step < 3 && fits(k + 1); ++step)
            ++k;
        limits.second = double(k) / kC2HintScale;
    }
    return limits;
}

} // namespace

std::optional<TimerC2Value> ComputeTimerC2Value(const TimerC2Input& in)
{
    if (IsValueTextIgnored(in.text))
        return std::nullopt;
    const DefinitionRow& row = in.row;
    const int column = FindNameCell(row, {"TMRC.TCC", "PWDRL"}, 64);
    if (column < 0)
        return std::nullopt;
    const std::string& name = row[column];
    // The limits count one more than the register's; in 64 bits, so 4294967295 + 1 stays.
    const double lo = double(std::uint64_t(ParseNumber(row[column + C2Column::kLowest], 10)) + 1);
    const double hi = double(std::uint64_t(ParseNumber(row[column + C2Column::kHighest], 10)) + 1);

    const bool clock2 = in.clocks.clock2.present;
    TimerC2Value result{{}, in.subClock};
    std::optional<std::string> divText = FindLineValue(in.paramLines, "div");
    if (divText && clock2) {
        result.subClock = false;
    } else if (!divText && clock2) {
        divText = FindLineValue(in.paramLines, "subdiv");
        if (divText)
            result.subClock = true;
    }
    const double div = divText ? ParseDouble(*divText) : 1.0;
    const double clockHz = clock2 ? std::trunc(result.subClock ? in.subClockHz : in.mainClockHz)
                                  : ClockPageHz(in.clocks);
    const bool usable = IsUsableFactor(div) && IsUsableFactor(clockHz);

    double tmin = lo;
    double tmax = hi;
    if (clock2) {
        tmin = div * lo / clockHz * 1000;
        tmax = div * hi / clockHz * 1000;
    }
    if (usable)
        std::tie(tmin, tmax) = FittingTimeLimits(tmin, tmax, clockHz, div, in.reloadMode);
    const std::string& unit = row[C2Column::kUnit];
    const std::string& lead = row[C2Column::kRangeLead];
    const std::string hint =
        usable ? RangeHint(lead, tmin, tmax, unit, row[C2Column::kCaption], 4) : lead;

    const std::string text = TrimSpace(in.text);
    const double t = ParseDouble(text);
    const char* marker = nullptr;
    if (!usable || !IsDigitsAndDotText(text))
        marker = kNullMarker;
    else if (IsBelowLimit(t, tmin))
        marker = kMinMarker;
    else if (IsAboveLimit(t, tmax))
        marker = kMaxMarker;
    if (!marker) {
        // The register is rounded first, then held to its byte.
        const double count = t * clockHz / div * 0.001;
        const std::optional<double> value = RoundCount(in.reloadMode ? 256 - count : count - 1);
        if (!value || *value > kByteMax)
            marker = kMaxMarker;
        else if (*value < 0)
            marker = in.reloadMode ? kMaxMarker : kMinMarker;
        else
            result.statement = MakeStatement(name, FormatCount(*value), row[C2Column::kComment]);
    }
    if (marker)
        result.statement = MakeStatement(name, marker, hint);
    return result;
}
