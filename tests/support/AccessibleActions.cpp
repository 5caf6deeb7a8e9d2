/*
 * Drives widgets through Qt's accessibility interfaces rather than through the widgets themselves.
 * An action is run by name on a widget's accessible interface, or on one item of its first child
 * with the List role. ProcessEventsUntil pumps events until a condition holds or two seconds pass.
 * ListeningScreenReader turns accessibility on and installs an application-wide filter for its
 * lifetime. The filter swallows each spontaneous key event and reposts a copy, which arrives
 * through the event loop no longer marked spontaneous.
 */
#include "support/AccessibleActions.h"

#include "driver/TestDriver.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>

namespace {

bool DoAction(QAccessibleInterface* accessible, const QString& action)
{
    // A null interface, no action interface or an unknown action name all give false without
    // running anything.
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

// Takes the keyboard's key events before every other filter of the application and posts
// a copy of each to its target, as the desktop's accessibility bridge does while clients
// listen.
class KeyRelayingBridge final : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        // Only spontaneous key events are taken. The reposted copy is not spontaneous, so the
        // filter lets it through instead of reposting it again.
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
            !event->spontaneous())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QCoreApplication::postEvent(
            target, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                  key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                  key->isAutoRepeat(), key->count()));
        // Returning true swallows the original, so the copy is the only key other filters and the
        // target see.
        return true;
    }
};

} // namespace

bool DoAccessibleAction(QWidget* widget, const QString& action)
{
    return DoAction(QAccessible::queryAccessibleInterface(widget), action);
}

bool DoAccessibleItemAction(QWidget* widget, int item, const QString& action)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // The first child with the List role decides the answer; later children are never looked at.
    for (int i = 0; accessible && i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (child && child->role() == QAccessible::List)
            return item < child->childCount() && DoAction(child->child(item), action);
    }
    return false;
}

std::string AccessibleRoleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window:
        return "frame";
    case QAccessible::Dialog:
        return "dialog";
    case QAccessible::Client:
        return "filler";
    case QAccessible::ComboBox:
        return "combo box";
    case QAccessible::RadioButton:
        return "radio button";
    case QAccessible::PushButton:
        return "push button";
    case QAccessible::Table:
        return "table";
    case QAccessible::Cell:
        return "table cell";
    case QAccessible::List:
        return "list";
    case QAccessible::ListItem:
        return "list item";
    case QAccessible::PageTabList:
        return "page tab list";
    case QAccessible::PageTab:
        return "page tab";
    default:
        // Roles without a name fall back to their number, e.g. "role 42".
        return "role " + std::to_string(int(role));
    }
}

void ProcessEventsUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(2000);
    // Sleeps 5 ms between rounds so work that waits on timers, such as the press animation, can
    // come due.
    while (!done() && !deadline.hasExpired()) {
        TestDriver::ProcessEvents();
        QThread::msleep(5);
    }
    // One more round after the condition holds or time runs out handles what the last step queued.
    TestDriver::ProcessEvents();
}

ListeningScreenReader::ListeningScreenReader() : m_bridge(std::make_unique<KeyRelayingBridge>())
{
    // Accessibility is switched on before the key filter starts relaying.
    QAccessible::setActive(true);
    // The filter installed last runs first.
    QCoreApplication::instance()->installEventFilter(m_bridge.get());
}

ListeningScreenReader::~ListeningScreenReader()
{
    // The filter is removed before accessibility is switched off, the reverse of the constructor.
    QCoreApplication::instance()->removeEventFilter(m_bridge.get());
    QAccessible::setActive(false);
}
