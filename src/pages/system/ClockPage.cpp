#include "pages/system/ClockPage.h"

#include "pages/frame/PageDeclaration.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

namespace {

// A '0' returns the division list to the default of the division row; the frequency
// lists go back to their first item.
constexpr ClockListDefault kListDefaults[] = {{1080, "CPU Clock Division", 18}};

// The rules read the frequency list in the row of this caption.
constexpr const char* kFrequencyRow = "Clock Frequency";

// A frequency list: its label before it and its unit after it, item texts from column 3.
constexpr PageControl FrequencyList(int n, int y, int frameId, int label, int unit)
{
    PageControl list = Combobox(n, {230, y + 12, 48, 80}, frameId, {162, y, 150, 32});
    list.extraIds = {label, unit};
    list.extraRects = {PageRect{170, y + 14, 58, 8}, PageRect{282, y + 14, 26, 8}};
    list.extrasBefore = 1;
    list.registerColumn = 5;
    list.commentColumn = 10;
    list.enableColumn = 18;
    list.showColumn = 19;
    list.firstItemColumn = 3;
    list.tooltip = n + 1;
    list.maskAt[kEnableMask] = n + 1;
    list.apply = RadioApply::WhileShownEnabled;
    // The start flags look at the third list before the second and the first.
    list.flagRank = 4 - n;
    list.saved = Saved::ByState;
    return list;
}

} // namespace

// Dialog units; every text comes from the database. The sources and their two-way choice
// on the left, the division and the two frequencies on the right. A source option's
// dependents mask names the two-way choice, then the three lists.
const PageControl CClockPage::kControls[] = {
    [] {
        PageControl sources = Radiobox(1, {6, 4, 150, 50}, {14, 16, 138, 10}, 12, {1016});
        sources.registerColumn = 4;
        sources.commentColumn = 10;
        sources.enableColumn = 16;
        sources.showColumn = 17;
        sources.maskColumn = 18;
        sources.tooltip = 0;
        sources.activeEntry = 0;
        sources.activeCount = 2;
        sources.saved = Saved::ByState;
        sources.handler = PageHandlerOf(&CClockPage::OnRadiobox1Clicked);
        return sources;
    }(),
    [] {
        PageControl pair = Radiobox(2, {6, 58, 150, 38}, {14, 70, 138, 10}, 12);
        pair.defaultOption = 1;
        pair.registerColumn = 3;
        pair.commentColumn = 5;
        pair.enableColumn = 7;
        pair.showColumn = 8;
        pair.tooltip = 1;
        pair.activeEntry = 2;
        pair.maskAt[kEnableMask] = 0;
        pair.apply = RadioApply::WhileShownEnabled;
        pair.saved = Saved::ByState;
        return pair;
    }(),
    [] {
        PageControl division = Combobox(1, {14, 112, 134, 80}, kCombobox1Frame, {6, 100, 150, 32});
        division.registerColumn = 5;
        division.commentColumn = 10;
        division.enableColumn = 16;
        division.showColumn = 17;
        division.tooltip = 2;
        division.activeEntry = 3;
        division.maskAt[kEnableMask] = 2;
        division.apply = RadioApply::WhileShownEnabled;
        division.flagRank = 3;
        division.saved = Saved::ByState;
        return division;
    }(),
    FrequencyList(2, 4, 1183, 1138, 1142),
    FrequencyList(3, 40, 1209, 1331, 1335),
};

CClockPage::CClockPage(CPageOwner* pOwner)
    : CClockPageBase(kPolicy, kControls, kListDefaults, pOwner)
{
}

void CClockPage::OnRadiobox1Clicked()
{
    if (!ApplySourceOption())
        return;
    ComboboxSelChange(2);
    ComboboxSelChange(3);
}

void CClockPage::ApplyRegisterSetting(int k, int g)
{
    const int row = OwnGroupOptionRow(k, g, {1});
    if (row < 0)
        return;
    std::string name = StoreCell(row, 4 + k, 10 + k);
    if (const std::string second = StoreCell(row, 7 + k, 13 + k); !second.empty())
        name = second;
    RefreshParameterList(name);
    StoreCell(row, 21 + k, -1);
}

BOOL CClockPage::IsOptionSelected(const std::string& key, int n)
{
    if (!EqualsNoCase(key, "Combobox_2"))
        return CClockPageBase::IsOptionSelected(key, n);
    const auto* list = dynamic_cast<const CComboBox*>(GetDlgItem(1086));
    const int row = m_dbTable.FindRow(kFrequencyRow, 1, m_dbTable.GetRowCount() - 1);
    if (!list || row < 0 || list->GetCurSel() < 0 || n < 1)
        return FALSE;
    const std::string& cell = m_dbTable.Get(row, n);
    return !cell.empty() && EqualsNoCase(cell, list->GetLBText(list->GetCurSel()));
}
