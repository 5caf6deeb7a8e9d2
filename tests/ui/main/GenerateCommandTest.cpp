/*
 * Drives the peripheral set-up page's Generate command end to end and checks what lands on disk
 * and what the user is told. Each test writes a device database whose group file holds a port page
 * and five code sections, then runs the page through the fixture's Run. It starts Generate through
 * Save As or the Generate dialog, then compares the output folder, the host's recorded messages,
 * file dialog requests and editor opens byte for byte against texts built by the helpers here.
 * Failure tests use the file-step hook, the rename failure counter, file size limits, child
 * processes and second users to make one step of the write fail. They check that the old files
 * stay as they were and that the message names the right paths. The hook and the counter are
 * process-wide, so each test that sets one resets it before it ends.
 */
#include "generate/GenerateProgram.h"

#include "app/DatabaseFiles.h"
#include "driver/TestDriver.h"
#include "generate/KestroTargetServer.h"
#include "pages/system/PortPage.h"
#include "platform/Automation.h"
#include "platform/Files.h"
#include "platform/WinApp.h"
#include "support/ChildProcess.h"
#include "support/GoldenFiles.h"
#include "support/SetupPages.h"
#include "support/WindowPlacement.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <fstream>

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

// Set-up page control the desktop-opener test reads: it stays hidden while the openers run and
// shows the folder-and-files note after they end.
constexpr int kOpenerNote = 1348;

// Pads a generated statement so its trailing comment starts at a fixed column. Every statement
// plus its blanks here is 41 characters, e.g. "prc0=1;" is 7 plus 34, "pd0=0x00;" is 9 plus 32,
// "int0ic=0x00;" is 12 plus 29.
std::string Blanks(size_t count)
{
    return std::string(count, ' ');
}

// Anchor line for the 1A group: the generated peripheral blocks go into init just before it, and a
// default section without it is refused (see DefaultSectionTest).
const std::string kProtectOff = "\tprc0=1;" + Blanks(34) + "//Protect off\n";
const std::string kProtectOn = "\tprc0=0;" + Blanks(34) + "//Protect on\n";
// Anchor line used for the 3A group, whose init body is built around it in the same way.
const std::string kInterruptsOff = "\tset_imask_ccr(1);" + Blanks(24) + "//Disable interrupts\n";

// Builds the five code sections in field order: the C file's opening comment, the default text
// holding init with the anchor line in its body, the header text, intprg.c and the register
// header. Generate puts the chosen names in place of "config.c" and "config.h" in the first and
// third sections.
CodeSections Sections(const std::string& anchorLine)
{
    return {"/* config.c: Config.c of the group */\n",
            "#include \"config.h\"\n\nvoid init(void)\n{\n" + anchorLine + "}\n",
            "/* config.h */\nvoid init(void);\n", "/* intprg.c */\n", "/* registers */\n"};
}

// A port page named P0 whose ini text gives a heading line and one initial value. The value
// "pd0=0x00//Port P0 direction" comes out as "\tpd0=0x00;", padding to column 41, then the
// comment.
const TestConfiguration kPort = {"P0", "IID_DIALOG_PORT",
                                 "Dialog=port\n"
                                 "Peripheral_Heading=//P0 set-up\n"
                                 "initial_value=pd0=0x00//Port P0 direction\n"};

// What the files hold when the port page P0 is the only page and the group has no clock
// configuration: no clock section follows the anchor.
std::string ExpectedConfigC(const std::string& fileName, const std::string& anchorLine)
{
    // Drops the anchor's trailing newline so that it can be followed by "\n}\n" below.
    const std::string anchor = anchorLine.substr(0, anchorLine.size() - 1);
    // The header name is the file name up to its first dot, so "Tom's board.c" includes "Tom's
    // board.h". The port block is a blank line, the tabbed heading, the padded statement and a
    // line holding only a tab, and it sits before the anchor.
    return "/* " + fileName + ": Config.c of the group */\n#include \"" +
           fileName.substr(0, fileName.find('.')) +
           ".h\"\n\nvoid init(void)\n{\n\n\t//P0 set-up\n\tpd0=0x00;" + Blanks(32) +
           "//Port P0 direction\n\t\n" + anchor + "\n}\n";
}

// Fixture that writes the 1A group with only the port page. enhancedGenerate "0" makes Generate go
// straight to Save As; "1" makes it open the Generate dialog first, as the typed-path tests show.
class GenerateCommandTest : public GenerateProgramTest {
protected:
    void WriteTavrel(const CodeSections& sections = Sections(kProtectOff),
                     const std::string& enhancedGenerate = "0")
    {
        // One group file, 1a.ini, is the whole database, so any missing-section or missing-file
        // error traces back to it.
        WriteDatabase({{"1a.ini", MakeGeneratedGroupFile("Tavrel/1A Group", {kPort}, sections)}},
                      enhancedGenerate);
    }
};

TEST_F(GenerateCommandTest, WritesTheFourFilesUnderTheChosenNames)
{
    // With enhancedGenerate "0", Generate asks Save As at once and the scripted answer becomes the
    // output path.
    WriteTavrel();
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // The page splits the chosen path into folder and file name and derives the register
        // header name from the group, not from the chosen name.
        Generate(setup, out + "Main.c");
        EXPECT_EQ(setup.m_outputPath, out + "Main.c");
        EXPECT_EQ(setup.m_outputFileName, "Main.c");
        EXPECT_EQ(setup.m_outputDir, out);
        EXPECT_EQ(setup.m_sfrHeaderName, "sfr_Tavrel1Aconfig.h");
        EXPECT_EQ(setup.m_useIde, 0);
        // The next Save As starts at the last path.
        Generate(setup, std::nullopt);
    });
    // The C file's comment and include are rewritten to Main.c and Main.h, while the register
    // header keeps its group-derived name.
    EXPECT_EQ(Read(out + "Main.c"), ExpectedConfigC("Main.c", kProtectOff));
    EXPECT_EQ(Read(out + "Main.h"), "/* Main.h */\nvoid init(void);\n");
    EXPECT_EQ(Read(out + "sfr_Tavrel1Aconfig.h"), "/* registers */\n");
    // The 1A group writes no intprg.c even though its section holds text; only the 3A test below
    // expects one.
    EXPECT_FALSE(Exists(out + "intprg.c"));
    // The header is opened before the C file, and only these two are opened; the register header
    // is written but not opened.
    EXPECT_EQ(Host().m_openedInEditor, (Texts{out + "Main.h", out + "Main.c"}));
    EXPECT_EQ(Host().m_messages, Texts{});

    // One request per Generate: the first starts in the program's Generated folder with "Config"
    // as the file, and the second, cancelled, starts at the full path chosen before.
    ASSERT_EQ(Host().m_fileDialogRequests.size(), 2u);
    FileDialogRequest request;
    request.open = false;
    request.filters = {{"C Source Files (*.c;*.h)", "*.c;*.h"}, {"All Files (*.*)", "*.*"}};
    request.defaultExtension = "c";
    request.initialFolder = m_program.m_folder.Path() + "/Generated/";
    request.initialFile = "Config";
    request.overwritePrompt = true;
    EXPECT_EQ(Host().m_fileDialogRequests[0], request);
    request.initialFolder = out + "Main.c";
    EXPECT_EQ(Host().m_fileDialogRequests[1], request);
}

