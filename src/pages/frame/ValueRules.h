#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCellTable;

// The vocabulary every page family's value computations share: the markers a statement
// carries when a text cannot become a register value, the statement itself, the view of
// a definition row, and the text and number rules the value boxes have in common. Nothing
// here touches a window.

// ---- Markers and statements

inline constexpr const char* kNullMarker = "NULL";
inline constexpr const char* kMinMarker = "INVALID_MIN";
inline constexpr const char* kMaxMarker = "INVALID_MAX";

// Whether the value is one of the three markers.
bool IsMarker(std::string_view value);

// A register statement ("name=value") and the comment for its slot; no comment keeps the
// comment the slot already has.
struct RegisterStatement {
    std::string text;
    std::optional<std::string> comment;
    bool operator==(const RegisterStatement&) const = default;
};
using RegisterStatements = std::vector<RegisterStatement>;

// name "=" value with the comment.
RegisterStatement MakeStatement(std::string_view name, std::string_view value,
                                std::optional<std::string> comment = std::nullopt);

// ---- Definition rows

// One row of a page's definition table, read in place. Any cell outside the table, of a
// missing row (-1) or of no table at all reads as an empty text.
class DefinitionRow {
public:
    DefinitionRow() = default;
    DefinitionRow(const CCellTable& table, int row) : m_table(&table), m_row(row) {}
    // A row must not outlive its table.
    DefinitionRow(CCellTable&&, int) = delete;
    // A row copied out of its table, column 0 first.
    explicit DefinitionRow(const std::vector<std::string>& cells) : m_cells(&cells) {}
    DefinitionRow(std::vector<std::string>&&) = delete;

    const std::string& operator[](int column) const;
    int ColumnCount() const;

private:
    const CCellTable* m_table = nullptr;
    int m_row = -1;
    const std::vector<std::string>* m_cells = nullptr;
};

// The first cell of the row, up to cell `last`, that equals one of the names (case
// ignored); -1 for none.
int FindNameCell(const DefinitionRow& row, std::initializer_list<std::string_view> names, int last);

// ---- Texts

// A value computation takes a box's text whole only below this many characters, counted
// before trimming.
inline constexpr std::size_t kIgnoredValueTextLength = 20;
bool IsValueTextIgnored(std::string_view text);
// The text a value computation is given for a box's text, however it came (typed, pasted,
// restored, replayed): the text itself, or an empty text for one too long to take whole. An
// empty text is never a valid value, so the box's statement carries its page's marker and
// the Error Report names it; nothing is made from a part of the text.
std::string JudgedBoxText(std::string text);

// The text without white space (blank, tab, line break, vertical tab, form feed) at
// either end.
std::string TrimSpace(std::string_view text);
// Not empty, decimal digits only.
bool IsDigitText(std::string_view text);
// At least one decimal digit, nothing but digits and ".", at most one ".".
bool IsDecimalText(std::string_view text);
// Not empty, hexadecimal digits only (either case).
bool IsHexDigitText(std::string_view text);

// The text after the first "=" of the first line that begins with the prefix (case
// ignored); an empty text for such a line without "="; none without such a line or
// with an empty prefix.
std::optional<std::string> FindLineValue(std::span<const std::string> lines,
                                         std::string_view prefix);

// ---- Numbers

// The leading digits of the text in the base (up to 36), read in 64 bits so that "+ 1"
// and comparisons never wrap; saturates at the largest 64-bit value; 0 without digits.
// A sign is not a digit.
std::uint64_t ReadLeadingNumber(std::string_view text, int base);

// A typed decimal number as the 32-bit unsigned conversion reads it (a leading minus gives
// the two's complement, "H'" and "D'" pick their base, no digits give 0); a text of digits
// alone is read in 64 bits, so that no long entry wraps or saturates into a range.
std::uint64_t ReadTypedNumber(const std::string& text);

// A clock or divisor a computation can divide by: finite and above 0.
bool IsUsableFactor(double value);

// Single precision, where the pages hold their values so; infinite beyond its range
// rather than undefined.
float ToFloat(double value);

// Whether a value lies below or above a limit the page shows. A value equal to the
// limit up to floating-point noise (relative 1e-9) lies inside, so the very figure a
// range hint prints is never rejected.
bool IsBelowLimit(double value, double limit);
bool IsAboveLimit(double value, double limit);

// A count rounded to a whole number, halves away from zero, never -0; none when it is
// not finite.
std::optional<double> RoundCount(double count);
// The count as "%.0f" writes it through FormatFixed, never "-0"; the "NULL" marker for a
// count that is not finite.
std::string FormatCount(double count);

// lead ". " lo unit relation caption relation hi unit, the limits with the given
// decimals; the lead alone when a limit is not finite, so no hint shows "inf".
std::string RangeHint(const std::string& lead, double lo, double hi, const std::string& unit,
                      const std::string& caption, int decimals, std::string_view relation = " < ");

// ---- Value boxes whose register takes the typed number

// The value a statement writes for a number as the box holds it: decimal digits (a sign
// before them allowed) without their leading zeros, since C reads a leading 0 as octal
// ("0012" is 12, "000" is 0); any other text as it is, so hexadecimal ("0x0012", "H'0012")
// and binary values keep their digits. The box, and the settings file, keep the text.
std::string DecimalStatementValue(std::string_view text);

// The number a box text holds: blanks around it are ignored; none for an empty text, one
// that is not wholly a number, or a value that is not finite.
std::optional<double> BoxNumber(const std::string& text);

// "INVALID_MIN" below the minimum, "INVALID_MAX" above the maximum, "" inside. A value
// equal to a limit within a relative 1e-9 is inside, so the figure a range hint prints is
// never rejected.
std::string RangeMarker(double value, double minimum, double maximum);

// The statement of a box whose register takes the typed number itself: the name, "=" and
// the text without its blanks (a decimal one without its leading zeros), or "NULL" for no
// number, or the range's marker.
std::string ValueStatement(const std::string& name, const std::string& text, double minimum,
                           double maximum);

// ---- Value boxes whose register takes hexadecimal digits

// A box text typed as hexadecimal digits: the text without white space at either end,
// whether it is hexadecimal digits only (not empty; "0x" is no digit), and its leading
// hexadecimal digits read in 64 bits.
struct HexText {
    std::string digits;
    bool isHex = false;
    std::uint64_t value = 0;

    // Wider than any register, "INVALID_MAX" whatever the maximum.
    bool IsTooWide() const { return value > 0xFFFFFFFFu; }
    // The register value: "0x" and the digits as typed (case and leading zeros kept).
    std::string RegisterValue() const { return "0x" + digits; }
};
HexText ReadHexText(std::string_view text);

// The value of a box typed as hexadecimal digits, blanks around it ignored: name "=0x" and
// the digits as typed (case and leading zeros kept) with the valid comment; "NULL" for an
// empty text or any other character ("0x" included), "INVALID_MIN" below the minimum and
// "INVALID_MAX" above the maximum, each with the marker comment. Every digit counts, so a
// value wider than 32 bits is "INVALID_MAX" whatever the maximum.
RegisterStatement HexValueStatement(std::string_view name, std::string_view text,
                                    std::uint64_t minimum, std::uint64_t maximum,
                                    const std::string& validComment,
                                    const std::string& markerComment);
