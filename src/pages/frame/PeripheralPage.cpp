/*
 * Runs a dialog page built from a span of PageControl entries and a PagePolicy. Each control's row
 * in m_dbTable holds its register texts, comments, enable and show flags and masks, found by
 * column offsets. OnInitDialog resets the controls, checks each group's default option and applies
 * every row's start flags. User commands pass through OnCmdMsg, DispatchCommand and RunHandler to
 * a control's member handler or to the kind's default handler, which stores statements into slots
 * and refreshes the parameter list. Value boxes compute their statements from a PageValues
 * snapshot, and after a handled user change the owner receives OnPageChangedByUser.
 */
#include "pages/frame/PeripheralPage.h"

#include "app/Helpers.h"
#include "pages/frame/FrameInternals.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/frame/PageValues.h"
#include "pages/frame/ValueRules.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/DialogKeys.h"
#include "platform/FocusedFieldHold.h"

#include <algorithm>
#include <optional>

namespace {

// Passed to SetMaxTipWidth, and only when the policy sets limitTipWidth.
constexpr int kTipWidth = 50;

} // namespace

// Builds the dialog template from the policy and the controls, then delegates to the main
// constructor.
CPeripheralPage::CPeripheralPage(const PagePolicy& policy, std::span<const PageControl> controls,
                                 CPageOwner* pOwner)
    : CPeripheralPage(policy, PageTemplateOf(policy, controls), controls, pOwner)
{
}

// Every per-slot vector is given policy.slotCount entries, so a slot index found in m_paramLines
// is valid in each of them. The level and source tables hold kLevelCount + 1 and kSourceCount + 1
// rows of that width.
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
    // -1 means no level is selected.
    m_levelSel.fill(-1);
    m_sourceChecked.fill(0);
    // Dependents are worked out once per mask index, so applying a mask needs no search of the
    // controls.
    for (int mask = 0; mask < kPageMasks; ++mask)
        m_maskDependents[static_cast<std::size_t>(mask)] = MakeMaskDependents(controls, mask);
    // m_flagOrder holds pointers into the controls span, so that array must outlive the page.
    for (const PageControl& control : controls)
        if (!control.layout)
            m_flagOrder.push_back(&control);
    // stable_sort keeps declaration order among controls of equal flagRank.
    std::stable_sort(
        m_flagOrder.begin(), m_flagOrder.end(),
        [](const PageControl* a, const PageControl* b) { return a->flagRank < b->flagRank; });
}

// With tag "UART" and numbered tags, instance 2 gives "UART2:". Without numbering, it gives
// "UART:".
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
    // The vectors are filled with empty strings rather than cleared, so they keep slotCount
    // entries and slot indexes stay valid.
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
    m_maskHolds.clear();
    m_appliedOptions.clear();
    m_listFillMasks.clear();
    // A part whose block lacks a text must show and generate none of the previous part's.
    ClearDefinitionTexts();
}

// Order matters here. The reset and the default options come first, and the start flags then
// override them, so a row only has to name its exceptions.
BOOL CPeripheralPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_useFunctionTexts = 0;
    // A new window holds none of the masks, options and list items an earlier one applied.
    m_maskHolds.clear();
    m_appliedOptions.clear();
    m_listFillMasks.clear();
    for (const PageControl& control : m_controls) {
        if (control.layout)
            continue;
        // Every item is enabled and shown first, so a row's '0' or 'H' is the only thing that
        // disables or hides it.
        if (m_policy.resetOnInit) {
            for (int id : IdsOf(control))
                if (CWnd* item = GetDlgItem(id))
                    item->EnableWindow(TRUE);
            ShowWithFrame(control, true);
        }
        if (control.kind == PageControlKind::RadioGroup)
            CheckOption(control, control.defaultOption);
    }
    // Row 0 is never read as a control row.
    for (int row = 1; row < m_dbTable.GetRowCount(); ++row)
        if (const PageControl* control = ControlOfRow(row))
            ApplyStartFlags(*control, row);
    CreateToolTips();
    return TRUE;
}

