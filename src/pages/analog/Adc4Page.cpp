/*
 * Builds the fourth A/D page's controls on the grid and wires their handlers. Group 1's chosen
 * option applies its mode mask over the page's enable positions, then reruns every other control's
 * handler under a refresh lock. The item chosen in a list stores its register text, and its item
 * mask does more for three lists: list 1080 reruns groups 4 and 5 and two lists, list 1231 reruns
 * the twelve check boxes, and list 1086 filters the kept items that list 1208 offers. Groups 4 and
 * 5 are kept as one choice, and each check box writes the register text for its checked or cleared
 * state.
 */
#include "pages/analog/Adc4Page.h"

#include "app/Helpers.h"
#include "pages/analog/AnalogControls.h"
#include "pages/analog/AnalogValues.h"
#include "pages/analog/GridLayout.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// Column where group 1's mode masks begin; option o's mask is read from column 8 + o.
constexpr int kMaskColumn = 8;
// The radios of groups 4 and 5, which show one choice.
constexpr int kGroup4First = 1076;
constexpr int kGroup4Second = 1077;
constexpr int kGroup5First = 1081;
constexpr int kGroup5Second = 1083;
// List 1208 is list number 3, and m_strComboItems keeps its items under that number.
constexpr int kFilteredList = 1208;
constexpr int kFilteredListNumber = 3;

// Box b's id is at index b-1: the first four boxes form block 1202 and the other eight block 1182.
// List 1231's item mask reruns all of them.
constexpr int kBoxes[] = {1041, 1198, 1323, 1324, 1200, 1201, 1327, 1328, 1329, 1330, 1520, 1055};
constexpr int kFirstBlockBoxes = 4;
// What list 1's item mask re-runs.
constexpr int kList1ItemReruns[] = {kGroup4First, kGroup5First, kFilteredList, kComboboxIds[5]};

// Group n in cell n-1: register texts from column 3, group 5's from column 4.
PageControl Group(int n, PageHandler handler = nullptr)
{
    // GridRadiobox supplies the frame and radio rects of cell n-1, and AnalogGroup adds the
    // two-option columns: registers at 3, comments at 5, start flags at 7.
    const PageControl place = GridRadiobox(n, n - 1);
    PageControl group = AnalogGroup(n, place.frame);
    group.rects = place.rects;
    group.apply = RadioApply::WhileGroupEnabled;
    group.inRules = false;
    // Group 2 gets active entry 0 and group 8 entry 6; the lists continue from 7 and the box
    // blocks from 13.
    group.activeEntry = n - 2;
    // Group 5's columns move one to the right, registers at 4 and comments at 6 instead of 3 and
    // 5.
    if (n == 5) {
        group.registerColumn = 4;
        group.commentColumn = 6;
    }
    group.handler = handler;
    return group;
}

// List n of `items` items in cell n+7: item k's register in column k + items, its comment
// in k + 2 items.
PageControl List(int n, int items, PageHandler handler)
{
    // For example, list 3 of 8 items gets item k's register from column k+8, its comment from
    // k+16, and its item mask from 3*8+2 plus the selection, that is 26 + selection.
    PageControl list = GridCombobox(n, n + 7);
    list.registerColumn = items;
    list.commentColumn = 2 * items;
    list.tooltip = n + 7;
    list.activeEntry = n + 6;
    // Of the six lists, only list 2 takes part in the rules.
    list.inRules = n == 2;
    list.saved = Saved::ByState;
    list.handler = handler;
    return list;
}

