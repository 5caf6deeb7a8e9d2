/*
 * Tests the Timer R family's value computations. Each Compute function takes the text of a box, a
 * RowFixture row of database cells (register name, comment when set, limits, out-of-range hint)
 * and, where needed, clock or button state, and returns RegisterStatements of "REG=value" with a
 * comment. Each test runs a table of cases through one loop and compares the whole statement list.
 * The markers NULL, INVALID_MIN and INVALID_MAX stand in for malformed, too small and too large
 * values. Across the boxes, a 20-character text gives an empty list.
 */
#include "pages/timers_r/TimerRValues.h"

#include "app/Helpers.h"
#include "pages/timers_r/ThreePhaseMotorTimerValues.h"
#include "pages/timers_r/TimerRaValues.h"
#include "pages/timers_r/TimerRcValues.h"
#include "pages/timers_r/TimerRdValues.h"
#include "pages/timers_r/TimerReValues.h"
#include "pages/timers_r/TimerRfValues.h"
#include "support/ValueFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Fills only the Clock page snapshot, read with source 0, and leaves Clock2 empty. As the Timer RC
// cases show, the Clock page's own "oscdiv" then divides nothing.
ClockPages ClockPageWith(Lines lines)
{
    ClockPages clocks;
    clocks.clock = ReadClockSnapshot(lines, 0);
    return clocks;
}

// Fills only the Clock2 snapshot. checkedSource is the id of its checked source button, and each
// computation decides from it whether "oscdiv" applies.
ClockPages Clock2PageWith(Lines lines, int checkedSource)
{
    ClockPages clocks;
    clocks.clock2 = ReadClockSnapshot(lines, checkedSource);
    return clocks;
}

// ---- Timer RA period list

TEST(TimerRValuesTest, TimerRaPeriodGivesPrescalerAndCounterOrNullInBoth)
{
    // The allowed periods are 1, 10 and 1000 ms; the fourth cell is empty and reads 0.
    const RowFixture fixture({{0, "Period"},
                              {2, "TRAPRE"},
                              {3, "TRA"},
                              {4, "Period set"},
                              {6, "1"},
                              {7, "10"},
                              {8, "1000"},
                              {10, "No such period"}});
    // An empty ClockPages: the computations fall back to 125,000 Hz. For example, 10 ms with no
    // source is 1250 counts, 250 x 5, so TRAPRE=249 and TRA=4.
    const ClockPages noClock;
    // 20 MHz with source "8" gives 2.5 MHz, so 1 ms is 2500 counts, 250 x 10: TRAPRE=249 and
    // TRA=9.
    const ClockPages clock20M = ClockPageWith({"clk=20000000"});
    // Source 1016 divides the 20 MHz by 4, so "fOCO" counts at 5 MHz and 1 ms is 5000 counts, 250
    // x 20.
    const ClockPages clock2OscDiv = Clock2PageWith({"clk=20000000", "oscdiv=4"}, 1016);
    // The same lines with 1008 checked leave "fOCO" at 125,000 Hz, so 1 ms is 125 counts, 125 x 1.
    const ClockPages clock2NoDiv = Clock2PageWith({"clk=20000000", "oscdiv=4"}, 1008);
    // text is the period typed, source is the count source found in the page's lines (a divider or
    // a clock name), and title selects the timer; the lower-case "timer ra" still counts. At fC32,
    // 10 ms is 10.24 counts, taken as 10 x 1, which gives TRAPRE=9 and TRA=0.
    const struct {
        const char* text;
        std::optional<std::string> source;
        const ClockPages& clocks;
        const char* title;
        const char* prescaler;
        const char* counter;
    } cases[] = {
        // 32 / 32768 s a count: 1000 ms are 1024 counts, 256 x 4.
        {"1000", "fC32", noClock, "Timer RA", "TRAPRE=255", "TRA=3"},
        // 1 us a count: 1 ms are 1000 counts; 250 x 4 comes before every other pair.
        {"1", "20", clock20M, "Timer RA", "TRAPRE=249", "TRA=3"},
        {"10", "fC32", noClock, "Timer RA", "TRAPRE=9", "TRA=0"},
        {" 10.0 ", "fC32", noClock, "timer ra", "TRAPRE=9", "TRA=0"},
        // Without a count source the clock itself counts: 125,000 Hz without a clock page.
        {"10", std::nullopt, noClock, "Timer RA", "TRAPRE=249", "TRA=4"},
        {"1", "8", clock20M, "Timer RA", "TRAPRE=249", "TRA=9"},
        // Out of reach of 256 x 256.
        {"1000", "8", clock20M, "Timer RA", "TRAPRE=255", "TRA=0"},
        // "fOCO" is 125,000 Hz, or the divided clock while 1016 divides it.
        {"1", "fOCO", clock2NoDiv, "Timer RA", "TRAPRE=124", "TRA=0"},
        {"1", "fOCO", clock2OscDiv, "Timer RA", "TRAPRE=249", "TRA=19"},
        {"1", "fOCO", noClock, "Timer RA", "TRAPRE=124", "TRA=0"},
        // Other titles count nothing.
        {"1000", "fC32", noClock, "Timer RB", "TRAPRE=0", "TRA=0"},
        // Not acceptable.
        {"1.0.0", "fC32", noClock, "Timer RA", "TRAPRE=NULL", "TRA=NULL"},
        {"10ms", "fC32", noClock, "Timer RA", "TRAPRE=NULL", "TRA=NULL"},
        {"100", "fC32", noClock, "Timer RA", "TRAPRE=NULL", "TRA=NULL"},
        {"", "fC32", noClock, "Timer RA", "TRAPRE=NULL", "TRA=NULL"},
        {".", "fC32", noClock, "Timer RA", "TRAPRE=NULL", "TRA=NULL"},
        // A divider of 0, or none at all, counts nothing.
        {"10", "0", clock20M, "Timer RA", "TRAPRE=NULL", "TRA=NULL"},
        {"10", "abc", clock20M, "Timer RA", "TRAPRE=NULL", "TRA=NULL"},
        {"10", "-8", clock20M, "Timer RA", "TRAPRE=NULL", "TRA=NULL"},
    };
    // Each case builds its own state, so a case can't pass on state left by an earlier one.
    for (const auto& test : cases) {
        const TimerRaPeriodState state{test.title, test.source, test.clocks};
        // Validity is read from the counter text alone, so the "TRA=0" of a Timer RB title still
        // gets the "Period set" comment.
        const bool valid = std::string(test.counter) != "TRA=NULL";
        const char* comment = valid ? "Period set" : "No such period";
        // The computation always returns two statements, prescaler first, both with the same
        // comment.
        const RegisterStatements expected = {{test.prescaler, comment}, {test.counter, comment}};
        EXPECT_EQ(ComputeTimerRaComboEditbox1(test.text, fixture.Row(), state), expected)
            << "\"" << test.text << "\" " << test.source.value_or("(none)");
    }
}

// The row here has no cell 3, so no TRA statement comes back at all.
TEST(TimerRValuesTest, TimerRaPeriodIgnoresLongTextsAndWritesNoNamelessRegister)
{
    // The one allowed period is 1 ms. At fC32 that is 1.024 counts, taken as one count, so the
    // prescaler value is 0.
    const RowFixture fixture({{2, "TRAPRE"}, {4, "Period set"}, {6, "1"}});
    const TimerRaPeriodState state{"Timer RA", "fC32", {}};
    EXPECT_EQ(ComputeTimerRaComboEditbox1("0000000000000000001", fixture.Row(), state),
              (RegisterStatements{{"TRAPRE=0", "Period set"}}));
    // A 19-character text is still read, as the case above shows; one more character gives an
    // empty list.
    EXPECT_EQ(ComputeTimerRaComboEditbox1("00000000000000000001", fixture.Row(), state),
              RegisterStatements{});
}

TEST(TimerRValuesTest, CountSourceIsTheFirstSlotBeginningWithDiv)
{
    // The first line whose start matches "div" wins, whether written in capitals or not, and its
    // value after "=" is returned.
    EXPECT_EQ(FindCountSource(Lines{"TRAMR=1", "DIV=fC32", "div=8"}), "fC32");
    // A line starting with "div" matches even without "=", and its value is then empty. That is
    // distinct from nullopt, which means no line matched.
    EXPECT_EQ(FindCountSource(Lines{"divider"}), "");
    // Neither an empty line nor "xdiv" matches, because the match is only at the line's start.
    EXPECT_EQ(FindCountSource(Lines{"TRAMR=1", "", "xdiv=8"}), std::nullopt);
}

