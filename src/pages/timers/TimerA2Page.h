#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer A page of the third family: two radio groups, five lists and a value box.
class CTimerA2Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 247,
        .width = 311,
        .tag = "TimerA2",
        .slotCount = 30,
        .ruleTexts = 5,
    };

    explicit CTimerA2Page(CPageOwner* pOwner = nullptr);
};
