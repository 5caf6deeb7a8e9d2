#include "pages/system/InterruptPage.h"

#include "app/Helpers.h"
#include "ui/main/FamilyFlags.h"

#include <cstdint>
#include <cstdio>
#include <utility>

namespace {

// Dialog units; every text comes from the database.
const DialogTemplate kTemplate139 = {
    139,
    "",
    306,
    150,
    DialogStyle::Child,
    0,
    {
        {1152, ControlKind::GroupBox, kGroupStart, "", 4, 2, 96, 34},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 10, 13, 86, 9},
        {1009, ControlKind::RadioButton, kAutoCheck, "", 10, 24, 86, 9},
        {1153, ControlKind::GroupBox, kGroupStart, "", 4, 38, 96, 34},
        {1062, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 10, 49, 86, 9},
        {1064, ControlKind::RadioButton, kAutoCheck, "", 10, 60, 86, 9},
        {1154, ControlKind::GroupBox, kGroupStart, "", 104, 2, 96, 58},
        {1068, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 110, 13, 86, 9},
        {1070, ControlKind::RadioButton, kAutoCheck, "", 110, 24, 86, 9},
        {1075, ControlKind::RadioButton, kAutoCheck, "", 110, 35, 86, 9},
        {1088, ControlKind::RadioButton, kAutoCheck, "", 110, 46, 86, 9},
        {1151, ControlKind::GroupBox, kGroupStart, "", 204, 2, 98, 100},
        {1076, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 210, 13, 88, 9},
        {1077, ControlKind::RadioButton, kAutoCheck, "", 210, 24, 88, 9},
        {1090, ControlKind::RadioButton, kAutoCheck, "", 210, 35, 88, 9},
        {1093, ControlKind::RadioButton, kAutoCheck, "", 210, 46, 88, 9},
        {1104, ControlKind::RadioButton, kAutoCheck, "", 210, 57, 88, 9},
        {1106, ControlKind::RadioButton, kAutoCheck, "", 210, 68, 88, 9},
        {1108, ControlKind::RadioButton, kAutoCheck, "", 210, 79, 88, 9},
        {1110, ControlKind::RadioButton, kAutoCheck, "", 210, 90, 88, 9},
        {1155, ControlKind::GroupBox, kGroupStart, "", 4, 74, 96, 34},
        {1081, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 10, 85, 86, 9},
        {1083, ControlKind::RadioButton, kAutoCheck, "", 10, 96, 86, 9},
        {1168, ControlKind::GroupBox, kGroupStart, "", 104, 62, 96, 30},
        {1080, ControlKind::ComboBox, kTabStop, "", 110, 73, 84, 80},
        {1099, ControlKind::Static, 0, "", 104, 96, 96, 24},
    }};

// The radios of "Radiobox_5", whose bit goes back onto the byte that group 4 writes.
constexpr int kGroup5First = 1081;
constexpr int kGroup5Second = 1083;

} // namespace

const PageControl CInterruptPage::kControls[] = {
    {.kind = PageControlKind::RadioGroup,
     .number = 1,
     .frameId = 1152,
     .ids = {1008, 1009},
     .registerColumn = 3,
     .commentColumn = 5,
     .enableColumn = 7,
     .tooltip = 0,
     .handler = PageHandlerOf(&CInterruptPage::OnRadiobox1Clicked)},
    {.kind = PageControlKind::RadioGroup,
     .number = 2,
     .frameId = 1153,
     .ids = {1062, 1064},
     .registerColumn = 3,
     .commentColumn = 5,
     .enableColumn = 7,
     .tooltip = 1,
     .handler = PageHandlerOf(&CInterruptPage::OnRadiobox2Clicked)},
    {.kind = PageControlKind::RadioGroup,
     .number = 3,
     .frameId = 1154,
     .ids = {1068, 1070, 1075, 1088},
     .registerColumn = 5,
     .commentColumn = 9,
     .enableColumn = 13,
     .tooltip = 2,
     .handler = PageHandlerOf(&CInterruptPage::OnRadiobox3Clicked)},
    {.kind = PageControlKind::RadioGroup,
     .number = 4,
     .frameId = 1151,
     .ids = {1076, 1077, 1090, 1093, 1104, 1106, 1108, 1110},
     .registerColumn = 9,
     .commentColumn = 17,
     .enableColumn = 25,
     .tooltip = 3,
     .handler = PageHandlerOf(&CInterruptPage::OnRadiobox4Clicked)},
    {.kind = PageControlKind::RadioGroup,
     .number = 5,
     .frameId = 1155,
     .ids = {kGroup5First, kGroup5Second},
     .registerColumn = 3,
     .commentColumn = 5,
     .enableColumn = 7,
     .tooltip = 4,
     .handler = PageHandlerOf(&CInterruptPage::OnRadiobox5Clicked)},
    // The code rules know the radio groups only.
    {.kind = PageControlKind::List,
     .number = 1,
     .frameId = 1168,
     .ids = {1080},
     .registerColumn = 5,
     .commentColumn = 10,
     .enableColumn = 16,
     .tooltip = 5,
     .inRules = false,
     .handler = PageHandlerOf(&CInterruptPage::OnCombobox1SelChange)},
    {.kind = PageControlKind::Label, .number = 1, .ids = {1099}, .inRules = false},
};

