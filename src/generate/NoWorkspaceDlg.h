#pragma once

#include "platform/Dialog.h"

#include <QImage>

// Dialog 271: the IDE runs but shows no workspace; "Invoke Kestro" (OK) asks for the
// IDE to be started, Cancel drops the Generate command.
class CNoWorkspaceDlg : public CDialog {
public:
    // The warning sign comes from the window that owns the dialog, where the program's
    // pictures are; without one the dialog shows its text alone.
    explicit CNoWorkspaceDlg(CWnd* pParent = nullptr, QImage warningSign = {});

    // Set by "Invoke Kestro"; never reset.
    int m_bInvoke = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QImage m_warningSign;
};
