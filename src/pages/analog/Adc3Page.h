#pragma once

#include "pages/frame/PeripheralPage.h"

// The third A/D converter page: group 1 enables the rest, group 2 chooses the conversion
// clock and states the conversion time it gives at the main clock, two lists choose the
// mode and the channel.
class CAdc3Page : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 270,
        .width = 210,
        .height = 110,
        .tag = "ADC3",
        .rows = 20,
        .slotCount = 10,
        .ruleItems = 20,
        .lineEnd = "   \n",
        .emptyRegisterRefreshes = true,
    };

    explicit CAdc3Page(CPageOwner* pOwner = nullptr);

protected:
    // Group 2's comment states the conversion time of its clock.
    // Group 2's option comment adds the conversion time at the main clock.
    std::string OptionComment(int g, const std::string& text, std::string comment) const override;

private:
    void OnRadiobox1Clicked();

    static const PageControl kControls[];
};
