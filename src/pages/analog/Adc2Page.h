#pragma once

#include "pages/frame/PeripheralPage.h"

// The second A/D converter page.
class CAdc2Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 208,
        .tag = "ADC2",
        .columns = 70,
        .slotCount = 10,
        .emptyMaskReruns = false,
        .lineEnd = "  \n",
    };

    explicit CAdc2Page(CPageOwner* pOwner = nullptr);
};
