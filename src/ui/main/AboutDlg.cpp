/*
 * Shows the about box: a centred captioned dialog with the program icon, two lines of text and an
 * OK button.
 */
#include "ui/main/AboutDlg.h"

#include "platform/Static.h"
#include "ui/Resources.h"

namespace {

constexpr int kIconPicture = 1001;
constexpr int kIconSize = 32; // pixels

const DialogTemplate kTemplate100 = {
    100,
    "About Varnetto",
    252,
    62,
    DialogStyle::Caption,
    kDialogCentered,
    {
        {kIconPicture, ControlKind::Picture, 0, "", 5, 5, 20, 20},
        {IDC_STATIC, ControlKind::Static, 0, "Varnetto Version 1.0", 37, 10, 200, 8},
        {IDC_STATIC, ControlKind::Static, 0,
         "Peripheral set-up and code generation for single-chip microcontrollers", 37, 24, 150, 16},
        {IDOK, ControlKind::PushButton, kTabStop | kDefaultButton, "OK", 196, 42, 50, 14},
    }};

} // namespace

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(kTemplate100, pParent) {}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The picture control gets the program icon drawn at 32 by 32 pixels and scale 1.0; without
    // that control, the dialog simply has no icon.
    if (auto* icon = static_cast<CStatic*>(GetDlgItem(kIconPicture)))
        icon->SetBitmap(LoadProgramIcon().pixmap(QSize(kIconSize, kIconSize), 1.0).toImage());
    return TRUE;
}
