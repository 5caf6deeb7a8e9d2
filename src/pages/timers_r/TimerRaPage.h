#pragma once

#include "pages/frame/PeripheralPage.h"

// The Timer RA page: a mode group whose masks switch the page between its layouts, seven
// further groups (four of them at one place, the masks decide which shows), five lists, a
// list of periods turned into a prescaler and a counter, and two register boxes under one
// key. The first list's items carry masks of their own; the second list names the count
// source the periods are counted with.
class CTimerRaPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 242,
        .height = 151,
        .tag = "TimerRA",
        .slotCount = 20,
        .tooltipCount = 20,
        .refreshLock = true,
        .lineEnd = "  \n",
        .statementNeedsEquals = true,
        .parenlessCondition = ParenlessCondition::OptionZero,
    };

    explicit CTimerRaPage(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;

    void OnRadiobox1Clicked();
    void OnRadiobox2Clicked();
    void OnRadiobox7Clicked();
    void OnCombobox1SelChange();
    void OnCombobox2SelChange();

    // "v1.31" in the mode line: list 1086 offers eight items and reads the longer row.
    int m_bV131Layout = 0;

protected:
    BOOL OnInitDialog() override;
    void ApplyStartFlags(const PageControl& control, int row) override;

private:
    // The mode's and the first list's enable and show masks.
    void ApplyRaEnableMask(const std::string& mask);
    void ApplyRaShowMask(const std::string& mask);
    // Group 2 or 7: the one-character mask of its list, then its register.
    void ListMaskGroupClicked(int n, int listId);
    std::string Cell(PageControlKind kind, int number, int column) const;
};
