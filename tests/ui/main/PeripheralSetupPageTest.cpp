/*
 * Tests the peripheral set-up page on a generated database. It covers page objects made on demand,
 * positions, tabs and pages of a group, visited flags, Back, and the clock summary. The fixture
 * writes the database, starts the app and owns a CMcuSelectPage whose embedded set-up page is the
 * object under test, so Start must come before SetupPage or Run. Run loads a group record, queues
 * a script for the modal dialog, then enters DoModal. Each script therefore runs inside the live
 * page and must end it with CloseWindow or BackWithOk.
 */
#include "ui/main/PeripheralSetupPage.h"

#include "app/FamilyFlags.h"
#include "driver/TestDriver.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "support/WindowPlacement.h"
#include "ui/main/ClockSummary.h"
#include "ui/main/MainPagesDatabase.h"
#include "ui/main/McuSelectPage.h"

#include "pages/analog/Adc2Page.h"
#include "pages/analog/Adc4Page.h"
#include "pages/analog/AdcPage.h"
#include "pages/analog/ComparatorBPage.h"
#include "pages/frame/ClockValue.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/serial/Uart2Page.h"
#include "pages/system/InterruptPage.h"
#include "pages/system/PortPage.h"
#include "pages/timers/TimerAPage.h"
#include "pages/timers/TimerCPage.h"
#include "pagetypes/PageTypeInfo.h"
#include "support/SetupPages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

using Names = std::vector<std::string>;

constexpr int kPeripheralList = 1006;
constexpr int kPageTab = 1021;
constexpr int kBack = 1004;

std::string Flags(const std::string& visited)
{
    // Pads the visited prefix with zeros to 50 characters, e.g. Flags("11") is "11" and 48 zeros;
    // visited must be at most 50 long.
    return visited + std::string(50 - visited.size(), '0');
}

// The set-up page run directly, for a group of the database, with its MCU selection
// page made but not run.
class PeripheralSetupPageTest : public ::testing::Test {
protected:
    void SetUp() override { SetFamilyFlags({}); }

    void Start(const std::vector<TestGroup>& groups = MainPagesGroups(),
               const std::string& extraSetting = {})
    {
        // extraSetting goes into the database; with "1" the run makes the interrupt-level panel,
        // with "0" it does not.
        WriteMainPagesDatabase(m_program, groups, extraSetting);
        StartMainPagesApp(m_program);
        // Made but never run; its m_setupPage is what the tests drive.
        m_page = std::make_unique<CMcuSelectPage>();
    }

    // Runs the set-up page for the group record; the script acts on it and ends it.
    int Run(int group, const std::function<void(CPeripheralSetupPage&)>& script)
    {
        // Loading the group record before DoModal decides which positions the page lists.
        theApp().LoadSeriesConfiguration(group);
        theApp().m_nSeries = group;
        // DoModal blocks, so the script is queued first and the host runs it once the dialog is
        // up.
        Host().ScriptModal(
            [script](CDialog& dialog) { script(static_cast<CPeripheralSetupPage&>(dialog)); });
        return SetupPage().DoModal();
    }

    // Back, answering the reset warning with OK.
    void BackWithOk()
    {
        // The warning raised by Back is modal too, so its answer must be queued before the click.
        Host().ScriptModal([](CDialog& warning) { TestDriver::Click(warning, IDOK); });
        TestDriver::Click(SetupPage(), kBack);
    }

    // A page window as its builder makes it: a child of the tab control (pages whose
    // builders exist already have one once their position was selected).
    void CreatePageWindow(CPeripheralPage& page)
    {
        // A page that already has a window keeps it; only a page without one is created.
        if (!page.GetSafeHwnd()) {
            // Parented to the tab control, the same parent the set-up page reports through
            // GetPageParentWnd.
            ASSERT_TRUE(page.Create(&SetupPage().m_tabPeripherals));
        }
    }

    bool PageShown(CPeripheralPage& page) { return TestDriver::ReadControl(page).visible; }

    CPeripheralSetupPage& SetupPage() { return m_page->m_setupPage; }
    TestUiHost& Host() { return m_program.m_host; }

    TestProgramFolder m_program;
    std::unique_ptr<CMcuSelectPage> m_page;
};

