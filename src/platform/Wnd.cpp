/*
 * Implements the window object on Qt widgets. A CWnd is bound to one QWidget handle, and its
 * geometry, visibility, enabling, text, focus and z-order calls become widget calls. For a control
 * the focused field hold holds, geometry and the hidden and disabled flags go into the held flags
 * instead of the widget, and reads come from there, so the program reads back what it set. Command
 * lookup walks the message-map chain from the class's map to its bases. One process-wide pointer
 * records the single window whose painting is locked.
 */
#include "platform/Wnd.h"

#include "platform/DialogKeys.h"
#include "platform/QtText.h"
#include "platform/Static.h"
#include "platform/WndSupport.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

// Only their addresses matter: SetWindowPos compares pWndInsertAfter with them to raise or lower a
// window.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;

namespace {

// At most one window is locked at a time. Being a QPointer, it turns null by itself when that
// widget is deleted.
QPointer<QWidget> g_lockedWindow;

CRect ToRect(const QRect& rect)
{
    // CRect's right and bottom lie one past the last pixel. QRect(10,20,30,40) becomes
    // {10,20,40,60}, unlike QRect::right(), which would give 39.
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// A top-level window's rectangle includes its frame; its client area is the widget. A control
// the focused field hold holds has the place the program gave it.
QRect OuterGeometry(const QWidget* widget)
{
    if (const ControlFlags* held = HeldFlagsView(widget))
        return held->geometry;
    return widget->isWindow() ? widget->frameGeometry() : widget->geometry();
}

void SetOuterGeometry(QWidget* widget, const QRect& outer)
{
    if (ControlFlags* held = HeldFlagsTarget(widget)) {
        held->geometry = outer;
        return;
    }
    if (!widget->isWindow()) {
        widget->setGeometry(outer);
        return;
    }
    // The frame's extra size is the frame geometry minus the client size. With a 410x330 frame
    // around a 400x300 client, an outer 500x400 gives a 490x370 client, clamped at zero.
    const QSize frame = widget->frameGeometry().size() - widget->size();
    const QSize client(std::max(0, outer.width() - frame.width()),
                       std::max(0, outer.height() - frame.height()));
    // Dialog windows have a fixed size that only the program changes.
    widget->setFixedSize(client);
    widget->move(outer.topLeft());
}

bool IsOwnHidden(const QWidget* widget)
{
    const ControlFlags* held = HeldFlagsView(widget);
    // isHidden looks at this widget's own flag only, so a control under a hidden parent still
    // counts as shown here.
    return held ? held->hidden : widget->isHidden();
}

bool IsOwnDisabled(const QWidget* widget)
{
    const ControlFlags* held = HeldFlagsView(widget);
    // Qt sets WA_ForceDisabled only on a widget disabled by its own setEnabled(false), so a
    // control disabled through its parent is not disabled here.
    return held ? held->disabled : widget->testAttribute(Qt::WA_ForceDisabled);
}

// Raising a top-level window is the window manager's business; the headless platform
// of the tests has none and complains.
void Raise(QWidget* widget)
{
    if (!widget->isWindow() || QGuiApplication::platformName() != QLatin1String("offscreen"))
        widget->raise();
}

QAbstractButton* ButtonOf(CWnd* object)
{
    // Null when there is no object or its widget is not a button.
    return object ? qobject_cast<QAbstractButton*>(object->GetSafeHwnd()) : nullptr;
}

} // namespace

const MessageMap* CWnd::GetThisMessageMap()
{
    // The map has only its zero-message terminator and no base, so the chain walk of OnCmdMsg
    // stops here.
    static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // An owned window is destroyed. Otherwise the widget is only unbound, so it no longer points
    // at this object being destroyed.
    if (m_bOwnsWindow && m_hWnd)
        CWnd::DestroyWindow();
    else
        Detach();
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    return BoundObjectOf(hwnd);
}

BOOL CWnd::Attach(HWND hwnd)
{
    if (!hwnd)
        return FALSE;
    // Attaching a different handle first releases the old one. Re-attaching the same handle keeps
    // it and binds again.
    if (m_hWnd != hwnd)
        Detach();
    m_hWnd = hwnd;
    BindWidget(hwnd, this);
    return TRUE;
}

HWND CWnd::Detach()
{
    QWidget* widget = m_hWnd;
    // The widget is unbound only if it is still bound to this object, so an object that attached
    // it later keeps it.
    if (widget && AttachedObjectOf(widget) == this)
        BindWidget(widget, nullptr);
    m_hWnd = nullptr;
    return widget;
}

BOOL CWnd::DestroyWindow()
{
    QWidget* widget = m_hWnd;
    if (!widget)
        return FALSE;
    // The window first, then its children and owned windows, while they all exist.
    std::vector<QPointer<QWidget>> tree{widget};
    // QPointers let each member read as null once an OnDestroy handler deletes it.
    for (QWidget* child : widget->findChildren<QWidget*>())
        tree.emplace_back(child);
    for (const QPointer<QWidget>& member : tree) {
        // Every bound object of the tree, the window first, hears OnDestroy before anything is
        // unbound.
        if (CWnd* object = member ? BoundObjectOf(member) : nullptr)
            object->OnDestroy();
    }
    if (!m_hWnd)
        return TRUE; // a handler destroyed it already
    // From here on no event of the dying widgets reaches an object.
    for (const QPointer<QWidget>& member : tree) {
        if (!member)
            continue;
        // Each surviving widget is unwatched and its object detached before the delete, which also
        // deletes Qt's child widgets.
        UnwatchWidget(member);
        if (CWnd* object = AttachedObjectOf(member))
            object->Detach();
    }
    m_hWnd = nullptr;
    // A lock on the dying window is dropped, so LockWindowUpdate can take a new one.
    if (g_lockedWindow == widget)
        g_lockedWindow = nullptr;
    delete widget;
    return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* widget = m_hWnd;
    if (!widget)
        return FALSE;
    const BOOL wasVisible = !IsOwnHidden(widget);
    const bool show = nCmdShow != SW_HIDE;
    // OnShowWindow runs only when the state changes. The guard catches a handler that destroyed
    // the widget, and then the old state is returned without touching it.
    if (show != static_cast<bool>(wasVisible)) {
        QPointer<QWidget> guard = widget;
        OnShowWindow(show, 0);
        if (!guard)
            return wasVisible;
    }
    if (ControlFlags* held = HeldFlagsTarget(widget)) {
        held->hidden = !show;
        return wasVisible;
    }
    if (!show) {
        widget->hide();
        return wasVisible;
    }
    // The attribute is set on every show, so a window once shown with SW_SHOWNA is activated again
    // by a later SW_SHOW.
    widget->setAttribute(Qt::WA_ShowWithoutActivating, nCmdShow == SW_SHOWNA);
    widget->show();
    if (widget->isWindow() && nCmdShow != SW_SHOWNA) {
        Raise(widget);
        widget->activateWindow();
    }
    return wasVisible;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!m_hWnd)
        return FALSE;
    const BOOL wasDisabled = IsOwnDisabled(m_hWnd);
    // Returns the earlier disabled state, and changes nothing when it already matches. Enabling an
    // enabled window returns FALSE.
    if (wasDisabled == !bEnable)
        return wasDisabled;
    if (ControlFlags* held = HeldFlagsTarget(m_hWnd))
        held->disabled = !bEnable;
    else
        m_hWnd->setEnabled(bEnable);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd && !IsOwnDisabled(m_hWnd);
}

