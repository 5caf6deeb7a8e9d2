/*
 * Sets up the third family's Timer A page: a head radio group, an output group, five lists and a
 * value box, all read from table rows. The head option's mask enables eight controls. The mode
 * list stores its statement, masks seven of those controls and may check radio 1062 or 1064 from a
 * two-character preset. In the third family the mode list also remembers the mode it raised, and
 * lists 2, 3 and 5 then rewrite their comments with computed times. ClearPageData forgets that
 * mode.
 */
#include "pages/timers/TimerA2Page.h"

#include "app/FamilyFlags.h"
#include "app/Helpers.h"
#include "pages/frame/ClockValue.h"
#include "pages/frame/SettingsLine.h"
#include "pages/timers/TimerControls.h"
#include "pages/timers/TimerA2Values.h"

namespace {

constexpr int kModeList = 1080;
constexpr int kValueBox = 1222;

// Row columns: radio group 1's masks, the mode list's masks and radio presets.
constexpr int kFirstOptionMask = 8;
constexpr int kModeMask = 13;
constexpr int kModePreset = 17;

// The mode mask covers the same controls except the mode list itself, so picking a mode never
// disables its own list; 1064 is masked in both operations but re-run in neither.
constexpr MaskDependent kEnablePositions[] = {{1062}, {1064}, {kModeList}, {1086},
                                              {1208}, {1319}, {1321},      {kValueBox}};
constexpr int kEnableReruns[] = {1062, kModeList, 1086, 1208, 1319, 1321, kValueBox};
constexpr MaskDependent kModeEnablePositions[] = {{1062}, {1064}, {1086},     {1208},
                                                  {1319}, {1321}, {kValueBox}};
constexpr int kModeEnableReruns[] = {1062, 1086, 1208, 1319, 1321, kValueBox};
constexpr MaskOperation kEnableMaskOperation = {kEnablePositions, kEnableReruns};
constexpr MaskOperation kModeEnableMask = {kModeEnablePositions, kModeEnableReruns};

RegisterStatements ComputeValue(const PageValues& values)
{
    // ComputeTimerA2Value gets the enabled flag itself rather than being skipped when the box is
    // disabled.
    if (values.row.empty())
        return {};
    return {ComputeTimerA2Value(values.Row(), values.enabled, values.text)};
}

// Lists 2 to 5: the columns of item c's register and comment, as c * factor + offset.
struct ItemColumns {
    int registerFactor;
    int registerOffset;
    int commentOffset;
};
// Indexed by list number; entries 0 and 1 stay unused because only lists 2 to 5 instantiate the
// handler. List 2, item 1 reads register 2*1+7 = 9 and comment 1+24 = 25; list 5, item 1 reads 6
// and 11.
constexpr ItemColumns kItemColumns[] = {{}, {}, {2, 7, 24}, {1, 4, 8}, {1, 4, 8}, {1, 5, 10}};

} // namespace

const PageControl CTimerA2Page::kControls[] = {
    HeadRadios({4, 10, 86, 50}, {11, 24, 72, 8}, 17,
               PageHandlerOf(&CTimerA2Page::OnRadiobox1Clicked)),
    RegisterRadios(2, {4, 71, 86, 50}, {9, 85, 72, 8}, 18, 1, 0),
    // The mode list takes the width of its frame: "System Clock output" shows whole.
    TimerList(1, {102, 21, 88, 58}, kCombobox1Frame, {98, 10, 96, 35}, 4, 8, 13, 2, 1,
              PageHandlerOf(&CTimerA2Page::OnCombobox1SelChange)),
    TimerList(2, {106, 60, 80, 86}, 1183, {98, 49, 96, 35}, 7, 24, 33, 3, 2,
              PageHandlerOf(&CTimerA2Page::OnComboboxSelChange<2>)),
    TimerList(3, {106, 96, 80, 90}, 1209, {98, 86, 96, 35}, 4, 8, 13, 4, 3,
              PageHandlerOf(&CTimerA2Page::OnComboboxSelChange<3>)),
    TimerList(4, {213, 60, 80, 78}, 1320, {203, 49, 97, 35}, 4, 8, 13, 5, 4,
              PageHandlerOf(&CTimerA2Page::OnComboboxSelChange<4>)),
    TimerList(5, {213, 96, 80, 99}, 1322, {203, 86, 97, 35}, 5, 10, 16, 6, 5,
              PageHandlerOf(&CTimerA2Page::OnComboboxSelChange<5>)),
    [] {
        PageControl box = TimerValueBox(1, kValueBox, {213, 21, 60, 85}, 1285, {203, 10, 97, 35},
                                        1121, {275, 23, 14, 8}, 4, 7, 6, ComputeValue);
        box.sorted = true;
        return box;
    }(),
};

