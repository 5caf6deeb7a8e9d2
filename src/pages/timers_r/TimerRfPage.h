#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer RF page: its lists, check boxes and value boxes.
class CTimerRfPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 251,
        .width = 311,
        .tag = "TimerRF",
        .slotCount = 30,
        .tooltipCount = 30,
    };

    explicit CTimerRfPage(CPageOwner* pOwner = nullptr);
};
