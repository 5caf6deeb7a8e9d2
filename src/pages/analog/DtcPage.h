#pragma once

#include "pages/frame/PeripheralPage.h"

#include <array>
#include <limits>
#include <string>

// The data transfer controller page: 24 transfer vectors and 7 enable registers behind one
// set of controls. The vector list shows one vector's enable check, six groups and five
// hexadecimal values; the register list one register's enable check and up to eight bit
// check boxes. Each vector's statements carry its item text before their names; the
// parameter list and Generate take those of the enabled vectors and registers.
class CDtcPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 101,
        .width = 350,
        .height = 176,
        .tag = "DTC",
        .slotCount = 325,
        .tooltipCount = 23,
        // A vector's pairs keep its whole name and register text.
        .namePartLength = std::numeric_limits<int>::max(),
        .mirrorPanel = false,
        .limitTipWidth = false,
        .backOnKillFocus = false,
        .refreshLock = true,
        .emptyMaskReruns = false,
        .lineEnd = "  \n",
        .highlightOverPanel = true,
        .boxesCloseUp = false,
    };
    static constexpr int kVectors = 24;
    static constexpr int kVectorColumns = 7; // the enable check, then groups 2 to 7
    static constexpr int kValueBoxes = 5;
    static constexpr int kRegisters = 7;
    static constexpr int kRegisterColumns = 9; // the enable check, then bits 1 to 8

    explicit CDtcPage(CPageOwner* pOwner = nullptr);

    // Empties the definition and the vectors' and registers' states.
    void ClearPageData() override;
    // Empties the slots and default pairs before a build fills them again.
    void ClearOutputStrings();
    void SaveSettingsLine(std::string& text) override;
    void RestoreSettingsLine(std::string text, int instance = 0) override;

    // Per vector: its enable check and the options of groups 2 to 7 (0 or 1).
    std::array<std::array<int, kVectorColumns>, kVectors> m_vectorSettings{};
    // Per vector: the texts of value boxes 1 to 5, as typed or picked.
    std::array<std::array<std::string, kValueBoxes>, kVectors> m_vectorValues;
    // Per register: its enable check and the states of its bits 1 to 8.
    std::array<std::array<int, kRegisterColumns>, kRegisters> m_enableRegisters{};

protected:
    // Only group 1 starts checked, and only the first five bits show.
    BOOL OnInitDialog() override;
    // Groups 2 to 7 write the selected vector's register; group 8 its own.
    void ApplyRegisterSetting(int k, int g) override;
    std::string OwnActiveName(int entry) const override;
    // A register's statement stands in the slot of its default pair, so the statements keep
    // the definition's order whatever order the vectors and registers were set in.
    int FindSlot(const std::string& name) const override;

private:
    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked() { OnVectorGroupClicked(2); }
    void OnRadiobox3Clicked() { OnVectorGroupClicked(3); }
    void OnRadiobox4Clicked() { OnVectorGroupClicked(4); }
    void OnRadiobox5Clicked() { OnVectorGroupClicked(5); }
    void OnRadiobox6Clicked() { OnVectorGroupClicked(6); }
    void OnRadiobox7Clicked() { OnVectorGroupClicked(7); }
    void OnRadiobox8Clicked();
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();
    void OnVectorEnableClicked();
    void OnRegisterEnableClicked();
    // A value box keeps its text for the shown vector, also while disabled, then computes.
    void OnComboEditbox1Changed() { OnValueBoxChanged(1); }
    void OnComboEditbox2Changed() { OnValueBoxChanged(2); }
    void OnComboEditbox3Changed() { OnValueBoxChanged(3); }
    void OnComboEditbox4Changed() { OnValueBoxChanged(4); }
    void OnComboEditbox5Changed() { OnValueBoxChanged(5); }
    void OnValueBoxChanged(int n);
    void OnBitCheck1Clicked() { OnBitCheckClicked(1); }
    void OnBitCheck2Clicked() { OnBitCheckClicked(2); }
    void OnBitCheck3Clicked() { OnBitCheckClicked(3); }
    void OnBitCheck4Clicked() { OnBitCheckClicked(4); }
    void OnBitCheck5Clicked() { OnBitCheckClicked(5); }
    void OnBitCheck6Clicked() { OnBitCheckClicked(6); }
    void OnBitCheck7Clicked() { OnBitCheckClicked(7); }
    void OnBitCheck8Clicked() { OnBitCheckClicked(8); }

    void OnVectorGroupClicked(int n);
    void OnBitCheckClicked(int bit);
    void ApplyBitSetting(int state, int bit);
    // Group 1's mask: its characters 1, 7, 8, 9 and 15 rule the vector controls, group 8,
    // the two lists with their enable checks and the bit check boxes.
    void ApplyHeadMask(const std::string& mask);
    // The first character of the mask as the head mask's character 1, or 15.
    void ApplyVectorEnableMask(const std::string& mask);
    void ApplyRegisterEnableMask(const std::string& mask);
    // '0' hides bit check box k, '1' shows it; a mask of fewer than eight characters does
    // nothing.
    void ApplyBitShowMask(const std::string& mask);
    void ResetStateTables();

    // The place of the vector list's selected item, or of the register list's, in the
    // list's items; -1 for none.
    int SelectedVector() const;
    int SelectedRegister() const;
    // The text of the list's item at the place.
    std::string ItemText(int listId, int position) const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;

    static const PageControl kControls[];
};
