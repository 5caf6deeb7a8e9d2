#pragma once

#include "pages/frame/PeripheralPage.h"

// The A/D converter page.
class CAdcPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 150,
        .tag = "ADC",
        .columns = 70,
        .slotCount = 10,
        .emptyMaskReruns = false,
    };

    explicit CAdcPage(CPageOwner* pOwner = nullptr);
};
