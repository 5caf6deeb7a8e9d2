#pragma once

#include "pages/frame/PeripheralPage.h"

// The LIN page: the mode list, whose items write five registers and enable the other
// controls, six choices (the second of three options), the break-time box that offers its
// accepted values and the bit-rate box. The clock comes from the Clock2 page; the page has
// no code rules and no file texts.
class CLinPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 244,
        .width = 301,
        .height = 150,
        .tag = "LIN",
        .columns = 150,
        .slotCount = 25,
        .tooltipCount = 20,
        .backOnKillFocus = false,
        .boxesOnlyEnabled = true,
    };

    explicit CLinPage(CPageOwner* pOwner = nullptr);

    void RefreshPage() override { OnCombobox1SelChange(); }
    // The bit rate's rows name the limit of the range that the clock reaches.
    std::string ErrorReportText(const std::string& name, const std::string& text) const override;

protected:
    void ApplyRegisterSetting(int k, int g) override;
    // The page keeps its code rules but never evaluates them.
    void EvaluateExtraCommentItem(std::size_t, const std::string&, std::string&) override {}

private:
    void OnCombobox1SelChange();

    static const PageControl kControls[];
};
