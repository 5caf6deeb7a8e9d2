#include "platform/WndSupport.h"

#include "platform/Wnd.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

#include <algorithm>

namespace {

constexpr const char* kBoundProperty = "varnettoWnd";
constexpr const char* kDefaultProperty = "varnettoDefaultWnd";
constexpr const char* kIdProperty = "varnettoCtlId";
constexpr const char* kKindProperty = "varnettoCtlKind";
constexpr const char* kStyleProperty = "varnettoCtlStyle";
constexpr const char* kIndexProperty = "varnettoCtlIndex";

CWnd* PointerProperty(const QWidget* widget, const char* name)
{
    return static_cast<CWnd*>(widget->property(name).value<void*>());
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
        if (!control || (now && (now == control || control->isAncestorOf(now))))
            return;
    } else if (now == widget) {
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

} // namespace

void BindWidget(QWidget* widget, CWnd* object)
{
    widget->setProperty(kBoundProperty, QVariant::fromValue(static_cast<void*>(object)));
}

CWnd* AttachedObjectOf(const QWidget* widget)
{
    return PointerProperty(widget, kBoundProperty);
}

CWnd* BoundObjectOf(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (CWnd* bound = PointerProperty(widget, kBoundProperty))
        return bound;
    return PointerProperty(widget, kDefaultProperty);
}

void AdoptControlObject(QWidget* widget, std::unique_ptr<CWnd> object)
{
    object->Attach(widget);
    BindWidget(widget, nullptr);
    widget->setProperty(kDefaultProperty, QVariant::fromValue(static_cast<void*>(object.get())));
    new ControlObjectHolder(widget, std::move(object));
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

void TagControl(QWidget* widget, const ControlTemplate& control, int index)
{
    widget->setProperty(kIdProperty, control.id);
    widget->setProperty(kKindProperty, static_cast<int>(control.kind));
    widget->setProperty(kStyleProperty, control.style);
    widget->setProperty(kIndexProperty, index);
}

bool IsControl(const QWidget* widget)
{
    return widget->property(kIndexProperty).isValid();
}

int ControlIdOf(const QWidget* widget)
{
    return widget->property(kIdProperty).toInt();
}

ControlKind ControlKindOf(const QWidget* widget)
{
    return static_cast<ControlKind>(widget->property(kKindProperty).toInt());
}

UINT ControlStyleOf(const QWidget* widget)
{
    return widget->property(kStyleProperty).toUInt();
}

std::vector<QWidget*> ControlsOf(const QWidget* parent)
{
    std::vector<QWidget*> controls;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && IsControl(widget))
            controls.push_back(widget);
    }
    // Raising and lowering reorders the children; the template order stays.
    std::sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(kIndexProperty).toInt() < b->property(kIndexProperty).toInt();
    });
    return controls;
}

void NotifyParent(QWidget* control, UINT message, UINT code)
{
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
