#include "ui/main/ResetWarningDlg.h"

#include "platform/Static.h"
#include "ui/Resources.h"

namespace {

constexpr int kWarningPicture = 1345;
constexpr int kDontShowAgainBox = 1013;

// Cancel is the first tab stop: the dialog must be tabbed to OK (see OnInitDialog).
const DialogTemplate kTemplate186 = {
    186,
    "Warning Dialog",
    204,
    80,
    DialogStyle::Caption,
    0,
    {
        {kWarningPicture, ControlKind::Picture, 0, "", 6, 9, 27, 19},
        {IDC_STATIC, ControlKind::Static, 0,
         "All peripherals settings will be reset to default.\nDo you want to continue?", 35, 11,
         160, 24},
        {IDCANCEL, ControlKind::PushButton, kTabStop | kDefaultButton, "Cancel", 106, 62, 50, 14},
        {IDOK, ControlKind::PushButton, kTabStop, "OK", 49, 62, 50, 14},
        {kDontShowAgainBox, ControlKind::CheckBox, kAutoCheck | kTabStop,
         "Do not show this message again.", 34, 39, 163, 8},
    }};

} // namespace

CResetWarningDlg::CResetWarningDlg(CWnd* pParent) : CDialog(kTemplate186, pParent) {}

BOOL CResetWarningDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* picture = static_cast<CStatic*>(GetDlgItem(kWarningPicture)))
        picture->SetBitmap(LoadDialogBitmap(kWarningSignBitmap));
    // Once the dialog runs the focus moves on from Cancel to OK, so Enter goes on.
    PostMessage(WM_KEYDOWN, VK_TAB);
    return TRUE;
}

void CResetWarningDlg::OnOK()
{
    m_bDontShowAgain = IsDlgButtonChecked(kDontShowAgainBox) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}
