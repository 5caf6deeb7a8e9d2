#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A page's table of definition pieces: R rows by C columns of texts. A cell exists only
// once it is filled (some pages have 150 x 610 cells, most of them never used). Reading
// outside the table or an unfilled cell gives an empty text; writing outside is dropped;
// a text longer than the cell is cut to the cell's length.
class CCellTable {
public:
    static constexpr int kDefaultCellLength = 199;

    CCellTable(int rows, int columns, int maxCellLength = kDefaultCellLength);

    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_columns; }
    int GetMaxCellLength() const { return m_maxCellLength; }

    const std::string& Get(int row, int column) const;
    // The cell holds a text, possibly an empty one (an empty piece between two ";").
    bool Has(int row, int column) const;
    void Set(int row, int column, std::string_view text);
    // The number of filled cells.
    int GetCellCount() const { return static_cast<int>(m_cells.size()); }

    // The first row from firstRow to lastRow (both clipped to the table) whose column 0
    // holds the caption, letter case ignored; -1 when none. Unfilled cells never match.
    int FindRow(std::string_view caption, int firstRow, int lastRow) const;

    // The texts of `count` cells of the row, from firstColumn on, every `step` columns
    // (one per item of a list, for example).
    std::vector<std::string> GetEvery(int row, int firstColumn, int step, int count) const;

    void Clear();

private:
    bool Contains(int row, int column) const;
    std::size_t KeyOf(int row, int column) const;

    int m_rows;
    int m_columns;
    int m_maxCellLength;
    std::unordered_map<std::size_t, std::string> m_cells;
};
