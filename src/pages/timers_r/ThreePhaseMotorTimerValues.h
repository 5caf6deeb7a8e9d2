#pragma once

#include "pages/timers_r/TimerRValues.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The value boxes, code rule and idb bytes of the three-phase motor control timer page.

// The timer clock of boxes 2 to 4: the Clock2 page's "clk" when it is there, else the Clock
// page's, else 125,000 Hz; with the Clock2 page, through AdjustClockForSource.
double ThreePhaseTimerClock(const ClockPages& clocks);

// The buttons the time boxes follow, each checked and enabled.
struct ThreePhaseButtons {
    bool button1062 = false; // counts of half periods (x 0.0005)
    bool button1064 = false; // counts of periods (x 0.001)
    bool button1068 = false; // a box's second register written 0
    bool button1070 = false; // a box's second register written with the count
};

enum class ThreePhaseBox3 { A, B, C }; // boxes 1297, 1299, 1468

RegisterStatements ComputeThreePhaseComboEditbox1(const std::string& text,
                                                  const DefinitionRow& row);
RegisterStatements ComputeThreePhaseComboEditbox2(const std::string& text, const DefinitionRow& row,
                                                  double clockHz);
RegisterStatements ComputeThreePhaseComboEditbox3(ThreePhaseBox3 box, const std::string& text,
                                                  const DefinitionRow& row, double clockHz,
                                                  const ThreePhaseButtons& buttons);
RegisterStatements ComputeThreePhaseComboEditbox4(const std::string& text, const DefinitionRow& row,
                                                  double clockHz, const ThreePhaseButtons& buttons);

// The "ComboEditbox_3" code rule: t1 and a line break for box 1297, a tab, t2 and a line
// break for 1299, a tab and t3 for 1468 (a line break after it when the rule has a
// condition), each only while its box is enabled.
std::string ThreePhaseBox3RuleText(std::span<const std::string> texts,
                                   const std::array<bool, 3>& enabled, bool hasCondition);

// The running byte of "idb0"/"idb1" after one composition.
struct IdbComposition {
    std::string runningCell; // the register row's new column 0: "name=0xVV"
    RegisterStatement statement;
};

// Applies the button row's operation ("name=" operator hexadecimal digits) to the register
// row's running value ("name=" hexadecimal). None when either text has no "=", the register
// no name or the operation no operator.
std::optional<IdbComposition> ComposeIdbByte(const std::string& registerCell,
                                             const std::string& operation,
                                             const std::string& comment);
// The register row's cell and the statement that hold the byte's value; a value beyond a
// byte is written as the running cell holds it but marked in the statement.
IdbComposition IdbByteOf(const std::string& name, std::uint32_t value, const std::string& comment);
