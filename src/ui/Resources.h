#pragma once

#include <QIcon>
#include <QImage>

// The program's pictures, compiled into the program and found by their resource ids:
// 151 the program picture, 156 to 254 the group pictures, 188 the warning sign. Their
// background is exactly black, for ReplaceBitmapColor to turn into the window's colour.
// An id without a picture gives a null image.
QImage LoadBitmapResource(int id);

// The warning sign of the warning dialogs.
constexpr int kWarningSignBitmap = 188;

// The picture as a dialog shows it: its black surroundings in the window's own colour.
QImage LoadDialogBitmap(int id);

// The program icon (icon 128), at every size it is drawn in.
QIcon LoadProgramIcon();