// Check box `box` (from 1): boxes 1 to 4 in two columns of block 1202 (cells 14 and 15),
// boxes 5 to 12 in four columns of block 1182 (the last row). The block's row holds each
// box's register text for checked, then for cleared; their comments 8 (block 1202) or 16
// (block 1182) columns further.
PageControl Box(int box, PageHandler handler)
{
    // For example, box 6 falls in block 1182 at index 1: column 1 of 4, row 0, register columns 11
    // and 12, comments 27 and 28. Box 1 uses columns 5 and 6, with comments 13 and 14.
    const bool first = box <= kFirstBlockBoxes;
    const int index = first ? box - 1 : box - kFirstBlockBoxes - 1;
    const int columns = first ? 2 : 4;
    const PageRect frame = first ? GridCell(14, 2) : GridCell(16, 4);
    // The block's width less an 8-unit margin is split evenly among its columns, and each box is
    // drawn 2 units narrower than its slot.
    const int width = (frame.cx - 8) / columns;
    PageControl control;
    control.kind = PageControlKind::CheckBox;
    control.number = box;
    control.groupCaption = first ? 1 : 2;
    // Only a block's first box carries the frame and the active-entry range: entries 13 to 16 for
    // block 1202 and 17 to 24 for block 1182.
    if (index == 0) {
        control.frameId = first ? 1202 : 1182;
        control.frame = frame;
        control.activeEntry = first ? 13 : 17;
        control.activeCount = first ? 4 : 8;
    }
    control.ids = {kBoxes[box - 1]};
    control.rects = {PageRect{frame.x + 5 + (index % columns) * width,
                              frame.y + 10 + (index / columns) * kGridLinePitch, width - 2, 10}};
    control.registerColumn = first ? 5 + 2 * index : 9 + 2 * index;
    control.commentColumn = control.registerColumn + (first ? 8 : 16);
    control.tooltip = first ? 14 : 15;
    control.inRules = false;
    control.saved = Saved::ByState;
    control.handler = handler;
    return control;
}

} // namespace

template <int N> void CAdc4Page::OnCheckboxClicked()
{
    // A box that is missing or disabled writes nothing, even when its handler is run by a rerun.
    if (const CWnd* box = GetDlgItem(kBoxes[N - 1]); box && box->IsWindowEnabled())
        ApplyCheckboxSetting(N);
}

// Dialog units. Groups in the first two rows, the lists in the third and fourth, then the
// check-box blocks.
const PageControl CAdc4Page::kControls[] = {
    [] {
        // Group 1 applies its checked radio whatever its enabled state and takes no active entry.
        PageControl head = Group(1, PageHandlerOf(&CAdc4Page::OnRadiobox1Clicked));
        head.apply = RadioApply::Checked;
        head.activeEntry = -1;
        return head;
    }(),
    Group(2),
    Group(3),
    Group(4, PageHandlerOf(&CAdc4Page::OnRadiobox4Clicked)),
    Group(5, PageHandlerOf(&CAdc4Page::OnRadiobox5Clicked)),
    Group(6),
    Group(7),
    Group(8),
    List(1, 5, PageHandlerOf(&CAdc4Page::OnCombobox1SelChange)),
    List(2, 4, PageHandlerOf(&CAdc4Page::OnCombobox2SelChange)),
    List(3, 8, PageHandlerOf(&CAdc4Page::OnCombobox3SelChange)),
    List(4, 4, PageHandlerOf(&CAdc4Page::OnCombobox4SelChange)),
    List(5, 4, PageHandlerOf(&CAdc4Page::OnCombobox5SelChange)),
    List(6, 4, PageHandlerOf(&CAdc4Page::OnCombobox6SelChange)),
    Box(1, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<1>)),
    Box(2, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<2>)),
    Box(3, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<3>)),
    Box(4, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<4>)),
    Box(5, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<5>)),
    Box(6, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<6>)),
    Box(7, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<7>)),
    Box(8, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<8>)),
    Box(9, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<9>)),
    Box(10, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<10>)),
    Box(11, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<11>)),
    Box(12, PageHandlerOf(&CAdc4Page::OnCheckboxClicked<12>)),
};

CAdc4Page::CAdc4Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CAdc4Page::ClearPageData()
{
    // The base data is cleared first, then the kept items of list 1208.
    CPeripheralPage::ClearPageData();
    m_strComboItems.clear();
}

BOOL CAdc4Page::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(kRadioboxIds[1].first, BST_CHECKED);
    CreateToolTips();
    return TRUE;
}

