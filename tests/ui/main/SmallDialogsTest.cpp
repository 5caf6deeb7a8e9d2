/*
 * Tests the Error Report, Reset Warning and About dialogs by driving them through TestDriver on
 * the offscreen Qt platform. Each test calls MakeApp on a TestProgramFolder before it creates any
 * dialog. The Error Report tests open a set-up page window from kSetupPage and record its screen
 * rectangle. The report receives pointers to both and places itself from that rectangle. For the
 * modal dialogs, a script is registered with ScriptModal before DoModal. The script acts on the
 * open dialog, and the host records one number per modal run in m_modalRuns. Screenshots go under
 * the build folder and are judged only by their count of distinct colours.
 */
#include "driver/TestDriver.h"
#include "platform/Dialog.h"
#include "platform/ListCtrl.h"
#include "platform/Static.h"
#include "support/TestProgramFolder.h"
#include "ui/main/AboutDlg.h"
#include "ui/main/ErrorReportDlg.h"
#include "ui/main/ResetWarningDlg.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

// create_directories makes every missing parent and does nothing if the folder exists, so
// SaveScreenshot can always write to the returned path.
std::string ScreenshotPath(const std::string& name)
{
    const std::string folder = std::string(VARNETTO_BINARY_DIR) + "/screenshots/ui/main";
    std::filesystem::create_directories(folder);
    return folder + "/" + name;
}

// A picture with frames, texts and controls shows many colours; a blank one a few.
size_t ColourCount(const std::string& pngPath)
{
    QImage image;
    // An unreadable or missing file counts as 0 colours, so the "more than 10" checks fail instead
    // of passing on nothing.
    if (!image.load(QString::fromStdString(pngPath)))
        return 0;
    // The set keeps each pixel value once; a 2x2 image of black, white, white, black gives 2.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

// The set-up page as far as the Error Report sees it: its window with Back and
// Generate, and the rectangle it keeps from the last Generate.
const DialogTemplate kSetupPage = {
    103,
    "Peripheral Setup",
    300,
    200,
    DialogStyle::Caption,
    0,
    {
        {1004, ControlKind::PushButton, kTabStop, "Back", 10, 180, 50, 14},
        {1005, ControlKind::PushButton, kTabStop, "Generate", 70, 180, 50, 14},
    }};

// m_report holds the addresses of m_page and m_rectPage, so it must see SetUp's work. It only
// reads the rectangle when it is created or shown.
class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.MakeApp();
        ASSERT_TRUE(m_page.Create());
        // Moves the page to (100, 80) and keeps its size (SWP_NOSIZE), giving the report a known
        // place to open beside.
        m_page.SetWindowPos(&CWnd::wndTop, 100, 80, 0, 0, SWP_NOSIZE);
        m_page.ShowWindow(SW_SHOW);
        // Pending move and show events are handled first, so the rectangle read next is the placed
        // one.
        TestDriver::ProcessEvents();
        m_page.GetWindowRect(&m_rectPage);
    }

    // The result is cast without a check, so call this only after m_report.Create() has made the
    // list control 1284.
    CListCtrl& ReportList() { return *static_cast<CListCtrl*>(m_report.GetDlgItem(1284)); }

    // Fills the report as Generate does: a blank row between two errors, and a help text
    // with an apostrophe continued in the row below.
    void FillTwoErrors()
    {
        CListCtrl& list = ReportList();
        // Clearing first lets a second fill, as after reshowing, give four rows rather than eight.
        list.DeleteAllItems();
        list.InsertItem(0, "");
        m_report.SetCell("E0101", 0, 0);
        m_report.SetCell("Timer RA: the count source is not set.", 0, 1);
        m_report.SetCell("Choose a count source.", 0, 2);
        // Row 1 gets no cells; it is the blank separator between the two errors.
        list.InsertItem(1, "");
        list.InsertItem(2, "");
        m_report.SetCell("E0207", 2, 0);
        m_report.SetCell("UART0: the bit rate is out of range.", 2, 1);
        m_report.SetCell("Lower the bit rate", 2, 2);
        list.InsertItem(3, "");
        // Row 3 fills only column 2, the second line of the help text from row 2.
        m_report.SetCell("or raise the clock.", 3, 2);
    }

    TestProgramFolder m_folder;
    CDialog m_page{kSetupPage};
    CRect m_rectPage;
    // Members are destroyed in reverse order, so the report goes before the page and the rectangle
    // it points to.
    CErrorReportDlg m_report{&m_page, &m_rectPage};
};

