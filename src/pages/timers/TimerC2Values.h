#pragma once

#include "pages/timers/TimerValues.h"

#include <optional>
#include <span>
#include <string>

// The value list of the Timer C2 page.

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
