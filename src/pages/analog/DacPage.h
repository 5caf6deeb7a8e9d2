#pragma once

#include "pages/frame/PeripheralPage.h"

// The D/A converter page.
class CDacPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 268,
        .tag = "DAC",
        .slotCount = 10,
        .emptyMaskReruns = false,
    };

    explicit CDacPage(CPageOwner* pOwner = nullptr);
};
