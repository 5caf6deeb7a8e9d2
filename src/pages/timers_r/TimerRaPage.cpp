/*
 * Builds the Timer RA page from a constant table of radio groups, lists and value boxes handed to
 * CPeripheralPage. The page answers its mode group and lists with enable and show masks read from
 * the definition table. The mode group and the first list pick mask columns by option or item.
 * Groups 2 and 7 mask one list each and store a register setting. The second list writes one or
 * two statements and reruns the period box, whose count source it sets.
 */
#include "pages/timers_r/TimerRaPage.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/timers_r/TimerRaValues.h"
#include "platform/Text.h"

#include <array>

namespace {

constexpr int kListMaskColumn = 8; // groups 2 and 7: the list's mask of option k in 8 + k
// The mode's masks: enable mask of option k in column 8 + k, show mask in 10 + k.
constexpr int kModeEnableMask = 8;
constexpr int kModeShowMask = 10;
// The mode's show flags at opening: characters 4 to 9 of column 11, one per radio.
constexpr int kModeHiddenAtOpening = 11;
// Character 4 + k of the mode row's column 11 belongs to radio k of kRadiosHiddenAtOpening; 'H'
// hides it, and any other character leaves it.
constexpr int kFirstHiddenRadio = 4;
constexpr std::array<int, 6> kRadiosHiddenAtOpening = {1076, 1077, 1081, 1083, 1095, 1096};
// The frames of groups 4 to 6, which share their place with group 3.
constexpr std::array<int, 3> kSharedPlaceFrames = {1151, 1155, 1172};
// This frame's visibility is set apart from the mask, in ApplyRaShowMask.
constexpr int kGroup3Frame = 1154;
// The first list: register of item k in 5 + k, comment in 10 + k, masks in 17 + k, 22 + k.
constexpr int kList1EnableMask = 17;
constexpr int kList1ShowMask = 22;
// The register boxes: enable flags (one character per box) and show flags.
constexpr int kBoxesEnable = 11;
constexpr int kBoxesShow = 12;
// Character k of the enable and show columns belongs to box k here: 1286 first, 1288 second.
constexpr std::array<int, 2> kRegisterBoxes = {1286, 1288};

// The show mask hides at these positions only; elsewhere 'H' shows as 'S' does.
constexpr int kFirstHidingPosition = 4;
constexpr int kLastHidingPosition = 9;

// The handlers an enable mask re-runs, in order; the first list's is not among them.
constexpr int kEnableMaskReruns[] = {1062, 1068, 1076, 1081, 1095, 1098, 1105,
                                     1086, 1208, 1319, 1321, 1222, 1286, 1288};

// At opening a row goes to the first control of its caption in the order groups 1 to 8,
// lists 1 to 3, the period list; the register boxes and lists 4 and 5 take no row's flags
// (the boxes read theirs from every row of their caption).
constexpr int kGroupFlagRank = 0;
constexpr int kListFlagRank = 1;
constexpr int kPeriodFlagRank = 2;
constexpr int kUnflaggedRank = 3;

// Groups 2 and 7 each mask a single control, 1319 or 1321, and rerun only that control's handler.
constexpr MaskDependent kList4Position[] = {{1319}};
constexpr MaskDependent kList5Position[] = {{1321}};
constexpr int kList4Rerun[] = {1319};
constexpr int kList5Rerun[] = {1321};
constexpr MaskOperation kList4Mask = {kList4Position, kList4Rerun, true};
constexpr MaskOperation kList5Mask = {kList5Position, kList5Rerun, true};

// Gives nothing while the box is disabled; otherwise the text goes with the page title, the value
// after "div" in the page's slots, and the clocks.
RegisterStatements ComputePeriod(const PageValues& values)
{
    if (!values.enabled)
        return {};
    return ComputeTimerRaComboEditbox1(
        values.text, values.Row(), {values.title, FindCountSource(values.lines), values.clocks});
}

// The first list's selection, or -1 when none is recorded for "Combobox_1", picks the register of
// Box.
template <TimerRaBox2 Box> RegisterStatements ComputeRegisterBox(const PageValues& values)
{
    if (!values.enabled)
        return {};
    const auto selection = values.selections.find("Combobox_1");
    return ComputeTimerRaComboEditbox2(Box, values.text, values.Row(),
                                       selection == values.selections.end() ? -1
                                                                            : selection->second);
}

// The second radio's rect is set as given after Radiobox, so the two radios may differ in width
// (group 2: 73 and 76).
constexpr PageControl Group(int n, PageRect frame, PageRect first, PageRect second, int maskAt,
                            PageHandler handler = nullptr)
{
    PageControl group =
        RegisterGroup(Radiobox(n, frame, first, second.y - first.y), n - 1, n - 2, handler);
    group.rects[1] = second;
    group.apply = RadioApply::WhileEnabled;
    group.maskAt = {maskAt, maskAt, -1, -1};
    group.flagRank = kGroupFlagRank;
    return group;
}

constexpr PageControl List(int n, PageRect frame, PageRect place, int tooltip, int maskAt,
                           int saveRank, PageHandler handler = nullptr)
{
    // n indexes the id table, so it must lie between 1 and 5; only lists 1 to 3 get an enable
    // column, a second mask position, code rules and the list flag rank.
    const auto k = static_cast<std::size_t>(n);
    PageControl list =
        Combobox(n, place, std::array{0, kCombobox1Frame, 1183, 1209, 1320, 1322}[k], frame);
    list.registerColumn = 4;
    list.commentColumn = 8;
    list.enableColumn = n <= 3 ? std::array{0, 16, 21, 13}[k] : -1;
    list.tooltip = tooltip;
    list.activeEntry = 10 + n;
    list.maskAt = {maskAt, n <= 3 ? maskAt : -1, -1, -1};
    list.inRules = n <= 3;
    list.flagRank = n <= 3 ? kListFlagRank : kUnflaggedRank;
    list.saved = Saved::ByState;
    list.saveRank = saveRank;
    list.handler = handler;
    return list;
}

constexpr PageControl RegisterBox(int id, PageRect place, int tooltip, int maskAt,
                                  ValueCompute compute)
{
    return {.kind = PageControlKind::ValueBox,
            .number = 2,
            .ids = {id},
            .rects = {place},
            .tooltip = tooltip,
            .activeEntry = 9,
            .activeCount = 2,
            .maskAt = {maskAt, maskAt, -1, -1},
            .flagRank = kUnflaggedRank,
            .saved = Saved::ByText,
            .saveRank = 3,
            .compute = compute,
            .boxRule = BoxRule::FirstTextTwice};
}

const PageControl kControls[] = {
    [] {
        // The mode group writes no register and no comment, and applies while checked; its options
        // act only through the masks of OnRadiobox1Clicked.
        PageControl mode = Group(1, {3, 1, 86, 39}, {7, 12, 66, 11}, {7, 26, 66, 11}, -1,
                                 PageHandlerOf(&CTimerRaPage::OnRadiobox1Clicked));
        mode.registerColumn = -1;
        mode.commentColumn = -1;
        mode.activeEntry = -1;
        mode.apply = RadioApply::Checked;
        return mode;
    }(),
    [] {
        // List 1 reads item k's register from column 5 + k and its comment from 10 + k, next to
        // kList1EnableMask and kList1ShowMask on the same row.
        PageControl list = List(1, {4, 40, 86, 55}, {6, 51, 81, 60}, 8, 14, 1,
                                PageHandlerOf(&CTimerRaPage::OnCombobox1SelChange));
        list.registerColumn = 5;
        list.commentColumn = 10;
        return list;
    }(),
    List(2, {4, 95, 86, 27}, {7, 104, 79, 76}, 9, 15, 1,
         PageHandlerOf(&CTimerRaPage::OnCombobox2SelChange)),
    Group(2, {97, 1, 94, 40}, {102, 12, 73, 9}, {102, 26, 76, 9}, 0,
          PageHandlerOf(&CTimerRaPage::OnRadiobox2Clicked)),
    Group(3, {97, 48, 94, 40}, {102, 59, 77, 9}, {102, 74, 87, 9}, 2),
    Group(4, {97, 48, 94, 40}, {102, 59, 85, 9}, {102, 74, 87, 9}, 4),
    Group(5, {97, 48, 94, 40}, {102, 59, 84, 9}, {102, 74, 87, 9}, 6),
    Group(6, {97, 48, 94, 40}, {102, 59, 88, 9}, {102, 74, 87, 9}, 8),
    List(3, {97, 95, 94, 27}, {102, 104, 84, 60}, 10, 16, 1),
    {.kind = PageControlKind::ValueBox,
     .number = 1,
     .frameId = 1285,
     .frame = {200, 1, 99, 31},
     .ids = {1222},
     .rects = {PageRect{203, 12, 75, 53}},
     .extraIds = {1121},
     .extraRects = {PageRect{282, 14, 12, 8}},
     .extrasBefore = 1,
     .enableColumn = 5,
     .tooltip = 11,
     .activeEntry = 7,
     .activeCount = 2,
     .maskAt = {17, 17, -1, -1},
     .flagRank = kPeriodFlagRank,
     .saved = Saved::ByState,
     .saveRank = 2,
     .compute = ComputePeriod,
     .boxRule = BoxRule::FirstText,
     .listOnly = true},
    [] {
        // The first register box carries frame 1290 and the extra controls 1138 and 1142 placed
        // before it; box 1288 lies inside that frame.
        PageControl box =
            RegisterBox(1286, {238, 44, 59, 44}, 12, 18, ComputeRegisterBox<TimerRaBox2::A>);
        box.frameId = 1290;
        box.frame = {200, 34, 99, 42};
        box.extraIds = {1138, 1142};
        box.extraRects = {PageRect{203, 45, 32, 11}, PageRect{203, 61, 32, 11}};
        box.extrasBefore = 2;
        return box;
    }(),
    RegisterBox(1288, {238, 60, 59, 42}, 13, 19, ComputeRegisterBox<TimerRaBox2::B>),
    Group(7, {200, 78, 99, 35}, {204, 88, 89, 8}, {204, 101, 89, 8}, 10,
          PageHandlerOf(&CTimerRaPage::OnRadiobox7Clicked)),
    Group(8, {200, 114, 99, 35}, {204, 124, 89, 8}, {204, 137, 89, 9}, 12),
    List(4, {4, 123, 86, 27}, {7, 132, 79, 60}, 14, 20, 4),
    List(5, {97, 123, 94, 27}, {102, 132, 84, 60}, 15, 21, 4),
};

} // namespace

