#pragma once

#include "platform/WinTypes.h"

#include <string>

// The one seam for everything modal or outside the program: message boxes, the
// desktop's text editor, sleeping, platform start-up and the end of the process.
// The Qt host does it for real; the test host records and answers from a script.
class UiHost {
public:
    virtual ~UiHost() = default;

    // A modal message box with the program's caption; returns IDOK, IDCANCEL, ...
    virtual int MessageBox(const std::string& text, UINT type) = 0;

    // Ends the process with the code; never returns.
    [[noreturn]] virtual void ExitProcess(int code) = 0;

    virtual void Sleep(unsigned milliseconds) = 0;

    // Opens the file in the desktop's default text editor; the path is passed as
    // one argument, never through a shell.
    virtual bool OpenInTextEditor(const std::string& path) = 0;

    // Platform start-up that the system checks (its automation runtime); Linux has
    // nothing to start, the test host may fail it.
    virtual bool InitializeOle() = 0;
};

// The host in use; the program sets the Qt host in main(), tests their own.
UiHost& GetUiHost();
void SetUiHost(UiHost* host);

int AfxMessageBox(const std::string& text, UINT type = MB_OK);

// Ends the process through the host (in tests: CProcessExit).
[[noreturn]] void AfxExitProcess(int code);
bool AfxOleInit();
