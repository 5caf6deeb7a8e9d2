#include "generate/ShippedGroupTest.h"

#include "support/ControlPlaces.h"
#include "support/PageModeWalk.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Every page of the group in every mode its heads give, as a user who listens to a screen
// reader and one who looks meet it.
class ShownControlsSweepTest : public ShippedGroupTest {
protected:
    // Calls `check` on each page in each mode, with "page, mode" for what it reports.
    void CheckEveryPageInEveryMode(const std::function<void(CWnd& page, const std::string& pageName,
                                                            const std::string& where)>& check)
    {
        VisitEveryPage([&](CWnd& page, const std::string& name) {
            WalkPageModes(page, [&](const std::string& mode) {
                check(page, name, name + ", " + mode + ", ");
            });
        });
    }
};

TEST_P(ShownControlsSweepTest, EveryShownListAndValueBoxIsNamedByItsRowTheTextAboveOrItsFrame)
{
    std::set<std::string> misplaced;
    std::set<std::string> shown;
    std::set<std::string> unlabelled;
    CheckEveryPageInEveryMode([&](CWnd& page, const std::string& name, const std::string& where) {
        for (const std::string& fault : MisplacedLabels(page))
            misplaced.insert(where + fault);
        for (int id : ShownBoxes(page)) {
            const std::string box = name + " " + std::to_string(id);
            shown.insert(box);
            if (AccessibleLabelOf(page, id).empty())
                unlabelled.insert(box);
        }
    });
    EXPECT_EQ(Texts(misplaced.begin(), misplaced.end()), Texts{});
    // Each list and value box of the shipped groups has a text on its row or just above it,
    // or a frame's caption: none shows without a name ("page id" in some mode).
    EXPECT_EQ(Texts(unlabelled.begin(), unlabelled.end()), Texts{});
    RecordProperty("shownBoxes", static_cast<int>(shown.size()));
    RecordProperty("unlabelledBoxes", static_cast<int>(unlabelled.size()));
}

TEST_P(ShownControlsSweepTest, NoTwoShownControlsShareAPlace)
{
    std::set<std::string> overlapping;
    CheckEveryPageInEveryMode([&](CWnd& page, const std::string&, const std::string& where) {
        for (const std::string& pair : OverlappingControls(page))
            overlapping.insert(where + pair);
    });
    EXPECT_EQ(Texts(overlapping.begin(), overlapping.end()), Texts{});
}

INSTANTIATE_TEST_SUITE_P(Groups, ShownControlsSweepTest, ::testing::ValuesIn(ShippedGroupFiles()),
                         ShippedGroupName);

} // namespace
