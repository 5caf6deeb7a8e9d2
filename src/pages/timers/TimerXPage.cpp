/*
 * Builds the Timer X page's control table at compile time and handles its radio groups and lists.
 * Each handler reads the control's definition row from m_dbTable, stores register statements,
 * applies an enable mask to the dependent controls and refreshes the parameter list. The period
 * list and the two value boxes compute their statements from a PageValues snapshot through
 * ComputeTimerXPeriod and ComputeTimerXValue. The two value boxes share number 2 and take their
 * enable and show flags from every row of their caption, one flag character per box.
 */
#include "pages/timers/TimerXPage.h"

#include "app/Helpers.h"
#include "pages/timers/TimerControls.h"
#include "pages/timers/TimerXValues.h"
#include "platform/Text.h"

namespace {

// Window ids that appear in the enable mask positions, the handler re-runs and the value boxes'
// flags.
constexpr int kModeList = 1080;
constexpr int kSourceList = 1086;
constexpr int kPeriodList = 1222;
constexpr int kValueBoxA = 1286;
constexpr int kValueBoxB = 1288;

// Row columns of radio group 1 and the two lists.
constexpr int kFirstOptionMask = 8;
// The mode and source offsets are added to the list's item column k; kFirstOptionMask is added to
// radio group 1's option index instead.
constexpr int kModeRegister = 5;
constexpr int kModeComment = 10;
constexpr int kModeMask = 17;
constexpr int kSourceFirstComment = 15;
constexpr int kSourceSecondComment = 12;
constexpr int kBoxEnableFlags = 11;
constexpr int kBoxShowFlags = 12;

// The controls the enable mask switches.
constexpr MaskDependent kEnablePositions[] = {
    {1062},
    {1064},
    {1068},
    {1070},
    {1076},
    {1077},
    // The third count option keeps its check mark when disabled.
    {1090, MaskZero::DisableOnly},
    {1081},
    {1083},
    {1095},
    {1096},
    {kModeList},
    {kSourceList},
    {kPeriodList},
    {kValueBoxA},
    {kValueBoxB}};
// The mode list is not re-run: its own item masks are what runs this.
constexpr int kEnableReruns[] = {1062,        1068,        1076,       1081,      1095,
                                 kSourceList, kPeriodList, kValueBoxA, kValueBoxB};
constexpr MaskOperation kEnableMaskOperation = {kEnablePositions, kEnableReruns, true};

// A disabled box or one without a definition row stores nothing.
RegisterStatements ComputePeriod(const PageValues& values)
{
    if (!values.enabled || values.row.empty())
        return {};
    const auto period =
        ComputeTimerXPeriod({values.text, values.title, values.Row(), values.lines, values.clocks});
    if (!period)
        return {};
    // A valid period yields two statements, the pair returned by ComputeTimerXPeriod.
    return {period->first, period->second};
}

// Second selects box B's computation; the mode is Combobox_1's recorded selection, -1 when none is
// recorded.
template <bool Second> RegisterStatements ComputeValue(const PageValues& values)
{
    if (!values.enabled || values.row.empty())
        return {};
    const auto mode = values.selections.find("Combobox_1");
    const auto statement = ComputeTimerXValue(
        values.Row(), Second, mode == values.selections.end() ? -1 : mode->second, values.text);
    if (!statement)
        return {};
    return {*statement};
}

// Flag ranks: a row's caption goes to the first control by key, whatever the tab order
// (radio groups 1 to 6, the two lists, the period list, then the value boxes), so of two
// controls that share a caption the lower key takes the start flags.
constexpr int GroupRank(int n)
{
    // The ranks run 1 to 6 for the groups, 7 and 8 for the lists, 9 for the period list and 10 for
    // the value boxes.
    return n;
}
constexpr int ListRank(int n)
{
    return 6 + n;
}
constexpr int kPeriodRank = 9;
constexpr int kValueBoxesRank = 10;

struct GroupPlaces {
    int number = 0;
    PageRect frame;
    PageRect first;
    int dy = 0;
    int tooltip = 0;
};

constexpr PageControl Group(const GroupPlaces& g)
{
    // The tooltip index is passed for both tooltip arguments.
    PageControl group = RegisterRadios(g.number, g.frame, g.first, g.dy, g.tooltip, g.tooltip);
    group.flagRank = GroupRank(g.number);
    return group;
}

struct ListPlaces {
    int number = 0;
    PageRect place;
    int frameId = 0;
    PageRect frame;
    int enableColumn = 0;
    int tooltip = 0;
    int activeEntry = 0;
    int saveRank = 0;
    PageHandler handler = nullptr;
};

constexpr PageControl ListOf(const ListPlaces& l)
{
    // Both lists share the mode register and comment columns; only the enable column differs.
    PageControl list = TimerList(l.number, l.place, l.frameId, l.frame, kModeRegister, kModeComment,
                                 l.enableColumn, l.tooltip, l.activeEntry, l.handler);
    list.saveRank = l.saveRank;
    list.flagRank = ListRank(l.number);
    return list;
}

struct ValueBoxPlaces {
    int number = 0;
    int id = 0;
    PageRect place;
    int tooltip = 0;
    int activeEntry = 0;
    int saveRank = 0;
    ValueCompute compute = nullptr;
};

// Both value boxes get the same number and rank, which is what lets ApplyStartFlags treat them as
// one control.
constexpr PageControl ValueBoxOf(const ValueBoxPlaces& v)
{
    PageControl box;
    box.kind = PageControlKind::ValueBox;
    box.number = v.number;
    box.ids = {v.id};
    box.rects = {v.place};
    box.tooltip = v.tooltip;
    box.activeEntry = v.activeEntry;
    box.activeCount = 2;
    box.saved = Saved::ByText;
    box.saveRank = v.saveRank;
    box.flagRank = kValueBoxesRank;
    box.compute = v.compute;
    box.boxRule = BoxRule::FirstTextTwice;
    return box;
}

} // namespace

