#include "platform/QtUiHost.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Puts a stand-in for the desktop's opener first on PATH (or no opener at all) for the
// test's lifetime.
class OpenerOnPath {
public:
    explicit OpenerOnPath(const TempFolder& folder) : m_folder(folder)
    {
        const char* path = std::getenv("PATH");
        m_oldPath = path ? path : "";
        setenv("PATH", (folder.Path() + "/bin").c_str(), 1);
    }
    ~OpenerOnPath() { setenv("PATH", m_oldPath.c_str(), 1); }

    // An opener that notes its arguments, one a line, and ends as the script says.
    void Install(const std::string& ending)
    {
        const std::string script = m_folder.Write(
            "bin/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> \"" +
                                m_folder.Path() + "/args\"\n" + ending + "\n");
        chmod(script.c_str(), 0755);
    }

private:
    const TempFolder& m_folder;
    std::string m_oldPath;
};

TEST(QtUiHostTest, TheOpenersExitCodeTellsWhetherTheFileWasOpened)
{
    struct Case {
        const char* what;
        const char* ending; // nullptr: no opener on PATH
        bool opened;
    };
    const std::vector<Case> cases = {
        {"the opener found a program", "exit 0", true},
        {"no program for the file", "exit 4", false},
        {"no opener at all", nullptr, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        OpenerOnPath opener(folder);
        if (test.ending)
            opener.Install(test.ending);
        const std::string file = folder.Write("out dir/Config.c", "int x;\n");
        QtUiHost host;
        EXPECT_EQ(host.OpenInTextEditor(file), test.opened);
        // The path goes as one argument, never through a shell.
        if (test.ending) {
            EXPECT_EQ(folder.Read("args"), file + "\n");
        }
    }
}

} // namespace
