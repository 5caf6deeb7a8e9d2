#pragma once

#include "pages/analog/GridLayout.h"
#include "pages/frame/PeripheralPage.h"

// The D/A converter page: a mode group whose mask rules two groups and the two output
// value boxes, and two groups that each rule one box. A box's text becomes the register's
// value when it is a decimal number within the row's limits, else a marker that the
// validator reports.
class CDacPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 268,
        .width = GridWidth(),
        .height = GridHeight(2 * kGridColumns),
        .tag = "DAC",
        .slotCount = 10,
        .emptyRegisterRefreshes = true,
    };

    explicit CDacPage(CPageOwner* pOwner = nullptr);

private:
    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked() { OnBoxGroupClicked(2); }
    void OnRadiobox3Clicked() { OnBoxGroupClicked(3); }
    // Group 2 or 3: the checked option's one-character mask over its box, then its
    // register.
    void OnBoxGroupClicked(int g);

    static const PageControl kControls[];
};
