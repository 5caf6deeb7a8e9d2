#include "pages/analog/Adc2Page.h"

#include "app/FamilyFlags.h"
#include "app/Helpers.h"
#include "pages/analog/AnalogControls.h"
#include "pages/analog/GridLayout.h"
#include "pages/frame/ClockValue.h"
#include "platform/ComboBox.h"

#include <vector>

namespace {

constexpr int kMaskColumn = 8;
// List 1080's row: the item mask of list 1086 for the item at each list position.
constexpr int kList2MaskColumn = 14;
constexpr int kList2Masks = 4;
// List 1208's row, per list position: its option mask, the item masks of lists 1435 and
// 1080 and group 2's mask.
constexpr int kOptionMaskColumn = 27;
constexpr int kList7MaskColumn = 35;
constexpr int kList1MaskColumn = 43;
constexpr int kRadiobox2MaskColumn = 51;
constexpr int kList3Masks = 8;

constexpr int kSteeringList = 1208;
constexpr int kFocoList = 1319;
// The handlers list 1208's option mask runs, whatever the mask.
constexpr int kOptionMaskReruns[] = {1068, 1086, 1321, 1231, 1435};
// Group 2's statement follows the option the mask leaves checked.
constexpr int kRadiobox2MaskReruns[] = {1062};

// Group n in cell n-1; nothing while both its radios are disabled.
PageControl Group(int n)
{
    const PageControl place = GridRadiobox(n, n - 1);
    PageControl group = AnalogGroup(n, place.frame);
    group.rects = place.rects;
    group.apply = RadioApply::WhileGroupEnabled;
    if (n > 1) {
        group.activeEntry = n - 2;
        group.maskAt[kEnableMask] = 2 * (n - 2);
    }
    return group;
}

// List n of `items` items in its cell: item k's register in column k + items, its comment
// in k + 2 items, its start flag first in column 3 items + 1. The serial clocks' list takes
// two cells, so that its longest item shows whole.
PageControl List(int n, int items, PageHandler handler = nullptr)
{
    const int cell = n + 2 + (n > 2 ? 1 : 0);
    const PageRect frame = GridCell(cell, n == 2 ? 2 : 1);
    PageControl list =
        Combobox(n, {frame.x + 5, frame.y + 14, frame.cx - 10, 70}, kGridListFrames[n], frame);
    list.registerColumn = items;
    list.commentColumn = 2 * items;
    list.enableColumn = 3 * items + 1;
    list.tooltip = n + 2;
    list.activeEntry = n + 1;
    list.maskAt[kEnableMask] = n + 3;
    list.saved = Saved::ByState;
    // List 1208 is saved first, so that its masks act before the other lists' selections.
    list.saveRank = n == 3 ? 1 : 2;
    list.handler = handler;
    return list;
}

} // namespace

const PageControl CAdc2Page::kControls[] = {
    [] {
        PageControl head = Group(1);
        head.apply = RadioApply::Checked;
        head.maskColumn = kMaskColumn;
        head.handler = PageHandlerOf(&CAdc2Page::OnRadiobox1Clicked);
        return head;
    }(),
    Group(2),
    Group(3),
    List(1, 4, PageHandlerOf(&CAdc2Page::OnCombobox1SelChange)),
    List(2, 8, PageHandlerOf(&CAdc2Page::OnCombobox2SelChange)),
    List(3, 8, PageHandlerOf(&CAdc2Page::OnCombobox3SelChange)),
    List(4, 6),
    List(5, 4),
    List(6, 4),
    List(7, 4),
};

CAdc2Page::CAdc2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CAdc2Page::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    m_strComboItems.clear();
    m_combobox1Mask.clear();
    m_combobox2Mask.clear();
    m_combobox7Mask.clear();
    m_parked = {};
}

void CAdc2Page::OnRadiobox1Clicked()
{
    PanelHeadClicked(1);
}