CTimerRaPage::CTimerRaPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CTimerRaPage::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    // Clearing returns OnCombobox2SelChange to the 2k + 4 column layout.
    m_bV131Layout = 0;
}

// Gives empty text when no control of that kind and number exists or its row is not found.
std::string CTimerRaPage::Cell(PageControlKind kind, int number, int column) const
{
    const PageControl* control = FindControl(kind, number);
    const int row = control ? FindControlRow(*control) : -1;
    return row < 0 ? std::string() : m_dbTable.Get(row, column);
}

BOOL CTimerRaPage::OnInitDialog()
{
    CPeripheralPage::OnInitDialog();
    // Frames of groups 4 to 6 are hidden at opening; group 3's frame, in the same place, is left
    // as it is.
    for (int id : kSharedPlaceFrames)
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    // The register boxes take their flags from every row of their caption, one character
    // per box.
    const PageControl& boxes = *FindControl(PageControlKind::ValueBox, 2);
    const std::string caption = CaptionOf(boxes);
    // Row 0 is skipped, and an empty caption skips the loop. Every row of the caption is read, so
    // a later row's 'S' or 'H' overrides an earlier one, while a '0' in any row disables the box.
    for (int row = 1; row < m_dbTable.GetRowCount() && !caption.empty(); ++row) {
        if (!EqualsNoCase(m_dbTable.Get(row, 0), caption))
            continue;
        for (std::size_t k = 0; k < kRegisterBoxes.size(); ++k) {
            CWnd* box = GetDlgItem(kRegisterBoxes[k]);
            if (CharAt(m_dbTable.Get(row, kBoxesEnable), long(k)) == '0')
                box->EnableWindow(FALSE);
            if (const char flag = CharAt(m_dbTable.Get(row, kBoxesShow), long(k));
                flag == 'S' || flag == 'H')
                box->ShowWindow(flag == 'S' ? SW_SHOW : SW_HIDE);
        }
    }
    return TRUE;
}

