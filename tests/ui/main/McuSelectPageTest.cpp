/*
 * Drives the MCU selection page through a scripted UI host. Each test writes the pages database
 * into a program folder and starts the app, and the script queued with ScriptModal runs once the
 * page's modal loop begins. Nested ScriptModal calls queue scripts for the dialogs the page opens
 * later, such as the set-up page, the back warning and the about box, so each one must be queued
 * before the click that opens its dialog. Host().m_modalRuns records each modal run in order, and
 * the tests compare that list after the program ends. A separate test runs the shipped sample
 * database and saves both pages as screenshots.
 */
#include "ui/main/McuSelectPage.h"

#include "app/FamilyFlags.h"
#include "driver/TestDriver.h"
#include "platform/Bitmap.h"
#include "platform/Static.h"
#include "ui/Resources.h"
#include "ui/main/MainPagesDatabase.h"
#include "ui/main/Screenshots.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Names = std::vector<std::string>;

// Control ids shared by several tests. In the tests, picking in the series list refills the group
// list, and picking a group refills the part list.
constexpr int kSeriesList = 1000;
constexpr int kGroupList = 1001;
constexpr int kPartList = 1002;
constexpr int kNext = 1003;
// The static control whose bitmap GroupPictureOf reads.
constexpr int kGroupPicture = 1263;

// What the page shows of a part's sizes: the value texts, "-" where label and value are
// hidden.
Names Sizes(CWnd& page)
{
    // Each pair is a label control followed by its value control. The order of the pairs is the
    // order of every expected Sizes list, so reordering them breaks those expectations.
    const std::pair<int, int> controls[] = {{1306, 1264}, {1310, 1265}, {1313, 1316}};
    Names sizes;
    for (const auto& [label, value] : controls) {
        const bool shown = TestDriver::ReadControl(page, label).visible;
        // A label and its value must be shown or hidden together. On a mismatch the test fails,
        // but the label still decides what gets reported.
        EXPECT_EQ(TestDriver::ReadControl(page, value).visible, shown);
        // For example, for part VT2610 the third pair is hidden, so the result is {"8K bytes",
        // "512 bytes", "-"}.
        sizes.push_back(shown ? TestDriver::ReadControl(page, value).text : "-");
    }
    return sizes;
}

// Pictures compared pixel by pixel, whatever format the control keeps them in.
QImage GroupPictureOf(CWnd& page)
{
    // The static_cast relies on the control at kGroupPicture being a CStatic.
    const QImage shown = static_cast<CStatic*>(page.GetDlgItem(kGroupPicture))->GetBitmap();
    // A null image is returned as it is, so callers can still test isNull() on it.
    return shown.isNull() ? shown : shown.convertToFormat(QImage::Format_ARGB32);
}

// Builds the expected on-screen image of a resource bitmap: black pixels are replaced by the
// window colour, and the result is converted to ARGB32. QImage equality then compares the same
// format on both sides.
QImage Recoloured(int bitmap)
{
    // The palette is read at call time, so the colour always matches the application's current
    // palette.
    const QRgb face = QApplication::palette().color(QPalette::Active, QPalette::Window).rgb();
    return ReplaceBitmapColor(LoadBitmapResource(bitmap), qRgb(0, 0, 0), face)
        .convertToFormat(QImage::Format_ARGB32);
}

class McuSelectPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Family flags persist between tests and CurrentFamilyFlags reads them back. Clearing them
        // here keeps a previous test's group from leaking flags into the start-up expectations.
        SetFamilyFlags({});
        // The database must exist in the folder before Run starts the app that reads it.
        WriteMainPagesDatabase(m_program, MainPagesGroups());
    }

    // Starts the program; the user does what the script says on the MCU selection page.
    int Run(const std::function<void(CMcuSelectPage&)>& script)
    {
        // This script is queued before the app starts, so it takes the first modal run, the
        // selection page. After the script returns, the page must have left its modal loop, so
        // every script has to close the page or let it close.
        Host().ScriptModal([script](CDialog& page) {
            script(static_cast<CMcuSelectPage&>(page));
            EXPECT_FALSE(page.IsModalRunning());
        });
        // Returns the exit code of the app that MakeApp builds. A second Run in the same test
        // therefore starts the program again.
        return m_program.MakeApp().Run();
    }

    TestUiHost& Host() { return m_program.m_host; }
    CVarnettoApp& App() { return *m_program.m_app; }

    TestProgramFolder m_program;
};

