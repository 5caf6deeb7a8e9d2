#pragma once

#include "pages/frame/PeripheralPage.h"

// The second clock page: four clock sources, two further choices and six lists, among
// them the main and sub clock frequencies. It lives on the MCU selection page.
class CClock2Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 204,
        .tag = "Clock2",
        .slotCount = 15,
        .ruleTexts = 5,
        .slotRule = SlotRule::ExactThenLastEmpty,
        .mirrorPanel = false,
        .limitTipWidth = false,
        .backOnKillFocus = false,
        .ctrlToPanel = false,
        .lineEnd = "  \n",
    };

    explicit CClock2Page(CPageOwner* pOwner = nullptr);
};
