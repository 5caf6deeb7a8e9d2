/*
 * Exercises the Win32-style window layer built on Qt widgets, using dialogs created from
 * DialogTemplate tables. The fixture creates the host first, then the page with the host's tab
 * control 1021 as its parent, and shows both before each test. The tests cover id lookup, the
 * enabled and visible flags, geometry, texts, destruction order and update locks. g_destroyed
 * gathers the OnDestroy calls across windows so their order can be checked. m_uiHost is declared
 * first, so it is built before the dialogs and destroyed after them.
 */
#include "platform/Wnd.h"

#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/Static.h"
#include "platform/TabCtrl.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> g_destroyed;

// A top-level window with a tab control that hosts a page window, as the main pages
// host the peripheral pages. Both have a control 1080.
const DialogTemplate kHostDialog = {
    502,
    "Host",
    240,
    160,
    DialogStyle::Caption,
    0,
    {
        {1080, ControlKind::ComboBox, kTabStop, "", 4, 4, 60, 40},
        {1021, ControlKind::TabControl, kTabsAtBottom, "", 4, 20, 230, 130},
        {1346, ControlKind::Static, 0, "Clock:\tMain", 70, 4, 160, 8},
    }};

// A child-style page; Create refuses it without a parent. Its combo box is bound to m_list by
// DoDataExchange.
const DialogTemplate kPageDialog = {
    503,
    "",
    200,
    90,
    DialogStyle::Child,
    0,
    {
        {1080, ControlKind::ComboBox, kTabStop, "", 10, 10, 80, 60},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "One", 10, 30, 60, 10},
    }};

class CHostDialog : public CDialog {
public:
    CHostDialog() : CDialog(kHostDialog) {}
    void OnDestroy() override { g_destroyed.push_back("host"); }
};

class CPageDialog : public CDialog {
public:
    CPageDialog() : CDialog(kPageDialog) {}
    CComboBox m_list;
    std::vector<std::string> m_messages;
    void OnDestroy() override { g_destroyed.push_back("page"); }
    // Records IsWindowVisible at call time. The messages therefore show whether the call comes
    // before or after the visible flag changes.
    void OnShowWindow(BOOL bShow, UINT) override
    {
        m_messages.push_back(std::string("OnShowWindow ") + (bShow ? "shown" : "hidden") +
                             " while visible " + std::to_string(IsWindowVisible()));
    }
    void OnMove(int x, int y) override
    {
        m_messages.push_back("OnMove " + std::to_string(x) + "," + std::to_string(y));
    }

private:
    // Binds the page's control 1080 to m_list, so the page's GetDlgItem(1080) returns &m_list.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1080, m_list); }
};

class WndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_destroyed.clear();
        ASSERT_TRUE(m_host.Create());
        // The parent is the tab control, not the host dialog, which is what GetParent is checked
        // against later.
        ASSERT_TRUE(m_page.Create(m_host.GetDlgItem(1021)));
        m_host.ShowWindow(SW_SHOW);
        m_page.ShowWindow(SW_SHOW);
    }

    TestUiHost m_uiHost;
    CHostDialog m_host;
    CPageDialog m_page;
};

// A static shows a tab as Windows draws it, up to the next stop of eight average
// character widths, while its text stays as written.
TEST_F(WndTest, StaticTextsKeepTheirTabs)
{
    CWnd* summary = m_host.GetDlgItem(1346);
    EXPECT_EQ(summary->GetWindowText(), "Clock:\tMain");
    summary->SetWindowText("Sub Clock:\t32.768 KHz\nA\tB");
    EXPECT_EQ(summary->GetWindowText(), "Sub Clock:\t32.768 KHz\nA\tB");
    EXPECT_EQ(TestDriver::ReadControl(m_host, 1346).text, "Sub Clock:\t32.768 KHz\nA\tB");

    // The static's handle is a Qt widget. It must be a QLabel so the text it actually shows can be
    // read.
    const auto* label = qobject_cast<const QLabel*>(summary->GetSafeHwnd());
    ASSERT_NE(label, nullptr);
    const QString shown = label->text();
    EXPECT_FALSE(shown.contains(QLatin1Char('\t')));
    const QStringList lines = shown.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    const QFontMetrics metrics = label->fontMetrics();
    // One tab stop is eight average character widths of the label's own font.
    const int stop = 8 * metrics.averageCharWidth();
    const struct {
        QString before;
        QString after;
    } expected[] = {{"Sub Clock:", "32.768 KHz"}, {"A", "B"}};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        ASSERT_TRUE(line.startsWith(expected[i].before)) << line.toStdString();
        ASSERT_TRUE(line.endsWith(expected[i].after)) << line.toStdString();
        const QString padding =
            line.mid(expected[i].before.size(),
                     line.size() - expected[i].before.size() - expected[i].after.size());
        // Whatever stands in for the tab must be blanks only.
        EXPECT_EQ(padding.trimmed(), QString()) << line.toStdString();
        // Example: if "Sub Clock:" advances 70 px and the stop is 48, the target is (70 / 48 + 1)
        // * 48 = 96. The padded text must reach 96 but stay short of 96 plus one blank's width.
        const int target = (metrics.horizontalAdvance(expected[i].before) / stop + 1) * stop;
        const int x = metrics.horizontalAdvance(expected[i].before + padding);
        EXPECT_GE(x, target) << line.toStdString();
        EXPECT_LT(x, target + metrics.horizontalAdvance(QLatin1Char(' '))) << line.toStdString();
    }
}

