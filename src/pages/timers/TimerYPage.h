#pragma once

#include "pages/frame/PeripheralPage.h"

#include <string>

// The Timer Y page: six radio groups, the count-source list, a list of accepted times
// that becomes a prescaler pair and two period boxes that become counts. The count-source
// list offers the items the source option's item mask admits for the Clock page's source.
class CTimerYPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 148,
        .width = 307,
        .tag = "TimerY",
        .columns = 70,
        .slotCount = 60,
        .tooltipCount = 20,
        .ruleTexts = 5,
    };

    explicit CTimerYPage(CPageOwner* pOwner = nullptr);

private:
    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked();
    void OnCombobox1SelChange();

    static const PageControl kControls[];
};
