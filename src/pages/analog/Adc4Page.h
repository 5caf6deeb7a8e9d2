#pragma once

#include "pages/analog/GridLayout.h"
#include "pages/frame/PeripheralPage.h"

#include <initializer_list>
#include <string>

// The fourth A/D converter page: eight radio groups, six lists and twelve check boxes in
// two blocks. Group 1 opens the panel and enables the rest; groups 4 and 5 show one choice
// and write one register; the items of list 1080 rule groups 4 and 5 and two lists, those
// of list 1231 the check-box blocks, and those of list 1086 which items list 1208 offers.
class CAdc4Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 274,
        // Eight groups, six lists and the two blocks' six cells.
        .width = GridWidth(),
        .height = GridHeight(20),
        .tag = "ADC4",
        .slotCount = 30,
        .tooltipCount = 60,
        .backOnKillFocus = false,
        .refreshLock = true,
        .emptyMaskReruns = false,
        .lineEnd = "  \n",
        .emptyRegisterRefreshes = true,
    };

    explicit CAdc4Page(CPageOwner* pOwner = nullptr);

    // Also forgets list 1208's kept items and the texts of the previous part.
    void ClearPageData() override;

protected:
    // Checks group 1's first radio alone: the other groups start with none checked
    // until group 1's mask or a restore sets them.
    BOOL OnInitDialog() override;
    // Groups 4 and 5 enter the list by their checked, enabled radio.
    bool IsActiveControl(const PageControl& control) const override;
    // "Combobox_2" alone: its first text while list 1086 is enabled.
    void EvaluateExtraCommentItem(std::size_t equals, const std::string& item,
                                  std::string& result) override;

private:
    void OnRadiobox1Clicked();
    void OnRadiobox4Clicked();
    void OnRadiobox5Clicked();
    void OnCombobox1SelChange() { ApplyListSetting(1); }
    void OnCombobox2SelChange() { ApplyListSetting(2); }
    void OnCombobox3SelChange() { ApplyListSetting(3); }
    void OnCombobox4SelChange() { ApplyListSetting(4); }
    void OnCombobox5SelChange() { ApplyListSetting(5); }
    void OnCombobox6SelChange() { ApplyListSetting(6); }

    template <int N> void OnCheckboxClicked();

    // The mode group's mask over the page's positions, then the dependents' handlers.
    void ApplyModeMask(const std::string& mask);
    // Group 4's or 5's click: the choice of its checked radio, while any of them is enabled.
    void OnJointGroupClicked(int group, int first, int second);
    // Checks the radio pair of groups 4 and 5 for the choice and writes its register.
    void ApplyJointChoice(bool first);
    void ApplyListSetting(int n);
    void ApplyList1ItemMask(const std::string& mask);
    void ApplyList6ItemMask(const std::string& mask);
    void FilterList3Items(const std::string& mask);
    void ApplyCheckboxSetting(int box);
    // Runs the handlers of the controls, holding the parameter list back.
    void RerunLocked(std::initializer_list<int> ids);

    static const PageControl kControls[];
};
