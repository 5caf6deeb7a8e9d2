#pragma once

#include "platform/DialogTemplate.h"
#include "platform/WinTypes.h"

#include <QRect>

#include <memory>
#include <vector>

class CWnd;
class QWidget;

// What the layer's classes share about their widgets: which object a widget belongs
// to, what the template said about a control, the notifications to the parent and
// the window events that become the framework's messages. Internal to the layer.

// The object bound to the widget (null to unbind).
void BindWidget(QWidget* widget, CWnd* object);
CWnd* AttachedObjectOf(const QWidget* widget);
// The bound object, else the object the layer made with the control.
CWnd* BoundObjectOf(const QWidget* widget);
// The object the layer made with a control; owned by the widget and used while no
// other object is bound.
void AdoptControlObject(QWidget* widget, std::unique_ptr<CWnd> object);
// The object of the widget or of its nearest ancestor within the same window.
CWnd* NearestObjectOf(QWidget* widget);

// Records a control with its template entry in its window's table (id -> control),
// in template order; the entry goes with the widget.
void TagControl(QWidget* widget, const ControlTemplate& control);
bool IsControl(const QWidget* widget);
int ControlIdOf(const QWidget* widget); // 0 when the widget is no control
ControlKind ControlKindOf(const QWidget* widget);
UINT ControlStyleOf(const QWidget* widget);
// The controls among the widget's children, in template order.
std::vector<QWidget*> ControlsOf(const QWidget* parent);
// The push buttons of every window, in the order they were made.
const std::vector<QWidget*>& PushButtons();
// The controls of the control's group, in template order: from the nearest control at or
// before it that starts a group up to the next one that starts another.
std::vector<QWidget*> GroupOf(const QWidget* control);
// The window's control of the id (the first in template order); null when none.
QWidget* ControlOf(const QWidget* window, int id);

// The widget that the program's reads of the control see, and the one its changes go to:
// while a CFocusedFieldHold holds an editable drop-down, its stand-in (made by the first
// change), else the control itself.
QWidget* ProgramViewOf(const QWidget* control);
QWidget* ProgramTargetOf(const QWidget* control);

// A control's own show flag, enabled flag and place.
struct ControlFlags {
    bool hidden = false;
    bool disabled = false;
    QRect geometry;
};
// While a CFocusedFieldHold holds the control, the record of them that the program's reads
// see (null until the first change) and the one its changes go to (made by the first change);
// null when the control is not held: the control's own are meant.
const ControlFlags* HeldFlagsView(const QWidget* control);
ControlFlags* HeldFlagsTarget(const QWidget* control);

// The widget a window's child windows stand in, its client area: the window itself, or
// the child the window made its client area (a tab control's page area, inside its frame).
QWidget* ClientAreaOf(QWidget* window);
// Makes the widget the client area of its parent, which it is a child of already.
void MakeClientArea(QWidget* area);

// Sends a control's notification to the object of its parent window.
void NotifyParent(QWidget* control, UINT message, UINT code);
// Called with each notification before it is sent (the test driver's record); null: none.
using NotificationObserver = void (*)(const QWidget* control, UINT code);
void ObserveNotifications(NotificationObserver observer);

// Turns the widget's focus loss, moves and close requests into OnKillFocus (and
// CBN_KILLFOCUS / NM_KILLFOCUS for combo boxes and list views), OnMove and OnClose.
void WatchWidget(QWidget* widget);
void UnwatchWidget(QWidget* widget);

// The mouse wheel turns the widget's choice (a list's item, a tab control's tab) only while the
// widget has the focus, and never gives it the focus: over it otherwise, the wheel goes on to its
// parents, as on a form a user scrolls.
void KeepWheelToFocus(QWidget* widget);
