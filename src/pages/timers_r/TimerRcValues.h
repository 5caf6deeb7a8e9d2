#pragma once

#include "pages/timers_r/TimerRValues.h"

#include <optional>
#include <string>

// The count frequency and the time boxes of the Timer RC page.

// The source clock of the count sources: the clock pages' "clk" (ClockPageHz) divided by the
// "oscdiv" of the Clock page while its 1016 is checked, else of the Clock2 page while its
// 1016 is checked; not truncated.
double TimerRcSourceClockHz(const ClockPages& clocks);

// The frequency the boxes count with: 40,000,000 Hz for a count source "40M" (case
// ignored), else the source clock divided by the source's number, the source clock itself
// without a count source. None when the divider reads as 0 or as no number, or the result
// is no usable clock.
std::optional<float> TimerRcCountHz(const std::optional<std::string>& countSource,
                                    double sourceClockHz);

// The time of a count in milliseconds: (count + 1) / hz in whole microseconds.
float TimeOfCount(double count, float hz);
// The count of a time in milliseconds: time x 0.001 x hz - 1, rounded half up.
double CountOfTime(float ms, float hz);

// Box 5: the period's count within the times of the row's counts, both ends inside.
RegisterStatements ComputeTimerRcPeriod(const std::string& text, const DefinitionRow& row,
                                        std::optional<float> hz);
// Boxes 6 to 9: a time's count below the period (box 5's text) while the period lies
// within the box's own times, else below the box's largest time.
RegisterStatements ComputeTimerRcTime(const std::string& text, const std::string& periodText,
                                      const DefinitionRow& row, std::optional<float> hz);
// Box 10: the PWM time after the wait time (box 9's text) up to the period; the count holds
// the wait count.
RegisterStatements ComputeTimerRcPwmTime(const std::string& text, const std::string& waitText,
                                         const std::string& periodText, const DefinitionRow& row,
                                         std::optional<float> hz);
