/*
 * Checks the value computations behind the timer pages: texts of times, counts, duties and
 * dividers become register statements, or markers such as INVALID_MIN, INVALID_MAX and NULL, each
 * with a comment taken from a definition row. Each test feeds a table of cases into one function
 * and compares a rendered result. Clock snapshots stand in for the Clock and Clock2 pages and
 * parameter lines for the settings the functions read, such as div= lines. Show folds an optional
 * statement into one string, so "nothing written" and "comment kept" can both be compared as text.
 */
#include "pages/timers/TimerValues.h"

#include "pages/timers/PwmValues.h"
#include "pages/timers/TimerA2Values.h"
#include "pages/timers/TimerAValues.h"
#include "pages/timers/TimerSValues.h"
#include "pages/timers/TimerXValues.h"
#include "support/ValueFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Renders a statement as "text | comment"; no statement reads "(unchanged)", and a statement
// without a comment reads "(kept)", meaning the existing comment is left as it was.
std::string Show(const std::optional<RegisterStatement>& statement)
{
    if (!statement)
        return "(unchanged)";
    return statement->text + " | " + statement->comment.value_or("(kept)");
}

// A clock page that is there.
ClockSnapshot PresentClock(int source, std::optional<double> clk, std::optional<double> oscdiv,
                           std::optional<double> pll)
{
    // Marks the snapshot present with the given source, clk, oscillator divisor and PLL factor; an
    // empty optional stands for a value the page lacks.
    return {true, source, clk, oscdiv, pll};
}

// ---- Numbers ----

