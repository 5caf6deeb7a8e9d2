#include "pages/timers/TimerValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <tuple>
#include <utility>

namespace {

constexpr double kThirdSourceHz = 1000000.0;
constexpr double kRingClockHz = 8000000.0;
constexpr std::uint32_t kDutyLimit = 0x3FFF;
constexpr double kDutyFullScale = 16383.0;
// Timer X and B hold their values in single precision; this is its 0.001.
constexpr float kMilli = 0.001f;

std::string TwoHexDigits(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X", value & 0xFFu);
    return text;
}

// One clock derivation for both pages: the checked source decides; a sub-clock
// selection line turns every source but "none" into the sub clock.
double DeriveCountClock(double clockHz, const ClockSnapshot& clock2, bool subClockLine)
{
    switch (clock2.source) {
    case kClockSourceDivided:
    case kClockSourceDirect:
    case kClockSourcePll:
        return subClockLine ? kSubClockHz : AdjustClockForSource(clock2, clockHz);
    case kClockSourceThird:
        return subClockLine ? kSubClockHz : kThirdSourceHz;
    default:
        return clockHz;
    }
}

// A whole count for a decimal register; markers below 0 and beyond 32 bits.
std::string CountValue(double count)
{
    if (!std::isfinite(count))
        return kNullMarker;
    const double whole = std::trunc(count);
    if (whole < 0)
        return kMinMarker;
    if (whole > double(std::numeric_limits<std::uint32_t>::max()))
        return kMaxMarker;
    return FormatCount(whole);
}

// ---- Timer X and B ----

// The period list's row.
namespace PeriodColumn {
constexpr int kName1 = 2;
constexpr int kName2 = 3;
constexpr int kComment = 4;
constexpr int kFirstAllowed = 6;
constexpr int kLastAllowed = 9;
constexpr int kMarkerComment = 10;
} // namespace PeriodColumn

// The row of the two value boxes; the second box's column follows the first's.
namespace ValueColumn {
constexpr int kName = 3;
constexpr int kModeComment = 5; // by mode 2, 3, 4: 5, 7, 9
constexpr int kLo = 13;         // 1286: 13 and 14, 1288: 15 and 16
constexpr int kHi = 14;
constexpr int kMarkerComment = 17;
} // namespace ValueColumn

bool IsTimerBTitle(const std::string& title)
{
    return EqualsNoCase(title, "Timer B0") || EqualsNoCase(title, "Timer B1") ||
           EqualsNoCase(title, "Timer B2");
}

// The count clock of the period computation; none when it is no usable number.
std::optional<float> CountClockOf(const TimerXPeriodInput& in, bool ring)
{
    const ClockPages& clocks = in.clocks;
    if (ring)
        return clocks.clock.present && clocks.clock.source == kClockSourceThird
                   ? float(kRingClockHz)
                   : float(kDefaultClockHz);
    float f = ToFloat(ClockPageHz(clocks));
    if (clocks.clock2.present && std::isfinite(f))
        f = ToFloat(ApplyOscillatorDivision(std::trunc(double(f)), clocks.clock2, in.paramLines));
    if (!IsUsableFactor(f))
        return std::nullopt;
    return f;
}

// ---- Timer A, Timer A2 and PWM ----

// A value box's row: caption, unit, register, comment, flag, minimum, maximum, the comment
// of a marker. Timer A's box 3 has no unit, so its later columns are one less.
namespace BoxColumn {
constexpr int kCaption = 0;
constexpr int kUnit = 1;
constexpr int kName = 2;
constexpr int kComment = 3;
constexpr int kMin = 3; // counted from the register's column
constexpr int kMax = 4;
constexpr int kMarkerComment = 7;
} // namespace BoxColumn

constexpr std::string_view kChannelNames[] = {"ta0", "ta1", "ta2", "ta3", "ta4"};

bool IsAcceptedName(int box, const std::string& cell)
{
    for (std::string_view name : kChannelNames)
        if (EqualsNoCase(cell, name))
            return true;
    if (box == 1)
        return EqualsNoCase(cell, "TMRC.TCC") || EqualsNoCase(cell, "PWDRL");
    if (box == 2)
        return EqualsNoCase(cell, "PWM.PWDRL");
    return false;
}

constexpr int kTimerAColumns = 70;

int RegisterColumn(const DefinitionRow& row, int box)
{
    for (int c = 0; c < kTimerAColumns; ++c)
        if (IsAcceptedName(box, row[c]))
            return c;
    return -1;
}

// The square-root byte pair of box 5: s and s - 1 as two hexadecimal bytes; none when s
// needs more than a byte.
std::optional<std::string> RootPair(double count)
{
    const double s = std::sqrt(count);
    if (!std::isfinite(s) || s >= 256)
        return std::nullopt;
    const double a = s == 0 ? 0 : s - 1;
    const auto high = unsigned(std::trunc(s));
    const auto low = a > 0 ? unsigned(std::trunc(a)) : 0u;
    return "0x" + TwoHexDigits(high) + TwoHexDigits(low);
}

struct TimerAText {
    bool valid = false;
    double t = 0;
};

// The statement of a value inside the limits.
std::string TimerAValueText(const TimerAInput& in, double t, double count)
{
    switch (in.box) {
    case 1: {
        if (in.thirdFamily && in.reloadMode) {
            const double n = 256 - count;
            return std::round(n) < 0 ? kMaxMarker : FormatCount(n);
        }
        return FormatCount(std::fabs(count - 1));
    }
    case 2:
        if (in.thirdFamily)
            return DutyValue(std::fabs(t)).value_or(kMaxMarker);
        return FormatCount(std::fabs(count));
    case 3:
        return FormatCount(t);
    case 4:
        return FormatCount(std::fabs(count));
    default:
        return RootPair(count).value_or(kMaxMarker);
    }
}

// ---- Timer A2 ----

struct DivideByItem {
    std::string_view text;
    double divisor;
};
constexpr DivideByItem kDivideByItems[] = {
    {"Divide by 32", 32}, {"Divide by 16", 16}, {"Divide by 8", 8}, {"Divide by 4", 4}};

double DivideByOf(const std::string& itemText)
{
    for (const DivideByItem& item : kDivideByItems)
        if (itemText == item.text)
            return item.divisor;
    return 1;
}

struct ModeText {
    std::string_view text;
    TimerA2Mode mode;
};
constexpr ModeText kModeTexts[] = {
    {"Interval timer", TimerA2Mode::IntervalTimer},
    {"Real time clock", TimerA2Mode::RealTimeClock},
    {"System Clock output", TimerA2Mode::SystemClockOutput},
    {"Subclock output", TimerA2Mode::SubclockOutput},
};

} // namespace

