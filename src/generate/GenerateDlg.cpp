/*
 * Runs the Generate dialog, which picks where Config.c goes: a path from a list of up to four
 * recent paths (typed or browsed to), or the IDE target with its hidden workspace list.
 * OnInitDialog fills both lists from Generate.ini and sets the radio buttons from the stored
 * choice, and UpdateControls enables the controls of the chosen target whenever a radio button is
 * clicked. Browsing checks the chosen path, makes it the newest recent entry and also sets the
 * owner's output path, name and folder. OnOK settles the path, file name and workspace into the
 * public members, writes the lists and the choice back to Generate.ini, and closes only when a
 * path is set.
 */
#include "generate/GenerateDlg.h"

#include "app/Helpers.h"
#include "generate/GenerateOwner.h"
#include "generate/GeneratedFiles.h"
#include "platform/ComboBox.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/MessageMap.h"
#include "platform/QtText.h"

#include <QStandardPaths>

#include <algorithm>

namespace {

// Control IDs. Each must match its entry in kTemplate250 and in the message map, because the lists
// and buttons are found by these numbers.
constexpr int kFolderRadio = 1390;
constexpr int kIdeRadio = 1391;
constexpr int kPathList = 1222;
constexpr int kBrowseButton = 1526;
constexpr int kWorkspaceList = 1221;
constexpr int kWorkspaceBrowse = 1525;

// Entries kept in each recent list. They are stored under keys whose names end in 0 to 3.
constexpr std::size_t kRecentCount = 4;
constexpr const char* kSection = "Generate";
constexpr const char* kConfigPathKey = "Config_Folder_Pathname";
constexpr const char* kWorkspaceKey = "Kestro_Workspace_Pathname";
constexpr const char* kWorkspaceSelectedKey = "Kestro_Workspace_Selected";
constexpr const char* kCannotSave = "Cannot save file into the specified folder!";
constexpr const char* kCFileFilter = "C Source Files (*.c)|*.c|All Files (*.*)|*.*||";

// OK comes first in tab order; the posted Tab of OnInitDialog moves the focus on to the
// path list. The workspace list and its button stay hidden.
const DialogTemplate kTemplate250 = {
    250,
    "Generate",
    242,
    78,
    DialogStyle::Caption,
    0,
    {
        {IDOK, ControlKind::PushButton, kTabStop | kDefaultButton, "OK", 126, 57, 50, 14},
        {kFolderRadio, ControlKind::RadioButton, kAutoCheck | kGroupStart,
         "Output \"Config.c\" to folder:", 4, 4, 168, 10},
        {kIdeRadio, ControlKind::RadioButton, kAutoCheck,
         "Insert into an existing open Kestro Project", 4, 35, 170, 10},
        {kPathList, ControlKind::ComboBox, kEditable | kTabStop | kGroupStart, "", 16, 16, 188, 82},
        {kBrowseButton, ControlKind::PushButton, kTabStop, "...", 208, 16, 12, 12},
        {kWorkspaceList, ControlKind::ComboBox, kSort | kHidden, "", 16, 59, 188, 68},
        {kWorkspaceBrowse, ControlKind::PushButton, kHidden, "...", 208, 59, 12, 12},
        {IDCANCEL, ControlKind::PushButton, kTabStop | kDefaultButton, "Cancel", 185, 57, 50, 14},
        {IDC_STATIC, ControlKind::GroupBox, kHidden, "", 2, 1, 238, 32},
        {IDC_STATIC, ControlKind::GroupBox, kHidden, "", 2, 32, 238, 22},
        {IDC_STATIC, ControlKind::GroupBox, kHidden, "", 12, 12, 212, 18},
        {IDC_STATIC, ControlKind::GroupBox, kHidden, "", 12, 55, 212, 18},
        {IDC_STATIC, ControlKind::GroupBox, kHidden, "", 122, 53, 58, 20},
        {IDC_STATIC, ControlKind::GroupBox, kHidden, "", 181, 53, 58, 20},
    }};

// The ini key of a recent entry is the name with the index appended, so Key(kConfigPathKey, 2)
// gives "Config_Folder_Pathname2".
std::string Key(const char* name, std::size_t index)
{
    return name + std::to_string(index);
}

std::string DocumentsFolder()
{
    return FromQString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

// All entries of a combo box's drop-down list, in list order. The text of the edit field is not
// included.
std::vector<std::string> ItemsOf(const CComboBox& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.push_back(list.GetLBText(i));
    return items;
}

} // namespace

// Both radio buttons go to UpdateControls, so the enabled controls follow every change of target.
BEGIN_MESSAGE_MAP(CGenerateDlg, CDialog)
ON_BN_CLICKED(kFolderRadio, &CGenerateDlg::UpdateControls)
ON_BN_CLICKED(kIdeRadio, &CGenerateDlg::UpdateControls)
ON_BN_CLICKED(kBrowseButton, &CGenerateDlg::OnBrowseConfigPath)
END_MESSAGE_MAP()

CGenerateDlg::CGenerateDlg(CGenerateOwner* pParent)
    : CDialog(kTemplate250, pParent ? pParent->GetGenerateWnd() : nullptr), m_pParent(pParent)
{
}

std::string CGenerateDlg::GetGenerateIniPath()
{
    return GetProgramFolder() + "/Generate.ini";
}

void CGenerateDlg::UpdateRecentList(CComboBox& list, const std::string& path)
{
    std::vector<std::string> entries = {path};
    // Paths name files on a file system that tells letter cases apart.
    for (const std::string& entry : ItemsOf(list)) {
        // Example with the four entries A, B, C, D: the path C gives C, A, B, D. A new path E
        // gives E, A, B, C, and D is dropped because the cap of four counts the new path.
        if (!entry.empty() && entry != path && entries.size() < kRecentCount)
            entries.push_back(entry);
    }
    list.ResetContent();
    for (const std::string& entry : entries)
        list.InsertString(-1, entry);
    list.SetCurSel(0);
}

bool CGenerateDlg::IsUsableConfigPath(const std::string& path)
{
    // An empty path fails the first test, so front() and back() are never reached on it. A path
    // ending in '/' or naming an existing folder is refused, since a file name must follow the
    // folder.
    return !path.empty() && path.front() == '/' && path.back() != '/' &&
           path.find_first_of("\r\n") == std::string::npos && !IsExistingFolder(path) &&
           IsFolderWritable(path);
}

bool CGenerateDlg::AcceptsChosenPath(const std::string& path)
{
    // Usability is checked first, so a path that fails both tests shows only the folder message.
    if (!IsUsableConfigPath(path)) {
        AfxMessageBox(std::string(kCannotSave) + "\n\"" + path + '"');
        return false;
    }
    if (!IsNameFitForGeneratedC(FileNameOf(path))) {
        AfxMessageBox(NameUnfitForGeneratedCMessage(path));
        return false;
    }
    return true;
}

CComboBox& CGenerateDlg::PathList()
{
    return *static_cast<CComboBox*>(GetDlgItem(kPathList));
}

CComboBox& CGenerateDlg::WorkspaceList()
{
    return *static_cast<CComboBox*>(GetDlgItem(kWorkspaceList));
}

BOOL CGenerateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::string ini = GetGenerateIniPath();

