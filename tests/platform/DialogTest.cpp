/*
 * Tests dialog behaviour through a scripted UI host. Each test queues scripts on TestUiHost, and
 * each modal run takes the next one in queue order. Scripts drive the open dialog with TestDriver
 * clicks, close boxes and key presses. Dialog subclasses append to a shared event log, so tests
 * can check the order of init, handlers, nested runs and destruction. The host also records each
 * modal run's template id, message box texts and reported failures, and the tests compare these
 * with expected lists.
 */
#include "platform/Dialog.h"

#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/UiHost.h"
#include "platform/WinApp.h"
#include "support/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Shared log of callbacks from the dialog subclasses; the fixture clears it in SetUp so each test
// starts empty.
std::vector<std::string> g_events;

// Template id 510 is what the host records in m_modalRuns and quotes in failure texts; control
// 1003 is routed to CMainPage::OnNext and is the owner control clicked in the blocking test.
const DialogTemplate kOuterDialog = {
    510,
    "Outer",
    160,
    60,
    DialogStyle::Caption,
    kDialogCentered,
    {
        {IDOK, ControlKind::PushButton, kTabStop | kDefaultButton, "OK", 50, 40, 50, 14},
        {IDCANCEL, ControlKind::PushButton, kTabStop, "Cancel", 105, 40, 50, 14},
        {1003, ControlKind::PushButton, kTabStop, "&Next", 4, 40, 40, 14},
    }};

// Id 511 lets the nested test tell the inner run from the outer one; combo box 1080 is the control
// that takes the Escape key in the blocking test.
const DialogTemplate kInnerDialog = {
    511,
    "Inner",
    120,
    50,
    DialogStyle::Caption,
    0,
    {
        {1080, ControlKind::ComboBox, kTabStop, "", 4, 4, 80, 40},
        {IDOK, ControlKind::PushButton, kTabStop, "OK", 60, 30, 50, 14},
    }};

// Logs init and destruction so the nested test can show the inner run is fully torn down before
// the outer OnOK continues.
class CInnerDialog : public CDialog {
public:
    CInnerDialog() : CDialog(kInnerDialog) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        g_events.push_back("inner init");
        return TRUE;
    }
    void OnDestroy() override { g_events.push_back("inner destroyed"); }
};

// Its OK handler runs a second modal dialog and a message box before it ends.
class COuterDialog : public CDialog {
public:
    COuterDialog() : CDialog(kOuterDialog) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        g_events.push_back("outer init");
        return TRUE;
    }
    // Runs inside the outer script's click, so that click does not return until the inner run and
    // the message box have ended; the base OnOK comes last and ends the outer run.
    void OnOK() override
    {
        g_events.push_back("outer OnOK");
        CInnerDialog inner;
        g_events.push_back("inner returned " + std::to_string(inner.DoModal()));
        g_events.push_back("message returned " +
                           std::to_string(AfxMessageBox("Keep the changes?", MB_YESNO)));
        CDialog::OnOK();
    }
    void OnDestroy() override { g_events.push_back("outer destroyed"); }
};

// Each test gets a fresh TestUiHost, so queued scripts, answers and recorded lists never carry
// over between tests.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }

    TestUiHost m_host;
};

TEST_F(DialogTest, NestedModalRunsTakeTheirScriptsInOrder)
{
    // The first queued script is taken by the outer run (510), the second by the inner run (511)
    // that OnOK opens.
    m_host.ScriptModal([](CDialog& outer) {
        g_events.push_back("outer script");
        EXPECT_TRUE(outer.IsWindowVisible());
        TestDriver::Click(outer, IDOK);
        g_events.push_back("outer script done");
    });
    m_host.ScriptModal([](CDialog& inner) {
        g_events.push_back("inner script");
        TestDriver::Click(inner, IDOK);
    });
    // One answer per message box; IDNO makes AfxMessageBox return 7, which is logged as "message
    // returned 7".
    m_host.ScriptAnswers({IDNO});

    COuterDialog outer;
    EXPECT_EQ(outer.DoModal(), IDOK);

    // "outer script done" follows the whole inner run and message box, so Click dispatches
    // synchronously. "outer destroyed" comes last: the window is destroyed only after the script
    // returns.
    EXPECT_EQ(g_events, (std::vector<std::string>{"outer init", "outer script", "outer OnOK",
                                                  "inner init", "inner script", "inner destroyed",
                                                  "inner returned 1", "message returned 7",
                                                  "outer script done", "outer destroyed"}));
    EXPECT_EQ(m_host.m_modalRuns, (std::vector<int>{510, 511}));
    EXPECT_EQ(m_host.m_messages, std::vector<std::string>{"Keep the changes?"});
    EXPECT_EQ(outer.GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_host.m_failures, std::vector<std::string>());
}