TEST_F(PeripheralSetupPageTest, PageObjectsAreMadeWhenFirstNeeded)
{
    Start();
    CPeripheralSetupPage& setup = SetupPage();
    // Making the selection page registers its set-up page globally and links both clock pages to
    // it.
    EXPECT_EQ(g_pPeripheralPage, &setup);
    EXPECT_EQ(setup.m_pMcuSelectPage, m_page.get());
    EXPECT_EQ(m_page->m_clockPage.m_pParent, m_page.get());
    EXPECT_EQ(m_page->m_clock2Page.m_pParent, m_page.get());
    // Before the first window no page object exists.
    for (int t = 0; t < kPageTypeCount; ++t) {
        const auto type = static_cast<PageType>(t);
        for (int k = 0; k < PageObjectCount(type); ++k)
            EXPECT_EQ(setup.PageObject(type, k), nullptr) << PageTypeLiteral(type) << k;
    }
    // The multi-object types; the clock types have none here, every other type one.
    const std::map<PageType, int> counts = {{PageType::Port, 12},  {PageType::Interrupt, 10},
                                            {PageType::TimerA, 5}, {PageType::TimerX, 3},
                                            {PageType::Uart2, 3},  {PageType::Sio, 2},
                                            {PageType::Sci, 2},    {PageType::Dma, 2},
                                            {PageType::Clock, 0},  {PageType::Clock2, 0}};
    // For each type the object count must match the table; every index is made once and then
    // found, and index count is out of range.
    for (const PageTypeInfo& info : PageTypeInfos()) {
        const PageType type = info.type;
        const auto count = counts.find(type);
        EXPECT_EQ(PageObjectCount(type), count == counts.end() ? 1 : count->second)
            << PageTypeLiteral(type)
            << ": a new page type with more than one page object needs its count in `counts` "
               "of tests/ui/main/PeripheralSetupPageTest.cpp";
        for (int k = 0; k < PageObjectCount(type); ++k) {
            CPeripheralPage* page = setup.MakePageObject(type, k);
            ASSERT_NE(page, nullptr) << PageTypeLiteral(type) << k;
            EXPECT_EQ(setup.PageObject(type, k), page);
            // A second make returns the object already made, not a new one.
            EXPECT_EQ(setup.MakePageObject(type, k), page);
            EXPECT_EQ(page->m_pParent, &setup);
        }
        // The index equal to the count is one past the last object, so both lookups give null.
        EXPECT_EQ(setup.MakePageObject(type, PageObjectCount(type)), nullptr);
        EXPECT_EQ(setup.PageObject(type, PageObjectCount(type)), nullptr);
    }
    EXPECT_NE(dynamic_cast<CPortPage*>(setup.PageObject(PageType::Port, 11)), nullptr);
    EXPECT_NE(dynamic_cast<CComparatorBPage*>(setup.PageObject(PageType::ComparatorB, 0)), nullptr);

    // Defaults before any run: output under Generated, Back warns, no selection, not initialised,
    // no panel, IDE or clock page, and a 100 by 60 error table.
    EXPECT_EQ(setup.m_outputPath, m_program.m_folder.Path() + "/Generated/");
    EXPECT_EQ(setup.m_warnOnBack, 1);
    EXPECT_EQ(setup.m_backNoPrompt, 0);
    EXPECT_EQ(setup.m_curSel, -1);
    EXPECT_EQ(setup.m_initDone, 0);
    EXPECT_EQ(setup.m_pIde, nullptr);
    EXPECT_EQ(setup.m_pIntLevelPanel, nullptr);
    EXPECT_EQ(setup.m_pClockPage, nullptr);
    EXPECT_EQ(setup.m_errorTable.GetRowCount(), 100);
    EXPECT_EQ(setup.m_errorTable.GetColumnCount(), 60);
    EXPECT_EQ(setup.m_extraSettings[64][29], 0);
}

TEST_F(PeripheralSetupPageTest, TheTimerAChannelsShareTheSetUpPagesOneFlagsObject)
{
    Start();
    CPeripheralSetupPage& setup = SetupPage();
    // Every TimerA channel returns the same flags object, the one the set-up page holds.
    for (int k = 0; k < PageObjectCount(PageType::TimerA); ++k) {
        EXPECT_EQ(&PageObjectOf<CTimerAPage>(setup, PageType::TimerA, k).SharedFlags(),
                  &setup.m_sharedState.timerA);
    }
    // Clearing any channel for a new part clears them for all.
    setup.m_sharedState.timerA = {.reloadMode = true, .subClock = true};
    // Clearing channel 4 resets that shared object, so channel 0 reads both flags false.
    PageObjectOf<CTimerAPage>(setup, PageType::TimerA, 4).ClearPageData();
    EXPECT_FALSE(PageObjectOf<CTimerAPage>(setup, PageType::TimerA, 0).SharedFlags().reloadMode);
    EXPECT_FALSE(PageObjectOf<CTimerAPage>(setup, PageType::TimerA, 0).SharedFlags().subClock);
}

