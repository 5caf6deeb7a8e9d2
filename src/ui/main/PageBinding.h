#pragma once

#include "app/PageTypes.h"
#include "app/VarnettoApp.h"
#include "pagetypes/PageTypeInfo.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The configuration named "clock" (any case) belongs to the MCU selection page and has
// no place in the peripheral list.
bool IsClockConfigurationName(const std::string& name);

// The first configuration named "clock" of the 1-based names (index 0 unused), up to
// the first empty name; 0 when there is none.
int FindClockConfiguration(std::span<const std::string> names);

// One position of the peripheral list (and the tab of the same index).
struct PagePosition {
    int configuration = 0;        // 1 to 64
    std::optional<PageType> type; // none when the literal names no page type
    // Which object of the type's class shows it, from 0; -1 when it has no page object
    // (a type without a class here, or more configurations than objects).
    int instance = -1;
    bool operator==(const PagePosition&) const = default;
};

// The list positions of a group and their page objects, for one run of the set-up page.
struct PageBindings {
    std::vector<PagePosition> positions;
    // The entry of a position, null outside the list.
    const PagePosition* At(int position) const;
};

// Position p shows the (p+1)-th configuration not named "clock"; its object is the k-th
// of its type's class, k counting the earlier listed configurations of that type. A
// second configuration of a single-object type shares its one object. names[c] and
// types[c] for c = 1 to 64 (index 0 unused); the list ends at the first empty name.
PageBindings BindPages(std::span<const std::string> names, std::span<const std::string> types);
PageBindings BindPages(const SeriesRecord& record);
