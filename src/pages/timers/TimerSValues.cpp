/*
 * Computes the Timer S register statements from a snapshot of the page: the base timer's count
 * clock from the clock pages, the divider box's statement from its definition row, and each time
 * list's count from the "g1dv" and "div" parameter lines and that clock. A time becomes a count by
 * dividing it by (g1dv + 1) × div clock periods, and a text that cannot become a count becomes a
 * marker statement. A last check tells whether the pair's two times are out of order.
 */
#include "pages/timers/TimerSValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The value after "=" of the first line that begins with the prefix, 1 without one; a
// marker reads as 0.
double TimerSLineValue(std::span<const std::string> lines, std::string_view prefix)
{
    const auto value = FindLineValue(lines, prefix);
    // Without a matching line the factor is 1, so a missing "div" leaves the division unchanged
    // and a missing "g1dv" gives a ratio of 2.
    return value ? ParseDouble(*value) : 1.0;
}

// A time list's time: digits and at most one ".", blanks around it ignored.
std::optional<double> TimerSTime(const std::string& text)
{
    const std::string trimmed = TrimSpace(text);
    // "12.5" passes, while "", "-4" and "1.2.3" fail and end as the NULL marker in
    // ComputeTimerSTime.
    if (trimmed.empty() || trimmed.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(trimmed.begin(), trimmed.end(), '.') > 1)
        return std::nullopt;
    return ParseDouble(trimmed);
}

} // namespace

double TimerSCountClock(const ClockPages& clocks)
{
    // The presence of Clock2 decides both which snapshot is read and whether its adjustment
    // applies; a snapshot without a clock value falls back to kDefaultClockHz.
    const ClockSnapshot& source = clocks.clock2.present ? clocks.clock2 : clocks.clock;
    const double clk = source.clk.value_or(kDefaultClockHz);
    return clocks.clock2.present ? AdjustClockForSource(clocks.clock2, clk, kDivideOrMultiply)
                                 : clk;
}

std::optional<RegisterStatement> ComputeTimerSDivider(const DefinitionRow& row,
                                                      const std::string& text)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    int column = -1;
    // The loop stops at the first column equal to "g1dv", case ignored; its limits are read 3 and
    // 4 columns further on.
    for (int c = 0; c < row.ColumnCount() && column < 0; ++c)
        if (EqualsNoCase(row[c], "g1dv"))
            column = c;
    if (column < 0)
        return std::nullopt;
    const double lo = ParseNumber(row[column + 3], 10);
    const double hi = ParseNumber(row[column + 4], 10);
    const std::string trimmed = TrimSpace(text);
    // Marker statements carry the comment of column 6 and a valid count that of column 2.
    if (!IsDigitText(trimmed))
        return MakeStatement(row[column], kNullMarker, row[6]);
    const double value = ParseDouble(trimmed);
    if (value < lo)
        return MakeStatement(row[column], kMinMarker, row[6]);
    if (value > hi)
        return MakeStatement(row[column], kMaxMarker, row[6]);
    return MakeStatement(row[column], FormatCount(value), row[2]);
}

std::optional<RegisterStatement> ComputeTimerSTime(const TimerSTimeInput& input)
{
    if (IsValueTextIgnored(input.text))
        return std::nullopt;
    // Example: g1dv=3, div=4, limits 1 and 256, clock 1,000,000 Hz: ratio 4, tmin = 4×4×1/1e6×1000
    // = 0.016 and tmax = 4×4×256/1e6×1000 = 4.096.
    const double ratio = TimerSLineValue(input.paramLines, "g1dv") + 1.0;
    const double divisor = TimerSLineValue(input.paramLines, "div");
    const double f = input.clockHz;
    const double tmin = ratio * divisor * input.lo / f * 1000.0;
    const double tmax = ratio * divisor * input.hi / f * 1000.0;
    const std::string hint = RangeHint(input.lead, tmin, tmax, input.unit, input.caption, 4);
    const auto marker = [&](const char* which) { return MakeStatement(input.name, which, hint); };
    const auto time = TimerSTime(input.text);
    // A division or clock of 0 leaves no count to compare or write.
    if (!time || !IsUsableFactor(f) || ratio == 0.0 || divisor == 0.0 || !std::isfinite(ratio) ||
        !std::isfinite(divisor))
        return marker(kNullMarker);
    if (IsBelowLimit(*time, tmin))
        return marker(kMinMarker);
    if (IsAboveLimit(*time, tmax))
        return marker(kMaxMarker);
    // This inverts the limit formula: with the example above, time 2 gives 2 × 1e6 / 4 / 4 × 0.001
    // = 125.
    const double count = std::fabs(*time * f / divisor / ratio * 0.001);
    return MakeStatement(input.name, FormatCount(count), input.validComment);
}

bool TimerSOrderBroken(const std::string& first, const std::string& second, bool secondComputed)
{
    // Which list is being computed decides which text is the list's own and which is the other
    // list's.
    const std::optional<double> other = TimerSTime(secondComputed ? first : second);
    if (!other)
        return false;
    const double own = ParseDouble(secondComputed ? second : first);
    // Either way the result is true exactly when the first time is greater than the second.
    return secondComputed ? own < *other : *other < own;
}
