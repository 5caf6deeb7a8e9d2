#include "pages/timers/TimerCValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <cstdint>
#include <optional>
#include <string>

std::optional<RegisterStatement>
ComputeTimerCCompareValue(int box, const std::string& text, const DefinitionRow& row,
                          const std::optional<std::string>& partner)
{
    // Box 1B's columns follow box 1A's: one on for its name and valid comment, three on
    // for its limits and marker comments.
    const int name = 5 + box;
    const int limits = 8 + 3 * box;
    const int markers = 14 + 3 * box;
    const int valid = 20 + box;
    if (IsValueTextIgnored(text) || row[name].empty())
        return std::nullopt;
    const std::uint32_t minimum = ParseNumber(row[limits], 10);
    const std::uint32_t maximum = ParseNumber(row[limits + 1], 10);
    // A partner that is no hexadecimal number never clashes with a value below FFFFFFFF.
    std::uint32_t partnerValue = 0xFFFFFFFF;
    if (const std::string other = partner ? TrimSpace(*partner) : std::string(); !other.empty())
        partnerValue = IsHexDigitText(other) ? ParseNumber(other, 16) : 0xFFFFFFFF;

    // Digits alone are read in 64 bits, so that no wide value passes for FFFFFFFF; any other
    // text as the 32-bit conversion reads it ("0x10" as 16, "-1" as FFFFFFFF).
    const HexText hex = ReadHexText(text);
    const std::uint64_t value = hex.isHex ? hex.value : ParseNumber(hex.digits, 16);
    if (hex.isHex && !hex.IsTooWide() && value >= minimum && value <= maximum &&
        value != partnerValue)
        return MakeStatement(row[name], hex.RegisterValue(), row[valid]);
    if (value < minimum)
        return MakeStatement(row[name], kMinMarker, row[markers]);
    if (value > maximum || hex.IsTooWide())
        return MakeStatement(row[name], kMaxMarker, row[markers + 1]);
    if (value == partnerValue)
        return MakeStatement(row[name], kNullMarker, row[markers + 2]);
    return MakeStatement(row[name], kNullMarker, row[markers]);
}
