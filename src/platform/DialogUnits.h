#pragma once

#include "platform/Rect.h"

// The one rule that turns dialog units into pixels, for the whole program. The base
// units come from the dialog font (the application font): baseX is the average width
// of "A".."Z" and "a".."z" rounded to a whole pixel, baseY the font height. Then
// px_x = dlu_x * baseX / 4 and px_y = dlu_y * baseY / 8, rounded half away from zero.
CSize GetDialogBaseUnits();

// Maps the rectangle from dialog units to pixels in place.
void MapDialogRect(CRect& rect);
void MapDialogRect(CRect& rect, CSize baseUnits);
