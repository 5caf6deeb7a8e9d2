/*
 * Lays out the LCD page's nine controls as a static table and handles the start flags' row lookup
 * and group 1. Groups fill a left column and lists a right one, with row n of each 36 dialog units
 * below row n-1. Each control after group 1 takes its active-name entry and enable-mask position
 * from its number.
 */
#include "pages/analog/LcdPage.h"

#include "pages/analog/AnalogControls.h"
#include "pages/analog/GridLayout.h"
#include "platform/Text.h"

namespace {

// Set only on group 1; the other controls keep the column that AnalogGroup or AnalogList gives
// them.
constexpr int kMaskColumn = 8;

// The groups in the left column, the lists in the right one; dialog units.
constexpr int kRowPitch = 36;
constexpr PageRect GroupFrame(int n)
{
    // Group 5 starts at y = 2 + 4 * 36 = 146 and ends at 180, inside the page's height of 184.
    return {4, 2 + (n - 1) * kRowPitch, 120, 34};
}
constexpr PageRect ListFrame(int n)
{
    return {128, 2 + (n - 1) * kRowPitch, 156, 34};
}

// Groups 2 to 5 do nothing while both radios are disabled.
PageControl Group(int n)
{
    PageControl group = AnalogGroup(n, GroupFrame(n));
    group.apply = RadioApply::WhileGroupEnabled;
    // Groups 2 to 5 take active entries 0 to 3 and enable-mask positions 0, 2, 4 and 6.
    group.activeEntry = n - 2;
    group.maskAt[kEnableMask] = 2 * (n - 2);
    return group;
}

PageControl List(int n, int items)
{
    const PageRect frame = ListFrame(n);
    PageControl list = AnalogList(n, items, {frame.x + 6, frame.y + 13, frame.cx - 12, 90},
                                  kGridListFrames[n], frame);
    // Lists 1 to 4 take tooltips 5 to 8, active entries 4 to 7 and enable-mask positions 8 to 11.
    list.tooltip = n + 4;
    list.activeEntry = n + 3;
    list.maskAt[kEnableMask] = n + 7;
    return list;
}

struct FixedCaption {
    PageControlKind kind;
    int number;
    const char* caption;
};

constexpr FixedCaption kFixedCaptions[] = {
    {PageControlKind::RadioGroup, 1, "Usage"},
    {PageControlKind::RadioGroup, 2, "LCD Drive Power"},
    {PageControlKind::RadioGroup, 3, "Display Function"},
    {PageControlKind::RadioGroup, 4, "Display Data Control"},
    {PageControlKind::RadioGroup, 5, "Drive Waveform"},
    {PageControlKind::List, 1, "Duty Selection/Common Function"},
    {PageControlKind::List, 2, "Segment Driver"},
    {PageControlKind::List, 3, "Frame Freq. Select"},
    {PageControlKind::List, 4, "Charge/discharge Pulse Cycle Duty"},
};

} // namespace

const PageControl CLcdPage::kControls[] = {
    [] {
        // Only group 1 gets a mask column and its own handler, and it sets no active entry.
        PageControl usage = AnalogGroup(1, GroupFrame(1));
        usage.maskColumn = kMaskColumn;
        usage.handler = PageHandlerOf(&CLcdPage::OnRadiobox1Clicked);
        return usage;
    }(),
    Group(2),
    Group(3),
    Group(4),
    Group(5),
    List(1, 7),
    List(2, 7),
    List(3, 11),
    List(4, 10),
};

CLcdPage::CLcdPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

const PageControl* CLcdPage::ControlOfRow(int row) const
{
    if (!m_dbTable.Has(row, 0))
        return nullptr;
    // A row whose column 0 is unfilled, or whose caption is not in the table, gives no control.
    for (const FixedCaption& fixed : kFixedCaptions)
        if (EqualsNoCase(m_dbTable.Get(row, 0), fixed.caption))
            return FindControl(fixed.kind, fixed.number);
    return nullptr;
}

// Opens no panel; its mask, then its register, which no active name lists.
void CLcdPage::OnRadiobox1Clicked()
{
    const int option = CheckedOptionOf(*FindControl(PageControlKind::RadioGroup, 1));
    // With no radio checked, this method changes neither the flag nor the group's register.
    if (option < 0)
        return;
    m_useFunctionTexts = option == 1 ? 1 : 0;
    RadioboxClicked(1);
}
