#pragma once

#include "pages/frame/PeripheralPage.h"
#include "pages/timers/TimerA2Values.h"

#include <optional>

// The third Timer A page (25 numbers and a text) and the Timer A2 page (ten numbers) both
// write "TimerA2:"; a lone such line is the Timer A page's from eleven fields on.
constexpr std::size_t kTimerAFieldsUnderTimerA2Tag = 11;

// The Timer A page of the third family: two radio groups, five lists and a value box.
class CTimerA2Page : public CPeripheralPage {
public:
    // The mode list's field comes after group 2's, and its preset checks a radio of that
    // group again; the user may have chosen the other one after picking the mode.
    static constexpr int kGroupsReadAgain[] = {2};
    static constexpr PagePolicy kPolicy = {
        .templateId = 247,
        .width = 311,
        .tag = "TimerA2",
        .slotCount = 30,
        .ruleTexts = 5,
        .emptyMaskReruns = false,
        .emptyRegisterRefreshes = true,
        .panelGroup = 1,
        .groupsReadAgain = kGroupsReadAgain,
    };

    explicit CTimerA2Page(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;
    void RestoreSettingsLine(std::string text, int instance = 0) override;
    // The mode the mode list raised last within the part (third family only); the time
    // comments of the other lists follow it.
    std::optional<TimerA2Mode> RaisedMode() const { return m_raisedMode; }

protected:
    // The output group is listed only while the timer's own group can be chosen.
    bool IsActiveControl(const PageControl& control) const override;

private:
    void OnRadiobox1Clicked();
    void OnCombobox1SelChange();
    template <int N> void OnComboboxSelChange();
    void ApplyModeRadioPreset(const std::string& preset);

    static const PageControl kControls[];
    std::optional<TimerA2Mode> m_raisedMode;
};
