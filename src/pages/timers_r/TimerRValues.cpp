/*
 * Helpers shared by the Timer R value files: reading a definition row's limit cells, adding
 * statements only for named registers, choosing the marker of a rejected entry, and the
 * whole-number box built on them.
 */
#include "pages/timers_r/TimerRValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <cstdint>

namespace {

// Number cells of the definition (limits, allowed periods) are read up to this length.
constexpr std::size_t kNumberCellLength = 19;

} // namespace

// A cell longer than 19 characters is cut before parsing, so digits past that point are never
// read.
std::string NumberCell(const std::string& cell)
{
    return cell.substr(0, kNumberCellLength);
}

std::uint32_t LimitOf(const DefinitionRow& row, int column)
{
    return ParseNumber(NumberCell(row[column]), 10);
}

float FloatCellOf(const DefinitionRow& row, int column)
{
    return ToFloat(ParseDouble(NumberCell(row[column])));
}

void Add(RegisterStatements& out, const std::string& name, const std::string& value,
         const std::string& comment)
{
    if (!name.empty())
        out.push_back(MakeStatement(name, value, comment));
}

const char* FormThenRange(bool wellFormed, bool below)
{
    return !wellFormed ? kNullMarker : (below ? kMinMarker : kMaxMarker);
}

RegisterStatements WholeNumberStatement(const std::string& text, const DefinitionRow& row,
                                        bool maxInside)
{
    if (IsValueTextIgnored(text))
        return {};
    const std::uint32_t min = LimitOf(row, 5);
    const std::uint32_t max = LimitOf(row, 6);
    const std::string trimmed = TrimSpace(text);
    const std::uint64_t value = ReadLeadingNumber(trimmed, 10);
    // With a maximum of 255, a typed 255 is taken only when maxInside is set.
    const bool belowMax = maxInside ? value <= max : value < max;

    RegisterStatements out;
    // Text that is not all digits gets the null marker even when its leading number lies in range.
    if (IsDigitText(trimmed) && value >= min && belowMax)
        Add(out, row[2], DecimalStatementValue(trimmed), row[3]);
    else
        Add(out, row[2], FormThenRange(IsDigitText(trimmed), value < min), row[7]);
    return out;
}

double ApplyOscillatorDivision(const ClockPages& clocks, double clock)
{
    return AdjustClockForSource(clocks.clock2, clock, kDivideOnThirdSource);
}

std::optional<std::string> FindCountSource(std::span<const std::string> slots)
{
    return FindLineValue(slots, "div");
}
