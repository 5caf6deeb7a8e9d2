/*
 * Checks a page's shown controls by where they stand on screen. ShownControls collects every
 * control that is not hidden, with its id, kind and global rectangle, and each public check starts
 * from that list, so its results follow the page as it is at the call. Labels come from each box's
 * accessible Label relations. SourceOf matches a label to a shown text or frame caption by name,
 * preferring one printed exactly at the label's place. MisplacedLabels then judges where that
 * source stands against the box, and OverlappingControls reports intersecting pairs, except a
 * control inside a frame or a box beside its own label.
 */
#include "support/ControlPlaces.h"

#include "platform/GroupBox.h"
#include "platform/Wnd.h"
#include "platform/WndSupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QWidget>

#include <optional>

namespace {

// A shown control of the page and its place, in the screen's pixels as assistive
// technology gives places.
struct Shown {
    const QWidget* widget = nullptr;
    int id = 0;
    ControlKind kind = ControlKind::Static;
    // The widget's top-left mapped to the screen, with the widget's own size.
    QRect rect;

    // Texts, pictures and frames only show things. Every other kind counts as input, which decides
    // whether a frame is shared in MisplacementOf.
    bool TakesInput() const
    {
        return kind != ControlKind::Static && kind != ControlKind::Picture &&
               kind != ControlKind::GroupBox;
    }
    // Lists and value boxes are both ComboBox here, so this one kind selects every box the checks
    // look at.
    bool IsBox() const { return kind == ControlKind::ComboBox; }
};

// Empty when the page has no window. The order is that of ControlsOf, which OverlappingControls
// keeps in its pairs.
std::vector<Shown> ShownControls(const CWnd& page)
{
    std::vector<Shown> shown;
    const QWidget* window = page.GetSafeHwnd();
    if (!window)
        return shown;
    for (const QWidget* control : ControlsOf(window)) {
        if (!control->isHidden())
            shown.push_back({control, ControlIdOf(control), ControlKindOf(control),
                             QRect(control->mapToGlobal(QPoint(0, 0)), control->size())});
    }
    return shown;
}

// The first shown control with the id; nullopt when it is hidden or absent.
std::optional<Shown> ShownControl(const CWnd& page, int id)
{
    for (const Shown& control : ShownControls(page)) {
        if (control.id == id)
            return control;
    }
    return std::nullopt;
}

// An empty name when there is no interface, so such a label is reported as one without text.
std::string NameOf(QAccessibleInterface* accessible)
{
    return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
}

std::string NameOf(const QWidget* widget)
{
    // The cast is needed because queryAccessibleInterface takes a non-const object.
    return NameOf(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget)));
}

// None when the box has no accessible interface.
std::vector<QAccessibleInterface*> LabelsOf(const QWidget* box)
{
    std::vector<QAccessibleInterface*> labels;
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(box));
    if (accessible) {
        for (const auto& label : accessible->relations(QAccessible::Label))
            labels.push_back(label.first);
    }
    return labels;
}

// Where a control prints the text that would label a box: a frame its caption.
QRect TextPlaceOf(const Shown& control)
{
    if (control.kind != ControlKind::GroupBox)
        return control.rect;
    // The caption is relative to the frame, so it is shifted by the frame's screen corner: a
    // caption at (8,0) in a frame at (100,200) gives (108,200).
    const QRect caption = GroupBoxPlacesOf(control.widget).caption;
    return caption.translated(control.rect.topLeft());
}

// The shown text or frame of the page that a label stands for: the one of its name at its
// place, else one of its name.
std::optional<Shown> SourceOf(QAccessibleInterface* label, const std::vector<Shown>& shown)
{
    // Only texts and frames can be sources. An exact place match wins at once; otherwise the first
    // one of that name in page order is kept.
    const std::string name = NameOf(label);
    std::optional<Shown> byName;
    for (const Shown& control : shown) {
        if ((control.kind != ControlKind::Static && control.kind != ControlKind::GroupBox) ||
            NameOf(control.widget) != name)
            continue;
        if (TextPlaceOf(control) == label->rect())
            return control;
        if (!byName)
            byName = control;
    }
    return byName;
}

bool SharesRow(const QRect& one, const QRect& other)
{
    // The vertical spans overlap, ends excluded: top 10 with height 20 covers 10 to 29, so a rect
    // starting at 30 shares no row with it.
    return one.top() < other.top() + other.height() && other.top() < one.top() + one.height();
}

bool SharesColumn(const QRect& one, const QRect& other)
{
    return one.left() < other.left() + other.width() && other.left() < one.left() + one.width();
}

