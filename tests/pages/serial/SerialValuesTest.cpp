/*
 * Tests the serial pages' value helpers. Each case feeds in a definition row's cells, a box's
 * text, the parameter lines already written and a clock, then compares the register statement,
 * statement list or clock figure that comes back. Row builders such as SciRow, SioRow and
 * UartRateRow place the cells a helper reads by position, and Row wraps them in a DefinitionRow. A
 * std::nullopt result means the helper leaves the lines as they are, while NULL, INVALID_MIN or
 * INVALID_MAX with an out-of-range comment marks a refused text. The clock tests read Clock and
 * Clock2 snapshots from parameter lines and a checked control id.
 */
#include "pages/serial/SerialValues.h"

#include "pages/frame/PageValues.h"

#include "support/ValueFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Clock values that are not usable numbers; the cases expect them to give the same bare refusal as
// a clock of 0.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Turns a result into text for failure messages: the statement and its comment, "(kept)" when the
// comment is absent, or "(unchanged)" for std::nullopt, so a failing case shows what the helper
// really returned.
std::string Describe(const std::optional<RegisterStatement>& result)
{
    return result ? result->text + " | " + result->comment.value_or("(kept)") : "(unchanged)";
}

// Row cells from column 0 on, as a page's definition row shows them.
using Cells = std::vector<std::string>;

// Wraps a plain cell vector as a definition row, so each case can build its row as a vector and
// change single cells by index before wrapping.
DefinitionRow Row(const Cells& cells)
{
    return DefinitionRow(cells);
}

// SerialClockHz takes the Clock page's clock, else the Clock2 page's, else 125,000 Hz, and the
// division rule decides which checked source acts. From the cases: the SIO rule divides by oscdiv
// on 1008 (20 MHz / 2 = 10 MHz) and multiplies by PLL on 1020 up to 20 MHz (1 MHz × 4 = 4 MHz,
// while 10 MHz × 4 stops at 20 MHz). The LIN rule divides on 1016 instead and leaves 1020 alone,
// and a checked id of 0 changes nothing.
TEST(SerialValuesTest, TheSerialClockComesFromTheClockPagesOrItsDefault)
{
    // An empty snapshot stands for a page the group does not have.
    const ClockSnapshot none;
    // A Clock page read with checked id 0; the last cases get its 20 MHz undivided, although it
    // carries an oscdiv line.
    const ClockSnapshot clock = ReadClockSnapshot(Lines{"oscdiv=4", "clk=20000000"}, 0);
    // Builds a Clock2 snapshot; the second argument is the checked control id that picks division
    // or multiplication.
    const auto clock2 = [](Lines lines, int checked) { return ReadClockSnapshot(lines, checked); };
    struct Case {
        ClockSnapshot clock;
        ClockSnapshot clock2;
        // The rule decides which checked id divides or multiplies the clock: the same Clock2 page
        // gives different results under the SIO, LIN and multi-master I2C rules.
        OscillatorDivision rule;
        double hz;
    };
    // Worked edge cases: clk=3 with oscdiv=4 on 1008 gives 0, so the division keeps whole hertz,
    // and clk=1000.7 gives 1000, so the frequency is cut before use.
    const Case cases[] = {
        {none, none, kSioOscillatorDivision, 125000},
        {none, clock2({"clk=20000000", "oscdiv=2"}, 1008), kSioOscillatorDivision, 10000000},
        {none, clock2({"clk=20000000", "oscdiv=2"}, 1008), kLinOscillatorDivision, 20000000},
        {none, clock2({"clk=20000000", "oscdiv=2"}, 1016), kLinOscillatorDivision, 10000000},
        {none, clock2({"clk=20000000", "oscdiv=2"}, 1016), kSioOscillatorDivision, 20000000},
        {none, clock2({"clk=10000000", "PLL=4"}, 1020), kSioOscillatorDivision, 20000000},
        {none, clock2({"clk=10000000", "PLL=4"}, 1020), kMultiMasterI2cOscillatorDivision,
         20000000},
        {none, clock2({"clk=1000000", "PLL=4"}, 1020), kSioOscillatorDivision, 4000000},
        {none, clock2({"clk=10000000", "PLL=4"}, 1020), kLinOscillatorDivision, 10000000},
        {none, clock2({"clk=20000000", "oscdiv=2"}, 0), kSioOscillatorDivision, 20000000},
        // A divider or multiplier of 0, or none at all, counts as 1.
        {none, clock2({"clk=20000000", "oscdiv=0"}, 1008), kSioOscillatorDivision, 20000000},
        {none, clock2({"clk=20000000"}, 1020), kSioOscillatorDivision, 20000000},
        // Without a "clk" line the page computes with 125,000 Hz, divided all the same; a
        // line without a usable frequency is a clock of 0.
        {none, clock2({"oscdiv=2"}, 1008), kSioOscillatorDivision, 62500},
        {none, clock2({"clk=0"}, 0), kSioOscillatorDivision, 0},
        {none, clock2({"clk=nan"}, 0), kSioOscillatorDivision, 0},
        {none, clock2({"clk=1000.7"}, 0), kSioOscillatorDivision, 1000},
        {none, clock2({"clk=3", "oscdiv=4"}, 1008), kSioOscillatorDivision, 0},
        // The Clock page gives the clock when the group has one; a Clock2 page divides it.
        {clock, none, kMultiMasterI2cOscillatorDivision, 20000000},
        {clock, clock2({"clk=5000000", "oscdiv=2"}, 1008), kMultiMasterI2cOscillatorDivision,
         10000000},
    };
    // Both snapshots go in together as the group's clock pages, and the case index in the message
    // names the failing row of the table.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(SerialClockHz({cases[i].clock, cases[i].clock2}, cases[i].rule), cases[i].hz)
            << "case " << i;
}

// Lays out an SCI bit-rate row of 18 cells. Rate boxes A and B have their labels and units in 1 to
// 4, the register name sits in 5, the valid comments in 7 and 8, the lower and upper counts in 10
// and 11, and the heads of the out-of-range comments in 14 and 15.
Cells SciRow(const std::string& low, const std::string& high)
{
    Cells row(18);
    row[0] = "Bit Rate";
    row[1] = "Rate A";
    row[2] = "bps";
    row[3] = "Rate B";
    row[4] = "bps";
    row[5] = "SCI31.BRR";
    row[7] = "//Bit rate A";
    row[8] = "//Bit rate B";
    row[10] = low;
    row[11] = high;
    row[14] = "//Rate A out of range";
    row[15] = "//Rate B out of range";
    row[16] = "9600|";
    return row;
}

