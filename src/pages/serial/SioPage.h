#pragma once

#include "pages/frame/PeripheralPage.h"

// An SIO channel: five two-way choices, the clock list and two value boxes, the transfer
// clock cycle (its bit-rate generator value) and the transmit register in base-2 digits.
// The first choice decides whether the page's file texts are generated and enables the
// rest; the clock comes from the Clock2 page.
class CSioPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 212,
        .width = 311,
        .height = 162,
        .tag = "SIO",
        .numberedTag = true,
        .columns = 70,
        .slotCount = 15,
        .tooltipCount = 10,
        .emptyMaskReruns = false,
        .boxesOnlyEnabled = true,
        .boxRulesWhileListed = true,
        .ruleConditionNeedsApostrophe = true,
    };

    explicit CSioPage(CPageOwner* pOwner = nullptr);

protected:
    void ApplyRegisterSetting(int k, int g) override;

private:
    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked();
    // Groups 3 to 5 apply their checked option while either of their radios is enabled.
    void OnRadiobox3Clicked() { ApplyWhileEnabled(3); }
    void OnRadiobox4Clicked() { ApplyWhileEnabled(4); }
    void OnRadiobox5Clicked() { ApplyWhileEnabled(5); }
    void OnCombobox1SelChange();
    void ApplyWhileEnabled(int g);

    static const PageControl kControls[];
};