TEST(TimerRValuesTest, OscillatorDivisionAppliesOnlyWhile1016IsChecked)
{
    // Only source 1016 divides, and the results are whole Hz: 10,000,000 / 3 compares equal to
    // 3,333,333. An oscdiv of 0, or no oscdiv line, leaves the clock whole.
    const struct {
        Lines lines;
        int source;
        double clock;
        double result;
    } cases[] = {
        {{"oscdiv=8"}, 1016, 20000000, 2500000},  {{"oscdiv=3"}, 1016, 10000000, 3333333},
        {{"oscdiv=0"}, 1016, 20000000, 20000000}, {{}, 1016, 20000000, 20000000},
        {{"oscdiv=8"}, 1008, 20000000, 20000000},
    };
    // The source id is printed on failure, since several cases share the same lines.
    for (const auto& test : cases)
        EXPECT_EQ(ApplyOscillatorDivision(Clock2PageWith(test.lines, test.source), test.clock),
                  test.result)
            << test.source;
    // With no Clock2 snapshot at all, the clock passed in comes back unchanged.
    EXPECT_EQ(ApplyOscillatorDivision(ClockPages{}, 20000000), 20000000);
}

// ---- Timer RA register boxes

TEST(TimerRValuesTest, TimerRaRegisterBoxesTakeDecimalValuesWithinTheirLimits)
{
    // Cells 3 and 4 name the registers. Cells 5 to 10 are the comments for modes 2 to 4, cells 13
    // to 16 the limits of each box (the "D'" prefix marks a decimal 16), and cells 17 and 18 the
    // hints.
    const RowFixture fixture({{0, "Registers"},
                              {3, "TRAPRE"},
                              {4, "TRA"},
                              {5, "pre mode 2"},
                              {6, "cnt mode 2"},
                              {7, "pre mode 3"},
                              {8, "cnt mode 3"},
                              {9, "pre mode 4"},
                              {10, "cnt mode 4"},
                              {13, "0"},
                              {14, "255"},
                              {15, "D'16"},
                              {16, "200"},
                              {17, "Prescaler 0 to 255"},
                              {18, "Counter 16 to 200"}});
    // Box A writes TRAPRE and box B writes TRA. A mode outside 2 to 4, such as 0 or 5, takes the
    // comment from cell 0 instead of a mode cell.
    const struct {
        TimerRaBox2 box;
        const char* text;
        int mode;
        RegisterStatement statement;
    } cases[] = {
        {TimerRaBox2::A, " 12 ", 2, {"TRAPRE=12", "pre mode 2"}},
        {TimerRaBox2::A, "0012", 2, {"TRAPRE=12", "pre mode 2"}},
        {TimerRaBox2::A, "0", 3, {"TRAPRE=0", "pre mode 3"}},
        {TimerRaBox2::A, "255", 4, {"TRAPRE=255", "pre mode 4"}},
        {TimerRaBox2::A, "7", 0, {"TRAPRE=7", "Registers"}},
        {TimerRaBox2::A, "7", 5, {"TRAPRE=7", "Registers"}},
        {TimerRaBox2::A, "256", 2, {"TRAPRE=INVALID_MAX", "Prescaler 0 to 255"}},
        {TimerRaBox2::A, "99999999999", 2, {"TRAPRE=INVALID_MAX", "Prescaler 0 to 255"}},
        {TimerRaBox2::A, "", 2, {"TRAPRE=NULL", "Prescaler 0 to 255"}},
        {TimerRaBox2::A, "1x", 2, {"TRAPRE=NULL", "Prescaler 0 to 255"}},
        {TimerRaBox2::A, "1 2", 2, {"TRAPRE=NULL", "Prescaler 0 to 255"}},
        // The range comes before the form: a minus reads as the two's complement, far
        // above the maximum; a plus sign or a prefix reads as the number it carries.
        {TimerRaBox2::A, "-5", 2, {"TRAPRE=INVALID_MAX", "Prescaler 0 to 255"}},
        {TimerRaBox2::A, "-0", 2, {"TRAPRE=NULL", "Prescaler 0 to 255"}},
        {TimerRaBox2::A, "+7", 2, {"TRAPRE=NULL", "Prescaler 0 to 255"}},
        {TimerRaBox2::A, "+300", 2, {"TRAPRE=INVALID_MAX", "Prescaler 0 to 255"}},
        {TimerRaBox2::B, "+12", 2, {"TRA=INVALID_MIN", "Counter 16 to 200"}},
        {TimerRaBox2::B, "H'20", 2, {"TRA=NULL", "Counter 16 to 200"}},
        {TimerRaBox2::B, "H'FF", 2, {"TRA=INVALID_MAX", "Counter 16 to 200"}},
        {TimerRaBox2::B, "", 2, {"TRA=INVALID_MIN", "Counter 16 to 200"}},
        {TimerRaBox2::B, "15", 2, {"TRA=INVALID_MIN", "Counter 16 to 200"}},
        {TimerRaBox2::B, "16", 2, {"TRA=16", "cnt mode 2"}},
        {TimerRaBox2::B, "200", 3, {"TRA=200", "cnt mode 3"}},
        {TimerRaBox2::B, "201", 4, {"TRA=INVALID_MAX", "Counter 16 to 200"}},
    };
    // Empty text reads as 0 before the form is checked. Box B, with a minimum of 16, therefore
    // reports INVALID_MIN, while box A, whose minimum is 0, passes the range and reports NULL.
    // Likewise "-0" and "H'20" lie in range and fail only on form.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeTimerRaComboEditbox2(test.box, test.text, fixture.Row(), test.mode),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\"";
    // Twenty characters give no statement at all, not a NULL marker.
    EXPECT_EQ(ComputeTimerRaComboEditbox2(TimerRaBox2::A, std::string(20, '1'), fixture.Row(), 2),
              RegisterStatements{});
}

// ---- Three-phase clock

TEST(TimerRValuesTest, ThreePhaseClockReadsClock2FirstAndFollowsItsSource)
{
    // A snapshot of a page that is not there.
    const ClockSnapshot noPage;
    // clock and clock2 are the two pages' snapshots, and hz is the count clock the three-phase
    // boxes use.
    const struct {
        ClockSnapshot clock;
        ClockSnapshot clock2;
        double hz;
    } cases[] = {
        {noPage, noPage, 125000},
        {ReadClockSnapshot(Lines{"clk=8000000"}, 1008), noPage, 8000000},
        {noPage, ReadClockSnapshot(Lines{"PLL=10", "clk=4000000"}, 1020), 20000000},
        {noPage, ReadClockSnapshot(Lines{"PLL=2", "clk=4000000"}, 1020), 8000000},
        {noPage, ReadClockSnapshot(Lines{"clk=10000000", "oscdiv=3"}, 1008), 3333333},
        {noPage, ReadClockSnapshot(Lines{"clk=10000000"}, 1008), 10000000},
        {noPage, ReadClockSnapshot(Lines{"clk=10000000", "oscdiv=0"}, 1008), 10000000},
        {noPage, ReadClockSnapshot(Lines{"clk=10000000", "oscdiv=4"}, 1009), 10000000},
        {noPage, ReadClockSnapshot(Lines{"clk=10000000.7"}, 1009), 10000000},
        {noPage, ReadClockSnapshot(Lines{"oscdiv=2"}, 1008), 62500},
        {ReadClockSnapshot(Lines{"clk=8000000"}, 0), ReadClockSnapshot(Lines{"clk=5000000"}, 0),
         5000000},
        // A clock divided below 1 Hz is 0: the boxes then mark their values.
        {noPage, ReadClockSnapshot(Lines{"clk=2", "oscdiv=3"}, 1008), 0},
    };
    // Clock2 wins whenever it is present, as 5 MHz beats the Clock page's 8 MHz. Without a clk
    // line it divides the 125,000 Hz default, so oscdiv=2 gives 62,500. Unlike
    // ApplyOscillatorDivision, source 1008 applies oscdiv here (10 MHz / 3 gives 3,333,333) and
    // 1009 does not. A clk of 10000000.7 is cut to whole Hz.
    for (const auto& test : cases)
        EXPECT_EQ(ThreePhaseTimerClock({test.clock, test.clock2}), test.hz) << test.hz;
}

// ---- Three-phase value boxes

TEST(TimerRValuesTest, ThreePhaseBox1TakesWholeCounts)
{
    // Cell 2 names the register, cell 3 is the comment when set, cells 5 and 6 are the limits, and
    // cell 7 is the hint for every marker.
    const RowFixture plain({{2, "TRDDF"}, {3, "Count set"}, {5, "0"}, {6, "255"}, {7, "0-255"}});
    // A minimum written with the "D'" prefix reads as 10, so 9 is too small.
    const RowFixture fromTen({{2, "TRDDF"}, {3, "Count set"}, {5, "D'10"}, {6, "255"}, {7, "bad"}});
    const struct {
        const RowFixture& row;
        const char* text;
        RegisterStatement statement;
    } cases[] = {
        {plain, "12", {"TRDDF=12", "Count set"}},
        {plain, " 007 ", {"TRDDF=7", "Count set"}},
        {plain, "255", {"TRDDF=255", "Count set"}},
        {plain, "1.5", {"TRDDF=NULL", "0-255"}},
        {plain, "", {"TRDDF=NULL", "0-255"}},
        {plain, "abc", {"TRDDF=NULL", "0-255"}},
        {plain, "300", {"TRDDF=INVALID_MAX", "0-255"}},
        {plain, "12345678901", {"TRDDF=INVALID_MAX", "0-255"}},
        {fromTen, "9", {"TRDDF=INVALID_MIN", "bad"}},
        {fromTen, "10", {"TRDDF=10", "Count set"}},
    };
    // Surrounding blanks and leading zeros are dropped from the value written: " 007 " becomes
    // TRDDF=7.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeThreePhaseComboEditbox1(test.text, test.row.Row()),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\"";
    // Eleven digits still report INVALID_MAX, while twenty characters give an empty list.
    EXPECT_EQ(ComputeThreePhaseComboEditbox1(std::string(20, '1'), plain.Row()),
              RegisterStatements{});
}

