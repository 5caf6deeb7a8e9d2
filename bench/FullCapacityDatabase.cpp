/*
 * Builds, on disk, a group file for each of kMaxDbFiles groups and a Varnetto.ini that lists them.
 * Each group file holds its [Database] lines, the configuration names, the resource IDs, one
 * definition block per configuration and five header sections copied from the Tavrel/2A sample.
 * Group 1 starts with sample system blocks, and every remaining position is filled with Timer A
 * blocks. The constructor writes each group file before its checksum line, because the checksum is
 * read back from the written file.
 */
#include "FullCapacityDatabase.h"

#include "app/DatabaseFiles.h"
#include "app/VarnettoApp.h"

#include <unistd.h>

namespace {

constexpr const char* kSampleGroup = "Tavrel/2A Group";

// The sample's text comes back without its bracketed header; callers add a header that carries
// their own group's name.
std::string SampleSection(const std::string& sampleFile, const std::string& name)
{
    std::string body;
    ReadSectionText(name + "_" + kSampleGroup, body, sampleFile);
    return body;
}

// Drops empty lines and any line with '/' as its first or second character, so "// note" and "a/b"
// are both left out while "Dialog=Clock" is kept.
bool IsStoredLine(const std::string& line)
{
    return !line.empty() && line[0] != '/' && (line.size() < 2 || line[1] != '/');
}

// The block filled up to the loader's 149 lines with lines that carry no key, which
// every builder passes over.
std::string FullBlock(const std::string& header, const std::string& body)
{
    std::string block = "[" + header + "]\n";
    int stored = 0;
    size_t start = 0;
    // Only lines ended by '\n' are taken. Stored lines past kMaxDefLines are passed over, so a
    // block never holds more than that count.
    for (size_t end; (end = body.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = body.substr(start, end - start);
        if (IsStoredLine(line) && stored < kMaxDefLines) {
            block += line + "\n";
            ++stored;
        }
    }
    for (; stored < kMaxDefLines; ++stored)
        block += "Spare line " + std::to_string(stored + 1) + " of the block, without a key\n";
    return block;
}

std::string TimerABody()
{
    std::string body = "Dialog=Timer A\n";
    for (int line = 2; line <= kMaxDefLines; ++line)
        body += "Radiobox_" + std::to_string(line) +
                "=Count source;f1;f8;f32;TA0MR.BIT.TCK=0;TA0MR.BIT.TCK=1;TA0MR.BIT.TCK=2\n";
    return body;
}

struct Configuration {
    std::string name;
    std::string type;
    std::string body;
};

std::vector<Configuration> SampleConfigurations(const std::string& sampleFile)
{
    // List order is page order: the clock, P0 to P11, INT0 to INT9, WKP, KI and Timer X, 26
    // entries in all. Every port reuses the body of P0, and every interrupt reuses the body of
    // INT0.
    std::vector<Configuration> list{
        {"clock", "IID_DIALOG_CLOCK", SampleSection(sampleFile, "clock")}};
    const std::string port = SampleSection(sampleFile, "P0");
    for (int n = 0; n < 12; ++n)
        list.push_back({std::string("P").append(std::to_string(n)), "IID_DIALOG_PORT", port});
    const std::string interrupt = SampleSection(sampleFile, "INT0");
    for (int n = 0; n < 10; ++n)
        list.push_back(
            {std::string("INT").append(std::to_string(n)), "IID_DIALOG_INTERRUPT", interrupt});
    list.push_back({"WKP", "IID_DIALOG_WKP", SampleSection(sampleFile, "WKP")});
    list.push_back({"KI", "IID_DIALOG_KEYINPUT_INTERRUPT", SampleSection(sampleFile, "KI")});
    list.push_back({"Timer X", "IID_DIALOG_TIMERX", SampleSection(sampleFile, "Timer X")});
    return list;
}

std::string GroupFile(int file, const std::string& sampleFile)
{
    // File 3, for example, gives the group "Tavrel/3B Group" and the parts VB3P1FP, VB3P2FP and so
    // on.
    const std::string group = "Tavrel/" + std::to_string(file) + "B Group";
    std::string text = "[Database]\nSeries=" + std::string(CFullCapacityDatabase::kSeries) +
                       "\nGroup=" + group + "\n";
    for (int part = 1; part <= kMaxParts; ++part)
        text += "Part_No_" + std::to_string(part) + "=VB" + std::to_string(file) + "P" +
                std::to_string(part) + "FP;64Kbytes;4Kbytes;4Kbytes\n";
    for (int color = 1; color <= kMaxColors; ++color)
        text += "Color_" + std::to_string(color) + "=Foreground_NotFocus_Valid=0,0,0\n";

    std::vector<Configuration> list;
    if (file == 1)
        list = SampleConfigurations(sampleFile);
    const std::string timerA = TimerABody();
    // Numbering continues after the sample entries: group 1 gets TA27 onward and other groups TA1
    // onward, so each group ends with kMaxConfigurations entries.
    for (int k = int(list.size()) + 1; k <= kMaxConfigurations; ++k)
        list.push_back({"TA" + std::to_string(k), "IID_DIALOG_TIMERA", timerA});

    std::string names = "[Configuration_" + group + "]\n";
    std::string types = "[ResourceID_" + group + "]\n";
    std::string blocks;
    for (size_t k = 0; k < list.size(); ++k) {
        names += "Configuration_" + std::to_string(k + 1) + "=" + list[k].name + "\n";
        types += "ResourceID_" + std::to_string(k + 1) + "=" + list[k].type + "\n";
        blocks += FullBlock(list[k].name + "_" + group, list[k].body);
    }
    for (const char* code : {"Header1", "Default", "Header2", "Header3", "Default_SRF_Header"})
        blocks += "[" + std::string(code) + "_" + group + "]\n" + SampleSection(sampleFile, code);
    return text + names + types + blocks;
}

} // namespace

CFullCapacityDatabase::CFullCapacityDatabase(const std::string& sampleFolder)
{
    const std::string sampleFile = sampleFolder + "/IO Files/Tavrel_2A.ini";
    std::string ini = "[Database_File]\n";
    // m_bytes counts only the group files' text, not Varnetto.ini.
    for (int file = 1; file <= kMaxDbFiles; ++file) {
        const std::string name = "group" + std::to_string(file) + ".ini";
        const std::string text = GroupFile(file, sampleFile);
        const std::string path = m_folder.Write("IO Files/" + name, text);
        m_files.push_back(path);
        m_bytes += text.size();
        ini += "File" + std::to_string(file) + "=" + name + "\n";
        ini += "File" + std::to_string(file) +
               "_Checksum=" + std::to_string(ComputeFileChecksum(path)) + "\n";
    }
    ini += "\n[Display]\nExtraSetting=1\n\n[Generate]\nEnhancedGenerate=0\n";
    m_folder.Write("Varnetto.ini", ini);
    // Written pages must be clean before a cold run can drop them from the cache.
    ::sync();
}
