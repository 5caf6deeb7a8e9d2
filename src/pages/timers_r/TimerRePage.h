#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer RE page: eight radio groups (the third of seven radios), two lists and four
// value boxes. The mode's masks govern every other control, the operation's masks all but
// the mode, the hour mode the meridiem group and the third box's limits, the eighth group
// the seventh.
class CTimerRePage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 241,
        .width = 304,
        .height = 160,
        .tag = "TimerRE",
        .columns = 70,
        .slotCount = 35,
        .tooltipCount = 20,
        .backOnKillFocus = false,
        .statementNeedsEquals = true,
        .parenlessCondition = ParenlessCondition::OptionZero,
    };

    explicit CTimerRePage(CPageOwner* pOwner = nullptr);

    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked();
    void OnRadiobox4Clicked();
    void OnRadiobox8Clicked();
    template <int N> void OnRadioboxClicked() { GroupClicked(N); }

protected:
    void ApplyRegisterSetting(int k, int g) override;
    BOOL IsOptionSelected(const std::string& key, int n) override;

private:
    // The group's option when one of its radios is enabled and one checked; -1 otherwise.
    int ClickedOption(int n) const;
    void GroupClicked(int n);
    std::string GroupMask(int n, int option) const;
};
