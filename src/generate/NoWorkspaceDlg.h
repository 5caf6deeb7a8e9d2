#pragma once

#include "platform/Dialog.h"

// Dialog 271: the IDE runs but shows no workspace; "Invoke Kestro" (OK) asks for the
// IDE to be started, Cancel drops the Generate command.
class CNoWorkspaceDlg : public CDialog {
public:
    explicit CNoWorkspaceDlg(CWnd* pParent = nullptr);

    // Set by "Invoke Kestro"; never reset.
    int m_bInvoke = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