// ComputeSciBitRate works from a top rate of twice the main clock over 64 (312,500 bps at 10 MHz),
// divided by 4 for each step of the divider exponent, and box B counts rates eight times box A's.
// The register value is the top rate over the asked rate less one, rounded: 9600 at divider 0
// gives 312500 / 9600 − 1 ≈ 31.55, written as 32, and 1220.8 gives about 254.98, written as 255.
TEST(SerialValuesTest, SciBitRateCountsFromTheClockAndTheDividerEntry)
{
    // Hint limits for divider 0 at 10 MHz: the lowest rate, 312500 / 256 ≈ 1220.7, is rounded to
    // 1221, and the highest is 312500 at count 0. Box B's figures are eight times these.
    const std::string hintA = "//Rate A out of range. Min. Rate A 1221bps, Max. Rate A 312500bps";
    const std::string hintB = "//Rate B out of range. Min. Rate B 9766bps, Max. Rate B 2500000bps";
    struct Case {
        SciRateBox box;
        Lines paramLines;
        std::string text;
        // The main clock of the case; the loop fixes the sub clock at 32,768 Hz.
        double mainHz;
        RegisterStatement expected;
    };
    // The divider exponent comes from the div line, which is found among other register lines.
    const Lines div0 = {"SCI31.SMR=0x00", "div=0", "SCI31.BRR=1"};
    // Texts are trimmed and may carry leading zeros and a fraction. A comma, a sign, a second
    // point or a letter gives NULL, while a lone point reads as 0 and is too low. "div=1.9" counts
    // as exponent 1, so 9600 gives 78125 / 9600 − 1 ≈ 7.14, written as 7.
    const Case cases[] = {
        {SciRateBox::A, div0, "9600", 10e6, {"SCI31.BRR=32", "//Bit rate A"}},
        {SciRateBox::A, div0, "312500", 10e6, {"SCI31.BRR=0", "//Bit rate A"}},
        {SciRateBox::A, div0, "1220.8", 10e6, {"SCI31.BRR=255", "//Bit rate A"}},
        {SciRateBox::A, div0, " 9600 ", 10e6, {"SCI31.BRR=32", "//Bit rate A"}},
        {SciRateBox::A, div0, "0000000000000009600", 10e6, {"SCI31.BRR=32", "//Bit rate A"}},
        {SciRateBox::A, div0, "1220", 10e6, {"SCI31.BRR=INVALID_MIN", hintA}},
        {SciRateBox::A, div0, "312501", 10e6, {"SCI31.BRR=INVALID_MAX", hintA}},
        {SciRateBox::A, div0, "0", 10e6, {"SCI31.BRR=INVALID_MIN", hintA}},
        {SciRateBox::A, div0, ".", 10e6, {"SCI31.BRR=INVALID_MIN", hintA}},
        {SciRateBox::A, div0, "", 10e6, {"SCI31.BRR=NULL", hintA}},
        {SciRateBox::A, div0, "96,00", 10e6, {"SCI31.BRR=NULL", hintA}},
        {SciRateBox::A, div0, "-9600", 10e6, {"SCI31.BRR=NULL", hintA}},
        {SciRateBox::A, div0, "1.2.3", 10e6, {"SCI31.BRR=NULL", hintA}},
        {SciRateBox::A, div0, "9600a", 10e6, {"SCI31.BRR=NULL", hintA}},
        {SciRateBox::B, div0, "9600", 10e6, {"SCI31.BRR=INVALID_MIN", hintB}},
        {SciRateBox::B, div0, "76800", 10e6, {"SCI31.BRR=32", "//Bit rate B"}},
        {SciRateBox::A, {"div=1"}, "9600", 10e6, {"SCI31.BRR=7", "//Bit rate A"}},
        {SciRateBox::A, {"div=1.9"}, "9600", 10e6, {"SCI31.BRR=7", "//Bit rate A"}},
        // Without a divider entry the exponent is 1 with the doubled main clock.
        {SciRateBox::A, {}, "9600", 10e6, {"SCI31.BRR=7", "//Bit rate A"}},
        // The sub clock (32,768 Hz) is not doubled; a divider entry wins wherever it stands.
        {SciRateBox::A, {"subdiv=0"}, "300", 10e6, {"SCI31.BRR=1", "//Bit rate A"}},
        {SciRateBox::A, {"subdiv=0", "div=0"}, "9600", 10e6, {"SCI31.BRR=32", "//Bit rate A"}},
        // No clock, or a divider value that is no exponent of 0 to 15: no count, no figures.
        {SciRateBox::A, div0, "9600", 0, {"SCI31.BRR=NULL", "//Rate A out of range"}},
        {SciRateBox::A, div0, "9600", kNan, {"SCI31.BRR=NULL", "//Rate A out of range"}},
        {SciRateBox::A, div0, "9600", kInf, {"SCI31.BRR=NULL", "//Rate A out of range"}},
        {SciRateBox::A, {"div=16"}, "1", 10e6, {"SCI31.BRR=NULL", "//Rate A out of range"}},
        {SciRateBox::A, {"div=-1"}, "1", 10e6, {"SCI31.BRR=NULL", "//Rate A out of range"}},
        {SciRateBox::A, {"div=1e999"}, "1", 10e6, {"SCI31.BRR=NULL", "//Rate A out of range"}},
        {SciRateBox::B, {"subdiv=0"}, "4096", 0, {"SCI31.BRR=0", "//Bit rate B"}},
    };
    // Every case uses counts 0 to 255. With the sub clock and subdiv=0, 300 bps gives 32768 / 64 /
    // 300 − 1 ≈ 0.71, rounded to 1, and box B at 4096 bps reaches count 0 even though the main
    // clock is 0.
    for (const Case& c : cases) {
        const auto result = ComputeSciBitRate(Row(SciRow("0", "255")), c.box, c.text, c.paramLines,
                                              c.mainHz, 32768);
        EXPECT_EQ(result, c.expected) << c.text << " " << c.mainHz << " " << Describe(result);
    }
    // A sub clock of 0 is no clock, so the subdiv entry gives NULL with the bare out-of-range
    // comment, whatever the main clock.
    EXPECT_EQ(ComputeSciBitRate(Row(SciRow("0", "255")), SciRateBox::A, "300", Lines{"subdiv=0"},
                                10e6, 0),
              (RegisterStatement{"SCI31.BRR=NULL", "//Rate A out of range"}));
}

// std::nullopt means the helper writes nothing: a text one zero longer than the one the previous
// test accepts, or a row without a recognised register name in cells 0 to 64, leaves the lines as
// they are.
TEST(SerialValuesTest, SciBitRateLeavesItsLinesForLongTextsAndRowsWithoutTheRegister)
{
    const Lines paramLines = {"div=0"};
    EXPECT_EQ(ComputeSciBitRate(Row(SciRow("0", "255")), SciRateBox::A, "00000000000000009600",
                                paramLines, 10e6, 0),
              std::nullopt);
    Cells row = SciRow("0", "255");
    // SCI3.BRR is not a name the helper matches, so this row writes nothing.
    row[5] = "SCI3.BRR";
    EXPECT_EQ(ComputeSciBitRate(Row(row), SciRateBox::A, "9600", paramLines, 10e6, 0),
              std::nullopt);
    // The name is looked for in cells 0 to 64 and written as the row spells it.
    row.resize(72);
    // Cell 65 lies past the search, so a name there alone still gives std::nullopt.
    row[65] = "SCI32.BRR";
    EXPECT_EQ(ComputeSciBitRate(Row(row), SciRateBox::A, "9600", paramLines, 10e6, 0),
              std::nullopt);
    // A lower-case name in cell 64 is found and written as spelled. Its limits are read five and
    // six cells after it, just as 10 and 11 follow cell 5 in SciRow.
    row[64] = "sci32.brr";
    row[69] = "0";
    row[70] = "255";
    EXPECT_EQ(ComputeSciBitRate(Row(row), SciRateBox::A, "9600", paramLines, 10e6, 0),
              (RegisterStatement{"sci32.brr=32", "//Bit rate A"}));
}

// 312500 / 4294967296 is far below 1 bps, so the hint's minimum prints as 0, while the maximum,
// taken at count 0, stays 312500.
TEST(SerialValuesTest, SciLimitsOfTheWholeCountRangeStayFinite)
{
    // 4294967295 + 1 is counted in 64 bits: no division by zero, no "inf" in the hint.
    const auto result = ComputeSciBitRate(Row(SciRow("0", "4294967295")), SciRateBox::A, "0",
                                          Lines{"div=0"}, 10e6, 0);
    EXPECT_EQ(result, (RegisterStatement{"SCI31.BRR=INVALID_MIN",
                                         "//Rate A out of range. Min. Rate A 0bps, Max. Rate A "
                                         "312500bps"}));
    // With both limits at 4294967295 the highest rate also rounds to 0 bps, so even a rate of 1 is
    // too high.
    EXPECT_EQ(ComputeSciBitRate(Row(SciRow("4294967295", "4294967295")), SciRateBox::A, "1",
                                Lines{"div=0"}, 10e6, 0),
              (RegisterStatement{"SCI31.BRR=INVALID_MAX",
                                 "//Rate A out of range. Min. Rate A 0bps, Max. Rate A 0bps"}));
}

// The hint shows the rates at the row's counts rounded to whole bps, but a text is judged by its
// exact count. So 305, the hint's own minimum, is refused because it lies below 305.17578125,
// while 305.2 is accepted.
TEST(SerialValuesTest, SciLimitsAndTheHintFollowTheDividerAndTheLimitTexts)
{
    // Divider 1 at 10 MHz: L = 312500 / 256 / 4 = 305.17578125, H = 312500 / 4 = 78125.
    const std::string hint1 = "//Rate A out of range. Min. Rate A 305bps, Max. Rate A 78125bps";
    // Limits 3 and 99 with divider 0: L = 312500 / 100 = 3125, H = 312500 / 4 = 78125.
    const std::string hint3 = "//Rate A out of range. Min. Rate A 3125bps, Max. Rate A 78125bps";
    struct Case {
        std::string low;
        std::string high;
        Lines paramLines;
        std::string text;
        RegisterStatement expected;
    };
    // Divider 1: 305.2 reaches count 255 and 78125 is count 0 exactly. With limits 3 and 99, 3125
    // bps lands on count 99 and 78125 on count 3.
    const Case cases[] = {
        {"0", "255", {"div=1"}, "305", {"SCI31.BRR=INVALID_MIN", hint1}},
        {"0", "255", {"div=1"}, "305.2", {"SCI31.BRR=255", "//Bit rate A"}},
        {"0", "255", {"div=1"}, "78125", {"SCI31.BRR=0", "//Bit rate A"}},
        {"0", "255", {"div=1"}, "78126", {"SCI31.BRR=INVALID_MAX", hint1}},
        // "H'" and "D'" pick the base of a limit.
        {"H'00", "H'FF", {"div=1"}, "305", {"SCI31.BRR=INVALID_MIN", hint1}},
        {"D'0", "D'255", {"div=1"}, "78126", {"SCI31.BRR=INVALID_MAX", hint1}},
        {"3", "99", {"div=0"}, "3124", {"SCI31.BRR=INVALID_MIN", hint3}},
        {"3", "99", {"div=0"}, "3125", {"SCI31.BRR=99", "//Bit rate A"}},
        {"3", "99", {"div=0"}, "78125", {"SCI31.BRR=3", "//Bit rate A"}},
        {"3", "99", {"div=0"}, "78126", {"SCI31.BRR=INVALID_MAX", hint3}},
        // Divider 3 (p = 64): H = 4882.8125, which the hint rounds up to a rate it rejects.
        {"0", "255", {"div=3"}, "4882.8125", {"SCI31.BRR=0", "//Bit rate A"}},
        {"0",
         "255",
         {"div=3"},
         "4883",
         {"SCI31.BRR=INVALID_MAX",
          "//Rate A out of range. Min. Rate A 19bps, Max. Rate A 4883bps"}},
    };
    // Every case runs box A at a 10 MHz main clock and a 32,768 Hz sub clock; only the limit texts
    // and the divider line vary.
    for (const Case& c : cases) {
        const auto result = ComputeSciBitRate(Row(SciRow(c.low, c.high)), SciRateBox::A, c.text,
                                              c.paramLines, 10e6, 32768);
        EXPECT_EQ(result, c.expected) << c.low << " " << c.high << " " << c.text;
    }
}

