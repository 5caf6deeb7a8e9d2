#pragma once

#include "pages/timers/TimerValues.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The count-source clock and the value boxes of the Timer A page.

// The lines that select a Timer A channel's sub clock.
extern const std::string_view kTimerASubClockLines[5];

// The Timer A count-source clock from the input clock (whole hertz) and the Clock2 page.
double GetCountSourceDivisor(double clockHz, const ClockSnapshot& clock2,
                             std::span<const std::string> paramLines);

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
