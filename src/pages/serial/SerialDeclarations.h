#pragma once

#include "pages/frame/PageDeclaration.h"

// Declaration pieces the serial pages share.

// Two-way group n: option k's register text in cell 3+k, its comment in 5+k, the start
// flags in 7; tooltip and active entry n-1; saved by its radios' states.
constexpr PageControl TwoWayGroup(int n, PageRect frame, PageRect firstRadio, int dy)
{
    return RegisterGroup(Radiobox(n, frame, firstRadio, dy), n - 1, n - 1);
}
