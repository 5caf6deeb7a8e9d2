#pragma once

#include "platform/UiHost.h"

#include <QApplication>
#include <QObject>

#include <utility>
#include <vector>

class QEventLoop;

// The real host: Qt message boxes with the caption "Varnetto", modal runs in nested
// event loops, Qt file dialogs, the desktop's editor through its opener (xdg-open), a
// real sleep and a real process end.
class QtUiHost final : public UiHost {
public:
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
    std::vector<std::pair<CDialog*, QEventLoop*>> m_modalLoops; // innermost last
    // The owner of the desktop's openers still running: each call's openers go when they
    // end, or with the host, ended.
    QObject m_openers;
};

// The program's Qt application: memory running out in an event handler ends the
// program through ExitOnOutOfMemory, not by an exception Qt cannot pass on.
class QtApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
