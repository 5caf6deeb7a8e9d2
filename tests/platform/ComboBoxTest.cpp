/*
 * Tests the combo box and list box controls of a dialog. It checks which notifications reach the
 * dialog, and with what selection, depending on whether the user, assistive technology or the
 * program made the change. CListsDialog binds three combo boxes and a list box in DoDataExchange
 * and logs each notification as text, together with the control's selection or field text at that
 * moment. The fixture fills 1080, 1222 and 1006 with Alpha, Beta and Gamma. The helpers send raw
 * key and mouse events to the Qt widgets under the controls. The later tests check that the
 * program's changes leave the user's field text, caret, selection and undo alone, including under
 * a CFocusedFieldHold.
 */
#include "platform/ComboBox.h"

#include "driver/TestDriver.h"
#include "driver/TestDriverTyping.h"
#include "driver/TestUiHost.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/FocusedFieldHold.h"
#include "platform/ListBox.h"
#include "support/AccessibleActions.h"

#include <QAbstractItemView>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

// 1222 is editable and 1221 is sorted. The fixture leaves 1221 empty, for the sorting test to
// fill.
const DialogTemplate kListsDialog = {
    500,
    "Lists",
    200,
    90,
    DialogStyle::Caption,
    0,
    {
        {1080, ControlKind::ComboBox, kTabStop, "", 10, 10, 80, 60},
        {1222, ControlKind::ComboBox, kTabStop | kEditable, "", 10, 30, 80, 60},
        {1221, ControlKind::ComboBox, kSort, "", 10, 50, 80, 60},
        {1006, ControlKind::ListBox, kTabStop, "", 100, 10, 80, 60},
    }};

// Records every notification with the selection its control has at that moment.
class CListsDialog : public CDialog {
public:
    CListsDialog() : CDialog(kListsDialog) {}

    CComboBox m_list;
    CComboBox m_box;
    CComboBox m_sorted;
    CListBox m_peripherals;
    // Each entry gives the notification, the control id and then the selection, or the field text
    // for CBN_EDITCHANGE. For example "CBN_SELCHANGE 1080 1"; no selection shows as -1.
    std::vector<std::string> m_events;

private:
    // Binds each member to the control of that id, so calls on the member act on that control.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 1080, m_list);
        DDX_Control(pDX, 1222, m_box);
        DDX_Control(pDX, 1221, m_sorted);
        DDX_Control(pDX, 1006, m_peripherals);
    }
    void Record(const std::string& event, int selection)
    {
        m_events.push_back(event + " " + std::to_string(selection));
    }
    void OnListSelChange() { Record("CBN_SELCHANGE 1080", m_list.GetCurSel()); }
    void OnListCloseUp() { Record("CBN_CLOSEUP 1080", m_list.GetCurSel()); }
    void OnBoxSelChange() { Record("CBN_SELCHANGE 1222", m_box.GetCurSel()); }
    void OnBoxCloseUp() { Record("CBN_CLOSEUP 1222", m_box.GetCurSel()); }
    void OnBoxKillFocus() { Record("CBN_KILLFOCUS 1222", m_box.GetCurSel()); }
    // Logs the field text instead of the selection, since typing leaves no item selected.
    void OnBoxEditChange() { m_events.push_back("CBN_EDITCHANGE 1222 " + m_box.GetWindowText()); }
    void OnPeripheralSelChange() { Record("LBN_SELCHANGE 1006", m_peripherals.GetCurSel()); }

    DECLARE_MESSAGE_MAP()
};

// 1221 has no entries here, so none of its notifications are logged.
BEGIN_MESSAGE_MAP(CListsDialog, CDialog)
ON_CBN_SELCHANGE(1080, &CListsDialog::OnListSelChange)
ON_CBN_CLOSEUP(1080, &CListsDialog::OnListCloseUp)
ON_CBN_SELCHANGE(1222, &CListsDialog::OnBoxSelChange)
ON_CBN_EDITCHANGE(1222, &CListsDialog::OnBoxEditChange)
ON_CBN_CLOSEUP(1222, &CListsDialog::OnBoxCloseUp)
ON_CBN_KILLFOCUS(1222, &CListsDialog::OnBoxKillFocus)
ON_LBN_SELCHANGE(1006, &CListsDialog::OnPeripheralSelChange)
END_MESSAGE_MAP()

