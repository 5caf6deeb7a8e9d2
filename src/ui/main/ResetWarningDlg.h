#pragma once

#include "platform/Dialog.h"

// The question before Back leaves the set-up page: OK goes on, Cancel stays.
class CResetWarningDlg : public CDialog {
public:
    explicit CResetWarningDlg(CWnd* pParent = nullptr);

    // The "Do not show this message again." box at the last OK (1 ticked).
    int m_bDontShowAgain = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
