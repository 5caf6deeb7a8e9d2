/*
 * Tests how the MCU selection page's two clock pages serve each group. A group either shows
 * m_clockPage or m_clock2Page, and the set-up page holds only the one in use. The choices on that
 * page reach the set-up window's clock summary and the statements listed in control 1054, and Ctrl
 * and the arrow keys move focus and the checked source. Each test scripts the modal selection page
 * through Run; SummaryAfterNext nests a script for the set-up window and its warning inside that
 * run.
 */
#include "ui/main/McuSelectPage.h"

#include "app/FamilyFlags.h"
#include "driver/TestDriver.h"
#include "pages/frame/ClockValue.h"
#include "ui/main/ClockSummary.h"
#include "ui/main/MainPagesDatabase.h"
#include "ui/main/Screenshots.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Control ids on the selection page, as the tests pick and click them.
constexpr int kGroupList = 1001;
constexpr int kNext = 1003;
constexpr int kSeriesList = 1000;

// The summary statics of the set-up window: 1271, 1272, 1273, 1346, 1347.
Texts SummaryOf(CWnd& setup)
{
    // Reads the five statics in a fixed order, the same order each Case's summary is written in,
    // so the two vectors compare element by element.
    Texts texts;
    for (const int id : {1271, 1272, 1273, 1346, 1347})
        texts.push_back(TestDriver::ReadControl(setup, id).text);
    return texts;
}

// The program on the shipped sample database; the user does what the script says on the
// MCU selection page.
class McuSelectClockTest : public ::testing::Test {
protected:
    // The clock globals are compared after each group, so they and the family flags are reset
    // here; otherwise values left by an earlier test would decide the expectations.
    void SetUp() override
    {
        SetFamilyFlags({});
        g_mainClockHz = 0;
        g_subClockHz = 0;
    }

    // The host lives on the stack for one run only, so m_host is valid just while the script runs,
    // and SummaryAfterNext may only be called from inside a script. The script is registered
    // before app.Run opens the selection page modally. It closes the page itself so that Run can
    // return 0.
    void Run(const std::function<void(CMcuSelectPage&)>& script)
    {
        TestUiHost host;
        m_host = &host;
        CVarnettoApp app(std::string(VARNETTO_SOURCE_DIR) + "/data/Varnetto", {}, CreateMainWindow);
        host.ScriptModal([&](CDialog& page) {
            script(static_cast<CMcuSelectPage&>(page));
            TestDriver::CloseWindow(page);
        });
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(host.m_messages, Texts{});
        m_host = nullptr;
    }

    // Next, then what the set-up window shows of the clock; Back returns.
    Texts SummaryAfterNext(CMcuSelectPage& page)
    {
        Texts summary;
        // Registered before Next is clicked, because the click opens the set-up window modally and
        // the script must be waiting. Inside it, the warning script is registered before Back
        // (1004) is clicked, and that warning is answered with OK.
        m_host->ScriptModal([&](CDialog& setup) {
            summary = SummaryOf(setup);
            m_host->ScriptModal([](CDialog& warning) { TestDriver::Click(warning, IDOK); });
            TestDriver::Click(setup, 1004);
        });
        TestDriver::Click(page, kNext);
        return summary;
    }

    TestUiHost* m_host = nullptr;
};

