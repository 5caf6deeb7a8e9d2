/*
 * Tests a page's value helpers. BoxNumber reads a box's text as a finite number, and RangeMarker
 * compares it with limits. ValueStatement turns text into a register statement or a marker.
 * PageValues reads empty for cells, controls and rows it does not hold.
 */
#include "pages/frame/PageValues.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PageValuesTest, ABoxTextIsANumberOnlyWhenWhollyOneAndFinite)
{
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {"12", 12.0},          {" 2.5 ", 2.5},           {"0012", 12.0},
        {"-3", -3.0},          {"1e3", 1000.0},          {"", std::nullopt},
        {"  ", std::nullopt},  {"12 kHz", std::nullopt}, {"abc", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt},    {"1e999", std::nullopt},
    };
    // Spaces around the number are accepted, but a trailing unit is not. 1e999, which overflows,
    // is refused, as are inf and nan written out.
    for (const auto& c : cases)
        EXPECT_EQ(BoxNumber(c.text), c.number) << c.text;
}

TEST(PageValuesTest, LimitsAreComparedWithARelativeTolerance)
{
    const struct {
        double value;
        double minimum;
        double maximum;
        const char* marker;
    } cases[] = {
        {5, 1, 10, ""},
        {1, 1, 10, ""},
        {10, 1, 10, ""},
        {0.1 + 0.2, 0.3, 1, ""}, // 0.30000000000000004
        {0.3, 0.1 + 0.2, 1, ""},
        {65535.0000000001, 1, 65535, ""},
        {0.999999, 1, 10, "INVALID_MIN"},
        {10.00001, 1, 10, "INVALID_MAX"},
        {-1e-20, 0, 1, "INVALID_MIN"},
        {0, 0, 0, ""},
        {1, 0, 0, "INVALID_MAX"},
    };
    // 65535.0000000001 passes a maximum of 65535, yet 10.00001 fails a maximum of 10. With a
    // minimum of 0, even -1e-20 falls below it.
    for (const auto& c : cases)
        EXPECT_EQ(RangeMarker(c.value, c.minimum, c.maximum), c.marker) << c.value;
}

TEST(PageValuesTest, AValueStatementIsTheTextOrAMarker)
{
    const struct {
        const char* text;
        const char* statement;
    } cases[] = {
        {"100", "TPR=100"},
        {" 0012 ", "TPR=12"},
        {"", "TPR=NULL"},
        {"x", "TPR=NULL"},
        {"0", "TPR=INVALID_MIN"},
        {"65536", "TPR=INVALID_MAX"},
        {"inf", "TPR=NULL"},
        {"65535", "TPR=65535"},
        // A decimal number without its leading zeros, which C would read as octal; a
        // hexadecimal one with its digits.
        {"0089", "TPR=89"},
        {"+0012", "TPR=+12"},
        {"-0012", "TPR=INVALID_MIN"},
        {"0x0012", "TPR=0x0012"},
    };
    // With limits 1 and 65535, text that is no number gives NULL, "0" gives INVALID_MIN and
    // "65536" gives INVALID_MAX. "-0012" reads as -12 and falls under the minimum.
    for (const auto& c : cases)
        EXPECT_EQ(ValueStatement("TPR", c.text, 1, 65535), c.statement) << c.text;
}

TEST(PageValuesTest, CellsAndControlsOutsideTheSnapshotReadEmpty)
{
    PageValues values;
    values.row = {"Period", "us"};
    values.controls = {{"Radiobox_1", "2"}};
    EXPECT_EQ(values.Cell(1), "us");
    EXPECT_EQ(values.Cell(2), "");
    // A negative index reads empty, like an index past the row's end.
    EXPECT_EQ(values.Cell(-1), "");
    EXPECT_EQ(values.Of("Radiobox_1"), "2");
    EXPECT_EQ(values.Of("Combobox_1"), "");
}

TEST(PageValuesTest, AnotherBoxsRowReadsByItsKeyAndEmptyWithoutIt)
{
    PageValues values;
    values.boxRows = {{"ComboEditbox_2", {"Compare", "us", "", "TRF=0"}}};
    EXPECT_EQ(values.RowOf("ComboEditbox_2")[3], "TRF=0");
    EXPECT_EQ(values.RowOf("ComboEditbox_2")[4], "");
    EXPECT_EQ(values.RowOf("ComboEditbox_3")[0], "");
    // A missing key yields a row of no columns, and indexing it still reads empty.
    EXPECT_EQ(values.RowOf("ComboEditbox_3").ColumnCount(), 0);
}

} // namespace
