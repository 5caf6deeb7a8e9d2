#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

#include <string>

// A single-selection list box. Changes made from code raise no notification; the
// user's selection raises LBN_SELCHANGE.
class CListBox : public CWnd {
public:
    // With kSort, AddString inserts in order (letter case ignored); InsertString never
    // sorts. Both return the new item's index.
    int AddString(const std::string& text);
    int InsertString(int nIndex, const std::string& text); // -1 appends
    int DeleteString(int nIndex);                          // the count left, or LB_ERR
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;      // LB_ERR when none
    int SetCurSel(int nSelect); // -1 clears; LB_ERR for an index outside the list
    void GetText(int nIndex, std::string& text) const;
    std::string GetText(int nIndex) const;
    // The first item after nStartAfter (-1: from the start; the search wraps) equal to
    // the text, letter case ignored; LB_ERR when none.
    int FindStringExact(int nStartAfter, const std::string& text) const;

    static QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);
};
