/*
 * Tests the clock readers. FindClockValue picks a frequency out of "name=value" lines.
 * ReadClockSnapshot gathers clk, oscdiv, pll and the checked source into a ClockSnapshot.
 * AdjustClockForSource turns a frequency into the one the checked source yields. A null clock page
 * reads as absent, with source 0 and no values.
 */
#include "pages/frame/ClockValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A line matches when it starts with the name, ignoring case, so "oscdivider" matches "oscdiv".
// The text after "=" must read as a finite number above zero; a unit after the number is allowed,
// while "1e999" overflows and gives none.
TEST(ClockValueTest, TheFirstLineOfTheNameGivesAFiniteClockAboveZeroOrNone)
{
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
    // The failure message names each case by its first line, or by nothing when the case has no
    // lines.
    for (const auto& test : cases)
        EXPECT_EQ(FindClockValue(test.lines, test.name), test.value)
            << (test.lines.empty() ? "" : test.lines.front());
}

TEST(ClockValueTest, NoClockPageGivesNoClock)
{
    EXPECT_EQ(GetClockValue(nullptr, "clk"), std::nullopt);
    EXPECT_EQ(GetCheckedClockSource(nullptr), 0);
}

TEST(ClockValueTest, AMissingClockPageReadsAsNoPageWithoutSourceOrValues)
{
    const ClockSnapshot none = ReadClockSnapshot(nullptr);
    EXPECT_FALSE(none.present);
    EXPECT_EQ(none.source, 0);
    EXPECT_EQ(none.clk, std::nullopt);
    EXPECT_EQ(none.oscdiv, std::nullopt);
    EXPECT_EQ(none.pll, std::nullopt);
    // Both clock pages of the pair read as absent when passed null, each as
    // ReadClockSnapshot(nullptr) does.
    const ClockPages pages = ReadClockPages(nullptr, nullptr);
    EXPECT_FALSE(pages.clock.present);
    EXPECT_FALSE(pages.clock2.present);
    EXPECT_EQ(pages.clock2.source, 0);
}

TEST(ClockValueTest, ASnapshotOfSlotsHoldsTheUsableValuesAndTheSource)
{
    const struct {
        Lines lines;
        int source;
        std::optional<double> clk;
        std::optional<double> oscdiv;
        std::optional<double> pll;
    } cases[] = {
        {{"CLK=20000000", "oscdiv=4", "pll=2.5"}, 1008, 20000000, 4, 2.5},
        {{"clk=8000000"}, 0, 8000000, std::nullopt, std::nullopt},
        // A clk line without a usable frequency is a clock of 0 (the pages give NULL); a
        // divider or multiplier without a usable value is none.
        {{"oscdiv=0", "PLL=x", "clk=-1"}, 1020, 0, std::nullopt, std::nullopt},
        {{"clk=0"}, 0, 0, std::nullopt, std::nullopt},
        {{"clk=fast", "clk=8000000"}, 0, 0, std::nullopt, std::nullopt},
        {{}, 1016, std::nullopt, std::nullopt, std::nullopt},
    };
    // The first clk line decides here as well, so "fast" before "8000000" gives 0.
    for (const auto& test : cases) {
        const ClockSnapshot page = ReadClockSnapshot(test.lines, test.source);
        EXPECT_TRUE(page.present);
        EXPECT_EQ(page.source, test.source);
        EXPECT_EQ(page.clk, test.clk) << test.source;
        EXPECT_EQ(page.oscdiv, test.oscdiv) << test.source;
        EXPECT_EQ(page.pll, test.pll) << test.source;
    }
}

TEST(ClockValueTest, TheCheckedSourceDividesOrMultipliesTheWholeClock)
{
    const struct {
        ClockSnapshot page;
        double hz;
        double result;
    } cases[] = {
        {{true, 1008, {}, 2, {}}, 20000000, 10000000},
        {{true, 1008, {}, 3, {}}, 20000000, 6666666},
        {{true, 1008, {}, {}, {}}, 20000000, 20000000},
        // Truncated before dividing: 9.9 Hz is 9 Hz, halved 4 Hz.
        {{true, 1008, {}, 2, {}}, 9.9, 4},
        {{true, 1020, {}, {}, 2}, 4000000, 8000000},
        {{true, 1020, {}, {}, 10}, 4000000, 20000000},
        {{true, 1020, {}, {}, {}}, 4000000, 4000000},
        {{true, 1009, {}, 2, 2}, 10000000.7, 10000000},
        {{true, 1016, {}, 2, 2}, 10000000, 10000000},
        {{}, 10000000, 10000000},
        // Divided below 1 Hz it is 0: the computations then mark their values.
        {{true, 1008, {}, 3, {}}, 2, 0},
    };
    // Source 1008 divides by oscdiv and source 1020 multiplies by pll; other sources, or a missing
    // factor, leave the frequency as it is. The result is truncated: 20000000 / 3 = 6666666.67
    // gives 6666666, and an unchanged 10000000.7 gives 10000000.
    for (const auto& test : cases)
        EXPECT_EQ(AdjustClockForSource(test.page, test.hz), test.result)
            << test.page.source << " " << test.hz;
}

} // namespace
