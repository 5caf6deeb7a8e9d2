#pragma once

#include "pages/frame/PeripheralPage.h"

// A Timer X channel: mode, count source and its period registers.
class CTimerXPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 142,
        .width = 307,
        .tag = "TimerX",
        .numberedTag = true,
        .slotCount = 15,
        .tooltipCount = 20,
        .ruleTexts = 5,
    };

    explicit CTimerXPage(CPageOwner* pOwner = nullptr);
};
