#include "pages/timers/TimerC2Values.h"

#include "pages/timers/TimerYZValues.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// ---- Timer C2 ----

// The value list's row: caption, unit, register, comment, flag, limits, range lead.
const std::vector<std::string> kC2Row = {"Period", "ms", "TMRC.TCC", "//Timer C2 period",
                                         "1",      "0",  "255",      "Period out of range"};
const std::string kC2Hint = "Period out of range. 0.0040ms < Period < 1.0240ms";

struct C2Case {
    const char* text;
    Lines lines;
    bool clock2;
    double mainClockHz;
    double subClockHz;
    const char* clk; // the Clock page's "clk" line without the Clock2 page, or null
    bool reload;
    std::string statement;
    std::string comment;
    bool subClock = false;
};

TimerC2Value ComputeC2(const C2Case& c, const std::vector<std::string>& row = kC2Row)
{
    TimerC2Input in;
    in.text = c.text;
    in.row = DefinitionRow(row);
    in.paramLines = c.lines;
    if (c.clock2)
        in.clocks.clock2 = ReadClockSnapshot(Lines{}, 0);
    else
        in.clocks.clock = ReadClockSnapshot(c.clk ? Lines{c.clk} : Lines{}, 0);
    in.mainClockHz = c.mainClockHz;
    in.subClockHz = c.subClockHz;
    in.reloadMode = c.reload;
    const std::optional<TimerC2Value> value = ComputeTimerC2Value(in);
    EXPECT_TRUE(value.has_value()) << c.text;
    return value.value_or(TimerC2Value{});
}