// The handlers index this table by position (0 for the head radios, 1 for the mode list, 2 for the
// source list), so reordering its first entries breaks them and RestoreSettingsLine.
const PageControl CTimerXPage::kControls[] = {
    [] {
        PageControl group = HeadRadios({3, 1, 86, 39}, {7, 12, 66, 11}, 14,
                                       PageHandlerOf(&CTimerXPage::OnRadiobox1Clicked));
        group.activeEntry = 0;
        group.flagRank = GroupRank(1);
        return group;
    }(),
    ListOf({.number = 1,
            .place = {6, 51, 81, 60},
            .frameId = kCombobox1Frame,
            .frame = {4, 40, 86, 55},
            .enableColumn = 16,
            .tooltip = 6,
            .activeEntry = 10,
            .saveRank = 1,
            .handler = PageHandlerOf(&CTimerXPage::OnCombobox1SelChange)}),
    ListOf({.number = 2,
            .place = {7, 106, 79, 60},
            .frameId = 1183,
            .frame = {4, 95, 86, 54},
            .enableColumn = 21,
            .tooltip = 7,
            .activeEntry = 11,
            .saveRank = 2,
            .handler = PageHandlerOf(&CTimerXPage::OnCombobox2SelChange)}),
    SizedRadios(Group({.number = 2,
                       .frame = {100, 1, 90, 40},
                       .first = {105, 12, 76, 9},
                       .dy = 14,
                       .tooltip = 1}),
                {{73, 9}, {76, 9}}),
    SizedRadios(Group({.number = 3,
                       .frame = {100, 52, 90, 40},
                       .first = {105, 62, 76, 9},
                       .dy = 14,
                       .tooltip = 2}),
                {{74, 9}, {76, 9}}),
    [] {
        PageControl group = SizedRadios(Group({.number = 4,
                                               .frame = {100, 103, 90, 46},
                                               .first = {105, 113, 81, 9},
                                               .dy = 12,
                                               .tooltip = 3}),
                                        {{76, 9}, {75, 9}, {81, 9}});
        // The third option gets id 1090, the entry that kEnablePositions disables without clearing
        // its check.
        group.ids[2] = 1090;
        group.registerColumn = 4;
        group.commentColumn = 7;
        group.enableColumn = 10;
        group.showColumn = 11;
        group.frameFollowsShow = false;
        // The third option has neither a listed register nor a code-rule text.
        group.activeOptions = 2;
        return group;
    }(),
    [] {
        PageControl box = TimerValueBox(1, kPeriodList, {203, 12, 75, 53}, 1285, {200, 1, 99, 31},
                                        1121, {282, 14, 12, 8}, 5, 8, 6, ComputePeriod);
        box.activeCount = 2;
        box.saveRank = 3;
        box.flagRank = kPeriodRank;
        return box;
    }(),
    [] {
        PageControl box = ValueBoxOf({.number = 2,
                                      .id = kValueBoxA,
                                      .place = {238, 44, 59, 44},
                                      .tooltip = 9,
                                      .activeEntry = 8,
                                      .saveRank = 4,
                                      .compute = ComputeValue<false>});
        // Box A carries the frame and both labels, so hiding both boxes hides them through it.
        box.frameId = 1290;
        box.frame = {200, 34, 99, 42};
        box.extraIds = {1138, 1142};
        box.extraRects = {PageRect{203, 45, 32, 11}, PageRect{203, 61, 32, 11}};
        box.extrasBefore = 1;
        return box;
    }(),
    ValueBoxOf({.number = 2,
                .id = kValueBoxB,
                .place = {238, 60, 59, 42},
                .tooltip = 9,
                .activeEntry = 8,
                .saveRank = 5,
                .compute = ComputeValue<true>}),
    Group({.number = 5,
           .frame = {200, 76, 99, 35},
           .first = {204, 86, 89, 8},
           .dy = 13,
           .tooltip = 4}),
    SizedRadios(Group({.number = 6,
                       .frame = {200, 114, 99, 35},
                       .first = {204, 124, 89, 9},
                       .dy = 13,
                       .tooltip = 5}),
                {{89, 8}, {89, 9}}),
};

