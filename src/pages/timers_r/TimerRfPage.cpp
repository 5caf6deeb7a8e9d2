/*
 * Lays out the Timer RF page as a constant control table that the peripheral-page base reads, and
 * adds the handlers that tie its controls together. Radio groups 1 and 2 take an enable mask from
 * their definition row and pass it through ApplyRfEnableMask, together with the dependent controls
 * and the handlers to rerun. List 1 stores its item's register text. Each check box rebuilds a
 * three-part code that decides whether radio group 4 or 5 may be chosen. The two value boxes
 * compute together: box 2's range starts above box 1's value, and AddValueFlags tells ComputeBox1
 * whether box 2 is enabled.
 */
#include "pages/timers_r/TimerRfPage.h"

#include "app/Helpers.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/timers_r/TimerRfValues.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <array>

namespace {

// Column offsets in a radio group's definition row: option k's enable mask stands in column 8 + k,
// so option 2 reads column 10.
constexpr int kRadiobox1Mask = 8;
constexpr int kRadiobox2Mask = 8;
// Check box n's code stands in column 32 + n - 1 of check box 1's row, so box 4 reads column 35.
constexpr int kCheckboxCodes = 32;

// The dependents of the two enable masks, by position; from Radiobox_2 its own radios are
// passed over.
constexpr int kMaskDependents[] = {1062, 1064, 1068, 1070, 1076, 1077, 1081, 1083,
                                   1080, 1086, 1208, 1319, 1321, 1231, 1222, 1305,
                                   1041, 1198, 1323, 1324, 1325, 1326};
// The controls rerun after a mask is applied. The Radiobox_2 path drops the last one, 1062, just
// as it passes over the first two dependents.
constexpr int kMaskReruns[] = {1080, 1086, 1208, 1319, 1321, 1231, 1222, 1305, 1041,
                               1198, 1323, 1324, 1325, 1326, 1068, 1076, 1081, 1062};

// Left edges of the page's three columns; every group box is 98 wide and 30 high and starts at one
// of them.
constexpr int kColumnX[] = {2, 103, 204};
constexpr int kBoxWidth = 98;
constexpr int kBoxHeight = 30;

constexpr PageRect GroupBox(int column, int y)
{
    return {kColumnX[column], y, kBoxWidth, kBoxHeight};
}

// A register radio group boxed in one column, its radios 4 to the right and 9 below the box's top
// edge, with apply set to RadioApply::WhileEnabled.
constexpr PageControl Radios(int n, int column, int y, int tooltip, int activeEntry,
                             int radioWidth = 90)
{
    PageControl group = RegisterGroup(
        Radiobox(n, GroupBox(column, y), {kColumnX[column] + 4, y + 9, radioWidth, 8}, 11), tooltip,
        activeEntry);
    group.apply = RadioApply::WhileEnabled;
    return group;
}

// List n is framed by group box frameId, and its tooltip and active entry follow n: list 3 gets
// tooltip 7 and entry 8. It is saved ByState at rank 2.
constexpr PageControl RfList(int n, int frameId, int column, int y, int registerColumn,
                             int commentColumn, int enableColumn)
{
    PageControl list =
        Combobox(n, {kColumnX[column] + 4, y + 10, 90, 48}, frameId, GroupBox(column, y));
    list.registerColumn = registerColumn;
    list.commentColumn = commentColumn;
    list.enableColumn = enableColumn;
    list.tooltip = 4 + n;
    list.activeEntry = 5 + n;
    list.saved = Saved::ByState;
    list.saveRank = 2;
    return list;
}

// The flag key that AddValueFlags sets and ComputeBox1 reads.
constexpr const char* kBox2Enabled = "box2Enabled";

// Box 1 also computes box 2, whose lower limit follows box 1's value; nothing while box 1
// ignores its text, and box 2 only while it is enabled (a disabled box keeps its line).
RegisterStatements ComputeBox1(const PageValues& values)
{
    RegisterStatements statements = ComputeTimerRfComboEditbox1(values.text, values.Row());
    const auto box2 = values.flags.find(kBox2Enabled);
    // No box-2 line is added when box 1 yields none, or when the flag is missing or zero.
    // Otherwise box 2 is recomputed against box 1's new text, so box 2's lower limit follows the
    // edit.
    if (statements.empty() || box2 == values.flags.end() || box2->second == 0)
        return statements;
    for (RegisterStatement& statement : ComputeTimerRfComboEditbox2(
             values.Of("ComboEditbox_2"), values.text, values.RowOf("ComboEditbox_2")))
        statements.push_back(std::move(statement));
    return statements;
}

RegisterStatements ComputeBox2(const PageValues& values)
{
    // Box 2 takes box 1's current text as the source of its lower limit.
    return ComputeTimerRfComboEditbox2(values.text, values.Of("ComboEditbox_1"), values.Row());
}

// Value box n goes in the right column with its unit label beside it. It is enabled by column 4,
// has tooltip 10 + n and active entry 3 + n, and is saved ByText at rank 5.
constexpr PageControl RfValueBox(int n, int frameId, int id, int unitId, int y,
                                 ValueCompute compute)
{
    PageControl box = UnitBox(n, frameId, GroupBox(2, y), id, {kColumnX[2] + 4, y + 10, 56, 60},
                              unitId, {kColumnX[2] + 63, y + 12, 32, 8});
    box.enableColumn = 4;
    box.tooltip = 10 + n;
    box.activeEntry = 3 + n;
    box.saved = Saved::ByText;
    box.saveRank = 5;
    box.compute = compute;
    return box;
}

// Box n of the block; its start flags also show or hide it (column 38).
constexpr PageControl Checkbox(int n, PageHandler handler)
{
    // Boxes 1 to 3 stand at x 107 and boxes 4 to 6 at x 152, each trio spaced 18 apart from y 10.
    // For example, box 5 (k = 4) lands at x 152, y 28.
    const int k = n - 1;
    PageControl box = CheckBlockBox(n, {k < 3 ? 107 : 152, 10 + 18 * (k % 3), 40, 8},
                                    {kColumnX[1], 0, kBoxWidth, 60}, 12);
    box.showColumn = 38;
    box.tooltip = 13;
    box.inRules = false;
    box.saveRank = 3;
    box.handler = handler;
    return box;
}

// Overwrites the save rank and the handler; leaving out the handler stores null.
constexpr PageControl WithRank(PageControl control, int saveRank, PageHandler handler = nullptr)
{
    control.saveRank = saveRank;
    control.handler = handler;
    return control;
}

// The table runs radio groups, then lists, value boxes and check boxes. Save ranks go from 0 for
// Radiobox_1 to 5 for the value boxes.
const PageControl kControls[] = {
    WithRank(Radios(1, 0, 0, 0, -1), 0, PageHandlerOf(&CTimerRfPage::OnRadiobox1Clicked)),
    WithRank(Radios(2, 0, 30, 1, 0), 1, PageHandlerOf(&CTimerRfPage::OnRadiobox2Clicked)),
    WithRank(Radios(3, 2, 120, 2, 1, 92), 4),
    WithRank(Radios(4, 2, 0, 3, 2), 4),
    WithRank(Radios(5, 2, 30, 4, 3), 4),
    [] {
        // List 1 is the only list given a selection handler.
        PageControl list = RfList(1, 1168, 0, 60, 0, 9, 13);
        list.handler = PageHandlerOf(&CTimerRfPage::OnCombobox1SelChange);
        return list;
    }(),
    RfList(2, 1183, 0, 90, 3, 6, 10),
    RfList(3, 1209, 0, 120, 4, 8, 13),
    RfList(4, 1320, 1, 60, 4, 8, 13),
    RfList(5, 1322, 1, 90, 4, 8, 13),
    RfList(6, 1158, 1, 120, 3, 6, 10),
    RfValueBox(1, 1285, 1222, 1121, 60, ComputeBox1),
    RfValueBox(2, 1290, 1305, 1196, 90, ComputeBox2),
    Checkbox(1, PageHandlerOf(&CTimerRfPage::OnCheckboxClicked<1>)),
    Checkbox(2, PageHandlerOf(&CTimerRfPage::OnCheckboxClicked<2>)),
    Checkbox(3, PageHandlerOf(&CTimerRfPage::OnCheckboxClicked<3>)),
    Checkbox(4, PageHandlerOf(&CTimerRfPage::OnCheckboxClicked<4>)),
    Checkbox(5, PageHandlerOf(&CTimerRfPage::OnCheckboxClicked<5>)),
    Checkbox(6, PageHandlerOf(&CTimerRfPage::OnCheckboxClicked<6>)),
};

} // namespace