// Lays out an SIO transfer-clock row: caption, unit, register name, the valid comment, a cell
// holding "1", the counts 0 and 255, the head of the out-of-range comment and the list cell "20|".
Cells SioRow(const std::string& name)
{
    return {"Transfer Clock",       "us", name, "//Cycle", "1", "0", "255",
            "//Cycle out of range", "20|"};
}

TEST(SerialValuesTest, SioBitRateTurnsTheCycleTimeIntoTheGeneratorValue)
{
    // The hint prints both limits with three decimals and puts the row's caption between them.
    const std::string hint = "//Cycle out of range. 0.800us < Transfer Clock < 204.800us";
    const std::string hint10 = "//Cycle out of range. 0.200us < Transfer Clock < 51.200us";
    struct Case {
        Lines paramLines;
        std::string text;
        double hz;
        RegisterStatement expected;
    };
    // The div line may stand among other lines; "DIV=8" in capitals is matched too, unlike in the
    // LIN helper.
    const Lines div8 = {"s3brs=0x01", "div=8", "s3brg=0"};
    const Case cases[] = {
        {div8, "20", 20e6, {"s3brg=24", "//Cycle"}},
        // The upper limit computes as 204.79999999999998; the figure the hint shows is in.
        {div8, "204.8", 20e6, {"s3brg=255", "//Cycle"}},
        {div8, "0.8", 20e6, {"s3brg=0", "//Cycle"}},
        {div8, " 12 ", 20e6, {"s3brg=14", "//Cycle"}},
        {div8, "", 20e6, {"s3brg=NULL", hint}},
        {div8, "204.9", 20e6, {"s3brg=INVALID_MAX", hint}},
        {div8, "0.79", 20e6, {"s3brg=INVALID_MIN", hint}},
        {div8, "1.2.3", 20e6, {"s3brg=NULL", hint}},
        {div8, "12a", 20e6, {"s3brg=NULL", hint}},
        {{"DIV=8"}, "20", 20e6, {"s3brg=24", "//Cycle"}},
        // Without a divider line div is 1.
        {{}, "10", 10e6, {"s3brg=49", "//Cycle"}},
        {{}, "51.3", 10e6, {"s3brg=INVALID_MAX", hint10}},
        {{}, ".5", 10e6, {"s3brg=2", "//Cycle"}},
        // A lone point is a well-formed time of 0, below any range.
        {div8, ".", 20e6, {"s3brg=INVALID_MIN", hint}},
        {div8, " . ", 20e6, {"s3brg=INVALID_MIN", hint}},
        {div8, "..", 20e6, {"s3brg=NULL", hint}},
        // A clock or divider of 0 gives no figures.
        {div8, "20", 0, {"s3brg=NULL", "//Cycle out of range"}},
        {{"div=0"}, "20", 20e6, {"s3brg=NULL", "//Cycle out of range"}},
        {{"div=x"}, "20", 20e6, {"s3brg=NULL", "//Cycle out of range"}},
        {{"div=1e999"}, "20", 20e6, {"s3brg=NULL", "//Cycle out of range"}},
    };
    // Every table case uses register s3brg, and the message shows the full returned statement.
    for (const Case& c : cases) {
        const auto result = ComputeSioBitRate(Row(SioRow("s3brg")), c.text, c.paramLines, c.hz);
        EXPECT_EQ(result, c.expected) << c.text << " " << c.hz << " " << Describe(result);
    }
    // An upper-case register name is matched and written as the row spells it.
    EXPECT_EQ(ComputeSioBitRate(Row(SioRow("S4BRG")), "20", div8, 20e6),
              (RegisterStatement{"S4BRG=24", "//Cycle"}));
    // s5brg is not a name this helper matches, so nothing is written.
    EXPECT_EQ(ComputeSioBitRate(Row(SioRow("s5brg")), "20", div8, 20e6), std::nullopt);
    // A 20-character text leaves the lines unchanged, even though its value is a plain 20.
    EXPECT_EQ(ComputeSioBitRate(Row(SioRow("s3brg")), "20.00000000000000000", div8, 20e6),
              std::nullopt);
}

