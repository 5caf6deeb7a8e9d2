/*
 * Stores a page's definition texts sparsely in a hash map keyed by row * columns + column, so only
 * filled cells take memory. Every access first checks the bounds fixed at construction.
 */
#include "pages/frame/CellTable.h"

#include "platform/Text.h"

#include <algorithm>

// Negative sizes become 0, giving a table that holds nothing and drops every write.
CCellTable::CCellTable(int rows, int columns, int maxCellLength)
    : m_rows(std::max(rows, 0)), m_columns(std::max(columns, 0)),
      m_maxCellLength(std::max(maxCellLength, 0))
{
}

const std::string& CCellTable::Get(int row, int column) const
{
    // The empty text is static, so the returned reference stays valid after the call.
    static const std::string empty;
    if (!Contains(row, column))
        return empty;
    const auto cell = m_cells.find(KeyOf(row, column));
    return cell == m_cells.end() ? empty : cell->second;
}

bool CCellTable::Has(int row, int column) const
{
    return Contains(row, column) && m_cells.count(KeyOf(row, column)) != 0;
}

void CCellTable::Set(int row, int column, std::string_view text)
{
    if (!Contains(row, column))
        return;
    // With the default length, a 250-character text keeps its first 199 characters; a second write
    // replaces the first.
    m_cells[KeyOf(row, column)] = std::string(text.substr(0, m_maxCellLength));
}

int CCellTable::FindRow(std::string_view caption, int firstRow, int lastRow) const
{
    // When firstRow is above the clipped lastRow, the loop never runs and the result is -1.
    for (int row = std::max(firstRow, 0); row <= std::min(lastRow, m_rows - 1); ++row) {
        if (Has(row, 0) && EqualsNoCase(Get(row, 0), caption))
            return row;
    }
    return -1;
}

std::vector<std::string> CCellTable::GetEvery(int row, int firstColumn, int step, int count) const
{
    std::vector<std::string> texts;
    // Out-of-range columns read as empty, so every requested column yields a text; firstColumn 2,
    // step 3, count 4 reads columns 2, 5, 8 and 11.
    for (int i = 0; i < count; ++i)
        texts.push_back(Get(row, firstColumn + i * step));
    return texts;
}

void CCellTable::Clear()
{
    m_cells.clear();
}

bool CCellTable::Contains(int row, int column) const
{
    return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
}

std::size_t CCellTable::KeyOf(int row, int column) const
{
    // The key is unique because column < m_columns; for example, row 2, column 5 of a 610-column
    // table gives 1225.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
           static_cast<std::size_t>(column);
}
