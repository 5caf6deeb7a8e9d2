/*
 * Builds the AEC page's four groups. Group 1's click goes to the shared mask-head handling. Group
 * 2's applied option reads its mask from column 8 + option, applies it over groups 3 and 4, reruns
 * their handlers, then writes its own register. Group 2 counts as active only while some radio of
 * group 1 is enabled.
 */
#include "pages/analog/AecPage.h"

#include "pages/analog/AnalogControls.h"
#include "pages/analog/AnalogValues.h"

namespace {

// Where a group's masks stand in its row: option 1's, then option 2's.
constexpr int kMaskColumn = 8;

// Groups 3 and 4 apply only a radio both checked and enabled.
PageControl Group(int n, PageRect frame)
{
    PageControl group = AnalogGroup(n, frame);
    group.apply = RadioApply::WhileEnabled;
    // Group 2 gets active entry 0 and enable-mask position 0, group 3 entry 1 and position 2, and
    // group 4 entry 2 and position 4.
    group.activeEntry = n - 2;
    group.maskAt[kEnableMask] = 2 * (n - 2);
    return group;
}

} // namespace

// Dialog units.
const PageControl CAecPage::kControls[] = {
    [] {
        PageControl head = AnalogGroup(1, {4, 2, 100, 34});
        head.maskColumn = kMaskColumn;
        head.handler = PageHandlerOf(&CAecPage::OnRadiobox1Clicked);
        return head;
    }(),
    [] {
        PageControl group = Group(2, {108, 2, 100, 34});
        // Group 2 applies while its group is enabled, unlike groups 3 and 4.
        group.apply = RadioApply::WhileGroupEnabled;
        group.handler = PageHandlerOf(&CAecPage::OnRadiobox2Clicked);
        return group;
    }(),
    Group(3, {4, 38, 100, 34}),
    Group(4, {108, 38, 100, 34}),
};

CAecPage::CAecPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

// Opens no panel and writes no register of its own.
void CAecPage::OnRadiobox1Clicked()
{
    MaskHeadClicked(1);
}

void CAecPage::OnRadiobox2Clicked()
{
    const PageControl* group = FindControl(PageControlKind::RadioGroup, 2);
    const int option = AppliedOptionOf(*group);
    // If no option is applied, no mask is applied and no register is written.
    if (option < 0)
        return;
    const int row = FindControlRow(*group);
    ApplyRadiobox2Mask(row < 0 ? std::string() : m_dbTable.Get(row, kMaskColumn + option));
    // The register is written after groups 3 and 4 have rerun.
    ApplyRegisterSetting(option, 2);
}

void CAecPage::ApplyRadiobox2Mask(const std::string& mask)
{
    ApplyMask(kAecRadiobox2Mask, mask);
    // Groups 3 and 4 rerun whatever the mask held.
    for (const int n : {3, 4})
        RunHandler(*FindControl(PageControlKind::RadioGroup, n));
}

bool CAecPage::IsActiveControl(const PageControl& control) const
{
    if (control.kind == PageControlKind::RadioGroup && control.number == 2 &&
        !IsAnyEnabled(*FindControl(PageControlKind::RadioGroup, 1)))
        return false;
    return CPeripheralPage::IsActiveControl(control);
}