// The series is chosen from the group's prefix: "Quend/" is 6 characters and "Morrik/" is 7. So
// "Tavrel/35A Group" matches neither and falls to "Tavrel/Tiny Series".
TEST_F(McuSelectClockTest, EachFamilysClockGivesTheSetUpWindowItsSummary)
{
    struct Case {
        const char* group;
        bool clock2;
        Texts summary; // 1271, 1272, 1273, 1346, 1347
        double mainClockHz;
        double subClockHz;
    };
    const Case cases[] = {
        {"Tavrel/2A Group",
         false,
         {"Clock Source:\t\tMain clock", "CPU Clock Division:\tNo division", "",
          "Main clock: 20 MHz", ""},
         0,
         0},
        {"Morrik/10K Group",
         false,
         {"Clock Source:\t\tMain clock", "CPU Clock Division:\tNo division", "",
          "Main clock: 20 MHz", ""},
         0,
         0},
        {"Tavrel/35A Group",
         true,
         {"Clock Source:\t\tLow-speed OCO", "CPU Clock Division:\tNo division", "",
          "Clock: 0.125 MHz", ""},
         0,
         0},
        {"Quend/3X Group",
         true,
         {"Main clock :\t16 MHz", "CPU Clock      :    System Clock", "", "Sub Clock:\t32.768 KHz",
          ""},
         16000000,
         32768},
        // After a group that derived its clocks, a group that derives none leaves none.
        {"Tavrel/2A Group",
         false,
         {"Clock Source:\t\tMain clock", "CPU Clock Division:\tNo division", "",
          "Main clock: 20 MHz", ""},
         0,
         0},
    };
    Run([&](CMcuSelectPage& page) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.group);
            TestDriver::PickItem(
                page, kSeriesList,
                std::string(test.group).substr(0, 6) == "Quend/"    ? "Quend/Lite Series"
                : std::string(test.group).substr(0, 7) == "Morrik/" ? "Morrik/Compact Series"
                                                                    : "Tavrel/Tiny Series");
            TestDriver::PickItem(page, kGroupList, test.group);
            // clock2 picks which page must be visible and which must be hidden or not yet created.
            CClockPageBase* shown =
                test.clock2 ? static_cast<CClockPageBase*>(&page.m_clock2Page) : &page.m_clockPage;
            CClockPageBase* other =
                test.clock2 ? static_cast<CClockPageBase*>(&page.m_clockPage) : &page.m_clock2Page;
            // The set-up page holds the page in use and forgets the other.
            EXPECT_EQ(page.m_setupPage.m_pClockPage, test.clock2 ? nullptr : &page.m_clockPage);
            EXPECT_EQ(page.m_setupPage.m_pClock2Page, test.clock2 ? &page.m_clock2Page : nullptr);
            EXPECT_TRUE(shown->IsWindowVisible());
            // The other page may never have been created, so a missing window counts as hidden and
            // IsWindowVisible is not called on it.
            EXPECT_TRUE(!other->GetSafeHwnd() || !other->IsWindowVisible());
            EXPECT_EQ(shown->m_strTitle, "clock");
            EXPECT_EQ(SummaryAfterNext(page), test.summary);
            // Only the Quend group expects nonzero values, 16000000 and 32768 Hz; every other case
            // expects both to stay 0.
            EXPECT_EQ(g_mainClockHz, test.mainClockHz);
            EXPECT_EQ(g_subClockHz, test.subClockHz);
        }
    });
}

