#pragma once

#include "pages/frame/PeripheralPage.h"

// The key-input interrupt: eight pin options and two lists, each with a pair of radios
// that compose the key-input register.
class CKeyInputInterruptPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 140,
        .tag = "KeyInputInterrupt",
        .slotCount = 10,
        .ruleTexts = 10,
        .listMode = ListMode::ShowAll,
    };

    explicit CKeyInputInterruptPage(CPageOwner* pOwner = nullptr);
};