BOOL CWnd::IsWindowVisible() const
{
    if (!m_hWnd)
        return FALSE;
    // A held control is a child control: its parents' flags are its window's.
    if (const ControlFlags* held = HeldFlagsView(m_hWnd))
        return !held->hidden && m_hWnd->parentWidget() && m_hWnd->parentWidget()->isVisible();
    // isVisible also needs every ancestor to be shown.
    return m_hWnd->isVisible();
}

void CWnd::SetWindowText(const std::string& text)
{
    QWidget* widget = m_hWnd;
    if (!widget)
        return;
    const QString value = ToQString(text);
    // The program's own changes emit no signals, so they do not look like the user's edits.
    const QSignalBlocker blocker(widget);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        CStatic::SetLabelText(label, text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(value);
    else if (const auto* shown = qobject_cast<const QComboBox*>(ProgramViewOf(widget))) {
        // The text shown already: the caret, selection and undo steps stay the user's.
        if (shown->isEditable() && shown->currentText() != value) {
            auto* combo = qobject_cast<QComboBox*>(ProgramTargetOf(widget));
            const QSignalBlocker comboBlocker(combo);
            // Both the combo box and its line edit are blocked, so neither reports the new text as
            // a change.
            const QSignalBlocker editBlocker(combo->lineEdit());
            combo->setEditText(value);
        }
    } else
        widget->setWindowTitle(value);
}

void CWnd::GetWindowText(std::string& text) const
{
    text = GetWindowText();
}

std::string CWnd::GetWindowText() const
{
    const QWidget* widget = m_hWnd;
    if (!widget)
        return {};
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return FromQString(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return CStatic::GetLabelText(label);
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return FromQString(group->title());
    if (const auto* combo = qobject_cast<const QComboBox*>(ProgramViewOf(widget)))
        return FromQString(combo->currentText());
    // Any other control reads as empty rather than as its window title.
    if (IsControl(widget))
        return {};
    return FromQString(widget->windowTitle());
}

void CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL)
{
    if (m_hWnd)
        SetOuterGeometry(m_hWnd, QRect(x, y, cx, cy));
}

void CWnd::MoveWindow(const CRect& rect, BOOL bRepaint)
{
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    QWidget* widget = m_hWnd;
    if (!widget)
        return FALSE;
    // Starting from the current geometry lets SWP_NOMOVE and SWP_NOSIZE keep those parts. The
    // geometry is written only when it changes.
    QRect outer = OuterGeometry(widget);
    if (!(nFlags & SWP_NOMOVE))
        outer.moveTo(x, y);
    if (!(nFlags & SWP_NOSIZE))
        outer.setSize(QSize(cx, cy));
    if (outer != OuterGeometry(widget))
        SetOuterGeometry(widget, outer);
    if (!(nFlags & SWP_NOZORDER) && pWndInsertAfter) {
        if (pWndInsertAfter == &wndTop)
            Raise(widget);
        else if (pWndInsertAfter == &wndBottom)
            widget->lower();
        else if (QWidget* other = pWndInsertAfter->GetSafeHwnd();
                 other && other->parentWidget() == widget->parentWidget() && !widget->isWindow())
            widget->stackUnder(other);
        // Qt cannot put a top-level window just behind another one; it keeps its place.
    }
    // A held control only has its hidden flag set. With both SWP_SHOWWINDOW and SWP_HIDEWINDOW
    // given, showing wins in either branch.
    if (ControlFlags* held =
            (nFlags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) ? HeldFlagsTarget(widget) : nullptr) {
        held->hidden = !(nFlags & SWP_SHOWWINDOW);
    } else if (nFlags & SWP_SHOWWINDOW) {
        widget->setAttribute(Qt::WA_ShowWithoutActivating, (nFlags & SWP_NOACTIVATE) != 0);
        widget->show();
    } else if (nFlags & SWP_HIDEWINDOW) {
        widget->hide();
    }
    return TRUE;
}

void CWnd::GetWindowRect(CRect* rect) const
{
    if (!m_hWnd) {
        *rect = {};
        return;
    }
    QRect outer = OuterGeometry(m_hWnd);
    // A child's geometry is relative to its parent and is mapped to screen coordinates. A
    // top-level frame geometry is already global.
    if (!m_hWnd->isWindow())
        outer.moveTo(m_hWnd->parentWidget()->mapToGlobal(outer.topLeft()));
    *rect = ToRect(outer);
}

void CWnd::GetClientRect(CRect* rect) const
{
    const QWidget* client = ClientAreaOf(m_hWnd);
    // The held geometry is used only when the client area is the widget itself. No handle gives an
    // empty 0x0 rectangle.
    const ControlFlags* held = client == m_hWnd ? HeldFlagsView(client) : nullptr;
    const QSize size = held ? held->geometry.size() : client ? client->size() : QSize(0, 0);
    *rect = CRect(0, 0, size.width(), size.height());
}

void CWnd::ScreenToClient(CPoint* point) const
{
    if (!m_hWnd)
        return;
    const QPoint local = ClientAreaOf(m_hWnd)->mapFromGlobal(QPoint(point->x, point->y));
    *point = {local.x(), local.y()};
}

void CWnd::ScreenToClient(CRect* rect) const
{
    CPoint topLeft = rect->TopLeft();
    ScreenToClient(&topLeft);
    // Moves the rectangle by its top-left corner's change and keeps its size. (100,100,150,120)
    // with the client at screen (80,90) becomes (20,10,70,30).
    rect->OffsetRect(topLeft.x - rect->left, topLeft.y - rect->top);
}

void CWnd::ClientToScreen(CPoint* point) const
{
    if (!m_hWnd)
        return;
    const QPoint global = ClientAreaOf(m_hWnd)->mapToGlobal(QPoint(point->x, point->y));
    *point = {global.x(), global.y()};
}

void CWnd::ClientToScreen(CRect* rect) const
{
    CPoint topLeft = rect->TopLeft();
    ClientToScreen(&topLeft);
    rect->OffsetRect(topLeft.x - rect->left, topLeft.y - rect->top);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    if (!m_hWnd)
        return FALSE;
    // Only hidden or normal is reported. The position is the outer geometry, relative to the
    // parent for a child.
    placement->showCmd = IsOwnHidden(m_hWnd) ? SW_HIDE : SW_SHOWNORMAL;
    placement->rcNormalPosition = ToRect(OuterGeometry(m_hWnd));
    return TRUE;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    QWidget* widget = m_hWnd;
    // Only top-level windows are centred; a child control stays where it is.
    if (!widget || !widget->isWindow())
        return;
    QWidget* owner = pAlternateOwner ? pAlternateOwner->GetSafeHwnd() : widget->parentWidget();
    // The owner counts only when it is visible and its window is not minimized. Otherwise the
    // window is centred on its screen.
    const QWidget* ownerWindow =
        owner && owner->isVisible() && !owner->window()->isMinimized() ? owner->window() : nullptr;
    const QScreen* screen = ownerWindow ? ownerWindow->screen() : widget->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QRect outer = OuterGeometry(widget);
    // A window learns its frame when first shown; until then its owner's frame is the best
    // guess, so that the frame, not only the client area, comes out centred.
    if (ownerWindow && outer == widget->geometry())
        outer = outer.marginsAdded(
            QMargins(ownerWindow->geometry().left() - ownerWindow->frameGeometry().left(),
                     ownerWindow->geometry().top() - ownerWindow->frameGeometry().top(),
                     ownerWindow->frameGeometry().right() - ownerWindow->geometry().right(),
                     ownerWindow->frameGeometry().bottom() - ownerWindow->geometry().bottom()));
    outer.moveCenter(ownerWindow ? ownerWindow->frameGeometry().center() : available.center());
    // Kept on the owner's screen; a window larger than the screen shows its top-left corner.
    if (!available.isEmpty()) {
        // Clamped into the available area. A 2000-wide window on a 1920-wide screen: min(left,
        // 1920-2000) is -80, and max(0, -80) puts its left edge at 0.
        outer.moveLeft(std::max(available.left(),
                                std::min(outer.left(), available.right() + 1 - outer.width())));
        outer.moveTop(std::max(available.top(),
                               std::min(outer.top(), available.bottom() + 1 - outer.height())));
    }
    widget->move(outer.topLeft());
}

CRect CWnd::GetWorkArea() const
{
    if (!m_hWnd)
        return {};
    const QWidget* window = m_hWnd->window();
    // The screen under the frame's centre, else the window's own screen, else an empty rectangle.
    const QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen)
        screen = window->screen();
    return screen ? ToRect(screen->availableGeometry()) : CRect();
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = GetFocus();
    QWidget* widget = m_hWnd;
    if (!widget)
        return previous;
    // A dialog passes the focus on to its last focused control, else its first tab stop.
    if (!IsControl(widget)) {
        // focusWidget is the control that last had the focus inside this window.
        QWidget* inner = widget->focusWidget();
        // A remembered control that can no longer take the focus passes it on too.
        if (!inner || !widget->isAncestorOf(inner) || !inner->isEnabled() ||
            !inner->isVisibleTo(widget) || inner->focusPolicy() == Qt::NoFocus)
            inner = FirstTabStop(widget);
        if (inner)
            widget = inner;
    }
    // As on Windows, focusing a control of an inactive window activates that window.
    QWidget* top = widget->window();
    // Only a visible window is activated.
    if (top->isVisible() && !top->isActiveWindow())
        top->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    // The previous focus is returned even when this object has no handle.
    return previous;
}

