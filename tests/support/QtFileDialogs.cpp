/*
 * A UI host for tests that routes file dialogs to real Qt dialogs and passes every other request
 * to the test host it wraps. It also offers helpers that act inside the next modal window.
 * Constructing it installs it as the UI host, and destroying it installs the wrapped host again,
 * so its lifetime brackets the code under test. InTheNext polls until a modal window of the wanted
 * kind appears, since the code that opens it blocks in that window's own event loop.
 */
#include "support/QtFileDialogs.h"

#include "driver/TestUiHost.h"
#include "support/KeyboardKeys.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

QtFileDialogs::QtFileDialogs(TestUiHost& host) : m_host(host)
{
    // From here on, the program's UI requests come to this object.
    SetUiHost(this);
}

QtFileDialogs::~QtFileDialogs()
{
    // The wrapped host is installed again, whatever host was active before construction.
    SetUiHost(&m_host);
}

int QtFileDialogs::MessageBox(const std::string& text, UINT type)
{
    return m_host.MessageBox(text, type);
}

void QtFileDialogs::ExitProcess(int code)
{
    m_host.ExitProcess(code);
}

void QtFileDialogs::RunTimedSteps(unsigned milliseconds, const std::function<bool()>& step)
{
    m_host.RunTimedSteps(milliseconds, step);
}

void QtFileDialogs::OpenInTextEditor(const std::vector<std::string>& paths,
                                     std::function<void(const OpenerFailure&)> notOpened)
{
    m_host.OpenInTextEditor(paths, std::move(notOpened));
}

bool QtFileDialogs::InitializeOle()
{
    return m_host.InitializeOle();
}

int QtFileDialogs::RunModal(CDialog& dialog)
{
    return m_host.RunModal(dialog);
}

void QtFileDialogs::EndModal(CDialog& dialog)
{
    m_host.EndModal(dialog);
}

std::optional<std::string> QtFileDialogs::FileDialog(const FileDialogRequest& request)
{
    // Only file dialogs go to m_qt, the real Qt dialogs.
    return m_qt.FileDialog(request);
}

namespace {

// Acts in the modal window of the kind that runs next, once it is on the screen.
template <typename Window> void InTheNext(std::function<void(Window&)> act)
{
    // The timer is parented to the application so Qt owns it until deleteLater. The elapsed timer
    // is deleted by hand in the callback.
    auto* waiting = new QTimer(QCoreApplication::instance());
    auto* waited = new QElapsedTimer;
    waited->start();
    // Polls every millisecond from whatever event loop is running, including the modal window's.
    waiting->setInterval(1);
    QObject::connect(waiting, &QTimer::timeout, waiting, [waiting, waited, act = std::move(act)] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        // After 30 seconds it gives up with a failure instead of waiting forever.
        const bool late = waited->elapsed() > 30000;
        if (!late && !(window && window->isVisible()))
            return;
        // The timer is stopped before acting, so act runs once even if it spins the event loop.
        waiting->stop();
        waiting->deleteLater();
        delete waited;
        if (late)
            ADD_FAILURE() << "no " << Window::staticMetaObject.className() << " came";
        else
            act(*window);
    });
    waiting->start();
}

} // namespace

void InTheNextFileDialog(std::function<void(QFileDialog&)> act)
{
    InTheNext(std::move(act));
}

void InTheNextMessageBox(std::function<void(QMessageBox&)> act)
{
    InTheNext(std::move(act));
}

bool TypeFileName(QFileDialog& dialog, const std::string& name)
{
    // The name field is found by its object name; a dialog without it fails here.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!field) {
        ADD_FAILURE() << "the file dialog has no file-name field";
        return false;
    }
    // A click into a window activates it.
    if (QApplication::activeWindow() != &dialog) {
        dialog.activateWindow();
        // Processing events lets the activation take effect before the click.
        QApplication::processEvents();
    }
    QTest::mouseClick(field, Qt::LeftButton);
    QApplication::processEvents();
    // Ctrl+A selects the field's existing text, so the typed name replaces it.
    return TypeKeyAtFocus(Qt::Key_A, Qt::ControlModifier) && TypeTextAtFocus(name);
}

bool PressEnter()
{
    // Enter may close the dialog. With no focus window left the release has nowhere to go, so it
    // is skipped.
    return PressKeyAtFocus(Qt::Key_Return) &&
           (!QGuiApplication::focusWindow() || ReleaseKeyAtFocus(Qt::Key_Return));
}

// Guards against a modal window left open. After 20 seconds it reports a failure and rejects every
// active modal dialog, freeing the test's blocked call. Destroying the guard destroys the timer,
// which cancels it.
StuckModalGuard::StuckModalGuard() : m_timer(std::make_unique<QTimer>())
{
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, [] {
        ADD_FAILURE() << "a modal window is stuck";
        // Rejects until no modal dialog remains, since closing one may uncover another.
        while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->reject();
    });
    m_timer->start(20000);
}

StuckModalGuard::~StuckModalGuard() = default;
