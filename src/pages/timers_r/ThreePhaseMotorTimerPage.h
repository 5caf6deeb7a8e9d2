#pragma once

#include "pages/frame/PeripheralPage.h"

// The three-phase motor control timer: seven radio groups, two lists and six value
// boxes; two lists and two radio pairs compose its register bytes.
class CThreePhaseMotorTimerPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 221,
        .tag = "3PMotorCtrlTimer",
        .slotCount = 35,
        .tooltipCount = 30,
        .ruleTexts = 5,
        .namePartLength = 39,
        .highlightWithEquals = true,
        .lineEnd = "  \n",
    };

    explicit CThreePhaseMotorTimerPage(CPageOwner* pOwner = nullptr);
};