// An enable character '0' disables an item, '1' enables it as described below, and any other
// character leaves it alone. A show character 'S' shows an item, 'H' hides it, and any other
// character leaves it alone.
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
        // Controls that share the key share its row, and so do the boxes of a block, each
        // with a show character of its own.
        for (const PageControl& same : m_controls) {
            // Flags are read at each item's own enableFlag position. Only members of a check block
            // are shown or hidden one by one here.
            const bool block = InOneCheckBlock(same, control);
            if (same.layout || same.kind != control.kind ||
                (same.number != control.number && !block))
                continue;
            for (int id : IdsOf(same)) {
                CWnd* item = GetDlgItem(id);
                applyEnable(item, CharAt(enable, same.enableFlag));
                const char flag = CharAt(show, same.enableFlag);
                if (block && item && (flag == 'H' || flag == 'S'))
                    item->ShowWindow(flag == 'S' ? SW_SHOW : SW_HIDE);
            }
        }
        // A control outside a check block is shown or hidden whole, along with its frame, by the
        // row's first show character.
        if (!control.checkBlock && (CharAt(show, 0) == 'H' || CharAt(show, 0) == 'S'))
            ShowWithFrame(control, CharAt(show, 0) == 'S');
        return;
    }
    const auto ids = IdsOf(control);
    // Under WholeGroup, a leading '0' disables every option. Under PerOption, option k reads
    // character k.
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
    // The frame shows when any option is 'S' and hides only when every option found is 'H'. "HSH"
    // shows it, "HHH" hides it, and "HH1" leaves it as it was.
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
    // A frame id of 0 means the control has no frame. Zero entries in extraIds are skipped in the
    // same way.
    if (CWnd* frame = control.frameId ? GetDlgItem(control.frameId) : nullptr)
        frame->ShowWindow(command);
    for (int id : control.extraIds)
        if (CWnd* item = id ? GetDlgItem(id) : nullptr)
            item->ShowWindow(command);
}

// Captions and texts are exchanged into arrays indexed by the control's number. The title is set
// after every exchange.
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
            // The text vector only ever grows to cover the group's ids. Entries past the ids are
            // kept.
            texts.resize(std::max(texts.size(), ids.size()));
            for (std::size_t k = 0; k < ids.size(); ++k)
                DDX_Text(pDX, ids[k], texts[k]);
            break;
        }
        case PageControlKind::List:
            DDX_Text(pDX, control.frameId, m_strComboboxCaption[n]);
            break;
        case PageControlKind::CheckBox:
            // Only a check box declared with an empty text takes its text from the dialog.
            if (*control.text == '\0')
                DDX_Text(pDX, control.ids[0], m_strCheckboxText[n]);
            if (control.groupCaption > 0 && control.frameId)
                DDX_Text(pDX, control.frameId, m_strCheckboxGroupCaption[control.groupCaption]);
            break;
        case PageControlKind::ValueBox: {
            DDX_Text(pDX, control.frameId, m_strComboEditboxCaption[n]);
            auto& texts = m_strComboEditboxText[n];
            // Extra texts start at firstExtraText. With firstExtraText 2 and three extra ids,
            // entries 2 to 4 are used and the vector is grown to at least 5.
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
    // A new tooltip control replaces any one made by an earlier init.
    m_pToolTip = std::make_unique<CToolTipCtrl>();
    m_pToolTip->Create(this);
    if (m_policy.limitTipWidth)
        m_pToolTip->SetMaxTipWidth(kTipWidth);
    for (const PageControl& control : m_controls) {
        const auto ids = IdsOf(control);
        const int setSize = std::max(SetSize(control), 1);
        for (std::size_t k = 0; k < ids.size(); ++k) {
            // Each id's text is found by offset from control.tooltip. Without tooltipPerOption,
            // ids move one text per set. For example, tooltip 4 and a set size of 3 give text 4 to
            // ids 0 to 2 and text 5 to ids 3 to 5.
            const int step = control.tooltipPerOption ? int(k) : int(k) / setSize;
            const int text = control.tooltip < 0 ? -1 : control.tooltip + step;
            // Texts outside m_tooltipTexts are skipped. When tooltipOptions is positive, options
            // from that index on are skipped too.
            if (text < 0 || text >= static_cast<int>(m_tooltipTexts.size()) ||
                (control.tooltipOptions > 0 && static_cast<int>(k) >= control.tooltipOptions))
                continue;
            if (CWnd* item = GetDlgItem(ids[k]))
                m_pToolTip->AddTool(item, m_tooltipTexts[text]);
        }
    }
    m_pToolTip->Activate(TRUE);
}