TEST(TimerRValuesTest, ThreePhaseBox2ConvertsMillisecondsToCounts)
{
    // Cells 0 and 1 are the box's name and unit, and they go into the hint.
    const RowFixture fixture({{0, "Dead time"},
                              {1, "ms"},
                              {2, "TRDDT"},
                              {3, "Dead time set"},
                              {5, "1"},
                              {6, "65535"},
                              {7, "Out of range"}});
    // The hint shows the count limits as times with three decimals. At 20 MHz, 1 count is 0.00005
    // ms, shown as 0.000, and 65535 counts are 3.27675 ms, shown as 3.277.
    const std::string hint = "Out of range. 0.000ms <= Dead time <= 3.277ms";
    const struct {
        const char* text;
        double hz;
        RegisterStatement statement;
    } cases[] = {
        {"1", 20000000, {"TRDDT=20000", "Dead time set"}},
        // The limits themselves are inside.
        {"0.00005", 20000000, {"TRDDT=1", "Dead time set"}},
        {"3.27675", 20000000, {"TRDDT=65535", "Dead time set"}},
        {"3.2768", 20000000, {"TRDDT=INVALID_MAX", hint}},
        {"0", 20000000, {"TRDDT=INVALID_MIN", hint}},
        {"", 20000000, {"TRDDT=NULL", hint}},
        {"1.2.3", 20000000, {"TRDDT=NULL", hint}},
        {"abc", 20000000, {"TRDDT=NULL", hint}},
        {"2", 125000, {"TRDDT=250", "Dead time set"}},
        // No clock: no limits to show and nothing to count.
        {"1", 0, {"TRDDT=NULL", "Out of range"}},
    };
    // 1 ms at 20 MHz is 20,000 counts with nothing subtracted, unlike box 4. At 125,000 Hz, 2 ms
    // is 250 counts. A clock of 0 gives NULL with cell 7 alone.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeThreePhaseComboEditbox2(test.text, fixture.Row(), test.hz),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\" at " << test.hz;
}

TEST(TimerRValuesTest, ThreePhaseBox3WritesTheCountAndItsSecondRegister)
{
    // Cells 7 to 9 are the registers of boxes A to C, and cells 10 to 12 their second registers.
    // Cells 13 to 18 are their comments, cells 20 to 25 their limit pairs (1 to 65535, 0 to 100,
    // 10 to 20), and cell 26 the hint.
    const RowFixture fixture(
        {{1, "U phase"}, {3, "V phase"},      {5, "W phase"},  {7, "TRDGRB0"},  {8, "TRDGRA1"},
         {9, "TRDGRB1"}, {10, "TRDGRD0"},     {11, "TRDGRC1"}, {12, "TRDGRD1"}, {13, "B0 set"},
         {14, "A1 set"}, {15, "B1 set"},      {16, "D0 set"},  {17, "C1 set"},  {18, "D1 set"},
         {20, "1"},      {21, "65535"},       {22, "0"},       {23, "100"},     {24, "10"},
         {25, "20"},     {26, "Out of range"}});
    // No scale buttons checked: the text is taken as a count.
    const ThreePhaseButtons none;
    // Button 1068 alone makes the second register 0.
    const ThreePhaseButtons zero{.button1068 = true};
    // With 1062 and 1070 the text is milliseconds at half the clock: 1 ms at 20 MHz is 10,000
    // counts, written to both registers.
    const ThreePhaseButtons half{.button1062 = true, .button1070 = true};
    // With 1064 and 1070 the full clock counts: 1 ms is 20,000, and 3.27675 ms is 65,535.
    const ThreePhaseButtons full{.button1064 = true, .button1070 = true};
    const ThreePhaseBox3 A = ThreePhaseBox3::A;
    const struct {
        ThreePhaseBox3 box;
        const char* text;
        double hz;
        const ThreePhaseButtons& buttons;
        RegisterStatements statements;
    } cases[] = {
        // Without a scale the box takes counts; the second register stays a bare name.
        {A, "100", 20000000, none, {{"TRDGRB0=100", "B0 set"}, {"TRDGRD0", "D0 set"}}},
        {A, "100", 20000000, zero, {{"TRDGRB0=100", "B0 set"}, {"TRDGRD0=0", "D0 set"}}},
        {A, "1", 20000000, half, {{"TRDGRB0=10000", "B0 set"}, {"TRDGRD0=10000", "D0 set"}}},
        {A, "1", 20000000, full, {{"TRDGRB0=20000", "B0 set"}, {"TRDGRD0=20000", "D0 set"}}},
        {A, "3.27675", 20000000, full, {{"TRDGRB0=65535", "B0 set"}, {"TRDGRD0=65535", "D0 set"}}},
        // Markers go to both registers.
        {A,
         "",
         20000000,
         none,
         {{"TRDGRB0=INVALID_MIN", "Out of range"}, {"TRDGRD0=INVALID_MIN", "Out of range"}}},
        {A,
         "70000",
         20000000,
         none,
         {{"TRDGRB0=INVALID_MAX", "Out of range"}, {"TRDGRD0=INVALID_MAX", "Out of range"}}},
        {A,
         "abc",
         20000000,
         none,
         {{"TRDGRB0=NULL", "Out of range"}, {"TRDGRD0=NULL", "Out of range"}}},
        {A,
         "-1",
         20000000,
         none,
         {{"TRDGRB0=NULL", "Out of range"}, {"TRDGRD0=NULL", "Out of range"}}},
        {A,
         "99999x",
         20000000,
         none,
         {{"TRDGRB0=NULL", "Out of range"}, {"TRDGRD0=NULL", "Out of range"}}},
        {A,
         "1.2.3",
         20000000,
         none,
         {{"TRDGRB0=NULL", "Out of range"}, {"TRDGRD0=NULL", "Out of range"}}},
        {A, "1", 0, full, {{"TRDGRB0=NULL", "Out of range"}, {"TRDGRD0=NULL", "Out of range"}}},
        // Boxes 3B and 3C read their own columns.
        {ThreePhaseBox3::B,
         "0",
         20000000,
         zero,
         {{"TRDGRA1=0", "A1 set"}, {"TRDGRC1=0", "C1 set"}}},
        {ThreePhaseBox3::B,
         "101",
         20000000,
         zero,
         {{"TRDGRA1=INVALID_MAX", "Out of range"}, {"TRDGRC1=INVALID_MAX", "Out of range"}}},
        {ThreePhaseBox3::C,
         "9",
         20000000,
         zero,
         {{"TRDGRB1=INVALID_MIN", "Out of range"}, {"TRDGRD1=INVALID_MIN", "Out of range"}}},
        {ThreePhaseBox3::C,
         "20",
         20000000,
         zero,
         {{"TRDGRB1=20", "B1 set"}, {"TRDGRD1=0", "D1 set"}}},
    };
    // Empty text reads as 0 and fails box A's minimum of 1, whereas "-1" and "99999x" are
    // malformed. A clock of 0 with a scale gives NULL for both registers.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeThreePhaseComboEditbox3(test.box, test.text, fixture.Row(), test.hz,
                                                 test.buttons),
                  test.statements)
            << "\"" << test.text << "\"";
}

