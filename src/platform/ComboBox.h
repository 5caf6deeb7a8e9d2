#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

#include <string>

// A drop-down list, or with kEditable an editable drop-down. Changes made from code
// raise no notification; the user raises CBN_SELCHANGE then CBN_CLOSEUP by picking
// an item, CBN_EDITCHANGE for each edit of the text (which leaves no item selected)
// and CBN_KILLFOCUS when the focus leaves. The window text is the edit field's text,
// or the selected item's text of a drop-down list.
class CComboBox : public CWnd {
public:
    // With kSort, AddString inserts in order (letter case ignored); InsertString never
    // sorts. Both return the new item's index.
    int AddString(const std::string& text);
    int InsertString(int nIndex, const std::string& text); // -1 appends
    int DeleteString(int nIndex);                          // the count left, or CB_ERR
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;      // CB_ERR when none
    int SetCurSel(int nSelect); // -1 clears; CB_ERR for an index outside the list
    void GetLBText(int nIndex, std::string& text) const;
    std::string GetLBText(int nIndex) const;
    // The first item after nStartAfter (-1: from the start; the search wraps) that equals
    // the text, letter case ignored. CB_ERR when none.
    int FindStringExact(int nStartAfter, const std::string& text) const;

    static QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);
    // A pick of the item from the list: it becomes the selection, then the parent
    // hears CBN_SELCHANGE and CBN_CLOSEUP, as after a user's pick (the list closes
    // when it is dropped down).
    static void PickFromList(QWidget* combo, int index);
};
