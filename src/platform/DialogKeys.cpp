#include "platform/DialogKeys.h"

#include "platform/Dialog.h"
#include "platform/ToolTipCtrl.h"
#include "platform/Wnd.h"
#include "platform/WndSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace {

struct KeyName {
    int qtKey;
    UINT vk;
};

const KeyName kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},      {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},     {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},  {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Menu, VK_APPS},
};

UINT VirtualKeyOf(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<UINT>(qtKey); // the same codes as the virtual keys
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    for (const KeyName& key : kKeys) {
        if (key.qtKey == qtKey)
            return key.vk;
    }
    return 0;
}

bool CanTakeFocus(QWidget* control, QWidget* window)
{
    return control->isVisibleTo(window) && control->isEnabledTo(window) && window->isEnabled();
}

// Every control of the window in tab order: a window's controls in template order,
// each followed by the controls of the child windows placed inside it.
void CollectControls(QWidget* parent, std::vector<QWidget*>& out)
{
    const std::vector<QWidget*> controls = ControlsOf(parent);
    for (QWidget* control : controls) {
        out.push_back(control);
        CollectControls(ClientAreaOf(control), out);
    }
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !IsControl(widget) && BoundObjectOf(widget))
            CollectControls(widget, out);
    }
}

QWidget* ControlOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (IsControl(widget))
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

bool IsRadio(const QWidget* control)
{
    return ControlKindOf(control) == ControlKind::RadioButton;
}

bool InOneGroup(const QWidget* control, const QWidget* other)
{
    if (!control || !other || control->parentWidget() != other->parentWidget())
        return false;
    const std::vector<QWidget*> group = GroupOf(control);
    return std::find(group.begin(), group.end(), other) != group.end();
}

// Tab enters a radio group at its checked button, if the user can reach that one.
QWidget* EntryOfGroup(QWidget* candidate, QWidget* window)
{
    if (!IsRadio(candidate))
        return candidate;
    for (QWidget* control : GroupOf(candidate)) {
        if (IsRadio(control) && static_cast<QAbstractButton*>(control)->isChecked() &&
            CanTakeFocus(control, window))
            return control;
    }
    return candidate;
}

void MoveToNextTabStop(QWidget* window, QWidget* from, bool backwards)
{
    std::vector<QWidget*> controls;
    CollectControls(window, controls);
    if (controls.empty())
        return;
    const QWidget* current = ControlOf(from);
    const int count = static_cast<int>(controls.size());
    int start = -1;
    for (int i = 0; i < count; ++i) {
        if (controls[static_cast<size_t>(i)] == current)
            start = i;
    }
    if (start < 0)
        start = backwards ? 0 : count - 1;
    for (int step = 1; step <= count; ++step) {
        const int i = ((backwards ? start - step : start + step) % count + count) % count;
        QWidget* candidate = controls[static_cast<size_t>(i)];
        // A radio group is one stop: Tab leaves it rather than landing on it again.
        if (current && IsRadio(current) && InOneGroup(current, candidate))
            continue;
        if ((ControlStyleOf(candidate) & kTabStop) && CanTakeFocus(candidate, window)) {
            if (CWnd* object = BoundObjectOf(EntryOfGroup(candidate, window)))
                object->SetFocus();
            return;
        }
    }
}

// The arrow keys on a button move within its group, around, to the next control that
// can take the focus; a radio that takes it is clicked, so it is checked and tells its
// parent as a click does. Other controls keep their arrows.
bool MoveWithinGroup(QWidget* window, QWidget* focus, bool backwards)
{
    QWidget* control = ControlOf(focus);
    if (!control || !qobject_cast<QAbstractButton*>(control))
        return false;
    const std::vector<QWidget*> group = GroupOf(control);
    const auto self = std::find(group.begin(), group.end(), control);
    if (self == group.end())
        return true;
    const int count = static_cast<int>(group.size());
    const int start = static_cast<int>(self - group.begin());
    for (int step = 1; step < count; ++step) {
        const int i = ((backwards ? start - step : start + step) % count + count) % count;
        QWidget* candidate = group[static_cast<size_t>(i)];
        if (candidate->focusPolicy() == Qt::NoFocus || !CanTakeFocus(candidate, window))
            continue;
        if (CWnd* object = BoundObjectOf(candidate))
            object->SetFocus();
        if (IsRadio(candidate) && (ControlStyleOf(candidate) & kAutoCheck))
            static_cast<QAbstractButton*>(candidate)->click();
        return true;
    }
    return true;
}

// The button Enter presses when no push button has the focus: the template's default
// button, else OK.
QAbstractButton* DefaultButtonOf(QWidget* window)
{
    std::vector<QWidget*> controls;
    CollectControls(window, controls);
    QWidget* ok = nullptr;
    for (QWidget* control : controls) {
        if (ControlKindOf(control) != ControlKind::PushButton)
            continue;
        if (ControlStyleOf(control) & kDefaultButton)
            return static_cast<QAbstractButton*>(control);
        if (!ok && ControlIdOf(control) == IDOK && control->parentWidget() == window)
            ok = control;
    }
    return static_cast<QAbstractButton*>(ok);
}