class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.ShowWindow(SW_SHOW);
        for (const char* item : {"Alpha", "Beta", "Gamma"}) {
            m_dialog.m_list.AddString(item);
            m_dialog.m_box.AddString(item);
            m_dialog.m_peripherals.AddString(item);
        }
    }

    // Declared before m_dialog, so the host outlives the dialog.
    TestUiHost m_host;
    CListsDialog m_dialog;
};

TEST_F(ComboBoxTest, ChangesFromCodeRaiseNothing)
{
    m_dialog.m_list.SetCurSel(2);
    // Inserting before the selected item shifts the selection from 2 to 3. Deleting item 1 (Alpha)
    // then brings it back to 2, still on Gamma.
    m_dialog.m_list.InsertString(0, "Zero");
    m_dialog.m_list.DeleteString(1);
    m_dialog.m_box.SetCurSel(1);
    m_dialog.m_box.SetWindowText("typed by code");
    m_dialog.m_peripherals.SetCurSel(1);
    // Likewise the list box's selection moves from 1 to 2 when an item is inserted first.
    m_dialog.m_peripherals.InsertString(0, "First");
    // Lets any queued notification arrive, so the empty log below shows that none was raised.
    TestDriver::ProcessEvents();

    EXPECT_EQ(m_dialog.m_events, std::vector<std::string>());
    EXPECT_EQ(m_dialog.m_list.GetCurSel(), 2);
    EXPECT_EQ(m_dialog.m_list.GetWindowText(), "Gamma");
    EXPECT_EQ(m_dialog.m_box.GetWindowText(), "typed by code");
    EXPECT_EQ(m_dialog.m_peripherals.GetCurSel(), 2);
}

TEST_F(ComboBoxTest, AUserPickRaisesSelChangeThenCloseUp)
{
    // One pick by index and one by text; Gamma is index 2 in the list box.
    ASSERT_TRUE(TestDriver::PickItem(m_dialog, 1080, 1));
    ASSERT_TRUE(TestDriver::PickItem(m_dialog, 1006, "Gamma"));

    // A list box raises only LBN_SELCHANGE, with no close-up after it.
    EXPECT_EQ(m_dialog.m_events,
              (std::vector<std::string>{"CBN_SELCHANGE 1080 1", "CBN_CLOSEUP 1080 1",
                                        "LBN_SELCHANGE 1006 2"}));
}

TEST_F(ComboBoxTest, KeysInAClosedListRaiseSelChangeOnly)
{
    m_dialog.m_list.SetCurSel(0);
    auto* combo = static_cast<QComboBox*>(m_dialog.m_list.GetSafeHwnd());
    // Arrow down, sent straight to the closed combo's widget, moves the selection from 0 to 1
    // without dropping the list, so no close-up follows.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(combo, &down);
    TestDriver::ProcessEvents();

    EXPECT_EQ(m_dialog.m_events, std::vector<std::string>{"CBN_SELCHANGE 1080 1"});
}

TEST_F(ComboBoxTest, TypingRaisesEditChangePerCharacterAndLeavesNoItemSelected)
{
    // Beta is selected first, so the test shows that typing clears the selection.
    m_dialog.m_box.SetCurSel(1);
    ASSERT_TRUE(TestDriver::TypeText(m_dialog, 1222, "12"));

    EXPECT_EQ(m_dialog.m_events,
              (std::vector<std::string>{"CBN_EDITCHANGE 1222 1", "CBN_EDITCHANGE 1222 12"}));
    EXPECT_EQ(m_dialog.m_box.GetCurSel(), CB_ERR);
    EXPECT_EQ(m_dialog.m_box.GetWindowText(), "12");

    m_dialog.m_events.clear();
    // A later pick selects an item again and replaces the typed text with the item's text.
    ASSERT_TRUE(TestDriver::PickItem(m_dialog, 1222, 2));
    EXPECT_EQ(m_dialog.m_events,
              (std::vector<std::string>{"CBN_SELCHANGE 1222 2", "CBN_CLOSEUP 1222 2"}));
    EXPECT_EQ(m_dialog.m_box.GetWindowText(), "Gamma");
}