CTimerRfPage::CTimerRfPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

bool CTimerRfPage::EvaluateBoxRule(const PageControl& control,
                                   const std::vector<std::string>& texts, std::string& candidate)
{
    // Only an enabled value box with at least one text yields a candidate, its first text; for
    // every other control, candidate is left unchanged and false is returned.
    if (control.kind != PageControlKind::ValueBox || !IsAnyEnabled(control) || texts.empty())
        return false;
    candidate = texts.front();
    return true;
}

bool CTimerRfPage::IsBoxOptionSelected(const PageControl& control, int)
{
    // The option number is ignored: any enabled value box counts as selected.
    return control.kind == PageControlKind::ValueBox && IsAnyEnabled(control);
}

void CTimerRfPage::AddValueFlags(PageValues& values) const
{
    // Window 1305 is value box 2. A missing or disabled window gives flag 0, so ComputeBox1 then
    // adds no box-2 line.
    const CWnd* box2 = GetDlgItem(1305);
    values.flags[kBox2Enabled] = box2 && box2->IsWindowEnabled() ? 1 : 0;
}

void CTimerRfPage::OnRadiobox1Clicked()
{
    // The mask is applied only when FollowHeadOption returns an option, but the parameter list is
    // refreshed with an empty key in either case.
    if (const int option = FollowHeadOption(1); option >= 0) {
        const int row = FindControlRow(*FindControl(PageControlKind::RadioGroup, 1));
        ApplyRfEnableMask(m_dbTable.Get(row, kRadiobox1Mask + option), MaskMode::FromRadiobox1);
    }
    RefreshParameterList("");
}

