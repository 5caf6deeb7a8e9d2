#pragma once

#include "pages/analog/ComparatorPage.h"
#include "pages/analog/GridLayout.h"

// The comparator B page: a mode group whose masks rule the options of two groups that
// write register statements, and a note that sends the user to the external interrupt
// pages. It has no interrupt-level rows and no file texts.
class CComparatorBPage : public CComparatorPage {
public:
    // The note beside the groups' column, 121 by 74 units.
    static constexpr PageRect kNotePlace = {GridCell(1).x + 6, GridCell(1).y + 4, 121, 74};
    static constexpr PagePolicy kPolicy = {
        .templateId = 257,
        .width = kNotePlace.x + kNotePlace.cx + kGridMargin,
        .height = 118,
        .tag = "ComparatorB",
        .slotCount = 10,
        .mirrorPanel = false,
        .backOnKillFocus = false,
        .highlightOverPanel = true,
        .emptyRegisterRefreshes = true,
    };

    explicit CComparatorBPage(CPageOwner* pOwner = nullptr);

private:
    BOOL OnInitDialog() override;
    void OnRadiobox1Clicked();

    static const PageControl kControls[];
};
