#pragma once

#include "pages/analog/GridLayout.h"

// The controls the comparator pages share, each in its grid cell.

// Group n: the mode group (1) checks its first radio at the start, the others none; groups
// 2 on apply their checked radio only while it is enabled and write from columns 3 and 5.
constexpr PageControl ComparatorGroup(int n, int cell, int tooltip, bool inRules,
                                      PageHandler handler = nullptr)
{
    PageControl group = GridRadiobox(n, cell);
    group.tooltip = tooltip;
    group.inRules = inRules;
    group.saved = Saved::ByState;
    group.handler = handler;
    if (n >= 2) {
        group.defaultOption = -1;
        group.apply = RadioApply::WhileEnabled;
        group.registerColumn = 3;
        group.commentColumn = 5;
        group.activeEntry = n - 2;
    }
    return group;
}

// List n with its active entry.
constexpr PageControl ComparatorList(int n, int cell, int tooltip, int activeEntry,
                                     PageHandler handler)
{
    PageControl list = GridCombobox(n, cell);
    list.tooltip = tooltip;
    list.activeEntry = activeEntry;
    list.inRules = false;
    list.saved = Saved::ByState;
    list.handler = handler;
    return list;
}

// Box 1 (1041) or 2 (1198) of the "Checkbox_1" block (frame 1202), whose caption stands
// for both boxes: both take the block's two active entries while either is enabled.
constexpr PageControl ComparatorCheckbox(int number, int cell, int tooltip, int activeEntry,
                                         PageHandler handler)
{
    PageControl box = GridCheckbox(number, number == 1 ? 1041 : 1198, 1202, cell, number - 1);
    box.groupCaption = 1;
    box.tooltip = tooltip;
    box.activeEntry = activeEntry;
    box.activeCount = 2;
    box.saved = Saved::ByState;
    box.handler = handler;
    return box;
}
