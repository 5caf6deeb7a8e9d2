/*
 * Declares the Timer RC page's controls and handles their clicks and selections. kControls places
 * groups, lists and unit boxes in a five-column grid of frames, where several controls share one
 * frame and the page's enable and show masks decide which one shows. The mode group and the mode
 * list write those page masks. Other lists store their item's register and pass the item's masks
 * to fixed routines, each of which enables or shows one group, box or list 15 and re-runs its
 * handler. Groups 4 to 7 compose a code that enables list 15, and the count-source list and the
 * period and wait boxes re-run the value boxes that read them.
 */
#include "pages/timers_r/TimerRcPage.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/timers_r/TimerRcValues.h"
#include "platform/Text.h"

#include <array>

namespace {

// ---- Places: five columns of frames 28 high, 30 apart, and a row of groups below them.

constexpr int kFrameHeight = 28;
constexpr int kRowPitch = 30;
constexpr int kBottomTop = 150;
constexpr std::array kColumnLeft = {0, 66, 143, 215, 293};
constexpr std::array kColumnWidth = {64, 75, 70, 76, 59};
constexpr int kBottomGroupWidth = 57;
constexpr int kBottomGroupPitch = 59;

// FrameAt(2, 3) is x 143, y 90, 70 wide and 28 high. Several controls share a frame: groups 4, 9
// and 13 all take FrameAt(2, 0), and lists 3 and 7 take FrameAt(1, 0), so the page masks must show
// only one of each.
constexpr PageRect FrameAt(int column, int row)
{
    return {kColumnLeft[std::size_t(column)], row * kRowPitch, kColumnWidth[std::size_t(column)],
            kFrameHeight};
}

// Bottom frames sit side by side at y 150; index 2 starts at x 118.
constexpr PageRect BottomFrame(int index)
{
    return {index * kBottomGroupPitch, kBottomTop, kBottomGroupWidth, kFrameHeight};
}

// ---- Masks

// The page masks' positions: groups 2 to 15 from 0 (two each), lists 1 to 15 from 28, boxes
// 1 to 10 from 43, groups 16 to 21 from 53, lists 16 to 20 from 65.
constexpr int MaskPositionOfGroup(int g)
{
    // Group 15 gets 26 and 27, so list 1 starts at 28. Group 16 jumps to 53, past the ten boxes at
    // 43 to 52, and group 21's pair ends at 64, just before list 16 at 65.
    return g <= 15 ? 2 * (g - 2) : 53 + 2 * (g - 16);
}
constexpr int MaskPositionOfList(int n)
{
    return n <= 15 ? 27 + n : 49 + n;
}
constexpr int MaskPositionOfBox(int n)
{
    return 42 + n;
}
// The mode list's own position, which only the mode group's masks reach.
constexpr std::size_t kModeListPosition = 28;

// The handlers a mask of the mode list re-runs: groups 2 to 21, lists 2 to 20, boxes 1 to 10.
constexpr auto kModeListReruns = [] {
    // The array length must equal the three ranges: 20 groups, 19 lists and 10 boxes. List 1, the
    // mode list, is not among them.
    std::array<int, 49> ids{};
    std::size_t i = 0;
    for (int g = 2; g <= 21; ++g)
        ids[i++] = kRadioboxIds[g].first;
    for (int n = 2; n <= 20; ++n)
        ids[i++] = kComboboxIds[n];
    for (int n = 1; n <= 10; ++n)
        ids[i++] = kValueBoxIds[n];
    return ids;
}();

// A dependency routine: the controls its mask steers, then the handlers it re-runs.
struct DependencyRoutine {
    std::array<MaskDependent, 3> positions{};
    std::size_t size = 0;
    std::array<int, 2> reruns{};
    std::size_t rerunCount = 0;

