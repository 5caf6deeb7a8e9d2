#pragma once

#include "pages/frame/PeripheralPage.h"

// The LIN page.
class CLinPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 244,
        .tag = "LIN",
        .columns = 150,
        .slotCount = 25,
        .tooltipCount = 20,
        .backOnKillFocus = false,
    };

    explicit CLinPage(CPageOwner* pOwner = nullptr);
};
