#pragma once

#include "pages/frame/PeripheralPage.h"

// The 14-bit PWM: clock, output and the duty cycle in percent that becomes its two duty
// registers.
class CPwmPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 267,
        .width = 301,
        .tag = "PWM",
        .rows = 15,
        .slotCount = 10,
        .ruleItems = 15,
        .lineEnd = "  \n",
    };

    explicit CPwmPage(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;

private:
    void OnRadiobox1Clicked();
    void OnCombobox1SelChange();

    static const PageControl kControls[];
};
