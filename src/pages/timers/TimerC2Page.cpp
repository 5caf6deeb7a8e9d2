#include "pages/timers/TimerC2Page.h"

#include "app/Helpers.h"
#include "pages/frame/SettingsLine.h"
#include "pages/timers/TimerC2Values.h"
#include "pages/timers/TimerControls.h"

namespace {

constexpr int kValueList = 1222;

// The masks of list 1's items (over groups 2 to 4, list 2 and the value list) and of
// group 2's options (over group 3).
constexpr int kCombobox1Mask = 2;
constexpr int kRadiobox2Mask = 3;

// Row columns: the radios' masks; list 1's register, comment and mask of item k; list 2's
// two registers of item k (2k + 6, 2k + 7) and its comment.
constexpr int kFirstOptionMask = 8;
constexpr int kList1Register = 3;
constexpr int kList1Comment = 6;
constexpr int kList1Mask = 10;
constexpr int kList2FirstRegister = 6;
constexpr int kList2Comment = 21;
constexpr int kList2Items = 7;

// The page's flags as the value step reads them (PageValues::flags).
constexpr const char* kReloadModeFlag = "reloadMode";
constexpr const char* kSubClockFlag = "subClock";

// The box's statement, and whether the list counts the sub clock from now on.
FlaggedStatements ComputeValue(const PageValues& values)
{
    if (!values.enabled)
        return {};
    const auto value = ComputeTimerC2Value(
        {values.text, values.Row(), values.lines, values.clocks, values.mainClockHz,
         values.subClockHz, values.Flag(kReloadModeFlag), values.Flag(kSubClockFlag)});
    if (!value)
        return {};
    return {{value->statement}, value->subClock};
}

// A register group in the middle or right column; its place in the head's mask and in
// list 1's.
constexpr PageControl Group(int n, PageRect frame, int tooltip, PageHandler handler = nullptr)
{
    PageControl group =
        RegisterRadios(n, frame, {frame.x + 5, frame.y + 13, 75, 11}, 20, tooltip, n - 2, handler);
    group.maskAt[kEnableMask] = 2 * (n - 2);
    group.maskAt[kCombobox1Mask] = 2 * (n - 2);
    return group;
}

} // namespace

// Dialog units: the head group and the two lists on the left, groups 2 and 3 in the
// middle, group 4 and the value list on the right. The settings line keeps the head, group
// 4, the three lists, then groups 2 and 3.
const PageControl CTimerC2Page::kControls[] = {
    [] {
        PageControl head = HeadRadios({5, 10, 88, 35}, {10, 18, 75, 11}, 13,
                                      PageHandlerOf(&CTimerC2Page::OnRadiobox1Clicked));
        head.maskColumn = kFirstOptionMask;
        head.saveRank = 0;
        return head;
    }(),
    [] {
        PageControl group =
            Group(2, {102, 10, 88, 50}, 1, PageHandlerOf(&CTimerC2Page::OnRadiobox2Clicked));
        group.apply = RadioApply::WhileGroupEnabled;
        group.saveRank = 3;
        return group;
    }(),
    [] {
        PageControl group =
            Group(3, {102, 77, 88, 50}, 2, PageHandlerOf(&CTimerC2Page::OnRadiobox3Clicked));
        group.maskAt[kRadiobox2Mask] = 0;
        group.saveRank = 3;
        return group;
    }(),
    [] {
        PageControl group = Group(4, {199, 10, 88, 50}, 3);
        group.saveRank = 1;
        return group;
    }(),
    [] {
        PageControl list = TimerList(1, {10, 61, 75, 60}, kCombobox1Frame, {5, 51, 88, 35},
                                     kList1Register, kList1Comment, kList1Mask, 4, 3,
                                     PageHandlerOf(&CTimerC2Page::OnCombobox1SelChange));
        list.maskAt[kEnableMask] = 6;
        list.saveRank = 2;
        return list;
    }(),
    [] {
        PageControl list = TimerList(2, {10, 102, 75, 60}, 1183, {5, 92, 88, 35}, 0, kList2Comment,
                                     29, 5, 4, PageHandlerOf(&CTimerC2Page::OnCombobox2SelChange));
        list.maskAt[kEnableMask] = 7;
        list.maskAt[kCombobox1Mask] = 6;
        list.saveRank = 2;
        return list;
    }(),
    [] {
        PageControl box = TimerValueBox(1, kValueList, {202, 92, 60, 60}, 1285, {199, 77, 88, 50},
                                        1121, {265, 94, 12, 8}, 4, 6, 5, nullptr);
        box.flaggedCompute = ComputeValue;
        box.flag = kSubClockFlag;
        box.maskAt[kEnableMask] = 8;
        box.maskAt[kCombobox1Mask] = 7;
        box.saveRank = 2;
        return box;
    }(),
};

