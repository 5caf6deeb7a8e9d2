#pragma once

#include "platform/Dialog.h"

#include <vector>

// A page's dialog template as its layout table gives it: first the dialog's width and
// height, then each control's id, x, y, width and height, in template order.
using Places = std::vector<std::vector<int>>;

inline Places TemplatePlaces(const CDialog& page)
{
    Places places;
    const DialogTemplate* dialog = page.GetTemplate();
    if (!dialog)
        return places;
    places.push_back({dialog->cx, dialog->cy});
    for (const ControlTemplate& control : dialog->controls)
        places.push_back({control.id, control.x, control.y, control.cx, control.cy});
    return places;
}
