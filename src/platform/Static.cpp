#include "platform/Static.h"

#include "platform/QtText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextLayout>

#include <cmath>

namespace {

// The property that keeps the text as written, tabs included.
constexpr const char* kTextProperty = "windowText";
// Set on statics whose runs of blanks are shown as line breaks.
constexpr const char* kBreakProperty = "breakAtBlankRuns";
// Set on statics that break a word longer than their line where it reaches the line's end.
constexpr const char* kBreakWordsProperty = "breakLongWords";

QString BreakAtBlankRuns(const QString& text)
{
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    return QString(text).replace(blankRun, QStringLiteral("\n"));
}

QString ExpandTabs(const QString& text, const QFontMetrics& metrics)
{
    const int stop = 8 * metrics.averageCharWidth();
    if (stop <= 0 || !text.contains(QLatin1Char('\t')))
        return text;
    QString shown;
    QString line;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            shown += line + c;
            line.clear();
        } else if (c == QLatin1Char('\t')) {
            const int target = (metrics.horizontalAdvance(line) / stop + 1) * stop;
            do
                line += QLatin1Char(' ');
            while (metrics.horizontalAdvance(line) < target);
        } else {
            line += c;
        }
    }
    return shown + line;
}

// A static's window. Qt wraps a text at blanks only and cuts a longer word (a folder's
// path); a static that breaks long words lays its text out itself.
class StaticLabel final : public QLabel {
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override
    {
        if (!BreaksLongWords())
            return QLabel::heightForWidth(width);
        const QMargins margins = contentsMargins();
        QTextLayout layout;
        const qreal height = LayOut(layout, width - margins.left() - margins.right());
        return static_cast<int>(std::ceil(height)) + margins.top() + margins.bottom();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!BreaksLongWords()) {
            QLabel::paintEvent(event);
            return;
        }
        const QRect box = contentsRect();
        QTextLayout layout;
        LayOut(layout, box.width());
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, box.topLeft());
    }

private:
    bool BreaksLongWords() const { return property(kBreakWordsProperty).toBool(); }

    // Lines `width` wide, broken where a line may break (a blank, after a slash) and, in a
    // word longer than a line, where the line ends; gives their height.
    qreal LayOut(QTextLayout& layout, int width) const
    {
        layout.setText(QString(text()).replace(QLatin1Char('\n'), QChar::LineSeparator));
        layout.setFont(font());
        QTextOption option(alignment());
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        return height;
    }
};

} // namespace

void CStatic::SetBitmap(const QImage& image)
{
    if (auto* label = qobject_cast<QLabel*>(GetSafeHwnd())) {
        label->setPixmap(QPixmap::fromImage(image));
        label->resize(image.size());
    }
}

QImage CStatic::GetBitmap() const
{
    const auto* label = qobject_cast<const QLabel*>(GetSafeHwnd());
    return label ? label->pixmap().toImage() : QImage();
}

void CStatic::BreakLinesAtBlankRuns()
{
    if (auto* label = qobject_cast<QLabel*>(GetSafeHwnd())) {
        label->setProperty(kBreakProperty, true);
        SetLabelText(label, GetLabelText(label));
    }
}

void CStatic::BreakLongWords()
{
    if (QLabel* label = qobject_cast<QLabel*>(GetSafeHwnd())) {
        label->setProperty(kBreakWordsProperty, true);
        label->updateGeometry();
        label->update();
    }
}

int CStatic::GetTextHeight(int width) const
{
    const auto* label = qobject_cast<const QLabel*>(GetSafeHwnd());
    return label ? label->heightForWidth(width) : 0;
}
QWidget* CStatic::CreateControl(const ControlTemplate& control, QWidget* parent)
{
    auto* label = new StaticLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (control.kind == ControlKind::Static) {
        // Texts are shown as written: no markup, long lines wrap as on Windows.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        SetLabelText(label, control.text);
    }
    return label;
}

void CStatic::SetLabelText(QLabel* label, const std::string& text)
{
    const QString written = ToQString(text);
    label->setProperty(kTextProperty, written);
    const bool breaks = label->property(kBreakProperty).toBool();
    label->setText(ExpandTabs(breaks ? BreakAtBlankRuns(written) : written, label->fontMetrics()));
}

std::string CStatic::GetLabelText(const QLabel* label)
{
    const QVariant text = label->property(kTextProperty);
    return FromQString(text.isValid() ? text.toString() : label->text());
}
