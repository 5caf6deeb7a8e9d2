/*
 * Tests for TestDriver: two dialogs built from templates are driven through its actions, their
 * message handlers append to g_events, and each test compares that log, the controls' read state
 * and the failures collected by TestUiHost with the expected values. Each fixture clears the log
 * and creates and shows its dialog in SetUp, so every test starts from an empty log and a visible
 * window. The host member is declared before the dialogs, so it is constructed before them and
 * destroyed after them. Reported failures are checked both with EXPECT_NONFATAL_FAILURE, which
 * expects a gtest failure containing the given text, and through m_host.m_failures.
 */
#include "driver/TestDriver.h"

#include "driver/TestDriverTyping.h"
#include "driver/TestUiHost.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/Static.h"
#include "platform/TabCtrl.h"
#include "platform/ToolTipCtrl.h"

#include <QCoreApplication>
#include <QImage>

#include <set>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Log of handler calls in the order they happened; tests compare the whole vector, so any extra or
// reordered notification fails them.
std::vector<std::string> g_events;

const DialogTemplate kFrameDialog = {
    550,
    "Frame",
    240,
    150,
    DialogStyle::Caption,
    0,
    {
        {1080, ControlKind::ComboBox, kTabStop, "", 4, 4, 80, 40},
        {1005, ControlKind::PushButton, kTabStop | kDefaultButton, "&Generate", 90, 4, 50, 14},
        {1262, ControlKind::Picture, 0, "", 150, 4, 20, 20},
        {1021, ControlKind::TabControl, kTabsAtBottom, "", 4, 24, 230, 120},
    }};

// A page without anything to focus: it holds the focus itself.
const DialogTemplate kEmptyPage = {
    551,
    "",
    100,
    60,
    DialogStyle::Child,
    0,
    {{1099, ControlKind::Static, 0, "Nothing to set up here.", 4, 4, 90, 20}}};

// Logs CBN_KILLFOCUS of the combo box and TCN_SELCHANGE of the tab control, so tests can see which
// notifications an action raised.
class CFrameDialog : public CDialog {
public:
    CFrameDialog() : CDialog(kFrameDialog) {}

private:
    void OnKillFocusList() { g_events.push_back("CBN_KILLFOCUS 1080"); }
    void OnSelchangeTab(NMHDR*, LRESULT*)
    {
        // The selection is read inside the handler, so the log shows the tab already chosen when
        // TCN_SELCHANGE arrives, e.g. "TCN_SELCHANGE 1".
        auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(1021));
        g_events.push_back("TCN_SELCHANGE " + std::to_string(tabs->GetCurSel()));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFrameDialog, CDialog)
ON_CBN_KILLFOCUS(1080, &CFrameDialog::OnKillFocusList)
ON_NOTIFY(TCN_SELCHANGE, 1021, &CFrameDialog::OnSelchangeTab)
END_MESSAGE_MAP()

class CEmptyPage : public CDialog {
public:
    CEmptyPage() : CDialog(kEmptyPage) {}
    // Logs the id of the window taking the focus, or -1 when pNewWnd is null.
    void OnKillFocus(CWnd* pNewWnd) override
    {
        g_events.push_back("page OnKillFocus to " +
                           std::to_string(pNewWnd ? pNewWnd->GetDlgCtrlID() : -1));
    }
};

class TestDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_events.clear();
        ASSERT_TRUE(m_frame.Create());
        // The page is a child of the tab control; it needs the frame created first to get that
        // parent.
        ASSERT_TRUE(m_page.Create(m_frame.GetDlgItem(1021)));
        m_frame.ShowWindow(SW_SHOW);
        // Shows the page at (2, 0), 150 by 80, inside the tab control, so it is visible and can
        // take the focus.
        m_page.SetWindowPos(&CWnd::wndTop, 2, 0, 150, 80, SWP_SHOWWINDOW);
        auto* tabs = static_cast<CTabCtrl*>(m_frame.GetDlgItem(1021));
        // Each name goes at the current count, 0, 1 then 2, so the tabs keep this order.
        for (const char* name : {"Port 0", "Timer RA", "UART0"})
            tabs->InsertItem(tabs->GetItemCount(), name);
    }

    TestUiHost m_host;
    CFrameDialog m_frame;
    CEmptyPage m_page;
};

TEST_F(TestDriverTest, TabsChangedByCodeRaiseNothingAndTheUsersChoiceRaisesSelChange)
{
    auto* tabs = static_cast<CTabCtrl*>(m_frame.GetDlgItem(1021));
    // SetCurSel returns the previous selection, 0 here, and raises no notification.
    EXPECT_EQ(tabs->SetCurSel(2), 0);
    ASSERT_TRUE(TestDriver::SelectTab(m_frame, 1021, 1));
    // Choosing the tab already chosen raises nothing, so only one TCN_SELCHANGE is expected.
    ASSERT_TRUE(TestDriver::SelectTab(m_frame, 1021, 1));

    EXPECT_EQ(g_events, std::vector<std::string>{"TCN_SELCHANGE 1"});
    const ControlState state = TestDriver::ReadControl(m_frame, 1021);
    EXPECT_EQ(state.items, (std::vector<std::string>{"Port 0", "Timer RA", "UART0"}));
    EXPECT_EQ(state.selection, 1);
    EXPECT_TRUE(tabs->DeleteAllItems());
    EXPECT_EQ(tabs->GetItemCount(), 0);
}

