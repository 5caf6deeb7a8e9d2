#include "pages/timers/TimerGPage.h"

#include "app/Helpers.h"
#include "pages/timers/TimerControls.h"

namespace {

// Group 2's own mask, over group 3 and the two lists.
constexpr int kRadiobox2Mask = 2;
// Where group 1's and group 2's masks stand in their rows: option 1's, then option 2's.
constexpr int kMaskColumn = 8;

// List 1: item k writes the register texts of columns 2k + 3 and 2k + 4 under the comment
// of column 12 + k.
constexpr int kList1FirstRegister = 3;
constexpr int kList1Comment = 12;

} // namespace

// Dialog units. Group 1's mask names groups 2 and 3, then the lists; group 2's names
// group 3, then the lists.
const PageControl CTimerGPage::kControls[] = {
    [] {
        PageControl head = HeadRadios({5, 10, 135, 35}, {12, 18, 120, 11}, 13,
                                      PageHandlerOf(&CTimerGPage::OnRadiobox1Clicked));
        head.maskColumn = kMaskColumn;
        return head;
    }(),
    [] {
        // Its own mask, whose dependents' handlers run also after an empty mask, then its
        // register.
        PageControl group = RegisterRadios(2, {5, 51, 135, 35}, {12, 59, 120, 11}, 13, 1, 0);
        group.apply = RadioApply::WhileGroupEnabled;
        group.maskColumn = kMaskColumn;
        group.maskIndex = kRadiobox2Mask;
        group.maskAt[kEnableMask] = 0;
        return group;
    }(),
    [] {
        PageControl group = RegisterRadios(3, {5, 92, 135, 35}, {12, 100, 120, 11}, 13, 2, 1);
        group.maskAt[kEnableMask] = 2;
        group.maskAt[kRadiobox2Mask] = 0;
        return group;
    }(),
    [] {
        PageControl list =
            TimerList(1, {155, 25, 120, 60}, kCombobox1Frame, {150, 10, 135, 50}, 0, kList1Comment,
                      17, 3, 2, PageHandlerOf(&CTimerGPage::OnCombobox1SelChange));
        list.maskAt[kEnableMask] = 4;
        list.maskAt[kRadiobox2Mask] = 2;
        return list;
    }(),
    [] {
        PageControl list =
            TimerList(2, {155, 92, 120, 60}, 1183, {150, 77, 135, 50}, 4, 8, 13, 4, 3);
        list.maskAt[kEnableMask] = 5;
        list.maskAt[kRadiobox2Mask] = 3;
        return list;
    }(),
};

CTimerGPage::CTimerGPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CTimerGPage::OnRadiobox1Clicked()
{
    MaskHeadClicked(1);
}

// Each item writes two registers under one comment; the second takes the first's slot
// when both name one register.
void CTimerGPage::OnCombobox1SelChange()
{
    const auto choice = EnabledChoiceOf(kControls[3]);
    if (!choice)
        return;
    const auto [row, k] = *choice;
    const std::string first = m_dbTable.Get(row, 2 * k + kList1FirstRegister);
    const std::string comment = m_dbTable.Get(row, k + kList1Comment);
    StoreStatement(first, comment);
    StoreStatement(m_dbTable.Get(row, 2 * k + kList1FirstRegister + 1), comment);
    RefreshParameterList(GetKeyPart(first));
}
