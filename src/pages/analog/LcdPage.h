#pragma once

#include "pages/frame/PeripheralPage.h"

// The LCD page.
class CLcdPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 243,
        .tag = "LCD",
        .slotCount = 30,
        .emptyMaskReruns = false,
    };

    explicit CLcdPage(CPageOwner* pOwner = nullptr);
};
