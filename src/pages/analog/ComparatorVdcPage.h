#pragma once

#include "pages/analog/ComparatorPage.h"
#include "pages/analog/GridLayout.h"

// The voltage-detection comparator page: the comparator page's shape with thirteen
// groups after the mode group. Groups 4 and 5 each steer a list, group 6 writes three
// registers and group 14 two, falling back to its second option while its first is
// disabled; masks re-run their handlers with the parameter list held.
class CComparatorVdcPage : public CComparatorPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 256,
        .width = GridWidth(),
        .height = GridHeight(17),
        .tag = "ComparatorVDC",
        .slotCount = 20,
        .tooltipCount = 20,
        .namePartLength = 49,
        .limitTipWidth = false,
        .backOnKillFocus = false,
        .refreshLock = true,
    };

    explicit CComparatorVdcPage(CPageOwner* pOwner = nullptr);

protected:
    void ApplyRegisterSetting(int k, int g) override;

private:
    void OnRadiobox4Clicked() { OnListGroupClicked(4); }
    void OnRadiobox5Clicked() { OnListGroupClicked(5); }
    void OnRadiobox6Clicked();
    void OnRadiobox14Clicked();
    // Group 4 or 5: the checked option's list mask over its list, then its register.
    void OnListGroupClicked(int g);
    void EnableCombo(int n, const std::string& mask);

    static const PageControl kControls[];
};
