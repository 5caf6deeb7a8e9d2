#pragma once

#include "pages/frame/ClockValue.h"
#include "pages/frame/ValueRules.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The register values of the classic timer pages, computed from a snapshot of what the
// page sees: the value text, the control's definition row, the page's parameter lines and
// the clock. Nothing here touches a window. A value that cannot become a register value
// is written as a marker; the validators report the markers.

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

// The lines that select a Timer X/B channel's or a Timer A channel's sub clock.
extern const std::string_view kTimerXSubClockLines[3];
extern const std::string_view kTimerASubClockLines[5];

// ---- Clock ----

// The Timer A count-source clock from the input clock (whole hertz) and the Clock2 page.
double GetCountSourceDivisor(double clockHz, const ClockSnapshot& clock2,
                             std::span<const std::string> paramLines);
// The Timer X/B count clock from the clock (whole hertz) and the Clock2 page.
double ApplyOscillatorDivision(double clockHz, const ClockSnapshot& clock2,
                               std::span<const std::string> paramLines);

// ---- Timer X and Timer B ----

struct TimerXPeriodInput {
    std::string text;  // the period list's text
    std::string title; // "Timer X", "Timer B0" ...
    DefinitionRow row; // the period list's row
    std::span<const std::string> paramLines;
    ClockPages clocks;
};
struct TimerXPeriod {
    RegisterStatement first;
    RegisterStatement second;
};
// The two period registers; none for a text too long to be a value.
std::optional<TimerXPeriod> ComputeTimerXPeriod(const TimerXPeriodInput& input);

// Value box 1286 (second = false) or 1288 (true) of the two-box row; modeIndex is the
// mode list's selection. None for a text too long to be a value.
std::optional<RegisterStatement> ComputeTimerXValue(const DefinitionRow& row, bool second,
                                                    int modeIndex, const std::string& text);

// ---- Timer A ----

