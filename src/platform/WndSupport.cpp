#include "platform/WndSupport.h"

#include "platform/Wnd.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

#include <algorithm>
#include <unordered_map>

namespace {

// What the template said about a control, and the window it belongs to.
struct ControlInfo {
    int id;
    ControlKind kind;
    UINT style;
    const QWidget* window;
};

// A window's controls in template order, and by id (the first of an id in template
// order), so that every lookup takes constant time however many controls there are.
struct WindowControls {
    std::vector<QWidget*> ordered;
    std::unordered_map<int, QWidget*> byId;
};

// Filled as controls are created, emptied as they go. They live as long as the
// program: widgets may outlive any owner we could give them.
std::unordered_map<const QWidget*, ControlInfo>& Controls()
{
    static auto* controls = new std::unordered_map<const QWidget*, ControlInfo>;
    return *controls;
}

std::unordered_map<const QWidget*, WindowControls>& Windows()
{
    static auto* windows = new std::unordered_map<const QWidget*, WindowControls>;
    return *windows;
}

std::vector<QWidget*>& PushButtonList()
{
    static auto* buttons = new std::vector<QWidget*>;
    return *buttons;
}

const ControlInfo* InfoOf(const QWidget* widget)
{
    const auto found = Controls().find(widget);
    return found == Controls().end() ? nullptr : &found->second;
}

void ForgetControl(const QWidget* control)
{
    const auto found = Controls().find(control);
    if (found == Controls().end())
        return;
    const int id = found->second.id;
    const auto window = Windows().find(found->second.window);
    if (found->second.kind == ControlKind::PushButton)
        std::erase(PushButtonList(), control);
    Controls().erase(found);
    if (window == Windows().end())
        return;
    std::vector<QWidget*>& ordered = window->second.ordered;
    ordered.erase(std::remove(ordered.begin(), ordered.end(), control), ordered.end());
    auto& byId = window->second.byId;
    if (const auto entry = byId.find(id); entry != byId.end() && entry->second == control) {
        byId.erase(entry);
        // Another control of the same id (statics share theirs) takes its place.
        for (QWidget* other : ordered) {
            if (Controls().at(other).id == id) {
                byId.emplace(id, other);
                break;
            }
        }
    }
    if (ordered.empty())
        Windows().erase(window);
}

// The object a window or control is bound to, and the one the layer made with a
// control, which stands in while nothing else is bound. A map rather than properties:
// every message and lookup asks, and a property is found by comparing names.
struct WidgetObjects {
    CWnd* bound = nullptr;
    CWnd* adopted = nullptr;
};

std::unordered_map<const QWidget*, WidgetObjects>& Objects()
{
    static auto* objects = new std::unordered_map<const QWidget*, WidgetObjects>;
    return *objects;
}

WidgetObjects& ObjectsOf(QWidget* widget)
{
    const auto [entry, added] = Objects().try_emplace(widget);
    if (added)
        QObject::connect(widget, &QObject::destroyed, [widget] { Objects().erase(widget); });
    return entry->second;
}

const WidgetObjects* FindObjects(const QWidget* widget)
{
    const auto found = Objects().find(widget);
    return found == Objects().end() ? nullptr : &found->second;
}

// Owns the object the layer made with a control; it dies with the widget.
class ControlObjectHolder final : public QObject {
public:
    ControlObjectHolder(QWidget* widget, std::unique_ptr<CWnd> object)
        : QObject(widget), m_object(std::move(object))
    {
    }
    ~ControlObjectHolder() override { m_object->Detach(); }

private:
    std::unique_ptr<CWnd> m_object;
};

CPoint ClientOrigin(const QWidget* widget)
{
    const QPoint origin = widget->isWindow() ? widget->mapToGlobal(QPoint(0, 0)) : widget->pos();
    return {origin.x(), origin.y()};
}

// A dropped-down list is a popup window of its own that takes the focus while it is
// open; on Windows the control keeps the focus.
bool IsOwnPopup(const QWidget* owner, const QWidget* now)
{
    const QWidget* popup = now ? now->window() : nullptr;
    const QWidget* parent = popup ? popup->parentWidget() : nullptr;
    return parent && popup->windowType() == Qt::Popup &&
           (parent == owner || owner->isAncestorOf(parent));
}

void OnFocusOut(QWidget* widget, const QFocusEvent& event)
{
    // A dropped-down list takes the focus only for a moment; Windows keeps it.
    if (event.reason() == Qt::PopupFocusReason)
        return;
    QWidget* now = QApplication::focusWidget();
    CWnd* lost = BoundObjectOf(widget);
    if (!lost) {
        // An inner part of a control (the edit field of a combo box): the control
        // loses the focus only when it leaves the control altogether.
        lost = NearestObjectOf(widget);
        QWidget* control = lost ? lost->GetSafeHwnd() : nullptr;
        if (!control || (now && (now == control || control->isAncestorOf(now))) ||
            IsOwnPopup(control, now))
            return;
    } else if (now == widget || IsOwnPopup(widget, now)) {
        return;
    }
    QPointer<QWidget> control = lost->GetSafeHwnd();
    // Qt passes the focus on when it hides the window that holds it; Windows leaves it
    // there and tells nobody.
    if (!control->isVisible())
        return;
    lost->OnKillFocus(now ? NearestObjectOf(now) : nullptr);
    if (!control || !IsControl(control))
        return;
    if (ControlKindOf(control) == ControlKind::ComboBox)
        NotifyParent(control, WM_COMMAND, CBN_KILLFOCUS);
    else if (ControlKindOf(control) == ControlKind::ListView)
        NotifyParent(control, WM_NOTIFY, NM_KILLFOCUS);
}

class WidgetWatcher final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusOut:
            OnFocusOut(widget, *static_cast<QFocusEvent*>(event));
            break;
        case QEvent::Move:
            if (CWnd* object = BoundObjectOf(widget)) {
                const CPoint origin = ClientOrigin(widget);
                object->OnMove(origin.x, origin.y);
            }
            break;
        case QEvent::Close:
            if (CWnd* object = BoundObjectOf(widget)) {
                // The window decides; Qt must not close it behind the object's back.
                event->ignore();
                object->OnClose();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

WidgetWatcher& Watcher()
{
    // Lives as long as the program: widgets may outlive any owner we could give it.
    static auto* watcher = new WidgetWatcher;
    return *watcher;
}

// Ignored, the wheel's event goes on to the widget's parent.
class WheelToFocusFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void BindWidget(QWidget* widget, CWnd* object)
{
    if (object)
        ObjectsOf(widget).bound = object;
    else if (const auto found = Objects().find(widget); found != Objects().end())
        found->second.bound = nullptr;
}

CWnd* AttachedObjectOf(const QWidget* widget)
{
    const WidgetObjects* objects = FindObjects(widget);
    return objects ? objects->bound : nullptr;
}

CWnd* BoundObjectOf(const QWidget* widget)
{
    const WidgetObjects* objects = widget ? FindObjects(widget) : nullptr;
    if (!objects)
        return nullptr;
    return objects->bound ? objects->bound : objects->adopted;
}

void AdoptControlObject(QWidget* widget, std::unique_ptr<CWnd> object)
{
    object->Attach(widget);
    WidgetObjects& objects = ObjectsOf(widget);
    objects.bound = nullptr;
    objects.adopted = object.get();
    new ControlObjectHolder(widget, std::move(object));
}

namespace {

// The client areas by their windows: every walk over the controls asks for each control.
std::unordered_map<const QWidget*, QWidget*>& ClientAreas()
{
    static auto* areas = new std::unordered_map<const QWidget*, QWidget*>;
    return *areas;
}

} // namespace

QWidget* ClientAreaOf(QWidget* window)
{
    if (!window)
        return nullptr;
    const auto found = ClientAreas().find(window);
    return found == ClientAreas().end() ? window : found->second;
}

void MakeClientArea(QWidget* area)
{
    const QWidget* window = area->parentWidget();
    ClientAreas()[window] = area;
    QObject::connect(area, &QObject::destroyed, [window, area] {
        if (const auto found = ClientAreas().find(window);
            found != ClientAreas().end() && found->second == area)
            ClientAreas().erase(found);
    });
}

CWnd* NearestObjectOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (CWnd* object = BoundObjectOf(widget))
            return object;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

void TagControl(QWidget* widget, const ControlTemplate& control)
{
    // Controls are created in template order: appending keeps that order.
    const QWidget* window = widget->parentWidget();
    Controls()[widget] = ControlInfo{control.id, control.kind, control.style, window};
    WindowControls& controls = Windows()[window];
    controls.ordered.push_back(widget);
    controls.byId.try_emplace(control.id, widget);
    if (control.kind == ControlKind::PushButton)
        PushButtonList().push_back(widget);
    QObject::connect(widget, &QObject::destroyed, [widget] { ForgetControl(widget); });
}

bool IsControl(const QWidget* widget)
{
    return InfoOf(widget) != nullptr;
}

int ControlIdOf(const QWidget* widget)
{
    const ControlInfo* info = InfoOf(widget);
    return info ? info->id : 0;
}

ControlKind ControlKindOf(const QWidget* widget)
{
    const ControlInfo* info = InfoOf(widget);
    return info ? info->kind : ControlKind{};
}

UINT ControlStyleOf(const QWidget* widget)
{
    const ControlInfo* info = InfoOf(widget);
    return info ? info->style : 0;
}

std::vector<QWidget*> ControlsOf(const QWidget* parent)
{
    const auto found = Windows().find(parent);
    return found == Windows().end() ? std::vector<QWidget*>() : found->second.ordered;
}

const std::vector<QWidget*>& PushButtons()
{
    return PushButtonList();
}

std::vector<QWidget*> GroupOf(const QWidget* control)
{
    const std::vector<QWidget*> controls = ControlsOf(control->parentWidget());
    const auto self = std::find(controls.begin(), controls.end(), control);
    if (self == controls.end())
        return {};
    auto first = self;
    while (first != controls.begin() && !(ControlStyleOf(*first) & kGroupStart))
        --first;
    auto last = self + 1;
    while (last != controls.end() && !(ControlStyleOf(*last) & kGroupStart))
        ++last;
    return {first, last};
}

QWidget* ControlOf(const QWidget* window, int id)
{
    const auto found = Windows().find(window);
    if (found == Windows().end())
        return nullptr;
    const auto control = found->second.byId.find(id);
    return control == found->second.byId.end() ? nullptr : control->second;
}

namespace {

NotificationObserver g_notificationObserver = nullptr;

} // namespace

void ObserveNotifications(NotificationObserver observer)
{
    g_notificationObserver = observer;
}

void NotifyParent(QWidget* control, UINT message, UINT code)
{
    if (g_notificationObserver)
        g_notificationObserver(control, code);
    CWnd* parent = BoundObjectOf(control->parentWidget());
    if (!parent)
        return;
    const int id = ControlIdOf(control);
    if (message == WM_NOTIFY) {
        NMHDR header{control, static_cast<UINT_PTR>(id), code};
        LRESULT result = 0;
        parent->OnCmdMsg(WM_NOTIFY, code, id, &header, &result);
    } else {
        parent->OnCmdMsg(WM_COMMAND, code, id, nullptr, nullptr);
    }
}

void WatchWidget(QWidget* widget)
{
    widget->installEventFilter(&Watcher());
}

void UnwatchWidget(QWidget* widget)
{
    widget->removeEventFilter(&Watcher());
}

void KeepWheelToFocus(QWidget* widget)
{
    // Lives as long as the program, as the watcher does.
    static auto* filter = new WheelToFocusFilter;
    if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(filter);
}
