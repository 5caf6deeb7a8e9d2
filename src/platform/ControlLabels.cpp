#include "platform/ControlLabels.h"

#include "platform/GroupBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <cstddef>

namespace {

// Where a shown control of the dialog stands, in the dialog's pixels, and the innermost
// shown frame it starts in (an index of the dialog's shown frames, -1 for none).
struct Place {
    QWidget* widget = nullptr;
    QRect rect;
    int frame = -1;
};

bool SharesRow(const QRect& one, const QRect& other)
{
    return one.top() < other.top() + other.height() && other.top() < one.top() + one.height();
}

bool SharesColumn(const QRect& one, const QRect& other)
{
    return one.left() < other.left() + other.width() && other.left() < one.left() + one.width();
}

bool Starts(const QRect& rect, const QRect& frame)
{
    return frame.contains(rect.topLeft());
}

// The shown controls of a dialog at one moment, by what they are to a label.
struct ShownParts {
    std::vector<Place> texts;
    std::vector<Place> frames;
    std::vector<Place> captions; // of the frames with one, each where its frame prints it
    std::vector<Place> inputs;   // every control that takes input, the boxes among them

    // The innermost frame the rectangle starts in; -1 outside every frame.
    int FrameOf(const QRect& rect) const
    {
        int inner = -1;
        for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
            const QRect& frame = frames[std::size_t(i)].rect;
            if (Starts(rect, frame) &&
                (inner < 0 || Starts(frame, frames[std::size_t(inner)].rect)))
                inner = i;
        }
        return inner;
    }

    // Each text's and input's frame, once all frames are known.
    void PlaceInFrames()
    {
        for (std::vector<Place>* parts : {&texts, &inputs}) {
            for (Place& place : *parts)
                place.frame = FrameOf(place.rect);
        }
    }

    // The text on the box's row left of it: the nearest, when no control that takes input
    // stands between them and it stands nearer the box than the control before it on the
    // row, whose unit it would be.
    const Place* TextOnRow(const Place& box) const
    {
        const Place* nearest = nullptr;
        for (const Place& text : texts) {
            if (SharesRow(text.rect, box.rect) && text.rect.left() < box.rect.left() &&
                text.frame == box.frame && (!nearest || text.rect.left() > nearest->rect.left()))
                nearest = &text;
        }
        if (!nearest)
            return nullptr;
        const QRect& text = nearest->rect;
        for (const Place& input : inputs) {
            if (input.widget == box.widget || !SharesRow(input.rect, box.rect) ||
                input.rect.left() >= box.rect.left() || input.frame != box.frame)
                continue;
            if (input.rect.left() > text.left())
                return nullptr;
            const int gapBefore = text.left() - (input.rect.left() + input.rect.width());
            const int gapAfter = box.rect.left() - (text.left() + text.width());
            if (gapBefore >= 0 && gapBefore < gapAfter)
                return nullptr;
        }
        return nearest;
    }

    // The text just above the box, over it and no more than a row of the box's height away,
    // with nothing between them: a text of its frame, or its frame's caption; a text on the
    // row of another control is that one's.
    const Place* TextAbove(const Place& box) const
    {
        const Place* nearest = nullptr;
        const auto consider = [&](const Place& text, bool inFrame) {
            const int bottom = text.rect.top() + text.rect.height();
            if (inFrame && SharesColumn(text.rect, box.rect) && text.rect.top() < box.rect.top() &&
                bottom <= box.rect.top() + box.rect.height() / 2 &&
                box.rect.top() - bottom <= box.rect.height() &&
                (!nearest || text.rect.top() > nearest->rect.top()))
                nearest = &text;
        };
        for (const Place& text : texts)
            consider(text, text.frame == box.frame);
        for (const Place& caption : captions)
            consider(caption, caption.frame == box.frame);
        if (!nearest)
            return nullptr;
        const QRect& text = nearest->rect;
        const auto between = [&](const Place& other) {
            return other.widget != box.widget && other.widget != nearest->widget &&
                   SharesColumn(other.rect, box.rect) && other.rect.top() > text.top() &&
                   other.rect.top() < box.rect.top();
        };
        for (const std::vector<Place>* parts : {&texts, &inputs}) {
            for (const Place& other : *parts) {
                if (between(other))
                    return nullptr;
            }
        }
        for (const Place& input : inputs) {
            if (input.widget != box.widget && SharesRow(input.rect, text) &&
                input.frame == box.frame)
                return nullptr;
        }
        return nearest;
    }

    // The captioned frame the box stands alone in among the controls that take input.
    const Place* FrameAlone(const Place& box) const
    {
        const auto captioned = [&](const Place& caption) { return caption.frame == box.frame; };
        if (box.frame < 0 || std::none_of(captions.begin(), captions.end(), captioned))
            return nullptr;
        const Place& frame = frames[std::size_t(box.frame)];
        for (const Place& input : inputs) {
            if (input.widget != box.widget && Starts(input.rect, frame.rect))
                return nullptr;
        }
        return &frame;
    }

    // What names the box: the text on its row, else the text just above it, else the
    // caption of the frame it stands alone in; never a text of another row.
    QWidget* LabelOf(const Place& box) const
    {
        const Place* label = TextOnRow(box);
        if (!label)
            label = TextAbove(box);
        if (!label)
            label = FrameAlone(box);
        return label ? label->widget : nullptr;
    }
};

// Qt relates a control to its label through a text whose buddy the control is. This text,
// never shown, stands for what labels the box at the moment, a text or a frame's caption
// that masks show, hide and the database rewrites: it is announced by that one's text and
// place as they are when asked. Without a label it has no buddy, and the box no label.
class PlaceLabel final : public QLabel {
public:
    explicit PlaceLabel(QWidget* box) : QLabel(box->parentWidget()), m_box(box) { hide(); }