    // Recent paths whose folders can no longer take the file are left out.
    CComboBox& paths = PathList();
    paths.ResetContent();
    // Reads keys 0 to 3. An entry that is missing or no longer usable is skipped, so the list may
    // hold fewer than four.
    for (std::size_t i = 0; i < kRecentCount; ++i) {
        const std::string path = ReadProfileValue(kSection, Key(kConfigPathKey, i), ini);
        if (IsUsableConfigPath(path))
            paths.InsertString(-1, path);
    }
    // With no usable entry, the default is Config.c in the user's documents folder. This default
    // is added without the usability check that the stored entries pass.
    if (paths.GetCount() == 0)
        paths.InsertString(-1, DocumentsFolder() + "/Config.c");
    paths.SetCurSel(0);

    CComboBox& workspaces = WorkspaceList();
    workspaces.ResetContent();
    for (std::size_t i = 0; i < kRecentCount; ++i) {
        const std::string path = ReadProfileValue(kSection, Key(kWorkspaceKey, i), ini);
        // A workspace entry is kept only when it exists and IsFolderWritable accepts it. The list
        // is sorted, so its order need not be the stored order.
        if (FileExists(path) && IsFolderWritable(path))
            workspaces.AddString(path);
    }
    workspaces.SetCurSel(0);

