#pragma once

#include "pages/frame/PeripheralPage.h"

// An SIO channel.
class CSioPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 212,
        .tag = "SIO",
        .numberedTag = true,
        .columns = 70,
        .slotCount = 15,
    };

    explicit CSioPage(CPageOwner* pOwner = nullptr);
};
