/*
 * Copies a control's window text to or from a string, and binds a dialog member object to its
 * control's window.
 */
#include "platform/DataExchange.h"

#include "platform/Wnd.h"

void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value)
{
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = control->GetWindowText();
    else
        control->SetWindowText(value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control)
{
    CWnd* current = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    // Once attached, GetDlgItem returns the member itself, so later exchanges attach nothing
    // again.
    if (current && current != &control)
        control.Attach(current->GetSafeHwnd());
}