TEST_F(PeripheralSetupPageTest, ATimerAChannelMadeDuringARunKeepsTheFlagsTheRunHasSet)
{
    std::vector<TestGroup> groups = MainPagesGroups();
    // Two TimerA positions, TA0 and TA1, are added to the first group.
    groups[0].configurations.push_back({"TA0", "IID_DIALOG_TIMERA", "Dialog=TimerA\n"});
    groups[0].configurations.push_back({"TA1", "IID_DIALOG_TIMERA", "Dialog=TimerA\n"});
    Start(groups);
    // Only channel 0 exists before the run. Its flags are set so the run's clearing can be seen.
    PageObjectOf<CTimerAPage>(SetupPage(), PageType::TimerA, 0);
    SetupPage().m_sharedState.timerA = {.reloadMode = true, .subClock = true};
    Run(1, [&](CPeripheralSetupPage& setup) {
        // A run starts from cleared flags, whichever channels exist.
        EXPECT_FALSE(setup.m_sharedState.timerA.reloadMode);
        EXPECT_FALSE(setup.m_sharedState.timerA.subClock);
        // What the first channel set stays when the second is made for its position.
        setup.m_sharedState.timerA = {.reloadMode = true, .subClock = true};
        // Channel 1 is made during the run for position 5; making it must not reset the flags
        // already set.
        CTimerAPage& second = PageObjectOf<CTimerAPage>(setup, PageType::TimerA, 1);
        EXPECT_EQ(setup.PageOf(5), &second);
        EXPECT_EQ(&second.SharedFlags(), &setup.m_sharedState.timerA);
        EXPECT_TRUE(second.SharedFlags().reloadMode);
        EXPECT_TRUE(second.SharedFlags().subClock);
        TestDriver::CloseWindow(setup);
    });
}

TEST_F(PeripheralSetupPageTest, PositionsTabsAndPagesOfTheChosenGroup)
{
    Start();
    // Port 1 is bound to a position of this group, so the run clears its line; TimerA 0 is not and
    // keeps its line.
    PageObjectOf<CPortPage>(SetupPage(), PageType::Port, 1).m_paramLines[0] = "PD1=0x00";
    PageObjectOf<CTimerAPage>(SetupPage(), PageType::TimerA, 0).m_paramLines[0] = "TA0=0";
    // The selection page's stored rectangle places the set-up page; its top-left is checked below.
    m_page->m_rcWindow = CRect(123, 77, 623, 477);
    Run(1, [&](CPeripheralSetupPage& setup) {
        // X has no page type, so its page is null and PageTypeAt(2) is empty.
        const Names peripherals = {"P0", "INT0", "X", "P1"};
        EXPECT_EQ(TestDriver::ReadControl(setup, kPeripheralList).items, peripherals);
        EXPECT_EQ(TestDriver::ReadControl(setup, kPeripheralList).selection, 0);
        EXPECT_EQ(TestDriver::ReadControl(setup, kPageTab).items, peripherals);
        EXPECT_EQ(TestDriver::ReadControl(setup, kPageTab).selection, 0);
        EXPECT_EQ(setup.GetPositionCount(), 4);
        // In this group position p maps to configuration p + 2.
        const int configurations[] = {2, 3, 4, 5};
        CPeripheralPage* pages[] = {&PageObjectOf<CPortPage>(setup, PageType::Port, 0),
                                    &PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0),
                                    nullptr, &PageObjectOf<CPortPage>(setup, PageType::Port, 1)};
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(setup.ConfigurationOf(p), configurations[p]) << p;
            EXPECT_EQ(setup.PageOf(p), pages[p]) << p;
        }
        EXPECT_EQ(setup.m_pageArray,
                  std::vector<CPeripheralPage*>(std::begin(pages), std::end(pages)));
        EXPECT_EQ(setup.PageTypeAt(2), std::nullopt);
        EXPECT_EQ(setup.InstanceOf(3), 1);
        // Out-of-range positions: PageOf(4) is null and ConfigurationOf(-1) is 0.
        EXPECT_EQ(setup.PageOf(4), nullptr);
        EXPECT_EQ(setup.ConfigurationOf(-1), 0);
        // Bound pages start from empty; others keep what they hold.
        EXPECT_EQ(PageObjectOf<CPortPage>(setup, PageType::Port, 1).m_paramLines[0], "");
        EXPECT_EQ(PageObjectOf<CTimerAPage>(setup, PageType::TimerA, 0).m_paramLines[0], "TA0=0");

        EXPECT_EQ(setup.m_curSel, 0);
        // After opening, only position 0 is visited.
        EXPECT_EQ(setup.m_visitedFlags, Flags("1"));
        EXPECT_EQ(setup.m_initDone, 1);
        EXPECT_EQ(setup.GetWindowText(), "Varnetto");
        CRect rect;
        setup.GetWindowRect(&rect);
        EXPECT_EQ(rect.TopLeft(), (CPoint{123, 77}));
        // The page area takes its size from the tab control's page area.
        EXPECT_EQ(setup.m_pageArea.width, PageAreaOf(setup.m_tabPeripherals).width);
        EXPECT_EQ(setup.m_pageArea.height, PageAreaOf(setup.m_tabPeripherals).height);
        EXPECT_EQ(setup.GetPageParentWnd(), &setup.m_tabPeripherals);
        EXPECT_EQ(&setup.GetPageOwner(), static_cast<CPageOwner*>(&setup));
        EXPECT_EQ(setup.m_paramList.GetColumnWidth(0), 250);
        EXPECT_EQ(setup.m_paramList.GetColumnWidth(1), 460);
        const std::pair<int, const char*> tips[] = {
            {kPeripheralList, "List of available peripherals"},
            {1054, "Display current parameters value"},
            {kBack, "Click to go back MCU Clock selection"},
            {1005, "Click to generate files"}};
        for (const auto& [id, tip] : tips)
            EXPECT_EQ(TestDriver::ReadControl(setup, id).toolTip, tip) << id;
        // Ctrl targets the generate button, the one whose tip reads "Click to generate files".
        EXPECT_EQ(setup.GetCtrlTarget(), setup.GetDlgItem(1005));
        TestDriver::CloseWindow(setup);
    });
    // The host records one modal run, the set-up page's id 103.
    EXPECT_EQ(Host().m_modalRuns, std::vector<int>{103});
}

