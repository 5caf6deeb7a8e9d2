#pragma once

#include "pages/timers_r/TimerRValues.h"

#include <optional>
#include <string>

// The period list and register boxes of the Timer RA page.

struct TimerRaPeriodState {
    std::string title;                      // the page's window title
    std::optional<std::string> countSource; // FindCountSource of the page's slots
    ClockPages clocks;
};

// Period list 1222 ("ComboEditbox_1" row): the prescaler and counter statements.
RegisterStatements ComputeTimerRaComboEditbox1(const std::string& text, const DefinitionRow& row,
                                               const TimerRaPeriodState& state);

enum class TimerRaBox2 { A, B }; // boxes 1286 and 1288

// Register boxes 1286 and 1288 ("ComboEditbox_2" row); the valid comment follows the index
// of list 1080.
RegisterStatements ComputeTimerRaComboEditbox2(TimerRaBox2 box, const std::string& text,
                                               const DefinitionRow& row, int combobox1Index);
