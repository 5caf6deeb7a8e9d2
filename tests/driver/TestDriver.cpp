/*
 * Drives the program's Qt-backed windows as a user would for tests, and reads their state back.
 * Each action follows the same path: it runs pending events, finds the control by id, and checks
 * that it exists, is visible, is enabled and is not behind a modal window. It then activates the
 * window, takes the focus, acts, and runs events again, so the program's handlers have run before
 * the caller checks. Any problem is passed to TestUiHost::ReportFailure and the action returns
 * false. Keys and wheel turns enter through QtGui's window-system functions declared here, so they
 * pass filters and shortcuts as real input. A NotificationRecord is the single current observer of
 * control notifications while it lives.
 */
#include "driver/TestDriver.h"

#include "driver/TestDriverTyping.h"
#include "driver/TestUiHost.h"
#include "platform/ComboBox.h"
#include "platform/DialogKeys.h"
#include "platform/ListCtrl.h"
#include "platform/ModalRun.h"
#include "platform/QtText.h"
#include "platform/ToolTipCtrl.h"
#include "platform/WndSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QWindow>

#include <utility>

// QtGui's entry for a key from the window system: the key goes to the focus window, then to its
// focus widget, marked as the keyboard's, past every filter and shortcut as a real key.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers modifiers, const QString& text,
                                    bool autoRepeat, ushort count);

// QtGui's entry for the wheel from the window system: the event goes to the window under the
// pointer, then to the widget there, marked as the mouse's.
class QWindowSystemInterface {
public:
    // Declares just the one static member the driver calls, with QtGui's class name and signature,
    // so the call links to QtGui's own function.
    static bool handleWheelEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                 QPoint pixelDelta, QPoint angleDelta,
                                 Qt::KeyboardModifiers modifiers, Qt::ScrollPhase phase,
                                 Qt::MouseEventSource source);
};

namespace TestDriver {

namespace {

// Returns false so callers can write "return Fail(...)".
bool Fail(const std::string& message)
{
    TestUiHost::ReportFailure(message);
    return false;
}

std::string Describe(const QWidget* widget)
{
    return "control " + std::to_string(ControlIdOf(widget));
}

// The control, if the user can reach it: it exists, is visible and can be used.
QWidget* Reachable(CWnd& control, const std::string& action)
{
    // The checks run in this order, and the first failing one names its reason; a missing window
    // has no id to describe.
    QWidget* widget = control.GetSafeHwnd();
    if (!widget) {
        Fail(action + ": the window does not exist");
        return nullptr;
    }
    if (!widget->isVisible()) {
        Fail(action + ": " + Describe(widget) + " is not visible");
        return nullptr;
    }
    if (!widget->isEnabled()) {
        // Qt's isEnabled is false when any parent is disabled too, hence the wording.
        Fail(action + ": " + Describe(widget) + " is disabled (or its window is)");
        return nullptr;
    }
    if (IsBlockedByModalWindow(widget)) {
        Fail(action + ": the window of " + Describe(widget) + " waits for a modal dialog");
        return nullptr;
    }
    return widget;
}

CWnd* ControlIn(CWnd& window, int id, const std::string& action)
{
    // Reports a missing id and returns null; callers then return false without a second report.
    CWnd* control = window.GetDlgItem(id);
    if (!control)
        Fail(action + ": no control " + std::to_string(id) + " in the window");
    return control;
}

// The user's input goes to the active window; clicking into a window activates it.
void Activate(QWidget* widget)
{
    QWidget* window = widget->window();
    // Skips activation when the window is already active. Otherwise it runs events so the
    // activation is complete before any input is sent.
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    QCoreApplication::processEvents();
}

void TakeFocus(CWnd& control, QWidget* widget)
{
    Activate(widget);
    // Widgets that take no focus keep the focus where it was, as a click on them would.
    if (widget->focusPolicy() != Qt::NoFocus)
        control.SetFocus();
}

} // namespace

void ProcessEvents()
{
    // Runs Qt's own queue first, then the messages posted through the window layer, which Qt's
    // handlers may just have queued.
    QCoreApplication::processEvents();
    DeliverPostedMessages();
}

bool Click(CWnd& window, int id)
{
    CWnd* control = ControlIn(window, id, "Click");
    return control && Click(*control);
}

bool Click(CWnd& control)
{
    ProcessEvents();
    QWidget* widget = Reachable(control, "Click");
    auto* button = qobject_cast<QAbstractButton*>(widget);
    // A widget that is not a button is a failure of its own. A null widget was already reported by
    // Reachable, so it only returns false.
    if (!button)
        return widget ? Fail("Click: " + Describe(widget) + " is no button") : false;
    TakeFocus(control, button);
    // click() emits the button's signals as a press and release would.
    button->click();
    ProcessEvents();
    return true;
}

bool PickItem(CWnd& window, int id, int index)
{
    ProcessEvents();
    CWnd* control = ControlIn(window, id, "PickItem");
    QWidget* widget = control ? Reachable(*control, "PickItem") : nullptr;
    if (!widget)
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (index < 0 || index >= combo->count())
            return Fail("PickItem: " + Describe(widget) + " has no item " + std::to_string(index));
        TakeFocus(*control, widget);
        // The list's own selection signals are blocked so that the parent hears a single
        // LBN_SELCHANGE, sent by hand as the control would send it.
        CComboBox::PickFromList(combo, index);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (index < 0 || index >= list->count())
            return Fail("PickItem: " + Describe(widget) + " has no item " + std::to_string(index));
        TakeFocus(*control, widget);
        {
            const QSignalBlocker blocker(list);
            list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        }
        NotifyParent(widget, WM_COMMAND, LBN_SELCHANGE);
    } else {
        return Fail("PickItem: " + Describe(widget) + " has no items to pick");
    }
    ProcessEvents();
    return true;
}

