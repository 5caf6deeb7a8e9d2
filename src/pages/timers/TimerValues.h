#pragma once

#include "pages/frame/ClockValue.h"
#include "pages/frame/ValueRules.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The register values of the classic timer pages are computed from a snapshot of what the
// page sees: the value text, the control's definition row, the page's parameter lines and
// the clock. Nothing there touches a window. A value that cannot become a register value
// is written as a marker; the validators report the markers. Each page type's values sit
// in a file of its name (TimerAValues.h ...); this header holds what several of them use.

// ---- Numbers of the classic timers ----

// The 14-bit duty count of a percentage as the value of the low-byte register: "0x" low
// byte "," "PWM.PWDRU=0x" high byte. None for a count above 0x3FFF.
std::optional<std::string> DutyValue(double percent);
// The marker of a trimmed count text against the limits, nullptr when the text is a valid
// count: digits only and within them. The text's leading signed number is compared
// whole ("-5" lies below, "99999999999" above any 32-bit range); a text whose number is
// within the limits but that is not digits only is "NULL".
const char* CountMarker(std::string_view text, std::uint32_t lo, std::uint32_t hi);

// ---- Parameter lines ----

// Whether a line equals one of the texts, case ignored.
bool HasAnyLine(std::span<const std::string> lines, std::span<const std::string_view> texts);

// ---- Shared by Timer C2, F, Y and Z ----

// Not empty, nothing but decimal digits and ".", at most one "." (so "." alone reads 0).
bool IsDigitsAndDotText(std::string_view text);

// ---- For the value files of the timer types ----

// The timers that hold their values in single precision count with this 0.001.
constexpr float kMilli = 0.001f;

// A value box's row on the Timer A, Timer A2 and PWM pages: caption, unit, register,
// comment, flag, minimum, maximum, the comment of a marker. Timer A's box 3 has no unit, so
// its later columns are one less.
namespace BoxColumn {
constexpr int kCaption = 0;
constexpr int kUnit = 1;
constexpr int kName = 2;
constexpr int kComment = 3;
constexpr int kMin = 3; // counted from the register's column
constexpr int kMax = 4;
constexpr int kMarkerComment = 7;
} // namespace BoxColumn

// The low byte of the value in two hexadecimal digits.
std::string TwoHexDigits(unsigned value);
// The count clock of Timer A and Timer X/B: the Clock2 page's checked source decides; a
// sub-clock selection line turns every source but "none" into the sub clock.
double DeriveCountClock(double clockHz, const ClockSnapshot& clock2, bool subClockLine);
