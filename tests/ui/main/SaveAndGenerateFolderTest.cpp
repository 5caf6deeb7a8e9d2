// What Save and Generate leave in the user's folder, as the user's own tools see it.

#include "generate/GenerateProgram.h"

#include "platform/Files.h"
#include "support/ChildProcess.h"
#include "support/GoldenFiles.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

// A project's folder after the tests save the settings file and generate the shipped
// group's files there.
const Texts kProject = {".git", "Config.c", "Config.h", "board.vto", "sfr_Tavrel2Aconfig.h"};

// Runs the program with its arguments in the folder, with nothing on its standard input
// and output: its exit code, or -1 when it did not end normally.
int RunTool(const std::string& folder, const std::vector<std::string>& arguments)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        ::dup2(null, 0);
        ::dup2(null, 1);
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SaveAndGenerateFolderTest : public GenerateProgramTest {
protected:
    // The project, a git work tree (shared by its group, where asked), and a folder its
    // user may copy it into.
    void MakeProject(const std::vector<std::string>& gitOptions = {})
    {
        UseShippedGroup("Tavrel_2A.ini");
        m_out = Folder("project");
        m_copies = Folder("copies");
        std::vector<std::string> init = {"git", "init", "-q"};
        init.insert(init.end(), gitOptions.begin(), gitOptions.end());
        ASSERT_EQ(RunTool(m_out, init), 0);
    }

    std::string m_out;
    std::string m_copies;

    // The user's tools on the folder `out` (its final "/" included): git stages it whole,
    // and cp and tar copy it into `copies`. Their exit codes, in that order.
    std::vector<int> UseTheFolder(const std::string& out, const std::string& copies)
    {
        ::setenv("HOME", copies.c_str(), 1);
        ::setenv("GIT_CONFIG_NOSYSTEM", "1", 1);
        const std::string folder = out.substr(0, out.size() - 1);
        return {RunTool(out, {"git", "-c", "safe.directory=*", "add", "-A"}),
                RunTool(copies, {"cp", "-r", folder, copies + "/copy"}),
                RunTool(copies, {"tar", "-cf", copies + "/out.tar", "-C", folder, "."})};
    }

    // Save and Generate into `out` twice, as the user does, with no message shown.
    void SaveAndGenerate(CPeripheralSetupPage& setup, const std::string& out)
    {
        for (int i = 0; i < 2; ++i) {
            Save(setup, out + "board.vto");
            Generate(setup, out + "Config.c");
        }
        EXPECT_EQ(Host().m_messages, Texts{});
    }

    // A Generate into `out` killed between its renames.
    void KillAGenerate(CPeripheralSetupPage& setup, const std::string& out)
    {
        const std::string ended = RunInChild([&] {
            size_t renames = 0;
            SetFileStepHookForTest([&](FileStep step, const std::string&, const std::string&) {
                if (step == FileStep::Rename && ++renames == 2)
                    ::raise(SIGKILL);
                return 0;
            });
            Generate(setup, out + "Config.c");
        });
        EXPECT_EQ(ended, "signal " + std::to_string(SIGKILL));
    }
};

// As an ordinary user, in a firmware project's git work tree: after Saves and Generates,
// and after a Generate killed between its renames and the Generate that follows, the
// folder holds the user's files and nothing else, and git, cp and tar work on it.
TEST_F(SaveAndGenerateFolderTest, TheUsersToolsWorkOnTheFolderWritten)
{
    if (!CanActAsOrdinaryUser())
        GTEST_SKIP() << kNoOrdinaryUser;
    MakeProject();
    Run([&](CPeripheralSetupPage& setup) {
        EXPECT_EQ(RunInChild([&] {
                      ASSERT_TRUE(BecomeOrdinaryUser(m_program.m_folder.Path()));
                      SaveAndGenerate(setup, m_out);
                      EXPECT_EQ(SortedFileNames(m_out), kProject);
                      EXPECT_EQ(UseTheFolder(m_out, m_copies), (std::vector<int>{0, 0, 0}));

                      KillAGenerate(setup, m_out);
                      EXPECT_NE(SortedFileNames(m_out), kProject);
                      Generate(setup, m_out + "Config.c");
                      EXPECT_EQ(Host().m_messages, Texts{});
                      EXPECT_EQ(SortedFileNames(m_out), kProject);
                  }),
                  "exit 0");
    });
}

// In a folder of a group, written by one member: another member's tools work on it.
TEST_F(SaveAndGenerateFolderTest, AnotherMemberOfTheGroupUsesTheFolderWritten)
{
    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    MakeProject({"--shared=group"});
    OpenFolderToEveryone(m_program.m_folder.Path(), m_out, 02775);
    OpenFolderToEveryone(m_program.m_folder.Path(), m_copies, 0777);
    // "nobody" writes, with its group, which another user shares.
    constexpr uid_t kMember = 65533;
    const gid_t group = 65534;
    Run([&](CPeripheralSetupPage& setup) {
        EXPECT_EQ(RunInChild([&] {
                      ASSERT_TRUE(BecomeOrdinaryUser(m_program.m_folder.Path()));
                      ASSERT_EQ(::getegid(), group);
                      ::umask(002);
                      SaveAndGenerate(setup, m_out);
                  }),
                  "exit 0");
    });
    EXPECT_EQ(SortedFileNames(m_out), kProject);
    EXPECT_EQ(RunInChild([&] {
                  ASSERT_EQ(::setgroups(1, &group), 0);
                  ASSERT_EQ(::setgid(group), 0);
                  ASSERT_EQ(::setuid(kMember), 0);
                  EXPECT_EQ(UseTheFolder(m_out, m_copies), (std::vector<int>{0, 0, 0}));
              }),
              "exit 0");
}

// A file named as the folder's lock is neither saved nor generated, and the user is told
// why.
TEST_F(SaveAndGenerateFolderTest, AFileNamedAsTheFoldersLockIsRefusedWithTheReason)
{
    UseShippedGroup("Tavrel_2A.ini");
    const std::string out = Folder("out");
    const std::string lock = out + kFolderLockName;
    const std::string refused =
        "Unable to write \"" + lock +
        "\":\nthe name \".varnetto-lock\" is kept for the file that locks the folder while "
        "Varnetto writes there; nothing was written.";
    Run([&](CPeripheralSetupPage& setup) {
        Save(setup, lock);
        EXPECT_EQ(Host().m_messages, Texts{refused});
        Host().m_messages.clear();
        Generate(setup, lock);
        EXPECT_EQ(Host().m_messages, Texts{refused});
        EXPECT_EQ(Host().m_openedInEditor, Texts{});
    });
    EXPECT_EQ(SortedFileNames(out), Texts{});
}

} // namespace