const std::string_view kTimerXSubClockLines[3] = {
    "tck0_tb0mr=1,tck1_tb0mr=1", "tck0_tb1mr=1,tck1_tb1mr=1", "tck0_tb2mr=1,tck1_tb2mr=1"};
const std::string_view kTimerASubClockLines[5] = {
    "tck0_ta0mr=1,tck1_ta0mr=1", "tck0_ta1mr=1,tck1_ta1mr=1", "tck0_ta2mr=1,tck1_ta2mr=1",
    "tck0_ta3mr=1,tck1_ta3mr=1", "tck0_ta4mr=1,tck1_ta4mr=1"};

std::optional<std::string> DutyValue(double percent)
{
    const double count = std::round(percent * 0.01 * kDutyFullScale);
    if (!(count >= 0 && count <= kDutyLimit))
        return std::nullopt;
    const auto n = unsigned(count);
    return "0x" + TwoHexDigits(n) + ",PWM.PWDRU=0x" + TwoHexDigits(n >> 8);
}

const char* CountMarker(std::string_view text, std::uint32_t lo, std::uint32_t hi)
{
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    const std::uint64_t n = ReadLeadingNumber(digits, 10);
    if ((negative && n > 0) || n < lo)
        return kMinMarker;
    if (n > hi)
        return kMaxMarker;
    return IsDigitText(text) ? nullptr : kNullMarker;
}