// The wheel turns only the list the user is in: over another list or value box it changes
// nothing there and takes no focus, and it goes on to the window, as on a form a user scrolls.
TEST_F(ComboBoxTest, TheWheelTurnsOnlyTheListWithTheFocus)
{
    // Counts the wheel's turns that reach the window.
    class WheelCount final : public QObject {
    public:
        // Counts the event and returns false, so the wheel event still goes on to the dialog.
        bool eventFilter(QObject*, QEvent* event) override
        {
            m_count += event->type() == QEvent::Wheel ? 1 : 0;
            return false;
        }
        int m_count = 0;
    } onTheWindow;
    // Installed on the dialog's widget, so it sees the wheel events that reach the window.
    m_dialog.GetSafeHwnd()->installEventFilter(&onTheWindow);
    ASSERT_TRUE(TestDriver::PickItem(m_dialog, 1080, "Beta"));
    ASSERT_TRUE(TestDriver::TypeText(m_dialog, 1222, "39"));
    ASSERT_TRUE(TestDriver::SetFocus(m_dialog, 1006));
    m_dialog.m_events.clear();
    // Four turns over each of the two lists without the focus, eight in all, and each one must
    // reach the window.
    for (const int notches : {-1, 1, -2, 3}) {
        EXPECT_TRUE(TestDriver::TurnWheel(m_dialog, 1080, notches));
        EXPECT_TRUE(TestDriver::TurnWheel(m_dialog, 1222, notches));
    }
    EXPECT_EQ(m_dialog.m_events, std::vector<std::string>());
    EXPECT_EQ(TestDriver::ReadControl(m_dialog, 1080).text, "Beta");
    EXPECT_EQ(TestDriver::ReadControl(m_dialog, 1222).text, "39");
    // Typing left 1222 without a selection, and the wheel did not give it one.
    EXPECT_EQ(TestDriver::ReadControl(m_dialog, 1222).selection, -1);
    EXPECT_EQ(TestDriver::FocusedControlId(), 1006);
    EXPECT_EQ(onTheWindow.m_count, 8);

    // In the list, a notch towards the user picks the next item.
    ASSERT_TRUE(TestDriver::SetFocus(m_dialog, 1080));
    // From Beta at index 1, the notch moves to Gamma at index 2.
    EXPECT_TRUE(TestDriver::TurnWheel(m_dialog, 1080, -1));
    EXPECT_EQ(TestDriver::ReadControl(m_dialog, 1080).text, "Gamma");
    EXPECT_EQ(m_dialog.m_events, (std::vector<std::string>{"CBN_SELCHANGE 1080 2"}));
}

TEST_F(ComboBoxTest, SortedBoxesInsertInOrderAndSearchesWrap)
{
    // Sorting ignores letter case: Alpha, alpha2, beta and gamma end up in that order whatever
    // order they were added in.
    for (const char* item : {"beta", "Alpha", "gamma", "alpha2"})
        m_dialog.m_sorted.AddString(item);
    EXPECT_EQ(TestDriver::ReadControl(m_dialog, 1221).items,
              (std::vector<std::string>{"Alpha", "alpha2", "beta", "gamma"}));
    // InsertString puts the item at the index given even in a sorted box, and returns that index.
    EXPECT_EQ(m_dialog.m_sorted.InsertString(0, "zulu"), 0);

    struct Search {
        int startAfter;
        std::string text;
        int expected;
    };
    // After the insert the items are zulu, Alpha, alpha2, beta, gamma. A whole-text match ignoring
    // case finds ALPHA at 1, the prefix alph finds nothing, and a search starting after 3 wraps
    // past the end to find zulu at 0.
    const std::vector<Search> searches = {
        {-1, "ALPHA", 1},
        {-1, "alph", CB_ERR},
        {3, "ZULU", 0},
    };
    for (const Search& search : searches) {
        EXPECT_EQ(m_dialog.m_sorted.FindStringExact(search.startAfter, search.text),
                  search.expected)
            << search.text << " after " << search.startAfter;
    }
}

TEST_F(ComboBoxTest, AnObjectWithoutWindowAnswersEmpty)
{
    // A box never bound to a control gives CB_ERR, zero or an empty string for each call.
    CComboBox detached;
    EXPECT_EQ(detached.AddString("x"), CB_ERR);
    EXPECT_EQ(detached.GetCount(), 0);
    EXPECT_EQ(detached.GetCurSel(), CB_ERR);
    EXPECT_EQ(detached.GetLBText(0), "");
}

