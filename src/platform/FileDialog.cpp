/*
 * Stores an open or save request, hands it to the UI host to run, and keeps the path the user
 * chose.
 */
#include "platform/FileDialog.h"

#include "platform/FocusedFieldHold.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const std::string& defaultExtension,
                         const std::string& fileName, DWORD flags, const std::string& filter, CWnd*)
{
    m_request.open = bOpenFileDialog != FALSE;
    m_request.defaultExtension = defaultExtension;
    m_request.initialFile = fileName;
    m_request.filters = ParseFileDialogFilter(filter);
    // Only a save dialog asks before overwriting a file.
    m_request.overwritePrompt = !m_request.open && (flags & OFN_OVERWRITEPROMPT) != 0;
}

int CFileDialog::DoModal()
{
    CFocusedFieldHold::EndBeforeEventLoop();
    const std::optional<std::string> path = GetUiHost().FileDialog(m_request);
    // A cancelled dialog leaves m_pathName as it was.
    if (!path)
        return IDCANCEL;
    m_pathName = *path;
    return IDOK;
}

std::string CFileDialog::GetFileName() const
{
    const size_t slash = m_pathName.find_last_of('/');
    // A path without a slash is returned whole. A path ending in a slash gives an empty name.
    return slash == std::string::npos ? m_pathName : m_pathName.substr(slash + 1);
}
