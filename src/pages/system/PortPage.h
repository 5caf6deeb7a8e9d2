#pragma once

#include "pages/frame/PeripheralPage.h"

// An I/O port: status and drive of its eight pins, three check boxes and a list; its
// register families share their slots.
class CPortPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 129,
        .tag = "Port",
        .numberedTag = true,
        .slotCount = 6,
        .ruleTexts = 5,
        .slotName = SlotName::Prefix,
        .listMode = ListMode::ShowAll,
        .mirrorPanel = false,
        .lineEnd = "   \n",
    };

    explicit CPortPage(CPageOwner* pOwner = nullptr);
};