TEST_F(ComboBoxTest, AnItemChosenThroughAccessibilityIsPickedAsByTheUser)
{
    m_dialog.m_list.SetCurSel(0);
    QWidget* list = m_dialog.m_list.GetSafeHwnd();
    // Toggles item 2 through the list's accessible item interface, starting from item 0.
    ASSERT_TRUE(DoAccessibleItemAction(list, 2, QAccessibleActionInterface::toggleAction()));
    // Waits for both notifications, which must match those of a user pick.
    ProcessEventsUntil([&] { return m_dialog.m_events.size() >= 2; });

    EXPECT_EQ(m_dialog.m_events,
              (std::vector<std::string>{"CBN_SELCHANGE 1080 2", "CBN_CLOSEUP 1080 2"}));
    EXPECT_EQ(m_dialog.m_list.GetWindowText(), "Gamma");

    // Selections the program makes still raise nothing.
    m_dialog.m_events.clear();
    m_dialog.m_list.SetCurSel(1);
    TestDriver::ProcessEvents();
    EXPECT_EQ(m_dialog.m_events, std::vector<std::string>());
}

TEST_F(ComboBoxTest, AnItemChosenThroughAccessibilityAfterTypingInTheClosedListIsPicked)
{
    // Typing searches through the drop-down part, which Qt builds for it before any
    // assistive technology has reached the list.
    m_dialog.m_list.SetCurSel(0);
    auto* combo = static_cast<QComboBox*>(m_dialog.m_list.GetSafeHwnd());
    // The letter b moves the selection to Beta, the first item starting with it.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    QCoreApplication::sendEvent(combo, &typed);
    TestDriver::ProcessEvents();
    ASSERT_EQ(m_dialog.m_events, std::vector<std::string>{"CBN_SELCHANGE 1080 1"});

    m_dialog.m_events.clear();
    // The same accessible pick must still work after typing has built the drop-down part.
    ASSERT_TRUE(DoAccessibleItemAction(combo, 2, QAccessibleActionInterface::toggleAction()));
    ProcessEventsUntil([&] { return m_dialog.m_events.size() >= 2; });

    EXPECT_EQ(m_dialog.m_events,
              (std::vector<std::string>{"CBN_SELCHANGE 1080 2", "CBN_CLOSEUP 1080 2"}));
    EXPECT_EQ(m_dialog.m_list.GetWindowText(), "Gamma");
}

// What a user does to the editable box; the field and the list receive the very
// events of the keyboard and the mouse.
struct BoxStep {
    enum Kind { Type, Enter, FocusAway, MouseClick, Down, AccessiblePick } kind;
    std::string text = {}; // Type
    int item = 0;          // MouseClick, AccessiblePick
};

