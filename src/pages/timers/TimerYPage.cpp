#include "pages/timers/TimerYPage.h"

#include "app/Helpers.h"
#include "pages/frame/ClockValue.h"
#include "pages/timers/TimerControls.h"
#include "pages/timers/TimerYZValues.h"

namespace {

constexpr int kSourceList = 1080;
constexpr int kPrescalerList = 1222;
constexpr int kPeriodBoxA = 1286;
constexpr int kPeriodBoxB = 1288;
// The frame around groups 5 and 6, which no key names.
constexpr int kCntr1Frame = 1160;

// Row columns: the radios' masks; group 2's item masks (option 1's for the Clock page's
// sources 1008, 1009, 1016, then option 2's); the source list's three registers of item k
// (3k + 2 on), its comment and its masks under option 1 and option 2.
constexpr int kFirstOptionMask = 8;
constexpr int kFirstItemMask = 10;
constexpr int kItemMasksPerOption = 3;
constexpr int kSourceFirstRegister = 2;
constexpr int kSourceComment = 16;
constexpr int kSourceMask = 21;
constexpr int kSourceItems = 4;
constexpr int kPeriodFlags = 8;

// The Clock page's sources the item masks follow, in their columns' order.
constexpr int kClockSources[] = {kClockSourceDivided, kClockSourceDirect, kClockSourceThird};

constexpr MaskDependent kHeadPositions[] = {
    {1062}, {1064}, {1068}, {1070},        {1076},           {1077},        {1081},
    {1083}, {1095}, {1096}, {kSourceList}, {kPrescalerList}, {kPeriodBoxA}, {kPeriodBoxB}};
constexpr int kHeadReruns[] = {1062,           1068,        1076,        1081,       1095,
                               kPrescalerList, kPeriodBoxA, kPeriodBoxB, kSourceList};
// Not used, the mask sets the states and runs nothing.
constexpr MaskOperation kHeadMaskQuiet = {kHeadPositions, {}};
constexpr MaskOperation kHeadMask = {kHeadPositions, kHeadReruns};

constexpr MaskDependent kRadiobox2Positions[] = {
    {1068}, {1070}, {1076},        {1077},           {1081},        {1083},
    {1095}, {1096}, {kSourceList}, {kPrescalerList}, {kPeriodBoxA}, {kPeriodBoxB}};
constexpr int kRadiobox2Reruns[] = {1068,           1076,        1081,       1095,
                                    kPrescalerList, kPeriodBoxA, kPeriodBoxB};
constexpr MaskOperation kRadiobox2Mask = {kRadiobox2Positions, kRadiobox2Reruns, true};

// The count clock of the boxes: the clock page's clock over the count source's divisor.
double SourceClockHz(const PageValues& values)
{
    const auto position = values.selections.find("Combobox_1");
    const double n = TimerYSourceDivisor(DefinitionRow(values.listRow),
                                         position == values.selections.end() ? 0 : position->second,
                                         values.clocks.clock);
    return double(ToFloat(ClockPageHz(values.clocks))) / n;
}

RegisterStatements ComputePrescalerPair(const PageValues& values)
{
    if (!values.enabled)
        return {};
    const std::optional<std::string> div = FindLineValue(values.lines, "div");
    const float d = div ? ToFloat(ParseDouble(*div)) : 1.0f;
    const auto lines =
        ComputePrescalerPairLines(values.text, values.Row(), double(d) / SourceClockHz(values));
    return lines.value_or(RegisterStatements{});
}

template <bool Second> RegisterStatements ComputePeriod(const PageValues& values)
{
    if (!values.enabled)
        return {};
    const double countHz = SourceClockHz(values) / MclkDivisor(values.lines);
    return ComputePeriodCountLines(values.text, values.Row(), Second, countHz)
        .value_or(RegisterStatements{});
}

constexpr PageControl Group(int n, PageRect frame, PageRect first, int dy)
{
    return RegisterRadios(n, frame, first, dy, n - 1, n - 2);
}

constexpr PageControl PeriodBox(int id, PageRect place, ValueCompute compute, int enableFlag)
{
    PageControl box;
    box.kind = PageControlKind::ValueBox;
    box.number = 2;
    box.ids = {id};
    box.rects = {place};
    // One flag cell for both boxes, a character each.
    box.enableColumn = kPeriodFlags;
    box.enableFlag = enableFlag;
    box.tooltip = 8;
    box.activeEntry = 8;
    box.activeCount = 3;
    box.saved = Saved::ByText;
    box.compute = compute;
    box.boxRule = BoxRule::FirstTextTwice;
    box.readsListRow = 1;
    return box;
}

} // namespace