    MaskOperation Operation() const
    {
        // Only the first size positions and rerunCount reruns are passed on; the unused entries
        // stay zero.
        return {std::span(positions).first(size), std::span(reruns).first(rerunCount), true};
    }
};

// Group g's two radios, and value box `box` after them where one is given.
constexpr DependencyRoutine GroupRoutine(int g, int box = 0)
{
    // Both radios of group g take the mask, and only the first radio's handler is re-run; a box,
    // when given, takes the third position and the second rerun.
    DependencyRoutine routine;
    routine.positions[0] = {kRadioboxIds[g].first};
    routine.positions[1] = {kRadioboxIds[g].second};
    routine.size = 2;
    routine.reruns[0] = kRadioboxIds[g].first;
    routine.rerunCount = 1;
    if (box) {
        routine.positions[2] = {kValueBoxIds[box]};
        routine.size = 3;
        routine.reruns[1] = kValueBoxIds[box];
        routine.rerunCount = 2;
    }
    return routine;
}

constexpr DependencyRoutine ControlRoutine(int id)
{
    DependencyRoutine routine;
    routine.positions[0] = {id};
    routine.size = 1;
    routine.reruns[0] = id;
    routine.rerunCount = 1;
    return routine;
}

// The enumerators from kRadiobox2Mask on are indices into kRoutines and must keep its order. The
// two negative values never reach kRoutines: ApplyRoutine skips them, and MaskedListSelChange
// handles kModeListMasks itself.
enum Routine : int {
    kModeListMasks = -2, // the mode list: the page's enable and show masks
    kNoRoutine = -1,
    kRadiobox2Mask,
    kRadiobox3Mask,
    kRadiobox4Mask,
    kRadiobox5Mask,
    kRadiobox6Mask,
    kRadiobox7Mask,
    kRadiobox8Mask,
    kRadiobox9Mask,
    kRadiobox10Mask,
    kRadiobox11Mask,
    kRadiobox12Mask,
    kRadiobox14Mask,
    kComboEditbox6Mask,
    kComboEditbox7Mask,
    kComboEditbox8Mask,
    kCombobox15Mask,
};

// Groups 9 to 12 also steer value boxes 1 to 4.
constexpr DependencyRoutine kRoutines[] = {
    GroupRoutine(2),
    GroupRoutine(3),
    GroupRoutine(4),
    GroupRoutine(5),
    GroupRoutine(6),
    GroupRoutine(7),
    GroupRoutine(8),
    GroupRoutine(9, 1),
    GroupRoutine(10, 2),
    GroupRoutine(11, 3),
    GroupRoutine(12, 4),
    GroupRoutine(14),
    ControlRoutine(kValueBoxIds[6]),
    ControlRoutine(kValueBoxIds[7]),
    ControlRoutine(kValueBoxIds[8]),
    ControlRoutine(kComboboxIds[15]),
};

// A list's row: its N options, then N register texts, N comments, the enable flag, the item
// mask and the two masks of each option, which go to the list's two routines.
struct ListRule {
    // The option count sets the row's layout. With 4 options, item k's register is in column 4 +
    // k, its comment in 8 + k, and its two masks in 14 + k and 18 + k.
    int options = 0;
    int firstMask = kNoRoutine;
    int secondMask = kNoRoutine;
};

// Indexed by list number, so entry 0 is unused. Lists 5, 6, 9, 10, 12 and 13 steer group 2 or 3
// through their second mask, list 7 steers group 14, and lists 15 to 20 name no routine.
constexpr ListRule kListRules[] = {
    {},
    {4, kModeListMasks, kModeListMasks},
    {7},
    {4, kRadiobox4Mask},
    {4, kRadiobox5Mask},
    {4, kRadiobox6Mask, kRadiobox2Mask},
    {4, kRadiobox7Mask, kRadiobox3Mask},
    {4, kRadiobox9Mask, kRadiobox14Mask},
    {4, kRadiobox10Mask},
    {4, kRadiobox11Mask, kRadiobox2Mask},
    {4, kRadiobox12Mask, kRadiobox3Mask},
    {3, kComboEditbox6Mask},
    {3, kComboEditbox7Mask, kRadiobox2Mask},
    {3, kComboEditbox8Mask, kRadiobox3Mask},
    {4, kRadiobox8Mask},
    {4},
    {3},
    {5},
    {7},
    {6},
    {6},
};

// The option number is one of the first seven columns.
constexpr int kLastOptionColumn = 7;

// Combobox_2: seven options, two register texts per option from column 8, one comment per
// option from column 22, the enable flag in column 29.
constexpr int kSourceFirstRegister = 6; // + 2k
// Option k's two register texts are in columns 6 + 2k and 7 + 2k and its comment in 21 + k; option
// 3 uses 12, 13 and 24.
constexpr int kSourceComment = 21;      // + k
constexpr int kSourceEnable = 29;

// The mode group: enable mask of option k in column 8 + k, show mask in 10 + k; groups 4 to
// 7 their code digit, group 8 its list-15 mask, in 8 + k.
constexpr int kOptionMaskColumn = 8;
// With two radios, option 0 reads enable column 8 and show column 10, and option 1 reads columns 9
// and 11.
constexpr int kModeShowColumn = 10;
constexpr const char* kCodeAllOff = "0000";

// ---- Value boxes

std::optional<float> CountHzOf(const PageValues& values)
{
    // Every time box counts against this frequency. Without a usable one, the Timer RC time
    // functions write NULL.
    return TimerRcCountHz(FindCountSource(values.lines), TimerRcSourceClockHz(values.clocks));
}

RegisterStatements ComputeWholeNumber(const PageValues& values)
{
    return WholeNumberStatement(values.text, values.Row(), true);
}

RegisterStatements ComputePeriod(const PageValues& values)
{
    return ComputeTimerRcPeriod(values.text, values.Row(), CountHzOf(values));
}

RegisterStatements ComputeTime(const PageValues& values)
{
    // Times take box 5's text as the period that bounds them.
    return ComputeTimerRcTime(values.text, values.Of("ComboEditbox_5"), values.Row(),
                              CountHzOf(values));
}

RegisterStatements ComputePwmTime(const PageValues& values)
{
    // The PWM time reads box 9's wait time and box 5's period, and must fit in what the period
    // leaves after the wait.
    return ComputeTimerRcPwmTime(values.text, values.Of("ComboEditbox_9"),
                                 values.Of("ComboEditbox_5"), values.Row(), CountHzOf(values));
}

// ---- Declaration

constexpr PageControl Group(int g, PageRect frame, int tooltip, int activeEntry,
                            PageHandler handler = nullptr)
{
    // The radios sit 5 in and 9 down inside the frame, 8 narrower than it. Both mask slots read
    // the group's single position.
    PageControl group =
        RegisterGroup(Radiobox(g, frame, {frame.x + 5, frame.y + 9, frame.cx - 8, 9}, 9), tooltip,
                      activeEntry, handler);
    group.apply = RadioApply::WhileEnabled;
    const int at = MaskPositionOfGroup(g);
    group.maskAt = {at, at, -1, -1};
    return group;
}

// Groups 2 to 15 in the page's columns.
constexpr PageControl UpperGroup(int g, int column, int row, PageHandler handler = nullptr)
{
    // Group 5, for example, uses tooltip 4 and entry 3.
    return Group(g, FrameAt(column, row), g - 1, g - 2, handler);
}

constexpr PageControl LowerGroup(int g, PageHandler handler = nullptr)
{
    // Group 16 takes bottom frame 0, tooltip 40 and entry 39; group 21 takes frame 5 at x 295,
    // tooltip 45 and entry 44.
    return Group(g, BottomFrame(g - 16), 40 + g - 16, 39 + g - 16, handler);
}

constexpr std::array<int, 21> kListFrames = {0,    1168, 1183, 1209, 1320, 1322, 1158,
                                             1450, 1170, 1171, 1173, 1185, 1188, 1175,
                                             1179, 1180, 1402, 1401, 1400, 1399, 1398};
constexpr std::array<int, 21> kListTooltips = {0,  15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                               25, 26, 27, 28, 29, 46, 47, 48, 49, 50};

constexpr PageControl DropList(int n, int column, int row, PageHandler handler = nullptr)
{
    const PageRect frame = FrameAt(column, row);
    PageControl list = Combobox(n, {frame.x + 4, frame.y + 11, frame.cx - 8, 80},
                                kListFrames[std::size_t(n)], frame);
    const int options = kListRules[n].options;
    list.registerColumn = options;
    list.commentColumn = 2 * options;
    // List 2 keeps its enable flag in column 29; every other list follows its option count, so a
    // 4-option list reads the flag in column 13.
    list.enableColumn = n == 2 ? kSourceEnable : 3 * options + 1;
    list.tooltip = kListTooltips[std::size_t(n)];
    // List 3 gets entry 16, and list 16 continues at 45.
    list.activeEntry = n <= 15 ? 13 + n : 45 + n - 16;
    const int at = MaskPositionOfList(n);
    list.maskAt = {at, at, -1, -1};
    list.flagRank = 1;
    list.saved = Saved::ByState;
    list.handler = handler;
    return list;
}

struct BoxIds {
    int frame;
    int unit;
};
constexpr std::array<BoxIds, 11> kBoxIds = {{{0, 0},
                                             {1285, 1121},
                                             {1290, 1196},
                                             {1253, 1454},
                                             {1292, 1337},
                                             {1294, 1199},
                                             {1308, 1340},
                                             {1307, 1123},
                                             {1311, 1215},
                                             {1300, 1129},
                                             {1314, 1212}}};

constexpr PageControl Box(int n, int row, ValueCompute compute, PageHandler handler = nullptr)
{
    const PageRect frame = FrameAt(3, row);
    const auto k = std::size_t(n);
    // Every box sits in column 3. The edit leaves 34 at the frame's right for the unit label,
    // which is 26 wide and starts 28 from that edge.
    PageControl box = UnitBox(n, kBoxIds[k].frame, frame, kValueBoxIds[n],
                              {frame.x + 4, frame.y + 11, frame.cx - 34, 80}, kBoxIds[k].unit,
                              {frame.x + frame.cx - 28, frame.y + 13, 26, 8}, compute);
    box.enableColumn = 4;
    box.tooltip = 29 + n;
    box.activeEntry = 28 + n;
    const int at = MaskPositionOfBox(n);
    box.maskAt = {at, at, -1, -1};
    box.flagRank = 2;
    box.saved = Saved::ByText;
    box.handler = handler;
    box.boxRule = BoxRule::FirstText;
    return box;
}

template <int N> constexpr PageHandler MaskedList()
{
    return PageHandlerOf(&CTimerRcPage::OnComboboxSelChange<N>);
}

template <int G> constexpr PageHandler CodeGroup()
{
    return PageHandlerOf(&CTimerRcPage::OnCodeGroupClicked<G>);
}

template <int G> constexpr PageHandler SecondWhenFirstOff()
{
    return PageHandlerOf(&CTimerRcPage::OnSecondWhenFirstOffClicked<G>);
}

// In the order of the settings line: its first 45 fields, the ten box texts, the last 17.
const PageControl kControls[] = {
    [] {
        // The mode group writes no register and sits outside both page masks, so no mask can
        // disable or hide it.
        PageControl mode = UpperGroup(1, 0, 0, PageHandlerOf(&CTimerRcPage::OnRadiobox1Clicked));
        mode.registerColumn = -1;
        mode.commentColumn = -1;
        mode.tooltip = 0;
        mode.activeEntry = -1;
        mode.apply = RadioApply::Checked;
        mode.maskAt = {-1, -1, -1, -1};
        return mode;
    }(),
    DropList(1, 0, 1, MaskedList<1>()),
    UpperGroup(2, 0, 3),
    UpperGroup(3, 0, 4),
    UpperGroup(4, 2, 0, CodeGroup<4>()),
    UpperGroup(5, 2, 1, CodeGroup<5>()),
    UpperGroup(6, 2, 2, CodeGroup<6>()),
    UpperGroup(7, 2, 3, CodeGroup<7>()),
    DropList(14, 1, 4, MaskedList<14>()),
    [] {
        // Group 8 uses RadioApply::Checked instead of WhileEnabled, and its handler steers list
        // 15.
        PageControl group = UpperGroup(8, 2, 4, PageHandlerOf(&CTimerRcPage::OnRadiobox8Clicked));
        group.apply = RadioApply::Checked;
        return group;
    }(),
    UpperGroup(9, 2, 0),
    UpperGroup(10, 2, 1),
    UpperGroup(11, 2, 2),
    UpperGroup(12, 2, 3),
    UpperGroup(13, 2, 0),
    UpperGroup(14, 2, 4),
    UpperGroup(15, 2, 1),
    DropList(2, 0, 2, PageHandlerOf(&CTimerRcPage::OnCombobox2SelChange)),
    DropList(3, 1, 0, MaskedList<3>()),
    DropList(4, 1, 1, MaskedList<4>()),
    DropList(5, 1, 2, MaskedList<5>()),
    DropList(6, 1, 3, MaskedList<6>()),
    DropList(7, 1, 0, MaskedList<7>()),
    DropList(8, 1, 1, MaskedList<8>()),
    DropList(9, 1, 2, MaskedList<9>()),
    DropList(10, 1, 3, MaskedList<10>()),
    DropList(11, 1, 1, MaskedList<11>()),
    DropList(12, 1, 2, MaskedList<12>()),
    DropList(13, 1, 3, MaskedList<13>()),
    DropList(15, 3, 4),
    Box(1, 0, ComputeWholeNumber),
    Box(2, 1, ComputeWholeNumber),
    Box(3, 2, ComputeWholeNumber),
    Box(4, 3, ComputeWholeNumber),
    Box(5, 0, ComputePeriod, PageHandlerOf(&CTimerRcPage::OnComboEditbox5Changed)),
    Box(6, 1, ComputeTime),
    Box(7, 2, ComputeTime),
    Box(8, 3, ComputeTime),
    Box(9, 1, ComputeTime, PageHandlerOf(&CTimerRcPage::OnComboEditbox9Changed)),
    Box(10, 2, ComputePwmTime),
    LowerGroup(16, SecondWhenFirstOff<16>()),
    LowerGroup(17, SecondWhenFirstOff<17>()),
    LowerGroup(18, SecondWhenFirstOff<18>()),
    LowerGroup(19),
    LowerGroup(20),
    LowerGroup(21),
    DropList(16, 4, 0),
    DropList(17, 4, 1),
    DropList(18, 4, 2),
    DropList(19, 4, 3),
    DropList(20, 4, 4),
};

} // namespace