// The wheel over the tabs, the focus elsewhere, chooses no other tab.
TEST_F(TestDriverTest, TheWheelOverTheTabsOfATabControlWithoutTheFocusChangesNothing)
{
    // The tab choice and the focus change raise notifications of their own; the clear drops them
    // so only the wheel's effects remain.
    ASSERT_TRUE(TestDriver::SelectTab(m_frame, 1021, 1));
    ASSERT_TRUE(TestDriver::SetFocus(m_frame, 1080));
    g_events.clear();
    // Both directions and a two-notch turn are tried; each still succeeds as an action.
    for (const int notches : {-1, 1, 2})
        EXPECT_TRUE(TestDriver::TurnWheel(m_frame, 1021, notches));
    EXPECT_EQ(g_events, std::vector<std::string>());
    EXPECT_EQ(TestDriver::ReadControl(m_frame, 1021).selection, 1);
    EXPECT_EQ(TestDriver::FocusedControlId(), 1080);
}

TEST_F(TestDriverTest, KillFocusReachesTheWindowThatHeldTheFocusItself)
{
    // Combo to page logs CBN_KILLFOCUS 1080, page to button logs the page's OnKillFocus naming
    // 1005; the button itself logs nothing.
    ASSERT_TRUE(TestDriver::SetFocus(m_frame, 1080));
    ASSERT_TRUE(TestDriver::SetFocus(m_page)); // nothing inside takes it
    ASSERT_TRUE(TestDriver::SetFocus(m_frame, 1005));

    EXPECT_EQ(g_events,
              (std::vector<std::string>{"CBN_KILLFOCUS 1080", "page OnKillFocus to 1005"}));

    // Hiding the window that holds the focus tells nobody.
    ASSERT_TRUE(TestDriver::SetFocus(m_page));
    // The log must stay at its two entries: hiding the focused window raises no kill-focus.
    m_page.ShowWindow(SW_HIDE);
    TestDriver::ProcessEvents();
    EXPECT_EQ(g_events.size(), 2u);
}

TEST_F(TestDriverTest, ToolTipsAndPictures)
{
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&m_frame));
    tips.SetMaxTipWidth(50);
    tips.AddTool(m_frame.GetDlgItem(1005), "Click to generate files");
    // A tool added while the tooltip control is inactive reads as empty; it appears only after
    // Activate(TRUE).
    EXPECT_EQ(TestDriver::ReadControl(m_frame, 1005).toolTip, "");
    tips.Activate(TRUE);
    EXPECT_EQ(TestDriver::ReadControl(m_frame, 1005).toolTip, "Click to generate files");

    // The template gives the picture 20 by 20; setting a 27 by 19 bitmap must resize the control
    // to the bitmap.
    QImage picture(27, 19, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    auto* static1262 = static_cast<CStatic*>(m_frame.GetDlgItem(1262));
    static1262->SetBitmap(picture);
    const CRect rect = TestDriver::ReadControl(m_frame, 1262).rect;
    EXPECT_EQ(CSize({rect.Width(), rect.Height()}), CSize({27, 19}));
    EXPECT_EQ(static1262->GetBitmap().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(TestDriverTest, TakesAScreenshotOfAWindow)
{
    // Written into the build directory named by VARNETTO_BINARY_DIR.
    const std::string path = std::string(VARNETTO_BINARY_DIR) + "/platform-dialog-screenshot.png";
    ASSERT_TRUE(TestDriver::SaveScreenshot(m_frame, path));

    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(path)));
    CRect client;
    m_frame.GetClientRect(&client);
    // The picture covers the client area only, not the caption or frame.
    EXPECT_EQ(image.size(), QSize(client.Width(), client.Height()));
    std::set<QRgb> colours;
    // Every second pixel in each direction is sampled; more than three distinct colours rules out
    // a blank image.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 3u); // frames, tabs and texts, not a blank area
}

TEST_F(TestDriverTest, ActionsAUserCannotDoAreReported)
{
    m_frame.GetDlgItem(1005)->EnableWindow(FALSE);
    // The inner EXPECT_FALSE checks the return value; the outer macro checks that a failure
    // containing the text was reported.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(TestDriver::Click(m_frame, 1005)), "is disabled");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(TestDriver::Click(m_frame, 4711)), "no control 4711");
    // The combo box 1080 was never filled, so index 0 does not exist.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(TestDriver::PickItem(m_frame, 1080, 0)), "no item 0");
    // Failures are kept in order, each prefixed with the action's name.
    EXPECT_EQ(m_host.m_failures,
              (std::vector<std::string>{"Click: control 1005 is disabled (or its window is)",
                                        "Click: no control 4711 in the window",
                                        "PickItem: control 1080 has no item 0"}));
}

