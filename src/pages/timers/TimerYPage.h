#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer Y page: its prescaler pair and period counts.
class CTimerYPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 148,
        .width = 307,
        .tag = "TimerY",
        .columns = 70,
        .slotCount = 60,
        .tooltipCount = 20,
        .ruleTexts = 5,
    };

    explicit CTimerYPage(CPageOwner* pOwner = nullptr);
};