TEST_F(GenerateCommandTest, ThirdFamilyWritesIodefineAndIntprg)
{
    // The 3A group names its register header iodefine.h and also writes intprg.c from the fourth
    // section.
    WriteDatabase(
        {{"3a.ini", MakeGeneratedGroupFile("Quend/3A Group", {kPort}, Sections(kInterruptsOff))}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Config.c"); });
    EXPECT_EQ(Read(out + "Config.c"), ExpectedConfigC("Config.c", kInterruptsOff));
    EXPECT_EQ(Read(out + "iodefine.h"), "/* registers */\n");
    EXPECT_EQ(Read(out + "intprg.c"), "/* intprg.c */\n");
    EXPECT_EQ(Host().m_openedInEditor, (Texts{out + "Config.h", out + "Config.c"}));
}

TEST_F(GenerateCommandTest, FilesBesideTheChosenPathWhateverItsFolderIsCalled)
{
    WriteTavrel();
    // The folder name holds ".c", so this checks that the header name is taken from the file name
    // alone and not cut at the first dot of the whole path.
    const std::string out = Folder("Config.c.d");
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Config.c"); });
    EXPECT_EQ(Read(out + "sfr_Tavrel1Aconfig.h"), "/* registers */\n");
    EXPECT_EQ(Read(out + "Config.h"), "/* Config.h */\nvoid init(void);\n");
    EXPECT_EQ(Host().m_messages, Texts{});
}

TEST_F(GenerateCommandTest, HeaderNameForTheCFileWritesNothing)
{
    // Choosing a .h name would make the C file and its header the same file; Generate refuses
    // before making anything, so the folder stays empty.
    WriteTavrel();
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Config.h"); });
    EXPECT_EQ(Host().m_messages,
              Texts{"Cannot generate \"" + out +
                    "Config.h\":\nits header file would have the same name.\n\nPlease choose a C "
                    "file name such as \"Config.c\"."});
    EXPECT_TRUE(std::filesystem::is_empty(out));
    EXPECT_EQ(Host().m_openedInEditor, Texts{});
}

// Config.c includes its header by name between double quotes and names itself in a
// comment line: a name with a double quote, a backslash, a line break or a trigraph is
// refused before anything is written, whether it comes from Save As or is typed in the
// Generate dialog.
TEST_F(GenerateCommandTest, ANameTheGeneratedCCannotHoldWritesNothing)
{
    // The Generate dialog's path list refuses line breaks as a path no folder takes.
    const std::vector<std::pair<std::string, Texts>> cases = {
        {"0",
         {"Say\"hi\".c", "Back\\slash.c", "Two\nlines.c", "Carriage\rreturn.c", "Con?\?=fig.c",
          "Tom?\?'s.c"}},
        {"1", {"Say\"hi\".c", "Back\\slash.c", "Con?\?=fig.c", "Not?\?!.c"}}};
    for (const auto& [enhancedGenerate, names] : cases) {
        WriteTavrel(Sections(kProtectOff), enhancedGenerate);
        const bool typed = enhancedGenerate == "1";
        // A folder per mode, so the is_empty check only sees what this mode's names could have
        // written.
        const std::string out = Folder("out" + enhancedGenerate);
        for (const std::string& name : names) {
            const std::string path = out + name;
            Run([&](CPeripheralSetupPage& setup) {
                if (!typed) {
                    Generate(setup, path);
                    return;
                }
                // In the dialog OK must be refused and the dialog kept running, so Cancel is then
                // needed to end it and let Run return.
                Host().ScriptModal([&](CDialog& dialog) {
                    TestDriver::TypeText(dialog, 1222, path);
                    TestDriver::Click(dialog, IDOK);
                    EXPECT_TRUE(dialog.IsModalRunning()) << name;
                    TestDriver::Click(dialog, IDCANCEL);
                });
                TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
            });
            EXPECT_EQ(Host().m_messages,
                      Texts{"Cannot generate \"" + path +
                            "\":\nits name holds a double quote, a backslash, a line break or a "
                            "trigraph such as \"?\?=\", which the generated C cannot hold.\n\n"
                            "Please choose a C file name such as \"Config.c\"."})
                << name;
            EXPECT_TRUE(std::filesystem::is_empty(out)) << name;
            // The refused name is not saved into Generate.ini in the program folder either, so the
            // check happens before any setting is written.
            EXPECT_FALSE(Exists(m_program.m_folder.Path() + "/Generate.ini")) << name;
            EXPECT_EQ(Host().m_openedInEditor, Texts{}) << name;
            // Cleared per name, so each expectation sees only the message for the name just tried.
            Host().m_messages.clear();
        }
    }
}

// Blanks and single quotes are no trouble to the generated C: it compiles.
TEST_F(GenerateCommandTest, ANameWithBlanksAndSingleQuotesGeneratesCThatCompiles)
{
    CodeSections sections = Sections(kProtectOff);
    // The header declares the two registers the generated statements assign, so the C file can be
    // compiled without any device header.
    sections.header2 = "/* config.h */\nextern unsigned char prc0, pd0;\nvoid init(void);\n";
    WriteTavrel(sections);
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Tom's board.c"); });
    EXPECT_EQ(Host().m_messages, Texts{});
    // Apostrophe and blank survive both in the comment line and in the quoted include of "Tom's
    // board.h".
    EXPECT_EQ(Read(out + "Tom's board.c"), ExpectedConfigC("Tom's board.c", kProtectOff));
    // An empty result means the compiler gave no diagnostics on the generated file.
    EXPECT_EQ(CompilerMessages(out + "Tom's board.c"), "");
}

// A visited page whose heading has no banner gives no name for the peripheral list to take
// its block by: the block is kept, after the blocks the list orders.
TEST_F(GenerateCommandTest, ABlockNoListEntryTakesFollowsTheOrderedOnes)
{
    const std::string banner = "//**************************************";
    // The heading holds three parts split by ';': a banner, a comment and the banner again, each
    // becoming its own tab-indented line.
    const TestConfiguration int0 = {"INT0", "IID_DIALOG_INTERRUPT",
                                    "Dialog=INT\n"
                                    "Peripheral_Heading=" +
                                        banner + ";// External interrupt INT0;" + banner +
                                        "\n"
                                        "initial_value=int0ic=0x00//INT0 disabled\n"};
    WriteDatabase({{"1a.ini", MakeGeneratedGroupFile("Tavrel/1A Group", {kPort, int0},
                                                     Sections(kProtectOff))}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Visits the second page, INT0, so its block is part of what Generate writes.
        Select(setup, 1);
        Generate(setup, out + "Config.c");
    });
    // The INT0 block comes first here: blank line, the three heading lines, the padded statement
    // and a tab line, then the P0 block and the anchor with its newline dropped.
    EXPECT_EQ(InitBodyLines(Read(out + "Config.c")),
              (Texts{"", "\t" + banner, "\t// External interrupt INT0", "\t" + banner,
                     "\tint0ic=0x00;" + Blanks(29) + "//INT0 disabled", "\t", "", "\t//P0 set-up",
                     "\tpd0=0x00;" + Blanks(32) + "//Port P0 direction", "\t",
                     kProtectOff.substr(0, kProtectOff.size() - 1)}));
}

// A clock block's "File", "ExtraParameter" and "ExtraSetting_" lines mean nothing to the
// clock pages: the clock section of Config.c holds the clock's own lines only.
class ClockBlockKeysTest : public GenerateCommandTest,
                           public ::testing::WithParamInterface<std::string> {};

// Runs once per clock dialog id; the ini lines of other pages' keys are placed in the clock block
// to check they add nothing.
TEST_P(ClockBlockKeysTest, KeysOfOtherPagesStayOutOfTheClockSection)
{
    const TestConfiguration clock = {"clock", GetParam(),
                                     "Dialog=Clock\n"
                                     "Peripheral_Heading=//Clock set-up\n"
                                     "Radiobox_2=Oscillator Drive;Low;High;cm15=0;cm15=1;"
                                     "//Low drive;//High drive\n"
                                     "initial_value=cm15=0//Low drive\n"
                                     "ExtraParameter=CLOCK_EXTRA(),\n"
                                     "ExtraSetting_Combobox_1=CK=Clock Level;Level 0;Level 1;;;;;;;"
                                     "CKIC=0;CKIC=1\n"
                                     "ExtraSetting_Checkbox_1=CK=Clock source\n"
                                     "File_Pragma=#pragma interrupt clock_isr\n"
                                     "File_Function=void clock_isr(void){}\n"};
    // The clock page comes first in the group, yet its text goes after the anchor, not among the
    // blocks before it.
    WriteDatabase({{"1a.ini", MakeGeneratedGroupFile("Tavrel/1A Group", {clock, kPort},
                                                     Sections(kProtectOff))}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Config.c"); });
    EXPECT_EQ(Host().m_messages, Texts{});
    const std::string withoutClock = ExpectedConfigC("Config.c", kProtectOff);
    // Dropping the last three characters, "\n}\n", leaves the text ending at the anchor; "\n\n"
    // then ends the anchor line and adds a blank line before the clock heading, and "\t\n}\n"
    // closes init.
    EXPECT_EQ(Read(out + "Config.c"), withoutClock.substr(0, withoutClock.size() - 3) +
                                          "\n\n\t//Clock set-up\n\tcm15=0;" + Blanks(34) +
                                          "//Low drive\n\t\n}\n");
}

INSTANTIATE_TEST_SUITE_P(BothClockPages, ClockBlockKeysTest,
                         ::testing::Values("IID_DIALOG_CLOCK", "IID_DIALOG_CLOCK2"));

// A default init text for the group and the wording the refusal message uses for the part it
// lacks.
struct MissingPlace {
    std::string defaultText;
    std::string missing;
};

class DefaultSectionTest : public GenerateCommandTest,
                           public ::testing::WithParamInterface<MissingPlace> {};

// Each case replaces only the default text; the refusal names the group's section and comes before
// any file is made.
TEST_P(DefaultSectionTest, WithoutItsPlacesNoFileIsWritten)
{
    CodeSections sections = Sections(kProtectOff);
    sections.defaultText = GetParam().defaultText;
    WriteTavrel(sections);
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Config.c"); });
    EXPECT_EQ(Host().m_messages, Texts{"Cannot generate \"" + out +
                                       "Config.c\":\nsection \"Default_Tavrel/1A Group\" of the "
                                       "database has no " +
                                       GetParam().missing + "."});
    EXPECT_TRUE(std::filesystem::is_empty(out));
    EXPECT_EQ(Host().m_openedInEditor, Texts{});
}

INSTANTIATE_TEST_SUITE_P(
    Places, DefaultSectionTest,
    ::testing::Values(
        MissingPlace{"void init(void)\n{\n}\n", "line \"prc0=1;" + Blanks(34) + "//Protect off\""},
        MissingPlace{"void start(void)\n{\n" + kProtectOff + "}\n", "\"void init(void)\""},
        MissingPlace{"void init(void);\n" + kProtectOff, "\"{\" after \"void init(void)\""}));

// What the folder holds before a Generate that fails: the files of an earlier one.
const std::vector<std::pair<std::string, std::string>> kOldFiles = {
    {"Config.c", "/* old Config.c */\n"},
    {"Config.h", "/* old Config.h */\n"},
    {"sfr_Tavrel1Aconfig.h", "/* old registers */\n"},
};

// One failing write per case; what is used as the generated test name by the naming lambda of the
// instantiation.
struct FailedWrite {
    const char* what;
    std::string chosen;  // the C file chosen, inside the folder "out"
    std::string failing; // the file the message names, inside "out"
    std::string why;     // the reason the message gives
    // Makes the file fail in "out", which holds the old files.
    std::function<void(const std::string& out)> prepare;
};

// Puts a folder where the file would go.
std::function<void(const std::string&)> FolderInPlaceOf(const std::string& name)
{
    // The old file of that name is removed first so that create_directory can put a folder there.
    return [name](const std::string& out) {
        std::filesystem::remove(out + name);
        std::filesystem::create_directory(out + name);
    };
}

class FailedWriteTest : public GenerateCommandTest,
                        public ::testing::WithParamInterface<FailedWrite> {
protected:
    // The rename failure counter outlives the test, so it is switched off here so that later tests
    // rename normally.
    void TearDown() override { FailRenameForTest(0, 0); }
};

// A Generate that cannot write one of its files writes none: every old file stays as it
// was, no temporary is left, one message names the first file that failed, and nothing
// is opened.
TEST_P(FailedWriteTest, EveryOldFileStaysAsItWas)
{
    WriteTavrel();
    const std::string out = Folder("out");
    for (const auto& [name, bytes] : kOldFiles)
        m_program.m_folder.Write("out/" + name, bytes);
    // Runs after the old files exist, so a case may replace one of them or make the chosen folder
    // unusable.
    GetParam().prepare(out);
    // Snapshot of the folder before Generate: equal names after it mean no temporary was left and
    // no file was added or removed.
    const Texts names = SortedFileNames(out);
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + GetParam().chosen); });
    EXPECT_EQ(Host().m_messages, Texts{"Error opening file: \"" + out + GetParam().failing +
                                       "\"\n" + GetParam().why});
    EXPECT_EQ(Host().m_openedInEditor, Texts{});
    EXPECT_EQ(SortedFileNames(out), names);
    for (const auto& [name, bytes] : kOldFiles) {
        // The failing file may be a folder put there by prepare, which has no bytes to compare;
        // every other old file must keep its old bytes.
        if (name != GetParam().failing || std::filesystem::is_regular_file(out + name)) {
            EXPECT_EQ(Read(out + name), bytes) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedWriteTest,
    ::testing::Values(
        FailedWrite{"HeaderIsAFolder", "Config.c", "Config.h", "Is a directory.",
                    FolderInPlaceOf("Config.h")},
        FailedWrite{"RegisterHeaderIsAFolder", "Config.c", "sfr_Tavrel1Aconfig.h",
                    "Is a directory.", FolderInPlaceOf("sfr_Tavrel1Aconfig.h")},
        FailedWrite{"ChosenFolderIsMissing", "missing/Config.c", "missing/Config.h",
                    "No such file or directory.", [](const std::string&) {}},
        FailedWrite{"ChosenFolderIsAFile", "file/Config.c", "file/Config.h", "Not a directory.",
                    [](const std::string& out) { std::ofstream(out + "file") << "x"; }},
        // Config.h is renamed into place first: it is put back.
        FailedWrite{"SecondRenameFailsWithAnInputOutputError", "Config.c", "Config.c",
                    "Input/output error.", [](const std::string&) { FailRenameForTest(2, EIO); }},
        FailedWrite{"LastRenameIsRefused", "Config.c", "sfr_Tavrel1Aconfig.h",
                    "Permission denied.",
                    [](const std::string&) { FailRenameForTest(3, EACCES); }}),
    [](const auto& info) { return std::string(info.param.what); });

// The last rename fails, and putting the old Config.h back fails as well: the message
// names the file that failed, which files are new and which old, and, when removals fail
// too, the temporary files left behind, which the next Generate removes.
TEST_F(GenerateCommandTest, ADoubleFaultNamesTheNewAndOldFilesAndWhatCouldNotBeRemoved)
{
    WriteTavrel();
    const std::string out = Folder("out");
    // First pass with removals working, second with every removal failing; each pass writes the
    // old files again.
    for (const bool removalsFail : {false, true}) {
        SCOPED_TRACE(removalsFail ? "removals fail too" : "removals work");
        for (const auto& [name, bytes] : kOldFiles)
            m_program.m_folder.Write("out/" + name, bytes);
        Host().m_messages.clear();
        // Counted afresh per pass, so the third rename, the register header's, fails each time.
        size_t renames = 0;
        Texts notRemoved;
        // The hook returns an errno for a step or 0 to let it go ahead. Putting back only fails
        // for Config.h, so Config.c returns to its old bytes and Config.h stays new.
        SetFileStepHookForTest([&](FileStep step, const std::string& from, const std::string& to) {
            if (step == FileStep::Rename)
                return ++renames == 3 ? EIO : 0;
            if (step == FileStep::PutBack)
                return to == out + "Config.h" ? EIO : 0;
            // In the second pass every removal fails and its path is noted; the message must list
            // exactly these paths in that order.
            if (step != FileStep::Remove || !removalsFail)
                return 0;
            notRemoved.push_back(from);
            return EACCES;
        });
        Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Config.c"); });
        SetFileStepHookForTest({});
        std::string message = "Error opening file: \"" + out +
                              "sfr_Tavrel1Aconfig.h\"\nInput/output error.\n\nThe old files "
                              "could not all be put back.\nNew files:\n\"" +
                              out + "Config.h\"\nOld files, as they were:\n\"" + out +
                              "Config.c\"\n\"" + out + "sfr_Tavrel1Aconfig.h\"";
        if (removalsFail) {
            // Three temporaries are left when removals fail, so the folder then holds three files
            // more than its three named ones.
            ASSERT_EQ(notRemoved.size(), 3u);
            message += "\n\nThese temporary files could not be removed; the next Generate of "
                       "the same files removes them:";
            for (const std::string& path : notRemoved)
                message += "\n\"" + path + "\"";
        }
        EXPECT_EQ(Host().m_messages, Texts{message});
        EXPECT_EQ(Host().m_openedInEditor, Texts{});
        // Config.h keeps the new text because its putting back failed; the other two hold the old
        // bytes.
        EXPECT_EQ(Read(out + "Config.h"), "/* Config.h */\nvoid init(void);\n");
        EXPECT_EQ(Read(out + "Config.c"), "/* old Config.c */\n");
        EXPECT_EQ(Read(out + "sfr_Tavrel1Aconfig.h"), "/* old registers */\n");
        EXPECT_EQ(SortedFileNames(out).size(), 3u + notRemoved.size());
    }

    // A plain Generate after both passes removes the three leftovers and writes all files, leaving
    // just the three named ones.
    Host().m_messages.clear();
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Config.c"); });
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_EQ(SortedFileNames(out), (Texts{"Config.c", "Config.h", "sfr_Tavrel1Aconfig.h"}));
    EXPECT_EQ(Read(out + "Config.c"), ExpectedConfigC("Config.c", kProtectOff));
}

// Another instance's write of a file into the folder, stopped in its rename with the
// folder locked, as a debugger or a hung network mount stops a program.
void WriteAndStopInTheRename(const std::string& path)
{
    // The hook runs inside WriteFileAtomically at its rename step, so this process stops itself
    // while it holds the folder.
    SetFileStepHookForTest([](FileStep step, const std::string&, const std::string&) {
        if (step == FileStep::Rename)
            ::raise(SIGSTOP);
        return 0;
    });
    // Only checked once the process is resumed, when the write goes on and ends.
    EXPECT_TRUE(WriteFileAtomically(path, "another instance's\n"));
}

// What Save and Generate ask when another instance holds the folder.
std::string FolderBusyText(const std::string& folder)
{
    // The folder is named without its trailing slash, so callers pass the folder path cut by one
    // character.
    return "Another Varnetto is writing in the folder \"" + folder +
           "\".\nRetry to try again, or Cancel to leave every file as it is.";
}

// Another instance holds the folder, stopped while it writes there: Generate does not wait
// for it without end but tells so, naming the folder, with Retry and Cancel; Retry tries
// again, and Cancel leaves every file as it was and opens none.
TEST_F(GenerateCommandTest, AFolderAnotherInstanceHoldsIsToldOfAndCancelWritesNothing)
{
    WriteTavrel();
    const std::string out = Folder("out");
    for (const auto& [name, bytes] : kOldFiles)
        m_program.m_folder.Write("out/" + name, bytes);
    // The child stops during its own write of notes.txt; State must read "stopped" before Generate
    // starts, or the test would not see the folder held.
    StoppedChild other([&] { WriteAndStopInTheRename(out + "notes.txt"); });
    ASSERT_EQ(other.State(), "stopped");
    const Texts names = SortedFileNames(out);
    // Retry meets the same held folder and asks again, then Cancel ends Generate; hence two
    // identical messages.
    Host().ScriptAnswers({IDRETRY, IDCANCEL});
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Config.c"); });
    const std::string busy = FolderBusyText(out.substr(0, out.size() - 1));
    EXPECT_EQ(Host().m_messages, (Texts{busy, busy}));
    // Both questions are Retry/Cancel warnings, so the user is never left waiting with no way out.
    EXPECT_EQ(Host().m_messageTypes, std::vector<UINT>(2, MB_RETRYCANCEL | MB_ICONWARNING));
    EXPECT_EQ(Host().m_openedInEditor, Texts{});
    EXPECT_EQ(SortedFileNames(out), names);
    for (const auto& [name, bytes] : kOldFiles)
        EXPECT_EQ(Read(out + name), bytes) << name;
    // Resumed after Generate gave up, the other instance finishes its write untouched by the
    // cancelled Generate.
    EXPECT_EQ(other.Resume(), "exit 0");
    EXPECT_EQ(Read(out + "notes.txt"), "another instance's\n");
}

// Every removal fails after the files were written: each old file stays under a hidden
// name, its only copy, and Generate names each, as a failed write does; the files are
// opened, and the next Generate removes what was left.
TEST_F(GenerateCommandTest, HiddenFilesLeftByAWriteThatSucceededAreTold)
{
    WriteTavrel();
    const std::string out = Folder("out");
    for (const auto& [name, bytes] : kOldFiles)
        m_program.m_folder.Write("out/" + name, bytes);
    Texts notRemoved;
    Run([&](CPeripheralSetupPage& setup) {
        // Set inside Run and cleared right after Generate, so only this Generate's removals fail
        // with EIO.
        SetFileStepHookForTest([&](FileStep step, const std::string& from, const std::string&) {
            if (step != FileStep::Remove)
                return 0;
            notRemoved.push_back(from);
            return EIO;
        });
        Generate(setup, out + "Config.c");
        SetFileStepHookForTest({});
    });
    // One temporary per old file, each holding the only copy of that old file under a hidden name.
    ASSERT_EQ(notRemoved.size(), 3u);
    std::string message = "The files were written.\n\nThese temporary files could not be removed; "
                          "the next Generate of the same files removes them:";
    for (const std::string& path : notRemoved)
        message += "\n\"" + path + "\"";
    EXPECT_EQ(Host().m_messages, Texts{message});
    // Unlike a failed write, the files were written, so they are opened as usual and the message
    // only reports the leftovers.
    EXPECT_EQ(Host().m_openedInEditor, (Texts{out + "Config.h", out + "Config.c"}));
    EXPECT_EQ(Read(out + "Config.c"), ExpectedConfigC("Config.c", kProtectOff));
    EXPECT_EQ(SortedFileNames(out).size(), 3u + notRemoved.size());

    // With the hook cleared, the next Generate removes the three leftovers without any message.
    Host().m_messages.clear();
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Config.c"); });
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_EQ(SortedFileNames(out), (Texts{"Config.c", "Config.h", "sfr_Tavrel1Aconfig.h"}));
}

// A double fault in a folder that held none of the files: the new file that stays is
// named, and no file that never was there is called old.
TEST_F(GenerateCommandTest, ADoubleFaultInAFolderWithoutOldFilesCallsNoFileOld)
{
    WriteTavrel();
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        size_t renames = 0;
        // The third rename fails; with no old files, rolling back means removing the new files,
        // and only the removal of Config.h fails.
        SetFileStepHookForTest([&](FileStep step, const std::string& from, const std::string&) {
            if (step == FileStep::Rename)
                return ++renames == 3 ? EIO : 0;
            return step == FileStep::Remove && from == out + "Config.h" ? EIO : 0;
        });
        Generate(setup, out + "Config.c");
        SetFileStepHookForTest({});
    });
    EXPECT_EQ(Host().m_messages,
              Texts{"Error opening file: \"" + out +
                    "sfr_Tavrel1Aconfig.h\"\nInput/output error.\n\nThe new files could not all "
                    "be removed.\nNew "
                    "files:\n\"" +
                    out + "Config.h\""});
    // Config.c's removal worked, so only the new Config.h is left, and it is listed as new, not
    // old.
    EXPECT_EQ(SortedFileNames(out), Texts{"Config.h"});
}

// A write that stops part of the way, as on a full disk, leaves the old files too.
TEST_F(GenerateCommandTest, AWriteStoppedPartOfTheWayLeavesEveryOldFileAsItWas)
{
    WriteTavrel();
    const std::string out = Folder("out");
    for (const auto& [name, bytes] : kOldFiles)
        m_program.m_folder.Write("out/" + name, bytes);
    Run([&](CPeripheralSetupPage& setup) {
        // The header fits under the limit; Config.c does not.
        ASSERT_LT(std::string("/* Config.h */\nvoid init(void);\n").size(), 64u);
        ASSERT_GT(ExpectedConfigC("Config.c", kProtectOff).size(), 64u);
        // The limit and the Generate run in a child process, so the parent's file size limit stays
        // as it was.
        const std::string ended = RunInChild([&] {
            ConfigureProcess();
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered, and the call must succeed or the test would prove
            // nothing.
            limit.rlim_cur = 64;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            Generate(setup, out + "Config.c");
            EXPECT_EQ(Host().m_messages,
                      Texts{"Error opening file: \"" + out + "Config.c\"\nFile too large."});
            EXPECT_EQ(Host().m_openedInEditor, Texts{});
        });
        EXPECT_EQ(ended, "exit 0");
    });
    // No temporary is left and the three old files keep their bytes, checked by the parent after
    // the child exits.
    EXPECT_EQ(SortedFileNames(out), (Texts{"Config.c", "Config.h", "sfr_Tavrel1Aconfig.h"}));
    for (const auto& [name, bytes] : kOldFiles)
        EXPECT_EQ(Read(out + name), bytes) << name;
}

// A Generate killed while it writes leaves its temporaries; the next Generate into the
// folder removes them, and no file of another program.
TEST_F(GenerateCommandTest, TheNextGenerateRemovesTheTemporariesOfAKilledOne)
{
    WriteTavrel();
    const std::string out = Folder("out");
    for (const auto& [name, bytes] : kOldFiles)
        m_program.m_folder.Write("out/" + name, bytes);
    // Names close to a temporary's but not one for this Generate: a plain suffix, a backup tilde,
    // a temporary of Main.c and a Config.c temporary whose suffix is one character short of
    // "x1Y2z3". All must survive.
    const Texts others = {"Config.c.x1Y2z3", "Config.c~", TemporaryNameFor("Main.c", "x1Y2z3"),
                          TemporaryNameFor("Config.c", "x1Y2z")};
    for (const std::string& name : others)
        m_program.m_folder.Write("out/" + name, "another program's\n");
    Run([&](CPeripheralSetupPage& setup) {
        const std::string ended = RunInChild([&] {
            ConfigureProcess();
            // Killed by the signal of a write beyond the limit.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 64;
            setrlimit(RLIMIT_FSIZE, &limit);
            Generate(setup, out + "Config.c");
        });
        EXPECT_EQ(ended, "signal " + std::to_string(SIGXFSZ));
        // Two temporaries and the folder's lock file, which the write held.
        EXPECT_EQ(SortedFileNames(out).size(), kOldFiles.size() + others.size() + 3u);
        // Run in the parent without any limit: it removes the killed run's temporaries and lock
        // file, and nothing else.
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, Texts{});
    Texts expected = others;
    for (const auto& [name, bytes] : kOldFiles)
        expected.push_back(name);
    // SortedFileNames returns names in sorted order, so the expected list is sorted the same way.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SortedFileNames(out), expected);
    EXPECT_EQ(Read(out + "Config.c"), ExpectedConfigC("Config.c", kProtectOff));
}

// Generate does not wait for the desktop's opener: the window goes on, and when the
// opener ends without opening the files, a note on the set-up page names the folder and
// the files.
TEST_F(GenerateCommandTest, WhenTheDesktopCannotOpenTheFilesANoteNamesFolderAndFiles)
{
    WriteTavrel();
    const std::string out = Folder("out");
    // The opener ends without opening the files, so the note is what tells the user where the
    // files went.
    Host().m_editorOpens = false;
    ControlState whileOpening;
    ControlState note;
    Run([&](CPeripheralSetupPage& setup) {
        Generate(setup, out + "Main.c");
        // Read before the openers end, to check Generate returned while they still run and the
        // note is not yet shown.
        whileOpening = TestDriver::ReadControl(setup, kOpenerNote);
        Host().EndOpeners();
        note = TestDriver::ReadControl(setup, kOpenerNote);
    });
    // The open requests are still recorded even though the desktop could not open them.
    EXPECT_EQ(Host().m_openedInEditor, (Texts{out + "Main.h", out + "Main.c"}));
    EXPECT_FALSE(whileOpening.visible);
    EXPECT_TRUE(note.visible);
    // The note names the folder and all three files, the register header included, in the order
    // header, C file, register header.
    EXPECT_EQ(note.text, "The generated files could not be opened: the desktop has no program for "
                         "them.\nThey were written to the folder \"" +
                             out + "\":\nMain.h\nMain.c\nsfr_Tavrel1Aconfig.h");
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_EQ(Read(out + "Main.c"), ExpectedConfigC("Main.c", kProtectOff));
}

TEST_F(GenerateCommandTest, AFailedGenerateNamesNoFileAsWritten)
{
    WriteDatabase(
        {{"3a.ini", MakeGeneratedGroupFile("Quend/3A Group", {kPort}, Sections(kInterruptsOff))}});
    const std::string out = Folder("out");
    // A folder named intprg.c makes the 3A group's last extra file fail after the others could be
    // made.
    std::filesystem::create_directory(out + "intprg.c");
    Host().m_editorOpens = false;
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Config.c"); });
    // The openers end after a failed Generate; no files were sent to them, so nothing is opened
    // and no written-files note applies.
    Host().EndOpeners();
    EXPECT_EQ(Host().m_openedInEditor, Texts{});
    EXPECT_EQ(Host().m_messages,
              (Texts{"Error opening file: \"" + out + "intprg.c\"\nIs a directory."}));
    // Every file made before the failure is gone, leaving only the folder made above.
    EXPECT_EQ(SortedFileNames(out), Texts{"intprg.c"});
}

TEST_F(GenerateCommandTest, FilesNamedByLinksAreWrittenWhereTheLinksPoint)
{
    WriteTavrel();
    const std::string out = Folder("out");
    const std::string project = Folder("project");
    // A relative link resolves from the out folder, so "../project/Config.c" points into the
    // project folder; the header's link is absolute.
    std::filesystem::create_symlink("../project/Config.c", out + "Config.c");
    std::filesystem::create_symlink(project + "Config.h", out + "Config.h");
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + "Config.c"); });
    EXPECT_EQ(Host().m_messages, Texts{});
    // Both links are still links afterwards, with their targets unchanged, and the new text is in
    // the files they point to.
    EXPECT_EQ(std::filesystem::read_symlink(out + "Config.c").string(), "../project/Config.c");
    EXPECT_EQ(std::filesystem::read_symlink(out + "Config.h").string(), project + "Config.h");
    EXPECT_EQ(Read(project + "Config.c"), ExpectedConfigC("Config.c", kProtectOff));
    EXPECT_EQ(Read(project + "Config.h"), "/* Config.h */\nvoid init(void);\n");
}