// The digit count comes from the template in cell 6: eight zeros allow up to eight binary digits,
// padded on the left with zeros and written after 0B. More digits, a digit other than 0 or 1, or
// nothing left after trimming gives NULL with cell 7's comment.
TEST(SerialValuesTest, SioTransferRegisterTakesUpToItsDigitsPaddedWithZeros)
{
    const Cells row = {"Transmit", "", "s3trr",    "//Data",
                       "1",        "", "00000000", "//Data must be binary"};
    struct Case {
        std::string text;
        RegisterStatement expected;
    };
    const Case cases[] = {
        {"10101010", {"s3trr=0B10101010", "//Data"}},
        {"101", {"s3trr=0B00000101", "//Data"}},
        {" 1 ", {"s3trr=0B00000001", "//Data"}},
        {"101010101", {"s3trr=NULL", "//Data must be binary"}},
        {"10201", {"s3trr=NULL", "//Data must be binary"}},
        {"", {"s3trr=NULL", "//Data must be binary"}},
        {"  ", {"s3trr=NULL", "//Data must be binary"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeSioTransferRegister(Row(row), c.text), c.expected) << c.text;
    // An empty template allows no digits, so even "1" is refused.
    Cells noDigits = row;
    noDigits[6] = "";
    EXPECT_EQ(ComputeSioTransferRegister(Row(noDigits), "1"),
              (RegisterStatement{"s3trr=NULL", "//Data must be binary"}));
    // A row naming the SIO rate register is not this helper's row, so it returns std::nullopt.
    Cells other = row;
    other[2] = "s3brg";
    EXPECT_EQ(ComputeSioTransferRegister(Row(other), "1"), std::nullopt);
    // A 20-character text is not read at all.
    EXPECT_EQ(ComputeSioTransferRegister(Row(row), "00000000000000000001"), std::nullopt);
}

// SerialClockCycleComment appends the period of the chosen division in µs with one decimal. 64 /
// 20 MHz = 3.2 µs, 1024 / 20 MHz = 51.2 µs, and the sub-clock item gives 4 / 32768 Hz ≈ 122.07 µs,
// shown as 122.1. An item that matches no text exactly divides by 1, so 1 / 10 MHz = 0.1 µs.
TEST(SerialValuesTest, Sci1CommentTellsTheSerialClockCycle)
{
    struct Case {
        std::string item;
        double mainHz;
        double subHz;
        std::string comment;
    };
    const Case cases[] = {
        {"Divide by 64", 20e6, 32768, "//SMR, Serial Clock Cycle = 3.2us"},
        {"Divide by 8", 10e6, 32768, "//SMR, Serial Clock Cycle = 0.8us"},
        {"Divide by 1024", 20e6, 32768, "//SMR, Serial Clock Cycle = 51.2us"},
        {"Divide by 4(subclk)", 20e6, 32768, "//SMR, Serial Clock Cycle = 122.1us"},
        // Any other text divides by 1, letter case counting.
        {"divide by 64", 10e6, 32768, "//SMR, Serial Clock Cycle = 0.1us"},
        {"Divide by 2", 1e6, 32768, "//SMR, Serial Clock Cycle = 1.0us"},
        // Without the clock the comment is the head alone.
        {"Divide by 64", 0, 32768, "//SMR"},
        {"Divide by 4(subclk)", 20e6, 0, "//SMR"},
        {"Divide by 8", kNan, 32768, "//SMR"},
    };
    // The head is passed in; a missing or unusable clock (main or sub, as the item needs) leaves
    // the head alone.
    for (const Case& c : cases)
        EXPECT_EQ(SerialClockCycleComment(c.item, "//SMR", c.mainHz, c.subHz), c.comment) << c.item;
}

// Lays out the LIN break-time row: the two prescaler registers in 2 and 3, their shared comment in
// 4, numeric cells from 5 to 9 ending with the list cell "5|", and the refusal comment in 10.
Cells LinPrescalerRow()
{
    return {"Break Time", "ms", "tlin0pre", "tlin1pre", "//Break prescalers",    "1",
            "1",          "2",  "",         "5|",       "//Not an accepted time"};
}

// Each expected pair, with one added to each value, multiplies to the break time in clock periods.
// 1 ms at 20 MHz is 20,000 = 250 × 80, written as 249 and 79; 2 ms is 40,000 = 250 × 160; 1 ms at
// 125 kHz is 125 = 125 × 1. 5 ms is 100,000 periods, more than 256 × 256 = 65,536.
TEST(SerialValuesTest, LinAcceptedValueGivesThePrescalerPair)
{
    struct Case {
        std::string text;
        double hz;
        std::string first;
        std::string second;
    };
    const Case cases[] = {
        {"1", 125000, "tlin0pre=124", "tlin1pre=0"},
        {"1", 20e6, "tlin0pre=249", "tlin1pre=79"},
        {" 2 ", 20e6, "tlin0pre=249", "tlin1pre=159"},
        // Beyond 256 x 256 the pair stays at its start.
        {"5", 20e6, "tlin0pre=255", "tlin1pre=0"},
    };
    // ASSERT_TRUE stops the case before a std::nullopt result is indexed; both statements carry
    // the row's shared comment.
    for (const Case& c : cases) {
        const auto result = ComputeLinPrescalers(Row(LinPrescalerRow()), c.text, c.hz);
        ASSERT_TRUE(result) << c.text;
        EXPECT_EQ((*result)[0], (RegisterStatement{c.first, "//Break prescalers"})) << c.text;
        EXPECT_EQ((*result)[1], (RegisterStatement{c.second, "//Break prescalers"})) << c.text;
    }
    // Not an accepted value, a malformed text, an empty text (the row's empty cell offers
    // none) or no clock: both lines carry NULL.
    for (const auto& [text, hz] : std::vector<std::pair<std::string, double>>{
             {"3", 20e6}, {"1.2.3", 20e6}, {"1a", 20e6}, {"", 20e6}, {"0", 20e6}, {"1", 0}}) {
        // A refusal still returns both lines, each set to NULL with the comment from cell 10, so
        // the two registers stay paired.
        const auto result = ComputeLinPrescalers(Row(LinPrescalerRow()), text, hz);
        ASSERT_TRUE(result) << text;
        EXPECT_EQ((*result)[0], (RegisterStatement{"tlin0pre=NULL", "//Not an accepted time"}))
            << text;
        EXPECT_EQ((*result)[1], (RegisterStatement{"tlin1pre=NULL", "//Not an accepted time"}))
            << text;
    }
    // Only a 20-character text makes this helper return std::nullopt.
    EXPECT_EQ(ComputeLinPrescalers(Row(LinPrescalerRow()), "00000000000000000001", 20e6),
              std::nullopt);
}

// Lays out the LIN bit-rate row: a "u0brg=0" cell, the valid comment, the lowest rate 2400 in 5,
// the highest rate from the argument in 6, the refusal comment, the list cell and, in 9, the
// register name the statement uses.
Cells LinRateRow(const std::string& high)
{
    return {"Bit Rate",    "bps",  "u0brg=0", "//Bit rate",
            "1",           "2400", high,      "//Rate out of range",
            "9600|19200|", "U0BRG"};
}

TEST(SerialValuesTest, LinBitRateGivesTheBaudRateRegister)
{
    struct Case {
        std::string high;
        Lines paramLines;
        std::string text;
        double hz;
        RegisterStatement expected;
    };
    const RegisterStatement rejected = {"U0BRG=NULL", "//Rate out of range"};
    // At 125 kHz the top reachable rate is 125000 / 16 = 7812.5 bps, and the hint names 7812, the
    // last whole rate that still has a count. At 160 kHz the top is exactly 10000, which is
    // refused, so the hint names 9999. At 16 kHz the top, 1000, lies below the row's 2400, so the
    // clock is called too slow.
    const std::string kAt125kHz = "//Rate out of range; at this clock up to 7812 bps";
    const std::string kAt125kHzDividedBy2 = "//Rate out of range; at this clock up to 3906 bps";
    const std::string kAt160kHz = "//Rate out of range; at this clock up to 9999 bps";
    const std::string kAt16kHz = "//Rate out of range; this clock is too slow: up to 999 bps";
    const std::string kAt20MHz = "//Rate out of range; at this clock up to 1249999 bps";
    // 4800 at 125 kHz is 7812.5 / 4800 − 1 ≈ 0.63, written as 1. With div=2 the top halves to
    // 3906.25, so 4800 is out of reach.
    const Case cases[] = {
        {"19200", {}, "19200", 20e6, {"U0BRG=64", "//Bit rate"}},
        {"19200", {}, "9600", 20e6, {"U0BRG=129", "//Bit rate"}},
        {"19200", {}, "2400", 20e6, {"U0BRG=520", "//Bit rate"}},
        {"19200", {}, " 9600 ", 20e6, {"U0BRG=129", "//Bit rate"}},
        {"19200", {"div=2"}, "9600", 20e6, {"U0BRG=64", "//Bit rate"}},
        // A divider line is recognised only with "div" as written.
        {"19200", {"DIV=2"}, "9600", 20e6, {"U0BRG=129", "//Bit rate"}},
        {"19200", {}, "1200", 20e6, {"U0BRG=INVALID_MIN", "//Rate out of range"}},
        {"19200", {}, "38400", 20e6, {"U0BRG=INVALID_MAX", "//Rate out of range"}},
        {"19200", {}, "2000000", 20e6, {"U0BRG=INVALID_MAX", "//Rate out of range"}},
        {"19200", {}, "96 00", 20e6, rejected},
        {"19200", {}, "9600.0", 20e6, rejected},
        {"19200", {}, "", 20e6, rejected},
        // A clock that cuts the range: its sixteenth, 7812.5 at 125 kHz, is the first rate
        // that counts no more; the comment of a refused rate names the last one it reaches.
        {"19200", {}, "7812", 125e3, {"U0BRG=0", "//Bit rate"}},
        {"19200", {}, "4800", 125e3, {"U0BRG=1", "//Bit rate"}},
        {"19200", {}, "7813", 125e3, {"U0BRG=INVALID_MAX", kAt125kHz}},
        {"19200", {}, "9600", 125e3, {"U0BRG=INVALID_MAX", kAt125kHz}},
        {"19200", {}, "19200", 125e3, {"U0BRG=INVALID_MAX", kAt125kHz}},
        {"19200", {}, "1200", 125e3, {"U0BRG=INVALID_MIN", kAt125kHz}},
        {"19200", {}, "", 125e3, {"U0BRG=NULL", kAt125kHz}},
        {"19200", {"div=2"}, "4800", 125e3, {"U0BRG=INVALID_MAX", kAt125kHzDividedBy2}},
        // A whole sixteenth is itself out of reach.
        {"19200", {}, "10000", 160e3, {"U0BRG=INVALID_MAX", kAt160kHz}},
        {"19200", {}, "9999", 160e3, {"U0BRG=0", "//Bit rate"}},
        // A clock too slow for the whole range says so.
        {"19200", {}, "2400", 16e3, {"U0BRG=INVALID_MAX", kAt16kHz}},
        {"19200", {}, "999", 16e3, {"U0BRG=INVALID_MIN", kAt16kHz}},
        // A rate of 0 below the range is too low; one the range lets through (below), no
        // clock or a divider of 0 give no value; a register value of 0 is too high a rate.
        {"4294967295", {}, "0", 20e6, {"U0BRG=INVALID_MIN", kAt20MHz}},
        {"4294967295", {}, "0000", 20e6, {"U0BRG=INVALID_MIN", kAt20MHz}},
        {"4294967295", {}, "1250000", 20e6, {"U0BRG=INVALID_MAX", kAt20MHz}},
        {"19200", {}, "9600", 0, rejected},
        {"19200", {"div=0"}, "9600", 20e6, rejected},
        // Digit texts compare in 64 bits, not wrapped or saturated at 32.
        {"4294967295", {}, "4294967296", 1e18, {"U0BRG=INVALID_MAX", "//Rate out of range"}},
    };
    // The message shows the returned statement in full, so a wrong value can be told from a wrong
    // comment.
    for (const Case& c : cases) {
        const auto result = ComputeLinBitRate(Row(LinRateRow(c.high)), c.text, c.paramLines, c.hz);
        EXPECT_EQ(result, c.expected) << c.text << " " << Describe(result);
    }
    // A lowest rate of 0 lets a rate of 0 past the range, but no count exists for it, so the
    // result is the plain NULL refusal.
    Cells fromZero = LinRateRow("19200");
    fromZero[5] = "0";
    EXPECT_EQ(ComputeLinBitRate(Row(fromZero), "0", {}, 20e6), rejected);
    // A row without a unit names the figure alone.
    Cells noUnit = LinRateRow("19200");
    // Without a unit in cell 1 the hint ends at the figure.
    noUnit[1] = "";
    EXPECT_EQ(
        ComputeLinBitRate(Row(noUnit), "9600", {}, 125e3),
        (RegisterStatement{"U0BRG=INVALID_MAX", "//Rate out of range; at this clock up to 7812"}));
    // Cell 9 names the register; u1brg is not matched here, so nothing comes back.
    Cells noName = LinRateRow("19200");
    noName[9] = "u1brg";
    EXPECT_EQ(ComputeLinBitRate(Row(noName), "9600", {}, 20e6), std::nullopt);
    // A 20-character rate text is not read.
    EXPECT_EQ(ComputeLinBitRate(Row(LinRateRow("19200")), "00000000000000009600", {}, 20e6),
              std::nullopt);
}

// Lays out a multi-master I2C row whose comment head ends in a space; the computed figure and "Hz"
// or "us" are appended to it.
Cells I2cRateRow(const std::string& name, const std::string& low, const std::string& high)
{
    return {"Transfer Rate", "", name, "//Transfer rate ", "1", low, high, "//Out of range", "25|"};
}

// ComputeMultiMasterI2cRate writes the count as given and appends a rate that comes from the clock
// and the parameter lines, not from the count. With no lines it is 20 MHz / 8 = 2.5 MHz, s20=25
// gives 20 MHz / (8 × 25) = 100 kHz, and div=2 or iicsystemdiv=4 divide the 2.5 MHz further. The
// slot is the index of the line the box's own statement takes.
TEST(SerialValuesTest, MultiMasterI2cRateKeepsTheValueAndShowsTheRate)
{
    struct Case {
        Cells row;
        Lines paramLines;
        int slot;
        std::string text;
        double hz;
        RegisterStatement expected;
    };
    // The common row with counts 0 to 255; only the s20 cases need a row of their own.
    const Cells iccr = I2cRateRow("iccr", "0", "255");
    const Case cases[] = {
        {iccr, {}, 0, "10", 20e6, {"iccr=10", "//Transfer rate 2500000Hz"}},
        {iccr, {"s20=25"}, 1, "10", 20e6, {"iccr=10", "//Transfer rate 100000Hz"}},
        {iccr, {"fastmode=1", "s20=5"}, 2, "10", 20e6, {"iccr=10", "//Transfer rate 2000000Hz"}},
        {iccr, {"fastmode=1", "s20=10"}, 2, "10", 20e6, {"iccr=10", "//Transfer rate 500000Hz"}},
        {iccr, {"div=2"}, 1, "10", 20e6, {"iccr=10", "//Transfer rate 1250000Hz"}},
        {iccr, {"iicsystemdiv=4"}, 1, "10", 20e6, {"iccr=10", "//Transfer rate 625000Hz"}},
        {iccr, {}, 0, " 255 ", 20e6, {"iccr=255", "//Transfer rate 2500000Hz"}},
        {iccr, {}, 0, "0", 20e6, {"iccr=0", "//Transfer rate 2500000Hz"}},
        // The box's own line is read after it is written.
        {I2cRateRow("s20", "0", "255"),
         {"s20=5", ""},
         0,
         "25",
         20e6,
         {"s20=25", "//Transfer rate 100000Hz"}},
        // Leading zeros, which C reads as octal, are not written.
        {I2cRateRow("s20", "0", "255"),
         {"s20=5", ""},
         0,
         "0025",
         20e6,
         {"s20=25", "//Transfer rate 100000Hz"}},
        {iccr, {}, 0, "256", 20e6, {"iccr=INVALID_MAX", "//Out of range"}},
        {I2cRateRow("iccr", "10", "255"), {}, 0, "9", 20e6, {"iccr=INVALID_MIN", "//Out of range"}},
        {iccr, {}, 0, "12.5", 20e6, {"iccr=NULL", "//Out of range"}},
        {iccr, {}, 0, "", 20e6, {"iccr=NULL", "//Out of range"}},
        {I2cRateRow("iccr", "0", "4294967295"),
         {},
         0,
         "4294967296",
         20e6,
         {"iccr=INVALID_MAX", "//Out of range"}},
        // Without a usable clock or divider only the figure leaves the comment.
        {iccr, {}, 0, "10", 0, {"iccr=10", "//Transfer rate Hz"}},
        {iccr, {"div=0"}, 1, "10", 20e6, {"iccr=10", "//Transfer rate Hz"}},
        {iccr, {"systemdiv=0"}, 1, "10", 20e6, {"iccr=10", "//Transfer rate Hz"}},
        {iccr, {"s20=0"}, 1, "10", 20e6, {"iccr=10", "//Transfer rate Hz"}},
        {iccr, {"div=1e-300"}, 1, "10", 20e6, {"iccr=10", "//Transfer rate Hz"}},
    };
    // Each case passes its own row, because the register name decides whether the box's statement
    // feeds the rate, as the s20 cases show.
    for (const Case& c : cases) {
        const auto result =
            ComputeMultiMasterI2cRate(Row(c.row), c.text, c.paramLines, c.slot, c.hz);
        EXPECT_EQ(result, c.expected) << c.text << " " << Describe(result);
    }
    // A 20-character text gives no statement.
    EXPECT_EQ(ComputeMultiMasterI2cRate(Row(iccr), "00000000000000000010", {}, 0, 20e6),
              std::nullopt);
    // A row without its register name writes nothing, whatever the text.
    for (const std::string text : {"10", "", "x"}) {
        EXPECT_EQ(ComputeMultiMasterI2cRate(Row(I2cRateRow("", "0", "255")), text, {}, 0, 20e6),
                  std::nullopt)
            << text;
        // The delay helper gets the same nameless layout, with 254 as its upper count.
        Cells delayRow = I2cRateRow("", "0", "254");
        EXPECT_EQ(ComputeMultiMasterI2cDelay(Row(delayRow), text, {}, 0, 20e6), std::nullopt)
            << text;
    }
}

// ComputeMultiMasterI2cDelay takes an even count within the row's counts and appends the delay in
// µs with one decimal. Odd, empty or malformed texts give NULL with the row's refusal comment, and
// counts outside the range give INVALID_MIN or INVALID_MAX. The delay follows the s2d0, div and
// systemdiv lines rather than the count, and shrinks to a bare "us" when the clock, a divider or
// s2d0 gives no usable figure.
TEST(SerialValuesTest, MultiMasterI2cDelayTakesAnEvenCountAndShowsTheDelay)
{
    const Cells row = {"Delay", "", "s2d4", "//Delay ", "1", "4", "254", "//Count must be even",
                       "4|6|"};
    struct Case {
        Lines paramLines;
        std::string text;
        double hz;
        RegisterStatement expected;
    };
    // Every refusal, odd or out of range, carries cell 7's comment.
    const RegisterStatement odd = {"s2d4=NULL", "//Count must be even"};
    const Case cases[] = {
        {{"s2d0=9"}, "10", 20e6, {"s2d4=10", "//Delay 0.5us"}},
        // 0.55 held in single precision shows as 0.6.
        {{"s2d0=10"}, "10", 20e6, {"s2d4=10", "//Delay 0.6us"}},
        {{}, "4", 20e6, {"s2d4=4", "//Delay 0.1us"}},
        {{}, "0010", 20e6, {"s2d4=10", "//Delay 0.1us"}},
        {{"s2d0=9", "div=2", "systemdiv=3"}, " 254 ", 20e6, {"s2d4=254", "//Delay 3.0us"}},
        {{}, "11", 20e6, odd},
        {{}, "", 20e6, odd},
        {{}, "1a", 20e6, odd},
        {{}, "256", 20e6, {"s2d4=INVALID_MAX", "//Count must be even"}},
        {{}, "2", 20e6, {"s2d4=INVALID_MIN", "//Count must be even"}},
        {{}, "4294967300", 20e6, {"s2d4=INVALID_MAX", "//Count must be even"}},
        {{"s2d0=9"}, "10", 0, {"s2d4=10", "//Delay us"}},
        {{"s2d0=9", "div=0"}, "10", 20e6, {"s2d4=10", "//Delay us"}},
        {{"s2d0=1e300"}, "10", 20e6, {"s2d4=10", "//Delay us"}},
    };
    for (const Case& c : cases) {
        // The box's statement goes into a slot of its own after the others.
        Lines lines = c.paramLines;
        lines.push_back("");
        // For paramLines {"s2d0=9"} the lines become two and the slot is 1, the index of the added
        // blank.
        const int slot = static_cast<int>(lines.size()) - 1;
        const auto result = ComputeMultiMasterI2cDelay(Row(row), c.text, lines, slot, c.hz);
        EXPECT_EQ(result, c.expected) << c.text << " " << Describe(result);
    }
    // Limits written with a base prefix read as the numbers they stand for.
    Cells prefixed = row;
    // D'4 reads as decimal 4 and H'FE as hexadecimal 254, so the range and the even check match
    // the plain row.
    prefixed[5] = "D'4";
    prefixed[6] = "H'FE";
    const std::pair<std::string, RegisterStatement> prefixedCases[] = {
        {"254", {"s2d4=254", "//Delay 0.1us"}},
        {"4", {"s2d4=4", "//Delay 0.1us"}},
        {"256", {"s2d4=INVALID_MAX", "//Count must be even"}},
        {"2", {"s2d4=INVALID_MIN", "//Count must be even"}},
    };
    // One empty line at slot 0 takes the box's statement. Without an s2d0 line the delay is 0.1 µs
    // for both 4 and 254, as in the plain row.
    for (const auto& [text, expected] : prefixedCases)
        EXPECT_EQ(ComputeMultiMasterI2cDelay(Row(prefixed), text, Lines{""}, 0, 20e6), expected)
            << text;
}

} // namespace

// ComputeSsuData needs exactly the digit count of the chosen length's template: cell 9's eight
// zeros in the 8-bit form, and in the 16-bit form the template at 16 plus the item, so item 1 asks
// for nine digits and item 2 for sixteen. A valid text gives the data line and the end-flag line
// from cell 4, and a refused one gives NULL and the flag line from cell 3.
TEST(SerialValuesTest, SsuDataTakesExactlyTheTemplatesDigits)
{
    // The transmit box's row: data register in 2 (template in 9), flag lines in 3 and 4,
    // comments in 5, 6, 10 and 11; the 16-bit form's second register in 14 (comment 15) and
    // the templates of the data lengths from 16 on.
    const Cells row = {
        "Transmit Data",   "bin", "sstdr",  "tend_sssr=0", "tend_sssr=1",    "//Data",
        "//End set",       "",    "",       "00000000",    "//Data invalid", "//End clear",
        "10101010,",       "",    "sstdrh", "//Data high", "00000000",       "000000000",
        "0000000000000000"};
    // A valid text writes the digits after 0B and sets the end flag, both with the comments of
    // cells 5 and 6.
    const RegisterStatements valid8 = {{"sstdr=0B10101010", "//Data"},
                                       {"tend_sssr=1", "//End set"}};
    const RegisterStatements invalid = {{"sstdr=NULL", "//Data invalid"},
                                        {"tend_sssr=0", "//End clear"}};
    struct Case {
        const char* what;
        std::string text;
        SsuDataForm form;
        RegisterStatements expected;
    };
    // The 8-bit form names the data and flag registers. The 16-bit form also turns on the high
    // byte and picks a data length by item, where −1 means no length chosen.
    const SsuDataForm eight = {"sstdr", "tend_sssr"};
    const auto sixteen = [](int item) { return SsuDataForm{"sstdr", "tend_sssr", true, item}; };
    const Case cases[] = {
        {"eight digits", "10101010", eight, valid8},
        {"blanks around them", " 10101010 ", eight, valid8},
        {"too few digits", "1010", eight, invalid},
        {"too many digits", "101010101", eight, invalid},
        {"a letter", "1010101a", eight, invalid},
        {"a 2", "10101012", eight, invalid},
        {"an empty text", "", eight, invalid},
        {"blanks only", "   ", eight, invalid},
        {"19 characters are read", "1010101010101010101", eight, invalid},
        {"20 characters change nothing", "10101010101010101010", eight, {}},
        {"nine bits: seven zeros in front, high byte to the second register",
         "101010101",
         sixteen(1),
         {{"sstdr=0B01010101", "//Data"}, {"sstdrh=0B00000001", "//Data high"}}},
        {"sixteen bits",
         "1111000010100101",
         sixteen(2),
         {{"sstdr=0B10100101", "//Data"}, {"sstdrh=0B11110000", "//Data high"}}},
        {"eight bits of the 16-bit form",
         "11001100",
         sixteen(0),
         {{"sstdr=0B11001100", "//Data"}, {"sstdrh=0B00000000", "//Data high"}}},
        {"the length's digit count holds in the 16-bit form", "11001100", sixteen(1), invalid},
        {"no length chosen", "11001100", sixteen(-1), invalid},
    };
    // A 20-character text returns no statements at all, while a 19-character one is read and
    // refused.
    for (const Case& c : cases)
        EXPECT_EQ(ComputeSsuData(Row(row), c.text, c.form), c.expected) << c.what;

    // The names are found wherever the row holds them, whatever their case.
    Cells moved = row;
    // The data line keeps the row's upper-case spelling. The valid flag line is cell 4's text,
    // which stays lower case here.
    moved[2] = "SSTDR";
    moved[3] = "TEND_SSSR=0";
    EXPECT_EQ(ComputeSsuData(Row(moved), "00001111", eight),
              (RegisterStatements{{"SSTDR=0B00001111", "//Data"}, {"tend_sssr=1", "//End set"}}));
    Cells other = row;
    // A row whose data register is not the form's gives an empty list.
    other[2] = "icdrt";
    EXPECT_EQ(ComputeSsuData(Row(other), "10101010", eight), RegisterStatements{});
    // Without a second register name the 16-bit form writes the low byte alone.
    Cells single = row;
    single[14] = "";
    // Nine bits 101010101 leave 01010101 in sstdr, and the ninth bit has no register to go to.
    EXPECT_EQ(ComputeSsuData(Row(single), "101010101", sixteen(1)),
              (RegisterStatements{{"sstdr=0B01010101", "//Data"}}));
}

// FitDataLength keeps the last `bits` characters of a longer text and pads a shorter one with
// leading zeros; a length of 0 or below gives an empty text.
TEST(SerialValuesTest, DataLengthKeepsTheLastDigitsOrFillsWithZeros)
{
    struct Case {
        std::string text;
        int bits;
        std::string expected;
    };
    const Case cases[] = {
        {"101010101010", 8, "10101010"},
        {"101", 8, "00000101"},
        {"10101010", 8, "10101010"},
        {"", 9, "000000000"},
        {"1", 0, ""},
        {"11", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitDataLength(c.text, c.bits), c.expected) << c.text << " " << c.bits;
}

// The UART bit-rate row: caption, the time box's label and unit, the rate box's label and
// unit, the register and its four counts, the comments of valid values in 7 and 8 and the
// first words of rejected ones in 14 and 15.
Cells UartRateRow(const std::string& name)
{
    // Cells 10 and 11 hold the time box's counts 0 to 255, and 12 and 13 the rate box's, listed
    // 255 then 0 because the lowest rate needs the highest count.
    return {"Bit Rate",
            "Time",
            "us",
            "Rate",
            "bps",
            name,
            "",
            "//Time",
            "//Rate",
            "",
            "0",
            "255",
            "255",
            "0",
            "//Time out of range",
            "//Rate out of range"};
}

// ComputeSerialTime counts in steps of two clock periods times the div value. At 20 MHz a step is
// 0.1 µs, so 10 µs gives 10 / 0.1 − 1 = 99, "12." gives 119 and 25.6 reaches 255. With div=8 a
// step is 0.8 µs, so 80 µs also gives 99. At 32,768 Hz a step is about 61.035 µs, so 1000 µs gives
// about 15.4, written as 15.
TEST(SerialValuesTest, UartTimeBoxCountsTheRegisterFromMicroseconds)
{
    const std::vector<std::string> noDiv;
    const std::vector<std::string> div8 = {"div=8"};
    const std::string hint2 = "//Time out of range. 0.100us < Time < 25.600us";
    // UART2's hint joins its limits with <, UART3's with <=; the figures, 0.1 and 25.6 µs, are the
    // same.
    const std::string hint3 = "//Time out of range. 0.100us <= Time <= 25.600us";
    const std::string fixedHint = "//Time out of range. 61.035us < Time < 15625.000us";
    struct Case {
        const char* what;
        const SerialTimeBox* box;
        std::string name;
        std::string text;
        std::vector<std::string> lines;
        double hz;
        RegisterStatement expected;
    };
    const Case cases[] = {
        {"10 us", &kUart2TimeBox, "u0brg", "10", noDiv, 20e6, {"u0brg=99", "//Time"}},
        {"an empty text", &kUart2TimeBox, "u0brg", "", noDiv, 20e6, {"u0brg=NULL", hint2}},
        {"the upper limit shown is inside",
         &kUart2TimeBox,
         "u0brg",
         "25.6",
         noDiv,
         20e6,
         {"u0brg=255", "//Time"}},
        {"the lower limit shown is inside",
         &kUart2TimeBox,
         "u1brg",
         "0.1",
         noDiv,
         20e6,
         {"u1brg=0", "//Time"}},
        {"below", &kUart2TimeBox, "u2brg", "0.09", noDiv, 20e6, {"u2brg=INVALID_MIN", hint2}},
        {"above", &kUart2TimeBox, "u0brg", "25.7", noDiv, 20e6, {"u0brg=INVALID_MAX", hint2}},
        {"two points", &kUart2TimeBox, "u0brg", "1.2.3", noDiv, 20e6, {"u0brg=NULL", hint2}},
        {"a lone point is a time of 0, below the range",
         &kUart2TimeBox,
         "u0brg",
         ".",
         noDiv,
         20e6,
         {"u0brg=INVALID_MIN", hint2}},
        {"a point at the end",
         &kUart2TimeBox,
         "u0brg",
         "12.",
         noDiv,
         20e6,
         {"u0brg=119", "//Time"}},
        {"the divisor line", &kUart2TimeBox, "u0brg", "80", div8, 20e6, {"u0brg=99", "//Time"}},
        {"the 32,768 Hz clock",
         &kUart2TimeBox,
         "u0brg",
         "1000",
         noDiv,
         kUartFixedClockHz,
         {"u0brg=15", "//Time"}},
        {"its limits",
         &kUart2TimeBox,
         "u0brg",
         "15626",
         noDiv,
         kUartFixedClockHz,
         {"u0brg=INVALID_MAX", fixedHint}},
        {"no clock: no figures",
         &kUart2TimeBox,
         "u0brg",
         "10",
         noDiv,
         0,
         {"u0brg=NULL", "//Time out of range"}},
        {"UART3 joins its limits with <=",
         &kUart3TimeBox,
         "u2brg",
         "",
         noDiv,
         20e6,
         {"u2brg=NULL", hint3}},
        {"UART3's count", &kUart3TimeBox, "U2BRG", "10", noDiv, 20e6, {"U2BRG=99", "//Time"}},
        {"UART3: a lone point is a time of 0, below the range",
         &kUart3TimeBox,
         "u2brg",
         ".",
         noDiv,
         20e6,
         {"u2brg=INVALID_MIN", hint3}},
        {"UART3: a point first", &kUart3TimeBox, "u2brg", ".5", noDiv, 20e6, {"u2brg=4", "//Time"}},
        {"UART3: the lower limit shown is inside",
         &kUart3TimeBox,
         "u2brg",
         "0.100",
         noDiv,
         20e6,
         {"u2brg=0", "//Time"}},
    };
    // Each case builds the row around its own register name. The UART2 box accepts u0brg to u2brg
    // here and the UART3 box u2brg in either case, while u3brg below is refused.
    for (const Case& c : cases)
        EXPECT_EQ(ComputeSerialTime(Row(UartRateRow(c.name)), c.text, c.lines, c.hz, *c.box),
                  c.expected)
            << c.what;
    // u3brg is not matched by the UART2 time box, so nothing is written.
    EXPECT_EQ(ComputeSerialTime(Row(UartRateRow("u3brg")), "10", noDiv, 20e6, kUart2TimeBox),
              std::nullopt);
    // A 20-character text is not read, even with a number in it.
    EXPECT_EQ(ComputeSerialTime(Row(UartRateRow("u0brg")), "1234567890123456789.", noDiv, 20e6,
                                kUart2TimeBox),
              std::nullopt);
}

// ComputeSerialRate counts clock / 16 / rate − 1, rounded: at 20 MHz, 9600 bps gives 1250000 /
// 9600 − 1 ≈ 129.2, written as 129. The range runs from 1250000 / 256 ≈ 4882.8, shown and accepted
// as 4883, to 1250000. At 32,768 Hz the range is 8 to 2048 bps, and 300 bps gives about 5.83,
// written as 6.
TEST(SerialValuesTest, UartRateBoxCountsTheRegisterFromABitRate)
{
    const std::vector<std::string> noDiv;
    const std::string hint = "//Rate out of range. 4883bps < Rate < 1250000bps";
    const std::string fixedHint = "//Rate out of range. 8bps < Rate < 2048bps";
    struct Case {
        const char* what;
        std::string text;
        double hz;
        RegisterStatement expected;
    };
    const Case cases[] = {
        {"9600", "9600", 20e6, {"u0brg=129", "//Rate"}},
        {"the lower limit shown is inside", "4883", 20e6, {"u0brg=255", "//Rate"}},
        {"the upper limit shown is inside", "1250000", 20e6, {"u0brg=0", "//Rate"}},
        {"below", "4882", 20e6, {"u0brg=INVALID_MIN", hint}},
        {"above", "1250001", 20e6, {"u0brg=INVALID_MAX", hint}},
        {"however large", "3000000000", 20e6, {"u0brg=INVALID_MAX", hint}},
        {"a point", "9600.0", 20e6, {"u0brg=NULL", hint}},
        {"empty", "", 20e6, {"u0brg=NULL", hint}},
        {"zero", "0", 20e6, {"u0brg=INVALID_MIN", hint}},
        {"the 32,768 Hz clock", "300", kUartFixedClockHz, {"u0brg=6", "//Rate"}},
        {"its limits", "2049", kUartFixedClockHz, {"u0brg=INVALID_MAX", fixedHint}},
        {"no clock", "9600", 0, {"u0brg=NULL", "//Rate out of range"}},
    };
    // All cases use the UART2 rate box on register u0brg with no divider line; a point or an empty
    // text gives NULL, and 3,000,000,000 still counts as too high.
    for (const Case& c : cases)
        EXPECT_EQ(ComputeSerialRate(Row(UartRateRow("u0brg")), c.text, noDiv, c.hz, kUart2RateBox),
                  c.expected)
            << c.what;
    // The UART3 rate box gives the same figures joined with <=.
    EXPECT_EQ(
        ComputeSerialRate(Row(UartRateRow("u2brg")), "", noDiv, 20e6, kUart3RateBox),
        (RegisterStatement{"u2brg=NULL", "//Rate out of range. 4883bps <= Rate <= 1250000bps"}));
}

// The count cells are decimal unless marked: "H'" reads hexadecimal, "D'" decimal.
TEST(SerialValuesTest, UartCountLimitsReadTheirNumberPrefixes)
{
    const std::vector<std::string> noDiv;
    Cells row = UartRateRow("u2brg");
    row[11] = "H'FF";  // the time box's upper count
    row[12] = "D'255"; // the rate box's lower count
    // With H'FF as the upper count the top time is still 25.6 µs, and the UART3 box's inclusive
    // limits accept it.
    EXPECT_EQ(ComputeSerialTime(Row(row), "25.6", noDiv, 20e6, kUart3TimeBox),
              (RegisterStatement{"u2brg=255", "//Time"}));
    // The hint figures match the plain decimal row, so the prefix only changes how the cell is
    // read.
    EXPECT_EQ(
        ComputeSerialTime(Row(row), "", noDiv, 20e6, kUart3TimeBox),
        (RegisterStatement{"u2brg=NULL", "//Time out of range. 0.100us <= Time <= 25.600us"}));
    // D'255 as the rate box's lower count keeps 4883 bps as the lowest accepted rate.
    EXPECT_EQ(ComputeSerialRate(Row(row), "4883", noDiv, 20e6, kUart3RateBox),
              (RegisterStatement{"u2brg=255", "//Rate"}));
    EXPECT_EQ(ComputeSerialRate(Row(row), "4882", noDiv, 20e6, kUart3RateBox),
              (RegisterStatement{"u2brg=INVALID_MIN",
                                 "//Rate out of range. 4883bps <= Rate <= 1250000bps"}));
}

// ComputeSerialTransmitBuffer accepts between seven and nine binary digits, the lengths of the two
// templates. The last eight digits, or all seven, go to the low register unpadded, and a ninth
// goes to the high register, which is padded to eight digits.
TEST(SerialValuesTest, UartTransmitBufferSplitsItsDigitsOverTwoRegisters)
{
    // m 7 and M 9: the lengths of the texts four cells after each register.
    const Cells row = {"Transmit Buffer", "bin",       "u2tbh",
                       "u2tbl",           "//Buffer",  "",
                       "0000000",         "000000000", "//Buffer must be binary"};
    using Pair = std::array<RegisterStatement, 2>;
    // A refused text sets both registers to NULL with cell 8's comment.
    const Pair invalid = {RegisterStatement{"u2tbh=NULL", "//Buffer must be binary"},
                          RegisterStatement{"u2tbl=NULL", "//Buffer must be binary"}};
    struct Case {
        std::string text;
        Pair expected;
    };
    const Case cases[] = {
        {"101010101",
         {RegisterStatement{"u2tbh=0B00000001", "//Buffer"},
          RegisterStatement{"u2tbl=0B01010101", "//Buffer"}}},
        {"1010101",
         {RegisterStatement{"u2tbh=0B00000000", "//Buffer"},
          RegisterStatement{"u2tbl=0B1010101", "//Buffer"}}},
        {" 01010101 ",
         {RegisterStatement{"u2tbh=0B00000000", "//Buffer"},
          RegisterStatement{"u2tbl=0B01010101", "//Buffer"}}},
        {"1010", invalid},
        {"1010101010", invalid},
        {"1012101", invalid},
        {"", invalid},
    };
    // The UART2 and UART3 buffer descriptions give the same results on this row.
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeSerialTransmitBuffer(Row(row), c.text, kUart3TransmitBuffer), c.expected)
            << c.text;
        EXPECT_EQ(ComputeSerialTransmitBuffer(Row(row), c.text, kUart2TransmitBuffer), c.expected)
            << c.text;
    }
    // Twenty characters give std::nullopt.
    EXPECT_EQ(ComputeSerialTransmitBuffer(Row(row), "10101010101010101010", kUart2TransmitBuffer),
              std::nullopt);
    // Without the low register's name nothing is written, not even the high register.
    Cells noLow = row;
    noLow[3] = "";
    EXPECT_EQ(ComputeSerialTransmitBuffer(Row(noLow), "101010101", kUart2TransmitBuffer),
              std::nullopt);
}

