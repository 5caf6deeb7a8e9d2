/*
 * Collects the places every page type claims in the generator's orders, and derives the next free
 * place in each.
 */
#include "support/PageTypePlaces.h"

#include "pagetypes/PageTypeInfo.h"
#include "pagetypes/PageTypeOrders.h"

#include <algorithm>

std::map<std::string, std::vector<int>> PlacesByOrder()
{
    std::map<std::string, std::vector<int>> places;
    auto add = [&places](const std::string& order, int place) {
        // A negative place means the row takes no place in that order, so it is not recorded.
        if (place >= 0)
            places[order].push_back(place);
    };
    for (const PageTypeInfo& info : PageTypeInfos()) {
        add("functions", info.functions.place);
        add("functions", info.functions.secondText);
        add("pragmas", info.pragmas.place);
        add("pragmas", info.pragmas.secondText);
        add("declarations", info.declarations.place);
        add("declarations", info.declarations.secondText);
        add("settings", info.settingsPlace);
        add("validation", info.validationPlace);
    }
    return places;
}

std::string NextFreePlaces()
{
    std::string text;
    for (const auto& [order, taken] : PlacesByOrder())
        text +=
            order + " " + std::to_string(*std::max_element(taken.begin(), taken.end()) + 1) + ", ";
    // The init-block figure is InitBlockCount as it stands, added last.
    return text + "init block " + std::to_string(InitBlockCount());
}