TEST_F(PeripheralSetupPageTest, PortsAndInterruptsBeyondTheirObjectsHaveNoPage)
{
    TestGroup group{"many.ini", "Tavrel/Many Series", "Tavrel/2M Group", {"M;1Kbytes"}, {}};
    std::vector<std::string> names;
    // P0..P12 and INT0..INT10 interleave into 24 positions: P10 at 20, INT10 at 21, P11 at 22 and
    // P12 at 23.
    for (int i = 0; i < 13; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%d", i);
        group.configurations.push_back({name, "IID_DIALOG_PORT", "Dialog=port\n"});
        if (i < 11) {
            std::snprintf(name, sizeof name, "INT%d", i);
            group.configurations.push_back({name, "IID_DIALOG_INTERRUPT", "Dialog=INT\n"});
        }
    }
    Start({group});
    Run(1, [&](CPeripheralSetupPage& setup) {
        EXPECT_EQ(TestDriver::ReadControl(setup, kPageTab).items.size(), 24u);
        // Made first: a position shows its page object only once the object exists.
        CPortPage& port10 = PageObjectOf<CPortPage>(setup, PageType::Port, 10);
        CPortPage& port11 = PageObjectOf<CPortPage>(setup, PageType::Port, 11);
        // ... P10, INT10 (no object), P11, P12 (no object)
        EXPECT_EQ(setup.PageOf(20), &port10);
        EXPECT_EQ(setup.PageOf(21), nullptr);
        EXPECT_EQ(setup.PageOf(22), &port11);
        EXPECT_EQ(setup.PageOf(23), nullptr);
        // INT10 and P12 lie beyond the 10 interrupt and 12 port objects, so they have no instance.
        EXPECT_EQ(setup.InstanceOf(21), -1);
        EXPECT_EQ(setup.InstanceOf(23), -1);
        // A position with no page is still selected.
        TestDriver::PickItem(setup, kPeripheralList, 23);
        EXPECT_EQ(setup.m_curSel, 23);
        // In this group position p maps to configuration p + 1.
        EXPECT_EQ(setup.ConfigurationOf(23), 24);
        TestDriver::CloseWindow(setup);
    });
}