// The UART2 boxes: the clock by the group's family and the Clock2 page's source, or the
// fixed 32,768 Hz clock while the four-option group has its fourth option.
TEST(SerialValuesTest, Uart2BoxesCountOnTheFamilysClockOrTheFixedClock)
{
    struct Case {
        const char* what;
        FamilyFlags flags;
        ClockSnapshot clock2;
        std::string option; // the four-option group's checked option
        double hz;
        ClockSnapshot clock = {}; // the Clock page, none by default
    };
    // Reads a page snapshot; the int is the Clock2 page's checked source id.
    const auto clock2 = [](Lines lines, int checked) { return ReadClockSnapshot(lines, checked); };
    const Lines fraction = {"clk=1234567.5"};
    // A 20 MHz clock with oscdiv=4 and PLL=4: dividing gives 5 MHz, and multiplying gives 80 MHz,
    // held at 20 MHz.
    const Lines lines = {"clk=20000000", "oscdiv=4", "PLL=4"};
    // 4 MHz × 4 = 16 MHz stays under the 20 MHz limit.
    const Lines slow = {"clk=4000000", "PLL=4"};
    // Traced: a Clock page clock of 1234567.5, with the second family dividing by 4 on 1008, is
    // cut to 1234567 and gives 308641.75, expected as 308641. Choosing option "4" sets all of this
    // aside and counts on 32,768 Hz.
    const std::vector<Case> cases = {
        {"no family divides nothing", {}, clock2(lines, 1008), "1", 20000000},
        {"the second family divides on 1008",
         {.morrikGroup = 1},
         clock2(lines, 1008),
         "1",
         5000000},
        {"the first family divides on 1016, not on 1008",
         {.tavrelGroup = 1},
         clock2(lines, 1008),
         "1",
         20000000},
        {"its 26/27 groups on 1016", {.tavrelSubA = 1}, clock2(lines, 1016), "1", 5000000},
        {"1020 multiplies up to 20 MHz", {}, clock2(lines, 1020), "1", 20000000},
        {"1020 multiplies a slower clock", {}, clock2(slow, 1020), "1", 16000000},
        {"the fourth option takes the fixed clock",
         {.morrikGroup = 1},
         clock2(lines, 1008),
         "4",
         32768},
        {"no clock page gives the default", {}, ClockSnapshot{}, "1", 125000},
        {"the Clock page's clock counts as it stands without a Clock2 page",
         {},
         ClockSnapshot{},
         "1",
         1234567.5,
         clock2(fraction, 0)},
        {"with a Clock2 page the Clock page's clock is cut to whole hertz and divided",
         {.morrikGroup = 1},
         clock2(lines, 1008),
         "1",
         308641,
         clock2(fraction, 0)},
        {"a Clock page without a clock gives the default, not the Clock2 page's",
         {},
         clock2(lines, 1009),
         "1",
         125000,
         clock2({"oscdiv=2"}, 0)},
    };
    // Each case fills only the clock snapshots and the four-option group's control value in
    // PageValues.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageValues values;
        values.clocks = {c.clock, c.clock2};
        values.controls["Radiobox_2"] = c.option;
        EXPECT_EQ(Uart2ClockHz(values, c.flags), c.hz);
    }
}

