#pragma once

#include "platform/Dialog.h"

#include <string>
#include <vector>

class CComboBox;
class CGenerateOwner;

// The Generate dialog (250): Config.c into a folder, chosen from the recent paths or by
// browsing, or into the project open in the IDE. The recent paths and the last choice
// live in "Generate.ini" in the program folder. A new object serves each Generate.
class CGenerateDlg : public CDialog {
public:
    // pParent: the set-up page, whose output path the browse button changes.
    explicit CGenerateDlg(CGenerateOwner* pParent = nullptr);

    CGenerateOwner* m_pParent;
    // 1 for the IDE target; the caller presets it, OK leaves the choice in it.
    int m_bInsertIntoIde = 0;
    // After OK with the folder target: the full path of the C file and its name.
    std::string m_strConfigPath;
    std::string m_strConfigFile;
    // The chosen entry of the (hidden) workspace list and its file name.
    std::string m_strWorkspacePath;
    std::string m_strWorkspaceFile;

    // "Generate.ini" in the program folder.
    static std::string GetGenerateIniPath();
    // The path becomes the list's first entry and is selected; the earlier entries follow
    // in their order without the path itself and empty ones, at most four in all.
    static void UpdateRecentList(CComboBox& list, const std::string& path);
    // A path the C file may take: absolute, naming a file, without line breaks, in a
    // folder where a file can be created.
    static bool IsUsableConfigPath(const std::string& path);
    // A path the user typed or browsed to, taken only when usable and when its name fits
    // the generated C; otherwise a message that names the path says why and the dialog stays.
    static bool AcceptsChosenPath(const std::string& path);

protected:
    BOOL OnInitDialog() override;
    // Takes the chosen path (the selected entry, else the typed one); a typed path that
    // is not usable shows "Cannot save file into the specified folder!" and keeps the
    // dialog open. With the folder target the path becomes the newest recent entry.
    // Writes Generate.ini, then ends with OK when there is a path.
    void OnOK() override;

private:
    void UpdateControls();
    void OnBrowseConfigPath();
    CComboBox& PathList();
    CComboBox& WorkspaceList();

    DECLARE_MESSAGE_MAP()
};
