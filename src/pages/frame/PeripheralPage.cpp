#include "pages/frame/PeripheralPage.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/frame/PageValues.h"
#include "pages/frame/SettingsLine.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/ListCtrl.h"
#include "platform/Text.h"
#include "ui/controls/IntLevelPanel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Only this much of a code-rule list is read.
constexpr std::size_t kRuleListLength = 1023;
constexpr int kTipWidth = 50;
constexpr int kLevelCount = 4;
constexpr int kSourceCount = 16;
// A panel line gives at most this many values of at most this many characters.
constexpr int kPanelValues = 50;
constexpr std::size_t kPanelValueLength = 79;
// Values of a level list's line: the statement of item s, then its comment; of a source
// check box's line: its statement and comment for check state s.
constexpr int kLevelStatementValue = 9;
constexpr int kLevelCommentValue = 17;
constexpr int kSourceStatementValue = 1;
constexpr int kSourceCommentValue = 3;

std::span<const int> IdsOf(const PageControl& control)
{
    return {control.ids.data(), static_cast<std::size_t>(OptionCount(control))};
}

// The texts of a code rule's right side: empty texts are skipped, at most `limit` count.
std::vector<std::string> SplitRuleTexts(const std::string& right, int limit)
{
    std::vector<std::string> texts;
    std::size_t start = 0;
    while (start <= right.size() && static_cast<int>(texts.size()) < limit) {
        const std::size_t comma = std::min(right.find(',', start), right.size());
        if (comma > start)
            texts.push_back(right.substr(start, comma - start));
        start = comma + 1;
    }
    return texts;
}

// Text n (from 1) of a rule, or nothing.
bool RuleText(const std::vector<std::string>& texts, int n, std::string& candidate)
{
    if (n < 1 || n > static_cast<int>(texts.size()))
        return false;
    candidate = texts[n - 1];
    return true;
}

std::string PanelValue(const std::vector<std::string>& values, int index)
{
    if (index < 0 || index >= kPanelValues || index >= static_cast<int>(values.size()))
        return {};
    return values[index].substr(0, kPanelValueLength);
}

// The radio a '0' of a mask checks.
int MaskOptionOf(const PageControl& group)
{
    return group.maskOption >= 0 ? group.maskOption : group.defaultOption;
}

int AddListRow(CListCtrl& list, const std::string& text, const std::string& comment)
{
    const int row = list.InsertItem(list.GetItemCount(), text);
    list.SetItemText(row, 1, comment);
    return row;
}

} // namespace

CPeripheralPage::CPeripheralPage(const PagePolicy& policy, std::span<const PageControl> controls,
                                 CPageOwner* pOwner)
    : CPeripheralPage(policy, PageTemplateOf(policy, controls), controls, pOwner)
{
}

CPeripheralPage::CPeripheralPage(const PagePolicy& policy, const DialogTemplate& dialogTemplate,
                                 std::span<const PageControl> controls, CPageOwner* pOwner)
    : CDialog(dialogTemplate), m_dbTable(policy.rows, policy.columns, policy.maxCellLength),
      m_paramLines(policy.slotCount), m_paramComments(policy.slotCount),
      m_activeParamNames(policy.slotCount), m_defaultParams(policy.slotCount),
      m_tooltipTexts(policy.tooltipCount), m_pParent(pOwner),
      m_levelStatements(kLevelCount + 1, std::vector<std::string>(policy.slotCount)),
      m_levelComments(kLevelCount + 1, std::vector<std::string>(policy.slotCount)),
      m_sourceStatements(kSourceCount + 1, std::vector<std::string>(policy.slotCount)),
      m_sourceComments(kSourceCount + 1, std::vector<std::string>(policy.slotCount)),
      m_policy(policy), m_controls(controls), m_settings(MakeSettingFields(controls))
{
    m_levelSel.fill(-1);
    m_sourceChecked.fill(0);
    for (int mask = 0; mask < kPageMasks; ++mask)
        m_maskDependents[static_cast<std::size_t>(mask)] = MakeMaskDependents(controls, mask);
    for (const PageControl& control : controls)
        if (!control.layout)
            m_flagOrder.push_back(&control);
    std::stable_sort(
        m_flagOrder.begin(), m_flagOrder.end(),
        [](const PageControl* a, const PageControl* b) { return a->flagRank < b->flagRank; });
}

std::string CPeripheralPage::GetSettingsTag(int instance) const
{
    std::string tag = m_policy.tag;
    if (m_policy.numberedTag)
        tag += std::to_string(instance);
    return tag + ":";
}

void CPeripheralPage::ClearPageData()
{
    m_dbTable.Clear();
    for (auto* texts : {&m_paramLines, &m_paramComments, &m_activeParamNames, &m_defaultParams})
        std::fill(texts->begin(), texts->end(), std::string());
    for (auto* rows :
         {&m_levelStatements, &m_levelComments, &m_sourceStatements, &m_sourceComments})
        for (auto& row : *rows)
            std::fill(row.begin(), row.end(), std::string());
    m_strExtraComment.clear();
    m_strExtraParameter.clear();
    m_strParameterSort.clear();
    m_errNull.Clear();
    m_errMin.Clear();
    m_errMax.Clear();
}

void CPeripheralPage::AddParameterLine(const std::string& name, const std::string& value)
{
    const auto free = std::find(m_defaultParams.begin(), m_defaultParams.end(), std::string());
    if (free != m_defaultParams.end())
        *free = name + "=" + GetKeyPart(value).substr(0, m_policy.namePartLength);
}

BOOL CPeripheralPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_useFunctionTexts = 0;
    for (const PageControl& control : m_controls) {
        if (control.layout)
            continue;
        if (m_policy.resetOnInit) {
            for (int id : IdsOf(control))
                if (CWnd* item = GetDlgItem(id))
                    item->EnableWindow(TRUE);
            ShowWithFrame(control, true);
        }
        if (control.kind == PageControlKind::RadioGroup)
            CheckOption(control, control.defaultOption);
    }
    for (int row = 1; row < m_dbTable.GetRowCount(); ++row)
        if (const PageControl* control = ControlOfRow(row))
            ApplyStartFlags(*control, row);
    CreateToolTips();
    return TRUE;
}

