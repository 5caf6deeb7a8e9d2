/*
 * Sets up the PWM page's controls and handlers. The head radio group records whether file texts
 * are generated and applies its option's mask to four controls. The clock list stores two register
 * statements under one comment and then re-runs the duty box. The duty box's statement comes from
 * ComputePwmDuty on the box's text.
 */
#include "pages/timers/PwmPage.h"

#include "app/Helpers.h"
#include "pages/timers/TimerControls.h"
#include "pages/timers/PwmValues.h"

namespace {

constexpr int kClockList = 1080;
constexpr int kDutyList = 1222;

// Row columns of radio group 1 and of the list.
constexpr int kFirstOptionMask = 8;
constexpr int kFirstRegister = 6;
constexpr int kComment = 21;

// The head option's mask covers these four controls in this order; 1064 is masked but is the only
// one not re-run afterwards.
constexpr MaskDependent kEnablePositions[] = {{1062}, {1064}, {kClockList}, {kDutyList}};
constexpr int kEnableReruns[] = {1062, kClockList, kDutyList};
constexpr MaskOperation kEnableMaskOperation = {kEnablePositions, kEnableReruns, true};

RegisterStatements ComputeDuty(const PageValues& values)
{
    // A disabled duty box contributes no statement at all.
    if (!values.enabled)
        return {};
    // A nullopt from ComputePwmDuty (ignored text or no PWDRL cell) also leaves the box without a
    // statement.
    const auto duty = ComputePwmDuty(values.Row(), values.text);
    if (!duty)
        return {};
    return {*duty};
}

} // namespace

const PageControl CPwmPage::kControls[] = {
    HeadRadios({5, 25, 140, 40}, {10, 37, 100, 8}, 15,
               PageHandlerOf(&CPwmPage::OnRadiobox1Clicked)),
    RegisterRadios(2, {150, 25, 140, 40}, {155, 37, 100, 8}, 15, 1, 0),
    TimerList(1, {15, 87, 120, 60}, kCombobox1Frame, {5, 75, 140, 40}, kFirstRegister, kComment, 29,
              2, 1, PageHandlerOf(&CPwmPage::OnCombobox1SelChange)),
    TimerValueBox(1, kDutyList, {157, 86, 100, 60}, 1285, {150, 75, 140, 40}, 1121,
                  {265, 89, 12, 9}, 4, 3, 2, ComputeDuty),
};

CPwmPage::CPwmPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CPwmPage::ClearPageData()
{
    CPeripheralPage::ClearPageData();
}

void CPwmPage::OnRadiobox1Clicked()
{
    const int option = CheckedOptionOf(kControls[0]);
    if (option >= 0) {
        const int row = FindControlRow(kControls[0]);
        m_useFunctionTexts = option;
        // Option k's mask sits in row column 8 + k: option 0 reads column 8, option 1 column 9.
        ApplyMask(kEnableMaskOperation, m_dbTable.Get(row, kFirstOptionMask + option));
    }
    // The list is refreshed even when no option is checked.
    RefreshParameterList("");
}

void CPwmPage::OnCombobox1SelChange()
{
    // Nothing is stored when the list gives no enabled row and item.
    const auto choice = EnabledChoiceOf(kControls[2]);
    if (!choice)
        return;
    const auto [row, c] = *choice;
    // Each item writes two registers under one comment.
    const std::string first = m_dbTable.Get(row, 2 * c + kFirstRegister);
    const std::string comment = m_dbTable.Get(row, c + kComment);
    StoreStatement(first, comment);
    StoreStatement(m_dbTable.Get(row, 2 * c + kFirstRegister + 1), comment);
    RunHandlerOf(kDutyList);
    // The refresh keys on the first register's name part, not the second's.
    RefreshParameterList(GetKeyPart(first));
}
