#pragma once

#include "pages/frame/PeripheralPage.h"

// A UART2 channel: its bit rate and transmit-buffer values.
class CUart2Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 172,
        .tag = "UART2_",
        .numberedTag = true,
        .slotCount = 25,
        .tooltipCount = 20,
        .ruleTexts = 5,
        .refreshLock = true,
        .emptyMaskReruns = false,
        .lineEnd = "  \n",
    };

    explicit CUart2Page(CPageOwner* pOwner = nullptr);
};
