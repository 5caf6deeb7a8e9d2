#pragma once

#include <QImage>
#include <QRgb>

// A 32-bit copy of the picture in which every pixel of exactly the colour `from`
// has the colour `to`; the source stays as it was. A null picture gives a null one.
// The dialogs use it to let the black of their pictures take the window's colour.
QImage ReplaceBitmapColor(const QImage& bitmap, QRgb from, QRgb to);
