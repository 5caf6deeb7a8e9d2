#include "ui/controls/SlidePanelDlg.h"

#include "platform/UiHost.h"

CSlidePanelDlg::CSlidePanelDlg(const DialogTemplate& dialogTemplate, CWnd* pOwner)
    : CDialog(dialogTemplate, pOwner), m_pOwner(pOwner)
{
}

void CSlidePanelDlg::TakeRectangles()
{
    WINDOWPLACEMENT placement;
    m_pOwner->GetWindowPlacement(&placement);
    m_rcOwner = placement.rcNormalPosition;
    GetWindowPlacement(&placement);
    m_rcPanel = placement.rcNormalPosition;
}

void CSlidePanelDlg::SlideOpen()
{
    if (!GetSafeHwnd() || !m_pOwner)
        return;
    TakeRectangles();
    const int width = m_rcPanel.Width();
    // Out from under the owner's right edge, one step at a time.
    int x = m_rcOwner.right + 2 - width;
    for (int moved = 0; moved < width; moved += m_nStep, x += m_nStep) {
        GetUiHost().Sleep(static_cast<unsigned>(m_nSleepMs));
        SetWindowPos(m_pOwner, x, PanelTop(), width, PanelHeight(),
                     SWP_SHOWWINDOW | SWP_NOACTIVATE);
    }
    SetWindowPos(&wndTop, m_rcOwner.right, PanelTop(), width, PanelHeight(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // The owner keeps the keyboard: the panel is reached with Ctrl from the pages.
    ShowWindow(SW_SHOWNA);
}

void CSlidePanelDlg::SlideClose()
{
    if (!GetSafeHwnd() || !m_pOwner)
        return;
    const int width = m_rcPanel.Width();
    int x = m_rcOwner.right - 2;
    for (int moved = 0; moved <= width; moved += m_nStep, x -= m_nStep) {
        GetUiHost().Sleep(static_cast<unsigned>(m_nSleepMs));
        SetWindowPos(m_pOwner, x, PanelTop(), width, PanelHeight(),
                     SWP_SHOWWINDOW | SWP_NOACTIVATE);
    }
    ShowWindow(SW_HIDE);
}

void CSlidePanelDlg::Reposition()
{
    if (!GetSafeHwnd() || !m_pOwner)
        return;
    m_pOwner->GetWindowRect(&m_rcOwner);
    WINDOWPLACEMENT placement;
    GetWindowPlacement(&placement);
    m_rcPanel = placement.rcNormalPosition;
    SetWindowPos(&wndTop, m_rcOwner.right, PanelTop(), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}
