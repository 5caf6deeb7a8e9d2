#pragma once

#include "pages/frame/PageControls.h"

#include <span>

// What the frame's own source files share and pages never see.

// Interrupt-level panel rows a page keeps: four levels and sixteen sources, each also
// with an entry for "none".
constexpr int kLevelCount = 4;
constexpr int kSourceCount = 16;

inline std::span<const int> IdsOf(const PageControl& control)
{
    return {control.ids.data(), static_cast<std::size_t>(OptionCount(control))};
}
