#pragma once

#include "pages/frame/PeripheralPage.h"

#include <array>
#include <string>

// The third UART: 26 two-option groups (many sharing one place), the mode list and four
// further lists, the time and bit-rate boxes of one bit-rate register and the
// transmit-buffer box. The mode's masks decide which groups show, which controls are
// enabled and which options are forced, and which interrupt-level lines the panel offers:
// the "I2C" ones in the fifth mode, the "SIO" ones in the others.
class CUart3Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 227,
        .width = 340,
        .height = 186,
        .tag = "UART3",
        .rows = 130,
        .columns = 610,
        .maxCellLength = 2500,
        .slotCount = 60,
        .tooltipCount = 40,
        .ruleItems = 130,
        .ruleTexts = 5,
        .namePartLength = 59,
        .refreshLock = true,
        .emptyMaskReruns = true,
        .lineEnd = "  \n",
        .emptyRegisterRefreshes = true,
        .boxesOnlyEnabled = true,
    };

    explicit CUart3Page(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;
    void ClearPanelTexts() override;
    PanelTexts CurrentPanelTexts() const override;
    void RefreshPage() override { OnCombobox1SelChange(); }

    // The level texts of the definition's "ExtraSetting_Combobox_" lines whose key names
    // "SIO": those of the page's SIO modes. The page's own set serves the I2C mode.
    std::array<std::string, 5> m_extraSettingComboSio;
    // 1 when the definition's first group is laid out as the "v1.31" parts have it: group
    // 4's options then enable one of lists 4 and 5 each.
    int m_bV131Layout = 0;

protected:
    BOOL OnInitDialog() override;

private:
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();
    void OnCombobox3SelChange();
    void OnCombobox4SelChange();
    void OnCombobox5SelChange();
    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked();
    void OnRadiobox4Clicked();
    void OnRadiobox8Clicked();
    void OnRadiobox12Clicked();
    void OnRadiobox15Clicked();

    // The mode's place: the cell of the mode row that holds the selected mode (1 when the
    // list shows none), and that cell minus 1, 0 being no interface.
    int ModeCell() const;
    int Mode() const { return ModeCell() - 1; }
    std::string ModeCellText(int column) const;
    std::string GroupCell(int n, int column) const;
    void FollowModePanel(int mode);
    void ApplyModeEnableMask(const std::string& mask);
    void ApplyModeShowMask(const std::string& mask);
    // Groups whose options apply a mask of their row: the option's mask, then its register.
    void OptionMaskGroupClicked(int n, const MaskOperation& masks, bool setsFunctionTexts);
    // Lists 4 and 5 are looked for in the first 64 rows and cells only.
    void ShortListSelChange(int n);

    static const PageControl kControls[];
};