TEST(TimerValuesTest, DutyBytesAreTheLowAndHighByteOfAFourteenBitCount)
{
    // The duty becomes a 14-bit count, percent × 16383 / 100 rounded to nearest; its low byte is
    // the value and its high byte goes into the inline PWM.PWDRU statement, each as two hex
    // digits. 10% gives 1638.3, count 1638 = 0x666, so low 0x66 and high 0x06. A count above 16383
    // after rounding gives no value.
    const struct {
        double percent;
        std::optional<std::string> value;
    } cases[] = {
        {100, "0xFF,PWM.PWDRU=0x3F"}, // 16383
        {50, "0x00,PWM.PWDRU=0x20"},  // 8191.5 rounds to 8192
        {25, "0x00,PWM.PWDRU=0x10"},  // 4095.75 rounds to 4096
        {10, "0x66,PWM.PWDRU=0x06"},  // 1638
        {2, "0x48,PWM.PWDRU=0x01"},   // 328
        {1, "0xA4,PWM.PWDRU=0x00"},   // 164: below 256 the high byte is 00
        {0, "0x00,PWM.PWDRU=0x00"},
        {100.003, "0xFF,PWM.PWDRU=0x3F"}, // 16383.49 still rounds to 16383
        {100.004, std::nullopt},          // 16384: beyond 14 bits
        {150, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DutyValue(c.percent), c.value) << c.percent;
}

TEST(TimerValuesTest, CountTextsAgainstUnsignedLimits)
{
    // A null marker means the text is a valid count.
    const char* const valid = nullptr;
    const struct {
        const char* text;
        std::uint32_t lo;
        std::uint32_t hi;
        const char* marker;
    } cases[] = {
        {"1", 1, 255, valid},
        {"255", 1, 255, valid},
        {"0", 1, 255, kMinMarker},
        {"-5", 1, 255, kMinMarker},
        {"", 1, 255, kMinMarker},
        {"", 0, 255, kNullMarker},
        {"-0", 0, 255, kNullMarker},
        {"12x", 1, 255, kNullMarker},
        {"256", 1, 255, kMaxMarker},
        {"99999999999", 1, 255, kMaxMarker},
        {"4294967295", 0, 4294967295u, valid},
        {"4294967296", 0, 4294967295u, kMaxMarker}, // not saturated into the range
        {"-5", 0, 4294967295u, kMinMarker},         // not folded into the range
        {"99999999999999999999", 0, 4294967295u, kMaxMarker},
    };
    for (const auto& c : cases) {
        // Per the cases, unparsable text is NULL; below lo is INVALID_MIN, except that empty text
        // and "-0" against lo 0 give NULL; above hi is INVALID_MAX however large, with no wrapping
        // or clamping into 32 bits.
        const char* marker = CountMarker(c.text, c.lo, c.hi);
        EXPECT_EQ(std::string(marker ? marker : "valid"),
                  std::string(c.marker ? c.marker : "valid"))
            << '"' << c.text << "\" " << c.lo << ".." << c.hi;
    }
}

// A sub-clock line counts only as a whole line, matched without regard to case: a trailing blank
// or another channel's register fails, and each timer kind has its own set of lines.
TEST(TimerValuesTest, SubClockLinesFoundWhole)
{
    EXPECT_TRUE(HasAnyLine(Lines{"x=1", "TCK0_TB2MR=1,tck1_tb2mr=1"}, kTimerXSubClockLines));
    EXPECT_FALSE(HasAnyLine(Lines{"tck0_tb2mr=1,tck1_tb2mr=1 "}, kTimerXSubClockLines));
    EXPECT_FALSE(HasAnyLine(Lines{"tck0_ta2mr=1,tck1_ta2mr=1"}, kTimerXSubClockLines));
    EXPECT_TRUE(HasAnyLine(Lines{"tck0_ta4mr=1,tck1_ta4mr=1"}, kTimerASubClockLines));
}

// ---- Clock ----

TEST(TimerValuesTest, CountClockFromTheClock2Page)
{
    const Lines none;
    const Lines timerASub = {"tck0_ta2mr=1,tck1_ta2mr=1"};
    const Lines timerXSub = {"tck0_tb1mr=1,tck1_tb1mr=1"};
    const struct {
        ClockSnapshot clock2;
        double clockHz;
        const Lines& lines;
        double timerA;
        double timerX;
    } cases[] = {
        {PresentClock(1008, 20000000, 2, {}), 20000000, none, 10000000, 10000000},
        {PresentClock(1008, 20000000, {}, {}), 20000000, none, 20000000, 20000000}, // no oscdiv: 1
        {PresentClock(1008, 20000000, 3, {}), 20000000, none, 6666666, 6666666},    // whole hertz
        {PresentClock(1009, 20000000, 2, {}), 5000000, none, 5000000, 5000000},
        {PresentClock(1016, {}, {}, {}), 5000000, none, 1000000, 1000000},
        {PresentClock(1020, 5000000, {}, 10), 5000000, none, 20000000, 20000000}, // the PLL ceiling
        {PresentClock(1020, 5000000, {}, 2.5), 5000000, none, 12500000, 12500000},
        {PresentClock(1020, 5000000, {}, {}), 5000000, none, 5000000, 5000000}, // no PLL: 1
        {PresentClock(0, 5000000, 2, 4), 5000000, none, 5000000, 5000000},      // no source checked
        // A sub-clock selection line of the page's own kind turns the count clock into the
        // sub clock, except with no source checked.
        {PresentClock(1008, 20000000, 2, {}), 20000000, timerASub, 32768, 10000000},
        {PresentClock(1016, {}, {}, {}), 5000000, timerASub, 32768, 1000000},
        {PresentClock(1020, 5000000, {}, 10), 5000000, timerXSub, 20000000, 32768},
        {PresentClock(1016, {}, {}, {}), 5000000, timerXSub, 1000000, 32768},
        {PresentClock(0, {}, {}, {}), 5000000, timerASub, 5000000, 5000000},
    };
    // The Timer A and Timer X functions agree on every case except the sub-clock lines, where each
    // reacts only to its own kind's line and then gives 32768 Hz.
    for (const auto& c : cases) {
        EXPECT_EQ(GetCountSourceDivisor(c.clockHz, c.clock2, c.lines), c.timerA)
            << c.clock2.source << " " << c.clockHz;
        EXPECT_EQ(ApplyOscillatorDivision(c.clockHz, c.clock2, c.lines), c.timerX)
            << c.clock2.source << " " << c.clockHz;
    }
}

// ---- Timer X and Timer B ----

// The period list's row: caption, unit, the two registers, the comment of a period, the
// enable flag, four allowed periods and the comment of a marker.
RowFixture PeriodRow(std::vector<std::string> allowed)
{
    // Pads the allowed periods to four with empty cells, so the marker comment always sits in the
    // same column.
    std::vector<std::string> cells = {"Period", "ms", "TXPR", "PREX", "period ok", "1"};
    allowed.resize(4);
    cells.insert(cells.end(), allowed.begin(), allowed.end());
    cells.push_back("period bad");
    return RowFixture::Consecutive(cells);
}

// A Clock page snapshot; a case that needs the Clock2 page passes one separately.
ClockSnapshot ClockOf(double clk, int source = 1008)
{
    return PresentClock(source, clk, {}, {});
}

// The clock divided by the div= line, times the period, gives a count. Timer X splits it into a
// pair whose product (TXPR+1)(PREX+1) comes nearest, Timer B writes count − 1 with PREX 0, other
// titles get 0 in both. At 8 MHz with div=8, 1 ms is 1000 counts = 250 × 4, so TXPR=249, PREX=3;
// with no clock page the clock is 125000 Hz, so 100 ms is 12500 = 50 × 250.
TEST(TimerValuesTest, TimerXPeriodRegisters)
{
    const std::vector<std::string> periods = {"1", "2.5", "100", "50"};
    const ClockSnapshot noPage;
    const struct {
        const char* title;
        std::vector<std::string> allowed;
        Lines lines;
        ClockSnapshot clock;
        ClockSnapshot clock2;
        const char* text;
        const char* first;
        const char* second;
    } cases[] = {
        // The pair whose product comes nearest the count, both tie directions.
        {"Timer X", periods, {"div=8"}, ClockOf(8000000), noPage, "1", "TXPR=249", "PREX=3"},
        {"Timer X", periods, {"div=4"}, ClockOf(20000000), noPage, "2.5", "TXPR=249", "PREX=49"},
        {"Timer X", periods, {}, noPage, noPage, "100", "TXPR=49", "PREX=249"},
        {"Timer X", periods, {"div=64"}, ClockOf(1000000), noPage, "50", "TXPR=70", "PREX=10"},
        {"timer x", periods, {"div=8"}, ClockOf(8000000), noPage, " 1 ", "TXPR=249", "PREX=3"},
        // The single count.
        {"Timer B0", periods, {"div=8"}, ClockOf(8000000), noPage, "1", "TXPR=999", "PREX=0"},
        {"TIMER B2", periods, {"div=8"}, ClockOf(8000000), noPage, "1.0", "TXPR=999", "PREX=0"},
        {"Timer Q", periods, {"div=8"}, ClockOf(8000000), noPage, "1", "TXPR=0", "PREX=0"},
        // The Clock2 page divides the clock; the ring oscillator reads the Clock page.
        {"Timer B0",
         periods,
         {"div=8"},
         noPage,
         PresentClock(1008, 20000000, 2, {}),
         "1",
         "TXPR=1249",
         "PREX=0"},
        {"Timer B1",
         periods,
         {"div=fRING"},
         ClockOf(20000000, 1016),
         noPage,
         "1",
         "TXPR=7999",
         "PREX=0"},
        {"Timer B1",
         periods,
         {"div=fring"},
         ClockOf(20000000, 1008),
         noPage,
         "1",
         "TXPR=124",
         "PREX=0"},
        {"Timer B1",
         periods,
         {"div=fRING"},
         noPage,
         PresentClock(1016, 20000000, {}, {}),
         "1",
         "TXPR=124",
         "PREX=0"},
        // The sub clock refuses half a millisecond; register 2 still gets its count.
        {"Timer B0",
         {"0.5", "1"},
         {"tck0_tb1mr=1,tck1_tb1mr=1"},
         noPage,
         PresentClock(1009, 8000000, {}, {}),
         "0.5",
         "TXPR=INVALID_MIN",
         "PREX=0"},
        {"Timer B0",
         {"0.5", "1"},
         {"tck0_tb1mr=1,tck1_tb1mr=1"},
         noPage,
         PresentClock(1009, 8000000, {}, {}),
         "1",
         "TXPR=31",
         "PREX=0"},
        // On Timer X too, whichever channel the line names; register 2 keeps the pair's
        // second factor (a clock without Clock2 page is not turned into the sub clock).
        {"Timer X",
         {"0.5", "1"},
         {"tck0_tb0mr=1,tck1_tb0mr=1"},
         ClockOf(8000000),
         noPage,
         "0.5",
         "TXPR=INVALID_MIN",
         "PREX=15"},
        {"Timer X",
         {"0.5", "1"},
         {"tck0_tb2mr=1,tck1_tb2mr=1"},
         noPage,
         PresentClock(1009, 8000000, {}, {}),
         "0.5",
         "TXPR=INVALID_MIN",
         "PREX=0"},
        // A period of 0 is a count below 0 on Timer B.
        {"Timer B0", {"0", "1"}, {}, ClockOf(8000000), noPage, "0", "TXPR=INVALID_MIN", "PREX=0"},
        // Periods that are not listed, not plain decimals or empty.
        {"Timer X", periods, {"div=8"}, ClockOf(8000000), noPage, "3", "TXPR=NULL", "PREX=NULL"},
        {"Timer X", periods, {"div=8"}, ClockOf(8000000), noPage, "1x", "TXPR=NULL", "PREX=NULL"},
        {"Timer X", periods, {"div=8"}, ClockOf(8000000), noPage, "", "TXPR=NULL", "PREX=NULL"},
        {"Timer B0", {"1", "2"}, {}, ClockOf(8000000), noPage, "", "TXPR=NULL", "PREX=NULL"},
        // No usable divisor or clock.
        {"Timer X", periods, {"div=0"}, ClockOf(8000000), noPage, "1", "TXPR=NULL", "PREX=NULL"},
        {"Timer B0", periods, {"div=x"}, ClockOf(8000000), noPage, "1", "TXPR=NULL", "PREX=NULL"},
        {"Timer X", periods, {"div=8"}, ClockOf(0), noPage, "1", "TXPR=NULL", "PREX=NULL"},
        {"Timer B0",
         periods,
         {},
         noPage,
         PresentClock(1008, 125000, 1e9, {}),
         "1",
         "TXPR=NULL",
         "PREX=NULL"},
    };
    // The fourth case shows a nearest product: 1 MHz / 64 × 50 ms = 781.25 counts, and 71 × 11 =
    // 781 gives TXPR=70, PREX=10. On the sub clock 1 ms is 32.768 cycles, 32 counts, so TXPR=31.
    // Titles match without regard to case.
    for (const auto& c : cases) {
        const RowFixture row = PeriodRow(c.allowed);
        TimerXPeriodInput input{c.text, c.title, row.Row(), c.lines, {c.clock, c.clock2}};
        const std::optional<TimerXPeriod> period = ComputeTimerXPeriod(input);
        ASSERT_TRUE(period) << c.title << " " << c.text;
        EXPECT_EQ(period->first.text, c.first) << c.title << " " << c.text;
        EXPECT_EQ(period->second.text, c.second) << c.title << " " << c.text;
        // The first register takes the marker comment on an INVALID or NULL value, the second only
        // on NULL, since no case here gives the second an INVALID marker.
        const bool marker1 = std::string(c.first).find("=INVALID") != std::string::npos ||
                             std::string(c.first).find("=NULL") != std::string::npos;
        const bool marker2 = std::string(c.second).find("=NULL") != std::string::npos;
        EXPECT_EQ(period->first.comment, marker1 ? "period bad" : "period ok") << c.text;
        EXPECT_EQ(period->second.comment, marker2 ? "period bad" : "period ok") << c.text;
    }
}

TEST(TimerXValuesTest, ATextOfTwentyCharactersChangesNothing)
{
    const RowFixture period = PeriodRow({"1"});
    // A period text of 20 characters yields nothing, while 19 characters parse as 1 ms; with no
    // clock pages the clock is 125000 Hz, so 125 counts give TXPR=124.
    TimerXPeriodInput input{"00000000000000000001", "Timer B0", period.Row(), {}, {}};
    EXPECT_FALSE(ComputeTimerXPeriod(input));
    input.text = "0000000000000000001";
    ASSERT_TRUE(ComputeTimerXPeriod(input));
    EXPECT_EQ(ComputeTimerXPeriod(input)->first.text, "TXPR=124");

    const RowFixture row = RowFixture::Consecutive({"Values"});
    EXPECT_EQ(ComputeTimerXValue(row.Row(), false, 0, "12345678901234567890"), std::nullopt);
}

// Box 1286 (second false) uses limits 1 to 255 and box 1288 0 to 65535; modes 2 to 4 pick that
// mode's comment and any other mode falls back to the caption. Empty text is below a lower limit
// of 1 but NULL against 0, as with CountMarker.
TEST(TimerXValuesTest, ValueBoxesAgainstTheirLimits)
{
    // caption, two labels, the registers of 1286 and 1288, three comment pairs by mode,
    // flags, the limits of each box, the marker comments.
    const RowFixture row = RowFixture::Consecutive(
        {"Values", "Low", "High", "TXLO", "TXHI", "lo 2", "hi 2", "lo 3", "hi 3", "lo 4", "hi 4",
         "11", "SS", "1", "255", "0", "65535", "lo bad", "hi bad"});
    const struct {
        bool second;
        int mode;
        const char* text;
        const char* line;
        const char* comment;
    } cases[] = {
        {false, 2, "0", "TXLO=INVALID_MIN", "lo bad"},
        {false, 2, "-5", "TXLO=INVALID_MIN", "lo bad"},
        {false, 2, "", "TXLO=INVALID_MIN", "lo bad"},
        {true, 2, "", "TXHI=NULL", "hi bad"},
        {false, 2, "12x", "TXLO=NULL", "lo bad"},
        {false, 2, "256", "TXLO=INVALID_MAX", "lo bad"},
        {false, 2, " 17 ", "TXLO=17", "lo 2"},
        {false, 3, "1", "TXLO=1", "lo 3"},
        {false, 4, "255", "TXLO=255", "lo 4"},
        {false, 0, "5", "TXLO=5", "Values"},
        {false, 1, "5", "TXLO=5", "Values"},
        {false, -1, "5", "TXLO=5", "Values"},
        {true, 3, "65535", "TXHI=65535", "hi 3"},
        {true, 4, "0", "TXHI=0", "hi 4"},
        {true, 3, "65536", "TXHI=INVALID_MAX", "hi bad"},
        {true, 3, "99999999999", "TXHI=INVALID_MAX", "hi bad"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(ComputeTimerXValue(row.Row(), c.second, c.mode, c.text)),
                  std::string(c.line) + " | " + c.comment)
            << (c.second ? "1288 " : "1286 ") << '"' << c.text << '"';
}

// ---- Timer A ----

// A value box's row: caption, unit, register, comment, flag, limits, error text. Box 3
// has no unit.
RowFixture BoxRow(const char* caption, const char* unit, const char* name, const char* lo,
                  const char* hi, const char* error)
{
    // Without a unit the cells shift one column left and the valid comment becomes "count ok".
    if (!*unit)
        return RowFixture::Consecutive({caption, name, "count ok", "1", lo, hi, error, "1|2|"});
    return RowFixture::Consecutive({caption, unit, name, "ok", "1", lo, hi, error, "1|2|"});
}

// One Timer A box case: its inputs, then the expected statement text, the comment ("(kept)" for
// none) and whether the page ends on the sub clock.
struct TimerACase {
    const char* what;
    int box;
    RowFixture row;
    Lines lines;
    ClockSnapshot clock2;
    bool thirdFamily;
    double mainClockHz;
    double subClockHz;
    bool reloadMode;
    bool subClock;
    const char* text;
    const char* line;
    const char* comment;
    bool subClockAfter;
};

void ExpectTimerA(const TimerACase& c)
{
    const TimerAInput input{c.box,         c.text,       c.row.Row(),   c.lines,      c.clock2,
                            c.mainClockHz, c.subClockHz, c.thirdFamily, c.reloadMode, c.subClock};
    const std::optional<TimerAValue> value = ComputeTimerAValue(input);
    ASSERT_TRUE(value) << c.what;
    EXPECT_EQ(value->statement.text, c.line) << c.what;
    EXPECT_EQ(value->statement.comment.value_or("(kept)"), c.comment) << c.what;
    EXPECT_EQ(value->subClock, c.subClockAfter) << c.what;
}

// Box 1 rounds time × clock to whole counts and writes one less: the Clock2 page's 20 MHz / 2 with
// div=8 counts 1.25 MHz, so 1 ms is 1250 counts, written 1249. The limits 0 to 65535 stand for 1
// to 65536 counts, 0.0008 ms to 52.4288 ms, the range the hint prints.
TEST(TimerAValuesTest, BoxOneCountsCyclesOfTheCountSourceClock)
{
    const RowFixture row = BoxRow("Timer count", "ms", "ta0", "0", "65535", "Out of range");
    const RowFixture reloadRow = BoxRow("Timer count", "ms", "ta0", "0", "255", "Out of range");
    const RowFixture wideRow = BoxRow("Timer count", "ms", "ta0", "0", "511", "Out of range");
    const RowFixture fullRow =
        BoxRow("Timer count", "ms", "TA0", "0", "4294967295", "Out of range");
    const ClockSnapshot divided = PresentClock(1008, 20000000, 2, {});
    const ClockSnapshot plain = PresentClock(0, 1000000, {}, {});
    const ClockSnapshot none;
    const char* hint = "Out of range. 0.0008ms < Timer count < 52.4288ms";
    // In the third family the main clock counts directly; the reload form writes 256 minus the
    // count, so 100 cycles at 1 MHz give 156 and 256 cycles give 0, and it rejects 300 cycles
    // although the wide row's hint reaches 0.5120 ms. Outside the third family the reload flag
    // changes nothing. A subdiv=1 line alone switches to the 32768 Hz sub clock (1 ms is 32.768,
    // rounded to 33, less one gives 32); with a div line too the main clock counts, and with
    // neither the incoming flag stays.
    const std::vector<TimerACase> cases = {
        {"1 ms",
         1,
         row,
         {"div=8"},
         divided,
         false,
         0,
         0,
         false,
         false,
         "1",
         "ta0=1249",
         "ok",
         false},
        {"above",
         1,
         row,
         {"div=8"},
         divided,
         false,
         0,
         0,
         false,
         false,
         "100",
         "ta0=INVALID_MAX",
         hint,
         false},
        {"the shown maximum",
         1,
         row,
         {"div=8"},
         divided,
         false,
         0,
         0,
         false,
         false,
         "52.4288",
         "ta0=65535",
         "ok",
         false},
        {"the shown minimum",
         1,
         row,
         {"div=8"},
         divided,
         false,
         0,
         0,
         false,
         false,
         "0.0008",
         "ta0=0",
         "ok",
         false},
        {"below",
         1,
         row,
         {"div=8"},
         divided,
         false,
         0,
         0,
         false,
         false,
         "0.0007",
         "ta0=INVALID_MIN",
         hint,
         false},
        {"empty",
         1,
         row,
         {"div=8"},
         divided,
         false,
         0,
         0,
         false,
         false,
         "",
         "ta0=NULL",
         hint,
         false},
        {"two points",
         1,
         row,
         {"div=8"},
         divided,
         false,
         0,
         0,
         false,
         false,
         "1.5.0",
         "ta0=NULL",
         hint,
         false},
        // Third family: the main clock, the reload form by the shared flag.
        {"reload 100 cycles",
         1,
         reloadRow,
         {},
         none,
         true,
         1000000,
         0,
         true,
         false,
         "0.1",
         "ta0=156",
         "ok",
         false},
        {"reload 256 cycles",
         1,
         reloadRow,
         {},
         none,
         true,
         1000000,
         0,
         true,
         false,
         "0.256",
         "ta0=0",
         "ok",
         false},
        {"100 cycles",
         1,
         reloadRow,
         {},
         none,
         true,
         1000000,
         0,
         false,
         false,
         "0.1",
         "ta0=99",
         "ok",
         false},
        {"256 cycles",
         1,
         reloadRow,
         {},
         none,
         true,
         1000000,
         0,
         false,
         false,
         "0.256",
         "ta0=255",
         "ok",
         false},
        {"reload beyond 256 cycles",
         1,
         wideRow,
         {},
         none,
         true,
         1000000,
         0,
         true,
         false,
         "0.3",
         "ta0=INVALID_MAX",
         "Out of range. 0.0010ms < Timer count < 0.5120ms",
         false},
        {"reload outside the third family",
         1,
         reloadRow,
         {},
         plain,
         false,
         0,
         0,
         true,
         false,
         "0.1",
         "ta0=99",
         "ok",
         false},
        {"no main clock",
         1,
         reloadRow,
         {},
         none,
         true,
         0,
         32768,
         false,
         false,
         "0.1",
         "ta0=NULL",
         "Out of range",
         false},
        // The sub clock follows the divider lines, and stays as it was without either.
        {"subdiv",
         1,
         reloadRow,
         {"subdiv=1"},
         none,
         true,
         1000000,
         32768,
         false,
         false,
         "1",
         "ta0=32",
         "ok",
         true},
        {"div after subdiv",
         1,
         reloadRow,
         {"div=1", "subdiv=1"},
         none,
         true,
         1000000,
         32768,
         false,
         true,
         "0.1",
         "ta0=99",
         "ok",
         false},
        {"neither",
         1,
         reloadRow,
         {},
         none,
         true,
         1000000,
         32768,
         false,
         true,
         "1",
         "ta0=32",
         "ok",
         true},
        {"subdiv outside the third family",
         1,
         reloadRow,
         {"subdiv=1000"},
         plain,
         false,
         0,
         32768,
         false,
         false,
         "0.1",
         "ta0=99",
         "ok",
         false},
        // The largest limit plus one in 64 bits.
        {"full range",
         1,
         fullRow,
         {},
         plain,
         false,
         0,
         0,
         false,
         false,
         "4294967.296",
         "TA0=4294967295",
         "ok",
         false},
        // No usable divisor.
        {"div=0",
         1,
         row,
         {"div=0"},
         divided,
         false,
         0,
         0,
         false,
         false,
         "1",
         "ta0=NULL",
         "Out of range",
         false},
    };
    for (const TimerACase& c : cases)
        ExpectTimerA(c);
}

// Box 2 in the third family writes the duty bytes with limits printed in percent, and rejects 150%
// as beyond 14 bits even under a limit of 200. Elsewhere box 2 counts without subtracting one: 1
// ms at 1 MHz gives 1000. Box 3 takes a whole count as typed, and box 4 counts like box 2 but
// judges invalid text by its leading number, so 70x lies above 65.535 ms.
TEST(TimerAValuesTest, BoxesTwoToFive)
{
    const RowFixture duty = BoxRow("Duty", "%", "PWM.PWDRL", "0", "100", "Bad duty");
    const RowFixture wideDuty = BoxRow("Duty", "%", "PWM.PWDRL", "0", "200", "Bad duty");
    const RowFixture pulse = BoxRow("Pulse", "ms", "ta1", "0", "65535", "Bad pulse");
    const RowFixture count = BoxRow("Count", "", "ta2", "1", "255", "Bad count");
    const RowFixture width = BoxRow("Width", "ms", "ta3", "0", "65535", "Bad width");
    const RowFixture square = BoxRow("Square", "ms", "ta4", "0", "255", "Bad square");
    const RowFixture wideSquare = BoxRow("Square", "ms", "ta4", "0", "300", "Bad square");
    const ClockSnapshot plain = PresentClock(0, 1000000, {}, {});
    const ClockSnapshot none;
    // With the Timer A sub-clock line this snapshot counts 32768 Hz, so 1 ms is 32.768 cycles,
    // written as 33; with no Clock2 page at all the clock is 125000 Hz, 125 cycles.
    const ClockSnapshot subClock = PresentClock(1009, 1000000, {}, {});
    // Box 5 writes a byte pair from the square root of the count: 0.1 ms at 1 MHz is 100 counts,
    // root 10, giving 0x0A and then 9; 65025 counts give 255 and 254 as 0xFFFE. A limit of 300
    // prints the hint's maximum as 300² = 90000 counts, 90 ms; under one count both bytes are 0.
    const std::vector<TimerACase> cases = {
        // Box 2 in the third family: the duty bytes.
        {"duty 25",
         2,
         duty,
         {},
         none,
         true,
         0,
         0,
         false,
         false,
         "25",
         "PWM.PWDRL=0x00,PWM.PWDRU=0x10",
         "ok",
         false},
        {"duty 100",
         2,
         duty,
         {},
         none,
         true,
         0,
         0,
         false,
         false,
         "100",
         "PWM.PWDRL=0xFF,PWM.PWDRU=0x3F",
         "ok",
         false},
        {"duty 1",
         2,
         duty,
         {"div=0"},
         none,
         true,
         0,
         0,
         false,
         false,
         "1",
         "PWM.PWDRL=0xA4,PWM.PWDRU=0x00",
         "ok",
         false},
        {"duty above",
         2,
         duty,
         {},
         none,
         true,
         0,
         0,
         false,
         false,
         "101",
         "PWM.PWDRL=INVALID_MAX",
         "Bad duty. 0.0000% < Duty Value < 100.0000%",
         false},
        {"duty beyond 14 bits",
         2,
         wideDuty,
         {},
         none,
         true,
         0,
         0,
         false,
         false,
         "150",
         "PWM.PWDRL=INVALID_MAX",
         "Bad duty. 0.0000% < Duty Value < 200.0000%",
         false},
        {"duty empty",
         2,
         duty,
         {},
         none,
         true,
         0,
         0,
         false,
         false,
         "",
         "PWM.PWDRL=NULL",
         "Bad duty. 0.0000% < Duty Value < 100.0000%",
         false},
        // Box 2 elsewhere: a count.
        {"pulse", 2, pulse, {}, plain, false, 0, 0, false, false, "1", "ta1=1000", "ok", false},
        {"pulse above",
         2,
         pulse,
         {},
         plain,
         false,
         0,
         0,
         false,
         false,
         "66",
         "ta1=INVALID_MAX",
         "Bad pulse. 0.0000ms < Pulse Value < 65.5350ms",
         false},
        // Box 3: the count as typed.
        {"count",
         3,
         count,
         {},
         none,
         false,
         0,
         0,
         false,
         false,
         " 10 ",
         "ta2=10",
         "count ok",
         false},
        {"count 1.5",
         3,
         count,
         {},
         none,
         false,
         0,
         0,
         false,
         false,
         "1.5",
         "ta2=NULL",
         "Bad count",
         false},
        {"count 12x",
         3,
         count,
         {},
         none,
         false,
         0,
         0,
         false,
         false,
         "12x",
         "ta2=NULL",
         "Bad count",
         false},
        {"count 0",
         3,
         count,
         {},
         none,
         false,
         0,
         0,
         false,
         false,
         "0",
         "ta2=INVALID_MIN",
         "Bad count",
         false},
        {"count empty",
         3,
         count,
         {},
         none,
         false,
         0,
         0,
         false,
         false,
         "",
         "ta2=INVALID_MIN",
         "Bad count",
         false},
        {"count 256",
         3,
         count,
         {},
         none,
         false,
         0,
         0,
         false,
         false,
         "256",
         "ta2=INVALID_MAX",
         "Bad count",
         false},
        // Box 4: a count; an invalid text is judged by its leading number first.
        {"width", 4, width, {}, plain, false, 0, 0, false, false, "1.5", "ta3=1500", "ok", false},
        {"width 1..5",
         4,
         width,
         {},
         plain,
         false,
         0,
         0,
         false,
         false,
         "1..5",
         "ta3=NULL",
         "Bad width. 0.0000ms < Width < 65.5350ms",
         false},
        {"width 70x",
         4,
         width,
         {},
         plain,
         false,
         0,
         0,
         false,
         false,
         "70x",
         "ta3=INVALID_MAX",
         "Bad width. 0.0000ms < Width < 65.5350ms",
         false},
        {"width on the sub clock",
         4,
         width,
         {"tck0_ta2mr=1,tck1_ta2mr=1"},
         subClock,
         false,
         0,
         0,
         false,
         false,
         "1",
         "ta3=33",
         "ok",
         false},
        {"width without a Clock2 page",
         4,
         width,
         {},
         ReadClockSnapshot(nullptr),
         false,
         0,
         0,
         false,
         false,
         "1",
         "ta3=125",
         "ok",
         false},
        {"width, no divisor",
         4,
         width,
         {"div=x"},
         plain,
         false,
         0,
         0,
         false,
         false,
         "1",
         "ta3=NULL",
         "Bad width",
         false},
        // Box 5: the square-root byte pair.
        {"square 100",
         5,
         square,
         {},
         plain,
         false,
         0,
         0,
         false,
         false,
         "0.1",
         "ta4=0x0A09",
         "ok",
         false},
        {"square below 1",
         5,
         square,
         {},
         plain,
         false,
         0,
         0,
         false,
         false,
         "0.0005",
         "ta4=0x0000",
         "ok",
         false},
        {"square maximum",
         5,
         square,
         {},
         plain,
         false,
         0,
         0,
         false,
         false,
         "65.025",
         "ta4=0xFFFE",
         "ok",
         false},
        {"square beyond a byte",
         5,
         wideSquare,
         {},
         plain,
         false,
         0,
         0,
         false,
         false,
         "70",
         "ta4=INVALID_MAX",
         "Bad square. 0.000ms < Square < 90.000ms",
         false},
        {"square above",
         5,
         square,
         {},
         plain,
         false,
         0,
         0,
         false,
         false,
         "66",
         "ta4=INVALID_MAX",
         "Bad square. 0.000ms < Square < 65.025ms",
         false},
    };
    for (const TimerACase& c : cases)
        ExpectTimerA(c);
}

// The input starts default-constructed, so only box, row and text are set. A 20-character text
// yields nothing while "1" on the same row does; a row naming tb3, or PWM.PWDRL for box 3, also
// yields nothing.
TEST(TimerAValuesTest, NothingChangesForALongTextOrARowWithoutAChannelRegister)
{
    const RowFixture width = BoxRow("Width", "ms", "ta3", "0", "65535", "Bad width");
    const RowFixture otherTimer = BoxRow("Width", "ms", "tb3", "0", "65535", "Bad width");
    const RowFixture duty = BoxRow("Count", "", "PWM.PWDRL", "0", "255", "Bad count");
    TimerAInput input;
    input.box = 4;
    input.row = width.Row();
    input.text = "12345678901234567890";
    EXPECT_FALSE(ComputeTimerAValue(input));
    input.text = "1";
    EXPECT_TRUE(ComputeTimerAValue(input));
    input.row = otherTimer.Row();
    EXPECT_FALSE(ComputeTimerAValue(input));
    input.box = 3; // "PWM.PWDRL" names only box 2's register
    input.row = duty.Row();
    EXPECT_FALSE(ComputeTimerAValue(input));
}

// ---- Timer A2 ----

TEST(TimerA2ValuesTest, ModeTexts)
{
    // Mode names match exactly, case included; any other text yields no mode.
    EXPECT_EQ(TimerA2ModeOf("Interval timer"), TimerA2Mode::IntervalTimer);
    EXPECT_EQ(TimerA2ModeOf("Real time clock"), TimerA2Mode::RealTimeClock);
    EXPECT_EQ(TimerA2ModeOf("System Clock output"), TimerA2Mode::SystemClockOutput);
    EXPECT_EQ(TimerA2ModeOf("Subclock output"), TimerA2Mode::SubclockOutput);
    EXPECT_EQ(TimerA2ModeOf("interval timer"), std::nullopt);
    EXPECT_EQ(TimerA2ModeOf(""), std::nullopt);
}

TEST(TimerA2ValuesTest, TimeComments)
{
    // The overflow time fits 256 cycles of the divided clock: div=8 at 10 MHz gives 0.2048 ms,
    // printed 0.20; a tck line or no line divides by 1, 0.0256 ms printed 0.03. A zero clock,
    // div=0 or a div without a value leaves the comment unchanged.
    EXPECT_EQ(TimerA2OverflowComment("//f1", "div=8", 1e7), "//f1, Overflow times = 0.20ms");
    EXPECT_EQ(TimerA2OverflowComment("//f1", "tck=1", 1e7), "//f1, Overflow times = 0.03ms");
    EXPECT_EQ(TimerA2OverflowComment("//f1", "", 1e7), "//f1, Overflow times = 0.03ms");
    EXPECT_EQ(TimerA2OverflowComment("//f1", "div=8", 0), "//f1");
    EXPECT_EQ(TimerA2OverflowComment("//f1", "div=0", 1e7), "//f1");
    EXPECT_EQ(TimerA2OverflowComment("//f1", "div", 1e7), "//f1");

    // The cycle is the divisor named in the text over the clock: 16 / 10 MHz = 1.6 us and 4 /
    // 32768 Hz ≈ 122 us; lower-case "divide by" is not read and divides by 1, and a zero clock
    // leaves the comment alone.
    EXPECT_EQ(TimerA2ClockCycleComment("//out", "Divide by 16", 1e7, 1),
              "//out, Clock cycle = 1.6us");
    EXPECT_EQ(TimerA2ClockCycleComment("//out", "divide by 16", 1e7, 1),
              "//out, Clock cycle = 0.1us");
    EXPECT_EQ(TimerA2ClockCycleComment("//out", "Divide by 4", 32768, 0),
              "//out, Clock cycle = 122us");
    EXPECT_EQ(TimerA2ClockCycleComment("//out", "Divide by 32", 0, 0), "//out");
}

TEST(TimerA2ValuesTest, TheValueBoxWritesTheChosenItem)
{
    const RowFixture row = RowFixture::Consecutive(
        {"Value", "times", "TA2V", "//value", "1", "", "", "//no value", "1|2|"});
    const struct {
        bool enabled;
        const char* text;
        const char* line;
        const char* comment;
    } cases[] = {
        {true, "4", "TA2V=4", "//value"},
        {true, " 4 ", "TA2V=4", "//value"},
        // C reads a leading 0 as octal: a decimal item drops it, a hexadecimal one keeps it.
        {true, "0012", "TA2V=12", "//value"},
        {true, "0x0012", "TA2V=0x0012", "//value"},
        {true, "", "TA2V=NULL", "//no value"},
        {true, " ", "TA2V=NULL", "//no value"},
        {false, "4", "TA2V=NULL", "//no value"},
        {true, "12345678901234567890", "TA2V=NULL", "//no value"},
    };
    // A disabled box, blank text or a 20-character text writes NULL with the marker comment
    // instead of writing nothing; a decimal item loses its leading zeros while a hexadecimal one
    // keeps them.
    for (const auto& c : cases)
        EXPECT_EQ(Show(ComputeTimerA2Value(row.Row(), c.enabled, c.text)),
                  std::string(c.line) + " | " + c.comment)
            << '"' << c.text << '"';
}

// ---- PWM ----

TEST(PwmValuesTest, TheDutyInPercentBecomesTwoDutyBytes)
{
    const RowFixture row = RowFixture::Consecutive(
        {"Duty", "%", "PWM.PWDRL", "//duty", "1", "0", "100", "//bad", "1|2|"});
    const RowFixture wide = RowFixture::Consecutive(
        {"Duty", "%", "PWM.PWDRL", "//duty", "1", "0", "200", "//bad", "1|2|"});
    // Here the name sits in the fifth cell, so the limits read 10 and 20 and 5% falls below them.
    const RowFixture shifted =
        RowFixture::Consecutive({"Duty", "%", "x", "//duty", "pwm.pwdrl", "1", "x", "10", "20"});
    // A register cell without the PWM. prefix gives the row no low-byte register, so nothing is
    // written.
    const RowFixture noLowByte = RowFixture::Consecutive({"Duty", "%", "PWDRL"});
    const struct {
        const RowFixture& row;
        const char* text;
        const char* expected;
    } cases[] = {
        {row, "100", "PWM.PWDRL=0xFF,PWM.PWDRU=0x3F | //duty"},
        {row, "50", "PWM.PWDRL=0x00,PWM.PWDRU=0x20 | //duty"},
        {row, " 50 ", "PWM.PWDRL=0x00,PWM.PWDRU=0x20 | //duty"},
        {row, "10", "PWM.PWDRL=0x66,PWM.PWDRU=0x06 | //duty"},
        {row, "2", "PWM.PWDRL=0x48,PWM.PWDRU=0x01 | //duty"},
        {row, "0", "PWM.PWDRL=0x00,PWM.PWDRU=0x00 | //duty"},
        {row, "100.5", "PWM.PWDRL=INVALID_MAX | (kept)"},
        {row, "12.5.1", "PWM.PWDRL=NULL | (kept)"},
        {row, "5%", "PWM.PWDRL=NULL | (kept)"},
        {row, "-5", "PWM.PWDRL=NULL | (kept)"},
        {row, "", "PWM.PWDRL=NULL | (kept)"},
        {wide, "150", "PWM.PWDRL=INVALID_MAX | (kept)"},
        // The name is found where it stands; the limits are three and four columns on.
        {shifted, "5", "pwm.pwdrl=INVALID_MIN | (kept)"},
        {shifted, "15", "pwm.pwdrl=0x99,PWM.PWDRU=0x09 | //duty"},
        {row, "12345678901234567890", "(unchanged)"},
        {noLowByte, "50", "(unchanged)"},
    };
    // The low byte goes out under the row's register name as spelled, the high byte always as
    // PWM.PWDRU. Out-of-range and unreadable text keep the current comment, and a negative text is
    // NULL rather than below the limit. In the shifted row 15% is 2457.45, count 2457 = 0x999, so
    // low 0x99 and high 0x09.
    for (const auto& c : cases)
        EXPECT_EQ(Show(ComputePwmDuty(c.row.Row(), c.text)), c.expected) << '"' << c.text << '"';
}

} // namespace

// ---- Timer S ----

namespace {

// The Clock2 snapshot wins whenever present; its clk is divided or multiplied and truncated to
// whole hertz (10000000.7 gives 10000000), 16 MHz × 2 stops at 20 MHz, and without a clk on either
// page the clock is 125000 Hz.
TEST(TimerSValuesTest, TheCountClockComesFromTheClock2PageElseTheClockPage)
{
    struct Case {
        const char* what;
        ClockPages clocks;
        double hz;
    };
    const std::vector<Case> cases = {
        {"the Clock page's clk", {PresentClock(0, 20000000, {}, {}), {}}, 20000000},
        {"no clock page at all", {}, 125000},
        {"the Clock2 page divided on 1008", {{}, PresentClock(1008, 20000000, 4, {})}, 5000000},
        {"the Clock2 page multiplied on 1020 up to the cap",
         {{}, PresentClock(1020, 16000000, {}, 2)},
         20000000},
        {"the Clock2 page wins over the Clock page",
         {PresentClock(0, 8000000, {}, {}), PresentClock(1009, 10000000.7, {}, {})},
         10000000},
        {"a Clock2 page without clk counts 125,000 Hz",
         {{}, PresentClock(1009, {}, {}, {})},
         125000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerSCountClock(c.clocks), c.hz) << c.what;
}

// The divider must be a plain whole number: blanks around it and leading zeros are accepted, while
// a decimal point, a sign or an inner blank give NULL rather than a limit marker. Only a number
// outside the limits gets INVALID_MIN or INVALID_MAX. A 20-character text writes nothing.
TEST(TimerSValuesTest, TheDividerIsAWholeNumberWithinItsLimits)
{
    const Lines cells = {"Divider", "g1dv", "// divider", "", "0", "255", "// divider error"};
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {" 7 ", "g1dv=7 | // divider"},
        {"007", "g1dv=7 | // divider"},
        {"0", "g1dv=0 | // divider"},
        {"255", "g1dv=255 | // divider"},
        {"256", "g1dv=INVALID_MAX | // divider error"},
        {"7.0", "g1dv=NULL | // divider error"},
        {"-1", "g1dv=NULL | // divider error"},
        {"", "g1dv=NULL | // divider error"},
        {"7 7", "g1dv=NULL | // divider error"},
        {std::string(20, '1'), "(unchanged)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(ComputeTimerSDivider(DefinitionRow(cells), c.text)), c.expected) << c.text;
    const Lines lowOne = {"Divider", "g1dv", "// ok", "", "1", "9", "// bad"};
    EXPECT_EQ(Show(ComputeTimerSDivider(DefinitionRow(lowOne), "0")), "g1dv=INVALID_MIN | // bad");
    // A row without the register writes nothing.
    const Lines noRegister = {"Divider", "g1dx", "// ok", "", "1", "9", "// bad"};
    EXPECT_EQ(Show(ComputeTimerSDivider(DefinitionRow(noRegister), "3")), "(unchanged)");
}

// The count is time × clock / div / ratio, where the ratio is g1dv + 1, or 2 with no g1dv line: 20
// MHz / 2 / 4 counts 2.5 MHz, so 1 ms is 2500, and the limits 1 to 65535 print as 0.0004 ms to
// 26.2140 ms. A g1dv marker counts as 0, ratio 1, giving 10000; a div of 0 or a g1dv of -1 leaves
// no clock, so the hint prints 0 to 0.
TEST(TimerSValuesTest, ATimeBecomesACountOfTheDividedClock)
{
    const std::string hint = "Time. 0.0004ms < Channel time < 26.2140ms";
    struct Case {
        const char* what;
        std::string text;
        Lines lines;
        double hz;
        std::string expected;
    };
    const Lines divided = {"g1dv=3", "div=2"};
    const std::vector<Case> cases = {
        {"1 ms", "1", divided, 20000000, "g1po0=2500 | // count"},
        {"0.5 ms", "0.5", divided, 20000000, "g1po0=1250 | // count"},
        {"a leading point", ".5", divided, 20000000, "g1po0=1250 | // count"},
        {"the upper limit as the hint prints it", "26.214", divided, 20000000,
         "g1po0=65535 | // count"},
        {"above", "30", divided, 20000000, "g1po0=INVALID_MAX | " + hint},
        {"below", "0.0001", divided, 20000000, "g1po0=INVALID_MIN | " + hint},
        {"two points", "1.2.3", divided, 20000000, "g1po0=NULL | " + hint},
        {"a blank inside", "1 2", divided, 20000000, "g1po0=NULL | " + hint},
        {"empty", "", divided, 20000000, "g1po0=NULL | " + hint},
        {"without g1dv the ratio is 2", "1", {"div=2"}, 20000000, "g1po0=5000 | // count"},
        {"a divider marker counts as 0",
         "1",
         {"g1dv=NULL", "div=2"},
         20000000,
         "g1po0=10000 | // count"},
        {"a divisor of 0",
         "1",
         {"g1dv=3", "div=0"},
         20000000,
         "g1po0=NULL | Time. 0.0000ms < Channel time < 0.0000ms"},
        {"a divider of -1 leaves no ratio",
         "1",
         {"g1dv=-1", "div=2"},
         20000000,
         "g1po0=NULL | Time. 0.0000ms < Channel time < 0.0000ms"},
        {"too long", std::string(20, '1'), divided, 20000000, "(unchanged)"},
    };
    for (const Case& c : cases) {
        // Designated initializers name each input field; only the text, the parameter lines and
        // the clock vary between cases.
        const TimerSTimeInput input = {.text = c.text,
                                       .name = "g1po0",
                                       .lo = 1,
                                       .hi = 65535,
                                       .paramLines = c.lines,
                                       .clockHz = c.hz,
                                       .validComment = "// count",
                                       .lead = "Time",
                                       .unit = "ms",
                                       .caption = "Channel time"};
        EXPECT_EQ(Show(ComputeTimerSTime(input)), c.expected) << c.what;
    }
}

// The flag says which time is the page's own, the second when true. The own text is read as far as
// it forms a number, nothing read giving 0, while the other time counts only when it is a valid
// time. The order is broken only when the first exceeds the second; equal times pass.
TEST(TimerSValuesTest, ThePairsOrderReadsTheOwnTextAndOnlyAValidOtherTime)
{
    struct Case {
        const char* what;
        std::string first;
        std::string second;
        bool secondComputed;
        bool broken;
    };
    const std::vector<Case> cases = {
        {"first above second, for the first", "2", "1", false, true},
        {"first above second, for the second", "2", "1", true, true},
        {"equal times", "1", "1", false, false},
        {"equal times, for the second", "1", "1", true, false},
        {"in order", "1", "2", false, false},
        {"blanks around the own time", " 2 ", "1", false, true},
        {"an empty other time", "2", "", false, false},
        {"another text that is no time", "2", "x", false, false},
        {"an other time with two points", "0.5.1", "1", true, false},
        // The own text is read as far as it is a number; nothing read is 0.
        {"an own text with two points", "1.2.3", "1", false, true},
        {"an empty own second time lies below any first", "1", "", true, true},
        {"an empty own first time lies below any second", "", "1", false, false},
        {"an own letter reads 0", "x", "1", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerSOrderBroken(c.first, c.second, c.secondComputed), c.broken) << c.what;
}

} // namespace
