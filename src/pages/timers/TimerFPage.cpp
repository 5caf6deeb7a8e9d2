/*
 * Connects the Timer F page's controls to the rows of its definition table: a head radio pair, a
 * mode list, two clock lists, six value lists (4 to 9), two counter-width check boxes and seven
 * more radio groups. The head pair and the mode list apply masks whose listed dependents are then
 * rerun, so one choice re-enables and recomputes much of the page. The mode list also keeps its
 * chosen text in m_strMode. That text later decides which value lists a clock change recomputes
 * and which counter-width rules lock controls. Value lists compute through ComputeTimerFValue and
 * write their statement straight into the slot it names.
 */
#include "pages/timers/TimerFPage.h"

#include "app/Helpers.h"
#include "pages/timers/TimerControls.h"
#include "pages/timers/TimerFValues.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <array>

namespace {

// Control ids. ClockListSelChange picks the high clock list for n == 2 and the low one otherwise.
constexpr int kModeList = 1080;
constexpr int kHighClockList = 1086;
constexpr int kLowClockList = 1208;
constexpr int kHighCounterUnit = 1337; // the unit every range hint shows
// Both the mode list's frame id and the control whose window text ComputeComboEditbox passes as
// the mode caption.
constexpr int kModeFrame = 1168;

// The mode texts the page reacts to.
constexpr const char* kTimer8 = "Timer (8 bits)";
// These must equal the mode list's item texts as stored in m_strMode. ClockListSelChange compares
// them exactly, while UpdateForCounterWidth ignores case.
constexpr const char* kCompare8 = "Output Compare Match (8 bits)";
constexpr const char* kTimer16 = "Timer(16 bits)";
constexpr const char* kCompare16 = "Output Compare Match (16 bits)";

// Row columns: the head's and the mode items' masks, the mode items' register texts, the
// clock items' pairs and comments, the check boxes' masks.
constexpr int kHeadMask = 8;
// Mode item k writes column k + 5 with the comment of k + 10 and applies the mask of k + 16. Head
// option k applies the mask of column 8 + k.
constexpr int kModeRegister = 5;
constexpr int kModeComment = 10;
constexpr int kModeMask = 16;
// Clock item k writes the pair of columns 2k + 3 and 2k + 4, both with the comment of column 12 +
// k; for k = 1 that is columns 5 and 6 with comment 13.
constexpr int kClockComment = 12;
constexpr int kHighWidthMask = 8; // checked, then unchecked
constexpr int kLowWidthMask = 10;

// The value lists, 4 to 9, by number.
constexpr std::array<int, 10> kValueLists = {0, 0, 0, 0, 1319, 1321, 1231, 1435, 1082, 1084};
// Indexed by value-list number. Lists 4 and 5 are the high half, 6 and 7 the low half, and 8 and 9
// the 16-bit pair; entries 0 to 3 are never read.
constexpr std::array<TimerFRegister, 10> kValueRegisters = {
    TimerFRegister::Counter8, TimerFRegister::Counter8, TimerFRegister::Counter8,
    TimerFRegister::Counter8, TimerFRegister::Counter8, TimerFRegister::Compare8,
    TimerFRegister::Counter8, TimerFRegister::Compare8, TimerFRegister::Counter16,
    TimerFRegister::Compare16};

using enum MaskZero;

// The dependents of the head's and the mode items' masks; a mode item's '1' also resets
// radio group 6 to its first option, checks the high half's box in the third family and
// puts the high half's clock on its first item.
constexpr MaskDependent kHeadPositions[] = {{1062}, {1064}, {1068}, {1070}, {1076}, {1077}, {1081},
                                            {1083}, {1095}, {1096}, {1098}, {1101}, {1105}, {1107},
                                            {1041}, {1198}, {1080}, {1086}, {1208}, {1319}, {1321},
                                            {1231}, {1435}, {1082}, {1084}};
// The same ids as the head's dependents except the mode list 1080, so the mode list's own mask
// never touches the mode list.
constexpr MaskDependent kModePositions[] = {
    {1062},
    {1064},
    {1068},
    {1070},
    {1076},
    {1077},
    {1081},
    {1083},
    {1095, Reset, 0, false, {}, MaskOne::Check},
    {1096},
    {1098},
    {1101},
    {1105},
    {1107},
    {1041, Reset, 0, false, {}, MaskOne::CheckInThirdFamily},
    {1198},
    {1086, Reset, 0, false, {}, MaskOne::FirstItem},
    {1208},
    {1319},
    {1321},
    {1231},
    {1435},
    {1082},
    {1084}};
// After the head's mask, these handlers run in this order: the lists first, then the radio groups
// by their first radio, then the check boxes.
constexpr int kHeadReruns[] = {1080, 1086, 1208, 1319, 1321, 1231, 1435, 1082, 1084,
                               1062, 1068, 1076, 1081, 1095, 1098, 1105, 1041, 1198};
// The head's reruns without the mode list, so a mode change does not run its own handler again.
constexpr int kModeReruns[] = {1086, 1208, 1319, 1321, 1231, 1435, 1082, 1084, 1062,
                               1068, 1076, 1081, 1095, 1098, 1105, 1041, 1198};
// A check box reaches only its half: its two radio groups, its clock list and its two value lists;
// the reruns name each group by its first radio.
constexpr MaskDependent kHighWidthPositions[] = {{1068}, {1070}, {1095}, {1096},
                                                 {1086}, {1319}, {1321}};
constexpr int kHighWidthReruns[] = {1086, 1319, 1321, 1068, 1095};
constexpr MaskDependent kLowWidthPositions[] = {{1076}, {1077}, {1098}, {1101},
                                                {1208}, {1231}, {1435}};
constexpr int kLowWidthReruns[] = {1208, 1231, 1435, 1076, 1098};

constexpr MaskOperation kHeadMaskOperation = {kHeadPositions, kHeadReruns, true};
constexpr MaskOperation kModeMaskOperation = {kModePositions, kModeReruns, true};
constexpr MaskOperation kHighWidthOperation = {kHighWidthPositions, kHighWidthReruns, true};
constexpr MaskOperation kLowWidthOperation = {kLowWidthPositions, kLowWidthReruns, true};

// What a half's check box restricts in an 8-bit mode: the list put on item 0 and
// disabled, the radio groups (by their first radio) put on their first option and
// disabled; then their handlers run.
struct CounterWidthRule {
    // Which check box the rule belongs to: 1 for the high half, 2 for the low half.
    int half;
    const char* mode;
    int list;
    // First radio ids; a 0 entry means no group and is skipped.
    std::array<int, 2> groups;
};
// Example: clicking box 1 in "Timer (8 bits)" puts list 1321 on item 0 and disables it, puts
// groups 1068 and 1095 on their first option and disables both radios of each, then runs the
// handlers of 1321, 1068 and 1095.
constexpr CounterWidthRule kCounterWidthRules[] = {
    {1, kTimer8, 1321, {1068, 1095}},
    {1, kCompare8, 1319, {}},
    {2, kTimer8, 1435, {1076, 1098}},
    {2, kCompare8, 1231, {}},
};

// Flag ranks: a row's caption goes to the first control by key, whatever the tab order
// (radio groups 1 to 8, lists 1 to 3, value lists 4 to 9, then the check boxes), so of two
// controls that share a caption the lower key takes the start flags.
constexpr int GroupRank(int n)
{
    return n;
}
constexpr int ListRank(int n)
{
    return 8 + n;
}
// Ranks run 1 to 8 for the groups, 9 to 11 for lists 1 to 3 and 12 to 17 for value lists 4 to 9,
// so the check boxes come last at 18.
constexpr int kCheckRank = 18;

constexpr PageControl Group(int n, PageRect frame, PageRect first, int dy)
{
    // Group n takes tooltip n - 1 and active entry n - 2; group 3, for example, gets tooltip 2 and
    // entry 1.
    PageControl group = RegisterGroup(Radiobox(n, frame, first, dy), n - 1, n - 2);
    group.apply = RadioApply::WhileGroupShownOrEnabled;
    group.flagRank = GroupRank(n);
    // Save order: the mode list at 1, the check boxes at 2, groups 2 to 8 at 3 to 9, the clock
    // lists at 10, and value lists 4 to 9 at 11 to 16.
    group.saveRank = n + 1;
    return group;
}

constexpr PageControl List(int n, PageRect place, int frameId, PageRect frame, int enableColumn,
                           PageHandler handler)
{
    PageControl list =
        TimerList(n, place, frameId, frame, -1, -1, enableColumn, 8 + n, 6 + n, handler);
    // Only the clock lists switch to shown-or-enabled; the mode list keeps the apply mode
    // TimerList gives it.
    if (n > 1)
        list.apply = RadioApply::WhileGroupShownOrEnabled;
    list.flagRank = ListRank(n);
    list.saveRank = n == 1 ? 1 : 10;
    return list;
}

constexpr PageControl ValueList(int n, PageRect place, int frameId, PageRect frame, int unitId,
                                PageRect unit, PageHandler handler, const char* ruleKey)
{
    // The 16-bit lists 8 and 9 take their start flag from column 5 and fill two active entries
    // each, 14 to 15 and 16 to 17. Lists 4 to 7 use column 4 and the single entry 6 + n, from 10
    // to 13.
    const bool wide = n >= 8;
    PageControl box =
        TimerValueBox(n, kValueLists[static_cast<std::size_t>(n)], place, frameId, frame, unitId,
                      unit, wide ? 5 : 4, 8 + n, wide ? 14 + 2 * (n - 8) : 6 + n, nullptr);
    box.activeCount = wide ? 2 : 1;
    box.flagRank = ListRank(n);
    box.saveRank = 7 + n;
    box.boxRule = BoxRule::None;
    box.ruleKey = ruleKey;
    box.handler = handler;
    return box;
}

constexpr PageControl CounterWidthBox(int n, PageRect place, PageHandler handler)
{
    PageControl box{.kind = PageControlKind::CheckBox,
                    .number = n,
                    .ids = {n == 1 ? 1041 : 1198},
                    .rects = {place},
                    .enableColumn = 7,
                    .enableFlag = n - 1,
                    .tooltip = 8,
                    .inRules = n == 1,
                    .flagRank = kCheckRank,
                    .saved = Saved::ByState,
                    .saveRank = 2,
                    .handler = handler,
                    .boxRule = BoxRule::FirstTextTwice,
                    .groupCaption = 1,
                    .checkBlock = true};
    // Only box 1 carries the frame; its rectangle (y 60 to 90) encloses both boxes' places at y 69
    // and 80.
    if (n == 1) {
        box.frameId = 1202;
        box.frame = {0, 60, 75, 30};
    }
    return box;
}

} // namespace