TEST_F(McuSelectClockTest, TheClockChosenOnTheMcuPageReachesTheSetUpWindow)
{
    Run([&](CMcuSelectPage& page) {
        // Only the group is picked here; the series list is left as the page opened it.
        TestDriver::PickItem(page, kGroupList, "Tavrel/35A Group");
        CClock2Page& clock = page.m_clock2Page;
        // The statements of the enabled controls are listed below the page.
        EXPECT_EQ(TestDriver::ReadControl(page, 1054).items,
                  (Texts{"SCKCR.BIT.CKSEL=0", "MOSCCR.BIT.MOSTP=1", "FLWAIT.BIT.WT=0",
                         "SCKCR.BIT.CDIV=0", "SCKCR.BIT.PDIV=0"}));

        // After these three steps clk is 36864000 and oscdiv is 5. The summary shows 36.864 / 5 =
        // 7.3728 MHz as "7.373MHz".
        TestDriver::Click(clock, 1016);
        TestDriver::PickItem(clock, 1208, "36.864");
        TestDriver::PickItem(clock, 1319, "Divide by 5");
        EXPECT_EQ(GetClockValue(page.m_setupPage.m_pClock2Page, "clk"),
                  std::optional<double>(36864000));
        EXPECT_EQ(GetClockValue(page.m_setupPage.m_pClock2Page, "oscdiv"),
                  std::optional<double>(5));
        EXPECT_EQ(SummaryAfterNext(page),
                  (Texts{"Clock Source:\t\tHigh-Speed On-chip", "CPU Clock Division:\tNo division",
                         "", "Clock: 7.373MHz", ""}));

        // Ctrl on the MCU selection page goes to the checked clock source.
        TestDriver::Click(clock, 1020);
        // Ctrl is pressed with focus on the series list, away from the clock page, to show it
        // jumps into the clock page rather than staying put.
        TestDriver::SetFocus(page, kSeriesList);
        TestDriver::PressKey(VK_CONTROL);
        EXPECT_EQ(TestDriver::FocusedControlId(), 1020);
        // The main clock is back at its default, 4 MHz, which offers x5 by default.
        EXPECT_EQ(GetClockValue(&clock, "PLL"), std::optional<double>(5));
        EXPECT_EQ(
            SummaryAfterNext(page),
            (Texts{"OCO Clock:\t\tOn-chip oscillator(default)", "CPU Clock Division:\tNo division",
                   "CPU Clock:\t\tPLL clock", "Clock: 0.125MHz", "Clock: 32768Hz"}));
        // Ctrl on the clock page goes to Next.
        TestDriver::SetFocus(clock, 1020);
        // From the clock page itself the same key moves on to Next instead.
        TestDriver::PressKey(VK_CONTROL);
        EXPECT_EQ(TestDriver::FocusedControlId(), kNext);
    });
}

// The Quend choice of "32" in 1208 is made first, so the checks after switching to the Tavrel
// group show the reused m_clock2Page was rebuilt rather than carried over.
TEST_F(McuSelectClockTest, ChoosingAGroupRebuildsTheClockPageInPlace)
{
    Run([&](CMcuSelectPage& page) {
        TestDriver::PickItem(page, kSeriesList, "Quend/Lite Series");
        TestDriver::PickItem(page, kGroupList, "Quend/3X Group");
        TestDriver::PickItem(page.m_clock2Page, 1208, "32");
        TestDriver::PickItem(page, kSeriesList, "Tavrel/Tiny Series");
        TestDriver::PickItem(page, kGroupList, "Tavrel/35A Group");
        // The page of the other group starts afresh: the Quend choice is gone.
        CClock2Page& clock = page.m_clock2Page;
        EXPECT_EQ(TestDriver::ReadControl(clock, 1209).text, "High-speed On-chip Oscillator");
        EXPECT_EQ(TestDriver::ReadControl(clock, 1208).items, (Texts{"32", "36.864", "40"}));
        EXPECT_EQ(TestDriver::ReadControl(clock, 1008).text, "Low-speed OCO");
        // 125000 Hz is the 0.125 MHz the 35A summary shows in the first test.
        EXPECT_EQ(GetClockValue(&clock, "clk"), std::optional<double>(125000));
        EXPECT_EQ(TestDriver::ReadControl(page, 1051).items, Texts{"clock"});
        EXPECT_TRUE(clock.IsWindowVisible());
    });
}

