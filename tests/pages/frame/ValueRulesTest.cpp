/*
 * Table-driven checks of the free value rules: exact marker names, name=value statements, cells of
 * a definition row, text trimming and classification, prefix lookup in lines, 64-bit
 * leading-number reading, factor and single-precision checks, limit comparisons with a relative
 * tolerance, count rounding, range hints, decimal leading zeros, and hexadecimal reading and
 * statements. Each case is independent and names its input in the failure message.
 */
#include "pages/frame/ValueRules.h"

#include "pages/frame/CellTable.h"
#include "support/ValueFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Feeds the non-finite cases of the factor, float, rounding and hint tests.
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- Markers and statements

TEST(ValueRulesTest, OnlyTheThreeMarkersAreMarkers)
{
    // Only exact, case-sensitive matches count: no trimming, so "NULL " and "null" are ordinary
    // values.
    const struct {
        const char* value;
        bool marker;
    } cases[] = {
        {"NULL", true},   {"INVALID_MIN", true}, {"INVALID_MAX", true}, {"null", false},
        {"NULL ", false}, {"INVALID", false},    {"", false},           {"0", false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(IsMarker(test.value), test.marker) << '"' << test.value << '"';
}

TEST(ValueRulesTest, AStatementJoinsNameAndValueAndKeepsTheSlotCommentWithoutOne)
{
    // A statement with a comment keeps it; with none the comment is nullopt, and an empty comment
    // is still a comment, so the two 1-valued statements differ.
    EXPECT_EQ(MakeStatement("TXPR", "249", "period ok"),
              (RegisterStatement{"TXPR=249", "period ok"}));
    EXPECT_EQ(MakeStatement("TXPR", kNullMarker), (RegisterStatement{"TXPR=NULL", std::nullopt}));
    EXPECT_EQ(MakeStatement("TXPR", "", ""), (RegisterStatement{"TXPR=", ""}));
    EXPECT_NE(MakeStatement("TXPR", "1", ""), MakeStatement("TXPR", "1"));
}

// ---- Definition rows

TEST(ValueRulesTest, ADefinitionRowReadsEmptyOutsideItsTable)
{
    // Only columns 0, 2 and 69 are filled, yet the row reports 70 columns; any index outside 0 to
    // ColumnCount minus 1, a missing row and a default row with no table all read as empty.
    const RowFixture fixture({{0, "Period"}, {2, "TXPR"}, {69, "last"}});
    const DefinitionRow row = fixture.Row();
    CCellTable small(2, 3);
    small.Set(1, 2, "end");
    const struct {
        const char* what;
        DefinitionRow row;
        int column;
        const char* cell;
    } cases[] = {
        {"filled", row, 0, "Period"},
        {"unfilled", row, 1, ""},
        {"last column", row, 69, "last"},
        {"past the end", row, 70, ""},
        {"before the start", row, -1, ""},
        {"small table", DefinitionRow(small, 1), 2, "end"},
        {"past a small table", DefinitionRow(small, 1), 3, ""},
        {"missing row", DefinitionRow(small, -1), 2, ""},
        {"row past the end", DefinitionRow(small, 2), 2, ""},
        {"no table", DefinitionRow(), 0, ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.row[test.column], test.cell) << test.what;
    EXPECT_EQ(row.ColumnCount(), 70);
    EXPECT_EQ(DefinitionRow(small, 1).ColumnCount(), 3);
    EXPECT_EQ(DefinitionRow().ColumnCount(), 0);
}

// ---- Texts

TEST(ValueRulesTest, TextsOfTwentyCharactersOrMoreAreIgnored)
{
    // The limit is on the raw length, leading zeros and blanks included: 19 characters pass, 20
    // are ignored even when trimming would leave 18.
    const struct {
        std::string text;
        bool ignored;
    } cases[] = {
        {"", false},
        {std::string(19, '1'), false},
        {"0000000000000000001", false},
        {std::string(20, '1'), true},
        {"00000000000000000001", true},
        {"12345678901234567890", true},
        // Counted before trimming.
        {" 123456789012345678 ", true},
        {std::string(200, ' '), true},
    };
    for (const auto& test : cases)
        EXPECT_EQ(IsValueTextIgnored(test.text), test.ignored) << '"' << test.text << '"';
}

TEST(ValueRulesTest, TrimmingRemovesWhiteSpaceAtBothEndsOnly)
{
    // Space, tab, carriage return, newline, vertical tab and form feed all count as white space;
    // blanks between characters stay.
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {" \t10\r\n ", "10"}, {"1 0", "1 0"}, {" \n", ""},        {"", ""},
        {" 12 ", "12"},       {"\v5\f", "5"}, {"\t1.5\t", "1.5"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(TrimSpace(test.text), test.trimmed) << '"' << test.text << '"';
}

TEST(ValueRulesTest, DigitDecimalAndHexadecimalTexts)
{
    // A decimal text is digits with at most one point and a digit on either side; none of the
    // three accepts a sign, blank or prefix, and hex takes 1e3 and ff but not 0x1F or H'10.
    const struct {
        const char* text;
        bool decimal;
        bool digits;
        bool hex;
    } cases[] = {
        {"1", true, true, true},       {"0012", true, true, true},
        {"1.5", true, false, false},   {".5", true, false, false},
        {"5.", true, false, false},    {"", false, false, false},
        {".", false, false, false},    {"1.5.0", false, false, false},
        {"1..5", false, false, false}, {"-5", false, false, false},
        {"+5", false, false, false},   {"5%", false, false, false},
        {"1e3", false, false, true},   {" 1", false, false, false},
        {"12x", false, false, false},  {"1A", false, false, true},
        {"ff", false, false, true},    {"5G", false, false, false},
        {"H'10", false, false, false}, {"0x1F", false, false, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(IsDecimalText(test.text), test.decimal) << '"' << test.text << '"';
        EXPECT_EQ(IsDigitText(test.text), test.digits) << '"' << test.text << '"';
        EXPECT_EQ(IsHexDigitText(test.text), test.hex) << '"' << test.text << '"';
    }
}

TEST(ValueRulesTest, LineValuesAreFoundByPrefix)
{
    // Matching ignores case and the first matching line wins, so div finds DIV=8 before div=16;
    // the value is everything after the first '=', empty when the line has none, and an empty
    // prefix finds nothing.
    const Lines lines = {"", "tb0mr=1", "DIV=8", "div=16", "subdiv=4", "clkdiv"};
    const Lines slots = {"TRAMR=1", "DIV=fC32", "div=8"};
    const struct {
        const Lines& lines;
        const char* prefix;
        std::optional<std::string> value;
    } cases[] = {
        {lines, "div", "8"},
        {lines, "subdiv", "4"},
        {lines, "clkdiv", ""},
        {lines, "tb1", std::nullopt},
        {lines, "", std::nullopt},
        {slots, "div", "fC32"},
        {Lines{"divider"}, "div", ""},
        {Lines{"TRAMR=1", "", "xdiv=8"}, "div", std::nullopt},
        {Lines{"clk=1=2"}, "clk", "1=2"},
        {Lines{}, "div", std::nullopt},
    };
    for (const auto& test : cases)
        EXPECT_EQ(FindLineValue(test.lines, test.prefix), test.value) << test.prefix;
}

// ---- Numbers

TEST(ValueRulesTest, LeadingNumbersReadIn64BitsAndSaturate)
{
    // Reading stops at the first character that is no digit of the base and ignores a sign, so -1
    // and the empty text give 0. Overflow saturates at 2^64 - 1, and 1FFFFFFFFF gives 1 in base 10
    // but 2^37 - 1 in base 16.
    const struct {
        const char* text;
        int base;
        std::uint64_t value;
    } cases[] = {
        {"4294967296", 10, 4294967296ull},
        {"12a", 10, 12},
        {"1A", 16, 26},
        {"-1", 10, 0},
        {"", 10, 0},
        {"99999999999999999999999", 10, 18446744073709551615ull},
        {"FFFFFFFFFFFFFFFFF", 16, 18446744073709551615ull},
        {"18446744073709551615", 10, 18446744073709551615ull},
        {"18446744073709551616", 10, 18446744073709551615ull},
        {"1FFFFFFFFF", 10, 1},
        {"1FFFFFFFFF", 16, 137438953471ull},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ReadLeadingNumber(test.text, test.base), test.value)
            << test.text << " base " << test.base;
}

TEST(ValueRulesTest, UsableFactorsAreFiniteAndAboveZero)
{
    // Negative zero fails like zero: a factor must be strictly above zero as well as finite.
    const struct {
        double value;
        bool usable;
    } cases[] = {
        {1, true},     {125000, true}, {1e-300, true},
        {0, false},    {-0.0, false},  {-1, false},
        {kInf, false}, {-kInf, false}, {std::nan(""), false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(IsUsableFactor(test.value), test.usable) << test.value;
}

TEST(ValueRulesTest, SinglePrecisionIsInfiniteBeyondItsRange)
{
    // Conversion keeps 3.4e38, just under the largest float, but sends 1e39 and beyond to an
    // infinity of the same sign, and NaN stays NaN.
    const float kFloatInf = std::numeric_limits<float>::infinity();
    const struct {
        double value;
        float single;
    } cases[] = {
        {0.5, 0.5f},       {125000, 125000.0f}, {0.1, 0.1f},        {3.4e38, 3.4e38f},
        {1e39, kFloatInf}, {-1e39, -kFloatInf}, {1e300, kFloatInf}, {kInf, kFloatInf},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ToFloat(test.value), test.single) << test.value;
    EXPECT_TRUE(std::isnan(ToFloat(std::nan(""))));
}

TEST(ValueRulesTest, AShownLimitIsInsideUpToARelativeToleranceOfOneInABillion)
{
    // 8 * 65536 / 10000000 * 1000 is 52.4288, so a typed 52.4288 matches it; 52.42881 lies 1e-5
    // above, about 1.9e-7 of the limit, far past the one-in-a-billion tolerance.
    const double shownMax = 8.0 * 65536 / 10000000 * 1000; // printed as 52.4288
    const double shownMin = 8.0 * 1 / 10000000 * 1000;     // printed as 0.0008
    // 65535 / 20000000 * 1000 is 3.27675; a value 0.5e-9 above it counts as inside and one 2e-9
    // above as outside.
    const double deadTimeMax = 65535.0 / 20000000.0 * 1000.0;
    const struct {
        const char* what;
        double value;
        double limit;
        bool below;
        bool above;
    } cases[] = {
        {"the printed maximum", 52.4288, shownMax, false, false},
        {"above the maximum", 52.42881, shownMax, false, true},
        {"the printed minimum", 0.0008, shownMin, false, false},
        {"below the minimum", 0.00079, shownMin, true, false},
        {"zero at zero", 0, 0, false, false},
        {"the least negative number", -1e-300, 0, true, false},
        {"a typed dead time", 3.27675, deadTimeMax, false, false},
        {"within the tolerance", deadTimeMax * (1 + 0.5e-9), deadTimeMax, false, false},
        {"beyond the tolerance", deadTimeMax * (1 + 2e-9), deadTimeMax, false, true},
        {"a thousandth below", 0.999, 1, true, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(IsBelowLimit(test.value, test.limit), test.below) << test.what;
        EXPECT_EQ(IsAboveLimit(test.value, test.limit), test.above) << test.what;
    }
}

TEST(ValueRulesTest, CountsRoundHalvesAwayFromZeroAndNeverShowMinusZero)
{
    // Halves round away from zero, so 1248.5 gives 1249 and -0.5 gives -1, while -0.3 and -0.0
    // give plain 0. A count that is not finite has no rounded value and is written as the NULL
    // marker.
    const struct {
        double count;
        std::optional<double> rounded;
        const char* text;
    } cases[] = {
        {1248.5, 1249, "1249"},
        {2.4999, 2, "2"},
        {0.0, 0, "0"},
        {-0.0, 0, "0"},
        {-0.3, 0, "0"},
        {-0.5, -1, "-1"},
        {4294967295.0, 4294967295.0, "4294967295"},
        // Not finite: no count, and the marker rather than "inf" or "nan".
        {kInf, std::nullopt, "NULL"},
        {-kInf, std::nullopt, "NULL"},
        {std::nan(""), std::nullopt, "NULL"},
    };
    for (const auto& test : cases) {
        const std::optional<double> rounded = RoundCount(test.count);
        EXPECT_EQ(rounded, test.rounded) << test.count;
        // Catches a negative zero, which could otherwise print as "-0".
        EXPECT_FALSE(rounded && *rounded == 0 && std::signbit(*rounded)) << test.count;
        EXPECT_EQ(FormatCount(test.count), test.text) << test.count;
    }
}

TEST(ValueRulesTest, RangeHints)
{
    // A hint reads message, a full stop, then minimum and maximum with the unit around the name at
    // the given decimal places, with " < " unless another separator is passed: 3.27675 at three
    // places shows 3.277. Any limit that is not finite leaves the message alone.
    const struct {
        std::string hint;
        const char* expected;
    } cases[] = {
        {RangeHint("Out of range", 0.0008, 52.4288, "ms", "Timer count", 4),
         "Out of range. 0.0008ms < Timer count < 52.4288ms"},
        {RangeHint("E", 0, 90, "ms", "Square", 3), "E. 0.000ms < Square < 90.000ms"},
        {RangeHint("Out of range", 0, 65535.0 / 20000000.0 * 1000.0, "ms", "Dead time", 3, " <= "),
         "Out of range. 0.000ms <= Dead time <= 3.277ms"},
        {RangeHint("Bad", 1, 255, "", "Count", 0), "Bad. 1 < Count < 255"},
        // No hint shows a limit that is not finite.
        {RangeHint("Out of range", 1, kInf, "ms", "Timer count", 4), "Out of range"},
        {RangeHint("Out of range", std::nan(""), 2, "ms", "Timer count", 4), "Out of range"},
        {RangeHint("Out of range", -kInf, 2, "ms", "Dead time", 3, " <= "), "Out of range"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.hint, test.expected);
}

// C reads a decimal constant with a leading 0 as octal: a decimal number is written without
// its leading zeros, every other text keeps its digits.
TEST(ValueRulesTest, ADecimalNumberIsWrittenWithoutLeadingZeros)
{
    // Only an optional sign followed by digits alone loses its leading zeros, keeping one zero for
    // 000 and the sign for -0; texts with a point, letters or a prefix are written as typed.
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"0012", "12"},       {"0089", "89"},       {"000", "0"},
        {"0", "0"},           {"12", "12"},         {"100", "100"},
        {"-0012", "-12"},     {"+007", "+7"},       {"-0", "-0"},
        {"0x0012", "0x0012"}, {"H'0012", "H'0012"}, {"0B0101", "0B0101"},
        {"0012.5", "0012.5"}, {"0012a", "0012a"},   {"", ""},
        {"-", "-"},           {"NULL", "NULL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalStatementValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(ValueRulesTest, AHexadecimalTextIsTrimmedTestedAndReadIn64Bits)
{
    // digits is the trimmed text, isHex requires it to be non-empty hex digits only, and value
    // comes from its leading hex digits, so 0x10 reads 0 and 12g reads 0x12. RegisterValue puts 0x
    // before the trimmed digits as typed, and IsTooWide is set for 0x123456789, which needs 33
    // bits.
    const struct {
        const char* text;
        const char* digits;
        bool isHex;
        std::uint64_t value;
        bool tooWide;
        const char* registerValue;
    } cases[] = {
        {"1f", "1f", true, 0x1F, false, "0x1f"},
        {" 1F\t", "1F", true, 0x1F, false, "0x1F"},
        {"00ff", "00ff", true, 0xFF, false, "0x00ff"},
        {"FFFFFFFF", "FFFFFFFF", true, 0xFFFFFFFF, false, "0xFFFFFFFF"},
        {"123456789", "123456789", true, 0x123456789, true, "0x123456789"},
        {"FFFFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFFFF", true, UINT64_MAX, true,
         "0xFFFFFFFFFFFFFFFFFF"},
        // Not digits only: the leading digits still give the value.
        {"0x10", "0x10", false, 0, false, "0x0x10"},
        {"12g", "12g", false, 0x12, false, "0x12g"},
        {"", "", false, 0, false, "0x"},
        {"   ", "", false, 0, false, "0x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        const HexText hex = ReadHexText(c.text);
        EXPECT_EQ(hex.digits, c.digits);
        EXPECT_EQ(hex.isHex, c.isHex);
        EXPECT_EQ(hex.value, c.value);
        EXPECT_EQ(hex.IsTooWide(), c.tooWide);
        EXPECT_EQ(hex.RegisterValue(), c.registerValue);
    }
}

TEST(ValueRulesTest, HexadecimalValues)
{
    // In-range hex gives 0x and the typed digits with the ok comment; above the maximum gives
    // INVALID_MAX, below the minimum INVALID_MIN, and anything not hex NULL, each with the bad
    // comment. F is 15, below the minimum of 16; 100000000 needs 33 bits, so it stays INVALID_MAX
    // even under a 40-bit maximum.
    const struct {
        const char* text;
        std::uint64_t minimum;
        std::uint64_t maximum;
        RegisterStatement statement;
    } cases[] = {
        {"ff", 0, 255, {"R=0xff", "//ok"}},
        {" 1a ", 0, 255, {"R=0x1a", "//ok"}},
        {"00FF", 0, 255, {"R=0x00FF", "//ok"}},
        {"100", 0, 255, {"R=INVALID_MAX", "//bad"}},
        {"F", 16, 255, {"R=INVALID_MIN", "//bad"}},
        {"10", 16, 255, {"R=0x10", "//ok"}},
        {"0x10", 0, 255, {"R=NULL", "//bad"}},
        {"H'10", 0, 255, {"R=NULL", "//bad"}},
        {"1 0", 0, 255, {"R=NULL", "//bad"}},
        {"-1", 0, 255, {"R=NULL", "//bad"}},
        {"", 0, 255, {"R=NULL", "//bad"}},
        // Every digit counts: nothing wider than 32 bits is a register value.
        {"FFFFFFFF", 0, 4294967295, {"R=0xFFFFFFFF", "//ok"}},
        {"100000000", 0, 4294967295, {"R=INVALID_MAX", "//bad"}},
        {"100000000", 0, 0xFFFFFFFFFF, {"R=INVALID_MAX", "//bad"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexValueStatement("R", c.text, c.minimum, c.maximum, "//ok", "//bad"),
                  c.statement)
            << '"' << c.text << '"';
}

} // namespace
