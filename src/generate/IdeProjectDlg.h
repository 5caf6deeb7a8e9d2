#pragma once

#include "platform/Dialog.h"

#include <string>
#include <vector>

// Dialog 272: the project open in the IDE, the files that will go into it and the path
// of the C file, which the user may change. The object lives with the set-up page, so
// the file name chosen last is offered again.
class CIdeProjectDlg : public CDialog {
public:
    explicit CIdeProjectDlg(CWnd* pParent = nullptr);

    // The active project's name as the IDE reports it.
    std::string m_strProjectName;
    // The target folder, without a final "/", and the C file's name: set before the run,
    // read after OK.
    std::string m_strFolder;
    std::string m_strFileName = "Config.c";
    // The names of the files that will be inserted (the C file first), as the Generate
    // command names them for m_strFileName; set before the run.
    std::vector<std::string> m_fileNames;

protected:
    BOOL OnInitDialog() override;
    // OK needs an absolute path that names a file; otherwise a message and the dialog
    // stays open.
    void OnOK() override;

private:
    void OnBrowse();
    void OnEditChangePath() {}
    void ShowPath();

    DECLARE_MESSAGE_MAP()
};