// Three runs of the same dialog each take the next script in turn.
TEST_F(DialogTest, CancelAndTheCloseBoxEndWithCancel)
{
    m_host.ScriptModal([](CDialog& dialog) { TestDriver::Click(dialog, IDCANCEL); });
    // The close box ends the run with IDCANCEL, like the Cancel button.
    m_host.ScriptModal([](CDialog& dialog) { TestDriver::CloseWindow(dialog); });
    // An integer script ends the run with that value without touching any control.
    m_host.ScriptModal(42);

    COuterDialog outer;
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(outer.DoModal(), 42);
    EXPECT_EQ(m_host.m_modalRuns, (std::vector<int>{510, 510, 510}));
}

// A script that leaves the dialog open, and a run with an empty queue, are both reported as test
// failures and both end with IDCANCEL.
TEST_F(DialogTest, ARunWithoutScriptOrLeftRunningFailsAndEndsWithCancel)
{
    m_host.ScriptModal([](CDialog&) {});
    COuterDialog outer;
    std::vector<int> results;
    // DoModal is called inside the failure check so its result is still captured for the final
    // comparison.
    EXPECT_NONFATAL_FAILURE(results.push_back(outer.DoModal()), "did not end it");
    EXPECT_NONFATAL_FAILURE(results.push_back(outer.DoModal()), "no script left");
    EXPECT_EQ(results, (std::vector<int>{IDCANCEL, IDCANCEL}));
    EXPECT_EQ(m_host.m_failures, (std::vector<std::string>{
                                     "The script of modal dialog 510 \"Outer\" did not end it",
                                     "A modal dialog opened with no script left: 510 \"Outer\""}));
}