// Another user planted Config.h in a sticky folder every user may write to, linking to a
// file of the user's: Generate into that folder writes nothing and names the link.
TEST_F(GenerateCommandTest, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed)
{
    if (!CanActAsSecondUser())
        GTEST_SKIP() << kNoSecondUser;
    WriteTavrel();
    const std::string shared = m_program.m_folder.Path() + "/shared/";
    // Mode 01777 makes the shared folder writable by everyone with the sticky bit set.
    OpenFolderToEveryone(m_program.m_folder.Path(), shared, 01777);
    const std::string notes = m_program.m_folder.Write("victim/notes.txt", "my notes\n");
    // The second user makes shared/Config.h a link to the first user's notes file.
    ASSERT_EQ(PlantLinkAsSecondUser(notes, shared + "Config.h"), "exit 0");
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, shared + "Config.c"); });
    EXPECT_EQ(Host().m_messages,
              Texts{"Unable to write \"" + shared +
                    "Config.h\":\nit is a link that another user placed in a shared folder; "
                    "nothing was written."});
    EXPECT_EQ(Host().m_openedInEditor, Texts{});
    // The notes file keeps its text, and the shared folder holds only the planted link, so no C
    // file or temporary was made.
    EXPECT_EQ(Read(notes), "my notes\n");
    EXPECT_EQ(SortedFileNames(shared), Texts{"Config.h"});
}

