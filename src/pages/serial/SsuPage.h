#pragma once

#include "pages/frame/PeripheralPage.h"

// The clock-synchronous serial and I2C interface: its modes, data boxes and masks.
class CSsuPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 199,
        .tag = "SSU",
        .rows = 70,
        .columns = 70,
        .slotCount = 40,
        .tooltipCount = 40,
        .ruleItems = 70,
    };

    explicit CSsuPage(CPageOwner* pOwner = nullptr);
};
