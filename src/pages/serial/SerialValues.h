#pragma once

#include "app/FamilyFlags.h"
#include "pages/frame/ClockValue.h"
#include "pages/frame/ValueRules.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct PageValues;

// The register values the serial pages compute from typed texts, clock values and the
// register lines of their own slots. Plain functions over texts and numbers: a page hands
// over the value box's definition row (column 0 the caption) and its slots, finds the slot
// for the statement it gets back and refreshes its list.
//
// Every function returns nothing where the page leaves its lines as they were: an ignored
// (too long) text, or a row without the register name the box writes. A clock or divisor
// of 0 (or one that is no finite number) never yields a figure: the statement carries
// "NULL" and the comment the box's rejected-value text without its figures.

// The Clock2 page's division as each serial page applies it.
inline constexpr OscillatorDivision kSioOscillatorDivision = kDivideOrMultiply;
inline constexpr OscillatorDivision kLinOscillatorDivision = kDivideOnThirdSource;
inline constexpr OscillatorDivision kMultiMasterI2cOscillatorDivision = kDivideOrMultiply;

// The clock a serial page computes with, in whole hertz: the "clk" value of the Clock page
// when the page reads one and the group has it, else of the Clock2 page, else 125,000 Hz;
// then, with a Clock2 page, its oscillator division.
double SerialClockHz(const ClockPages& clocks, const OscillatorDivision& rule);

// SCI bit-rate boxes: box A counts with 1/64 of the doubled main clock, box B with 1/8.
enum class SciRateBox { A, B };

// The "SCI31.BRR"/"SCI32.BRR" count for the typed rate. The first slot beginning with
// "div" gives the divider exponent with the doubled main clock, else the first beginning
// with "subdiv" with the sub clock, else exponent 1 with the doubled main clock.
std::optional<RegisterStatement> ComputeSciBitRate(DefinitionRow row, SciRateBox box,
                                                   const std::string& text,
                                                   std::span<const std::string> paramLines,
                                                   double mainClockHz, double subClockHz);

// A time box: the period in microseconds that a count of the bit-rate register gives,
// 2 x (count + 1) x div / clock. Its row holds the register under one of `names`
// (cells 0 to `lastCell`), the two counts whose values + 1 bound the time from
// `firstCount` cells after it, and the comments and texts of the columns named here; the
// divisor is the first slot beginning with "div", else 1.
struct SerialTimeBox {
    std::array<std::string_view, 3> names;
    int lastCell = 64;
    int firstCount = 3;
    int validComment = 3;
    int rejectedComment = 7;
    int label = 0;
    int unit = 1;
    std::string_view relation = " < ";
    // A lone "." is a time of 0 (then below the range) rather than no number.
    bool lonePointIsZero = false;
};
inline constexpr SerialTimeBox kSioTimeBox = {
    {"s3brg", "s4brg", "s4brg"}, 64, 3, 3, 7, 0, 1, " < ", true};
inline constexpr SerialTimeBox kUart2TimeBox = {
    {"u0brg", "u1brg", "u2brg"}, 64, 5, 7, 14, 1, 2, " < ", true};
inline constexpr SerialTimeBox kUart3TimeBox = {
    {"u2brg", "u2brg", "u2brg"}, 609, 5, 7, 14, 1, 2, " <= ", true};
std::optional<RegisterStatement> ComputeSerialTime(DefinitionRow row, const std::string& text,
                                                   std::span<const std::string> paramLines,
                                                   double clockHz, const SerialTimeBox& box);

// A rate box: the bit rate per second of the same register, clock / 16 / div / (count + 1);
// the counts from `firstCount` cells after the register bound the lower and the upper rate.
struct SerialRateBox {
    std::array<std::string_view, 3> names;
    int lastCell = 64;
    int firstCount = 7;
    int validComment = 8;
    int rejectedComment = 15;
    int label = 3;
    int unit = 4;
    std::string_view relation = " < ";
};
inline constexpr SerialRateBox kUart2RateBox = {{"u0brg", "u1brg", "u2brg"}};
inline constexpr SerialRateBox kUart3RateBox = {
    {"u2brg", "u2brg", "u2brg"}, 609, 7, 8, 15, 3, 4, " <= "};