const PageControl* CPeripheralPage::ControlOfRow(int row) const
{
    return m_dbTable.Has(row, 0) ? ControlCaptioned(m_dbTable.Get(row, 0)) : nullptr;
}

const PageControl* CPeripheralPage::ControlCaptioned(const std::string& text, bool radios) const
{
    for (const PageControl* control : m_flagOrder) {
        if (!radios && control->kind == PageControlKind::RadioGroup)
            continue;
        const std::string caption = CaptionOf(*control);
        if (!caption.empty() && EqualsNoCase(text, caption))
            return control;
    }
    return nullptr;
}

void CPeripheralPage::ApplyStartFlags(const PageControl& control, int row)
{
    const std::string enable = m_dbTable.Get(row, control.enableColumn);
    const std::string show = m_dbTable.Get(row, control.showColumn);
    // A page refilled in place takes a '1' as well, since its controls keep their state.
    const auto applyEnable = [&](CWnd* item, char flag) {
        if (item && (flag == '0' || (flag == '1' && m_policy.resetOnInit)))
            item->EnableWindow(flag == '1');
    };
    if (control.kind != PageControlKind::RadioGroup) {
        for (int id : IdsOf(control))
            applyEnable(GetDlgItem(id), CharAt(enable, 0));
        if (CharAt(show, 0) == 'H' || CharAt(show, 0) == 'S')
            ShowWithFrame(control, CharAt(show, 0) == 'S');
        return;
    }
    const auto ids = IdsOf(control);
    const bool wholeGroupOff =
        m_policy.startFlags == StartFlags::WholeGroup && CharAt(enable, 0) == '0';
    bool anyShown = false;
    bool allHidden = !ids.empty();
    for (std::size_t k = 0; k < ids.size(); ++k) {
        CWnd* radio = GetDlgItem(ids[k]);
        if (!radio)
            continue;
        if (wholeGroupOff)
            radio->EnableWindow(FALSE);
        else if (m_policy.startFlags == StartFlags::PerOption)
            applyEnable(radio, CharAt(enable, int(k)));
        const char flag = CharAt(show, static_cast<int>(k));
        if (flag == 'H' || flag == 'S')
            radio->ShowWindow(flag == 'S' ? SW_SHOW : SW_HIDE);
        anyShown = anyShown || flag == 'S';
        allHidden = allHidden && flag == 'H';
    }
    CWnd* frame =
        control.frameId && control.frameFollowsShow ? GetDlgItem(control.frameId) : nullptr;
    if (frame && (anyShown || allHidden))
        frame->ShowWindow(anyShown ? SW_SHOW : SW_HIDE);
}

void CPeripheralPage::ShowWithFrame(const PageControl& control, bool show)
{
    const int command = show ? SW_SHOW : SW_HIDE;
    for (int id : IdsOf(control))
        if (CWnd* item = GetDlgItem(id))
            item->ShowWindow(command);
    if (CWnd* frame = control.frameId ? GetDlgItem(control.frameId) : nullptr)
        frame->ShowWindow(command);
    for (int id : control.extraIds)
        if (CWnd* item = id ? GetDlgItem(id) : nullptr)
            item->ShowWindow(command);
}

void CPeripheralPage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (const PageControl& control : m_controls) {
        if (control.layout)
            continue;
        const int n = control.number;
        switch (control.kind) {
        case PageControlKind::RadioGroup: {
            DDX_Text(pDX, control.frameId, m_strRadioboxCaption[n]);
            auto& texts = m_strRadioText[n];
            const auto ids = IdsOf(control);
            texts.resize(std::max(texts.size(), ids.size()));
            for (std::size_t k = 0; k < ids.size(); ++k)
                DDX_Text(pDX, ids[k], texts[k]);
            break;
        }
        case PageControlKind::List:
            DDX_Text(pDX, control.frameId, m_strComboboxCaption[n]);
            break;
        case PageControlKind::CheckBox:
            DDX_Text(pDX, control.ids[0], m_strCheckboxText[n]);
            if (control.groupCaption > 0 && control.frameId)
                DDX_Text(pDX, control.frameId, m_strCheckboxGroupCaption[control.groupCaption]);
            break;
        case PageControlKind::ValueBox: {
            DDX_Text(pDX, control.frameId, m_strComboEditboxCaption[n]);
            auto& texts = m_strComboEditboxText[n];
            const std::size_t first = static_cast<std::size_t>(control.firstExtraText);
            texts.resize(std::max(texts.size(), first + control.extraIds.size()));
            for (std::size_t k = 0; k < control.extraIds.size(); ++k)
                DDX_Text(pDX, control.extraIds[k], texts[first + k]);
            break;
        }
        case PageControlKind::Label:
            DDX_Text(pDX, control.ids[0], m_strLabelText[n]);
            break;
        }
    }
    SetWindowText(m_strTitle);
}

void CPeripheralPage::CreateToolTips()
{
    m_pToolTip = std::make_unique<CToolTipCtrl>();
    m_pToolTip->Create(this);
    if (m_policy.limitTipWidth)
        m_pToolTip->SetMaxTipWidth(kTipWidth);
    for (const PageControl& control : m_controls) {
        const auto ids = IdsOf(control);
        const int setSize = std::max(SetSize(control), 1);
        for (std::size_t k = 0; k < ids.size(); ++k) {
            const int text = control.tooltip < 0 ? -1 : control.tooltip + int(k) / setSize;
            if (text < 0 || text >= static_cast<int>(m_tooltipTexts.size()) ||
                (control.tooltipOptions > 0 && static_cast<int>(k) >= control.tooltipOptions))
                continue;
            if (CWnd* item = GetDlgItem(ids[k]))
                m_pToolTip->AddTool(item, m_tooltipTexts[text]);
        }
    }
    m_pToolTip->Activate(TRUE);
}

