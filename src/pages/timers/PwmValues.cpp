/*
 * Turns the duty box's percent text into the PWM low-byte statement. The row's PWM.PWDRL cell
 * gives the name and its limits. A non-decimal or out-of-range text yields a marker statement,
 * while an in-range percent becomes DutyValue's text with the row's comment.
 */
#include "pages/timers/PwmValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <optional>
#include <string>

std::optional<RegisterStatement> ComputePwmDuty(const DefinitionRow& row, const std::string& text)
{
    if (IsValueTextIgnored(text))
        return std::nullopt;
    const int column = FindNameCell(row, {"PWM.PWDRL"}, row.ColumnCount() - 1);
    if (column < 0)
        return std::nullopt;
    const std::string& name = row[column];
    const double min = ParseNumber(row[column + BoxColumn::kMin], 10);
    const double max = ParseNumber(row[column + BoxColumn::kMax], 10);

    const std::string value = TrimSpace(text);
    const double percent = ParseDouble(value);
    const char* marker = nullptr;
    // Non-decimal text is checked first, so "abc" marks null even if limits are missing.
    if (!IsDecimalText(value))
        marker = kNullMarker;
    else if (IsBelowLimit(percent, min))
        marker = kMinMarker;
    else if (IsAboveLimit(percent, max))
        marker = kMaxMarker;
    if (marker)
        return MakeStatement(name, marker);
    if (const std::optional<std::string> duty = DutyValue(percent))
        return MakeStatement(name, *duty, row[BoxColumn::kComment]);
    // A percent within the limits that DutyValue cannot convert is still reported as above the
    // maximum.
    return MakeStatement(name, kMaxMarker);
}
