#pragma once

#include "platform/ListCtrl.h"

#include <string>
#include <string_view>

// The four looks of a parameter-list row.
enum class RowColors {
    NotFocusValid,
    FocusValid,
    NotFocusInvalid,
    FocusInvalid,
};

// A statement is invalid when it carries "NULL", "INVALID_MIN" or "INVALID_MAX"
// anywhere, in that case.
bool HasInvalidMarker(std::string_view statement);

// The look of a row from its column-0 statement: highlighted when it equals the current
// text, letters ignoring case. An empty current text highlights nothing.
RowColors ChooseRowColors(std::string_view statement, std::string_view currentText);

// The parameter list of both main pages: two columns (statement, comment), each whole
// row drawn in one of four colour pairs. The colours come from the "Color_%d" lines of
// the group current at construction and stay for the control's life.
class CColorListCtrl : public CListCtrl {
public:
    CColorListCtrl();

    // What assistive technology calls the list on both pages; its owner names it.
    static constexpr const char* kAccessibleName = "Parameters";

    // Marks the rows whose statement equals the text; the caller refills or repaints.
    void SetCurrentText(std::string text);

    std::string m_strCurrentText;
    int m_nCurrentItem = 0; // the row drawn last

    COLORREF m_clrForegroundNotFocusValid = RGB(0, 0, 0);
    COLORREF m_clrForegroundNotFocusInvalid = RGB(255, 0, 0);
    COLORREF m_clrForegroundFocusValid = RGB(255, 255, 255);
    COLORREF m_clrForegroundFocusInvalid = RGB(255, 255, 255);
    COLORREF m_clrBackgroundNotFocusValid = RGB(255, 255, 255);
    COLORREF m_clrBackgroundNotFocusInvalid = RGB(255, 255, 255);
    COLORREF m_clrBackgroundFocusValid; // the desktop's highlight colour unless a line sets it
    COLORREF m_clrBackgroundFocusInvalid = RGB(255, 0, 0);

    BOOL GetRowColors(int nItem, COLORREF& textColor, COLORREF& backgroundColor) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnKillFocus(CWnd* pNewWnd) override;

private:
    void ReadColorScheme();
    void KeepBackgroundWhite();
};

// The set-up page's list: the same control.
using CColorListCtrl2 = CColorListCtrl;
