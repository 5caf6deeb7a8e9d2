#include "platform/ModalRun.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

struct OwnerBlock {
    const BlockOwnerDuringRun* run;
    QPointer<QWidget> owner;
    QPointer<QWidget> dialog;
};

// Innermost run last.
std::vector<OwnerBlock>& OwnerBlocks()
{
    static std::vector<OwnerBlock> blocks;
    return blocks;
}

// The windows Qt blocks for a modal window of its own, as it tells them.
std::unordered_set<const QWidget*>& QtBlockedWindows()
{
    static std::unordered_set<const QWidget*> windows;
    return windows;
}

// The modal dialog that blocks the window, innermost run first; null when none does.
QWidget* BlockerOf(const QWidget* window)
{
    const std::vector<OwnerBlock>& blocks = OwnerBlocks();
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        if (block->owner == window)
            return block->dialog;
    }
    return nullptr;
}

bool IsBlockedByRun(const QWidget* window)
{
    const std::vector<OwnerBlock>& blocks = OwnerBlocks();
    return std::any_of(blocks.begin(), blocks.end(),
                       [window](const OwnerBlock& block) { return block.owner == window; });
}

bool IsUserInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    case QEvent::Close:
        // From the window system: the close box, the window menu, its close key.
        return event.spontaneous();
    default:
        return false;
    }
}

class ModalInputFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::WindowBlocked:
            if (widget->isWindow() && QtBlockedWindows().insert(widget).second)
                QObject::connect(widget, &QObject::destroyed,
                                 [widget] { QtBlockedWindows().erase(widget); });
            return false;
        case QEvent::WindowUnblocked:
            QtBlockedWindows().erase(widget);
            return false;
        case QEvent::WindowActivate:
            // As on Windows, activating a disabled owner brings its modal dialog forward.
            // (The window system hands the activation on later, outside this event.)
            if (QWidget* blocker = widget->isWindow() ? BlockerOf(widget) : nullptr;
                blocker && blocker->isVisible())
                blocker->activateWindow();
            return false;
        default:
            break;
        }
        if (!IsUserInput(*event) || !IsBlockedByRun(widget->window()))
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void InstallModalInputFilter()
{
    // The application owns the filter, so both end together.
    static QPointer<ModalInputFilter> filter;
    QCoreApplication* application = QCoreApplication::instance();
    if (filter || !application)
        return;
    filter = new ModalInputFilter;
    filter->setParent(application);
    application->installEventFilter(filter);
}

BlockOwnerDuringRun::BlockOwnerDuringRun(QWidget* dialog)
{
    InstallModalInputFilter();
    QWidget* parent = dialog ? dialog->parentWidget() : nullptr;
    OwnerBlocks().push_back({this, parent ? parent->window() : nullptr, dialog});
}

BlockOwnerDuringRun::~BlockOwnerDuringRun()
{
    // Runs whose windows are gone block nothing either.
    std::erase_if(OwnerBlocks(),
                  [this](const OwnerBlock& block) { return block.run == this || !block.owner; });
}

bool IsBlockedByModalWindow(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    return window && (IsBlockedByRun(window) || QtBlockedWindows().count(window) > 0);
}
