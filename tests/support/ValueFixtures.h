#pragma once

#include "pages/frame/CellTable.h"
#include "pages/frame/ValueRules.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Shows a statement in test failures: its text and comment, "(kept)" for none.
void PrintTo(const RegisterStatement& statement, std::ostream* os);

// One definition row (row 1) of a table of a page's size, for the tests of the value
// computations.
class RowFixture {
public:
    using Cells = std::initializer_list<std::pair<int, const char*>>;

    // The cells at their columns.
    explicit RowFixture(Cells cells);
    // The cells from column 0 on.
    static RowFixture Consecutive(const std::vector<std::string>& cells);

    DefinitionRow Row() const { return {m_table, 1}; }

private:
    RowFixture() = default;

    CCellTable m_table{65, 70};
};