TEST_F(PeripheralSetupPageTest, SelectingShowsThePageOfThePositionAndItsTab)
{
    Start();
    Run(3, [&](CPeripheralSetupPage& setup) {
        // Tavrel/26 Group: P0, Clock, AD0, AD1 - the two converters share one page.
        EXPECT_EQ(TestDriver::ReadControl(setup, kPeripheralList).items,
                  (Names{"P0", "AD0", "AD1"}));
        CreatePageWindow(PageObjectOf<CPortPage>(setup, PageType::Port, 0));
        CreatePageWindow(PageObjectOf<CAdcPage>(setup, PageType::Adc));
        PageObjectOf<CPortPage>(setup, PageType::Port, 0).m_paramLines[0] = "PD0=0x00";
        PageObjectOf<CPortPage>(setup, PageType::Port, 0).m_paramComments[0] =
            "//Port P0 direction";

        // Position 1, AD0, shows the converter page, hides the port page and moves the tab.
        TestDriver::PickItem(setup, kPeripheralList, 1);
        EXPECT_TRUE(PageShown(PageObjectOf<CAdcPage>(setup, PageType::Adc)));
        EXPECT_FALSE(PageShown(PageObjectOf<CPortPage>(setup, PageType::Port, 0)));
        EXPECT_EQ(TestDriver::ReadControl(setup, kPageTab).selection, 1);
        // The page fills the page area, 2 pixels in from the tab control's left.
        EXPECT_EQ(TestDriver::ReadControl(PageObjectOf<CAdcPage>(setup, PageType::Adc)).rect,
                  CRect(2, 0, 2 + setup.m_pageArea.width, setup.m_pageArea.height));

        // AD1 uses the same converter object, which stays shown.
        TestDriver::PickItem(setup, kPeripheralList, 2);
        EXPECT_TRUE(PageShown(PageObjectOf<CAdcPage>(setup, PageType::Adc)));
        EXPECT_EQ(TestDriver::ReadControl(setup, kPageTab).selection, 2);
        // All three positions are now visited.
        EXPECT_EQ(setup.m_visitedFlags, Flags("111"));
        EXPECT_EQ(TestDriver::FocusedControlId(), kPeripheralList);

        // A tab chosen by the user selects its list entry; the page refills the list.
        TestDriver::SelectTab(setup, kPageTab, 0);
        // The tab change moved the list selection and m_curSel to 0, and the list shows the port
        // line and comment set above.
        EXPECT_EQ(TestDriver::ReadControl(setup, kPeripheralList).selection, 0);
        EXPECT_EQ(setup.m_curSel, 0);
        EXPECT_TRUE(PageShown(PageObjectOf<CPortPage>(setup, PageType::Port, 0)));
        EXPECT_FALSE(PageShown(PageObjectOf<CAdcPage>(setup, PageType::Adc)));
        EXPECT_EQ(TestDriver::ReadControl(setup, 1054).rows,
                  (std::vector<Names>{{"PD0=0x00", "//Port P0 direction"}}));

        // Index 65 leaves the port page shown.
        setup.ShowPeripheralPage(65);
        EXPECT_TRUE(PageShown(PageObjectOf<CPortPage>(setup, PageType::Port, 0)));
        // Index 5 hides both pages, while the tab selection stays 0.
        setup.ShowPeripheralPage(5);
        EXPECT_FALSE(PageShown(PageObjectOf<CPortPage>(setup, PageType::Port, 0)));
        EXPECT_FALSE(PageShown(PageObjectOf<CAdcPage>(setup, PageType::Adc)));
        EXPECT_EQ(TestDriver::ReadControl(setup, kPageTab).selection, 0);

        // Moving the window brings back the page of the current tab.
        const PageArea before = PageAreaOf(setup.m_tabPeripherals);
        CRect rect;
        setup.GetWindowRect(&rect);
        // Moved 30 right and 20 down; events are processed so the move is handled before the
        // checks.
        setup.MoveWindow(rect.left + 30, rect.top + 20, rect.Width(), rect.Height());
        TestDriver::ProcessEvents();
        // The page area is computed again from the tab control's new place.
        EXPECT_EQ(setup.m_pageArea.left, before.left + 30);
        EXPECT_EQ(setup.m_pageArea.top, before.top + 20);
        EXPECT_TRUE(PageShown(PageObjectOf<CPortPage>(setup, PageType::Port, 0)));
        TestDriver::CloseWindow(setup);
    });
    // The page windows went with the set-up window.
    EXPECT_EQ(PageObjectOf<CAdcPage>(SetupPage(), PageType::Adc).GetSafeHwnd(), nullptr);
}

TEST_F(PeripheralSetupPageTest, APositionWithoutPageLeavesTheTabAreaAsItWas)
{
    Start();
    Run(1, [&](CPeripheralSetupPage& setup) {
        // INT0's page gets a window so that selecting position 1 can show it.
        CreatePageWindow(PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0));
        TestDriver::PickItem(setup, kPeripheralList, 1);
        EXPECT_TRUE(PageShown(PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0)));
        // Tab 2 is X, which has no page: the selection follows, but the interrupt page stays
        // shown.
        TestDriver::SelectTab(setup, kPageTab, 2);
        EXPECT_EQ(setup.m_curSel, 2);
        EXPECT_EQ(TestDriver::ReadControl(setup, kPeripheralList).selection, 2);
        EXPECT_TRUE(PageShown(PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0)));
        EXPECT_EQ(setup.m_visitedFlags, Flags("111"));
        TestDriver::CloseWindow(setup);
    });
}

TEST_F(PeripheralSetupPageTest, VisitedFlagsGrowForPositionsBeyondFifty)
{
    TestGroup group{"many.ini", "Tavrel/Many Series", "Tavrel/2M Group", {"M;1Kbytes"}, {}};
    // 55 A/D positions, more than the 50 flags the page starts with.
    for (int i = 0; i < 55; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "AD%d", i);
        group.configurations.push_back({name, "IID_DIALOG_ADC", "Dialog=ADC\n"});
    }
    Start({group});
    Run(1, [&](CPeripheralSetupPage& setup) {
        TestDriver::PickItem(setup, kPeripheralList, 54);
        // Picking position 54 grows the flags to 55: position 0 from opening and position 54 just
        // picked.
        EXPECT_EQ(setup.m_visitedFlags, "1" + std::string(53, '0') + "1");
        TestDriver::CloseWindow(setup);
    });
}

