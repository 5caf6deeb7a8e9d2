#include "pages/timers/TimerAPage.h"

#include "app/FamilyFlags.h"
#include "app/Helpers.h"
#include "pages/frame/SettingsLine.h"
#include "pages/timers/TimerA2Page.h"
#include "pages/timers/TimerAValues.h"
#include "pages/timers/TimerControls.h"
#include "platform/Text.h"

namespace {

// The shared flags as the compute steps read them (PageValues::flags).
constexpr const char* kReloadModeFlag = "reloadMode";
constexpr const char* kSubClockFlag = "subClock";

constexpr int kModeList = 1080;
constexpr int kSourceList = 1086;
constexpr int kGateList = 1208;
constexpr int kBoxIds[] = {1222, 1305, 1309, 1312, 1315};

// Row columns: the radios' masks, the lists' registers, comments and masks.
constexpr int kFirstOptionMask = 8;
constexpr int kListRegister = 4;
constexpr int kListComment = 8;
constexpr int kModeMask = 14;
constexpr int kGateMask = 13;
constexpr int kSourceFirstRegister = 6;
constexpr int kSourceComment = 21;
constexpr int kSourceItems = 7;

// What a '0' of the radio rule does: check the group's first radio, disable this one.
constexpr MaskDependent kEnablePositions[] = {
    {1062},      {1064},        {1068},      {1070}, {1076}, {1077}, {1081}, {1083},
    {1095},      {1096},        {1098},      {1101}, {1105}, {1107}, {1176}, {1177},
    {kModeList}, {kSourceList}, {kGateList}, {1222}, {1305}, {1309}, {1312}, {1315}};
constexpr int kEnableReruns[] = {1062,      1068,        1076,      1081, 1095, 1098, 1105, 1176,
                                 kModeList, kSourceList, kGateList, 1222, 1305, 1309, 1312, 1315};

constexpr MaskDependent kRadiobox2Positions[] = {{1068}, {1070}, {1081},     {1083},
                                                 {1095}, {1096}, {kGateList}};
constexpr int kRadiobox2Reruns[] = {1068, 1081, 1095, kGateList};

// No check mark or selection changes here; the count-edge radios open second first.
constexpr MaskDependent kRadiobox7Positions[] = {{kGateList, MaskZero::DisableOnly},
                                                 {1081, MaskZero::DisableOnly, 1083},
                                                 {1083, MaskZero::DisableOnly}};
constexpr int kRadiobox7Reruns[] = {kGateList, 1081};

constexpr MaskDependent kRadiobox9Positions[] = {{1312}, {1315}};
constexpr int kRadiobox9Reruns[] = {1312, 1315};

// Its ninth character turns to the second radio of group 6.
constexpr MaskDependent kCombobox1Positions[] = {
    {1062}, {1064},        {1068},
    {1070}, {1076},        {1077},
    {1081}, {1083},        {1095, MaskZero::CheckSecond},
    {1096}, {1098},        {1101},
    {1105}, {1107},        {1176},
    {1177}, {kSourceList}, {kGateList},
    {1222}, {1305},        {1309},
    {1312}, {1315}};
constexpr int kCombobox1Reruns[] = {1062,        1068,      1076, 1081, 1095, 1098, 1105, 1176,
                                    kSourceList, kGateList, 1222, 1305, 1309, 1312, 1315};

constexpr MaskDependent kCombobox3Positions[] = {{1081}, {1083}};
constexpr int kCombobox3Reruns[] = {1081};

// The masks that reach the gate list: a radio group's checked option, or the mode list's
// item, and the position of the gate list in that mask.
struct GateMask {
    int control; // index into the page's controls
    int position;
};
constexpr GateMask kGateMasks[] = {{0, 18}, {1, 6}, {6, 0}, {7, 0}, {9, 17}};

constexpr MaskOperation kEnableMaskOperation = {kEnablePositions, kEnableReruns};
constexpr MaskOperation kRadiobox2Mask = {kRadiobox2Positions, kRadiobox2Reruns};
constexpr MaskOperation kRadiobox7Mask = {kRadiobox7Positions, kRadiobox7Reruns};
constexpr MaskOperation kRadiobox9Mask = {kRadiobox9Positions, kRadiobox9Reruns};
constexpr MaskOperation kCombobox1Mask = {kCombobox1Positions, kCombobox1Reruns};
constexpr MaskOperation kCombobox3Mask = {kCombobox3Positions, kCombobox3Reruns};

// The box's statement, and whether box 1 counts the sub clock from now on.
template <int Box> FlaggedStatements ComputeBox(const PageValues& values)
{
    if (!values.enabled || values.row.empty())
        return {};
    const auto value =
        ComputeTimerAValue({Box, values.text, values.Row(), values.lines, values.clocks.clock2,
                            values.mainClockHz, values.subClockHz, g_bQuendGroup != 0,
                            values.Flag(kReloadModeFlag), values.Flag(kSubClockFlag)});
    if (!value)
        return {};
    return {{value->statement}, value->subClock};
}

// Three columns: groups 1 to 5; groups 6 to 9 and the mode list; the other two lists and
// the five value boxes, each under a caption of its own.
constexpr int kColumnX[] = {3, 104, 205};
constexpr int kColumnWidth = 98;
// The frames of a column stand two units apart, so a caption keeps clear of the line above.
constexpr int kFrameHeight = 28;
constexpr int kFramePitch = 30;

constexpr PageRect FrameAt(int column, int row)
{
    return {kColumnX[column], 1 + kFramePitch * row, kColumnWidth, kFrameHeight};
}

constexpr PageControl Group(int n, PageHandler handler)
{
    const PageRect frame = FrameAt(n <= 5 ? 0 : 1, (n - 1) % 5);
    return RegisterRadios(n, frame, {frame.x + 5, frame.y + 9, kColumnWidth - 8, 8}, 9, n - 1,
                          n >= 2 ? n - 2 : -1, handler);
}

// The captioned lists of the third column stand far enough apart that a list, as tall as
// its text row and edge need, ends above the next caption.
constexpr int kCaptionPitch = 23;

constexpr PageRect CaptionAt(int place)
{
    return {kColumnX[2], 1 + kCaptionPitch * place, kColumnWidth, 8};
}

constexpr PageRect ListAt(int place, int width = kColumnWidth - 4)
{
    return {kColumnX[2] + 4, 10 + kCaptionPitch * place, width, 80};
}

constexpr PageControl CaptionedList(int n, int place, int registerColumn, int commentColumn,
                                    int enableColumn, PageHandler handler)
{
    PageControl list =
        TimerList(n, ListAt(place), kComboboxIds[n], CaptionAt(place), registerColumn,
                  commentColumn, enableColumn, 8 + n, 7 + n, handler);
    list.frameId = n == 2 ? 1183 : 1209;
    list.frameKind = ControlKind::Static;
    return list;
}

constexpr PageControl Box(int n, int frameId, int unitId, FlaggedCompute compute)
{
    const int place = n + 1;
    PageRect unit = ListAt(place, 0);
    unit = {unit.x + 72, unit.y + 2, 20, 8};
    PageControl box =
        TimerValueBox(n, kBoxIds[n - 1], ListAt(place, unitId ? 68 : kColumnWidth - 4), frameId,
                      CaptionAt(place), unitId, unit, 4, 11 + n, 10 + n, nullptr);
    box.flaggedCompute = compute;
    box.flag = kSubClockFlag;
    box.frameKind = ControlKind::Static;
    return box;
}

} // namespace

