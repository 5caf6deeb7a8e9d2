#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer G page: three radio groups and two lists. Group 1 writes no register: its
// option decides the File texts and enables the rest; group 2's option enables group 3
// and the lists. No value box, no clock.
class CTimerGPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 264,
        .width = 305,
        .tag = "TimerG",
        .rows = 20,
        .columns = 20,
        .slotCount = 10,
        .ruleItems = 20,
    };

    explicit CTimerGPage(CPageOwner* pOwner = nullptr);

private:
    void OnRadiobox1Clicked();
    void OnCombobox1SelChange();

    static const PageControl kControls[];
};