bool HasAnyLine(std::span<const std::string> lines, std::span<const std::string_view> texts)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](std::string_view text) { return EqualsNoCase(line, text); });
    });
}

double GetCountSourceDivisor(double clockHz, const ClockSnapshot& clock2,
                             std::span<const std::string> paramLines)
{
    return DeriveCountClock(clockHz, clock2, HasAnyLine(paramLines, kTimerASubClockLines));
}

double ApplyOscillatorDivision(double clockHz, const ClockSnapshot& clock2,
                               std::span<const std::string> paramLines)
{
    return DeriveCountClock(clockHz, clock2, HasAnyLine(paramLines, kTimerXSubClockLines));
}

std::optional<TimerXPeriod> ComputeTimerXPeriod(const TimerXPeriodInput& in)
{
    if (IsValueTextIgnored(in.text))
        return std::nullopt;
    const DefinitionRow& row = in.row;
    const std::string& name1 = row[PeriodColumn::kName1];
    const std::string& name2 = row[PeriodColumn::kName2];
    const std::string& comment = row[PeriodColumn::kComment];
    const std::string& markerComment = row[PeriodColumn::kMarkerComment];
    const TimerXPeriod unusable{MakeStatement(name1, kNullMarker, markerComment),
                                MakeStatement(name2, kNullMarker, markerComment)};

    const std::string text = TrimSpace(in.text);
    const float v = ToFloat(ParseDouble(text));
    bool listed = false;
    for (int column = PeriodColumn::kFirstAllowed; column <= PeriodColumn::kLastAllowed; ++column)
        listed = listed || v == ToFloat(ParseDouble(row[column]));
    if (!listed || !IsDecimalText(text))
        return unusable;

    const std::optional<std::string> divisorText = FindLineValue(in.paramLines, "div");
    const bool ring = divisorText && EqualsNoCase(*divisorText, "fRING");
    float d = 1.0f;
    if (divisorText && !ring) {
        d = ToFloat(ClockNumber(*divisorText).value_or(0));
        if (!IsUsableFactor(d))
            return unusable;
    }
    const std::optional<float> f = CountClockOf(in, ring);
    if (!f)
        return unusable;
    const float x = ToFloat(double(d) / double(*f));

    std::string count1 = "0";
    std::string count2 = "0";
    if (EqualsNoCase(in.title, "Timer X")) {
        if (!std::isfinite(double(v) * double(kMilli) / double(x)))
            return unusable;
        unsigned p = 0;
        unsigned q = 0;
        FindPrescalerPair(p, q, v, x);
        count1 = std::to_string(p);
        count2 = std::to_string(q);
    } else if (IsTimerBTitle(in.title)) {
        count1 = CountValue(double(*f) * double(v) / double(d) * double(kMilli) - 1);
    }

    TimerXPeriod period{MakeStatement(name1, count1, comment),
                        MakeStatement(name2, count2, comment)};
    if (HasAnyLine(in.paramLines, kTimerXSubClockLines) && v == 0.5f)
        period.first = MakeStatement(name1, kMinMarker, markerComment);
    else if (IsMarker(count1))
        period.first.comment = markerComment;
    return period;
}

std::optional<RegisterStatement> ComputeTimerXValue(const DefinitionRow& row, bool second,
                                                    int modeIndex, const std::string& text)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    using namespace ValueColumn;
    const int box = second ? 1 : 0;
    const std::string& name = row[kName + box];
    // The first two modes take the row's caption as the comment.
    int commentColumn = 0;
    if (modeIndex >= 2 && modeIndex <= 4)
        commentColumn = kModeComment + 2 * (modeIndex - 2) + box;
    const std::uint32_t lo = ParseNumber(row[kLo + 2 * box], 10);
    const std::uint32_t hi = ParseNumber(row[kHi + 2 * box], 10);
    const std::string value = TrimSpace(text);
    if (const char* marker = CountMarker(value, lo, hi))
        return MakeStatement(name, marker, row[kMarkerComment + box]);
    return MakeStatement(name, value, row[commentColumn]);
}

