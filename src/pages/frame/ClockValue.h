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

// The main and sub clock in hertz, process-wide: 0 at program start, written only when
// the set-up page opens for a third-family group with the Clock2 page.
extern double g_mainClockHz;
extern double g_subClockHz;

// The clock a page counts with when no clock page gives one.
inline constexpr double kDefaultClockHz = 125000.0;
inline constexpr double kSubClockHz = 32768.0;
// A multiplied clock never exceeds this.
inline constexpr double kPllCeilingHz = 20000000.0;

// The clock-source radios of a clock page, in the order they are tested.
inline constexpr int kClockSourceDivided = 1008; // the clock divided by "oscdiv"
inline constexpr int kClockSourceDirect = 1009;  // the clock as it is
inline constexpr int kClockSourceThird = 1016;   // what it selects is the reader's own
inline constexpr int kClockSourcePll = 1020;     // the clock times "PLL"

// The text as a clock value, none when it is no finite number above 0.
std::optional<double> ClockNumber(const std::string& text);
// The value of the first line that begins with the name; none without such a line.
std::optional<double> FindClockValue(std::span<const std::string> lines, std::string_view name);
// The same over the page's slots; none without a page.
std::optional<double> GetClockValue(const CPeripheralPage* clockPage, std::string_view name);
// The first checked clock-source radio (1008, 1009, 1016, 1020) of the page; 0 when none
// is checked or the page has no window.
int GetCheckedClockSource(const CPeripheralPage* clockPage);

// The two frequency lists of the Clock page, in the order a reader tries them.
inline constexpr int kClockFrequencyLists[] = {1086, 1208};

// One frequency list of a clock page: whether it is enabled and the position of its
// selected entry (-1 for none).
struct ClockListState {
    bool enabled = false;
    int selected = -1;
};

// What a value computation reads of one clock page: whether the page is there, its first
// checked source radio (0 for none), its "clk", "oscdiv" and "PLL" values (none when
// missing or not a usable number) and its frequency lists 1086 and 1208.
struct ClockSnapshot {
    bool present = false;
    int source = 0;
    std::optional<double> clk;
    std::optional<double> oscdiv;
    std::optional<double> pll;
    ClockListState frequencyLists[2] = {};
};
// A null page reads as no page: not present, no radio checked, no values, no list
// enabled, so the reader's own defaults apply.
ClockSnapshot ReadClockSnapshot(const CPeripheralPage* clockPage);
// A page from its slots and its checked source radio.
ClockSnapshot ReadClockSnapshot(std::span<const std::string> lines, int source);

// The two clock pages a page may have.
struct ClockPages {
    ClockSnapshot clock;
    ClockSnapshot clock2;
};
ClockPages ReadClockPages(const CPeripheralPage* clockPage, const CPeripheralPage* clock2Page);
// The "clk" value of the Clock page when there is one, else of the Clock2 page; 125,000 Hz
// without that value.
double ClockPageHz(const ClockPages& clocks);

// Which checked source radio of a Clock2 page divides the clock by its "oscdiv" value,
// and which multiplies it by its "PLL" value up to the cap (0: the page tests no such
// radio).
struct OscillatorDivision {
    int divideButton = 0;
    int multiplyButton = 0;
    double multiplyCap = 0;
};

// 1008 divides, 1020 multiplies up to 20,000,000 Hz.
inline constexpr OscillatorDivision kDivideOrMultiply = {kClockSourceDivided, kClockSourcePll,
                                                         kPllCeilingHz};
// 1016 divides; nothing multiplies.
inline constexpr OscillatorDivision kDivideOnThirdSource = {kClockSourceThird, 0, 0};

// The clock truncated to whole hertz, then by the checked source as the rule says: divided
// by "oscdiv" or multiplied by "PLL" up to the cap, each factor 1 without its line,
// truncated again; any other source, or none, leaves it.
double AdjustClockForSource(const ClockSnapshot& page, double hz,
                            const OscillatorDivision& rule = kDivideOrMultiply);

// Microseconds of a count of clock cycles; the product first, so that whole figures such
// as 62 cycles at 5 MHz come out exact.
double CyclesToUs(double cycles, double hz);

// The comment of a serial-clock item ("Divide by 32"): the item's comment followed by
// ", Serial Clock Cycle = ", the time of one serial clock cycle in microseconds and "us":
// the divisor over the main clock, or over the sub clock for "Divide by 4(subclk)"; any
// other text (compared exactly) divides by 1. Without that clock, the comment alone.
std::string SerialClockCycleComment(const std::string& itemText, const std::string& comment,
                                    double mainClockHz, double subClockHz);
