#pragma once

#include "platform/WinTypes.h"

#include <string>

class CWnd;

// One data exchange between a dialog's members and its controls: into the controls
// (UpdateData(FALSE)) or out of them (UpdateData(TRUE)).
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
    {
    }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// The control's window text (a combo box's edit text) <-> the string.
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);
// Binds the member object to the control, once per window: from then on the control's
// operations and GetDlgItem reach the member (and its overrides).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);
