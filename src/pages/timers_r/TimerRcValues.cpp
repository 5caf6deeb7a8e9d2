#include "pages/timers_r/TimerRcValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// The Timer RC times are counted with this single-precision factor.
constexpr float kMilli = 0.001f;
constexpr double kFixedSourceHz = 40000000.0;
constexpr int kTimeDecimals = 3;

// A count limit of the row: its decimal value rounded half up to a 32-bit count.
double CountLimitOf(const DefinitionRow& row, int column)
{
    const double value = std::trunc(ParseDouble(NumberCell(row[column])) + 0.5);
    if (!std::isfinite(value))
        return 0;
    return std::clamp(value, double(INT32_MIN), double(INT32_MAX));
}

double HalfUp(double value)
{
    return std::trunc(value + 0.5);
}

// Digits with at most one "."; a "." alone reads as 0.
bool IsTimeText(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
           std::count(text.begin(), text.end(), '.') <= 1;
}

float TimeOf(const std::string& text)
{
    return ToFloat(ParseDouble(TrimSpace(text)));
}

// A bound as the hint shows it, and as the range test reads it back.
struct ShownBound {
    std::string text;
    float value;
};

ShownBound Shown(double bound)
{
    const std::string text = FormatFixed(bound, kTimeDecimals);
    return {text, ToFloat(ParseDouble(text))};
}

// The marker of a time outside [low, high] (high excluded unless `highInside`), or of a text
// that is not well formed; none for a well-formed time inside.
const char* TimeMarker(const std::string& trimmed, float time, float low, float high,
                       bool highInside)
{
    const bool below = time < low;
    const bool above = highInside ? time > high : time >= high;
    if (!below && !above)
        return IsTimeText(trimmed) ? nullptr : kNullMarker;
    return FormThenRange(IsTimeText(trimmed), below);
}

// The count's statement, or "INVALID_MAX" when the count exceeds the row's largest count.
void AddCount(RegisterStatements& out, const DefinitionRow& row, double count, double maxCount,
              const std::string& hint)
{
    if (count > maxCount)
        Add(out, row[2], kMaxMarker, hint);
    else
        Add(out, row[2], FormatCount(count), row[3]);
}

struct TimeLimits {
    float low;  // the time of the row's smallest count
    float high; // the time of its largest count
    double maxCount;
};

TimeLimits TimeLimitsOf(const DefinitionRow& row, float hz)
{
    const double maxCount = CountLimitOf(row, 6);
    return {TimeOfCount(CountLimitOf(row, 5), hz), TimeOfCount(maxCount, hz), maxCount};
}

// The count of a time in milliseconds plus an offset, rounded half up.
double CountFrom(float ms, float hz, double offset)
{
    return HalfUp(double(ms) * double(kMilli) * double(hz) + offset);
}

// The most decimals a hint shows for the largest time whose count fits.
constexpr int kFittingDecimals = 6;

// The time whose count (plus the offset) is the row's largest count, in the fewest decimals
// (three at least) that show it, else cut at the last one whose count still fits; none
// when `high` lies below that time by more than its three decimals round away, so that
// every time up to it fits.
std::optional<ShownBound> LargestFittingTime(float hz, double maxCount, double offset,
                                             const ShownBound& high)
{
    // In decimal milliseconds: the counting factor's single-precision noise would put a
    // figure into the sixth decimal of a time that ends in the fourth.
    const double exact = (maxCount - offset) * 1000.0 / double(hz);
    const double rounding = 0.5 / std::pow(10.0, kTimeDecimals);
    if (!std::isfinite(exact) || !(exact < double(high.value) + rounding))
        return std::nullopt;
    const auto fits = [&](const ShownBound& bound) {
        return CountFrom(bound.value, hz, offset) <= maxCount;
    };
    for (int decimals = kTimeDecimals; decimals <= kFittingDecimals; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        double units = std::floor(exact * scale + 1e-6);
        const bool whole = std::abs(units - exact * scale) < 1e-6;
        if (!whole && decimals < kFittingDecimals)
            continue;
        ShownBound bound{FormatFixed(units / scale, decimals), 0};
        bound.value = ToFloat(ParseDouble(bound.text));
        // Float noise may carry the figure's count one past the register.
        while (units > 0 && !fits(bound)) {
            --units;
            bound.text = FormatFixed(units / scale, decimals);
            bound.value = ToFloat(ParseDouble(bound.text));
        }
        return bound;
    }
    return std::nullopt;
}

