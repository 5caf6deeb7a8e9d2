#include "pages/system/Clock2Page.h"

#include "app/Helpers.h"
#include "platform/ComboBox.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr int kList5 = 1321;
constexpr int kPllSource = 1020;

// Dialog units; every text comes from the database. The sources and the two two-way
// choices on the left with the PLL list below them, the frequencies and the divisions
// on the right.
const DialogTemplate kTemplate204 = {
    204,
    "",
    318,
    176,
    DialogStyle::Child,
    0,
    {
        {1152, ControlKind::GroupBox, kGroupStart, "", 6, 4, 150, 60},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 14, 15, 138, 10},
        {1009, ControlKind::RadioButton, kAutoCheck, "", 14, 27, 138, 10},
        {1016, ControlKind::RadioButton, kAutoCheck, "", 14, 39, 138, 10},
        {1020, ControlKind::RadioButton, kAutoCheck, "", 14, 51, 138, 10},
        {1153, ControlKind::GroupBox, kGroupStart, "", 6, 67, 150, 34},
        {1062, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 14, 78, 138, 10},
        {1064, ControlKind::RadioButton, kAutoCheck, "", 14, 89, 138, 10},
        {1154, ControlKind::GroupBox, kGroupStart, "", 6, 104, 150, 34},
        {1068, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 14, 115, 138, 10},
        {1070, ControlKind::RadioButton, kAutoCheck, "", 14, 126, 138, 10},
        {1338, ControlKind::Static, 0, "", 8, 152, 74, 8},
        {1319, ControlKind::ComboBox, kTabStop, "", 84, 150, 72, 80},
        {1183, ControlKind::GroupBox, kGroupStart, "", 162, 4, 150, 30},
        {1138, ControlKind::Static, 0, "", 170, 17, 58, 8},
        {1086, ControlKind::ComboBox, kTabStop, "", 230, 15, 48, 80},
        {1142, ControlKind::Static, 0, "", 282, 17, 26, 8},
        {1209, ControlKind::GroupBox, kGroupStart, "", 162, 37, 150, 30},
        {1331, ControlKind::Static, 0, "", 170, 50, 58, 8},
        {1208, ControlKind::ComboBox, kTabStop, "", 230, 48, 48, 80},
        {1335, ControlKind::Static, 0, "", 282, 50, 26, 8},
        {1168, ControlKind::GroupBox, kGroupStart, "", 162, 70, 150, 30},
        {1080, ControlKind::ComboBox, kTabStop, "", 170, 82, 134, 80},
        {1322, ControlKind::GroupBox, kGroupStart, "", 162, 104, 150, 30},
        {kList5, ControlKind::ComboBox, kTabStop, "", 170, 116, 134, 80},
        {1158, ControlKind::GroupBox, kGroupStart, "", 162, 138, 150, 30},
        {1231, ControlKind::ComboBox, kTabStop, "", 170, 150, 134, 80},
    }};

// The dependents mask of a source option: the two two-way choices, then the six lists.
constexpr int kMaskDependents[] = {1062, 1064, 1068, 1070, 1080, 1086, 1208, 1319, kList5, 1231};
// A '0' returns each list to the default item of its own row.
constexpr ClockListDefault kListDefaults[] = {
    {1080, nullptr, 18}, {1086, nullptr, 17},   {1208, nullptr, 17},
    {1319, nullptr, 35}, {kList5, nullptr, 21}, {1231, nullptr, 18},
};
constexpr ClockPageTables kClockTables = {
    .maskDependents = kMaskDependents,
    .listDefaults = kListDefaults,
    .maskOneMovesPair = true,
    .sourceFrameFollowsShow = false,
};

// Columns of the rows that the list handlers read, from the selected item's column c.
constexpr int kList2Register = 6;      // 1086: register c+6, comment c+12
constexpr int kList2Comment = 12;      //
constexpr int kList2Offer = 16;        // the offer of list 1321 for the item
constexpr int kList2OfferDefault = 22; // and its default
constexpr int kList5Default = 21;      // the "Combobox_5" row's default and offer
constexpr int kList5Offer = 22;

} // namespace