CWnd* CWnd::GetFocus()
{
    return NearestObjectOf(QApplication::focusWidget());
}

CWnd* CWnd::GetParent() const
{
    return m_hWnd ? NearestObjectOf(m_hWnd->parentWidget()) : nullptr;
}

void CWnd::SetIcon(const QIcon& icon, BOOL)
{
    if (m_hWnd)
        m_hWnd->setWindowIcon(icon);
}

void CWnd::SetAccessibleName(const std::string& name)
{
    if (m_hWnd)
        m_hWnd->setAccessibleName(ToQString(name));
}

void CWnd::Invalidate(BOOL)
{
    if (!m_hWnd)
        return;
    m_hWnd->update();
    // A scroll area paints its contents in its viewport, so that is updated too.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_hWnd.data()))
        area->viewport()->update();
}

BOOL CWnd::LockWindowUpdate()
{
    // Locking the window that already holds the lock succeeds again. Another window's lock makes
    // this fail.
    if (!m_hWnd || (g_lockedWindow && g_lockedWindow != m_hWnd))
        return FALSE;
    g_lockedWindow = m_hWnd;
    m_hWnd->setUpdatesEnabled(false);
    return TRUE;
}

void CWnd::UnlockWindowUpdate()
{
    // Releases whichever window holds the lock, not only this one.
    if (QWidget* locked = g_lockedWindow) {
        locked->setUpdatesEnabled(true);
        g_lockedWindow = nullptr;
    }
}