int CPeripheralPage::SlotOf(const std::string& name) const
{
    for (std::size_t i = 0; i < m_paramLines.size(); ++i) {
        const std::string& slot = m_paramLines[i];
        if (slot.empty())
            continue;
        if (m_policy.slotName == SlotName::Prefix ? StartsWithNoCase(slot, name)
                                                  : EqualsNoCase(GetKeyPart(slot), name))
            return static_cast<int>(i);
    }
    return -1;
}

int CPeripheralPage::FindSlot(const std::string& name) const
{
    const int count = static_cast<int>(m_paramLines.size());
    const int own = SlotOf(name);
    int free = -1;
    if (m_policy.slotRule == SlotRule::FirstFit) {
        for (int i = 0; i < count && free < 0; ++i)
            if (m_paramLines[i].empty())
                free = i;
        if (own >= 0 && (free < 0 || own < free))
            return own;
    } else {
        if (own >= 0)
            return own;
        for (int i = count - 1; i >= 0 && free < 0; --i)
            if (m_paramLines[i].empty())
                free = i;
    }
    // With every slot holding another register, the statement is dropped: no other
    // register's line is ever overwritten.
    return free;
}

int CPeripheralPage::StoreStatement(const std::string& text, const std::string& comment)
{
    if (text.empty() || (m_policy.statementNeedsEquals && text.find('=') == std::string::npos))
        return -1;
    const int slot = FindSlot(GetKeyPart(text));
    if (slot >= 0) {
        m_paramLines[slot] = text;
        m_paramComments[slot] = comment;
    }
    return slot;
}

int CPeripheralPage::StoreSecondStatement(const std::string& text, const std::string& comment,
                                          int firstSlot)
{
    if (text.empty())
        return -1;
    const int count = static_cast<int>(m_paramLines.size());
    int slot = SlotOf(GetKeyPart(text));
    if (slot < 0 && firstSlot >= 0 && firstSlot + 1 < count && m_paramLines[firstSlot + 1].empty())
        slot = firstSlot + 1;
    for (int i = 0; i < count && slot < 0; ++i)
        if (m_paramLines[i].empty())
            slot = i;
    if (slot >= 0) {
        m_paramLines[slot] = text;
        m_paramComments[slot] = comment;
    }
    return slot;
}

void CPeripheralPage::ApplyRegisterSetting(int k, int g)
{
    const PageControl* group = FindControl(PageControlKind::RadioGroup, g);
    if (!group || k < 0)
        return;
    const int row = FindControlRow(*group, 0);
    if (row < 0)
        return;
    const std::string text = m_dbTable.Get(row, group->registerColumn + k);
    if (text.empty() && m_policy.emptyRegisterRefreshes)
        RefreshParameterList("");
    if (StoreStatement(text, m_dbTable.Get(row, group->commentColumn + k)) >= 0)
        RefreshParameterList(GetKeyPart(text));
}

void CPeripheralPage::RadioboxClicked(int n)
{
    const PageControl* group = FindControl(PageControlKind::RadioGroup, n);
    if (!group)
        return;
    const int k = AppliedOptionOf(*group);
    if (k < 0)
        return;
    if (group->maskColumn >= 0) {
        const int row = FindControlRow(*group);
        ApplyEnableMask(row < 0 ? std::string() : m_dbTable.Get(row, group->maskColumn + k));
    }
    ApplyRegisterSetting(k, n);
}

void CPeripheralPage::ComboboxSelChange(int n)
{
    const PageControl* list = FindControl(PageControlKind::List, n);
    const CWnd* box = list ? GetDlgItem(list->ids[0]) : nullptr;
    if (!box || !box->IsWindowEnabled() ||
        (list->apply == RadioApply::WhileShownEnabled && !IsShownAndEnabled(list->ids[0])))
        return;
    const int row = FindControlRow(*list);
    const int column = ItemColumnOf(*list);
    if (row < 0 || column <= 0)
        return;
    const std::string text = m_dbTable.Get(row, column + list->registerColumn);
    if (StoreStatement(text, m_dbTable.Get(row, column + list->commentColumn)) >= 0)
        RefreshParameterList(GetKeyPart(text));
}

void CPeripheralPage::CheckboxClicked(int n)
{
    const PageControl* box = FindControl(PageControlKind::CheckBox, n);
    if (!box)
        return;
    const int row = FindControlRow(*box);
    if (row < 0)
        return;
    const int state = IsDlgButtonChecked(box->ids[0]) == BST_CHECKED ? 1 : 0;
    const std::string text = m_dbTable.Get(row, box->registerColumn + state);
    if (StoreStatement(text, m_dbTable.Get(row, box->commentColumn + state)) >= 0)
        RefreshParameterList(GetKeyPart(text));
}

void CPeripheralPage::RunHandler(const PageControl& control, int set)
{
    if (set > 0 && control.setHandler) {
        (this->*control.setHandler)();
        return;
    }
    if (control.handler) {
        (this->*control.handler)();
        return;
    }
    switch (control.kind) {
    case PageControlKind::RadioGroup:
        RadioboxClicked(control.number);
        break;
    case PageControlKind::List:
        ComboboxSelChange(control.number);
        break;
    case PageControlKind::CheckBox:
        CheckboxClicked(control.number);
        break;
    case PageControlKind::ValueBox:
        ValueBoxChanged(control, CBN_EDITCHANGE);
        break;
    case PageControlKind::Label:
        break;
    }
}