int CAdc2Page::StoreListItem(int n, std::string& name)
{
    const PageControl* list = FindControl(PageControlKind::List, n);
    const auto choice = list ? EnabledChoiceOf(*list) : std::nullopt;
    if (!choice)
        return -1;
    const auto [row, k] = *choice;
    const std::string text = m_dbTable.Get(row, k + list->registerColumn);
    std::string comment = m_dbTable.Get(row, k + list->commentColumn);
    if (n == 2 && g_bQuendGroup)
        comment =
            SerialClockCycleComment(m_dbTable.Get(row, k), comment, MainClockHz(), SubClockHz());
    StoreStatement(text, comment);
    name = GetKeyPart(text);
    return row;
}

void CAdc2Page::OnCombobox1SelChange()
{
    std::string name;
    const int row = StoreListItem(1, name);
    if (row < 0)
        return;
    const int s = SelectedItemPlace(kComboboxIds[1]);
    if (s >= 0 && s < kList2Masks)
        FillComboboxFromMask(2, m_dbTable.Get(row, kList2MaskColumn + s));
    RefreshParameterList(name);
}

void CAdc2Page::OnCombobox2SelChange()
{
    std::string name;
    if (StoreListItem(2, name) >= 0)
        RefreshParameterList(name);
}

void CAdc2Page::OnCombobox3SelChange()
{
    std::string name;
    const int row = StoreListItem(3, name);
    if (row < 0)
        return;
    if (g_bTavrelSubC) {
        ParkFocoItem();
        RunHandlerOf(kFocoList);
    }
    const int s = SelectedItemPlace(kSteeringList);
    if (s >= 0 && s < kList3Masks) {
        ApplyCombobox3OptionMask(m_dbTable.Get(row, kOptionMaskColumn + s));
        FillComboboxFromMask(7, m_dbTable.Get(row, kList7MaskColumn + s));
        FillComboboxFromMask(1, m_dbTable.Get(row, kList1MaskColumn + s));
        ApplyRadiobox2Mask(m_dbTable.Get(row, kRadiobox2MaskColumn + s));
    }
    RefreshParameterList(name);
}

void CAdc2Page::ParkFocoItem()
{
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kFocoList));
    if (!list)
        return;
    std::vector<std::string> items;
    for (int i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetLBText(i));
    const ParkingMove move = PlanFocoParking(items, SelectedItemPlace(kSteeringList), m_parked);
    switch (move.kind) {
    case ParkingMove::TakeOut:
        m_parked = {items[static_cast<std::size_t>(move.index)], move.index};
        list->DeleteString(move.index);
        list->SetCurSel(0);
        break;
    case ParkingMove::PutBack:
        list->InsertString(move.index, m_parked.text);
        break;
    case ParkingMove::None:
        break;
    }
}

void CAdc2Page::ApplyCombobox3OptionMask(const std::string& mask)
{
    ApplyMask(
        {.positions = kAdc2Combobox3OptionMask, .reruns = kOptionMaskReruns, .emptyReruns = true},
        mask);
}

void CAdc2Page::ApplyRadiobox2Mask(const std::string& mask)
{
    ApplyMask({.positions = kAdc2Radiobox2Mask, .reruns = kRadiobox2MaskReruns}, mask);
}

void CAdc2Page::FillComboboxFromMask(int n, const std::string& mask)
{
    std::string* remembered =
        n == 1 ? &m_combobox1Mask : (n == 2 ? &m_combobox2Mask : &m_combobox7Mask);
    const auto kept = m_strComboItems.find(n);
    const std::vector<std::string> none;
    const auto refill =
        MaskRefill(kept == m_strComboItems.end() ? none : kept->second, mask, *remembered);
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kComboboxIds[n]));
    if (refill && list) {
        list->ResetContent();
        for (const std::string& item : *refill)
            list->AddString(item);
        list->SetCurSel(0);
        *remembered = mask;
    }
    RunHandlerOf(kComboboxIds[n]);
}