bool PickItem(CWnd& window, int id, const std::string& itemText)
{
    // Reads the items without checking reachability and picks the first equal text. The
    // index-based overload then checks reachability and reports any failure.
    const ControlState state = ReadControl(window, id);
    for (size_t i = 0; i < state.items.size(); ++i) {
        if (state.items[i] == itemText)
            return PickItem(window, id, static_cast<int>(i));
    }
    return Fail("PickItem: control " + std::to_string(id) + " has no item \"" + itemText + "\"");
}

namespace {

// The edit field of an editable drop-down list the user can reach; null (after a failure is
// reported) when there is none.
QLineEdit* EditFieldOf(CWnd& window, int id, const std::string& action, CWnd** control = nullptr)
{
    ProcessEvents();
    CWnd* found = ControlIn(window, id, action);
    QWidget* widget = found ? Reachable(*found, action) : nullptr;
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (!combo || !combo->isEditable()) {
        if (widget)
            Fail(action + ": " + Describe(widget) + " has no edit field");
        return nullptr;
    }
    if (control)
        *control = found;
    return combo->lineEdit();
}

// The edit field of an editable drop-down list, focused as a click puts the user in it with
// its whole text selected; null (after a failure is reported) when there is none.
QLineEdit* FocusedEditField(CWnd& window, int id, const char* action)
{
    CWnd* control = nullptr;
    QLineEdit* edit = EditFieldOf(window, id, action, &control);
    if (!edit)
        return nullptr;
    // Focus and a whole-text selection, as after a click into the field, so the first typed key
    // replaces the text.
    TakeFocus(*control, control->GetSafeHwnd());
    edit->selectAll();
    return edit;
}

// The control that has the focus, as a failure names it.
std::string FocusHolder()
{
    // Walks up from the focus widget to the first control with an id, and stops at the first
    // top-level window.
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (IsControl(widget))
            return Describe(widget);
        if (widget->isWindow())
            return "a window without id";
    }
    return "no window";
}