TEST_F(McuSelectPageTest, StartUpShowsTheFirstSeriesItsGroupsAndTheFirstGroupsParts)
{
    const int code = Run([&](CMcuSelectPage& page) {
        EXPECT_EQ(page.GetWindowText(), "Varnetto");
        EXPECT_EQ(TestDriver::ReadControl(page, kSeriesList).items,
                  (Names{"Tavrel/Tiny Series", "Morrik/Compact Series", "Quend/Lite Series",
                         "Lone/Series"}));
        EXPECT_EQ(TestDriver::ReadControl(page, kSeriesList).selection, 0);
        EXPECT_EQ(TestDriver::ReadControl(page, kGroupList).items,
                  (Names{"Tavrel/2A Group", "Tavrel/26 Group"}));
        EXPECT_EQ(TestDriver::ReadControl(page, kGroupList).selection, 0);
        EXPECT_EQ(TestDriver::ReadControl(page, kPartList).items,
                  (Names{"VT2A10", "VT2A12", "VT2A14"}));
        EXPECT_EQ(TestDriver::ReadControl(page, kPartList).selection, 0);
        // Sizes of VT2A10, the first part of the first group.
        EXPECT_EQ(Sizes(page), (Names{"16K bytes", "1.5K bytes", "2K bytes"}));
        // The start-up picture is resource 156 recoloured.
        EXPECT_EQ(GroupPictureOf(page), Recoloured(156));
        EXPECT_FALSE(static_cast<CStatic*>(page.GetDlgItem(1262))->GetBitmap().isNull());
        EXPECT_EQ(TestDriver::ReadControl(page, 1051).items, Names{"clock"});
        EXPECT_EQ(TestDriver::ReadControl(page, 1051).selection, 0);
        EXPECT_EQ(page.m_listParams.GetColumnWidth(0), 250);
        EXPECT_EQ(page.m_listParams.GetColumnWidth(1), 460);
        EXPECT_EQ(page.m_listParams.GetExtendedStyle() & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT),
                  LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        // Each control id paired with its expected tooltip. The "<< id" on the check names which
        // control failed.
        const std::pair<int, const char*> tips[] = {
            {kSeriesList, "MCU Series Selection"},       {kGroupList, "MCU Group Selection"},
            {kPartList, "MCU Part Selection"},           {1054, "Display current parameters value"},
            {kNext, "Click to setup other Peripherals"}, {1004, "Click to load a saved file"}};
        for (const auto& [id, tip] : tips)
            EXPECT_EQ(TestDriver::ReadControl(page, id).toolTip, tip) << id;
        // The posted Tab has moved the focus on from the series list.
        EXPECT_EQ(TestDriver::FocusedControlId(), kGroupList);
        // The first group shown sets no family flag; its configurations are loaded.
        EXPECT_EQ(CurrentFamilyFlags(), FamilyFlags{});
        // The first group's record is loaded at index 1, and its configuration 2 reads P0.
        EXPECT_EQ(App().m_Series[1].szConfiguration[2], "P0");
        EXPECT_EQ(App().m_pMainWnd, &page);
        TestDriver::CloseWindow(page);
    });
    EXPECT_EQ(code, 0);
    // Only the selection page ran modally, and no message box was shown.
    EXPECT_EQ(Host().m_modalRuns, std::vector<int>{102});
    EXPECT_EQ(Host().m_messages, Names{});
}