bool JustAbove(const QRect& text, const QRect& box)
{
    // A box at top 100 with height 20 accepts text that ends between 80 and 110, shares a column
    // with it and starts above 100.
    const int bottom = text.top() + text.height();
    return SharesColumn(text, box) && text.top() < box.top() &&
           bottom <= box.top() + box.height() / 2 && box.top() - bottom <= box.height();
}

// What is wrong with the text or frame that labels the box; "" when nothing is.
std::string MisplacementOf(const Shown& box, const Shown& label, const std::vector<Shown>& shown)
{
    // A caption counts only for a box whose top-left lies in the frame. When the caption is not
    // just above the box, the frame must hold no other input control.
    if (label.kind == ControlKind::GroupBox) {
        if (!label.rect.contains(box.rect.topLeft()))
            return "the caption of a frame it does not stand in";
        if (JustAbove(TextPlaceOf(label), box.rect))
            return {};
        for (const Shown& other : shown) {
            if (other.TakesInput() && other.id != box.id &&
                label.rect.contains(other.rect.topLeft()))
                return "the caption of a frame it shares with " + std::to_string(other.id);
        }
        return {};
    }
    // On the same row the text must begin left of the box; on another row it must be just above.
    if (SharesRow(label.rect, box.rect))
        return label.rect.left() < box.rect.left() ? std::string() : "a text right of it";
    return JustAbove(label.rect, box.rect) ? std::string() : "a text of another row";
}

} // namespace

std::string AccessibleLabelOf(const CWnd& page, int id)
{
    const std::optional<Shown> box = ShownControl(page, id);
    std::string names;
    if (!box)
        return names;
    // The names follow the relation order. The result is also empty for a hidden or absent
    // control.
    for (QAccessibleInterface* label : LabelsOf(box->widget))
        names += (names.empty() ? "" : " and ") + NameOf(label);
    return names;
}

std::vector<int> ShownBoxes(const CWnd& page)
{
    std::vector<int> boxes;
    for (const Shown& control : ShownControls(page)) {
        if (control.IsBox())
            boxes.push_back(control.id);
    }
    return boxes;
}

std::vector<std::string> MisplacedLabels(const CWnd& page)
{
    std::vector<std::string> misplaced;
    const std::vector<Shown> shown = ShownControls(page);
    for (const Shown& box : shown) {
        if (!box.IsBox())
            continue;
        const std::vector<QAccessibleInterface*> labels = LabelsOf(box.widget);
        const auto fault = [&](const std::string& what) {
            misplaced.push_back(std::to_string(box.id) + ": " + what);
        };
        // Two or more labels are reported without judging any of them; a box with none is not
        // reported.
        if (labels.size() > 1) {
            fault(std::to_string(labels.size()) + " labels");
            continue;
        }
        if (labels.empty())
            continue;
        const std::string name = NameOf(labels.front());
        const std::optional<Shown> source = SourceOf(labels.front(), shown);
        if (name.empty())
            fault("a label without text");
        else if (!source)
            fault("\"" + name + "\", which no shown text or frame of the page prints");
        else if (const std::string wrong = MisplacementOf(box, *source, shown); !wrong.empty())
            fault("\"" + name + "\", " + wrong + " (" + std::to_string(source->id) + ")");
    }
    return misplaced;
}

std::vector<std::string> OverlappingControls(const CWnd& page)
{
    std::vector<std::string> overlapping;
    const std::vector<Shown> shown = ShownControls(page);
    // Two frames with equal rectangles still count as overlapping.
    const auto framedBy = [](const Shown& control, const Shown& frame) {
        return frame.kind == ControlKind::GroupBox && frame.rect.contains(control.rect) &&
               control.rect != frame.rect;
    };
    // The text must be the very widget that one of the box's labels resolves to through SourceOf.
    const auto labelledBy = [&](const Shown& box, const Shown& text) {
        if (!box.IsBox())
            return false;
        for (QAccessibleInterface* label : LabelsOf(box.widget)) {
            const std::optional<Shown> source = SourceOf(label, shown);
            if (source && source->widget == text.widget)
                return true;
        }
        return false;
    };
    // Each pair is taken once, the earlier control first.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& one = shown[i];
            const Shown& other = shown[j];
            if (!one.rect.intersects(other.rect) || framedBy(one, other) || framedBy(other, one) ||
                labelledBy(one, other) || labelledBy(other, one))
                continue;
            overlapping.push_back(std::to_string(one.id) + " / " + std::to_string(other.id));
        }
    }
    return overlapping;
}
