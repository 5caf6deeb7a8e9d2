#pragma once

#include "pages/frame/PeripheralPage.h"

// The UART3 page: its bit rate and transmit-buffer values.
class CUart3Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 227,
        .width = 340,
        .height = 186,
        .tag = "UART3",
        .rows = 130,
        .columns = 610,
        .maxCellLength = 2499,
        .slotCount = 60,
        .tooltipCount = 40,
        .ruleItems = 130,
        .ruleTexts = 5,
        .namePartLength = 59,
        .emptyMaskReruns = false,
    };

    explicit CUart3Page(CPageOwner* pOwner = nullptr);
};