// The first group shows the picture of start-up again when the user comes back to it, from
// another group of its series or from another series.
TEST_F(McuSelectPageTest, TheFirstGroupChosenAgainShowsTheStartUpPicture)
{
    Run([&](CMcuSelectPage& page) {
        // The picture at start-up is the reference that the later group and series changes must
        // return to.
        const QImage startUp = GroupPictureOf(page);
        ASSERT_FALSE(startUp.isNull());
        TestDriver::PickItem(page, kGroupList, "Tavrel/26 Group");
        TestDriver::PickItem(page, kGroupList, "Tavrel/2A Group");
        EXPECT_EQ(GroupPictureOf(page), startUp);
        TestDriver::PickItem(page, kSeriesList, "Quend/Lite Series");
        // A different series must give a different picture, so the equality checks around this
        // line cannot pass trivially.
        EXPECT_NE(GroupPictureOf(page), startUp);
        TestDriver::PickItem(page, kSeriesList, "Tavrel/Tiny Series");
        EXPECT_EQ(GroupPictureOf(page), startUp);
        TestDriver::CloseWindow(page);
    });
}

TEST_F(McuSelectPageTest, ChoosingSeriesGroupAndPartFollowsTheDatabase)
{
    Run([&](CMcuSelectPage& page) {
        TestDriver::PickItem(page, kSeriesList, "Morrik/Compact Series");
        EXPECT_EQ(TestDriver::ReadControl(page, kGroupList).items, Names{"Morrik/13T Group"});
        EXPECT_EQ(TestDriver::ReadControl(page, kGroupList).selection, 0);
        EXPECT_EQ(TestDriver::ReadControl(page, kPartList).items, Names{"VM13T64"});
        EXPECT_EQ(Sizes(page), (Names{"64K bytes", "6K bytes", "8K bytes"}));
        // The group's row in the picture table gives it its picture.
        EXPECT_FALSE(GroupPictureOf(page).isNull());
        // Picking Morrik's only group sets the morrikGroup flag. The record number 2 is stored in
        // both m_nSeries and m_nGenSeries.
        EXPECT_EQ(CurrentFamilyFlags(), FamilyFlags{.morrikGroup = 1});
        EXPECT_EQ(App().m_nSeries, 2);
        EXPECT_EQ(App().m_nGenSeries, 2);
        EXPECT_EQ(App().m_Series[2].szConfiguration[2], "P0");
        // After a series pick, the focus stays on the series list. The group pick below leaves it
        // on the group list instead.
        EXPECT_EQ(TestDriver::FocusedControlId(), kSeriesList);

        TestDriver::PickItem(page, kSeriesList, "Tavrel/Tiny Series");
        // Reached by picking the series, the first Tavrel group now sets flags, whereas at
        // start-up it set none.
        EXPECT_EQ(CurrentFamilyFlags(), (FamilyFlags{.tavrelGroup = 1, .tavrelSubB = 1}));
        EXPECT_EQ(GroupPictureOf(page), Recoloured(156));

        TestDriver::PickItem(page, kGroupList, "Tavrel/26 Group");
        EXPECT_EQ(CurrentFamilyFlags(), (FamilyFlags{.tavrelSubA = 1, .tavrelSubB = 1}));
        // Both Tavrel groups show resource 156.
        EXPECT_EQ(GroupPictureOf(page), Recoloured(156));
        EXPECT_EQ(TestDriver::ReadControl(page, kPartList).items, Names{"VT2610"});
        // This group's third size is hidden.
        EXPECT_EQ(Sizes(page), (Names{"8K bytes", "512 bytes", "-"}));
        EXPECT_EQ(App().m_nSeries, 3);
        EXPECT_EQ(TestDriver::FocusedControlId(), kGroupList);

        TestDriver::PickItem(page, kGroupList, "Tavrel/2A Group");
        TestDriver::PickItem(page, kPartList, "VT2A12");
        EXPECT_EQ(Sizes(page), (Names{"24K bytes", "2K bytes", "-"}));
        TestDriver::PickItem(page, kPartList, "VT2A14");
        EXPECT_EQ(Sizes(page), (Names{" 32K", "2.5K bytes", "2K bytes"}));

        TestDriver::PickItem(page, kSeriesList, "Quend/Lite Series");
        EXPECT_EQ(CurrentFamilyFlags(), FamilyFlags{.quendGroup = 1});
        // The Quend series' group shows resource 253 instead.
        EXPECT_EQ(GroupPictureOf(page), Recoloured(253));
        TestDriver::CloseWindow(page);
    });
    EXPECT_EQ(Host().m_modalRuns, std::vector<int>{102});
}

