#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer RF page: five radio groups, six lists, two value boxes and six check boxes on
// one definition line; the first three check boxes decide whether the fourth radio group
// can be chosen, the last three the fifth.
class CTimerRfPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 251,
        .width = 311,
        .tag = "TimerRF",
        .slotCount = 30,
        .tooltipCount = 30,
        .statementNeedsEquals = true,
        .boxesOnlyEnabled = true,
        .boxStatementsBySlotRule = true,
        .parenlessCondition = ParenlessCondition::OptionZero,
    };

    explicit CTimerRfPage(CPageOwner* pOwner = nullptr);

    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked();
    void OnCombobox1SelChange();
    template <int N> void OnCheckboxClicked() { OnCheckboxChanged(N); }

protected:
    bool EvaluateBoxRule(const PageControl& control, const std::vector<std::string>& texts,
                         std::string& candidate) override;
    bool IsBoxOptionSelected(const PageControl& control, int n) override;
    void AddValueFlags(PageValues& values) const override;

private:
    enum class MaskMode { FromRadiobox1, FromRadiobox2 };
    void ApplyRfEnableMask(const std::string& mask, MaskMode mode);
    void OnCheckboxChanged(int n);
    // Radiobox_4 (boxes 1 to 3) or Radiobox_5 (boxes 4 to 6) follows its boxes' codes.
    void UpdateRadioboxFromCheckboxes(int firstBox);
};