TEST(TimerC2ValuesTest, TheChosenTimeBecomesTheByteOfItsCount)
{
    const Lines div8 = {"TMRC.TCK=1", "div=8"};
    const std::vector<C2Case> cases = {
        // Clock2 page, main clock 2 MHz through div=8: 250 kHz, limits 1 to 256 counts.
        {"0.5", div8, true, 2e6, 0, {}, false, "TMRC.TCC=124", "//Timer C2 period"},
        {"0.5", div8, true, 2e6, 0, {}, true, "TMRC.TCC=131", "//Timer C2 period"},
        {" 0.5 ", div8, true, 2e6, 0, {}, false, "TMRC.TCC=124", "//Timer C2 period"},
        {"2", div8, true, 2e6, 0, {}, false, "TMRC.TCC=INVALID_MAX", kC2Hint},
        {"0.001", div8, true, 2e6, 0, {}, false, "TMRC.TCC=INVALID_MIN", kC2Hint},
        // The limits the hint prints are inside.
        {"0.004", div8, true, 2e6, 0, {}, false, "TMRC.TCC=0", "//Timer C2 period"},
        {"0.004", div8, true, 2e6, 0, {}, true, "TMRC.TCC=255", "//Timer C2 period"},
        {"1.024", div8, true, 2e6, 0, {}, false, "TMRC.TCC=255", "//Timer C2 period"},
        {"1.024", div8, true, 2e6, 0, {}, true, "TMRC.TCC=0", "//Timer C2 period"},
        // No plain decimal number.
        {"0.5.1", div8, true, 2e6, 0, {}, false, "TMRC.TCC=NULL", kC2Hint},
        {"-1", div8, true, 2e6, 0, {}, false, "TMRC.TCC=NULL", kC2Hint},
        {"1e3", div8, true, 2e6, 0, {}, false, "TMRC.TCC=NULL", kC2Hint},
        {"", div8, true, 2e6, 0, {}, false, "TMRC.TCC=NULL", kC2Hint},
        {".", div8, true, 2e6, 0, {}, false, "TMRC.TCC=INVALID_MIN", kC2Hint},
        // No main clock (a group without a derived one), or a divisor of 0: "NULL" with
        // the lead alone.
        {"0.5", div8, true, 0, 0, {}, false, "TMRC.TCC=NULL", "Period out of range"},
        {"0.5", {"div=0"}, true, 2e6, 0, {}, false, "TMRC.TCC=NULL", "Period out of range"},
        {"0.5", {"div=x"}, true, 2e6, 0, {}, false, "TMRC.TCC=NULL", "Period out of range"},
        // The clock is whole hertz: 2,000,000.9 Hz counts as 2,000,000.
        {"0.5", div8, true, 2000000.9, 0, {}, false, "TMRC.TCC=124", "//Timer C2 period"},
        // "subdiv" without "div": the sub clock counts.
        {"1000",
         {"subdiv=128"},
         true,
         2e6,
         32768,
         {},
         false,
         "TMRC.TCC=255",
         "//Timer C2 period",
         true},
        {"500",
         {"subdiv=128"},
         true,
         2e6,
         32768,
         {},
         false,
         "TMRC.TCC=127",
         "//Timer C2 period",
         true},
        // Clock page: its "clk", the time checked against the counts themselves, the
        // register held to its byte; the hint ends where the byte does (2.052 ms counts
        // 256.5, which rounds beyond it), or begins there (1 ms at 500 Hz counts 0.5).
        {"1", {}, false, 0, 0, "clk=125000", false, "TMRC.TCC=124", "//Timer C2 period"},
        {"100",
         {},
         false,
         0,
         0,
         "clk=125000",
         false,
         "TMRC.TCC=INVALID_MAX",
         "Period out of range. 1.0000ms < Period < 2.0519ms"},
        {"2.0519", {}, false, 0, 0, "clk=125000", false, "TMRC.TCC=255", "//Timer C2 period"},
        {"2.052",
         {},
         false,
         0,
         0,
         "clk=125000",
         false,
         "TMRC.TCC=INVALID_MAX",
         "Period out of range. 1.0000ms < Period < 2.0519ms"},
        {"1", {}, false, 0, 0, "clk=125000", true, "TMRC.TCC=131", "//Timer C2 period"},
        {"3",
         {},
         false,
         0,
         0,
         "clk=125000",
         true,
         "TMRC.TCC=INVALID_MAX",
         "Period out of range. 1.0000ms < Period < 2.0519ms"},
        {"1", {"div=125"}, false, 0, 0, "clk=125000", false, "TMRC.TCC=0", "//Timer C2 period"},
        {"1.0001",
         {"div=250"},
         false,
         0,
         0,
         "clk=125000",
         false,
         "TMRC.TCC=0",
         "//Timer C2 period"},
        {"1",
         {"div=250"},
         false,
         0,
         0,
         "clk=125000",
         false,
         "TMRC.TCC=INVALID_MIN",
         "Period out of range. 1.0001ms < Period < 256.0000ms"},
        // Half a count rounds away from zero.
        {"1.5", {"div=125"}, false, 0, 0, "clk=125000", false, "TMRC.TCC=1", "//Timer C2 period"},
        // Without a "clk" line: 125,000 Hz.
        {"1", {}, false, 0, 0, nullptr, false, "TMRC.TCC=124", "//Timer C2 period"},
        // "subdiv" counts only with the Clock2 page.
        {"1", {"subdiv=2"}, false, 0, 0, "clk=125000", false, "TMRC.TCC=124", "//Timer C2 period"},
    };
    for (const C2Case& c : cases) {
        const TimerC2Value value = ComputeC2(c);
        EXPECT_EQ(value.statement.text, c.statement) << c.text << " " << c.mainClockHz;
        EXPECT_EQ(value.statement.comment, c.comment) << c.text << " " << c.mainClockHz;
        EXPECT_EQ(value.subClock, c.subClock) << c.text;
    }
}

TEST(TimerC2ValuesTest, AVisibleDivLineReturnsTheCountToTheMainClock)
{
    C2Case c = {"0.5", {"subdiv=2", "div=8"}, true, 2e6, 32768, {}, false, "", ""};
    TimerC2Input in;
    in.text = c.text;
    in.row = DefinitionRow(kC2Row);
    in.paramLines = c.lines;
    in.clocks.clock2 = ReadClockSnapshot(Lines{}, 0);
    in.mainClockHz = c.mainClockHz;
    in.subClockHz = c.subClockHz;
    in.subClock = true;
    const std::optional<TimerC2Value> value = ComputeTimerC2Value(in);
    ASSERT_TRUE(value);
    EXPECT_FALSE(value->subClock);
    EXPECT_EQ(value->statement.text, "TMRC.TCC=124");
    // Without a divisor line the flag stays as it was.
    in.paramLines = {};
    EXPECT_TRUE(ComputeTimerC2Value(in)->subClock);
}

