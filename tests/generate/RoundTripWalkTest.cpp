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
        Walk::PanelPick(1221, "Level 7"),
        Walk::PanelClick(1040),
        Walk::Save(),
        Walk::Pick(1001, "Morrik/13T Group"),
        Walk::Load(),
        Walk::Reload(),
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
                                    "    Walk::PanelPick(1221, \"Level 7\"),\n"
                                    "    Walk::PanelClick(1040),\n"
                                    "    Walk::Save(),\n"
                                    "    Walk::Pick(1001, \"Morrik/13T Group\"),\n"
                                    "    Walk::Load(),\n"
                                    "    Walk::Reload(),\n"
                                    "}");
    EXPECT_EQ(WalkStepsText({}), "{\n}");
}

// A failure names what differs first among the walk's comparisons, the line and the section
// it stands in, and the lines from there on of both readings under their names.
TEST(RoundTripTest, TheFirstComparisonThatDiffersIsReported)
{
    const WalkComparison same = {"Generate after every visited page was selected again",
                                 "before selecting again",
                                 "after selecting again",
                                 {"[file Config.c]", "a=1;"},
                                 {"[file Config.c]", "a=1;"}};
    const WalkComparison saved = {"the loaded set-up saved unchanged",
                                  "file loaded",
                                  "saved again",
                                  {"Series/Group/PartNo:0 1 0 \\r", "TimerA0:1 0 10 \\r"},
                                  {"Series/Group/PartNo:0 1 0 \\r", "TimerA0:0 0 10 \\r"}};
    const WalkComparison reloaded = {"the reloaded set-up",
                                     "saved run",
                                     "reloaded run",
                                     {"[clock summary]", "1271: x", "[page 2 ADC]", "AD=1", "B=2"},
                                     {"[clock summary]", "1271: x", "[page 2 ADC]", "AD=0"}};
    struct Case {
        std::vector<WalkComparison> comparisons;
        std::string section;
        std::string difference;
    };
    const std::vector<Case> cases = {
        {{same}, "", ""},
        {{same, reloaded, saved},
         "the reloaded set-up: [page 2 ADC]",
         "the reloaded set-up differs: first difference at line 4, in [page 2 ADC]\n"
         "  saved run:\n"
         "    AD=1\n"
         "    B=2\n"
         "  reloaded run:\n"
         "    AD=0\n"},
        // Without a section before it, a settings line is named by its tag.
        {{saved, reloaded},
         "the loaded set-up saved unchanged: TimerA0:",
         "the loaded set-up saved unchanged differs: first difference at line 2, in TimerA0:\n"
         "  file loaded:\n"
         "    TimerA0:1 0 10 \\r\n"
         "  saved again:\n"
         "    TimerA0:0 0 10 \\r\n"},
        {{WalkComparison{
             "the reloaded set-up", "saved run", "reloaded run", {"1271 x"}, {"1271 y"}}},
         "the reloaded set-up: (start)",
         "the reloaded set-up differs: first difference at line 1, in (start)\n"
         "  saved run:\n"
         "    1271 x\n"
         "  reloaded run:\n"
         "    1271 y\n"},
        // A reading that stops early shows nothing where the other goes on.
        {{WalkComparison{"the reloaded set-up",
                         "saved run",
                         "reloaded run",
                         {"[page 0 P0]", "P=1"},
                         {"[page 0 P0]"}}},
         "the reloaded set-up: [page 0 P0]",
         "the reloaded set-up differs: first difference at line 2, in [page 0 P0]\n"
         "  saved run:\n"
         "    P=1\n"
         "  reloaded run:\n"
         "    (nothing)\n"},
    };
    for (const Case& c : cases) {
        const RoundTrip trip = {{}, c.comparisons};
        EXPECT_EQ(trip.Same(), c.difference.empty());
        EXPECT_EQ(trip.FirstDifferingSection(), c.section);
        EXPECT_EQ(trip.Difference(), c.difference);
    }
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
    // A walk within its group saves once and compares only the reload.
    ASSERT_EQ(trip.comparisons.size(), 1u);
    const WalkComparison& reload = trip.comparisons[0];
    EXPECT_EQ(reload.what, "the reloaded set-up");
    // The walk went to the set-up page and read what it shows.
    EXPECT_NE(std::find(reload.first.begin(), reload.first.end(), "[clock summary]"),
              reload.first.end());

    ReplayWalk replay(trip.steps);
    const RoundTrip again = WalkSaveAndReload(m_program, folder, replay);
    EXPECT_EQ(again.steps, trip.steps) << WalkStepsText(again.steps);
    EXPECT_EQ(again.comparisons, trip.comparisons);
}

