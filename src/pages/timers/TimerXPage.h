#pragma once

#include "pages/frame/PeripheralPage.h"

// A Timer X or Timer B channel: mode, count source, the period list and two value boxes.
// The configuration's title decides how the period becomes its two registers.
class CTimerXPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 142,
        .width = 307,
        .tag = "TimerX",
        .numberedTag = true,
        .slotCount = 15,
        .tooltipCount = 20,
        .ruleTexts = 5,
    };

    explicit CTimerXPage(CPageOwner* pOwner = nullptr);

    void RestoreSettingsLine(std::string text, int instance = 0) override;

protected:
    void ApplyStartFlags(const PageControl& control, int row) override;

private:
    void ApplyValueBoxFlags(const PageControl& boxes, int row);
    void OnRadiobox1Clicked();
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();

    static const PageControl kControls[];
};
