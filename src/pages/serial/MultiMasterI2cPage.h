#pragma once

#include "pages/frame/PeripheralPage.h"

#include <span>
#include <string>

// The multi-master I2C bus page: four two-way choices, the first of which decides whether
// the page's file texts are generated and enables the rest, the clock divider list and two
// value boxes that keep the typed value and show the transfer rate and the delay it gives.
class CMultiMasterI2cPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 205,
        .width = 306,
        .height = 150,
        .tag = "MultiMasterI2C",
        .slotCount = 10,
        .tooltipCount = 10,
        .ruleTexts = 5,
        .boxesOnlyEnabled = true,
        .boxRulesWhileListed = true,
    };

    explicit CMultiMasterI2cPage(CPageOwner* pOwner = nullptr);

protected:
    void ApplyRegisterSetting(int k, int g) override;
    bool EvaluateBoxRule(const PageControl& control, const std::vector<std::string>& texts,
                         std::string& candidate) override;

private:
    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked() { ApplyAroundBoxes(2); }
    void OnRadiobox3Clicked() { ApplyAroundBoxes(3); }
    // The group's register, the boxes computed again with it, then the register again.
    void ApplyAroundBoxes(int g);
    void OnCombobox1SelChange();
    // A second register text: the slot that holds its name, else the one that holds the
    // name of another of `alike` (the list's other dividers), else the last empty one; the
    // slot keeps its comment.
    void StoreSecondText(const std::string& text, std::span<const std::string> alike = {});
    void RecomputeBoxes(bool both);

    static const PageControl kControls[];
};