void CPeripheralPage::RadioboxClicked(int n)
{
    const PageControl* group = FindControl(PageControlKind::RadioGroup, n);
    if (!group)
        return;
    // A negative option means there is nothing to apply. The mask is applied before the register
    // statement.
    const int k = AppliedOptionOf(*group);
    if (k < 0)
        return;
    if (group->maskColumn >= 0) {
        const int row = FindControlRow(*group);
        ApplyEnableMask(group->maskIndex,
                        row < 0 ? std::string() : m_dbTable.Get(row, group->maskColumn + k));
    }
    ApplyRegisterSetting(k, n);
}

void CPeripheralPage::ComboboxSelChange(int n)
{
    const PageControl* list = FindControl(PageControlKind::List, n);
    // A list that is guarded while hidden and disabled also applies while disabled.
    const bool guarded = list && list->apply == RadioApply::WhileGroupShownOrEnabled;
    if (guarded && IsHiddenAndDisabled(*list))
        return;
    // A guarded list reads its choice even while disabled. Any other list reads only an enabled
    // choice, and a WhileShownEnabled list must also be shown.
    const auto choice = !list ? std::nullopt : guarded ? ChoiceOf(*list) : EnabledChoiceOf(*list);
    if (!choice ||
        (list->apply == RadioApply::WhileShownEnabled && !IsShownAndEnabled(list->ids[0])))
        return;
    const auto [row, column] = *choice;
    const std::string text = m_dbTable.Get(row, column + list->registerColumn);
    const std::string comment = m_dbTable.Get(row, column + list->commentColumn);
    // A one-line list writes over the line left by another of its items, so one slot holds the
    // list's choice.
    if (list->oneLine)
        StoreStatementReplacing(text, comment, OtherItemRegisters(*list, row, column));
    else
        StoreStatement(text, comment);
    // An item without register text still refreshes the list, with nothing highlighted.
    RefreshParameterList(GetKeyPart(text));
}

void CPeripheralPage::CheckboxClicked(int n)
{
    const PageControl* box = FindControl(PageControlKind::CheckBox, n);
    if (!box || (box->apply == RadioApply::WhileGroupShownOrEnabled && IsHiddenAndDisabled(*box)))
        return;
    const int row = FindControlRow(*box);
    if (row < 0)
        return;
    const bool checked = IsDlgButtonChecked(box->ids[0]) == BST_CHECKED;
    // A normal box reads state 1 when checked, and a check-block box is inverted. With
    // registerColumn 6, a checked normal box reads column 7.
    const int state = box->checkBlock ? (checked ? 0 : 1) : (checked ? 1 : 0);
    const std::string text = m_dbTable.Get(row, box->registerColumn + state);
    if (StoreStatement(text, m_dbTable.Get(row, box->commentColumn + state)) >= 0)
        RefreshParameterList(GetKeyPart(text));
}

void CPeripheralPage::RunHandler(const PageControl& control, int set)
{
    RunOwnHandler(control, set);
    // The panel group follows its panel rule after its own handler has stored its statements.
    if (control.kind == PageControlKind::RadioGroup && control.number == m_policy.panelGroup)
        FollowPanelRule();
}