struct TimerAInput {
    int box = 1; // value box 1 to 5
    std::string text;
    DefinitionRow row;
    std::span<const std::string> paramLines;
    ClockSnapshot clock2;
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
RegisterStatement ComputeTimerA2Value(const DefinitionRow& row, bool enabled,
                                      const std::string& text);

// ---- PWM ----

// The duty statement; a marker keeps the slot's comment. None for a text too long to
// be a value or a row without the low-byte register.
std::optional<RegisterStatement> ComputePwmDuty(const DefinitionRow& row, const std::string& text);

// ---- Timer C ----

// Compare box 1A (box 0) or 1B (box 1), typed in hexadecimal, against the bounds of its
// row and the value of its partner control (its text, none without a partner): the
// register name, "=0x" and the digits as typed, or "INVALID_MIN", "INVALID_MAX" or "NULL"
// with the comment the row gives for the case. None for a text too long to be a value or
// a row without the register name.
std::optional<RegisterStatement>
ComputeTimerCCompareValue(int box, const std::string& text, const DefinitionRow& row,
                          const std::optional<std::string>& partner);

// ---- Shared by Timer C2, Y and Z ----

// Not empty, nothing but decimal digits and ".", at most one "." (so "." alone reads 0).
bool IsDigitsAndDotText(std::string_view text);

// ---- Timer C2 ----

struct TimerC2Input {
    std::string text;  // the value list's entry: a time
    DefinitionRow row; // the value list's row
    std::span<const std::string> paramLines;
    ClockPages clocks;
    double mainClockHz = 0;
    double subClockHz = 0;
    bool reloadMode = false; // the register takes 256 - count, else count - 1
    bool subClock = false;   // the count clock is the sub clock
};
struct TimerC2Value {
    RegisterStatement statement;
    bool subClock = false; // what the count clock is from now on
};
// The register statement of the value list: with the Clock2 page the time's count of the
// main (or, through a "subdiv" line, the sub) clock within the time limits of the row's
// counts; with the Clock page its "clk" clock, the time checked against the counts
// themselves. The register is one byte: a rounded value outside 0 to 255 is a marker.
// None for a text too long to be a value or a row without the register.
std::optional<TimerC2Value> ComputeTimerC2Value(const TimerC2Input& input);

// ---- Timer Y and Timer Z ----
// Values held in single precision, as these pages hold them: products and quotients in
// double precision, each named result rounded to single precision.

// The value list's two lines: the pair of register values (first one less than a, second
// one less than b) whose product a x b comes nearest the count of the entry's time in
// `countPeriod`-second periods. The entry must be one of the row's four accepted values;
// otherwise, or without a usable period, both lines are "NULL". Without `search` the pair
// is 0 and 0. None for a text too long to be a value.
std::optional<RegisterStatements> ComputePrescalerPairLines(const std::string& text,
                                                            const DefinitionRow& row,
                                                            double countPeriod, bool search = true);

// A period box of the two-box rows: its count line (the second box of the row when
// `second`) at the count clock `countHz`, with the share of the typed time the count
// achieves in its comment, then the row's fixed prescaler line. None for a text too long
// to be a value.
std::optional<RegisterStatements> ComputePeriodCountLines(const std::string& text,
                                                          const DefinitionRow& row, bool second,
                                                          double countHz);

// Timer Y's count-source divisor: the cell of the count-source row's divisor table for the
// source list's position and the Clock page's frequency list in use; 1 for an empty cell.
double TimerYSourceDivisor(const DefinitionRow& sourceRow, int sourcePosition,
                           const ClockSnapshot& clockPage);
// The first "mcl" line's value when it holds "mclk"; 1 otherwise.
double MclkDivisor(std::span<const std::string> lines);
// Timer Z's clock: the clock page's "clk" (125,000 Hz without one); with the Clock2 page,
// in whole hertz and divided by its "oscdiv" while its third source is checked.
double TimerZCountClock(const ClockPages& clocks);
// ---- Timer S ----

// The base timer's count clock: the Clock2 page's "clk" when that page is there (whole
// hertz, divided by "oscdiv" on 1008, multiplied by "PLL" up to 20 MHz on 1020), else
// the Clock page's, else 125,000 Hz.
double TimerSCountClock(const ClockPages& clocks);

// The divider box's statement for register column `registerColumn` of its row (lowest and
// highest value 3 and 4 columns on); none for a text too long to be a value or a row
// without the register.
std::optional<RegisterStatement> ComputeTimerSDivider(const DefinitionRow& row,
                                                      const std::string& text);

// What one time list computes with: its register, limits (counts) and texts, and the
// division from the page's "g1dv" and "div" lines.
struct TimerSTimeInput {
    std::string text;
    std::string name;
    double lo = 0;
    double hi = 0;
    std::span<const std::string> paramLines;
    double clockHz = 0;
    std::string validComment;
    std::string lead;    // the range hint's lead text
    std::string unit;    // the list's unit text
    std::string caption; // the list's caption or label
};
// The count of the time within its limits, else a marker with the range hint; none for a
// text too long to be a value. A division or clock of 0 gives "NULL".
std::optional<RegisterStatement> ComputeTimerSTime(const TimerSTimeInput& input);
// Whether the pair's first time `first` exceeds its second `second`, for the list being
// computed (the second when `secondComputed`): its own text is read as far as it is a
// number (0 without one), the other list's only when it is a valid time, else no order
// is checked.
bool TimerSOrderBroken(const std::string& first, const std::string& second, bool secondComputed);

// ---- Timer F ----

// What a Timer F value list writes: a counter takes 256 (16-bit: 65536) minus the ticks
// of the chosen time, a compare register the ticks minus one.
enum class TimerFRegister {
    Counter8,
    Compare8,
    Counter16,
    Compare16,
};

struct TimerFInput {
    std::string text;  // the chosen entry: a time
    DefinitionRow row; // the value list's row
    TimerFRegister which = TimerFRegister::Counter8;
    // The high half's register and divisor ("divh"); otherwise the low half's, which the
    // 16-bit values read too.
    bool highHalf = false;
    std::span<const std::string> paramLines;
    double mainClockHz = 0;
    double subClockHz = 0;
    std::string modeCaption; // the mode list's caption, in the range hint
    std::string unit;        // the high counter's unit text, in the range hint
};
struct TimerFValue {
    RegisterStatement statement;
    // The register whose slot takes the line: the looked-up one, also for a pair line,
    // which is named by its high register.
    std::string slotName;
    // A valid 16-bit pair: the page first empties the lines of both its registers.
    bool pair = false;
};
// The register line of the value list: the entry's ticks of the main clock (of the sub
// clock through a "subdiv" line) with the page's divisor, within the row's time limits,
// else a marker with the range hint. A 16-bit value is one line of two assignments, its
// high and low byte in hexadecimal. The register holds its width: a rounded value outside
// it is a marker. None for a text too long to be a value or a row without the register.
std::optional<TimerFValue> ComputeTimerFValue(const TimerFInput& input);