// A group without a clock configuration has no clock page: whichever clock page the group
// before had is detached from the set-up page and hidden, the parameter list is emptied, and
// after Next the set-up window's clock summary stays empty.
TEST_F(McuSelectClockTest, AGroupWithoutClockConfigurationHasNoClockPage)
{
    // Written to a program folder of its own, not the shipped database. Tavrel/1A uses the first
    // clock page and Quend/3X the second, while Quend/4Y has only a port page and no clock
    // configuration.
    const std::vector<TestGroup> groups = {
        {"t1a.ini",
         "Tavrel/Tiny Series",
         "Tavrel/1A Group",
         {"VT1A10;16Kbytes;1Kbytes"},
         {{"clock", "IID_DIALOG_CLOCK",
           "Dialog=Clock\nRadiobox_1=Clock Source;Main clock;Sub clock;cm=0;cm=1;//Main;//Sub;11\n"
           "initial_value_1=clk=20000000//Main clock\n"}}},
        {"q3x.ini",
         "Quend/Lite Series",
         "Quend/3X Group",
         {"VQ3X24;24Kbytes;1Kbytes"},
         {{"clock", "IID_DIALOG_CLOCK2",
           "Dialog=Clock\ninitial_value_1=clk=16000000//Main clock\n"}}},
        {"q4y.ini",
         "Quend/Lite Series",
         "Quend/4Y Group",
         {"VQ4Y32;32Kbytes;2Kbytes"},
         {{"P1", "IID_DIALOG_PORT", "Dialog=port\n"}}},
    };
    struct Case {
        const char* series;
        const char* group;
        // Returns whichever clock page the case's group is expected to show.
        CClockPageBase* (*clockPage)(CMcuSelectPage& page);
    };
    const Case cases[] = {
        {"Tavrel/Tiny Series", "Tavrel/1A Group",
         [](CMcuSelectPage& page) -> CClockPageBase* { return &page.m_clockPage; }},
        {"Quend/Lite Series", "Quend/3X Group",
         [](CMcuSelectPage& page) -> CClockPageBase* { return &page.m_clock2Page; }},
    };
    TestProgramFolder program;
    WriteMainPagesDatabase(program, groups);
    // The script only runs once MakeApp().Run below opens the selection page. It must close the
    // page itself or Run would not return.
    program.m_host.ScriptModal([&](CDialog& dialog) {
        auto& page = static_cast<CMcuSelectPage&>(dialog);
        CPeripheralSetupPage& setup = page.m_setupPage;
        // Each case starts from a group that has a clock page and then moves to Quend/4Y, so both
        // clock pages get detached in turn.
        for (const Case& c : cases) {
            TestDriver::PickItem(page, kSeriesList, c.series);
            TestDriver::PickItem(page, kGroupList, c.group);
            CClockPageBase* before = c.clockPage(page);
            EXPECT_TRUE(before->IsWindowVisible()) << c.group;
            EXPECT_TRUE(GetClockValue(before, "clk").has_value()) << c.group;

            TestDriver::PickItem(page, kSeriesList, "Quend/Lite Series");
            TestDriver::PickItem(page, kGroupList, "Quend/4Y Group");
            EXPECT_EQ(setup.m_pClockPage, nullptr) << c.group;
            EXPECT_EQ(setup.m_pClock2Page, nullptr) << c.group;
            EXPECT_FALSE(page.m_clockPage.IsWindowVisible()) << c.group;
            EXPECT_FALSE(page.m_clock2Page.IsWindowVisible()) << c.group;
            EXPECT_EQ(TestDriver::ReadControl(page, 1054).rows, std::vector<Texts>{}) << c.group;
            // What the pages read of the clock: none, no source checked.
            EXPECT_EQ(GetClockValue(setup.m_pClock2Page, "clk"), std::nullopt);
            EXPECT_EQ(GetCheckedClockSource(setup.m_pClockPage), 0);

            Texts summary;
            program.m_host.ScriptModal([&](CDialog& setupWindow) {
                summary = SummaryOf(setupWindow);
                program.m_host.ScriptModal(
                    [](CDialog& warning) { TestDriver::Click(warning, IDOK); });
                TestDriver::Click(setupWindow, 1004);
            });
            TestDriver::Click(page, kNext);
            // All five statics are empty, not just the clock lines.
            EXPECT_EQ(summary, (Texts{"", "", "", "", ""})) << c.group;
        }
        TestDriver::CloseWindow(page);
    });
    EXPECT_EQ(program.MakeApp().Run(), 0);
    EXPECT_EQ(program.m_host.m_messages, Texts{});
}

