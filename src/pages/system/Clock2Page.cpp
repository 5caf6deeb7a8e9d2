#include "pages/system/Clock2Page.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/frame/SettingsLine.h"
#include "pages/frame/ValueRules.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kList5 = 1321;
constexpr int kPllSource = 1020;

// A '0' returns each list to the default item of its own row.
constexpr ClockListDefault kListDefaults[] = {
    {1080, nullptr, 18}, {1086, nullptr, 17},   {1208, nullptr, 17},
    {1319, nullptr, 35}, {kList5, nullptr, 21}, {1231, nullptr, 18},
};

// Columns of the rows that the list handlers read, from the selected item's column c.
constexpr int kList2Register = 6;      // 1086: register c+6, comment c+12
constexpr int kList2Comment = 12;      //
constexpr int kList2Offer = 16;        // the offer of list 1321 for the item
constexpr int kList2OfferDefault = 22; // and its default
constexpr int kList5Default = 21;      // the "Combobox_5" row's default and offer
constexpr int kList5Offer = 22;

// A two-way choice: a '0' or '1' of a source option's mask moves it to its second radio.
constexpr PageControl Pair(int n, int y, int tooltip, int maskAt)
{
    PageControl pair = Radiobox(n, {6, y, 150, 34}, {14, y + 11, 138, 10}, 11);
    pair.registerColumn = 3;
    pair.commentColumn = 5;
    pair.enableColumn = 7;
    pair.showColumn = 8;
    pair.tooltip = tooltip;
    pair.activeEntry = tooltip + 1;
    pair.maskAt[kEnableMask] = maskAt;
    pair.maskOption = 1;
    pair.apply = RadioApply::WhileShownEnabled;
    pair.saved = Saved::ByState;
    return pair;
}

// List n: its columns, its place in the sources' dependents mask (the two pairs, then
// the six lists by number) and in the settings line (by number).
constexpr PageControl List(int n, PageRect place, int frameId, PageRect frame, int registerColumn,
                           int commentColumn, int enableColumn, int tooltip, int activeEntry,
                           PageHandler handler = nullptr)
{
    PageControl list = Combobox(n, place, frameId, frame);
    list.registerColumn = registerColumn;
    list.commentColumn = commentColumn;
    list.enableColumn = enableColumn;
    list.showColumn = enableColumn + 1;
    list.tooltip = tooltip;
    list.activeEntry = activeEntry;
    list.maskAt[kEnableMask] = 3 + n;
    list.apply = RadioApply::WhileShownEnabled;
    list.flagRank = n;
    list.saved = Saved::ByState;
    list.saveRank = n;
    list.handler = handler;
    return list;
}

// A frequency list: its label before it and its unit after it, item texts from column 3.
constexpr PageControl FrequencyList(PageControl list, int label, int unit)
{
    const PageRect& frame = list.frame;
    list.extraIds = {label, unit};
    list.extraRects = {PageRect{170, frame.y + 13, 58, 8}, PageRect{282, frame.y + 13, 26, 8}};
    list.extrasBefore = 1;
    list.firstItemColumn = 3;
    return list;
}

} // namespace

