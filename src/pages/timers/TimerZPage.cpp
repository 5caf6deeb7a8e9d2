#include "pages/timers/TimerZPage.h"

#include "app/Helpers.h"
#include "pages/frame/ClockValue.h"
#include "pages/timers/TimerControls.h"
#include "pages/timers/TimerYZValues.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

constexpr int kModeList = 1080;
constexpr int kSettingList = 1086;
constexpr int kPrescalerList = 1222;
constexpr int kPeriodBox2A = 1286;
constexpr int kPeriodBox2B = 1288;
constexpr int kPeriodBox3A = 1297;
constexpr int kPeriodBox3B = 1299;
constexpr int kThirdCountRadio = 1113;

// Row columns: the head's masks; the mode list's item k (register k + 4, comment k + 8,
// mask k + 13); the setting list's item k (three registers from 3k + 2, comment 16 + k)
// and its masks, four for each item of the mode list.
constexpr int kFirstOptionMask = 8;
constexpr int kModeRegister = 4;
constexpr int kModeComment = 8;
constexpr int kModeMask = 13;
constexpr int kSettingFirstRegister = 2;
constexpr int kSettingComment = 16;
constexpr int kSettingMasks = 22;
constexpr int kListItems = 4;
// A period row's register of its first box; its second box's follows.
constexpr int kPeriodFirstName = 6;

// The mode lines the output labels follow: the first two keep the database's labels.
constexpr std::string_view kModeLines[] = {
    "tmod0_trbmr=0,tmod1_trbmr=0", "tmod0_trbmr=1,tmod1_trbmr=0", "tmod0_trbmr=0,tmod1_trbmr=1",
    "tmod0_trbmr=1,tmod1_trbmr=1"};
constexpr int kFirstPulseMode = 2;

constexpr MaskDependent kHeadPositions[] = {{1062},
                                            {1064},
                                            {1068},
                                            {1070},
                                            {1076},
                                            {1077},
                                            {1081},
                                            {1083},
                                            {1095},
                                            {1096},
                                            {kThirdCountRadio, MaskZero::DisableOnly},
                                            {kModeList},
                                            {kSettingList},
                                            {kPrescalerList},
                                            {kPeriodBox2A},
                                            {kPeriodBox2B},
                                            {kPeriodBox3A},
                                            {kPeriodBox3B}};
constexpr int kHeadReruns[] = {kSettingList, kModeList,    1062,         1068,
                               1076,         1081,         1095,         kPrescalerList,
                               kPeriodBox2A, kPeriodBox2B, kPeriodBox3A, kPeriodBox3B};
// Not used, the mask sets the states and runs nothing.
constexpr MaskOperation kHeadMaskQuiet = {kHeadPositions, {}};
constexpr MaskOperation kHeadMask = {kHeadPositions, kHeadReruns};

constexpr MaskDependent kListPositions[] = {{1062},
                                            {1064},
                                            {1068},
                                            {1070},
                                            {1076},
                                            {1077},
                                            {1081},
                                            {1083},
                                            {1095},
                                            {1096},
                                            {kThirdCountRadio, MaskZero::DisableOnly},
                                            {kSettingList, MaskZero::DisableOnly},
                                            {kPrescalerList},
                                            {kPeriodBox2A},
                                            {kPeriodBox2B},
                                            {kPeriodBox3A},
                                            {kPeriodBox3B}};
constexpr int kListReruns[] = {1062,         1068,           1076,         1081,
                               1095,         kPrescalerList, kPeriodBox2A, kPeriodBox2B,
                               kPeriodBox3A, kPeriodBox3B};
constexpr MaskOperation kListMask = {kListPositions, kListReruns, true};

constexpr MaskDependent kRadiobox4Positions[] = {{1081}, {1083}};
constexpr int kRadiobox4Reruns[] = {1081};
constexpr MaskOperation kRadiobox4Mask = {kRadiobox4Positions, kRadiobox4Reruns, true};

RegisterStatements ComputePrescalerPair(const PageValues& values)
{
    if (!values.enabled)
        return {};
    const std::optional<std::string> div = FindLineValue(values.lines, "div");
    const float d = div ? ToFloat(ParseDouble(*div)) : 1.0f;
    const bool search =
        EqualsNoCase(values.title, "Timer Z") || EqualsNoCase(values.title, "Timer RB");
    return ComputePrescalerPairLines(values.text, values.Row(),
                                     double(d) / TimerZCountClock(values.clocks), search)
        .value_or(RegisterStatements{});
}

template <bool Second> RegisterStatements ComputePeriod(const PageValues& values)
{
    if (!values.enabled)
        return {};
    const double countHz =
        double(ToFloat(TimerZCountClock(values.clocks))) / MclkDivisor(values.lines);
    return ComputePeriodCountLines(values.text, values.Row(), Second, countHz)
        .value_or(RegisterStatements{});
}

