#pragma once

#include "pages/frame/PeripheralPage.h"

#include <string>

// The A/D converter page: five radio groups, the third of four options, and a list whose
// items set two registers each. Group 1 opens the panel and enables the others; group 2
// enables group 4, and in the first family's "2" groups takes group 3's fourth option
// away while its second option is chosen.
class CAdcPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 150,
        .tag = "ADC",
        .columns = 70,
        .slotCount = 10,
        .emptyMaskReruns = false,
        .emptyRegisterRefreshes = true,
    };

    explicit CAdcPage(CPageOwner* pOwner = nullptr);

private:
    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked();
    void OnCombobox1SelChange();
    // Group 2's mask over group 4's two radios; runs no handler.
    void ApplyRadiobox4Mask(const std::string& mask);

    static const PageControl kControls[];
};
