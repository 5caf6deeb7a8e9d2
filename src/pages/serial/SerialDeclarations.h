#pragma once

#include "pages/frame/PageDeclaration.h"

// Declaration pieces the serial pages share.

// Two-way group n: option k's register text in cell 3+k, its comment in 5+k, the start
// flags in 7; tooltip and active entry n-1; saved by its radios' states.
constexpr PageControl TwoWayGroup(int n, PageRect frame, PageRect firstRadio, int dy)
{
    PageControl group = Radiobox(n, frame, firstRadio, dy);
    group.registerColumn = 3;
    group.commentColumn = 5;
    group.enableColumn = 7;
    group.tooltip = n - 1;
    group.activeEntry = n - 1;
    group.saved = Saved::ByState;
    return group;
}

// Value box n in its frame with its unit static beside it, computed by `compute`.
constexpr PageControl UnitBox(int n, int frameId, PageRect frame, int boxId, PageRect place,
                              int unitId, PageRect unit, ValueCompute compute)
{
    PageControl box;
    box.kind = PageControlKind::ValueBox;
    box.number = n;
    box.frameId = frameId;
    box.frame = frame;
    box.ids = {boxId};
    box.rects = {place};
    box.extraIds = {unitId};
    box.extraRects = {unit};
    box.compute = compute;
    return box;
}