CWindowUpdateLock::CWindowUpdateLock(CWnd& window) : m_window(window)
{
    // Takes the lock only when no window holds it, so an inner lock on the same window does not
    // unlock the outer one when it ends.
    m_taken = !g_lockedWindow && window.LockWindowUpdate();
}

CWindowUpdateLock::~CWindowUpdateLock()
{
    if (m_taken)
        m_window.UnlockWindowUpdate();
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM)
{
    // Only WM_KEYDOWN is posted, with wParam as the key and lParam ignored. Other messages return
    // FALSE.
    if (!m_hWnd || message != WM_KEYDOWN)
        return FALSE;
    PostKeyDown(m_hWnd, static_cast<UINT>(wParam));
    return TRUE;
}

int CWnd::GetDlgCtrlID() const
{
    return m_hWnd ? ControlIdOf(m_hWnd) : 0;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    QWidget* control = m_hWnd ? ControlOf(m_hWnd, nID) : nullptr;
    // Null when no control has that id, or no object is bound to it.
    return control ? BoundObjectOf(control) : nullptr;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (QAbstractButton* button = ButtonOf(GetDlgItem(nIDButton))) {
        const QSignalBlocker blocker(button);
        // Any nonzero check state counts as checked. The blocker keeps the program's change from
        // emitting a toggle signal.
        button->setChecked(nCheck != BST_UNCHECKED);
    }
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    const QAbstractButton* button = ButtonOf(GetDlgItem(nIDButton));
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CWnd::SetDlgItemText(int nID, const std::string& text)
{
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(text);
}

void CWnd::GetDlgItemText(int nID, std::string& text) const
{
    const CWnd* item = GetDlgItem(nID);
    text = item ? item->GetWindowText() : std::string();
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void CWnd::OnKillFocus(CWnd*) {}

void CWnd::OnMove(int, int) {}

void CWnd::OnShowWindow(BOOL, UINT) {}

void CWnd::OnClose()
{
    DestroyWindow();
}

void CWnd::OnDestroy() {}

BOOL CWnd::OnCmdMsg(UINT message, UINT code, int id, NMHDR* pHeader, LRESULT* pResult)
{
    // The derived class's map is searched before its bases. The first entry matching message, code
    // and id handles the message.
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        // A zero message ends each entry table.
        for (const MessageMapEntry* entry = map->entries; entry && entry->message; ++entry) {
            if (entry->message == message && entry->code == code && entry->id == id) {
                entry->handler(*this, pHeader, pResult);
                return TRUE;
            }
        }
    }
    return FALSE;
}

bool HasWindow(const CWnd* window)
{
    // True only for an object that currently has a widget handle.
    return window && window->GetSafeHwnd();
}