// A C file whose name has 255 bytes, the most a folder takes, and its header of as many.
TEST_F(GenerateCommandTest, FilesWhoseNamesReachTheLimitAreWritten)
{
    WriteTavrel();
    const std::string out = Folder("out");
    // 253 characters plus ".c" is a 255-byte name, and the header's ".h" name is as long.
    const std::string base(253, 'n');
    Run([&](CPeripheralSetupPage& setup) { Generate(setup, out + base + ".c"); });
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_EQ(SortedFileNames(out), (Texts{base + ".c", base + ".h", "sfr_Tavrel1Aconfig.h"}));
    EXPECT_EQ(Read(out + base + ".c"), ExpectedConfigC(base + ".c", kProtectOff));
}

TEST_F(GenerateCommandTest, AWriteProtectedHeaderIsReportedForAnOrdinaryUser)
{
    if (!CanActAsOrdinaryUser())
        GTEST_SKIP() << kNoOrdinaryUser;
    WriteTavrel();
    const std::string out = Folder("out");
    m_program.m_folder.Write("out/Config.h", "/* mine */\n");
    ::chmod((out + "Config.h").c_str(), 0444);
    Run([&](CPeripheralSetupPage& setup) {
        const std::string ended = RunInChild([&] {
            // The child becomes an ordinary user before Generate; the run stops here if that
            // fails.
            ASSERT_TRUE(BecomeOrdinaryUser(m_program.m_folder.Path()));
            Generate(setup, out + "Config.c");
            EXPECT_EQ(Host().m_messages,
                      Texts{"Error opening file: \"" + out + "Config.h\"\nPermission denied."});
            EXPECT_EQ(Host().m_openedInEditor, Texts{});
        });
        EXPECT_EQ(ended, "exit 0");
    });
    // The read-only header keeps its bytes, and no other file or temporary is left in the folder.
    EXPECT_EQ(Read(out + "Config.h"), "/* mine */\n");
    EXPECT_EQ(SortedFileNames(out), Texts{"Config.h"});
}