// ComputeUart2Rate reads the row, the text and the controls from PageValues. With option 4 it
// counts on 32,768 Hz: 2048 / 300 − 1 ≈ 5.83 gives 6, 8 bps gives the top count 255 and 2048 bps
// gives count 0.
TEST(SerialValuesTest, Uart2RateBoxAtTheFixedClock)
{
    // The UartRateRow layout, with "Bit rate" as the rate box's label, which the hint quotes.
    const std::vector<std::string> row = {"Bit Rate",
                                          "Cycle",
                                          "us",
                                          "Bit rate",
                                          "bps",
                                          "u0brg",
                                          "",
                                          "//Cycle",
                                          "//Rate",
                                          "11",
                                          "0",
                                          "255",
                                          "255",
                                          "0",
                                          "//Cycle out of range",
                                          "//Rate out of range"};
    struct Case {
        std::string text;
        std::string statement;
        std::string comment;
    };
    const std::string range = "//Rate out of range. 8bps < Bit rate < 2048bps";
    const std::vector<Case> cases = {
        {"300", "u0brg=6", "//Rate"},
        {"8", "u0brg=255", "//Rate"},
        {"2048", "u0brg=0", "//Rate"},
        {"7", "u0brg=INVALID_MIN", range},
        {"3000000000", "u0brg=INVALID_MAX", range},
        {"", "u0brg=NULL", range},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PageValues values;
        values.row = row;
        values.text = c.text;
        // The character '4' is assigned, which the string holds as the one-letter text "4".
        values.controls["Radiobox_2"] = '4';
        const RegisterStatements statements = ComputeUart2Rate(values);
        // Exactly one statement comes back for the rate box.
        ASSERT_EQ(statements.size(), 1u);
        EXPECT_EQ(statements[0].text, c.statement);
        // An absent comment compares as empty.
        EXPECT_EQ(statements[0].comment.value_or(""), c.comment);
    }
}