const PageControl CClock2Page::kControls[] = {
    {.kind = PageControlKind::RadioGroup,
     .number = 1,
     .frameId = 1152,
     .ids = {1008, 1009, 1016, kPllSource},
     .registerColumn = 5,
     .commentColumn = 13,
     .enableColumn = 21,
     .showColumn = 22,
     .maskColumn = 23,
     .tooltip = 0,
     .activeEntry = 0,
     .activeCount = 2,
     .handler = PageHandlerOf(&CClock2Page::OnRadiobox1Clicked)},
    {.kind = PageControlKind::RadioGroup,
     .number = 2,
     .frameId = 1153,
     .ids = {1062, 1064},
     .registerColumn = 3,
     .commentColumn = 5,
     .enableColumn = 7,
     .showColumn = 8,
     .tooltip = 1,
     .activeEntry = 2,
     .handler = PageHandlerOf(&CClock2Page::OnRadiobox2Clicked)},
    {.kind = PageControlKind::RadioGroup,
     .number = 3,
     .frameId = 1154,
     .ids = {1068, 1070},
     .registerColumn = 3,
     .commentColumn = 5,
     .enableColumn = 7,
     .showColumn = 8,
     .tooltip = 2,
     .activeEntry = 3,
     .handler = PageHandlerOf(&CClock2Page::OnRadiobox3Clicked)},
    {.kind = PageControlKind::List,
     .number = 1,
     .frameId = 1168,
     .ids = {1080},
     .registerColumn = 5,
     .commentColumn = 10,
     .enableColumn = 16,
     .showColumn = 17,
     .tooltip = 3,
     .activeEntry = 4,
     .handler = PageHandlerOf(&CClock2Page::OnCombobox1SelChange)},
    {.kind = PageControlKind::List,
     .number = 2,
     .frameId = 1183,
     .ids = {1086},
     .extraIds = {1138, 1142},
     .registerColumn = kList2Register,
     .commentColumn = kList2Comment,
     .enableColumn = 15,
     .showColumn = 16,
     .firstItemColumn = 3,
     .tooltip = 4,
     .handler = PageHandlerOf(&CClock2Page::OnCombobox2SelChange)},
    {.kind = PageControlKind::List,
     .number = 3,
     .frameId = 1209,
     .ids = {1208},
     .extraIds = {1331, 1335},
     .registerColumn = 3,
     .commentColumn = 9,
     .enableColumn = 15,
     .showColumn = 16,
     .firstItemColumn = 3,
     .tooltip = 5,
     .activeEntry = 5,
     .handler = PageHandlerOf(&CClock2Page::OnCombobox3SelChange)},
    {.kind = PageControlKind::List,
     .number = 4,
     .frameId = 1338,
     .ids = {1319},
     .registerColumn = 8,
     .commentColumn = 24,
     .enableColumn = 33,
     .showColumn = 34,
     .tooltip = 6,
     .activeEntry = 6,
     .handler = PageHandlerOf(&CClock2Page::OnCombobox4SelChange)},
    {.kind = PageControlKind::List,
     .number = 5,
     .frameId = 1322,
     .ids = {kList5},
     .registerColumn = 3,
     .commentColumn = 12,
     .enableColumn = 19,
     .showColumn = 20,
     .tooltip = 7,
     .activeEntry = 7,
     .activeCount = 2,
     .handler = PageHandlerOf(&CClock2Page::OnCombobox5SelChange)},
    {.kind = PageControlKind::List,
     .number = 6,
     .frameId = 1158,
     .ids = {1231},
     .registerColumn = 5,
     .commentColumn = 10,
     .enableColumn = 16,
     .showColumn = 17,
     .tooltip = 8,
     .activeEntry = 9,
     .handler = PageHandlerOf(&CClock2Page::OnCombobox6SelChange)},
};

const SettingField CClock2Page::kSettings[] = {
    {SettingKind::Check, 1008},
    {SettingKind::Check, 1009},
    {SettingKind::Check, 1016},
    {SettingKind::Check, kPllSource, PageHandlerOf(&CClock2Page::OnRadiobox1Clicked)},
    {SettingKind::Check, 1062},
    {SettingKind::Check, 1064, PageHandlerOf(&CClock2Page::OnRadiobox2Clicked)},
    {SettingKind::Check, 1068},
    {SettingKind::Check, 1070, PageHandlerOf(&CClock2Page::OnRadiobox3Clicked)},
    {SettingKind::Selection, 1080, PageHandlerOf(&CClock2Page::OnCombobox1SelChange)},
    {SettingKind::Selection, 1086, PageHandlerOf(&CClock2Page::OnCombobox2SelChange)},
    {SettingKind::Selection, 1208, PageHandlerOf(&CClock2Page::OnCombobox3SelChange)},
    {SettingKind::Selection, 1319, PageHandlerOf(&CClock2Page::OnCombobox4SelChange)},
    {SettingKind::Selection, kList5, PageHandlerOf(&CClock2Page::OnCombobox5SelChange)},
    {SettingKind::Selection, 1231, PageHandlerOf(&CClock2Page::OnCombobox6SelChange)},
};