CTimerRcPage::CTimerRcPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

std::string CTimerRcPage::Cell(PageControlKind kind, int number, int column) const
{
    const PageControl* control = FindControl(kind, number);
    // The result is empty when the control is not declared or has no table row.
    const int row = control ? FindControlRow(*control) : -1;
    return row < 0 ? std::string() : m_dbTable.Get(row, column);
}

void CTimerRcPage::OnRadiobox1Clicked()
{
    if (const int option = FollowHeadOption(1); option >= 0) {
        // Both masks come from the mode group's own row. Applying the show mask then re-reads the
        // mode list, whose masks go over these.
        ApplyPageEnableMask(Cell(PageControlKind::RadioGroup, 1, kOptionMaskColumn + option),
                            MaskCaller::ModeGroup);
        ApplyPageShowMask(Cell(PageControlKind::RadioGroup, 1, kModeShowColumn + option),
                          MaskCaller::ModeGroup);
    }
    // The refresh uses an empty key, while the lists pass their register's key part.
    RefreshParameterList("");
}

void CTimerRcPage::OnRadiobox8Clicked()
{
    // This relies on group 8 being declared in kControls.
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, 8);
    // With both radios disabled, list 15's routine gets "0" and no register is written.
    if (!IsAnyEnabled(group)) {
        ApplyRoutine(kCombobox15Mask, "0");
        return;
    }
    const int option = CheckedOptionOf(group);
    // With no radio checked, list 15 and the register are left as they are.
    if (option < 0)
        return;
    ApplyRoutine(kCombobox15Mask, Cell(PageControlKind::RadioGroup, 8, kOptionMaskColumn + option));
    ApplyRegisterSetting(option, 8);
}