TEST(TimerC2ValuesTest, NothingForALongTextOrARowWithoutTheRegister)
{
    const auto compute = [](std::string text, const std::vector<std::string>& row) {
        TimerC2Input in;
        in.text = std::move(text);
        in.row = DefinitionRow(row);
        in.clocks.clock = ReadClockSnapshot(Lines{"clk=125000"}, 0);
        const std::optional<TimerC2Value> value = ComputeTimerC2Value(in);
        return value ? value->statement.text : std::string("(unchanged)");
    };
    EXPECT_EQ(compute("0.50000000000000000", kC2Row), "TMRC.TCC=INVALID_MIN"); // 19 characters
    EXPECT_EQ(compute("0.500000000000000000", kC2Row), "(unchanged)");         // 20
    EXPECT_EQ(compute("1", {"Period", "ms", "TMRC.TCX", "//c"}), "(unchanged)");
    // "PWDRL" names the register too, in any column, its limits after it.
    const std::vector<std::string> pwm = {"Duty", "ms", "",  "//Duty",           "1", "pwdrl", "",
                                          "",     "0",  "9", "Duty out of range"};
    EXPECT_EQ(compute("1", pwm), "pwdrl=124");
    EXPECT_EQ(compute("11", pwm), "pwdrl=INVALID_MAX");
}

// ---- Timer Y and Timer Z ----

// The value list's row: caption, unit, the two registers, comments, the accepted values.
std::vector<std::string> PairRow(std::vector<std::string> accepted)
{
    std::vector<std::string> row = {"Prescaler", "ms", "TMY.PRA", "TMY.PRB", "//Pair", "1"};
    row.insert(row.end(), accepted.begin(), accepted.end());
    row.resize(10);
    row.push_back("//No pair");
    return row;
}

std::string Show(const std::optional<RegisterStatements>& statements)
{
    if (!statements)
        return "(unchanged)";
    std::string text;
    for (const RegisterStatement& statement : *statements)
        text += statement.text + " " + statement.comment.value_or("(kept)") + "; ";
    return text;
}