// The edit field of the control, if it has the focus: the keyboard's keys go where the focus is.
// Null (after a failure is reported) when it has not.
QLineEdit* FieldWithFocus(CWnd& window, int id, const std::string& action)
{
    QLineEdit* edit = EditFieldOf(window, id, action);
    const QWidget* focus = QApplication::focusWidget();
    // The focus may sit on the line edit or on the combo box that owns it; either counts as this
    // control's field.
    if (edit && focus != edit && focus != edit->parentWidget()) {
        Fail(action + ": the focus is in " + FocusHolder() + ", not in control " +
             std::to_string(id));
        return nullptr;
    }
    return edit;
}

// The Qt key, its modifiers and the text a single key press produces.
struct Keystroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// 'a' gives the key of 'A' with no modifier and text "a". 'A' gives the same key with Shift and
// text "A". Characters without case, such as '1', keep their own code and get no Shift.
Keystroke KeystrokeOf(QChar character)
{
    // A key names its character in upper case; Shift makes the capital.
    const bool capital = character.isUpper();
    return {static_cast<int>(character.toUpper().unicode()),
            capital ? Qt::ShiftModifier : Qt::NoModifier, QString(character)};
}

void SendKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                  const QString& text = {}, bool autoRepeat = false)
{
    // A count of 1: each call is one key event, and events run after it.
    qt_handleKeyEvent(window, type, key, modifiers, text, autoRepeat, 1);
    ProcessEvents();
}

