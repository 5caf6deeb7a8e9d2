#include "pages/system/ClockPage.h"

#include "platform/ComboBox.h"
#include "platform/Text.h"

namespace {

// Dialog units; every text comes from the database. The sources and their two-way choice
// on the left, the division and the two frequencies on the right.
const DialogTemplate kTemplate138 = {
    138,
    "",
    318,
    176,
    DialogStyle::Child,
    0,
    {
        {1152, ControlKind::GroupBox, kGroupStart, "", 6, 4, 150, 50},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 14, 16, 138, 10},
        {1009, ControlKind::RadioButton, kAutoCheck, "", 14, 28, 138, 10},
        {1016, ControlKind::RadioButton, kAutoCheck, "", 14, 40, 138, 10},
        {1153, ControlKind::GroupBox, kGroupStart, "", 6, 58, 150, 38},
        {1062, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 14, 70, 138, 10},
        {1064, ControlKind::RadioButton, kAutoCheck, "", 14, 82, 138, 10},
        {1168, ControlKind::GroupBox, kGroupStart, "", 6, 100, 150, 32},
        {1080, ControlKind::ComboBox, kTabStop, "", 14, 112, 134, 80},
        {1183, ControlKind::GroupBox, kGroupStart, "", 162, 4, 150, 32},
        {1138, ControlKind::Static, 0, "", 170, 18, 58, 8},
        {1086, ControlKind::ComboBox, kTabStop, "", 230, 16, 48, 80},
        {1142, ControlKind::Static, 0, "", 282, 18, 26, 8},
        {1209, ControlKind::GroupBox, kGroupStart, "", 162, 40, 150, 32},
        {1331, ControlKind::Static, 0, "", 170, 54, 58, 8},
        {1208, ControlKind::ComboBox, kTabStop, "", 230, 52, 48, 80},
        {1335, ControlKind::Static, 0, "", 282, 54, 26, 8},
    }};

// The dependents mask of a source option: the two-way choice, then the three lists.
constexpr int kMaskDependents[] = {1062, 1064, 1080, 1086, 1208};
// A '0' returns the division list to the default of the division row; the frequency
// lists go back to their first item.
constexpr ClockListDefault kListDefaults[] = {{1080, "CPU Clock Division", 18}};
constexpr ClockPageTables kClockTables = {
    .maskDependents = kMaskDependents,
    .listDefaults = kListDefaults,
};

// The rules read the frequency list in the row of this caption.
constexpr const char* kFrequencyRow = "Clock Frequency";

} // namespace

// In the order the start flags look for a row's caption.
const PageControl CClockPage::kControls[] = {
    {.kind = PageControlKind::RadioGroup,
     .number = 1,
     .frameId = 1152,
     .ids = {1008, 1009, 1016},
     .registerColumn = 4,
     .commentColumn = 10,
     .enableColumn = 16,
     .showColumn = 17,
     .maskColumn = 18,
     .tooltip = 0,
     .activeEntry = 0,
     .activeCount = 2,
     .handler = PageHandlerOf(&CClockPage::OnRadiobox1Clicked)},
    {.kind = PageControlKind::RadioGroup,
     .number = 2,
     .frameId = 1153,
     .ids = {1062, 1064},
     .defaultOption = 1,
     .registerColumn = 3,
     .commentColumn = 5,
     .enableColumn = 7,
     .showColumn = 8,
     .tooltip = 1,
     .activeEntry = 2,
     .handler = PageHandlerOf(&CClockPage::OnRadiobox2Clicked)},
    {.kind = PageControlKind::List,
     .number = 3,
     .frameId = 1209,
     .ids = {1208},
     .extraIds = {1331, 1335},
     .registerColumn = 5,
     .commentColumn = 10,
     .enableColumn = 18,
     .showColumn = 19,
     .firstItemColumn = 3,
     .tooltip = 4,
     .handler = PageHandlerOf(&CClockPage::OnCombobox3SelChange)},
    {.kind = PageControlKind::List,
     .number = 2,
     .frameId = 1183,
     .ids = {1086},
     .extraIds = {1138, 1142},
     .registerColumn = 5,
     .commentColumn = 10,
     .enableColumn = 18,
     .showColumn = 19,
     .firstItemColumn = 3,
     .tooltip = 3,
     .handler = PageHandlerOf(&CClockPage::OnCombobox2SelChange)},
    {.kind = PageControlKind::List,
     .number = 1,
     .frameId = 1168,
     .ids = {1080},
     .registerColumn = 5,
     .commentColumn = 10,
     .enableColumn = 16,
     .showColumn = 17,
     .tooltip = 2,
     .activeEntry = 3,
     .handler = PageHandlerOf(&CClockPage::OnCombobox1SelChange)},
};

const SettingField CClockPage::kSettings[] = {
    {SettingKind::Check, 1008},
    {SettingKind::Check, 1009},
    {SettingKind::Check, 1016, PageHandlerOf(&CClockPage::OnRadiobox1Clicked)},
    {SettingKind::Check, 1062},
    {SettingKind::Check, 1064, PageHandlerOf(&CClockPage::OnRadiobox2Clicked)},
    {SettingKind::Selection, 1080, PageHandlerOf(&CClockPage::OnCombobox1SelChange)},
    {SettingKind::Selection, 1086, PageHandlerOf(&CClockPage::OnCombobox2SelChange)},
    {SettingKind::Selection, 1208, PageHandlerOf(&CClockPage::OnCombobox3SelChange)},
};

BEGIN_MESSAGE_MAP(CClockPage, CClockPageBase)
ON_BN_CLICKED(1008, &CClockPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1009, &CClockPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1016, &CClockPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1062, &CClockPage::OnRadiobox2Clicked)
ON_BN_CLICKED(1064, &CClockPage::OnRadiobox2Clicked)
ON_CBN_SELCHANGE(1080, &CClockPage::OnCombobox1SelChange)
ON_CBN_SELCHANGE(1086, &CClockPage::OnCombobox2SelChange)
ON_CBN_SELCHANGE(1208, &CClockPage::OnCombobox3SelChange)
ON_CBN_CLOSEUP(1080, &CClockPage::EmptyHandler)
ON_CBN_CLOSEUP(1086, &CClockPage::EmptyHandler)
ON_CBN_CLOSEUP(1208, &CClockPage::EmptyHandler)
END_MESSAGE_MAP()

CClockPage::CClockPage(CPageOwner* pOwner)
    : CClockPageBase(kPolicy, kTemplate138, {kControls, kSettings, kMaskDependents, {}},
                     kClockTables, pOwner)
{
}

void CClockPage::OnRadiobox1Clicked()
{
    if (!ApplySourceOption())
        return;
    OnCombobox2SelChange();
    OnCombobox3SelChange();
}

void CClockPage::OnRadiobox2Clicked()
{
    PairClicked(2);
}

void CClockPage::OnCombobox1SelChange()
{
    ListSelChange(1);
}

void CClockPage::OnCombobox2SelChange()
{
    ListSelChange(2);
}

void CClockPage::OnCombobox3SelChange()
{
    ListSelChange(3);
}

void CClockPage::ApplyRegisterSetting(int k, int g)
{
    if (g != 1) {
        CClockPageBase::ApplyRegisterSetting(k, g);
        return;
    }
    const int row = FindControlRow(kControls[0], 0);
    if (row < 0 || k < 0)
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
