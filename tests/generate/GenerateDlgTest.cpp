/*
 * Drives the Generate dialog through scripted sessions and checks three things: what its controls
 * show, what it leaves in its public fields, and what it writes to Generate.ini in the test
 * program's folder. The fixture builds a temporary program folder and points the XDG config home
 * into it, so the documents folder lies inside that folder too. Run then makes a fresh
 * CGenerateDlg over a CPeripheralSetupPage, queues the script on the host and runs the dialog
 * modally. The script runs while the dialog is up, and file-dialog answers must be queued before
 * Run. After DoModal returns, the dialog object stays alive for the checks.
 */
#include "generate/GenerateDlg.h"

#include "driver/TestDriver.h"
#include "platform/ComboBox.h"
#include "support/ChildProcess.h"
#include "support/TestProgramFolder.h"
#include "ui/main/PeripheralSetupPage.h"
#include "ui/main/Screenshots.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Control ids the scripts read and drive: the two radio buttons choosing the target, the list of
// remembered config paths, and the Browse button.
constexpr int kFolderRadio = 1390;
constexpr int kIdeRadio = 1391;
constexpr int kPathList = 1222;
constexpr int kBrowse = 1526;
// The refusal of a path typed or browsed to, which names it.
std::string CannotSave(const std::string& path)
{
    // The path appears exactly as typed or browsed, so a name with a line break shows that break
    // inside the quotes, and the tests compare the whole text.
    return "Cannot save file into the specified folder!\n\"" + path + "\"";
}

// The documents folder comes from the desktop's user folders, which the test sets.
class ScopedEnvironment {
public:
    // The old value is taken before overwriting, so that the destructor can tell a variable that
    // was unset from one that was set.
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    // Restores the earlier value, or removes the variable when it had none, so later tests see the
    // environment as it was.
    ~ScopedEnvironment()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the fixture passes a string
    // literal.
    const char* m_name;
    std::optional<std::string> m_old;
};

// Members are built in declaration order: m_program comes first so its folder path exists for
// m_documents and m_config. On teardown m_dialog goes before m_setup, and m_config restores the
// environment before the folder is released.
class GenerateDlgTest : public ::testing::Test {
protected:
    GenerateDlgTest()
        : m_documents(m_program.m_folder.Path() + "/home/Documents"),
          m_config("XDG_CONFIG_HOME", m_program.m_folder.Path() + "/home/config")
    {
        // The user-dirs file under the XDG config home set by m_config makes the dialog's default
        // folder m_documents, so first use offers <temp>/home/Documents/Config.c.
        m_program.m_folder.Write("home/config/user-dirs.dirs",
                                 "XDG_DOCUMENTS_DIR=\"" + m_documents + "\"\n");
        // The documents folder must exist, since stored paths whose folder is missing are not
        // shown.
        std::filesystem::create_directories(m_documents);
        m_program.MakeApp();
        m_setup = std::make_unique<CPeripheralSetupPage>();
    }

    // A path in a folder of the test that exists.
    std::string Folder(const std::string& name)
    {
        // create_directories does nothing for an existing folder, so Folder("d") called twice
        // returns the same path both times.
        const std::string folder = m_program.m_folder.Path() + "/" + name;
        std::filesystem::create_directories(folder);
        return folder;
    }

    void WriteGenerateIni(const std::string& text)
    {
        // Generate.ini lives in the program folder, where the dialog both reads and writes it.
        m_program.m_folder.Write("Generate.ini", text);
    }
    std::string GenerateIni() { return m_program.m_folder.Read("Generate.ini"); }

    // Runs a new Generate dialog with the script; the dialog object stays for the checks.
    int Run(const std::function<void(CDialog&)>& script, int preset = 0)
    {
        // Each call makes a new dialog, so an earlier Run in the same test reaches this one only
        // through Generate.ini.
        m_dialog = std::make_unique<CGenerateDlg>(m_setup.get());
        // The caller's preset goes in before DoModal. A stored choice of 1 in Generate.ini
        // overrides it, and a stored 0 leaves it as it is.
        m_dialog->m_bInsertIntoIde = preset;
        // The script is queued before DoModal, which blocks until the script has closed the
        // dialog.
        Host().ScriptModal(script);
        return m_dialog->DoModal();
    }

