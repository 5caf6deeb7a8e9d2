/*
 * Turns value-box texts and definition rows into register statements and checks. Number texts are
 * read in 64 bits and saturate rather than wrap. Limits are compared with a relative tolerance.
 * ValueStatement runs BoxNumber, then RangeMarker, then DecimalStatementValue. HexValueStatement
 * runs ReadHexText, then checks the text and the bounds, then calls MakeStatement. The only state
 * held outside a call is the static empty cell that DefinitionRow returns.
 */
#include "pages/frame/ValueRules.h"

#include "app/Helpers.h"
#include "pages/frame/CellTable.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// Scaled by the limit's magnitude, so for a limit of 1000 the band is 1e-6 on either side; for a
// limit of 0 it shrinks to an exact comparison.
constexpr double kLimitTolerance = 1e-9;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool IsMarker(std::string_view value)
{
    return value == kNullMarker || value == kMinMarker || value == kMaxMarker;
}

RegisterStatement MakeStatement(std::string_view name, std::string_view value,
                                std::optional<std::string> comment)
{
    std::string text(name);
    text.append("=").append(value);
    return {std::move(text), std::move(comment)};
}

const std::string& DefinitionRow::operator[](int column) const
{
    // A function-local static, so the reference returned for a cell outside the row stays valid
    // after the call.
    static const std::string empty;
    // Copied cells win over a table when both could be set; only their bounds are checked here.
    if (m_cells)
        return column >= 0 && column < static_cast<int>(m_cells->size()) ? (*m_cells)[column]
                                                                         : empty;
    return m_table ? m_table->Get(m_row, column) : empty;
}

int DefinitionRow::ColumnCount() const
{
    if (m_cells)
        return static_cast<int>(m_cells->size());
    return m_table ? m_table->GetColumnCount() : 0;
}

int FindNameCell(const DefinitionRow& row, std::initializer_list<std::string_view> names, int last)
{
    // For example, last 3 with 10 columns scans cells 0 to 3; a negative last scans nothing and
    // gives -1.
    const int end = std::min(last + 1, row.ColumnCount());
    // Columns form the outer loop, so the leftmost matching cell wins, whichever name it matches.
    for (int c = 0; c < end; ++c)
        for (std::string_view name : names)
            if (EqualsNoCase(row[c], name))
                return c;
    return -1;
}

bool IsValueTextIgnored(std::string_view text)
{
    return text.size() >= kIgnoredValueTextLength;
}

std::string JudgedBoxText(std::string text)
{
    if (IsValueTextIgnored(text))
        text.clear();
    return text;
}

std::string TrimSpace(std::string_view text)
{
    while (!text.empty() && IsCSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsCSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

bool IsDigitText(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool IsDecimalText(std::string_view text)
{
    const bool digitsAndPoints =
        std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; });
    // "1.5" passes, "1.2.3" fails the count, and "." or an empty text fails the digit check.
    return digitsAndPoints && std::count(text.begin(), text.end(), '.') <= 1 &&
           std::any_of(text.begin(), text.end(), IsDigit);
}

bool IsHexDigitText(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return DigitValue(c) < 16; });
}

std::optional<std::string> FindLineValue(std::span<const std::string> lines,
                                         std::string_view prefix)
{
    for (const std::string& line : lines) {
        // An empty prefix is skipped rather than matching every line.
        if (prefix.empty() || !StartsWithNoCase(line, prefix))
            continue;
        const std::size_t equals = line.find('=');
        // The first matching line decides even without "=", and later lines are never searched.
        return equals == std::string::npos ? std::string() : line.substr(equals + 1);
    }
    return std::nullopt;
}

std::uint64_t ReadLeadingNumber(std::string_view text, int base)
{
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const auto b = static_cast<std::uint64_t>(base);
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = DigitValue(c);
        // Reading stops at the first character whose DigitValue is not below the base.
        if (digit >= base)
            break;
        const auto d = static_cast<std::uint64_t>(digit);
        // Overflow test without overflowing. In base 10 at value 1844674407370955161, digit 5
        // gives (kMax-5)/10 = 1844674407370955161, not exceeded, so the result is exactly kMax.
        // Digit 6 gives 1844674407370955160, so the value saturates.
        if (value > (kMax - d) / b)
            return kMax;
        value = value * b + d;
    }
    return value;
}

