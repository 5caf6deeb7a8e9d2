/*
 * Provides the helpers of the end-to-end generate tests. They write a device database and its ini
 * into the test program folder, run the whole application with nested scripted dialogs from the
 * MCU select page to the peripheral setup page, and drive Save and Generate through queued
 * file-dialog answers. The free functions check the generated C: CompilerMessages syntax-checks
 * one file, and LinkMessages links a folder against a stub main that takes the address of given
 * functions. RegistersAfterInit rewrites the headers so that mapped registers become plain
 * variables, then runs init() on the host and prints chosen registers. The compiler helpers return
 * empty text on success and the messages otherwise.
 */
#include "generate/GenerateProgram.h"

#include "app/FamilyFlags.h"
#include "driver/TestDriver.h"
#include "platform/Files.h"
#include "support/TempFolder.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

void GenerateProgramTest::SetUp()
{
    // Choosing a group sets the family flags, so each test starts with none.
    SetFamilyFlags({});
}

void GenerateProgramTest::WriteDatabase(
    const std::vector<std::pair<std::string, std::string>>& files,
    const std::string& enhancedGenerate)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) {
        // Each file goes into the database folder under its own name, and the names are then
        // listed together.
        m_program.WriteDatabaseFile(name, bytes);
        names.push_back(name);
    }
    m_program.ListFiles(names);
    // Appends to the ini already written rather than replacing it, adding a Display and a Generate
    // section; EnhancedGenerate takes the caller's text as given.
    m_program.WriteIni(
        m_program.m_folder.Read("Varnetto.ini") +
        "[Display]\nExtraSetting=1\n\n[Generate]\nEnhancedGenerate=" + enhancedGenerate + "\n");
}

void GenerateProgramTest::UseShippedGroup(const std::string& file)
{
    UseShippedGroups({file});
}