// A key pressed and released at the focus window, as the keyboard sends it (Shift held around
// it for a capital); events run after each, as between two inputs.
bool StrikeKey(const Keystroke& stroke, const std::string& action)
{
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        return Fail(action + ": no window has the focus");
    const bool shift = stroke.modifiers & Qt::ShiftModifier;
    if (shift)
        SendKeyEvent(window, QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    SendKeyEvent(window, QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
    SendKeyEvent(window, QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text);
    if (shift)
        SendKeyEvent(window, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    return true;
}

// Each character typed at the focus, which must be in the control's field before each key and
// stay there after it; a character no key types (a line feed) goes in as a paste puts it.
bool TypeAtFocus(CWnd& window, int id, const QString& characters, const std::string& action)
{
    for (const QChar character : characters) {
        QLineEdit* edit = FieldWithFocus(window, id, action);
        if (!edit)
            return false;
        if (character.isPrint()) {
            if (!StrikeKey(KeystrokeOf(character), action))
                return false;
        } else {
            // insert puts the character at the caret, or over the selection, without a key event.
            edit->insert(QString(character));
            ProcessEvents();
        }
        if (!FieldWithFocus(window, id,
                            action + " after \"" + FromQString(QString(character)) + "\""))
            return false;
    }
    return true;
}

} // namespace

bool SetCaret(CWnd& window, int id, int position, int selected)
{
    CWnd* control = nullptr;
    QLineEdit* edit = EditFieldOf(window, id, "SetCaret", &control);
    if (!edit)
        return false;
    const int length = static_cast<int>(edit->text().size());
    // Both ends must lie within 0..length. A negative count selects backwards: for "abc", position
    // 3 with -2 selects "bc".
    if (position < 0 || position > length || position + selected < 0 ||
        position + selected > length)
        return Fail("SetCaret: control " + std::to_string(id) + " has no place " +
                    std::to_string(position) + " (" + std::to_string(selected) + " selected)");
    TakeFocus(*control, control->GetSafeHwnd());
    if (selected == 0)
        edit->setCursorPosition(position);
    else
        edit->setSelection(position, selected);
    ProcessEvents();
    return true;
}

bool TypeKeys(CWnd& window, int id, const std::string& keys)
{
    return TypeAtFocus(window, id, ToQString(keys), "TypeKeys");
}

bool UndoTyping(CWnd& window, int id)
{
    if (!FieldWithFocus(window, id, "UndoTyping"))
        return false;
    // Ctrl goes down and up around the Z, as on a keyboard; the Z keeps Ctrl's focus move
    // from happening.
    return SendKey(true, Qt::Key_Control, Qt::ControlModifier) &&
           SendKey(true, Qt::Key_Z, Qt::ControlModifier, "\x1a") &&
           SendKey(false, Qt::Key_Z, Qt::ControlModifier, "\x1a") &&
           SendKey(false, Qt::Key_Control, Qt::NoModifier);
}

// Sends one press or release to the focus window; pending events run first, so the focus window is
// the current one.
bool SendKey(bool press, int qtKey, int modifiers, const std::string& text, bool autoRepeat)
{
    ProcessEvents();
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        return Fail("SendKey: no window has the focus");
    SendKeyEvent(window, press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey,
                 Qt::KeyboardModifiers(modifiers), ToQString(text), autoRepeat);
    return true;
}

// Reads without reporting anything. A missing or non-editable control gives a default-constructed
// FieldState.
FieldState ReadField(CWnd& window, int id)
{
    FieldState state;
    const CWnd* control = window.GetDlgItem(id);
    const auto* combo = control ? qobject_cast<const QComboBox*>(control->GetSafeHwnd()) : nullptr;
    if (const QLineEdit* edit = combo ? combo->lineEdit() : nullptr) {
        state.text = FromQString(edit->text());
        state.caret = edit->cursorPosition();
        state.selectedText = FromQString(edit->selectedText());
    }
    return state;
}

bool TypeText(CWnd& window, int id, const std::string& text)
{
    if (!FocusedEditField(window, id, "TypeText"))
        return false;
    // The first key replaces the whole text, as after selecting it.
    const QString typed = ToQString(text);
    // With nothing to type, Delete on the whole selected text clears the field.
    if (typed.isEmpty())
        return FieldWithFocus(window, id, "TypeText") &&
               StrikeKey({Qt::Key_Delete, Qt::NoModifier, {}}, "TypeText") &&
               FieldWithFocus(window, id, "TypeText after Delete");
    return TypeAtFocus(window, id, typed, "TypeText");
}

bool PasteText(CWnd& window, int id, const std::string& text)
{
    QLineEdit* edit = FocusedEditField(window, id, "PasteText");
    if (!edit || !FieldWithFocus(window, id, "PasteText"))
        return false;
    // insert replaces the whole-text selection made by FocusedEditField, so the field ends up
    // holding exactly the pasted text.
    edit->insert(ToQString(text));
    ProcessEvents();
    return FieldWithFocus(window, id, "PasteText after the paste") != nullptr;
}

bool SelectTab(CWnd& window, int id, int index)
{
    ProcessEvents();
    CWnd* control = ControlIn(window, id, "SelectTab");
    QWidget* widget = control ? Reachable(*control, "SelectTab") : nullptr;
    // The tab control's tabs are its QTabBar child; a control without one has no tabs to select.
    auto* bar = widget ? widget->findChild<QTabBar*>() : nullptr;
    if (!bar)
        return widget ? Fail("SelectTab: " + Describe(widget) + " has no tabs") : false;
    if (index < 0 || index >= bar->count())
        return Fail("SelectTab: " + Describe(widget) + " has no tab " + std::to_string(index));
    Activate(bar);
    bar->setCurrentIndex(index); // Qt tells the change as the user's click would
    ProcessEvents();
    return true;
}

bool ClickRow(CWnd& window, int id, int row)
{
    ProcessEvents();
    CWnd* control = ControlIn(window, id, "ClickRow");
    QWidget* widget = control ? Reachable(*control, "ClickRow") : nullptr;
    auto* table = qobject_cast<QTableWidget*>(widget);
    auto* list = dynamic_cast<CListCtrl*>(control);
    // Needs both the Qt table and the CListCtrl object, because the click goes to the list's own
    // button handler.
    if (!table || !list)
        return widget ? Fail("ClickRow: " + Describe(widget) + " is no list view") : false;
    QPoint point;
    if (row >= 0) {
        if (row >= table->rowCount())
            return Fail("ClickRow: " + Describe(widget) + " has no row " + std::to_string(row));
        const QModelIndex index = table->model()->index(row, 0);
        table->scrollTo(index);
        point = table->visualRect(index).center();
    } else {
        // A negative row clicks the empty space 2 pixels below the last row, or at y = 1 when the
        // list is empty. With the last row ending at 40, the click lands at 42 and needs a
        // viewport taller than 42.
        const int last = table->rowCount() - 1;
        const int below =
            last < 0 ? 1 : table->visualRect(table->model()->index(last, 0)).bottom() + 2;
        if (below >= table->viewport()->height())
            return Fail("ClickRow: " + Describe(widget) + " has no room below its rows");
        point = QPoint(1, below);
    }
    Activate(table);
    // The handler takes table coordinates, so the point is mapped out of the viewport.
    const QPoint inList = table->viewport()->mapTo(table, point);
    list->OnLButtonDown(0, {inList.x(), inList.y()});
    ProcessEvents();
    return true;
}

namespace {

// The wheel turned with the pointer at the spot of the widget.
bool WheelAt(QWidget& widget, QPoint spot, int notches, int modifiers)
{
    QWidget* top = widget.window();
    // The event is addressed to the top-level window in its own coordinates, and Qt then finds the
    // widget under that point.
    const QPoint local = widget.mapTo(top, spot);
    // A notch of the wheel turns it by 15 degrees, which Qt counts in eighths of a degree.
    QWindowSystemInterface::handleWheelEvent(
        top->windowHandle(), local, top->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches),
        Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, Qt::MouseEventNotSynthesized);
    ProcessEvents();
    return true;
}

} // namespace

bool TurnWheel(CWnd& window, int id, int notches, int modifiers)
{
    ProcessEvents();
    CWnd* control = ControlIn(window, id, "TurnWheel");
    QWidget* widget = control ? Reachable(*control, "TurnWheel") : nullptr;
    if (!widget)
        return false;
    QPoint spot = widget->rect().center();
    // For a tab control the pointer rests on the current tab, otherwise on the widget's centre.
    if (const auto* bar = ControlKindOf(widget) == ControlKind::TabControl
                              ? widget->findChild<QTabBar*>()
                              : nullptr;
        bar && bar->currentIndex() >= 0)
        spot = bar->mapTo(widget, bar->tabRect(bar->currentIndex()).center());
    return WheelAt(*widget, spot, notches, modifiers);
}

// For widgets without a CWnd: only visibility is checked before the wheel turns over their centre.
bool TurnWheelOver(QWidget& widget, int notches, int modifiers)
{
    ProcessEvents();
    if (!widget.isVisible())
        return Fail("TurnWheelOver: the widget is not visible");
    return WheelAt(widget, widget.rect().center(), notches, modifiers);
}

bool PressKey(UINT vk, bool shift)
{
    ProcessEvents();
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return Fail("PressKey: no window has the focus");
    // A key to a window waiting for a modal dialog would not reach it, so this is a failure.
    if (IsBlockedByModalWindow(focus))
        return Fail("PressKey: the window with the focus waits for a modal dialog");
    DispatchKeyDown(focus, vk, shift);
    ProcessEvents();
    return true;
}

bool PressKey(CWnd& window, int id, UINT vk)
{
    // Focus first through the reachability checks, then the key at the focus.
    return SetFocus(window, id) && PressKey(vk);
}

bool SetFocus(CWnd& window, int id)
{
    CWnd* control = ControlIn(window, id, "SetFocus");
    return control && SetFocus(*control);
}

bool SetFocus(CWnd& control)
{
    ProcessEvents();
    QWidget* widget = Reachable(control, "SetFocus");
    if (!widget)
        return false;
    Activate(widget);
    // Sets the focus even for widgets that do not take focus on their own, unlike TakeFocus.
    control.SetFocus();
    ProcessEvents();
    return true;
}

bool CloseWindow(CWnd& window)
{
    ProcessEvents();
    QWidget* widget = window.GetSafeHwnd();
    if (!widget || !widget->isWindow() || !widget->isVisible())
        return Fail("CloseWindow: no visible top-level window");
    if (IsBlockedByModalWindow(widget))
        return Fail("CloseWindow: the window waits for a modal dialog");
    // Goes through the window's close handling, which may still refuse to close.
    widget->close(); // the close request the window system sends
    ProcessEvents();
    return true;
}

ControlState ReadControl(CWnd& window, int id)
{
    CWnd* control = window.GetDlgItem(id);
    // A missing control gives a default-constructed state.
    return control ? ReadControl(*control) : ControlState();
}

ControlState ReadControl(CWnd& control)
{
    ControlState state;
    QWidget* widget = control.GetSafeHwnd();
    if (!widget)
        return state;
    state.exists = true;
    state.text = control.GetWindowText();
    state.enabled = control.IsWindowEnabled();
    state.visible = control.IsWindowVisible();
    // A top-level window gives its frame on the screen; a child gives its place in its parent.
    // right and bottom are left + width and top + height.
    const QRect geometry = widget->isWindow() ? widget->frameGeometry() : widget->geometry();
    state.rect = CRect(geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                       geometry.top() + geometry.height());
    state.toolTip = CToolTipCtrl::ToolTextOf(widget);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        state.check = button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
        if (const auto* push = qobject_cast<const QPushButton*>(button))
            state.isDefault = push->isDefault();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        state.selection = combo->currentIndex();
        for (int i = 0; i < combo->count(); ++i)
            state.items.push_back(FromQString(combo->itemText(i)));
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        state.selection = selected.isEmpty() ? -1 : list->row(selected.front());
        for (int i = 0; i < list->count(); ++i)
            state.items.push_back(FromQString(list->item(i)->text()));
    } else if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
        state.selection = -1;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (state.selection < 0 && table->selectionModel()->isRowSelected(row, QModelIndex()))
                state.selection = row;
            std::vector<std::string> cells;
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                cells.push_back(item ? FromQString(item->text()) : std::string());
            }
            // items holds each row's first cell, and the first selected row becomes the selection.
            state.items.push_back(cells.empty() ? std::string() : cells.front());
            state.rows.push_back(std::move(cells));
        }
    } else if (const QTabBar* bar =
                   IsControl(widget) && ControlKindOf(widget) == ControlKind::TabControl
                       ? widget->findChild<QTabBar*>()
                       : nullptr) {
        state.selection = bar->currentIndex();
        for (int i = 0; i < bar->count(); ++i)
            state.items.push_back(FromQString(bar->tabText(i)));
    }
    return state;
}

