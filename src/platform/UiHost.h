#pragma once

#include "platform/WinTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CDialog;

// One filter of a file dialog: "Text (*.txt)" with the patterns "*.txt" (several
// separated by ";").
struct FileDialogFilter {
    std::string description;
    std::string patterns;
    bool operator==(const FileDialogFilter&) const = default;
};

// Reads the classic filter text "Text (*.txt)|*.txt|All (*.*)|*.*||".
std::vector<FileDialogFilter> ParseFileDialogFilter(const std::string& filter);

struct FileDialogRequest {
    bool open = true; // else a save dialog
    std::string title;
    std::vector<FileDialogFilter> filters;
    std::string defaultExtension; // without the dot
    std::string initialFolder;
    std::string initialFile;
    bool overwritePrompt = false;
    bool operator==(const FileDialogRequest&) const = default;
};

// Why the desktop's opener opened no file: it is not there (the desktop has no program for the
// files), it could not be started, it ended with a failure's exit status, or it crashed or was
// killed.
struct OpenerFailure {
    enum class Kind { NoOpener, NotStarted, ExitStatus, Crashed };
    Kind kind = Kind::NoOpener;
    std::string program; // the opener's name, but for NoOpener
    int exitStatus = 0;  // for ExitStatus
    bool operator==(const OpenerFailure&) const = default;
};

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

    // Runs `step` every `milliseconds` from a timer while it returns true, and returns after
    // the last one. Between the steps the event loop paints and runs timers; the user's input
    // and posted key-downs wait until the steps are done.
    virtual void RunTimedSteps(unsigned milliseconds, const std::function<bool()>& step) = 0;

    // Opens each file in the desktop's default text editor, its path passed as one argument,
    // never through a shell. Returns at once, the window going on while the desktop's opener
    // works; `notOpened` runs once, with the first failure, when a file cannot be opened: at
    // once without an opener, else from the event loop when an opener fails, which may be long
    // after (an opener waits for the editor it runs). The host owns the openers until they end;
    // those still running at the host's end are ended without a report.
    virtual void OpenInTextEditor(const std::vector<std::string>& paths,
                                  std::function<void(const OpenerFailure&)> notOpened) = 0;

    // Runs the dialog, created and initialised, until EndDialog; returns its code.
    virtual int RunModal(CDialog& dialog) = 0;
    // EndDialog was called on a dialog of a modal run.
    virtual void EndModal(CDialog& dialog) = 0;

    // An open or save file dialog; the chosen full path, or nothing when cancelled.
    virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;

    // Platform start-up that the system checks (its automation runtime); Linux has
    // nothing to start, the test host may fail it.
    virtual bool InitializeOle() = 0;
};

// The host in use; the program sets the Qt host in main(), tests their own.
UiHost& GetUiHost();
void SetUiHost(UiHost* host);

// The steps of RunTimedSteps from a timer in a local event loop, for the hosts.
void RunStepsFromTimer(unsigned milliseconds, const std::function<bool()>& step);

int AfxMessageBox(const std::string& text, UINT type = MB_OK);

// Ends the process through the host (in tests: CProcessExit).
[[noreturn]] void AfxExitProcess(int code);
bool AfxOleInit();
