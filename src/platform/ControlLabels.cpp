#include "platform/ControlLabels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <cstddef>
#include <optional>

namespace {

// The templates put a list's or value box's label, a text, just before it, on its left or
// above it. (A text before it elsewhere, such as the unit after the box before, is none.)
bool LabelsNext(const ControlTemplate& text, const ControlTemplate& box)
{
    const bool sameRow = text.y < box.y + box.cy && box.y < text.y + text.cy;
    const bool sameColumn = text.x < box.x + box.cx && box.x < text.x + text.cx;
    return text.kind == ControlKind::Static && box.kind == ControlKind::ComboBox &&
           ((sameRow && text.x + text.cx <= box.x) || (sameColumn && text.y + text.cy <= box.y));
}

// Whether the control starts inside the frame: a list's height in the template includes
// its dropped-down part, which leaves the frame.
bool StartsIn(const ControlTemplate& control, const ControlTemplate& frame)
{
    return frame.x <= control.x && control.x < frame.x + frame.cx && frame.y <= control.y &&
           control.y < frame.y + frame.cy;
}

bool TakesInput(ControlKind kind)
{
    return kind != ControlKind::Static && kind != ControlKind::Picture &&
           kind != ControlKind::GroupBox;
}

// The frame the box stands alone in: the innermost group box around it, when no other
// control that takes input starts inside that one, and no text there stands before the box.
std::optional<std::size_t> FrameAround(const DialogTemplate& dialog, std::size_t box)
{
    const std::vector<ControlTemplate>& controls = dialog.controls;
    std::optional<std::size_t> frame;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind == ControlKind::GroupBox && StartsIn(controls[box], controls[i]) &&
            (!frame || StartsIn(controls[i], controls[*frame])))
            frame = i;
    }
    if (!frame)
        return std::nullopt;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const bool sharesFrame =
            TakesInput(controls[i].kind) || LabelsNext(controls[i], controls[box]);
        if (i != box && sharesFrame && StartsIn(controls[i], controls[*frame]))
            return std::nullopt;
    }
    return frame;
}

// Qt relates a control to its label through a text whose buddy the control is. This text,
// never shown, stands for a frame's caption, which the database sets and may change: it is
// announced by the caption the frame has when it is asked.
class FrameCaption final : public QLabel {
public:
    FrameCaption(QGroupBox* frame, QWidget* box) : QLabel(box->parentWidget()), m_frame(frame)
    {
        setBuddy(box);
        hide();
    }

    QString Caption() const
    {
        QAccessibleInterface* frame =
            m_frame ? QAccessible::queryAccessibleInterface(m_frame) : nullptr;
        return frame ? frame->text(QAccessible::Name) : QString();
    }

private:
    QPointer<QGroupBox> m_frame;
};

class AccessibleFrameCaption final : public QAccessibleWidget {
public:
    explicit AccessibleFrameCaption(FrameCaption* caption)
        : QAccessibleWidget(caption, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const FrameCaption*>(widget())->Caption()
                                      : QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related =
            QAccessibleWidget::relations(match);
        QWidget* box = static_cast<const FrameCaption*>(widget())->buddy();
        if ((match & QAccessible::Labelled) && box)
            related.append({QAccessible::queryAccessibleInterface(box), QAccessible::Labelled});
        return related;
    }
};

QAccessibleInterface* AccessibleCaption(const QString&, QObject* object)
{
    auto* caption = dynamic_cast<FrameCaption*>(object);
    return caption ? new AccessibleFrameCaption(caption) : nullptr;
}

} // namespace

void TieLabels(const DialogTemplate& dialog, const std::vector<QWidget*>& controls)
{
    static const bool accessibleCaptions = (QAccessible::installFactory(AccessibleCaption), true);
    (void)accessibleCaptions;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (dialog.controls[i].kind != ControlKind::ComboBox)
            continue;
        auto* label = i > 0 ? qobject_cast<QLabel*>(controls[i - 1]) : nullptr;
        if (label && LabelsNext(dialog.controls[i - 1], dialog.controls[i])) {
            label->setBuddy(controls[i]);
        } else if (const std::optional<std::size_t> frame = FrameAround(dialog, i)) {
            if (auto* box = qobject_cast<QGroupBox*>(controls[*frame]))
                new FrameCaption(box, controls[i]);
        }
    }
}
