#pragma once

#include "pages/frame/PeripheralPage.h"

#include <string>

// The Timer S page: a base timer and up to eight channels that share one set of channel
// controls; the channel list picks the channel they write, each control the register the
// database gives for that channel. Its time lists become counts of the base timer clock.
class CTimerSPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 216,
        .width = 300,
        .height = 152,
        .tag = "TimerS",
        .columns = 130,
        .slotCount = 75,
        .tooltipCount = 20,
        // Its controls empty the lines of other channels before they store.
        .slotRule = SlotRule::ExactThenFirstEmpty,
        .emptyRegisterRefreshes = true,
        .ruleConditionNeedsApostrophe = true,
    };

    explicit CTimerSPage(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;

protected:
    bool IsActiveControl(const PageControl& control) const override;

private:
    void OnRadiobox1Clicked();
    void OnRadiobox3Clicked();
    void OnRadiobox4Clicked() { ApplyChannelRegisterSetting(4); }
    void OnRadiobox5Clicked() { ApplyChannelRegisterSetting(5); }
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();
    void OnCombobox3SelChange() { ChannelListSelChange(3); }
    void OnCombobox4SelChange() { ChannelListSelChange(4); }
    void OnCombobox5SelChange() { ChannelListSelChange(5); }
    void OnComboEditbox1Changed();
    void OnComboEditbox2Changed();
    void OnComboEditbox3AChanged();
    void OnComboEditbox3BChanged();

    // The checked option of radio group n (4 or 5; 3 through its handler) for the channel.
    void ApplyChannelRegisterSetting(int n, int option = -1);
    void ChannelListSelChange(int n);
    // Offers the mode items the channel's mask admits; nothing for the mask offered now.
    void SyncComboSelection(const std::string& mask);
    void ComputeChannelRegister(const std::string& text);
    // The first (false) or second (true) time of the pair.
    void ComputePairRegister(bool second, const std::string& text);
    void RecomputeTimes();
    int Channel() const;
    std::string TextOf(int id) const;
    // The selected entry's text of a time list, "" for none.
    std::string EntryOf(int id) const;
    void StoreAndRefresh(const RegisterStatement& statement);

    std::string m_strModeMask;

    static const PageControl kControls[];
};
