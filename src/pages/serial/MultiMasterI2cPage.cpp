#include "pages/serial/MultiMasterI2cPage.h"

#include "app/Helpers.h"
#include "pages/serial/SerialDeclarations.h"
#include "pages/serial/SerialValues.h"
#include "platform/Text.h"

#include <vector>

namespace {

constexpr int kCycleBox = 5;
constexpr int kDelayBox = 6;
// The divider list's items: register texts in cells 8, 10, ..., second texts in 9, 11, ...
constexpr int kListItems = 7;

// A line the rate and delay read as a divider: its name begins with "div" or holds
// "systemdiv" (case as written).
bool IsDividerName(const std::string& name)
{
    return name.starts_with("div") || name.find("systemdiv") != std::string::npos;
}

// Group n in two columns of two; option k's register text in cell 3+k (group 2: 3+2k and
// its second text 4+2k), comments from cell 5 (group 2: 7), start flags in 7 (group 2: 9).
constexpr PageControl Group(int n, PageHandler handler = nullptr)
{
    const int x = n <= 2 ? 4 : 104;
    const int y = n % 2 == 1 ? 2 : 44;
    PageControl group = TwoWayGroup(n, {x, y, 96, 38}, {x + 6, y + 12, 84, 9}, 12);
    group.enableColumn = n == 2 ? 9 : 7;
    group.maskColumn = n == 1 ? 8 : -1;
    group.maskAt[kEnableMask] = n == 1 ? -1 : 2 * (n - 2);
    group.apply = n == 1 ? RadioApply::Checked : RadioApply::WhileEnabled;
    group.handler = handler;
    return group;
}

constexpr PageControl Box(int n, int frameId, int y, int boxId, int unitId, ValueCompute compute)
{
    PageControl box = UnitBox(n, frameId, {204, y, 98, 38}, boxId, {210, y + 14, 60, 60}, unitId,
                              {274, y + 16, 24, 8}, compute);
    box.enableColumn = 4;
    box.tooltip = 4 + n;
    box.activeEntry = 4 + n;
    box.maskAt[kEnableMask] = 6 + n;
    box.saved = n == 1 ? Saved::ByText : Saved::ByState;
    box.saveRank = n == 1 ? 3 : 2;
    box.listOnly = n == 2;
    return box;
}

} // namespace

const PageControl CMultiMasterI2cPage::kControls[] = {
    Group(1, PageHandlerOf(&CMultiMasterI2cPage::OnRadiobox1Clicked)),
    Group(2, PageHandlerOf(&CMultiMasterI2cPage::OnRadiobox2Clicked)),
    Group(3, PageHandlerOf(&CMultiMasterI2cPage::OnRadiobox3Clicked)),
    Group(4),
    [] {
        PageControl list = Combobox(1, {10, 100, 184, 90}, kCombobox1Frame, {4, 86, 196, 38});
        list.registerColumn = 6;
        list.enableColumn = 29;
        list.tooltip = 4;
        list.activeEntry = 4;
        list.maskAt[kEnableMask] = 6;
        list.saved = Saved::ByState;
        list.saveRank = 1;
        list.handler = PageHandlerOf(&CMultiMasterI2cPage::OnCombobox1SelChange);
        return list;
    }(),
    Box(1, 1285, 2, 1222, 1121, ComputeMultiMasterI2cRateBox),
    Box(2, 1290, 44, 1305, 1196, ComputeMultiMasterI2cDelayBox),
};

CMultiMasterI2cPage::CMultiMasterI2cPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kControls, pOwner)
{
}

void CMultiMasterI2cPage::OnRadiobox1Clicked()
{
    PanelHeadClicked(1);
}

void CMultiMasterI2cPage::RecomputeBoxes(bool both)
{
    RunHandler(kControls[kCycleBox]);
    if (both)
        RunHandler(kControls[kDelayBox]);
}

void CMultiMasterI2cPage::ApplyAroundBoxes(int g)
{
    const int option = AppliedOptionOf(kControls[g - 1]);
    if (option < 0)
        return;
    ApplyRegisterSetting(option, g);
    // Group 2's registers feed both boxes, group 3's the transfer rate.
    RecomputeBoxes(g == 2);
    // Once more, so that the list ends on this group's register.
    ApplyRegisterSetting(option, g);
}

void CMultiMasterI2cPage::StoreSecondText(const std::string& text,
                                          std::span<const std::string> alike)
{
    if (text.empty())
        return;
    const std::string name = GetKeyPart(text);
    int slot = SlotOfAny(name, alike);
    if (slot < 0)
        slot = FindSlot(name, GetPolicy().slotName, SlotRule::ExactThenLastEmpty);
    if (slot >= 0)
        m_paramLines[slot] = text;
}

void CMultiMasterI2cPage::ApplyRegisterSetting(int k, int g)
{
    const int row = OwnGroupOptionRow(k, g, {2});
    if (row < 0)
        return;
    const std::string text = m_dbTable.Get(row, 3 + 2 * k);
    if (StoreStatement(text, m_dbTable.Get(row, 7 + k)) >= 0)
        RefreshParameterList(GetKeyPart(text));
    StoreSecondText(m_dbTable.Get(row, 4 + 2 * k));
}

void CMultiMasterI2cPage::OnCombobox1SelChange()
{
    const PageControl& list = kControls[4];
    const int c = ItemColumnOf(list);
    if (c <= 0)
        return;
    const int row = FindControlRow(list);
    const std::string first = m_dbTable.Get(row, 6 + 2 * c);
    StoreStatement(first, m_dbTable.Get(row, 21 + c));
    // An item's divider takes the place of the one another item wrote ("div" and
    // "iicsystemdiv"), so the boxes never count with a divider the list no longer shows.
    const std::string second = m_dbTable.Get(row, 7 + 2 * c);
    std::vector<std::string> dividers;
    for (int item = 1; item <= kListItems && IsDividerName(GetKeyPart(second)); ++item)
        if (const std::string other = m_dbTable.Get(row, 7 + 2 * item);
            IsDividerName(GetKeyPart(other)))
            dividers.push_back(other);
    StoreSecondText(second, dividers);
    RecomputeBoxes(true);
    RefreshParameterList(GetKeyPart(first));
}

bool CMultiMasterI2cPage::EvaluateBoxRule(const PageControl& control,
                                          const std::vector<std::string>& texts,
                                          std::string& candidate)
{
    if (!CPeripheralPage::EvaluateBoxRule(control, texts, candidate))
        return false;
    // The delay box's rule repeats its text on a second line.
    if (control.number == 2)
        candidate += "\n" + texts[0];
    return true;
}