template <int G> void CTimerRcPage::OnSecondWhenFirstOffClicked()
{
    const RadioboxIds& ids = kRadioboxIds[G];
    // A missing first radio counts as enabled here, so the check is not moved.
    if (const CWnd* first = GetDlgItem(ids.first); first && !first->IsWindowEnabled()) {
        CheckDlgButton(ids.first, BST_UNCHECKED);
        CheckDlgButton(ids.second, BST_CHECKED);
    }
    RadioboxClicked(G);
}

void CTimerRcPage::ComposeFourRadioCode()
{
    std::string code;
    // Each group adds its row's column-8 text when its first radio is enabled and checked, its
    // column-9 text for the second, and "0" otherwise. With groups 4 to 7 all off, the code is
    // "0000" and list 15 is disabled.
    for (int g = 4; g <= 7; ++g) {
        const PageControl& group = *FindControl(PageControlKind::RadioGroup, g);
        const int row = FindControlRow(group);
        const auto usable = [&](int id) {
            const CWnd* radio = GetDlgItem(id);
            return radio && radio->IsWindowEnabled() && IsDlgButtonChecked(id) == BST_CHECKED;
        };
        if (row >= 0 && usable(group.ids[0]))
            code += m_dbTable.Get(row, kOptionMaskColumn);
        else if (row >= 0 && usable(group.ids[1]))
            code += m_dbTable.Get(row, kOptionMaskColumn + 1);
        else
            code += "0";
    }
    if (CWnd* list = GetDlgItem(kComboboxIds[15]))
        list->EnableWindow(!EqualsNoCase(code, kCodeAllOff));
    // List 15's handler runs under the refresh lock, which holds until the method returns.
    RefreshLock lock(*this);
    RunHandlerOf(kComboboxIds[15]);
}

