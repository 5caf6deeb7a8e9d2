#pragma once

#include "platform/Wnd.h"

#include <array>

// Interrupt-level choices of one list position: entries 1 to 4 hold the selected item
// of level list 1 to 4 (-1 for none), entries 5 to 20 the state of source check box 1
// to 16; the other entries are not the panel's.
constexpr int kExtraSettingsColumns = 30;
using ExtraSettingsRow = std::array<int, kExtraSettingsColumns>;

// What the interrupt-level panel needs of the window it slides out of (the peripheral
// set-up page).
class CIntLevelPanelOwner {
public:
    // The window the panel belongs to and slides out of.
    virtual CWnd* GetPanelOwnerWnd() = 0;
    // The row of the current list position; null while no position is current.
    virtual ExtraSettingsRow* GetExtraSettingsRow() = 0;
    // The current page shows the changed choice in its parameter list.
    virtual void RefreshCurrentPage() = 0;
    // Where source check box 1 stands in the panel's template; the panel stores it once
    // its window exists, and the filling lays the shown check boxes out from it.
    virtual WINDOWPLACEMENT& GetCheckPlacement() = 0;
    // The Generate button, which the Ctrl key focuses.
    virtual CWnd* GetGenerateButton() = 0;

protected:
    ~CIntLevelPanelOwner() = default;
};
