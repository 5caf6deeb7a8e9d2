#pragma once

#include "ui/controls/IntLevelPanelOwner.h"
#include "ui/controls/SlidePanelDlg.h"

class CButton;
class CComboBox;
class CStatic;

// The interrupt-level panel (template 249): four level lists with their labels and
// sixteen source check boxes. Every choice goes at once into the owner's row of the
// current list position, and the owner refreshes its current page.
class CIntLevelPanel : public CSlidePanelDlg {
public:
    static constexpr int kLevelCount = 4;
    static constexpr int kSourceCount = 16;

    explicit CIntLevelPanel(CIntLevelPanelOwner& setupPage);

    // 1 opens, 0 closes (resetting the row), -1 asks; returns the state afterwards,
    // TRUE when the panel is in that state already.
    int ShowPanel(int nMode);

    // n 1 to 4; any other n gives list 4 (label 4). Null while the window does not exist.
    CComboBox* GetLevelCombo(int n) const;
    CStatic* GetLevelLabel(int n) const;
    // n 1 to 16; null for other n or while the window does not exist.
    CButton* GetSourceCheck(int n) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT message, UINT code, int id, NMHDR* pHeader, LRESULT* pResult) override;

    int m_nState = 0; // 1 open, 0 closed
    CIntLevelPanelOwner* m_pSetupPage;
    // While a control's handler runs: 1 to 4 for level list 1 to 4, 5 to 20 for source
    // check box 1 to 16; -1 otherwise. The pages highlight that control's statement.
    int m_nActiveControl = -1;
    int& m_curEntry = m_nActiveControl;

protected:
    BOOL OnInitDialog() override;

private:
    void OnLevelComboSelChange(int n);
    void OnSourceCheckClicked(int n);
    // Each returns whether it handled the key.
    bool OnTabKey();
    bool OnPrevKey();
    bool OnNextKey();
    // The source check box (1 to 16) that has the focus, 0 for none.
    int FocusedSourceCheck() const;
    bool IsSourceCheckVisible(int n) const;
};
