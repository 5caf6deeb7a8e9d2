/*
 * Turns a group's 1-based configuration names and type literals into peripheral-list positions,
 * leaving out the "clock" configuration, and gives each position the index of the page object that
 * shows it. FindClockConfiguration serves the selection page; BindPages serves the set-up page.
 */
#include "ui/main/PageBinding.h"

#include "platform/Text.h"

bool IsClockConfigurationName(const std::string& name)
{
    return EqualsNoCase(name, "clock");
}

int FindClockConfiguration(std::span<const std::string> names)
{
    // Index 0 is unused; the scan stops at the first empty name.
    for (size_t c = 1; c < names.size() && !names[c].empty(); ++c) {
        if (IsClockConfigurationName(names[c]))
            return static_cast<int>(c);
    }
    return 0;
}

const PagePosition* PageBindings::At(int position) const
{
    if (position < 0 || size_t(position) >= positions.size())
        return nullptr;
    return &positions[size_t(position)];
}

PageBindings BindPages(std::span<const std::string> names, std::span<const std::string> types)
{
    PageBindings bindings;
    std::map<PageType, int> listedOfType;
    // Also capped at kMaxConfigurations, so later names are never listed.
    for (size_t c = 1; c < names.size() && c <= size_t(kMaxConfigurations) && !names[c].empty();
         ++c) {
        if (IsClockConfigurationName(names[c]))
            continue;
        PagePosition position;
        position.configuration = static_cast<int>(c);
        position.type = c < types.size() ? PageTypeOfLiteral(types[c]) : std::nullopt;
        if (position.type) {
            const PageType type = *position.type;
            const int count = PageObjectCount(type);
            // k counts earlier listed configurations of this type. With two objects, the third
            // such configuration gets k = 2 and keeps instance -1; with one object every such
            // configuration shares instance 0.
            const int k = listedOfType[type]++;
            if (count == 1)
                position.instance = 0;
            else if (k < count)
                position.instance = k;
        }
        bindings.positions.push_back(position);
    }
    return bindings;
}

PageBindings BindPages(const SeriesRecord& record)
{
    return BindPages(record.szConfiguration, record.szResourceId);
}
