#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

#include <string>

// A tab control: the tabs (at the bottom with kTabsAtBottom) and a frame around the
// area above them. It owns no pages: page windows are its children, placed by the
// program. Changes made from code raise no notification; the user's choice of a tab
// raises TCN_SELCHANGE.
class CTabCtrl : public CWnd {
public:
    int InsertItem(int nItem, const std::string& text); // the new tab's index, or -1
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;    // -1 when none
    int SetCurSel(int nItem); // returns the previous selection, or -1
    std::string GetItemText(int nItem) const;

    static QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);
};