TEST(TimerRValuesTest, ThreePhaseBox4CountsOneLessAndNeverFoldsANegativeCount)
{
    const RowFixture fixture({{0, "Carrier"},
                              {1, "ms"},
                              {2, "TRDGRA0"},
                              {3, "Carrier set"},
                              {5, "1"},
                              {6, "65535"},
                              {7, "Out of range"}});
    // The same row with a minimum of -1: a time of 0 would fall inside it as a count of -1, yet it
    // still reports INVALID_MIN.
    const RowFixture fromMinusOne({{0, "Carrier"},
                                   {1, "ms"},
                                   {2, "TRDGRA0"},
                                   {3, "Carrier set"},
                                   {5, "-1"},
                                   {6, "65535"},
                                   {7, "Out of range"}});
    // Unlike box 2's hint, both bounds here are exclusive.
    const std::string hint = "Out of range. 0.000ms < Carrier < 3.277ms";
    // Box 4 reads button 1062 or 1064 alone, without 1070.
    const ThreePhaseButtons none;
    const ThreePhaseButtons half{.button1062 = true};
    const ThreePhaseButtons full{.button1064 = true};
    const struct {
        const RowFixture& row;
        const char* text;
        const ThreePhaseButtons& buttons;
        RegisterStatement statement;
    } cases[] = {
        {fixture, "1", full, {"TRDGRA0=19999", "Carrier set"}},
        {fixture, "1", half, {"TRDGRA0=9999", "Carrier set"}},
        {fixture, "100", none, {"TRDGRA0=100", "Carrier set"}},
        {fixture, "3.2768", full, {"TRDGRA0=65535", "Carrier set"}},
        {fixture, "3.2769", full, {"TRDGRA0=INVALID_MAX", hint}},
        {fixture, "0.00001", full, {"TRDGRA0=INVALID_MIN", hint}},
        {fixture, "", full, {"TRDGRA0=NULL", hint}},
        {fixture, "x", full, {"TRDGRA0=NULL", hint}},
        // A time of 0 would count -1.
        {fromMinusOne, "0", full, {"TRDGRA0=INVALID_MIN", hint}},
    };
    // With a scale the count is one less than the time's counts: 1 ms at full 20 MHz is 19,999, at
    // half clock 9,999. 3.2768 ms is 65,536 counts less one, 65,535, and 3.2769 ms overflows.
    // Without a scale, "100" is written as it stands.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeThreePhaseComboEditbox4(test.text, test.row.Row(), 20000000, test.buttons),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\"";
    // A clock of 0 gives NULL with the bare cell 7 hint.
    EXPECT_EQ(ComputeThreePhaseComboEditbox4("1", fixture.Row(), 0, full),
              (RegisterStatements{{"TRDGRA0=NULL", "Out of range"}}));
}

TEST(TimerRValuesTest, ThreePhaseBox3RuleJoinsTheTextsOfTheEnabledBoxes)
{
    // The three box texts are joined for the rule, skipping the disabled boxes.
    const Lines xyz = {"X", "Y", "Z"};
    const struct {
        Lines texts;
        std::array<bool, 3> enabled;
        bool condition;
        const char* result;
    } cases[] = {
        {xyz, {true, true, true}, false, "X\n\tY\n\tZ"},
        {xyz, {true, false, true}, false, "X\n\tZ"},
        {xyz, {true, true, true}, true, "X\n\tY\n\tZ\n"},
        {xyz, {false, true, false}, false, "\tY\n"},
        {xyz, {false, false, false}, false, ""},
        {{"X"}, {true, true, true}, false, "X\n\t\n\t"},
    };
    // With all three enabled, condition only adds a final newline. Texts missing from the list
    // read as empty, as the {"X"} case shows.
    for (const auto& test : cases)
        EXPECT_EQ(ThreePhaseBox3RuleText(test.texts, test.enabled, test.condition), test.result)
            << test.result;
}

// ---- idb bytes

TEST(TimerRValuesTest, IdbByteAppliesTheOperationToTheRunningValue)
{
    // running is the byte so far, operation applies one operator and hexadecimal operand to it,
    // and cell is the running value written back.
    const struct {
        const char* running;
        const char* operation;
        const char* cell;
        const char* statement;
    } cases[] = {
        {"idb0=0x00", "idb0=|01", "idb0=0x01", "idb0=0x01"},
        {"idb0=0x00", "idb0=^01", "idb0=0x00", "idb0=0x00"},
        {"idb0=0x03", "idb0=^01", "idb0=0x02", "idb0=0x02"},
        {"idb0=0x03", "idb0=^04", "idb0=0x07", "idb0=0x07"},
        {"idb1=0x03", "idb1=&3c", "idb1=0x3C", "idb1=0x3C"},
        {"idb1=3", "idb1=|80", "idb1=0x83", "idb1=0x83"},
        // A byte register holds no more than 0xFF.
        {"idb0=0xF0", "idb0=|F00", "idb0=0xFF0", "idb0=INVALID_MAX"},
    };
    // The running value may be written without "0x" ("idb1=3"), and the result is written in
    // upper-case hexadecimal after "0x".
    for (const auto& test : cases) {
        const std::optional<IdbComposition> composition =
            ComposeIdbByte(test.running, test.operation, "Output levels");
        // ASSERT stops this case before the composition is dereferenced, since it may be empty.
        ASSERT_TRUE(composition) << test.operation;
        EXPECT_EQ(composition->runningCell, test.cell);
        EXPECT_EQ(composition->statement, (RegisterStatement{test.statement, "Output levels"}));
    }
    // nullopt comes back when a side lacks its name or its "=", or when the operation has no
    // operand.
    for (const auto& [running, operation] :
         {std::pair{"idb0", "idb0=|01"}, std::pair{"=0x00", "idb0=|01"},
          std::pair{"idb0=0x00", "|01"}, std::pair{"idb0=0x00", "idb0="}})
        EXPECT_EQ(ComposeIdbByte(running, operation, ""), std::nullopt) << running << operation;
}

// ---- Timer RE

// The time boxes write the decimal digits typed as the two BCD digits of their byte register;
// any other character makes no time, whatever its leading digits read.
TEST(TimerRValuesTest, TimerReTimeBoxesTakeDecimalDigitsAndWriteThemAsBcd)
{
    // Cells are laid out as in the other boxes: 2 is the register, 3 the comment when set, 5 and 6
    // the limits, 7 the hint.
    const RowFixture seconds(
        {{0, "Seconds"}, {2, "TRESEC"}, {3, "Seconds set"}, {5, "0"}, {6, "59"}, {7, "0 to 59"}});
    // The minimum H'10 reads as 16 and is compared with the decimal value typed, so 15 is too
    // small and 16 is written 0x16.
    const RowFixture fromSixteen({{2, "TRESEC"}, {3, "ok"}, {5, "H'10"}, {6, "59"}, {7, "bad"}});
    // A database that allows more than a byte of two BCD digits holds.
    const RowFixture wide({{2, "TRESEC"}, {3, "ok"}, {5, "0"}, {6, "255"}, {7, "bad"}});
    // Box 4 reads its text as hexadecimal: "100" is 256, above H'FF.
    const RowFixture compare({{2, "TRECMP"}, {3, "ok"}, {5, "0"}, {6, "H'FF"}, {7, "bad"}});
    // box is the box number passed to ComputeTimerReComboEditbox. Boxes 1 and 2 take decimal
    // digits, and box 4 hexadecimal.
    const struct {
        int box;
        const RowFixture& row;
        const char* text;
        RegisterStatement statement;
    } cases[] = {
        {1, seconds, "59", {"TRESEC=0x59", "Seconds set"}},
        {1, seconds, " 12 ", {"TRESEC=0x12", "Seconds set"}},
        {2, seconds, "0", {"TRESEC=0x0", "Seconds set"}},
        {2, seconds, "007", {"TRESEC=0x007", "Seconds set"}},
        {1, seconds, "60", {"TRESEC=INVALID_MAX", "0 to 59"}},
        {1, seconds, "99999999999", {"TRESEC=INVALID_MAX", "0 to 59"}},
        {1, seconds, "", {"TRESEC=NULL", "0 to 59"}},
        {1, seconds, "  ", {"TRESEC=NULL", "0 to 59"}},
        // Read up to their first other character, these passed as 15, 1, 5, 0 and 1; written
        // behind "0x" they were no time (0x15F truncates to 0x5F, 0x1F is no BCD byte).
        {1, seconds, "15F", {"TRESEC=NULL", "0 to 59"}},
        {2, seconds, "1F", {"TRESEC=NULL", "0 to 59"}},
        {2, seconds, "5f", {"TRESEC=NULL", "0 to 59"}},
        {1, seconds, "0b101", {"TRESEC=NULL", "0 to 59"}},
        {2, seconds, "1e1", {"TRESEC=NULL", "0 to 59"}},
        {1, seconds, "1FFFFFFFFF", {"TRESEC=NULL", "0 to 59"}},
        {1, seconds, "0x12", {"TRESEC=NULL", "0 to 59"}},
        {1, seconds, "H'10", {"TRESEC=NULL", "0 to 59"}},
        {1, seconds, "D'10", {"TRESEC=NULL", "0 to 59"}},
        {1, seconds, "+5", {"TRESEC=NULL", "0 to 59"}},
        {1, seconds, "-5", {"TRESEC=NULL", "0 to 59"}},
        {1, seconds, "1.5", {"TRESEC=NULL", "0 to 59"}},
        {1, seconds, "1 2", {"TRESEC=NULL", "0 to 59"}},
        {1, fromSixteen, "15", {"TRESEC=INVALID_MIN", "bad"}},
        {1, fromSixteen, "16", {"TRESEC=0x16", "ok"}},
        {1, wide, "99", {"TRESEC=0x99", "ok"}},
        {1, wide, "100", {"TRESEC=INVALID_MAX", "bad"}},
        // The compare box takes hexadecimal digits.
        {4, compare, "FF", {"TRECMP=0xFF", "ok"}},
        {4, compare, "ff", {"TRECMP=0xff", "ok"}},
        {4, compare, "100", {"TRECMP=INVALID_MAX", "bad"}},
        {4, compare, "FFFFFFFFF", {"TRECMP=INVALID_MAX", "bad"}},
    };
    // The digits are written as typed, leading zeros and lower case included: "007" becomes 0x007
    // and "ff" becomes 0xff. On the wide row, 99 passes but 100 reports INVALID_MAX, though the
    // row's maximum is 255.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeTimerReComboEditbox(test.box, test.text, test.row.Row()),
                  RegisterStatements{test.statement})
            << test.box << " \"" << test.text << "\"";
    // Twenty characters give an empty list for the time boxes too.
    EXPECT_EQ(ComputeTimerReComboEditbox(1, std::string(20, '1'), seconds.Row()),
              RegisterStatements{});
}

