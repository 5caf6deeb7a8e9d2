#include "platform/Static.h"

#include "platform/QtText.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

namespace {

// The property that keeps the text as written, tabs included.
constexpr const char* kTextProperty = "windowText";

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
    label->setProperty(kTextProperty, ToQString(text));
    label->setText(ExpandTabs(ToQString(text), label->fontMetrics()));
}

std::string CStatic::GetLabelText(const QLabel* label)
{
    const QVariant text = label->property(kTextProperty);
    return FromQString(text.isValid() ? text.toString() : label->text());
}
