#include "pages/system/ClockPageBase.h"

#include "app/Helpers.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

bool IsShown(const CWnd* item)
{
    WINDOWPLACEMENT placement;
    return item && item->GetWindowPlacement(&placement) && placement.showCmd != SW_HIDE;
}

} // namespace

CClockPageBase::CClockPageBase(const PagePolicy& policy, const DialogTemplate& dialogTemplate,
                               const PageTables& tables, const ClockPageTables& clockTables,
                               CPageOwner* pOwner)
    : CPeripheralPage(policy, dialogTemplate, tables, pOwner), m_controls(tables.controls),
      m_clockTables(clockTables)
{
}

void CClockPageBase::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    m_strRadioboxCaption.clear();
    m_strRadioText.clear();
    m_strComboboxCaption.clear();
    m_strCheckboxText.clear();
    m_strComboEditboxCaption.clear();
    m_strComboEditboxText.clear();
    m_strLabelText.clear();
    m_strStaticText.clear();
    m_strTitle.clear();
    m_strHeading.clear();
    std::fill(m_tooltipTexts.begin(), m_tooltipTexts.end(), std::string());
}

void CClockPageBase::SetListStaticTexts(int n, const std::string& label, const std::string& unit)
{
    const PageControl* list = FindControl(PageControlKind::List, n);
    if (!list)
        return;
    if (list->extraIds[0])
        m_strStaticText[list->extraIds[0]] = label;
    if (list->extraIds[1])
        m_strStaticText[list->extraIds[1]] = unit;
}

void CClockPageBase::DoDataExchange(CDataExchange* pDX)
{
    CPeripheralPage::DoDataExchange(pDX);
    for (const PageControl& control : m_controls)
        if (control.kind == PageControlKind::List)
            for (int id : control.extraIds)
                if (id)
                    DDX_Text(pDX, id, m_strStaticText[id]);
}

BOOL CClockPageBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const PageControl& control : m_controls) {
        for (int k = 0; k < OptionCount(control); ++k)
            if (CWnd* item = GetDlgItem(control.ids[k]))
                item->EnableWindow(TRUE);
        ShowControl(control, true);
        if (control.kind == PageControlKind::RadioGroup)
            for (int k = 0; k < OptionCount(control); ++k)
                CheckDlgButton(control.ids[k],
                               k == control.defaultOption ? BST_CHECKED : BST_UNCHECKED);
    }
    for (int row = 1; row < m_dbTable.GetRowCount(); ++row) {
        const std::string& caption = m_dbTable.Get(row, 0);
        if (caption.empty())
            continue;
        const auto match =
            std::find_if(m_controls.begin(), m_controls.end(), [&](const PageControl& control) {
                const std::string own = CaptionOf(control);
                return !own.empty() && EqualsNoCase(own, caption);
            });
        if (match != m_controls.end())
            ApplyStartFlags(*match, row);
    }
    CreateToolTips();
    return TRUE;
}

void CClockPageBase::ShowControl(const PageControl& control, bool show)
{
    const int command = show ? SW_SHOW : SW_HIDE;
    for (int k = 0; k < OptionCount(control); ++k)
        if (CWnd* item = GetDlgItem(control.ids[k]))
            item->ShowWindow(command);
    if (CWnd* frame = control.frameId ? GetDlgItem(control.frameId) : nullptr)
        frame->ShowWindow(command);
    for (int id : control.extraIds)
        if (CWnd* item = id ? GetDlgItem(id) : nullptr)
            item->ShowWindow(command);
}

void CClockPageBase::ApplyStartFlags(const PageControl& control, int row)
{
    const std::string enable = m_dbTable.Get(row, control.enableColumn);
    const std::string show = m_dbTable.Get(row, control.showColumn);
    if (control.kind != PageControlKind::RadioGroup) {
        CWnd* list = GetDlgItem(control.ids[0]);
        if (list && (CharAt(enable, 0) == '0' || CharAt(enable, 0) == '1'))
            list->EnableWindow(CharAt(enable, 0) == '1');
        if (CharAt(show, 0) == 'H' || CharAt(show, 0) == 'S')
            ShowControl(control, CharAt(show, 0) == 'S');
        return;
    }
    bool anyShown = false;
    bool allHidden = OptionCount(control) > 0;
    for (int k = 0; k < OptionCount(control); ++k) {
        CWnd* radio = GetDlgItem(control.ids[k]);
        const char on = CharAt(enable, k);
        const char flag = CharAt(show, k);
        if (radio && (on == '0' || on == '1'))
            radio->EnableWindow(on == '1');
        if (radio && (flag == 'H' || flag == 'S'))
            radio->ShowWindow(flag == 'S' ? SW_SHOW : SW_HIDE);
        anyShown = anyShown || flag == 'S';
        allHidden = allHidden && flag == 'H';
    }
    const bool framed = control.number != 1 || m_clockTables.sourceFrameFollowsShow;
    if (CWnd* frame = framed && control.frameId ? GetDlgItem(control.frameId) : nullptr)
        if (anyShown || allHidden)
            frame->ShowWindow(anyShown ? SW_SHOW : SW_HIDE);
}

