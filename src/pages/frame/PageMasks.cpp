/*
 * Applies a page's mask strings to its windows, one character per dependent position. A '0' resets
 * and disables a position; a '1' enables it and, depending on the position's mode, may also check
 * or select it; 'H' and 'S' hide or show it. A frame shared by several members is decided from all
 * of those members. ReadMask turns a mask into steps, and StepMask carries them out through
 * ZeroMaskDependent, OneMaskDependent and EnableMaskPosition; the Apply entry points then rerun
 * control handlers while a RefreshLock is held. Resets from a '0' are recorded in m_maskHolds, and
 * ResetGivenBack reapplies such a reset to noted disabled radios whose choice has since changed.
 * Lists are refilled from m_strComboItems by mask, and the last fill mask is kept per list.
 */
#include "app/FamilyFlags.h"
#include "pages/frame/FrameInternals.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"

#include <algorithm>
#include <utility>

namespace {

// The radio a '0' of a mask checks.
int MaskOptionOf(const PageControl& group)
{
    // A negative maskOption means none is declared, so the group's default option is used.
    return group.maskOption >= 0 ? group.maskOption : group.defaultOption;
}

} // namespace

// Walks the positions rather than the mask and reads each position's character through CharAt; an
// empty mask gives no steps.
std::vector<MaskStep> ReadMask(std::span<const MaskDependent> positions, const std::string& mask)
{
    std::vector<MaskStep> steps;
    if (mask.empty())
        return steps;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const char flag = CharAt(mask, static_cast<long long>(i));
        // A '0' yields a reset step and a '1' an enabling step with its one flag set; any other
        // character yields an enabling step only when the position's anyEnables is set. The last
        // flag records that the previous character is '0', so mask "01" marks position 1 that way.
        if (flag == '0')
            steps.push_back({&positions[i], true});
        else if (flag == '1' || positions[i].anyEnables)
            steps.push_back({&positions[i], false, flag == '1',
                             i > 0 && CharAt(mask, static_cast<long long>(i) - 1) == '0'});
    }
    return steps;
}

std::vector<std::string> MaskedItems(std::span<const std::string> items, const std::string& mask,
                                     std::size_t limit, EmptyItems empty)
{
    std::vector<std::string> admitted;
    // Examines only as many items as the items, the mask and limit all allow; for example, 10
    // items, a 6-character mask and limit 8 examine 6.
    const std::size_t count = std::min({items.size(), mask.size(), limit});
    for (std::size_t i = 0; i < count; ++i) {
        // Under End, the first empty item stops the scan; under Keep, empty items pass like any
        // other; any other mode skips them.
        if (items[i].empty() && empty == EmptyItems::End)
            break;
        if (mask[i] == '1' && (!items[i].empty() || empty == EmptyItems::Keep))
            admitted.push_back(items[i]);
    }
    return admitted;
}