TEST_F(GenerateCommandTest, MissingDatabaseFileStopsGenerateButNotTheProgram)
{
    WriteTavrel();
    const std::string out = Folder("out");
    const std::string database = m_program.m_folder.Path() + "/IO Files/1a.ini";
    Run([&](CPeripheralSetupPage& setup) {
        // Removed after the page has loaded the database, so Generate is what finds the group file
        // gone.
        std::filesystem::remove(database);
        Generate(setup, out + "Config.c");
        // Generate reports the missing file and the page stays open instead of ending.
        EXPECT_TRUE(setup.IsModalRunning());
        // The user may Generate again once the file is back.
        Host().m_fileDialogRequests.clear();
    });
    EXPECT_EQ(Host().m_messages, Texts{MissingFileMessage(database)});
    EXPECT_TRUE(std::filesystem::is_empty(out));
    EXPECT_EQ(Host().m_openedInEditor, Texts{});
}

TEST_F(GenerateCommandTest, CancelWritesNothing)
{
    WriteTavrel();
    Run([&](CPeripheralSetupPage& setup) {
        // A cancelled Save As still sets the output path to the default folder with no file name.
        Generate(setup, std::nullopt);
        EXPECT_EQ(setup.m_outputPath, m_program.m_folder.Path() + "/Generated/");
    });
    // The default Generated folder is not made when Save As is cancelled.
    EXPECT_FALSE(Exists(m_program.m_folder.Path() + "/Generated"));
    EXPECT_EQ(Host().m_openedInEditor, Texts{});
    EXPECT_EQ(Host().m_fileDialogRequests.size(), 1u);
}

