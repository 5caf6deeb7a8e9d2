#pragma once

#include "platform/Dialog.h"
#include "platform/Rect.h"

#include <functional>

// A modeless pop-up that slides out of its owner's right edge and back behind it.
// The owner is also the dialog's parent. The steps run from a timer of the UI host, so
// the windows keep painting while the panel moves and the tests slide at once.
//
// The panel stays on the screen that holds its owner: where the screen has no room for it
// beside the owner's right edge it slides out of the left edge, and where neither side
// has room, out of the side with more, only as far as the screen allows.
class CSlidePanelDlg : public CDialog {
public:
    CSlidePanelDlg(const DialogTemplate& dialogTemplate, CWnd* pOwner);

    void SlideOpen();
    void SlideClose();
    // Follows the owner after it moved, size unchanged.
    void Reposition();

    CRect m_rcOwner;
    CRect m_rcPanel;
    CWnd* m_pOwner = nullptr;
    int m_nSleepMs = 12;
    int m_nStep = 10;
    int m_nTopOffset = 28;
    int m_nHeightDelta = -160;

private:
    // The normal-position rectangles of the owner and the panel.
    void TakeRectangles();
    // The open panel's place beside the owner (m_nOpenX) and the side it slides out of
    // (m_nSide: 1 right, -1 left), for the rectangles taken.
    void ChooseOpenPlace();
    // Moves the panel, shown just behind the owner, from x by dx a tick while goOn holds for
    // the distance moved so far; it never passes the open place.
    void SlideBehindOwner(int x, int dx, const std::function<bool(int)>& goOn);
    int PanelTop() const { return m_rcOwner.top + m_nTopOffset; }
    int PanelHeight() const { return m_rcOwner.Height() + m_nHeightDelta; }

    int m_nOpenX = 0;
    int m_nSide = 1;
};