std::optional<TimerAValue> ComputeTimerAValue(const TimerAInput& in)
{
    if (IsValueTextIgnored(in.text))
        return std::nullopt;
    const DefinitionRow& row = in.row;
    const int column = RegisterColumn(row, in.box);
    if (column < 0)
        return std::nullopt;
    const std::string& name = row[column];
    // Box 1 counts the cycles plus one; in 64 bits, so the largest limit does not wrap.
    const std::uint64_t plusOne = in.box == 1 ? 1 : 0;
    const double min =
        double(std::uint64_t(ParseNumber(row[column + BoxColumn::kMin], 10)) + plusOne);
    const double max =
        double(std::uint64_t(ParseNumber(row[column + BoxColumn::kMax], 10)) + plusOne);

    // Boxes 1, 4, 5 and, outside the third family, box 2 count cycles of the count-source
    // clock through the page's divider; the others take the text as it is.
    const bool timed =
        in.box == 1 || in.box == 4 || in.box == 5 || (in.box == 2 && !in.thirdFamily);
    TimerAValue result{{}, in.subClock};
    double div = 1.0;
    double clockHz = 0;
    bool usable = true;
    if (timed) {
        const bool subClockBox = in.box == 1 && in.thirdFamily;
        std::optional<std::string> divText = FindLineValue(in.paramLines, "div");
        if (divText && subClockBox) {
            result.subClock = false;
        } else if (!divText && subClockBox) {
            divText = FindLineValue(in.paramLines, "subdiv");
            if (divText)
                result.subClock = true;
        }
        if (divText) {
            const std::optional<double> number = ClockNumber(*divText);
            usable = number.has_value();
            div = number.value_or(0);
        }
        double input = in.clock2.clk.value_or(kDefaultClockHz);
        if (subClockBox)
            input = result.subClock ? in.subClockHz : in.mainClockHz;
        clockHz = GetCountSourceDivisor(std::trunc(input), in.clock2, in.paramLines);
        usable = usable && IsUsableFactor(clockHz);
    }

    double lo = min;
    double hi = max;
    if (in.box == 5) {
        lo = div * min * min / clockHz * 1000;
        hi = div * max * max / clockHz * 1000;
    } else if (timed) {
        lo = div * min / clockHz * 1000;
        hi = div * max / clockHz * 1000;
    }

    const int shift = in.box == 3 ? 1 : 0;
    const std::string& caption = row[BoxColumn::kCaption];
    const std::string unit = shift ? std::string() : row[BoxColumn::kUnit];
    const std::string& lead = row[BoxColumn::kMarkerComment - shift];
    std::string hint = lead;
    if (!shift && usable)
        hint = RangeHint(lead, lo, hi, unit, in.box == 2 ? caption + " Value" : caption,
                         in.box == 5 ? 3 : 4);

    const std::string text = TrimSpace(in.text);
    const double t = ParseDouble(text);
    const bool valid = shift ? IsDigitText(text) : IsDecimalText(text);
    const char* marker = nullptr;
    if (!usable)
        marker = kNullMarker;
    else if (!valid && in.box <= 2)
        marker = kNullMarker;
    else if (IsBelowLimit(t, lo))
        marker = kMinMarker;
    else if (IsAboveLimit(t, hi))
        marker = kMaxMarker;
    else if (!valid)
        marker = kNullMarker;
    if (marker) {
        result.statement = MakeStatement(name, marker, hint);
        return result;
    }

    const std::string value = TimerAValueText(in, t, t * clockHz / div * 0.001);
    if (value == kMaxMarker)
        result.statement = MakeStatement(name, kMaxMarker, hint);
    else
        result.statement = MakeStatement(name, value, row[BoxColumn::kComment - shift]);
    return result;
}

std::optional<TimerA2Mode> TimerA2ModeOf(const std::string& itemText)
{
    for (const ModeText& mode : kModeTexts)
        if (itemText == mode.text)
            return mode.mode;
    return std::nullopt;
}