std::optional<RegisterStatement> ComputeSerialRate(DefinitionRow row, const std::string& text,
                                                   std::span<const std::string> paramLines,
                                                   double clockHz, const SerialRateBox& box);

// A transmit buffer of two registers: base-2 digits, at least as many as the high
// register's fourth cell after it has characters and at most as many as the low
// register's. All of them put the first digit into the high register's last bit and the
// last eight into the low register; fewer leave the high register 0.
struct SerialTransmitBuffer {
    std::array<std::string_view, 3> highNames;
    std::array<std::string_view, 3> lowNames;
    int lastCell = 64;
};
inline constexpr SerialTransmitBuffer kUart2TransmitBuffer = {{"u0tbh", "u1tbh", "u2tbh"},
                                                              {"u0tbl", "u1tbl", "u2tbl"}};
inline constexpr SerialTransmitBuffer kUart3TransmitBuffer = {
    {"u2tbh", "u2tbh", "u2tbh"}, {"u2tbl", "u2tbl", "u2tbl"}, 609};
std::optional<std::array<RegisterStatement, 2>>
ComputeSerialTransmitBuffer(DefinitionRow row, const std::string& text,
                            const SerialTransmitBuffer& buffer);

// The fixed clock of a UART whose count source is the 32,768 Hz oscillator.
inline constexpr double kUartFixedClockHz = 32768.0;

// The "s3brg"/"s4brg" value for a transfer clock cycle in microseconds.
std::optional<RegisterStatement> ComputeSioBitRate(DefinitionRow row, const std::string& text,
                                                   std::span<const std::string> paramLines,
                                                   double clockHz);

// The "s3trr"/"s4trr" value from base-2 digits: 1 to L digits, L the length of the row's
// digit template, padded with "0" on the left to L.
std::optional<RegisterStatement> ComputeSioTransferRegister(DefinitionRow row,
                                                            const std::string& text);

// The clock-synchronous serial page's data boxes: the data register named `dataName` in
// the row (its digit template `dataName`'s column + 7) and the flag line named `flagName`.
// Valid base-2 digits (exactly as many as the template has) write "0B" and the digits with
// the comment of column 5 and the flag line of column 4 (comment 6); anything else
// "NULL" (comment 10) and the flag line of column 3 (comment 11). In the 16-bit form the
// template is column 16 + `lengthItem` (the data-length list's selected index); the digits
// filled up to 16 write their low byte to the data register and their high byte to the
// register named in column 14 (comment 15), the flag line staying as it is. Nothing for
// an ignored text or a row without the data register.
struct SsuDataForm {
    std::string_view dataName;
    std::string_view flagName;
    bool sixteenBits = false;
    int lengthItem = -1;
};
RegisterStatements ComputeSsuData(DefinitionRow row, const std::string& text,
                                  const SsuDataForm& form);

// A data box's digits fitted to `bits` digits: the last ones of a longer text, "0" put in
// front of a shorter one.
std::string FitDataLength(const std::string& text, int bits);

// The two 8-bit divider settings of one of the row's accepted values.
std::optional<std::array<RegisterStatement, 2>>
ComputeLinPrescalers(DefinitionRow row, const std::string& text, double clockHz);

// Where the LIN clock cuts the bit-rate range of the row (cells 5 and 6): the highest rate
// it reaches, below the upper limit, and whether that is below the lower limit too.
struct LinRateReach {
    std::string highest;
    bool tooSlow = false;
};
// None where the clock reaches the whole range or gives no rate at all; the divisor is the
// "div" line of the slots.
std::optional<LinRateReach>
FindLinRateReach(DefinitionRow row, std::span<const std::string> paramLines, double clockHz);

