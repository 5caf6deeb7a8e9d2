/*
 * Moves a modeless panel between hidden behind its owner and open beside it. Each open first takes
 * both rectangles and picks a side and an open place, then steps the panel outward behind the
 * owner and finally brings it to the top. Closing steps it back under the owner and hides it.
 * m_nOpenX and m_nSide, set on opening, also drive the closing.
 */
#include "ui/controls/SlidePanelDlg.h"

#include "platform/UiHost.h"

#include <algorithm>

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

void CSlidePanelDlg::ChooseOpenPlace()
{
    const int width = m_rcPanel.Width();
    const CRect area = m_pOwner->GetWorkArea();
    m_nSide = 1;
    m_nOpenX = m_rcOwner.right;
    if (area.Width() <= 0)
        return;
    const int roomRight = area.right - m_rcOwner.right;
    const int roomLeft = m_rcOwner.left - area.left;
    // Example: owner 400 to 1200 on a 0 to 1400 screen with a 300-wide panel. There are 200 pixels
    // to the right and 400 to the left, so it opens to the left at 100.
    if (roomRight < width && (roomLeft >= width || roomLeft > roomRight)) {
        m_nSide = -1;
        m_nOpenX = m_rcOwner.left - width;
    }
    // The open place is clamped so the panel stays inside the work area. With no work area, the
    // panel opens on the right, unclamped.
    m_nOpenX = std::max(area.left, std::min(m_nOpenX, area.right - width));
}

void CSlidePanelDlg::SlideOpen()
{
    if (!GetSafeHwnd() || !m_pOwner)
        return;
    // The rectangles are taken again on every opening, so a panel opened after the owner moved
    // follows it.
    TakeRectangles();
    ChooseOpenPlace();
    const int width = m_rcPanel.Width();
    // Out from under the owner's edge, two pixels of it showing at the start.
    SlideBehindOwner(m_nOpenX - m_nSide * (width - 2), m_nSide * m_nStep,
                     [width](int moved) { return moved < width; });
    // The window can be destroyed while the timed steps run, so it is checked again before the
    // final placement.
    if (!GetSafeHwnd())
        return;
    SetWindowPos(&wndTop, m_nOpenX, PanelTop(), width, PanelHeight(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // The owner keeps the keyboard: the panel is reached with Ctrl from the pages.
    ShowWindow(SW_SHOWNA);
}

void CSlidePanelDlg::SlideClose()
{
    if (!GetSafeHwnd() || !m_pOwner)
        return;
    const int width = m_rcPanel.Width();
    // Closing starts two pixels short of the open place and steps toward the owner until more than
    // the full width has been covered.
    SlideBehindOwner(m_nOpenX - m_nSide * 2, -m_nSide * m_nStep,
                     [width](int moved) { return moved <= width; });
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
        // The clamp keeps the first step, or any overshoot, from going past the open place.
        const int place = m_nSide > 0 ? std::min(x, m_nOpenX) : std::max(x, m_nOpenX);
        // Placing the panel after m_pOwner keeps it just behind the owner in the z-order
        // throughout the slide.
        SetWindowPos(m_pOwner, place, PanelTop(), m_rcPanel.Width(), PanelHeight(),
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
    // Unlike TakeRectangles, this reads the owner's current window rectangle.
    m_pOwner->GetWindowRect(&m_rcOwner);
    WINDOWPLACEMENT placement;
    GetWindowPlacement(&placement);
    m_rcPanel = placement.rcNormalPosition;
    ChooseOpenPlace();
    SetWindowPos(&wndTop, m_nOpenX, PanelTop(), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}
