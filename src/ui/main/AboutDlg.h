#pragma once

#include "platform/Dialog.h"

// The About box of the MCU selection page: the program's icon, name and purpose.
class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
};