// Dialog units; every text comes from the database. The sources and the two two-way
// choices on the left with the PLL list below them, the frequencies and the divisions
// on the right.
const PageControl CClock2Page::kControls[] = {
    [] {
        PageControl sources =
            Radiobox(1, {6, 4, 150, 60}, {14, 15, 138, 10}, 12, {1016, kPllSource});
        sources.registerColumn = 5;
        sources.commentColumn = 13;
        sources.enableColumn = 21;
        sources.showColumn = 22;
        sources.maskColumn = 23;
        sources.tooltip = 0;
        sources.activeEntry = 0;
        sources.activeCount = 2;
        sources.frameFollowsShow = false;
        sources.saved = Saved::ByState;
        sources.handler = PageHandlerOf(&CClock2Page::OnRadiobox1Clicked);
        return sources;
    }(),
    Pair(2, 67, 1, 0),
    Pair(3, 104, 2, 2),
    [] {
        PageControl list = List(4, {84, 150, 72, 80}, 1338, {8, 152, 74, 8}, 8, 24, 33, 6, 6,
                                PageHandlerOf(&CClock2Page::OnCombobox4SelChange));
        list.frameKind = ControlKind::Static;
        return list;
    }(),
    FrequencyList(List(2, {230, 15, 48, 80}, 1183, {162, 4, 150, 30}, kList2Register, kList2Comment,
                       15, 4, -1, PageHandlerOf(&CClock2Page::OnCombobox2SelChange)),
                  1138, 1142),
    FrequencyList(List(3, {230, 48, 48, 80}, 1209, {162, 37, 150, 30}, 3, 9, 15, 5, 5,
                       PageHandlerOf(&CClock2Page::OnCombobox3SelChange)),
                  1331, 1335),
    List(1, {170, 82, 134, 80}, kCombobox1Frame, {162, 70, 150, 30}, 5, 10, 16, 3, 4),
    [] {
        PageControl list = List(5, {170, 116, 134, 80}, 1322, {162, 104, 150, 30}, 3, 12, 19, 7, 7,
                                PageHandlerOf(&CClock2Page::OnCombobox5SelChange));
        list.activeCount = 2;
        return list;
    }(),
    List(6, {170, 150, 134, 80}, 1158, {162, 138, 150, 30}, 5, 10, 16, 8, 9),
};

CClock2Page::CClock2Page(CPageOwner* pOwner)
    : CClockPageBase(kPolicy, kControls, kListDefaults, pOwner)
{
}

void CClock2Page::ClearPageData()
{
    CClockPageBase::ClearPageData();
    m_combobox5Items.fill(std::string());
}

void CClock2Page::OnRadiobox1Clicked()
{
    ApplySourceOption();
}

void CClock2Page::ApplyRegisterSetting(int k, int g)
{
    const int row = OwnGroupOptionRow(k, g, {1});
    if (row < 0)
        return;
    for (const auto& [registerColumn, commentColumn] : {std::pair{5, 13}, std::pair{9, 17}})
        if (const std::string name = StoreCell(row, registerColumn + k, commentColumn + k);
            !name.empty())
            RefreshParameterList(name);
    StoreCell(row, 27 + k, -1);
}

bool CClock2Page::FindSelectedCell(int n, int& row, int& column) const
{
    const PageControl* list = FindControl(PageControlKind::List, n);
    if (!list)
        return false;
    row = FindControlRow(*list);
    column = ItemColumnOf(*list);
    return row >= 0 && column > 0;
}

void CClock2Page::OnCombobox2SelChange()
{
    int row = 0;
    int c = 0;
    if (!IsShownAndEnabled(1086) || !FindSelectedCell(2, row, c))
        return;
    const std::string name = StoreCell(row, c + kList2Register, c + kList2Comment);
    if (!name.empty())
        RefreshParameterList(name);
    if (IsDlgButtonChecked(kPllSource) == BST_CHECKED)
        RefillCombobox5(m_dbTable.Get(row, c + kList2Offer),
                        m_dbTable.Get(row, c + kList2OfferDefault));
    if (m_pParent)
        m_pParent->SetCurrentText(GetKeyPart(m_dbTable.Get(row, c + kList2Register)));
}

void CClock2Page::OnCombobox3SelChange()
{
    int row = 0;
    int c = 0;
    if (!IsShownAndEnabled(1208) || !FindSelectedCell(3, row, c) ||
        m_dbTable.Get(row, c + 3).empty())
        return;
    if (const std::string name = StoreCell(row, c + 3, c + 9); !name.empty())
        RefreshParameterList(name);
    StoreCell(row, c + 6, c + 9);
}

