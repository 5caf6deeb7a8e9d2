#pragma once

#include "pages/frame/PeripheralPage.h"

#include <string>

// The CAN page: six two-way choices, the first of which decides whether the page's file
// texts are generated and enables the rest, and seven lists. The item of the fifth list
// names the candidates the sixth offers, the item of the sixth those of the seventh.
class CCanPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 214,
        .width = 316,
        .height = 176,
        .tag = "CAN",
        .rows = 70,
        .columns = 70,
        .slotCount = 18,
        .tooltipCount = 20,
        .ruleItems = 70,
        .ruleTexts = 5,
        .lineEnd = "  \n",
        .emptyRegisterRefreshes = true,
    };

    explicit CCanPage(CPageOwner* pOwner = nullptr);

    // Also forgets the candidates, so that a page built for the next part offers its own.
    void ClearPageData() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnRadiobox1Clicked();
    void OnComboboxSelChange(int n);
    void OnCombobox1SelChange() { OnComboboxSelChange(1); }
    void OnCombobox2SelChange() { OnComboboxSelChange(2); }
    void OnCombobox3SelChange() { OnComboboxSelChange(3); }
    void OnCombobox4SelChange() { OnComboboxSelChange(4); }
    void OnCombobox5SelChange() { OnComboboxSelChange(5); }
    void OnCombobox6SelChange() { OnComboboxSelChange(6); }
    void OnCombobox7SelChange() { OnComboboxSelChange(7); }
    // Offers the candidates of list `n` (6 or 7) that the mask admits, when the mask differs
    // from the one that filled it last (FillListByMask); then runs the list's handler.
    void FillComboboxFromMask(int n, const std::string& mask);

    static const PageControl kControls[];
};
