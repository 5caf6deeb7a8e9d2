#pragma once

#include "pages/frame/PeripheralPage.h"

// The fourth A/D converter page.
class CAdc4Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 274,
        .tag = "ADC4",
        .slotCount = 30,
        .tooltipCount = 60,
        .backOnKillFocus = false,
        .emptyMaskReruns = false,
        .lineEnd = "  \n",
    };

    explicit CAdc4Page(CPageOwner* pOwner = nullptr);
};
