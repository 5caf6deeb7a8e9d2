#pragma once

#include "pages/frame/PeripheralPage.h"

// A Timer A channel: mode, count source, gate and the period and pulse values it turns
// into counts.
class CTimerAPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 215,
        .tag = "TimerA",
        .numberedTag = true,
        .columns = 70,
        .slotCount = 20,
        .tooltipCount = 20,
        .lineEnd = "  \n",
    };

    explicit CTimerAPage(CPageOwner* pOwner = nullptr);
};
