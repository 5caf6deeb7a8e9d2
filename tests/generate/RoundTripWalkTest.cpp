#include "generate/ShippedGroupTest.h"

#include "support/RoundTripWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// A seed walks the same under every standard library: the numbers are the engine's raw
// output bounded here, not a library's distribution.
TEST(WalkRandomTest, ASeedDrawsTheSameNumbersEverywhere)
{
    struct Case {
        std::uint32_t seed;
        std::uint32_t bound;
        std::vector<std::uint32_t> draws;
    };
    const std::vector<Case> cases = {
        {1, 2, {1, 1, 0, 0, 1, 1}},
        {1, 10, {5, 9, 4, 8, 3, 3}},
        {1, 100, {45, 39, 24, 68, 63, 13}},
        // Above the bound's last whole multiple an output is drawn again.
        {1, 3000000000u, {1791095845, 491263, 550290313, 1298508491, 630311759, 1013994432}},
        {42, 10, {2, 7, 6, 4, 6, 5}},
        {42, 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        WalkRandom random(c.seed);
        std::vector<std::uint32_t> draws;
        for (std::size_t k = 0; k < c.draws.size(); ++k)
            draws.push_back(random.Below(c.bound));
        EXPECT_EQ(draws, c.draws) << "seed " << c.seed << ", bound " << c.bound;
    }
}

// A failing walk prints its steps as C++ a test pastes: texts quoted and escaped.
TEST(WalkStepsTextTest, StepsPrintAsAnInitialiserList)
{
    const WalkSteps steps = {
        Walk::Pick(1080, "20.000"),
        Walk::Next(),
        Walk::Select(3),
        Walk::Click(1009),
        Walk::Type(1101, "say \"1\\2\"\tend\n"),
        Walk::Type(1101, ""),
        Walk::Back(Walk::Cancel),
        Walk::Back(Walk::OkNotAgain),
        Walk::Back(),
    };
    EXPECT_EQ(WalkStepsText(steps), "{\n"
                                    "    Walk::Pick(1080, \"20.000\"),\n"
                                    "    Walk::Next(),\n"
                                    "    Walk::Select(3),\n"
                                    "    Walk::Click(1009),\n"
                                    "    Walk::Type(1101, \"say \\\"1\\\\2\\\"\\011end\\012\"),\n"
                                    "    Walk::Type(1101, \"\"),\n"
                                    "    Walk::Back(Walk::Cancel),\n"
                                    "    Walk::Back(Walk::OkNotAgain),\n"
                                    "    Walk::Back(Walk::Ok),\n"
                                    "}");
    EXPECT_EQ(WalkStepsText({}), "{\n}");
}

// The shrinker keeps only the steps the failure needs, in their order.
TEST(ShrinkWalkTest, DropsEveryStepTheFailureDoesNotNeed)
{
    const auto numbered = [](int count) {
        WalkSteps steps;
        for (int k = 0; k < count; ++k)
            steps.push_back(Walk::Select(k));
        return steps;
    };
    // Fails when the steps hold the positions `needed` in this order.
    const auto needs = [](std::vector<int> needed) {
        return [needed](const WalkSteps& steps) {
            std::size_t found = 0;
            for (const WalkStep& step : steps)
                if (found < needed.size() && step.value == needed[found])
                    ++found;
            return found == needed.size();
        };
    };
    struct Case {
        int count;
        std::vector<int> needed;
        WalkSteps shrunk;
    };
    const std::vector<Case> cases = {
        {1, {0}, {Walk::Select(0)}},
        {40, {17}, {Walk::Select(17)}},
        {40, {0, 39}, {Walk::Select(0), Walk::Select(39)}},
        {33, {3, 4, 20}, {Walk::Select(3), Walk::Select(4), Walk::Select(20)}},
        {7, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShrinkWalk(numbered(c.count), needs(c.needed)), c.shrunk) << c.count;
}

class RoundTripWalkTest : public ShippedGroupTest {};

// The steps a walk printed, replayed, do the same and show the same: every step is done
// again, and the run ends with the same lists, report and files.
TEST_P(RoundTripWalkTest, ReplayingAWalksStepsShowsWhatTheWalkShowed)
{
    const std::string folder = Folder("walk");
    RandomWalk walk(7);
    const RoundTrip trip = WalkSaveAndReload(m_program, folder, walk);
    ASSERT_GE(trip.steps.size(), 15u);
    // It went back to the MCU selection page and on to the set-up page again.
    EXPECT_GE(std::count(trip.steps.begin(), trip.steps.end(), Walk::Next()), 2);
    // The walk went to the set-up page and read what it shows.
    EXPECT_NE(std::find(trip.first.begin(), trip.first.end(), "[clock summary]"), trip.first.end());

    ReplayWalk replay(trip.steps);
    const RoundTrip again = WalkSaveAndReload(m_program, folder, replay);
    EXPECT_EQ(again.steps, trip.steps) << WalkStepsText(again.steps);
    EXPECT_EQ(again.first, trip.first);
    EXPECT_EQ(again.reloaded, trip.reloaded);
}

INSTANTIATE_TEST_SUITE_P(Groups, RoundTripWalkTest, ::testing::Values("Tavrel_2A.ini"),
                         ShippedGroupName);

} // namespace