TEST_F(McuSelectPageTest, ASeriesWithoutGroupsLeavesNothingToChooseAndNextDoesNothing)
{
    Run([&](CMcuSelectPage& page) {
        TestDriver::PickItem(page, kGroupList, "Tavrel/26 Group");
        // The page was on the Tavrel 26 group before this pick, which is what lets the next lines
        // tell "kept" apart from "reset".
        TestDriver::PickItem(page, kSeriesList, "Lone/Series");
        EXPECT_EQ(TestDriver::ReadControl(page, kGroupList).items, Names{});
        EXPECT_EQ(TestDriver::ReadControl(page, kGroupList).selection, -1);
        // Nothing chosen: the previous group's parts, flags and record stay.
        EXPECT_EQ(TestDriver::ReadControl(page, kPartList).items, Names{"VT2610"});
        EXPECT_EQ(CurrentFamilyFlags(), (FamilyFlags{.tavrelSubA = 1, .tavrelSubB = 1}));
        EXPECT_EQ(App().m_nSeries, 3);
        // With no group chosen, Next opens nothing. The single run 102 checked at the end of the
        // test confirms this.
        TestDriver::Click(page, kNext);
        EXPECT_TRUE(page.IsWindowVisible());
        TestDriver::CloseWindow(page);
    });
    EXPECT_EQ(Host().m_modalRuns, std::vector<int>{102});
}

TEST_F(McuSelectPageTest, NextRunsTheSetUpPageAndBackComesBack)
{
    Run([&](CMcuSelectPage& page) {
        TestDriver::PickItem(page, kPartList, "VT2A12");
        CRect shown;
        page.GetWindowRect(&shown);
        // Queued before Next, so this script takes the set-up page's modal run.
        Host().ScriptModal([&](CDialog& dialog) {
            EXPECT_EQ(&dialog, &page.m_setupPage);
            EXPECT_FALSE(page.IsWindowVisible());
            // Picking VT2A12, the second part of the first series, gives m_nPartSel 2, so parts
            // count from 1 here.
            EXPECT_EQ(App().m_nSeriesSel, 1);
            EXPECT_EQ(App().m_nSeries, 1);
            EXPECT_EQ(App().m_nPartSel, 2);
            EXPECT_EQ(App().m_nGenSeries, 1);
            // The page keeps its window rectangle, and the set-up page opens at that same top-left
            // corner.
            EXPECT_EQ(page.m_rcWindow, shown);
            CRect rect;
            dialog.GetWindowRect(&rect);
            EXPECT_EQ(rect.TopLeft(), shown.TopLeft());
            // Both set-up lists show the same configuration names, and the first one is selected.
            const Names peripherals = {"P0", "INT0", "X", "P1"};
            EXPECT_EQ(TestDriver::ReadControl(dialog, 1006).items, peripherals);
            EXPECT_EQ(TestDriver::ReadControl(dialog, 1006).selection, 0);
            EXPECT_EQ(TestDriver::ReadControl(dialog, 1021).items, peripherals);
            EXPECT_EQ(TestDriver::ReadControl(dialog, 1021).selection, 0);
            // The group's clock block defines nothing: the summary holds its fixed parts.
            const std::pair<int, const char*> summary[] = {
                {1271, ":\t\t"}, {1272, ":\t"}, {1273, ""}, {1346, "  MHz"}, {1347, ""}};
            for (const auto& [id, text] : summary)
                EXPECT_EQ(TestDriver::ReadControl(dialog, id).text, text) << id;

            // The warning is queued before the back click (1004) that opens it. Pressing OK on it
            // lets the set-up page end.
            Host().ScriptModal([](CDialog& warning) { TestDriver::Click(warning, IDOK); });
            TestDriver::Click(dialog, 1004);
        });
        TestDriver::Click(page, kNext);

        EXPECT_TRUE(page.IsWindowVisible());
        // Back destroys the set-up window, clears m_warnOnBack, puts the focus on Next, and shows
        // the page again where it was.
        EXPECT_EQ(page.m_setupPage.GetSafeHwnd(), nullptr);
        EXPECT_EQ(page.m_setupPage.m_warnOnBack, 0);
        EXPECT_EQ(TestDriver::FocusedControlId(), kNext);
        CRect back;
        page.GetWindowRect(&back);
        EXPECT_EQ(back.TopLeft(), page.m_rcWindow.TopLeft());
        TestDriver::CloseWindow(page);
    });
    // 103 is the set-up page and 186 the back warning, in the order they opened.
    EXPECT_EQ(Host().m_modalRuns, (std::vector<int>{102, 103, 186}));
}

