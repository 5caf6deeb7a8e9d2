/*
 * Computes the register statements of the Timer RF page's two value boxes: box 1 as a whole number
 * within its row's limits, and box 2 above a lower limit taken from box 1.
 */
#include "pages/timers_r/TimerRfValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <string>

RegisterStatements ComputeTimerRfComboEditbox1(const std::string& text, const DefinitionRow& row)
{
    return WholeNumberStatement(text, row, false);
}

RegisterStatements ComputeTimerRfComboEditbox2(const std::string& text,
                                               const std::string& firstText,
                                               const DefinitionRow& row)
{
    if (IsValueTextIgnored(text))
        return {};
    const std::uint32_t min = LimitOf(row, 5);
    const std::uint32_t max = LimitOf(row, 6);
    const std::uint64_t first = ReadTypedNumber(TrimSpace(firstText));
    // For example, with limits 1 and 255 and box 1 read as 10, low is 10 and box 2 accepts 11 to
    // 255. If box 1 is read as 300, low falls back to 1.
    const std::uint64_t low = first >= min && first < max ? first : min;
    const std::string trimmed = TrimSpace(text);
    const std::uint64_t value = ReadLeadingNumber(trimmed, 10);

    RegisterStatements out;
    if (IsDigitText(trimmed) && value > low && value <= max)
        Add(out, row[2], DecimalStatementValue(trimmed), row[3]);
    else
        Add(out, row[2], FormThenRange(IsDigitText(trimmed), value <= low),
            row[7] + ", " + std::to_string(low) + " < Value <= " + std::to_string(max));
    return out;
}