// A time box's statement: the count of its time (plus the offset) while the time lies
// between the shown bounds, else its marker with the hint of those bounds. Where the
// register's width cuts below the upper bound, the count decides: every time whose count
// fits is taken, and the hint ends at the time of the largest count, that time inside.
RegisterStatements TimeStatement(const std::string& text, const DefinitionRow& row, float hz,
                                 double maxCount, double low, double high, bool highInside,
                                 double offset)
{
    RegisterStatements out;
    const std::string trimmed = TrimSpace(text);
    const float time = TimeOf(trimmed);
    const ShownBound shownLow = Shown(low);
    ShownBound shownHigh = Shown(high);
    float checkedHigh = shownHigh.value;
    if (const auto largest = LargestFittingTime(hz, maxCount, offset, shownHigh)) {
        shownHigh = *largest;
        highInside = true;
        checkedHigh = std::numeric_limits<float>::infinity();
    }
    const std::string hint = row[7] + ", " + shownLow.text +
                             (highInside ? " <= Value <= " : " <= Value < ") + shownHigh.text;
    if (const char* marker = TimeMarker(trimmed, time, shownLow.value, checkedHigh, highInside))
        Add(out, row[2], marker, hint);
    else
        AddCount(out, row, CountFrom(time, hz, offset), maxCount, hint);
    return out;
}

// What a time box stores before it reads a time: nothing for a text it ignores, "NULL"
// without a count-source frequency; none when it goes on.
std::optional<RegisterStatements> WithoutTime(const std::string& text, const DefinitionRow& row,
                                              std::optional<float> hz)
{
    if (IsValueTextIgnored(text))
        return RegisterStatements{};
    if (hz)
        return std::nullopt;
    RegisterStatements out;
    Add(out, row[2], kNullMarker, row[7]);
    return out;
}

} // namespace

double TimerRcSourceClockHz(const ClockPages& clocks)
{
    const double clock = ClockPageHz(clocks);
    for (const ClockSnapshot* page : {&clocks.clock, &clocks.clock2})
        if (page->present && page->source == kClockSourceThird)
            return clock / page->oscdiv.value_or(1.0);
    return clock;
}

std::optional<float> TimerRcCountHz(const std::optional<std::string>& countSource,
                                    double sourceClockHz)
{
    double hz = sourceClockHz;
    if (countSource && EqualsNoCase(*countSource, "40M"))
        hz = kFixedSourceHz;
    else if (countSource)
        hz = sourceClockHz / ParseDouble(*countSource);
    const float single = ToFloat(hz);
    if (!IsUsableFactor(single))
        return std::nullopt;
    return single;
}

float TimeOfCount(double count, float hz)
{
    const double microseconds = HalfUp((count + 1) / double(hz) * 1000000.0);
    return ToFloat(microseconds * double(kMilli));
}

double CountOfTime(float ms, float hz)
{
    return CountFrom(ms, hz, -1);
}

RegisterStatements ComputeTimerRcPeriod(const std::string& text, const DefinitionRow& row,
                                        std::optional<float> hz)
{
    if (auto early = WithoutTime(text, row, hz))
        return *early;
    const TimeLimits limits = TimeLimitsOf(row, *hz);
    return TimeStatement(text, row, *hz, limits.maxCount, limits.low, limits.high, true, -1);
}

RegisterStatements ComputeTimerRcTime(const std::string& text, const std::string& periodText,
                                      const DefinitionRow& row, std::optional<float> hz)
{
    if (auto early = WithoutTime(text, row, hz))
        return *early;
    const TimeLimits limits = TimeLimitsOf(row, *hz);
    const float period = TimeOf(periodText);
    const bool periodInside = limits.low <= period && period <= limits.high;
    return TimeStatement(text, row, *hz, limits.maxCount, limits.low,
                         periodInside ? period : limits.high, false, -1);
}

RegisterStatements ComputeTimerRcPwmTime(const std::string& text, const std::string& waitText,
                                         const std::string& periodText, const DefinitionRow& row,
                                         std::optional<float> hz)
{
    if (auto early = WithoutTime(text, row, hz))
        return *early;
    const TimeLimits limits = TimeLimitsOf(row, *hz);
    const float wait = TimeOf(waitText);
    const float period = TimeOf(periodText);
    const bool periodInside = limits.low <= period && period <= limits.high;
    const float end = periodInside ? period : TimeOfCount(limits.maxCount - 1, *hz);
    if (wait < limits.low || wait > (periodInside ? period : limits.high)) {
        const std::string shownEnd =
            periodInside ? FormatFixed(period, kTimeDecimals) : std::string("PWM Period");
        RegisterStatements out;
        Add(out, row[2], kNullMarker,
            "//No valid Wait Time, " + FormatFixed(0, kTimeDecimals) + " <= Value < (" + shownEnd +
                " - Wait Time)");
        return out;
    }
    return TimeStatement(text, row, *hz, limits.maxCount, 0, ToFloat(double(end) - double(wait)),
                         false, CountOfTime(wait, *hz));
}
