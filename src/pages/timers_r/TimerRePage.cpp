/*
 * Lays out the Timer RE page's controls and masks, and answers clicks on its radio groups. A click
 * reads the group's checked option and takes that option's mask from the group's definition row.
 * The mask is applied over the dependent positions, which enables or disables them and reruns
 * their handlers. Every group but the mode then stores the option's register statement and
 * refreshes the parameter list. The value boxes are computed from their text, their row and two
 * states read from the page: the hour group's value, and whether a stored line starts with
 * "h12_h24_trecr1=0".
 */
#include "pages/timers_r/TimerRePage.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/timers_r/TimerReValues.h"
#include "platform/Text.h"

#include <array>

namespace {

constexpr int kMaskColumn = 8; // the mask of option k stands in column 8 + k

// A two-radio group of the right column.
constexpr PageControl RightGroup(int n, int y, int height, int firstY, int secondY, int tooltip,
                                 PageHandler handler)
{
    // The radios' spacing is the gap between the two rows given, so group 4 places its second
    // radio 41 - 33 = 8 below the first. The third argument n - 2 keeps the numbering of the left
    // column, where group 1 passes -1 and group 3 passes 1.
    PageControl group = Radiobox(n, {210, y, 89, height}, {217, firstY, 76, 8}, secondY - firstY);
    return RegisterGroup(group, tooltip, n - 2, handler);
}

constexpr PageControl TimerReList(int n, PageRect frame, PageRect place, int registerColumn,
                                  int commentColumn, int enableColumn)
{
    PageControl list = Combobox(n, place, n == 1 ? kCombobox1Frame : 1183, frame);
    list.registerColumn = registerColumn;
    list.commentColumn = commentColumn;
    list.enableColumn = enableColumn;
    // Tooltips number on from the groups' 0 to 7: list 1 takes 8, list 2 takes 9, and the boxes
    // follow with 10 to 13 through 9 + n.
    list.tooltip = 7 + n;
    list.activeEntry = 6 + n;
    list.saved = Saved::ByState;
    return list;
}

template <int N> RegisterStatements ComputeBox(const PageValues& values)
{
    // A disabled box contributes no statement.
    if (!values.enabled)
        return {};
    const std::string hours = values.Of("Radiobox_4");
    // Only box 3 uses this state. Hour option "1" keeps the limits of columns 5 and 6, "2" takes
    // columns 7 and 8, and neither allows only 0. A stored "h12_h24_trecr1=0" line picks marker
    // comment column 9 over column 10.
    return ComputeTimerReComboEditbox(N, values.text, values.Row(),
                                      {hours == "1", hours == "2", HasTrecr1Zero(values.lines)});
}

// All four tables are indexed by box number minus one, so box 3 takes frame 1253, id 1309 and unit
// 1454.
constexpr int kBoxFrames[] = {1285, 1290, 1253, 1292};
constexpr int kBoxIds[] = {1222, 1305, 1309, 1312};
constexpr int kBoxUnits[] = {1121, 1196, 1454, 1337};
constexpr ValueCompute kBoxComputes[] = {ComputeBox<1>, ComputeBox<2>, ComputeBox<3>,
                                         ComputeBox<4>};

constexpr PageControl Box(int n, int y, int boxY, int unitY)
{
    const auto k = static_cast<std::size_t>(n - 1);
    PageControl box = UnitBox(n, kBoxFrames[k], {104, y, 97, 27}, kBoxIds[k], {110, boxY, 73, 60},
                              kBoxUnits[k], {184, unitY, 14, 9}, kBoxComputes[k]);
    box.enableColumn = 4;
    box.tooltip = 9 + n;
    box.activeEntry = 8 + n;
    box.saved = Saved::ByText;
    box.boxRule = n == 2 ? BoxRule::FirstTextTwice : BoxRule::FirstText;
    return box;
}

const PageControl kControls[] = {
    RegisterGroup(Radiobox(1, {2, 1, 93, 32}, {5, 10, 80, 8}, 12), 0, -1,
                  PageHandlerOf(&CTimerRePage::OnRadiobox1Clicked)),
    RegisterGroup(Radiobox(2, {2, 34, 93, 32}, {5, 42, 80, 8}, 12), 1, 0,
                  PageHandlerOf(&CTimerRePage::OnRadiobox2Clicked)),
    [] {
        PageControl group =
            Radiobox(3, {2, 68, 93, 84}, {5, 76, 80, 8}, 11, {1075, 1088, 1025, 1026, 1027});
        group.rects[5].y = 130;
        group.rects[6].y = 141;
        group = RegisterGroup(group, 2, 1, PageHandlerOf(&CTimerRePage::OnRadioboxClicked<3>));
        // Seven options fill columns 8 to 14 with register texts and 15 to 21 with comments, read
        // at registerColumn + k and commentColumn + k; option 4 (k = 3) uses columns 11 and 18.
        group.registerColumn = 8;
        group.commentColumn = 15;
        group.enableColumn = 22;
        return group;
    }(),
    RightGroup(4, 25, 25, 33, 41, 3, PageHandlerOf(&CTimerRePage::OnRadiobox4Clicked)),
    RightGroup(5, 51, 25, 59, 67, 4, PageHandlerOf(&CTimerRePage::OnRadioboxClicked<5>)),
    // A unit shorter than 27, so its bottom line keeps off the caption of the frame below.
    RightGroup(6, 76, 26, 84, 92, 5, PageHandlerOf(&CTimerRePage::OnRadioboxClicked<6>)),
    // Its first radio a caption's row below the frame's top, the second above its bottom.
    RightGroup(7, 102, 25, 110, 118, 6, PageHandlerOf(&CTimerRePage::OnRadioboxClicked<7>)),
    RightGroup(8, 127, 25, 135, 143, 7, PageHandlerOf(&CTimerRePage::OnRadiobox8Clicked)),
    TimerReList(1, {104, 115, 97, 37}, {109, 125, 87, 71}, 7, 14, 22),
    TimerReList(2, {210, 1, 89, 24}, {214, 10, 81, 51}, 4, 8, 13),
    Box(1, 1, 11, 12),
    Box(2, 29, 38, 40),
    Box(3, 57, 66, 68),
    Box(4, 86, 96, 96),
};

using enum MaskZero;

// The positions of the mode's and the operation's masks; the operation's '0' only
// disables the first operation radio, the mode's checks it too.
constexpr std::array<MaskDependent, 25> MaskPositions(MaskZero firstOperation)
{
    // Position 1062, the first operation radio, is the only one whose zero rule differs between
    // the two masks. Group 3's radios 1075 to 1027 and position 1070 are only disabled by a '0'.
    return {{{1062, firstOperation},
             {1064},
             {1068},
             {1070, DisableOnly},
             {1075, DisableOnly},
             {1088, DisableOnly},
             {1025, DisableOnly},
             {1026, DisableOnly},
             {1027, DisableOnly},
             {1076},
             {1077},
             {1081},
             {1083},
             {1095},
             {1096},
             {1098},
             {1101},
             {1105},
             {1107},
             {1080},
             {1086},
             {1222},
             {1305},
             {1309},
             {1312}}};
}
constexpr auto kModePositions = MaskPositions(Reset);
constexpr auto kOperationPositions = MaskPositions(DisableOnly);
constexpr int kModeReruns[] = {1062, 1068, 1076, 1081, 1095, 1098, 1105,
                               1080, 1086, 1222, 1305, 1309, 1312};
constexpr MaskOperation kModeMask = {kModePositions, kModeReruns, true};
// Dropping 1062 from the reruns keeps the operation mask from running the operation group's
// handler, which applies this same mask, again from inside itself.
constexpr MaskOperation kOperationMask = {kOperationPositions, std::span(kModeReruns).subspan(1),
                                          true};

// The hour mode governs the meridiem group, the eighth group the seventh; an empty mask
// does nothing at all.
constexpr MaskDependent MeridiemPositions[] = {{1081}, {1083}};
constexpr MaskDependent SeventhPositions[] = {{1098}, {1101}};
constexpr int kMeridiemRerun[] = {1081};
constexpr int kSeventhRerun[] = {1098};
constexpr MaskOperation kMeridiemMask = {MeridiemPositions, kMeridiemRerun};
constexpr MaskOperation kSeventhMask = {SeventhPositions, kSeventhRerun};

} // namespace

