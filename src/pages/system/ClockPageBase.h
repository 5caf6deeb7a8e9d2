#pragma once

#include "pages/frame/PeripheralPage.h"

#include <map>
#include <span>
#include <string>

// Where a '0' of a dependents mask finds the item a list returns to: the decimal index
// in `column` of the row captioned `rowCaption` (the list's own row when null). Without
// such a row, or for a list not named, item 0.
struct ClockListDefault {
    int id = 0;
    const char* rowCaption = nullptr;
    int column = -1;
};

// The policy both clock pages share: 15 slots kept by register wherever they stand, no
// panel, no tooltip width, no kill-focus, Ctrl straight to Next, refilled in place.
constexpr PagePolicy ClockPagePolicy(int templateId, const char* tag, bool maskOneChecks)
{
    return {
        .templateId = templateId,
        .width = 318,
        .height = 176,
        .tag = tag,
        .slotCount = 15,
        .ruleTexts = 5,
        .slotRule = SlotRule::ExactThenLastEmpty,
        .mirrorPanel = false,
        .limitTipWidth = false,
        .backOnKillFocus = false,
        .ctrlToPanel = false,
        .maskOneChecks = maskOneChecks,
        .resetOnInit = true,
        .lineEnd = "  \n",
    };
}

// The shape both clock pages share beyond the peripheral page's: they live on the MCU
// selection page and are refilled in place for every group chosen (their policies say
// so); their two-option groups return to the second radio; their lists act only while
// shown and enabled; some statements keep the comment of their slot.
class CClockPageBase : public CPeripheralPage {
public:
    CClockPageBase(const PagePolicy& policy, std::span<const PageControl> controls,
                   std::span<const ClockListDefault> listDefaults, CPageOwner* pOwner);

    // The MCU selection page runs it again after every rebuild: every control returns to
    // its template state, then the rows' start flags apply.
    using CPeripheralPage::OnInitDialog;
    // Also forgets the captions, texts and title of the last group's definition.
    void ClearPageData() override;

    // The label and unit texts of list n (its statics), as the builder found them.
    void SetListStaticTexts(int n, const std::string& label, const std::string& unit);

    // The label and unit texts by control id.
    std::map<int, std::string> m_strStaticText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // The head handler's common part: the first checked source radio's dependents mask
    // (the mask column plus the option), then its registers. False when no source
    // radio is checked or the page has no source row.
    bool ApplySourceOption();
    // Stores the register text of the cell with the comment of its comment column (-1:
    // the slot keeps its comment); the register name stored, "" when nothing was.
    std::string StoreCell(int row, int column, int commentColumn);
    // The item a '0' of the dependents mask selects in the list.
    int MaskDefaultItem(const PageControl& list) const override;

private:
    std::span<const ClockListDefault> m_listDefaults;
};
