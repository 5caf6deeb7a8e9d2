#pragma once

#include "pages/frame/PeripheralPage.h"

// The AEC page.
class CAecPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 269,
        .tag = "AEC",
        .rows = 20,
        .columns = 20,
        .slotCount = 10,
        .ruleItems = 20,
        .emptyMaskReruns = false,
        .lineEnd = "  \n",
    };

    explicit CAecPage(CPageOwner* pOwner = nullptr);
};
