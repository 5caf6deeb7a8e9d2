#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

#include <string>

// What FindItem looks for: LVFI_STRING compares column 0 with the text, letter case
// ignored; with LVFI_PARTIAL the column only has to begin with it.
struct LVFINDINFO {
    UINT flags = LVFI_STRING;
    std::string psz;
};

// A report list view with single selection. The owner may colour whole rows by
// overriding GetRowColors, and take the clicks by overriding OnLButtonDown; the
// parent hears NM_CLICK and NM_KILLFOCUS through its message map.
class CListCtrl : public CWnd {
public:
    int InsertColumn(int nCol, const std::string& heading, int nFormat = LVCFMT_LEFT,
                     int nWidth = -1);
    int GetColumnWidth(int nCol) const;
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle); // returns the previous style

    int InsertItem(int nItem, const std::string& text); // -1 when it cannot
    BOOL SetItemText(int nItem, int nSubItem, const std::string& text);
    std::string GetItemText(int nItem, int nSubItem) const;
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    // The first row after nStart (-1: from the start) that matches; -1 when none.
    int FindItem(const LVFINDINFO* pFindInfo, int nStart = -1) const;
    // The row under the point (client coordinates), or -1.
    int HitTest(CPoint point) const;
    // Selects (LVIS_SELECTED in nState) or deselects the row; no notification.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    // The next selected row after nItem (-1: from the start), or -1.
    int GetNextItem(int nItem, int nFlags) const;

    // The colours of a row, asked whenever one of its cells is drawn; FALSE draws the
    // row in the list's own colours.
    virtual BOOL GetRowColors(int nItem, COLORREF& textColor, COLORREF& backgroundColor);
    // A left click at the point (client coordinates). The default takes the focus,
    // selects the row under the point and raises NM_CLICK.
    virtual void OnLButtonDown(UINT nFlags, CPoint point);

    static QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);
};
