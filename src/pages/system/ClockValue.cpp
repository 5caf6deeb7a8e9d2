/*
 * Reads clock numbers out of a clock page's parameter slots and reports which clock-source radio
 * is checked. GetClockValue passes the page's slots to FindClockValue, which parses the first
 * matching line with ClockNumber.
 */
#include "pages/system/ClockValue.h"

#include "app/Helpers.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Text.h"

#include <cmath>

namespace {

constexpr int kClockSources[] = {1008, 1009, 1016, 1020};

} // namespace

std::optional<double> ClockNumber(const std::string& text)
{
    const double value = ParseDouble(text);
    if (!std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

std::optional<double> FindClockValue(std::span<const std::string> lines, std::string_view name)
{
    for (const std::string& line : lines) {
        // An empty name matches no line. The first line that matches ends the search even when its
        // value is no clock, so later lines are never tried.
        if (name.empty() || !StartsWithNoCase(line, name))
            continue;
        const std::size_t equals = line.find('=');
        return ClockNumber(equals == std::string::npos ? std::string() : line.substr(equals + 1));
    }
    return std::nullopt;
}

std::optional<double> GetClockValue(const CPeripheralPage* clockPage, std::string_view name)
{
    if (!clockPage)
        return std::nullopt;
    return FindClockValue(clockPage->m_paramLines, name);
}

int GetCheckedClockSource(const CPeripheralPage* clockPage)
{
    // Without a window the radios cannot be queried, so the result is 0.
    if (!clockPage || !clockPage->GetSafeHwnd())
        return 0;
    for (int id : kClockSources)
        if (clockPage->GetDlgItem(id) && clockPage->IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    return 0;
}
