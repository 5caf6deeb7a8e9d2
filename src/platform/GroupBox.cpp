#include "platform/GroupBox.h"

#include "platform/DialogUnits.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// Dialog units of the caption: its box starts two units in from the left, and the line
// leaves one unit free on each side of the text.
constexpr int kCaptionIndent = 2;
constexpr int kCaptionGap = 1;

struct CaptionMetrics {
    int indent = 0;
    int gap = 0;
    int row = 0;
};

CaptionMetrics CaptionMetricsNow()
{
    CRect units(0, 0, kCaptionIndent, 8);
    MapDialogRect(units);
    CRect gap(0, 0, kCaptionGap, 0);
    MapDialogRect(gap);
    return {units.Width(), gap.Width(), units.Height()};
}

// Qt's own group box puts its title above its frame; this one keeps the QGroupBox type
// (its title, accessibility and mnemonic) and draws itself.
class GroupBoxWidget final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const GroupBoxPlaces places = GroupBoxPlacesOf(this);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        const QRect& line = places.line;
        painter.drawLine(line.left(), line.top(), line.left(), line.bottom());
        painter.drawLine(line.left(), line.bottom(), line.right(), line.bottom());
        painter.drawLine(line.right(), line.top(), line.right(), line.bottom());
        if (places.caption.isEmpty()) {
            painter.drawLine(line.left(), line.top(), line.right(), line.top());
            return;
        }
        painter.drawLine(line.left(), line.top(), places.caption.left() - 1, line.top());
        if (places.caption.right() < line.right())
            painter.drawLine(places.caption.right() + 1, line.top(), line.right(), line.top());
        const int gap = CaptionMetricsNow().gap;
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
            flags |= Qt::TextHideMnemonic;
        painter.setClipRect(places.caption);
        style()->drawItemText(&painter, places.caption.adjusted(gap, 0, -gap, 0), flags, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
};

} // namespace

QWidget* CreateGroupBoxWidget(const QString& text, QWidget* parent)
{
    return new GroupBoxWidget(text, parent);
}

GroupBoxPlaces GroupBoxPlacesOf(const QWidget* box)
{
    const CaptionMetrics metrics = CaptionMetricsNow();
    const QRect rect = box->rect();
    GroupBoxPlaces places;
    places.line = rect.adjusted(0, metrics.row / 2, 0, 0);
    const auto* group = qobject_cast<const QGroupBox*>(box);
    if (!group || group->title().isEmpty())
        return places;
    // A caption longer than the top side may reach the right side, whose line then runs
    // through the gap after its text; it is cut there.
    const int text =
        box->fontMetrics().size(Qt::TextShowMnemonic, group->title()).width() + 2 * metrics.gap;
    const int room = std::max(0, rect.width() - metrics.indent);
    places.caption = QRect(metrics.indent, 0, std::min(text, room), metrics.row);
    return places;
}
