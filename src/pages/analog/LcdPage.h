#pragma once

#include "pages/frame/PeripheralPage.h"

// The LCD page: five two-option groups and four lists. Group 1, "Usage", enables every
// other control and decides the File texts; its own register is never listed.
class CLcdPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 243,
        .width = 288,
        .height = 184,
        .tag = "LCD",
        .slotCount = 30,
        .emptyMaskReruns = false,
        .emptyRegisterRefreshes = true,
    };

    explicit CLcdPage(CPageOwner* pOwner = nullptr);

protected:
    // The start flags find a control's row by the control's fixed caption, whatever the
    // database calls it.
    const PageControl* ControlOfRow(int row) const override;

private:
    void OnRadiobox1Clicked();

    static const PageControl kControls[];
};
