#pragma once

#include "pages/frame/PeripheralPage.h"

// The wake-up page: nine two-way choices, each writing one register statement. The
// first also decides whether the page's file texts are generated, and its options'
// masks enable, disable and reset the other eight.
class CWkpPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 263,
        .tag = "WKP",
        .rows = 20,
        .columns = 20,
        .slotCount = 20,
        .tooltipCount = 20,
        .ruleItems = 20,
        // A refresh without a name ("") keeps the highlight where it was.
        .highlightWithEquals = true,
        .lineEnd = "  \n",
        .panelGroup = 1,
    };

    explicit CWkpPage(CPageOwner* pOwner = nullptr);

    // The page opens as a replay of its line leaves it: the first choice's mask applied, so
    // a page left "Not used" offers none of the choices its replay would disable.
    void RefreshPage() override { OnRadiobox1Clicked(); }

    // A line saved before group 9 was kept holds sixteen fields: group 9 then comes back
    // with its first radio, as those lines always brought it back.
    void RestoreSettingsLine(std::string text, int instance = 0) override;

private:
    void OnRadiobox1Clicked();

    static const PageControl kControls[];
};
