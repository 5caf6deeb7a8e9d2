#pragma once

#include "pages/frame/PeripheralPage.h"

// The third A/D converter page.
class CAdc3Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 270,
        .tag = "ADC3",
        .rows = 20,
        .slotCount = 10,
        .ruleItems = 20,
        .emptyMaskReruns = false,
        .lineEnd = "   \n",
    };

    explicit CAdc3Page(CPageOwner* pOwner = nullptr);
};
