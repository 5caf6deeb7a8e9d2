#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer Z page: six radio groups, two lists whose items carry masks, a list of
// accepted times that becomes a prescaler pair and two pairs of period boxes whose typed
// times become counts. The output labels follow the operating mode line.
class CTimerZPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 149,
        .width = 314,
        .tag = "TimerZ",
        .slotCount = 15,
        .tooltipCount = 20,
        .ruleTexts = 5,
        .slotRule = SlotRule::ExactThenFirstEmpty,
    };

    explicit CTimerZPage(CPageOwner* pOwner = nullptr);

private:
    void OnRadiobox1Clicked();
    void OnRadiobox3Clicked();
    void OnRadiobox4Clicked();
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();
    // The labels of the two output radios: the database's, or the pulse labels while a
    // mode line of the one-shot modes stands among the parameter lines.
    void FollowModeLine();
    // Empties the line of a period register that no enabled box writes any more.
    void DropUnwrittenPeriods();

    static const PageControl kControls[];
};
