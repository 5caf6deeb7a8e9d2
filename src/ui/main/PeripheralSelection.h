#pragma once

#include "app/PageTypes.h"

#include <span>

class CBuilderOwner;
class CPeripheralPage;

// What a selection in the set-up page's peripheral list does for each page type: the
// builder that makes the page on its first selection in a run, and what follows a
// selection. Adding a page type's builder is one entry here.

using PageBuilderFunction = void (*)(CPeripheralPage& page, int configuration,
                                     CBuilderOwner& owner);

struct SelectionRule {
    PageType type;
    // Null while the type's page cannot be built yet: its positions show no page.
    PageBuilderFunction build = nullptr;
    // A re-selection refreshes the parameter list once more after showing the page.
    bool secondRefresh = false;
    // The page's head handler runs after the interrupt-level panel is filled, so that
    // masks and register texts follow the restored controls.
    bool refreshPage = false;
    // The clock-synchronous serial page uses the panel whatever its panel lines say, and
    // a re-selection first runs its list-1 handler (given with its page).
    bool panelOnSelect = false;
    void (*beforeReselect)(CPeripheralPage& page) = nullptr;
};

// Every page type of the peripheral list, once; the clock types have no row.
std::span<const SelectionRule> SelectionRules();
// The row of the type; null for the clock types.
const SelectionRule* FindSelectionRule(PageType type);