// A walk that reaches everywhere, in one program that holds every shipped group: it works
// the panel, saves, goes back to another group, loads its file there, and reloads it in a
// fresh program where it walks on. Each run reads the panel, Generates and reads the panel of
// the page shown before and after the pages are selected again, and saves a set-up it loaded,
// before anything else, again.
TEST_P(RoundTripWalkTest, AWalkEverywhereComparesEveryUse)
{
    m_program.WriteShippedDatabase();
    const WalkPlan plan = {WalkReach::Everywhere, "Tavrel/2A Group"};
    // Position 5 is the key input interrupt, always in use with its panel open.
    const WalkSteps steps = {
        Walk::Next(),
        Walk::Select(5),
        Walk::PanelPick(1221, "Level 3"),
        Walk::PanelClick(1040),
        Walk::Save(),
        Walk::Back(),
        Walk::Pick(1000, "Morrik/Compact Series"),
        Walk::Pick(1001, "Morrik/13T Group"),
        Walk::Next(),
        Walk::Select(1),
        Walk::Back(),
        Walk::Load(),
        Walk::Next(),
        Walk::Select(6),
        Walk::Reload(),
        Walk::Select(5),
        Walk::Select(5),
        Walk::PanelPick(1221, "Level 5"),
    };
    ReplayWalk replay(steps);
    const RoundTrip trip = WalkSaveAndReload(m_program, Folder("walk"), replay, plan);
    EXPECT_EQ(trip.steps, steps) << WalkStepsText(trip.steps);
    EXPECT_TRUE(trip.Same()) << trip.Difference();
    std::vector<std::string> made;
    for (const WalkComparison& comparison : trip.comparisons)
        made.push_back(comparison.what);
    const std::string savedAgain = "the loaded set-up saved unchanged";
    const std::string generated = "Generate after every visited page was selected again";
    const std::string shown = "the page shown, selected again";
    const std::string reloaded = "the reloaded set-up";
    EXPECT_EQ(made, (std::vector<std::string>{savedAgain, generated, shown, savedAgain, generated,
                                              shown, shown, generated, shown, reloaded, savedAgain,
                                              generated, shown, reloaded}));
    ASSERT_EQ(trip.comparisons.size(), 14u);
    // The key input page with its panel: as each reading shows it, as the second run's walk
    // selects it again and as that walk leaves it.
    const auto keyInput = [](const std::string& level) {
        return Texts{"[page 5 KI]",
                     "kifr=0x00 | //Key input filter off",
                     "kien=0x00 | //KI0 to KI3 disabled, falling edges",
                     "KUPIC.BIT.ILVL=" + level + " | //Key input interrupt priority level " + level,
                     "WKPSR.BIT.KIW=1 | //Key input wakes up from stop mode",
                     "panel: open",
                     "level 1 Key Input Priority Level: Level " + level,
                     "source 1 Wake-up from stop mode: checked"};
    };
    const auto keyInputIn = [](const Texts& view) {
        const auto page = std::find(view.begin(), view.end(), "[page 5 KI]");
        return Texts(page, page + std::min<std::ptrdiff_t>(view.end() - page, 8));
    };
    EXPECT_EQ(keyInputIn(trip.comparisons[9].first), keyInput("3"));
    EXPECT_EQ(keyInputIn(trip.comparisons[13].first), keyInput("5"));
    EXPECT_EQ(trip.comparisons[6].first, keyInput("3"));
    EXPECT_EQ(trip.comparisons[8].first, keyInput("5"));
    // The Generate runs read the files.
    for (const std::size_t k : {1u, 4u, 7u, 11u}) {
        const Texts& before = trip.comparisons[k].first;
        EXPECT_EQ(Texts(before.begin(), before.begin() + std::min<std::size_t>(before.size(), 1)),
                  Texts{"[file Config.c]"})
            << k;
    }
}

// A random walk everywhere, replayed from its steps, does and shows the same.
TEST_P(RoundTripWalkTest, ReplayingAWalkEverywhereShowsWhatTheWalkShowed)
{
    m_program.WriteShippedDatabase();
    const std::string folder = Folder("walk");
    const WalkPlan plan = {WalkReach::Everywhere, ShippedGroupOf(GetParam())};
    RandomWalk walk(7, WalkReach::Everywhere);
    const RoundTrip trip = WalkSaveAndReload(m_program, folder, walk, plan);
    ASSERT_GE(trip.steps.size(), 15u);
    ReplayWalk replay(trip.steps);
    const RoundTrip again = WalkSaveAndReload(m_program, folder, replay, plan);
    EXPECT_EQ(again.steps, trip.steps) << WalkStepsText(again.steps);
    EXPECT_EQ(again.comparisons, trip.comparisons);
}

INSTANTIATE_TEST_SUITE_P(Groups, RoundTripWalkTest, ::testing::Values("Tavrel_2A.ini"),
                         ShippedGroupName);

} // namespace