BOOL CPeripheralPage::OnCmdMsg(UINT message, UINT code, int id, NMHDR* pHeader, LRESULT* pResult)
{
    if (CDialog::OnCmdMsg(message, code, id, pHeader, pResult))
        return TRUE;
    const PageControl* control = message == WM_COMMAND ? FindControlOf(id) : nullptr;
    if (!control)
        return FALSE;
    switch (control->kind) {
    case PageControlKind::RadioGroup: {
        if (code != BN_CLICKED)
            return FALSE;
        const auto ids = IdsOf(*control);
        const auto k = std::find(ids.begin(), ids.end(), id) - ids.begin();
        RunHandler(*control, static_cast<int>(k) / std::max(SetSize(*control), 1));
        return TRUE;
    }
    case PageControlKind::CheckBox:
        if (code != BN_CLICKED)
            return FALSE;
        RunHandler(*control);
        return TRUE;
    case PageControlKind::List:
        if (code == CBN_SELCHANGE)
            RunHandler(*control);
        return code == CBN_SELCHANGE || code == CBN_CLOSEUP;
    case PageControlKind::ValueBox:
        if (code != CBN_SELCHANGE && code != CBN_EDITCHANGE && code != CBN_CLOSEUP &&
            code != CBN_KILLFOCUS)
            return FALSE;
        if (control->handler)
            (this->*control->handler)();
        else
            ValueBoxChanged(*control, code);
        return TRUE;
    case PageControlKind::Label:
        return FALSE;
    }
    return FALSE;
}

void CPeripheralPage::ValueBoxChanged(const PageControl& box, UINT code)
{
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(box.ids[0]));
    if (!combo || !box.compute || (m_policy.boxesOnlyEnabled && !combo->IsWindowEnabled()))
        return;
    // A pick raises its notification before the edit field takes the item's text.
    const int selection = combo->GetCurSel();
    const std::string text = code == CBN_SELCHANGE && selection >= 0 ? combo->GetLBText(selection)
                                                                     : combo->GetWindowText();
    const RegisterStatements statements = box.compute(SnapshotFor(box, text));
    int firstSlot = -1;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const RegisterStatement& statement = statements[i];
        const std::string comment = CommentOf(statement);
        const int slot = i == 1 ? StoreSecondStatement(statement.text, comment, firstSlot)
                                : StoreStatement(statement.text, comment);
        if (i == 0)
            firstSlot = slot;
    }
    if (!statements.empty())
        RefreshParameterList(GetKeyPart(statements.front().text));
}

PageValues CPeripheralPage::SnapshotFor(const PageControl& box, const std::string& text) const
{
    PageValues values;
    values.text = text;
    values.lines = m_paramLines;
    values.clocks = ReadClockPages(m_pClockPage, m_pClock2Page);
    values.mainClockHz = g_mainClockHz;
    values.subClockHz = g_subClockHz;
    values.title = m_strTitle;
    if (const CWnd* item = GetDlgItem(box.ids[0]))
        values.enabled = item->IsWindowEnabled();
    if (const int row = FindControlRow(box); row >= 0) {
        int end = m_dbTable.GetColumnCount();
        while (end > 0 && m_dbTable.Get(row, end - 1).empty())
            --end;
        for (int column = 0; column < end; ++column)
            values.row.push_back(m_dbTable.Get(row, column));
    }
    for (const PageControl& control : m_controls) {
        if (control.layout || &control == &box)
            continue;
        std::string value;
        switch (control.kind) {
        case PageControlKind::RadioGroup:
            value = std::to_string(CheckedOptionOf(control) + 1);
            break;
        case PageControlKind::List:
            if (const auto* list = dynamic_cast<const CComboBox*>(GetDlgItem(control.ids[0]))) {
                values.selections[KeyOf(control)] = list->GetCurSel();
                if (list->GetCurSel() >= 0)
                    value = list->GetLBText(list->GetCurSel());
            }
            break;
        case PageControlKind::CheckBox:
            value = IsDlgButtonChecked(control.ids[0]) == BST_CHECKED ? "1" : "0";
            break;
        case PageControlKind::ValueBox:
            GetDlgItemText(control.ids[0], value);
            break;
        case PageControlKind::Label:
            continue;
        }
        values.controls[KeyOf(control)] = value;
    }
    return values;
}

void CPeripheralPage::SetValueBoxText(int id, const std::string& text)
{
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!box)
        return;
    // A restored "0012" must not stay on the preset that was selected before.
    const int item = box->FindStringExact(-1, text);
    box->SetCurSel(item >= 0 && box->GetLBText(item) == text ? item : -1);
    box->SetWindowText(text);
}

void CPeripheralPage::RefreshPage()
{
    for (const PageControl& control : m_controls)
        if (!control.layout) {
            RunHandler(control);
            return;
        }
}

std::span<const int> CPeripheralPage::MaskDependents(int maskIndex) const
{
    if (maskIndex < 0 || maskIndex >= kPageMasks)
        return {};
    return m_maskDependents[static_cast<std::size_t>(maskIndex)];
}

void CPeripheralPage::ApplyEnableMask(int maskIndex, const std::string& mask)
{
    ApplyEnableMask(MaskDependents(maskIndex), mask);
}

int CPeripheralPage::MaskDefaultItem(const PageControl& list) const
{
    return list.defaultOption;
}

void CPeripheralPage::CheckOption(const PageControl& control, int k)
{
    const auto ids = IdsOf(control);
    const int setSize = std::max(SetSize(control), 1);
    for (std::size_t i = 0; i < ids.size(); ++i)
        CheckDlgButton(ids[i], static_cast<int>(i) % setSize == k ? BST_CHECKED : BST_UNCHECKED);
}

void CPeripheralPage::ApplyEnableMask(std::span<const int> dependents, const std::string& mask)
{
    if (mask.empty() && !m_policy.emptyMaskReruns)
        return;
    std::vector<const PageControl*> touched;
    for (int id : dependents) {
        const PageControl* control = FindControlOf(id);
        if (control && GetDlgItem(id) &&
            std::find(touched.begin(), touched.end(), control) == touched.end())
            touched.push_back(control);
    }
    SetEnableStates(dependents, mask);
    RefreshLock lock(*this);
    for (const PageControl* control : touched)
        RunHandler(*control);
}