CTimerRePage::CTimerRePage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

std::string CTimerRePage::GroupMask(int n, int option) const
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, n);
    const int row = FindControlRow(group);
    // A group without a definition row gives an empty mask. Group 4's masks come from columns 8
    // and 9, for options 0 and 1.
    return row < 0 ? std::string() : m_dbTable.Get(row, kMaskColumn + option);
}

int CTimerRePage::ClickedOption(int n) const
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, n);
    return IsAnyEnabled(group) ? CheckedOptionOf(group) : -1;
}

void CTimerRePage::OnRadiobox1Clicked()
{
    const int option = CheckedOptionOf(*FindControl(PageControlKind::RadioGroup, 1));
    // With no radio checked, neither the panel, the text choice nor any mask changes; only the
    // parameter list is refreshed.
    if (option >= 0) {
        FollowPanel(option == 1);
        m_useFunctionTexts = option;
        const std::string mask = GroupMask(1, option);
        // Beyond its '0' and '1', the mode's mask enables the two operation radios.
        if (!mask.empty())
            for (int k = 0; k < 2; ++k)
                if (CharAt(mask, k) != '0')
                    GetDlgItem(k == 0 ? 1062 : 1064)->EnableWindow(TRUE);
        // The loop enables the operation radios before the mask runs, because the mask reruns the
        // handler at 1062, which reads whether 1062 and 1064 are enabled. A mask starting "01"
        // leaves 1062 as it is and enables 1064.
        ApplyMask(kModeMask, mask);
    }
    RefreshParameterList("");
}

