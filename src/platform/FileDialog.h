#pragma once

#include "platform/UiHost.h"
#include "platform/WinTypes.h"

#include <string>

class CWnd;

// An open or save file dialog, run through the UI host. The request is public so that
// the caller can set what the constructor does not take (title, initial folder).
class CFileDialog {
public:
    // filter: the classic "Text (*.txt)|*.txt|All (*.*)|*.*||"; flags: OFN_OVERWRITEPROMPT
    // asks before a save dialog overwrites a file (OFN_HIDEREADONLY has nothing to hide).
    explicit CFileDialog(BOOL bOpenFileDialog, const std::string& defaultExtension = {},
                         const std::string& fileName = {},
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const std::string& filter = {}, CWnd* pParentWnd = nullptr);

    int DoModal(); // IDOK or IDCANCEL
    std::string GetPathName() const { return m_pathName; }
    std::string GetFileName() const; // the chosen path's last part

    FileDialogRequest m_request;

private:
    std::string m_pathName;
};