void PressButton(QAbstractButton* button, QWidget* window)
{
    if (button && CanTakeFocus(button, window))
        button->click();
}

// The top-level dialog that Enter and Escape act on: one in its modal run, or a modeless
// one on the screen.
CDialog* DialogTakingKeys(QWidget* window)
{
    auto* dialog = dynamic_cast<CDialog*>(BoundObjectOf(window));
    if (!dialog || !(dialog->IsModalRunning() || (dialog->IsModeless() && window->isVisible())))
        return nullptr;
    return dialog;
}

// Escape cancels through the dialog's own cancel path, unless its Cancel button is there
// and disabled.
void CancelDialog(QWidget* window)
{
    CDialog* dialog = DialogTakingKeys(window);
    if (!dialog)
        return;
    if (const QWidget* cancel = ::ControlOf(window, IDCANCEL); cancel && !cancel->isEnabled())
        return;
    dialog->OnCmdMsg(WM_COMMAND, BN_CLICKED, IDCANCEL, nullptr, nullptr);
}

// Enter without a push button to press still asks the dialog for OK, as Windows does.
void ConfirmDialog(QWidget* window)
{
    if (CDialog* dialog = DialogTakingKeys(window))
        dialog->OnCmdMsg(WM_COMMAND, BN_CLICKED, IDOK, nullptr, nullptr);
}

// Shift+F10 and the Menu key ask the control with the focus for its context menu, as a
// right click on it does: a control without one hands the request on to its parents.
bool OpenContextMenu(QWidget* focus)
{
    const QPoint centre = focus->rect().center();
    // Once the key has been handled, as a right click's menu follows the click.
    QCoreApplication::postEvent(focus, new QContextMenuEvent(QContextMenuEvent::Keyboard, centre,
                                                             focus->mapToGlobal(centre)));
    return true;
}

bool DefaultDialogKey(QWidget* target, UINT vk, bool shift)
{
    QWidget* window = target->window();
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        focus = window->focusWidget();
    switch (vk) {
    case VK_TAB:
        MoveToNextTabStop(window, focus, shift);
        return true;
    case VK_RETURN:
        if (QWidget* control = ControlOf(focus);
            control && ControlKindOf(control) == ControlKind::PushButton)
            PressButton(static_cast<QAbstractButton*>(control), window);
        else if (QAbstractButton* button = DefaultButtonOf(window))
            PressButton(button, window);
        else
            ConfirmDialog(window);
        return true;
    case VK_ESCAPE:
        CancelDialog(window);
        return true;
    case VK_UP:
    case VK_LEFT:
        return MoveWithinGroup(window, focus, true);
    case VK_DOWN:
    case VK_RIGHT:
        return MoveWithinGroup(window, focus, false);
    case VK_APPS:
        return OpenContextMenu(focus ? focus : window);
    case VK_F10:
        return shift && OpenContextMenu(focus ? focus : window);
    default:
        return false;
    }
}

// A push button with the focus is drawn as the default button; while no push button has
// it, the template's default button is.
void ShowDefaultButton(QWidget* window)
{
    if (!window || !BoundObjectOf(window))
        return;
    const QWidget* focus = ControlOf(QApplication::focusWidget());
    const bool focusOnPush =
        focus && focus->window() == window && ControlKindOf(focus) == ControlKind::PushButton;
    // The push buttons alone: the focus changes at every click, and the window's other
    // controls (every page built there) are many.
    for (QWidget* button : PushButtons()) {
        if (button->window() != window)
            continue;
        static_cast<QPushButton*>(button)->setDefault(
            focusOnPush ? button == focus : (ControlStyleOf(button) & kDefaultButton) != 0);
    }
}

struct PostedKey {
    QPointer<QWidget> target;
    UINT vk;
};

std::deque<PostedKey>& PostedKeys()
{
    static std::deque<PostedKey> keys;
    return keys;
}

int g_postedHolds = 0;

void QueueDelivery()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, &DeliverPostedMessages, Qt::QueuedConnection);
}

