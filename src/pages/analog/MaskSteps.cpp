/*
 * Turns a mask into enable and reset steps on a page's dialog items. ReadMask pairs each character
 * with its position, and every nonzero id of that position is either enabled, or reset and then
 * disabled.
 */
#include "pages/analog/MaskSteps.h"

#include "pages/frame/PageDeclaration.h"
#include "platform/ComboBox.h"
#include "platform/Wnd.h"

namespace {

// The two radios of the group that holds the radio; none for another control.
const RadioboxIds* GroupOf(int id)
{
    // Entries whose first id is 0 are unused and never match.
    for (const RadioboxIds& group : kRadioboxIds)
        if (group.first != 0 && (group.first == id || group.second == id))
            return &group;
    return nullptr;
}

void Reset(CWnd& page, int id, MaskReset reset)
{
    CWnd* item = page.GetDlgItem(id);
    if (!item)
        return;
    const RadioboxIds* group = GroupOf(id);
    if (auto* list = dynamic_cast<CComboBox*>(item)) {
        list->SetCurSel(0);
    } else if (reset == MaskReset::Uncheck || !group) {
        page.CheckDlgButton(id, BST_UNCHECKED);
    } else if (reset == MaskReset::OwnRadio) {
        page.CheckDlgButton(id, id == group->first ? BST_CHECKED : BST_UNCHECKED);
    } else {
        // Any other reset checks the radio opposite to id: resetting the second radio checks the
        // first, and resetting the first checks the second. Group always checks the first.
        const bool firstChecked = reset == MaskReset::Group || id != group->first;
        page.CheckDlgButton(group->first, firstChecked ? BST_CHECKED : BST_UNCHECKED);
        page.CheckDlgButton(group->second, firstChecked ? BST_UNCHECKED : BST_CHECKED);
    }
    item->EnableWindow(FALSE);
}

} // namespace

void ApplyMaskSteps(CWnd& page, std::span<const MaskPosition> positions, const std::string& mask)
{
    for (const MaskStep& step : ReadMask(positions, mask)) {
        for (int id : step.position->ids) {
            // An id of 0 fills an unused place of the position.
            if (id == 0)
                continue;
            if (step.reset)
                Reset(page, id, step.position->reset);
            else if (CWnd* item = page.GetDlgItem(id))
                item->EnableWindow(TRUE);
        }
    }
}
