#pragma once

#include "pages/frame/PageDeclaration.h"

// Radio group n of the analog pages: option texts from column 1, then the register
// texts, the comments and the start flags, one column per option; radios 11 dialog units
// apart, tooltip entry n-1, kept by the settings line.
inline PageControl AnalogGroup(int n, PageRect frame, int options = 2,
                               std::array<int, PageControl::kMaxIds - 2> more = {})
{
    PageControl group =
        Radiobox(n, frame, {frame.x + 6, frame.y + 11, frame.cx - 10, 10}, 11, more);
    group.registerColumn = options + 1;
    group.commentColumn = 2 * options + 1;
    group.enableColumn = 3 * options + 1;
    group.tooltip = n - 1;
    group.saved = Saved::ByState;
    return group;
}

// List n whose row holds `items` items: item k's register text in column k + items, its
// comment in column k + 2 items, the start flag after them; kept by the settings line.
inline PageControl AnalogList(int n, int items, PageRect place, int frameId, PageRect frame)
{
    PageControl list = Combobox(n, place, frameId, frame);
    list.registerColumn = items;
    list.commentColumn = 2 * items;
    list.enableColumn = 3 * items + 1;
    list.saved = Saved::ByState;
    return list;
}
