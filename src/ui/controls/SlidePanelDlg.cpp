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
    // Out from under the owner's right edge.
    SlideBehindOwner(m_rcOwner.right + 2 - width, m_nStep,
                     [width](int moved) { return moved < width; });
    if (!GetSafeHwnd())
        return;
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
    SlideBehindOwner(m_rcOwner.right - 2, -m_nStep, [width](int moved) { return moved <= width; });
    ShowWindow(SW_HIDE);
}

void CSlidePanelDlg::SlideBehindOwner(int x, int dx, const std::function<bool(int)>& goOn)
{
    // One step per tick, so both windows keep painting while the panel moves.
    int moved = 0;
    if (!goOn(moved))
        return;
    GetUiHost().RunTimedSteps(static_cast<unsigned>(m_nSleepMs), [&] {
        if (!GetSafeHwnd())
            return false;
        SetWindowPos(m_pOwner, x, PanelTop(), m_rcPanel.Width(), PanelHeight(),
                     SWP_SHOWWINDOW | SWP_NOACTIVATE);
        moved += m_nStep;
        x += dx;
        return goOn(moved);
    });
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