std::span<const int> CPeripheralPage::MaskDependents(int maskIndex) const
{
    // An out-of-range index gives an empty span, so the caller then steps no positions and runs no
    // handlers.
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

// Checks the radio at index k within every set and clears the rest; with setSize 2 and k 1, ids 1,
// 3 and 5 end up checked.
void CPeripheralPage::CheckOption(const PageControl& control, int k)
{
    const auto ids = IdsOf(control);
    const int setSize = std::max(SetSize(control), 1);
    for (std::size_t i = 0; i < ids.size(); ++i)
        CheckDlgButton(ids[i], static_cast<int>(i) % setSize == k ? BST_CHECKED : BST_UNCHECKED);
}

void CPeripheralPage::ApplyEnableMask(std::span<const int> dependents, const std::string& mask)
{
    // An empty mask does nothing unless the policy asks for reruns even then.
    if (mask.empty() && !m_policy.emptyMaskReruns)
        return;
    // Controls are collected before their states change, only when their window exists, and each
    // only once even when several of its ids depend on the mask, so each handler below runs once.
    std::vector<const PageControl*> touched;
    for (int id : dependents) {
        const PageControl* control = FindControlOf(id);
        if (control && GetDlgItem(id) &&
            std::find(touched.begin(), touched.end(), control) == touched.end())
            touched.push_back(control);
    }
    SetEnableStates(dependents, mask);
    // Handlers run only after every position has its state, and while the lock is held.
    RefreshLock lock(*this);
    for (const PageControl* control : touched)
        RunHandler(*control);
}

void CPeripheralPage::SetEnableStates(std::span<const int> dependents, const std::string& mask)
{
    // Every position gets the same '1' mode from the policy, either plain enabling or checking the
    // group's mask option; the other fields keep their defaults.
    const MaskOne one = m_policy.maskOneChecks ? MaskOne::CheckMaskOption : MaskOne::Enable;
    std::vector<MaskDependent> positions;
    positions.reserve(dependents.size());
    for (int id : dependents)
        positions.push_back({.id = id, .one = one});
    StepMask(positions, mask);
}

void CPeripheralPage::ApplyShowHideMask(int maskIndex, const std::string& mask)
{
    ApplyShowHideMask(MaskDependents(maskIndex), mask);
}

void CPeripheralPage::ApplyShowHideMask(std::span<const int> dependents, const std::string& mask,
                                        FrameShow frames)
{
    // A frame its members share is decided from all of them in the mask: a radio group's,
    // and under a rule of its own the one of the controls under one key.
    struct FrameState {
        int frameId;
        bool anyShown;
        bool allShown;
        bool allHidden;
    };
    // A radio group always shares its own frame. Under Default nothing else shares a frame.
    // Otherwise, controls of the same kind and number, or in one check block, share the first
    // nonzero frame among them, but only when there are at least two such members.
    const auto sharedFrameOf = [&](const PageControl& control) {
        if (control.kind == PageControlKind::RadioGroup)
            return control.frameId;
        if (frames == FrameShow::Default)
            return 0;
        int members = 0;
        int frameId = 0;
        for (const PageControl& other : m_controls)
            if (other.kind == control.kind && !other.layout &&
                (other.number == control.number || InOneCheckBlock(other, control))) {
                ++members;
                frameId = frameId ? frameId : other.frameId;
            }
        return members > 1 ? frameId : 0;
    };
    std::vector<FrameState> states;
    // A position past the mask's end leaves its control as it is, and so keeps its frame.
    for (std::size_t i = 0; i < dependents.size(); ++i) {
        const char flag = CharAt(mask, static_cast<long long>(i));
        const PageControl* control = FindControlOf(dependents[i]);
        CWnd* item = GetDlgItem(dependents[i]);
        if (!control || !item)
            continue;
        const int frameId = sharedFrameOf(*control);
        // With no shared frame, ShowWithFrame moves the control and its frame together; characters
        // other than 'H' and 'S' leave it as it is.
        if (frameId == 0) {
            if (flag == 'H' || flag == 'S')
                ShowWithFrame(*control, flag == 'S');
            continue;
        }
        if (flag == 'H' || flag == 'S') {
            const int command = flag == 'S' ? SW_SHOW : SW_HIDE;
            item->ShowWindow(command);
            // A non-radio control's extra statics follow it; a radio group's extras are left alone
            // here.
            if (control->kind != PageControlKind::RadioGroup)
                for (int id : control->extraIds)
                    if (CWnd* extra = id ? GetDlgItem(id) : nullptr)
                        extra->ShowWindow(command);
        }
        auto state = std::find_if(states.begin(), states.end(),
                                  [&](const FrameState& s) { return s.frameId == frameId; });
        // A new state starts with allShown and allHidden true so that its members decide them, and
        // anyShown false.
        if (state == states.end())
            state = states.insert(states.end(), {frameId, false, true, true});
        state->anyShown = state->anyShown || flag == 'S';
        state->allShown = state->allShown && flag == 'S';
        state->allHidden = state->allHidden && flag == 'H';
    }
    for (const FrameState& state : states) {
        CWnd* frame = GetDlgItem(state.frameId);
        if (!frame)
            continue;
        // AllDecide shows the frame only when every member is 'S', OnlyHides never shows it, and
        // any other mode shows it when any member is 'S'. A frame that is not shown is hidden only
        // when every member is 'H'. For example, members 'S' and 'H' show it under Default and
        // leave it as it is under AllDecide.
        const bool show = frames == FrameShow::AllDecide   ? state.allShown
                          : frames == FrameShow::OnlyHides ? false
                                                           : state.anyShown;
        if (show)
            frame->ShowWindow(SW_SHOW);
        else if (state.allHidden)
            frame->ShowWindow(SW_HIDE);
    }
    Invalidate();
}

// Lists the position's own id, then its alike ids up to the first 0, and drops ids that have no
// declared control or no window, so callers can use GetDlgItem on the rest without a null check.
std::vector<int> CPeripheralPage::MaskWindowsOf(const MaskDependent& position) const
{
    std::vector<int> ids = {position.id};
    for (int id : position.alike) {
        if (id == 0)
            break;
        ids.push_back(id);
    }
    std::erase_if(ids, [&](int id) { return !FindControlOf(id) || !GetDlgItem(id); });
    return ids;
}

void CPeripheralPage::EnableMaskPosition(const MaskDependent& position, bool enable)
{
    for (int id : MaskWindowsOf(position))
        GetDlgItem(id)->EnableWindow(enable ? TRUE : FALSE);
}

void CPeripheralPage::ZeroMaskDependent(MaskZero zero, int id)
{
    // Dereferences the lookup, so id must belong to a declared control; StepMask passes only ids
    // that MaskWindowsOf kept.
    const PageControl& control = *FindControlOf(id);
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id));
    switch (zero) {
    // A radio group checks its mask option, a combo box selects the list's default item, and a
    // check box is cleared.
    case MaskZero::Reset:
        if (control.kind == PageControlKind::RadioGroup)
            CheckOption(control, MaskOptionOf(control));
        else if (combo)
            combo->SetCurSel(MaskDefaultItem(control));
        else if (control.kind == PageControlKind::CheckBox)
            CheckDlgButton(id, BST_UNCHECKED);
        break;
    case MaskZero::DisableOnly:
        break;
    // Clears the given radio and checks every other radio of its control; in a pair this moves the
    // check to the partner.
    case MaskZero::CheckSecond:
        for (int radio : IdsOf(control))
            CheckDlgButton(radio, radio == id ? BST_UNCHECKED : BST_CHECKED);
        break;
    case MaskZero::FirstItem:
        if (combo)
            combo->SetCurSel(0);
        break;
    // Acts only on ids in the shared radio table, checking the pair's first and clearing its
    // second.
    case MaskZero::ResetPair:
        if (const RadioboxIds* pair = RadioPairOf(id)) {
            CheckDlgButton(pair->first, BST_CHECKED);
            CheckDlgButton(pair->second, BST_UNCHECKED);
        }
        break;
    case MaskZero::CheckOnly:
        CheckDlgButton(id, BST_CHECKED);
        break;
    case MaskZero::UncheckOnly:
        CheckDlgButton(id, BST_UNCHECKED);
        break;
    // Clears the window before checking ids[0], so when id is ids[0] that radio ends up checked.
    case MaskZero::UncheckToFirst:
        CheckDlgButton(id, BST_UNCHECKED);
        CheckDlgButton(control.ids[0], BST_CHECKED);
        break;
    }
}