class KeyboardHook final : public QObject, public QAccessible::ActivationObserver {
public:
    KeyboardHook() { QAccessible::installActivationObserver(this); }
    ~KeyboardHook() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override { m_accessibilityActive = active; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return FromKeyboard(*event) && OnKeyPress(watched, *static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            if (FromKeyboard(*event))
                OnKeyRelease(watched, *static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::Wheel:
            if (event->spontaneous())
                m_ctrlAlone = false;
            return false;
        case QEvent::ApplicationDeactivate:
            m_ctrlAlone = false; // its release may never come here
            return false;
        default:
            return false;
        }
    }

private:
    // Only the keyboard's own events. While assistive technology is active, the desktop's
    // accessibility bridge may hold each key until its listeners have heard it and deliver
    // a copy that is no longer marked as the keyboard's: then the copy is the key.
    bool FromKeyboard(const QEvent& event) const
    {
        return event.spontaneous() || m_accessibilityActive;
    }

    // The widget a key event arrives at first, the one that has the focus; null while Qt
    // hands the event on to parents and inner widgets, or brings it to its window first.
    static QWidget* Arrival(QObject* watched)
    {
        if (!watched->isWidgetType())
            return nullptr;
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        return widget == (focus ? focus : QApplication::activeWindow()) ? widget : nullptr;
    }

    // Sends the key-down through the windows; message boxes, file dialogs and dropped-down
    // lists keep their keys.
    static bool Dispatch(QWidget* widget, const QKeyEvent& key, UINT vk)
    {
        if (vk == 0 || !BoundObjectOf(widget->window()))
            return false;
        return DispatchKeyDown(
            widget, vk, key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier));
    }

    bool OnKeyPress(QObject* watched, const QKeyEvent& key)
    {
        // Ctrl held for a combination (Ctrl+Z, Ctrl+V, ...) is no key of its own: its
        // key-down waits for its release. The held key's repeats change nothing.
        if (key.key() == Qt::Key_Control) {
            if (!key.isAutoRepeat())
                m_ctrlAlone = true;
            return false;
        }
        m_ctrlAlone = false;
        QWidget* widget = Arrival(watched);
        return widget && Dispatch(widget, key, VirtualKeyOf(key.key()));
    }

    void OnKeyRelease(QObject* watched, const QKeyEvent& key)
    {
        if (key.key() != Qt::Key_Control || key.isAutoRepeat())
            return;
        QWidget* widget = Arrival(watched);
        if (widget && std::exchange(m_ctrlAlone, false))
            Dispatch(widget, key, VK_CONTROL);
    }

    bool m_accessibilityActive = QAccessible::isActive();
    // Ctrl is down, and no other key, no mouse button and no wheel turn since it went down.
    bool m_ctrlAlone = false;
};

} // namespace

bool DispatchKeyDown(QWidget* target, UINT vk, bool shift)
{
    if (!target)
        return false;
    MSG message;
    message.hwnd = target;
    message.message = WM_KEYDOWN;
    message.wParam = vk;
    QPointer<QWidget> window = target->window();
    std::vector<QPointer<QWidget>> chain;
    for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        chain.emplace_back(widget);
        if (widget->isWindow())
            break;
    }
    for (const QPointer<QWidget>& widget : chain) {
        // A handler may have destroyed windows of the chain.
        if (!widget)
            return true;
        CWnd* object = BoundObjectOf(widget);
        if (!object)
            continue;
        if (object->PreTranslateMessage(&message))
            return true;
    }
    if (!window)
        return true;
    return DefaultDialogKey(chain.front() ? chain.front().data() : window.data(), vk, shift);
}

void PostKeyDown(QWidget* target, UINT vk)
{
    PostedKeys().push_back({target, vk});
    QueueDelivery();
}

void DeliverPostedMessages()
{
    if (g_postedHolds > 0)
        return;
    std::deque<PostedKey>& keys = PostedKeys();
    while (!keys.empty()) {
        const PostedKey key = keys.front();
        keys.pop_front();
        if (key.target)
            DispatchKeyDown(key.target, key.vk);
    }
}

HoldPostedMessages::HoldPostedMessages()
{
    ++g_postedHolds;
}

HoldPostedMessages::~HoldPostedMessages()
{
    if (--g_postedHolds == 0 && !PostedKeys().empty())
        QueueDelivery();
}

void InstallKeyboardHook()
{
    // The application owns the hook, so both end together.
    static QPointer<KeyboardHook> hook;
    QCoreApplication* application = QCoreApplication::instance();
    if (hook || !application)
        return;
    hook = new KeyboardHook;
    hook->setParent(application);
    application->installEventFilter(hook);
    QObject::connect(qApp, &QApplication::focusChanged, hook, [](QWidget* old, QWidget* now) {
        ShowDefaultButton(old ? old->window() : nullptr);
        if (now && (!old || now->window() != old->window()))
            ShowDefaultButton(now->window());
    });
}

QWidget* FirstTabStop(QWidget* window)
{
    std::vector<QWidget*> controls;
    CollectControls(window, controls);
    for (QWidget* control : controls) {
        if ((ControlStyleOf(control) & kTabStop) && CanTakeFocus(control, window))
            return control;
    }
    return nullptr;
}

BOOL PreTranslateOwnKeys(MSG* pMsg, CToolTipCtrl* pToolTip, const std::function<void()>& moveFocus)
{
    if (pToolTip)
        pToolTip->RelayEvent(pMsg);
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)
        return TRUE;
    if (pMsg->wParam == VK_CONTROL) {
        moveFocus();
        return TRUE;
    }
    return FALSE;
}
