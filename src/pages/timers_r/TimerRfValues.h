#pragma once

#include "pages/timers_r/TimerRValues.h"

#include <string>

// The register boxes of the Timer RF page.

// Box 1222: min <= v < max.
RegisterStatements ComputeTimerRfComboEditbox1(const std::string& text, const DefinitionRow& row);
// Box 1305: above the first box's value while that one lies in [min, max), else above min.
RegisterStatements ComputeTimerRfComboEditbox2(const std::string& text,
                                               const std::string& firstText,
                                               const DefinitionRow& row);
