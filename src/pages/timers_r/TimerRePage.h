#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer RE page: its value boxes and code rules.
class CTimerRePage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 241,
        .tag = "TimerRE",
        .columns = 70,
        .slotCount = 35,
        .tooltipCount = 20,
        .backOnKillFocus = false,
    };

    explicit CTimerRePage(CPageOwner* pOwner = nullptr);
};
