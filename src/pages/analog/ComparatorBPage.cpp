#include "pages/analog/ComparatorBPage.h"

#include "pages/analog/ComparatorControls.h"
#include "platform/Static.h"

namespace {

constexpr int kModeMaskColumn = 8;
constexpr int kNoteId = 1526;

// The note of the dialog: its runs of blanks start each part on a new line of the static
// in the Windows dialog font; the window shows them as line breaks, whatever its font.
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
    LayoutWindow(kNoteId, ControlKind::Static, kNote, kNotePlace),
};

CComparatorBPage::CComparatorBPage(CPageOwner* pOwner)
    : CComparatorPage(
          kPolicy, kControls,
          {.enableMask = kComparatorBEnableMask, .boxMaskPositions = 0, .eitherBoxPositions = {}},
          pOwner)
{
}

BOOL CComparatorBPage::OnInitDialog()
{
    CComparatorPage::OnInitDialog();
    if (auto* note = static_cast<CStatic*>(GetDlgItem(kNoteId)))
        note->BreakLinesAtBlankRuns();
    return TRUE;
}

void CComparatorBPage::OnRadiobox1Clicked()
{
    const PageControl& mode = *FindControl(PageControlKind::RadioGroup, 1);
    const int option = CheckedOptionOf(mode);
    const int row = FindControlRow(mode);
    const std::string mask =
        option < 0 || row < 0 ? std::string() : m_dbTable.Get(row, kModeMaskColumn + option);
    if (!mask.empty()) {
        ApplyMask(kComparatorBEnableMask, mask);
        RerunDependents();
    }
    RefreshParameterList("");
}
