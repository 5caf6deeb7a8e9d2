#pragma once

#include "pages/frame/CellTable.h"

// One of a page's error tables (m_errNull, m_errMin, m_errMax): 60 rows of 60 cells.
// The builders fill it from the error lines (field 0 the parameter name, field 1 the
// value box, the error texts after them); the validators read it.
class CErrorTable : public CCellTable {
public:
    static constexpr int kRows = 60;
    static constexpr int kColumns = 60;

    CErrorTable() : CCellTable(kRows, kColumns) {}
};
