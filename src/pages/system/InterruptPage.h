#pragma once

#include "pages/frame/PeripheralPage.h"

// An external interrupt input: up to five radio groups and a list, some of which OR or
// exclusive-OR their bits into a shared register byte.
class CInterruptPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 139,
        .tag = "Interrupt",
        .numberedTag = true,
        .slotCount = 10,
        .ruleTexts = 10,
        .listMode = ListMode::ShowAll,
        .startFlags = StartFlags::WholeGroup,
        .mirrorPanel = false,
    };

    explicit CInterruptPage(CPageOwner* pOwner = nullptr);
};
