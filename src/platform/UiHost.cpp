/*
 * Holds the one UiHost in use for the process and sends the Afx free functions through it. Until
 * SetUiHost installs a host, GetUiHost answers with a built-in fallback: it writes messages to
 * standard error, runs timed steps back to back, cancels modal dialogs and file dialogs, and
 * reports an editor opening as failed at once. ParseFileDialogFilter splits the classic
 * pipe-separated filter text into description and pattern pairs. RunStepsFromTimer gives the hosts
 * a local event loop that calls a step on each timer tick until the step returns false.
 */
#include "platform/UiHost.h"

#include "platform/Dialog.h"
#include "platform/DialogKeys.h"
#include "platform/FocusedFieldHold.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Used only when nothing set a host: a message that can reach no window still
// reaches the terminal.
class FallbackHost final : public UiHost {
public:
    int MessageBox(const std::string& text, UINT) override
    {
        std::fprintf(stderr, "Varnetto: %s\n", text.c_str());
        // Answers IDOK for every style, MB_YESNO included, though that style has no OK button.
        return IDOK;
    }
    [[noreturn]] void ExitProcess(int code) override { std::exit(code); }
    void RunTimedSteps(unsigned, const std::function<bool()>& step) override
    {
        // With no event loop there is no timer, so the steps run one after another with no wait
        // between them.
        while (step()) {
        }
    }
    void OpenInTextEditor(const std::vector<std::string>&,
                          std::function<void(const OpenerFailure&)> notOpened) override
    {
        // A default OpenerFailure has Kind::NoOpener and no program name, reported at once as the
        // contract asks when there is no opener.
        notOpened({});
    }
    bool InitializeOle() override { return true; }
    int RunModal(CDialog& dialog) override
    {
        std::fprintf(stderr, "Varnetto: no window system for a modal dialog\n");
        // The dialog is ended with IDCANCEL before its result is read, so the caller sees a
        // cancelled dialog.
        dialog.EndDialog(IDCANCEL);
        return dialog.GetModalResult();
    }
    void EndModal(CDialog&) override {}
    std::optional<std::string> FileDialog(const FileDialogRequest&) override { return {}; }
};

FallbackHost g_fallbackHost;
UiHost* g_host = nullptr;

} // namespace

// Reads description and pattern pairs until a "||" or the end of the text. Example "Text
// (*.txt)|*.txt|All (*.*)|*.*||": the first bar is at 12 and the next at 18, giving {"Text
// (*.txt)", "*.txt"} and going on from 19. After "*.*" the position lands on the last bar, so the
// description would be empty and the loop stops. "Text|" gives a pair with empty patterns, and
// trailing text with no bar is dropped.
std::vector<FileDialogFilter> ParseFileDialogFilter(const std::string& filter)
{
    std::vector<FileDialogFilter> filters;
    size_t position = 0;
    while (position < filter.size()) {
        const size_t descriptionEnd = filter.find('|', position);
        if (descriptionEnd == std::string::npos || descriptionEnd == position)
            break; // "||" ends the list
        const size_t patternsEnd = filter.find('|', descriptionEnd + 1);
        const size_t end = patternsEnd == std::string::npos ? filter.size() : patternsEnd;
        filters.push_back({filter.substr(position, descriptionEnd - position),
                           filter.substr(descriptionEnd + 1, end - descriptionEnd - 1)});
        position = end + 1;
    }
    return filters;
}

UiHost& GetUiHost()
{
    return g_host ? *g_host : g_fallbackHost;
}

void SetUiHost(UiHost* host)
{
    g_host = host;
}

void RunStepsFromTimer(unsigned milliseconds, const std::function<bool()>& step)
{
    // Without a Qt application there is no event loop to run a timer in.
    if (!QCoreApplication::instance()) {
        while (step()) {
        }
        return;
    }
    const HoldPostedMessages hold;
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(static_cast<int>(milliseconds));
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        // Once a step returns false, the timer stops and the loop quits. The isActive test keeps
        // any later tick from calling step again.
        if (timer.isActive() && !step()) {
            timer.stop();
            loop.quit();
        }
    });
    timer.start();
    // User input is left out of the local loop, so it waits until the last step, while painting
    // and timers still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

int AfxMessageBox(const std::string& text, UINT type)
{
    CFocusedFieldHold::EndBeforeEventLoop();
    return GetUiHost().MessageBox(text, type);
}

bool AfxOleInit()
{
    return GetUiHost().InitializeOle();
}

void AfxExitProcess(int code)
{
    GetUiHost().ExitProcess(code);
    std::abort(); // no host returns from ExitProcess
}
