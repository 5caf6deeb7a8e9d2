/*
 * Turns the texts of the three-phase motor timer's value boxes into register statements, and
 * composes the idb bytes. Each box routine drops ignored text, checks form and limits against the
 * definition row, and returns either the register with its count and comment or a marker with the
 * row's error comment. Boxes 2 to 4 read the clock from ThreePhaseTimerClock. Boxes 3 and 4 also
 * pass their limits and counts through ScaleLimits and ScaledCount, so both follow the same
 * checked buttons.
 */
#include "pages/timers_r/ThreePhaseMotorTimerValues.h"

#include "app/Helpers.h"
#include "pages/system/RegisterByte.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

double ThreePhaseTimerClock(const ClockPages& clocks)
{
    // With the Clock2 page present, only its clk is read: a Clock2 page without one falls to
    // kDefaultClockHz, not to the Clock page's clk.
    const ClockSnapshot& page = clocks.clock2.present ? clocks.clock2 : clocks.clock;
    const double hz = page.clk.value_or(kDefaultClockHz);
    return clocks.clock2.present ? AdjustClockForSource(clocks.clock2, hz) : hz;
}

RegisterStatements ComputeThreePhaseComboEditbox1(const std::string& text, const DefinitionRow& row)
{
    return WholeNumberStatement(text, row, true);
}

namespace {

// The hint of boxes 2 and 4: column 7, then the time range in the box's unit.
std::string TimeRangeHint(const DefinitionRow& row, double min, double max,
                          std::string_view relation)
{
    return RangeHint(row[7], min, max, row[1], row[0], 3, relation);
}

} // namespace

RegisterStatements ComputeThreePhaseComboEditbox2(const std::string& text, const DefinitionRow& row,
                                                  double clockHz)
{
    if (IsValueTextIgnored(text))
        return {};
    RegisterStatements out;
    if (!IsUsableFactor(clockHz)) {
        Add(out, row[2], kNullMarker, row[7]);
        return out;
    }
    // The count limits of columns 5 and 6 become times by count / clock * 1000: a limit of 250 at
    // 125,000 Hz gives 2.
    const double min = ParseDouble(NumberCell(row[5])) / clockHz * 1000;
    const double max = ParseDouble(NumberCell(row[6])) / clockHz * 1000;
    const std::string trimmed = TrimSpace(text);
    const double time = ParseDouble(trimmed);
    // This is the inverse of the limits: a time of 2 at 125,000 Hz gives 125000 * 2 * 0.001 = 250
    // counts.
    const std::optional<double> count = RoundCount(std::fabs(clockHz * time * 0.001));

    const bool below = IsBelowLimit(time, min);
    // Form is tested before range, so malformed text gets the null marker even when it is also out
    // of range; a count RoundCount cannot give counts as malformed.
    if (!IsDecimalText(trimmed) || below || IsAboveLimit(time, max) || !count)
        Add(out, row[2], FormThenRange(IsDecimalText(trimmed) && count, below),
            TimeRangeHint(row, min, max, " <= "));
    else
        Add(out, row[2], FormatCount(*count), row[3]);
    return out;
}

namespace {

// Where each of boxes 1297, 1299 and 1468 finds its two registers, its lower limit (the upper one
// is in the next column) and its first comment; the second comment is three columns on.
struct Box3Columns {
    int first;
    int second;
    int min;
    int firstComment;
};

constexpr Box3Columns kBox3Columns[] = {{7, 10, 20, 13}, {8, 11, 22, 14}, {9, 12, 24, 15}};
constexpr int kBox3MarkerComment = 26;

// The time limits of boxes 3 and 4 from their count limits (plus the offset), as the
// scale buttons apply. Limits and clock are held in single precision; the quotients are
// formed in double, so that a typed figure equal to a limit is not lost to rounding.
void ScaleLimits(double& min, double& max, float clock, double offset,
                 const ThreePhaseButtons& buttons)
{
    // The factor 2000 undoes the half-period count's 0.0005 (and 1000 the 0.001), so a limit time
    // maps back to its own count.
    if (buttons.button1062) {
        min = (min + offset) / clock * 2000;
        max = (max + offset) / clock * 2000;
    }
    if (buttons.button1064) {
        min = (min + offset) / clock * 1000;
        max = (max + offset) / clock * 1000;
    }
}

// The count of boxes 3 and 4 for a time, less the offset per scale applied; the half-period
// count is held in single precision.
double ScaledCount(float time, float clock, double offset, const ThreePhaseButtons& buttons)
{
    // With neither button the typed time is the count itself. At 125,000 Hz, a time of 2 and
    // offset 1: 1062 gives 125000 * 2 * 0.0005 - 1 = 124, 1064 gives 125000 * 2 * 0.001 - 1 = 249.
    double count = time;
    if (buttons.button1062)
        count = ToFloat(double(clock) * double(time) * 0.0005 - offset);
    if (buttons.button1064)
        count = double(clock) * count * 0.001 - offset;
    return count;
}

bool UsesClock(const ThreePhaseButtons& buttons)
{
    return buttons.button1062 || buttons.button1064;
}

} // namespace

