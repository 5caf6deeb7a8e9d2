#pragma once

#include "pages/timers/TimerValues.h"

#include <optional>
#include <span>
#include <string>

// The value lists of the Timer F page.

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
