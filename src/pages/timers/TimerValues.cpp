/*
 * Shared helpers for the timer value files: hex formatting of a byte, the count clock chosen by
 * the Clock2 page's source, a duty percentage turned into the 14-bit register text, the marker of
 * a count text against its limits, case-blind line matching, and a digits-and-dot test.
 */
#include "pages/timers/TimerValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kThirdSourceHz = 1000000.0;
constexpr std::uint32_t kDutyLimit = 0x3FFF;
constexpr double kDutyFullScale = 16383.0;

} // namespace

std::string TwoHexDigits(unsigned value)
{
    char text[8];
    // Only the low byte is kept, so 0x1234 gives "34".
    std::snprintf(text, sizeof text, "%02X", value & 0xFFu);
    return text;
}

double DeriveCountClock(double clockHz, const ClockSnapshot& clock2, bool subClockLine)
{
    // Sources not listed here leave the given clock unchanged, and then the sub-clock line has no
    // effect.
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

std::optional<std::string> DutyValue(double percent)
{
    // Example: 50% gives round(0.5 × 16383) = 8192 = 0x2000, so the text is "0x00,PWM.PWDRU=0x20".
    const double count = std::round(percent * 0.01 * kDutyFullScale);
    // Written as a negation so that a NaN count also returns none.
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
    // Only one leading sign is stripped; "-0" reads as 0 and is then compared normally.
    const std::uint64_t n = ReadLeadingNumber(digits, 10);
    if ((negative && n > 0) || n < lo)
        return kMinMarker;
    if (n > hi)
        return kMaxMarker;
    // The digit test is on the whole text, so "+5" within its limits still gives NULL.
    return IsDigitText(text) ? nullptr : kNullMarker;
}

bool HasAnyLine(std::span<const std::string> lines, std::span<const std::string_view> texts)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](std::string_view text) { return EqualsNoCase(line, text); });
    });
}

bool IsDigitsAndDotText(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    }) && std::count(text.begin(), text.end(), '.') <= 1;
}