void CTimerRcPage::ApplyPageEnableMask(const std::string& mask, MaskCaller caller)
{
    std::string own = mask;
    // A mode-list mask blanks position 28, list 1's own, so the list never disables or hides
    // itself. A mask of 28 characters or fewer has no such position.
    if (caller != MaskCaller::ModeGroup && own.size() > kModeListPosition)
        own[kModeListPosition] = ' ';
    // The mode group only sets states. The mode list also re-runs the 49 handlers in
    // kModeListReruns.
    if (caller == MaskCaller::ModeGroup)
        SetEnableStates(MaskDependents(kEnableMask), own);
    else
        ApplyEnableMask(MaskDependents(kEnableMask), own, kModeListReruns);
}

void CTimerRcPage::ApplyPageShowMask(const std::string& mask, MaskCaller caller)
{
    std::string own = mask;
    if (caller != MaskCaller::ModeGroup && own.size() > kModeListPosition)
        own[kModeListPosition] = ' ';
    ApplyShowHideMask(MaskDependents(kShowMask), own);
    // After the mode group's show mask, list 1's selection is applied again, which puts the mode
    // list's masks over the group's.
    if (caller == MaskCaller::ModeGroup)
        MaskedListSelChange(1);
}

void CTimerRcPage::ApplyRoutine(int routine, const std::string& mask)
{
    if (routine >= 0)
        ApplyMask(kRoutines[routine].Operation(), mask);
}

