#pragma once

#include "pages/frame/PeripheralPage.h"

// The wake-up page: nine two-way choices, each writing one register statement.
class CWkpPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 263,
        .tag = "WKP",
        .rows = 20,
        .columns = 20,
        .slotCount = 20,
        .tooltipCount = 20,
        .ruleItems = 20,
        .fullSlots = FullSlots::TakeSlot0,
        .lineEnd = "  \n",
    };

    explicit CWkpPage(CPageOwner* pOwner = nullptr);
};
