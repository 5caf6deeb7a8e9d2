/*
 * Checks FindClockValue against a table of line lists. The expected values show that it takes the
 * first line whose name starts with the given name, in any case. It reads the leading number there
 * and keeps it only when that number is finite and above zero. A null page gives no value from
 * GetClockValue and source 0 from GetCheckedClockSource.
 */
#include "pages/system/ClockValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(ClockValueTest, TheFirstLineOfTheNameGivesAFiniteClockAboveZeroOrNone)
{
    // Per the table, text after the number is ignored ("32768 Hz" gives 32768), while "1e999"
    // overflows to infinity and counts as no clock.
    const struct {
        Lines lines;
        const char* name;
        std::optional<double> value;
    } cases[] = {
        {{"CKSEL=1", "clk=20000000", "clk=5"}, "clk", 20000000},
        {{"CLK=8000000"}, "clk", 8000000},
        {{"pll=2.5"}, "PLL", 2.5},
        {{"oscdivider=4"}, "oscdiv", 4},
        {{"clk=32768 Hz"}, "clk", 32768},
        // No line of the name, or a value that is no clock: none.
        {{"clock=1"}, "clk", std::nullopt},
        {{}, "clk", std::nullopt},
        {{"oscdiv=0"}, "oscdiv", std::nullopt},
        {{"oscdiv=-2"}, "oscdiv", std::nullopt},
        {{"clk=inf"}, "clk", std::nullopt},
        {{"clk=nan"}, "clk", std::nullopt},
        {{"clk=1e999"}, "clk", std::nullopt},
        {{"clk=fast"}, "clk", std::nullopt},
        {{"clk"}, "clk", std::nullopt},
        // The first line of the name counts, even when it is no clock.
        {{"clk=0", "clk=20000000"}, "clk", std::nullopt},
        {{"clk=1"}, "", std::nullopt},
    };
    // The first line is streamed so that a failing case can be told apart.
    for (const auto& test : cases)
        EXPECT_EQ(FindClockValue(test.lines, test.name), test.value)
            << (test.lines.empty() ? "" : test.lines.front());
}

TEST(ClockValueTest, NoClockPageGivesNoClock)
{
    EXPECT_EQ(GetClockValue(nullptr, "clk"), std::nullopt);
    EXPECT_EQ(GetCheckedClockSource(nullptr), 0);
}

} // namespace
