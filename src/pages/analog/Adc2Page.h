#pragma once

#include "pages/analog/AnalogValues.h"
#include "pages/analog/GridLayout.h"
#include "pages/frame/PeripheralPage.h"

#include <string>

// The second A/D converter page: three radio groups and seven lists. Group 1 opens the
// panel and enables the rest; the item chosen in list 1080 decides which items list 1086
// offers, the one in list 1208 those of lists 1080 and 1435 and which of the other
// controls stay usable. In the first family's groups 2C and 2D list 1208 also takes the
// "fOCO-F" item out of list 1319 and puts it back; in the third family list 1086 states
// the serial clock cycle it gives.
class CAdc2Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 208,
        // Three groups and seven lists, the serial clocks' list two cells wide.
        .width = GridWidth(),
        .height = GridHeight(11),
        .tag = "ADC2",
        .columns = 70,
        .slotCount = 10,
        .emptyMaskReruns = false,
        .lineEnd = "  \n",
        .emptyRegisterRefreshes = true,
    };

    explicit CAdc2Page(CPageOwner* pOwner = nullptr);

    // Also forgets the masks the lists were last filled by and the parked item, so that
    // nothing of the previous part survives.
    void ClearPageData() override;

private:
    void OnRadiobox1Clicked();
    void OnCombobox1SelChange();
    // List 1086 states the serial clock cycle in the third family (StoreListItem).
    void OnCombobox2SelChange();
    void OnCombobox3SelChange();

    // Stores the register of list n's item; its row, or -1 while the list is disabled or
    // shows no item of its row. `name` gets the register's name.
    int StoreListItem(int n, std::string& name);
    void ParkFocoItem();
    void ApplyCombobox3OptionMask(const std::string& mask);
    void ApplyRadiobox2Mask(const std::string& mask);
    // Refills list n from the items the page keeps, unless the mask is empty or the one
    // the list shows already; runs the list's handler either way.
    void FillComboboxFromMask(int n, const std::string& mask);

    std::string m_combobox1Mask;
    std::string m_combobox2Mask;
    std::string m_combobox7Mask;
    ParkedItem m_parked;

    static const PageControl kControls[];
};
