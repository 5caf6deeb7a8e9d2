#include "pages/frame/ClockValue.h"

#include "app/Helpers.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/frame/ValueRules.h"

#include <algorithm>
#include <cmath>

double g_mainClockHz = 0.0;
double g_subClockHz = 0.0;

namespace {

constexpr int kClockSources[] = {kClockSourceDivided, kClockSourceDirect, kClockSourceThird,
                                 kClockSourcePll};

} // namespace

std::optional<double> ClockNumber(const std::string& text)
{
    const double value = ParseDouble(text);
    if (!IsUsableFactor(value))
        return std::nullopt;
    return value;
}

std::optional<double> FindClockValue(std::span<const std::string> lines, std::string_view name)
{
    const std::optional<std::string> value = FindLineValue(lines, name);
    return value ? ClockNumber(*value) : std::nullopt;
}

std::optional<double> GetClockValue(const CPeripheralPage* clockPage, std::string_view name)
{
    if (!clockPage)
        return std::nullopt;
    return FindClockValue(clockPage->m_paramLines, name);
}

int GetCheckedClockSource(const CPeripheralPage* clockPage)
{
    if (!clockPage || !clockPage->GetSafeHwnd())
        return 0;
    for (int id : kClockSources)
        if (clockPage->GetDlgItem(id) && clockPage->IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    return 0;
}

ClockSnapshot ReadClockSnapshot(const CPeripheralPage* clockPage)
{
    if (!clockPage)
        return {};
    ClockSnapshot page = ReadClockSnapshot(clockPage->m_paramLines, 0);
    page.source = GetCheckedClockSource(clockPage);
    return page;
}

ClockSnapshot ReadClockSnapshot(std::span<const std::string> lines, int source)
{
    return {true, source, FindClockValue(lines, "clk"), FindClockValue(lines, "oscdiv"),
            FindClockValue(lines, "PLL")};
}

ClockPages ReadClockPages(const CPeripheralPage* clockPage, const CPeripheralPage* clock2Page)
{
    return {ReadClockSnapshot(clockPage), ReadClockSnapshot(clock2Page)};
}

double AdjustClockForSource(const ClockSnapshot& page, double hz)
{
    hz = std::trunc(hz);
    if (page.source == kClockSourceDivided)
        return std::trunc(hz / page.oscdiv.value_or(1.0));
    if (page.source == kClockSourcePll)
        return std::min(std::trunc(hz * page.pll.value_or(1.0)), kPllCeilingHz);
    return hz;
}