// Returns false only for CheckAndDisable, which tells StepMask to leave the position disabled
// after checking it.
bool CPeripheralPage::OneMaskDependent(const MaskStep& step, int id)
{
    const PageControl& control = *FindControlOf(id);
    // Checks this radio and clears the other radios of its group, or checks a lone button.
    const auto check = [&] {
        if (control.kind == PageControlKind::RadioGroup)
            for (int radio : IdsOf(control))
                CheckDlgButton(radio, radio == id ? BST_CHECKED : BST_UNCHECKED);
        else
            CheckDlgButton(id, BST_CHECKED);
    };
    switch (step.position->one) {
    case MaskOne::Enable:
        break;
    case MaskOne::Check:
        check();
        break;
    // Checks only while g_bQuendGroup is set.
    case MaskOne::CheckInThirdFamily:
        if (g_bQuendGroup)
            check();
        break;
    case MaskOne::FirstItem:
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id)))
            combo->SetCurSel(0);
        break;
    case MaskOne::CheckAndDisable:
        check();
        return false;
    // Checks only when the previous mask character was '0'.
    case MaskOne::CheckAfterZero:
        if (step.afterZero)
            check();
        break;
    case MaskOne::CheckMaskOption:
        if (control.kind == PageControlKind::RadioGroup)
            CheckOption(control, MaskOptionOf(control));
        break;
    }
    return true;
}

