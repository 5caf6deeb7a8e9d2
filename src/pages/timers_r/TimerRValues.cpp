#include "pages/timers_r/TimerRValues.h"

#include "app/Helpers.h"
#include "pages/system/RegisterByte.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace {

// Number cells of the definition (limits, allowed periods) are read up to this length.
constexpr std::size_t kNumberCellLength = 19;
// "fOCO" counts at this clock.
constexpr float kOnChipClockHz = 125000.0f;

std::string NumberCell(const std::string& cell)
{
    return cell.substr(0, kNumberCellLength);
}

std::uint32_t LimitOf(const DefinitionRow& row, int column)
{
    return ParseNumber(NumberCell(row[column]), 10);
}

float FloatCellOf(const DefinitionRow& row, int column)
{
    return ToFloat(ParseDouble(NumberCell(row[column])));
}

// A statement for a register name; a row without the name gives none.
void Add(RegisterStatements& out, const std::string& name, const std::string& value,
         const std::string& comment)
{
    if (!name.empty())
        out.push_back(MakeStatement(name, value, comment));
}

// The marker of an entry outside [min, max] or not well formed, in the order the boxes
// test: form first, then the lower limit, then the upper one.
const char* FormThenRange(bool wellFormed, bool below)
{
    return !wellFormed ? kNullMarker : (below ? kMinMarker : kMaxMarker);
}

} // namespace

RegisterStatements WholeNumberStatement(const std::string& text, const DefinitionRow& row,
                                        bool maxInside)
{
    if (IsValueTextIgnored(text))
        return {};
    const std::uint32_t min = LimitOf(row, 5);
    const std::uint32_t max = LimitOf(row, 6);
    const std::string trimmed = TrimSpace(text);
    const std::uint64_t value = ReadLeadingNumber(trimmed, 10);
    const bool belowMax = maxInside ? value <= max : value < max;

    RegisterStatements out;
    if (IsDigitText(trimmed) && value >= min && belowMax)
        Add(out, row[2], trimmed, row[3]);
    else
        Add(out, row[2], FormThenRange(IsDigitText(trimmed), value < min), row[7]);
    return out;
}

// ---- Timer RA

double ApplyOscillatorDivision(const ClockPages& clocks, double clock)
{
    return AdjustClockForSource(clocks.clock2, clock, kDivideOnThirdSource);
}

std::optional<std::string> FindCountSource(std::span<const std::string> slots)
{
    return FindLineValue(slots, "div");
}

namespace {

// The count period of the Timer RA count source in seconds; none when the source's divider
// or clock is no usable number.
std::optional<float> TimerRaCountPeriod(const TimerRaPeriodState& state)
{
    const ClockPages& clocks = state.clocks;
    const float clock = ToFloat(ClockPageHz(clocks));
    if (!IsUsableFactor(clock))
        return std::nullopt;
    const double divided = ApplyOscillatorDivision(clocks, std::trunc(double(clock)));

    float divider = 1.0f;
    float frequency = clock;
    if (state.countSource) {
        const std::string& source = *state.countSource;
        if (source == "fOCO") {
            frequency = kOnChipClockHz;
            if (clocks.clock2.present && divided != double(clock))
                frequency = ToFloat(divided);
        } else if (source == "fC32") {
            divider = 32.0f;
            frequency = float(kSubClockHz);
        } else {
            divider = ToFloat(ParseDouble(source));
            frequency = ToFloat(divided);
        }
    }
    const float period = divider / frequency;
    if (!std::isfinite(divider) || divider <= 0 || !IsUsableFactor(frequency) ||
        !std::isfinite(period) || period <= 0)
        return std::nullopt;
    return period;
}

} // namespace

