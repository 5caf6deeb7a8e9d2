#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer F page: counter and compare values, check boxes and value boxes 4 to 9.
class CTimerFPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 248,
        .width = 311,
        .tag = "TimerF",
        .columns = 70,
        .slotCount = 60,
        .tooltipCount = 30,
        .ruleTexts = 5,
    };

    explicit CTimerFPage(CPageOwner* pOwner = nullptr);
};