CTimerA2Page::CTimerA2Page(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CTimerA2Page::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    // With no raised mode, no list's comment matches a mode, so comments stay plain until a mode
    // is picked again.
    m_raisedMode.reset();
}

bool CTimerA2Page::IsActiveControl(const PageControl& control) const
{
    // kControls[1] is the output group: it counts as inactive while no head radio is enabled.
    if (&control == &kControls[1] && !IsAnyEnabled(kControls[0]))
        return false;
    return CPeripheralPage::IsActiveControl(control);
}

void CTimerA2Page::RestoreSettingsLine(std::string text, int instance)
{
    // When ReadsSharedTagLine rejects the "TimerA2:" line, nothing is restored.
    if (!ReadsSharedTagLine(text, "TimerA2:", kTimerAFieldsUnderTimerA2Tag, false))
        return;
    CPeripheralPage::RestoreSettingsLine(text, instance);
}

void CTimerA2Page::OnRadiobox1Clicked()
{
    const int option = CheckedOptionOf(kControls[0]);
    if (option >= 0) {
        m_useFunctionTexts = option;
        // Option k's mask sits in column 8 + k of the head group's row.
        ApplyMask(kEnableMaskOperation,
                  m_dbTable.Get(FindControlRow(kControls[0]), kFirstOptionMask + option));
    }
    RefreshParameterList("");
}

void CTimerA2Page::OnCombobox1SelChange()
{
    const PageControl& list = kControls[2];
    const auto choice = EnabledChoiceOf(list);
    if (!choice)
        return;
    const auto [row, c] = *choice;
    if (g_bQuendGroup) {
        // An item naming no known mode leaves the earlier raised mode in place.
        if (const std::optional<TimerA2Mode> mode = TimerA2ModeOf(m_dbTable.Get(row, c)))
            m_raisedMode = mode;
    }
    const std::string text = m_dbTable.Get(row, c + list.registerColumn);
    StoreStatement(text, m_dbTable.Get(row, c + list.commentColumn));
    // The mask goes before the preset, so the preset can re-enable a radio the mask disabled.
    ApplyMask(kModeEnableMask, m_dbTable.Get(row, c + kModeMask));
    ApplyModeRadioPreset(m_dbTable.Get(row, c + kModePreset));
    RefreshParameterList(GetKeyPart(text));
}

void CTimerA2Page::ApplyModeRadioPreset(const std::string& preset)
{
    // An empty preset neither touches the radios nor runs the 1062 handler.
    if (preset.empty())
        return;
    CWnd* first = GetDlgItem(1062);
    CWnd* second = GetDlgItem(1064);
    // "10" checks and enables 1062, "01" checks and enables 1064; no character disables a radio.
    if (CharAt(preset, 0) == '1') {
        CheckDlgButton(1062, BST_CHECKED);
        CheckDlgButton(1064, BST_UNCHECKED);
        first->EnableWindow(TRUE);
    }
    if (CharAt(preset, 1) == '1') {
        // "11" keeps the first radio checked and opens both.
        if (CharAt(preset, 0) != '1') {
            CheckDlgButton(1062, BST_UNCHECKED);
            CheckDlgButton(1064, BST_CHECKED);
        }
        second->EnableWindow(TRUE);
    }
    // This runs for any non-empty preset, "00" included.
    RunHandlerOf(1062);
}

template <int N> void CTimerA2Page::OnComboboxSelChange()
{
    // List N is kControls[N + 1]: list 2 is the fourth control.
    const auto choice = EnabledChoiceOf(kControls[N + 1]);
    if (!choice)
        return;
    const auto [row, c] = *choice;
    const ItemColumns& columns = kItemColumns[N];
    const std::string text =
        m_dbTable.Get(row, columns.registerFactor * c + columns.registerOffset);
    std::string comment = m_dbTable.Get(row, c + columns.commentOffset);
    // In the third family the lists of the raised mode tell the time they give.
    if (g_bQuendGroup) {
        const std::string item = m_dbTable.Get(row, c);
        // For list 2 the cell 2c + 8 is the item's second register column, one past 2c + 7.
        if (N == 2 && m_raisedMode == TimerA2Mode::IntervalTimer)
            comment = TimerA2OverflowComment(comment, m_dbTable.Get(row, 2 * c + 8), MainClockHz());
        else if (N == 3 && m_raisedMode == TimerA2Mode::SystemClockOutput)
            comment = TimerA2ClockCycleComment(comment, item, MainClockHz(), 1);
        else if (N == 5 && m_raisedMode == TimerA2Mode::SubclockOutput)
            comment = TimerA2ClockCycleComment(comment, item, SubClockHz(), 0);
    }
    // The statement keeps the possibly rewritten comment; the refresh keys on its name part.
    StoreStatement(text, comment);
    RefreshParameterList(GetKeyPart(text));
}