// An editable combo box 1222 to type into and a list box 1006 that can take the focus away from
// it.
const DialogTemplate kTypingDialog = {
    552,
    "Typing",
    200,
    60,
    DialogStyle::Caption,
    0,
    {
        {1222, ControlKind::ComboBox, kTabStop | kEditable, "", 4, 4, 80, 60},
        {1006, ControlKind::ListBox, kTabStop, "", 100, 4, 80, 40},
    }};

// Records the key-downs its PreTranslateMessage sees, each edit of its box and what the edit
// posted, which runs once the event loop runs; the edit that `m_focusAway` counts down to
// moves the focus to the list.
class CTypingDialog : public CDialog {
public:
    CTypingDialog() : CDialog(kTypingDialog) {}

    CComboBox m_box;
    // -1 disables the focus move; a value n moves the focus on the (n+1)th edit change, after
    // which it is -1 again.
    int m_focusAway = -1;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // wParam is the virtual-key code: 65 for A, 16 for Shift, 49 for 1.
        if (pMsg->message == WM_KEYDOWN)
            g_events.push_back("key " + std::to_string(pMsg->wParam));
        return CDialog::PreTranslateMessage(pMsg);
    }

private:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1222, m_box); }
    void OnBoxEditChange()
    {
        const std::string text = m_box.GetWindowText();
        g_events.push_back("edit " + text);
        // Queued, so the lambda runs only when events are processed; the log shows whether the
        // driver runs events after each key. The text is captured by value.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [text] { g_events.push_back("posted " + text); },
            Qt::QueuedConnection);
        if (m_focusAway >= 0 && m_focusAway-- == 0)
            GetDlgItem(1006)->SetFocus();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTypingDialog, CDialog)
ON_CBN_EDITCHANGE(1222, &CTypingDialog::OnBoxEditChange)
END_MESSAGE_MAP()

class TestDriverTypingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_events.clear();
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.ShowWindow(SW_SHOW);
    }

    TestUiHost m_host;
    CTypingDialog m_dialog;
};

// Each key comes as the keyboard's: the window's PreTranslateMessage sees its key-down (Shift
// first for a capital), and what the edit posted runs before the next key.
TEST_F(TestDriverTypingTest, EachKeyIsTheKeyboardsAndEventsRunAfterIt)
{
    // TypeText selects the whole text first, then sends each key; the lower-case a still sends
    // virtual key 65.
    ASSERT_TRUE(TestDriver::TypeText(m_dialog, 1222, "aB1"));
    ASSERT_TRUE(TestDriver::SetCaret(m_dialog, 1222, 1));
    // With the caret after "a", typing "c" gives "acB1" and moves the caret to 2.
    ASSERT_TRUE(TestDriver::TypeKeys(m_dialog, 1222, "c"));

    EXPECT_EQ(g_events,
              (std::vector<std::string>{"key 65", "edit a", "posted a", "key 16", "key 66",
                                        "edit aB", "posted aB", "key 49", "edit aB1", "posted aB1",
                                        "key 67", "edit acB1", "posted acB1"}));
    EXPECT_EQ(TestDriver::ReadField(m_dialog, 1222).caret, 2);
    EXPECT_EQ(m_host.m_failures, std::vector<std::string>{});
}

// Keys typed while the focus is elsewhere, or after it has gone elsewhere, are reported with
// the control that has the focus; the keys after it are not typed.
TEST_F(TestDriverTypingTest, TypingWhereTheFocusIsNotIsReported)
{
    // The first edit moves the focus to the list, so "a" is typed, "b" is not, and the failure
    // names the step after "a".
    m_dialog.m_focusAway = 0;
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(TestDriver::TypeText(m_dialog, 1222, "ab")),
                            "the focus is in control 1006");
    EXPECT_EQ(TestDriver::ReadField(m_dialog, 1222).text, "a");
    // The focus is already on the list, so TypeKeys fails before typing anything.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(TestDriver::TypeKeys(m_dialog, 1222, "c")),
                            "the focus is in control 1006");
    m_dialog.m_focusAway = 0;
    // The single edit change of the paste moves the focus, so the failure names the step after the
    // paste.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(TestDriver::PasteText(m_dialog, 1222, "pasted")),
                            "the focus is in control 1006");
    m_dialog.m_focusAway = 0;
    // With empty text the selected text is removed by a Delete key; its edit change moves the
    // focus and the failure names that step.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(TestDriver::TypeText(m_dialog, 1222, "")),
                            "the focus is in control 1006");
    EXPECT_EQ(m_host.m_failures,
              (std::vector<std::string>{
                  "TypeText after \"a\": the focus is in control 1006, not in control 1222",
                  "TypeKeys: the focus is in control 1006, not in control 1222",
                  "PasteText after the paste: the focus is in control 1006, not in control 1222",
                  "TypeText after Delete: the focus is in control 1006, not in control 1222"}));
}

} // namespace