RegisterStatements ComputeTimerRaComboEditbox1(const std::string& text, const DefinitionRow& row,
                                               const TimerRaPeriodState& state)
{
    if (IsValueTextIgnored(text))
        return {};
    const std::string& prescaler = row[2];
    const std::string& counter = row[3];
    const std::string trimmed = TrimSpace(text);
    const float value = ToFloat(ParseDouble(trimmed));
    bool allowed = false;
    for (int column = 6; column <= 9; ++column)
        allowed = allowed || value == FloatCellOf(row, column);

    const std::optional<float> period = TimerRaCountPeriod(state);
    RegisterStatements out;
    if (!allowed || !IsDecimalText(trimmed) || !period) {
        Add(out, prescaler, kNullMarker, row[10]);
        Add(out, counter, kNullMarker, row[10]);
        return out;
    }
    unsigned a = 0;
    unsigned b = 0;
    if (EqualsNoCase(state.title, "Timer RA"))
        FindPrescalerPair(a, b, value, *period);
    Add(out, prescaler, std::to_string(a), row[4]);
    Add(out, counter, std::to_string(b), row[4]);
    return out;
}

RegisterStatements ComputeTimerRaComboEditbox2(TimerRaBox2 box, const std::string& text,
                                               const DefinitionRow& row, int combobox1Index)
{
    if (IsValueTextIgnored(text))
        return {};
    const int second = box == TimerRaBox2::B ? 1 : 0;
    const std::uint32_t min = LimitOf(row, 13 + 2 * second);
    const std::uint32_t max = LimitOf(row, 14 + 2 * second);
    const std::string trimmed = TrimSpace(text);
    const std::uint64_t value = ReadTypedNumber(trimmed);

    RegisterStatements out;
    const std::string& name = row[3 + second];
    if (value < min)
        Add(out, name, kMinMarker, row[17 + second]);
    else if (value > max)
        Add(out, name, kMaxMarker, row[17 + second]);
    else if (!IsDigitText(trimmed))
        Add(out, name, kNullMarker, row[17 + second]);
    else {
        const int comment =
            combobox1Index >= 2 && combobox1Index <= 4 ? 5 + 2 * (combobox1Index - 2) + second : 0;
        Add(out, name, trimmed, row[comment]);
    }
    return out;
}

// ---- Three-phase motor control timer

double ThreePhaseTimerClock(const ClockPages& clocks)
{
    const ClockSnapshot& page = clocks.clock2.present ? clocks.clock2 : clocks.clock;
    const double hz = page.clk.value_or(kDefaultClockHz);
    return clocks.clock2.present ? AdjustClockForSource(clocks.clock2, hz) : hz;
}

RegisterStatements ComputeThreePhaseComboEditbox1(const std::string& text, const DefinitionRow& row)
{
    return WholeNumberStatement(text, row, true);
}

namespace {

// The hint of boxes 2 and 4: column 7, then the time range in the box's unit.
std::string TimeRangeHint(const DefinitionRow& row, double min, double max,
                          std::string_view relation)
{
    return RangeHint(row[7], min, max, row[1], row[0], 3, relation);
}

} // namespace

RegisterStatements ComputeThreePhaseComboEditbox2(const std::string& text, const DefinitionRow& row,
                                                  double clockHz)
{
    if (IsValueTextIgnored(text))
        return {};
    RegisterStatements out;
    if (!IsUsableFactor(clockHz)) {
        Add(out, row[2], kNullMarker, row[7]);
        return out;
    }
    const double min = ParseDouble(NumberCell(row[5])) / clockHz * 1000;
    const double max = ParseDouble(NumberCell(row[6])) / clockHz * 1000;
    const std::string trimmed = TrimSpace(text);
    const double time = ParseDouble(trimmed);
    const std::optional<double> count = RoundCount(std::fabs(clockHz * time * 0.001));

    const bool below = IsBelowLimit(time, min);
    if (!IsDecimalText(trimmed) || below || IsAboveLimit(time, max) || !count)
        Add(out, row[2], FormThenRange(IsDecimalText(trimmed) && count, below),
            TimeRangeHint(row, min, max, " <= "));
    else
        Add(out, row[2], FormatCount(*count), row[3]);
    return out;
}

