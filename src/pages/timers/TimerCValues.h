#pragma once

#include "pages/timers/TimerValues.h"

#include <optional>
#include <string>

// The compare boxes of the Timer C page.

// Compare box 1A (box 0) or 1B (box 1), typed in hexadecimal, against the bounds of its
// row and the value of its partner control (its text, none without a partner): the
// register name, "=0x" and the digits as typed, or "INVALID_MIN", "INVALID_MAX" or "NULL"
// with the comment the row gives for the case. None for a text too long to be a value or
// a row without the register name.
std::optional<RegisterStatement>
ComputeTimerCCompareValue(int box, const std::string& text, const DefinitionRow& row,
                          const std::optional<std::string>& partner);
