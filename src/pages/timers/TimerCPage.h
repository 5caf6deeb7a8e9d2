#pragma once

#include "pages/frame/PeripheralPage.h"

#include <string>

// The Timer C page: six radio groups, five lists, two compare value boxes and a block of
// six check boxes. The first group is the mode switch: its first option applies its own
// masks, its second hands the layout to the third group. The value boxes and the lists and
// groups beside them share one area with the second group; the show masks decide which
// set is seen. Each compare box must differ from its partner control's value, so every
// change of one box computes both.
class CTimerCPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 147,
        .tag = "TimerC",
        .slotCount = 25,
        .tooltipCount = 20,
        .ruleTexts = 5,
        .statementNeedsEquals = true,
        .boxesOnlyEnabled = true,
    };

    explicit CTimerCPage(CPageOwner* pOwner = nullptr);

protected:
    // Every control is listed only while it is shown and enabled.
    bool IsActiveControl(const PageControl& control) const override;

private:
    void OnRadiobox1Clicked();
    void OnRadiobox3Clicked();
    void OnCombobox1SelChange() { StoreListPair(1, 4, 15, false); }
    void OnCombobox2SelChange() { StoreListPair(2, 2, 8, true); }
    void OnComboEditbox1AChanged() { CompareBoxChanged(kBox1A, kBox1B); }
    void OnComboEditbox1BChanged() { CompareBoxChanged(kBox1B, kBox1A); }

    // Item c of list n writes the register texts of columns 2c + firstRegister and the one
    // after it, with the comments of columns 2c + firstComment and the one after it
    // (commentEach), or both with the comment of column c + firstComment.
    void StoreListPair(int n, int firstRegister, int firstComment, bool commentEach);
    // The changed compare box computes, then the other one, then itself again; closing its
    // list, or a restored text, computes it alone.
    void CompareBoxChanged(int changed, int other);
    void ApplyTimerCShowMask(const std::string& mask);

    static constexpr int kBox1A = 1223;
    static constexpr int kBox1B = 1302;
    static const PageControl kControls[];
};
