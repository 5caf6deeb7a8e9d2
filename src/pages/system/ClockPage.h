#pragma once

#include "pages/system/ClockPageBase.h"

// The clock page of the groups with a clock configuration: clock source, a two-way
// choice, the CPU clock division and two clock frequencies. It lives on the MCU
// selection page, whose parameter list shows its statements; other pages read the clock
// from its "clk" and "oscdiv" slots (ClockValue.h).
class CClockPage : public CClockPageBase {
public:
    static constexpr PagePolicy kPolicy = ClockPagePolicy(138, "Clock", false);

    explicit CClockPage(CPageOwner* pOwner = nullptr);

protected:
    // Group 1 stores the option's first and second register, refreshes the list, then
    // stores its third register; group 2 as every page.
    void ApplyRegisterSetting(int k, int g) override;
    // The rules find the frequency list's row by its fixed caption.
    BOOL IsOptionSelected(const std::string& key, int n) override;

private:
    void OnRadiobox1Clicked();

    static const PageControl kControls[];
};