TEST_F(PeripheralSetupPageTest, ALoadedTextSelectsTheRecordedPositionsFromTheLast)
{
    Start();
    // Only position 2 is recorded, so it is the position left selected.
    SetupPage().m_loadedText = "Series/Group/PartNo:1 1 1 \nSelected_Peripherals:0010\n";
    Run(1, [&](CPeripheralSetupPage& setup) {
        EXPECT_EQ(setup.m_curSel, 2);
        EXPECT_EQ(TestDriver::ReadControl(setup, kPeripheralList).selection, 2);
        // The window came up showing tab 0.
        EXPECT_EQ(TestDriver::ReadControl(setup, kPageTab).selection, 0);
        // Only the flags themselves: what follows them is not saved again.
        EXPECT_EQ(setup.m_visitedFlags, "0010");
        TestDriver::CloseWindow(setup);
    });
    // The run uses up the loaded text and leaves it empty.
    EXPECT_EQ(SetupPage().m_loadedText, "");

    // Without recorded positions every position is selected, the last first.
    SetupPage().m_loadedText = "Port0:1 \n";
    // With no recorded flags, every position is selected from the last to the first: position 0
    // ends current and all four flags are set.
    Run(1, [&](CPeripheralSetupPage& setup) {
        EXPECT_EQ(setup.m_curSel, 0);
        EXPECT_EQ(setup.m_visitedFlags, Flags("1111"));
        TestDriver::CloseWindow(setup);
    });
}

TEST_F(PeripheralSetupPageTest, BackAfterOkDiscardsThePanelTheLoadedTextAndTheErrorReport)
{
    Start(MainPagesGroups(), "1");
    Run(1, [&](CPeripheralSetupPage& setup) {
        ASSERT_NE(setup.m_pIntLevelPanel, nullptr);
        EXPECT_NE(setup.m_pIntLevelPanel->GetSafeHwnd(), nullptr);
        EXPECT_EQ(setup.GetIntLevelPanel(), setup.m_pIntLevelPanel.get());
        EXPECT_EQ(setup.m_pIntLevelPanel->m_nSleepMs, 12);

        // State that Back after OK must clear: the loaded text, position 1's table row, page panel
        // texts and the error report window.
        setup.m_loadedText = "Port0:1 \n";
        setup.m_extraSettings[1][1] = 2;
        setup.m_extraSettings[1][5] = 1;
        PageObjectOf<CAdcPage>(setup, PageType::Adc).m_extraSettingCombo[1] = "adc";
        PageObjectOf<CAdc4Page>(setup, PageType::Adc4).m_extraSettingCombo[1] = "adc4";
        PageObjectOf<CPortPage>(setup, PageType::Port, 5).m_extraSettingCheck[1] = "port";
        ASSERT_TRUE(setup.m_errorReportDlg.Create());
        setup.m_errorReportDlg.ShowWindow(SW_SHOW);

        // INT0 has panel lines: the panel takes them and the position's choices.
        TestDriver::PickItem(setup, kPeripheralList, 1);
        // Selecting INT0 ties the panel to position 1.
        EXPECT_EQ(setup.m_panelForPage, 1);
        CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
        EXPECT_EQ(TestDriver::ReadControl(*panel.GetLevelCombo(1)).items,
                  (Names{"Level 0", "Level 1", "Level 2"}));
        // Position 1's row gives the panel's state: [1][1] = 2 selects Level 2 and [1][5] = 1
        // checks the source box.
        EXPECT_EQ(panel.GetLevelCombo(1)->GetCurSel(), 2);
        EXPECT_EQ(panel.GetSourceCheck(1)->GetCheck(), BST_CHECKED);
        EXPECT_EQ(TestDriver::ReadControl(*panel.GetSourceCheck(1)).text, "INT0 request");
        TestDriver::PickItem(setup, kPeripheralList, 0);
        // Selecting P0 ties the panel to position 0.
        EXPECT_EQ(setup.m_panelForPage, 0);

        // Cancel leaves everything as it was.
        Host().ScriptModal([](CDialog& warning) { TestDriver::Click(warning, IDCANCEL); });
        // Cancel keeps the page modal, and the panel, text, table and report stay as they were.
        TestDriver::Click(setup, kBack);
        EXPECT_TRUE(setup.IsModalRunning());
        EXPECT_NE(setup.m_pIntLevelPanel, nullptr);
        EXPECT_EQ(setup.m_loadedText, "Port0:1 \n");
        EXPECT_EQ(setup.m_extraSettings[1][1], 2);
        EXPECT_TRUE(setup.m_errorReportDlg.IsWindowVisible());

        CRect shown;
        setup.GetWindowRect(&shown);
        // OK ends the modal loop, destroys the panel and clears the loaded text, the table row and
        // the error report.
        BackWithOk();
        EXPECT_FALSE(setup.IsModalRunning());
        // The MCU selection page comes back where the set-up page was.
        EXPECT_EQ(m_page->m_rcWindow, shown);
        EXPECT_EQ(setup.m_pIntLevelPanel, nullptr);
        EXPECT_EQ(setup.m_loadedText, "");
        EXPECT_EQ(setup.m_extraSettings[1][1], 0);
        EXPECT_EQ(setup.m_extraSettings[1][5], 0);
        EXPECT_FALSE(setup.m_errorReportDlg.IsWindowVisible());
    });
    // The set-up run 103, then one warning run 186 for each Back click.
    EXPECT_EQ(Host().m_modalRuns, (std::vector<int>{103, 186, 186}));
    // Single pages lose their panel texts; ports only with a window; A/D 4 never.
    EXPECT_EQ(PageObjectOf<CAdcPage>(SetupPage(), PageType::Adc).m_extraSettingCombo[1], "");
    EXPECT_EQ(PageObjectOf<CAdc4Page>(SetupPage(), PageType::Adc4).m_extraSettingCombo[1], "adc4");
    EXPECT_EQ(PageObjectOf<CPortPage>(SetupPage(), PageType::Port, 5).m_extraSettingCheck[1],
              "port");
}