std::string TimerA2OverflowComment(const std::string& comment, const std::string& divisorCell,
                                   double mainClockHz)
{
    double divisor = 1;
    if (divisorCell.find("div") != std::string::npos) {
        const std::size_t equals = divisorCell.find('=');
        const std::optional<double> number = ClockNumber(
            equals == std::string::npos ? std::string() : divisorCell.substr(equals + 1));
        if (!number)
            return comment;
        divisor = *number;
    }
    const double period = divisor / mainClockHz * 256000;
    if (!IsUsableFactor(mainClockHz) || !std::isfinite(period))
        return comment;
    return comment + ", Overflow times = " + FormatFixed(period, 2) + "ms";
}

std::string TimerA2ClockCycleComment(const std::string& comment, const std::string& itemText,
                                     double clockHz, int decimals)
{
    const double cycle = DivideByOf(itemText) / clockHz * 1000000;
    if (!IsUsableFactor(clockHz) || !std::isfinite(cycle))
        return comment;
    return comment + ", Clock cycle = " + FormatFixed(cycle, decimals) + "us";
}

RegisterStatement ComputeTimerA2Value(const DefinitionRow& row, bool enabled,
                                      const std::string& text)
{
    const std::string& name = row[BoxColumn::kName];
    const std::string value = TrimSpace(text);
    if (!enabled || IsValueTextIgnored(text) || value.empty())
        return MakeStatement(name, kNullMarker, row[BoxColumn::kMarkerComment]);
    return MakeStatement(name, value, row[BoxColumn::kComment]);
}

std::optional<RegisterStatement>
ComputeTimerCCompareValue(int box, const std::string& text, const DefinitionRow& row,
                          const std::optional<std::string>& partner)
{
    // Box 1B's columns follow box 1A's: one on for its name and valid comment, three on
    // for its limits and marker comments.
    const int name = 5 + box;
    const int limits = 8 + 3 * box;
    const int markers = 14 + 3 * box;
    const int valid = 20 + box;
    if (IsValueTextIgnored(text) || row[name].empty())
        return std::nullopt;
    const std::uint32_t minimum = ParseNumber(row[limits], 10);
    const std::uint32_t maximum = ParseNumber(row[limits + 1], 10);
    // A partner that is no hexadecimal number never clashes with a value below FFFFFFFF.
    std::uint32_t partnerValue = 0xFFFFFFFF;
    if (const std::string other = partner ? TrimSpace(*partner) : std::string(); !other.empty())
        partnerValue = IsHexDigitText(other) ? ParseNumber(other, 16) : 0xFFFFFFFF;

    // Digits alone are read in 64 bits, so that no wide value passes for FFFFFFFF; any other
    // text as the 32-bit conversion reads it ("0x10" as 16, "-1" as FFFFFFFF).
    const HexText hex = ReadHexText(text);
    const std::uint64_t value = hex.isHex ? hex.value : ParseNumber(hex.digits, 16);
    if (hex.isHex && !hex.IsTooWide() && value >= minimum && value <= maximum &&
        value != partnerValue)
        return MakeStatement(row[name], hex.RegisterValue(), row[valid]);
    if (value < minimum)
        return MakeStatement(row[name], kMinMarker, row[markers]);
    if (value > maximum || hex.IsTooWide())
        return MakeStatement(row[name], kMaxMarker, row[markers + 1]);
    if (value == partnerValue)
        return MakeStatement(row[name], kNullMarker, row[markers + 2]);
    return MakeStatement(row[name], kNullMarker, row[markers]);
}

std::optional<RegisterStatement> ComputePwmDuty(const DefinitionRow& row, const std::string& text)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const int column = FindNameCell(row, {"PWM.PWDRL"}, row.ColumnCount() - 1);
    if (column < 0)
        return std::nullopt;
    const std::string& name = row[column];
    const double min = ParseNumber(row[column + BoxColumn::kMin], 10);
    const double max = ParseNumber(row[column + BoxColumn::kMax], 10);

    const std::string value = TrimSpace(text);
    const double percent = ParseDouble(value);
    const char* marker = nullptr;
    if (!IsDecimalText(value))
        marker = kNullMarker;
    else if (IsBelowLimit(percent, min))
        marker = kMinMarker;
    else if (IsAboveLimit(percent, max))
        marker = kMaxMarker;
    if (marker)
        return MakeStatement(name, marker);
    if (const std::optional<std::string> duty = DutyValue(percent))
        return MakeStatement(name, *duty, row[BoxColumn::kComment]);
    return MakeStatement(name, kMaxMarker);
}

