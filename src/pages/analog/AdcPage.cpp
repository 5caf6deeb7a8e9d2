/*
 * Declares the A/D page's five groups and its list, and handles group 2 and the list. Group 1's
 * click goes to the shared panel-head handling. Group 2 applies its mask to group 4's radios and
 * writes its register; in the family flagged by g_bTavrelSubB it enables group 3's fourth option
 * only for option 0. If option 1 is chosen while the fourth option is checked, group 3 moves back
 * to its first option. Each list item writes two registers and refreshes the parameter list by the
 * first of them.
 */
#include "pages/analog/AdcPage.h"

#include "app/FamilyFlags.h"
#include "app/Helpers.h"
#include "pages/analog/AnalogControls.h"
#include "pages/analog/AnalogValues.h"
#include "pages/frame/PageDeclaration.h"

namespace {

// Group 3's fourth option, which group 2's second option takes away in the "2" groups.
constexpr int kFourthOption = 1088;
// Where a two-option group's masks stand in its row.
constexpr int kMaskColumn = 8;

// The page's groups do nothing while all their radios are disabled.
PageControl Group(int n, PageRect frame, int options = 2,
                  std::array<int, PageControl::kMaxIds - 2> more = {})
{
    PageControl group = AnalogGroup(n, frame, options, more);
    group.apply = RadioApply::WhileGroupEnabled;
    // Group 1 gets flag rank 0 and every other group rank 1.
    group.flagRank = n == 1 ? 0 : 1;
    return group;
}

} // namespace

// Dialog units. The start flags look at group 1, then the list, then groups 2 to 5.
const PageControl CAdcPage::kControls[] = {
    [] {
        PageControl head = Group(1, {4, 2, 100, 34});
        head.apply = RadioApply::Checked;
        head.maskColumn = kMaskColumn;
        head.handler = PageHandlerOf(&CAdcPage::OnRadiobox1Clicked);
        return head;
    }(),
    [] {
        PageControl group = Group(2, {4, 38, 100, 34});
        group.activeEntry = 0;
        group.maskAt[kEnableMask] = 0;
        group.handler = PageHandlerOf(&CAdcPage::OnRadiobox2Clicked);
        return group;
    }(),
    [] {
        // With four options, AnalogGroup puts group 3's register texts from column 5, its comments
        // from 9 and its start flags from 13, so showColumn 14 comes after them.
        PageControl group = Group(3, {108, 2, 100, 58}, 4, {1075, kFourthOption});
        group.showColumn = 14;
        group.frameFollowsShow = false;
        group.tooltipOptions = 3;
        group.activeEntry = 1;
        group.maskAt[kEnableMask] = 2;
        return group;
    }(),
    [] {
        PageControl group = Group(4, {4, 74, 100, 34});
        group.activeEntry = 2;
        group.maskAt[kEnableMask] = 6;
        return group;
    }(),
    [] {
        PageControl group = Group(5, {4, 110, 100, 34});
        group.activeEntry = 3;
        group.maskAt[kEnableMask] = 8;
        return group;
    }(),
    [] {
        PageControl list = Combobox(1, {114, 76, 88, 90}, kCombobox1Frame, {108, 64, 100, 30});
        // Item k's registers stand in columns 2k+11 and 2k+12, their comments 24 further.
        list.registerColumn = 11;
        list.commentColumn = 35;
        list.enableColumn = 61;
        list.tooltip = 5;
        list.activeEntry = 4;
        list.activeCount = 2;
        list.maskAt[kEnableMask] = 10;
        list.saved = Saved::ByState;
        list.handler = PageHandlerOf(&CAdcPage::OnCombobox1SelChange);
        return list;
    }(),
};

CAdcPage::CAdcPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CAdcPage::OnRadiobox1Clicked()
{
    PanelHeadClicked(1);
}

void CAdcPage::OnRadiobox2Clicked()
{
    const PageControl* group = FindControl(PageControlKind::RadioGroup, 2);
    // A missing group, or one with no applied option, gives -1 and stops here.
    const int option = group ? AppliedOptionOf(*group) : -1;
    if (option < 0)
        return;
    const int row = FindControlRow(*group);
    // A missing row gives an empty mask.
    ApplyRadiobox4Mask(row < 0 ? std::string() : m_dbTable.Get(row, kMaskColumn + option));
    ApplyRegisterSetting(option, 2);
    CWnd* fourth = GetDlgItem(kFourthOption);
    // In other families, or when the fourth radio is missing, only the mask and the register
    // apply.
    if (!g_bTavrelSubB || !fourth)
        return;
    fourth->EnableWindow(option == 0 ? TRUE : FALSE);
    // The fourth option cannot stay checked while disabled, so group 3 moves to its first option
    // and its handler reruns to write the matching register.
    if (option == 1 && IsDlgButtonChecked(kFourthOption) == BST_CHECKED) {
        const PageControl* group3 = FindControl(PageControlKind::RadioGroup, 3);
        CheckOption(*group3, 0);
        RunHandler(*group3);
    }
}

void CAdcPage::ApplyRadiobox4Mask(const std::string& mask)
{
    ApplyMask(kAdcRadiobox4Mask, mask);
}

void CAdcPage::OnCombobox1SelChange()
{
    const PageControl* list = FindControl(PageControlKind::List, 1);
    const auto choice = list ? EnabledChoiceOf(*list) : std::nullopt;
    if (!choice)
        return;
    const auto [row, k] = *choice;
    std::string first;
    // Item k's two registers sit side by side: for k = 1 they are columns 13 and 14, with comments
    // in 37 and 38.
    for (int r = 0; r < 2; ++r) {
        const std::string text = m_dbTable.Get(row, 2 * k + list->registerColumn + r);
        StoreStatement(text, m_dbTable.Get(row, 2 * k + list->commentColumn + r));
        if (r == 0)
            first = text;
    }
    // The refresh is keyed by the first register's text only.
    RefreshParameterList(GetKeyPart(first));
}
