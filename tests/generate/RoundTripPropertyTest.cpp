#include "generate/ShippedGroupTest.h"

#include "support/RoundTripWalk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The seeds every run of the suite walks on each group. VARNETTO_WALK_SEEDS=n walks n
// seeds from VARNETTO_WALK_FIRST_SEED (1 when unset) instead; VARNETTO_WALK_SHRINK=1 shrinks
// the steps of each failing seed to those the difference needs.
const std::vector<std::uint32_t> kSuiteSeeds = {1, 2, 3};
const std::vector<std::uint32_t> kSuiteSeedsEverywhere = {1, 2};

std::uint32_t EnvNumber(const char* name, std::uint32_t otherwise)
{
    const char* text = std::getenv(name);
    return text && *text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : otherwise;
}

std::vector<std::uint32_t> Seeds(const std::vector<std::uint32_t>& suiteSeeds)
{
    const std::uint32_t count = EnvNumber("VARNETTO_WALK_SEEDS", 0);
    if (count == 0)
        return suiteSeeds;
    const std::uint32_t first = EnvNumber("VARNETTO_WALK_FIRST_SEED", 1);
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t k = 0; k < count; ++k)
        seeds.push_back(first + k);
    return seeds;
}

// A walk everywhere may leave its group at its first step: the same seed number on each
// group would walk much the same. Its draws start from the seed mixed with the group (FNV-1a).
std::uint32_t DrawSeed(std::uint32_t seed, const WalkPlan& plan)
{
    if (plan.reach != WalkReach::Everywhere)
        return seed;
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : plan.group) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash ^ seed;
}

class RoundTripPropertyTest : public ShippedGroupTest {
protected:
    void WalkSeed(std::uint32_t seed, const WalkPlan& plan)
    {
        const std::string folder = Folder("walk");
        RandomWalk walk(DrawSeed(seed, plan), plan.reach);
        const RoundTrip trip = WalkSaveAndReload(m_program, folder, walk, plan);
        if (trip.Same())
            return;
        WalkSteps steps = trip.steps;
        std::string difference = trip.Difference();
        if (EnvNumber("VARNETTO_WALK_SHRINK", 0) == 1) {
            const std::string section = trip.FirstDifferingSection();
            steps = ShrinkWalk(steps, [&](const WalkSteps& fewer) {
                ReplayWalk replay(fewer);
                const RoundTrip again = WalkSaveAndReload(m_program, folder, replay, plan);
                return !again.Same() && again.FirstDifferingSection() == section;
            });
            ReplayWalk replay(steps);
            difference = WalkSaveAndReload(m_program, folder, replay, plan).Difference();
        }
        const std::string where = plan.reach == WalkReach::Everywhere
                                      ? ", walking everywhere from \"" + plan.group +
                                            "\" with every shipped group in the database"
                                      : "";
        ADD_FAILURE() << "group " << GetParam() << ", seed " << seed << where << ": " << difference
                      << "steps:\n"
                      << WalkStepsText(steps);
    }
};

// Whatever the user does on the group's pages, in whatever order, with Back and Next in
// between, the set-up saved at the end is the set-up a fresh program loads: the same clock
// summary, the same parameter list on every visited page, and the same Error Report or the
// same generated files.
TEST_P(RoundTripPropertyTest, AWalkSavedComesBackFromItsFile)
{
    for (const std::uint32_t seed : Seeds(kSuiteSeeds))
        WalkSeed(seed, {});
}

// Wherever the user goes, the interrupt-level panel, other groups and parts, Save and Load
// in the running program, edits after a load, over-long and garbage texts included: Generate
// writes what the pages show without their being selected again, a loaded set-up saved
// unchanged writes its file's bytes, and every set-up saved comes back in a fresh program,
// the panel as it was.
TEST_P(RoundTripPropertyTest, AWalkAnywhereGeneratesWhatItShowsAndComesBack)
{
    m_program.WriteShippedDatabase();
    const WalkPlan plan = {WalkReach::Everywhere, ShippedGroupOf(GetParam())};
    for (const std::uint32_t seed : Seeds(kSuiteSeedsEverywhere))
        WalkSeed(seed, plan);
}

INSTANTIATE_TEST_SUITE_P(Groups, RoundTripPropertyTest, ::testing::ValuesIn(ShippedGroupFiles()),
                         ShippedGroupName);

} // namespace