CTimerXPage::CTimerXPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CTimerXPage::ApplyStartFlags(const PageControl& control, int row)
{
    // Finds the first value box with number 2; its caption stands for both boxes.
    const PageControl& boxes = *FindControl(PageControlKind::ValueBox, 2);
    // Value boxes skip the base flags, because ApplyValueBoxFlags sets both boxes' flags from
    // their caption's rows.
    if (control.kind != boxes.kind || control.number != boxes.number)
        CPeripheralPage::ApplyStartFlags(control, row);
    // The value boxes read their flags from every row of their caption, also from one that
    // went to a control before them.
    const std::string caption = CaptionOf(boxes);
    // Any row whose column 0 equals the caption, case ignored, applies the box flags, including
    // rows already handled for another control.
    if (!caption.empty() && EqualsNoCase(m_dbTable.Get(row, 0), caption))
        ApplyValueBoxFlags(boxes, row);
}

void CTimerXPage::ApplyValueBoxFlags(const PageControl& boxes, int row)
{
    // One flag character for each box.
    const std::string enable = m_dbTable.Get(row, kBoxEnableFlags);
    const std::string show = m_dbTable.Get(row, kBoxShowFlags);
    const int ids[] = {kValueBoxA, kValueBoxB};
    for (int i = 0; i < 2; ++i) {
        CWnd* box = GetDlgItem(ids[i]);
        // Only '0' disables; any other enable character leaves the box as it is, and a show
        // character other than 'H' or 'S' leaves its visibility unchanged.
        if (CharAt(enable, i) == '0')
            box->EnableWindow(FALSE);
        if (CharAt(show, i) == 'H' || CharAt(show, i) == 'S')
            box->ShowWindow(CharAt(show, i) == 'S' ? SW_SHOW : SW_HIDE);
    }
    // With both boxes hidden their frame and labels go too, as a radio group's frame does:
    // a block whose timer has no counts shows no empty frame.
    if (CharAt(show, 0) == 'H' && CharAt(show, 1) == 'H')
        ShowWithFrame(boxes, false);
}

void CTimerXPage::OnRadiobox1Clicked()
{
    // A negative option skips the mask; option 1 re-runs the mode list so that the mode's own mask
    // and register also apply.
    if (const int option = FollowHeadOption(1); option >= 0) {
        const int row = FindControlRow(kControls[0]);
        ApplyMask(kEnableMaskOperation, m_dbTable.Get(row, kFirstOptionMask + option));
        if (option == 1)
            OnCombobox1SelChange();
    }
    // The parameter list is refreshed with an empty key even when no option was followed.
    RefreshParameterList("");
}

void CTimerXPage::OnCombobox1SelChange()
{
    // The mode applies whether or not its list is enabled.
    const PageControl& list = kControls[1];
    const int row = FindControlRow(list);
    const int k = ItemColumnOf(list);
    // Without a row or with an item column of 0 or less, nothing is stored or masked.
    if (row < 0 || k <= 0)
        return;
    const std::string text = m_dbTable.Get(row, k + kModeRegister);
    StoreStatement(text, m_dbTable.Get(row, k + kModeComment));
    ApplyMask(kEnableMaskOperation, m_dbTable.Get(row, k + kModeMask));
    // The list is refreshed for the key part of the stored register text.
    RefreshParameterList(GetKeyPart(text));
}

void CTimerXPage::OnCombobox2SelChange()
{
    // With no enabled choice the handler stores nothing and skips the period re-run.
    const auto choice = EnabledChoiceOf(kControls[2]);
    if (!choice)
        return;
    const auto [row, k] = *choice;
    // Each count source writes its clock's register and its divisor line.
    const std::string first = m_dbTable.Get(row, 2 * k + 4);
    StoreStatement(first, m_dbTable.Get(row, k + kSourceFirstComment));
    StoreStatement(m_dbTable.Get(row, 2 * k + 5), m_dbTable.Get(row, k + kSourceSecondComment));
    // The period list is re-run because its counts depend on the source just stored.
    RunHandlerOf(kPeriodList);
    RefreshParameterList(GetKeyPart(first));
}

void CTimerXPage::RestoreSettingsLine(std::string text, int instance)
{
    // The period list's field re-applies the mode, whose mask recomputes the period.
    std::vector<SettingField> fields(SettingFields().begin(), SettingFields().end());
    for (SettingField& field : fields)
        if (field.id == kPeriodList)
            field.control = &kControls[1];
    ReadSettingFields(std::move(text), instance, fields);
}
