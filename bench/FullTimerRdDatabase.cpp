/*
 * Builds a test database by copying the shipped sample's IO Files, adding one generated group file
 * and listing that file in a copy of Varnetto.ini. BenchGroup takes the clock and header sections
 * from Tavrel/35A and puts FullLine rows between them. The constructor writes the new file and
 * then computes its checksum from the written copy.
 */
#include "FullTimerRdDatabase.h"

#include "app/DatabaseFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* kClockGroup = "Tavrel/35A Group";
constexpr const char* kBenchFile = "Tavrel_RdBench.ini";
constexpr int kBuilderLines = 129;
constexpr int kPieces = 610;
constexpr std::size_t kLineCapacity = 3600;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A control line that no control takes, of `kPieces` numbered pieces padded to fill the
// line's capacity exactly; every piece stays below a cell's 999 characters.
std::string FullLine(int line)
{
    const std::string key = "Combobox_Filler" + std::to_string(line) + "=";
    const std::size_t text = kLineCapacity - key.size() - (kPieces - 1);
    std::string value;
    for (int k = 0; k < kPieces; ++k) {
        std::string piece = std::to_string(k);
        const std::size_t length = text / kPieces + (std::size_t(k) < text % kPieces ? 1 : 0);
        // Each piece starts with its number, padded with 'x': piece 609 with length 4 becomes
        // "609x".
        piece.resize(length, 'x');
        if (k > 0)
            value += ';';
        value += piece;
    }
    return key + value;
}

std::string BenchGroup(const std::string& clockFile)
{
    const std::string group = CFullTimerRdDatabase::kGroup;
    std::string text = "[Database]\nSeries=" + std::string(CFullTimerRdDatabase::kSeries) +
                       "\nGroup=" + group + "\nPart_No_1=VTRDBFP;64Kbytes;4Kbytes;4Kbytes\n";
    text += "[Configuration_" + group + "]\nConfiguration_1=clock\nConfiguration_2=Timer RD\n";
    text += "[ResourceID_" + group +
            "]\nResourceID_1=IID_DIALOG_CLOCK2\nResourceID_2=IID_DIALOG_TIMERRD\n";
    std::string section;
    ReadSectionText(std::string("clock_") + kClockGroup, section, clockFile);
    text += "[clock_" + group + "]\n" + section;
    text += "[Timer RD_" + group + "]\nDialog=Timer RD\n";
    for (int line = 2; line <= kBuilderLines; ++line)
        text += FullLine(line) + "\n";
    for (const char* code : {"Header1", "Default", "Header2", "Header3", "Default_SRF_Header"}) {
        ReadSectionText(std::string(code) + "_" + kClockGroup, section, clockFile);
        text.append("[").append(code).append("_").append(group).append("]\n").append(section);
    }
    return text;
}

} // namespace

CFullTimerRdDatabase::CFullTimerRdDatabase(const std::string& sampleFolder)
{
    namespace fs = std::filesystem;
    fs::copy(sampleFolder + "/IO Files", Folder() + "/IO Files", fs::copy_options::recursive);
    const std::string path = m_folder.Write(std::string("IO Files/") + kBenchFile,
                                            BenchGroup(sampleFolder + "/IO Files/Tavrel_35A.ini"));
    // The sample's file list with the bench group listed after its last file.
    std::string ini = ReadFile(sampleFolder + "/Varnetto.ini");
    std::size_t files = 0;
    // Counts every "_Checksum=" in the sample's ini, one for each listed file; with 3 files
    // listed, the bench file becomes File4.
    for (std::size_t at = ini.find("_Checksum="); at != std::string::npos;
         at = ini.find("_Checksum=", at + 1))
        ++files;
    const std::string number = std::to_string(files + 1);
    // The file list is taken to end at the first blank line after [Database_File]. Inserting just
    // past that line's '\n' puts the new entries right after the last listed file.
    const std::size_t end = ini.find("\n\n", ini.find("[Database_File]"));
    ini.insert(end + 1, "File" + number + "=" + kBenchFile + "\nFile" + number +
                            "_Checksum=" + std::to_string(ComputeFileChecksum(path)) + "\n");
    m_folder.Write("Varnetto.ini", ini);
}