const SettingField CInterruptPage::kSettings[] = {
    {SettingKind::Check, 1008},
    {SettingKind::Check, 1009, PageHandlerOf(&CInterruptPage::OnRadiobox1Clicked)},
    {SettingKind::Check, 1062},
    {SettingKind::Check, 1064, PageHandlerOf(&CInterruptPage::OnRadiobox2Clicked)},
    {SettingKind::Check, 1068},
    {SettingKind::Check, 1070},
    {SettingKind::Check, 1075},
    {SettingKind::Check, 1088, PageHandlerOf(&CInterruptPage::OnRadiobox3Clicked)},
    {SettingKind::Check, 1076},
    {SettingKind::Check, 1077},
    {SettingKind::Check, 1090},
    {SettingKind::Check, 1093},
    {SettingKind::Check, 1104},
    {SettingKind::Check, 1106},
    {SettingKind::Check, 1108},
    {SettingKind::Check, 1110, PageHandlerOf(&CInterruptPage::OnRadiobox4Clicked)},
    {SettingKind::Check, kGroup5First},
    {SettingKind::Check, kGroup5Second, PageHandlerOf(&CInterruptPage::OnRadiobox5Clicked)},
    {SettingKind::Selection, 1080, PageHandlerOf(&CInterruptPage::OnCombobox1SelChange)},
};

// The second family's pages have no "Radiobox_1" and "Radiobox_3" to keep.
const SettingField CInterruptPage::kSecondFamilySettings[] = {
    {SettingKind::Check, 1062},
    {SettingKind::Check, 1064, PageHandlerOf(&CInterruptPage::OnRadiobox2Clicked)},
    {SettingKind::Check, 1076},
    {SettingKind::Check, 1077},
    {SettingKind::Check, 1090},
    {SettingKind::Check, 1093},
    {SettingKind::Check, 1104},
    {SettingKind::Check, 1106},
    {SettingKind::Check, 1108},
    {SettingKind::Check, 1110, PageHandlerOf(&CInterruptPage::OnRadiobox4Clicked)},
    {SettingKind::Check, kGroup5First},
    {SettingKind::Check, kGroup5Second, PageHandlerOf(&CInterruptPage::OnRadiobox5Clicked)},
    {SettingKind::Selection, 1080, PageHandlerOf(&CInterruptPage::OnCombobox1SelChange)},
};

BEGIN_MESSAGE_MAP(CInterruptPage, CPeripheralPage)
ON_BN_CLICKED(1008, &CInterruptPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1009, &CInterruptPage::OnRadiobox1Clicked)
ON_BN_CLICKED(1062, &CInterruptPage::OnRadiobox2Clicked)
ON_BN_CLICKED(1064, &CInterruptPage::OnRadiobox2Clicked)
ON_BN_CLICKED(1068, &CInterruptPage::OnRadiobox3Clicked)
ON_BN_CLICKED(1070, &CInterruptPage::OnRadiobox3Clicked)
ON_BN_CLICKED(1075, &CInterruptPage::OnRadiobox3Clicked)
ON_BN_CLICKED(1088, &CInterruptPage::OnRadiobox3Clicked)
ON_BN_CLICKED(1076, &CInterruptPage::OnRadiobox4Clicked)
ON_BN_CLICKED(1077, &CInterruptPage::OnRadiobox4Clicked)
ON_BN_CLICKED(1090, &CInterruptPage::OnRadiobox4Clicked)
ON_BN_CLICKED(1093, &CInterruptPage::OnRadiobox4Clicked)
ON_BN_CLICKED(1104, &CInterruptPage::OnRadiobox4Clicked)
ON_BN_CLICKED(1106, &CInterruptPage::OnRadiobox4Clicked)
ON_BN_CLICKED(1108, &CInterruptPage::OnRadiobox4Clicked)
ON_BN_CLICKED(1110, &CInterruptPage::OnRadiobox4Clicked)
ON_BN_CLICKED(kGroup5First, &CInterruptPage::OnRadiobox5Clicked)
ON_BN_CLICKED(kGroup5Second, &CInterruptPage::OnRadiobox5Clicked)
ON_CBN_SELCHANGE(1080, &CInterruptPage::OnCombobox1SelChange)
ON_CBN_CLOSEUP(1080, &CInterruptPage::EmptyHandler)
END_MESSAGE_MAP()

CInterruptPage::CInterruptPage(CPageOwner* pOwner)
    : CPeripheralPage(kPolicy, kTemplate139, {kControls, kSettings, {}, {}}, pOwner)
{
}

BOOL CInterruptPage::OnInitDialog()
{
    m_group5Applied = 0;
    return CPeripheralPage::OnInitDialog();
}

