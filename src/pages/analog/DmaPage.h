#pragma once

#include "pages/frame/PeripheralPage.h"

// A DMA channel: the head group opens the interrupt-level panel and its mask rules the
// other groups, the request-source list and the three value boxes; the transfer count box
// writes the count register and a companion register, the two hexadecimal boxes under one
// key a register each. In the third family the conversion clock's comment states the A/D
// conversion time.
class CDmaPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 220,
        .width = 316,
        .height = 146,
        .tag = "DMA",
        .numberedTag = true,
        .columns = 130,
        .slotCount = 20,
        .tooltipCount = 20,
        .ruleTexts = 30,
        .emptyMaskReruns = false,
        .emptyRegisterRefreshes = true,
        .ruleConditionNeedsApostrophe = true,
    };

    explicit CDmaPage(CPageOwner* pOwner = nullptr);

protected:
    std::string OptionComment(int g, const std::string& text, std::string comment) const override;
    // The pair of hexadecimal boxes yields its first text while the first box is enabled,
    // else its second while the second is.
    bool EvaluateBoxRule(const PageControl& control, const std::vector<std::string>& texts,
                         std::string& candidate) override;
    // The second hexadecimal box lists the key's second register whether or not the first
    // box is on: by the shared caption alone it would take the first box's register.
    std::string ActiveNameOf(const PageControl& control) const override;

private:
    void OnRadiobox1Clicked() { PanelHeadClicked(1); }

    static const PageControl kControls[];
};
