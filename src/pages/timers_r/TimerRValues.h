#pragma once

#include "pages/frame/ClockValue.h"
#include "pages/frame/ValueRules.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The register values of the Timer R family and the three-phase motor control timer: what
// the value boxes turn a typed or chosen text into, and the idb bytes, as plain functions of
// small snapshots of the page (its definition row, the buttons that matter, the clocks).
// A value routine gives the statements its page stores, in order, each "name=value" or
// "name=marker" with its comment; none when the text is not taken. The page stores them by
// its slot rule and refreshes its list with the first statement's name. Each page type's
// values sit in a file of its name (TimerRaValues.h ...); this header holds what several of
// them use.

// A box that takes a whole number as typed between the limits of columns 5 and 6 (base 10):
// the register of column 2 with the number (no leading zeros) and the comment of column 3, or a
// marker with the comment of column 7. The maximum itself is inside or not, as the page says.
RegisterStatements WholeNumberStatement(const std::string& text, const DefinitionRow& row,
                                        bool maxInside);

// The whole-hertz clock; with 1016 of the Clock2 page checked, divided by its "oscdiv" (1
// without one) and truncated.
double ApplyOscillatorDivision(const ClockPages& clocks, double clock);

// The value after "=" of the first slot that begins with "div", letter case ignored.
std::optional<std::string> FindCountSource(std::span<const std::string> slots);

// ---- For the value files of the family ----

// A number cell of the definition (limits, allowed periods) as far as it is read.
std::string NumberCell(const std::string& cell);
std::uint32_t LimitOf(const DefinitionRow& row, int column);
float FloatCellOf(const DefinitionRow& row, int column);
// A statement for a register name; a row without the name gives none.
void Add(RegisterStatements& out, const std::string& name, const std::string& value,
         const std::string& comment);
// The marker of an entry outside [min, max] or not well formed, in the order the boxes
// test: form first, then the lower limit, then the upper one.
const char* FormThenRange(bool wellFormed, bool below);
