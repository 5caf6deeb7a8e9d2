#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer G page: three radio groups and two lists.
class CTimerGPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 264,
        .width = 305,
        .tag = "TimerG",
        .rows = 20,
        .columns = 20,
        .slotCount = 10,
        .ruleItems = 20,
    };

    explicit CTimerGPage(CPageOwner* pOwner = nullptr);
};
