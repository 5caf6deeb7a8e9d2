#pragma once

#include "pages/frame/PeripheralPage.h"

// The SCI1 page: four two-way choices and two lists. The first choice decides whether the
// page's file texts are generated and enables the others; the first list's items enable
// the choices; the second list picks the serial clock divisor, whose comment tells the
// resulting clock cycle.
class CSci1Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 266,
        .width = 301,
        .height = 150,
        .tag = "SCI1",
        .rows = 15,
        .slotCount = 15,
        .tooltipCount = 15,
        .ruleItems = 15,
    };

    explicit CSci1Page(CPageOwner* pOwner = nullptr);

    // The page opens as a replay of its line leaves it: the first choice's mask applied, so
    // a page left "Not used" offers none of the controls its replay would disable.
    void RefreshPage() override { OnRadiobox1Clicked(); }
    void RestoreSettingsLine(std::string text, int instance = 0) override;

private:
    void OnRadiobox1Clicked();
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();
    // Stores cell `registerColumn` + k of the list's row with the comment and lists it.
    void StoreListItem(const PageControl& list, int registerColumn, const std::string& comment);

    static const PageControl kControls[];
};