bool CClockPageBase::IsShownAndEnabled(int id) const
{
    const CWnd* item = GetDlgItem(id);
    return item && item->IsWindowEnabled() && IsShown(item);
}

bool CClockPageBase::ApplySourceOption()
{
    const PageControl* sources = FindControl(PageControlKind::RadioGroup, 1);
    if (!sources)
        return false;
    const int row = FindControlRow(*sources);
    const int k = CheckedOptionOf(*sources);
    if (row < 0 || k < 0)
        return false;
    ApplySourceMask(m_dbTable.Get(row, sources->maskColumn + k));
    ApplyRegisterSetting(k, 1);
    return true;
}

void CClockPageBase::ApplySourceMask(const std::string& mask)
{
    std::vector<const PageControl*> dependents;
    for (std::size_t i = 0; i < m_clockTables.maskDependents.size(); ++i) {
        const int id = m_clockTables.maskDependents[i];
        const PageControl* control = FindControlOf(id);
        CWnd* item = GetDlgItem(id);
        if (!control || !item)
            continue;
        if (std::find(dependents.begin(), dependents.end(), control) == dependents.end())
            dependents.push_back(control);
        const char flag = CharAt(mask, i);
        if (flag != '0' && flag != '1')
            continue;
        if (control->kind == PageControlKind::RadioGroup) {
            // The pages' two-option groups fall back on their second radio.
            if (flag == '0' || m_clockTables.maskOneMovesPair) {
                CheckDlgButton(control->ids[0], BST_UNCHECKED);
                CheckDlgButton(control->ids[1], BST_CHECKED);
            }
        } else if (auto* combo = dynamic_cast<CComboBox*>(item); combo && flag == '0') {
            combo->SetCurSel(MaskDefaultItem(*control));
        }
        item->EnableWindow(flag == '1');
    }
    for (const PageControl* control : dependents)
        RunHandler(*control);
}

int CClockPageBase::MaskDefaultItem(const PageControl& list) const
{
    const auto entry =
        std::find_if(m_clockTables.listDefaults.begin(), m_clockTables.listDefaults.end(),
                     [&](const ClockListDefault& item) { return item.id == list.ids[0]; });
    if (entry == m_clockTables.listDefaults.end())
        return 0;
    const int row = entry->rowCaption
                        ? m_dbTable.FindRow(entry->rowCaption, 1, m_dbTable.GetRowCount() - 1)
                        : FindControlRow(list);
    return row < 0 ? 0 : std::atoi(m_dbTable.Get(row, entry->column).c_str());
}

void CClockPageBase::PairClicked(int g)
{
    const PageControl* group = FindControl(PageControlKind::RadioGroup, g);
    if (!group)
        return;
    for (int k = 0; k < std::min(OptionCount(*group), 2); ++k) {
        const int id = group->ids[k];
        if (IsShownAndEnabled(id) && IsDlgButtonChecked(id) == BST_CHECKED) {
            ApplyRegisterSetting(k, g);
            return;
        }
    }
}

void CClockPageBase::ListSelChange(int n)
{
    const PageControl* list = FindControl(PageControlKind::List, n);
    if (list && IsShownAndEnabled(list->ids[0]))
        ComboboxSelChange(n);
}

std::string CClockPageBase::StoreCell(int row, int column, int commentColumn)
{
    const std::string& text = m_dbTable.Get(row, column);
    if (text.empty())
        return {};
    const std::string name = GetKeyPart(text);
    if (commentColumn >= 0)
        return StoreStatement(text, m_dbTable.Get(row, commentColumn)) >= 0 ? name : std::string();
    const int slot = FindSlot(name);
    if (slot < 0)
        return {};
    m_paramLines[static_cast<std::size_t>(slot)] = text;
    return name;
}
