#pragma once

#include <QAccessible>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QObject;
class QWidget;

// Operating controls as assistive technology does: through Qt's accessibility
// interface, never through the widgets themselves.

// Runs the named action of the widget's accessible interface; false when it offers
// no such action.
bool DoAccessibleAction(QWidget* widget, const QString& action);

// Runs the named action of item `item` of the widget's accessible list (the items of
// a drop-down list are the children of its list); false when there is no such item
// or action.
bool DoAccessibleItemAction(QWidget* widget, int item, const QString& action);

// The role as a screen reader names it ("frame", "push button", ...).
std::string AccessibleRoleName(QAccessible::Role role);

// Delivers the queued work until `done` holds or two seconds have passed: an
// accessible press clicks only after a short animation.
void ProcessEventsUntil(const std::function<bool()>& done);

// While one lives, the program runs as under a screen reader that listens for the
// desktop's accessibility events: Qt's accessibility is active, and every key the
// keyboard types reaches the program as the desktop's accessibility bridge then hands it
// on: the bridge holds the key's event, asks the listening clients, and delivers a copy
// of it afterwards through the event loop, no longer marked as the keyboard's own.
class ListeningScreenReader {
public:
    ListeningScreenReader();
    ~ListeningScreenReader();
    ListeningScreenReader(const ListeningScreenReader&) = delete;
    ListeningScreenReader& operator=(const ListeningScreenReader&) = delete;

private:
    std::unique_ptr<QObject> m_bridge;
};
