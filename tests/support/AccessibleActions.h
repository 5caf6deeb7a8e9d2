#pragma once

#include <QString>

#include <functional>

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

// Delivers the queued work until `done` holds or two seconds have passed: an
// accessible press clicks only after a short animation.
void ProcessEventsUntil(const std::function<bool()>& done);