    // The texts of the path list's entries in their shown order, first entry first.
    static Texts Paths(CDialog& dialog) { return TestDriver::ReadControl(dialog, kPathList).items; }

    TestUiHost& Host() { return m_program.m_host; }

    TestProgramFolder m_program;
    std::string m_documents;
    ScopedEnvironment m_config;
    std::unique_ptr<CPeripheralSetupPage> m_setup;
    std::unique_ptr<CGenerateDlg> m_dialog;
};

TEST_F(GenerateDlgTest, FirstUseOffersConfigCInTheDocumentsFolder)
{
    // No Generate.ini exists yet, so the only entry is Config.c in the documents folder named by
    // user-dirs.dirs.
    const std::string path = m_documents + "/Config.c";
    EXPECT_EQ(Run([&](CDialog& dialog) {
                  EXPECT_EQ(Paths(dialog), Texts{path});
                  EXPECT_EQ(TestDriver::ReadControl(dialog, kPathList).selection, 0);
                  EXPECT_EQ(TestDriver::ReadControl(dialog, kFolderRadio).check, BST_CHECKED);
                  EXPECT_EQ(TestDriver::ReadControl(dialog, kIdeRadio).check, BST_UNCHECKED);
                  // On a fresh run the focus starts in the path list.
                  EXPECT_EQ(TestDriver::FocusedControlId(), kPathList);
                  // Return on OK accepts the selected first entry.
                  TestDriver::PressKey(dialog, IDOK, VK_RETURN);
              }),
              IDOK);
    // The folder target stays chosen, so the IDE flag is 0.
    EXPECT_EQ(m_dialog->m_bInsertIntoIde, 0);
    EXPECT_EQ(m_dialog->m_strConfigPath, path);
    EXPECT_EQ(m_dialog->m_strConfigFile, "Config.c");
    // With no workspace entries, only the selection key is written under the config path.
    EXPECT_EQ(GenerateIni(),
              "[Generate]\nConfig_Folder_Pathname0=" + path + "\nKestro_Workspace_Selected=0\n");
}

TEST_F(GenerateDlgTest, StoredPathsShowWhileTheirFoldersTakeFiles)
{
    // Two paths in existing folders, with different file names.
    const std::string a = Folder("a") + "/Config.c";
    const std::string b = Folder("b") + "/Main.c";
    // Write returns the path of the file it created, here an empty workspace file.
    const std::string workspace = m_program.m_folder.Write("ws/Blinky.kws", "");
    // The stored entries are one valid path, a relative one, one under a missing folder and a
    // second valid one. The workspace entries are a missing file and the one just written.
    WriteGenerateIni("[Generate]\nConfig_Folder_Pathname0=" + a +
                     "\nConfig_Folder_Pathname1=relative/Config.c"
                     "\nConfig_Folder_Pathname2=/no/such/folder/Config.c"
                     "\nConfig_Folder_Pathname3=" +
                     b +
                     "\nKestro_Workspace_Pathname0=/no/such/Old.kws\nKestro_Workspace_Pathname1=" +
                     workspace + "\nKestro_Workspace_Selected=0\n");
    EXPECT_EQ(Run([&](CDialog& dialog) {
                  // The relative entry and the one under a missing folder are dropped from view,
                  // leaving a then b.
                  EXPECT_EQ(Paths(dialog), (Texts{a, b}));
                  // Control 1221 lists only the workspace that exists.
                  EXPECT_EQ(TestDriver::ReadControl(dialog, 1221).items, Texts{workspace});
                  // It is filled even though it is not visible in this run.
                  EXPECT_FALSE(TestDriver::ReadControl(dialog, 1221).visible);
                  TestDriver::Click(dialog, IDOK);
              }),
              IDOK);
    // OK with nothing changed takes the first shown entry.
    EXPECT_EQ(m_dialog->m_strConfigPath, a);
    // The workspace comes from the only existing entry. In the ini, only Pathname0 and Pathname1
    // are rewritten, with a and b. Pathname2 and the old Pathname3 keep their text,
    // Workspace_Pathname0 becomes the workspace, and Workspace_Pathname1 keeps its old value.
    EXPECT_EQ(m_dialog->m_strWorkspacePath, workspace);
    EXPECT_EQ(m_dialog->m_strWorkspaceFile, "Blinky.kws");
    // Entries that were not shown are not written; keys beyond the written ones stay.
    EXPECT_EQ(GenerateIni(),
              "[Generate]\nConfig_Folder_Pathname0=" + a + "\nConfig_Folder_Pathname1=" + b +
                  "\nConfig_Folder_Pathname2=/no/such/folder/Config.c"
                  "\nConfig_Folder_Pathname3=" +
                  b + "\nKestro_Workspace_Pathname0=" + workspace +
                  "\nKestro_Workspace_Pathname1=" + workspace + "\nKestro_Workspace_Selected=0\n");
}