int FocusedControlId()
{
    const CWnd* focus = CWnd::GetFocus();
    // 0 when nothing has the focus.
    return focus ? focus->GetDlgCtrlID() : 0;
}

std::ostream& operator<<(std::ostream& out, const Notification& notification)
{
    return out << "control " << notification.id << " code " << notification.code;
}

NotificationRecord* NotificationRecord::s_current = nullptr;

NotificationRecord::NotificationRecord()
{
    // The newest record becomes the single observer. Destroying any record stops observation for
    // all of them.
    s_current = this;
    ObserveNotifications(&NotificationRecord::Observe);
}

NotificationRecord::~NotificationRecord()
{
    s_current = nullptr;
    ObserveNotifications(nullptr);
}

std::vector<Notification> NotificationRecord::Take()
{
    // Hands over what was recorded and starts an empty list.
    return std::exchange(m_sent, {});
}

void NotificationRecord::Observe(const QWidget* control, UINT code)
{
    // Notifications that arrive while no record is current are dropped.
    if (s_current)
        s_current->m_sent.push_back({ControlIdOf(control), code});
}

bool SaveScreenshot(CWnd& window, const std::string& pngPath)
{
    QWidget* widget = window.GetSafeHwnd();
    if (!widget)
        return Fail("SaveScreenshot: the window does not exist");
    // Reports a failure only when the PNG cannot be written.
    return widget->grab().save(ToQString(pngPath), "PNG") ||
           Fail("SaveScreenshot: cannot write " + pngPath);
}

} // namespace TestDriver
