#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CPeripheralPage;

// The register values of the classic timer pages, computed from a snapshot of what the
// page sees: the value text, the cells of the control's definition row, the page's
// parameter lines and the clock. Nothing here touches a window. A value that cannot
// become a register value is written as a marker ("NULL", "INVALID_MIN",
// "INVALID_MAX"); the validators report the markers.

inline constexpr const char* kNullMarker = "NULL";
inline constexpr const char* kMinMarker = "INVALID_MIN";
inline constexpr const char* kMaxMarker = "INVALID_MAX";

// Texts of this length or longer are not register values: the page ignores them.
inline constexpr std::size_t kLongestValueText = 19;

// The cells of one definition row, column 0 first; a column past the end reads empty.
class RowCells {
public:
    RowCells() = default;
    explicit RowCells(std::vector<std::string> cells) : m_cells(std::move(cells)) {}
    const std::string& operator[](int column) const;
    int size() const { return static_cast<int>(m_cells.size()); }

private:
    std::vector<std::string> m_cells;
};

// A register statement and the comment of its slot; no comment keeps the slot's own.
struct RegisterStatement {
    std::string line;
    std::optional<std::string> comment;
    bool operator==(const RegisterStatement&) const = default;
};

// ---- Texts and numbers shared by the pages ----

// The text without white space at either end.
std::string TrimSpace(std::string_view text);
// Not empty, digits and "." only, at most one ".".
bool IsPlainDecimal(std::string_view text);
// Not empty, digits only.
bool IsDigitsOnly(std::string_view text);
// "%.0f" of a finite count, never "-0".
std::string FormatCount(double count);
// Whether a value lies below or above a limit the page shows; a value equal to the
// shown limit up to floating-point noise (relative 1e-9) lies inside.
bool IsBelowLimit(double value, double limit);
bool IsAboveLimit(double value, double limit);
// lead ". " lo unit " < " caption " < " hi unit, the limits with the given decimals;
// the lead text alone when a limit is not finite.
std::string RangeHint(const std::string& lead, double lo, double hi, const std::string& unit,
                      const std::string& caption, int decimals);
// The 14-bit duty count of a percentage as the value of the low-byte register: "0x" low
// byte "," "PWM.PWDRU=0x" high byte. None for a count above 0x3FFF.
std::optional<std::string> DutyValue(double percent);
// The marker of a trimmed count text against the limits, nullptr when the text is a valid
// count: digits only and within them. The text's leading signed number is compared
// whole ("-5" lies below, "99999999999" above any 32-bit range); a text whose number is
// within the limits but that is not digits only is "NULL".
const char* CountMarker(std::string_view text, std::uint32_t lo, std::uint32_t hi);

// ---- Parameter lines ----

// The text after the first "=" of the first line that begins with the prefix (case
// ignored); none without such a line.
std::optional<std::string> FindLineValue(std::span<const std::string> lines,
                                         std::string_view prefix);
// Whether a line equals one of the texts, case ignored.
bool HasAnyLine(std::span<const std::string> lines, std::span<const std::string_view> texts);

// The lines that select a Timer X/B channel's or a Timer A channel's sub clock.
extern const std::string_view kTimerXSubClockLines[3];
extern const std::string_view kTimerASubClockLines[5];

// ---- Clock ----

// What a timer page reads of a clock page: the first checked source radio (1008, 1009,
// 1016, 1020; 0 for none) and its "clk", "oscdiv" and "PLL" values (none when missing
// or not a usable number).
struct TimerClock {
    int source = 0;
    std::optional<double> clk;
    std::optional<double> oscdiv;
    std::optional<double> pll;
};
// A missing page reads as no radio checked and no values.
TimerClock ReadTimerClock(const CPeripheralPage* clockPage);

inline constexpr double kDefaultClockHz = 125000.0;
inline constexpr double kSubClockHz = 32768.0;

// The Timer A count-source clock from the input clock (whole hertz) and the Clock2 page.
double GetCountSourceDivisor(double clockHz, const TimerClock& clock2,
                             std::span<const std::string> paramLines);
// The Timer X/B count clock from the clock (whole hertz) and the Clock2 page.
double ApplyOscillatorDivision(double clockHz, const TimerClock& clock2,
                               std::span<const std::string> paramLines);

// ---- Timer X and Timer B ----

struct TimerXPeriodInput {
    std::string text;  // the period list's text
    std::string title; // "Timer X", "Timer B0" ...
    RowCells row;      // the period list's row
    std::span<const std::string> paramLines;
    std::optional<TimerClock> clockPage;  // set when the page has the Clock page
    std::optional<TimerClock> clock2Page; // set when the page has the Clock2 page
};
struct TimerXPeriod {
    RegisterStatement first;
    RegisterStatement second;
};
// The two period registers; none for a text too long to be a value.
std::optional<TimerXPeriod> ComputeTimerXPeriod(const TimerXPeriodInput& input);

// Value box 1286 (second = false) or 1288 (true) of the two-box row; modeIndex is the
// mode list's selection. None for a text too long to be a value.
std::optional<RegisterStatement> ComputeTimerXValue(const RowCells& row, bool second, int modeIndex,
                                                    const std::string& text);

// ---- Timer A ----

struct TimerAInput {
    int box = 1; // value box 1 to 5
    std::string text;
    RowCells row;
    std::span<const std::string> paramLines;
    TimerClock clock2;
    double mainClockHz = 0;
    double subClockHz = 0;
    bool thirdFamily = false;
    bool reloadMode = false;
    bool subClock = false; // box 1 in the third family counts the sub clock
};
struct TimerAValue {
    RegisterStatement statement;
    bool subClock = false; // what box 1 counts from now on
};
// None for a text too long to be a value or a row without a channel register.
std::optional<TimerAValue> ComputeTimerAValue(const TimerAInput& input);

// ---- Timer A2 ----

enum class TimerA2Mode { IntervalTimer, RealTimeClock, SystemClockOutput, SubclockOutput };
// The mode a mode-list item raises; none for any other text.
std::optional<TimerA2Mode> TimerA2ModeOf(const std::string& itemText);
// The comment followed by ", Overflow times = " and the period of 256 counts in ms; the
// comment alone without a usable clock or divisor.
std::string TimerA2OverflowComment(const std::string& comment, const std::string& divisorCell,
                                   double mainClockHz);
// The comment followed by ", Clock cycle = " and the output clock's period in us with the
// given decimals; the comment alone without a usable clock.
std::string TimerA2ClockCycleComment(const std::string& comment, const std::string& itemText,
                                     double clockHz, int decimals);
// The value box's statement: the chosen item, or "NULL" when the box is disabled, the
// text is empty or too long.
RegisterStatement ComputeTimerA2Value(const RowCells& row, bool enabled, const std::string& text);

// ---- PWM ----

// The duty statement; a marker keeps the slot's comment. None for a text too long to
// be a value or a row without the low-byte register.
std::optional<RegisterStatement> ComputePwmDuty(const RowCells& row, const std::string& text);
