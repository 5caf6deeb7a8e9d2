#pragma once

#include "pages/frame/PeripheralPage.h"

// A DMA channel.
class CDmaPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 220,
        .tag = "DMA",
        .numberedTag = true,
        .columns = 130,
        .slotCount = 20,
        .tooltipCount = 20,
        .ruleTexts = 30,
        .emptyMaskReruns = false,
    };

    explicit CDmaPage(CPageOwner* pOwner = nullptr);
};