TEST_F(McuSelectPageTest, BackAsksUntilTheUserSaysNoMoreForTheRestOfTheRun)
{
    const auto backTwice = [this](CMcuSelectPage& page) {
        Host().ScriptModal([&](CDialog& setup) {
            // Cancel on the first warning keeps the set-up page open and visible.
            Host().ScriptModal([](CDialog& warning) { TestDriver::Click(warning, IDCANCEL); });
            TestDriver::Click(setup, 1004);
            EXPECT_TRUE(setup.IsModalRunning());
            EXPECT_TRUE(setup.IsWindowVisible());
            Host().ScriptModal([](CDialog& warning) {
                // Checking 1013 before OK stops the warning for the rest of this run.
                TestDriver::Click(warning, 1013);
                TestDriver::Click(warning, IDOK);
            });
            TestDriver::Click(setup, 1004);
            EXPECT_FALSE(setup.IsModalRunning());
        });
        TestDriver::Click(page, kNext);
        // Not asked again in this run of the program.
        Host().ScriptModal([](CDialog& setup) { TestDriver::Click(setup, 1004); });
        TestDriver::Click(page, kNext);
        EXPECT_TRUE(page.IsWindowVisible());
        TestDriver::CloseWindow(page);
    };
    Run(backTwice);
    EXPECT_EQ(Host().m_modalRuns, (std::vector<int>{102, 103, 186, 186, 103}));

    // The next start of the program asks again.
    Host().m_modalRuns.clear();
    Run(backTwice);
    EXPECT_EQ(Host().m_modalRuns, (std::vector<int>{102, 103, 186, 186, 103}));
}