void CPeripheralPage::ApplyMask(const MaskOperation& operation, const std::string& mask)
{
    if (mask.empty() && !operation.emptyReruns)
        return;
    StepMask(operation.positions, mask);
    RefreshLock lock(*this);
    // Reruns the handlers of the listed ids after stepping, skipping ids with no declared control.
    for (int id : operation.reruns)
        RunHandlerOf(id);
}

void CPeripheralPage::ApplyOptionMask(int head, int option, const MaskOperation& operation,
                                      const std::string& mask)
{
    // A changed or first option applies the mask directly; a repeated option applies it inside
    // ChoicesKept's Through.
    if (NoteHeadOption(head, option))
        ApplyMask(operation, mask);
    else
        ChoicesKept(*this).Through([&] { ApplyMask(operation, mask); });
}

bool CPeripheralPage::NoteHeadOption(int head, int option)
{
    // Stores option for head and reports whether it is new: calls with 1, 1, 2 return true, false,
    // true.
    const auto [applied, first] = m_appliedOptions.try_emplace(head, option);
    return first || std::exchange(applied->second, option) != option;
}

int CPeripheralPage::NotedHeadOption(int head) const
{
    const auto applied = m_appliedOptions.find(head);
    // Gives -1 when no option has been noted for the head.
    return applied == m_appliedOptions.end() ? -1 : applied->second;
}

bool CPeripheralPage::FillListByMask(const PageControl& list, const std::string& mask,
                                     std::size_t limit, EmptyItems empty)
{
    const int id = list.ids[0];
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(id));
    // Returns false without touching the list when the window is not a combo box, the mask is
    // empty, or the mask equals the one last used to fill it.
    if (!box || mask.empty() || mask == ListFillMask(id))
        return false;
    box->ResetContent();
    // Refills from the items kept under the list's number, filtered by MaskedItems; with none
    // kept, the list stays empty. It then selects the first item and remembers the mask.
    if (const auto kept = m_strComboItems.find(list.number); kept != m_strComboItems.end())
        for (const std::string& text : MaskedItems(kept->second, mask, limit, empty))
            box->AddString(text);
    box->SetCurSel(0);
    m_listFillMasks[id] = mask;
    return true;
}

std::string CPeripheralPage::ListFillMask(int id) const
{
    const auto filled = m_listFillMasks.find(id);
    return filled == m_listFillMasks.end() ? std::string() : filled->second;
}

void CPeripheralPage::StepMask(std::span<const MaskDependent> positions, const std::string& mask)
{
    for (const MaskStep& step : ReadMask(positions, mask)) {
        const std::vector<int> ids = MaskWindowsOf(*step.position);
        if (step.reset) {
            // Zeroes each window, disables it and records the hold, in that order, so the hold
            // captures the choice the reset produced.
            for (int id : ids) {
                ZeroMaskDependent(step.position->zero, id);
                GetDlgItem(id)->EnableWindow(FALSE);
                HoldMaskReset(step.position->zero, id);
            }
            continue;
        }
        // Any step that is not a reset lifts the holds on its windows.
        for (int id : ids)
            m_maskHolds.erase(id);
        if (step.one && step.position->one != MaskOne::Enable) {
            bool enable = true;
            // OneMaskDependent is called for every window even after one returns false, because
            // the call sits on the left of &&.
            for (int id : ids)
                enable = OneMaskDependent(step, id) && enable;
            // If any window asked to stay disabled, the whole position is disabled and alsoEnables
            // is left alone.
            if (!enable) {
                EnableMaskPosition(*step.position, false);
                continue;
            }
        }
        const int also = step.position->alsoEnables;
        // alsoEnables is enabled only when the position's own id survived MaskWindowsOf's
        // filtering.
        if (also && GetDlgItem(also) && !ids.empty() && ids.front() == step.position->id)
            GetDlgItem(also)->EnableWindow(TRUE);
        EnableMaskPosition(*step.position, true);
    }
}

void CPeripheralPage::RunHandlerOf(int id)
{
    if (const PageControl* control = FindControlOf(id))
        RunHandler(*control);
}

void CPeripheralPage::ApplyEnableMask(std::span<const int> dependents, const std::string& mask,
                                      std::span<const int> reruns)
{
    // Unlike the span form without reruns, this one steps even an empty mask, which yields no
    // steps, and reruns only the given ids, skipping zeros.
    SetEnableStates(dependents, mask);
    RefreshLock lock(*this);
    for (int id : reruns)
        if (const PageControl* control = id ? FindControlOf(id) : nullptr)
            RunHandler(*control);
}

