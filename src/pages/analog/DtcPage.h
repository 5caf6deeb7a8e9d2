#pragma once

#include "pages/frame/PeripheralPage.h"

// The data transfer controller page: its vector registers fill up to 325 slots.
class CDtcPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 101,
        .tag = "DTC",
        .slotCount = 325,
        .tooltipCount = 23,
        .mirrorPanel = false,
        .backOnKillFocus = false,
        .emptyMaskReruns = false,
        .lineEnd = "  \n",
    };

    explicit CDtcPage(CPageOwner* pOwner = nullptr);
};
