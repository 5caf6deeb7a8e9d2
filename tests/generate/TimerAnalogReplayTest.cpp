#include "generate/ShippedGroupTest.h"

#include "app/PageTypes.h"
#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "pagetypes/PageTypeInfo.h"
#include "platform/Files.h"
#include "platform/Wnd.h"
#include "support/AwayFromDefaults.h"
#include "support/GoldenFiles.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <span>

namespace {

using Texts = std::vector<std::string>;

// The classic timer, Timer R, analog, transfer and display pages: their families' rows,
// read on first use (the rows of another file are not yet made while this file's globals
// are).
const std::set<PageType>& TimerAndAnalogPages()
{
    static const std::set<PageType> types = [] {
        std::set<PageType> all;
        for (const std::span<const PageTypeInfo> family :
             {TimerPageTypes(), TimerRPageTypes(), AnalogPageTypes()})
            for (const PageTypeInfo& info : family)
                all.insert(info.type);
        return all;
    }();
    return types;
}

// Each page of these families on each shipped group that has it, used and set away from
// its defaults, generated and saved: a fresh program that loads the file generates the
// same files.
class TimerAnalogReplayTest : public ShippedGroupTest {
protected:
    // A page of these families: its list position and its entry.
    struct FamilyPage {
        int position;
        std::string entry;
    };

    // The group's pages of these families.
    std::vector<FamilyPage> FamilyPages()
    {
        std::vector<FamilyPage> pages;
        Run([&](CPeripheralSetupPage& setup) {
            const Texts entries = TestDriver::ReadControl(setup, 1006).items;
            for (int p = 0; p < setup.GetPositionCount(); ++p) {
                const std::optional<PageType> type = setup.PageTypeAt(p);
                if (type && TimerAndAnalogPages().count(*type))
                    pages.push_back({p, entries[size_t(p)]});
            }
        });
        return pages;
    }

    // Each page of these families, in a run of its own, selected and set up by `setUp`,
    // generated and saved: a fresh run that loads the file generates the same files.
    void ExpectEachPageComesBack(const std::string& folder,
                                 const std::function<void(CPeripheralPage&)>& setUp)
    {
        for (const FamilyPage& family : FamilyPages()) {
            const std::string name = folder + std::to_string(family.position);
            const std::string out = Folder(name);
            const std::string reloaded = Folder(name + "Again");
            const std::string settings = Folder(name + "Saved") + "setup.vto";
            Run([&](CPeripheralSetupPage& setup) {
                Select(setup, family.position);
                setUp(*setup.PageOf(family.position));
                Generate(setup, out + "Config.c");
                Save(setup, settings);
            });
            // A page the user left invalid generates nothing, and the file dialogs' answers
            // would go to the next runs.
            ASSERT_TRUE(Exists(settings) && Exists(out + "Config.c"))
                << family.entry << ": not generated";
            GenerateFromSettingsFile(settings, reloaded);
            EXPECT_EQ(Host().m_messages, Texts{}) << family.entry;
            Host().m_messages.clear();
            ExpectSameFiles(out, reloaded, family.entry);
        }
    }
};

TEST_P(TimerAnalogReplayTest, EachPageSetAwayFromItsDefaultsComesBackFromItsFile)
{
    ExpectEachPageComesBack("away", SetAwayFromDefaults);
}

// What the user sees of a page: the parameter list's rows, then each of the page's
// controls' id with its enabled flag.
struct PageState {
    std::vector<Texts> listed;
    std::vector<std::pair<int, bool>> enabled;
    bool operator==(const PageState&) const = default;
};

PageState StateOf(CPeripheralSetupPage& setup, int position)
{
    CPeripheralPage& page = *setup.PageOf(position);
    PageState state{TestDriver::ReadControl(setup, 1054).rows, {}};
    for (int id = 1000; id < 1600; ++id) {
        if (page.GetDlgItem(id))
            state.enabled.emplace_back(id, TestDriver::ReadControl(page, id).enabled);
    }
    return state;
}

void PrintTo(const PageState& state, std::ostream* out)
{
    for (const Texts& row : state.listed)
        *out << "\n  " << row[0] << " " << row[1];
    for (const auto& [id, enabled] : state.enabled)
        *out << (enabled ? " +" : " -") << id;
}

// A page as it opens on its first selection shows what the same page replayed from its
// saved line shows: listed statements and enabled controls.
TEST_P(TimerAnalogReplayTest, EachPageOpensAsItsSavedLineReplaysIt)
{
    for (const FamilyPage& family : FamilyPages()) {
        const std::string settings = Folder("opened") + std::to_string(family.position) + ".vto";
        PageState fresh;
        Run([&](CPeripheralSetupPage& setup) {
            Select(setup, family.position);
            fresh = StateOf(setup, family.position);
            Save(setup, settings);
        });
        RunWithSettingsFile(settings, [&](CPeripheralSetupPage& setup) {
            Select(setup, family.position);
            EXPECT_EQ(StateOf(setup, family.position), fresh) << family.entry;
        });
    }
}

// Each page of these families visited and left as it opened: the saved set-up gives the
// same files in a fresh program.
TEST_P(TimerAnalogReplayTest, EachPageLeftAsFoundComesBackFromItsFile)
{
    ExpectEachPageComesBack("found", [](CPeripheralPage&) {});
}

// The VDC page: whether the user ticks Filter Enable before or after taking the level
// from the list, the page generates the same lines, and so does its saved set-up.
class VdcReplayTest : public TimerAnalogReplayTest {};

TEST_P(VdcReplayTest, TheVdcLinesFollowNoClickOrder)
{
    const auto pages = FamilyPages();
    const auto vdc = std::find_if(pages.begin(), pages.end(),
                                  [](const FamilyPage& p) { return p.entry == "VDC"; });
    ASSERT_NE(vdc, pages.end());
    const int position = vdc->position;
    // Used, digital filter on, a level from the list: 1041 is Filter Enable, 1077 takes the
    // level from the list 1080, 1096 turns the filter on.
    const std::vector<std::vector<int>> orders = {{1009, 1041, 1077, 1096},
                                                  {1009, 1077, 1041, 1096}};
    std::vector<std::string> generated;
    for (size_t n = 0; n < orders.size(); ++n) {
        const std::string out = Folder("order" + std::to_string(n));
        const std::string settings = Folder("orderSaved") + std::to_string(n) + ".vto";
        Run([&](CPeripheralSetupPage& setup) {
            Select(setup, position);
            CPeripheralPage& page = *setup.PageOf(position);
            for (const int id : orders[n])
                ASSERT_TRUE(TestDriver::Click(page, id)) << id;
            ASSERT_TRUE(TestDriver::PickItem(page, 1080, 3));
            Generate(setup, out + "Config.c");
            Save(setup, settings);
        });
        const std::string reloaded = Folder("orderReloaded" + std::to_string(n));
        GenerateFromSettingsFile(settings, reloaded);
        ExpectSameFiles(out, reloaded, "VDC");
        generated.push_back(Read(out + "Config.c"));
    }
    EXPECT_EQ(generated[1], generated[0]);
}

INSTANTIATE_TEST_SUITE_P(Groups, TimerAnalogReplayTest, ::testing::ValuesIn(ShippedGroupFiles()),
                         ShippedGroupName);

// The VDC page is on the 13T group.
INSTANTIATE_TEST_SUITE_P(Groups, VdcReplayTest, ::testing::Values("Morrik_13T.ini"),
                         ShippedGroupName);

} // namespace