bool CTimerRcPage::FindSelectedOption(int n, int& row, int& k) const
{
    // FindControl's result is dereferenced, so n must be a declared list.
    const auto choice = EnabledChoiceOf(*FindControl(PageControlKind::List, n));
    if (!choice || choice->item > kLastOptionColumn)
        return false;
    row = choice->row;
    k = choice->item;
    return true;
}

void CTimerRcPage::MaskedListSelChange(int n)
{
    int row = -1;
    int k = 0;
    // A list that is off, or without an item of its options, stores nothing and applies no
    // mask.
    if (!FindSelectedOption(n, row, k))
        return;
    const ListRule& rule = kListRules[n];
    const int options = rule.options;
    // With 4 options and k = 2, the register text comes from column 6, the comment from 10, and
    // the masks from 16 and 20.
    const std::string text = m_dbTable.Get(row, options + k);
    StoreStatement(text, m_dbTable.Get(row, 2 * options + k));
    const std::string firstMask = m_dbTable.Get(row, 3 * options + 2 + k);
    const std::string secondMask = m_dbTable.Get(row, 4 * options + 2 + k);
    // The mode list's masks go to the whole page. Other lists feed their two routines, and
    // kNoRoutine makes ApplyRoutine do nothing.
    if (rule.firstMask == kModeListMasks) {
        ApplyPageEnableMask(firstMask, MaskCaller::ModeList);
        ApplyPageShowMask(secondMask, MaskCaller::ModeList);
    } else {
        ApplyRoutine(rule.firstMask, firstMask);
        ApplyRoutine(rule.secondMask, secondMask);
    }
    // The parameter list is refreshed with the key part of the stored register text.
    RefreshParameterList(GetKeyPart(text));
}

