#include "ui/Resources.h"

#include "platform/Bitmap.h"

#include <QApplication>
#include <QPalette>
#include <QString>

// Outside any namespace, as Q_INIT_RESOURCE requires. The pictures live in a static
// library: without this reference the linker drops them from the program.
static void InitResources()
{
    static const bool initialised = [] {
        Q_INIT_RESOURCE(Varnetto);
        return true;
    }();
    (void)initialised;
}

QImage LoadBitmapResource(int id)
{
    InitResources();
    return QImage(QStringLiteral(":/pictures/bitmap%1.png").arg(id));
}

QIcon LoadProgramIcon()
{
    InitResources();
    QIcon icon;
    for (int size : {32, 64})
        icon.addFile(QStringLiteral(":/pictures/icon128-%1.png").arg(size), QSize(size, size));
    return icon;
}

QImage LoadDialogBitmap(int id)
{
    const QRgb buttonFace = QApplication::palette().color(QPalette::Active, QPalette::Window).rgb();
    return ReplaceBitmapColor(LoadBitmapResource(id), qRgb(0, 0, 0), buttonFace);
}