TEST(TimerRValuesTest, TimerReBox3FollowsRadiobox4AndTheHourMode)
{
    // Cells 5 and 6 and cells 7 and 8 are two limit pairs, and cells 9 and 10 their hints. The
    // state chooses which pair and hint apply.
    const RowFixture hours({{2, "TREHR"},
                            {3, "Hours set"},
                            {5, "1"},
                            {6, "12"},
                            {7, "0"},
                            {8, "23"},
                            {9, "24-hour range"},
                            {10, "12-hour range"}});
    // The state carries the two radio buttons 1076 and 1077 and the TRECR1 flag that HasTrecr1Zero
    // finds.
    const struct {
        TimerReBox3State state;
        const char* text;
        RegisterStatement statement;
    } cases[] = {
        {{.checked1076 = true}, "12", {"TREHR=0x12", "Hours set"}},
        {{.checked1076 = true}, "0", {"TREHR=INVALID_MIN", "12-hour range"}},
        {{.checked1076 = true, .trecr1Zero = true}, "0", {"TREHR=INVALID_MIN", "24-hour range"}},
        {{.checked1077 = true}, "23", {"TREHR=0x23", "Hours set"}},
        {{.checked1077 = true, .trecr1Zero = true}, "24", {"TREHR=INVALID_MAX", "24-hour range"}},
        {{}, "0", {"TREHR=0x0", "Hours set"}},
        {{}, "1", {"TREHR=INVALID_MAX", "12-hour range"}},
    };
    // Box 3 takes the extra state argument that the other Timer RE boxes leave out.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeTimerReComboEditbox(3, test.text, hours.Row(), test.state),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\"";

    // Only the lower-case "h12_h24_trecr1=0" line counts: the same line in capitals, or with value
    // 1, does not.
    EXPECT_TRUE(HasTrecr1Zero(Lines{"TRECR1=1", "h12_h24_trecr1=0"}));
    EXPECT_FALSE(HasTrecr1Zero(Lines{"H12_H24_TRECR1=0"}));
    EXPECT_FALSE(HasTrecr1Zero(Lines{"h12_h24_trecr1=1"}));
}

// ---- Timer RF

TEST(TimerRValuesTest, TimerRfFirstBoxTakesValuesFromMinUpToButNotMax)
{
    // The maximum cell is exclusive here: with 256 in cell 6, 255 passes and 256 reports
    // INVALID_MAX.
    const RowFixture fixture(
        {{2, "TRFCNT"}, {3, "Count set"}, {5, "0"}, {6, "256"}, {7, "0 to 255"}});
    // A minimum of 5 makes 4 too small, with the row's own hint.
    const RowFixture fromFive({{2, "TRFCNT"}, {3, "Count set"}, {5, "5"}, {6, "256"}, {7, "bad"}});
    const struct {
        const RowFixture& row;
        const char* text;
        RegisterStatement statement;
    } cases[] = {
        {fixture, "255", {"TRFCNT=255", "Count set"}},
        {fixture, "0", {"TRFCNT=0", "Count set"}},
        {fixture, " 12 ", {"TRFCNT=12", "Count set"}},
        {fixture, "256", {"TRFCNT=INVALID_MAX", "0 to 255"}},
        {fixture, "", {"TRFCNT=NULL", "0 to 255"}},
        {fixture, "1a", {"TRFCNT=NULL", "0 to 255"}},
        {fixture, "-1", {"TRFCNT=NULL", "0 to 255"}},
        {fromFive, "4", {"TRFCNT=INVALID_MIN", "bad"}},
    };
    // Unlike Timer RA, where a minus reads as the two's complement and goes over the maximum, "-1"
    // here reports NULL.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeTimerRfComboEditbox1(test.text, test.row.Row()),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\"";
    // Twenty characters give an empty list here too.
    EXPECT_EQ(ComputeTimerRfComboEditbox1(std::string(20, '1'), fixture.Row()),
              RegisterStatements{});
}

TEST(TimerRValuesTest, TimerRfSecondBoxLiesAboveTheFirstBoxValue)
{
    // The hint is built as cell 7, then the first box's value as an exclusive lower bound and the
    // maximum as an inclusive upper bound.
    const RowFixture fixture(
        {{2, "TRFCMP"}, {3, "Compare set"}, {5, "0"}, {6, "1000"}, {7, "Compare"}});
    // A 32-bit maximum, to show that values above the signed range are still compared as unsigned.
    const RowFixture wide(
        {{2, "TRFCMP"}, {3, "Compare set"}, {5, "0"}, {6, "4294967295"}, {7, "Compare"}});
    const struct {
        const RowFixture& row;
        const char* text;
        const char* first;
        RegisterStatement statement;
    } cases[] = {
        {fixture, "100", "100", {"TRFCMP=INVALID_MIN", "Compare, 100 < Value <= 1000"}},
        {fixture, "101", "100", {"TRFCMP=101", "Compare set"}},
        {fixture, "1000", "100", {"TRFCMP=1000", "Compare set"}},
        {fixture, "1001", "100", {"TRFCMP=INVALID_MAX", "Compare, 100 < Value <= 1000"}},
        {fixture, "", "100", {"TRFCMP=NULL", "Compare, 100 < Value <= 1000"}},
        // The first value counts only inside [min, max); its leading digits count.
        {fixture, "0", "2000", {"TRFCMP=INVALID_MIN", "Compare, 0 < Value <= 1000"}},
        {fixture, "1", "1000", {"TRFCMP=1", "Compare set"}},
        {fixture, "12", "12a", {"TRFCMP=INVALID_MIN", "Compare, 12 < Value <= 1000"}},
        // The first text is read as the 32-bit conversion reads it: a sign counts.
        {fixture, "12", "+12", {"TRFCMP=INVALID_MIN", "Compare, 12 < Value <= 1000"}},
        {fixture, "12", " -5", {"TRFCMP=12", "Compare set"}},
        // Unsigned throughout.
        {wide, "3000000001", "3000000000", {"TRFCMP=3000000001", "Compare set"}},
        {wide,
         "12345678901",
         "3000000000",
         {"TRFCMP=INVALID_MAX", "Compare, 3000000000 < Value <= 4294967295"}},
    };
    // When the first text lies outside [min, max), the row's minimum takes its place as the lower
    // bound. With first "2000", 0 is then too small; " -5" falls back to 0, so 12 passes.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeTimerRfComboEditbox2(test.text, test.first, test.row.Row()),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\" after \"" << test.first << "\"";
    // The first text's length does not matter here; twenty characters of the box's own text give
    // an empty list.
    EXPECT_EQ(ComputeTimerRfComboEditbox2(std::string(20, '1'), "1", fixture.Row()),
              RegisterStatements{});
}

} // namespace

// ---- Timer RC

namespace {

// Float, as TimerRcCountHz returns a float frequency.
constexpr float k20MHz = 20000000.0f;

// A time box row with the counts 0 to 65535.
RowFixture TimeRow(const char* name)
{
    // Cell 0 names the box, cell 2 the register, cell 3 the comment when set, cells 5 and 6 the
    // count limits, and cell 7 the start of every hint.
    return RowFixture(
        {{0, "Time"}, {2, name}, {3, "//count"}, {5, "0"}, {6, "65535"}, {7, "//out of range"}});
}

} // namespace

