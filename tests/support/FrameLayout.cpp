/*
 * Checks how a dialog page lays out its group-box frames against its other controls, and returns
 * each problem as a readable entry, so a test expects an empty list. PartsOf splits the page's
 * shown direct children into frames and other controls. DrawingOf turns a frame's line and
 * caption, taken from GroupBoxPlacesOf, into a region in the page's pixels, and the checks compare
 * these regions and rectangles pair by pair. Distances given in dialog units become pixels through
 * MapDialogRect before any comparison. FramesAtTheTabBorder also renders the enclosing tab control
 * to find where its border ends.
 */
#include "support/FrameLayout.h"

#include "platform/DialogUnits.h"
#include "platform/GroupBox.h"
#include "platform/Wnd.h"
#include "platform/WndSupport.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QTabBar>

namespace {

// What the frame draws, in its parent's pixels: its one-pixel line and its caption's box.
QRegion DrawingOf(const QGroupBox& frame)
{
    const GroupBoxPlaces places = GroupBoxPlacesOf(&frame);
    // The line is a one-pixel ring: the rectangle less the same rectangle shrunk by one on each
    // side. A control wholly inside the frame therefore does not meet it. For example,
    // (0,0)-(99,49) less (1,1)-(98,48) leaves only the outer edge pixels.
    const QRegion line = QRegion(places.line) - QRegion(places.line.adjusted(1, 1, -1, -1));
    // The places are in the frame's own coordinates; moving them by frame.pos() puts them in the
    // page's, where the controls' geometries are.
    return (line + QRegion(places.caption)).translated(frame.pos());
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
    // Only direct children count, so controls nested inside a frame or another widget are not
    // checked.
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
        const QRegion drawing = DrawingOf(*frame);
        for (const QWidget* control : parts.controls) {
            // The drawing and geometry() are both in the page's coordinates. Each hit adds one
            // entry, so a control cut by two frames is listed twice.
            if (drawing.intersects(control->geometry()))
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
    // Each unordered pair is tested once, because j starts past i.
    for (std::size_t i = 0; i < parts.frames.size(); ++i) {
        const QRegion first = DrawingOf(*parts.frames[i]);
        for (std::size_t j = i + 1; j < parts.frames.size(); ++j) {
            if (first.intersects(DrawingOf(*parts.frames[j])))
                overlapping.push_back(parts.frames[i]->title().toStdString() + " / " +
                                      parts.frames[j]->title().toStdString());
        }
    }
    return overlapping;
}

namespace {

// The tab control the page is shown in: the nearest ancestor with tabs of its own.
const QWidget* TabControlOf(const QWidget* page)
{
    for (const QWidget* widget = page; widget && !widget->isWindow();
         widget = widget->parentWidget()) {
        // A widget counts as the tab control when it owns a QTabBar directly. The search stops at
        // the top-level window, so a page not shown in tabs gives null.
        if (widget->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
            return widget;
    }
    return nullptr;
}

// The first column inside the left side of the border the tab control draws, measured on
// its own drawing (without its pages) along the middle of its height: the first pixel
// that has the colour the middle of the area inside shows.
int InsideTheTabBorder(const QWidget& tab)
{
    QImage drawing(tab.size(), QImage::Format_ARGB32);
    drawing.fill(Qt::transparent);
    // Only the window background is drawn, not the children, so the pages do not cover the border
    // being measured.
    const_cast<QWidget&>(tab).render(&drawing, QPoint(), QRegion(tab.rect()),
                                     QWidget::DrawWindowBackground);
    // The row sampled is a third of the way down. The reference colour is the pixel at the middle
    // column of that row.
    const int row = tab.height() / 3;
    const QRgb inside = drawing.pixel(tab.width() / 2, row);
    int x = 0;
    // The scan stops at half the width, so a border that never reaches the inside colour gives
    // width/2. For example, with width 400 and a 3-pixel border, pixel 3 is the first match and 3
    // is returned.
    while (x < tab.width() / 2 && drawing.pixel(x, row) != inside)
        ++x;
    return x;
}

} // namespace

std::vector<std::string> FramesAtTheTabBorder(const CWnd& page)
{
    // The margin is two dialog units across; the mapped rectangle's width is that margin in
    // pixels.
    CRect margin(0, 0, 2, 0);
    MapDialogRect(margin);
    std::vector<std::string> near;
    const QWidget* tab = TabControlOf(page.GetSafeHwnd());
    if (!tab)
        return {"(no tab control)"};
    const int inside = InsideTheTabBorder(*tab);
    for (const QGroupBox* frame : PartsOf(page).frames) {
        // The frame's left line is mapped into the tab control's coordinates, so it compares with
        // the column found in its drawing. For example, with inside 4, margin 3 and the line at 6:
        // 6 - 4 = 2 < 3, so the frame is reported.
        const int line = frame->mapTo(tab, GroupBoxPlacesOf(frame).line.topLeft()).x();
        if (line - inside < margin.Width())
            near.push_back(frame->title().toStdString());
    }
    return near;
}

std::vector<std::string> CaptionsMeetingAControlAbove(const CWnd& page)
{
    struct Caption {
        std::string text;
        QRect box;
        const QWidget* owner;
    };
    std::vector<Caption> captions;
    const PageParts parts = PartsOf(page);
    for (const QGroupBox* frame : parts.frames) {
        // The caption is moved into page coordinates. A frame with an empty caption box is
        // skipped.
        const QRect box = GroupBoxPlacesOf(frame).caption.translated(frame->pos());
        if (!box.isEmpty())
            captions.push_back({frame->title().toStdString(), box, frame});
    }
    for (const QWidget* control : parts.controls) {
        // Statics with text count as captions too. Each keeps its owner so it is never compared
        // with its own widget.
        if (const auto* label = qobject_cast<const QLabel*>(control);
            label && !label->text().isEmpty())
            captions.push_back({label->text().toStdString(), label->geometry(), label});
    }
    std::vector<std::string> meeting;
    for (const Caption& caption : captions) {
        for (const QWidget* control : parts.controls) {
            // Only controls whose top lies above the caption's top are taken; one starting at or
            // below it does not count as above.
            if (control != caption.owner && control->y() < caption.box.top() &&
                control->geometry().intersects(caption.box))
                meeting.push_back(caption.text + " / " + std::to_string(ControlIdOf(control)));
        }
    }
    return meeting;
}

std::vector<std::string> FramesCuttingTheirCaption(const CWnd& page)
{
    // The caption's text starts one unit into its box.
    CRect gap(0, 0, 1, 0);
    MapDialogRect(gap);
    std::vector<std::string> cutting;
    for (const QGroupBox* frame : PartsOf(page).frames) {
        const GroupBoxPlaces places = GroupBoxPlacesOf(frame);
        // The width is measured with mnemonic handling, so an '&' in the title is not counted as
        // drawn text.
        const int text = frame->fontMetrics().size(Qt::TextShowMnemonic, frame->title()).width();
        // For example, caption left 10, gap 2 and text 80 reach 92, past a line right of 90, so
        // the frame is reported.
        if (!places.caption.isEmpty() &&
            places.caption.left() + gap.Width() + text > places.line.right())
            cutting.push_back(frame->title().toStdString());
    }
    return cutting;
}

std::vector<std::string> CaptionsCrowdingALineAbove(const CWnd& page)
{
    CRect unit(0, 0, 0, 1);
    MapDialogRect(unit);
    std::vector<std::string> crowding;
    const PageParts parts = PartsOf(page);
    for (const QGroupBox* lower : parts.frames) {
        const QRect caption = GroupBoxPlacesOf(lower).caption.translated(lower->pos());
        if (caption.isEmpty())
            continue;
        for (const QGroupBox* upper : parts.frames) {
            const QRect line = GroupBoxPlacesOf(upper).line.translated(upper->pos());
            // These are the pixel rows between the upper line's bottom and the caption's top; the
            // -1 is there because bottom() is inclusive. For example, a line bottom of 40 and a
            // caption top of 42 leave 1.
            const int clear = caption.top() - line.bottom() - 1;
            // A negative clear means the caption is on or above the line, so it is excluded. The
            // horizontal overlap test keeps only frames standing over the caption, not beside it.
            if (upper != lower && clear >= 0 && clear <= unit.Height() &&
                line.left() <= caption.right() && caption.left() <= line.right())
                crowding.push_back(upper->title().toStdString() + " / " +
                                   lower->title().toStdString());
        }
    }
    return crowding;
}