void CPeripheralPage::SetEnableStates(std::span<const int> dependents, const std::string& mask)
{
    for (std::size_t i = 0; i < dependents.size(); ++i) {
        const PageControl* control = FindControlOf(dependents[i]);
        CWnd* item = GetDlgItem(dependents[i]);
        if (!control || !item)
            continue;
        const char flag = CharAt(mask, static_cast<int>(i));
        const bool isGroup = control->kind == PageControlKind::RadioGroup;
        const int option = MaskOptionOf(*control);
        if (flag == '1') {
            if (isGroup && m_policy.maskOneChecks)
                CheckOption(*control, option);
            item->EnableWindow(TRUE);
        } else if (flag == '0') {
            if (isGroup) {
                CheckOption(*control, option);
            } else if (auto* combo = dynamic_cast<CComboBox*>(item)) {
                combo->SetCurSel(MaskDefaultItem(*control));
            } else {
                CheckDlgButton(dependents[i], BST_UNCHECKED);
            }
            item->EnableWindow(FALSE);
        }
    }
}

void CPeripheralPage::ApplyShowHideMask(int maskIndex, const std::string& mask)
{
    ApplyShowHideMask(MaskDependents(maskIndex), mask);
}

void CPeripheralPage::ApplyShowHideMask(std::span<const int> dependents, const std::string& mask)
{
    // A radio group's frame shows while any of its radios in the mask shows and hides
    // when all of them hide.
    struct FrameState {
        const PageControl* group;
        bool anyShown;
        bool allHidden;
    };
    std::vector<FrameState> frames;
    for (std::size_t i = 0; i < dependents.size() && i < mask.size(); ++i) {
        const char flag = mask[i];
        const PageControl* control = FindControlOf(dependents[i]);
        CWnd* item = GetDlgItem(dependents[i]);
        if (!control || !item)
            continue;
        if (control->kind != PageControlKind::RadioGroup) {
            if (flag == 'H' || flag == 'S')
                ShowWithFrame(*control, flag == 'S');
            continue;
        }
        if (flag == 'H' || flag == 'S')
            item->ShowWindow(flag == 'S' ? SW_SHOW : SW_HIDE);
        auto frame = std::find_if(frames.begin(), frames.end(),
                                  [&](const FrameState& state) { return state.group == control; });
        if (frame == frames.end())
            frame = frames.insert(frames.end(), {control, false, true});
        frame->anyShown = frame->anyShown || flag == 'S';
        frame->allHidden = frame->allHidden && flag == 'H';
    }
    for (const FrameState& state : frames) {
        CWnd* frame = state.group->frameId ? GetDlgItem(state.group->frameId) : nullptr;
        if (frame && (state.anyShown || state.allHidden))
            frame->ShowWindow(state.anyShown ? SW_SHOW : SW_HIDE);
    }
    Invalidate();
}

void CPeripheralPage::RefreshParameterList(const std::string& name)
{
    if ((m_policy.refreshLock && m_maskDepth > 0) || !m_pParent)
        return;
    CListCtrl& list = m_pParent->GetParamList();
    list.DeleteAllItems();
    std::fill(m_activeParamNames.begin(), m_activeParamNames.end(), std::string());
    if (m_policy.listMode == ListMode::ShowAll) {
        for (std::size_t i = 0; i < m_paramLines.size(); ++i)
            if (!m_paramLines[i].empty())
                AddListRow(list, m_paramLines[i], m_paramComments[i]);
    } else {
        const int count = static_cast<int>(m_activeParamNames.size());
        for (const PageControl& control : m_controls) {
            if (control.activeEntry < 0 || !IsActiveControl(control))
                continue;
            for (int e = control.activeEntry;
                 e < control.activeEntry + control.activeCount && e < count; ++e)
                m_activeParamNames[e] = ActiveNameOf(control);
        }
        const auto isActive = [this](const std::string& name) {
            return std::any_of(m_activeParamNames.begin(), m_activeParamNames.end(),
                               [&](const std::string& entry) {
                                   return !entry.empty() && EqualsNoCase(entry, name);
                               });
        };
        for (std::string& entry : m_activeParamNames) {
            if (entry.empty())
                continue;
            for (const std::string& pair : m_defaultParams) {
                const bool matches = m_policy.captionMatch == CaptionMatch::Name
                                         ? !pair.empty() && GetKeyPart(pair) == entry
                                         : !pair.empty() && pair.find(entry) != std::string::npos;
                const std::size_t equals = pair.find('=');
                if (!matches || equals == std::string::npos)
                    continue;
                const std::string candidate = pair.substr(equals + 1);
                if (!isActive(candidate)) {
                    entry = candidate;
                    break;
                }
            }
        }
        for (const std::string& entry : m_activeParamNames) {
            if (entry.empty())
                continue;
            const int slot = SlotOf(entry);
            if (slot >= 0)
                AddListRow(list, m_paramLines[slot], m_paramComments[slot]);
        }
    }
    if (m_policy.mirrorPanel)
        MirrorPanel(list);
    Highlight(list, name);
}

CIntLevelPanel* CPeripheralPage::GetPanel() const
{
    return m_pParent ? m_pParent->GetIntLevelPanel() : nullptr;
}

void CPeripheralPage::MirrorPanel(CListCtrl& list)
{
    const std::span<const int> row =
        m_pParent ? m_pParent->GetPanelRow(*this) : std::span<const int>();
    if (row.empty())
        return;
    const auto entry = [&row](int k) { return size_t(k) < row.size() ? row[size_t(k)] : 0; };
    const CIntLevelPanel* panel = GetPanel();
    const auto addPanelRow = [&](int control, const std::string& text, const std::string& comment) {
        const int listRow = AddListRow(list, text, comment);
        if (panel && panel->m_nActiveControl == control) {
            list.EnsureVisible(listRow, FALSE);
            m_pParent->SetCurrentText(text);
        }
    };
    for (int n = 1; n <= kLevelCount; ++n) {
        if (m_extraSettingCombo[n].empty())
            continue;
        const int selection = std::max(entry(n), 0);
        m_levelSel[n] = selection;
        const std::vector<std::string> values = SplitValueList(m_extraSettingCombo[n]);
        m_levelStatements[n][0] = PanelValue(values, kLevelStatementValue + selection);
        m_levelComments[n][0] = PanelValue(values, kLevelCommentValue + selection);
        addPanelRow(n, m_levelStatements[n][0], m_levelComments[n][0]);
    }
    for (int n = 1; n <= kSourceCount; ++n) {
        if (m_extraSettingCheck[n].empty())
            continue;
        const int state = entry(kLevelCount + n) == BST_CHECKED ? 1 : 0;
        m_sourceChecked[n] = state;
        // An unchecked source leaves the generated code too.
        if (state == 0) {
            m_sourceStatements[n][0].clear();
            m_sourceComments[n][0].clear();
            continue;
        }
        const std::vector<std::string> values = SplitValueList(m_extraSettingCheck[n]);
        m_sourceStatements[n][0] = PanelValue(values, kSourceStatementValue + state);
        m_sourceComments[n][0] = PanelValue(values, kSourceCommentValue + state);
        addPanelRow(kLevelCount + n, m_sourceStatements[n][0], m_sourceComments[n][0]);
    }
}