void CClock2Page::OnCombobox4SelChange()
{
    int row = 0;
    int c = 0;
    if (!IsShownAndEnabled(1319) || !FindSelectedCell(4, row, c))
        return;
    if (const std::string name = StoreCell(row, c + 8, c + 24); !name.empty())
        RefreshParameterList(name);
    StoreCell(row, c + 16, -1);
}

void CClock2Page::OnCombobox5SelChange()
{
    const PageControl* list = FindControl(PageControlKind::List, 5);
    if (!list)
        return;
    if (!IsShownAndEnabled(kList5)) {
        // Hidden or disabled, the list offers every item of its row again.
        const int row = FindControlRow(*list);
        if (row >= 0)
            FillCombobox5(m_dbTable.Get(row, kList5Offer),
                          std::atoi(m_dbTable.Get(row, kList5Default).c_str()), true);
        return;
    }
    int row = 0;
    int c = 0;
    if (!FindSelectedCell(5, row, c))
        return;
    if (const std::string name = StoreCell(row, c + 3, c + 12); !name.empty())
        RefreshParameterList(name);
    StoreCell(row, c + 6, c + 15);
    StoreCell(row, c + 9, -1);
}

void CClock2Page::RefillCombobox5(std::string mask, std::string defaultIndex)
{
    if (!mask.empty()) {
        FillCombobox5(mask, defaultIndex.empty() ? 0 : std::atoi(defaultIndex.c_str()), false);
        // A default past the items offered (an empty item of the row is never offered) would
        // leave the list without a choice while the statements of the item chosen before
        // stay in force, and a reload would drop them: the first item is chosen then.
        auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kList5));
        if (combo && combo->GetCurSel() < 0 && combo->GetCount() > 0)
            combo->SetCurSel(0);
    }
    OnCombobox5SelChange();
}

void CClock2Page::FillCombobox5(const std::string& mask, int selection, bool stopAtEmpty)
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kList5));
    if (!combo)
        return;
    combo->ResetContent();
    for (const std::string& text : MaskedItems(m_combobox5Items, mask, SIZE_MAX,
                                               stopAtEmpty ? EmptyItems::End : EmptyItems::Skip))
        combo->AddString(text);
    combo->SetCurSel(selection);
}

namespace {

// The slot texts other pages read the clock from, in the order the line keeps them.
constexpr const char* kReadClockNames[] = {"clk", "oscdiv", "PLL"};
// A name without a slot.
constexpr const char* kNoValue = "?";

} // namespace

int CClock2Page::ReadClockSlot(const std::string& name) const
{
    // Readers take the first slot that begins with the name.
    const auto slot =
        std::find_if(m_paramLines.begin(), m_paramLines.end(),
                     [&name](const std::string& line) { return StartsWithNoCase(line, name); });
    return slot == m_paramLines.end() ? -1 : static_cast<int>(slot - m_paramLines.begin());
}

void CClock2Page::SaveSettingsLine(std::string& text)
{
    CPeripheralPage::SaveSettingsLine(text);
    std::vector<std::string> kept;
    for (const char* name : kReadClockNames) {
        const std::optional<std::string> value = FindLineValue(m_paramLines, name);
        kept.push_back(value && !value->empty() ? SettingsFieldText(*value)
                                                : std::string(kNoValue));
    }
    AppendKeptSettingsFields(text, GetPolicy().lineEnd, kept);
}

void CClock2Page::RestoreSettingsLine(std::string text, int instance)
{
    const std::vector<std::string> values =
        KeptSettingsFields(text, GetSettingsTag(instance), TagOccurrence::Last,
                           SettingFields().size(), std::size(kReadClockNames));
    CPeripheralPage::RestoreSettingsLine(std::move(text), instance);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int slot = ReadClockSlot(kReadClockNames[i]);
        if (slot < 0 || values[i] == kNoValue)
            continue;
        std::string& line = m_paramLines[static_cast<std::size_t>(slot)];
        line = GetKeyPart(line) + "=" + values[i];
    }
}