// Clicking OK on a modeless dialog hides it but keeps its window, so the handle stays non-null.
TEST_F(DialogTest, AModelessDialogIsHiddenByItsOwnEnd)
{
    CDialog dialog(kInnerDialog);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(TestDriver::Click(dialog, IDOK));
    EXPECT_NE(dialog.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

// Its style flags are 0, yet the placement test still expects it centred on its owner.
const DialogTemplate kOwnedDialog = {
    512,
    "Owned",
    120,
    50,
    DialogStyle::Caption,
    0,
    {
        {IDOK, ControlKind::PushButton, kTabStop, "OK", 60, 30, 50, 14},
    }};

// A dialog of the owner, which may place itself in OnInitDialog.
class COwnedDialog : public CDialog {
public:
    COwnedDialog(CWnd* owner, std::optional<CPoint> place)
        : CDialog(kOwnedDialog, owner), m_place(place)
    {
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Moving after the base init means this position wins over the centring; the "placed by
        // OnInitDialog" case expects exactly 30,40.
        if (m_place)
            SetWindowPos(nullptr, m_place->x, m_place->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return TRUE;
    }

private:
    std::optional<CPoint> m_place;
};

TEST_F(DialogTest, ADialogOpensCentredOnItsOwnerOnItsScreenUnlessItPlacesItself)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect's right() and bottom() are inclusive, so 1 is added for CRect's exclusive edges: an
    // area 1920 wide from 0 has right() 1919 and becomes right 1920.
    const CRect screen(available.left(), available.top(), available.right() + 1,
                       available.bottom() + 1);
    // Before a window first shows, its frame is not known: without an owner to take one
    // from, a frame of the client's size is what is centred.
    enum class Expect { OnOwner, AtBottomRight, AtTopLeft, UnframedOnScreen, WherePlaced };
    struct Case {
        const char* what;
        bool modal;
        CPoint owner;
        bool ownerShown;
        std::optional<CPoint> place;
        Expect expect;
    };
    // In both corner cases the owner hangs partly off the screen, so centring on it would push the
    // dialog outside; the dialog is expected pressed against that screen corner instead.
    const std::vector<Case> cases = {
        {"modal, owner on the screen", true, {100, 80}, true, {}, Expect::OnOwner},
        {"modal, owner moved", true, {260, 190}, true, {}, Expect::OnOwner},
        {"modeless, owner on the screen", false, {140, 60}, true, {}, Expect::OnOwner},
        {"owner over the bottom-right corner",
         true,
         {screen.right - 40, screen.bottom - 30},
         true,
         {},
         Expect::AtBottomRight},
        {"owner over the top-left corner",
         true,
         {screen.left - 300, screen.top - 200},
         true,
         {},
         Expect::AtTopLeft},
        {"hidden owner", true, {100, 80}, false, {}, Expect::UnframedOnScreen},
        {"placed by OnInitDialog", true, {100, 80}, true, CPoint{30, 40}, Expect::WherePlaced},
    };
    // One owner is reused for every case, moved and shown or hidden each time with its size kept.
    CDialog owner(kOuterDialog);
    ASSERT_TRUE(owner.Create());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        owner.SetWindowPos(nullptr, test.owner.x, test.owner.y, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER |
                               (test.ownerShown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        CRect ownerRect;
        // The owner's rectangle is read after the move, as the reference for centring.
        owner.GetWindowRect(&ownerRect);
        COwnedDialog dialog(&owner, test.place);
        CRect rect;
        CRect client;
        // Reads the frame rectangle and turns the client rectangle into screen coordinates by
        // offsetting it by the client origin mapped to the screen.
        const auto read = [&rect, &client](CDialog& shown) {
            shown.GetWindowRect(&rect);
            shown.GetClientRect(&client);
            CPoint origin;
            shown.ClientToScreen(&origin);
            client.OffsetRect(origin.x, origin.y);
        };
        // A modal dialog is measured from inside its script while it is open; a modeless one is
        // measured after it is shown.
        if (test.modal) {
            m_host.ScriptModal([&read](CDialog& shown) {
                read(shown);
                TestDriver::Click(shown, IDOK);
            });
            EXPECT_EQ(dialog.DoModal(), IDOK);
        } else {
            ASSERT_TRUE(dialog.Create());
            dialog.ShowWindow(SW_SHOW);
            read(dialog);
        }
        switch (test.expect) {
        case Expect::OnOwner:
            EXPECT_TRUE(IsCentredOn(rect, ownerRect));
            break;
        case Expect::AtBottomRight:
            EXPECT_EQ(rect.BottomRight(), screen.BottomRight());
            break;
        case Expect::AtTopLeft:
            EXPECT_EQ(rect.TopLeft(), screen.TopLeft());
            break;
        // With a hidden owner, a client-sized box is rebuilt from the frame's top-left and checked
        // as centred on the screen.
        case Expect::UnframedOnScreen:
            EXPECT_TRUE(IsCentredOn(
                CRect(rect.left, rect.top, rect.left + client.Width(), rect.top + client.Height()),
                screen));
            break;
        case Expect::WherePlaced:
            EXPECT_EQ(rect.TopLeft(), (CPoint{30, 40}));
            break;
        }
    }
}

// The main window runs modally from start-up; the window it opens is owned by it, and
// closing that window may close the main window too, which ends the program.
class CSecondPage : public CDialog {
public:
    // Keeps the main page so that closing this page also closes the main page.
    explicit CSecondPage(CDialog* mainPage) : CDialog(kInnerDialog), m_mainPage(mainPage) {}
    void OnClose() override
    {
        CDialog::OnClose();
        // Runs after this page's own close, so both runs end; the test expects each to return 2.
        m_mainPage->OnClose();
    }

private:
    CDialog* m_mainPage;
};

class CMainPage : public CDialog {
public:
    // The second page gets this page as m_mainPage when it is constructed.
    CMainPage() : CDialog(kOuterDialog), m_second(this) {}
    CSecondPage m_second;

private:
    // Hides the main page, then runs the second page modally inside the click handler, so its
    // result is logged before the main page's.
    void OnNext()
    {
        ShowWindow(SW_HIDE);
        g_events.push_back("second returned " + std::to_string(m_second.DoModal()));
    }
    DECLARE_MESSAGE_MAP()
};

// Routes a click on control 1003 to OnNext.
BEGIN_MESSAGE_MAP(CMainPage, CDialog)
ON_BN_CLICKED(1003, &CMainPage::OnNext)
END_MESSAGE_MAP()

class CStartUpApp : public CWinApp {
public:
    CStartUpApp() : CWinApp("/tmp/Varnetto") {}
    // The main page is a local, so m_pMainWnd points to it only while its modal run lasts.
    bool InitInstance() override
    {
        CMainPage page;
        m_pMainWnd = &page;
        g_events.push_back("main returned " + std::to_string(page.DoModal()));
        // Cleared before the page goes out of scope, so the app never keeps a pointer to a
        // destroyed window.
        m_pMainWnd = nullptr;
        return false;
    }
};

TEST_F(DialogTest, TheMainWindowRunsModallyFromStartUp)
{
    m_host.ScriptModal([](CDialog& main) { TestDriver::Click(main, 1003); });
    m_host.ScriptModal([](CDialog& second) {
        // CSecondPage passes no owner, yet its parent is expected to be the app's main window.
        EXPECT_EQ(second.GetParent(), AfxGetApp()->m_pMainWnd);
        TestDriver::CloseWindow(second);
    });

    CStartUpApp app;
    EXPECT_EQ(app.Run(), 0);
    // Both runs end with 2. The second page's result is logged first because it returns inside the
    // main page's click handler.
    EXPECT_EQ(g_events, (std::vector<std::string>{"second returned 2", "main returned 2"}));
}

// While a dialog runs modally its owner takes none of the user's input, and activating the
// owner brings the dialog forward; a modeless window of the same owner (as the Error
// Report beside the set-up page) still takes keys, clicks and its close box.
TEST_F(DialogTest, AModalRunBlocksItsOwnerButNotTheOwnersModelessWindows)
{
    CDialog owner(kOuterDialog);
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);
    CDialog modeless(kInnerDialog);
    // Owned by the same owner as the modal dialog, yet it must keep taking input during the run.
    ASSERT_TRUE(modeless.Create(&owner));
    CDialog modal(kOwnedDialog, &owner);
    std::vector<bool> shownAfter;
    m_host.ScriptModal([&](CDialog& dialog) {
        // Input to the blocked owner fails: Click and CloseWindow return false and report failures
        // containing "modal", which the host also records.
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(TestDriver::Click(owner, 1003)), "modal");
        EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(TestDriver::CloseWindow(owner)), "modal");
        // Processing events after activating the owner lets the activation settle, so the modal
        // dialog is expected to be the active window.
        owner.GetSafeHwnd()->activateWindow();
        TestDriver::ProcessEvents();
        EXPECT_EQ(QApplication::activeWindow(), dialog.GetSafeHwnd());

        const std::vector<std::function<bool()>> closings = {
            [&] { return TestDriver::PressKey(modeless, 1080, VK_ESCAPE); },
            [&] { return TestDriver::Click(modeless, IDOK); },
            [&] { return TestDriver::CloseWindow(modeless); },
        };
        // The modeless window is shown again before each closing, so each way of closing it is
        // checked on its own.
        for (const auto& close : closings) {
            modeless.ShowWindow(SW_SHOW);
            EXPECT_TRUE(close());
            shownAfter.push_back(modeless.IsWindowVisible());
        }
        TestDriver::Click(dialog, IDOK);
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_EQ(shownAfter, std::vector<bool>(3, false));
    EXPECT_EQ(m_host.m_failures, (std::vector<std::string>{
                                     "Click: the window of control 1003 waits for a modal dialog",
                                     "CloseWindow: the window waits for a modal dialog"}));
    // The run over, the owner takes the user's input again.
    EXPECT_TRUE(TestDriver::Click(owner, 1003));
    EXPECT_TRUE(TestDriver::CloseWindow(owner));
    // Still two failures: the click and close on the owner after the run added none.
    EXPECT_EQ(m_host.m_failures.size(), 2u);
}

} // namespace