void CPeripheralPage::Highlight(CListCtrl& list, const std::string& name)
{
    LVFINDINFO find;
    find.flags = LVFI_STRING | LVFI_PARTIAL;
    find.psz = m_policy.highlightWithEquals ? name + "=" : name;
    const int row = list.FindItem(&find, -1);
    if (row < 0)
        return;
    // While the panel shows a change, its row keeps the highlight.
    if (const CIntLevelPanel* panel = m_policy.highlightOverPanel ? nullptr : GetPanel();
        panel && panel->m_nActiveControl != -1)
        return;
    list.EnsureVisible(row, FALSE);
    int slot = name.empty() ? -1 : SlotOf(name);
    if (m_policy.highlightSlots > 0 && slot >= m_policy.highlightSlots)
        slot = -1;
    m_pParent->SetCurrentText(slot >= 0 ? m_paramLines[slot] : std::string());
}

void CPeripheralPage::BuildExtraComment(std::string& out)
{
    if (m_strExtraComment.empty()) {
        out.clear();
        return;
    }
    const std::string rules = m_strExtraComment.substr(0, kRuleListLength);
    std::size_t start = 0;
    for (int items = 0; items < m_policy.ruleItems && start <= rules.size(); ++items) {
        const std::size_t end = std::min(rules.find(';', start), rules.size());
        const std::string item = rules.substr(start, end - start);
        start = end + 1;
        std::string result;
        EvaluateExtraCommentItem(item.find('='), item, result);
        if (result.empty())
            continue;
        out = "\t" + out + "\n\t" + result;
        out.erase(0, out.find_first_not_of(" \t\r\n"));
    }
}

void CPeripheralPage::EvaluateExtraCommentItem(std::size_t equals, const std::string& item,
                                               std::string& result)
{
    if (equals == std::string::npos || equals >= item.size())
        return;
    const std::string left = item.substr(0, equals);
    const std::size_t comma = left.find(',');
    const std::string key = left.substr(0, comma);
    std::string conditionKey;
    int conditionOption = 0;
    if (comma != std::string::npos) {
        const std::string condition = left.substr(comma + 1, left.find(',', comma + 1) - comma - 1);
        const std::size_t paren = condition.find('(');
        if (paren != std::string::npos) {
            conditionKey = condition.substr(0, paren);
            conditionOption =
                static_cast<int>(ParseNumber(condition.substr(paren + 1, 1).c_str(), 10));
        }
    }
    const std::vector<std::string> texts =
        SplitRuleTexts(item.substr(equals + 1), m_policy.ruleTexts);

    const PageControl* control = FindControl(key);
    if (!control || !control->inRules)
        return;
    std::string candidate;
    switch (control->kind) {
    case PageControlKind::RadioGroup: {
        const int checked = CheckedOptionOf(*control);
        if (!IsAnyEnabled(*control) ||
            (control->activeOptions > 0 && checked >= control->activeOptions) ||
            !RuleText(texts, checked + 1, candidate))
            return;
        break;
    }
    case PageControlKind::List:
        if (!IsAnyEnabled(*control) || !RuleText(texts, ItemColumnOf(*control), candidate))
            return;
        break;
    default:
        if (!EvaluateBoxRule(*control, texts, candidate))
            return;
        break;
    }
    if (!conditionKey.empty() && !IsOptionSelected(conditionKey, conditionOption))
        return;
    result = candidate;
}

BOOL CPeripheralPage::IsOptionSelected(const std::string& key, int n)
{
    const PageControl* control = FindControl(key);
    if (!control || !control->inRules)
        return FALSE;
    switch (control->kind) {
    case PageControlKind::RadioGroup:
        return n >= 1 && n <= OptionCount(*control) &&
               IsDlgButtonChecked(control->ids[n - 1]) == BST_CHECKED;
    case PageControlKind::List:
        return n >= 1 && ItemColumnOf(*control) == n;
    default:
        return IsBoxOptionSelected(*control, n);
    }
}

bool CPeripheralPage::EvaluateBoxRule(const PageControl& control,
                                      const std::vector<std::string>& texts, std::string& candidate)
{
    const BoxRule rule = m_policy.boxRulesWhileListed ? BoxRule::FirstText : control.boxRule;
    if (rule == BoxRule::None || !IsBoxOptionSelected(control, 1) || !RuleText(texts, 1, candidate))
        return false;
    if (rule == BoxRule::FirstTextTwice)
        candidate += "\n" + texts[0];
    return true;
}

bool CPeripheralPage::IsBoxOptionSelected(const PageControl& control, int)
{
    if (m_policy.boxRulesWhileListed)
        return control.kind == PageControlKind::ValueBox && IsActiveControl(control);
    if (control.boxRule == BoxRule::None)
        return false;
    // Boxes that share a key count as one.
    return std::any_of(m_controls.begin(), m_controls.end(), [&](const PageControl& other) {
        return other.kind == control.kind && other.number == control.number && !other.layout &&
               IsAnyEnabled(other);
    });
}

void CPeripheralPage::BuildExtraParameter(std::string& out) const
{
    out.clear();
    std::size_t start = 0;
    for (std::size_t comma = m_strExtraParameter.find(','); comma != std::string::npos;
         comma = m_strExtraParameter.find(',', start)) {
        out += m_strExtraParameter.substr(start, comma - start) + "\n\t";
        start = comma + 1;
    }
}

