/*
 * Read-only accessors over a PageValues snapshot. A missing key gives "", false or an empty row,
 * and uses find, so no map entry is ever added.
 */
#include "pages/frame/PageValues.h"

std::string PageValues::Cell(int column) const
{
    return Row()[column];
}

bool PageValues::Flag(const std::string& name) const
{
    const auto flag = flags.find(name);
    return flag != flags.end() && flag->second != 0;
}

std::string PageValues::Of(const std::string& key) const
{
    const auto value = controls.find(key);
    return value == controls.end() ? std::string() : value->second;
}

DefinitionRow PageValues::RowOf(const std::string& key) const
{
    static const std::vector<std::string> kNoRow;
    const auto cells = boxRows.find(key);
    return DefinitionRow(cells == boxRows.end() ? kNoRow : cells->second);
}
