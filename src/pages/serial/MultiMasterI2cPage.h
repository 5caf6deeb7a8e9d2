#pragma once

#include "pages/frame/PeripheralPage.h"

// The multi-master I2C bus page.
class CMultiMasterI2cPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 205,
        .tag = "MultiMasterI2C",
        .slotCount = 10,
    };

    explicit CMultiMasterI2cPage(CPageOwner* pOwner = nullptr);
};