std::uint64_t ReadTypedNumber(const std::string& text)
{
    return IsDigitText(text) ? ReadLeadingNumber(text, 10) : ParseNumber(text, 10);
}

bool IsUsableFactor(double value)
{
    return std::isfinite(value) && value > 0;
}

float ToFloat(double value)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Infinities and NaN skip this and pass through the cast unchanged; a finite 1e39 becomes
    // +infinity.
    if (std::isfinite(value) && std::fabs(value) > kLargest)
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

bool IsBelowLimit(double value, double limit)
{
    // For a limit of 100 the threshold is 100 - 1e-7, so 99.99999999 is not below it.
    return value < limit - kLimitTolerance * std::fabs(limit);
}

bool IsAboveLimit(double value, double limit)
{
    return value > limit + kLimitTolerance * std::fabs(limit);
}

std::optional<double> RoundCount(double count)
{
    if (!std::isfinite(count))
        return std::nullopt;
    // Adding 0 turns a rounded -0 into 0.
    return std::round(count) + 0.0;
}

std::string FormatCount(double count)
{
    const std::optional<double> rounded = RoundCount(count);
    return rounded ? FormatFixed(*rounded, 0) : kNullMarker;
}

std::string RangeHint(const std::string& lead, double lo, double hi, const std::string& unit,
                      const std::string& caption, int decimals, std::string_view relation)
{
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return lead;
    // For example, lead "Range", 1, 10, unit " kHz", caption "f", 0 decimals gives "Range. 1 kHz <
    // f < 10 kHz".
    std::string hint = lead + ". " + FormatFixed(lo, decimals) + unit;
    hint.append(relation).append(caption).append(relation);
    return hint + FormatFixed(hi, decimals) + unit;
}

std::optional<double> BoxNumber(const std::string& text)
{
    const std::string value = TrimSpace(text);
    if (value.empty())
        return std::nullopt;
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    // Rejects trailing text such as "12abc", and the "inf" and "nan" that strtod accepts.
    if (end != value.c_str() + value.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string RangeMarker(double value, double minimum, double maximum)
{
    if (IsBelowLimit(value, minimum))
        return kMinMarker;
    if (IsAboveLimit(value, maximum))
        return kMaxMarker;
    return {};
}

std::string DecimalStatementValue(std::string_view text)
{
    // 0 or 1, so it serves both as the sign's length and as the offset of the digits.
    const std::size_t sign = !text.empty() && (text.front() == '+' || text.front() == '-');
    const std::string_view digits = text.substr(sign);
    if (!IsDigitText(digits))
        return std::string(text);
    // npos for all zeros is clamped to the last digit: "000" gives "0" and "-0012" gives "-12".
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    return std::string(text.substr(0, sign)).append(digits.substr(first));
}

std::string ValueStatement(const std::string& name, const std::string& text, double minimum,
                           double maximum)
{
    const std::optional<double> number = BoxNumber(text);
    if (!number)
        return name + "=NULL";
    const std::string marker = RangeMarker(*number, minimum, maximum);
    // The statement keeps the trimmed text, not the parsed number, so "1e3" stays "1e3" while a
    // marker replaces the text.
    return name + "=" + (marker.empty() ? DecimalStatementValue(TrimSpace(text)) : marker);
}

HexText ReadHexText(std::string_view text)
{
    HexText hex;
    hex.digits = TrimSpace(text);
    hex.isHex = IsHexDigitText(hex.digits);
    // Read even when the text is not hex; HexValueStatement checks isHex before using it.
    hex.value = ReadLeadingNumber(hex.digits, 16);
    return hex;
}

RegisterStatement HexValueStatement(std::string_view name, std::string_view text,
                                    std::uint64_t minimum, std::uint64_t maximum,
                                    const std::string& validComment,
                                    const std::string& markerComment)
{
    const HexText hex = ReadHexText(text);
    // The checks run in this order, so a non-hex text is "NULL" even if its leading digits are out
    // of range.
    if (!hex.isHex)
        return MakeStatement(name, kNullMarker, markerComment);
    if (hex.value < minimum)
        return MakeStatement(name, kMinMarker, markerComment);
    // A value such as 1FFFFFFFF is "INVALID_MAX" even when the maximum allows it.
    if (hex.value > maximum || hex.IsTooWide())
        return MakeStatement(name, kMaxMarker, markerComment);
    return MakeStatement(name, hex.RegisterValue(), validComment);
}