void CTimerRaPage::ApplyStartFlags(const PageControl& control, int row)
{
    CPeripheralPage::ApplyStartFlags(control, row);
    // Only the mode group's row carries the hidden-radio flags; every other control gets just the
    // base flags.
    if (control.kind != PageControlKind::RadioGroup || control.number != 1)
        return;
    const std::string hidden = m_dbTable.Get(row, kModeHiddenAtOpening);
    for (std::size_t k = 0; k < kRadiosHiddenAtOpening.size(); ++k)
        if (CharAt(hidden, kFirstHiddenRadio + long(k)) == 'H')
            GetDlgItem(kRadiosHiddenAtOpening[k])->ShowWindow(SW_HIDE);
}

void CTimerRaPage::ApplyRaEnableMask(const std::string& mask)
{
    ApplyEnableMask(MaskDependents(kEnableMask), mask, kEnableMaskReruns);
}

void CTimerRaPage::ApplyRaShowMask(const std::string& mask)
{
    // Example: in "HSHHHH", positions 0, 2 and 3 become 'S', and only 4 and 5 keep 'H'.
    std::string shown = mask;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == 'H' && (int(i) < kFirstHidingPosition || int(i) > kLastHidingPosition))
            shown[i] = 'S';
    // Group 3 keeps its radios where 'H' stands, but its frame follows its two characters.
    CWnd* frame = GetDlgItem(kGroup3Frame);
    // The frame's state is read before the mask is applied, so it can be restored below.
    const bool frameShown = IsShown(kGroup3Frame);
    ApplyShowHideMask(kShowMask, shown);
    const char first = CharAt(mask, 2);
    const char second = CharAt(mask, 3);
    // Characters 2 and 3 of the mask as given rule the frame: both 'H' hide it, neither 'S'
    // restores its earlier state, and any 'S' leaves it as the mask set it.
    if (first == 'H' && second == 'H')
        frame->ShowWindow(SW_HIDE);
    else if (first != 'S' && second != 'S')
        frame->ShowWindow(frameShown ? SW_SHOW : SW_HIDE);
}