RegisterStatements ComputeThreePhaseComboEditbox3(ThreePhaseBox3 box, const std::string& text,
                                                  const DefinitionRow& row, double clockHz,
                                                  const ThreePhaseButtons& buttons)
{
    if (IsValueTextIgnored(text))
        return {};
    const Box3Columns& columns = kBox3Columns[static_cast<int>(box)];
    const std::string& first = row[columns.first];
    const std::string& second = row[columns.second];
    const float clock = ToFloat(clockHz);

    const char* marker = nullptr;
    std::string countText;
    // Only the scale buttons use the clock, so an unusable clock blocks the box only while 1062 or
    // 1064 is checked.
    if (UsesClock(buttons) && !IsUsableFactor(clock)) {
        marker = kNullMarker;
    } else {
        double min = FloatCellOf(row, columns.min);
        double max = FloatCellOf(row, columns.min + 1);
        ScaleLimits(min, max, clock, 0, buttons);
        const std::string trimmed = TrimSpace(text);
        const double time = ParseDouble(trimmed);
        // When the time is out of range, text holding anything besides digits and '.' gets the
        // null marker instead of the min or max marker.
        const bool foreign = trimmed.find_first_not_of("0123456789.") != std::string::npos;
        const std::optional<double> count =
            RoundCount(std::fabs(ScaledCount(ToFloat(time), clock, 0, buttons)));
        // Unlike boxes 2 and 4, range is tested here before form.
        if (IsBelowLimit(time, min))
            marker = foreign ? kNullMarker : kMinMarker;
        else if (IsAboveLimit(time, max))
            marker = foreign ? kNullMarker : kMaxMarker;
        else if (!IsDecimalText(trimmed) || !count)
            marker = kNullMarker;
        else
            countText = FormatCount(*count);
    }

    RegisterStatements out;
    if (marker) {
        Add(out, first, marker, row[kBox3MarkerComment]);
        Add(out, second, marker, row[kBox3MarkerComment]);
        return out;
    }
    const std::string& secondComment = row[columns.firstComment + 3];
    Add(out, first, countText, row[columns.firstComment]);
    // The second register follows the buttons: 1068 writes 0, 1070 the first's count, and with
    // neither its cell goes out as it stands with its comment, or nothing when the cell is empty.
    if (buttons.button1068)
        Add(out, second, "0", secondComment);
    else if (buttons.button1070)
        Add(out, second, countText, secondComment);
    else if (!second.empty())
        out.push_back({second, secondComment});
    return out;
}

RegisterStatements ComputeThreePhaseComboEditbox4(const std::string& text, const DefinitionRow& row,
                                                  double clockHz, const ThreePhaseButtons& buttons)
{
    if (IsValueTextIgnored(text))
        return {};
    const float clock = ToFloat(clockHz);
    RegisterStatements out;
    if (UsesClock(buttons) && !IsUsableFactor(clock)) {
        Add(out, row[2], kNullMarker, row[7]);
        return out;
    }
    // With a scale button checked, offset 1 maps a time to its count less one, and ScaleLimits
    // adds the 1 back, so the register's range stays that of columns 5 and 6.
    double min = FloatCellOf(row, 5);
    double max = FloatCellOf(row, 6);
    ScaleLimits(min, max, clock, 1, buttons);
    const std::string trimmed = TrimSpace(text);
    const double time = ParseDouble(trimmed);
    const std::optional<double> count = RoundCount(ScaledCount(ToFloat(time), clock, 1, buttons));
    const bool below = IsBelowLimit(time, min);
    const std::string hint = TimeRangeHint(row, min, max, " < ");

    if (!IsDecimalText(trimmed) || below || IsAboveLimit(time, max) || !count)
        Add(out, row[2], FormThenRange(IsDecimalText(trimmed) && count, below), hint);
    else if (*count < 0)
        // A count below zero does not fit the register; it is not folded to its size.
        Add(out, row[2], kMinMarker, hint);
    else
        Add(out, row[2], FormatCount(*count), row[3]);
    return out;
}

std::string ThreePhaseBox3RuleText(std::span<const std::string> texts,
                                   const std::array<bool, 3>& enabled, bool hasCondition)
{
    static const std::string none;
    auto text = [&](std::size_t k) -> const std::string& {
        return k < texts.size() ? texts[k] : none;
    };
    std::string result;
    if (enabled[0])
        result.append(text(0)).append("\n");
    if (enabled[1])
        result.append("\t").append(text(1)).append("\n");
    if (enabled[2])
        result.append("\t").append(text(2)).append(hasCondition ? "\n" : "");
    return result;
}

std::optional<IdbComposition> ComposeIdbByte(const std::string& registerCell,
                                             const std::string& operation,
                                             const std::string& comment)
{
    // Example: the register cell "idb0=05" gives the name idb0 and running value 5; the
    // operation's character after its '=' is the operator, and the rest, in base 16, its operand.
    const std::size_t equals = registerCell.find('=');
    const std::size_t operatorAt = operation.find('=');
    if (equals == std::string::npos || equals == 0 || operatorAt == std::string::npos ||
        operatorAt + 1 >= operation.size())
        return std::nullopt;
    const std::uint32_t running = ParseNumber(registerCell.substr(equals + 1), 16);
    const std::uint32_t number = ParseNumber(operation.substr(operatorAt + 2), 16);
    return IdbByteOf(
        registerCell.substr(0, equals),
        ComposeRegisterValue(operation[operatorAt + 1], running, number, XorAtZero::StaysZero),
        comment);
}

// A value of 0x1FF stays in the running cell, but the statement gets the max marker; 0xFF itself
// is written as it is.
IdbComposition IdbByteOf(const std::string& name, std::uint32_t value, const std::string& comment)
{
    constexpr std::uint32_t kByteMax = 0xFF;
    IdbComposition composition;
    composition.runningCell = FormatRegisterByte(name, value);
    composition.statement.text =
        value > kByteMax ? name + "=" + kMaxMarker : composition.runningCell;
    composition.statement.comment = comment;
    return composition;
}
