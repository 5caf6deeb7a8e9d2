#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer RD page: operation modes, count sources, 24 value boxes and 41 check boxes.
class CTimerRdPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 245,
        .width = 359,
        .height = 178,
        .tag = "TimerRD",
        .rows = 150,
        .columns = 610,
        .maxCellLength = 999,
        .slotCount = 100,
        .tooltipCount = 100,
        .ruleItems = 150,
        .namePartLength = 49,
        .limitTipWidth = false,
        .backOnKillFocus = false,
        .highlightWithEquals = true,
        .refreshLock = true,
        .lineEnd = "  \n",
    };

    explicit CTimerRdPage(CPageOwner* pOwner = nullptr);
};