// The UART3 boxes: the Clock2 page's clock before the Clock page's, divided or multiplied by
// the family and the Clock2 page's source.
TEST(SerialValuesTest, Uart3BoxesCountOnTheClock2PageFirst)
{
    struct Case {
        const char* what;
        FamilyFlags flags;
        // The Clock page's snapshot first and the Clock2 page's second, as the brace order of the
        // cases shows.
        ClockPages clocks;
        double hz;
    };
    const auto page = [](Lines lines, int checked) { return ReadClockSnapshot(lines, checked); };
    const Lines lines = {"clk=20000000", "oscdiv=4", "PLL=4"};
    const Lines slow = {"clk=10000000", "PLL=4"};
    const Lines plain = {"clk=10000000"};
    const ClockSnapshot clock = page({"clk=8000000"}, 0);
    // Traced: the second family divides 20 MHz by oscdiv=4 on 1008 to 5 MHz and multiplies 10 MHz
    // by PLL=4 on 1020 to a held 20 MHz. It also divides the 125,000 Hz default by oscdiv=5 to
    // 25,000 Hz when the Clock2 page has no clock line.
    const std::vector<Case> cases = {
        {"the Clock2 page's clock comes first", {}, {clock, page(lines, 1008)}, 20000000},
        {"the Clock page's without a Clock2 page", {}, {clock, {}}, 8000000},
        {"which is not cut to whole hertz", {}, {page({"clk=1234567.5"}, 0), {}}, 1234567.5},
        {"neither page gives the default", {}, {}, 125000},
        {"a Clock2 page without a clock gives the default, not the Clock page's",
         {},
         {clock, page({"oscdiv=4"}, 0)},
         125000},
        {"the second family divides on 1008", {.morrikGroup = 1}, {{}, page(lines, 1008)}, 5000000},
        {"without an oscdiv line it divides by 1",
         {.morrikGroup = 1},
         {{}, page(plain, 1008)},
         10000000},
        {"and multiplies on 1020 up to 20 MHz",
         {.morrikGroup = 1},
         {{}, page(slow, 1020)},
         20000000},
        {"the first family's 35A groups divide on 1020",
         {.tavrelGroup = 1, .tavrelSubF = 1},
         {{}, page(lines, 1020)},
         5000000},
        {"but not on 1008", {.tavrelGroup = 1, .tavrelSubF = 1}, {{}, page(lines, 1008)}, 20000000},
        {"other first-family groups change nothing",
         {.tavrelGroup = 1},
         {{}, page(lines, 1020)},
         20000000},
        {"the default clock is divided too",
         {.morrikGroup = 1},
         {{}, page({"oscdiv=5"}, 1008)},
         25000},
    };
    // Uart3ClockHz takes the two pages and the family flags directly, with no PageValues and no
    // four-option group.
    for (const Case& c : cases)
        EXPECT_EQ(Uart3ClockHz(c.clocks, c.flags), c.hz) << c.what;
}

