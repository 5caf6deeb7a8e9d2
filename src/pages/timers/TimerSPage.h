#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer S page: its base timer and waveform values.
class CTimerSPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 216,
        .width = 300,
        .height = 152,
        .tag = "TimerS",
        .columns = 130,
        .slotCount = 75,
        .tooltipCount = 20,
    };

    explicit CTimerSPage(CPageOwner* pOwner = nullptr);
};