// A static whose blanks were laid out to end lines in the Windows font shows each run of
// two or more blanks as a line break once asked, for the texts set later too, while its
// window text stays as written.
TEST_F(WndTest, AStaticCanShowItsRunsOfBlanksAsLineBreaks)
{
    auto* summary = static_cast<CStatic*>(m_host.GetDlgItem(1346));
    const auto* label = qobject_cast<const QLabel*>(summary->GetSafeHwnd());
    ASSERT_NE(label, nullptr);
    summary->SetWindowText("NOTE:     1) One two  2) Three");
    EXPECT_EQ(label->text().toStdString(), "NOTE:     1) One two  2) Three");

    // Each run of two or more blanks becomes a single line feed. The five blanks after "NOTE:"
    // give one break, while the single blank in "One two" stays.
    summary->BreakLinesAtBlankRuns();
    EXPECT_EQ(label->text().toStdString(), "NOTE:\n1) One two\n2) Three");
    EXPECT_EQ(summary->GetWindowText(), "NOTE:     1) One two  2) Three");

    const struct {
        std::string written;
        std::string shown;
    } later[] = {
        {"A B  C   D E", "A B\nC\nD E"},
        {"Line\nnext  last", "Line\nnext\nlast"},
        {"One blank only", "One blank only"},
    };
    // The setting sticks for later texts: a line feed already in the text is kept, and each blank
    // run adds another.
    for (const auto& c : later) {
        summary->SetWindowText(c.written);
        EXPECT_EQ(label->text().toStdString(), c.shown) << c.written;
        EXPECT_EQ(summary->GetWindowText(), c.written);
        EXPECT_EQ(TestDriver::ReadControl(m_host, 1346).text, c.written);
    }
}

TEST_F(WndTest, EnabledIsTheControlsOwnFlag)
{
    CWnd* radio = m_page.GetDlgItem(1008);
    // EnableWindow answers whether the window was disabled before the call, so disabling an
    // enabled page gives false. The radio's own flag stays set while its parent is disabled.
    EXPECT_FALSE(m_page.EnableWindow(FALSE));
    EXPECT_TRUE(radio->IsWindowEnabled());
    EXPECT_FALSE(m_page.IsWindowEnabled());

    EXPECT_FALSE(radio->EnableWindow(FALSE));
    // Re-enabling the page does not touch the radio, which was disabled on its own.
    EXPECT_TRUE(m_page.EnableWindow(TRUE));
    EXPECT_FALSE(radio->IsWindowEnabled());
    EXPECT_TRUE(radio->EnableWindow(TRUE));
    EXPECT_TRUE(TestDriver::ReadControl(m_page, 1008).enabled);
}

TEST_F(WndTest, VisibleIsTheOwnFlagAndTheParents)
{
    CWnd* radio = m_page.GetDlgItem(1008);
    EXPECT_TRUE(radio->IsWindowVisible());

    struct Step {
        CWnd* window;
        int show;
        bool radioVisible;
    };
    // A window is visible only when its own flag and every ancestor's are set. Showing the page
    // while the radio is hidden leaves it hidden, and SW_SHOWNA then brings it back. Hiding the
    // host hides it again through two levels of parents.
    const std::vector<Step> steps = {
        {&m_page, SW_HIDE, false}, {radio, SW_HIDE, false},   {&m_page, SW_SHOW, false},
        {radio, SW_SHOWNA, true},  {&m_host, SW_HIDE, false}, {&m_host, SW_SHOW, true},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].window->ShowWindow(steps[i].show);
        // Compares against FALSE to turn the BOOL into a bool for the step check.
        EXPECT_EQ(radio->IsWindowVisible() != FALSE, steps[i].radioVisible) << "step " << i;
    }
}