TEST_F(GenerateDlgTest, BrowsedPathsFollowTheRecentListRule)
{
    // Five existing folders a to e, each holding Config.c.
    std::vector<std::string> paths;
    for (const char* name : {"a", "b", "c", "d", "e"})
        paths.push_back(Folder(name) + "/Config.c");
    // Same folder as paths[3] and a name differing only in case; the list compares
    // case-sensitively, so this is a new entry.
    const std::string lower = Folder("d") + "/config.c";
    WriteGenerateIni("[Generate]\nConfig_Folder_Pathname0=" + paths[0] +
                     "\nConfig_Folder_Pathname1=" + paths[1] +
                     "\nConfig_Folder_Pathname2=" + paths[2] + "\n");
    struct Case {
        std::string browsed;
        Texts list;
    };
    // Trace from a,b,c. Browsing d gives d,a,b,c. Browsing b moves it to the front: b,d,a,c.
    // Browsing b again changes nothing. Browsing e gives e,b,d,a, because the list holds four and
    // c falls off. The lower-case name then pushes a out and keeps d.
    const std::vector<Case> cases = {
        {paths[3], {paths[3], paths[0], paths[1], paths[2]}},
        {paths[1], {paths[1], paths[3], paths[0], paths[2]}},
        {paths[1], {paths[1], paths[3], paths[0], paths[2]}},
        {paths[4], {paths[4], paths[1], paths[3], paths[0]}},
        {lower, {lower, paths[4], paths[1], paths[3]}},
    };
    // One answer per Browse click, consumed in this order.
    for (const Case& test : cases)
        Host().ScriptFileDialog(test.browsed);
    EXPECT_EQ(Run([&](CDialog& dialog) {
                  for (const Case& test : cases) {
                      SCOPED_TRACE(test.browsed);
                      TestDriver::Click(dialog, kBrowse);
                      EXPECT_EQ(Paths(dialog), test.list);
                      // Each browsed path becomes the selected first entry.
                      EXPECT_EQ(TestDriver::ReadControl(dialog, kPathList).selection, 0);
                  }
                  TestDriver::Click(dialog, IDOK);
              }),
              IDOK);
    // OK takes the last browsed path, with its lower-case file name.
    EXPECT_EQ(m_dialog->m_strConfigPath, lower);
    EXPECT_EQ(m_dialog->m_strConfigFile, "config.c");
    // The ini keeps the list in its final shown order.
    EXPECT_EQ(GenerateIni(),
              "[Generate]\nConfig_Folder_Pathname0=" + lower + "\nConfig_Folder_Pathname1=" +
                  paths[4] + "\nConfig_Folder_Pathname2=" + paths[1] +
                  "\nConfig_Folder_Pathname3=" + paths[3] + "\nKestro_Workspace_Selected=0\n");
}