bool CAdc4Page::IsActiveControl(const PageControl& control) const
{
    // Group 4 is judged by its first radio (1076) and group 5 by its second (1083). That one radio
    // must exist, be enabled and be checked; all other controls fall to the base rule.
    if (control.kind == PageControlKind::RadioGroup &&
        (control.number == 4 || control.number == 5)) {
        const int id = control.number == 4 ? kGroup4First : kGroup5Second;
        const CWnd* radio = GetDlgItem(id);
        return radio && radio->IsWindowEnabled() && IsDlgButtonChecked(id) == BST_CHECKED;
    }
    return CPeripheralPage::IsActiveControl(control);
}

void CAdc4Page::EvaluateExtraCommentItem(std::size_t equals, const std::string& item,
                                         std::string& result)
{
    // An item without '=' leaves result as it was.
    if (equals == std::string::npos)
        return;
    // A condition after a comma is read over and changes nothing.
    const std::string key = item.substr(0, std::min(equals, item.find(',')));
    const CWnd* list = GetDlgItem(kComboboxIds[2]);
    // The key must match list 2's key, compared case-insensitively, and the list must exist and be
    // enabled.
    if (!EqualsNoCase(key, KeyOf(*FindControl(PageControlKind::List, 2))) || !list ||
        !list->IsWindowEnabled())
        return;
    const std::string texts = item.substr(equals + 1);
    // Leading commas are skipped: for the item "K=,,A,B" the texts are ",,A,B", the first text
    // starts at 2, and result becomes "A".
    const std::size_t first = texts.find_first_not_of(',');
    if (first != std::string::npos)
        result = texts.substr(first, texts.find(',', first) - first);
}

void CAdc4Page::OnRadiobox1Clicked()
{
    const PageControl& head = *FindControl(PageControlKind::RadioGroup, 1);
    const int option = CheckedOptionOf(head);
    // If group 1 has no checked option, nothing changes.
    if (option < 0)
        return;
    FollowPanel(option);
    // m_useFunctionTexts becomes 1 only for option 1; every other option gives 0.
    m_useFunctionTexts = option == 1 ? 1 : 0;
    const int row = FindControlRow(head);
    // A missing row gives an empty mask, which ApplyModeMask ignores.
    ApplyModeMask(row < 0 ? std::string() : m_dbTable.Get(row, kMaskColumn + option));
    // Group 1's own register is written last, after the dependents' handlers have run.
    ApplyRegisterSetting(option, 1);
}

void CAdc4Page::ApplyModeMask(const std::string& mask)
{
    // An empty mask neither applies anything nor reruns any handler.
    if (mask.empty())
        return;
    ApplyMask(kAdc4EnableMask, mask);
    // The lock holds the parameter list back during the reruns. Group 1 is skipped, so its handler
    // is not re-entered from here.
    RefreshLock lock(*this);
    for (const PageControl& control : Controls())
        if (control.kind != PageControlKind::RadioGroup || control.number > 1)
            RunHandler(control);
}

void CAdc4Page::OnRadiobox4Clicked()
{
    OnJointGroupClicked(4, kGroup4First, kGroup4Second);
}

void CAdc4Page::OnRadiobox5Clicked()
{
    OnJointGroupClicked(5, kGroup5First, kGroup5Second);
}

void CAdc4Page::OnJointGroupClicked(int group, int first, int second)
{
    // If none of the group's radios is enabled, the click is ignored.
    if (!IsAnyEnabled(*FindControl(PageControlKind::RadioGroup, group)))
        return;
    // The first radio is checked before the second; if neither is checked, nothing is written.
    if (IsDlgButtonChecked(first) == BST_CHECKED)
        ApplyJointChoice(true);
    else if (IsDlgButtonChecked(second) == BST_CHECKED)
        ApplyJointChoice(false);
}

