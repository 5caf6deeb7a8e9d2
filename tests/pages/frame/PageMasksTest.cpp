/*
 * Tests two mask readers. MaskedItems keeps the items whose mask character is '1', stops at a
 * limit, and handles empty items by an EmptyItems policy. ReadMask walks mask characters against
 * declared positions and reports, for each step, whether it resets, whether it is a '1' and
 * whether it follows a '0'.
 */
#include "pages/frame/PageControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TEST(PageMasksTest, AnItemMaskAdmitsTheItemsWhoseCharacterIsOne)
{
    // Empty items stand at indexes 1 and 4, so each policy shows its effect: Skip drops them, Keep
    // keeps them and End stops at index 1.
    const Texts items = {"A", "", "C", "D", "", "F"};
    const struct {
        const char* what;
        std::string mask;
        std::size_t limit;
        EmptyItems empty;
        Texts admitted;
    } cases[] = {
        {"every item, empty ones skipped",
         "111111",
         SIZE_MAX,
         EmptyItems::Skip,
         {"A", "C", "D", "F"}},
        {"every item, empty ones kept",
         "111111",
         SIZE_MAX,
         EmptyItems::Keep,
         {"A", "", "C", "D", "", "F"}},
        {"the first empty item ends the list", "111111", SIZE_MAX, EmptyItems::End, {"A"}},
        {"an empty item ends the list also where its character is 0",
         "101111",
         SIZE_MAX,
         EmptyItems::End,
         {"A"}},
        {"'0' and any other character keep an item out",
         "10x1H1",
         SIZE_MAX,
         EmptyItems::Keep,
         {"A", "D", "F"}},
        {"positions past the mask's end admit none",
         "1011",
         SIZE_MAX,
         EmptyItems::Skip,
         {"A", "C", "D"}},
        {"a mask longer than the list reads no further",
         "1111111111",
         SIZE_MAX,
         EmptyItems::Keep,
         {"A", "", "C", "D", "", "F"}},
        {"positions from the limit on admit none", "111111", 3, EmptyItems::Keep, {"A", "", "C"}},
        {"a limit of 0 admits none", "111111", 0, EmptyItems::Skip, {}},
        {"an empty mask admits none", "", SIZE_MAX, EmptyItems::Keep, {}},
    };
    // Every case runs against the same six items, and its what text names the case that fails.
    for (const auto& c : cases)
        EXPECT_EQ(MaskedItems(items, c.mask, c.limit, c.empty), c.admitted) << c.what;
}

TEST(PageMasksTest, AnItemMaskOverNoItemsAdmitsNone)
{
    // With no items, the result is empty for a mask and the two-argument call's limit and policy.
    EXPECT_EQ(MaskedItems({}, "111"), Texts{});
}

// A position's '1' rule may depend on the character before it (a group whose first radio
// is switched off moves onto its second).
TEST(PageMasksTest, AMaskStepKnowsWhetherTheCharacterBeforeItIsZero)
{
    constexpr MaskDependent positions[] = {{1}, {2}, {.id = 3, .anyEnables = true}, {4}, {5}};
    struct Step {
        int id;
        bool reset;
        bool one;
        bool afterZero;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> steps;
    for (const MaskStep& step : ReadMask(positions, "01x01"))
        steps.push_back({step.position->id, step.reset, step.one, step.afterZero});
    // Traced: the '0's at positions 1 and 4 set reset. The '1's at 2 and 5 set one and, as each
    // follows a '0', afterZero. The 'x' at 3 sets neither flag, even though that position has
    // anyEnables.
    const std::vector<Step> expected = {
        {1, true, false, false}, {2, false, true, true}, {3, false, false, false},
        {4, true, false, false}, {5, false, true, true},
    };
    EXPECT_EQ(steps, expected);
}

} // namespace