TEST_F(WndTest, ControlIdsAreLookedUpInTheirOwnWindow)
{
    EXPECT_EQ(m_page.GetDlgItem(1080), &m_page.m_list);
    // The host's 1080 is its own combo box, even though the page with the same id lives inside it.
    EXPECT_NE(m_host.GetDlgItem(1080), &m_page.m_list);
    EXPECT_EQ(m_host.GetDlgItem(1080)->GetParent(), &m_host);
    // The page's parent is the tab control, not the host dialog.
    EXPECT_EQ(m_page.GetParent(), m_host.GetDlgItem(1021));
    EXPECT_EQ(m_page.GetDlgItem(1008)->GetDlgCtrlID(), 1008);
    // An id no control has gives nullptr.
    EXPECT_EQ(m_page.GetDlgItem(9999), nullptr);
}

TEST_F(WndTest, ChildWindowsEndWithTheirParentAndCanBeCreatedAgain)
{
    // The item checks that the list's content goes with its window and does not come back when it
    // is created again.
    m_page.m_list.AddString("Item");
    ASSERT_TRUE(m_host.DestroyWindow());

    // Destroying the host also ends the page inside it. The host's OnDestroy runs before the
    // child's.
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"host", "page"}));
    EXPECT_EQ(m_host.GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_page.GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_page.m_list.GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_page.GetDlgItem(1080), nullptr);
    // The bound CComboBox object outlives its window but reports no items once the window is gone.
    EXPECT_EQ(m_page.m_list.GetCount(), 0);

    ASSERT_TRUE(m_host.Create());
    ASSERT_TRUE(m_page.Create(m_host.GetDlgItem(1021)));
    EXPECT_NE(m_page.m_list.GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_page.GetDlgItem(1080), &m_page.m_list);
    // A fresh Create starts with an empty list, not with the "Item" added before.
    EXPECT_EQ(m_page.m_list.GetCount(), 0);
}

TEST_F(WndTest, AChildDialogNeedsAParent)
{
    CPageDialog orphan;
    // A child dialog created without a parent fails and leaves no handle behind.
    EXPECT_FALSE(orphan.Create());
    EXPECT_EQ(orphan.GetSafeHwnd(), nullptr);
}

TEST_F(WndTest, PlacesChildWindowsInTheirParentsClientArea)
{
    CWnd* tabs = m_host.GetDlgItem(1021);
    // Position 2,0 is taken in the tab control's client coordinates, the page's parent.
    m_page.SetWindowPos(&CWnd::wndTop, 2, 0, 150, 80, SWP_SHOWWINDOW);

    CRect onScreen;
    m_page.GetWindowRect(&onScreen);
    // Converting the screen rectangle back into the tab control's coordinates gives 2,0 to 2+150,
    // 0+80.
    tabs->ScreenToClient(&onScreen);
    EXPECT_EQ(onScreen, CRect(2, 0, 152, 80));
    CRect client;
    m_page.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 150, 80));
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(m_page.GetWindowPlacement(&placement));
    // The normal position is also kept in parent coordinates.
    EXPECT_EQ(placement.rcNormalPosition, CRect(2, 0, 152, 80));
    EXPECT_EQ(placement.showCmd, SW_SHOWNORMAL);

    // SWP_NOSIZE keeps the 150 by 80 size, so moving to 5,6 yields 5,6 to 155,86. SWP_HIDEWINDOW
    // hides the page at the same time.
    m_page.SetWindowPos(nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
    EXPECT_EQ(TestDriver::ReadControl(m_page).rect, CRect(5, 6, 155, 86));
    EXPECT_FALSE(m_page.IsWindowVisible());
}

TEST_F(WndTest, ShowingAndMovingTellTheWindow)
{
    m_page.m_messages.clear();
    // The page was already shown by SetUp, so this and the second SW_HIDE change nothing and send
    // no message.
    m_page.ShowWindow(SW_SHOW); // no change, no message
    m_page.ShowWindow(SW_HIDE);
    m_page.ShowWindow(SW_HIDE);
    m_page.ShowWindow(SW_SHOWNA);
    m_page.MoveWindow(7, 9, 100, 50);
    TestDriver::ProcessEvents();

    // The hide message reports "visible 1" and the show message "visible 0", so OnShowWindow runs
    // before the flag changes.
    EXPECT_EQ(m_page.m_messages,
              (std::vector<std::string>{"OnShowWindow hidden while visible 1",
                                        "OnShowWindow shown while visible 0", "OnMove 7,9"}));
}

