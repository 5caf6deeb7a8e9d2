#pragma once

#include "pages/frame/PeripheralPage.h"

#include <array>
#include <string>

// The clock-synchronous serial and I2C interface on one page. Its mode list chooses no
// interface, the clock-synchronous serial mode or the I2C mode; each mode's masks lay out
// the 22 radio groups, six lists and two data boxes, and its interrupt-level panel lines.
// The data boxes take a data byte as base-2 digits; a sixth list, where the definition has
// one, sets the number of data bits and the first box then writes two data registers.
class CSsuPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 199,
        .width = 357,
        .height = 199,
        .tag = "SSU",
        .rows = 70,
        .columns = 70,
        .slotCount = 40,
        .tooltipCount = 40,
        .ruleItems = 70,
        .ruleTexts = 5,
        .emptyMaskReruns = true,
    };

    explicit CSsuPage(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;
    void ClearPanelTexts() override;
    PanelTexts CurrentPanelTexts() const override;
    void SaveSettingsLine(std::string& text) override;
    void RestoreSettingsLine(std::string text, int instance = 0) override;

    // The interrupt-level texts of the definition's "ExtraSetting_" lines whose key names
    // "SSU": those of the clock-synchronous serial mode; the page's own set serves the I2C
    // mode.
    std::array<std::string, 5> m_extraSettingComboSsu;
    std::array<std::string, 17> m_extraSettingCheckSsu;
    // 1 once the definition has given the data-length list ("Combobox_6").
    int m_hasCombobox6 = 0;

protected:
    BOOL OnInitDialog() override;
    void ApplyRegisterSetting(int k, int g) override;
    std::string OwnActiveName(int entry) const override;
    void AddValueFlags(PageValues& values) const override;

private:
    void OnCombobox1SelChange();
    void OnCombobox4SelChange();
    void OnCombobox6SelChange();

    void FollowMode(int mode);
    void ApplyModeShowMask(const std::string& mask);
    void ApplyGroupMasks(int g, int k);
    // The controls' fields of the saved line, replayed.
    void RestoreControls(std::string text, int instance);
    // The transmit-end flag line of a 16-bit transmit box: '0' or '1' for the line of an
    // invalid or a valid entry, '-' for none; and that line stored again.
    char TransmitEndFlagState() const;
    void RestoreTransmitEndFlag(char state);
    void FillCombobox5FromMask(const std::string& mask);
    // The mask with every conditional "1" whose condition fails made neutral.
    std::string ConditionalMask(const std::string& mask) const;
    bool IsMaskConditionMet(const std::string& mask, int k) const;
    bool IsCaptionTextSelected(const std::string& caption, const std::string& text) const;
    // Column `column` of the row of group `key`, or of list -`key`.
    std::string RowCell(int key, int column) const;

    // Per window that the masks of two groups reach: whether its enable state came from the
    // earlier group's mask, after the later one's. A replay runs the groups in their order,
    // so the line keeps such a state.
    std::array<bool, 3> m_earlierMaskState{};

    static const PageControl kControls[];
};
