#include "pages/timers/TimerCPage.h"

#include "app/Helpers.h"
#include "pages/timers/TimerControls.h"
#include "pages/timers/TimerCValues.h"
#include "platform/ComboBox.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// Columns of the mode switch's row: the enable mask of each option, then the show mask of
// the first; the third group's row holds both masks per option.
constexpr int kEnableMaskColumn = 8;
constexpr int kShowMaskColumn = 10;
// What the mode switch's second option runs again after its mask, in this order; the third
// group runs the same without itself.
constexpr int kModeReruns[] = {1068, 1062, 1076, 1081, 1095, 1080, 1086, 1208, 1319,
                               1321, 1223, 1302, 1041, 1198, 1323, 1324, 1325, 1326};

// The options of every group but the mode switch check nothing until a mask or the user
// does; a '0' checks the first.
constexpr PageControl Group(int n, PageRect frame, PageRect first, int dy, int maskAt,
                            PageHandler handler = nullptr)
{
    PageControl group = RegisterRadios(n, frame, first, dy, n - 1, n - 2, handler);
    group.apply = RadioApply::WhileGroupShownOrEnabled;
    if (n > 2) {
        group.enableColumn = -1;
        group.defaultOption = -1;
        group.maskOption = 0;
    }
    group.maskAt = {maskAt, maskAt, -1, -1};
    return group;
}

constexpr PageControl List(int n, PageRect place, int frameId, PageRect frame,
                           PageHandler handler = nullptr)
{
    PageControl list =
        TimerList(n, place, frameId, frame, 4, 8, n == 1 ? 21 : -1, 5 + n, 4 + n, handler);
    list.apply = RadioApply::WhileGroupShownOrEnabled;
    list.maskAt = {9 + n, 9 + n, -1, -1};
    return list;
}

RegisterStatements ComputeCompareBox(const PageValues& values, int box)
{
    // The partner is named case-sensitively: the other compare box or one of the lists.
    const std::string partner = values.Cell(10 + 3 * box);
    std::optional<std::string> partnerText;
    if (partner == (box == 0 ? "ComboEditbox_1B" : "ComboEditbox_1A"))
        partnerText = values.Of("ComboEditbox_1");
    for (int n = 1; n <= 5; ++n)
        if (partner == "Combobox_" + std::to_string(n))
            partnerText = values.Of(partner);
    const auto statement = ComputeTimerCCompareValue(box, values.text, values.Row(), partnerText);
    return statement ? RegisterStatements{*statement} : RegisterStatements{};
}

RegisterStatements ComputeBox1A(const PageValues& values)
{
    return ComputeCompareBox(values, 0);
}

RegisterStatements ComputeBox1B(const PageValues& values)
{
    return ComputeCompareBox(values, 1);
}

// Box 1A (first) or 1B with its two labels; both fill the key's two active entries.
constexpr PageControl CompareBox(bool first, PageHandler handler)
{
    PageControl box;
    box.kind = PageControlKind::ValueBox;
    box.number = 1;
    if (first) {
        box.frameId = 1285;
        box.frame = {95, 0, 90, 58};
    }
    box.ids = {first ? 1223 : 1302};
    box.rects = {first ? PageRect{129, 17, 46, 53} : PageRect{129, 40, 46, 40}};
    box.extraIds = first ? std::array<int, 3>{1190, 1192} : std::array<int, 3>{1193, 1194};
    box.extraRects =
        first ? std::array<PageRect, 3>{PageRect{101, 8, 57, 8}, PageRect{103, 18, 19, 8}}
              : std::array<PageRect, 3>{PageRect{101, 30, 56, 8}, PageRect{103, 42, 19, 8}};
    box.extrasBefore = 2;
    box.firstExtraText = first ? 0 : 2;
    box.enableColumn = 7;
    box.enableFlag = first ? 0 : 1;
    box.tooltip = 11;
    box.activeEntry = 10;
    box.activeCount = 2;
    box.maskAt = {first ? 15 : 16, first ? 15 : 16, -1, -1};
    box.saved = Saved::ByText;
    box.boxRule = BoxRule::FirstText;
    box.handler = handler;
    box.compute = first ? ComputeBox1A : ComputeBox1B;
    return box;
}

// Box n of the block; box 1 also gives the block's code rule.
constexpr PageControl BlockBox(int n, PageRect place)
{
    PageControl box = CheckBlockBox(n, place, {191, 0, 109, 82}, 12);
    box.boxRule = n == 1 ? BoxRule::FirstTextTwice : BoxRule::None;
    box.inRules = n == 1;
    box.tooltip = 12;
    box.maskAt = {16 + n, 16 + n, -1, -1};
    box.flagRank = 1;
    return box;
}

} // namespace