void GenerateProgramTest::UseShippedGroups(const std::vector<std::string>& files)
{
    std::vector<std::pair<std::string, std::string>> named;
    for (const std::string& file : files) {
        std::string bytes;
        // A failed ASSERT returns from this helper before WriteDatabase, so no database is written
        // while the test goes on.
        ASSERT_TRUE(
            ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/" + file, bytes));
        named.push_back({file, bytes});
    }
    WriteDatabase(named);
}

void GenerateProgramTest::Run(const std::function<void(CPeripheralSetupPage&)>& script)
{
    // An empty beforeNext means nothing runs on the MCU page besides choosing the group.
    Run({}, script);
}

void GenerateProgramTest::Run(const std::function<void(CMcuSelectPage&)>& beforeNext,
                              const std::function<void(CPeripheralSetupPage&)>& script)
{
    RunProgram({}, beforeNext, script);
}

void GenerateProgramTest::RunWithSettingsFile(
    const std::string& path, const std::function<void(CPeripheralSetupPage&)>& script)
{
    // The settings path becomes the program's only command-line argument.
    RunProgram({path}, {}, script);
}

void GenerateProgramTest::RunWithSettingsFile(
    const std::string& path, const std::function<void(CMcuSelectPage&)>& beforeNext,
    const std::function<void(CPeripheralSetupPage&)>& script)
{
    RunProgram({path}, beforeNext, script);
}

void GenerateProgramTest::GenerateFromSettingsFile(const std::string& settings,
                                                   const std::string& folder)
{
    // The folder must end in "/", as Folder's result does, because Config.c is appended directly.
    RunWithSettingsFile(settings,
                        [&](CPeripheralSetupPage& setup) { Generate(setup, folder + "Config.c"); });
}

CPeripheralPage& GenerateProgramTest::PageInUse(CPeripheralSetupPage& setup,
                                                const std::string& entry)
{
    // Picks the entry in control 1006, then clicks control 1009 on the page that PageOf gives for
    // the new m_curSel.
    TestDriver::PickItem(setup, 1006, entry);
    CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
    TestDriver::Click(page, 1009);
    return page;
}

void GenerateProgramTest::RunProgram(std::vector<std::string> arguments,
                                     const std::function<void(CMcuSelectPage&)>& beforeNext,
                                     const std::function<void(CPeripheralSetupPage&)>& script)
{
    const bool chooseGroup = arguments.empty();
    Host().ScriptModal([&](CDialog& dialog) {
        auto& page = static_cast<CMcuSelectPage&>(dialog);
        // The first group shown at start-up sets no family flags; choosing it does. A
        // settings file on the command line chooses its own.
        if (chooseGroup)
            TestDriver::PickItem(page, CMcuSelectPage::kGroupList, 0);
        if (beforeNext)
            beforeNext(page);
        // Queued before Next is clicked, so the setup page that Next opens runs this script.
        Host().ScriptModal([&](CDialog& setup) {
            script(static_cast<CPeripheralSetupPage&>(setup));
            // Closes the setup page if the script left it open, so that Next's modal call returns.
            if (setup.IsModalRunning())
                TestDriver::CloseWindow(setup);
        });
        TestDriver::Click(page, CMcuSelectPage::kNextButton);
        // The MCU page is closed too if it is still up, so that Run can finish.
        if (page.IsModalRunning())
            TestDriver::CloseWindow(page);
    });
    // The scripts run inside Run; the program must end with exit code 0.
    EXPECT_EQ(m_program.MakeApp(std::move(arguments)).Run(), 0);
}

void GenerateProgramTest::Save(CPeripheralSetupPage& setup, const std::string& path)
{
    // The answer is queued before the click on control 1008, which asks for the path.
    Host().ScriptFileDialog(path);
    TestDriver::Click(setup, 1008);
}

void GenerateProgramTest::Generate(CPeripheralSetupPage& setup, std::optional<std::string> path)
{
    // A nullopt path answers the file dialog as cancelled.
    Host().ScriptFileDialog(std::move(path));
    TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
}

void GenerateProgramTest::Select(CPeripheralSetupPage& setup, int position)
{
    TestDriver::PickItem(setup, 1006, position);
}

std::pair<std::string, std::vector<std::vector<std::string>>>
GenerateProgramTest::GenerateOrReport(CPeripheralSetupPage& setup, const std::string& folder)
{
    const std::string path = folder + "Config.c";
    // The count of file dialogs asked so far tells below whether Generate asked for a path.
    const std::size_t asked = Host().m_fileDialogRequests.size();
    Generate(setup, path);
    // Generate that stops at the Error Report asks for no path: the answer scripted for it
    // must not answer a later dialog.
    if (Host().m_fileDialogRequests.size() == asked)
        Host().FileDialog({});
    // A written file means generation succeeded: its text, and no report.
    if (Exists(path))
        return {Read(path), {}};
    std::vector<std::vector<std::string>> report;
    // Otherwise the rows of control 1284 in a visible error report are kept, skipping rows whose
    // cells are all empty; for example a row {"", ""} is dropped.
    if (TestDriver::ReadControl(setup.m_errorReportDlg).visible)
        for (const auto& row : TestDriver::ReadControl(setup.m_errorReportDlg, 1284).rows)
            if (std::any_of(row.begin(), row.end(), [](const auto& text) { return !text.empty(); }))
                report.push_back(row);
    // Empty text together with an empty report means that neither a file nor a report appeared.
    return {{}, report};
}

std::string GenerateProgramTest::Folder(const std::string& name) const
{
    const std::string folder = m_program.m_folder.Path() + "/" + name;
    std::filesystem::create_directories(folder);
    // Unlike the dialog test's Folder, the result ends in "/", ready for a file name to be
    // appended.
    return folder + "/";
}

std::string GenerateProgramTest::Read(const std::string& path) const
{
    std::string bytes;
    // A failed read is recorded, and whatever was read, possibly nothing, is returned.
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    return bytes;
}

bool GenerateProgramTest::Exists(const std::string& path) const
{
    return PathExists(path);
}

std::string FixturePath(const std::string& name)
{
    // Fixtures are read from the source tree, not the build folder.
    return std::string(VARNETTO_SOURCE_DIR) + "/tests/fixtures/generate/" + name;
}

std::string FixtureText(const std::string& name)
{
    std::string bytes;
    const std::string path = FixturePath(name);
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    return bytes;
}

// Appends the five code sections after MakeGroupFile's text, each under a header carrying the
// group; for group "G" the first is [Header1_G]. Every section text must end with a newline, or
// the next header would join its last line.
std::string MakeGeneratedGroupFile(const std::string& group,
                                   const std::vector<TestConfiguration>& configs,
                                   const CodeSections& sections)
{
    // No blank lines between the code sections: a section takes every line up to the
    // next header.
    return MakeGroupFile(group, configs) + "[Header1_" + group + "]\n" + sections.header1 +
           "[Default_" + group + "]\n" + sections.defaultText + "[Header2_" + group + "]\n" +
           sections.header2 + "[Header3_" + group + "]\n" + sections.header3 +
           "[Default_SRF_Header_" + group + "]\n" + sections.sfrHeader;
}

namespace {

// Returned as the messages when no cc is found, so a check expecting empty output fails and names
// the cause.
const std::string kNoCompiler = "no C compiler \"cc\" on the PATH";

// Runs the program with the arguments; its output, and a failure as a text (empty without).
std::pair<std::string, std::string> RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Merges stderr into the output, so compiler diagnostics are part of the returned text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Allows 60 seconds; on a timeout no output is kept.
    if (!process.waitForFinished(60000))
        return {{}, "the program did not finish"};
    std::string output = process.readAll().toStdString();
    // A crash counts as a failure as well as a nonzero exit code.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {output, "exit code " + std::to_string(process.exitCode())};
    return {output, {}};
}

// How a generated folder is built as a firmware project: C99, the target's pragmas unknown
// here, and a constant that its register cannot hold (a BCD byte written as 0x15F, a count
// past 65535 in a 16-bit register, -1 in an unsigned one) an error rather than a warning let
// pass, so that a truncated value never builds. gcc names the truncation -Woverflow, clang
// -Wconstant-conversion, which gcc does not know; both name the lost sign -Wsign-conversion.
// The wider -Wconversion would also refuse the database's own code ("PWDRU = duty >> 8").
QStringList FirmwareFlags(const QString& compiler)
{
    // Static, so the version is probed once per test process, with the first compiler passed.
    static const bool clang =
        RunProgram(compiler, {"--version"}).first.find("clang") != std::string::npos;
    QStringList flags = {"-std=c99", "-Wno-unknown-pragmas", "-Werror=overflow",
                         "-Werror=sign-conversion"};
    if (clang)
        flags.push_back("-Werror=constant-conversion");
    return flags;
}

// Builds the program from the C sources with the folder's headers; the compiler's messages
// when the build failed, else empty.
std::string BuildFirmware(const std::string& headers, const std::string& program,
                          const std::vector<std::string>& sources)
{
    // cc is looked up on the PATH.
    const QString compiler = QStandardPaths::findExecutable("cc");
    if (compiler.isEmpty())
        return kNoCompiler;
    QStringList arguments = FirmwareFlags(compiler);
    // The headers folder comes first on the include path, ahead of the output name and then the
    // sources.
    arguments << "-I" << QString::fromStdString(headers) << "-o" << QString::fromStdString(program);
    for (const std::string& source : sources)
        arguments.push_back(QString::fromStdString(source));
    const auto [messages, failure] = RunProgram(compiler, arguments);
    // A build that succeeds with warnings still returns empty; the messages come back only with a
    // failure.
    return failure.empty() ? std::string() : messages + failure;
}

std::vector<std::string> FilesOf(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> files;
    // Lists only this folder, not its subfolders; the extension includes its dot, as in ".c".
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == extension)
            files.push_back(entry.path().filename().string());
    // Sorted, so that the include and build order stays the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::string CompilerMessages(const std::string& path)
{
    const QString compiler = QStandardPaths::findExecutable("cc");
    if (compiler.isEmpty())
        return kNoCompiler;
    // Only a syntax check, with the wider warnings on.
    const auto [messages, failure] =
        RunProgram(compiler, {"-std=c99", "-Wall", "-Wextra", "-Wno-unknown-pragmas",
                              "-fsyntax-only", QString::fromStdString(path)});
    // Returns the messages even when the check passed, so any warning makes the result non-empty.
    return messages + failure;
}

std::string LinkMessages(const std::string& folder, const std::vector<std::string>& functions)
{
    TempFolder build;
    // Config.h is found through the folder given as headers in BuildFirmware.
    std::string stub = "#include \"Config.h\"\n\nint main(void)\n{\n"
                       "    volatile unsigned long taken = 0;\n";
    for (const std::string& function : functions)
        stub += "    taken += (unsigned long)" + function + ";\n";
    // taken & 0u is always 0, so main returns 0 while still using the volatile sum.
    stub += "    init();\n    return (int)(taken & 0u);\n}\n";
    std::vector<std::string> sources = {build.Write("main.c", stub)};
    // Every .c file of the generated folder is built along with the stub.
    for (const std::string& file : FilesOf(folder, ".c"))
        sources.push_back(folder + "/" + file);
    return BuildFirmware(folder, build.Path() + "/firmware", sources);
}

std::string RegistersAfterInit(const std::string& folder, const std::vector<std::string>& registers)
{
    // "#define name (*(volatile type *)address)": the register at its address on the chip.
    static const std::regex mapped(
        R"(^#define\s+(\w+)\s+\(\*\(volatile\s+([^*()]*[^*()\s])\s*\*\)\s*\w+\)\s*$)");
    TempFolder build;
    std::string includes;
    std::string cells;
    for (const std::string& file : FilesOf(folder, ".h")) {
        std::string header;
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(folder + "/" + file, bytes)) << file;
        for (const std::string& line : LinesOf(bytes)) {
            std::smatch match;
            // Lines that do not map a register are copied unchanged.
            if (!std::regex_match(line, match, mapped)) {
                header += line + "\n";
                continue;
            }
            // For example "#define REG (*(volatile unsigned char *)BASE)" becomes an extern cell
            // REG_cell of type unsigned char, with REG defined as that cell, so init writes to
            // memory the host owns.
            const std::string cell = std::string(match[1]) + "_cell";
            header += "extern volatile " + std::string(match[2]) + " " + cell + ";\n#define " +
                      std::string(match[1]) + " " + cell + "\n";
            // The definitions go into registers.c, which defines each cell exactly once. As
            // globals the cells start at zero, so the printed values show only what init wrote.
            cells += "volatile " + std::string(match[2]) + " " + cell + ";\n";
        }
        // The rewritten header is written into the build folder under its own name.
        build.Write(file, header);
        includes += "#include \"" + file + "\"\n";
    }
    // The stub calls init and then prints each named register in hex, one line each, such as
    // "REG=0x5".
    std::string stub = "#include <stdio.h>\n" + includes + "\nint main(void)\n{\n    init();\n";
    for (const std::string& name : registers)
        stub += "    printf(\"" + name + "=0x%lX\\n\", (unsigned long)" + name + ");\n";
    stub += "    return 0;\n}\n";
    std::vector<std::string> sources = {build.Write("main.c", stub),
                                        build.Write("registers.c", includes + "\n" + cells)};
    // The sources beside the rewritten headers, so that their includes find those.
    for (const std::string& file : FilesOf(folder, ".c")) {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(folder + "/" + file, bytes)) << file;
        sources.push_back(build.Write(file, bytes));
    }
    const std::string program = build.Path() + "/firmware";
    // A failed build returns the compiler's messages, and the program is not run.
    if (std::string messages = BuildFirmware(build.Path(), program, sources); !messages.empty())
        return messages;
    const auto [output, failure] = RunProgram(QString::fromStdString(program), {});
    // The printed register lines, followed by any failure text.
    return output + failure;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline splits at "\n" only: a final newline adds no empty line, and a "\r" stays in its
    // line.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> InitBodyLines(const std::string& configC)
{
    const std::vector<std::string> lines = LinesOf(configC);
    // The signature line must match exactly, with no leading spaces or trailing text.
    const auto start = std::find(lines.begin(), lines.end(), "void init(void)");
    // Needs at least one line after the signature, so that start + 2 never passes the end.
    if (start == lines.end() || start + 1 == lines.end())
        return {};
    // The body runs from two lines past the signature, skipping the line after it, up to the first
    // line that is exactly "}", or to the end of the text if none is found. For example "void
    // init(void)", "{", "    A = 1;", "}" gives {"    A = 1;"}.
    const auto end = std::find(start + 2, lines.end(), "}");
    return {start + 2, end};
}
