/*
 * Tests the application object. ParseCommandLine takes the first argument that does not start with
 * a dash as the file. AfxGetApp returns the one live CWinApp and nullptr outside its lifetime. Run
 * turns a std::bad_alloc thrown during start-up into a message box and a CProcessExit carrying
 * code 1.
 */
#include "platform/WinApp.h"

#include "driver/TestUiHost.h"

#include <gtest/gtest.h>

#include <new>

namespace {

TEST(CommandLineTest, FirstArgumentThatIsNoOption)
{
    const struct {
        std::vector<std::string> arguments;
        const char* file;
    } cases[] = {
        {{}, ""},
        {{"/home/x.vto"}, "/home/x.vto"},
        {{"-style", "fusion", "b.vto"}, "fusion"},
        {{"-x", "a.vto", "b.vto"}, "a.vto"},
        {{"--flag"}, ""},
        {{"my settings.vto"}, "my settings.vto"},
    };
    // An option's value also counts as the file: in "-style fusion b.vto" the first argument
    // without a dash is "fusion".
    for (const auto& c : cases) {
        CWinApp app("/opt/varnetto/Varnetto", c.arguments);
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_strFileName, c.file);
    }
}

TEST(WinAppTest, CurrentApplicationAndProgramPath)
{
    EXPECT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp app("/opt/varnetto/Varnetto");
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(GetModuleFileName(), "/opt/varnetto/Varnetto");
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    // With no application alive, GetModuleFileName still reports the running program's path.
    EXPECT_FALSE(GetModuleFileName().empty()); // the test program itself
}

// Memory running out anywhere in start-up, the main window's run included, ends the
// program with a message and exit code 1, not with an abort.
TEST(WinAppTest, MemoryRunningOutEndsTheProgramWithAMessage)
{
    class StartUp : public CWinApp {
    public:
        bool InitInstance() override { throw std::bad_alloc(); }
    };
    TestUiHost host;
    StartUp app;
    // Stays -1 if Run returns without throwing, so the check also fails when no exit is raised.
    int code = -1;
    try {
        app.Run();
    } catch (const CProcessExit& exit) {
        code = exit.code;
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(host.m_messages,
              std::vector<std::string>{"Not enough memory.\n\nApplication will now exit!"});
}

} // namespace
