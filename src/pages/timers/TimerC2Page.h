#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer C2 page of the third family.
class CTimerC2Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 265,
        .height = 151,
        .tag = "TimerC2",
        .rows = 20,
        .slotCount = 10,
        .tooltipCount = 15,
        .ruleItems = 20,
        .ruleTexts = 5,
    };

    explicit CTimerC2Page(CPageOwner* pOwner = nullptr);
};