CTimerC2Page::CTimerC2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

// A new part computes with its own mode and count clock.
void CTimerC2Page::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    m_subClock = false;
    m_reloadMode = false;
}

// The count rule and the count clock follow the order of the user's clicks, which the
// controls' fields cannot tell: the line keeps both after them.
void CTimerC2Page::SaveSettingsLine(std::string& text)
{
    CPeripheralPage::SaveSettingsLine(text);
    AppendKeptSettingsFields(text, GetPolicy().lineEnd,
                             {std::to_string(m_reloadMode), std::to_string(m_subClock)});
}

void CTimerC2Page::RestoreSettingsLine(std::string text, int instance)
{
    const std::vector<std::string> kept = KeptSettingsFields(
        text, GetSettingsTag(instance), TagOccurrence::Last, SettingFields().size(), 2);
    CPeripheralPage::RestoreSettingsLine(std::move(text), instance);
    if (kept.empty())
        return;
    m_reloadMode = ToInt(kept[0]) != 0;
    m_subClock = ToInt(kept[1]) != 0;
    RunHandlerOf(kValueList);
}

void CTimerC2Page::AddValueFlags(PageValues& values) const
{
    values.flags[kReloadModeFlag] = m_reloadMode;
    values.flags[kSubClockFlag] = m_subClock;
}

void CTimerC2Page::SetValueFlag(const std::string& name, bool value)
{
    if (name == kSubClockFlag)
        m_subClock = value;
}

void CTimerC2Page::OnRadiobox1Clicked()
{
    MaskHeadClicked(1);
}

// Option 2 counts with count - 1, which it sets after its mask ran group 3.
void CTimerC2Page::OnRadiobox2Clicked()
{
    const PageControl& group = kControls[1];
    const int option = AppliedOptionOf(group);
    if (option < 0)
        return;
    const int row = FindControlRow(group);
    ApplyEnableMask(kRadiobox2Mask,
                    row < 0 ? std::string() : m_dbTable.Get(row, kFirstOptionMask + option));
    if (option == 1) {
        m_reloadMode = false;
        RunHandlerOf(kValueList);
    }
    ApplyRegisterSetting(option, 2);
}

// Option 1 counts down from 256, option 2 with count - 1.
void CTimerC2Page::OnRadiobox3Clicked()
{
    const PageControl& group = kControls[2];
    const int option = AppliedOptionOf(group);
    if (option < 0)
        return;
    m_reloadMode = option == 0;
    RunHandlerOf(kValueList);
    ApplyRegisterSetting(option, 3);
}

void CTimerC2Page::OnCombobox1SelChange()
{
    const auto choice = EnabledChoiceOf(kControls[4]);
    if (!choice)
        return;
    const auto [row, k] = *choice;
    const std::string text = m_dbTable.Get(row, kList1Register + k);
    StoreStatement(text, m_dbTable.Get(row, kList1Comment + k));
    ApplyEnableMask(kCombobox1Mask, m_dbTable.Get(row, kList1Mask + k));
    RefreshParameterList(GetKeyPart(text));
}

// Item k writes its count source and its divisor line, which the value list reads; the
// divisor replaces whichever item's divisor the list wrote before.
void CTimerC2Page::OnCombobox2SelChange()
{
    const auto choice = EnabledChoiceOf(kControls[5]);
    if (!choice)
        return;
    const auto [row, k] = *choice;
    const std::string first = m_dbTable.Get(row, 2 * k + kList2FirstRegister);
    const std::string comment = m_dbTable.Get(row, kList2Comment + k);
    const int firstSlot = StoreStatement(first, comment);
    StoreSecondStatement(m_dbTable.Get(row, 2 * k + kList2FirstRegister + 1), comment, firstSlot,
                         m_dbTable.GetEvery(row, 2 + kList2FirstRegister + 1, 2, kList2Items));
    RunHandlerOf(kValueList);
    RefreshParameterList(GetKeyPart(first));
}
