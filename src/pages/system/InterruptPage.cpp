#include "pages/system/InterruptPage.h"

#include "app/FamilyFlags.h"
#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"

#include <cstdint>
#include <cstdio>
#include <utility>

namespace {

// The radios of "Radiobox_5", whose bit goes back onto the byte that group 4 writes.
constexpr int kGroup5First = 1081;
constexpr int kGroup5Second = 1083;

// Group n of `options` radios 11 dialog units apart: option captions from column 1, then
// the register texts, the comments and the group's start flag.
constexpr PageControl Group(int n, PageRect frame, std::array<int, 6> more, int options,
                            PageHandler handler = nullptr)
{
    PageControl group = Radiobox(n, frame, {frame.x + 6, frame.y + 11, frame.cx - 10, 9}, 11, more);
    group.registerColumn = options + 1;
    group.commentColumn = 2 * options + 1;
    group.enableColumn = 3 * options + 1;
    group.tooltip = n - 1;
    group.saved = Saved::ByState;
    group.handler = handler;
    return group;
}

} // namespace

// Dialog units; every text comes from the database. The code rules know the radio groups
// only.
const PageControl CInterruptPage::kControls[] = {
    Group(1, {4, 2, 96, 34}, {}, 2),
    Group(2, {4, 38, 96, 34}, {}, 2, PageHandlerOf(&CInterruptPage::OnRadiobox2Clicked)),
    Group(3, {104, 2, 96, 58}, {1075, 1088}, 4),
    Group(4, {204, 2, 98, 100}, {1090, 1093, 1104, 1106, 1108, 1110}, 8,
          PageHandlerOf(&CInterruptPage::OnRadiobox4Clicked)),
    Group(5, {4, 74, 96, 34}, {}, 2, PageHandlerOf(&CInterruptPage::OnRadiobox5Clicked)),
    [] {
        PageControl list = Combobox(1, {110, 73, 84, 80}, kCombobox1Frame, {104, 62, 96, 30});
        list.registerColumn = 5;
        list.commentColumn = 10;
        list.enableColumn = 16;
        list.tooltip = 5;
        list.inRules = false;
        list.saved = Saved::ByState;
        return list;
    }(),
    {.kind = PageControlKind::Label,
     .number = 1,
     .ids = {1099},
     .rects = {PageRect{104, 96, 96, 24}},
     .inRules = false},
};

CInterruptPage::CInterruptPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

BOOL CInterruptPage::OnInitDialog()
{
    m_group5Applied = 0;
    return CPeripheralPage::OnInitDialog();
}

void CInterruptPage::OnRadiobox2Clicked()
{
    UpdateRadiobox5Enable(2);
    RadioboxClicked(2);
}

void CInterruptPage::OnRadiobox4Clicked()
{
    RadioboxClicked(4);
    // Group 4 writes the whole byte; group 5's bit goes on top again. Its first option,
    // applied twice, leaves an exclusive-OR bit as it was.
    if (IsDlgButtonChecked(kGroup5First) == BST_CHECKED) {
        ApplyGroup5Option(0);
        ApplyGroup5Option(0);
    } else if (IsDlgButtonChecked(kGroup5Second) == BST_CHECKED) {
        ApplyGroup5Option(1);
    }
}

void CInterruptPage::OnRadiobox5Clicked()
{
    // A click on the radio already applied applies nothing a second time.
    if (IsDlgButtonChecked(kGroup5First) == BST_CHECKED && m_group5Applied == 1) {
        ApplyGroup5Option(0);
        m_group5Applied = 0;
    } else if (IsDlgButtonChecked(kGroup5Second) == BST_CHECKED && m_group5Applied == 0) {
        ApplyGroup5Option(1);
        m_group5Applied = 1;
    }
}

void CInterruptPage::ApplyGroup5Option(int k)
{
    ApplyRegisterSetting(k, 5);
    if (k != 0)
        return;
    // The byte's comment is the filter's unless the second option stands: the comment
    // then depends on the choices alone, not on the order they were made in, so a page
    // replayed from its saved line reads as the user left it.
    const PageControl* filter = FindControl(PageControlKind::RadioGroup, 4);
    const PageControl* sampling = FindControl(PageControlKind::RadioGroup, 5);
    const int option = filter ? CheckedOptionOf(*filter) : -1;
    const int filterRow = filter ? FindControlRow(*filter, 0) : -1;
    const int samplingRow = sampling ? FindControlRow(*sampling, 0) : -1;
    if (option < 0 || filterRow < 0 || samplingRow < 0)
        return;
    const int slot = FindSlot(GetKeyPart(m_dbTable.Get(samplingRow, sampling->registerColumn)));
    if (slot < 0 || m_paramLines[slot].empty())
        return;
    m_paramComments[slot] = m_dbTable.Get(filterRow, filter->commentColumn + option);
    RefreshParameterList(GetKeyPart(m_paramLines[slot]));
}

void CInterruptPage::RefreshPage()
{
    ComboboxSelChange(1);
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
    const int row = OptionRowOf(k, g);
    if (row < 0)
        return;
    const PageControl* group = FindControl(PageControlKind::RadioGroup, g);
    const std::string option = m_dbTable.Get(row, group->registerColumn + k);
    const std::string comment = m_dbTable.Get(row, group->commentColumn + k);
    const std::string name = GetKeyPart(option);
    // An option takes the slot of its register or of one of its parts; the list keeps to
    // the register itself.
    const int slot = FindSlot(name, SlotName::Register);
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

std::vector<SettingField> CInterruptPage::FamilyFields() const
{
    std::vector<SettingField> fields;
    for (const SettingField& field : SettingFields()) {
        const PageControl* control = FindControlOf(field.id);
        const bool dropped = g_bMorrikGroup && control &&
                             control->kind == PageControlKind::RadioGroup &&
                             (control->number == 1 || control->number == 3);
        if (!dropped)
            fields.push_back(field);
    }
    return fields;
}

void CInterruptPage::SaveSettingsLine(std::string& text)
{
    WriteSettingFields(text, FamilyFields());
}

void CInterruptPage::RestoreSettingsLine(std::string text, int instance)
{
    ReadSettingFields(std::move(text), instance, FamilyFields());
}
