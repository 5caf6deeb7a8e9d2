/*
 * Turns the Timer RA page's period list and register boxes into register statements. The period
 * list's value must be one of the row's four listed periods; FindPrescalerPair then splits it into
 * a prescaler and a counter against a count period built from the clock pages and the count
 * source. The register boxes are checked against their row's limits and take a comment picked by
 * the first list's index. Ignored text yields no statement, and rejected text yields a marker
 * statement.
 */
#include "pages/timers_r/TimerRaValues.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// "fOCO" counts at this clock.
constexpr float kOnChipClockHz = 125000.0f;

// The count period of the Timer RA count source in seconds; none when the source's divider
// or clock is no usable number.
std::optional<float> TimerRaCountPeriod(const TimerRaPeriodState& state)
{
    const ClockPages& clocks = state.clocks;
    const float clock = ToFloat(ClockPageHz(clocks));
    if (!IsUsableFactor(clock))
        return std::nullopt;
    // The clock after the oscillator division. fOCO uses it only when a second clock page is
    // present and the division changed the clock; a numeric source always uses it.
    const double divided = ApplyOscillatorDivision(clocks, std::trunc(double(clock)));

    float divider = 1.0f;
    float frequency = clock;
    if (state.countSource) {
        const std::string& source = *state.countSource;
        if (source == "fOCO") {
            frequency = kOnChipClockHz;
            if (clocks.clock2.present && divided != double(clock))
                frequency = ToFloat(divided);
        } else if (source == "fC32") {
            divider = 32.0f;
            frequency = float(kSubClockHz);
        } else {
            // Any other source text is read as a divider of the divided clock: "8" at 20 MHz gives
            // 8 / 20e6 = 0.4 µs. Text that reads as no finite positive number fails the test
            // below.
            divider = ToFloat(ParseDouble(source));
            frequency = ToFloat(divided);
        }
    }
    const float period = divider / frequency;
    if (!std::isfinite(divider) || divider <= 0 || !IsUsableFactor(frequency) ||
        !std::isfinite(period) || period <= 0)
        return std::nullopt;
    return period;
}

} // namespace

RegisterStatements ComputeTimerRaComboEditbox1(const std::string& text, const DefinitionRow& row,
                                               const TimerRaPeriodState& state)
{
    if (IsValueTextIgnored(text))
        return {};
    const std::string& prescaler = row[2];
    const std::string& counter = row[3];
    const std::string trimmed = TrimSpace(text);
    const float value = ToFloat(ParseDouble(trimmed));
    bool allowed = false;
    // The entered period must equal, as a float, one of the periods in columns 6 to 9.
    for (int column = 6; column <= 9; ++column)
        allowed = allowed || value == FloatCellOf(row, column);

    const std::optional<float> period = TimerRaCountPeriod(state);
    RegisterStatements out;
    if (!allowed || !IsDecimalText(trimmed) || !period) {
        Add(out, prescaler, kNullMarker, row[10]);
        Add(out, counter, kNullMarker, row[10]);
        return out;
    }
    unsigned a = 0;
    unsigned b = 0;
    // A pair is computed only for a page titled Timer RA, in any case; any other title writes 0
    // and 0.
    if (EqualsNoCase(state.title, "Timer RA"))
        FindPrescalerPair(a, b, value, *period);
    Add(out, prescaler, std::to_string(a), row[4]);
    Add(out, counter, std::to_string(b), row[4]);
    return out;
}

RegisterStatements ComputeTimerRaComboEditbox2(TimerRaBox2 box, const std::string& text,
                                               const DefinitionRow& row, int combobox1Index)
{
    if (IsValueTextIgnored(text))
        return {};
    const int second = box == TimerRaBox2::B ? 1 : 0;
    const std::uint32_t min = LimitOf(row, 13 + 2 * second);
    const std::uint32_t max = LimitOf(row, 14 + 2 * second);
    const std::string trimmed = TrimSpace(text);
    const std::uint64_t value = ReadTypedNumber(trimmed);

    RegisterStatements out;
    const std::string& name = row[3 + second];
    // The range tests come before the digit test, so a text out of range reports MIN or MAX even
    // when it is not all digits.
    if (value < min)
        Add(out, name, kMinMarker, row[17 + second]);
    else if (value > max)
        Add(out, name, kMaxMarker, row[17 + second]);
    else if (!IsDigitText(trimmed))
        Add(out, name, kNullMarker, row[17 + second]);
    else {
        // Index 2, 3 or 4 picks comment column 5, 7 or 9 for box A and 6, 8 or 10 for box B; any
        // other index uses column 0.
        const int comment =
            combobox1Index >= 2 && combobox1Index <= 4 ? 5 + 2 * (combobox1Index - 2) + second : 0;
        Add(out, name, DecimalStatementValue(trimmed), row[comment]);
    }
    return out;
}