TEST_F(ErrorReportTest, OpensBesideTheSetupPageWithItsThreeColumns)
{
    ASSERT_TRUE(m_report.Create());
    EXPECT_TRUE(m_report.IsWindowVisible());
    EXPECT_EQ(m_report.GetWindowText(), "Error Report");
    CRect rect;
    m_report.GetWindowRect(&rect);
    // Expects 22 pixels right of the page's left edge, at its top; a page rect with left L and top
    // T puts the report at (L + 22, T).
    EXPECT_EQ(rect.TopLeft(), (CPoint{m_rectPage.left + 22, m_rectPage.top}));

    // The list control's handle is its QTableWidget, which gives the header texts; the widths come
    // through the list control.
    const auto* table = qobject_cast<QTableWidget*>(ReportList().GetSafeHwnd());
    ASSERT_NE(table, nullptr);
    std::vector<std::pair<std::string, int>> columns;
    for (int c = 0; c < table->columnCount(); ++c)
        columns.emplace_back(table->horizontalHeaderItem(c)->text().toStdString(),
                             ReportList().GetColumnWidth(c));
    EXPECT_EQ(columns, (std::vector<std::pair<std::string, int>>{
                           {"Error Code", 70},
                           {"Description", 240},
                           {"Help [Please refer to user's manual for details]", 500}}));
}

TEST_F(ErrorReportTest, ShowsTheCellsItIsGiven)
{
    ASSERT_TRUE(m_report.Create());
    FillTwoErrors();
    // Row 4 and column 3 lie outside the 4x3 table, so both writes must leave it unchanged.
    m_report.SetCell("beyond the rows", 4, 0);
    m_report.SetCell("beyond the columns", 0, 3);
    EXPECT_EQ(TestDriver::ReadControl(m_report, 1284).rows,
              (std::vector<std::vector<std::string>>{
                  {"E0101", "Timer RA: the count source is not set.", "Choose a count source."},
                  {"", "", ""},
                  {"E0207", "UART0: the bit rate is out of range.", "Lower the bit rate"},
                  {"", "", "or raise the clock."}}));

    const std::string path = ScreenshotPath("ErrorReport.png");
    ASSERT_TRUE(TestDriver::SaveScreenshot(m_report, path));
    EXPECT_GT(ColourCount(path), 10u);
}