    // A stored value that starts with '1' selects the IDE target. Any other value leaves the
    // caller's preset of m_bInsertIntoIde untouched, so a stored "0" does not clear a preset 1.
    if (ReadProfileValue(kSection, kWorkspaceSelectedKey, ini).rfind('1', 0) == 0)
        m_bInsertIntoIde = 1;
    // Exactly one radio button is checked to match m_bInsertIntoIde before UpdateControls reads
    // the buttons back.
    CheckDlgButton(kFolderRadio, m_bInsertIntoIde ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(kIdeRadio, m_bInsertIntoIde ? BST_CHECKED : BST_UNCHECKED);
    UpdateControls();
    PostMessage(WM_KEYDOWN, VK_TAB);
    return TRUE;
}

void CGenerateDlg::UpdateControls()
{
    // The radio state is what counts: the member is rewritten from it. The folder controls are
    // then enabled only for the folder target, and the workspace controls only for the IDE target.
    m_bInsertIntoIde = IsDlgButtonChecked(kIdeRadio) == BST_CHECKED ? 1 : 0;
    for (int id : {kPathList, kBrowseButton})
        GetDlgItem(id)->EnableWindow(!m_bInsertIntoIde);
    for (int id : {kWorkspaceList, kWorkspaceBrowse})
        GetDlgItem(id)->EnableWindow(m_bInsertIntoIde);
}

void CGenerateDlg::OnBrowseConfigPath()
{
    // The file dialog proposes the last chosen file name, or Config.c the first time.
    if (m_strConfigFile.empty())
        m_strConfigFile = "Config.c";
    CFileDialog dialog(FALSE, "c", m_strConfigFile, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       kCFileFilter, this);
    // The initial folder is the owner's output path up to its last '/', with that '/' left out.
    // For a path without '/', rfind gives npos and substr returns the whole path.
    if (m_pParent)
        dialog.m_request.initialFolder =
            m_pParent->OutputPath().substr(0, m_pParent->OutputPath().rfind('/'));
    if (dialog.DoModal() != IDOK)
        return;
    const std::string path = dialog.GetPathName();
    // A refused path leaves the members, the list and the owner unchanged.
    if (!AcceptsChosenPath(path))
        return;
    m_strConfigPath = path;
    m_strConfigFile = FileNameOf(path);
    UpdateRecentList(PathList(), path);
    // The next plain Save As starts here too, even when this dialog is cancelled.
    if (m_pParent) {
        m_pParent->OutputPath() = path;
        m_pParent->OutputFileName() = m_strConfigFile;
        // The folder is the path with the file name's length cut off its end, so "/w/Config.c"
        // gives "/w/" with its final '/', as OutputDir expects.
        m_pParent->OutputDir() = path.substr(0, path.size() - m_strConfigFile.size());
    }
}

void CGenerateDlg::OnOK()
{
    // Read again so that OK acts on the radio state as it is shown.
    m_bInsertIntoIde = IsDlgButtonChecked(kIdeRadio) == BST_CHECKED ? 1 : 0;
    CComboBox& paths = PathList();
    const int selected = paths.GetCurSel();
    // A selected non-empty entry wins over the edit field and is taken without AcceptsChosenPath.
    // With the IDE target and no selection, m_strConfigPath keeps whatever it held before.
    if (selected >= 0 && !paths.GetLBText(selected).empty()) {
        m_strConfigPath = paths.GetLBText(selected);
    } else if (!m_bInsertIntoIde) {
        // What the field shows is what is written, also after a browse.
        const std::string typed = paths.GetWindowText();
        // An empty field passes unchecked and leaves the path empty, which keeps the dialog open
        // at the end. A refused text returns before Generate.ini is written.
        if (!typed.empty() && !AcceptsChosenPath(typed))
            return;
        m_strConfigPath = typed;
    }
    // Typed, picked or browsed, the chosen path becomes the newest entry alike; a typed
    // path equal to an entry comes back from the edit field as that entry selected.
    if (!m_bInsertIntoIde && !m_strConfigPath.empty())
        UpdateRecentList(paths, m_strConfigPath);
    // Without a '/', the path names no file in a folder, so the file name member keeps its earlier
    // value.
    if (m_strConfigPath.find('/') != std::string::npos)
        m_strConfigFile = FileNameOf(m_strConfigPath);

    CComboBox& workspaces = WorkspaceList();
    const int workspace = workspaces.GetCurSel();
    if (workspace >= 0 && !workspaces.GetLBText(workspace).empty())
        m_strWorkspacePath = workspaces.GetLBText(workspace);
    // With the IDE target and no selected workspace, the typed text is used and put at the top of
    // the list, so it is written to Generate.ini below.
    if (m_bInsertIntoIde && m_strWorkspacePath.empty()) {
        m_strWorkspacePath = workspaces.GetWindowText();
        workspaces.InsertString(0, m_strWorkspacePath);
    }
    if (m_strWorkspacePath.find('/') != std::string::npos)
        m_strWorkspaceFile = FileNameOf(m_strWorkspacePath);

    const std::string ini = GetGenerateIniPath();
    const std::vector<std::string> recent = ItemsOf(paths);
    // Entries go to the keys in list order, so the newest path becomes key 0 and is the first one
    // loaded next time.
    for (std::size_t i = 0; i < recent.size(); ++i)
        WriteProfileValue(kSection, Key(kConfigPathKey, i), recent[i], ini);
    const std::vector<std::string> workspaceEntries = ItemsOf(workspaces);
    for (std::size_t i = 0; i < workspaceEntries.size(); ++i)
        WriteProfileValue(kSection, Key(kWorkspaceKey, i), workspaceEntries[i], ini);
    WriteProfileValue(kSection, kWorkspaceSelectedKey, m_bInsertIntoIde ? "1" : "0", ini);

    // Generate.ini is written before this test, so the choices are saved even when an empty path
    // keeps the dialog open.
    if (!m_strConfigPath.empty())
        CDialog::OnOK();
}
