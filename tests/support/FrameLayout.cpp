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

// The page's shown frames and its other shown controls, in the page's order.
struct PageParts {
    std::vector<const QGroupBox*> frames;
    std::vector<const QWidget*> controls;
};

PageParts PartsOf(const CWnd& page)
{
    PageParts parts;
    const QWidget* window = page.GetSafeHwnd();
    if (!window)
        return parts;
    for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden())
            continue;
        if (const auto* frame = qobject_cast<const QGroupBox*>(child))
            parts.frames.push_back(frame);
        else
            parts.controls.push_back(child);
    }
    return parts;
}

} // namespace

std::vector<std::string> ControlsCutByFrames(const CWnd& page)
{
    std::vector<std::string> cut;
    const PageParts parts = PartsOf(page);
    for (const QGroupBox* frame : parts.frames) {
        const QRect inside = InsideOf(*frame);
        for (const QWidget* control : parts.controls) {
            if (frame->geometry().intersects(control->geometry()) &&
                !inside.contains(control->geometry()))
                cut.push_back(frame->title().toStdString() + ": " +
                              std::to_string(ControlIdOf(control)));
        }
    }
    return cut;
}

std::vector<std::string> OverlappingFrames(const CWnd& page)
{
    std::vector<std::string> overlapping;
    const PageParts parts = PartsOf(page);
    for (std::size_t i = 0; i < parts.frames.size(); ++i) {
        const QRect first = parts.frames[i]->geometry();
        for (std::size_t j = i + 1; j < parts.frames.size(); ++j) {
            const QRect second = parts.frames[j]->geometry();
            if (first.intersects(second) && !first.contains(second) && !second.contains(first))
                overlapping.push_back(parts.frames[i]->title().toStdString() + " / " +
                                      parts.frames[j]->title().toStdString());
        }
    }
    return overlapping;
}
