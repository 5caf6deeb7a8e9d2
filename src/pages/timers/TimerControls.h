#pragma once

#include "pages/frame/PageDeclaration.h"

#include <cstddef>

// The control shapes the classic timer pages share.

// Radio group 1, which writes no register: its start flags in column 7, its options' masks
// in the columns the page's handler reads.
constexpr PageControl HeadRadios(PageRect frame, PageRect firstRadio, int dy, PageHandler handler)
{
    PageControl group = Radiobox(1, frame, firstRadio, dy);
    group.enableColumn = 7;
    group.tooltip = 0;
    group.saved = Saved::ByState;
    group.handler = handler;
    return group;
}

// The radios of a group whose buttons differ in width or height: each its own size.
struct RadioSize {
    int cx;
    int cy;
};
template <std::size_t N>
constexpr PageControl SizedRadios(PageControl group, const RadioSize (&sizes)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        group.rects[i].cx = sizes[i].cx;
        group.rects[i].cy = sizes[i].cy;
    }
    return group;
}

// Radio group n whose options write the register texts of columns 3 and 4 with the
// comments of 5 and 6, each only while its radio is enabled; start flags in column 7.
constexpr PageControl RegisterRadios(int n, PageRect frame, PageRect firstRadio, int dy,
                                     int tooltip, int activeEntry, PageHandler handler = nullptr)
{
    PageControl group =
        RegisterGroup(Radiobox(n, frame, firstRadio, dy), tooltip, activeEntry, handler);
    group.apply = RadioApply::WhileEnabled;
    return group;
}

// List n in its frame: item k's register text in column k + registerColumn, its comment
// in k + commentColumn, the start flag in enableColumn.
constexpr PageControl TimerList(int n, PageRect place, int frameId, PageRect frame,
                                int registerColumn, int commentColumn, int enableColumn,
                                int tooltip, int activeEntry, PageHandler handler = nullptr)
{
    PageControl list = Combobox(n, place, frameId, frame);
    list.registerColumn = registerColumn;
    list.commentColumn = commentColumn;
    list.enableColumn = enableColumn;
    list.tooltip = tooltip;
    list.activeEntry = activeEntry;
    list.saved = Saved::ByState;
    list.handler = handler;
    return list;
}

// Value box n: its list `id` in frame `frameId`, a unit static right of it where `unitId`
// is set, saved by its selection; its code rule gives its first text while it is enabled.
constexpr PageControl TimerValueBox(int n, int id, PageRect place, int frameId, PageRect frame,
                                    int unitId, PageRect unit, int enableColumn, int tooltip,
                                    int activeEntry, ValueCompute compute)
{
    PageControl box = UnitBox(n, frameId, frame, id, place, unitId, unit, compute);
    box.enableColumn = enableColumn;
    box.tooltip = tooltip;
    box.activeEntry = activeEntry;
    box.saved = Saved::ByState;
    box.boxRule = BoxRule::FirstText;
    box.listOnly = true;
    return box;
}