// The page's tooltips start at text 1: group n shows text n, the lists 7 and 8, the value
// list 9 and the period pairs 10 and 11.
constexpr int kFirstTooltip = 1;

constexpr PageControl Group(int n, PageRect frame, PageRect first, int dy)
{
    return RegisterRadios(n, frame, first, dy, kFirstTooltip + n - 1, n - 2);
}

// One box of a period pair: its label before it, its unit after it; the pair shares the
// row's start flags, one character each.
constexpr PageControl PeriodBox(int n, int id, PageRect place, int second, ValueCompute compute,
                                std::array<int, 2> statics, std::array<PageRect, 2> places)
{
    PageControl box;
    box.kind = PageControlKind::ValueBox;
    box.number = n;
    box.ids = {id};
    box.rects = {place};
    box.tooltip = kFirstTooltip + 7 + n;
    box.activeEntry = 3 * n + 3;
    box.activeCount = 3;
    box.enableColumn = 8;
    box.enableFlag = second;
    box.saved = Saved::ByText;
    box.compute = compute;
    box.boxRule = BoxRule::FirstTextTwice;
    box.extraIds = {statics[0], statics[1]};
    box.extraRects = {places[0], places[1]};
    box.extrasBefore = 1;
    box.firstExtraText = 2 * second;
    return box;
}

// The settings line keeps the head and both lists before the other groups.
constexpr PageControl SavedFirst(PageControl control)
{
    control.saveRank = -1;
    return control;
}

} // namespace

// Dialog units: the head, the setting list, the value list and the first period pair on
// the left; the mode list, group 2 and the second period pair in the middle; groups 3 to 6
// on the right.
const PageControl CTimerZPage::kControls[] = {
    [] {
        PageControl head =
            SizedRadios(SavedFirst(HeadRadios({0, 0, 87, 32}, {3, 9, 76, 8}, 11,
                                              PageHandlerOf(&CTimerZPage::OnRadiobox1Clicked))),
                        {{73, 8}, {76, 8}});
        head.tooltip = kFirstTooltip;
        return head;
    }(),
    Group(2, {90, 46, 105, 38}, {94, 56, 97, 8}, 13),
    [] {
        PageControl group =
            SizedRadios(Group(3, {198, 0, 110, 35}, {201, 10, 92, 9}, 12), {{92, 10}, {92, 9}});
        group.enableColumn = 9;
        group.handler = PageHandlerOf(&CTimerZPage::OnRadiobox3Clicked);
        return group;
    }(),
    [] {
        PageControl group = Group(4, {198, 35, 110, 35}, {201, 45, 92, 8}, 12);
        group.apply = RadioApply::WhileGroupEnabled;
        group.handler = PageHandlerOf(&CTimerZPage::OnRadiobox4Clicked);
        return group;
    }(),
    Group(5, {198, 70, 110, 35}, {201, 80, 92, 8}, 12),
    [] {
        PageControl group =
            RegisterRadios(6, {198, 105, 110, 45}, {201, 115, 92, 8}, 12, kFirstTooltip + 5, 4);
        group.ids[2] = kThirdCountRadio;
        group.registerColumn = 4;
        group.commentColumn = 7;
        group.enableColumn = 10;
        return group;
    }(),
    SavedFirst(TimerList(1, {95, 10, 96, 74}, kCombobox1Frame, {90, 0, 105, 42}, kModeRegister,
                         kModeComment, kModeMask, kFirstTooltip + 6, 5,
                         PageHandlerOf(&CTimerZPage::OnCombobox1SelChange))),
    SavedFirst(TimerList(2, {7, 43, 71, 77}, 1183, {0, 33, 87, 29}, 0, kSettingComment, 21,
                         kFirstTooltip + 7, 6, PageHandlerOf(&CTimerZPage::OnCombobox2SelChange))),
    [] {
        PageControl box =
            TimerValueBox(1, kPrescalerList, {6, 75, 60, 61}, 1285, {0, 64, 87, 28}, 1214,
                          {70, 77, 12, 8}, 5, kFirstTooltip + 8, 7, ComputePrescalerPair);
        box.activeCount = 2;
        return box;
    }(),
    [] {
        PageControl box = PeriodBox(2, kPeriodBox2A, {6, 112, 60, 64}, 0, ComputePeriod<false>,
                                    {1247, 1248}, {PageRect{6, 103, 73, 8}, {69, 113, 14, 8}});
        box.frameId = 1290;
        box.frame = {0, 94, 88, 56};
        return box;
    }(),
    PeriodBox(2, kPeriodBox2B, {6, 134, 60, 62}, 1, ComputePeriod<true>, {1249, 1250},
              {PageRect{6, 125, 77, 8}, {70, 136, 12, 8}}),
    [] {
        PageControl box = PeriodBox(3, kPeriodBox3A, {95, 110, 79, 66}, 0, ComputePeriod<false>,
                                    {1259, 1242}, {PageRect{96, 102, 90, 8}, {177, 113, 11, 8}});
        box.frameId = 1253;
        box.frame = {90, 89, 105, 61};
        return box;
    }(),
    PeriodBox(3, kPeriodBox3B, {95, 134, 79, 64}, 1, ComputePeriod<true>, {1260, 1261},
              {PageRect{95, 126, 95, 8}, {177, 135, 11, 10}}),
};

