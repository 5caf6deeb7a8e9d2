#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer RA page: mode-dependent layout and the count computed from a time.
class CTimerRaPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 242,
        .height = 151,
        .tag = "TimerRA",
        .slotCount = 20,
        .tooltipCount = 20,
        .refreshLock = true,
        .lineEnd = "  \n",
    };

    explicit CTimerRaPage(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;

    // "v1.31" in the mode line: list 1086 offers eight items and reads the longer row.
    int m_bV131Layout = 0;
};
