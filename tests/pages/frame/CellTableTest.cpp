/*
 * Exercises CCellTable, a table of text cells bounded by the row and column counts it is built
 * with, and CErrorTable, which these tests show as 60 by 60. Only cells that were set exist.
 * Indices outside the bounds read as empty, and writes there are dropped. Texts are cut to a
 * per-table length, and FindRow and GetEvery read back what Set stored.
 */
#include "pages/frame/CellTable.h"
#include "pages/frame/ErrorTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CellTableTest, ReadsOutsideAreEmptyAndWritesOutsideAreDropped)
{
    // Valid indices run from 0 to 149 and from 0 to 609; the cases pair the corners with their
    // outside neighbours, negatives included.
    CCellTable table(150, 610);
    const struct {
        int row;
        int column;
        bool inside;
    } cells[] = {{0, 0, true},   {149, 609, true}, {150, 0, false}, {0, 610, false},
                 {-1, 0, false}, {0, -1, false},   {75, 300, true}};
    for (const auto& cell : cells) {
        table.Set(cell.row, cell.column, "x");
        EXPECT_EQ(table.Get(cell.row, cell.column), cell.inside ? "x" : "")
            << cell.row << "," << cell.column;
        EXPECT_EQ(table.Has(cell.row, cell.column), cell.inside);
    }
    // Only the filled cells exist.
    EXPECT_EQ(table.GetCellCount(), 3);
    EXPECT_EQ(table.Get(1, 1), "");
    EXPECT_FALSE(table.Has(1, 1));
}

TEST(CellTableTest, ACellHoldsAtMostItsLengthAndMayHoldAnEmptyText)
{
    CCellTable table(20, 20);
    table.Set(1, 0, std::string(250, 'a'));
    // The default cap keeps 199 of the 250 characters; a third constructor argument raises the cap
    // to 999.
    EXPECT_EQ(table.Get(1, 0), std::string(199, 'a'));
    table.Set(1, 1, "");
    EXPECT_TRUE(table.Has(1, 1));
    EXPECT_EQ(table.Get(1, 1), "");

    CCellTable wide(100, 100, 999);
    wide.Set(1, 0, std::string(1200, 'b'));
    EXPECT_EQ(wide.Get(1, 0), std::string(999, 'b'));
}

TEST(CellTableTest, FindRowComparesColumnZeroIgnoringCaseWithinTheRows)
{
    CCellTable table(10, 5);
    table.Set(0, 0, "Mode");
    table.Set(3, 0, "Count Mode");
    table.Set(5, 0, "MODE");
    table.Set(7, 0, "mode");
    table.Set(8, 1, "Speed");
    const struct {
        const char* caption;
        int first;
        int last;
        int row;
    } cases[] = {{"mode", 0, 9, 0},  {"mode", 1, 9, 5},   {"Mode", 6, 99, 7},
                 {"Mode", 1, 4, -1}, {"Speed", 0, 9, -1}, {"count mode", -5, 3, 3},
                 {"", 0, 9, -1}};
    // The range first..last is inclusive and clipped to the table. "mode" searched from row 1
    // skips "Count Mode" and finds "MODE" at row 5, and a last of 99 or a first of -5 still
    // searches the real rows.
    for (const auto& c : cases)
        EXPECT_EQ(table.FindRow(c.caption, c.first, c.last), c.row) << c.caption << " " << c.first;
    table.Set(2, 0, "");
    // An empty caption matches only a cell that exists with an empty text.
    EXPECT_EQ(table.FindRow("", 0, 9), 2);
}

TEST(CellTableTest, GetEveryReadsOneCellPerStepAndEmptyTextsOutside)
{
    CCellTable table(4, 10);
    for (int column = 0; column < 10; ++column)
        table.Set(1, column, std::to_string(column));
    using Texts = std::vector<std::string>;
    // The arguments are row, first column, step and count: starting at column 3 with a step of 2,
    // three cells give 3, 5 and 7.
    EXPECT_EQ(table.GetEvery(1, 3, 2, 3), (Texts{"3", "5", "7"}));
    EXPECT_EQ(table.GetEvery(1, 8, 1, 3), (Texts{"8", "9", ""}));
    EXPECT_EQ(table.GetEvery(9, 0, 1, 2), (Texts{"", ""}));
    EXPECT_EQ(table.GetEvery(1, 0, 1, 0), Texts{});
}

TEST(CellTableTest, ClearEmptiesEveryCell)
{
    CErrorTable table;
    EXPECT_EQ(table.GetRowCount(), 60);
    EXPECT_EQ(table.GetColumnCount(), 60);
    table.Set(59, 59, "Error");
    table.Set(60, 0, "dropped");
    EXPECT_EQ(table.GetCellCount(), 1);
    table.Clear();
    EXPECT_EQ(table.GetCellCount(), 0);
    EXPECT_EQ(table.Get(59, 59), "");
}

} // namespace
