#pragma once

#include "pages/frame/PeripheralPage.h"

#include <span>
#include <string>

// The Timer RC page: a mode group and a mode list whose masks switch between the layouts
// that share the page's places, lists that steer single groups and boxes through their
// item masks, four groups whose code digits decide whether the output list is usable, and
// ten value boxes: whole numbers, and the PWM period with the times below it, counted
// against the count source.
class CTimerRcPage : public CPeripheralPage {
public:
    // The groups whose radios a list's mask checks: each stands before its lists in the
    // settings line.
    static constexpr int kListSteeredGroups[] = {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14};
    static constexpr PagePolicy kPolicy = {
        .templateId = 252,
        .width = 353,
        .height = 180,
        .tag = "TimerRC",
        .rows = 100,
        .columns = 100,
        .maxCellLength = 999,
        .slotCount = 80,
        .tooltipCount = 60,
        .ruleItems = 100,
        .namePartLength = 49,
        .limitTipWidth = false,
        .highlightWithEquals = true,
        .refreshLock = true,
        .lineEnd = "  \n",
        .statementNeedsEquals = true,
        .boxesOnlyEnabled = true,
        .parenlessCondition = ParenlessCondition::NeverHolds,
        .groupsReadAgain = kListSteeredGroups,
    };

    // Who applies a page mask: the mode group reaches the mode list too and re-runs
    // nothing; the mode list leaves itself alone and re-runs every dependent.
    enum class MaskCaller { ModeGroup = 1, ModeList = 2 };

    explicit CTimerRcPage(CPageOwner* pOwner = nullptr);

    void OnRadiobox1Clicked();
    void OnRadiobox8Clicked();
    void OnCombobox2SelChange();
    // Lists with item masks: the item's register, then its masks to the list's routines.
    template <int N> void OnComboboxSelChange() { MaskedListSelChange(N); }
    // Groups 4 to 7: the output list's code first, then the group's register.
    template <int G> void OnCodeGroupClicked()
    {
        ComposeFourRadioCode();
        RadioboxClicked(G);
    }
    // Groups 16 to 18: a disabled first radio hands the check to the second.
    template <int G> void OnSecondWhenFirstOffClicked();
    // The period and the wait time recompute the boxes that lie below them.
    void OnComboEditbox5Changed();
    void OnComboEditbox9Changed();

    // The two page masks, 70 positions each.
    void ApplyPageEnableMask(const std::string& mask, MaskCaller caller);
    void ApplyPageShowMask(const std::string& mask, MaskCaller caller);
    // Combobox_15 is usable unless groups 4 to 7 compose the code "0000".
    void ComposeFourRadioCode();

private:
    // The row of list n and the option its item is; false while the list is off or its
    // item is none of its options.
    bool FindSelectedOption(int n, int& row, int& k) const;
    void MaskedListSelChange(int n);
    // One of the sixteen routines through which a list steers a group, a box or list 15.
    void ApplyRoutine(int routine, const std::string& mask);
    void TimeChainChanged(int n, std::span<const int> dependents);
    std::string Cell(PageControlKind kind, int number, int column) const;
};
