#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer RC page: its modes, layouts and PWM timing.
class CTimerRcPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 252,
        .tag = "TimerRC",
        .rows = 100,
        .columns = 100,
        .maxCellLength = 999,
        .slotCount = 80,
        .tooltipCount = 60,
        .ruleItems = 100,
        .namePartLength = 49,
        .limitTipWidth = false,
        .highlightWithEquals = true,
        .refreshLock = true,
        .lineEnd = "  \n",
    };

    explicit CTimerRcPage(CPageOwner* pOwner = nullptr);
};
