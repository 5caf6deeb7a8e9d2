#include "platform/Static.h"

#include "platform/QtText.h"

#include <QLabel>
#include <QPixmap>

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
        label->setText(ToQString(control.text));
    }
    return label;
}