namespace {

struct Box3Columns {
    int first;
    int second;
    int min;
    int firstComment;
};

constexpr Box3Columns kBox3Columns[] = {{7, 10, 20, 13}, {8, 11, 22, 14}, {9, 12, 24, 15}};
constexpr int kBox3MarkerComment = 26;

// The time limits of boxes 3 and 4 from their count limits (plus the offset), as the
// scale buttons apply. Limits and clock are held in single precision; the quotients are
// formed in double, so that a typed figure equal to a limit is not lost to rounding.
void ScaleLimits(double& min, double& max, float clock, double offset,
                 const ThreePhaseButtons& buttons)
{
    if (buttons.button1062) {
        min = (min + offset) / clock * 2000;
        max = (max + offset) / clock * 2000;
    }
    if (buttons.button1064) {
        min = (min + offset) / clock * 1000;
        max = (max + offset) / clock * 1000;
    }
}

// The count of boxes 3 and 4 for a time, less the offset per scale applied; the half-period
// count is held in single precision.
double ScaledCount(float time, float clock, double offset, const ThreePhaseButtons& buttons)
{
    double count = time;
    if (buttons.button1062)
        count = ToFloat(double(clock) * double(time) * 0.0005 - offset);
    if (buttons.button1064)
        count = double(clock) * count * 0.001 - offset;
    return count;
}

bool UsesClock(const ThreePhaseButtons& buttons)
{
    return buttons.button1062 || buttons.button1064;
}

} // namespace

RegisterStatements ComputeThreePhaseComboEditbox3(ThreePhaseBox3 box, const std::string& text,
                                                  const DefinitionRow& row, double clockHz,
                                                  const ThreePhaseButtons& buttons)
{
    if (IsValueTextIgnored(text))
        return {};
    const Box3Columns& columns = kBox3Columns[static_cast<int>(box)];
    const std::string& first = row[columns.first];
    const std::string& second = row[columns.second];
    const float clock = ToFloat(clockHz);

    const char* marker = nullptr;
    std::string countText;
    if (UsesClock(buttons) && !IsUsableFactor(clock)) {
        marker = kNullMarker;
    } else {
        double min = FloatCellOf(row, columns.min);
        double max = FloatCellOf(row, columns.min + 1);
        ScaleLimits(min, max, clock, 0, buttons);
        const std::string trimmed = TrimSpace(text);
        const double time = ParseDouble(trimmed);
        const bool foreign = trimmed.find_first_not_of("0123456789.") != std::string::npos;
        const std::optional<double> count =
            RoundCount(std::fabs(ScaledCount(ToFloat(time), clock, 0, buttons)));
        if (IsBelowLimit(time, min))
            marker = foreign ? kNullMarker : kMinMarker;
        else if (IsAboveLimit(time, max))
            marker = foreign ? kNullMarker : kMaxMarker;
        else if (!IsDecimalText(trimmed) || !count)
            marker = kNullMarker;
        else
            countText = FormatCount(*count);
    }

    RegisterStatements out;
    if (marker) {
        Add(out, first, marker, row[kBox3MarkerComment]);
        Add(out, second, marker, row[kBox3MarkerComment]);
        return out;
    }
    const std::string& secondComment = row[columns.firstComment + 3];
    Add(out, first, countText, row[columns.firstComment]);
    if (buttons.button1068)
        Add(out, second, "0", secondComment);
    else if (buttons.button1070)
        Add(out, second, countText, secondComment);
    else if (!second.empty())
        out.push_back({second, secondComment});
    return out;
}