// In the template's tab order; the unit statics are 14 units wide, so that "ms" shows whole.
const PageControl CTimerFPage::kControls[] = {
    [] {
        // The head's second radio has its own place and size. The head's register texts come from
        // columns 3 and 4 and its comments from 5 and 6.
        PageControl head = HeadRadios({0, 1, 150, 29}, {13, 15, 48, 8}, 0,
                                      PageHandlerOf(&CTimerFPage::OnRadiobox1Clicked));
        head.rects = {PageRect{13, 15, 48, 8}, PageRect{70, 14, 54, 10}};
        head.registerColumn = 3;
        head.commentColumn = 5;
        return head;
    }(),
    ValueList(8, {6, 42, 55, 70}, 1170, {0, 30, 76, 30}, 1215, {61, 44, 14, 8},
              PageHandlerOf(&CTimerFPage::OnComboEditbox8SelChange), "Combobox_8"),
    CounterWidthBox(1, {6, 69, 52, 8}, PageHandlerOf(&CTimerFPage::OnCheckbox1Clicked)),
    CounterWidthBox(2, {6, 80, 50, 8}, PageHandlerOf(&CTimerFPage::OnCheckbox2Clicked)),
    ValueList(4, {6, 102, 45, 72}, 1320, {0, 90, 75, 30}, 1337, {52, 105, 14, 8},
              PageHandlerOf(&CTimerFPage::OnComboEditbox4SelChange), "Combobox_4"),
    ValueList(6, {6, 132, 45, 53}, 1158, {0, 120, 75, 30}, 1340, {52, 135, 14, 9},
              PageHandlerOf(&CTimerFPage::OnComboEditbox6SelChange), "Combobox_6"),
    List(2, {84, 41, 60, 60}, 1183, {79, 30, 72, 30}, 17,
         PageHandlerOf(&CTimerFPage::OnCombobox2SelChange)),
    List(3, {85, 70, 60, 55}, 1209, {79, 60, 72, 30}, 17,
         PageHandlerOf(&CTimerFPage::OnCombobox3SelChange)),
    ValueList(5, {83, 101, 50, 58}, 1322, {79, 90, 72, 30}, 1447, {136, 104, 14, 8},
              PageHandlerOf(&CTimerFPage::OnComboEditbox5SelChange), "Combobox_5"),
    ValueList(7, {83, 132, 50, 70}, 1450, {79, 120, 72, 30}, 1123, {136, 134, 14, 8},
              PageHandlerOf(&CTimerFPage::OnComboEditbox7SelChange), "Combobox_7"),
    [] {
        // The mode list takes its start flag from column 16 and overrides the register and comment
        // columns with the mode columns.
        PageControl list = List(1, {161, 10, 131, 73}, kModeFrame, {156, 1, 143, 29}, 16,
                                PageHandlerOf(&CTimerFPage::OnCombobox1SelChange));
        list.registerColumn = kModeRegister;
        list.commentColumn = kModeComment;
        return list;
    }(),
    ValueList(9, {160, 41, 55, 52}, 1171, {155, 30, 76, 30}, 1129, {216, 44, 14, 8},
              PageHandlerOf(&CTimerFPage::OnComboEditbox9SelChange), "Combobox_9"),
    SizedRadios(Group(3, {155, 60, 76, 30}, {161, 70, 64, 8}, 10), {{64, 8}, {61, 8}}),
    Group(4, {156, 90, 76, 30}, {161, 100, 64, 8}, 10),
    SizedRadios(Group(5, {156, 120, 76, 30}, {161, 130, 65, 8}, 10), {{65, 8}, {68, 8}}),
    SizedRadios(Group(2, {234, 30, 65, 30}, {240, 40, 48, 8}, 10), {{47, 8}, {48, 8}}),
    SizedRadios(Group(6, {234, 60, 65, 30}, {239, 70, 53, 8}, 10), {{53, 8}, {46, 8}}),
    SizedRadios(Group(7, {235, 91, 65, 29}, {240, 101, 50, 8}, 9), {{48, 8}, {50, 8}}),
    SizedRadios(Group(8, {235, 120, 65, 30}, {240, 130, 58, 8}, 9), {{58, 8}, {53, 8}}),
};