void CPeripheralPage::RunOwnHandler(const PageControl& control, int set)
{
    // A set handler serves option sets after the first. Set 0 falls through to the plain handler
    // or to the default for the kind.
    if (set > 0 && control.setHandler) {
        (this->*control.setHandler)();
        return;
    }
    if (control.handler) {
        if (control.kind == PageControlKind::ValueBox)
            m_boxNotification = CBN_EDITCHANGE;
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
    // The hold exists only for WM_COMMAND changes. It lives until the function returns, so it
    // spans both the dispatch and the owner's update.
    const bool changing = code == BN_CLICKED || code == CBN_SELCHANGE || code == CBN_EDITCHANGE;
    // The handlers and the refresh may reset the box the user types in and give the text back:
    // only what they leave reaches it, so the caret and undo steps stay the user's.
    std::optional<CFocusedFieldHold> hold;
    if (changing && message == WM_COMMAND)
        hold.emplace();
    const BOOL handled = DispatchCommand(message, code, id, pHeader, pResult);
    // A user's change leaves the page as selecting it again would: its handlers alone may
    // leave statements, list rows or panel rows as an earlier step had them.
    if (handled && changing && message == WM_COMMAND && id != IDOK && id != IDCANCEL && m_pParent &&
        !IsRestoring() && GetSafeHwnd())
        m_pParent->OnPageChangedByUser(*this);
    return handled;
}

BOOL CPeripheralPage::DispatchCommand(UINT message, UINT code, int id, NMHDR* pHeader,
                                      LRESULT* pResult)
{
    // The user's pick or text replaces the empty item a restored line selected.
    if (const auto record = m_itemEntries.find(id);
        message == WM_COMMAND && (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) &&
        record != m_itemEntries.end())
        record->second.unshown = -1;
    // Message-map entries take the command first. The control tables are used only when the map
    // declines it.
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
        // The set index is the clicked id's position divided by the set size. With a set size of
        // 4, position 6 gives set 1.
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
        // CBN_CLOSEUP is reported as handled without running anything.
        return code == CBN_SELCHANGE || code == CBN_CLOSEUP;
    case PageControlKind::ValueBox:
        // No page binds the box's focus loss: leaving a box untouched changes nothing.
        if (code != CBN_SELCHANGE && code != CBN_EDITCHANGE && code != CBN_CLOSEUP)
            return FALSE;
        // Unless the policy binds close-up, a value box's close-up is consumed and changes
        // nothing.
        if (code == CBN_CLOSEUP && !m_policy.boxesCloseUp)
            return TRUE;
        if (control->handler) {
            // The notification is recorded, so a handler that calls BoxValue reads the text this
            // notification carries.
            m_boxNotification = code;
            (this->*control->handler)();
        } else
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
    if (!combo)
        return;
    const std::string text = BoxValueOf(*combo, code);
    // Without a compute step, or with a disabled box under boxesOnlyEnabled, nothing is stored.
    if ((!box.compute && !box.flaggedCompute) ||
        (m_policy.boxesOnlyEnabled && !combo->IsWindowEnabled()))
        return;
    const PageValues values = SnapshotFor(box, JudgedBoxText(text));
    FlaggedStatements result;
    if (box.flaggedCompute)
        result = box.flaggedCompute(values);
    else
        result.statements = box.compute(values);
    if (result.flag && box.flag)
        SetValueFlag(box.flag, *result.flag);
    const RegisterStatements& statements = result.statements;
    int firstSlot = -1;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const RegisterStatement& statement = statements[i];
        const std::string comment = CommentOf(statement);
        // Only the second statement goes through StoreSecondStatement, and only if the policy does
        // not choose the slot rule. It is placed with the first statement's slot. All other
        // statements use StoreStatement.
        const int slot = i == 1 && !m_policy.boxStatementsBySlotRule
                             ? StoreSecondStatement(statement.text, comment, firstSlot)
                             : StoreStatement(statement.text, comment);
        if (i == 0)
            firstSlot = slot;
    }
    // The list is refreshed by the first statement's register, and only when the step produced
    // statements.
    if (!statements.empty())
        RefreshParameterList(GetKeyPart(statements.front().text));
}

std::string CPeripheralPage::BoxValueOf(const CComboBox& box, UINT code)
{
    // A pick raises its notification before the edit field takes the item's text.
    const int selection = box.GetCurSel();
    // On an edit change, or when nothing is selected, the field's text is used.
    return code == CBN_SELCHANGE && selection >= 0 ? box.GetLBText(selection) : box.GetWindowText();
}

std::string CPeripheralPage::BoxValue(int id) const
{
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(id));
    // Reads the box with the last recorded notification, so a handler sees the same text that
    // ValueBoxChanged would.
    return combo ? BoxValueOf(*combo, m_boxNotification) : std::string();
}

int CPeripheralPage::ValueBoxRow(const PageControl& box) const
{
    return FindControlRow(box);
}

double CPeripheralPage::MainClockHz() const
{
    return g_mainClockHz;
}

double CPeripheralPage::SubClockHz() const
{
    return g_subClockHz;
}

