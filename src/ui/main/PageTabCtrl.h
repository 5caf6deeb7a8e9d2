#pragma once

#include "platform/TabCtrl.h"

// The tab control of both main pages (1021 on the set-up page, 1051 on the MCU
// selection page): the parent window of the pages shown in it.
class CPageTabCtrl : public CTabCtrl {};

// Where a page stands inside the tab area, on the screen: left, top, width, height.
struct PageArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PageArea&) const = default;
};

// The page area of a tab control: its screen rectangle less the frame and the tabs.
inline PageArea PageAreaOf(const CTabCtrl& tab)
{
    CRect rect;
    tab.GetWindowRect(&rect);
    return {rect.left + 2, rect.top + 2, rect.Width() - 6, rect.Height() - 30};
}
