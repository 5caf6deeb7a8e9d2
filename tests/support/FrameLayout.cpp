#include "support/FrameLayout.h"

#include "platform/Wnd.h"
#include "platform/WndSupport.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {

// Inside the line the frame draws: below its title, within its other three sides.
QRect InsideOf(const QGroupBox& frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    QRect inside = frame.rect().adjusted(1, 0, -1, -1);
    inside.setTop(title.bottom() + 1);
    return inside.translated(frame.pos());
}

} // namespace

std::vector<std::string> ControlsCutByFrames(const CWnd& page)
{
    std::vector<std::string> cut;
    const QWidget* window = page.GetSafeHwnd();
    if (!window)
        return cut;
    const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* child : children) {
        const auto* frame = qobject_cast<const QGroupBox*>(child);
        if (!frame || frame->isHidden())
            continue;
        const QRect inside = InsideOf(*frame);
        for (const QWidget* control : children) {
            if (control->isHidden() || qobject_cast<const QGroupBox*>(control) ||
                !frame->geometry().contains(control->geometry().center()))
                continue;
            if (!inside.contains(control->geometry()))
                cut.push_back(frame->title().toStdString() + ": " +
                              std::to_string(ControlIdOf(control)));
        }
    }
    return cut;
}
