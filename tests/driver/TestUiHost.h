#pragma once

#include "platform/UiHost.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Thrown by the test host where the real host would end the process, so that a test
// sees the exit code and goes on.
struct CProcessExit {
    int code;
};

// The host of the tests: installs itself for its lifetime, records every message
// text in order, answers message boxes from a script (IDOK when the script is used
// up), makes sleeps instant and turns a process end into CProcessExit.
//
// Modal dialogs run without an event loop: each run takes the next scripted
// callback, which gets the dialog created, initialised and shown, acts on it as a user
// would (through the test driver) and ends it with EndDialog. A callback may open
// further modal dialogs; they take the following scripts. A run with no script left,
// or a callback that leaves its dialog running, is a test failure: it is reported and
// the dialog ends with IDCANCEL. File dialogs likewise answer from their own script.
class TestUiHost final : public UiHost {
public:
    TestUiHost();
    ~TestUiHost() override;
    TestUiHost(const TestUiHost&) = delete;
    TestUiHost& operator=(const TestUiHost&) = delete;

    int MessageBox(const std::string& text, UINT type) override;
    [[noreturn]] void ExitProcess(int code) override;
    // The steps follow each other at once, through the event loop as in the program; the
    // waits count as slept.
    void RunTimedSteps(unsigned milliseconds, const std::function<bool()>& step) override;
    // Records the paths; the openers run until EndOpeners.
    void OpenInTextEditor(const std::vector<std::string>& paths,
                          std::function<void(const OpenerFailure&)> notOpened) override;
    bool InitializeOle() override;
    int RunModal(CDialog& dialog) override;
    void EndModal(CDialog& dialog) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;

    // Answers for the next message boxes, in order.
    void ScriptAnswers(std::vector<int> answers);
    // Appends the callback for the next modal run not yet scripted.
    void ScriptModal(std::function<void(CDialog&)> script);
    // Appends a run that the user ends at once with the code.
    void ScriptModal(int result);
    // The editor's openers still running end: with m_editorOpens false each reports its
    // failure, m_openerFailure, in the order they began.
    void EndOpeners();
    // Appends the answer of the next file dialog: a full path, or nothing for Cancel.
    void ScriptFileDialog(std::optional<std::string> answer);

    // Reports a failure of a test's own making (scripts, driver); it is recorded in
    // the current test host and passed to the reporter that the tests install.
    static void ReportFailure(const std::string& message);
    // Returns the reporter it replaces.
    static std::function<void(const std::string&)>
    SetFailureReporter(std::function<void(const std::string&)> reporter);

    std::vector<std::string> m_messages;
    std::vector<UINT> m_messageTypes;
    std::vector<std::string> m_openedInEditor;
    bool m_editorOpens = true; // whether the openers succeed
    OpenerFailure m_openerFailure;
    unsigned long long m_sleptMilliseconds = 0;
    bool m_oleSucceeds = true;
    std::vector<int> m_modalRuns; // template ids, in the order the runs began
    std::vector<FileDialogRequest> m_fileDialogRequests;
    std::vector<std::string> m_failures;

private:
    std::deque<int> m_answers;
    std::deque<std::function<void(CDialog&)>> m_modalScripts;
    std::deque<std::optional<std::string>> m_fileAnswers;
    std::vector<std::function<void(const OpenerFailure&)>> m_runningOpeners; // their reports
    UiHost* m_previous;
};
