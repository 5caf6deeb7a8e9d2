#pragma once

#include "pages/frame/PeripheralPage.h"

#include <string>

// The Timer F page: one 16-bit timer or two 8-bit halves, each a counter or an output
// compare match. The mode list switches between them through its masks; the clock lists
// and the counter-width check boxes steer the six value lists, whose times become counter
// and compare registers of the main or sub clock.
class CTimerFPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 248,
        .width = 311,
        .tag = "TimerF",
        .columns = 70,
        .slotCount = 60,
        .tooltipCount = 30,
        .ruleTexts = 5,
        // The 16-bit values empty the lines of their registers before they store.
        .slotRule = SlotRule::ExactThenFirstEmpty,
        .boxesCloseUp = false,
    };

    explicit CTimerFPage(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;
    // The text of the item last chosen in the mode list; empty for a new part.
    const std::string& ChosenMode() const { return m_strMode; }

protected:
    void SetChosenMode(const std::string& text) { m_strMode = text; }

private:
    void OnRadiobox1Clicked();
    void OnCombobox1SelChange();
    void OnCombobox2SelChange() { ClockListSelChange(2); }
    void OnCombobox3SelChange() { ClockListSelChange(3); }
    void OnCheckbox1Clicked() { CounterWidthClicked(1); }
    void OnCheckbox2Clicked() { CounterWidthClicked(2); }
    void OnComboEditbox4SelChange() { ValueListSelChange(4); }
    void OnComboEditbox5SelChange() { ValueListSelChange(5); }
    void OnComboEditbox6SelChange() { ValueListSelChange(6); }
    void OnComboEditbox7SelChange() { ValueListSelChange(7); }
    void OnComboEditbox8SelChange() { ValueListSelChange(8); }
    void OnComboEditbox9SelChange() { ValueListSelChange(9); }

    void ClockListSelChange(int n);
    // Check box `half` (1 the high half's 1041, 2 the low half's 1198): its mask, then the
    // 8-bit restrictions of the half.
    void CounterWidthClicked(int half);
    void UpdateForCounterWidth(int half);
    void ValueListSelChange(int n);
    // The chosen time of value list n into its register line.
    void ComputeComboEditbox(int n, const std::string& text);

    static const PageControl kControls[];
    std::string m_strMode;
};