    QWidget* Box() const { return m_box; }
    QWidget* Source() const { return m_source; }

    void Tie(QWidget* source)
    {
        if (source == m_source && (buddy() != nullptr) == (source != nullptr))
            return;
        m_source = source;
        setBuddy(source ? m_box.data() : nullptr);
    }

private:
    QPointer<QWidget> m_box;
    QPointer<QWidget> m_source;
};

class AccessiblePlaceLabel final : public QAccessibleWidget {
public:
    explicit AccessiblePlaceLabel(PlaceLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QAccessibleInterface* source = Source();
        return t == QAccessible::Name ? (source ? source->text(QAccessible::Name) : QString())
                                      : QAccessibleWidget::text(t);
    }

    // A frame's caption is where the frame prints it.
    QRect rect() const override
    {
        QWidget* source = Label()->Source();
        if (!source)
            return {};
        if (qobject_cast<QLabel*>(source))
            return QRect(source->mapToGlobal(QPoint(0, 0)), source->size());
        const QRect caption = GroupBoxPlacesOf(source).caption;
        return QRect(source->mapToGlobal(caption.topLeft()), caption.size());
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related =
            QAccessibleWidget::relations(match);
        QWidget* box = Label()->buddy();
        if ((match & QAccessible::Labelled) && box)
            related.append({QAccessible::queryAccessibleInterface(box), QAccessible::Labelled});
        return related;
    }

private:
    const PlaceLabel* Label() const { return static_cast<const PlaceLabel*>(widget()); }

    QAccessibleInterface* Source() const
    {
        QWidget* source = Label()->Source();
        return source ? QAccessible::queryAccessibleInterface(source) : nullptr;
    }
};

QAccessibleInterface* AccessibleLabel(const QString&, QObject* object)
{
    auto* label = dynamic_cast<PlaceLabel*>(object);
    return label ? new AccessiblePlaceLabel(label) : nullptr;
}

// The labels of one dialog's lists and value boxes, tied again whenever one of its controls
// is shown, hidden, moved or resized, the dialog shows or a box takes the focus: masks change
// what stands beside a box, and the page writes its texts and captions.
class PlaceTies final : public QObject {
public:
    PlaceTies(QWidget* dialog, const DialogTemplate& dialogTemplate,
              const std::vector<QWidget*>& controls)
        : QObject(dialog)
    {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ControlKind kind = dialogTemplate.controls[i].kind;
            m_controls.push_back({controls[i], kind});
            if (kind == ControlKind::ComboBox)
                m_labels.push_back(new PlaceLabel(controls[i]));
            controls[i]->installEventFilter(this);
        }
        // A control moved while the dialog is hidden tells so only once the dialog shows.
        dialog->installEventFilter(this);
        Retie();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Nothing asks for the labels of a dialog that is not on screen: it ties them when
        // it shows.
        const bool dialog = watched == parent();
        if (!dialog && !static_cast<QWidget*>(parent())->isVisible())
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (dialog)
                Retie();
            break;
        case QEvent::FocusIn: // a screen reader asks for the label of the box it comes to
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Move:
        case QEvent::Resize:
            if (!dialog)
                Retie();
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Control {
        QPointer<QWidget> widget;
        ControlKind kind;
        // A frame's caption as last measured, for the title, size and font it had: measuring
        // costs more than the rest of a tie.
        QString title{};
        QSize size{};
        QFont font{};
        QRect caption{};

        QRect Caption()
        {
            const auto* frame = qobject_cast<const QGroupBox*>(widget.data());
            const QString now = frame ? frame->title() : QString();
            if (now != title || widget->size() != size || widget->font() != font) {
                title = now;
                size = widget->size();
                font = widget->font();
                caption = GroupBoxPlacesOf(widget).caption;
            }
            return caption;
        }
    };

    void Retie()
    {
        ShownParts parts;
        for (Control& control : m_controls) {
            if (!control.widget || control.widget->isHidden())
                continue;
            const Place place = {control.widget, control.widget->geometry()};
            switch (control.kind) {
            case ControlKind::Static:
                if (const auto* text = qobject_cast<const QLabel*>(control.widget.data());
                    text && !text->text().isEmpty())
                    parts.texts.push_back(place);
                break;
            case ControlKind::GroupBox:
                if (const QRect caption = control.Caption(); !caption.isEmpty())
                    parts.captions.push_back({control.widget,
                                              caption.translated(place.rect.topLeft()),
                                              static_cast<int>(parts.frames.size())});
                parts.frames.push_back(place);
                break;
            case ControlKind::Picture:
                break;
            default:
                parts.inputs.push_back(place);
                break;
            }
        }
        parts.PlaceInFrames();
        for (const QPointer<PlaceLabel>& label : m_labels) {
            if (!label)
                continue;
            QWidget* box = label->Box();
            const auto shown =
                std::find_if(parts.inputs.begin(), parts.inputs.end(),
                             [&](const Place& input) { return input.widget == box; });
            label->Tie(shown == parts.inputs.end() ? nullptr : parts.LabelOf(*shown));
        }
    }

    std::vector<Control> m_controls;
    std::vector<QPointer<PlaceLabel>> m_labels; // owned by the dialog
};

} // namespace

void TieLabels(const DialogTemplate& dialog, const std::vector<QWidget*>& controls)
{
    static const bool accessibleLabels = (QAccessible::installFactory(AccessibleLabel), true);
    (void)accessibleLabels;
    if (!controls.empty())
        new PlaceTies(controls.front()->parentWidget(), dialog, controls);
}
