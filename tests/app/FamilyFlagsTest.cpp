/*
 * Checks how a group name sets the family flags and how those flags are held for the whole
 * process. ApplyGroupFamilyFlags takes a group text and the flags a previous group left, and
 * returns the new set, which each table row compares as a whole. SetFamilyFlags and
 * CurrentFamilyFlags move a set into and out of the shared g_b values. The second test therefore
 * restores what it found, so no later test starts from its flags.
 */
#include "app/FamilyFlags.h"

#include <gtest/gtest.h>

namespace {

// before is the set handed in and after the set expected back; rows that start from kLeftOver show
// which fields a name clears rather than leaves.
struct FamilyCase {
    const char* group;
    FamilyFlags before;
    FamilyFlags after;
};

constexpr FamilyFlags kNone{};
// Whatever a previous group left.
constexpr FamilyFlags kLeftOver{1, 1, 1, 1, 1, 1, 1, 1, 1};

TEST(FamilyFlagsTest, TheGroupNameSetsTheFlagsInOrder)
{
    // The upper-case rows differ: "TAVREL/26 Group" leaves kLeftOver exactly as it was, while
    // "TAVREL/35A Group" adds tavrelSubF to the morrikGroup it was given and sets no tavrelGroup.
    const FamilyCase cases[] = {
        {"Tavrel/2A Group", kLeftOver, {.tavrelGroup = 1, .tavrelSubB = 1}},
        {"Tavrel/26 Group", kLeftOver, {.tavrelSubA = 1, .tavrelSubB = 1}},
        {"Tavrel/27 Group", kNone, {.tavrelSubA = 1, .tavrelSubB = 1}},
        {"Tavrel/29 Group", kNone, {.tavrelSubB = 1, .tavrelSubD = 1}},
        {"Tavrel/2C Group", kNone, {.tavrelGroup = 1, .tavrelSubB = 1, .tavrelSubC = 1}},
        {"Tavrel/2D Group", kNone, {.tavrelGroup = 1, .tavrelSubB = 1, .tavrelSubC = 1}},
        {"Tavrel/35A Group", kNone, {.tavrelGroup = 1, .tavrelSubE = 1, .tavrelSubF = 1}},
        {"Tavrel/32a Group", kNone, {.tavrelGroup = 1, .tavrelSubE = 1, .tavrelSubF = 1}},
        {"Tavrel/3C Group", kLeftOver, {.tavrelGroup = 1, .tavrelSubE = 1}},
        {"Morrik/10K Group", kLeftOver, {.morrikGroup = 1}},
        {"Quend/3X Group", kLeftOver, {.quendGroup = 1}},
        // Prefixes count ignoring case only where the name also holds them as written.
        {"tavrel/2A Group of Tavrel", kNone, {.tavrelGroup = 1}},
        {"TAVREL/26 Group", kLeftOver, kLeftOver},
        {"TAVREL/35A Group", {.morrikGroup = 1}, {.morrikGroup = 1, .tavrelSubF = 1}},
        // No family name: nothing changes.
        {"Other/1 Group", kLeftOver, kLeftOver},
        {"", {.quendGroup = 1}, {.quendGroup = 1}},
        {"Group Tavrel/2A", kNone, kNone},
    };
    for (const FamilyCase& c : cases)
        EXPECT_EQ(ApplyGroupFamilyFlags(c.group, c.before), c.after) << c.group;
}

TEST(FamilyFlagsTest, TheFlagsAreTheProcessWideValues)
{
    // Saved before and restored at the end, because the g_b values are shared by every test in the
    // process.
    const FamilyFlags saved = CurrentFamilyFlags();
    const FamilyFlags flags{.tavrelGroup = 1, .tavrelSubE = 1, .tavrelSubF = 1};
    SetFamilyFlags(flags);
    EXPECT_EQ(g_bTavrelGroup, 1);
    EXPECT_EQ(g_bTavrelSubE, 1);
    EXPECT_EQ(g_bTavrelSubF, 1);
    // One sum covers the six flags that must stay clear, so one expectation fails if any of them
    // is not 0.
    EXPECT_EQ(g_bMorrikGroup + g_bQuendGroup + g_bTavrelSubA + g_bTavrelSubB + g_bTavrelSubC +
                  g_bTavrelSubD,
              0);
    EXPECT_EQ(CurrentFamilyFlags(), flags);
    SetFamilyFlags(saved);
}

} // namespace
