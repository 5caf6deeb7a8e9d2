/*
 * Shows dialog 272, where the user confirms or changes where the generated C file goes before the
 * hand-off to the IDE. The caller fills the project name, the file names, the folder and the file
 * name. OnInitDialog then shows them, with ShowPath putting folder and file name into the path box
 * as one path. Browse replaces both through a save-file dialog. OK splits whatever the path box
 * holds back into folder and file name, which the caller reads after the dialog closes.
 */
#include "generate/IdeProjectDlg.h"

#include "app/Helpers.h"
#include "platform/ComboBox.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/MessageMap.h"

namespace {

// Control IDs shared by the template below and the message map, so each handler finds its control.
constexpr int kProjectName = 1221;
constexpr int kFileList = 1527;
constexpr int kPathBox = 1222;
constexpr int kBrowseButton = 1526;

constexpr const char* kNoAbsolutePath = "Could not find the absolute path for the detected "
                                        "project!\n\nPlease enter the desired location manually.";
constexpr const char* kCFileFilter = "C Source Files (*.c)|*.c|All Files (*.*)|*.*||";

const DialogTemplate kTemplate272 = {
    272,
    "Kestro Project Detected!",
    237,
    157,
    DialogStyle::Caption,
    0,
    {
        {IDC_STATIC, ControlKind::Static, 0, "Current Active Project :", 15, 13, 79, 12},
        {kProjectName, ControlKind::Static, 0, "", 101, 13, 109, 12},
        // Room for four file names under the two lines of text.
        {kFileList, ControlKind::Static, 0, "", 15, 31, 215, 70},
        {IDC_STATIC, ControlKind::Static, 0, "File Path :", 15, 103, 63, 11},
        {kPathBox, ControlKind::ComboBox, kEditable | kTabStop, "", 16, 114, 188, 82},
        {kBrowseButton, ControlKind::PushButton, kTabStop, "...", 208, 114, 12, 12},
        {IDOK, ControlKind::PushButton, kTabStop | kDefaultButton, "OK", 125, 137, 50, 14},
        {IDCANCEL, ControlKind::PushButton, kTabStop, "Cancel", 180, 137, 50, 14},
        {IDC_STATIC, ControlKind::GroupBox, kHidden, "", 7, 4, 223, 94},
        {IDC_STATIC, ControlKind::GroupBox, kHidden, "", 7, 97, 223, 36},
    }};

// "1. Config.c,\n2. Config.h,\n3. sfr_...h\n4. intprg.c\n": the first two end in ",".
std::string FileListText(const std::vector<std::string>& names)
{
    std::string text = "The following files will be inserted into the Kestro workspace.\n"
                       "If the files already exist, they will be overwritten.\n\n";
    // Only the first two entries get a trailing comma, whatever the count: one name gives "1.
    // Config.c,\n".
    for (std::size_t i = 0; i < names.size(); ++i)
        text += std::to_string(i + 1) + ". " + names[i] + (i < 2 ? ",\n" : "\n");
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CIdeProjectDlg, CDialog)
ON_BN_CLICKED(kBrowseButton, &CIdeProjectDlg::OnBrowse)
ON_CBN_EDITCHANGE(kPathBox, &CIdeProjectDlg::OnEditChangePath)
END_MESSAGE_MAP()

CIdeProjectDlg::CIdeProjectDlg(CWnd* pParent) : CDialog(kTemplate272, pParent) {}

BOOL CIdeProjectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(kProjectName, m_strProjectName);
    SetDlgItemText(kFileList, FileListText(m_fileNames));
    ShowPath();
    return TRUE;
}

void CIdeProjectDlg::ShowPath()
{
    // The box may not exist yet, so the call is skipped rather than dereferencing null.
    auto* box = static_cast<CComboBox*>(GetDlgItem(kPathBox));
    if (!box)
        return;
    box->ResetContent();
    // With no folder the box stays empty, and OK shows the absolute-path message unless the user
    // types or browses a path.
    if (!m_strFolder.empty())
        box->AddString(m_strFolder + "/" + m_strFileName);
    box->SetCurSel(0);
}

void CIdeProjectDlg::OnBrowse()
{
    // A save dialog with default extension "c", offering the file name chosen last under the
    // current folder.
    CFileDialog dialog(FALSE, "c", m_strFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       kCFileFilter, this);
    dialog.m_request.initialFolder = m_strFolder;
    if (dialog.DoModal() != IDOK)
        return;
    // On cancel both members stay as they were; on OK they take the chosen path's folder and name
    // before the box is refilled.
    m_strFolder = GetFirstPathFolder(dialog.GetPathName());
    m_strFileName = dialog.GetFileName();
    ShowPath();
}

void CIdeProjectDlg::OnOK()
{
    // The box's edit text is read, so a path the user typed counts as much as the listed one.
    const std::string path = GetDlgItem(kPathBox)->GetWindowText();
    const std::string folder = GetFirstPathFolder(path);
    const std::string fileName = FileNameOf(path);
    // The writers need a place that does not depend on the program's working folder.
    if (folder.empty() || folder.front() != '/' || fileName.empty()) {
        AfxMessageBox(kNoAbsolutePath);
        return;
    }
    // The members change only once the path passed the check, so a rejected path leaves the
    // earlier target in place.
    m_strFolder = folder;
    m_strFileName = fileName;
    CDialog::OnOK();
}