// PatchRegisterLines writes the text over the start of each line that begins with the exact
// register name followed by '=' or '.'. The rest of the line is kept, which is why "U2IRS.BIT.X=0"
// becomes "U2IRS=1IT.X=0".
TEST(SerialValuesTest, PatchingARegisterTouchesItsOwnLinesOnly)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // Lines that only begin with the name, such as U2IRSX or TA10, lines of other registers and
    // empty lines are left alone, and "ta1" and "Ta1" do not match "TA1".
    const std::vector<Case> cases = {
        // As many characters as the text has are written over, whatever they were.
        {"the register's line and its parts",
         "U2IRS=1",
         {"U2IRS=0", "U2IRS.BIT.X=0", "U2IRSX=0", "U2C0=1", ""},
         {"U2IRS=1", "U2IRS=1IT.X=0", "U2IRSX=0", "U2C0=1", ""}},
        {"letter case counts",
         "TA1=5",
         {"ta1=0", "TA10=0", "TA1.BIT.X=0", "Ta1.BIT.X=0"},
         {"ta1=0", "TA10=0", "TA1=5IT.X=0", "Ta1.BIT.X=0"}},
        {"a text longer than the line", "U2IRS=10", {"U2IRS=0"}, {"U2IRS=10"}},
    };
    // Each case patches a copy of its before lines in place.
    for (const Case& c : cases) {
        std::vector<std::string> lines = c.before;
        // A text longer than a matching line replaces it entirely, so the line grows.
        PatchRegisterLines(lines, c.text);
        EXPECT_EQ(lines, c.after) << c.what;
    }
}
