#include "support/AccessibleActions.h"

#include "platform/TestDriver.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>

namespace {

bool DoAction(QAccessibleInterface* accessible, const QString& action)
{
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

} // namespace

bool DoAccessibleAction(QWidget* widget, const QString& action)
{
    return DoAction(QAccessible::queryAccessibleInterface(widget), action);
}

bool DoAccessibleItemAction(QWidget* widget, int item, const QString& action)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; accessible && i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (child && child->role() == QAccessible::List)
            return item < child->childCount() && DoAction(child->child(item), action);
    }
    return false;
}

void ProcessEventsUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(2000);
    while (!done() && !deadline.hasExpired()) {
        TestDriver::ProcessEvents();
        QThread::msleep(5);
    }
    TestDriver::ProcessEvents();
}
