#include "platform/Static.h"

#include "platform/QtText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>

namespace {

// The property that keeps the text as written, tabs included.
constexpr const char* kTextProperty = "windowText";
// Set on statics whose runs of blanks are shown as line breaks.
constexpr const char* kBreakProperty = "breakAtBlankRuns";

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

int CStatic::GetTextHeight(int width) const
{
    const auto* label = qobject_cast<const QLabel*>(GetSafeHwnd());
    return label ? label->heightForWidth(width) : 0;
}
QWidget* CStatic::CreateControl(const ControlTemplate& control, QWidget* parent)
{
    auto* label = new QLabel(parent);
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