void CPeripheralPage::SaveSettingsLine(std::string& text)
{
    WriteSettingFields(text, m_settings);
}

void CPeripheralPage::RestoreSettingsLine(std::string text, int instance)
{
    ReadSettingFields(std::move(text), instance, m_settings);
}

void CPeripheralPage::WriteSettingFields(std::string& text, std::span<const SettingField> settings)
{
    std::string fields;
    for (const SettingField& field : settings) {
        if (&field != settings.data())
            fields += ' ';
        switch (field.kind) {
        case SettingKind::Check:
            fields += std::to_string(IsDlgButtonChecked(field.id) == BST_CHECKED ? 1 : 0);
            break;
        case SettingKind::Selection: {
            const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(field.id));
            fields += std::to_string(combo ? combo->GetCurSel() : CB_ERR);
            break;
        }
        case SettingKind::Text: {
            std::string box;
            GetDlgItemText(field.id, box);
            fields += SettingsFieldText(box);
            break;
        }
        }
    }
    text += fields + m_policy.lineEnd;
}

void CPeripheralPage::ReadSettingFields(std::string text, int instance,
                                        std::span<const SettingField> settings)
{
    const std::size_t fields =
        FindSettingsFields(text, GetSettingsTag(instance),
                           m_policy.numberedTag ? TagOccurrence::First : TagOccurrence::Last);
    if (fields == std::string::npos)
        return;
    text.erase(0, fields);
    for (const SettingField& field : settings) {
        const std::string token = CutToken(text);
        switch (field.kind) {
        case SettingKind::Check:
            CheckDlgButton(field.id, std::atoi(token.c_str()) ? BST_CHECKED : BST_UNCHECKED);
            break;
        case SettingKind::Selection:
            if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(field.id)))
                combo->SetCurSel(std::atoi(token.c_str()));
            break;
        case SettingKind::Text:
            SetValueBoxText(field.id, token);
            break;
        }
        if (field.control)
            RunHandler(*field.control, field.set);
    }
}

BOOL CPeripheralPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_pToolTip)
        m_pToolTip->RelayEvent(pMsg);
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)
            return TRUE;
        if (pMsg->wParam == VK_CONTROL) {
            MoveCtrlFocus();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CPeripheralPage::MoveCtrlFocus()
{
    if (!m_pParent)
        return;
    CWnd* target = m_pParent->GetCtrlTarget();
    if (const CIntLevelPanel* panel = m_policy.ctrlToPanel ? GetPanel() : nullptr;
        panel && panel->IsWindowVisible()) {
        CWnd* level = panel->GetLevelCombo(1);
        target = level && level->IsWindowVisible() ? level : panel->GetSourceCheck(1);
    }
    if (target)
        target->SetFocus();
}

void CPeripheralPage::OnKillFocus(CWnd* pNewWnd)
{
    CDialog::OnKillFocus(pNewWnd);
    if (m_policy.backOnKillFocus && m_pParent)
        m_pParent->OnBack();
}

const PageControl* CPeripheralPage::FindControl(PageControlKind kind, int number) const
{
    for (const PageControl& control : m_controls)
        if (control.kind == kind && control.number == number)
            return &control;
    return nullptr;
}

const PageControl* CPeripheralPage::FindControl(const std::string& key) const
{
    for (const PageControl& control : m_controls)
        if (!control.layout && EqualsNoCase(KeyOf(control), key))
            return &control;
    return nullptr;
}

const PageControl* CPeripheralPage::FindControlOf(int id) const
{
    for (const PageControl& control : m_controls) {
        const auto ids = IdsOf(control);
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            return &control;
    }
    return nullptr;
}

std::string CPeripheralPage::KeyOf(const PageControl& control)
{
    return KeyPrefixOf(control.kind) + std::to_string(control.number);
}

std::string CPeripheralPage::CaptionOf(const PageControl& control) const
{
    const auto from = [&](const std::map<int, std::string>& captions) {
        const auto caption = captions.find(control.number);
        return caption == captions.end() ? std::string() : caption->second;
    };
    switch (control.kind) {
    case PageControlKind::RadioGroup:
        return from(m_strRadioboxCaption);
    case PageControlKind::List:
        return from(m_strComboboxCaption);
    case PageControlKind::CheckBox:
        if (control.groupCaption > 0) {
            const auto caption = m_strCheckboxGroupCaption.find(control.groupCaption);
            return caption == m_strCheckboxGroupCaption.end() ? std::string() : caption->second;
        }
        return from(m_strCheckboxText);
    case PageControlKind::ValueBox:
        return from(m_strComboEditboxCaption);
    case PageControlKind::Label:
        return from(m_strLabelText);
    }
    return {};
}

int CPeripheralPage::FindControlRow(const PageControl& control, int firstRow) const
{
    return m_dbTable.FindRow(CaptionOf(control), firstRow, m_dbTable.GetRowCount() - 1);
}

int CPeripheralPage::ItemColumnOf(const PageControl& control) const
{
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(control.ids[0]));
    const int row = FindControlRow(control);
    if (!combo || row < 0 || combo->GetCurSel() < 0)
        return 0;
    const std::string item = combo->GetLBText(combo->GetCurSel());
    for (int column = control.firstItemColumn; column < m_dbTable.GetColumnCount(); ++column)
        if (m_dbTable.Has(row, column) && !m_dbTable.Get(row, column).empty() &&
            EqualsNoCase(m_dbTable.Get(row, column), item))
            return column;
    return 0;
}

int CPeripheralPage::CheckedOptionOf(const PageControl& control) const
{
    const auto ids = IdsOf(control);
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (IsDlgButtonChecked(ids[k]) == BST_CHECKED)
            return static_cast<int>(k);
    return -1;
}

