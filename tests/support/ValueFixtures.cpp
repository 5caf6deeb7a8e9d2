/*
 * Test helpers that print register statements in failure messages and fill row 1 of a cell table,
 * either at chosen columns or consecutively from column 0.
 */
#include "support/ValueFixtures.h"

void PrintTo(const RegisterStatement& statement, std::ostream* os)
{
    *os << "{\"" << statement.text << "\", ";
    if (statement.comment)
        *os << "\"" << *statement.comment << "\"}";
    else
        *os << "(kept)}";
}

RowFixture::RowFixture(Cells cells)
{
    for (const auto& [column, text] : cells)
        m_table.Set(1, column, text);
}

RowFixture RowFixture::Consecutive(const std::vector<std::string>& cells)
{
    RowFixture fixture;
    for (std::size_t column = 0; column < cells.size(); ++column)
        fixture.m_table.Set(1, static_cast<int>(column), cells[column]);
    return fixture;
}
