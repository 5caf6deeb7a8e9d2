#pragma once

#include "pages/frame/PeripheralPage.h"

// The clock page of the groups with a clock configuration: clock source, CPU clock
// division and clock frequencies. It lives on the MCU selection page, whose parameter
// list shows its statements; other pages read the clock from its "clk" line.
class CClockPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 138,
        .tag = "Clock",
        .slotCount = 15,
        .ruleTexts = 5,
        .slotRule = SlotRule::ExactThenLastEmpty,
        .mirrorPanel = false,
        .limitTipWidth = false,
        .backOnKillFocus = false,
        .ctrlToPanel = false,
        .lineEnd = "  \n",
    };

    explicit CClockPage(CPageOwner* pOwner = nullptr);
};