CTimerFPage::CTimerFPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CTimerFPage::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    // A new part starts with no mode of the previous one.
    m_strMode.clear();
}

// Reads the two head radios by id; with neither checked, nothing is applied or stored.
void CTimerFPage::OnRadiobox1Clicked()
{
    const PageControl& head = kControls[0];
    int k = -1;
    if (IsDlgButtonChecked(1008) == BST_CHECKED)
        k = 0;
    else if (IsDlgButtonChecked(1009) == BST_CHECKED)
        k = 1;
    if (k < 0)
        return;
    // The chosen option is kept as the page's function-text flag before the mask reruns the
    // dependents' handlers.
    m_useFunctionTexts = k;
    ApplyMask(kHeadMaskOperation, m_dbTable.Get(FindControlRow(head), kHeadMask + k));
    ApplyRegisterSetting(k, 1);
}

void CTimerFPage::OnCombobox1SelChange()
{
    const auto choice = EnabledChoiceOf(*FindControlOf(kModeList));
    if (!choice)
        return;
    const auto [row, k] = *choice;
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(kModeList));
    // m_strMode is set before the mask runs, so the clock and value lists rerun by the mask
    // already see the new mode. With no selection it keeps the previous mode.
    if (combo && combo->GetCurSel() >= 0)
        m_strMode = combo->GetLBText(combo->GetCurSel());
    const std::string text = m_dbTable.Get(row, k + kModeRegister);
    StoreStatement(text, m_dbTable.Get(row, k + kModeComment));
    ApplyMask(kModeMaskOperation, m_dbTable.Get(row, k + kModeMask));
    RefreshParameterList(GetKeyPart(text));
}

