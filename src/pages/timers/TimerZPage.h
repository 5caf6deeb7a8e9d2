#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer Z page: its prescaler pair and period counts.
class CTimerZPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 149,
        .width = 314,
        .tag = "TimerZ",
        .slotCount = 15,
        .tooltipCount = 20,
        .ruleTexts = 5,
    };

    explicit CTimerZPage(CPageOwner* pOwner = nullptr);
};
