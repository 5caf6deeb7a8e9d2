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
