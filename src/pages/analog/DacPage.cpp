#include "pages/analog/DacPage.h"

#include "pages/analog/AnalogControls.h"
#include "pages/analog/AnalogValues.h"
#include "pages/frame/PageValues.h"

namespace {

// The masks of a radio group's row, one column per option.
constexpr int kMaskColumn = 8;
// The start flags of a value box's row.
constexpr int kBoxEnableColumn = 4;

// A disabled box changes nothing.
RegisterStatements ComputeDacBox(const PageValues& values)
{
    if (!values.enabled)
        return {};
    const std::optional<RegisterStatement> statement =
        ComputeDacStatement(values.text, values.Row());
    return statement ? RegisterStatements{*statement} : RegisterStatements{};
}

PageControl Group(int n, PageHandler handler)
{
    PageControl group = AnalogGroup(n, GridCell(n - 1));
    // A grid cell is lower than the frames the analog groups are made for: the radios
    // stand as the grid places them, the second one above the cell's bottom line.
    group.rects = GridRadiobox(n, n - 1).rects;
    group.handler = handler;
    if (n >= 2) {
        group.apply = RadioApply::WhileGroupEnabled;
        group.activeEntry = n - 2;
    }
    return group;
}

// Output box n two cells wide in the second row: its caption's group box, the box and its
// unit text.
PageControl OutputBox(int n, int frameId, int id, int unitId)
{
    const PageRect frame = GridCell(kGridColumns + 2 * (n - 1), 2);
    PageControl box = UnitBox(n, frameId, frame, id, {frame.x + 5, frame.y + 13, 60, 60}, unitId,
                              {frame.x + 69, frame.y + 15, frame.cx - 73, 8}, ComputeDacBox);
    box.enableColumn = kBoxEnableColumn;
    box.tooltip = n + 2;
    box.activeEntry = n + 1;
    box.saved = Saved::ByText;
    box.boxRule = BoxRule::FirstText;
    return box;
}

} // namespace

const PageControl CDacPage::kControls[] = {
    Group(1, PageHandlerOf(&CDacPage::OnRadiobox1Clicked)),
    Group(2, PageHandlerOf(&CDacPage::OnRadiobox2Clicked)),
    Group(3, PageHandlerOf(&CDacPage::OnRadiobox3Clicked)),
    OutputBox(1, 1285, 1222, 1121),
    OutputBox(2, 1290, 1305, 1196),
};

CDacPage::CDacPage(CPageOwner* pOwner) : CPeripheralPage(kPolicy, kControls, pOwner) {}

void CDacPage::OnRadiobox1Clicked()
{
    const PageControl& mode = *FindControl(PageControlKind::RadioGroup, 1);
    const int option = CheckedOptionOf(mode);
    if (option >= 0) {
        const int row = FindControlRow(mode);
        m_useFunctionTexts = option;
        // Also an empty mask re-runs the handlers of the groups and the boxes.
        ApplyMask(kDacEnableMask,
                  row < 0 ? std::string() : m_dbTable.Get(row, kMaskColumn + option));
        for (const PageControl& control : Controls())
            if (&control != &mode)
                RunHandler(control);
    }
    RefreshParameterList("");
}

void CDacPage::OnBoxGroupClicked(int g)
{
    const PageControl& group = *FindControl(PageControlKind::RadioGroup, g);
    const int option = AppliedOptionOf(group);
    if (option < 0)
        return;
    const int row = FindControlRow(group);
    const std::string mask = row < 0 ? std::string() : m_dbTable.Get(row, kMaskColumn + option);
    ApplyMask(g == 2 ? std::span<const MaskDependent>(kDacBox1Mask)
                     : std::span<const MaskDependent>(kDacBox2Mask),
              mask);
    RunHandler(*FindControl(PageControlKind::ValueBox, g - 1));
    ApplyRegisterSetting(option, g);
}
