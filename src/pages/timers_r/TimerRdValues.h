#pragma once

#include "pages/timers_r/TimerRValues.h"

#include <optional>
#include <string>

// The register and time boxes of the Timer RD page.

// Boxes 1 to 8: hexadecimal digits between the limits of columns 5 and 6 (base 10), written
// "=0x" and the digits as typed with the comment of column 3, else a marker with column 7.
RegisterStatements ComputeTimerRdRegisterBox(const std::string& text, const DefinitionRow& row);

// The clock the Timer RD count sources divide: the Clock2 page's "clk" (125,000 Hz without
// the page or the value) to whole hertz, then divided by its "oscdiv" while its 1016 is
// checked. The Clock page does not count here.
double TimerRdSourceClockHz(const ClockPages& clocks);

// The count-source line a time box reads: "div1" for boxes 10 and 14 to 16, else "div0".
const char* TimerRdDividerLine(int box);

// What a time box counts with beyond its row.
struct TimerRdCountState {
    // The value of the box's count-source line (FindLineValue of "div0" or "div1"); a
    // divider of 0, no number or "40M" (case ignored) counts 40,000,000 Hz undivided.
    std::optional<std::string> divider;
    ClockPages clocks;
    // Box 9 in the operation mode that counts half periods plus box 20's value.
    bool halfPeriod = false;
    std::string box20Text; // box 20's selected item, "" for none
};

// Boxes 9 to 19 and 21 to 24: the time in ms of the text between the limits of columns 5 and
// 6 as the count of the register of column 2 ("%.0f", comment column 3), or a marker with
// the comment of column 7. A count below 0 is "NULL"; one above 16 bits "INVALID_MAX".
RegisterStatements ComputeTimerRdTimeBox(const std::string& text, const DefinitionRow& row,
                                         const TimerRdCountState& state);

// Box 20: hexadecimal digits between the decimal limits of columns 7 and 8, written "=0x"
// and the digits as typed (comment column 4), else a marker (comment column 9); then the
// fixed line of column 3 with the comment of column 5.
RegisterStatements ComputeTimerRdComboEditbox20(const std::string& text, const DefinitionRow& row);
