#include "pages/frame/PageValues.h"

std::string PageValues::Cell(int column) const
{
    return column >= 0 && column < static_cast<int>(row.size()) ? row[column] : std::string();
}

std::string PageValues::Of(const std::string& key) const
{
    const auto value = controls.find(key);
    return value == controls.end() ? std::string() : value->second;
}