TEST(TimerRValuesTest, TimerRcSourceClockDividesByTheOscdivOfTheFirstPageWith1016Checked)
{
    // A Clock page without clk falls to 125,000 Hz and does not read Clock2's clk. An oscdiv comes
    // from the first page with 1016 checked: under the Clock page's 20 MHz with 1008 checked,
    // Clock2's oscdiv=2 gives 10 MHz.
    const struct {
        const char* what;
        ClockPages clocks;
        double hz;
    } cases[] = {
        {"no clock page", {}, 125000},
        {"the Clock page's clk", ClockPageWith({"clk=20000000", "oscdiv=4"}), 20000000},
        {"its oscdiv while 1016 is checked, not truncated",
         {ReadClockSnapshot(Lines{"clk=10000000", "oscdiv=3"}, 1016), {}},
         10000000.0 / 3},
        {"the Clock page without clk does not read the Clock2 page's",
         {ReadClockSnapshot(Lines{"SRC=0"}, 0), ReadClockSnapshot(Lines{"clk=8000000"}, 0)},
         125000},
        {"the Clock2 page's oscdiv under the Clock page's clk",
         {ReadClockSnapshot(Lines{"clk=20000000", "oscdiv=4"}, 1008),
          ReadClockSnapshot(Lines{"oscdiv=2"}, 1016)},
         10000000},
        {"the Clock2 page alone", Clock2PageWith({"clk=8000000", "oscdiv=2"}, 1016), 4000000},
        {"an oscdiv of 0 divides by nothing", Clock2PageWith({"clk=8000000", "oscdiv=0"}, 1016),
         8000000},
    };
    // EXPECT_DOUBLE_EQ here: unlike ApplyOscillatorDivision and TimerRdSourceClockHz, 10 MHz / 3
    // is kept as 3,333,333.33.
    for (const auto& test : cases)
        EXPECT_DOUBLE_EQ(TimerRcSourceClockHz(test.clocks), test.hz) << test.what;
}

TEST(TimerRValuesTest, TimerRcCountSourceDividesTheSourceClockOrIsFortyMegahertz)
{
    // A source that is no positive divider and not "40M" in either case gives nullopt, as does no
    // source with a clock of 0. "40M" stands for 40 MHz even at a clock of 0.
    const struct {
        std::optional<std::string> source;
        double clock;
        std::optional<float> hz;
    } cases[] = {
        {std::nullopt, 20000000, 20000000.0f}, {"8", 20000000, 2500000.0f},
        {"40M", 125000, 40000000.0f},          {"40m", 0, 40000000.0f},
        {"0", 20000000, std::nullopt},         {"f8", 20000000, std::nullopt},
        {"", 20000000, std::nullopt},          {std::nullopt, 0, std::nullopt},
    };
    // source is the count source text, and clock is what TimerRcSourceClockHz gives.
    for (const auto& test : cases)
        EXPECT_EQ(TimerRcCountHz(test.source, test.clock), test.hz)
            << test.source.value_or("(none)") << " " << test.clock;
}

TEST(TimerRValuesTest, TimerRcTimesAndCountsConvertInWholeMicroseconds)
{
    // A count n stands for n + 1 counts of time: count 0 at 20 MHz is 0.00005 ms, shown as 0.000.
    EXPECT_EQ(FormatFixed(TimeOfCount(0, k20MHz), 3), "0.000");
    // 65,536 counts at 20 MHz are 3.2768 ms, shown as 3.277; at 40 MHz they are 1.6384 ms.
    EXPECT_EQ(FormatFixed(TimeOfCount(65535, k20MHz), 3), "3.277");
    EXPECT_EQ(FormatFixed(TimeOfCount(65535, 40000000.0f), 3), "1.638");
    // Count 9 at 1 MHz is 10 us, shown as 0.010.
    EXPECT_EQ(FormatFixed(TimeOfCount(9, 1000000.0f), 3), "0.010");
    // A time's count is its counts less one: 1 ms at 20 MHz is 20,000 - 1.
    EXPECT_EQ(CountOfTime(1.0f, k20MHz), 19999);
    // 3.277 ms is 65,540 - 1, past the 16-bit range. Callers check the limits themselves.
    EXPECT_EQ(CountOfTime(3.277f, k20MHz), 65539);
    // A time of 0 gives count 0, not -1.
    EXPECT_EQ(CountOfTime(0.0f, k20MHz), 0);
    EXPECT_EQ(CountOfTime(0.1f, k20MHz), 1999);
}

TEST(TimerRValuesTest, TimerRcPeriodCountsATimeWithinBothShownBounds)
{
    const RowFixture fixture = TimeRow("TRCGRA");
    // The largest count's time shows as 3.277, whose count 65539 does not fit the register:
    // the hint ends at the largest count's own time, and every time whose count fits is
    // taken, one just past the hint's figure too.
    const std::string hint = "//out of range, 0.000 <= Value <= 3.2768";
    // 3.276 ms is 65,520 counts less one, 65,519. "." reads as 0, while "1,5" and "-1" are
    // malformed.
    const struct {
        const char* text;
        RegisterStatement statement;
    } cases[] = {
        {"1.000", {"TRCGRA=19999", "//count"}},
        {" 1 ", {"TRCGRA=19999", "//count"}},
        {"3.276", {"TRCGRA=65519", "//count"}},
        {"3.2765", {"TRCGRA=65529", "//count"}},
        {"3.2768", {"TRCGRA=65535", "//count"}},
        {"3.27682", {"TRCGRA=65535", "//count"}},
        {"3.27683", {"TRCGRA=INVALID_MAX", hint}},
        {"3.277", {"TRCGRA=INVALID_MAX", hint}},
        {"3.278", {"TRCGRA=INVALID_MAX", hint}},
        {"0", {"TRCGRA=0", "//count"}},
        {".", {"TRCGRA=0", "//count"}},
        {"1.2.3", {"TRCGRA=NULL", hint}},
        {"1,5", {"TRCGRA=NULL", hint}},
        {"", {"TRCGRA=NULL", hint}},
        {"-1", {"TRCGRA=NULL", hint}},
        {"5x", {"TRCGRA=NULL", hint}},
    };
    // Every case shares the row and the 20 MHz clock, so only the text varies.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeTimerRcPeriod(test.text, fixture.Row(), k20MHz),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\"";
    // Twenty characters give an empty list here too.
    EXPECT_EQ(ComputeTimerRcPeriod(std::string(20, '1'), fixture.Row(), k20MHz),
              RegisterStatements{});
    // With no count frequency, as TimerRcCountHz gives for a bad divider, nothing is counted: NULL
    // with the bare cell 7 hint.
    EXPECT_EQ(ComputeTimerRcPeriod("1.000", fixture.Row(), std::nullopt),
              (RegisterStatements{{"TRCGRA=NULL", "//out of range"}}));
    // At 40 MHz, 1 ms is 40,000 counts less one.
    EXPECT_EQ(ComputeTimerRcPeriod("1.000", fixture.Row(), 40000000.0f),
              (RegisterStatements{{"TRCGRA=39999", "//count"}}));
}

TEST(TimerRValuesTest, TimerRcTimesStayBelowThePeriodOrTheirLargestTime)
{
    // The period is passed as text, as the period box shows it, and becomes an exclusive upper
    // bound.
    const RowFixture fixture = TimeRow("TRCGRB");
    const struct {
        const char* text;
        const char* period;
        RegisterStatement statement;
    } cases[] = {
        {"0.5", "1.000", {"TRCGRB=9999", "//count"}},
        {"0.999", "1.000", {"TRCGRB=19979", "//count"}},
        {"1.000", "1.000", {"TRCGRB=INVALID_MAX", "//out of range, 0.000 <= Value < 1.000"}},
        {"1..", "1.000", {"TRCGRB=NULL", "//out of range, 0.000 <= Value < 1.000"}},
        // A period outside the box's own times: the largest time bounds it, excluded.
        {"3.276", "5", {"TRCGRB=65519", "//count"}},
        {"3.2765", "5", {"TRCGRB=65529", "//count"}},
        {"3.277", "5", {"TRCGRB=INVALID_MAX", "//out of range, 0.000 <= Value <= 3.2768"}},
        {"0", "", {"TRCGRB=INVALID_MAX", "//out of range, 0.000 <= Value < 0.000"}},
    };
    // 0.999 ms is 19,980 counts less one. A time equal to the period reports INVALID_MAX. An empty
    // period reads as 0, so even 0 is out of range.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeTimerRcTime(test.text, test.period, fixture.Row(), k20MHz),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\" period \"" << test.period << "\"";
}

TEST(TimerRValuesTest, TimerRcPwmTimeFollowsTheWaitTimeUpToThePeriod)
{
    // The written count covers the wait and the PWM time together.
    const RowFixture fixture = TimeRow("TRCGRD");
    const struct {
        const char* text;
        const char* wait;
        const char* period;
        RegisterStatement statement;
    } cases[] = {
        {"0.2", "0.1", "1.000", {"TRCGRD=5999", "//count"}},
        {"0.899", "0.1", "1.000", {"TRCGRD=19979", "//count"}},
        {"0.9", "0.1", "1.000", {"TRCGRD=INVALID_MAX", "//out of range, 0.000 <= Value < 0.900"}},
        {"0.2",
         "1.5",
         "1.000",
         {"TRCGRD=NULL", "//No valid Wait Time, 0.000 <= Value < (1.000 - Wait Time)"}},
        // A period beyond the box's times: the largest count's time bounds the wait.
        {"2.276", "1", "5", {"TRCGRD=65519", "//count"}},
        {"2.277", "1", "5", {"TRCGRD=INVALID_MAX", "//out of range, 0.000 <= Value <= 2.2768"}},
        {"0.2",
         "4",
         "5",
         {"TRCGRD=NULL", "//No valid Wait Time, 0.000 <= Value < (PWM Period - Wait Time)"}},
        {"x", "0.1", "1.000", {"TRCGRD=NULL", "//out of range, 0.000 <= Value < 0.900"}},
    };
    // 0.2 ms after a 0.1 ms wait is 0.3 ms, 6,000 counts less one, 5,999. The bound is the period
    // less the wait, 0.900. A wait above the period, or one that leaves no room under the largest
    // time, gives NULL with a wait hint.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeTimerRcPwmTime(test.text, test.wait, test.period, fixture.Row(), k20MHz),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\" wait \"" << test.wait << "\"";
}

