#pragma once

#include "pages/timers/TimerValues.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The count clock, period list and value boxes of the Timer X page, which serves the Timer
// B channels too.

// The lines that select a Timer X/B channel's sub clock.
extern const std::string_view kTimerXSubClockLines[3];

// The Timer X/B count clock from the clock (whole hertz) and the Clock2 page.
double ApplyOscillatorDivision(double clockHz, const ClockSnapshot& clock2,
                               std::span<const std::string> paramLines);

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