void CTimerFPage::ClockListSelChange(int n)
{
    const PageControl& list = *FindControlOf(n == 2 ? kHighClockList : kLowClockList);
    // A clock list both hidden and disabled is out of play; disabled alone it still writes.
    const auto choice = IsHiddenAndDisabled(list) ? std::nullopt : ChoiceOf(list);
    if (!choice)
        return;
    const auto [row, k] = *choice;
    const std::string first = m_dbTable.Get(row, 2 * k + 3);
    const std::string comment = m_dbTable.Get(row, kClockComment + k);
    const int slot = StoreStatement(first, comment);
    // Items 1 to 4's second texts (columns 6 to 12) are passed with the chosen one and the first
    // text's slot, so the second statement is stored against them.
    std::vector<std::string> seconds;
    for (int item = 1; item <= 4; ++item)
        seconds.push_back(m_dbTable.Get(row, 2 * item + 4));
    StoreSecondStatement(m_dbTable.Get(row, 2 * k + 4), comment, slot, seconds);
    // The clock reaches the values of the mode's halves, its text compared exactly.
    if (n == 2) {
        if (m_strMode == kTimer8)
            OnComboEditbox4SelChange();
        else if (m_strMode == kCompare8)
            OnComboEditbox5SelChange();
    } else {
        // The low clock always recomputes the low half's lists 6 and 7, and in a 16-bit mode also
        // list 8 or 9.
        OnComboEditbox6SelChange();
        OnComboEditbox7SelChange();
        if (m_strMode == kTimer16)
            OnComboEditbox8SelChange();
        else if (m_strMode == kCompare16)
            OnComboEditbox9SelChange();
    }
    RefreshParameterList(GetKeyPart(first));
}