RegisterStatements ComputeThreePhaseComboEditbox4(const std::string& text, const DefinitionRow& row,
                                                  double clockHz, const ThreePhaseButtons& buttons)
{
    if (IsValueTextIgnored(text))
        return {};
    const float clock = ToFloat(clockHz);
    RegisterStatements out;
    if (UsesClock(buttons) && !IsUsableFactor(clock)) {
        Add(out, row[2], kNullMarker, row[7]);
        return out;
    }
    double min = FloatCellOf(row, 5);
    double max = FloatCellOf(row, 6);
    ScaleLimits(min, max, clock, 1, buttons);
    const std::string trimmed = TrimSpace(text);
    const double time = ParseDouble(trimmed);
    const std::optional<double> count = RoundCount(ScaledCount(ToFloat(time), clock, 1, buttons));
    const bool below = IsBelowLimit(time, min);
    const std::string hint = TimeRangeHint(row, min, max, " < ");

    if (!IsDecimalText(trimmed) || below || IsAboveLimit(time, max) || !count)
        Add(out, row[2], FormThenRange(IsDecimalText(trimmed) && count, below), hint);
    else if (*count < 0)
        // A count below zero does not fit the register; it is not folded to its size.
        Add(out, row[2], kMinMarker, hint);
    else
        Add(out, row[2], FormatCount(*count), row[3]);
    return out;
}

std::string ThreePhaseBox3RuleText(std::span<const std::string> texts,
                                   const std::array<bool, 3>& enabled, bool hasCondition)
{
    static const std::string none;
    auto text = [&](std::size_t k) -> const std::string& {
        return k < texts.size() ? texts[k] : none;
    };
    std::string result;
    if (enabled[0])
        result.append(text(0)).append("\n");
    if (enabled[1])
        result.append("\t").append(text(1)).append("\n");
    if (enabled[2])
        result.append("\t").append(text(2)).append(hasCondition ? "\n" : "");
    return result;
}

std::optional<IdbComposition> ComposeIdbByte(const std::string& registerCell,
                                             const std::string& operation,
                                             const std::string& comment)
{
    constexpr std::uint32_t kByteMax = 0xFF;
    const std::size_t equals = registerCell.find('=');
    const std::size_t operatorAt = operation.find('=');
    if (equals == std::string::npos || equals == 0 || operatorAt == std::string::npos ||
        operatorAt + 1 >= operation.size())
        return std::nullopt;
    const std::string name = registerCell.substr(0, equals);
    const std::uint32_t running = ParseNumber(registerCell.substr(equals + 1), 16);
    const std::uint32_t number = ParseNumber(operation.substr(operatorAt + 2), 16);
    const std::uint32_t value =
        ComposeRegisterValue(operation[operatorAt + 1], running, number, XorAtZero::StaysZero);

    IdbComposition composition;
    composition.runningCell = FormatRegisterByte(name, value);
    composition.statement.text =
        value > kByteMax ? name + "=" + kMaxMarker : composition.runningCell;
    composition.statement.comment = comment;
    return composition;
}

// ---- Timer RE

bool HasTrecr1Zero(std::span<const std::string> slots)
{
    for (const std::string& slot : slots)
        if (slot.rfind("h12_h24_trecr1=0", 0) == 0)
            return true;
    return false;
}

RegisterStatements ComputeTimerReComboEditbox(int n, const std::string& text,
                                              const DefinitionRow& row,
                                              const TimerReBox3State& box3)
{
    if (IsValueTextIgnored(text))
        return {};
    std::uint32_t min = LimitOf(row, 5);
    std::uint32_t max = LimitOf(row, 6);
    std::string markerComment = row[7];
    const std::string& name = row[2];
    if (n == 4 && !name.empty())
        return {HexValueStatement(name, text, min, max, row[3], markerComment)};
    if (n == 4)
        return {};
    if (n == 3) {
        min = box3.checked1076 ? min : (box3.checked1077 ? LimitOf(row, 7) : 0);
        max = box3.checked1076 ? max : (box3.checked1077 ? LimitOf(row, 8) : 0);
        markerComment = row[box3.trecr1Zero ? 9 : 10];
    }
    // Boxes 1 to 3 read their digits decimally though they write them as hexadecimal.
    const HexText hex = ReadHexText(text);
    const std::uint64_t value = ReadLeadingNumber(hex.digits, 10);

    RegisterStatements out;
    if (!hex.isHex)
        Add(out, name, kNullMarker, markerComment);
    else if (value < min)
        Add(out, name, kMinMarker, markerComment);
    else if (value > max || hex.IsTooWide())
        Add(out, name, kMaxMarker, markerComment);
    else
        Add(out, name, hex.RegisterValue(), row[3]);
    return out;
}

