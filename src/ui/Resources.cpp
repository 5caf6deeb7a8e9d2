#include "ui/Resources.h"

#include "platform/Bitmap.h"

#include <QApplication>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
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

namespace {

// Read as the format the name gives: a reader left to detect it loads every image
// plug-in to ask it first, which costs more than reading the picture. The bitmaps are
// BMP, read without decompressing; the icons PNG, for their transparency.
QImage ReadPicture(const QString& name, const char* format)
{
    InitResources();
    QImageReader reader(QStringLiteral(":/pictures/") + name, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage LoadBitmapResource(int id)
{
    return ReadPicture(QStringLiteral("bitmap%1.bmp").arg(id), "bmp");
}

QIcon LoadProgramIcon()
{
    QIcon icon;
    for (int size : {32, 64})
        icon.addPixmap(
            QPixmap::fromImage(ReadPicture(QStringLiteral("icon128-%1.png").arg(size), "png")));
    return icon;
}

QImage LoadDialogBitmap(int id)
{
    const QRgb buttonFace = QApplication::palette().color(QPalette::Active, QPalette::Window).rgb();
    return ReplaceBitmapColor(LoadBitmapResource(id), qRgb(0, 0, 0), buttonFace);
}
