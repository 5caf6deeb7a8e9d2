#pragma once

#include "pages/frame/PeripheralPage.h"

#include <string>
#include <utility>
#include <vector>

// A UART2 channel: its mode list, eleven option groups (the second of four options), three
// further lists, the time and bit-rate boxes of one bit-rate register and the
// transmit-buffer box. The mode decides the masks, the panel and the file texts; a set-up
// has up to three such channels, told apart by their definitions and instance numbers.
class CUart2Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 172,
        .width = 357,
        .height = 199,
        .tag = "UART2_",
        .numberedTag = true,
        .slotCount = 25,
        .tooltipCount = 20,
        .ruleTexts = 5,
        .refreshLock = true,
        .emptyMaskReruns = false,
        .lineEnd = "  \n",
        .boxesOnlyEnabled = true,
    };

    explicit CUart2Page(CPageOwner* pOwner = nullptr);

    void RefreshPage() override { OnCombobox1SelChange(); }

protected:
    BOOL OnInitDialog() override;
    void ApplyRegisterSetting(int k, int g) override;
    bool IsActiveControl(const PageControl& control) const override;

private:
    void OnCombobox1SelChange();
    void OnRadiobox4Clicked();
    void OnRadiobox7Clicked();
    void OnRadiobox10Clicked();

    // The cell of the mode row that holds the selected mode's text (from 1), 0 for none.
    int ModeCell() const;
    std::string ModeCellText(int column) const;
    void RerunValueBoxes();

    static const PageControl kControls[];
};