TEST_F(GenerateCommandTest, ValidationErrorsGoToTheErrorReport)
{
    WriteTavrel();
    Run([&](CPeripheralSetupPage& setup) {
        // A port parameter value the validation rejects, so clicking Generate shows the error
        // report.
        PageObjectOf<CPortPage>(setup, PageType::Port, 0).m_paramLines[0] = "pd0=NULL";
        TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
        EXPECT_TRUE(TestDriver::ReadControl(setup.m_errorReportDlg).visible);
        // One report row per bad value: the register, the reason and an empty third column.
        EXPECT_EQ(TestDriver::ReadControl(setup.m_errorReportDlg, 1284).rows,
                  (std::vector<Texts>{{"pd0", "Value missing or out of range", ""}}));
        // Once the value is mended, Generate dismisses the report and goes on.
        PageObjectOf<CPortPage>(setup, PageType::Port, 0).m_paramLines[0] = "pd0=0x00";
        // The second Generate is the one that asks Save As; the first stopped at validation, hence
        // one file dialog request in all.
        Generate(setup, std::nullopt);
        EXPECT_FALSE(TestDriver::ReadControl(setup.m_errorReportDlg).visible);
    });
    EXPECT_EQ(Host().m_fileDialogRequests.size(), 1u);
}

TEST_F(GenerateCommandTest, GenerateDialogChoosesThePath)
{
    // Mode "1" makes Generate open the Generate dialog; 250 appears in the modal runs once per
    // such dialog.
    WriteTavrel(Sections(kProtectOff), "1");
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        Host().ScriptModal([&](CDialog& dialog) {
            EXPECT_TRUE(IsCentredOn(dialog, setup));
            // The scripted Save As answer is taken up by the click on 1526 and becomes the path OK
            // writes to.
            Host().ScriptFileDialog(out + "App.c");
            TestDriver::Click(dialog, 1526);
            TestDriver::Click(dialog, IDOK);
        });
        TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
    });
    // The dialog runs once, after the page's own runs, and no further dialog follows.
    EXPECT_EQ(Host().m_modalRuns, (std::vector<int>{102, 103, 250}));
    EXPECT_EQ(Read(out + "App.c"), ExpectedConfigC("App.c", kProtectOff));
    EXPECT_EQ(Host().m_openedInEditor, (Texts{out + "App.h", out + "App.c"}));
}

