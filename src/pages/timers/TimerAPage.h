#pragma once

#include "pages/frame/PeripheralPage.h"
#include "pages/timers/TimerASharedFlags.h"

// A Timer A channel: mode, count source, gate and the period and pulse values it turns
// into counts.
class CTimerAPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 215,
        .height = 162,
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

    // From now on the page reads and writes these flags, which other channels share; a
    // page handed none keeps flags of its own.
    void ShareFlags(TimerASharedFlags& flags) { m_flags = &flags; }
    const TimerASharedFlags& SharedFlags() const { return *m_flags; }

protected:
    void ApplyStartFlags(const PageControl& control, int row) override;
    void AddValueFlags(PageValues& values) const override;
    void SetValueFlag(const std::string& name, bool value) override;

private:
    template <int N> void OnRadioboxClicked();
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();
    void OnCombobox3SelChange();
    // A list whose item stores its register text and applies its mask.
    void OnMaskingListSelChange(const PageControl& list, int maskColumn,
                                const MaskOperation& operation);
    void KeepGateListAsItsMasksSay();

    static const PageControl kControls[];

    TimerASharedFlags m_ownFlags;
    TimerASharedFlags* m_flags = &m_ownFlags;
};