// sendEvent delivers the press and then the release directly to this widget, so the widget does
// not need the focus to receive them.
void SendKey(QWidget* widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint point)
{
    // A move carries no button; a press holds the left button, and a release holds none.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    // The global position is mapped from the widget-local point, so both positions agree.
    QMouseEvent event(type, point, widget->mapToGlobal(point), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Drops the list down with a click on its arrow, moves onto the item and clicks it.
void ClickInDroppedList(QComboBox* combo, int item)
{
    // A point 4 pixels in from the right edge at half the height, used as the drop-down arrow.
    const QPoint arrow(combo->width() - 4, combo->height() / 2);
    SendMouse(combo, QEvent::MouseButtonPress, arrow);
    SendMouse(combo, QEvent::MouseButtonRelease, arrow);
    QWidget* viewport = combo->view()->viewport();
    // The item's rectangle is read only once the popup's viewport is visible.
    ProcessEventsUntil([viewport] { return viewport->isVisible(); });
    // visualRect is in viewport coordinates, which is why the events below go to the viewport.
    const QPoint point = combo->view()->visualRect(combo->model()->index(item, 0)).center();
    // Moves before pressing and releasing, as a real pointer would.
    for (const QEvent::Type type :
         {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        SendMouse(viewport, type, point);
}

TEST_F(ComboBoxTest, OnlyAPickSelectsAnItemOfAnEditableBox)
{
    using S = BoxStep;
    struct Case {
        std::string name;
        std::vector<BoxStep> steps;
        std::vector<std::string> events;
        int selection;
        std::string text;
    };
    // Typing an item's text never selects that item, even with Enter: the selection stays CB_ERR
    // and no CBN_SELCHANGE appears. Only a click in the dropped list, an arrow key or an
    // accessible pick selects. Enter itself raises nothing.
    const std::vector<Case> cases = {
        {"text of an item, then the focus leaves",
         {{S::Type, "Beta"}, {S::FocusAway}},
         {"CBN_EDITCHANGE 1222 B", "CBN_EDITCHANGE 1222 Be", "CBN_EDITCHANGE 1222 Bet",
          "CBN_EDITCHANGE 1222 Beta", "CBN_KILLFOCUS 1222 -1"},
         CB_ERR,
         "Beta"},
        {"text of an item in other letter case, then the focus leaves",
         {{S::Type, "gamma"}, {S::FocusAway}},
         {"CBN_EDITCHANGE 1222 g", "CBN_EDITCHANGE 1222 ga", "CBN_EDITCHANGE 1222 gam",
          "CBN_EDITCHANGE 1222 gamm", "CBN_EDITCHANGE 1222 gamma", "CBN_KILLFOCUS 1222 -1"},
         CB_ERR,
         "gamma"},
        {"text of an item, Enter, then the focus leaves",
         {{S::Type, "Alpha"}, {S::Enter}, {S::FocusAway}},
         {"CBN_EDITCHANGE 1222 A", "CBN_EDITCHANGE 1222 Al", "CBN_EDITCHANGE 1222 Alp",
          "CBN_EDITCHANGE 1222 Alph", "CBN_EDITCHANGE 1222 Alpha", "CBN_KILLFOCUS 1222 -1"},
         CB_ERR,
         "Alpha"},
        {"text of no item, Enter, then the focus leaves",
         {{S::Type, "0012"}, {S::Enter}, {S::FocusAway}},
         {"CBN_EDITCHANGE 1222 0", "CBN_EDITCHANGE 1222 00", "CBN_EDITCHANGE 1222 001",
          "CBN_EDITCHANGE 1222 0012", "CBN_KILLFOCUS 1222 -1"},
         CB_ERR,
         "0012"},
        {"text of an item, then another item clicked in the dropped list",
         {{S::Type, "Gamma"}, {S::MouseClick, "", 0}},
         {"CBN_EDITCHANGE 1222 G", "CBN_EDITCHANGE 1222 Ga", "CBN_EDITCHANGE 1222 Gam",
          "CBN_EDITCHANGE 1222 Gamm", "CBN_EDITCHANGE 1222 Gamma", "CBN_SELCHANGE 1222 0",
          "CBN_CLOSEUP 1222 0"},
         0,
         "Alpha"},
        {"arrow down in the closed list, then the focus leaves",
         {{S::Down}, {S::FocusAway}},
         {"CBN_SELCHANGE 1222 2", "CBN_KILLFOCUS 1222 2"},
         2,
         "Gamma"},
        {"text of an item, then another item chosen by assistive technology",
         {{S::Type, "Beta"}, {S::AccessiblePick, "", 2}},
         {"CBN_EDITCHANGE 1222 B", "CBN_EDITCHANGE 1222 Be", "CBN_EDITCHANGE 1222 Bet",
          "CBN_EDITCHANGE 1222 Beta", "CBN_SELCHANGE 1222 2", "CBN_CLOSEUP 1222 2"},
         2,
         "Gamma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from Beta selected and the focus in 1222, with the log cleared.
        m_dialog.m_box.SetCurSel(1);
        ASSERT_TRUE(TestDriver::SetFocus(m_dialog, 1222));
        m_dialog.m_events.clear();
        auto* combo = static_cast<QComboBox*>(m_dialog.m_box.GetSafeHwnd());
        for (const BoxStep& step : c.steps) {
            switch (step.kind) {
            case S::Type:
                ASSERT_TRUE(TestDriver::TypeText(m_dialog, 1222, step.text));
                break;
            case S::Enter:
                SendKey(combo->lineEdit(), Qt::Key_Return);
                break;
            case S::FocusAway:
                ASSERT_TRUE(TestDriver::SetFocus(m_dialog, 1080));
                break;
            case S::MouseClick:
                ClickInDroppedList(combo, step.item);
                break;
            case S::Down:
                // Sent to the box's field with the list closed, this moves the selection from Beta
                // to Gamma.
                SendKey(combo->lineEdit(), Qt::Key_Down);
                break;
            case S::AccessiblePick:
                ASSERT_TRUE(DoAccessibleItemAction(combo, step.item,
                                                   QAccessibleActionInterface::toggleAction()));
                break;
            }
        }
        // Waits until at least the expected number of events has arrived, since mouse and
        // accessible picks can arrive late.
        ProcessEventsUntil([&] { return m_dialog.m_events.size() >= c.events.size(); });
        EXPECT_EQ(m_dialog.m_events, c.events);
        EXPECT_EQ(m_dialog.m_box.GetCurSel(), c.selection);
        EXPECT_EQ(m_dialog.m_box.GetWindowText(), c.text);
    }
}

// The program selects the item a list shows selected already: the list stays where the user
// scrolled it.
TEST_F(ComboBoxTest, SelectingTheSelectedItemAgainLeavesTheListWhereTheUserScrolledIt)
{
    // Forty more items give the list box enough rows to scroll.
    for (int i = 0; i < 40; ++i)
        m_dialog.m_peripherals.AddString("Item " + std::to_string(i));
    m_dialog.m_peripherals.SetCurSel(1);
    auto* list = static_cast<QListWidget*>(m_dialog.m_peripherals.GetSafeHwnd());
    // Scrolling to the bottom takes the selected item 1 out of view; selecting it again must not
    // scroll it back into view.
    list->scrollToBottom();
    const int scrolled = list->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    m_dialog.m_peripherals.SetCurSel(1);

    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(m_dialog.m_peripherals.GetCurSel(), 1);
}

// The user typed in the box and selected part of the text; the program then sets what the box
// shows already. The field keeps its caret, its selected text and its undo step.
TEST_F(ComboBoxTest, SettingWhatTheBoxShowsLeavesTheUsersFieldAlone)
{
    struct Case {
        std::string name;
        std::function<void(CListsDialog&)> change;
    };
    // Each change either sets what the box shows already or touches only its items or another
    // list, so none of them may rewrite the field.
    const std::vector<Case> cases = {
        {"its text", [](CListsDialog& d) { d.m_box.SetWindowText("Gamma7"); }},
        {"its text through the window", [](CListsDialog& d) { d.SetDlgItemText(1222, "Gamma7"); }},
        {"an item added", [](CListsDialog& d) { d.m_box.AddString("Delta"); }},
        {"an item inserted first", [](CListsDialog& d) { d.m_box.InsertString(0, "Zero"); }},
        {"another list's item again", [](CListsDialog& d) { d.m_list.SetCurSel(2); }},
    };
    // Item 2 of 1080 is selected beforehand, so the last case selects the same item again.
    m_dialog.m_list.SetCurSel(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds the same start: Beta picked and Gamma7 typed over it, so one undo
        // returns Beta.
        ASSERT_TRUE(TestDriver::PickItem(m_dialog, 1222, "Beta"));
        ASSERT_TRUE(TestDriver::TypeText(m_dialog, 1222, "Gamma7"));
        // A caret at 4 with a length of -2 selects back to 2, so mm of Gamma7 is selected and the
        // caret ends at 2.
        ASSERT_TRUE(TestDriver::SetCaret(m_dialog, 1222, 4, -2));
        m_dialog.m_events.clear();

        c.change(m_dialog);
        TestDriver::ProcessEvents();

        const TestDriver::FieldState box = TestDriver::ReadField(m_dialog, 1222);
        EXPECT_EQ(box.text, "Gamma7");
        EXPECT_EQ(box.caret, 2);
        EXPECT_EQ(box.selectedText, "mm");
        EXPECT_EQ(m_dialog.m_events, std::vector<std::string>());
        // One undo takes back the whole typed text, which shows the field's undo step survived the
        // change.
        ASSERT_TRUE(TestDriver::UndoTyping(m_dialog, 1222));
        EXPECT_EQ(TestDriver::ReadControl(m_dialog, 1222).text, "Beta");
    }
}

// While a hold lives, the program's changes to the box whose field has the focus reach the
// field as their net result only; a box without the focus takes them at once.
TEST_F(ComboBoxTest, AHeldBoxTakesOnlyWhatTheProgramLeavesInIt)
{
    struct Case {
        std::string name;
        std::string typed; // by the user, who then selects its third and fourth characters
        std::function<void(CComboBox&)> change;
        std::string text;
        int selection;
        int caret;
        std::string selectedText;
        std::string afterUndo;
        // False moves the focus to 1080 before the change, so the box takes the change at once.
        bool focused = true;
    };
    // In the first three cases the field ends with the text it began with, so the caret, the
    // selected mm and undo back to Beta survive. In the third, selecting item 2, whose text is
    // Gamma, gives a selection of 2 without touching the field. An emptied or replaced text leaves
    // the caret at its end.
    const std::vector<Case> cases = {
        {"reset to its first item, then given the typed text back", "Gamma7",
         [](CComboBox& box) {
             box.SetCurSel(0);
             box.SetCurSel(-1);
             box.SetWindowText("Gamma7");
         },
         "Gamma7", CB_ERR, 2, "mm", "Beta"},
        {"emptied and filled again", "Gamma7",
         [](CComboBox& box) {
             box.ResetContent();
             for (const char* item : {"Alpha", "Beta", "Gamma"})
                 box.AddString(item);
             box.SetWindowText("Gamma7");
         },
         "Gamma7", CB_ERR, 2, "mm", "Beta"},
        {"the item equal to its text selected", "Gamma",
         [](CComboBox& box) {
             box.SetCurSel(1);
             box.SetWindowText("Gamma");
             box.SetCurSel(2);
         },
         "Gamma", 2, 2, "mm", "Beta"},
        {"emptied by a mask", "Gamma7", [](CComboBox& box) { box.SetCurSel(-1); }, "", CB_ERR, 0,
         "", ""},
        {"another text", "Gamma7", [](CComboBox& box) { box.SetWindowText("Alpha"); }, "Alpha",
         CB_ERR, 5, "", "Alpha"},
        {"another text while the focus is elsewhere", "Gamma7",
         [](CComboBox& box) { box.SetWindowText("Alpha"); }, "Alpha", CB_ERR, 5, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TestDriver::PickItem(m_dialog, 1222, "Beta"));
        ASSERT_TRUE(TestDriver::TypeText(m_dialog, 1222, c.typed));
        ASSERT_TRUE(TestDriver::SetCaret(m_dialog, 1222, 4, -2));
        if (!c.focused) {
            ASSERT_TRUE(TestDriver::SetFocus(m_dialog, 1080));
        }
        m_dialog.m_events.clear();
        std::string read;
        std::string shown;
        {
            // The hold lives only for this block, and both reads happen while it is active.
            const CFocusedFieldHold hold;
            c.change(m_dialog.m_box);
            // Even under the hold, the box reports the program's net text at once.
            read = m_dialog.m_box.GetWindowText();
            // While the box has the focus, its field still shows the typed text under the hold;
            // without the focus, it shows the new text.
            shown = TestDriver::ReadField(m_dialog, 1222).text;
        }
        // Once the hold has ended and events have run, the field shows the net result.
        TestDriver::ProcessEvents();

        const TestDriver::FieldState box = TestDriver::ReadField(m_dialog, 1222);
        const ControlState list = TestDriver::ReadControl(m_dialog, 1222);
        EXPECT_EQ(read, c.text);
        EXPECT_EQ(shown, c.focused ? c.typed : c.text);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(list.selection, c.selection);
        EXPECT_EQ(box.caret, c.caret);
        EXPECT_EQ(box.selectedText, c.selectedText);
        // Every case ends with the same three items, including the case that emptied and refilled
        // them.
        EXPECT_EQ(list.items, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
        EXPECT_EQ(m_dialog.m_events, std::vector<std::string>());
        // Undo is checked only where the box kept the focus.
        if (c.focused) {
            ASSERT_TRUE(TestDriver::UndoTyping(m_dialog, 1222));
            EXPECT_EQ(TestDriver::ReadControl(m_dialog, 1222).text, c.afterUndo);
        }
    }
}

} // namespace