const PageControl CTimerAPage::kControls[] = {
    [] {
        PageControl group = Group(1, PageHandlerOf(&CTimerAPage::OnRadioboxClicked<1>));
        group.apply = RadioApply::Checked;
        return group;
    }(),
    Group(2, PageHandlerOf(&CTimerAPage::OnRadioboxClicked<2>)),
    Group(3, PageHandlerOf(&CTimerAPage::OnRadioboxClicked<3>)),
    Group(4, PageHandlerOf(&CTimerAPage::OnRadioboxClicked<4>)),
    Group(5, PageHandlerOf(&CTimerAPage::OnRadioboxClicked<5>)),
    Group(6, PageHandlerOf(&CTimerAPage::OnRadioboxClicked<6>)),
    Group(7, PageHandlerOf(&CTimerAPage::OnRadioboxClicked<7>)),
    Group(8, PageHandlerOf(&CTimerAPage::OnRadioboxClicked<8>)),
    Group(9, PageHandlerOf(&CTimerAPage::OnRadioboxClicked<9>)),
    TimerList(1, {kColumnX[1] + 5, FrameAt(1, 4).y + 10, kColumnWidth - 10, 80}, kCombobox1Frame,
              FrameAt(1, 4), kListRegister, kListComment, 13, 9, 8,
              PageHandlerOf(&CTimerAPage::OnCombobox1SelChange)),
    CaptionedList(2, 0, kSourceFirstRegister, kSourceComment, 29,
                  PageHandlerOf(&CTimerAPage::OnCombobox2SelChange)),
    CaptionedList(3, 1, kListRegister, kListComment, 13,
                  PageHandlerOf(&CTimerAPage::OnCombobox3SelChange)),
    Box(1, 1285, 1121, ComputeBox<1>),
    Box(2, 1290, 1196, ComputeBox<2>),
    [] {
        PageControl box = Box(3, 1253, 0, ComputeBox<3>);
        box.enableColumn = 3;
        box.listOnly = false;
        box.saved = Saved::ByText;
        return box;
    }(),
    Box(4, 1292, 1337, ComputeBox<4>),
    Box(5, 1294, 1199, ComputeBox<5>),
};

CTimerAPage::CTimerAPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CTimerAPage::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    *m_flags = {};
}

void CTimerAPage::AddValueFlags(PageValues& values) const
{
    values.flags[kReloadModeFlag] = m_flags->reloadMode;
    values.flags[kSubClockFlag] = m_flags->subClock;
}

void CTimerAPage::SetValueFlag(const std::string& name, bool value)
{
    if (name == kSubClockFlag)
        m_flags->subClock = value;
}

