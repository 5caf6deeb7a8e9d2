#pragma once

#include "pages/timers/TimerValues.h"

#include <optional>
#include <string>

// The count clock, divider and time lists of the Timer S page.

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
