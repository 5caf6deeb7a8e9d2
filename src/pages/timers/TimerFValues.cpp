#include "pages/timers/TimerFValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The row of a value list holds its register name(s), its comment and enable flag, then
// the lowest and highest register value, the range hint's lead and the presets; the
// 16-bit rows one name more. Everything after the looked-up register column counts from it.
namespace FColumn {
constexpr int kLowest = 3;
constexpr int kHighest = 4;
constexpr int kLead = 5;
} // namespace FColumn

bool IsSixteenBit(TimerFRegister which)
{
    return which == TimerFRegister::Counter16 || which == TimerFRegister::Compare16;
}

bool IsCounter(TimerFRegister which)
{
    return which == TimerFRegister::Counter8 || which == TimerFRegister::Counter16;
}

// The divisor line of a half: it begins with the key, any case, and holds it in lower case.
std::optional<double> TimerFDivisor(std::span<const std::string> lines, std::string_view key)
{
    for (const std::string& line : lines)
        if (StartsWithNoCase(line, key) && line.find(key) != std::string::npos) {
            const std::size_t equals = line.find('=');
            return ParseDouble(equals == std::string::npos ? std::string()
                                                           : line.substr(equals + 1));
        }
    return std::nullopt;
}

// The 16-bit pair line, both bytes in two digits, but the counter writes the high byte of a
// three-digit value with one.
std::string TimerFPairLine(TimerFRegister which, const std::string& low, unsigned value)
{
    const bool counter = which == TimerFRegister::Counter16;
    const bool oneHighDigit = counter && value >= 0x100 && value < 0x1000;
    char text[64];
    std::snprintf(text, sizeof text, oneHighDigit ? "%s=0x%X" : "%s=0x%02X",
                  counter ? "TMRF.TCFH" : "TMRF.OCRFH", value >> 8);
    return std::string(text) + "," + low + "=0x" + TwoHexDigits(value);
}

} // namespace

std::optional<TimerFValue> ComputeTimerFValue(const TimerFInput& in)
{
    if (IsValueTextIgnored(in.text))
        return std::nullopt;
    const DefinitionRow& row = in.row;
    // The high half's registers for its lists; the low ones name the 16-bit values too.
    const bool counter = IsCounter(in.which);
    const std::string_view lookedUp = in.highHalf ? (counter ? "TMRF.TCFH" : "TMRF.OCRFH")
                                                  : (counter ? "TMRF.TCFL" : "TMRF.OCRFL");
    const int column = FindNameCell(row, {lookedUp}, 69);
    if (column < 0)
        return std::nullopt;
    const std::string& name = row[column];
    const bool wide = IsSixteenBit(in.which);
    // The limits count one tick more than the register's; in 64 bits, so 4294967295 + 1 stays.
    const double lo = double(std::uint64_t(ParseNumber(row[column + FColumn::kLowest], 10)) + 1);
    const double hi = double(std::uint64_t(ParseNumber(row[column + FColumn::kHighest], 10)) + 1);

    const std::string_view divisorKey = in.highHalf ? "divh" : "divl";
    const std::string_view subKey = in.highHalf ? "subdivh" : "subdivl";
    double d = 1.0;
    double f = in.mainClockHz;
    if (const auto divisor = TimerFDivisor(in.paramLines, divisorKey)) {
        d = *divisor;
    } else if (const auto sub = TimerFDivisor(in.paramLines, subKey)) {
        d = *sub;
        f = in.subClockHz;
    }
    // A clock or divisor of 0 (or no number) leaves no count; the hint still shows the
    // limits where they are finite (a divisor of 0 gives 0 and 0), its lead alone otherwise.
    // A negative one leaves negative limits, which every time lies above.
    const auto nonZero = [](double v) { return std::isfinite(v) && v != 0; };
    const bool usable = nonZero(d) && nonZero(f);
    const double tmin = d * lo / f * 1000;
    const double tmax = d * hi / f * 1000;
    const std::string hint =
        RangeHint(row[column + FColumn::kLead], tmin, tmax, in.unit, in.modeCaption, 4);

    const std::string text = TrimSpace(in.text);
    const double t = ParseDouble(text);
    const auto marker = [&](const char* which) {
        return TimerFValue{MakeStatement(name, which, hint), name, false};
    };
    if (!usable || !IsDigitsAndDotText(text))
        return marker(kNullMarker);
    if (IsBelowLimit(t, tmin))
        return marker(kMinMarker);
    if (IsAboveLimit(t, tmax))
        return marker(kMaxMarker);
    const double x = t * f / d * 0.001;
    const double full = wide ? 65536.0 : 256.0;
    // The register is rounded first, then held to its width.
    const std::optional<double> value = RoundCount(counter ? full - x : x - 1);
    if (!value)
        return marker(kNullMarker);
    if (*value < 0)
        return marker(counter ? kMaxMarker : kMinMarker);
    if (*value > full - 1)
        return marker(kMaxMarker);
    if (!wide)
        return TimerFValue{MakeStatement(name, FormatCount(*value), row[3]), name, false};
    return TimerFValue{{TimerFPairLine(in.which, name, unsigned(*value)), row[4]}, name, true};
}
