#pragma once

#include "pages/frame/PeripheralPage.h"

#include <array>
#include <string>

// The Timer RD page: a head group whose masks lay out the page, an operation-mode list
// whose mode mask and layout row ("SHOWHIDE") switch between the layouts that share the
// page's places, three count-source lists, four output lists steering their value boxes,
// eight hexadecimal register boxes, sixteen time lists counted against their channel's
// count source and 41 check boxes in seven blocks.
class CTimerRdPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 245,
        .width = 359,
        .height = 178,
        .tag = "TimerRD",
        .rows = 150,
        .columns = 610,
        .maxCellLength = 999,
        .slotCount = 100,
        .tooltipCount = 100,
        .ruleItems = 150,
        .namePartLength = 49,
        .captionMatch = CaptionMatch::Contains,
        .limitTipWidth = false,
        .backOnKillFocus = false,
        .highlightWithEquals = true,
        .refreshLock = true,
        .lineEnd = " \n",
        .statementNeedsEquals = true,
        .boxesOnlyEnabled = true,
        .boxStatementsBySlotRule = true,
        .parenlessCondition = ParenlessCondition::NeverHolds,
    };

    explicit CTimerRdPage(CPageOwner* pOwner = nullptr);

    void ClearPageData() override;

    void OnRadiobox1Clicked();
    // The operation mode: its flags, the kept CH0 count source, its register, its mode mask
    // and its layout, then the CH0 count source.
    void OnCombobox1SelChange();
    // The count sources: both register texts of the item, then the boxes that count with
    // it computed again.
    void OnCombobox2SelChange();
    void OnCombobox3SelChange();
    void OnCombobox4SelChange();
    // The output lists 7 to 10: the item's register, then its masks over its value boxes.
    template <int N> void OnOutputListSelChange() { OutputListSelChange(N); }
    // Box 20 computes box 9 again, whose half period adds box 20's value.
    void OnComboEditbox20Changed();
    // The two boxes of "Checkbox_6" steer the count sources of CH0 and CH1.
    void OnCheckbox6Item1Clicked() { Checkbox6Clicked(1); }
    void OnCheckbox6Item2Clicked() { Checkbox6Clicked(2); }

    // The masks of the head group and of the operation mode over the 83 positions; the
    // operation mode's '1' checks a Checkbox_7 box and leaves it off, and its layout runs
    // every dependent's handler afterwards.
    void ApplyRadiobox1EnableMask(const std::string& mask);
    void ApplyRadiobox1ShowHideMask(const std::string& mask);
    void ApplyCombobox1EnableMask(const std::string& mask);
    void ApplyCombobox1ShowHideMask(const std::string& mask);

    // One-hot flags of the operation mode (items 2 to 5) and the CH0 count source kept
    // aside while mode 4 is chosen.
    std::array<int, 4> m_modeFlags{};
    int m_savedCh0SourceSel = 0;

protected:
    BOOL OnInitDialog() override;
    bool IsActiveControl(const PageControl& control) const override;
    std::string ActiveNameOf(const PageControl& control) const override;
    BOOL IsOptionSelected(const std::string& key, int n) override;
    void AddValueFlags(PageValues& values) const override;

private:
    // The output lists' masks over their value boxes: boxes 1 to 4, 5 to 8, 11 to 13 and 14
    // to 16; the enable masks compute their boxes again.
    void ApplyOutputListEnableMask(int n, const std::string& mask);
    void ApplyOutputListShowMask(int n, const std::string& mask);
    // A one-character mask over the CH0 (item 1) or CH1 (item 2) count source, which then
    // stores its item again.
    void ApplyCheckbox6Mask(int item, const std::string& mask);
    // A count source's item: both its register texts; the first is returned.
    std::string StoreCountSource(ListChoice choice);
    // The boxes that count with count source n, computed again.
    void ComputeCountedBoxes(int n);
    void CountSourceSelChange(int n);
    // A count source that a mask character '0' puts on its first item and turns off stores
    // that item, so that its channel counts what the list shows, not a source picked before;
    // false when the character leaves the list on.
    bool StoreResetCountSource(int n, char maskCharacter);
    void OutputListSelChange(int n);
    void Checkbox6Clicked(int item);
    // The row of the control's caption, -1 for none.
    int RowOf(PageControlKind kind, int number) const;
};
