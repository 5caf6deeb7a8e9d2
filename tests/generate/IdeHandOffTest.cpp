/*
 * Tests the hand-off of generated files to an IDE workspace through RunIdeHandOff, using a
 * scripted server double that is registered under the server class id so that
 * CreateAutomationInterface finds it. Each test scripts the modal dialogs and file dialogs on the
 * TestUiHost, runs the hand-off, and then checks the outcome, the added paths, the messages shown,
 * which modal dialogs ran, and the ordered log. Both the server double and the file writers append
 * to that one log, so its order fixes the call sequence: the two workspace queries, then for each
 * file a write followed by its add, then one finish call. The last two tests build a setup page to
 * check its warning bitmap and that it picks up a registered server.
 */
#include "generate/IdeHandOff.h"

#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "generate/IdeProjectDlg.h"
#include "generate/KestroTargetServer.h"
#include "generate/NoWorkspaceDlg.h"
#include "platform/Static.h"
#include "support/TestProgramFolder.h"
#include "ui/Resources.h"
#include "ui/main/PeripheralSetupPage.h"
#include "ui/main/Screenshots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Compared with the host's message list character for character, so any change to the text shown
// must be made here too.
constexpr const char* kNoWorkspaceMessage =
    "Varnetto was not able to detect any open workspace. \n\nPlease ensure that the following "
    "settings have been made: \n\n1. In the Kestro directory, the batch file REGISTERSERVER.bat "
    "has been executed previously\n\n2. OskelKestroTargetServer.dll has been registered within "
    "Kestro\n\n3. An active Kestro workspace is now open\n\n";
// Expected only when launching the IDE returns a failure code after the user chose to start it.
constexpr const char* kLaunchFailedMessage = "Unable to Invoke Kestro.\n\nPlease refer to user "
                                             "manual \non setting up of KestroTargetServer.";
// Shown each time OK is pressed in the project dialog with a path it rejects; the path test
// expects it once for each of four rejected entries.
constexpr const char* kNoAbsolutePathMessage =
    "Could not find the absolute path for the detected project!\n\nPlease enter the desired "
    "location manually.";

// Control ids in the project dialog that TestDriver reads or drives: the project name, the file
// list text, the editable path box and the browse button.
constexpr int kProjectName = 1221;
constexpr int kFileList = 1527;
constexpr int kPathBox = 1222;
constexpr int kBrowse = 1526;

// The IDE's server as the tests script it: each operation answers with the next of its
// scripted results (S_OK when none is left), and every call goes into the log.
class CServerDouble : public IKestroTargetServer {
public:
    // The log is held by reference, so the fixture's m_log must outlive the double; the fixture
    // declares m_log before m_server, and members are destroyed in reverse order.
    explicit CServerDouble(Texts& log) : m_log(log) {}

    // The out-parameter is written only on success, so a scripted failure leaves the caller's
    // string as it was.
    HRESULT IdeGetWorkspacePaths(std::string& paths) override
    {
        const HRESULT hr = Next("IdeGetWorkspacePaths");
        if (SUCCEEDED(hr))
            paths = m_paths;
        return hr;
    }
    HRESULT IdeGetActiveProject(std::string& project) override
    {
        const HRESULT hr = Next("IdeGetActiveProject");
        if (SUCCEEDED(hr))
            project = m_project;
        return hr;
    }
    HRESULT IdeLaunch() override { return Next("IdeLaunch"); }
    // Logged with its argument, e.g. "IdeAddFileToProject /ws/Blinky/Config.c", so the tests can
    // tell which file each add or remove was for.
    HRESULT IdeAddFileToProject(const std::string& path) override
    {
        return Next("IdeAddFileToProject", path);
    }
    HRESULT IdeRemoveFileFromProject(const std::string& path) override
    {
        return Next("IdeRemoveFileFromProject", path);
    }
    HRESULT IdeFinishInsertion() override { return Next("IdeFinishInsertion"); }

