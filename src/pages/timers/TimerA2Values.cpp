/*
 * Maps Timer A2 list texts to modes and divisors, and appends computed timings to comments: the
 * overflow period of 256 counts, and the clock cycle of a divide-by item. Both timing helpers
 * return the comment unchanged when the clock or divisor gives no finite, usable result.
 */
#include "pages/timers/TimerA2Values.h"

#include "app/Helpers.h"
#include "platform/Text.h"

#include <cmath>
#include <string>

namespace {

struct DivideByItem {
    std::string_view text;
    double divisor;
};
constexpr DivideByItem kDivideByItems[] = {
    {"Divide by 32", 32}, {"Divide by 16", 16}, {"Divide by 8", 8}, {"Divide by 4", 4}};

// Any other text, including an empty one, divides by 1.
double DivideByOf(const std::string& itemText)
{
    for (const DivideByItem& item : kDivideByItems)
        if (itemText == item.text)
            return item.divisor;
    return 1;
}

struct ModeText {
    std::string_view text;
    TimerA2Mode mode;
};
constexpr ModeText kModeTexts[] = {
    {"Interval timer", TimerA2Mode::IntervalTimer},
    {"Real time clock", TimerA2Mode::RealTimeClock},
    {"System Clock output", TimerA2Mode::SystemClockOutput},
    {"Subclock output", TimerA2Mode::SubclockOutput},
};

} // namespace

std::optional<TimerA2Mode> TimerA2ModeOf(const std::string& itemText)
{
    for (const ModeText& mode : kModeTexts)
        if (itemText == mode.text)
            return mode.mode;
    return std::nullopt;
}

std::string TimerA2OverflowComment(const std::string& comment, const std::string& divisorCell,
                                   double mainClockHz)
{
    double divisor = 1;
    // Only a cell naming a divisor is read, from the text after '='. A cell without '=' reads an
    // empty string, which fails and leaves the comment as it is. Any other cell keeps divisor 1.
    if (divisorCell.find("div") != std::string::npos) {
        const std::size_t equals = divisorCell.find('=');
        const std::optional<double> number = ClockNumber(
            equals == std::string::npos ? std::string() : divisorCell.substr(equals + 1));
        if (!number)
            return comment;
        divisor = *number;
    }
    // 256 counts in ms: divisor 8 at 8,000,000 Hz gives 8 / 8000000 * 256000 = 0.256.
    const double period = divisor / mainClockHz * 256000;
    if (!IsUsableFactor(mainClockHz) || !std::isfinite(period))
        return comment;
    return comment + ", Overflow times = " + FormatFixed(period, 2) + "ms";
}

std::string TimerA2ClockCycleComment(const std::string& comment, const std::string& itemText,
                                     double clockHz, int decimals)
{
    // Example: "Divide by 4" at 2,000,000 Hz gives 4 / 2000000 * 1000000 = 2 us.
    const double cycle = DivideByOf(itemText) / clockHz * 1000000;
    if (!IsUsableFactor(clockHz) || !std::isfinite(cycle))
        return comment;
    return comment + ", Clock cycle = " + FormatFixed(cycle, decimals) + "us";
}

RegisterStatement ComputeTimerA2Value(const DefinitionRow& row, bool enabled,
                                      const std::string& text)
{
    const std::string& name = row[BoxColumn::kName];
    const std::string value = TrimSpace(text);
    // The ignore test sees the raw text and the emptiness test the trimmed one, so blanks alone
    // also give the null marker with the marker comment.
    if (!enabled || IsValueTextIgnored(text) || value.empty())
        return MakeStatement(name, kNullMarker, row[BoxColumn::kMarkerComment]);
    return MakeStatement(name, DecimalStatementValue(value), row[BoxColumn::kComment]);
}
