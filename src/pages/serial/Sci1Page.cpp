/*
 * Builds the SCI1 page's control table and handles its events. Group 1's click goes through
 * MaskHeadClicked. Each list handler first takes the list's row and item k from EnabledChoiceOf,
 * then stores that item's register text with a comment and refreshes the parameter list. List 1
 * first applies a mask over the radios of groups 2 to 4. List 2 builds its comment from the
 * selected item text and the main and sub clock rates. Settings lines reach the base restore only
 * if ReadsSharedTagLine accepts them under the shared "SCI1:" tag.
 */
#include "pages/serial/Sci1Page.h"

#include "app/Helpers.h"
#include "pages/frame/ClockValue.h"
#include "pages/frame/SettingsLine.h"
#include "pages/serial/SerialDeclarations.h"
#include "pages/serial/SerialValues.h"
#include "platform/ComboBox.h"

namespace {

// The Combobox_1 items' masks over the radios of groups 2 to 4: a '0' moves a group onto its
// first option, and a first radio switched off moves it onto the second.
constexpr MaskDependent ListMaskRadio(int n, bool second)
{
    return {.id = second ? kRadioboxIds[n].second : kRadioboxIds[n].first,
            .one = second ? MaskOne::CheckAfterZero : MaskOne::Enable};
}
// Ordered group by group, first radio before second, for groups 2, 3 and 4.
constexpr MaskDependent kListMaskPositions[] = {ListMaskRadio(2, false), ListMaskRadio(2, true),
                                                ListMaskRadio(3, false), ListMaskRadio(3, true),
                                                ListMaskRadio(4, false), ListMaskRadio(4, true)};
constexpr int kListMaskReruns[] = {kRadioboxIds[2].first, kRadioboxIds[3].first,
                                   kRadioboxIds[4].first};
constexpr MaskOperation kListMask{kListMaskPositions, kListMaskReruns, true};

// Groups 1 to 4: group 1 in the left column, 2 to 4 in the right one. Option k's register
// text in cell 3+k, its comment in 5+k, start flags in 7; group 1 writes no register and
// keeps its masks in 8 and 9.
constexpr PageControl Group(int n, PageRect frame, PageHandler handler = nullptr)
{
    PageControl group = TwoWayGroup(n, frame, {frame.x + 5, frame.y + 12, 100, 8}, 15);
    // Group 1 writes no register and no comment, and takes no enable-mask position.
    group.registerColumn = n == 1 ? -1 : 3;
    group.commentColumn = n == 1 ? -1 : 5;
    group.maskColumn = n == 1 ? 8 : -1;
    group.activeEntry = n == 1 ? -1 : n - 2;
    // Groups 2 to 4 take enable-mask positions 0, 2 and 4; for example, group 3 gives 2 * (3 - 2)
    // = 2.
    group.maskAt[kEnableMask] = n == 1 ? -1 : 2 * (n - 2);
    group.apply = RadioApply::WhileEnabled;
    group.handler = handler;
    return group;
}

constexpr PageControl List(int n, PageRect frame, int frameId, int enableColumn,
                           PageHandler handler)
{
    PageControl list = Combobox(n, {15, frame.y + 12, 115, 60}, frameId, frame);
    list.enableColumn = enableColumn;
    // For list 1 these give tooltip 4, entry 3 and mask position 6; list 2 gets 5, 4 and 7.
    list.tooltip = 3 + n;
    list.activeEntry = 2 + n;
    list.maskAt[kEnableMask] = 5 + n;
    list.saved = Saved::ByState;
    list.saveRank = 1;
    list.flagRank = 1;
    list.handler = handler;
    return list;
}

} // namespace

const PageControl CSci1Page::kControls[] = {
    Group(1, {5, 10, 135, 40}, PageHandlerOf(&CSci1Page::OnRadiobox1Clicked)),
    List(1, {5, 53, 135, 40}, kCombobox1Frame, 16, PageHandlerOf(&CSci1Page::OnCombobox1SelChange)),
    List(2, {5, 96, 135, 40}, 1183, 25, PageHandlerOf(&CSci1Page::OnCombobox2SelChange)),
    Group(2, {150, 10, 135, 40}),
    Group(3, {150, 53, 135, 40}),
    Group(4, {150, 96, 135, 40}),
};

CSci1Page::CSci1Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CSci1Page::OnRadiobox1Clicked()
{
    MaskHeadClicked(1);
}

void CSci1Page::StoreListItem(const PageControl& list, int registerColumn,
                              const std::string& comment)
{
    const int row = FindControlRow(list);
    const int k = ItemColumnOf(list);
    const std::string text = m_dbTable.Get(row, registerColumn + k);
    // A negative slot means nothing was stored, so the parameter list is then left as it is.
    if (StoreStatement(text, comment) >= 0)
        RefreshParameterList(GetKeyPart(text));
}

void CSci1Page::OnCombobox1SelChange()
{
    const PageControl& list = *FindControl(PageControlKind::List, 1);
    const auto choice = EnabledChoiceOf(list);
    if (!choice)
        return;
    const auto [row, k] = *choice;
    // The mask comes from cell 16+k and is applied before the register text from cell 5+k is
    // stored with comment 10+k.
    ApplyMask(kListMask, m_dbTable.Get(row, 16 + k));
    StoreListItem(list, 5, m_dbTable.Get(row, 10 + k));
}

void CSci1Page::OnCombobox2SelChange()
{
    const PageControl& list = *FindControl(PageControlKind::List, 2);
    const auto choice = EnabledChoiceOf(list);
    if (!choice)
        return;
    const auto [row, k] = *choice;
    // The comment reads the item's displayed text, while the register text comes from cell 8+k.
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(list.ids[0]));
    const std::string item = combo->GetLBText(combo->GetCurSel());
    StoreListItem(
        list, 8,
        SerialClockCycleComment(item, m_dbTable.Get(row, 16 + k), MainClockHz(), SubClockHz()));
}

void CSci1Page::RestoreSettingsLine(std::string text, int instance)
{
    if (ReadsSharedTagLine(text, "SCI1:", kSciFieldsUnderSci1Tag, false))
        CPeripheralPage::RestoreSettingsLine(std::move(text), instance);
}