// Each group is saved as a picture. More than ten colours must appear in each file.
TEST_F(McuSelectClockTest, Screenshots)
{
    Run([&](CMcuSelectPage& page) {
        const std::pair<const char*, const char*> shots[] = {
            {"Tavrel/2A Group", "McuSelectPageClock.png"},
            {"Tavrel/35A Group", "McuSelectPageClock2.png"},
        };
        for (const auto& [group, name] : shots) {
            TestDriver::PickItem(page, kGroupList, group);
            const std::string path = MainPagesScreenshotPath(name);
            EXPECT_TRUE(TestDriver::SaveScreenshot(page, path));
            EXPECT_GT(ScreenshotColourCount(path), 10u) << name;
        }
    });
}

} // namespace

namespace {

// Starting from 1008, Down moves 1009, 1016 and wraps to 1008, while Up from 1008 wraps back to
// 1016. Left from 1016 goes to 1009 and Right returns to 1016. Each step checks focus, exactly one
// checked source and the listed statements.
TEST_F(McuSelectClockTest, ArrowKeysStepThroughTheClockSourcesAsClicksDo)
{
    const Texts mainClock = {"CKSEL.BIT.SRC=0", "CKSTP.BIT.MSTP=0", "CKCR.BIT.DRV=1",
                             "CKDIV.BIT.CDIV=0"};
    const Texts subClock = {"CKSEL.BIT.SRC=1", "CKSTP.BIT.MSTP=1", "CKDIV.BIT.CDIV=0"};
    const Texts onChip = {"CKSEL.BIT.SRC=2", "CKSTP.BIT.MSTP=1", "CKCR.BIT.DRV=1",
                          "CKDIV.BIT.CDIV=0"};
    struct Step {
        UINT key;
        int checked;
        Texts listed;
    };
    const std::vector<Step> steps = {
        {VK_DOWN, 1009, subClock}, {VK_DOWN, 1016, onChip},   {VK_DOWN, 1008, mainClock},
        {VK_UP, 1016, onChip},     {VK_LEFT, 1009, subClock}, {VK_RIGHT, 1016, onChip},
    };
    Run([&](CMcuSelectPage& page) {
        TestDriver::PickItem(page, kGroupList, "Tavrel/2A Group");
        CClockPage& clock = page.m_clockPage;
        // A click first puts focus and the check on 1008, so the key steps start from a known
        // source.
        ASSERT_TRUE(TestDriver::Click(clock, 1008));
        EXPECT_EQ(TestDriver::ReadControl(page, 1054).items, mainClock);
        for (const Step& step : steps) {
            ASSERT_TRUE(TestDriver::PressKey(step.key));
            EXPECT_EQ(TestDriver::FocusedControlId(), step.checked);
            // Exactly the stepped-to source is checked, so the arrow moves the check as well as
            // the focus.
            for (const int id : {1008, 1009, 1016})
                EXPECT_EQ(TestDriver::ReadControl(clock, id).check,
                          id == step.checked ? BST_CHECKED : BST_UNCHECKED)
                    << id;
            // The statements follow as after a click.
            EXPECT_EQ(TestDriver::ReadControl(page, 1054).items, step.listed);
        }
        // Tab leaves the group; Shift+Tab comes back to its checked source.
        ASSERT_TRUE(TestDriver::PressKey(VK_TAB));
        // Tab must leave 1016, so the Shift+Tab below shows a real return to the group rather than
        // focus that never moved.
        EXPECT_NE(TestDriver::FocusedControlId(), 1016);
        ASSERT_TRUE(TestDriver::PressKey(VK_TAB, true));
        EXPECT_EQ(TestDriver::FocusedControlId(), 1016);
    });
}

} // namespace