// However the path was given, OK puts it first and its older copy leaves the list.
TEST_F(GenerateDlgTest, OkPutsTheChosenPathFirstWhicheverWayItWasGiven)
{
    // One Config.c path per letter a to e, each in its own existing folder.
    std::map<char, std::string> path;
    for (char name : std::string("abcde"))
        path[name] = Folder(std::string(1, name)) + "/Config.c";
    // The starting list is a, b, c.
    WriteGenerateIni("[Generate]\nConfig_Folder_Pathname0=" + path['a'] +
                     "\nConfig_Folder_Pathname1=" + path['b'] +
                     "\nConfig_Folder_Pathname2=" + path['c'] + "\n");
    enum class Way { Typed, Picked, Browsed };
    struct Case {
        const char* what;
        Way way;
        char chosen;
        std::string expectedIni;
    };
    // Builds the expected ini from a string of letters in list order; for example "dabc" gives
    // Pathname0 for d through Pathname3 for c.
    const auto ini = [&path](const std::string& order) {
        std::string text = "[Generate]\n";
        for (std::size_t i = 0; i < order.size(); ++i)
            text += "Config_Folder_Pathname" + std::to_string(i) + "=" + path[order[i]] + "\n";
        return text + "Kestro_Workspace_Selected=0\n";
    };
    // Trace: typing d gives dabc; typing a moves it from second to front, giving adbc; picking c
    // gives cadb; browsing d gives dcab; typing e drops b, the oldest, giving edca.
    const std::vector<Case> cases = {
        {"a new typed path", Way::Typed, 'd', ini("dabc")},
        {"a typed path equal to the second entry", Way::Typed, 'a', ini("adbc")},
        {"a picked entry", Way::Picked, 'c', ini("cadb")},
        {"a browsed path equal to an entry", Way::Browsed, 'd', ini("dcab")},
        {"a fifth path drops the oldest", Way::Typed, 'e', ini("edca")},
    };
    // The cases share one Generate.ini, and each new dialog starts from the list the previous OK
    // wrote, so their order matters.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string chosen = path[test.chosen];
        // Only a browse consumes a file-dialog answer, so only that case queues one.
        if (test.way == Way::Browsed)
            Host().ScriptFileDialog(chosen);
        EXPECT_EQ(Run([&](CDialog& dialog) {
                      if (test.way == Way::Typed)
                          TestDriver::TypeText(dialog, kPathList, chosen);
                      else if (test.way == Way::Picked)
                          TestDriver::PickItem(dialog, kPathList, chosen);
                      else
                          TestDriver::Click(dialog, kBrowse);
                      TestDriver::Click(dialog, IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(m_dialog->m_strConfigPath, chosen);
        EXPECT_EQ(GenerateIni(), test.expectedIni);
    }
}

TEST_F(GenerateDlgTest, BrowsingSetsTheOwnersOutputPathEvenWhenCancelled)
{
    // The program folder; its Generated subfolder is the owner's output folder before any valid
    // browse.
    const std::string program = m_program.m_folder.Path();
    const std::string target = Folder("out.c.d") + "/Board.c";
    // Four answers in turn: a cancelled dialog, a file under a missing folder, a file name with a
    // line break, and a valid target.
    Host().ScriptFileDialog(std::nullopt);
    Host().ScriptFileDialog("/no/such/folder/Board.c");
    // The folder name contains ".c", which the split into folder and file name must not be misled
    // by.
    Host().ScriptFileDialog(Folder("out.c.d") + "/Bo\nard.c");
    Host().ScriptFileDialog(target);
    EXPECT_EQ(Run([&](CDialog& dialog) {
                  TestDriver::Click(dialog, kBrowse);
                  TestDriver::Click(dialog, kBrowse);
                  TestDriver::Click(dialog, kBrowse);
                  // A cancelled browse shows no message; the two refused paths each show one.
                  EXPECT_EQ(Host().m_messages,
                            (Texts{CannotSave("/no/such/folder/Board.c"),
                                   CannotSave(Folder("out.c.d") + "/Bo\nard.c")}));
                  // Cancelled and refused browses leave the list as it was.
                  EXPECT_EQ(Paths(dialog), Texts{m_documents + "/Config.c"});
                  // None of the first three browses changed the owner's output path.
                  EXPECT_EQ(m_setup->m_outputPath, program + "/Generated/");
                  TestDriver::Click(dialog, kBrowse);
                  // The valid target goes in front of the default entry.
                  EXPECT_EQ(Paths(dialog), (Texts{target, m_documents + "/Config.c"}));
                  // The dialog itself is cancelled after the valid browse.
                  TestDriver::Click(dialog, IDCANCEL);
              }),
              IDCANCEL);
    // The owner keeps the browsed target although the dialog was cancelled, split into a folder
    // ending in "/" and a file name.
    EXPECT_EQ(m_setup->m_outputPath, target);
    EXPECT_EQ(m_setup->m_outputFileName, "Board.c");
    EXPECT_EQ(m_setup->m_outputDir, Folder("out.c.d") + "/");

    // Each of the four browses asked for a save dialog with C and all-files filters, starting in
    // the Generated folder with Config.c offered.
    FileDialogRequest request;
    request.open = false;
    request.filters = {{"C Source Files (*.c)", "*.c"}, {"All Files (*.*)", "*.*"}};
    request.defaultExtension = "c";
    request.initialFolder = program + "/Generated";
    request.initialFile = "Config.c";
    request.overwritePrompt = true;
    EXPECT_EQ(Host().m_fileDialogRequests,
              (std::vector<FileDialogRequest>{request, request, request, request}));
    // Cancelling writes no Generate.ini.
    EXPECT_FALSE(std::filesystem::exists(program + "/Generate.ini"));
}

TEST_F(GenerateDlgTest, ATypedPathMustBeAbsoluteNameAFileAndFitItsFolder)
{
    // An existing folder, so only the path's form decides each refusal below.
    const std::string folder = Folder("typed");
    const std::string typed = folder + "/Main.c";
    // Line breaks would add lines to Generate.ini, in a file's name as in a folder's.
    const Texts refused = {
        "Main.c", "/no/such/folder/Main.c", folder + "/",         folder,
        " ",      folder + "/Ma\nin.c",     folder + "/Main.c\r", Folder("line\nfeed") + "/Main.c"};
    EXPECT_EQ(Run([&](CDialog& dialog) {
                  for (const std::string& path : refused) {
                      TestDriver::TypeText(dialog, kPathList, path);
                      TestDriver::Click(dialog, IDOK);
                      // A refused OK keeps the dialog open.
                      EXPECT_TRUE(static_cast<CGenerateDlg&>(dialog).IsModalRunning()) << path;
                  }
                  Texts messages;
                  for (const std::string& path : refused)
                      messages.push_back(CannotSave(path));
                  // Each refusal shows one message quoting the path as typed, in the order tried.
                  EXPECT_EQ(Host().m_messages, messages);
                  // Refusals write nothing; the ini appears only with an accepted OK.
                  EXPECT_FALSE(
                      std::filesystem::exists(m_program.m_folder.Path() + "/Generate.ini"));
                  TestDriver::TypeText(dialog, kPathList, typed);
                  TestDriver::Click(dialog, IDOK);
              }),
              IDOK);
    EXPECT_EQ(m_dialog->m_strConfigPath, typed);
    EXPECT_EQ(m_dialog->m_strConfigFile, "Main.c");
    // The typed path is written first, and the default documents entry follows it.
    EXPECT_EQ(GenerateIni(), "[Generate]\nConfig_Folder_Pathname0=" + typed +
                                 "\nConfig_Folder_Pathname1=" + m_documents +
                                 "/Config.c\nKestro_Workspace_Selected=0\n");
}

TEST_F(GenerateDlgTest, TheTypedPathWinsOverAnEarlierBrowseAndAnEmptyOneDoesNothing)
{
    const std::string browsed = Folder("browsed") + "/Board.c";
    const std::string typed = Folder("typed") + "/Main.c";
    Host().ScriptFileDialog(browsed);
    EXPECT_EQ(Run([&](CDialog& dialog) {
                  TestDriver::Click(dialog, kBrowse);
                  // An empty text then OK neither closes the dialog nor shows a message.
                  TestDriver::TypeText(dialog, kPathList, "");
                  TestDriver::Click(dialog, IDOK);
                  EXPECT_TRUE(static_cast<CGenerateDlg&>(dialog).IsModalRunning());
                  EXPECT_EQ(Host().m_messages, Texts{});
                  TestDriver::TypeText(dialog, kPathList, typed);
                  TestDriver::Click(dialog, IDOK);
              }),
              IDOK);
    // The path typed last is taken, not the one browsed before it.
    EXPECT_EQ(m_dialog->m_strConfigPath, typed);
    EXPECT_EQ(m_dialog->m_strConfigFile, "Main.c");
}

TEST_F(GenerateDlgTest, TheIdeTargetIsRememberedAndPresetsTheNextRun)
{
    const std::string path = m_documents + "/Config.c";
    EXPECT_EQ(Run([&](CDialog& dialog) {
                  // Choosing the IDE unchecks the folder radio and disables the path list and
                  // Browse.
                  TestDriver::Click(dialog, kIdeRadio);
                  EXPECT_EQ(TestDriver::ReadControl(dialog, kFolderRadio).check, BST_UNCHECKED);
                  EXPECT_FALSE(TestDriver::ReadControl(dialog, kPathList).enabled);
                  EXPECT_FALSE(TestDriver::ReadControl(dialog, kBrowse).enabled);
                  TestDriver::Click(dialog, IDOK);
              }),
              IDOK);
    // The IDE choice is kept in the field, and the config path is still the default entry.
    EXPECT_EQ(m_dialog->m_bInsertIntoIde, 1);
    EXPECT_EQ(m_dialog->m_strConfigPath, path);
    // A workspace key is written with an empty value, next to the stored selection of 1.
    EXPECT_EQ(GenerateIni(), "[Generate]\nConfig_Folder_Pathname0=" + path +
                                 "\nKestro_Workspace_Pathname0=\nKestro_Workspace_Selected=1\n");

    // The stored choice presets the IDE; the focus then skips the disabled path list.
    EXPECT_EQ(Run([](CDialog& dialog) {
                  // The stored 1 presets the IDE radio.
                  EXPECT_EQ(TestDriver::ReadControl(dialog, kIdeRadio).check, BST_CHECKED);
                  EXPECT_EQ(TestDriver::FocusedControlId(), IDCANCEL);
                  // Choosing the folder again re-enables the path list.
                  TestDriver::Click(dialog, kFolderRadio);
                  EXPECT_TRUE(TestDriver::ReadControl(dialog, kPathList).enabled);
                  TestDriver::Click(dialog, IDOK);
              }),
              IDOK);
    // The field follows the radio chosen at OK, not the preset from the ini.
    EXPECT_EQ(m_dialog->m_bInsertIntoIde, 0);

    // A stored "0" leaves the caller's preset.
    EXPECT_EQ(Run(
                  [](CDialog& dialog) {
                      // The caller's preset of 1 stays checked because the stored value is 0.
                      EXPECT_EQ(TestDriver::ReadControl(dialog, kIdeRadio).check, BST_CHECKED);
                      // Closing the window ends the dialog as IDCANCEL.
                      TestDriver::CloseWindow(dialog);
                  },
                  1),
              IDCANCEL);
}

TEST_F(GenerateDlgTest, AGenerateIniThatIsNoRegularFileReadsAsEmptyAndStaysAsItIs)
{
    // The dialog's ini path, replaced below by a FIFO and then by a link to /dev/zero.
    const std::string ini = m_program.m_folder.Path() + "/Generate.ini";
    const std::string path = m_documents + "/Config.c";
    // mkfifo fails on an existing path, so each maker runs after the old entry is removed.
    const std::vector<std::function<void()>> makers = {
        [&] { ASSERT_EQ(::mkfifo(ini.c_str(), 0666), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", ini); },
    };
    for (const auto& make : makers) {
        // Removing the symlink removes the link, not /dev/zero.
        std::filesystem::remove(ini);
        make();
        // A FIFO waits for a writer and /dev/zero never ends: the child's guard ends either.
        const std::string ended = RunInChild([&] {
            EXPECT_EQ(Run([&](CDialog& dialog) {
                          EXPECT_EQ(Paths(dialog), Texts{path});
                          TestDriver::Click(dialog, IDOK);
                      }),
                      IDOK);
            // The default entry is offered as if no ini existed.
            EXPECT_EQ(m_dialog->m_strConfigPath, path);
        });
        // RunInChild describes how the child ended; a clean finish reads "exit 0".
        EXPECT_EQ(ended, "exit 0");
    }
    // After OK in the child, Generate.ini is still the link to /dev/zero, not a file written in
    // its place.
    EXPECT_EQ(std::filesystem::read_symlink(ini).string(), "/dev/zero");
}

TEST_F(GenerateDlgTest, Screenshot)
{
    // Screenshots go under the build folder so that they can be looked at after the run.
    const std::string folder = std::string(VARNETTO_BINARY_DIR) + "/screenshots/generate";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/Generate.png";
    Run([&](CDialog& dialog) {
        EXPECT_TRUE(TestDriver::SaveScreenshot(dialog, path));
        TestDriver::Click(dialog, IDCANCEL);
    });
    // More than eight colours is a rough check that the dialog was drawn, not left blank.
    EXPECT_GT(ScreenshotColourCount(path), 8u);
}

} // namespace
