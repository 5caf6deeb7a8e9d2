#pragma once

#include "app/VarnettoApp.h"
#include "driver/TestUiHost.h"
#include "support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

// A program folder of the test's own: the program INI, "IO Files" and an
// application object whose program lives there, with the test host installed.
class TestProgramFolder {
public:
    TestProgramFolder();

    // Writes "Varnetto.ini" in the program folder.
    void WriteIni(const std::string& text) const;
    // Writes a file into "IO Files"; returns its full path.
    std::string WriteDatabaseFile(const std::string& name, const std::string& bytes) const;
    // Lists the files in the INI with the sums they have now.
    void ListFiles(const std::vector<std::string>& names) const;
    // Writes the shipped sample database as the program ships it: its INI and every group
    // file.
    void WriteShippedDatabase() const;

    // A new application object with the program's main window (the previous one is
    // dropped).
    CVarnettoApp& MakeApp(std::vector<std::string> arguments = {});

    // Runs the call and returns the exit code it ended the process with, or -1
    // when it returned.
    template <typename Call> static int ExitCodeOf(Call&& call)
    {
        try {
            call();
        } catch (const CProcessExit& exit) {
            return exit.code;
        }
        return -1;
    }

    TempFolder m_folder;
    TestUiHost m_host;
    std::unique_ptr<CVarnettoApp> m_app;
};

// A group file with the database section, the given configurations (name, page
// type, definition lines) and nothing else.
struct TestConfiguration {
    std::string name;
    std::string type;
    std::string block; // lines of the definition section, each ended by "\n"
};
std::string MakeGroupFile(const std::string& group, const std::vector<TestConfiguration>& configs,
                          const std::string& extraDatabaseLines = {});