BEGIN_MESSAGE_MAP(CClock2Page, CClockPageBase)
ON_BN_CLICKED(1008, &CClock2Page::OnRadiobox1Clicked)
ON_BN_CLICKED(1009, &CClock2Page::OnRadiobox1Clicked)
ON_BN_CLICKED(1016, &CClock2Page::OnRadiobox1Clicked)
ON_BN_CLICKED(kPllSource, &CClock2Page::OnRadiobox1Clicked)
ON_BN_CLICKED(1062, &CClock2Page::OnRadiobox2Clicked)
ON_BN_CLICKED(1064, &CClock2Page::OnRadiobox2Clicked)
ON_BN_CLICKED(1068, &CClock2Page::OnRadiobox3Clicked)
ON_BN_CLICKED(1070, &CClock2Page::OnRadiobox3Clicked)
ON_CBN_SELCHANGE(1080, &CClock2Page::OnCombobox1SelChange)
ON_CBN_SELCHANGE(1086, &CClock2Page::OnCombobox2SelChange)
ON_CBN_SELCHANGE(1208, &CClock2Page::OnCombobox3SelChange)
ON_CBN_SELCHANGE(1319, &CClock2Page::OnCombobox4SelChange)
ON_CBN_SELCHANGE(kList5, &CClock2Page::OnCombobox5SelChange)
ON_CBN_SELCHANGE(1231, &CClock2Page::OnCombobox6SelChange)
ON_CBN_CLOSEUP(1080, &CClock2Page::EmptyHandler)
ON_CBN_CLOSEUP(1086, &CClock2Page::EmptyHandler)
ON_CBN_CLOSEUP(1208, &CClock2Page::EmptyHandler)
ON_CBN_CLOSEUP(1319, &CClock2Page::EmptyHandler)
ON_CBN_CLOSEUP(kList5, &CClock2Page::EmptyHandler)
ON_CBN_CLOSEUP(1231, &CClock2Page::EmptyHandler)
END_MESSAGE_MAP()

CClock2Page::CClock2Page(CPageOwner* pOwner)
    : CClockPageBase(kPolicy, kTemplate204, {kControls, kSettings, kMaskDependents, {}},
                     kClockTables, pOwner)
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

void CClock2Page::OnRadiobox2Clicked()
{
    PairClicked(2);
}

void CClock2Page::OnRadiobox3Clicked()
{
    PairClicked(3);
}

void CClock2Page::ApplyRegisterSetting(int k, int g)
{
    if (g != 1) {
        CClockPageBase::ApplyRegisterSetting(k, g);
        return;
    }
    const int row = FindControlRow(kControls[0], 0);
    if (row < 0 || k < 0)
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

void CClock2Page::OnCombobox1SelChange()
{
    ListSelChange(1);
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

void CClock2Page::OnCombobox6SelChange()
{
    ListSelChange(6);
}

void CClock2Page::RefillCombobox5(std::string mask, std::string defaultIndex)
{
    if (!mask.empty())
        FillCombobox5(mask, defaultIndex.empty() ? 0 : std::atoi(defaultIndex.c_str()), false);
    OnCombobox5SelChange();
}

void CClock2Page::FillCombobox5(const std::string& mask, int selection, bool stopAtEmpty)
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kList5));
    if (!combo)
        return;
    combo->ResetContent();
    for (std::size_t i = 0; i < m_combobox5Items.size(); ++i) {
        if (m_combobox5Items[i].empty() && stopAtEmpty)
            break;
        if (!m_combobox5Items[i].empty() && i < mask.size() && mask[i] == '1')
            combo->AddString(m_combobox5Items[i]);
    }
    combo->SetCurSel(selection);
}