TEST_F(GenerateCommandTest, EnterInTheGenerateDialogWritesToTheTypedPathAndEscapeWritesNothing)
{
    WriteTavrel(Sections(kProtectOff), "1");
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Escape: the dialog ends as Cancel does.
        Host().ScriptModal([&](CDialog& dialog) {
            // The path list has focus when the dialog opens, so keys go to it without a click.
            EXPECT_EQ(TestDriver::FocusedControlId(), 1222);
            TestDriver::TypeText(dialog, 1222, out + "Esc.c");
            // Escape ends the dialog at once, leaving the typed Esc.c path unused.
            TestDriver::PressKey(VK_ESCAPE);
            EXPECT_FALSE(dialog.IsModalRunning());
        });
        TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
        // Enter in the path list presses OK, the default button.
        Host().ScriptModal([&](CDialog& dialog) {
            EXPECT_EQ(TestDriver::FocusedControlId(), 1222);
            EXPECT_TRUE(TestDriver::ReadControl(dialog, IDOK).isDefault);
            TestDriver::TypeText(dialog, 1222, out + "App.c");
            // Enter ends the dialog through OK, so the typed App.c path is written.
            TestDriver::PressKey(VK_RETURN);
            EXPECT_FALSE(dialog.IsModalRunning());
        });
        TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
    });
    // Two Generate dialog runs, one per click, and no message between them.
    EXPECT_EQ(Host().m_modalRuns, (std::vector<int>{102, 103, 250, 250}));
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_FALSE(Exists(out + "Esc.c"));
    EXPECT_EQ(Read(out + "App.c"), ExpectedConfigC("App.c", kProtectOff));
    EXPECT_EQ(Host().m_openedInEditor, (Texts{out + "App.h", out + "App.c"}));
}