PageValues CPeripheralPage::SnapshotFor(const PageControl& box, const std::string& text) const
{
    PageValues values;
    values.text = text;
    values.lines = m_paramLines;
    values.clocks = ReadClockPages(m_pClockPage, m_pClock2Page);
    values.mainClockHz = MainClockHz();
    values.subClockHz = SubClockHz();
    values.title = m_strTitle;
    if (const CWnd* item = GetDlgItem(box.ids[0]))
        values.enabled = item->IsWindowEnabled();
    // A row up to its last non-empty cell.
    const auto cellsOf = [this](int row) {
        std::vector<std::string> cells;
        int end = row < 0 ? 0 : m_dbTable.GetColumnCount();
        while (end > 0 && m_dbTable.Get(row, end - 1).empty())
            --end;
        for (int column = 0; column < end; ++column)
            cells.push_back(m_dbTable.Get(row, column));
        return cells;
    };
    values.row = cellsOf(ValueBoxRow(box));
    if (const PageControl* list =
            box.readsListRow > 0 ? FindControl(PageControlKind::List, box.readsListRow) : nullptr)
        values.listRow = cellsOf(FindControlRow(*list));
    for (const PageControl& control : m_controls) {
        // The box being computed is left out of controls. Its text comes through values.text
        // instead.
        if (control.layout || &control == &box)
            continue;
        std::string value;
        switch (control.kind) {
        case PageControlKind::RadioGroup:
            // The option is stored from 1, so a group with no checked option gives "0".
            value = std::to_string(CheckedOptionOf(control) + 1);
            for (int id : IdsOf(control))
                if (const CWnd* radio = GetDlgItem(id);
                    radio && radio->IsWindowEnabled() && IsDlgButtonChecked(id) == BST_CHECKED)
                    values.activeRadios.insert(id);
            break;
        case PageControlKind::List:
            if (const auto* list = dynamic_cast<const CComboBox*>(GetDlgItem(control.ids[0]))) {
                // The item's place in its line, as the steps read the line's columns.
                values.selections[KeyOf(control)] = SelectedItemPlace(control.ids[0]);
                if (list->GetCurSel() >= 0)
                    value = list->GetLBText(list->GetCurSel());
            }
            break;
        case PageControlKind::CheckBox:
            value = IsDlgButtonChecked(control.ids[0]) == BST_CHECKED ? '1' : '0';
            break;
        case PageControlKind::ValueBox:
            GetDlgItemText(control.ids[0], value);
            value = JudgedBoxText(std::move(value));
            values.boxRows[KeyOf(control)] = cellsOf(FindControlRow(control));
            break;
        case PageControlKind::Label:
            // Labels continue past the final assignment, so they never get an entry in controls.
            continue;
        }
        values.controls[KeyOf(control)] = value;
    }
    AddValueFlags(values);
    return values;
}

void CPeripheralPage::SetValueBoxText(int id, const std::string& text)
{
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!box)
        return;
    // A restored "0012" must not stay on the preset that was selected before.
    int item = box->FindStringExact(-1, text);
    item = item >= 0 && box->GetLBText(item) == text ? item : -1;
    // Dropping a selection empties the field: a box that shows the text already is left alone.
    if (box->GetCurSel() == item && box->GetWindowText() == text)
        return;
    box->SetCurSel(item);
    box->SetWindowText(text);
}

BOOL CPeripheralPage::PreTranslateMessage(MSG* pMsg)
{
    // The page's own key handling runs first, with MoveCtrlFocus as its Ctrl action. The dialog's
    // default translation runs only when that handling declines the message.
    return PreTranslateOwnKeys(pMsg, m_pToolTip.get(), [this] { MoveCtrlFocus(); }) ||
           CDialog::PreTranslateMessage(pMsg);
}

void CPeripheralPage::MoveCtrlFocus()
{
    if (!m_pParent)
        return;
    CWnd* target = m_pParent->GetCtrlTarget();
    // With ctrlToPanel set, a non-null panel target takes precedence over the owner's Ctrl target.
    if (CWnd* panelTarget = m_policy.ctrlToPanel ? m_pParent->GetPanelFocusTarget() : nullptr)
        target = panelTarget;
    if (target)
        target->SetFocus();
}

void CPeripheralPage::OnKillFocus(CWnd* pNewWnd)
{
    CDialog::OnKillFocus(pNewWnd);
    if (m_policy.backOnKillFocus && m_pParent)
        m_pParent->OnBack();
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
    // Tooltip texts are filled rather than cleared, so the vector keeps tooltipCount entries and
    // CreateToolTips' index checks still hold.
    std::fill(m_tooltipTexts.begin(), m_tooltipTexts.end(), std::string());
    ClearPanelTexts();
}

void CPeripheralPage::ClearPanelTexts()
{
    m_extraSettingCombo.fill(std::string());
    m_extraSettingCheck.fill(std::string());
}