CTimerZPage::CTimerZPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

// Not used, the mask only sets the states; used, the dependents' handlers follow it.
void CTimerZPage::OnRadiobox1Clicked()
{
    HeadMaskOperationClicked(1, kHeadMaskQuiet, kHeadMask, kFirstOptionMask);
}

void CTimerZPage::OnRadiobox3Clicked()
{
    const int option = AppliedOptionOf(kControls[2]);
    if (option >= 0)
        ApplyRegisterSetting(option, 3);
    FollowModeLine();
}

void CTimerZPage::FollowModeLine()
{
    for (int mode = 0; mode < static_cast<int>(std::size(kModeLines)); ++mode) {
        bool stands = false;
        for (const std::string& line : m_paramLines)
            stands = stands || StartsWithNoCase(line, kModeLines[mode]);
        if (!stands)
            continue;
        const auto captions = m_strRadioText.find(3);
        for (int k = 0; k < 2; ++k) {
            std::string label;
            if (mode >= kFirstPulseMode)
                label = k == 0 ? "Output \"H\" Pulse" : "Output \"L\" Pulse";
            else if (captions != m_strRadioText.end() &&
                     k < static_cast<int>(captions->second.size()))
                label = captions->second[static_cast<std::size_t>(k)];
            if (CWnd* radio = GetDlgItem(kControls[2].ids[static_cast<std::size_t>(k)]))
                radio->SetWindowText(label);
        }
    }
}

// The mask of the checked option rules group 5, whether or not that radio is enabled.
void CTimerZPage::OnRadiobox4Clicked()
{
    const PageControl& group = kControls[3];
    const int option = AppliedOptionOf(group);
    if (option < 0)
        return;
    const int row = FindControlRow(group);
    ApplyMask(kRadiobox4Mask, row < 0 ? std::string() : m_dbTable.Get(row, 8 + option));
    RefreshParameterList("");
    ApplyRegisterSetting(option, 4);
}

// The item's register, its mask, then the setting list, whose masks follow this item.
void CTimerZPage::OnCombobox1SelChange()
{
    const auto choice = EnabledChoiceOf(kControls[6]);
    if (!choice)
        return;
    const auto [row, k] = *choice;
    const std::string text = m_dbTable.Get(row, k + kModeRegister);
    StoreStatement(text, m_dbTable.Get(row, k + kModeComment));
    ApplyMask(kListMask, m_dbTable.Get(row, k + kModeMask));
    DropUnwrittenPeriods();
    OnCombobox2SelChange();
    RefreshParameterList(GetKeyPart(text));
}

// Item k writes three registers under one comment and applies its mask for the mode
// list's item.
void CTimerZPage::OnCombobox2SelChange()
{
    const auto choice = EnabledChoiceOf(kControls[7]);
    if (!choice || choice->item > kListItems)
        return;
    const auto [row, k] = *choice;
    const std::string comment = m_dbTable.Get(row, kSettingComment + k);
    for (int i = 0; i < 3; ++i)
        StoreStatement(m_dbTable.Get(row, 3 * k + kSettingFirstRegister + i), comment);
    const int s = SelectedItemPlace(kModeList);
    const int item = s >= 0 && s < kListItems ? s : 0;
    ApplyMask(kListMask, m_dbTable.Get(row, kSettingMasks + kListItems * item + k - 1));
    DropUnwrittenPeriods();
    RefreshParameterList(GetKeyPart(m_dbTable.Get(row, 3 * k + kSettingFirstRegister)));
}

// Both pairs write their registers under the same names. A mode that disables every box
// of a register lists it no more, as a page opened in that mode never wrote it: the line
// one mode's period left behind would otherwise stay under another mode.
void CTimerZPage::DropUnwrittenPeriods()
{
    const auto boxes = std::span(kControls).last(4);
    for (const PageControl& box : boxes) {
        const std::string name =
            m_dbTable.Get(FindControlRow(box), kPeriodFirstName + box.enableFlag);
        const bool written = std::any_of(boxes.begin(), boxes.end(), [&](const PageControl& b) {
            return IsAnyEnabled(b) &&
                   EqualsNoCase(m_dbTable.Get(FindControlRow(b), kPeriodFirstName + b.enableFlag),
                                name);
        });
        if (!name.empty() && !written)
            EmptySlots(name, SlotName::Equal);
    }
}
