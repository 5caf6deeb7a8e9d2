#pragma once

#include "pages/frame/PageDeclaration.h"

// Declaration pieces the serial pages share.

// The second SCI page (26 fields) and the SCI1 page (10) both write "SCI1:"; a lone such
// line is the SCI page's from 26 fields on.
constexpr std::size_t kSciFieldsUnderSci1Tag = 26;

// Two-way group n: option k's register text in cell 3+k, its comment in 5+k, the start
// flags in 7; tooltip and active entry n-1; saved by its radios' states.
constexpr PageControl TwoWayGroup(int n, PageRect frame, PageRect firstRadio, int dy)
{
    return RegisterGroup(Radiobox(n, frame, firstRadio, dy), n - 1, n - 1);
}

// Where one box of a UART's bit-rate line stands: the box, its label above it, its unit
// beside it.
struct UartRateBoxPlace {
    PageRect box;
    int labelId = 0;
    PageRect label;
    int unitId = 0;
    PageRect unit;
};

// One of the two boxes of a UART's bit-rate line ("ComboEditbox_1"): the time box, which
// shows the line's caption on the frame `frame`, or the rate box. Each shows its label and
// unit of the line's texts and takes its character of cell 9 as its start flag; their code
// rule gives its text twice; the settings line keeps their texts.
constexpr PageControl UartRateBox(bool time, PageRect frame, const UartRateBoxPlace& place,
                                  int tooltip, int activeEntry, ValueCompute compute)
{
    PageControl box;
    box.kind = PageControlKind::ValueBox;
    box.number = 1;
    if (time) {
        box.frameId = 1285;
        box.frame = frame;
    }
    box.ids = {time ? 1223 : 1302};
    box.rects = {place.box};
    box.extraIds = {place.labelId, place.unitId};
    box.extraRects = {place.label, place.unit};
    box.extrasBefore = 1;
    box.firstExtraText = time ? 0 : 2;
    box.enableColumn = 9;
    box.enableFlag = time ? 0 : 1;
    box.tooltip = tooltip;
    box.activeEntry = activeEntry;
    box.boxRule = BoxRule::FirstTextTwice;
    box.saved = Saved::ByText;
    box.saveRank = 2;
    box.compute = compute;
    return box;
}

// A UART's transmit-buffer box ("ComboEditbox_2", box 1305) in its frame 1290 with its
// unit beside it: cell 5 its start flag, two registers listed, its code rule's first text
// while enabled, its text kept by the settings line.
constexpr PageControl UartBufferBox(PageRect frame, PageRect place, int unitId, PageRect unit,
                                    int tooltip, int activeEntry, ValueCompute compute)
{
    PageControl box = UnitBox(2, 1290, frame, 1305, place, unitId, unit, compute);
    box.enableColumn = 5;
    box.tooltip = tooltip;
    box.activeEntry = activeEntry;
    box.activeCount = 2;
    box.boxRule = BoxRule::FirstText;
    box.saved = Saved::ByText;
    box.saveRank = 2;
    return box;
}
