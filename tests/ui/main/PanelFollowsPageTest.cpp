#include "generate/ShippedGroupTest.h"

#include "driver/TestDriver.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// One selection of the user: a page by its entry in the peripheral list, then the buttons
// clicked on it.
struct Visit {
    const char* entry;
    std::vector<int> clicks;
};

// The interrupt-level panel of the set-up page follows the page shown: a page in a state
// that needs the panel opens it, one that does not closes it, whatever page was shown
// before.
class PanelFollowsPageTest : public ShippedGroupTest {
protected:
    static int PositionOf(CPeripheralSetupPage& setup, const std::string& entry)
    {
        const Texts entries = TestDriver::ReadControl(setup, 1006).items;
        const auto found = std::find(entries.begin(), entries.end(), entry);
        return found == entries.end() ? -1 : int(found - entries.begin());
    }

    void Take(CPeripheralSetupPage& setup, const Visit& visit)
    {
        const int position = PositionOf(setup, visit.entry);
        ASSERT_GE(position, 0) << visit.entry;
        Select(setup, position);
        for (int id : visit.clicks)
            ASSERT_TRUE(TestDriver::Click(*setup.PageOf(position), id)) << visit.entry << id;
    }

    static bool IsOpen(CPeripheralSetupPage& setup)
    {
        return setup.m_pIntLevelPanel->ShowPanel(-1) == 1;
    }
};

constexpr int kNotUsed = 1008;
constexpr int kUsed = 1009;

TEST_P(PanelFollowsPageTest, APageOpensThePanelInAStateThatNeedsItAndClosesItOtherwise)
{
    struct Case {
        const char* group;
        std::vector<Visit> visits;
        // The level list's label while the panel is open; "" for a closed panel.
        const char* level;
    };
    const std::vector<Case> cases = {
        // A fresh run: the interrupt chosen on the page opens its panel.
        {"Tavrel_35A.ini", {{"Three-phase timer", {kUsed}}}, "Three-phase Timer Interrupt Level"},
        {"Tavrel_35A.ini", {{"Timer A0", {kUsed}}, {"Three-phase timer", {}}}, ""},
        {"Tavrel_35A.ini",
         {{"Timer A0", {kUsed}}, {"Three-phase timer", {kUsed}}},
         "Three-phase Timer Interrupt Level"},
        // Shown again after a page without a panel, it opens the panel again.
        {"Tavrel_35A.ini",
         {{"Three-phase timer", {kUsed}}, {"P0", {}}, {"Three-phase timer", {}}},
         "Three-phase Timer Interrupt Level"},
        {"Tavrel_35A.ini", {{"Three-phase timer", {kUsed, kNotUsed}}}, ""},
        {"Quend_3X.ini", {{"Timer A0", {kUsed}}, {"Clock Timer", {}}}, ""},
        {"Quend_3X.ini", {{"Clock Timer", {kUsed}}}, "Clock Timer Interrupt Level"},
        {"Quend_3X.ini",
         {{"Clock Timer", {kUsed}}, {"Timer A0", {}}, {"Clock Timer", {}}},
         "Clock Timer Interrupt Level"},
        {"Quend_3X.ini", {{"Clock Timer", {kUsed, kNotUsed}}}, ""},
        {"Quend_3X.ini", {{"WKP", {kUsed}}}, "Wake-up Interrupt Level"},
        {"Quend_3X.ini", {{"Timer A0", {kUsed}}, {"WKP", {}}}, ""},
        // The key input interrupt is always in use.
        {"Quend_3X.ini", {{"KI", {}}}, "Key Input Priority Level"},
        {"Quend_3X.ini", {{"Timer A0", {}}, {"KI", {}}}, "Key Input Priority Level"},
    };
    int ran = 0;
    for (const Case& c : cases) {
        if (GetParam() != c.group)
            continue;
        ++ran;
        std::string trace;
        for (const Visit& visit : c.visits)
            trace += std::string(visit.entry) + " ";
        SCOPED_TRACE(trace);
        Run([&](CPeripheralSetupPage& setup) {
            ASSERT_NE(setup.m_pIntLevelPanel, nullptr);
            for (const Visit& visit : c.visits)
                Take(setup, visit);
            const std::string level = c.level;
            EXPECT_EQ(IsOpen(setup), !level.empty());
            if (!level.empty()) {
                EXPECT_EQ(TestDriver::ReadControl(*setup.m_pIntLevelPanel, 1524).text, level);
            }
        });
    }
    if (GetParam() == "Tavrel_35A.ini" || GetParam() == "Quend_3X.ini") {
        EXPECT_GT(ran, 0);
    }
}

// On every page of the group, as shown and put to use, the panel after the selection is
// the same whether the page before left it open or closed.
TEST_P(PanelFollowsPageTest, ThePanelOfAPageDoesNotDependOnThePageBefore)
{
    Texts differing;
    Run([&](CPeripheralSetupPage& setup) {
        ASSERT_NE(setup.m_pIntLevelPanel, nullptr);
        // A page that opens the panel when used, and one that closes it when shown.
        int opener = -1;
        int closer = -1;
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            Select(setup, p);
            if (closer < 0 && !IsOpen(setup))
                closer = p;
            const ControlState used = TestDriver::ReadControl(*setup.PageOf(p), kUsed);
            if (opener < 0 && used.exists && used.visible && used.enabled &&
                TestDriver::Click(*setup.PageOf(p), kUsed) && IsOpen(setup))
                opener = p;
        }
        if (opener < 0 || closer < 0)
            return;
        const Texts entries = TestDriver::ReadControl(setup, 1006).items;
        for (int p = 0; p < setup.GetPositionCount(); ++p) {
            if (p == opener || p == closer)
                continue;
            for (const bool use : {false, true}) {
                Select(setup, p);
                const int id = use ? kUsed : kNotUsed;
                const ControlState state = TestDriver::ReadControl(*setup.PageOf(p), id);
                if (use && !(state.exists && state.visible && state.enabled))
                    continue;
                if (state.exists && state.visible && state.enabled)
                    TestDriver::Click(*setup.PageOf(p), id);
                Select(setup, opener);
                Select(setup, p);
                const bool afterOpen = IsOpen(setup);
                Select(setup, closer);
                Select(setup, p);
                if (IsOpen(setup) != afterOpen)
                    differing.push_back(entries[size_t(p)] + (use ? " used" : " not used"));
            }
        }
    });
    EXPECT_EQ(differing, Texts{});
}

INSTANTIATE_TEST_SUITE_P(Groups, PanelFollowsPageTest, ::testing::ValuesIn(ShippedGroupFiles()),
                         ShippedGroupName);

} // namespace
