/*
 * Runs the comparator page and serves as the base of its variants. A mode radio group picks a mask
 * that enables or resets the other controls; option groups and lists write register statements,
 * and two check boxes share one block. Each variant passes its own policy, controls and Shape,
 * which holds the enable mask, how many positions the boxes rule and which positions follow either
 * box. Mode clicks apply the mode mask and then replay both boxes. Box clicks apply the box mask
 * and rerun the groups' and lists' handlers. All statements pass through StoreRegisterText.
 */
#include "pages/analog/ComparatorPage.h"

#include "app/Helpers.h"
#include "pages/analog/ComparatorControls.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// The mode masks of the "Radiobox_1" row; the check boxes' masks of the "Checkbox_1" row.
constexpr int kModeMaskColumn = 8;
// Box n's mask is in column 12 + n - 1.
constexpr int kBoxMaskColumn = 12;
// The "Checkbox_1" row: the statements of box 1 checked and unchecked, then of box 2;
// each comment four columns on.
constexpr int kBoxRegisterColumn = 3;
// Box 1's statements are in columns 3 (checked) and 4 (unchecked), box 2's in 5 and 6; each
// comment sits four columns further.
constexpr int kBoxCommentOffset = 4;
// A list row: item k's statement in column k + 4, its comment in k + 8.
constexpr int kListRegisterOffset = 4;
constexpr int kListCommentOffset = 8;

// These are read directly when a position follows whichever box is checked.
constexpr int kCheckbox1 = 1041;
constexpr int kCheckbox2 = 1198;

// Group n of the comparator: groups 4 to 7 have code rules.
PageControl Group(int n, PageHandler handler = nullptr)
{
    // Group n takes grid cell n - 1 and tooltip n - 1.
    return ComparatorGroup(n, n - 1, n - 1, n >= 4, handler);
}

} // namespace

const PageControl CComparatorPage::kControls[] = {
    Group(1, PageHandlerOf(&CComparatorPage::OnRadiobox1Clicked)),
    Group(2),
    Group(3),
    Group(4),
    Group(5),
    Group(6),
    Group(7),
    ComparatorList(1, 7, 7, 6, PageHandlerOf(&CComparatorPage::OnCombobox1SelChange)),
    ComparatorList(2, 8, 8, 7, PageHandlerOf(&CComparatorPage::OnCombobox2SelChange)),
    ComparatorCheckbox(1, 9, 9, 8, PageHandlerOf(&CComparatorPage::OnCheckbox1Clicked)),
    ComparatorCheckbox(2, 9, 9, 8, PageHandlerOf(&CComparatorPage::OnCheckbox2Clicked)),
};

// The boxes rule the first 14 positions, the radio ones; no position follows either box.
CComparatorPage::CComparatorPage(CPageOwner* pOwner)
    : CComparatorPage(
          kPolicy, kControls,
          {.enableMask = kComparatorEnableMask, .boxMaskPositions = 14, .eitherBoxPositions = {}},
          pOwner)
{
}

CComparatorPage::CComparatorPage(const PagePolicy& policy, std::span<const PageControl> controls,
                                 const Shape& shape, CPageOwner* pOwner)
    : CPeripheralPage(policy, controls, pOwner), m_shape(shape)
{
}

// This static overload lets another window's controls be asked. For the radio groups, n 1 means
// the first radio and n 2 the second; any other n, or an unknown key, gives FALSE.
BOOL CComparatorPage::IsOptionSelected(const CWnd& window, const std::string& key, int n)
{
    struct Group {
        const char* key;
        int first;
        int second;
    };
    static constexpr Group kGroups[] = {
        {"Radiobox_1", 1008, 1009}, {"Radiobox_2", 1062, 1064}, {"Radiobox_3", 1068, 1070}};
    for (const Group& group : kGroups)
        if (EqualsNoCase(key, group.key))
            return (n == 1 && window.IsDlgButtonChecked(group.first) == BST_CHECKED) ||
                   (n == 2 && window.IsDlgButtonChecked(group.second) == BST_CHECKED);
    const auto enabled = [&window](int id) {
        const CWnd* item = window.GetDlgItem(id);
        return item && item->IsWindowEnabled();
    };
    if (EqualsNoCase(key, "ComboEditbox_1"))
        return enabled(1080);
    // Controls of another dialog: never on the comparator pages.
    if (EqualsNoCase(key, "Combobox_2"))
        return enabled(1286) || enabled(1288);
    return FALSE;
}

BOOL CComparatorPage::IsOptionSelected(const std::string& key, int n)
{
    return IsOptionSelected(*this, key, n);
}

bool CComparatorPage::EvaluateBoxRule(const PageControl& control,
                                      const std::vector<std::string>& texts, std::string& candidate)
{
    // A box's rule holds while it is enabled, checked or not.
    if (control.kind != PageControlKind::CheckBox || !IsAnyEnabled(control) || texts.empty())
        return false;
    // Only the first text is the candidate; any further texts are ignored.
    candidate = texts.front();
    return true;
}

BOOL CComparatorPage::OnInitDialog()
{
    CPeripheralPage::OnInitDialog();
    RefreshPage();
    return TRUE;
}

