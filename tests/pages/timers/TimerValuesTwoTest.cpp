#include "pages/timers/TimerValues.h"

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
        // register held to its byte.
        {"1", {}, false, 0, 0, "clk=125000", false, "TMRC.TCC=124", "//Timer C2 period"},
        {"100",
         {},
         false,
         0,
         0,
         "clk=125000",
         false,
         "TMRC.TCC=INVALID_MAX",
         "Period out of range. 1.0000ms < Period < 256.0000ms"},
        {"1", {}, false, 0, 0, "clk=125000", true, "TMRC.TCC=131", "//Timer C2 period"},
        {"3",
         {},
         false,
         0,
         0,
         "clk=125000",
         true,
         "TMRC.TCC=INVALID_MAX",
         "Period out of range. 1.0000ms < Period < 256.0000ms"},
        {"1", {"div=125"}, false, 0, 0, "clk=125000", false, "TMRC.TCC=0", "//Timer C2 period"},
        {"1",
         {"div=250"},
         false,
         0,
         0,
         "clk=125000",
         false,
         "TMRC.TCC=INVALID_MIN",
         "Period out of range. 1.0000ms < Period < 256.0000ms"},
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

} // namespace