// ---- Shared by Timer C2, Y and Z ----

bool IsDigitsAndDotText(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    }) && std::count(text.begin(), text.end(), '.') <= 1;
}

// ---- Timer C2 ----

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

// ---- Timer Y and Timer Z ----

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
constexpr int kFirstLowest = 9;
constexpr int kLead = 13;
constexpr int kFixedComment = 14;
} // namespace PeriodColumn2

// The Timer Y divisor table's columns.
constexpr int kFirstDivisorColumn = 30;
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
    const float count = ToFloat(double(f) * v / p * kMilli - 1);

    RegisterStatement line;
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
    if (first.enabled)
        column = kFirstDivisorColumn + kDivisorsPerSource * s + std::max(first.selected, 0);
    else if (second.enabled)
        column = kSecondListDivisorColumn + kDivisorsPerSource * s + std::max(second.selected, 0);
    const std::string& cell = sourceRow[column];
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

// ---- Timer S ----

namespace {

// The value after "=" of the first line that begins with the prefix, 1 without one; a
// marker reads as 0.
double TimerSLineValue(std::span<const std::string> lines, std::string_view prefix)
{
    const auto value = FindLineValue(lines, prefix);
    return value ? ParseDouble(*value) : 1.0;
}

// A time list's time: digits and at most one ".", blanks around it ignored.
std::optional<double> TimerSTime(const std::string& text)
{
    const std::string trimmed = TrimSpace(text);
    if (trimmed.empty() || trimmed.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(trimmed.begin(), trimmed.end(), '.') > 1)
        return std::nullopt;
    return ParseDouble(trimmed);
}

} // namespace

double TimerSCountClock(const ClockPages& clocks)
{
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
    for (int c = 0; c < row.ColumnCount() && column < 0; ++c)
        if (EqualsNoCase(row[c], "g1dv"))
            column = c;
    if (column < 0)
        return std::nullopt;
    const double lo = ParseNumber(row[column + 3], 10);
    const double hi = ParseNumber(row[column + 4], 10);
    const std::string trimmed = TrimSpace(text);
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
    const double count = std::fabs(*time * f / divisor / ratio * 0.001);
    return MakeStatement(input.name, FormatCount(count), input.validComment);
}

bool TimerSOrderBroken(const std::string& first, const std::string& second, bool secondComputed)
{
    const std::optional<double> other = TimerSTime(secondComputed ? first : second);
    if (!other)
        return false;
    const double own = ParseDouble(secondComputed ? second : first);
    return secondComputed ? own < *other : *other < own;
}

// ---- Timer F ----

namespace {

// The row of a value list holds its register name(s), its comment and enable flag, then
// the lowest and highest register value, the range hint's lead and the presets; the
// 16-bit rows one name more. Everything after the looked-up register column counts from it.
namespace FColumn {
constexpr int kLowest = 3;
constexpr int kHighest = 4;
constexpr int kLead = 5;
} // namespace FColumn

bool IsSixteenBit(TimerFRegister which)
{
    return which == TimerFRegister::Counter16 || which == TimerFRegister::Compare16;
}

bool IsCounter(TimerFRegister which)
{
    return which == TimerFRegister::Counter8 || which == TimerFRegister::Counter16;
}

// The divisor line of a half: it begins with the key, any case, and holds it in lower case.
std::optional<double> TimerFDivisor(std::span<const std::string> lines, std::string_view key)
{
    for (const std::string& line : lines)
        if (StartsWithNoCase(line, key) && line.find(key) != std::string::npos) {
            const std::size_t equals = line.find('=');
            return ParseDouble(equals == std::string::npos ? std::string()
                                                           : line.substr(equals + 1));
        }
    return std::nullopt;
}

// The 16-bit pair line, both bytes in two digits, but the counter writes the high byte of a
// three-digit value with one.
std::string TimerFPairLine(TimerFRegister which, const std::string& low, unsigned value)
{
    const bool counter = which == TimerFRegister::Counter16;
    const bool oneHighDigit = counter && value >= 0x100 && value < 0x1000;
    char text[64];
    std::snprintf(text, sizeof text, oneHighDigit ? "%s=0x%X" : "%s=0x%02X",
                  counter ? "TMRF.TCFH" : "TMRF.OCRFH", value >> 8);
    return std::string(text) + "," + low + "=0x" + TwoHexDigits(value);
}

} // namespace

