#pragma once

#include "pagetypes/PageTypeInfo.h"

#include <span>

// Every page type of the peripheral list, once; the clock types have no row.
std::span<const SelectionRule> SelectionRules();
// The row of the type; null for the clock types.
const SelectionRule* FindSelectionRule(PageType type);