void CComparatorPage::OnRadiobox1Clicked()
{
    const PageControl& mode = *FindControl(PageControlKind::RadioGroup, 1);
    const int option = CheckedOptionOf(mode);
    // With no mode radio checked, no mask is applied and only the parameter list is refreshed.
    if (option >= 0) {
        const int row = FindControlRow(mode);
        m_useFunctionTexts = option;
        // A missing row passes an empty mask to ApplyMask.
        ApplyModeMask(row < 0 ? std::string() : m_dbTable.Get(row, kModeMaskColumn + option));
        FollowPanel(option);
    }
    RefreshParameterList("");
}

void CComparatorPage::ApplyModeMask(const std::string& mask)
{
    ApplyMask(m_shape.enableMask, mask);
    RefreshLock lock(*this);
    // The boxes replay after the mode mask so their masks act on top of the positions the mode has
    // just set.
    OnCheckbox1Clicked();
    OnCheckbox2Clicked();
}

void CComparatorPage::OnCheckboxClicked(int box)
{
    const PageControl* control = FindControl(PageControlKind::CheckBox, box);
    if (!control)
        return;
    const int row = FindControlRow(*control);
    const std::string mask = row < 0 ? std::string() : m_dbTable.Get(row, kBoxMaskColumn + box - 1);
    // The box's own checked state is passed as 1 or 0.
    ApplyCheckboxMask(mask, IsDlgButtonChecked(control->ids[0]) == BST_CHECKED ? 1 : 0);
    ApplyCheckboxSetting(box);
}

void CComparatorPage::ApplyCheckboxMask(const std::string& mask, int state)
{
    if (!mask.empty()) {
        const bool eitherChecked = IsDlgButtonChecked(kCheckbox1) == BST_CHECKED ||
                                   IsDlgButtonChecked(kCheckbox2) == BST_CHECKED;
        const auto& either = m_shape.eitherBoxPositions;
        // The count is clipped to the mask's size. For comparator B it is 0, so only
        // RerunDependents runs.
        const int count = std::min<int>(m_shape.boxMaskPositions, int(m_shape.enableMask.size()));
        for (int i = 0; i < count; ++i) {
            // Only "1" positions change; any other character leaves the position as it is.
            if (CharAt(mask, i) != '1')
                continue;
            // Positions listed in eitherBoxPositions follow whether any box is checked; the others
            // follow this box's state.
            const bool enable = std::find(either.begin(), either.end(), i) != either.end()
                                    ? eitherChecked
                                    : state != 0;
            EnableMaskPosition(m_shape.enableMask[std::size_t(i)], enable);
        }
    }
    // This runs even for an empty mask, so dependents are always refreshed after a box click.
    RerunDependents();
}

void CComparatorPage::RerunDependents()
{
    RefreshLock lock(*this);
    for (const PageControl& control : Controls())
        if ((control.kind == PageControlKind::RadioGroup && control.number >= 2) ||
            control.kind == PageControlKind::List)
            RunHandler(control);
}

void CComparatorPage::ApplyCheckboxSetting(int box)
{
    const PageControl* control = FindControl(PageControlKind::CheckBox, box);
    const int row = control ? FindControlRow(*control, 0) : -1;
    if (row < 0)
        return;
    const bool checked = IsDlgButtonChecked(control->ids[0]) == BST_CHECKED;
    // With box 2 unchecked, this gives column 3 + 2 + 1 = 6 and comment column 10.
    const int column = kBoxRegisterColumn + 2 * (box - 1) + (checked ? 0 : 1);
    StoreRegisterText(m_dbTable.Get(row, column), m_dbTable.Get(row, column + kBoxCommentOffset));
}

void CComparatorPage::ApplyListSetting(int n)
{
    const PageControl* list = FindControl(PageControlKind::List, n);
    const auto choice = list ? EnabledChoiceOf(*list) : std::nullopt;
    if (!choice)
        return;
    const auto [row, k] = *choice;
    // If item 2 is chosen, the statement is read from column 6 and its comment from column 10.
    StoreRegisterText(m_dbTable.Get(row, k + kListRegisterOffset),
                      m_dbTable.Get(row, k + kListCommentOffset));
}

int CComparatorPage::RegisterRowOf(int g) const
{
    const PageControl* group = FindControl(PageControlKind::RadioGroup, g);
    // Only rows 0 to registerRows - 1 are searched for the group's caption.
    return group ? m_dbTable.FindRow(CaptionOf(*group), 0, m_shape.registerRows - 1) : -1;
}

void CComparatorPage::ApplyRegisterSetting(int k, int g)
{
    const int row = RegisterRowOf(g);
    if (row < 0)
        return;
    const std::string text = m_dbTable.Get(row, kRegisterColumn + k);
    // An empty text refreshes the list when the policy asks; it is then not stored, since it has
    // no "=".
    if (text.empty() && GetPolicy().emptyRegisterRefreshes)
        RefreshParameterList("");
    StoreRegisterText(text, m_dbTable.Get(row, kCommentColumn + k));
}

void CComparatorPage::StoreRegisterText(const std::string& text, const std::string& comment)
{
    // Texts without "=" are not statements and are dropped silently.
    if (text.find('=') == std::string::npos)
        return;
    // A negative result from StoreStatement leaves the parameter list unrefreshed.
    if (StoreStatement(text, comment) >= 0)
        RefreshParameterList(GetKeyPart(text));
}
