#include "platform/WinApp.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE(GetModuleFileName().empty()); // the test program itself
}

} // namespace