TEST(TimerRValuesTest, TimerRcTimesBelowTheSmallestCountsTimeAreTooSmall)
{
    // Counts 99 to 65535 at 20 MHz: 100 counts are 5 us, the shown lower bound 0.005.
    const RowFixture fixture(
        {{0, "Time"}, {2, "TRCGR"}, {3, "//count"}, {5, "99"}, {6, "65535"}, {7, "//range"}});
    // The lower bound shown is the time of 100 counts, 0.005 ms, while the upper is the largest
    // count's time.
    const std::string periodHint = "//range, 0.005 <= Value <= 3.2768";
    const std::string timeHint = "//range, 0.005 <= Value < 1.000";
    // A missing or too-small wait gives this hint, with the period's figure.
    const std::string noWait = "//No valid Wait Time, 0.000 <= Value < (1.000 - Wait Time)";
    const struct {
        const char* what;
        RegisterStatements statements;
        RegisterStatement expected;
    } cases[] = {
        {"period at the shown lower bound",
         ComputeTimerRcPeriod("0.005", fixture.Row(), k20MHz),
         {"TRCGR=99", "//count"}},
        {"period below it",
         ComputeTimerRcPeriod("0.004", fixture.Row(), k20MHz),
         {"TRCGR=INVALID_MIN", periodHint}},
        {"period below it, not well formed",
         ComputeTimerRcPeriod("0.004.1", fixture.Row(), k20MHz),
         {"TRCGR=NULL", periodHint}},
        {"time below the lower bound",
         ComputeTimerRcTime("0.004", "1.000", fixture.Row(), k20MHz),
         {"TRCGR=INVALID_MIN", timeHint}},
        {"time at the lower bound",
         ComputeTimerRcTime("0.005", "1.000", fixture.Row(), k20MHz),
         {"TRCGR=99", "//count"}},
        {"a period below the box's times leaves it its largest time",
         ComputeTimerRcTime("2", "0.001", fixture.Row(), k20MHz),
         {"TRCGR=39999", "//count"}},
        {"a wait below the box's times",
         ComputeTimerRcPwmTime("0.1", "0.004", "1.000", fixture.Row(), k20MHz),
         {"TRCGR=NULL", noWait}},
        {"a wait above the box's smallest time: 199 counts, then the PWM time's 2000",
         ComputeTimerRcPwmTime("0.1", "0.01", "1.000", fixture.Row(), k20MHz),
         {"TRCGR=2199", "//count"}},
        {"the PWM time from 0 up to the period less the wait",
         ComputeTimerRcPwmTime("0.99", "0.01", "1.000", fixture.Row(), k20MHz),
         {"TRCGR=INVALID_MAX", "//range, 0.000 <= Value < 0.990"}},
        {"a PWM time of 0 is the wait count alone",
         ComputeTimerRcPwmTime("0", "0.01", "1.000", fixture.Row(), k20MHz),
         {"TRCGR=199", "//count"}},
    };
    // The statements are computed while the table is built, so each case lists its own call.
    for (const auto& test : cases)
        EXPECT_EQ(test.statements, RegisterStatements{test.expected}) << test.what;
}

TEST(TimerRValuesTest, TimerRcWholeNumbersAreTakenWithinTheirLimits)
{
    // The third argument is passed as true in every case here.
    const RowFixture fixture(
        {{0, "Count"}, {2, "TRCCNT"}, {3, "//count"}, {5, "0"}, {6, "9999"}, {7, "//bad"}});
    const struct {
        const char* text;
        RegisterStatement statement;
    } cases[] = {
        {"0012", {"TRCCNT=12", "//count"}},
        {"9999", {"TRCCNT=9999", "//count"}},
        {"10000", {"TRCCNT=INVALID_MAX", "//bad"}},
        {"12345678901", {"TRCCNT=INVALID_MAX", "//bad"}},
        {"12a", {"TRCCNT=NULL", "//bad"}},
        {"", {"TRCCNT=NULL", "//bad"}},
    };
    // Leading zeros are dropped ("0012" is written 12), and eleven digits report INVALID_MAX.
    for (const auto& test : cases)
        EXPECT_EQ(WholeNumberStatement(test.text, fixture.Row(), true),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\"";
}

// ---- Timer RD

TEST(TimerRValuesTest, TimerRdRegisterBoxesTakeHexadecimalDigitsWithinTheirLimits)
{
    // The maximum H'FFFF is read as 65,535, and the text is read as hexadecimal digits.
    const RowFixture wide(
        {{0, "CH0 Compare"}, {2, "TRDGRC0"}, {3, "ok"}, {5, "0"}, {6, "H'FFFF"}, {7, "bad"}});
    // The minimum D'16 reads as 16, so "F" (15) is too small and "10" (16) passes.
    const RowFixture narrow({{2, "TRDIER"}, {3, "ok"}, {5, "D'16"}, {6, "255"}, {7, "16 to 255"}});
    // A 32-bit maximum: eight F digits fit, nine digits don't.
    const RowFixture widest({{2, "TRDX"}, {3, "ok"}, {5, "0"}, {6, "4294967295"}, {7, "bad"}});
    const struct {
        const RowFixture& row;
        std::string text;
        RegisterStatement statement;
    } cases[] = {
        {wide, "1F", {"TRDGRC0=0x1F", "ok"}},
        {wide, "1f", {"TRDGRC0=0x1f", "ok"}},
        {wide, " 00A0 ", {"TRDGRC0=0x00A0", "ok"}},
        {wide, "FFFF", {"TRDGRC0=0xFFFF", "ok"}},
        {wide, "10000", {"TRDGRC0=INVALID_MAX", "bad"}},
        {wide, "H'1F", {"TRDGRC0=NULL", "bad"}},
        {wide, "D'31", {"TRDGRC0=NULL", "bad"}},
        {wide, "0x1F", {"TRDGRC0=NULL", "bad"}},
        {wide, "1 F", {"TRDGRC0=NULL", "bad"}},
        {wide, "-1", {"TRDGRC0=NULL", "bad"}},
        {wide, "1G", {"TRDGRC0=NULL", "bad"}},
        {wide, "", {"TRDGRC0=NULL", "bad"}},
        {wide, "   ", {"TRDGRC0=NULL", "bad"}},
        // Nineteen characters are still read.
        {wide, "0000000000000000001", {"TRDGRC0=0x0000000000000000001", "ok"}},
        {narrow, "F", {"TRDIER=INVALID_MIN", "16 to 255"}},
        {narrow, "10", {"TRDIER=0x10", "ok"}},
        {narrow, "FF", {"TRDIER=0xFF", "ok"}},
        {narrow, "100", {"TRDIER=INVALID_MAX", "16 to 255"}},
        {widest, "FFFFFFFF", {"TRDX=0xFFFFFFFF", "ok"}},
        // Nine digits need more than 32 bits whatever the maximum.
        {widest, "100000000", {"TRDX=INVALID_MAX", "bad"}},
        {widest, "FFFFFFFFFFFFFFFFF", {"TRDX=INVALID_MAX", "bad"}},
    };
    // The digits are written after "0x" as typed, with case and leading zeros kept and surrounding
    // blanks dropped. A prefix such as "H'", "D'" or "0x" makes the text malformed.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeTimerRdRegisterBox(test.text, test.row.Row()),
                  RegisterStatements{test.statement})
            << "\"" << test.text << "\"";
    // Twenty characters give an empty list here too.
    EXPECT_EQ(ComputeTimerRdRegisterBox(std::string(20, '1'), wide.Row()), RegisterStatements{});
    // A row with no register name in cell 2 gives no statement at all.
    EXPECT_EQ(ComputeTimerRdRegisterBox("1F", RowFixture({{3, "ok"}, {6, "255"}}).Row()),
              RegisterStatements{});
}

