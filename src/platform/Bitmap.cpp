/*
 * Converts a copy to ARGB32 and swaps matching pixels row by row.
 */
#include "platform/Bitmap.h"

QImage ReplaceBitmapColor(const QImage& bitmap, QRgb from, QRgb to)
{
    if (bitmap.isNull())
        return {};
    QImage copy = bitmap.convertToFormat(QImage::Format_ARGB32);
    if (copy.isNull())
        return {};
    for (int y = 0; y < copy.height(); ++y) {
        // In ARGB32 each pixel is one QRgb with its alpha included, so a pixel matches only when
        // its alpha is the same too.
        auto* row = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x)
            if (row[x] == from)
                row[x] = to;
    }
    return copy;
}