// Dialog units: groups 1 to 4 on the left, the lists and period boxes in the middle, groups
// 5 and 6 in the "CNTR1 Setting" frame on the right.
const PageControl CTimerYPage::kControls[] = {
    SizedRadios(HeadRadios({0, 0, 100, 33}, {2, 9, 93, 8}, 12,
                           PageHandlerOf(&CTimerYPage::OnRadiobox1Clicked)),
                {{93, 8}, {90, 8}}),
    [] {
        PageControl group =
            SizedRadios(Group(2, {0, 40, 100, 33}, {2, 50, 96, 8}, 12), {{89, 8}, {96, 8}});
        group.handler = PageHandlerOf(&CTimerYPage::OnRadiobox2Clicked);
        return group;
    }(),
    SizedRadios(Group(3, {0, 78, 100, 33}, {2, 87, 96, 8}, 13), {{96, 8}, {89, 8}}),
    SizedRadios(Group(4, {0, 117, 100, 33}, {2, 128, 90, 8}, 11), {{90, 8}, {89, 8}}),
    LayoutWindow(kCntr1Frame, ControlKind::GroupBox, "CNTR1 Setting", {194, 0, 106, 150}),
    SizedRadios(Group(5, {196, 22, 101, 43}, {200, 36, 94, 8}, 15), {{93, 8}, {94, 8}}),
    Group(6, {196, 79, 101, 43}, {199, 92, 95, 8}, 15),
    TimerList(1, {105, 11, 84, 56}, kCombobox1Frame, {103, 0, 89, 48}, 0, kSourceComment,
              kSourceMask, 6, 5, PageHandlerOf(&CTimerYPage::OnCombobox1SelChange)),
    [] {
        PageControl box =
            TimerValueBox(1, kPrescalerList, {107, 62, 65, 64}, 1285, {102, 50, 90, 31}, 1211,
                          {175, 64, 12, 8}, 5, 7, 6, ComputePrescalerPair);
        box.activeCount = 2;
        box.readsListRow = 1;
        return box;
    }(),
    [] {
        PageControl box = PeriodBox(kPeriodBoxA, {107, 105, 65, 57}, ComputePeriod<false>, 0);
        box.frameId = 1290;
        box.frame = {102, 84, 90, 66};
        box.extraIds = {1247, 1248};
        box.extraRects = {PageRect{106, 95, 75, 8}, PageRect{175, 107, 11, 8}};
        box.extrasBefore = 1;
        return box;
    }(),
    [] {
        PageControl box = PeriodBox(kPeriodBoxB, {107, 132, 65, 50}, ComputePeriod<true>, 1);
        box.extraIds = {1249, 1250};
        box.extraRects = {PageRect{107, 122, 68, 8}, PageRect{175, 134, 10, 8}};
        box.extrasBefore = 1;
        box.firstExtraText = 2;
        return box;
    }(),
};

CTimerYPage::CTimerYPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

// Not used, the mask only sets the states; used, the dependents' handlers follow it.
void CTimerYPage::OnRadiobox1Clicked()
{
    HeadMaskOperationClicked(1, kHeadMaskQuiet, kHeadMask, kFirstOptionMask);
}

// The source option's register and mask, then the count-source items it admits for the
// Clock page's source. The list highlights option 1's register.
void CTimerYPage::OnRadiobox2Clicked()
{
    const PageControl& group = kControls[1];
    const int row = FindControlRow(group);
    const int option = AppliedOptionOf(group);
    if (option >= 0) {
        ApplyRegisterSetting(option, 2);
        ApplyMask(kRadiobox2Mask,
                  row < 0 ? std::string() : m_dbTable.Get(row, kFirstOptionMask + option));
        const int source = GetCheckedClockSource(m_pClockPage);
        for (int i = 0; i < kItemMasksPerOption; ++i)
            if (kClockSources[i] == source) {
                FillListByMask(
                    kControls[7],
                    m_dbTable.Get(row, kFirstItemMask + kItemMasksPerOption * option + i),
                    kSourceItems, EmptyItems::Keep);
                OnCombobox1SelChange();
            }
    }
    RefreshParameterList(GetKeyPart(m_dbTable.Get(row, group.registerColumn)));
}

// Item k writes three registers under one comment, applies its mask for the source
// option and recomputes the three values, whose count source it is.
void CTimerYPage::OnCombobox1SelChange()
{
    const auto choice = EnabledChoiceOf(kControls[7]);
    if (!choice || choice->item > kSourceItems)
        return;
    const auto [row, k] = *choice;
    const std::string comment = m_dbTable.Get(row, kSourceComment + k);
    for (int i = 0; i < 3; ++i)
        StoreStatement(m_dbTable.Get(row, 3 * k + kSourceFirstRegister + i), comment);
    // Neither source option checked and enabled: option 1's masks.
    const PageControl& sourceOption = kControls[1];
    const int offset = AppliedOptionOf(sourceOption) == 1 ? kSourceItems : 0;
    ApplyMask(kRadiobox2Mask, m_dbTable.Get(row, kSourceMask + k + offset));
    for (int id : {kPrescalerList, kPeriodBoxA, kPeriodBoxB})
        RunHandlerOf(id);
    RefreshParameterList(GetKeyPart(m_dbTable.Get(row, 3 * k + kSourceFirstRegister)));
}