    // With these answers the tests expect the default target "/ws/Blinky/Config.c" and the project
    // name "Blinky" in the dialog.
    std::string m_paths = "/ws/Blinky/Blinky.kws,/ws/Shared/Shared.kws";
    std::string m_project = "Blinky";
    // One queue of results per operation name. A test scripts only the calls it cares about, e.g.
    // {S_FALSE} for IdeGetActiveProject, and once a queue is drained every later call returns
    // S_OK.
    std::map<std::string, std::deque<HRESULT>> m_results;

private:
    // The call is logged before its result is chosen, so a failing call still appears in the log.
    // operator[] creates an empty queue for an unscripted operation, which gives S_OK.
    HRESULT Next(const std::string& operation, const std::string& argument = {})
    {
        m_log.push_back(argument.empty() ? operation : operation + " " + argument);
        std::deque<HRESULT>& results = m_results[operation];
        if (results.empty())
            return S_OK;
        const HRESULT hr = results.front();
        results.pop_front();
        return hr;
    }

    Texts& m_log;
};

// The file names the Generate command gives for a C file name.
Texts FileNames(const std::string& cFile, bool thirdFamily)
{
    // The header name swaps the last character for "h" ("Config.c" gives "Config.h") and assumes a
    // non-empty name. For example "Main.c" with false gives {Main.c, Main.h, sfr_Blinkyconfig.h},
    // and with true gives {Main.c, Main.h, iodefine.h, intprg.c}.
    Texts names = {cFile, cFile.substr(0, cFile.size() - 1) + "h",
                   thirdFamily ? "iodefine.h" : "sfr_Blinkyconfig.h"};
    if (thirdFamily)
        names.push_back("intprg.c");
    return names;
}

// The exact text the file list control must show, with the numbered list of files appended after
// the blank line.
std::string FileListText(const std::string& files)
{
    return "The following files will be inserted into the Kestro workspace.\nIf the files "
           "already exist, they will be overwritten.\n\n" +
           files;
}

class IdeHandOffTest : public ::testing::Test {
protected:
    // The factory returning m_server is registered before m_ide is created, so
    // CreateAutomationInterface hands out the double; this relies on members being initialised in
    // declaration order: m_server, m_registration, then m_ide.
    IdeHandOffTest()
        : m_server(std::make_shared<CServerDouble>(m_log)),
          m_registration(kKestroTargetServerClassId, [this] { return m_server; }),
          m_ide(CreateAutomationInterface<IKestroTargetServer>(kKestroTargetServerClassId))
    {
    }

    // Writers of the files named for the target's C file, each logging what it writes;
    // the writers of the names in `failing` fail.
    IdeFileWriters Writers(std::set<std::string> failing = {})
    {
        // `failing` is captured by value because the returned function outlives this call. Each
        // writer logs only when it is invoked, not when it is built, so the log shows the order in
        // which the hand-off actually writes.
        return [this, failing](const IdeTarget& target) {
            std::vector<IdeFileWriter> writers;
            for (const std::string& name : FileNames(target.fileName, m_thirdFamily)) {
                const std::string path = target.Dir() + name;
                // A name in `failing` yields a GeneratedFile marked not written; the tests expect
                // no add or remove for such a file.
                const bool written = !failing.count(name);
                writers.push_back([this, path, written] {
                    m_log.push_back((written ? "write " : "cannot write ") + path);
                    return GeneratedFile{path, written};
                });
            }
            return writers;
        };
    }

    // Both the name function and the writers read m_thirdFamily when they are called, so a test
    // must set it before calling Run.
    IdeHandOffResult Run(std::set<std::string> failing = {})
    {
        return RunIdeHandOff(
            m_ide.get(), m_noWorkspace, m_project,
            [this](const std::string& cFile) { return FileNames(cFile, m_thirdFamily); },
            Writers(failing));
    }

