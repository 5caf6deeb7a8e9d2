/*
 * Merges expected register rows for the Timer R page tests: changed rows replace rows with the
 * same key or are appended, then rows with dropped keys are removed.
 */
#include "pages/timers_r/TimerRPageFixture.h"

#include "app/Helpers.h"

#include <algorithm>

Rows ChangedRows(Rows rows, const Rows& changed, const Texts& dropped)
{
    const auto keyOf = [](const Texts& row) { return GetKeyPart(row.at(0)); };
    for (const Texts& row : changed) {
        const auto same = std::find_if(rows.begin(), rows.end(),
                                       [&](const Texts& old) { return keyOf(old) == keyOf(row); });
        if (same == rows.end())
            rows.push_back(row);
        else
            *same = row;
    }
    // Dropping runs after merging, so a key that is both changed and dropped ends up absent.
    std::erase_if(rows, [&](const Texts& row) {
        return std::find(dropped.begin(), dropped.end(), keyOf(row)) != dropped.end();
    });
    return rows;
}
