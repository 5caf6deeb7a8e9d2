#pragma once

#include "definitions/BuilderTable.h"

#include <array>

// The word shapes most builder tables are made of.

// Radio groups first to last: caption, `texts` button texts, then the default lines.
constexpr ControlWord Radios(int first, int last, std::array<DefaultLine, 8> defaults = {{{0, 3}}},
                             int texts = 2)
{
    return {.kind = PageControlKind::RadioGroup,
            .first = first,
            .last = last,
            .firstText = 1,
            .textCount = texts,
            .defaults = defaults};
}

// `count` item pieces from `first` on, appended to item list `list`.
constexpr ItemSource Appended(int first, int count, int list)
{
    return {.first = first, .count = count, .list = list};
}

// The pieces take the list's first entries; a second line replaces them.
constexpr ItemSource ByPosition(int first, int count, int list, ItemStore store = ItemStore::Run)
{
    return {
        .first = first, .count = count, .list = list, .hold = ItemHold::ByPosition, .store = store};
}

// List n: caption, its items, the item mask where a piece holds one.
constexpr ControlWord ListLine(int n, ItemSource items, std::array<DefaultLine, 8> defaults,
                               int maskPiece = -1)
{
    return {.kind = PageControlKind::List,
            .first = n,
            .last = n,
            .items = items,
            .maskPiece = maskPiece,
            .defaults = defaults};
}

// Value box n: caption, `texts` further texts, the preset piece into item list `list`.
constexpr ControlWord ValueBoxLine(int n, int texts, int presetPiece, int list,
                                   std::array<DefaultLine, 8> defaults = {{{0, 2}}})
{
    return {.kind = PageControlKind::ValueBox,
            .first = n,
            .last = n,
            .firstText = texts > 0 ? 1 : -1,
            .textCount = texts,
            .presets = {{{.piece = presetPiece, .list = list}}},
            .defaults = defaults};
}

// List n: caption, items 1 to `count` into its own item list n, the item mask where a piece
// holds one.
constexpr ControlWord OwnItemsList(int n, int count, std::array<DefaultLine, 8> defaults,
                                   int maskPiece = -1)
{
    return ListLine(n, Appended(1, count, n), defaults, maskPiece);
}

// Check-box group n: its caption, then the texts of `count` boxes from box `firstBox` on.
constexpr ControlWord CheckBoxes(int n, int firstBox, int count,
                                 std::array<DefaultLine, 8> defaults)
{
    return {.kind = PageControlKind::CheckBox,
            .first = n,
            .last = n,
            .firstText = 1,
            .textCount = count,
            .firstBox = firstBox,
            .defaults = defaults};
}
