#pragma once

#include "pages/timers/TimerValues.h"

#include <optional>
#include <span>
#include <string>

// The values of the Timer Y and Timer Z pages, held in single precision as these pages
// hold them: products and quotients in double precision, each named result rounded to
// single precision.

// The value list's two lines: the pair of register values (first one less than a, second
// one less than b) whose product a x b comes nearest the count of the entry's time in
// `countPeriod`-second periods. The entry must be one of the row's four accepted values;
// otherwise, or without a usable period, both lines are "NULL". Without `search` the pair
// is 0 and 0. None for a text too long to be a value.
std::optional<RegisterStatements> ComputePrescalerPairLines(const std::string& text,
                                                            const DefinitionRow& row,
                                                            double countPeriod, bool search = true);

// A period box of the two-box rows: its count line (the second box of the row when
// `second`) at the count clock `countHz`, with the share of the typed time the count
// achieves in its comment, then the row's fixed prescaler line. None for a text too long
// to be a value.
std::optional<RegisterStatements> ComputePeriodCountLines(const std::string& text,
                                                          const DefinitionRow& row, bool second,
                                                          double countHz);

// Timer Y's count-source divisor: the cell of the count-source row's divisor table for the
// source list's position and the Clock page's frequency list in use; 1 for an empty cell.
double TimerYSourceDivisor(const DefinitionRow& sourceRow, int sourcePosition,
                           const ClockSnapshot& clockPage);
// The first "mcl" line's value when it holds "mclk"; 1 otherwise.
double MclkDivisor(std::span<const std::string> lines);
// Timer Z's clock: the clock page's "clk" (125,000 Hz without one); with the Clock2 page,
// in whole hertz and divided by its "oscdiv" while its third source is checked.
double TimerZCountClock(const ClockPages& clocks);