void CTimerFPage::CounterWidthClicked(int half)
{
    const PageControl& box = *FindControl(PageControlKind::CheckBox, half);
    // A check box that is hidden or disabled changes nothing; shown and enabled, it applies its
    // half's mask.
    if (!IsShownAndEnabled(box.ids[0]))
        return;
    const int row = FindControlRow(box);
    const bool checked = IsDlgButtonChecked(box.ids[0]) == BST_CHECKED;
    // The high half reads column 8 when checked and 9 when unchecked; the low half reads 10 and
    // 11.
    const int column = (half == 1 ? kHighWidthMask : kLowWidthMask) + (checked ? 0 : 1);
    ApplyMask(half == 1 ? kHighWidthOperation : kLowWidthOperation, m_dbTable.Get(row, column));
    UpdateForCounterWidth(half);
}

void CTimerFPage::UpdateForCounterWidth(int half)
{
    for (const CounterWidthRule& rule : kCounterWidthRules) {
        // Every rule of this half whose mode matches m_strMode, ignoring case, applies, whether
        // the box was just checked or unchecked.
        if (rule.half != half || !EqualsNoCase(m_strMode, rule.mode))
            continue;
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(rule.list))) {
            // The list is put on item 0 and disabled before any handler runs, so the rerun below
            // computes from item 0.
            list->SetCurSel(0);
            list->EnableWindow(FALSE);
        }
        for (int first : rule.groups) {
            if (first == 0)
                continue;
            const PageControl& group = *FindControlOf(first);
            CheckOption(group, 0);
            for (int id : {group.ids[0], group.ids[1]})
                GetDlgItem(id)->EnableWindow(FALSE);
        }
        // Handlers run only after all controls are set, the list before its groups. The parameter
        // list refreshes once at the end, even when no rule matched.
        RunHandlerOf(rule.list);
        for (int first : rule.groups)
            if (first != 0)
                RunHandlerOf(first);
    }
    RefreshParameterList("");
}

void CTimerFPage::ValueListSelChange(int n)
{
    const int id = kValueLists[static_cast<std::size_t>(n)];
    // A value list that is hidden or disabled, or has no selection, computes nothing.
    if (!IsShownAndEnabled(id))
        return;
    const auto* list = dynamic_cast<const CComboBox*>(GetDlgItem(id));
    const int selection = list ? list->GetCurSel() : -1;
    if (selection >= 0)
        ComputeComboEditbox(n, list->GetLBText(selection));
}

void CTimerFPage::ComputeComboEditbox(int n, const std::string& text)
{
    const int id = kValueLists[static_cast<std::size_t>(n)];
    // The row comes from the value list's own control. Lists up to 5 count as the high half, and
    // every hint takes its unit from the high counter's unit static.
    const std::optional<TimerFValue> value = ComputeTimerFValue({
        .text = text,
        .row = DefinitionRow(m_dbTable, FindControlRow(*FindControlOf(id), 0)),
        .which = kValueRegisters[static_cast<std::size_t>(n)],
        .highHalf = n <= 5,
        .paramLines = m_paramLines,
        .mainClockHz = MainClockHz(),
        .subClockHz = SubClockHz(),
        .modeCaption = GetDlgItem(kModeFrame)->GetWindowText(),
        .unit = GetDlgItem(kHighCounterUnit)->GetWindowText(),
    });
    if (!value)
        return;
    // A statement whose slot name matches no slot is dropped unwritten.
    const int slot = FindSlot(value->slotName);
    if (slot < 0)
        return;
    if (value->pair) {
        // The pair line replaces the earlier one of its registers, and the low one's line.
        EmptySlots(GetKeyPart(value->statement.text), SlotName::Equal);
        EmptySlots(value->slotName, SlotName::Equal);
    }
    // The statement and its comment go straight into the found slot; a missing comment is stored
    // empty.
    m_paramLines[static_cast<std::size_t>(slot)] = value->statement.text;
    m_paramComments[static_cast<std::size_t>(slot)] = value->statement.comment.value_or("");
    RefreshParameterList(GetKeyPart(value->statement.text));
}
