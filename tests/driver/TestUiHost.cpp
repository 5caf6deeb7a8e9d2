/*
 * Stands in for the installed UiHost while it lives and puts the previous host back when it ends,
 * so test hosts nest. Message boxes, file dialogs and modal runs each take the front of their own
 * queue, which the Script* calls fill in order. An empty queue gives IDOK for message boxes, and a
 * reported failure for file dialogs and modal runs. Editor openers wait until EndOpeners decides
 * whether they fail. Failures are recorded in the current TestUiHost and sent to one reporter
 * shared by the whole process, or printed to stderr when no reporter is set.
 */
#include "driver/TestUiHost.h"

#include "platform/Dialog.h"
#include "platform/DialogKeys.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace {

std::function<void(const std::string&)>& FailureReporter()
{
    // A function-local static exists before any host and outlives all of them; it stays empty
    // until SetFailureReporter installs a reporter.
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

std::string DescribeDialog(const CDialog& dialog)
{
    const DialogTemplate* dialogTemplate = dialog.GetTemplate();
    return dialogTemplate
               ? std::to_string(dialogTemplate->id) + " \"" + dialogTemplate->caption + "\""
               : std::string("without template");
}

} // namespace

// m_previous is read before SetUiHost runs, so the destructor puts back whichever host was
// current, including an outer TestUiHost.
TestUiHost::TestUiHost() : m_previous(&GetUiHost())
{
    SetUiHost(this);
}

TestUiHost::~TestUiHost()
{
    SetUiHost(m_previous);
}

int TestUiHost::MessageBox(const std::string& text, UINT type)
{
    m_messages.push_back(text);
    m_messageTypes.push_back(type);
    // After the scripted answers run out, every box answers IDOK: a script of {IDCANCEL} answers
    // the first box IDCANCEL and every later box IDOK.
    if (m_answers.empty())
        return IDOK;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void TestUiHost::ExitProcess(int code)
{
    throw CProcessExit{code};
}

void TestUiHost::RunTimedSteps(unsigned milliseconds, const std::function<bool()>& step)
{
    // The step runs with no real wait; each time the wrapped step runs, the requested milliseconds
    // are added to m_sleptMilliseconds.
    RunStepsFromTimer(0, [&] {
        m_sleptMilliseconds += milliseconds;
        return step();
    });
}

void TestUiHost::OpenInTextEditor(const std::vector<std::string>& paths,
                                  std::function<void(const OpenerFailure&)> notOpened)
{
    m_openedInEditor.insert(m_openedInEditor.end(), paths.begin(), paths.end());
    m_runningOpeners.push_back(std::move(notOpened));
}

void TestUiHost::EndOpeners()
{
    // The list is emptied before any callback runs, so an opener started from a callback lands in
    // a fresh list; with m_editorOpens true the taken openers are simply dropped.
    std::vector<std::function<void(const OpenerFailure&)>> ending =
        std::exchange(m_runningOpeners, {});
    if (m_editorOpens)
        return;
    for (const std::function<void(const OpenerFailure&)>& notOpened : ending)
        notOpened(m_openerFailure);
}

bool TestUiHost::InitializeOle()
{
    return m_oleSucceeds;
}

void TestUiHost::ScriptAnswers(std::vector<int> answers)
{
    m_answers.assign(answers.begin(), answers.end());
}

int TestUiHost::RunModal(CDialog& dialog)
{
    // A dialog without a template is recorded as 0, so m_modalRuns still has one entry per run.
    m_modalRuns.push_back(dialog.GetTemplate() ? dialog.GetTemplate()->id : 0);
    // What the message loop would do before the user acts: activate the window and
    // deliver what the dialog posted to itself.
    QCoreApplication::processEvents();
    DeliverPostedMessages();
    if (m_modalScripts.empty()) {
        ReportFailure("A modal dialog opened with no script left: " + DescribeDialog(dialog));
    } else {
        // The script is popped before it runs, so a modal dialog opened inside it takes the next
        // script.
        const std::function<void(CDialog&)> script = std::move(m_modalScripts.front());
        m_modalScripts.pop_front();
        script(dialog);
        if (dialog.IsModalRunning())
            ReportFailure("The script of modal dialog " + DescribeDialog(dialog) +
                          " did not end it");
    }
    // A missing script, or a script that left the dialog running, ends the dialog with IDCANCEL,
    // so RunModal always returns a result.
    if (dialog.IsModalRunning())
        dialog.EndDialog(IDCANCEL);
    return dialog.GetModalResult();
}

void TestUiHost::EndModal(CDialog&) {}

std::optional<std::string> TestUiHost::FileDialog(const FileDialogRequest& request)
{
    m_fileDialogRequests.push_back(request);
    if (m_fileAnswers.empty()) {
        ReportFailure("A file dialog opened with no answer left: \"" + request.title + "\"");
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(m_fileAnswers.front());
    m_fileAnswers.pop_front();
    return answer;
}

void TestUiHost::ScriptModal(std::function<void(CDialog&)> script)
{
    m_modalScripts.push_back(std::move(script));
}

void TestUiHost::ScriptModal(int result)
{
    m_modalScripts.push_back([result](CDialog& dialog) { dialog.EndDialog(result); });
}

void TestUiHost::ScriptFileDialog(std::optional<std::string> answer)
{
    m_fileAnswers.push_back(std::move(answer));
}

void TestUiHost::ReportFailure(const std::string& message)
{
    // The failure is recorded only when the current host is a TestUiHost; under any other host it
    // still reaches the reporter.
    if (auto* host = dynamic_cast<TestUiHost*>(&GetUiHost()))
        host->m_failures.push_back(message);
    if (FailureReporter())
        FailureReporter()(message);
    else
        std::fprintf(stderr, "Test failure: %s\n", message.c_str());
}

std::function<void(const std::string&)>
TestUiHost::SetFailureReporter(std::function<void(const std::string&)> reporter)
{
    return std::exchange(FailureReporter(), std::move(reporter));
}
