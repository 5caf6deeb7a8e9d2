#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer C2 page of the third family: four radio groups, two lists and a list of times
// whose chosen entry becomes the count of the one-byte register the row names.
class CTimerC2Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 265,
        .height = 151,
        .tag = "TimerC2",
        .rows = 20,
        .slotCount = 10,
        .tooltipCount = 15,
        .ruleItems = 20,
        .ruleTexts = 5,
        .emptyMaskReruns = false,
        .emptyRegisterRefreshes = true,
    };

    explicit CTimerC2Page(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;
    void SaveSettingsLine(std::string& text) override;
    void RestoreSettingsLine(std::string text, int instance = 0) override;
    // Whether the value list counts the sub clock (a "subdiv" line chose it), and whether
    // its register takes 256 - count (else count - 1). Reset for every new part.
    bool CountsSubClock() const { return m_subClock; }
    bool CountsDownFrom256() const { return m_reloadMode; }

private:
    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked();
    void OnRadiobox3Clicked();
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();

    void AddValueFlags(PageValues& values) const override;
    void SetValueFlag(const std::string& name, bool value) override;

    static const PageControl kControls[];
    bool m_subClock = false;
    bool m_reloadMode = false;
};
