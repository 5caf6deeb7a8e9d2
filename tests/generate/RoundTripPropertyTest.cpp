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

std::uint32_t EnvNumber(const char* name, std::uint32_t otherwise)
{
    const char* text = std::getenv(name);
    return text && *text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : otherwise;
}

std::vector<std::uint32_t> Seeds()
{
    const std::uint32_t count = EnvNumber("VARNETTO_WALK_SEEDS", 0);
    if (count == 0)
        return kSuiteSeeds;
    const std::uint32_t first = EnvNumber("VARNETTO_WALK_FIRST_SEED", 1);
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t k = 0; k < count; ++k)
        seeds.push_back(first + k);
    return seeds;
}

// Whatever the user does on the group's pages, in whatever order, with Back and Next in
// between, the set-up saved at the end is the set-up a fresh program loads: the same clock
// summary, the same parameter list on every visited page, and the same Error Report or the
// same generated files.
class RoundTripPropertyTest : public ShippedGroupTest {
protected:
    void WalkSeed(std::uint32_t seed)
    {
        const std::string folder = Folder("walk");
        RandomWalk walk(seed);
        const RoundTrip trip = WalkSaveAndReload(m_program, folder, walk);
        if (trip.Same())
            return;
        WalkSteps steps = trip.steps;
        std::string difference = trip.Difference();
        if (EnvNumber("VARNETTO_WALK_SHRINK", 0) == 1) {
            const std::string section = trip.FirstDifferingSection();
            steps = ShrinkWalk(steps, [&](const WalkSteps& fewer) {
                ReplayWalk replay(fewer);
                const RoundTrip again = WalkSaveAndReload(m_program, folder, replay);
                return !again.Same() && again.FirstDifferingSection() == section;
            });
            ReplayWalk replay(steps);
            difference = WalkSaveAndReload(m_program, folder, replay).Difference();
        }
        ADD_FAILURE() << "group " << GetParam() << ", seed " << seed
                      << ": the reloaded set-up differs\n"
                      << difference << "steps:\n"
                      << WalkStepsText(steps);
    }
};

TEST_P(RoundTripPropertyTest, AWalkSavedComesBackFromItsFile)
{
    for (const std::uint32_t seed : Seeds())
        WalkSeed(seed);
}

INSTANTIATE_TEST_SUITE_P(Groups, RoundTripPropertyTest, ::testing::ValuesIn(ShippedGroupFiles()),
                         ShippedGroupName);

} // namespace