TEST_F(McuSelectPageTest, ClosingTheSetUpWindowEndsTheProgramWithoutAQuestion)
{
    const int code = Run([&](CMcuSelectPage& page) {
        // Closing the set-up page ends the selection page's modal loop too, and the program exits
        // with code 0 and no failures.
        Host().ScriptModal([](CDialog& setup) { TestDriver::CloseWindow(setup); });
        TestDriver::Click(page, kNext);
        EXPECT_FALSE(page.IsModalRunning());
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Host().m_modalRuns, (std::vector<int>{102, 103}));
    EXPECT_EQ(Host().m_failures, Names{});
}

TEST_F(McuSelectPageTest, EnterAndEscapeDoNothingCtrlGoesToTheClockSource)
{
    Run([&](CMcuSelectPage& page) {
        TestDriver::SetFocus(page, kSeriesList);
        // Enter and Escape are sent while the series list has focus. The page must stay modal and
        // keep the focus there.
        for (UINT key : {VK_RETURN, VK_ESCAPE})
            TestDriver::PressKey(key);
        EXPECT_TRUE(page.IsModalRunning());
        EXPECT_EQ(TestDriver::FocusedControlId(), kSeriesList);
        // Ctrl moves the focus to control 1008.
        TestDriver::PressKey(VK_CONTROL);
        EXPECT_EQ(TestDriver::FocusedControlId(), 1008);

        // On the set-up page Ctrl goes to the current page's checked option (tested there).
        Host().ScriptModal([&](CDialog& setup) {
            // On the set-up page too, Enter and Escape leave the dialog running and the focus
            // where it was.
            TestDriver::SetFocus(setup, 1006);
            for (UINT key : {VK_RETURN, VK_ESCAPE})
                TestDriver::PressKey(key);
            EXPECT_TRUE(setup.IsModalRunning());
            EXPECT_EQ(TestDriver::FocusedControlId(), 1006);
            TestDriver::CloseWindow(setup);
        });
        TestDriver::Click(page, kNext);
    });
    EXPECT_EQ(Host().m_modalRuns, (std::vector<int>{102, 103}));
}

TEST_F(McuSelectPageTest, TheContextMenuOpensTheAboutBox)
{
    Run([&](CMcuSelectPage& page) {
        QWidget* window = page.GetSafeHwnd();
        // The page's only context-menu entry is the About action.
        EXPECT_EQ(window->contextMenuPolicy(), Qt::ActionsContextMenu);
        ASSERT_EQ(window->actions().size(), 1);
        QAction* about = window->actions().front();
        EXPECT_EQ(about->text().toStdString(), "&About Varnetto...");
        Host().ScriptModal([](CDialog& box) {
            EXPECT_EQ(box.GetWindowText(), "About Varnetto");
            TestDriver::Click(box, IDOK);
        });
        // Triggering the action runs the about box modally (run 100), and the page stays modal
        // afterwards.
        about->trigger();
        EXPECT_TRUE(page.IsModalRunning());
        TestDriver::CloseWindow(page);
    });
    EXPECT_EQ(Host().m_modalRuns, (std::vector<int>{102, 100}));
}

// The shipped sample database, as a person sees it: a group of the first family with
// the Clock2 page and one of the third family.
TEST(MainPagesScreenshotTest, BothMainPagesWithTheSampleDatabase)
{
    // One pass per sample group. The name's prefix before '/' picks both the series and the
    // screenshot file suffix, for example "Quend/3X Group" gives Quend.
    for (const std::string group : {"Tavrel/35A Group", "Quend/3X Group"}) {
        // Each pass clears the family flags and builds a fresh host and app, so one pass cannot
        // affect the other.
        SetFamilyFlags({});
        TestUiHost host;
        // Reads the sample database from the source tree.
        CVarnettoApp app(std::string(VARNETTO_SOURCE_DIR) + "/data/Varnetto", {}, CreateMainWindow);
        const std::string suffix = group.substr(0, group.find('/'));
        const std::string mcuPath = MainPagesScreenshotPath("McuSelectPage" + suffix + ".png");
        const std::string setupPath =
            MainPagesScreenshotPath("PeripheralSetupPage" + suffix + ".png");
        host.ScriptModal([&](CDialog& page) {
            TestDriver::PickItem(page, kSeriesList,
                                 group.substr(0, group.find('/')) == "Quend"
                                     ? "Quend/Lite Series"
                                     : "Tavrel/Tiny Series");
            TestDriver::PickItem(page, kGroupList, group);
            EXPECT_TRUE(TestDriver::SaveScreenshot(page, mcuPath));
            host.ScriptModal([&](CDialog& setup) {
                // Both set-up lists must hold the same configurations, and not an empty list.
                EXPECT_EQ(TestDriver::ReadControl(setup, 1006).items,
                          TestDriver::ReadControl(setup, 1021).items);
                EXPECT_FALSE(TestDriver::ReadControl(setup, 1006).items.empty());
                EXPECT_TRUE(TestDriver::SaveScreenshot(setup, setupPath));
                host.ScriptModal([](CDialog& warning) { TestDriver::Click(warning, IDOK); });
                TestDriver::Click(setup, 1004);
            });
            TestDriver::Click(page, kNext);
            TestDriver::CloseWindow(page);
        });
        EXPECT_EQ(app.Run(), 0) << group;
        EXPECT_EQ(host.m_modalRuns, (std::vector<int>{102, 103, 186})) << group;
        EXPECT_EQ(host.m_messages, Names{}) << group;
        // More than ten colours guards against saving a blank or single-colour window.
        EXPECT_GT(ScreenshotColourCount(mcuPath), 10u) << group;
        EXPECT_GT(ScreenshotColourCount(setupPath), 10u) << group;
    }
}

} // namespace
