/*
 * Keeps the living application object in a process-wide pointer, which AfxGetApp and
 * GetModuleFileName read. GetModuleFileName falls back to the running executable's path when no
 * application lives. ParseCommandLine splits the stored arguments into options and plain
 * parameters. Run performs start-up and turns memory running out into a message and exit code 1.
 */
#include "platform/WinApp.h"

#include "platform/Files.h"
#include "platform/UiHost.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <new>

namespace {
CWinApp* g_currentApp = nullptr;
}

void CCommandLineInfo::ParseParam(const std::string& param, bool isFlag, bool)
{
    // Only the first plain argument is kept. For "a.vto b.vto" the file name stays "a.vto".
    if (!isFlag && m_strFileName.empty())
        m_strFileName = param;
}

CWinApp::CWinApp(std::string programPath, std::vector<std::string> arguments)
    : m_strProgramPath(programPath.empty() ? CurrentExecutablePath() : std::move(programPath)),
      m_arguments(std::move(arguments))
{
    g_currentApp = this;
}

CWinApp::~CWinApp()
{
    // Cleared only while this object is still the registered one, so destroying an older
    // application leaves a newer one registered.
    if (g_currentApp == this)
        g_currentApp = nullptr;
}

int CWinApp::Run()
{
    try {
        InitInstance();
    } catch (const std::bad_alloc&) {
        ExitOnOutOfMemory();
    }
    return m_nExitCode;
}

void ExitOnOutOfMemory()
{
    std::fputs("Varnetto: not enough memory\n", stderr);
    try {
        AfxMessageBox(kOutOfMemoryMessage);
    } catch (const std::bad_alloc&) {
    }
    AfxExitProcess(1);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    for (size_t i = 0; i < m_arguments.size(); ++i) {
        const std::string& arg = m_arguments[i];
        // An option goes on without its dash ("-x" becomes "x" with isFlag true). An empty
        // argument is a plain parameter, not an option.
        const bool isFlag = !arg.empty() && arg[0] == '-';
        info.ParseParam(isFlag ? arg.substr(1) : arg, isFlag, i + 1 == m_arguments.size());
    }
}

CWinApp* AfxGetApp()
{
    return g_currentApp;
}

std::string GetModuleFileName()
{
    if (const CWinApp* app = AfxGetApp())
        return app->GetProgramPath();
    return CurrentExecutablePath();
}

void ConfigureProcess()
{
    // Qt takes the user's locale; numbers are read and written the C way everywhere.
    std::setlocale(LC_NUMERIC, "C");
    std::signal(SIGXFSZ, SIG_IGN);
}