    // Dialog 272 confirmed as it opens, after checking what it shows.
    void ConfirmProject(const std::string& files, const std::string& path)
    {
        // The checks run while the dialog is open, before OK closes it; the path box must hold the
        // focus so the user can edit the target at once.
        m_host.ScriptModal([files, path](CDialog& dialog) {
            EXPECT_EQ(TestDriver::ReadControl(dialog, kProjectName).text, "Blinky");
            EXPECT_EQ(TestDriver::ReadControl(dialog, kFileList).text, FileListText(files));
            EXPECT_EQ(TestDriver::ReadControl(dialog, kPathBox).text, path);
            EXPECT_EQ(TestDriver::FocusedControlId(), kPathBox);
            TestDriver::Click(dialog, IDOK);
        });
    }

    TestUiHost m_host;
    Texts m_log;
    std::shared_ptr<CServerDouble> m_server;
    CAutomationServerRegistration m_registration;
    std::shared_ptr<IKestroTargetServer> m_ide;
    CNoWorkspaceDlg m_noWorkspace;
    CIdeProjectDlg m_project;
    bool m_thirdFamily = false;
};

// A null server pointer makes the hand-off stop before any server call or dialog, leaving only the
// message.
TEST_F(IdeHandOffTest, WithoutAServerOnlyTheMessageShows)
{
    m_ide.reset();
    const IdeHandOffResult result = Run();
    EXPECT_EQ(result.outcome, IdeHandOffOutcome::NoWorkspace);
    EXPECT_EQ(result.added, Texts{});
    EXPECT_EQ(m_host.m_messages, Texts{kNoWorkspaceMessage});
    EXPECT_EQ(m_host.m_modalRuns, std::vector<int>{});
    EXPECT_EQ(m_log, Texts{});
}

