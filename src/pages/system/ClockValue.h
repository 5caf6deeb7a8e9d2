#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

class CPeripheralPage;

// The clock values other pages read from the clock page in use: the number after the
// first "=" of the first slot that begins with the name ("clk", "oscdiv", "PLL"),
// letter case ignored. A value that is not a finite number above 0 is no clock: the
// reader falls back on its own default, so nothing divides by zero or computes with an
// infinite clock.

// The text as a clock value, none when it is no finite number above 0.
std::optional<double> ClockNumber(const std::string& text);
// The value of the first line that begins with the name; none without such a line.
std::optional<double> FindClockValue(std::span<const std::string> lines, std::string_view name);
// The same over the page's slots; none without a page.
std::optional<double> GetClockValue(const CPeripheralPage* clockPage, std::string_view name);
// The first checked clock-source radio (1008, 1009, 1016, 1020) of the page; 0 when none
// is checked or the page has no window.
int GetCheckedClockSource(const CPeripheralPage* clockPage);
