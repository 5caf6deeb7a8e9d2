#include "pages/frame/PageValues.h"

std::string PageValues::Cell(int column) const
{
    return Row()[column];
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
