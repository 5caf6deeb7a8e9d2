/*
 * Applies a mask over page controls. ReadMask turns the mask into steps, and each step either
 * enables its position's controls or resets and disables them. Resetting a list selects its first
 * item; a radio of a known pair is reset by the position's reset kind; any other control is
 * unchecked.
 */
#include "pages/analog/AnalogMasks.h"

#include "pages/frame/PageDeclaration.h"
#include "platform/ComboBox.h"
#include "platform/Wnd.h"

namespace {

void Reset(CWnd& page, int id, MaskReset reset)
{
    // Any list, whatever the reset kind, goes back to item 0.
    if (auto* list = dynamic_cast<CComboBox*>(page.GetDlgItem(id))) {
        list->SetCurSel(0);
        return;
    }
    const RadioboxIds* pair = RadioPairOf(id);
    // A radio outside a known pair, or a position with reset kind Uncheck, is just unchecked.
    if (!pair || reset == MaskReset::Uncheck) {
        page.CheckDlgButton(id, BST_UNCHECKED);
        return;
    }
    const int other = id == pair->first ? pair->second : pair->first;
    switch (reset) {
    // Group resets the whole pair to its first radio, whichever radio id names.
    case MaskReset::Group:
        page.CheckDlgButton(pair->first, BST_CHECKED);
        page.CheckDlgButton(pair->second, BST_UNCHECKED);
        break;
    case MaskReset::OwnRadio:
        // OwnRadio changes only id: it is checked when it is the pair's first radio and unchecked
        // when it is the second.
        page.CheckDlgButton(id, id == pair->first ? BST_CHECKED : BST_UNCHECKED);
        break;
    case MaskReset::OtherRadio:
        page.CheckDlgButton(id, BST_UNCHECKED);
        page.CheckDlgButton(other, BST_CHECKED);
        break;
    case MaskReset::Uncheck:
        break;
    }
}

} // namespace

bool ApplyMaskPositions(CWnd& page, std::span<const MaskPosition> positions,
                        const std::string& mask)
{
    const std::vector<MaskStep> steps = ReadMask(positions, mask);
    for (const MaskStep& step : steps) {
        for (const int id : step.position->ids) {
            // Id slots of 0, and ids with no control on the page, are skipped.
            CWnd* item = id ? page.GetDlgItem(id) : nullptr;
            if (!item)
                continue;
            if (step.reset)
                Reset(page, id, step.position->reset);
            // Reset controls end disabled and all others enabled.
            item->EnableWindow(step.reset ? FALSE : TRUE);
        }
    }
    // The result is true when the mask produced at least one step.
    return !steps.empty();
}
