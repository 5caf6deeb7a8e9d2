#include "pages/timers_r/TimerReValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <algorithm>
#include <string>

namespace {

// The most two BCD digits hold.
constexpr std::uint64_t kBcdByteMax = 99;

} // namespace

bool HasTrecr1Zero(std::span<const std::string> slots)
{
    for (const std::string& slot : slots)
        if (slot.rfind("h12_h24_trecr1=0", 0) == 0)
            return true;
    return false;
}

RegisterStatements ComputeTimerReComboEditbox(int n, const std::string& text,
                                              const DefinitionRow& row,
                                              const TimerReBox3State& box3)
{
    if (IsValueTextIgnored(text))
        return {};
    std::uint32_t min = LimitOf(row, 5);
    std::uint32_t max = LimitOf(row, 6);
    std::string markerComment = row[7];
    const std::string& name = row[2];
    if (n == 4 && !name.empty())
        return {HexValueStatement(name, text, min, max, row[3], markerComment)};
    if (n == 4)
        return {};
    if (n == 3) {
        min = box3.checked1076 ? min : (box3.checked1077 ? LimitOf(row, 7) : 0);
        max = box3.checked1076 ? max : (box3.checked1077 ? LimitOf(row, 8) : 0);
        markerComment = row[box3.trecr1Zero ? 9 : 10];
    }
    // The time registers count in BCD, two decimal digits to a byte: the typed decimal digits
    // are the register's hexadecimal digits, so nothing but decimal digits is a time.
    const std::string digits = TrimSpace(text);
    const std::uint64_t value = ReadLeadingNumber(digits, 10);

    RegisterStatements out;
    if (!IsDigitText(digits))
        Add(out, name, kNullMarker, markerComment);
    else if (value < min)
        Add(out, name, kMinMarker, markerComment);
    else if (value > max || value > kBcdByteMax)
        Add(out, name, kMaxMarker, markerComment);
    else
        Add(out, name, "0x" + digits, row[3]);
    return out;
}