TEST_F(WndTest, OneWindowAtATimeCanBeLockedAgainstRepainting)
{
    // Locking turns off the widget's updates. While the host holds the lock, no other window can
    // take it.
    EXPECT_TRUE(m_host.LockWindowUpdate());
    EXPECT_FALSE(m_host.GetSafeHwnd()->updatesEnabled());
    EXPECT_FALSE(m_page.LockWindowUpdate());
    m_host.UnlockWindowUpdate();
    EXPECT_TRUE(m_host.GetSafeHwnd()->updatesEnabled());
    // Once the host is unlocked, another window can take the lock.
    EXPECT_TRUE(m_page.LockWindowUpdate());
    m_page.UnlockWindowUpdate();
}

TEST_F(WndTest, AScopedLockLetsGoOnlyTheLockItTook)
{
    {
        const CWindowUpdateLock outer(m_host);
        {
            // The host is already locked, so this guard takes nothing. Its end leaves the outer
            // lock in place, and the page's guard fails the same way.
            const CWindowUpdateLock inner(m_host);
            const CWindowUpdateLock other(m_page);
            EXPECT_FALSE(m_host.GetSafeHwnd()->updatesEnabled());
        }
        // Neither inner scope took the lock: the host stays held, and the page's scope
        // did not let the host go.
        EXPECT_FALSE(m_host.GetSafeHwnd()->updatesEnabled());
        // The page still cannot lock because the host's lock is held by outer.
        EXPECT_FALSE(m_page.LockWindowUpdate());
    }
    // Only the guard that actually took the lock releases it when it ends.
    EXPECT_TRUE(m_host.GetSafeHwnd()->updatesEnabled());
    EXPECT_TRUE(m_page.LockWindowUpdate());
    m_page.UnlockWindowUpdate();
}

TEST_F(WndTest, WindowTextsBelongToTheirKindOfWindow)
{
    m_host.SetWindowText("Varnetto");
    // The ampersand stays in the text as written, both when read back and as the driver sees it.
    m_page.SetDlgItemText(1008, "&Next");
    std::string text;
    m_page.GetDlgItemText(1008, text);
    EXPECT_EQ(m_host.GetWindowText(), "Varnetto");
    EXPECT_EQ(text, "&Next");
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1008).text, "&Next");
}

// Statics share the id -1; the first left in template order answers for it.
const DialogTemplate kSharedIdsDialog = {
    504,
    "Shared ids",
    120,
    60,
    DialogStyle::Caption,
    0,
    {
        {-1, ControlKind::Static, 0, "First", 4, 4, 60, 8},
        {-1, ControlKind::Static, 0, "Second", 4, 14, 60, 8},
        {1008, ControlKind::RadioButton, kAutoCheck, "One", 4, 24, 60, 10},
    }};

TEST(WndControlTableTest, ControlsThatGoLeaveTheirWindowsTable)
{
    TestUiHost host;
    CDialog dialog(kSharedIdsDialog);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.GetDlgItem(-1)->GetWindowText(), "First");
    // Raising changes the stacking order; lookup by id still follows template order.
    dialog.GetDlgItem(-1)->GetSafeHwnd()->raise(); // stacking leaves the template order
    // Deleting the widget directly, without DestroyWindow, still removes it from the dialog's
    // control table, so id -1 now finds "Second".
    delete dialog.GetDlgItem(-1)->GetSafeHwnd();
    EXPECT_EQ(dialog.GetDlgItem(-1)->GetWindowText(), "Second");
    delete dialog.GetDlgItem(1008)->GetSafeHwnd();
    EXPECT_EQ(dialog.GetDlgItem(1008), nullptr);
    // Asking for a button that no longer exists gives BST_UNCHECKED.
    EXPECT_EQ(dialog.IsDlgButtonChecked(1008), BST_UNCHECKED);
    dialog.DestroyWindow();
    // After DestroyWindow no control answers, not even the one left with id -1.
    EXPECT_EQ(dialog.GetDlgItem(-1), nullptr);
}

} // namespace
