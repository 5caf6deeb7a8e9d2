/*
 * Computes a Timer A value box's register statement from the user's text and a definition row. The
 * row's channel register column supplies the name and the min and max counts. Timed boxes turn
 * those counts into ms through a divisor from the parameter lines and the count-source clock. Text
 * within the limits becomes a count formatted per box. For box 1 of the third family, the result
 * also says whether it counts the main or the sub clock from now on.
 */
#include "pages/timers/TimerAValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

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

// Returns the first of columns 0 to 69 holding an accepted name, or -1 when none does.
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
    // Count 100 gives s = 10 and the bytes 10 and 9. A count under 1 gets low byte 0, and a
    // negative count has a NaN root and no pair.
    const double s = std::sqrt(count);
    if (!std::isfinite(s) || s >= 256)
        return std::nullopt;
    const double a = s == 0 ? 0 : s - 1;
    const auto high = unsigned(std::trunc(s));
    const auto low = a > 0 ? unsigned(std::trunc(a)) : 0u;
    return "0x" + TwoHexDigits(high) + TwoHexDigits(low);
}

// The statement of a value inside the limits.
std::string TimerAValueText(const TimerAInput& in, double t, double count)
{
    switch (in.box) {
    case 1: {
        // Counts down from 256: count 56 gives 200. A count rounding above 256 gives the max
        // marker.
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

} // namespace

const std::string_view kTimerASubClockLines[5] = {
    "tck0_ta0mr=1,tck1_ta0mr=1", "tck0_ta1mr=1,tck1_ta1mr=1", "tck0_ta2mr=1,tck1_ta2mr=1",
    "tck0_ta3mr=1,tck1_ta3mr=1", "tck0_ta4mr=1,tck1_ta4mr=1"};

double GetCountSourceDivisor(double clockHz, const ClockSnapshot& clock2,
                             std::span<const std::string> paramLines)
{
    return DeriveCountClock(clockHz, clock2, HasAnyLine(paramLines, kTimerASubClockLines));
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
        // In the third family, box 1 follows the divisor line: "div" means the main clock and
        // otherwise "subdiv" means the sub clock. With neither line, the flag keeps its previous
        // value.
        if (divText && subClockBox) {
            result.subClock = false;
        } else if (!divText && subClockBox) {
            divText = FindLineValue(in.paramLines, "subdiv");
            if (divText)
                result.subClock = true;
        }
        if (divText) {
            const std::optional<double> number = ClockNumber(*divText);
            // A divisor text that does not parse makes the value unusable, with div 0.
            usable = number.has_value();
            div = number.value_or(0);
        }
        // Without a Clock2 clock, the default clock counts. The sub-clock box picks its input by
        // the flag just settled.
        double input = in.clock2.clk.value_or(kDefaultClockHz);
        if (subClockBox)
            input = result.subClock ? in.subClockHz : in.mainClockHz;
        clockHz = GetCountSourceDivisor(std::trunc(input), in.clock2, in.paramLines);
        usable = usable && IsUsableFactor(clockHz);
    }

    double lo = min;
    double hi = max;
    if (in.box == 5) {
        // Limits in ms: with div 8 and a 1,000,000 Hz count clock, min 1 and max 65536 give 0.008
        // and 524.288. Box 5 squares the counts first.
        lo = div * min * min / clockHz * 1000;
        hi = div * max * max / clockHz * 1000;
    } else if (timed) {
        lo = div * min / clockHz * 1000;
        hi = div * max / clockHz * 1000;
    }

    // Box 3 reads its comments one column to the left, has no unit or range hint, and accepts
    // digits only.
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
    // An unusable clock always gives the null marker. Boxes 1 and 2 reject bad text before any
    // limit test, while boxes 3 to 5 report a number outside the limits as min or max first.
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

    // Inverts the limit formula: 2 ms at 1,000,000 Hz with div 8 gives 2 * 1000000 / 8 * 0.001 =
    // 250 cycles.
    const std::string value = TimerAValueText(in, t, t * clockHz / div * 0.001);
    // A max marker from the value step keeps the range hint as its comment.
    if (value == kMaxMarker)
        result.statement = MakeStatement(name, kMaxMarker, hint);
    else
        result.statement = MakeStatement(name, value, row[BoxColumn::kComment - shift]);
    return result;
}
