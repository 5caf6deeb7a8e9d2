#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer C page: six radio groups, five lists, two compare value boxes and six check
// boxes.
class CTimerCPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 147,
        .tag = "TimerC",
        .slotCount = 25,
        .tooltipCount = 20,
        .ruleTexts = 5,
    };

    explicit CTimerCPage(CPageOwner* pOwner = nullptr);
};