void CTimerAPage::RestoreSettingsLine(std::string text, int instance)
{
    // The third page shares its tag with the Timer A2 page.
    if (instance == 2 && !ReadsSharedTagLine(text, "TimerA2:", kTimerAFieldsUnderTimerA2Tag, true))
        return;
    CPeripheralPage::RestoreSettingsLine(std::move(text), instance);
}

void CTimerAPage::ApplyStartFlags(const PageControl& control, int row)
{
    CPeripheralPage::ApplyStartFlags(control, row);
    if (control.kind == PageControlKind::RadioGroup && control.number == 7 &&
        EqualsNoCase(m_dbTable.Get(row, 0), "Counter Control")) {
        CheckDlgButton(1101, BST_CHECKED);
        CheckDlgButton(1098, BST_UNCHECKED);
    }
}

template <int N> void CTimerAPage::OnRadioboxClicked()
{
    const PageControl& group = kControls[N - 1];
    const bool third = g_bQuendGroup != 0;
    if (N > 1 && !IsAnyEnabled(group))
        return;
    const int k = CheckedOptionOf(group);
    if (N == 5) {
        // The count edge decides the reload form of box 1 in the third family.
        if (third && k >= 0)
            m_flags->reloadMode = k == 0;
        if (k >= 0)
            ApplyRegisterSetting(k, N);
        if (third)
            RunHandlerOf(kBoxIds[0]);
        return;
    }
    if (k < 0)
        return;
    const std::string mask = m_dbTable.Get(FindControlRow(group), kFirstOptionMask + k);
    if (N == 1) {
        FollowPanel(k);
        m_useFunctionTexts = k;
        ApplyMask(kEnableMaskOperation, mask);
    } else if (N == 2) {
        ApplyMask(kRadiobox2Mask, mask);
    } else if (N == 7 || N == 8) {
        if (N == 7 && k == 0 && third) {
            m_flags->reloadMode = false;
            RunHandlerOf(kBoxIds[0]);
        }
        ApplyMask(kRadiobox7Mask, mask);
    } else if (N == 9) {
        ApplyMask(kRadiobox9Mask, mask);
    }
    if (N == 1 || N == 2 || N == 7 || N == 8)
        KeepGateListAsItsMasksSay();
    ApplyRegisterSetting(k, N);
}

// The head, pulse output, trigger, count start and mode masks each enable or disable the
// gate list; applied one after the other, the last would decide, and a replay, which runs
// them in another order than the user's clicks, would list a gate level the user's page did
// not. The list is offered only while none of the masks in force takes it away.
void CTimerAPage::KeepGateListAsItsMasksSay()
{
    if (!IsDlgItemEnabled(kGateList))
        return;
    for (const GateMask& gate : kGateMasks) {
        const PageControl& control = kControls[gate.control];
        std::string mask;
        if (control.kind == PageControlKind::List) {
            if (const auto choice = EnabledChoiceOf(control))
                mask = m_dbTable.Get(choice->row, choice->item + kModeMask);
        } else if (gate.control == 0 || IsAnyEnabled(control)) {
            if (const int k = CheckedOptionOf(control); k >= 0)
                mask = m_dbTable.Get(FindControlRow(control), kFirstOptionMask + k);
        }
        if (CharAt(mask, gate.position) == '0') {
            GetDlgItem(kGateList)->EnableWindow(FALSE);
            return;
        }
    }
}

void CTimerAPage::OnCombobox1SelChange()
{
    OnMaskingListSelChange(kControls[9], kModeMask, kCombobox1Mask);
}

void CTimerAPage::OnCombobox3SelChange()
{
    OnMaskingListSelChange(kControls[11], kGateMask, kCombobox3Mask);
}

void CTimerAPage::OnMaskingListSelChange(const PageControl& list, int maskColumn,
                                         const MaskOperation& operation)
{
    const auto choice = EnabledChoiceOf(list);
    if (!choice)
        return;
    const auto [row, c] = *choice;
    const std::string text = m_dbTable.Get(row, c + kListRegister);
    StoreStatement(text, m_dbTable.Get(row, c + kListComment));
    ApplyMask(operation, m_dbTable.Get(row, c + maskColumn));
    KeepGateListAsItsMasksSay();
    RefreshParameterList(GetKeyPart(text));
}

void CTimerAPage::OnCombobox2SelChange()
{
    const auto choice = EnabledChoiceOf(kControls[10]);
    if (!choice || choice->item > kSourceItems)
        return;
    const auto [row, c] = *choice;
    const std::string first = m_dbTable.Get(row, 2 * c + kSourceFirstRegister);
    const std::string comment = m_dbTable.Get(row, c + kSourceComment);
    const int firstSlot = StoreStatement(first, comment);
    // The item's second text replaces whichever item's second text the list wrote before
    // ("subdiv" after "div").
    StoreSecondStatement(m_dbTable.Get(row, 2 * c + kSourceFirstRegister + 1), comment, firstSlot,
                         m_dbTable.GetEvery(row, 2 + kSourceFirstRegister + 1, 2, kSourceItems));
    for (int id : kBoxIds)
        RunHandlerOf(id);
    RefreshParameterList(GetKeyPart(first));
}
