/*
 * Fills a test's own program folder with the INI and the database files under "IO Files", or with
 * a copy of the shipped sample data. It also builds the application object whose program path
 * points into that folder. ListFiles sums the files as they are on disk, so it has to run after
 * they are written. MakeGroupFile builds group-file text for WriteDatabaseFile.
 */
#include "support/TestProgramFolder.h"

#include "app/DatabaseFiles.h"
#include "platform/Files.h"
#include "ui/main/McuSelectPage.h"

#include <gtest/gtest.h>

#include <filesystem>

TestProgramFolder::TestProgramFolder() = default;

void TestProgramFolder::WriteIni(const std::string& text) const
{
    m_folder.Write("Varnetto.ini", text);
}

std::string TestProgramFolder::WriteDatabaseFile(const std::string& name,
                                                 const std::string& bytes) const
{
    return m_folder.Write("IO Files/" + name, bytes);
}

void TestProgramFolder::ListFiles(const std::vector<std::string>& names) const
{
    // The INI is rewritten whole, replacing any earlier WriteIni text. Entries are numbered from
    // 1, e.g. the second name gives File2 and File2_Checksum.
    std::string ini = "[Database_File]\n";
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const unsigned sum = ComputeFileChecksum(m_folder.Path() + "/IO Files/" + names[i]);
        ini +=
            "File" + n + "=" + names[i] + "\nFile" + n + "_Checksum=" + std::to_string(sum) + "\n";
    }
    WriteIni(ini);
}

void TestProgramFolder::WriteShippedDatabase() const
{
    const std::filesystem::path shipped = std::string(VARNETTO_SOURCE_DIR) + "/data";
    const auto copy = [&](const std::filesystem::path& from, const std::string& to) {
        std::string bytes;
        // A file that cannot be read is recorded as a non-fatal test failure naming its path.
        EXPECT_TRUE(ReadFileBytes(from.string(), bytes)) << from;
        m_folder.Write(to, bytes);
    };
    copy(shipped / "Varnetto.ini", "Varnetto.ini");
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "IO Files"))
        copy(entry.path(), "IO Files/" + entry.path().filename().string());
}

CVarnettoApp& TestProgramFolder::MakeApp(std::vector<std::string> arguments)
{
    // Dropping the old object first destroys it before the new one is constructed, so two
    // application objects never exist at once.
    m_app.reset();
    m_app = std::make_unique<CVarnettoApp>(m_folder.Path() + "/Varnetto", std::move(arguments),
                                           CreateMainWindow);
    return *m_app;
}

std::string MakeGroupFile(const std::string& group, const std::vector<TestConfiguration>& configs,
                          const std::string& extraDatabaseLines)
{
    // The series is the group's text before its first "/" plus "/Test Series", e.g. group "AB/C"
    // gives "AB/Test Series". With no "/", the whole group is taken. Configurations are numbered
    // from 1 in the same order in both lists.
    std::string text = "[Database]\nSeries=" + group.substr(0, group.find('/')) +
                       "/Test Series\nGroup=" + group +
                       "\nPart_No_1=PART1;16Kbytes;1Kbytes;2Kbytes\n" + extraDatabaseLines +
                       "\n[Configuration_" + group + "]\n";
    for (size_t i = 0; i < configs.size(); ++i)
        text += "Configuration_" + std::to_string(i + 1) + "=" + configs[i].name + "\n";
    text += "\n[ResourceID_" + group + "]\n";
    for (size_t i = 0; i < configs.size(); ++i)
        text += "ResourceID_" + std::to_string(i + 1) + "=" + configs[i].type + "\n";
    for (const auto& config : configs)
        text += "\n[" + config.name + "_" + group + "]\n" + config.block;
    return text;
}
