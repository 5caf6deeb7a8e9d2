#include "pages/frame/FrameInternals.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"

#include <algorithm>

namespace {

// The radio a '0' of a mask checks.
int MaskOptionOf(const PageControl& group)
{
    return group.maskOption >= 0 ? group.maskOption : group.defaultOption;
}

} // namespace

std::span<const int> CPeripheralPage::MaskDependents(int maskIndex) const
{
    if (maskIndex < 0 || maskIndex >= kPageMasks)
        return {};
    return m_maskDependents[static_cast<std::size_t>(maskIndex)];
}

void CPeripheralPage::ApplyEnableMask(int maskIndex, const std::string& mask)
{
    ApplyEnableMask(MaskDependents(maskIndex), mask);
}

int CPeripheralPage::MaskDefaultItem(const PageControl& list) const
{
    return list.defaultOption;
}

void CPeripheralPage::CheckOption(const PageControl& control, int k)
{
    const auto ids = IdsOf(control);
    const int setSize = std::max(SetSize(control), 1);
    for (std::size_t i = 0; i < ids.size(); ++i)
        CheckDlgButton(ids[i], static_cast<int>(i) % setSize == k ? BST_CHECKED : BST_UNCHECKED);
}

void CPeripheralPage::ApplyEnableMask(std::span<const int> dependents, const std::string& mask)
{
    if (mask.empty() && !m_policy.emptyMaskReruns)
        return;
    std::vector<const PageControl*> touched;
    for (int id : dependents) {
        const PageControl* control = FindControlOf(id);
        if (control && GetDlgItem(id) &&
            std::find(touched.begin(), touched.end(), control) == touched.end())
            touched.push_back(control);
    }
    SetEnableStates(dependents, mask);
    RefreshLock lock(*this);
    for (const PageControl* control : touched)
        RunHandler(*control);
}

void CPeripheralPage::SetEnableStates(std::span<const int> dependents, const std::string& mask)
{
    for (std::size_t i = 0; i < dependents.size(); ++i) {
        const PageControl* control = FindControlOf(dependents[i]);
        CWnd* item = GetDlgItem(dependents[i]);
        if (!control || !item)
            continue;
        const char flag = CharAt(mask, static_cast<int>(i));
        const bool isGroup = control->kind == PageControlKind::RadioGroup;
        const int option = MaskOptionOf(*control);
        if (flag == '1') {
            if (isGroup && m_policy.maskOneChecks)
                CheckOption(*control, option);
            item->EnableWindow(TRUE);
        } else if (flag == '0') {
            if (isGroup) {
                CheckOption(*control, option);
            } else if (auto* combo = dynamic_cast<CComboBox*>(item)) {
                combo->SetCurSel(MaskDefaultItem(*control));
            } else {
                CheckDlgButton(dependents[i], BST_UNCHECKED);
            }
            item->EnableWindow(FALSE);
        }
    }
}

void CPeripheralPage::ApplyShowHideMask(int maskIndex, const std::string& mask)
{
    ApplyShowHideMask(MaskDependents(maskIndex), mask);
}

void CPeripheralPage::ApplyShowHideMask(std::span<const int> dependents, const std::string& mask)
{
    // A radio group's frame shows while any of its radios in the mask shows and hides
    // when all of them hide.
    struct FrameState {
        const PageControl* group;
        bool anyShown;
        bool allHidden;
    };
    std::vector<FrameState> frames;
    for (std::size_t i = 0; i < dependents.size() && i < mask.size(); ++i) {
        const char flag = mask[i];
        const PageControl* control = FindControlOf(dependents[i]);
        CWnd* item = GetDlgItem(dependents[i]);
        if (!control || !item)
            continue;
        if (control->kind != PageControlKind::RadioGroup) {
            if (flag == 'H' || flag == 'S')
                ShowWithFrame(*control, flag == 'S');
            continue;
        }
        if (flag == 'H' || flag == 'S')
            item->ShowWindow(flag == 'S' ? SW_SHOW : SW_HIDE);
        auto frame = std::find_if(frames.begin(), frames.end(),
                                  [&](const FrameState& state) { return state.group == control; });
        if (frame == frames.end())
            frame = frames.insert(frames.end(), {control, false, true});
        frame->anyShown = frame->anyShown || flag == 'S';
        frame->allHidden = frame->allHidden && flag == 'H';
    }
    for (const FrameState& state : frames) {
        CWnd* frame = state.group->frameId ? GetDlgItem(state.group->frameId) : nullptr;
        if (frame && (state.anyShown || state.allHidden))
            frame->ShowWindow(state.anyShown ? SW_SHOW : SW_HIDE);
    }
    Invalidate();
}

void CPeripheralPage::ApplyMask(const MaskOperation& operation, const std::string& mask)
{
    if (mask.empty() && !operation.emptyReruns)
        return;
    for (std::size_t i = 0; i < operation.positions.size(); ++i) {
        const MaskDependent& position = operation.positions[i];
        const PageControl* control = FindControlOf(position.id);
        CWnd* item = GetDlgItem(position.id);
        if (!control || !item)
            continue;
        const char flag = CharAt(mask, static_cast<long long>(i));
        if (flag == '1') {
            if (CWnd* also = position.alsoEnables ? GetDlgItem(position.alsoEnables) : nullptr)
                also->EnableWindow(TRUE);
            item->EnableWindow(TRUE);
            continue;
        }
        if (flag != '0')
            continue;
        if (position.zero == MaskZero::CheckOnly || position.zero == MaskZero::UncheckOnly) {
            CheckDlgButton(position.id,
                           position.zero == MaskZero::CheckOnly ? BST_CHECKED : BST_UNCHECKED);
        } else if (position.zero == MaskZero::CheckSecond) {
            const auto ids = IdsOf(*control);
            for (int id : ids)
                CheckDlgButton(id, id == position.id ? BST_UNCHECKED : BST_CHECKED);
        } else if (position.zero == MaskZero::Reset) {
            if (control->kind == PageControlKind::RadioGroup)
                CheckOption(*control, MaskOptionOf(*control));
            else if (auto* combo = dynamic_cast<CComboBox*>(item))
                combo->SetCurSel(MaskDefaultItem(*control));
        }
        item->EnableWindow(FALSE);
    }
    RefreshLock lock(*this);
    for (int id : operation.reruns)
        RunHandlerOf(id);
}

void CPeripheralPage::RunHandlerOf(int id)
{
    if (const PageControl* control = FindControlOf(id))
        RunHandler(*control);
}

void CPeripheralPage::ApplyEnableMask(std::span<const int> dependents, const std::string& mask,
                                      std::span<const int> reruns)
{
    SetEnableStates(dependents, mask);
    RefreshLock lock(*this);
    for (int id : reruns)
        if (const PageControl* control = id ? FindControlOf(id) : nullptr)
            RunHandler(*control);
}

void CPeripheralPage::MaskHeadClicked(int n)
{
    const PageControl* head = FindControl(PageControlKind::RadioGroup, n);
    const int option = head ? CheckedOptionOf(*head) : -1;
    if (option >= 0) {
        m_useFunctionTexts = option == 1 ? 1 : 0;
        const int row = head->maskColumn < 0 ? -1 : FindControlRow(*head);
        ApplyEnableMask(row < 0 ? std::string() : m_dbTable.Get(row, head->maskColumn + option));
    }
    RefreshParameterList("");
}