TEST(TimerRValuesTest, TimerRdTimesBecomeCountsOfTheChannelsCountSource)
{
    // Cells 5 and 6 are the time limits in ms, and cells 0 and 1 name the box and unit for the
    // hint.
    const RowFixture period({{0, "CH0 Period"},
                             {1, "ms"},
                             {2, "TRDGRA0"},
                             {3, "Period set"},
                             {5, "0.01"},
                             {6, "3"},
                             {7, "Out of range"}});
    // A minimum of 0, so the half-period cases can reach a count of 0.
    const RowFixture fromZero(
        {{2, "TRDGRA0"}, {3, "Period set"}, {5, "0"}, {6, "3"}, {7, "Out of range"}});
    const ClockPages noClock2;
    // Source 1008 leaves oscdiv unused: a divider of 8 gives 2.5 MHz, so 1 ms is 2,500 - 1 and 3
    // ms is 7,500 - 1.
    const ClockPages clock20M = Clock2PageWith({"clk=20000000", "oscdiv=3"}, 1008);
    // 1016 divides 20 MHz by 3. 1 ms is then 6,666.67 counts; less one, 6,665.67, rounding to
    // 6,666.
    const ClockPages divided = Clock2PageWith({"clk=20000000", "oscdiv=3"}, 1016);
    const ClockPages dividedNoOscdiv = Clock2PageWith({"clk=20000000"}, 1016);
    const ClockPages dividedZero = Clock2PageWith({"clk=20000000", "oscdiv=0"}, 1016);
    // No clk: 125,000 Hz divided by 5 is 25,000 Hz, so 1 ms is 25 - 1.
    const ClockPages noClk = Clock2PageWith({"oscdiv=5"}, 1016);
    const ClockPages onlyClockPage = ClockPageWith({"clk=20000000"});
    const std::optional<std::string> none;
    // divider is the channel's count source, and box20Text is box 20's hexadecimal text, used only
    // for half periods. The defaults of the last three fields let most cases list just five
    // values.
    const struct {
        const RowFixture& row;
        std::string text;
        std::optional<std::string> divider;
        const ClockPages& clocks;
        const char* value;
        bool halfPeriod = false;
        std::string box20Text = "";
        std::string hint = "Out of range";
    } cases[] = {
        {period, "1", "8", clock20M, "2499"},
        {period, " 1 ", "8", clock20M, "2499"},
        {period, "0.5", "40M", clock20M, "19999"},
        {period, "0.5", "40m", divided, "19999"},
        {period, "0.5", "0", clock20M, "19999"},
        {period, "0.5", "abc", clock20M, "19999"},
        {period, "0.5", "", clock20M, "19999"},
        // A width of 16 bits: 79,999 counts are no register value, the time limits aside; the
        // hint names the largest time whose count fits.
        {period, "2", "40M", clock20M, "INVALID_MAX", false, "",
         "Out of range, 0.01 <= Value <= 1.638"},
        {period, "1.638", "40M", clock20M, "65519"},
        {period, "1.639", "40M", clock20M, "INVALID_MAX", false, "",
         "Out of range, 0.01 <= Value <= 1.638"},
        {period, "3", "8", clock20M, "7499"},
        {period, "3.1", "8", clock20M, "INVALID_MAX"},
        {period, "0.01", "8", clock20M, "24"},
        {period, "0.005", "8", clock20M, "INVALID_MIN"},
        // A count below 0 is "NULL" before the lower limit.
        {period, "0.0001", "8", clock20M, "NULL"},
        // Without a count source the divider is 1.
        {period, "0.1", none, clock20M, "1999"},
        {period, "1", "1", divided, "6666"},
        {period, "1", "1", dividedNoOscdiv, "19999"},
        {period, "1", "1", dividedZero, "19999"},
        // 125,000 Hz without the Clock2 page, or without its "clk", divided still.
        {period, "1", "1", noClock2, "124"},
        {period, "1", "1", onlyClockPage, "124"},
        {period, "1", "1", noClk, "24"},
        {period, "1ms", "8", clock20M, "2499"},
        {period, "", "8", clock20M, "NULL"},
        {period, "abc", "8", clock20M, "NULL"},
        {period, ".", "8", clock20M, "NULL"},
        // Half periods with box 20's hexadecimal value.
        {period, "0.1", "1", clock20M, "1008", true, "0A"},
        {period, "0.1", "1", clock20M, "998", true, ""},
        {period, "0.1", "1", clock20M, "998", true, "G1"},
        // A count of 0, also one of 0.3, is a valid "0".
        {fromZero, "0", "1", clock20M, "0", true, "2"},
        {fromZero, "0.00003", "1", clock20M, "0", true, "2"},
        {fromZero, "0", "1", clock20M, "NULL", true, "1"},
    };
    // Per the cases, "0", "abc" and "" count as "40M" does: 0.5 ms is 20,000 counts less one. With
    // half periods, the cases fit half the counts less two plus box 20's value: 0.1 ms at 20 MHz
    // is 2,000 counts, 1,000 - 2 = 998, and "0A" adds 10 for 1,008. An unreadable "G1" adds
    // nothing.
    for (const auto& test : cases) {
        const TimerRdCountState state = {test.divider, test.clocks, test.halfPeriod,
                                         test.box20Text};
        // Any value starting with a digit is a count, and it gets "Period set"; markers get the
        // case's hint.
        const bool valid = test.value[0] >= '0' && test.value[0] <= '9';
        // Every case writes TRDGRA0, so only the value part varies.
        const RegisterStatement expected = {std::string("TRDGRA0=") + test.value,
                                            valid ? "Period set" : test.hint};
        EXPECT_EQ(ComputeTimerRdTimeBox(test.text, test.row.Row(), state),
                  RegisterStatements{expected})
            << "\"" << test.text << "\" " << test.divider.value_or("(none)");
    }
    // Twenty characters give an empty list here too; the state's fields are given in declaration
    // order.
    EXPECT_EQ(ComputeTimerRdTimeBox(std::string(20, '1'), period.Row(), {"8", clock20M, false, ""}),
              RegisterStatements{});
}

TEST(TimerRValuesTest, TimerRdBoxesReadTheirOwnChannelsCountSource)
{
    // Each pair is a box id and the line that holds its channel's divider.
    const std::pair<int, const char*> cases[] = {
        {9, "div0"},  {10, "div1"}, {11, "div0"}, {13, "div0"}, {14, "div1"}, {15, "div1"},
        {16, "div1"}, {17, "div0"}, {19, "div0"}, {21, "div0"}, {24, "div0"}};
    for (const auto& [box, line] : cases)
        EXPECT_STREQ(TimerRdDividerLine(box), line) << box;
    // Here 20 MHz / 3 is cut to whole Hz, 6,666,666, unlike the Timer RC clock.
    EXPECT_EQ(TimerRdSourceClockHz(Clock2PageWith({"clk=20000000", "oscdiv=3"}, 1016)), 6666666);
    EXPECT_EQ(TimerRdSourceClockHz(ClockPages{}), 125000);
}

TEST(TimerRValuesTest, TimerRdBox20ChecksItsHexadecimalValueAndWritesItsFixedLine)
{
    // Cell 3 holds a fixed statement that is written after the box's own, with cell 5 as its
    // comment. The limits and hint move to cells 7 to 9.
    const RowFixture dead({{0, "Dead time"},
                           {2, "TRDDF"},
                           {3, "TRDFCR=0x80"},
                           {4, "Dead time set"},
                           {5, "Fixed"},
                           {7, "0"},
                           {8, "255"},
                           {9, "0 to 255"}});
    // The limits are decimal while the text is hexadecimal: "13" is 19, below 20, and "14" is 20.
    const RowFixture fromTwenty({{2, "TRDDF"},
                                 {3, "TRDFCR=0x80"},
                                 {4, "ok"},
                                 {5, "Fixed"},
                                 {7, "20"},
                                 {8, "1E10"},
                                 {9, "bad"}});
    // Every case, markers included, ends with this fixed statement.
    const RegisterStatement fixed = {"TRDFCR=0x80", "Fixed"};
    const struct {
        const RowFixture& row;
        const char* text;
        RegisterStatement statement;
    } cases[] = {
        {dead, "0A", {"TRDDF=0x0A", "Dead time set"}},
        {dead, " ff ", {"TRDDF=0xff", "Dead time set"}},
        {dead, "0", {"TRDDF=0x0", "Dead time set"}},
        {dead, "100", {"TRDDF=INVALID_MAX", "0 to 255"}},
        {dead, "G1", {"TRDDF=NULL", "0 to 255"}},
        {dead, "1 F", {"TRDDF=NULL", "0 to 255"}},
        {dead, "", {"TRDDF=NULL", "0 to 255"}},
        {fromTwenty, "13", {"TRDDF=INVALID_MIN", "bad"}},
        {fromTwenty, "14", {"TRDDF=0x14", "ok"}},
        // Above 32 bits, whatever the limit.
        {fromTwenty, "100000000", {"TRDDF=INVALID_MAX", "bad"}},
    };
    // Case and blanks are handled as in the other hexadecimal boxes: " ff " is written as 0xff.
    for (const auto& test : cases)
        EXPECT_EQ(ComputeTimerRdComboEditbox20(test.text, test.row.Row()),
                  (RegisterStatements{test.statement, fixed}))
            << "\"" << test.text << "\"";
    // Twenty characters give an empty list, with no fixed statement either.
    EXPECT_EQ(ComputeTimerRdComboEditbox20(std::string(20, '1'), dead.Row()), RegisterStatements{});
}