void CAdc4Page::ApplyJointChoice(bool first)
{
    // Both groups follow one choice: the first choice checks 1076 and 1081, the second checks 1077
    // and 1083.
    CheckDlgButton(kGroup4First, first ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kGroup4Second, first ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(kGroup5First, first ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kGroup5Second, first ? BST_UNCHECKED : BST_CHECKED);
    // The first choice is written as option 0 of group 4, the second as option 0 of group 5.
    ApplyRegisterSetting(0, first ? 4 : 5);
}

void CAdc4Page::ApplyListSetting(int n)
{
    const PageControl& list = *FindControl(PageControlKind::List, n);
    const auto choice = EnabledChoiceOf(list);
    // A disabled list, or one with no item from its row, writes nothing.
    if (!choice)
        return;
    const auto [row, k] = *choice;
    // registerColumn holds the list's item count. For list 1 of 5 items with k = 2, the register
    // is read from column 7, the comment from column 12, and the mask from 17 + selection.
    const int items = list.registerColumn;
    const std::string text = m_dbTable.Get(row, k + items);
    StoreStatement(text, m_dbTable.Get(row, k + list.commentColumn));
    // The item's mask follows its place in the list, its statements the column found.
    const auto* box = dynamic_cast<const CComboBox*>(GetDlgItem(list.ids[0]));
    const std::string mask = m_dbTable.Get(row, 3 * items + 2 + box->GetCurSel());
    // Only lists 1080, 1231 and 1086 act on an item mask; the other lists just store their
    // statement.
    switch (list.ids[0]) {
    case 1080:
        ApplyList1ItemMask(mask);
        break;
    case 1231:
        ApplyList6ItemMask(mask);
        break;
    case 1086:
        FilterList3Items(mask);
        break;
    default:
        break;
    }
    RefreshParameterList(GetKeyPart(text));
}

void CAdc4Page::ApplyList1ItemMask(const std::string& mask)
{
    // List 1080's mask reruns group 4's and group 5's first radios, list 1208 and kComboboxIds[5].
    ApplyMask({.positions = kAdc4List1ItemMask, .reruns = kList1ItemReruns}, mask);
}

void CAdc4Page::ApplyList6ItemMask(const std::string& mask)
{
    // List 1231's mask reruns the handlers of all twelve check boxes.
    ApplyMask({.positions = kAdc4List6ItemMask, .reruns = kBoxes}, mask);
}

void CAdc4Page::FilterList3Items(const std::string& mask)
{
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kFilteredList));
    // If list 3 has no kept items, an empty set is filtered. If no result comes back, list 1208
    // keeps its content.
    const auto kept = m_strComboItems.find(kFilteredListNumber);
    const std::vector<std::string> none;
    const auto filtered = list
                              ? FilterKeptItems(kept == m_strComboItems.end() ? none : kept->second,
                                                mask, list->GetCurSel())
                              : std::nullopt;
    if (!filtered)
        return;
    // The list is rebuilt from the filtered items and its selection is restored. Its handler then
    // runs under the lock, so its register follows the new item.
    list->ResetContent();
    for (const std::string& item : filtered->items)
        list->AddString(item);
    list->SetCurSel(filtered->selection);
    RerunLocked({kFilteredList});
}

void CAdc4Page::RerunLocked(std::initializer_list<int> ids)
{
    RefreshLock lock(*this);
    for (const int id : ids)
        RunHandlerOf(id);
}

void CAdc4Page::ApplyCheckboxSetting(int box)
{
    const PageControl& control = *FindControl(PageControlKind::CheckBox, box);
    const int row = FindControlRow(control, 0);
    if (row < 0)
        return;
    // The column offset is 0 for checked and 1 for cleared: box 1 reads column 5 when checked and
    // column 6 when cleared.
    const int cleared = IsDlgButtonChecked(control.ids[0]) == BST_CHECKED ? 0 : 1;
    const std::string text = m_dbTable.Get(row, control.registerColumn + cleared);
    // A text without '=' writes nothing.
    if (text.find('=') == std::string::npos)
        return;
    // The parameter list is refreshed only when the statement was stored.
    if (StoreStatement(text, m_dbTable.Get(row, control.commentColumn + cleared)) >= 0)
        RefreshParameterList(GetKeyPart(text));
}