// ---- Timer RF

RegisterStatements ComputeTimerRfComboEditbox1(const std::string& text, const DefinitionRow& row)
{
    return WholeNumberStatement(text, row, false);
}

RegisterStatements ComputeTimerRfComboEditbox2(const std::string& text,
                                               const std::string& firstText,
                                               const DefinitionRow& row)
{
    if (IsValueTextIgnored(text))
        return {};
    const std::uint32_t min = LimitOf(row, 5);
    const std::uint32_t max = LimitOf(row, 6);
    const std::uint64_t first = ReadTypedNumber(TrimSpace(firstText));
    const std::uint64_t low = first >= min && first < max ? first : min;
    const std::string trimmed = TrimSpace(text);
    const std::uint64_t value = ReadLeadingNumber(trimmed, 10);

    RegisterStatements out;
    if (IsDigitText(trimmed) && value > low && value <= max)
        Add(out, row[2], trimmed, row[3]);
    else
        Add(out, row[2], FormThenRange(IsDigitText(trimmed), value <= low),
            row[7] + ", " + std::to_string(low) + " < Value <= " + std::to_string(max));
    return out;
}

// ---- Timer RC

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

// The largest shown time whose count (plus the offset) still fits the row's largest count;
// none when the times up to `high` all fit.
std::optional<ShownBound> LargestFittingTime(float hz, double maxCount, double offset,
                                             const ShownBound& high)
{
    const auto fits = [&](long long thousandths) {
        return CountFrom(Shown(double(thousandths) / 1000).value, hz, offset) <= maxCount;
    };
    const double estimate = (maxCount + 0.5 - offset) / (double(kMilli) * double(hz)) * 1000;
    if (!(estimate < double(high.value) * 1000 + 2))
        return std::nullopt;
    long long k = std::max(0LL, static_cast<long long>(std::floor(estimate)));
    // The estimate is off by float noise at most: settle on the last figure that fits.
    while (k > 0 && !fits(k))
        --k;
    while (fits(k + 1))
        ++k;
    const ShownBound largest = Shown(double(k) / 1000);
    if (largest.value >= high.value)
        return std::nullopt;
    return largest;
}

// A time box's statement: the count of its time (plus the offset) while the time lies
// between the shown bounds, else its marker with the hint of those bounds. Where the
// register's width cuts below the upper bound, the hint and the check end at the largest
// time whose count fits, that time inside.
RegisterStatements TimeStatement(const std::string& text, const DefinitionRow& row, float hz,
                                 double maxCount, double low, double high, bool highInside,
                                 double offset)
{
    RegisterStatements out;
    const std::string trimmed = TrimSpace(text);
    const float time = TimeOf(trimmed);
    const ShownBound shownLow = Shown(low);
    ShownBound shownHigh = Shown(high);
    if (const auto largest = LargestFittingTime(hz, maxCount, offset, shownHigh)) {
        shownHigh = *largest;
        highInside = true;
    }
    const std::string hint = row[7] + ", " + shownLow.text +
                             (highInside ? " <= Value <= " : " <= Value < ") + shownHigh.text;
    if (const char* marker = TimeMarker(trimmed, time, shownLow.value, shownHigh.value, highInside))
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

// ---- Timer RD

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
