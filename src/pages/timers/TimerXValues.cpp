/*
 * Turns the Timer X page's period list and value boxes into register statements.
 * ComputeTimerXPeriod checks the typed period against the row's listed values and takes the
 * divisor from the "div" parameter line. It gets the count clock from the clock pages through
 * CountClockOf, then lets the title choose the form: a prescaler pair for "Timer X", one truncated
 * count for Timer B0 to B2, and "0" and "0" for any other title. ComputeTimerXValue picks a box's
 * name, range and comment columns by box and mode.
 */
#include "pages/timers/TimerXValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr double kRingClockHz = 8000000.0;

// A whole count for a decimal register; markers below 0 and beyond 32 bits.
std::string CountValue(double count)
{
    // A non-finite count becomes the null marker; otherwise the truncated count is judged, so 2.7
    // gives 2 and 4294967296 gives the max marker.
    if (!std::isfinite(count))
        return kNullMarker;
    const double whole = std::trunc(count);
    if (whole < 0)
        return kMinMarker;
    if (whole > double(std::numeric_limits<std::uint32_t>::max()))
        return kMaxMarker;
    return FormatCount(whole);
}

// The period list's row.
namespace PeriodColumn {
constexpr int kName1 = 2;
constexpr int kName2 = 3;
constexpr int kComment = 4;
// Columns 6 to 9 hold the values the period text must equal, compared in single precision, so a
// text "1.0" matches a listed "1".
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
    // Under "fRING" only the Clock page's checked source decides the clock. Otherwise the clock
    // page's rate, truncated to whole hertz, goes through the Clock2 division when that page is
    // present.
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

} // namespace

const std::string_view kTimerXSubClockLines[3] = {
    "tck0_tb0mr=1,tck1_tb0mr=1", "tck0_tb1mr=1,tck1_tb1mr=1", "tck0_tb2mr=1,tck1_tb2mr=1"};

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
    // A divisor line reading "fRING" in any case selects the ring clock and keeps d at 1. Any
    // other divisor line must give a clock number IsUsableFactor accepts, an unreadable one
    // becoming 0 first.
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
    // x is the time of one count tick: d = 2 and f = 8,000,000 give 2.5e-7.
    const float x = ToFloat(double(d) / double(*f));

    std::string count1 = "0";
    std::string count2 = "0";
    if (EqualsNoCase(in.title, "Timer X")) {
        // A period whose quotient by x overflows or is not a number is rejected before the pair
        // search sees it.
        if (!std::isfinite(double(v) * double(kMilli) / double(x)))
            return unusable;
        unsigned p = 0;
        unsigned q = 0;
        FindPrescalerPair(p, q, v, x);
        count1 = std::to_string(p);
        count2 = std::to_string(q);
    } else if (IsTimerBTitle(in.title)) {
        // Timer B writes one count, f × v ÷ d × kMilli − 1, truncated and range-checked by
        // CountValue; the second register keeps "0".
        count1 = CountValue(double(*f) * double(v) / double(d) * double(kMilli) - 1);
    }

    TimerXPeriod period{MakeStatement(name1, count1, comment),
                        MakeStatement(name2, count2, comment)};
    // With any sub clock line present, a period of exactly 0.5 forces the first register to the
    // min marker under the marker comment; any other marker from CountValue only takes that
    // comment.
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
    // Mode 3 on the second box gives comment column 5 + 2 + 1 = 8; any mode outside 2 to 4 falls
    // to column 0.
    if (modeIndex >= 2 && modeIndex <= 4)
        commentColumn = kModeComment + 2 * (modeIndex - 2) + box;
    // The second box reads its range from columns 15 and 16 and its marker comment from column 18.
    const std::uint32_t lo = ParseNumber(row[kLo + 2 * box], 10);
    const std::uint32_t hi = ParseNumber(row[kHi + 2 * box], 10);
    const std::string value = TrimSpace(text);
    if (const char* marker = CountMarker(value, lo, hi))
        return MakeStatement(name, marker, row[kMarkerComment + box]);
    return MakeStatement(name, DecimalStatementValue(value), row[commentColumn]);
}
