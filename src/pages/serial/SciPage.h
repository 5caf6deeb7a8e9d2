#pragma once

#include "pages/frame/PeripheralPage.h"

// An SCI channel and its bit rate.
class CSciPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 246,
        .tag = "SCI",
        .numberedTag = true,
        .columns = 70,
        .slotCount = 60,
        .tooltipCount = 30,
        .ruleTexts = 5,
    };

    explicit CSciPage(CPageOwner* pOwner = nullptr);
};