// A failing query ends the command at once: the log holds nothing after the call that failed, and
// no dialog opens.
TEST_F(IdeHandOffTest, AWorkspaceTheServerCannotTellStopsTheCommand)
{
    struct Case {
        const char* failing;
        Texts calls;
    };
    const std::vector<Case> cases = {
        {"IdeGetWorkspacePaths", {"IdeGetWorkspacePaths"}},
        {"IdeGetActiveProject", {"IdeGetWorkspacePaths", "IdeGetActiveProject"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.failing);
        // The fixture lives across cases, so the log and messages are cleared each time; the
        // scripted E_FAIL is consumed by its call, so the second case's workspace query gets S_OK
        // again.
        m_log.clear();
        m_host.m_messages.clear();
        m_server->m_results[test.failing] = {E_FAIL};
        EXPECT_EQ(Run().outcome, IdeHandOffOutcome::NoWorkspace);
        EXPECT_EQ(m_log, test.calls);
        EXPECT_EQ(m_host.m_messages, Texts{kNoWorkspaceMessage});
    }
    EXPECT_EQ(m_host.m_modalRuns, std::vector<int>{});
}

// S_FALSE from the active-project query counts as no open workspace: dialog 271 opens with Cancel
// focused. OK launches the IDE, and Cancel ends as IdeNotReady without a launch call.
TEST_F(IdeHandOffTest, NoOpenWorkspaceOffersToStartTheIde)
{
    struct Case {
        const char* name;
        int button;
        HRESULT launch;
        IdeHandOffOutcome outcome;
        Texts calls;
        Texts messages;
    };
    const Texts queries = {"IdeGetWorkspacePaths", "IdeGetActiveProject"};
    const Texts launched = {"IdeGetWorkspacePaths", "IdeGetActiveProject", "IdeLaunch"};
    const std::vector<Case> cases = {
        {"invoke", IDOK, S_OK, IdeHandOffOutcome::IdeLaunched, launched, {}},
        {"invoke fails",
         IDOK,
         E_FAIL,
         IdeHandOffOutcome::LaunchFailed,
         launched,
         {kLaunchFailedMessage}},
        {"cancel", IDCANCEL, S_OK, IdeHandOffOutcome::IdeNotReady, queries, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        m_log.clear();
        m_host.m_messages.clear();
        m_host.m_modalRuns.clear();
        m_server->m_results["IdeGetActiveProject"] = {S_FALSE};
        m_server->m_results["IdeLaunch"] = {test.launch};
        m_host.ScriptModal([&test](CDialog& dialog) {
            EXPECT_EQ(TestDriver::FocusedControlId(), IDCANCEL);
            TestDriver::Click(dialog, test.button);
        });
        EXPECT_EQ(Run().outcome, test.outcome);
        EXPECT_EQ(m_log, test.calls);
        EXPECT_EQ(m_host.m_messages, test.messages);
        EXPECT_EQ(m_host.m_modalRuns, std::vector<int>{271});
    }
    EXPECT_EQ(m_noWorkspace.m_bInvoke, 1);
}

TEST_F(IdeHandOffTest, EachWrittenFileIsAddedAndAFailedAddIsRetriedOnce)
{
    // The header's add fails, then works after the remove; the register header's add
    // fails twice and is skipped.
    m_server->m_results["IdeAddFileToProject"] = {S_OK, E_FAIL, S_OK, E_FAIL, E_FAIL};
    ConfirmProject("1. Config.c,\n2. Config.h,\n3. sfr_Blinkyconfig.h\n", "/ws/Blinky/Config.c");

    // Trace of the five scripted adds: Config.c S_OK; Config.h E_FAIL, remove, S_OK;
    // sfr_Blinkyconfig.h E_FAIL, remove, E_FAIL. The last file is left out of `added`, yet the
    // outcome is still Inserted and no message shows.
    const IdeHandOffResult result = Run();
    EXPECT_EQ(result.outcome, IdeHandOffOutcome::Inserted);
    EXPECT_EQ(result.added, (Texts{"/ws/Blinky/Config.c", "/ws/Blinky/Config.h"}));
    EXPECT_EQ(m_log, (Texts{
                         "IdeGetWorkspacePaths",
                         "IdeGetActiveProject",
                         "write /ws/Blinky/Config.c",
                         "IdeAddFileToProject /ws/Blinky/Config.c",
                         "write /ws/Blinky/Config.h",
                         "IdeAddFileToProject /ws/Blinky/Config.h",
                         "IdeRemoveFileFromProject /ws/Blinky/Config.h",
                         "IdeAddFileToProject /ws/Blinky/Config.h",
                         "write /ws/Blinky/sfr_Blinkyconfig.h",
                         "IdeAddFileToProject /ws/Blinky/sfr_Blinkyconfig.h",
                         "IdeRemoveFileFromProject /ws/Blinky/sfr_Blinkyconfig.h",
                         "IdeAddFileToProject /ws/Blinky/sfr_Blinkyconfig.h",
                         "IdeFinishInsertion",
                     }));
    EXPECT_EQ(m_host.m_messages, Texts{});
    EXPECT_EQ(m_host.m_modalRuns, std::vector<int>{272});
}

TEST_F(IdeHandOffTest, AFileThatWasNotWrittenIsNotAdded)
{
    ConfirmProject("1. Config.c,\n2. Config.h,\n3. sfr_Blinkyconfig.h\n", "/ws/Blinky/Config.c");
    // A failed write skips that file's add and remove but not the files after it, and the finish
    // call still follows.
    const IdeHandOffResult result = Run({"Config.h"});
    EXPECT_EQ(result.added, (Texts{"/ws/Blinky/Config.c", "/ws/Blinky/sfr_Blinkyconfig.h"}));
    EXPECT_EQ(m_log, (Texts{
                         "IdeGetWorkspacePaths",
                         "IdeGetActiveProject",
                         "write /ws/Blinky/Config.c",
                         "IdeAddFileToProject /ws/Blinky/Config.c",
                         "cannot write /ws/Blinky/Config.h",
                         "write /ws/Blinky/sfr_Blinkyconfig.h",
                         "IdeAddFileToProject /ws/Blinky/sfr_Blinkyconfig.h",
                         "IdeFinishInsertion",
                     }));
}

TEST_F(IdeHandOffTest, TheThirdFamilyInsertsFourFiles)
{
    m_thirdFamily = true;
    ConfirmProject("1. Config.c,\n2. Config.h,\n3. iodefine.h\n4. intprg.c\n",
                   "/ws/Blinky/Config.c");
    const IdeHandOffResult result = Run();
    EXPECT_EQ(result.added, (Texts{"/ws/Blinky/Config.c", "/ws/Blinky/Config.h",
                                   "/ws/Blinky/iodefine.h", "/ws/Blinky/intprg.c"}));
    EXPECT_EQ(m_log.back(), "IdeFinishInsertion");
    // Two queries, then a write and an add for each of four files, then the finish: 2 + 4*2 + 1 =
    // 11 entries, which also shows that no add was retried.
    EXPECT_EQ(m_log.size(), 2u + 4u * 2u + 1u);
}

TEST_F(IdeHandOffTest, CancellingTheProjectDialogWritesNothing)
{
    // Cancelling the project dialog happens before any writer runs, so only the two queries are
    // logged.
    m_host.ScriptModal(IDCANCEL);
    EXPECT_EQ(Run().outcome, IdeHandOffOutcome::Cancelled);
    EXPECT_EQ(m_log, (Texts{"IdeGetWorkspacePaths", "IdeGetActiveProject"}));
}

TEST_F(IdeHandOffTest, TheProjectDialogNeedsAnAbsolutePathAndKeepsTheChosenName)
{
    m_host.ScriptModal([this](CDialog& dialog) {
        // A bare name, a relative path, a folder ending in a slash and an empty box each leave the
        // dialog open; ReadControl without an id reads the dialog itself.
        for (const char* typed : {"Main.c", "ws/Blinky/Main.c", "/ws/Blinky/", ""}) {
            TestDriver::TypeText(dialog, kPathBox, typed);
            TestDriver::Click(dialog, IDOK);
            EXPECT_TRUE(TestDriver::ReadControl(dialog).visible) << typed;
        }
        EXPECT_EQ(m_host.m_messages, Texts(4, kNoAbsolutePathMessage));
        TestDriver::TypeText(dialog, kPathBox, "/ws/Blinky/src/Main.c");
        TestDriver::Click(dialog, IDOK);
    });
    // The files go into the folder of the accepted path, here the nested src folder.
    EXPECT_EQ(Run().added, (Texts{"/ws/Blinky/src/Main.c", "/ws/Blinky/src/Main.h",
                                  "/ws/Blinky/src/sfr_Blinkyconfig.h"}));

    // The next hand-off offers the name chosen last in the workspace's folder.
    ConfirmProject("1. Main.c,\n2. Main.h,\n3. sfr_Blinkyconfig.h\n", "/ws/Blinky/Main.c");
    EXPECT_EQ(Run().added.front(), "/ws/Blinky/Main.c");
}

TEST_F(IdeHandOffTest, BrowsingChoosesTheTargetPath)
{
    // File dialog answers are consumed in order: the first Browse gets no choice and leaves the
    // path box unchanged, the second picks Board.c, which becomes both the box's only list item
    // and its text.
    m_host.ScriptFileDialog(std::nullopt);
    m_host.ScriptFileDialog("/ws/Other/Board.c");
    m_host.ScriptModal([](CDialog& dialog) {
        TestDriver::Click(dialog, kBrowse);
        EXPECT_EQ(TestDriver::ReadControl(dialog, kPathBox).text, "/ws/Blinky/Config.c");
        TestDriver::Click(dialog, kBrowse);
        EXPECT_EQ(TestDriver::ReadControl(dialog, kPathBox).items, Texts{"/ws/Other/Board.c"});
        EXPECT_EQ(TestDriver::ReadControl(dialog, kPathBox).text, "/ws/Other/Board.c");
        TestDriver::Click(dialog, IDOK);
    });
    EXPECT_EQ(Run().added.front(), "/ws/Other/Board.c");

    // Both Browse clicks must send the same request: a save dialog with an overwrite prompt, the C
    // filter listed first, starting in the workspace folder with the default file name.
    FileDialogRequest request;
    request.open = false;
    request.filters = {{"C Source Files (*.c)", "*.c"}, {"All Files (*.*)", "*.*"}};
    request.defaultExtension = "c";
    request.initialFolder = "/ws/Blinky";
    request.initialFile = "Config.c";
    request.overwritePrompt = true;
    EXPECT_EQ(m_host.m_fileDialogRequests, (std::vector<FileDialogRequest>{request, request}));
}

TEST_F(IdeHandOffTest, ScreenshotsOfBothDialogs)
{
    const std::string folder = std::string(VARNETTO_BINARY_DIR) + "/screenshots/generate";
    std::filesystem::create_directories(folder);
    const auto shoot = [](const std::string& path) {
        return [path](CDialog& dialog) {
            EXPECT_TRUE(TestDriver::SaveScreenshot(dialog, path));
            TestDriver::Click(dialog, IDCANCEL);
        };
    };
    // S_FALSE makes the first run open the no-workspace dialog; the queue is then empty, so the
    // second run gets S_OK and reaches the project dialog. Each scripted modal saves its picture
    // and cancels.
    m_server->m_results["IdeGetActiveProject"] = {S_FALSE};
    m_host.ScriptModal(shoot(folder + "/NoWorkspace.png"));
    Run();
    m_thirdFamily = true;
    m_host.ScriptModal(shoot(folder + "/IdeProject.png"));
    Run();
    // More than eight distinct colours, so an empty or flat image fails.
    for (const char* name : {"/NoWorkspace.png", "/IdeProject.png"})
        EXPECT_GT(ScreenshotColourCount(folder + name), 8u) << name;
}

TEST(IdeServerTest, TheSetupPagesNoWorkspaceDialogShowsTheWarningSign)
{
    TestProgramFolder program;
    program.MakeApp();
    CPeripheralSetupPage setup;
    QImage sign;
    program.m_host.ScriptModal([&sign](CDialog& dialog) {
        // The bitmap is taken while the dialog is still open; control 1345 is cast to CStatic as
        // it stands.
        sign = static_cast<CStatic*>(dialog.GetDlgItem(1345))->GetBitmap();
        TestDriver::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(setup.m_noWorkspaceDlg.DoModal(), IDCANCEL);
    ASSERT_EQ(sign.size(), QSize(32, 32));
    const QImage expected = LoadDialogBitmap(kWarningSignBitmap);
    // Both images are converted to one pixel format first, so a difference in format alone does
    // not make them unequal.
    EXPECT_TRUE(sign.convertToFormat(QImage::Format_ARGB32) ==
                expected.convertToFormat(QImage::Format_ARGB32));
    // The corner pixel must match the active window colour of the application palette, so the
    // bitmap's background blends with the dialog face.
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Window);
    EXPECT_EQ(sign.pixelColor(0, 0), face);
}

TEST(IdeServerTest, TheSetupPageTakesTheServerFromTheRegistry)
{
    TestProgramFolder program;
    program.MakeApp();
    {
        // As on Linux: no server, so choosing the IDE gives the no-workspace message.
        CPeripheralSetupPage setup;
        // With nothing registered the page gets no server, and the hand-off ends as NoWorkspace
        // even with empty name and writer functions, because it stops before it uses them.
        EXPECT_EQ(setup.m_pIde, nullptr);
        EXPECT_EQ(
            RunIdeHandOff(setup.m_pIde.get(), setup.m_noWorkspaceDlg, setup.m_ideProjectDlg, {}, {})
                .outcome,
            IdeHandOffOutcome::NoWorkspace);
        EXPECT_EQ(program.m_host.m_messages, Texts{kNoWorkspaceMessage});
    }
    Texts log;
    const auto server = std::make_shared<CServerDouble>(log);
    // A page built while this registration exists must hold the very pointer the factory returns.
    CAutomationServerRegistration registration(kKestroTargetServerClassId,
                                               [server] { return server; });
    CPeripheralSetupPage setup;
    EXPECT_EQ(setup.m_pIde, server);
}

} // namespace
