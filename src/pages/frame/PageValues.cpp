#include "pages/frame/PageValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kLimitTolerance = 1e-9;

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool Below(double value, double limit)
{
    return value < limit - kLimitTolerance * std::max(std::fabs(limit), std::fabs(value));
}

} // namespace

std::string PageValues::Cell(int column) const
{
    return column >= 0 && column < static_cast<int>(row.size()) ? row[column] : std::string();
}

std::string PageValues::Of(const std::string& key) const
{
    const auto value = controls.find(key);
    return value == controls.end() ? std::string() : value->second;
}

std::optional<double> BoxNumber(const std::string& text)
{
    const std::string value = Trimmed(text);
    if (value.empty())
        return std::nullopt;
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (end != value.c_str() + value.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string RangeMarker(double value, double minimum, double maximum)
{
    if (Below(value, minimum))
        return "INVALID_MIN";
    if (Below(maximum, value))
        return "INVALID_MAX";
    return {};
}

std::string ValueStatement(const std::string& name, const std::string& text, double minimum,
                           double maximum)
{
    const std::optional<double> number = BoxNumber(text);
    if (!number)
        return name + "=NULL";
    const std::string marker = RangeMarker(*number, minimum, maximum);
    return name + "=" + (marker.empty() ? Trimmed(text) : marker);
}