std::optional<TimerFValue> ComputeTimerFValue(const TimerFInput& in)
{
    if (IsValueTextIgnored(in.text))
        return std::nullopt;
    const DefinitionRow& row = in.row;
    // The high half's registers for its lists; the low ones name the 16-bit values too.
    const bool counter = IsCounter(in.which);
    const std::string_view lookedUp = in.highHalf ? (counter ? "TMRF.TCFH" : "TMRF.OCRFH")
                                                  : (counter ? "TMRF.TCFL" : "TMRF.OCRFL");
    const int column = FindNameCell(row, {lookedUp}, 69);
    if (column < 0)
        return std::nullopt;
    const std::string& name = row[column];
    const bool wide = IsSixteenBit(in.which);
    // The limits count one tick more than the register's; in 64 bits, so 4294967295 + 1 stays.
    const double lo = double(std::uint64_t(ParseNumber(row[column + FColumn::kLowest], 10)) + 1);
    const double hi = double(std::uint64_t(ParseNumber(row[column + FColumn::kHighest], 10)) + 1);

    const std::string_view divisorKey = in.highHalf ? "divh" : "divl";
    const std::string_view subKey = in.highHalf ? "subdivh" : "subdivl";
    double d = 1.0;
    double f = in.mainClockHz;
    if (const auto divisor = TimerFDivisor(in.paramLines, divisorKey)) {
        d = *divisor;
    } else if (const auto sub = TimerFDivisor(in.paramLines, subKey)) {
        d = *sub;
        f = in.subClockHz;
    }
    // A clock or divisor of 0 (or no number) leaves no count; the hint still shows the
    // limits where they are finite (a divisor of 0 gives 0 and 0), its lead alone otherwise.
    // A negative one leaves negative limits, which every time lies above.
    const auto nonZero = [](double v) { return std::isfinite(v) && v != 0; };
    const bool usable = nonZero(d) && nonZero(f);
    const double tmin = d * lo / f * 1000;
    const double tmax = d * hi / f * 1000;
    const std::string hint =
        RangeHint(row[column + FColumn::kLead], tmin, tmax, in.unit, in.modeCaption, 4);

    const std::string text = TrimSpace(in.text);
    const double t = ParseDouble(text);
    const auto marker = [&](const char* which) {
        return TimerFValue{MakeStatement(name, which, hint), name, false};
    };
    if (!usable || !IsDigitsAndDotText(text))
        return marker(kNullMarker);
    if (IsBelowLimit(t, tmin))
        return marker(kMinMarker);
    if (IsAboveLimit(t, tmax))
        return marker(kMaxMarker);
    const double x = t * f / d * 0.001;
    const double full = wide ? 65536.0 : 256.0;
    // The register is rounded first, then held to its width.
    const std::optional<double> value = RoundCount(counter ? full - x : x - 1);
    if (!value)
        return marker(kNullMarker);
    if (*value < 0)
        return marker(counter ? kMaxMarker : kMinMarker);
    if (*value > full - 1)
        return marker(kMaxMarker);
    if (!wide)
        return TimerFValue{MakeStatement(name, FormatCount(*value), row[3]), name, false};
    return TimerFValue{{TimerFPairLine(in.which, name, unsigned(*value)), row[4]}, name, true};
}
