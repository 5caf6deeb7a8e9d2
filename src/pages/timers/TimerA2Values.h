#pragma once

#include "pages/timers/TimerValues.h"

#include <optional>
#include <string>

// The mode, comments and value of the Timer A2 page.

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
// The value box's statement: the chosen item (a decimal one without leading zeros), or "NULL" when
// the box is disabled, the text is empty or too long.
RegisterStatement ComputeTimerA2Value(const DefinitionRow& row, bool enabled,
                                      const std::string& text);
