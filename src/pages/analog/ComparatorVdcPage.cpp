#include "pages/analog/ComparatorVdcPage.h"

#include "app/Helpers.h"
#include "pages/analog/ComparatorControls.h"

namespace {

// The list masks of groups 4 and 5 over lists 1080 and 1086.
constexpr int kListMaskColumn = 8;
// Group 6's comments begin in column 9, group 14's in column 7; each follow-up text and
// its comment stand one column after the one before.
constexpr int kGroup6 = 6;
constexpr int kGroup6CommentColumn = 9;
constexpr int kGroup6Option2 = 3;
constexpr int kGroup14 = 14;
constexpr int kGroup14CommentColumn = 7;
constexpr int kGroup14Option2 = 2;

// The entries of m_activeParamNames each group takes: group 6 three, group 14 two.
constexpr int kActiveEntries[] = {0, 0, 0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14};

// The check boxes' masks rule the radios and lists; those of groups 6 and 14 go with
// either box.
constexpr int kBoxMaskPositions = 28;
constexpr int kEitherBoxPositions[] = {8, 9, 24, 25};

// Group n in cell n - 1; groups 2, 3 and 11 to 13 have code rules.
PageControl Group(int n, PageHandler handler = nullptr)
{
    PageControl group =
        ComparatorGroup(n, n - 1, n - 1, n == 2 || n == 3 || (n >= 11 && n <= 13), handler);
    if (n >= 2)
        group.activeEntry = kActiveEntries[n];
    if (n == kGroup6)
        group.activeCount = 3;
    if (n == kGroup14)
        group.activeCount = 2;
    // The settings line keeps groups 13 and 14 after the lists and the boxes.
    if (n >= 13)
        group.saveRank = 1;
    return group;
}

} // namespace

const PageControl CComparatorVdcPage::kControls[] = {
    Group(1, PageHandlerOf(&CComparatorVdcPage::OnRadiobox1Clicked)),
    Group(2),
    Group(3),
    Group(4, PageHandlerOf(&CComparatorVdcPage::OnRadiobox4Clicked)),
    Group(5, PageHandlerOf(&CComparatorVdcPage::OnRadiobox5Clicked)),
    Group(6, PageHandlerOf(&CComparatorVdcPage::OnRadiobox6Clicked)),
    Group(7),
    Group(8),
    Group(9),
    Group(10),
    Group(11),
    Group(12),
    Group(13),
    Group(14, PageHandlerOf(&CComparatorVdcPage::OnRadiobox14Clicked)),
    ComparatorList(1, 14, 14, 16, PageHandlerOf(&CComparatorVdcPage::OnCombobox1SelChange)),
    ComparatorList(2, 15, 15, 17, PageHandlerOf(&CComparatorVdcPage::OnCombobox2SelChange)),
    ComparatorCheckbox(1, 16, 16, 18, PageHandlerOf(&CComparatorVdcPage::OnCheckbox1Clicked)),
    ComparatorCheckbox(2, 16, 17, 18, PageHandlerOf(&CComparatorVdcPage::OnCheckbox2Clicked)),
};

CComparatorVdcPage::CComparatorVdcPage(CPageOwner* pOwner)
    : CComparatorPage(kPolicy, kControls,
                      {.enableMask = kComparatorVdcEnableMask,
                       .boxMaskPositions = kBoxMaskPositions,
                       .eitherBoxPositions = kEitherBoxPositions,
                       .registerRows = 30},
                      pOwner)
{
}

void CComparatorVdcPage::OnListGroupClicked(int g)
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, g);
    if (!IsAnyEnabled(group))
        return;
    const int option = CheckedOptionOf(group);
    if (option < 0)
        return;
    const int row = FindControlRow(group);
    EnableCombo(g - 3, row < 0 ? std::string() : m_dbTable.Get(row, kListMaskColumn + option));
    if (g == 4)
        RefreshParameterList("");
    ApplyRegisterSetting(option, g);
}

void CComparatorVdcPage::EnableCombo(int n, const std::string& mask)
{
    if (mask.empty())
        return;
    ApplyMask(n == 1 ? std::span<const MaskDependent>(kComparatorVdcCombo1Mask)
                     : std::span<const MaskDependent>(kComparatorVdcCombo2Mask),
              mask);
    RefreshLock lock(*this);
    RunHandler(*FindControl(PageControlKind::List, n));
}

void CComparatorVdcPage::OnRadiobox6Clicked()
{
    const int option = AppliedOptionOf(*FindControl(PageControlKind::RadioGroup, kGroup6));
    if (option >= 0)
        ApplyRegisterSetting(option == 0 ? 0 : kGroup6Option2, kGroup6);
}

void CComparatorVdcPage::OnRadiobox14Clicked()
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, kGroup14);
    if (const CWnd* first = GetDlgItem(group.ids[0]); first && !first->IsWindowEnabled()) {
        CheckDlgButton(group.ids[0], BST_UNCHECKED);
        CheckDlgButton(group.ids[1], BST_CHECKED);
    }
    const int option = AppliedOptionOf(group);
    if (option >= 0)
        ApplyRegisterSetting(option == 0 ? 0 : kGroup14Option2, kGroup14);
}

void CComparatorVdcPage::ApplyRegisterSetting(int k, int g)
{
    if (g != kGroup6 && g != kGroup14) {
        CComparatorPage::ApplyRegisterSetting(k, g);
        return;
    }
    const int row = RegisterRowOf(g);
    if (row < 0)
        return;
    const int commentColumn = (g == kGroup6 ? kGroup6CommentColumn : kGroup14CommentColumn) + k;
    const std::string first = m_dbTable.Get(row, kRegisterColumn + k);
    if (first.find('=') == std::string::npos)
        return;
    bool stored = StoreStatement(first, m_dbTable.Get(row, commentColumn)) >= 0;
    // Each follow-up text takes the slot of its own register, never another's.
    const int followUps = g == kGroup6 ? 2 : 1;
    for (int i = 1; i <= followUps; ++i) {
        const std::string text = m_dbTable.Get(row, kRegisterColumn + k + i);
        if (text.find('=') != std::string::npos &&
            StoreStatement(text, m_dbTable.Get(row, commentColumn + i)) >= 0)
            stored = true;
    }
    if (stored)
        RefreshParameterList(GetKeyPart(first));
}
