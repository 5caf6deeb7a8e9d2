#pragma once

#include <string>
#include <vector>

class CWnd;

// What the command line says: the first argument that is not an option. Only an
// argument beginning with "-" is an option, so "/home/x.vto" is a file.
class CCommandLineInfo {
public:
    virtual ~CCommandLineInfo() = default;
    virtual void ParseParam(const std::string& param, bool isFlag, bool isLast);

    std::string m_strFileName;
};

// The application object: one per program, registered as the current one while it
// lives. Its program path decides the program folder; tests give their own.
class CWinApp {
public:
    // An empty program path means the running executable.
    explicit CWinApp(std::string programPath = {}, std::vector<std::string> arguments = {});
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Start-up; the program ends when it returns false.
    virtual bool InitInstance() { return false; }

    // Runs start-up and returns the process exit code; memory running out on the way
    // ends the process through ExitOnOutOfMemory.
    int Run();

    void ParseCommandLine(CCommandLineInfo& info) const;

    const std::string& GetProgramPath() const { return m_strProgramPath; }

    CWnd* m_pMainWnd = nullptr;
    int m_nExitCode = 0;

protected:
    std::string m_strProgramPath;
    std::vector<std::string> m_arguments; // without the program name
};

// The application object that lives now, or null.
CWinApp* AfxGetApp();

// The full path of the program's file: the current application's, else the running
// executable's.
std::string GetModuleFileName();

// What the program sets for itself at start-up, once the Qt application exists: numbers
// read and written the C way, and SIGXFSZ ignored, so that a write beyond the file-size
// limit fails like any other failed write instead of ending the program.
void ConfigureProcess();

// What the program shows when memory runs out.
inline constexpr const char* kOutOfMemoryMessage =
    "Not enough memory.\n\nApplication will now exit!";
// Shows kOutOfMemoryMessage, on the standard error as well should the message box itself
// find no memory, and ends the process with exit code 1: never an abort without a word.
[[noreturn]] void ExitOnOutOfMemory();