// The "u0brg" value for a bit rate. A rate inside the row's range that the clock cannot
// reach is too high, and where the clock cuts the range, the comment of a refused rate
// names the highest rate it reaches, or that it is too slow for the range.
std::optional<RegisterStatement> ComputeLinBitRate(DefinitionRow row, const std::string& text,
                                                   std::span<const std::string> paramLines,
                                                   double clockHz);

// A text of an error row of the bit-rate box's register `name` as the Error Report shows it
// at the page's clock (`values`: the box's snapshot): where the clock cuts the range, each
// line of the text that names the range's upper limit names the highest rate the clock
// reaches instead, or, where it reaches no rate of the range, says so; as the comment does.
std::string LinRateReportText(const PageValues& values, const std::string& name,
                              const std::string& text);

// The multi-master I2C boxes write the typed number; the comment shows the transfer rate in
// hertz or the delay in microseconds, read from the slots with the new statement already
// in slot `slot` (the box may write one of the dividers itself).
std::optional<RegisterStatement> ComputeMultiMasterI2cRate(DefinitionRow row,
                                                           const std::string& text,
                                                           std::span<const std::string> paramLines,
                                                           int slot, double clockHz);
std::optional<RegisterStatement> ComputeMultiMasterI2cDelay(DefinitionRow row,
                                                            const std::string& text,
                                                            std::span<const std::string> paramLines,
                                                            int slot, double clockHz);

// The value boxes' compute steps, as the pages declare them.
RegisterStatements ComputeSciRateA(const PageValues& values);
RegisterStatements ComputeSciRateB(const PageValues& values);
RegisterStatements ComputeSioCycle(const PageValues& values);
RegisterStatements ComputeSioData(const PageValues& values);
RegisterStatements ComputeLinBreak(const PageValues& values);
RegisterStatements ComputeLinRate(const PageValues& values);
RegisterStatements ComputeMultiMasterI2cRateBox(const PageValues& values);
RegisterStatements ComputeMultiMasterI2cDelayBox(const PageValues& values);
// The SSU page's flag that its definition has the data-length list (the 16-bit form).
inline constexpr const char* kSsuSixteenBitsFlag = "m_hasCombobox6";
RegisterStatements ComputeSsuTransmitData(const PageValues& values);
RegisterStatements ComputeSsuI2cData(const PageValues& values);

// The UART2 page's Clock2 division: radio 1008 divides in the second family, 1016 in the
// first family's groups, 1020 multiplies up to 20,000,000 Hz.
OscillatorDivision Uart2OscillatorDivision(const FamilyFlags& flags);
// The clock a UART2 value box counts with: the fixed 32,768 Hz while the four-option group
// ("Radiobox_2") has its fourth option checked, else the clock pages' clock.
double Uart2ClockHz(const PageValues& values, const FamilyFlags& flags);
RegisterStatements ComputeUart2Time(const PageValues& values);
RegisterStatements ComputeUart2Rate(const PageValues& values);
RegisterStatements ComputeUart2TransmitBuffer(const PageValues& values);

// The UART3 page's Clock2 division: in the second family radio 1008 divides and 1020
// multiplies up to 20,000,000 Hz; in the first family's groups 35A, 33A and 32A radio 1020
// divides.
OscillatorDivision Uart3OscillatorDivision(const FamilyFlags& flags);
// The clock a UART3 value box counts with: the Clock2 page's "clk" when the page has a
// Clock2 page (then its oscillator division), else the Clock page's; 125,000 Hz without
// that value.
double Uart3ClockHz(const ClockPages& clocks, const FamilyFlags& flags);
RegisterStatements ComputeUart3Time(const PageValues& values);
RegisterStatements ComputeUart3Rate(const PageValues& values);
RegisterStatements ComputeUart3TransmitBuffer(const PageValues& values);

// Writes `text` over the start of each line whose register is the text's register or one
// of its parts (its name followed by "."), letter case as written: "U0C1" patches
// "U0C1.BIT.TE=1" but neither "U0C10=1" nor "u0c1=1".
void PatchRegisterLines(std::span<std::string> lines, const std::string& text);