// In the order of the settings line; the tab order follows it.
const PageControl CTimerCPage::kControls[] = {
    HeadRadios({6, 0, 83, 41}, {10, 13, 60, 8}, 15,
               PageHandlerOf(&CTimerCPage::OnRadiobox1Clicked)),
    Group(2, {112, 0, 176, 36}, {121, 11, 162, 8}, 12, 0),
    Group(3, {6, 44, 84, 39}, {10, 57, 77, 8}, 14, 2,
          PageHandlerOf(&CTimerCPage::OnRadiobox3Clicked)),
    Group(4, {95, 118, 90, 32}, {100, 129, 73, 8}, 11, 4),
    Group(5, {191, 84, 109, 32}, {198, 94, 92, 8}, 11, 6),
    Group(6, {191, 118, 109, 32}, {198, 129, 84, 8}, 11, 8),
    List(1, {10, 98, 75, 71}, 1168, {6, 87, 84, 63},
         PageHandlerOf(&CTimerCPage::OnCombobox1SelChange)),
    List(2, {121, 58, 159, 60}, 1183, {112, 46, 176, 48},
         PageHandlerOf(&CTimerCPage::OnCombobox2SelChange)),
    List(3, {121, 115, 159, 62}, 1209, {112, 103, 176, 47}),
    List(4, {100, 69, 80, 64}, 1320, {95, 58, 90, 28}),
    List(5, {100, 99, 80, 59}, 1322, {95, 88, 90, 29}),
    BlockBox(1, {198, 11, 80, 8}),
    BlockBox(2, {198, 23, 82, 8}),
    BlockBox(3, {198, 35, 78, 8}),
    BlockBox(4, {198, 47, 87, 8}),
    BlockBox(5, {198, 59, 85, 8}),
    BlockBox(6, {198, 71, 83, 8}),
    CompareBox(true, PageHandlerOf(&CTimerCPage::OnComboEditbox1AChanged)),
    CompareBox(false, PageHandlerOf(&CTimerCPage::OnComboEditbox1BChanged)),
};

CTimerCPage::CTimerCPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

bool CTimerCPage::IsActiveControl(const PageControl& control) const
{
    if (control.checkBlock)
        return CPeripheralPage::IsActiveControl(control);
    return std::any_of(control.ids.begin(), control.ids.end(),
                       [this](int id) { return id != 0 && IsShownAndEnabled(id); });
}

void CTimerCPage::OnRadiobox1Clicked()
{
    const PageControl& head = kControls[0];
    const int option = CheckedOptionOf(head);
    if (option >= 0) {
        FollowPanel(option);
        m_useFunctionTexts = option;
        const int row = FindControlRow(head);
        // Without its row the switch still follows the panel, but applies no mask.
        if (row >= 0 && option == 0) {
            ApplyEnableMask(MaskDependents(kEnableMask), m_dbTable.Get(row, kEnableMaskColumn), {});
            ApplyTimerCShowMask(m_dbTable.Get(row, kShowMaskColumn));
        } else if (row >= 0) {
            // The second option's layout is the third group's, whose handler runs first.
            ApplyEnableMask(MaskDependents(kEnableMask), m_dbTable.Get(row, kEnableMaskColumn + 1),
                            kModeReruns);
        }
    }
    RefreshParameterList("");
}

void CTimerCPage::OnRadiobox3Clicked()
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, 3);
    const int option = AppliedOptionOf(group);
    if (option < 0)
        return;
    const int row = FindControlRow(group);
    if (row < 0)
        return;
    ApplyEnableMask(MaskDependents(kEnableMask), m_dbTable.Get(row, kEnableMaskColumn + option),
                    std::span(kModeReruns).subspan(1));
    ApplyTimerCShowMask(m_dbTable.Get(row, kShowMaskColumn + option));
    ApplyRegisterSetting(option, 3);
}

void CTimerCPage::ApplyTimerCShowMask(const std::string& mask)
{
    // The value boxes' frame and the check boxes' frame are decided from all their members.
    ApplyShowHideMask(MaskDependents(kShowMask), mask, FrameShow::AnyShows);
}

void CTimerCPage::StoreListPair(int n, int firstRegister, int firstComment, bool commentEach)
{
    const PageControl& list = *FindControl(PageControlKind::List, n);
    if (IsHiddenAndDisabled(list))
        return;
    const auto choice = ChoiceOf(list);
    if (!choice)
        return;
    const auto [row, c] = *choice;
    const std::string first = m_dbTable.Get(row, 2 * c + firstRegister);
    const int firstCommentColumn = commentEach ? 2 * c + firstComment : c + firstComment;
    const int slot = StoreStatement(first, m_dbTable.Get(row, firstCommentColumn));
    // The list's second texts share one slot, whichever item wrote there last.
    std::vector<std::string> secondTexts;
    for (int item = 1; item <= (n == 1 ? 5 : 3); ++item)
        secondTexts.push_back(m_dbTable.Get(row, 2 * item + firstRegister + 1));
    const std::string second = m_dbTable.Get(row, 2 * c + firstRegister + 1);
    const int secondSlot =
        second.find('=') == std::string::npos
            ? -1
            : StoreSecondStatement(second,
                                   m_dbTable.Get(row, firstCommentColumn + (commentEach ? 1 : 0)),
                                   slot, secondTexts);
    if (slot >= 0 || secondSlot >= 0)
        RefreshParameterList(GetKeyPart(slot >= 0 ? first : second));
}

void CTimerCPage::CompareBoxChanged(int changed, int other)
{
    const PageControl& box = *FindControlOf(changed);
    const PageControl& partner = *FindControlOf(other);
    const UINT code = HandledBoxNotification();
    // A close-up, and a restored compare text, compute the box alone; the masks a restored
    // group applies still compute both.
    if (code == CBN_CLOSEUP || (IsRestoring() && !IsMaskRerun())) {
        ValueBoxChanged(box, code);
        return;
    }
    if (IsHiddenAndDisabled(box))
        return;
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(changed));
    const bool picked = code == CBN_SELCHANGE && combo && combo->GetCurSel() >= 0;
    const UINT own = picked ? CBN_SELCHANGE : CBN_EDITCHANGE;
    ValueBoxChanged(box, own);
    if (picked)
        combo->SetWindowText(combo->GetLBText(combo->GetCurSel()));
    ValueBoxChanged(partner, CBN_EDITCHANGE);
    ValueBoxChanged(box, own);
}
