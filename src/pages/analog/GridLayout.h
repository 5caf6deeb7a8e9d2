#pragma once

#include "pages/frame/PageDeclaration.h"

// The layout of the analog pages made of two-option groups, lists and check-box blocks:
// equal cells, four to a row, in declaration order.

inline constexpr int kGridColumns = 4;
inline constexpr int kGridCellWidth = 82;
// Five rows fit the set-up page's tab area.
inline constexpr int kGridCellHeight = 32;
// From one radio or check box line of a cell to the next.
inline constexpr int kGridLinePitch = 11;
inline constexpr int kGridGap = 2;
inline constexpr int kGridMargin = 4;

// The page width and height that hold `cells` cells.
constexpr int GridWidth()
{
    return 2 * kGridMargin + kGridColumns * (kGridCellWidth + kGridGap) - kGridGap;
}
constexpr int GridHeight(int cells)
{
    const int rows = (cells + kGridColumns - 1) / kGridColumns;
    return 2 * kGridMargin + rows * (kGridCellHeight + kGridGap) - kGridGap;
}

// Cell `cell` (from 0), `span` cells wide.
constexpr PageRect GridCell(int cell, int span = 1)
{
    return {kGridMargin + (cell % kGridColumns) * (kGridCellWidth + kGridGap),
            kGridMargin + (cell / kGridColumns) * (kGridCellHeight + kGridGap),
            span * kGridCellWidth + (span - 1) * kGridGap, kGridCellHeight};
}

// "Radiobox_n" in its cell: the group box and its two radios, one above the other.
constexpr PageControl GridRadiobox(int n, int cell)
{
    const PageRect frame = GridCell(cell);
    return Radiobox(n, frame, {frame.x + 5, frame.y + 10, frame.cx - 8, 10}, kGridLinePitch);
}

// The group boxes that show the captions of lists 1 to 7.
inline constexpr int kGridListFrames[] = {0, 1168, 1183, 1209, 1320, 1322, 1158, 1450};

// "Combobox_n" in its cell, under its caption's group box.
constexpr PageControl GridCombobox(int n, int cell)
{
    const PageRect frame = GridCell(cell);
    return Combobox(n, {frame.x + 5, frame.y + 14, frame.cx - 10, 70}, kGridListFrames[n], frame);
}

// Check box `number` of a block: the first names the block's frame, in its cell.
constexpr PageControl GridCheckbox(int number, int id, int frameId, int cell, int line)
{
    const PageRect frame = GridCell(cell);
    PageControl box;
    box.kind = PageControlKind::CheckBox;
    box.number = number;
    if (line == 0) {
        box.frameId = frameId;
        box.frame = frame;
    }
    box.ids = {id};
    box.rects = {PageRect{frame.x + 5, frame.y + 10 + kGridLinePitch * line, frame.cx - 8, 10}};
    return box;
}
