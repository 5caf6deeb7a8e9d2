#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer A pages' shared state within a part: the reload form of value box 1 and
// whether box 1 counts the sub clock (third family).
extern bool g_bTimerAReloadMode;
extern bool g_bTimerASubClock;

// A Timer A channel: mode, count source, gate and the period and pulse values it turns
// into counts.
class CTimerAPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 215,
        .tag = "TimerA",
        .numberedTag = true,
        .columns = 70,
        .slotCount = 20,
        .tooltipCount = 20,
        .emptyMaskReruns = false,
        .lineEnd = "  \n",
        .emptyRegisterRefreshes = true,
    };

    explicit CTimerAPage(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;
    void RestoreSettingsLine(std::string text, int instance = 0) override;

protected:
    void ApplyStartFlags(const PageControl& control, int row) override;

private:
    template <int N> void OnRadioboxClicked();
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();
    void OnCombobox3SelChange();
    // A list whose item stores its register text and applies its mask.
    void OnMaskingListSelChange(const PageControl& list, int maskColumn,
                                const MaskOperation& operation);

    static const PageControl kControls[];
};
