#pragma once

#include "platform/Dialog.h"

class CCellTable;

#include <string>

// The modeless Error Report: the errors of the last failed validation, one column each
// for code, description and help. Its window is made on the first failed Generate and
// afterwards only hidden and shown again.
class CErrorReportDlg : public CDialog {
public:
    // pParent: the set-up page, whose Generate button takes the focus when the report
    // closes. pRectPage: where the set-up page keeps its screen rectangle of the last
    // Generate; the report opens on its top edge, 22 pixels in from its left edge.
    explicit CErrorReportDlg(CWnd* pParent = nullptr, const CRect* pRectPage = nullptr);

    // Rows are added by the caller. OnOK (the framework's) hides the report.
    void SetCell(const std::string& text, int row, int column);

    CWnd* m_pParent;
    const CRect* m_pRectPage;

protected:
    BOOL OnInitDialog() override;
    void OnClose() override;
    void OnKillFocus(CWnd* pNewWnd) override;
    // Closed while the user works in it (Escape, Enter): the focus goes back to Generate,
    // not to wherever the desktop would put it.
    void OnShowWindow(BOOL bShow, UINT nStatus) override;

private:
    void ReturnToGenerate();
};

// Makes the Error Report's window (or shows the one there is) and fills its list with
// the rows of the error table (ErrorReportRows).
void ShowErrorReport(CErrorReportDlg& report, const CCellTable& errorTable);
