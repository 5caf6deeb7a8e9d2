/*
 * Shows dialog 271 with its optional warning picture. Its OK button records in m_bInvoke that the
 * user asked for the IDE to be started, then closes the dialog.
 */
#include "generate/NoWorkspaceDlg.h"

#include "platform/Static.h"

#include <utility>

namespace {

constexpr int kWarningPicture = 1345;

// Cancel, the default button, comes first in tab order and so takes the focus.
const DialogTemplate kTemplate271 = {
    271,
    "Warning Dialog",
    204,
    66,
    DialogStyle::Caption,
    0,
    {
        {kWarningPicture, ControlKind::Picture, 0, "", 6, 11, 27, 19},
        {IDC_STATIC, ControlKind::Static, 0, "Could not detect any existing Kestro workspace!", 38,
         19, 160, 16},
        {IDCANCEL, ControlKind::PushButton, kTabStop | kDefaultButton, "Cancel", 106, 45, 50, 14},
        {IDOK, ControlKind::PushButton, kTabStop, "Invoke Kestro", 49, 45, 50, 14},
        {IDC_STATIC, ControlKind::GroupBox, kHidden, "", 2, 2, 200, 38},
    }};

} // namespace

CNoWorkspaceDlg::CNoWorkspaceDlg(CWnd* pParent, QImage warningSign)
    : CDialog(kTemplate271, pParent), m_warningSign(std::move(warningSign))
{
}

BOOL CNoWorkspaceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The picture is set only when its control exists.
    if (auto* picture = static_cast<CStatic*>(GetDlgItem(kWarningPicture)))
        picture->SetBitmap(m_warningSign);
    return TRUE;
}

void CNoWorkspaceDlg::OnOK()
{
    // Set before closing, so the caller can tell "Invoke Kestro" from Cancel after the dialog
    // returns.
    m_bInvoke = 1;
    CDialog::OnOK();
}
