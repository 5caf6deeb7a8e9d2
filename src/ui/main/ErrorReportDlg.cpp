/*
 * Runs the modeless Error Report: a dialog made from a one-list template whose three columns are
 * added on initialisation and which opens beside the set-up page's recorded rectangle.
 * ShowErrorReport creates the window on first use and shows it afterwards, then replaces the
 * list's rows with those of ErrorReportRows, filling only non-empty cells. Closing, losing focus,
 * or being hidden while the focus is inside all end in ReturnToGenerate, which gives the focus to
 * the parent's Generate button and repaints the parent.
 */
#include "ui/main/ErrorReportDlg.h"

#include "definitions/Validation.h"
#include "platform/ListCtrl.h"

namespace {

constexpr int kErrorList = 1284;
constexpr int kGenerateButton = 1005;
constexpr int kOffsetFromPage = 22;

const DialogTemplate kTemplate183 = {
    183,
    "Error Report",
    394,
    305,
    DialogStyle::Caption,
    kDialogCentered,
    {
        {kErrorList, ControlKind::ListView, kTabStop, "", 0, 0, 393, 305},
    }};

struct ReportColumn {
    const char* heading;
    int width; // pixels
};

constexpr ReportColumn kColumns[] = {
    {"Error Code", 70},
    {"Description", 240},
    {"Help [Please refer to user's manual for details]", 500},
};

} // namespace

CErrorReportDlg::CErrorReportDlg(CWnd* pParent, const CRect* pRectPage)
    : CDialog(kTemplate183), m_pParent(pParent), m_pRectPage(pRectPage)
{
}

BOOL CErrorReportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without the list control no columns are added, and SetCell and ShowErrorReport then find
    // nothing to fill.
    if (auto* list = static_cast<CListCtrl*>(GetDlgItem(kErrorList))) {
        int column = 0;
        // Columns are numbered 0, 1, 2 in table order; SetCell's column argument uses the same
        // numbering.
        for (const ReportColumn& entry : kColumns)
            list->InsertColumn(column++, entry.heading, LVCFMT_LEFT, entry.width);
    }
    // Only the first showing is placed: later ones keep where the user left the report.
    if (m_pRectPage)
        SetWindowPos(&wndTop, m_pRectPage->left + kOffsetFromPage, m_pRectPage->top, 0, 0,
                     SWP_NOSIZE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CErrorReportDlg::SetCell(const std::string& text, int row, int column)
{
    if (auto* list = static_cast<CListCtrl*>(GetDlgItem(kErrorList)))
        list->SetItemText(row, column, text);
}

void CErrorReportDlg::OnClose()
{
    ReturnToGenerate();
    CDialog::OnClose();
}

void CErrorReportDlg::OnKillFocus(CWnd* pNewWnd)
{
    CDialog::OnKillFocus(pNewWnd);
    ReturnToGenerate();
}

void CErrorReportDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    if (bShow)
        return;
    // Walks from the focused window up through its parents; only when the report is one of them
    // had the user been working in it. Focus elsewhere is left where it is.
    for (const CWnd* window = GetFocus(); window; window = window->GetParent()) {
        if (window == this) {
            ReturnToGenerate();
            return;
        }
    }
}

void CErrorReportDlg::ReturnToGenerate()
{
    if (!m_pParent)
        return;
    // A parent without the Generate button is still repainted.
    if (CWnd* generate = m_pParent->GetDlgItem(kGenerateButton))
        generate->SetFocus();
    m_pParent->Invalidate(TRUE);
}

void ShowErrorReport(CErrorReportDlg& report, const CCellTable& errorTable)
{
    // The first call creates the window; later calls only show the existing one.
    if (!report.GetSafeHwnd())
        report.Create();
    else
        report.ShowWindow(SW_SHOW);
    auto* list = static_cast<CListCtrl*>(report.GetDlgItem(kErrorList));
    if (!list)
        return;
    // Old rows are removed first, so the list shows only the latest failed validation.
    list->DeleteAllItems();
    const std::vector<ErrorReportRow> rows = ErrorReportRows(errorTable);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The index InsertItem returns is the one used for the cells, and empty texts are skipped,
        // so those cells stay blank.
        const int row = list->InsertItem(int(i), "");
        for (std::size_t c = 0; c < rows[i].size(); ++c) {
            if (!rows[i][c].empty())
                report.SetCell(rows[i][c], row, int(c));
        }
    }
}