void CTimerRfPage::OnRadiobox2Clicked()
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, 2);
    // A disabled group, or one with no checked radio, changes nothing: no mask is applied and no
    // register setting is made.
    if (!IsAnyEnabled(group))
        return;
    const int option = CheckedOptionOf(group);
    if (option < 0)
        return;
    ApplyRfEnableMask(m_dbTable.Get(FindControlRow(group), kRadiobox2Mask + option),
                      MaskMode::FromRadiobox2);
    ApplyRegisterSetting(option, 2);
}

void CTimerRfPage::ApplyRfEnableMask(const std::string& mask, MaskMode mode)
{
    // A copy is needed because the Radiobox_2 path zeroes the first two dependents, so
    // ApplyEnableMask passes them over, and it also shortens the reruns. The constant arrays stay
    // whole for the Radiobox_1 path.
    std::array<int, std::size(kMaskDependents)> dependents{};
    std::copy(std::begin(kMaskDependents), std::end(kMaskDependents), dependents.begin());
    std::span<const int> reruns = kMaskReruns;
    if (mode == MaskMode::FromRadiobox2) {
        dependents[0] = dependents[1] = 0;
        reruns = reruns.first(reruns.size() - 1);
    }
    ApplyEnableMask(dependents, mask, reruns);
}

// Item k's register stands in column 2k + 2 of the first list's row.
void CTimerRfPage::OnCombobox1SelChange()
{
    const PageControl& list = *FindControl(PageControlKind::List, 1);
    const auto choice = EnabledChoiceOf(list);
    // Nothing is stored without an enabled choice.
    if (!choice)
        return;
    const auto [row, k] = *choice;
    // Item k's register text is in column 2k + 2 and its comment in column k + commentColumn. For
    // item 1 of list 1 that means columns 4 and 10.
    const std::string text = m_dbTable.Get(row, 2 * k + 2);
    // The parameter list is refreshed by the text's key part only when StoreStatement returns zero
    // or more.
    if (StoreStatement(text, m_dbTable.Get(row, k + list.commentColumn)) >= 0)
        RefreshParameterList(GetKeyPart(text));
}

void CTimerRfPage::OnCheckboxChanged(int n)
{
    const PageControl* box = FindControl(PageControlKind::CheckBox, n);
    // A missing control or window, or a box that is both hidden and disabled, triggers no update.
    if (!box || !GetDlgItem(box->ids[0]) || IsHiddenAndDisabled(*box))
        return;
    // Boxes 1 to 3 feed Radiobox_4 and boxes 4 to 6 feed Radiobox_5. The group is brought in line
    // before CheckboxClicked(n) runs.
    UpdateRadioboxFromCheckboxes(n <= 3 ? 1 : 4);
    CheckboxClicked(n);
}

void CTimerRfPage::UpdateRadioboxFromCheckboxes(int firstBox)
{
    // All six codes are read from check box 1's row.
    const int row = FindControlRow(*FindControl(PageControlKind::CheckBox, 1));
    std::string code;
    for (int n = firstBox; n < firstBox + 3; ++n) {
        const int id = kCheckBlockIds[n - 1];
        const CWnd* box = GetDlgItem(id);
        // A disabled box counts as unchecked and adds "0" whatever its check state.
        const bool on = box && box->IsWindowEnabled() && IsDlgButtonChecked(id) == BST_CHECKED;
        code += on ? m_dbTable.Get(row, kCheckboxCodes + n - 1) : "0";
    }
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, firstBox == 1 ? 4 : 5);
    // For example, with only box 2 checked and its code "1", the code reads "010" and the first
    // two radios are enabled. With none checked it reads "000", so option 0 is checked and both
    // radios are disabled. A checked box whose code is "0" counts the same as an unchecked one.
    const bool off = EqualsNoCase(code, "000");
    if (off)
        CheckOption(group, 0);
    for (int k = 0; k < 2; ++k)
        if (CWnd* radio = GetDlgItem(group.ids[static_cast<std::size_t>(k)]))
            radio->EnableWindow(off ? FALSE : TRUE);
    RunHandler(group);
}
