/*
 * Gathers what value computations need from a page's clock pages. The "clk", "oscdiv" and "PLL"
 * numbers come from the page's slot lines, and the checked source radio and two frequency lists
 * come from its window; all are packed into a ClockSnapshot. ClockPageHz picks one snapshot's
 * clock, and AdjustClockForSource applies the checked radio's division or multiplication.
 * CyclesToUs and SerialClockCycleComment turn a clock into cycle times for item comments.
 */
#include "pages/frame/ClockValue.h"

#include "app/Helpers.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/frame/ValueRules.h"
#include "platform/ComboBox.h"

#include <algorithm>
#include <cmath>

double g_mainClockHz = 0.0;
double g_subClockHz = 0.0;

namespace {

constexpr int kClockSources[] = {kClockSourceDivided, kClockSourceDirect, kClockSourceThird,
                                 kClockSourcePll};

struct SerialDivisor {
    const char* itemText;
    int divisor;
    bool subClock;
};
constexpr SerialDivisor kSerialDivisors[] = {
    {"Divide by 1024", 1024, false}, {"Divide by 256", 256, false},    {"Divide by 64", 64, false},
    {"Divide by 32", 32, false},     {"Divide by 16", 16, false},      {"Divide by 8", 8, false},
    {"Divide by 4", 4, false},       {"Divide by 4(subclk)", 4, true},
};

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
    // Without a window there are no radios to read; the GetDlgItem test then passes over radios
    // the page lacks.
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
    // The slot overload marks the page present. Its source is then replaced by the checked radio,
    // and without a window both lists stay disabled with no selection.
    ClockSnapshot page = ReadClockSnapshot(clockPage->m_paramLines, 0);
    page.source = GetCheckedClockSource(clockPage);
    if (!clockPage->GetSafeHwnd())
        return page;
    for (std::size_t i = 0; i < std::size(kClockFrequencyLists); ++i)
        if (const auto* list =
                dynamic_cast<const CComboBox*>(clockPage->GetDlgItem(kClockFrequencyLists[i])))
            page.frequencyLists[i] = {list->IsWindowEnabled() != FALSE, list->GetCurSel()};
    return page;
}

ClockSnapshot ReadClockSnapshot(std::span<const std::string> lines, int source)
{
    // A clk line that holds no usable frequency (0, below 0, no number) is a clock of 0,
    // which the pages answer with NULL; only a page without the line takes the default.
    const std::optional<std::string> clk = FindLineValue(lines, "clk");
    // "clk=0" gives a clk of 0, while a missing clk line leaves it empty, so ClockPageHz falls
    // back on 125,000 Hz only in the second case.
    return {true, source, clk ? std::optional(ClockNumber(*clk).value_or(0.0)) : std::nullopt,
            FindClockValue(lines, "oscdiv"), FindClockValue(lines, "PLL")};
}

ClockPages ReadClockPages(const CPeripheralPage* clockPage, const CPeripheralPage* clock2Page)
{
    return {ReadClockSnapshot(clockPage), ReadClockSnapshot(clock2Page)};
}

double ClockPageHz(const ClockPages& clocks)
{
    // A present Clock page wins even without a clk value, which then gives the default rather than
    // the Clock2 page's clock.
    const ClockSnapshot& page = clocks.clock.present ? clocks.clock : clocks.clock2;
    return page.clk.value_or(kDefaultClockHz);
}

double AdjustClockForSource(const ClockSnapshot& page, double hz, const OscillatorDivision& rule)
{
    hz = std::trunc(hz);
    // Source 0 returns before the button tests, so a rule's 0 for "no such button" never matches.
    if (page.source == 0)
        return hz;
    // 8,000,000 Hz with oscdiv 3 gives trunc(2,666,666.67) = 2,666,666. With PLL 4 on the multiply
    // radio, 32,000,000 is capped to 20,000,000 under the default rule.
    if (page.source == rule.divideButton)
        return std::trunc(hz / page.oscdiv.value_or(1.0));
    if (page.source == rule.multiplyButton)
        return std::min(std::trunc(hz * page.pll.value_or(1.0)), rule.multiplyCap);
    return hz;
}

double CyclesToUs(double cycles, double hz)
{
    return cycles * 1e6 / hz;
}

std::string SerialClockCycleComment(const std::string& itemText, const std::string& comment,
                                    double mainClockHz, double subClockHz)
{
    int divisor = 1;
    double hz = mainClockHz;
    // No break: the last matching text wins, and an unknown text keeps the main clock and divisor
    // 1.
    for (const SerialDivisor& entry : kSerialDivisors)
        if (itemText == entry.itemText) {
            divisor = entry.divisor;
            hz = entry.subClock ? subClockHz : mainClockHz;
        }
    // A clock of 0, as the process-wide globals hold at start, returns the comment unchanged.
    if (!IsUsableFactor(hz))
        return comment;
    // "Divide by 32" at a 5,000,000 Hz main clock gives 32 * 1e6 / 5e6 = 6.4, so the result is ",
    // Serial Clock Cycle = 6.4us".
    return comment + ", Serial Clock Cycle = " + FormatFixed(CyclesToUs(divisor, hz), 1) + "us";
}
