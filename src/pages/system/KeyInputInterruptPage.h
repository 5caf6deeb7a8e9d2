#pragma once

#include "pages/frame/PeripheralPage.h"

#include <array>
#include <cstdint>
#include <string>

// The key-input interrupt: eight options, and two lists each with a pair of radios
// beside it. A pair composes the key-input register ("kien") for its list's selected
// item, and every item remembers which radio of the pair was chosen for it.
class CKeyInputInterruptPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 140,
        .tag = "KeyInputInterrupt",
        .slotCount = 10,
        .ruleTexts = 10,
        .listMode = ListMode::ShowAll,
        // A refresh without a name ("") keeps the highlight where it was.
        .highlightWithEquals = true,
        .panelAlways = true,
    };
    static constexpr int kItems = 4;

    explicit CKeyInputInterruptPage(CPageOwner* pOwner = nullptr);

    // The page has no head handler to re-run.
    void RefreshPage() override {}

    // The line keeps, after the controls' states, what the controls cannot show: every
    // item's choice, the register's value and the mask that wrote it last. A line without
    // them, saved before they were kept, loads as it always did.
    void SaveSettingsLine(std::string& text) override;
    void RestoreSettingsLine(std::string text, int instance = 0) override;

    // Per item of list 1148 (1149): 0 when the pair's first radio was chosen for it, 1
    // the second.
    std::array<int, kItems> m_pairChoice1{};
    std::array<int, kItems> m_pairChoice2{};
    // Which radio of pair 1 (2) is in force in the register, 0 or 1.
    int m_pairState1 = 0;
    int m_pairState2 = 0;
    // The pair radio whose mask wrote the register last (0 and 1 pair 1's, 2 and 3 pair 2's;
    // -1 none yet) and the item it wrote for: its comment stands beside the register.
    int m_composedRadio = -1;
    int m_composedItem = -1;

protected:
    BOOL OnInitDialog() override;

    // Stores option k's statement (from 0) in its slot.
    void ApplyOptionSetting(int k);
    // Composes the register for the selected item of pair 1's or 2's list from the mask
    // of the radio with the caption.
    using CPeripheralPage::ApplyRegisterSetting;
    void ApplyRegisterSetting(int pair, const std::string& caption);
    // Options and pairs take the first slot that is empty or holds the register or one of
    // its parts.
    int FindSlot(const std::string& name) const override;

private:
    // One list with its pair of radios.
    struct Pair {
        int list;
        int first;
        int second;
        std::array<int, kItems> CKeyInputInterruptPage::*choice;
        int CKeyInputInterruptPage::*state;
    };
    static const Pair kPairs[2];

    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked() { OnPairClicked(1); }
    void OnRadiobox3Clicked() { OnPairClicked(2); }
    void OnCombobox1SelChange() { OnPairListSelChange(1); }
    void OnCombobox2SelChange() { OnPairListSelChange(2); }
    void OnPairClicked(int pair);
    void OnPairListSelChange(int pair);
    // Rewrites the register row and its slot with the value, commented as the pair radio's
    // row (by caption) comments the item.
    void WriteRegister(const std::string& radioCaption, int item, std::uint32_t value);
    // The last row whose first column contains the text, -1 when none does.
    int LastRowContaining(const std::string& text) const;
    // The caption of pair radio 0 to 3.
    std::string PairRadioCaption(int radio);

    static const PageControl kControls[];
};
