#pragma once

#include "platform/QtUiHost.h"

#include <functional>
#include <memory>
#include <string>

class QFileDialog;
class QMessageBox;
class QTimer;
class TestUiHost;

// The program's file dialogs as the user meets them, Qt's own, in the tests.

// The test host, but for its file dialogs, which are the Qt host's: the user types into them.
// Installed for its lifetime over the test host.
class QtFileDialogs final : public UiHost {
public:
    explicit QtFileDialogs(TestUiHost& host);
    ~QtFileDialogs() override;
    QtFileDialogs(const QtFileDialogs&) = delete;
    QtFileDialogs& operator=(const QtFileDialogs&) = delete;

    int MessageBox(const std::string& text, UINT type) override;
    [[noreturn]] void ExitProcess(int code) override;
    void RunTimedSteps(unsigned milliseconds, const std::function<bool()>& step) override;
    void OpenInTextEditor(const std::vector<std::string>& paths,
                          std::function<void(const OpenerFailure&)> notOpened) override;
    bool InitializeOle() override;
    int RunModal(CDialog& dialog) override;
    void EndModal(CDialog& dialog) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;

private:
    TestUiHost& m_host;
    QtUiHost m_qt;
};

// Acts in the file dialog that runs next, or in the message box that a file dialog asks with,
// once it is on the screen (within its run). One that does not come within half a minute is a
// failure.
void InTheNextFileDialog(std::function<void(QFileDialog&)> act);
void InTheNextMessageBox(std::function<void(QMessageBox&)> act);

// The user clicks into the dialog's file-name field, selects its text and types the name over it
// key by key. False, after a failure is reported, when a key found no focus.
bool TypeFileName(QFileDialog& dialog, const std::string& name);
// Enter goes down at the focus; it comes up at the window that has the focus then, if one has
// it (an Enter that ends the last dialog leaves none in the headless platform).
bool PressEnter();

// While it lives, a modal window still open after 20 seconds is closed, as a failure: a message
// nobody expected would wait for its answer for ever.
class StuckModalGuard {
public:
    StuckModalGuard();
    ~StuckModalGuard();
    StuckModalGuard(const StuckModalGuard&) = delete;
    StuckModalGuard& operator=(const StuckModalGuard&) = delete;

private:
    std::unique_ptr<QTimer> m_timer;
};
