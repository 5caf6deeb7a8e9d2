#include "pages/analog/ComparatorBPage.h"

#include "pages/analog/ComparatorControls.h"
#include "pages/analog/MaskSteps.h"

namespace {

constexpr int kModeMaskColumn = 8;

// The note of the dialog: its blanks start each part on a new line of the static.
constexpr const char* kNote =
    "NOTE:                                                  1) To make INT Input filter "
    "selection  2) To enable INT input                       3) To make INT input polarity "
    "selection Please make the above selections through INT 0 - INT 3 peripheral windows.";

// Groups 2 and 3 have code rules; the mode group none.
PageControl Group(int n, PageHandler handler = nullptr)
{
    return ComparatorGroup(n, (n - 1) * kGridColumns, n - 1, n >= 2, handler);
}

} // namespace

const PageControl CComparatorBPage::kControls[] = {
    Group(1, PageHandlerOf(&CComparatorBPage::OnRadiobox1Clicked)),
    Group(2),
    Group(3),
    LayoutWindow(1526, ControlKind::Static, kNote, {GridCell(1).x + 6, GridCell(1).y + 4, 121, 74}),
};

CComparatorBPage::CComparatorBPage(CPageOwner* pOwner)
    : CComparatorPage(
          kPolicy, kControls,
          {.enableMask = kComparatorBEnableMask, .boxMaskPositions = 0, .eitherBoxPositions = {}},
          pOwner)
{
}

void CComparatorBPage::OnRadiobox1Clicked()
{
    const PageControl& mode = *FindControl(PageControlKind::RadioGroup, 1);
    const int option = CheckedOptionOf(mode);
    const int row = FindControlRow(mode);
    const std::string mask =
        option < 0 || row < 0 ? std::string() : m_dbTable.Get(row, kModeMaskColumn + option);
    if (!mask.empty()) {
        ApplyMaskSteps(*this, kComparatorBEnableMask, mask);
        RerunDependents();
    }
    RefreshParameterList("");
}
