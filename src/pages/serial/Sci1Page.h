#pragma once

#include "pages/frame/PeripheralPage.h"

// The SCI1 page.
class CSci1Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 266,
        .tag = "SCI1",
        .rows = 15,
        .slotCount = 15,
        .tooltipCount = 15,
        .ruleItems = 15,
    };

    explicit CSci1Page(CPageOwner* pOwner = nullptr);
};