void CInterruptPage::OnRadiobox1Clicked()
{
    RadioboxClicked(1);
}

void CInterruptPage::OnRadiobox2Clicked()
{
    UpdateRadiobox5Enable(2);
    RadioboxClicked(2);
}

void CInterruptPage::OnRadiobox3Clicked()
{
    RadioboxClicked(3);
}

void CInterruptPage::OnRadiobox4Clicked()
{
    RadioboxClicked(4);
    // Group 4 writes the whole byte; group 5's bit goes on top again. Its first option,
    // applied twice, leaves an exclusive-OR bit as it was.
    if (IsDlgButtonChecked(kGroup5First) == BST_CHECKED) {
        ApplyRegisterSetting(0, 5);
        ApplyRegisterSetting(0, 5);
    } else if (IsDlgButtonChecked(kGroup5Second) == BST_CHECKED) {
        ApplyRegisterSetting(1, 5);
    }
}

void CInterruptPage::OnRadiobox5Clicked()
{
    // A click on the radio already applied applies nothing a second time.
    if (IsDlgButtonChecked(kGroup5First) == BST_CHECKED && m_group5Applied == 1) {
        ApplyRegisterSetting(0, 5);
        m_group5Applied = 0;
    } else if (IsDlgButtonChecked(kGroup5Second) == BST_CHECKED && m_group5Applied == 0) {
        ApplyRegisterSetting(1, 5);
        m_group5Applied = 1;
    }
}

void CInterruptPage::OnCombobox1SelChange()
{
    ComboboxSelChange(1);
}

void CInterruptPage::RefreshPage()
{
    OnCombobox1SelChange();
}

void CInterruptPage::UpdateRadiobox5Enable(int g)
{
    const PageControl* group = FindControl(PageControlKind::RadioGroup, g);
    if (!group)
        return;
    const int row = FindControlRow(*group, 0);
    if (row < 0)
        return;
    // The row's last two cells hold one flag per option of the group.
    int end = 0;
    while (end < m_dbTable.GetColumnCount() && !m_dbTable.Get(row, end).empty())
        ++end;
    const bool first = IsDlgButtonChecked(group->ids[0]) == BST_CHECKED;
    const std::string& flag = m_dbTable.Get(row, first ? end - 2 : end - 1);
    CWnd* second = GetDlgItem(kGroup5Second);
    if (!second)
        return;
    if (!flag.empty() && flag[0] == '1') {
        second->EnableWindow(TRUE);
        return;
    }
    second->EnableWindow(FALSE);
    CheckDlgButton(kGroup5Second, BST_UNCHECKED);
    CheckDlgButton(kGroup5First, BST_CHECKED);
    OnRadiobox5Clicked();
}

void CInterruptPage::ApplyRegisterSetting(int k, int g)
{
    const PageControl* group = FindControl(PageControlKind::RadioGroup, g);
    if (!group || k < 0)
        return;
    const int row = FindControlRow(*group, 0);
    if (row < 0)
        return;
    const std::string option = m_dbTable.Get(row, group->registerColumn + k);
    const std::string comment = m_dbTable.Get(row, group->commentColumn + k);
    const std::string name = GetKeyPart(option);
    const int slot = FindSlot(name);
    if (slot < 0)
        return;

    std::string statement = option;
    const std::size_t equals = option.find('=');
    const char op =
        equals == std::string::npos || equals + 1 >= option.size() ? '\0' : option[equals + 1];
    if (op == '|' || op == '^') {
        std::string current = m_paramLines[slot];
        std::string rest;
        if (const std::size_t comma = current.find(','); comma != std::string::npos) {
            rest = current.substr(comma);
            current.erase(comma);
        }
        std::string registerName = name;
        std::uint32_t value = 0;
        if (!current.empty()) {
            registerName = GetKeyPart(current);
            const std::size_t at = current.find('=');
            value = at == std::string::npos ? 0 : ParseNumber(current.substr(at + 1), 16);
        }
        const std::uint32_t operand = ParseNumber(option.substr(equals + 2), 16);
        value = op == '|' ? value | operand : value ^ operand;
        char number[16];
        std::snprintf(number, sizeof number, "0x%02X", value);
        statement = registerName + "=" + number + rest;
    }
    if (statement.empty())
        return;
    m_paramLines[slot] = statement;
    m_paramComments[slot] = comment;
    RefreshParameterList(GetKeyPart(statement));
}

void CInterruptPage::SaveSettingsLine(std::string& text)
{
    if (g_bMorrikGroup)
        WriteSettingFields(text, kSecondFamilySettings);
    else
        WriteSettingFields(text, kSettings);
}

void CInterruptPage::RestoreSettingsLine(std::string text, int instance)
{
    if (g_bMorrikGroup)
        ReadSettingFields(std::move(text), instance, kSecondFamilySettings);
    else
        ReadSettingFields(std::move(text), instance, kSettings);
}