int CPeripheralPage::AppliedOptionOf(const PageControl& control) const
{
    const auto ids = IdsOf(control);
    if (control.apply == RadioApply::WhileGroupEnabled && !IsAnyEnabled(control))
        return -1;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        if (IsDlgButtonChecked(ids[k]) != BST_CHECKED)
            continue;
        const CWnd* radio = GetDlgItem(ids[k]);
        const bool admitted =
            control.apply == RadioApply::Checked ||
            control.apply == RadioApply::WhileGroupEnabled ||
            (control.apply == RadioApply::WhileEnabled && radio && radio->IsWindowEnabled()) ||
            (control.apply == RadioApply::WhileShownEnabled && IsShownAndEnabled(ids[k]));
        if (admitted)
            return static_cast<int>(k);
    }
    return -1;
}

bool CPeripheralPage::IsShownAndEnabled(int id) const
{
    const CWnd* item = GetDlgItem(id);
    WINDOWPLACEMENT placement;
    return item && item->IsWindowEnabled() && item->GetWindowPlacement(&placement) &&
           placement.showCmd != SW_HIDE;
}

bool CPeripheralPage::IsAnyEnabled(const PageControl& control) const
{
    auto ids = IdsOf(control);
    if (control.activeOptions > 0 && std::size_t(control.activeOptions) < ids.size())
        ids = ids.first(std::size_t(control.activeOptions));
    for (int id : ids)
        if (const CWnd* item = GetDlgItem(id); item && item->IsWindowEnabled())
            return true;
    return false;
}

void CPeripheralPage::ApplyMask(const MaskOperation& operation, const std::string& mask)
{
    if (mask.empty() && !operation.emptyReruns)
        return;
    for (std::size_t i = 0; i < operation.positions.size(); ++i) {
        const MaskDependent& position = operation.positions[i];
        const PageControl* control = FindControlOf(position.id);
        CWnd* item = GetDlgItem(position.id);
        if (!control || !item)
            continue;
        const char flag = CharAt(mask, static_cast<long long>(i));
        if (flag == '1') {
            if (CWnd* also = position.alsoEnables ? GetDlgItem(position.alsoEnables) : nullptr)
                also->EnableWindow(TRUE);
            item->EnableWindow(TRUE);
            continue;
        }
        if (flag != '0')
            continue;
        if (position.zero == MaskZero::CheckSecond) {
            const auto ids = IdsOf(*control);
            for (int id : ids)
                CheckDlgButton(id, id == position.id ? BST_UNCHECKED : BST_CHECKED);
        } else if (position.zero == MaskZero::Reset) {
            if (control->kind == PageControlKind::RadioGroup)
                CheckOption(*control, MaskOptionOf(*control));
            else if (auto* combo = dynamic_cast<CComboBox*>(item))
                combo->SetCurSel(MaskDefaultItem(*control));
        }
        item->EnableWindow(FALSE);
    }
    RefreshLock lock(*this);
    for (int id : operation.reruns)
        RunHandlerOf(id);
}

void CPeripheralPage::RunHandlerOf(int id)
{
    if (const PageControl* control = FindControlOf(id))
        RunHandler(*control);
}

void CPeripheralPage::ClearDefinitionTexts()
{
    m_strRadioboxCaption.clear();
    m_strRadioText.clear();
    m_strComboboxCaption.clear();
    m_strCheckboxText.clear();
    m_strComboEditboxCaption.clear();
    m_strComboEditboxText.clear();
    m_strLabelText.clear();
    m_strComboboxText.clear();
    m_strCheckboxGroupCaption.clear();
    m_strTitle.clear();
    m_strHeading.clear();
    for (auto* texts : {&m_strFilePragma, &m_strFileFunctionDecl, &m_strFileFunction})
        texts->fill(std::string());
    std::fill(m_tooltipTexts.begin(), m_tooltipTexts.end(), std::string());
    m_extraSettingCombo.fill(std::string());
    m_extraSettingCheck.fill(std::string());
}

bool CPeripheralPage::IsPanelForPage() const
{
    return m_pParent && m_pParent->IsPanelForPage();
}

void CPeripheralPage::FollowPanel(int mode)
{
    if (CIntLevelPanel* panel = GetPanel(); panel && IsPanelForPage())
        panel->ShowPanel(mode);
}

void CPeripheralPage::ApplyEnableMask(std::span<const int> dependents, const std::string& mask,
                                      std::span<const int> reruns)
{
    SetEnableStates(dependents, mask);
    RefreshLock lock(*this);
    for (int id : reruns)
        if (const PageControl* control = id ? FindControlOf(id) : nullptr)
            RunHandler(*control);
}

bool CPeripheralPage::IsActiveControl(const PageControl& control) const
{
    return IsAnyEnabled(control);
}

std::string CPeripheralPage::ActiveNameOf(const PageControl& control) const
{
    return CaptionOf(control);
}

int CPeripheralPage::StoreRegisterStatement(const RegisterStatement& statement)
{
    return StoreStatement(statement.text, CommentOf(statement));
}

std::string CPeripheralPage::CommentOf(const RegisterStatement& statement) const
{
    if (statement.comment)
        return *statement.comment;
    const int current = SlotOf(GetKeyPart(statement.text));
    return current >= 0 ? m_paramComments[current] : std::string();
}

void CPeripheralPage::PanelHeadClicked(int n)
{
    const PageControl* head = FindControl(PageControlKind::RadioGroup, n);
    const int option = head ? CheckedOptionOf(*head) : -1;
    if (option < 0)
        return;
    FollowPanel(option);
    m_useFunctionTexts = option == 1 ? 1 : 0;
    RadioboxClicked(n);
}

void CPeripheralPage::MaskHeadClicked(int n)
{
    const PageControl* head = FindControl(PageControlKind::RadioGroup, n);
    const int option = head ? CheckedOptionOf(*head) : -1;
    if (option >= 0) {
        m_useFunctionTexts = option == 1 ? 1 : 0;
        const int row = head->maskColumn < 0 ? -1 : FindControlRow(*head);
        ApplyEnableMask(row < 0 ? std::string() : m_dbTable.Get(row, head->maskColumn + option));
    }
    RefreshParameterList("");
}