void CPeripheralPage::HeadMaskOperationClicked(int n, const MaskOperation& unused,
                                               const MaskOperation& used, int firstMaskColumn)
{
    const int option = FollowHeadOption(n);
    if (option >= 0) {
        // Dereferences the lookup, so radio group n must be declared whenever FollowHeadOption
        // returns an option.
        const int row = FindControlRow(*FindControl(PageControlKind::RadioGroup, n));
        // Option 1 picks used and any other option picks unused; the mask comes from column
        // firstMaskColumn + option, so 10 and 1 read column 11, and it is empty when no row is
        // found.
        ApplyMask(option == 1 ? used : unused,
                  row < 0 ? std::string() : m_dbTable.Get(row, firstMaskColumn + option));
    }
    // The parameter list is refreshed even when no option was returned.
    RefreshParameterList("");
}

void CPeripheralPage::MaskHeadClicked(int n)
{
    const PageControl* head = FindControl(PageControlKind::RadioGroup, n);
    const int option = head ? CheckedOptionOf(*head) : -1;
    if (option >= 0) {
        // m_useFunctionTexts becomes 1 only for option 1; a head with a negative maskColumn or no
        // row gets an empty mask.
        m_useFunctionTexts = option == 1 ? 1 : 0;
        const int row = head->maskColumn < 0 ? -1 : FindControlRow(*head);
        ApplyEnableMask(row < 0 ? std::string() : m_dbTable.Get(row, head->maskColumn + option));
    }
    RefreshParameterList("");
}

CPeripheralPage::WindowChoice CPeripheralPage::ChoiceIn(int id) const
{
    WindowChoice choice;
    // A combo box's choice is its selection and text; any other window's choice is its check
    // state.
    if (const auto* box = dynamic_cast<const CComboBox*>(GetDlgItem(id))) {
        choice.state = box->GetCurSel();
        choice.text = box->GetWindowText();
    } else {
        choice.state = static_cast<int>(IsDlgButtonChecked(id));
    }
    return choice;
}

// Stores the zero kind with the window's choice at the time of the call, which in StepMask comes
// after the zero.
void CPeripheralPage::HoldMaskReset(MaskZero zero, int id)
{
    // Only a reset decides the window's choice; a '0' that disables alone keeps the user's.
    if (zero == MaskZero::DisableOnly)
        m_maskHolds.erase(id);
    else
        m_maskHolds[id] = {zero, ChoiceIn(id)};
}

void CPeripheralPage::NoteGivenBack(int id, const WindowChoice& before)
{
    const auto hold = m_maskHolds.find(id);
    // Queues id once, and only when it is under a hold, disabled, and its choice now differs from
    // before.
    if (hold != m_maskHolds.end() && !IsDlgItemEnabled(id) && ChoiceIn(id) != before &&
        std::find(m_givenBack.begin(), m_givenBack.end(), id) == m_givenBack.end())
        m_givenBack.push_back(id);
}

void CPeripheralPage::ResetGivenBack()
{
    std::vector<const PageControl*> reset;
    // The queue is taken and emptied at once, so each noted id is handled only once.
    for (int id : std::exchange(m_givenBack, {})) {
        const auto hold = m_maskHolds.find(id);
        const PageControl* control = FindControlOf(id);
        // Skips the id when its control or hold is gone, when it is enabled again, or when its
        // choice already matches the held one.
        if (!control || hold == m_maskHolds.end() || IsDlgItemEnabled(id) ||
            ChoiceIn(id) == hold->second.left)
            continue;
        // A control the masks leave wholly disabled generates nothing and keeps the line's
        // choice for when a mask offers it again; one still in use would generate it. Only
        // a disabled radio the line checks is such a choice: the user unchecks one by
        // clicking another radio of its group.
        if (!IsAnyEnabled(*control) || control->kind != PageControlKind::RadioGroup ||
            IsDlgButtonChecked(id) != BST_CHECKED)
            continue;
        // Reapplies the held zero, then runs each affected control's handler once after all the
        // resets.
        ZeroMaskDependent(hold->second.zero, id);
        if (std::find(reset.begin(), reset.end(), control) == reset.end())
            reset.push_back(control);
    }
    for (const PageControl* control : reset)
        RunHandler(*control);
}