TEST(TimerYZValuesTest, TheAcceptedTimeBecomesTheNearestPrescalerPair)
{
    const std::vector<std::string> ones = PairRow({"1", "2", "0.001", "4"});
    const std::vector<std::string> zero = PairRow({"1", "2", "5", "0"});
    const struct {
        const char* text;
        const std::vector<std::string>& row;
        double countPeriod; // seconds per count
        bool search;
        std::string lines;
    } cases[] = {
        // 65,536,000 Hz: 1 ms is 65536 counts, 255 x 255 + the two ones.
        {"1", ones, 1 / 65536000.0, true, "TMY.PRA=255 //Pair; TMY.PRB=255 //Pair; "},
        // 131072 counts are beyond every pair: the starting pair stays.
        {"2", ones, 1 / 65536000.0, true, "TMY.PRA=255 //Pair; TMY.PRB=0 //Pair; "},
        {"0.001", ones, 1 / 125000.0, true, "TMY.PRA=0 //Pair; TMY.PRB=0 //Pair; "},
        // Compared as numbers; a second "." is no number.
        {"1.0", ones, 1 / 65536000.0, true, "TMY.PRA=255 //Pair; TMY.PRB=255 //Pair; "},
        {" 1 ", ones, 1 / 65536000.0, true, "TMY.PRA=255 //Pair; TMY.PRB=255 //Pair; "},
        {"1.0.0", ones, 1 / 65536000.0, true, "TMY.PRA=NULL //No pair; TMY.PRB=NULL //No pair; "},
        {"3", ones, 1 / 65536000.0, true, "TMY.PRA=NULL //No pair; TMY.PRB=NULL //No pair; "},
        // An empty text is no value, though 0 is accepted.
        {"", zero, 1 / 125000.0, true, "TMY.PRA=NULL //No pair; TMY.PRB=NULL //No pair; "},
        {"0", zero, 1 / 125000.0, true, "TMY.PRA=0 //Pair; TMY.PRB=0 //Pair; "},
        // 10 ms of 125 kHz: 1250 = 250 x 5.
        {"5", zero, 1 / 125000.0, true, "TMY.PRA=124 //Pair; TMY.PRB=4 //Pair; "},
        // No count clock (a divisor of 0): "NULL".
        {"1", ones, 0, true, "TMY.PRA=NULL //No pair; TMY.PRB=NULL //No pair; "},
        // No pair search: 0 and 0.
        {"1", ones, 1 / 65536000.0, false, "TMY.PRA=0 //Pair; TMY.PRB=0 //Pair; "},
        {"12345678901234567890", ones, 1 / 125000.0, true, "(unchanged)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            Show(ComputePrescalerPairLines(c.text, DefinitionRow(c.row), c.countPeriod, c.search)),
            c.lines)
            << c.text;
}

TEST(TimerYZValuesTest, APeriodBecomesACountWithTheShareItAchieves)
{
    // The two-box row: texts, the fixed prescaler line, the two registers, flags, limits.
    const auto row = [](const std::string& fixed) {
        return std::vector<std::string>{"Period", "A:",     "ms",     "B:",      "ms",
                                        fixed,    "TMY.PA", "TMY.PB", "11",      "0",
                                        "255",    "1",      "65535",  "Period ", "//Prescaler"};
    };
    const std::vector<std::string> p1 = row("TMY.PRE=0");
    const std::vector<std::string> p4 = row("TMY.PRE=3");
    const struct {
        const char* text;
        const std::vector<std::string>& row;
        bool second;
        double countHz;
        std::string lines;
    } cases[] = {
        // 2 MHz / 8: 0.5 ms is 125 counts exactly.
        {"0.5", p1, false, 250000, "TMY.PA=124 Period 100%; TMY.PRE=0 //Prescaler; "},
        // Single-precision 0.2 lies a little above the 50 counts' 0.2 ms.
        {"0.2", p1, false, 250000, "TMY.PA=49 Period 99%; TMY.PRE=0 //Prescaler; "},
        {" 0.5 ", p1, false, 250000, "TMY.PA=124 Period 100%; TMY.PRE=0 //Prescaler; "},
        // 20 MHz / 8, P = 4.
        {"0.1", p4, false, 2500000, "TMY.PA=61 Period 99%; TMY.PRE=3 //Prescaler; "},
        {"0.001", p4, false, 2500000, "TMY.PA=INVALID_MIN Period 0%; TMY.PRE=3 //Prescaler; "},
        {"1.5", p4, false, 2500000, "TMY.PA=INVALID_MAX Period 0%; TMY.PRE=3 //Prescaler; "},
        {"0.1.5", p4, false, 2500000, "TMY.PA=NULL Period 0%; TMY.PRE=3 //Prescaler; "},
        {"-1", p4, false, 2500000, "TMY.PA=NULL Period 0%; TMY.PRE=3 //Prescaler; "},
        {"", p4, false, 2500000, "TMY.PA=NULL Period 0%; TMY.PRE=3 //Prescaler; "},
        {"1,5", p4, false, 2500000, "TMY.PA=NULL Period 0%; TMY.PRE=3 //Prescaler; "},
        {"1.5.2", p4, false, 2500000, "TMY.PA=NULL Period 0%; TMY.PRE=3 //Prescaler; "},
        {"   ", p4, false, 2500000, "TMY.PA=NULL Period 0%; TMY.PRE=3 //Prescaler; "},
        {".", p4, false, 2500000, "TMY.PA=INVALID_MIN Period 0%; TMY.PRE=3 //Prescaler; "},
        // mclk=2 halves the count clock: 30.25.
        {"0.1", p4, false, 1250000, "TMY.PA=30 Period 99%; TMY.PRE=3 //Prescaler; "},
        // The second box: its own register and limits (1 to 65535).
        {"1.5", p4, true, 2500000, "TMY.PB=936 Period 99%; TMY.PRE=3 //Prescaler; "},
        {"0.001", p4, true, 2500000, "TMY.PB=INVALID_MIN Period 0%; TMY.PRE=3 //Prescaler; "},
        // 125 kHz, P = 4: 2 ms is 61.5, the count 61 gives 1.984 ms.
        {"2", p4, false, 125000, "TMY.PA=61 Period 99%; TMY.PRE=3 //Prescaler; "},
        {"9", p4, false, 125000, "TMY.PA=INVALID_MAX Period 0%; TMY.PRE=3 //Prescaler; "},
        // No count clock (a divisor of 0 made it infinite, or it is 0): "NULL".
        {"0.5", p1, false, 0, "TMY.PA=NULL Period 0%; TMY.PRE=0 //Prescaler; "},
        {"0.5", p1, false, 1.0 / 0.0, "TMY.PA=NULL Period 0%; TMY.PRE=0 //Prescaler; "},
        {"12345678901234567890", p1, false, 250000, "(unchanged)"},
        // The largest prescaler value plus one does not wrap to 0.
        {"0.5", row("TMY.PRE=4294967295"), false, 250000,
         "TMY.PA=INVALID_MIN Period 0%; TMY.PRE=4294967295 //Prescaler; "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(ComputePeriodCountLines(c.text, DefinitionRow(c.row), c.second, c.countHz)),
                  c.lines)
            << c.text << " " << c.countHz;
}

TEST(TimerYZValuesTest, TheCountSourceDivisorFollowsTheClockPagesListInUse)
{
    std::vector<std::string> source(70);
    source[0] = "Count Source";
    source[30] = "div=2"; // no list enabled, or the first list's first entry, source 0
    source[32] = "div=8"; // first list's entry 2, source 0
    source[38] = "D'16";  // first list's entry 3, source 1
    source[51] = "x=4";   // second list's entry 1, source 0
    source[57] = "";      // second list's entry 2, source 1: empty is 1
    source[58] = "div=0"; // second list's entry 3, source 1
    ClockSnapshot none;
    ClockSnapshot first = ReadClockSnapshot(Lines{}, 0);
    first.frequencyLists[0] = {true, 2};
    ClockSnapshot firstOf1 = first;
    firstOf1.frequencyLists[0] = {true, 3};
    ClockSnapshot second = ReadClockSnapshot(Lines{}, 0);
    second.frequencyLists[1] = {true, 1};
    ClockSnapshot secondOf1 = second;
    secondOf1.frequencyLists[1] = {true, 2};
    ClockSnapshot secondZero = second;
    secondZero.frequencyLists[1] = {true, 3};
    const struct {
        const ClockSnapshot& clock;
        int position;
        double divisor;
    } cases[] = {
        {none, 0, 2},   {none, 1, 2},      {first, 0, 8},      {firstOf1, 1, 16},
        {second, 0, 4}, {secondOf1, 1, 1}, {secondZero, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimerYSourceDivisor(DefinitionRow(source), c.position, c.clock), c.divisor)
            << c.position;
}

TEST(TimerYZValuesTest, TheFirstMclLineGivesTheCountClockDivisor)
{
    EXPECT_EQ(MclkDivisor(Lines{"div=8", "mclk=2"}), 2);
    EXPECT_EQ(MclkDivisor(Lines{"MCLK=4"}), 1); // "mclk" is looked for as written
    EXPECT_EQ(MclkDivisor(Lines{"mcls=3", "mclk=2"}), 1);
    EXPECT_EQ(MclkDivisor(Lines{"xmclk=2"}), 1);
    EXPECT_EQ(MclkDivisor(Lines{}), 1);
}

TEST(TimerYZValuesTest, TimerZCountsTheClockPagesClockThroughTheThirdSourcesDivision)
{
    struct Case {
        const char* what;
        Lines clock;
        bool clock2;
        Lines clock2Lines;
        int source;
        double hz;
    };
    const std::vector<Case> cases = {
        {"no clock page", {}, false, {}, 0, 125000},
        {"the Clock page's clk", {"clk=20000000"}, false, {}, 0, 20000000},
        {"the Clock page without clk", {"oscdiv=8"}, false, {}, 0, 125000},
        {"the Clock2 page, its third source divides",
         {},
         true,
         {"clk=20000000", "oscdiv=8"},
         kClockSourceThird,
         2500000},
        {"the Clock2 page, another source leaves it",
         {},
         true,
         {"clk=20000000", "oscdiv=8"},
         kClockSourceDivided,
         20000000},
        {"whole hertz", {}, true, {"clk=20000000.7", "oscdiv=3"}, kClockSourceThird, 6666666},
        {"no oscdiv line divides by 1", {}, true, {"clk=1000000"}, kClockSourceThird, 1000000},
    };
    for (const Case& c : cases) {
        ClockPages clocks;
        if (!c.clock.empty())
            clocks.clock = ReadClockSnapshot(c.clock, 0);
        if (c.clock2)
            clocks.clock2 = ReadClockSnapshot(c.clock2Lines, c.source);
        EXPECT_EQ(TimerZCountClock(clocks), c.hz) << c.what;
    }
}

} // namespace