TEST_F(PeripheralSetupPageTest, TheResetWarningOpensCentredOnTheSetupPage)
{
    Start();
    Run(1, [&](CPeripheralSetupPage& setup) {
        // Two window places show that the warning follows the page rather than a fixed spot.
        for (const CPoint& place : {CPoint{40, 30}, CPoint{150, 90}}) {
            setup.SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            Host().ScriptModal([&setup](CDialog& warning) {
                EXPECT_TRUE(IsCentredOn(warning, setup));
                TestDriver::Click(warning, IDCANCEL);
            });
            TestDriver::Click(setup, kBack);
        }
        BackWithOk();
    });
    // Three warnings: two cancelled in the loop, one accepted.
    EXPECT_EQ(Host().m_modalRuns, (std::vector<int>{103, 186, 186, 186}));
}

TEST_F(PeripheralSetupPageTest, WithoutThePanelBackKeepsTheInterruptLevelTable)
{
    // With "0" no panel is made.
    Start(MainPagesGroups(), "0");
    Run(1, [&](CPeripheralSetupPage& setup) {
        EXPECT_EQ(setup.m_pIntLevelPanel, nullptr);
        // Set before Back and checked after the run ends.
        setup.m_extraSettings[0][1] = 3;
        TestDriver::PickItem(setup, kPeripheralList, 1);
        // With no panel, selecting INT0 leaves m_panelForPage at 0.
        EXPECT_EQ(setup.m_panelForPage, 0);
        BackWithOk();
    });
    EXPECT_EQ(SetupPage().m_extraSettings[0][1], 3);
}

TEST_F(PeripheralSetupPageTest, BackEmptiesTheLoadedCodeTextsOfPagesWithAWindow)
{
    TestGroup group{"code.ini",
                    "Tavrel/Code Series",
                    "Tavrel/2K Group",
                    {"K;1Kbytes"},
                    {{"TC", "IID_DIALOG_TIMERC", "Dialog=TimerC\n"},
                     {"U0", "IID_DIALOG_UART_VER2", "Dialog=UART\n"},
                     {"U1", "IID_DIALOG_UART_VER2", "Dialog=UART\n"}}};
    Start({group});
    // Four texts per page; the expectations below show which entries Back clears for each type.
    const std::array<std::string, 4> texts = {"a", "b", "c", "d"};
    Run(1, [&](CPeripheralSetupPage& setup) {
        // Only TimerC and UART2 channel 0 get windows; UART2 channel 1 and A/D 2 have none.
        CreatePageWindow(PageObjectOf<CTimerCPage>(setup, PageType::TimerC));
        CreatePageWindow(PageObjectOf<CUart2Page>(setup, PageType::Uart2, 0));
        for (CPeripheralPage* page :
             {static_cast<CPeripheralPage*>(&PageObjectOf<CTimerCPage>(setup, PageType::TimerC)),
              static_cast<CPeripheralPage*>(&PageObjectOf<CUart2Page>(setup, PageType::Uart2, 0)),
              static_cast<CPeripheralPage*>(&PageObjectOf<CUart2Page>(setup, PageType::Uart2, 1)),
              static_cast<CPeripheralPage*>(&PageObjectOf<CAdc2Page>(setup, PageType::Adc2))}) {
            page->m_strFilePragma = texts;
            page->m_strFileFunctionDecl = texts;
            page->m_strFileFunction = texts;
        }
        BackWithOk();
    });
    // TimerC loses its first three entries and UART2 channel 0 its first two; the last entry stays
    // for both.
    const std::array<std::string, 4> timerC = {"", "", "", "d"};
    const std::array<std::string, 4> uart2 = {"", "", "c", "d"};
    EXPECT_EQ(PageObjectOf<CTimerCPage>(SetupPage(), PageType::TimerC).m_strFilePragma, timerC);
    EXPECT_EQ(PageObjectOf<CTimerCPage>(SetupPage(), PageType::TimerC).m_strFileFunction, timerC);
    EXPECT_EQ(PageObjectOf<CUart2Page>(SetupPage(), PageType::Uart2, 0).m_strFileFunctionDecl,
              uart2);
    // Pages without a window keep all four texts.
    EXPECT_EQ(PageObjectOf<CUart2Page>(SetupPage(), PageType::Uart2, 1).m_strFilePragma, texts);
    EXPECT_EQ(PageObjectOf<CAdc2Page>(SetupPage(), PageType::Adc2).m_strFilePragma, texts);
}