void CTimerRaPage::OnRadiobox1Clicked()
{
    // A negative option applies no mask but still clears the parameter list.
    if (const int option = FollowHeadOption(1); option >= 0) {
        ApplyRaEnableMask(Cell(PageControlKind::RadioGroup, 1, kModeEnableMask + option));
        ApplyRaShowMask(Cell(PageControlKind::RadioGroup, 1, kModeShowMask + option));
        // The second option reruns list 1, so the item's masks are applied after the mode's.
        if (option == 1)
            OnCombobox1SelChange();
    }
    RefreshParameterList("");
}

void CTimerRaPage::ListMaskGroupClicked(int n, int listId)
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, n);
    // Without an applied option, the group masks nothing and writes no register setting.
    const int option = AppliedOptionOf(group);
    if (option < 0)
        return;
    const std::string mask = Cell(PageControlKind::RadioGroup, n, kListMaskColumn + option);
    // Any id other than 1319 takes list 5's mask operation.
    ApplyMask(listId == 1319 ? kList4Mask : kList5Mask, mask);
    ApplyRegisterSetting(option, n);
}

void CTimerRaPage::OnRadiobox2Clicked()
{
    ListMaskGroupClicked(2, 1319);
}

void CTimerRaPage::OnRadiobox7Clicked()
{
    ListMaskGroupClicked(7, 1321);
}

// Runs also while the list is off: the mode's second option re-applies its masks.
void CTimerRaPage::OnCombobox1SelChange()
{
    const PageControl& list = *FindControl(PageControlKind::List, 1);
    const int row = FindControlRow(list);
    const int k = ItemColumnOf(list);
    // With no row or no item column, nothing is stored and the parameter list is cleared.
    if (row < 0 || k <= 0) {
        RefreshParameterList("");
        return;
    }
    const std::string text = m_dbTable.Get(row, list.registerColumn + k);
    StoreStatement(text, m_dbTable.Get(row, list.commentColumn + k));
    ApplyRaEnableMask(m_dbTable.Get(row, kList1EnableMask + k));
    ApplyRaShowMask(m_dbTable.Get(row, kList1ShowMask + k));
    RefreshParameterList(GetKeyPart(text));
}

// Item k names two registers, the second the count source of the periods, which are
// computed again.
void CTimerRaPage::OnCombobox2SelChange()
{
    const PageControl& list = *FindControl(PageControlKind::List, 2);
    // Unlike list 1, a disabled list returns without refreshing the parameter list.
    if (!IsAnyEnabled(list))
        return;
    const int row = FindControlRow(list);
    const int k = ItemColumnOf(list);
    if (row < 0 || k <= 0) {
        RefreshParameterList("");
        return;
    }
    // Each item owns two adjacent columns: for k = 1, columns 6 and 7 with comment 16, or, with
    // the flag set, 9 and 10 with comment 25.
    const int firstColumn = m_bV131Layout ? 2 * k + 7 : 2 * k + 4;
    const std::string comment = m_dbTable.Get(row, m_bV131Layout ? 24 + k : 15 + k);
    const std::string first = m_dbTable.Get(row, firstColumn);
    const std::string second = m_dbTable.Get(row, firstColumn + 1);
    const int slot = StoreStatement(first, comment);
    // The second register is written only when its cell holds '=', and it is given the first
    // statement's slot.
    if (second.find('=') != std::string::npos)
        StoreSecondStatement(second, comment, slot);
    // 1222 is the period box of the table, so its value follows the new count source before the
    // list is refreshed.
    RunHandlerOf(1222);
    RefreshParameterList(GetKeyPart(first));
}