// The item names the count source with its register: both are stored, and every box is
// computed again against the new source.
void CTimerRcPage::OnCombobox2SelChange()
{
    int row = -1;
    int k = 0;
    if (!FindSelectedOption(2, row, k))
        return;
    const std::string first = m_dbTable.Get(row, kSourceFirstRegister + 2 * k);
    const std::string second = m_dbTable.Get(row, kSourceFirstRegister + 2 * k + 1);
    const std::string comment = m_dbTable.Get(row, kSourceComment + k);
    const int slot = StoreStatement(first, comment);
    // The item's second text replaces whichever item's second text the list wrote before.
    if (second.find('=') != std::string::npos)
        StoreSecondStatement(
            second, comment, slot,
            m_dbTable.GetEvery(row, kSourceFirstRegister + 3, 2, kListRules[2].options));
    {
        // A new count source changes every time box's frequency, so all ten box handlers run again
        // under one refresh lock, which ends before the parameter list refresh.
        RefreshLock lock(*this);
        for (int n = 1; n <= 10; ++n)
            RunHandlerOf(kValueBoxIds[n]);
    }
    RefreshParameterList(GetKeyPart(first));
}

void CTimerRcPage::TimeChainChanged(int n, std::span<const int> dependents)
{
    const PageControl& box = *FindControl(PageControlKind::ValueBox, n);
    const CWnd* item = GetDlgItem(box.ids[0]);
    // A disabled or missing box changes nothing and re-runs no dependents.
    if (!item || !item->IsWindowEnabled())
        return;
    {
        RefreshLock lock(*this);
        // The box's own statement is written first, as an edit change; then each dependent box
        // re-reads its text.
        ValueBoxChanged(box, CBN_EDITCHANGE);
        for (int dependent : dependents)
            RunHandlerOf(kValueBoxIds[dependent]);
    }
    // The refresh key is column 2 of the box's row.
    RefreshParameterList(Cell(PageControlKind::ValueBox, n, 2));
}

void CTimerRcPage::OnComboEditbox5Changed()
{
    // Boxes 6 to 9 take box 5's text as their period bound.
    static constexpr int kBelowThePeriod[] = {6, 7, 8, 9};
    TimeChainChanged(5, kBelowThePeriod);
}

void CTimerRcPage::OnComboEditbox9Changed()
{
    // Box 10 reads box 9's text as its wait time.
    static constexpr int kAfterTheWait[] = {10};
    TimeChainChanged(9, kAfterTheWait);
}
