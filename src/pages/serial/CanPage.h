#pragma once

#include "pages/frame/PeripheralPage.h"

// The CAN page.
class CCanPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 214,
        .tag = "CAN",
        .rows = 70,
        .columns = 70,
        .slotCount = 18,
        .tooltipCount = 20,
        .ruleItems = 70,
        .ruleTexts = 5,
        .lineEnd = "  \n",
    };

    explicit CCanPage(CPageOwner* pOwner = nullptr);
};
