#pragma once

#include "pages/frame/PeripheralPage.h"

#include <string>

// The AEC page: four two-option groups. Group 1 enables the others and decides the File
// texts but writes no register; group 2 enables groups 3 and 4.
class CAecPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 269,
        .width = 212,
        .height = 76,
        .tag = "AEC",
        .rows = 20,
        .columns = 20,
        .slotCount = 10,
        .ruleItems = 20,
        .lineEnd = "  \n",
        .emptyRegisterRefreshes = true,
    };

    explicit CAecPage(CPageOwner* pOwner = nullptr);

protected:
    // Group 2 is listed only while group 1 is enabled too.
    bool IsActiveControl(const PageControl& control) const override;

private:
    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked();
    // Group 2's mask over groups 3 and 4, whose handlers run afterwards, also after an
    // empty mask.
    void ApplyRadiobox2Mask(const std::string& mask);

    static const PageControl kControls[];
};
