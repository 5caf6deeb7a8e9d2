#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CPeripheralPage;

// The register values the serial pages compute from typed texts, clock values and the
// register lines of their own slots. Plain functions over texts and numbers: a page hands
// over the cells of the value box's definition row (cell 0 the caption) and its slots,
// finds the slot for the statement it gets back and refreshes its list.
//
// Every function returns nothing where the page leaves its lines as they were: a text of
// 20 or more characters, or a row without the register name the box writes. A clock or
// divisor of 0 (or one that is no finite number) never yields a figure: the statement
// carries "NULL" and the comment the box's rejected-value text without its figures.

using RowCells = std::vector<std::string>;

// A register statement ("name=value") and its comment.
struct SerialStatement {
    std::string statement;
    std::string comment;

    bool operator==(const SerialStatement&) const = default;
};

// What a page reads of one clock page: its name=value slots and its checked source radio
// (1008, 1009, 1016, 1020; 0 for none). A group without that clock page reads as absent.
struct ClockReading {
    bool present = false;
    std::vector<std::string> lines;
    int checkedSource = 0;
};

ClockReading ReadClockPage(const CPeripheralPage* clockPage);

// Which checked source radio of the Clock2 page divides the clock by its "oscdiv" value,
// and which multiplies it by its "PLL" value up to the cap (0: the page tests no such
// radio).
struct OscillatorDivision {
    int divideButton = 0;
    int multiplyButton = 0;
    double multiplyCap = 0;
};

inline constexpr OscillatorDivision kSioOscillatorDivision = {1008, 1020, 20'000'000};
inline constexpr OscillatorDivision kLinOscillatorDivision = {1016, 0, 0};
inline constexpr OscillatorDivision kMultiMasterI2cOscillatorDivision = {1008, 1020, 20'000'000};

// The whole hertz f after the Clock2 page's division or multiplication; an "oscdiv" or
// "PLL" line that is missing or no number above 0 counts as 1.
double ApplyOscillatorDivision(double f, const ClockReading& clock2,
                               const OscillatorDivision& rule);

// The clock a serial page computes with, in whole hertz: the "clk" line of the Clock page
// when the page reads one and the group has it, else of the Clock2 page, else 125,000 Hz;
// then, with a Clock2 page, its oscillator division.
double SerialClockHz(const ClockReading& clock, const ClockReading& clock2,
                     const OscillatorDivision& rule);

// SCI bit-rate boxes: box A counts with 1/64 of the doubled main clock, box B with 1/8.
enum class SciRateBox { A, B };

// The "SCI31.BRR"/"SCI32.BRR" count for the typed rate. The first slot beginning with
// "div" gives the divider exponent with the doubled main clock, else the first beginning
// with "subdiv" with the sub clock, else exponent 1 with the doubled main clock.
std::optional<SerialStatement> ComputeSciBitRate(const RowCells& row, SciRateBox box,
                                                 const std::string& text,
                                                 std::span<const std::string> paramLines,
                                                 double mainClockHz, double subClockHz);

// The "s3brg"/"s4brg" value for a transfer clock cycle in microseconds.
std::optional<SerialStatement> ComputeSioBitRate(const RowCells& row, const std::string& text,
                                                 std::span<const std::string> paramLines,
                                                 double clockHz);

// The "s3trr"/"s4trr" value from base-2 digits: 1 to L digits, L the length of the row's
// limit text, padded with "0" on the left to L.
std::optional<SerialStatement> ComputeSioTransferRegister(const RowCells& row,
                                                          const std::string& text);

// The comment of the chosen serial clock divisor: its head, ", Serial Clock Cycle = ",
// the cycle in microseconds and "us"; the head alone when the clock is 0.
std::string Sci1CycleComment(const std::string& itemText, const std::string& head,
                             double mainClockHz, double subClockHz);

// The two 8-bit divider settings of one of the row's accepted values.
std::optional<std::array<SerialStatement, 2>>
ComputeLinPrescalers(const RowCells& row, const std::string& text, double clockHz);

// The "u0brg" value for a bit rate.
std::optional<SerialStatement> ComputeLinBitRate(const RowCells& row, const std::string& text,
                                                 std::span<const std::string> paramLines,
                                                 double clockHz);

// The multi-master I2C boxes keep the typed value; the comment shows the transfer rate in
// hertz or the delay in microseconds, read from the slots with the new statement already
// in slot `slot` (the box may write one of the dividers itself).
std::optional<SerialStatement> ComputeMultiMasterI2cRate(const RowCells& row,
                                                         const std::string& text,
                                                         std::span<const std::string> paramLines,
                                                         int slot, double clockHz);
std::optional<SerialStatement> ComputeMultiMasterI2cDelay(const RowCells& row,
                                                          const std::string& text,
                                                          std::span<const std::string> paramLines,
                                                          int slot, double clockHz);
