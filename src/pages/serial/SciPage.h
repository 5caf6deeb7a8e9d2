#pragma once

#include "pages/frame/PeripheralPage.h"

// An SCI channel: eleven two-way choices, the mode list whose item masks drive every other
// control, the clock list whose divider entries scale the bit rate, and two bit-rate boxes
// that turn a rate into the channel's count. Three pairs of choices share one place; the
// masks show one of each pair.
class CSciPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 246,
        .width = 351,
        .height = 176,
        .tag = "SCI",
        .numberedTag = true,
        .columns = 70,
        .slotCount = 60,
        .tooltipCount = 30,
        .ruleTexts = 5,
        .boxesOnlyEnabled = true,
        .boxRulesWhileListed = true,
        .highlightSlots = 25,
    };

    explicit CSciPage(CPageOwner* pOwner = nullptr);

    // The page opens as its mode list's first item says, as a replay of its line leaves it.
    void RefreshPage() override { OnCombobox1SelChange(); }
    // A rate typed into a box (no item of its list selected) follows the 26 fields.
    void SaveSettingsLine(std::string& text) override;
    void RestoreSettingsLine(std::string text, int instance = 0) override;

protected:
    bool IsActiveControl(const PageControl& control) const override;

private:
    void OnRadioboxClicked(int n);
    void OnRadiobox1Clicked() { OnRadioboxClicked(1); }
    void OnRadiobox2Clicked() { OnRadioboxClicked(2); }
    void OnRadiobox3Clicked() { OnRadioboxClicked(3); }
    void OnRadiobox4Clicked() { OnRadioboxClicked(4); }
    void OnRadiobox5Clicked() { OnRadioboxClicked(5); }
    void OnRadiobox6Clicked() { OnRadioboxClicked(6); }
    void OnRadiobox7Clicked() { OnRadioboxClicked(7); }
    void OnRadiobox8Clicked() { OnRadioboxClicked(8); }
    void OnRadiobox9Clicked() { OnRadioboxClicked(9); }
    void OnRadiobox10Clicked() { OnRadioboxClicked(10); }
    void OnRadiobox11Clicked() { OnRadioboxClicked(11); }
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();

    void ApplyCombobox1EnableMask(const std::string& mask);
    // Radiobox_1's and Radiobox_2's masks over groups 3 to 6; a '1' enables only while the
    // mode list is not on its first item. Then the groups from `firstHandler` to 6 run.
    void ApplyRadioboxEnableMask(const std::string& mask, int firstHandler);
    // Two characters over the two radios of group `target`, then its handler.
    void ApplyPairMask(int target, const std::string& mask);
    void RunGroups(int first, int last);
    // The fields of a line that keeps typed rates: the 26 fields and both box texts.
    std::vector<SettingField> TypedRateFields() const;
    bool HasTypedRate() const;

    static const PageControl kControls[];
};
