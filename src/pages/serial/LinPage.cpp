#include "pages/serial/LinPage.h"

#include "app/Helpers.h"
#include "pages/serial/SerialDeclarations.h"
#include "pages/serial/SerialValues.h"
#include "platform/ComboBox.h"

namespace {

// The start flags name the mode list first, then the boxes, then the groups.
constexpr int kGroupFlagRank = 3;

// Group n: two options (three for group 2) in one column. Its row: the register texts
// from cell 3 (group 2 from 4), the start flags in cell 11 (group 1), 13 (group 2) or 7.
constexpr PageControl Group(int n, PageRect frame, std::array<int, 6> more = {})
{
    PageControl group = Radiobox(n, frame, {frame.x + 6, frame.y + 12, frame.cx - 12, 9}, 12, more);
    group.registerColumn = 3;
    group.commentColumn = 5;
    group.enableColumn = n == 1 ? 11 : n == 2 ? 13 : 7;
    group.tooltip = n + 2;
    group.activeEntry = n == 1 ? 0 : n;
    group.activeCount = n == 1 ? 2 : 1;
    group.maskAt[kEnableMask] = n == 1 ? 2 : n == 2 ? 4 : 7 + 2 * (n - 3);
    // A checked but disabled button of group 4 gives nothing.
    group.apply = n == 4 ? RadioApply::WhileEnabled : RadioApply::Checked;
    group.saved = Saved::ByState;
    group.saveRank = 1;
    group.flagRank = kGroupFlagRank;
    return group;
}

constexpr PageControl Box(int n, int frameId, PageRect frame, int boxId, int unitId,
                          ValueCompute compute)
{
    PageControl box = UnitBox(n, frameId, frame, boxId, {frame.x + 6, frame.y + 14, 60, 60}, unitId,
                              {frame.x + 70, frame.y + 16, 24, 8}, compute);
    box.enableColumn = n == 1 ? 5 : 4;
    box.tooltip = n;
    box.activeEntry = 10 + 2 * n;
    box.activeCount = 2;
    box.maskAt[kEnableMask] = n - 1;
    box.saved = Saved::ByState;
    box.saveRank = 1 + n;
    box.flagRank = n;
    return box;
}

} // namespace

const PageControl CLinPage::kControls[] = {
    [] {
        PageControl list = Combobox(1, {10, 16, 90, 60}, kCombobox1Frame, {4, 2, 102, 36});
        list.enableColumn = 33; // the cell that also holds item 3's fifth comment
        list.tooltip = 0;
        list.activeEntry = 7;
        list.activeCount = 5;
        list.saved = Saved::ByState;
        list.handler = PageHandlerOf(&CLinPage::OnCombobox1SelChange);
        return list;
    }(),
    [] {
        PageControl box = Box(1, 1285, {4, 42, 102, 36}, 1222, 1121, ComputeLinBreak);
        box.saved = Saved::ByState;
        box.listOnly = true;
        return box;
    }(),
    [] {
        PageControl box = Box(2, 1290, {4, 82, 102, 36}, 1305, 1196, ComputeLinRate);
        box.saved = Saved::ByText;
        return box;
    }(),
    Group(1, {110, 2, 92, 36}),
    Group(2, {110, 42, 92, 48}, {1073}),
    Group(3, {110, 94, 92, 36}),
    Group(4, {206, 2, 92, 36}),
    Group(5, {206, 42, 92, 36}),
    Group(6, {206, 82, 92, 36}),
};

CLinPage::CLinPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

std::string CLinPage::ErrorReportText(const std::string& name, const std::string& text) const
{
    if (text.empty())
        return text;
    // What the bit-rate box's compute step reads of the page now.
    PageValues rateBox;
    const int row = FindControlRow(kControls[2]);
    for (int column = 0; column < m_dbTable.GetColumnCount(); ++column)
        rateBox.row.push_back(m_dbTable.Get(row, column));
    rateBox.lines = m_paramLines;
    rateBox.clocks = ReadClockPages(m_pClockPage, m_pClock2Page);
    return LinRateReportText(rateBox, name, text);
}

void CLinPage::OnCombobox1SelChange()
{
    const PageControl& list = kControls[0];
    const auto* mode = dynamic_cast<const CComboBox*>(GetDlgItem(list.ids[0]));
    // The mode item applied last, chosen again, changes nothing.
    if (!mode || !mode->IsWindowEnabled() || !NoteHeadOption(list.ids[0], mode->GetCurSel()))
        return;
    const int c = ItemColumnOf(list);
    if (c < 1 || c > 3)
        return;
    const int row = FindControlRow(list);
    // Item c's five register texts and comments follow those of the items before it.
    const int first = 3 + 5 * (c - 1) + 1;
    ApplyEnableMask(m_dbTable.Get(row, 34 + c));
    for (int i = 0; i < 5; ++i)
        StoreStatement(m_dbTable.Get(row, first + i), m_dbTable.Get(row, first + 15 + i));
    RefreshParameterList(GetKeyPart(m_dbTable.Get(row, first)));
}

void CLinPage::ApplyRegisterSetting(int k, int g)
{
    const int row = OptionRowOf(k, g);
    if (row < 0)
        return;
    const auto cell = [&](int column) { return m_dbTable.Get(row, column); };
    std::string first;
    if (g == 1) {
        // Cell 4 serves both options: the first's second text, the second's first.
        first = cell(3 + k);
        StoreStatement(first, cell(7 + k));
        StoreStatement(cell(4 + k), cell(8 + k));
    } else if (g == 2) {
        first = cell(4 + 2 * k);
        StoreStatement(first, cell(10 + k));
        StoreStatement(cell(5 + 2 * k), cell(10 + k));
    } else {
        first = cell(3 + k);
        StoreStatement(first, cell(5 + k));
    }
    RunHandler(kControls[1]);
    RunHandler(kControls[2]);
    RefreshParameterList(GetKeyPart(first));
}