// The IDE's server, answering every call with success and noting the files added.
class CRecordingServer : public IKestroTargetServer {
public:
    // Returns the workspace path the test set, so the output folder follows it.
    HRESULT IdeGetWorkspacePaths(std::string& paths) override
    {
        paths = m_workspace;
        return S_OK;
    }
    HRESULT IdeGetActiveProject(std::string& project) override
    {
        // Always the same active project, so the project dialog has one to show.
        project = "Blinky";
        return S_OK;
    }
    HRESULT IdeLaunch() override { return S_OK; }
    // Notes each path Generate adds to the project; an empty list means nothing was added.
    HRESULT IdeAddFileToProject(const std::string& path) override
    {
        m_added.push_back(path);
        return S_OK;
    }
    HRESULT IdeRemoveFileFromProject(const std::string&) override { return S_OK; }
    HRESULT IdeFinishInsertion() override { return S_OK; }

    // Path of the workspace file; Generate writes into its folder.
    std::string m_workspace;
    Texts m_added;
};

TEST_F(GenerateCommandTest, IdeProjectGetsNoFileWhenOneCannotBeMade)
{
    CodeSections sections = Sections(kProtectOff);
    // The default init has no anchor line, so Generate must fail even though the IDE route was
    // chosen.
    sections.defaultText = "void init(void)\n{\n}\n";
    WriteTavrel(sections, "1");
    const std::string workspace = Folder("ws");
    auto server = std::make_shared<CRecordingServer>();
    server->m_workspace = workspace + "Blinky.kws";
    // Registers the server under its class id for the registration object's lifetime, handing out
    // the same recording server each time.
    CAutomationServerRegistration registration(kKestroTargetServerClassId,
                                               [server] { return server; });
    Run([&](CPeripheralSetupPage& setup) {
        Host().ScriptModal([&](CDialog& dialog) {
            // Clicking 1391 chooses the IDE route, which sets m_useIde to 1 and leads to the
            // project dialog run recorded as 272.
            TestDriver::Click(dialog, 1391);
            TestDriver::Click(dialog, IDOK);
        });
        // Scripted in order: the second modal is the project dialog, whose OK goes on to generate.
        Host().ScriptModal([](CDialog& project) { TestDriver::Click(project, IDOK); });
        TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
        EXPECT_EQ(setup.m_useIde, 1);
    });
    EXPECT_EQ(Host().m_modalRuns, (std::vector<int>{102, 103, 250, 272}));
    // The failure comes before any file is made, so no file is added to the project and the
    // workspace folder stays empty.
    EXPECT_EQ(server->m_added, Texts{});
    EXPECT_TRUE(std::filesystem::is_empty(workspace));
    EXPECT_EQ(Host().m_openedInEditor, Texts{});
    // The chosen path is the workspace folder with Config.c, showing that the IDE route names the
    // files from the workspace path.
    EXPECT_EQ(Host().m_messages, Texts{"Cannot generate \"" + workspace +
                                       "Config.c\":\nsection \"Default_Tavrel/1A Group\" of the "
                                       "database has no line \"prc0=1;" +
                                       Blanks(34) + "//Protect off\"."});
}

} // namespace
