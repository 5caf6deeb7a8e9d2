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