void CTimerRePage::OnRadiobox2Clicked()
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, 2);
    // A group left without a checked radio (a restored line may leave it so) stays so.
    if (!IsAnyEnabled(group) || CheckedOptionOf(group) < 0)
        return;
    const bool firstEnabled = GetDlgItem(1062)->IsWindowEnabled();
    const bool secondEnabled = GetDlgItem(1064)->IsWindowEnabled();
    // When exactly one operation radio is enabled, the check moves to it, so 1062 disabled and
    // 1064 enabled checks option 1. With both enabled or both disabled, the checked option stays.
    if (firstEnabled != secondEnabled)
        CheckOption(group, firstEnabled ? 0 : 1);
    const int option = CheckedOptionOf(group);
    ApplyMask(kOperationMask, GroupMask(2, option));
    ApplyRegisterSetting(option, 2);
}

void CTimerRePage::OnRadiobox4Clicked()
{
    const int option = ClickedOption(4);
    if (option < 0)
        return;
    ApplyMask(kMeridiemMask, GroupMask(4, option));
    // The third box's limits follow the hour mode.
    RunHandlerOf(1309);
    ApplyRegisterSetting(option, 4);
}

void CTimerRePage::OnRadiobox8Clicked()
{
    const int option = ClickedOption(8);
    if (option < 0)
        return;
    ApplyMask(kSeventhMask, GroupMask(8, option));
    RefreshParameterList("");
    ApplyRegisterSetting(option, 8);
}

void CTimerRePage::GroupClicked(int n)
{
    // Groups 3, 5, 6 and 7 have no mask, so a click on them only stores the option's register
    // statement.
    if (const int option = ClickedOption(n); option >= 0)
        ApplyRegisterSetting(option, n);
}

// An option without register text still brings the list up to date.
void CTimerRePage::ApplyRegisterSetting(int k, int g)
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, g);
    const int row = OptionRowOf(k, g, 1);
    const std::string text = row < 0 ? std::string() : m_dbTable.Get(row, group.registerColumn + k);
    // A StoreStatement result below 0 counts as not stored. The list is then refreshed with an
    // empty key, as when the option has no row.
    const bool stored =
        row >= 0 && StoreStatement(text, m_dbTable.Get(row, group.commentColumn + k)) >= 0;
    RefreshParameterList(stored ? GetKeyPart(text) : std::string());
}

// The seven radios of the third group answer conditions on their first two only.
BOOL CTimerRePage::IsOptionSelected(const std::string& key, int n)
{
    if (EqualsNoCase(key, "Radiobox_3") && n > 2)
        return FALSE;
    return CPeripheralPage::IsOptionSelected(key, n);
}