TEST_F(ErrorReportTest, OkHidesItAndShowingItAgainKeepsWhereTheUserPutIt)
{
    ASSERT_TRUE(m_report.Create());
    m_report.SetWindowPos(nullptr, 300, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_report.OnOK();
    // OK hides the report instead of destroying it: the handle survives.
    EXPECT_NE(m_report.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(m_report.IsWindowVisible());

    // Moving the recorded page rectangle checks that reshowing does not place the report at page +
    // 22 again.
    m_rectPage.OffsetRect(40, 40); // the next Generate, elsewhere
    m_report.ShowWindow(SW_SHOW);
    FillTwoErrors();
    CRect rect;
    m_report.GetWindowRect(&rect);
    EXPECT_EQ(rect.TopLeft(), (CPoint{300, 250}));
    // Four rows confirm that the report can be refilled while shown again after hiding.
    EXPECT_EQ(TestDriver::ReadControl(m_report, 1284).rows.size(), 4u);
}

// What the window manager does when the report goes away or is left: it activates the
// set-up page, whose focus goes to the control it last had or was given. The offscreen
// platform has no window manager.
void ActivateAsTheDesktopDoes(CWnd& window)
{
    // The handle is a Qt widget; after activation, pending events are handled so the focus change
    // takes effect before the caller reads it.
    window.GetSafeHwnd()->activateWindow();
    TestDriver::ProcessEvents();
}

TEST_F(ErrorReportTest, ClosingItOrItsFocusLossReturnsToGenerate)
{
    // Before the report exists, focus is on Back (1004), the page's first tab stop.
    ASSERT_EQ(TestDriver::FocusedControlId(), 1004);
    ASSERT_TRUE(m_report.Create());
    ASSERT_TRUE(TestDriver::CloseWindow(m_report));
    EXPECT_NE(m_report.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(m_report.IsWindowVisible());
    ActivateAsTheDesktopDoes(m_page);
    // Closing only hid the report, yet the page now gives focus to Generate (1005).
    EXPECT_EQ(TestDriver::FocusedControlId(), 1005);

    ASSERT_TRUE(TestDriver::SetFocus(m_page, 1004));
    // Focus is moved back to Back first, so returning to Generate after the focus loss cannot be
    // left over from the first half.
    m_report.ShowWindow(SW_SHOW);
    TestDriver::ProcessEvents();
    // Showing the report again puts the focus on its list, 1284.
    ASSERT_EQ(TestDriver::FocusedControlId(), 1284);
    // Sends focus loss with the page as the window gaining focus, as when the user clicks away.
    static_cast<CWnd&>(m_report).OnKillFocus(&m_page);
    ActivateAsTheDesktopDoes(m_page);
    EXPECT_EQ(TestDriver::FocusedControlId(), 1005);
    // Losing focus sends the page back to Generate but leaves the report visible.
    EXPECT_TRUE(m_report.IsWindowVisible());
}

class ResetWarningTest : public ::testing::Test {
protected:
    void SetUp() override { m_folder.MakeApp(); }

    TestProgramFolder m_folder;
};

TEST_F(ResetWarningTest, OkTakesTheBoxAndCancelLeavesTheLastAnswer)
{
    enum class Answer { Ok, Cancel, Close };
    struct Run {
        bool tick;
        Answer answer;
        int expectedResult;
        int expectedDontShowAgain;
    };
    const std::vector<Run> runs = {
        {true, Answer::Ok, IDOK, 1},        {false, Answer::Cancel, IDCANCEL, 1},
        {false, Answer::Ok, IDOK, 0},       {true, Answer::Cancel, IDCANCEL, 0},
        {true, Answer::Close, IDCANCEL, 0},
    };
    // All runs share one dialog object, so m_bDontShowAgain carries over. Trace: tick+OK gives 1;
    // Cancel keeps 1; untick+OK gives 0; tick+Cancel keeps 0; tick+Close is IDCANCEL and keeps 0.
    CResetWarningDlg warning;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        m_folder.m_host.ScriptModal([&run](CDialog& dialog) {
            // The box opens unticked on every run, whatever answer is stored.
            EXPECT_EQ(TestDriver::ReadControl(dialog, 1013).check, BST_UNCHECKED);
            if (run.tick)
                TestDriver::Click(dialog, 1013);
            if (run.answer == Answer::Ok)
                TestDriver::Click(dialog, IDOK);
            else if (run.answer == Answer::Cancel)
                TestDriver::Click(dialog, IDCANCEL);
            else
                TestDriver::CloseWindow(dialog);
        });
        EXPECT_EQ(warning.DoModal(), run.expectedResult) << "run " << i;
        EXPECT_EQ(warning.m_bDontShowAgain, run.expectedDontShowAgain) << "run " << i;
    }
    // Five runs, each recorded as 186.
    EXPECT_EQ(m_folder.m_host.m_modalRuns, std::vector<int>(runs.size(), 186));
}

TEST_F(ResetWarningTest, EnterRightAfterOpeningPressesOk)
{
    CResetWarningDlg warning;
    m_folder.m_host.ScriptModal([](CDialog&) {
        // A fresh dialog opens with OK focused, so Enter presses it; the untouched box leaves 0.
        EXPECT_EQ(TestDriver::FocusedControlId(), IDOK);
        TestDriver::PressKey(VK_RETURN);
    });
    EXPECT_EQ(warning.DoModal(), IDOK);
    EXPECT_EQ(warning.m_bDontShowAgain, 0);
}

TEST_F(ResetWarningTest, ShowsTheSignOnTheDialogsColour)
{
    CResetWarningDlg warning;
    const std::string path = ScreenshotPath("ResetWarning.png");
    m_folder.m_host.ScriptModal([&path](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Warning Dialog");
        EXPECT_EQ(TestDriver::ReadControl(dialog, 1013).text, "Do not show this message again.");
        const QImage sign = static_cast<CStatic*>(dialog.GetDlgItem(1345))->GetBitmap();
        // The sign in 1345 must be 32x32, and its corner pixel must equal the active window
        // colour, so it is drawn on the dialog face.
        ASSERT_EQ(sign.size(), QSize(32, 32));
        const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Window);
        EXPECT_EQ(sign.pixelColor(0, 0), face);
        EXPECT_TRUE(TestDriver::SaveScreenshot(dialog, path));
        // Cancel ends the modal run, which is what DoModal's IDCANCEL below checks.
        TestDriver::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(warning.DoModal(), IDCANCEL);
    EXPECT_GT(ColourCount(path), 10u);
}

TEST(AboutDlgTest, RunsModallyAndEndsWithOk)
{
    TestProgramFolder folder;
    folder.MakeApp();
    const std::string path = ScreenshotPath("About.png");
    folder.m_host.ScriptModal([&path](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "About Varnetto");
        EXPECT_EQ(TestDriver::FocusedControlId(), IDOK);
        // The About picture in 1001 must be loaded, not an empty image.
        EXPECT_FALSE(static_cast<CStatic*>(dialog.GetDlgItem(1001))->GetBitmap().isNull());
        EXPECT_TRUE(TestDriver::SaveScreenshot(dialog, path));
        TestDriver::Click(dialog, IDOK);
    });
    CAboutDlg about;
    EXPECT_EQ(about.DoModal(), IDOK);
    // Exactly one modal run, recorded as 100.
    EXPECT_EQ(folder.m_host.m_modalRuns, std::vector<int>{100});
    EXPECT_GT(ColourCount(path), 10u);
}

// The keys of the modal small dialogs, each run fresh: Escape cancels, Enter presses the
// focused push button, else the default one.
TEST(SmallDialogKeysTest, EscapeCancelsAndEnterPressesTheButtonShownAsDefault)
{
    struct Case {
        const char* what;
        bool about;
        std::vector<UINT> keys;
        int result;
        int dontShowAgain;
    };
    // Tab order runs OK, box 1013, Cancel, so two Tabs reach Cancel. In the fourth case, one Tab
    // lands on the box, no push button is focused, and Enter goes to the default Cancel. The
    // ticked box is then dropped, leaving 0.
    const std::vector<Case> cases = {
        {"Escape on the warning", false, {VK_ESCAPE}, IDCANCEL, 0},
        {"Enter on the warning, OK has the focus", false, {VK_RETURN}, IDOK, 0},
        {"Tab to Cancel, Enter", false, {VK_TAB, VK_TAB, VK_RETURN}, IDCANCEL, 0},
        {"Tab to the box, Space ticks it, Enter presses the default Cancel",
         false,
         {VK_TAB, VK_SPACE, VK_RETURN},
         IDCANCEL,
         0},
        {"Escape on About", true, {VK_ESCAPE}, IDCANCEL, 0},
        {"Enter on About", true, {VK_RETURN}, IDOK, 0},
    };
    // One folder serves every case, but each case builds its own dialog, so no answer carries
    // between cases.
    TestProgramFolder folder;
    folder.MakeApp();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        folder.m_host.ScriptModal([&test](CDialog& dialog) {
            for (const UINT key : test.keys) {
                if (key == VK_SPACE) {
                    // Space is replaced by a click on the box; the skip below keeps it from also
                    // being pressed as a key.
                    TestDriver::Click(dialog, 1013); // what Space on the focused box does
                    continue;
                }
                TestDriver::PressKey(key);
            }
            // Keys that leave the dialog open are a failure.
            if (dialog.IsModalRunning())
                ADD_FAILURE() << "the keys left the dialog open";
            // Ending with -2 makes DoModal return, so the remaining cases still run. -2 matches no
            // expected result, so the result check fails too.
            if (dialog.IsModalRunning())
                dialog.EndDialog(-2);
        });
        if (test.about) {
            CAboutDlg about;
            EXPECT_EQ(about.DoModal(), test.result);
        } else {
            CResetWarningDlg warning;
            EXPECT_EQ(warning.DoModal(), test.result);
            EXPECT_EQ(warning.m_bDontShowAgain, test.dontShowAgain);
        }
    }
}

TEST_F(ResetWarningTest, TheButtonEnterPressesIsTheOneDrawnAsDefault)
{
    struct Step {
        int focus;
        bool okDefault;
        bool cancelDefault;
    };
    // The posted Tab puts the focus on OK; Cancel is the default only while no push
    // button has the focus.
    const std::vector<Step> steps = {
        {IDOK, true, false}, {1013, false, true}, {IDCANCEL, false, true}, {IDOK, true, false}};
    CResetWarningDlg warning;
    // Steps trace the Tab order: OK focused with OK default, then the box and Cancel with Cancel
    // default, then back around to OK.
    m_folder.m_host.ScriptModal([&steps](CDialog& dialog) {
        for (size_t i = 0; i < steps.size(); ++i) {
            // Step 0 checks the state on opening, before any key.
            if (i > 0)
                TestDriver::PressKey(VK_TAB);
            EXPECT_EQ(TestDriver::FocusedControlId(), steps[i].focus) << "step " << i;
            EXPECT_EQ(TestDriver::ReadControl(dialog, IDOK).isDefault, steps[i].okDefault)
                << "step " << i;
            EXPECT_EQ(TestDriver::ReadControl(dialog, IDCANCEL).isDefault, steps[i].cancelDefault)
                << "step " << i;
        }
        TestDriver::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(warning.DoModal(), IDCANCEL);
}

} // namespace
