#pragma once

#include "platform/Dialog.h"

#include <algorithm>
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

// The template places of the controls that the expected places name, sorted like them.
inline Places PlacesOf(const CDialog& page, const Places& expected)
{
    Places places = TemplatePlaces(page);
    std::erase_if(places, [&](const std::vector<int>& place) {
        return place.size() != 5 ||
               std::none_of(expected.begin(), expected.end(),
                            [&](const std::vector<int>& other) { return other[0] == place[0]; });
    });
    std::sort(places.begin(), places.end());
    return places;
}
