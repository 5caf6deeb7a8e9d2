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
#include <sstream>

void GenerateProgramTest::SetUp()
{
    SetFamilyFlags({});
}

void GenerateProgramTest::WriteDatabase(
    const std::vector<std::pair<std::string, std::string>>& files,
    const std::string& enhancedGenerate)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) {
        m_program.WriteDatabaseFile(name, bytes);
        names.push_back(name);
    }
    m_program.ListFiles(names);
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
        ASSERT_TRUE(
            ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/" + file, bytes));
        named.push_back({file, bytes});
    }
    WriteDatabase(named);
}

void GenerateProgramTest::Run(const std::function<void(CPeripheralSetupPage&)>& script)
{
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
    RunWithSettingsFile(settings,
                        [&](CPeripheralSetupPage& setup) { Generate(setup, folder + "Config.c"); });
}

CPeripheralPage& GenerateProgramTest::PageInUse(CPeripheralSetupPage& setup,
                                                const std::string& entry)
{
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
        Host().ScriptModal([&](CDialog& setup) {
            script(static_cast<CPeripheralSetupPage&>(setup));
            if (setup.IsModalRunning())
                TestDriver::CloseWindow(setup);
        });
        TestDriver::Click(page, CMcuSelectPage::kNextButton);
        if (page.IsModalRunning())
            TestDriver::CloseWindow(page);
    });
    EXPECT_EQ(m_program.MakeApp(std::move(arguments)).Run(), 0);
}

void GenerateProgramTest::Save(CPeripheralSetupPage& setup, const std::string& path)
{
    Host().ScriptFileDialog(path);
    TestDriver::Click(setup, 1008);
}

void GenerateProgramTest::Generate(CPeripheralSetupPage& setup, std::optional<std::string> path)
{
    Host().ScriptFileDialog(std::move(path));
    TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
}

void GenerateProgramTest::Select(CPeripheralSetupPage& setup, int position)
{
    TestDriver::PickItem(setup, 1006, position);
}

std::string GenerateProgramTest::Folder(const std::string& name) const
{
    const std::string folder = m_program.m_folder.Path() + "/" + name;
    std::filesystem::create_directories(folder);
    return folder + "/";
}

std::string GenerateProgramTest::Read(const std::string& path) const
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    return bytes;
}

bool GenerateProgramTest::Exists(const std::string& path) const
{
    return PathExists(path);
}

std::string FixturePath(const std::string& name)
{
    return std::string(VARNETTO_SOURCE_DIR) + "/tests/fixtures/generate/" + name;
}

std::string FixtureText(const std::string& name)
{
    std::string bytes;
    const std::string path = FixturePath(name);
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    return bytes;
}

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

std::string CompilerMessages(const std::string& path)
{
    const QString compiler = QStandardPaths::findExecutable("cc");
    if (compiler.isEmpty())
        return "no C compiler \"cc\" on the PATH";
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(compiler, {"-std=c99", "-Wall", "-Wextra", "-Wno-unknown-pragmas",
                             "-fsyntax-only", QString::fromStdString(path)});
    if (!process.waitForFinished(60000))
        return "the compiler did not finish";
    std::string messages = process.readAll().toStdString();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        messages += "exit code " + std::to_string(process.exitCode());
    return messages;
}

std::string LinkMessages(const std::string& folder, const std::vector<std::string>& functions)
{
    const QString compiler = QStandardPaths::findExecutable("cc");
    if (compiler.isEmpty())
        return "no C compiler \"cc\" on the PATH";
    TempFolder build;
    std::string stub = "#include \"Config.h\"\n\nint main(void)\n{\n"
                       "    volatile unsigned long taken = 0;\n";
    for (const std::string& function : functions)
        stub += "    taken += (unsigned long)" + function + ";\n";
    stub += "    init();\n    return (int)(taken & 0u);\n}\n";
    QStringList arguments = {"-std=c99",
                             "-Wno-unknown-pragmas",
                             "-I",
                             QString::fromStdString(folder),
                             "-o",
                             QString::fromStdString(build.Path() + "/firmware"),
                             QString::fromStdString(build.Write("main.c", stub))};
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".c")
            arguments.push_back(QString::fromStdString(entry.path().string()));
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(compiler, arguments);
    if (!process.waitForFinished(60000))
        return "the compiler did not finish";
    const std::string messages = process.readAll().toStdString();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return messages + "exit code " + std::to_string(process.exitCode());
    return {};
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> InitBodyLines(const std::string& configC)
{
    const std::vector<std::string> lines = LinesOf(configC);
    const auto start = std::find(lines.begin(), lines.end(), "void init(void)");
    if (start == lines.end() || start + 1 == lines.end())
        return {};
    const auto end = std::find(start + 2, lines.end(), "}");
    return {start + 2, end};
}
