#pragma once

#include "pages/timers/TimerValues.h"

#include <optional>
#include <string>

// The duty value of the PWM page.

// The duty statement; a marker keeps the slot's comment. None for a text too long to
// be a value or a row without the low-byte register.
std::optional<RegisterStatement> ComputePwmDuty(const DefinitionRow& row, const std::string& text);