TEST_F(PeripheralSetupPageTest, CtrlFocusesTheCheckedOptionOfTheCurrentPage)
{
    Start();
    Run(1, [&](CPeripheralSetupPage& setup) {
        CInterruptPage& page = PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0);
        CreatePageWindow(page);
        TestDriver::PickItem(setup, kPeripheralList, 1);
        // With 1090 and 1108 both checked, Ctrl below moves the focus to 1090.
        page.CheckDlgButton(1076, BST_UNCHECKED);
        page.CheckDlgButton(1090, BST_CHECKED);
        page.CheckDlgButton(1108, BST_CHECKED);
        TestDriver::SetFocus(setup, kPeripheralList);
        TestDriver::PressKey(VK_CONTROL);
        EXPECT_EQ(TestDriver::FocusedControlId(), 1090);

        // A position without a page: the focus stays.
        TestDriver::PickItem(setup, kPeripheralList, 2);
        // X has no page, so Ctrl leaves the focus on the list.
        TestDriver::PressKey(VK_CONTROL);
        EXPECT_EQ(TestDriver::FocusedControlId(), kPeripheralList);
        TestDriver::CloseWindow(setup);
    });
}

TEST_F(PeripheralSetupPageTest, APanelChangeRefreshesTheListOfPagesThatShowThePanel)
{
    Start();
    Run(3, [&](CPeripheralSetupPage& setup) {
        CreatePageWindow(PageObjectOf<CPortPage>(setup, PageType::Port, 0));
        CreatePageWindow(PageObjectOf<CAdcPage>(setup, PageType::Adc));
        const auto rows = [&setup] { return TestDriver::ReadControl(setup, 1054).items; };
        // The port page shows no panel rows: its list stays as it is.
        setup.m_paramList.InsertItem(0, "kept");
        setup.RefreshCurrentPage();
        EXPECT_EQ(rows(), Names{"kept"});
        // The converter's page rebuilds the list (no control of it is enabled yet).
        static_cast<CListBox*>(setup.GetDlgItem(kPeripheralList))->SetCurSel(1);
        setup.RefreshCurrentPage();
        EXPECT_EQ(setup.m_curSel, 1);
        // The converter page rebuilds the list, which is empty here.
        EXPECT_EQ(rows(), Names{});
        TestDriver::CloseWindow(setup);
    });
}

TEST_F(PeripheralSetupPageTest, TheClockSummaryComesFromTheAttachedClockPage)
{
    Start();
    // Attached before the run while the clock page has no window.
    SetupPage().SetClockPage(&m_page->m_clockPage);
    Run(1, [&](CPeripheralSetupPage& setup) {
        // The clock page has no window yet: captions and items read empty.
        EXPECT_EQ(TestDriver::ReadControl(setup, 1272).text, ":\t");
        EXPECT_TRUE(TestDriver::ReadControl(setup, 1272).visible);
        EXPECT_FALSE(TestDriver::ReadControl(setup, 1273).visible);
        EXPECT_EQ(TestDriver::ReadControl(setup, 1271).text, "");
        EXPECT_EQ(TestDriver::ReadControl(setup, 1346).text, "");
        TestDriver::CloseWindow(setup);
    });

    // Detached: 1272 is empty and 1273 is shown.
    SetupPage().SetClockPage(nullptr);
    Run(1, [&](CPeripheralSetupPage& setup) {
        EXPECT_EQ(TestDriver::ReadControl(setup, 1272).text, "");
        EXPECT_TRUE(TestDriver::ReadControl(setup, 1273).visible);
        TestDriver::CloseWindow(setup);
    });
}

TEST_F(PeripheralSetupPageTest, ClocksTheSummaryDoesNotGiveAreZeroNotThoseOfTheGroupBefore)
{
    Start();
    // Clocks left from the run before; with no clock page, the run must reset them to zero.
    g_mainClockHz = 20000000.0;
    g_subClockHz = 32768.0;
    SetupPage().SetClockPage(nullptr);
    Run(1, [&](CPeripheralSetupPage& setup) {
        EXPECT_EQ(g_mainClockHz, 0.0);
        EXPECT_EQ(g_subClockHz, 0.0);
        TestDriver::CloseWindow(setup);
    });
}

} // namespace
