#pragma once

#include "pages/timers_r/TimerRValues.h"

#include <span>
#include <string>

// The register boxes of the Timer RE page.

// What box 1309 reads beyond its row: the checked button of "Radiobox_4" and whether a slot
// begins with "h12_h24_trecr1=0".
struct TimerReBox3State {
    bool checked1076 = false;
    bool checked1077 = false;
    bool trecr1Zero = false;
};

bool HasTrecr1Zero(std::span<const std::string> slots);

// Boxes 1222, 1305, 1309 and 1312 (n = 1 to 4): "=0x" and the text as typed. The time boxes
// 1 to 3 take decimal digits only, read decimally within their limits and at most 99 (their
// byte registers hold two BCD digits); the compare box 4 takes hexadecimal digits.
RegisterStatements ComputeTimerReComboEditbox(int n, const std::string& text,
                                              const DefinitionRow& row,
                                              const TimerReBox3State& box3 = {});
