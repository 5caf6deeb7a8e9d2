#pragma once

#include "pages/system/ClockPageBase.h"

#include <array>
#include <string>

// The second clock page: four clock sources, two further two-way choices and six lists,
// among them the main and sub clock frequencies and a list whose offer follows the
// frequency of list 1086 while the fourth source is checked. It lives on the MCU
// selection page; other pages read its "clk", "oscdiv" and "PLL" slots and its source
// radios (ClockValue.h).
class CClock2Page : public CClockPageBase {
public:
    static constexpr PagePolicy kPolicy = ClockPagePolicy(204, "Clock2", true);
    static constexpr int kCombobox5Items = 20;

    explicit CClock2Page(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;

    // After the controls' fields the line keeps the values other pages read ("clk",
    // "oscdiv", "PLL"): a list greyed by a later source keeps the value it gave, which the
    // replay of the saved source alone would not give back. A line without them, saved
    // before they were kept, loads as it always did.
    void SaveSettingsLine(std::string& text) override;
    void RestoreSettingsLine(std::string text, int instance = 0) override;

    // The item texts of list 1321 as the builder found them; the page fills the list.
    std::array<std::string, kCombobox5Items> m_combobox5Items;

protected:
    // Group 1 stores the option's first and second register, each followed by a refresh,
    // then its third register; groups 2 and 3 as every page.
    void ApplyRegisterSetting(int k, int g) override;
    // A mask (one character per item of m_combobox5Items) refills list 1321 and selects
    // the default (item 0 for none, or when the default is past the items offered); an
    // empty mask leaves the list. Its handler runs.
    void RefillCombobox5(std::string mask, std::string defaultIndex);

private:
    void OnRadiobox1Clicked();
    void OnCombobox2SelChange();
    void OnCombobox3SelChange();
    void OnCombobox4SelChange();
    void OnCombobox5SelChange();

    // The slot other pages read the named clock value from, -1 when none.
    int ReadClockSlot(const std::string& name) const;
    // The list's row and the column of its selected item; false when either is missing.
    bool FindSelectedCell(int n, int& row, int& column) const;
    // Fills list 1321 with the items the mask admits (up to the first empty one when
    // `stopAtEmpty`, else skipping empty ones) and selects the index.
    void FillCombobox5(const std::string& mask, int selection, bool stopAtEmpty);

    static const PageControl kControls[];
};
