#include "app/VarnettoApp.h"

#include "app/DatabaseFileText.h"
#include "app/DatabaseFiles.h"
#include "app/Helpers.h"
#include "platform/Dialog.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/StdioFile.h"
#include "platform/Text.h"
#include "platform/UiHost.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

namespace {

CVarnettoApp* g_theApp = nullptr;

constexpr const char* kProductName = "Varnetto";
constexpr const char* kFileSection = "Database_File";

// The value as the loader keeps it: cut to what the profile reader's buffer holds, then
// to the field's length.
std::string_view ReadIndexValue(const CProfileSection& section, std::string_view key, size_t length)
{
    const std::string_view value = section.Find(key).value_or(std::string_view());
    return value.substr(0, std::min({value.size(), kProfileBufferSize - 1, length}));
}

constexpr const char* kIndexSection = "Database";

// A stored sum: "H'"/"h'" hexadecimal, anything else with automatic base.
std::uint32_t ParseStoredChecksum(const std::string& text)
{
    if (text.size() >= 2 && (text[0] == 'H' || text[0] == 'h') && text[1] == '\'')
        return StrToUl32(text.c_str() + 2, 16);
    return StrToUl32(text.c_str(), 0);
}

// A key with its number: "Part_No_" and 12 give "Part_No_12".
std::string Numbered(std::string_view prefix, int n)
{
    return std::string(prefix).append(std::to_string(n));
}

// Names listed on Windows may separate folders with "\".
std::string WithSlashes(std::string name)
{
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return name;
}

[[noreturn]] void ExitWithMessage(const std::string& message)
{
    AfxMessageBox(message);
    AfxExitProcess(1);
}

const std::string kNoLine;

// Calls read(n, buffer) for every n below count, with a buffer kept from one call to
// the next; read returns the bytes it read. This thread starts alone; once the bytes read
// so far show the rest worth it, a second thread shares what is left (starting one costs
// about what reading and summing 2 MB does, more than a small database takes in all).
// Returns when every call has.
void ReadOnOneOrTwoThreads(size_t count, const std::function<size_t(size_t, std::string&)>& read)
{
    constexpr size_t kBytesWorthAThread = size_t(2) << 20;
    std::atomic<size_t> next = 0;
    std::jthread helper;
    std::string buffer;
    size_t bytes = 0;
    for (size_t n; (n = next.fetch_add(1)) < count;) {
        bytes += read(n, buffer);
        if (!helper.joinable() && bytes >= kBytesWorthAThread && count - n > 2 &&
            std::thread::hardware_concurrency() > 1) {
            helper = std::jthread([&] {
                std::string own;
                for (size_t m; (m = next.fetch_add(1)) < count;)
                    read(m, own);
            });
        }
    }
}

} // namespace

const std::string& SeriesRecord::DefLine(int k, int j) const
{
    if (k < 1 || k > kMaxConfigurations || j < 1)
        return kNoLine;
    const auto& lines = pszDefLine[size_t(k)];
    return size_t(j) < lines.size() ? lines[size_t(j)] : kNoLine;
}

CVarnettoApp::CVarnettoApp(std::string programPath, std::vector<std::string> arguments,
                           MainWindowMaker makeMainWindow)
    : CWinApp(std::move(programPath), std::move(arguments)), m_Series(kMaxDbFiles + 1),
      m_makeMainWindow(std::move(makeMainWindow))
{
    g_theApp = this;
}

CVarnettoApp::~CVarnettoApp()
{
    if (g_theApp == this)
        g_theApp = nullptr;
}

CVarnettoApp& theApp()
{
    if (!g_theApp) {
        std::fputs("Varnetto: no application object\n", stderr);
        std::abort();
    }
    return *g_theApp;
}

std::string CVarnettoApp::GetDatabaseIniPath()
{
    return GetProgramFolder() + "/" + kProductName + ".ini";
}

bool CVarnettoApp::InitInstance()
{
    if (!AfxOleInit()) {
        AfxMessageBox("Error:Initialize OLE");
        m_nExitCode = 1;
        return false;
    }
    if (VerifyDatabaseFiles() == 1) {
        AfxMessageBox("No Database file located!\n\nApplication will now exit.");
        m_nExitCode = 1;
        return false;
    }
    LoadSeriesIndex();
    LoadSeriesConfiguration(1);

    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    m_strCmdLineFile = commandLine.m_strFileName;

    if (m_makeMainWindow) {
        std::unique_ptr<CDialog> mainWindow = m_makeMainWindow();
        m_pMainWnd = mainWindow.get();
        mainWindow->DoModal();
        mainWindow.reset();
        m_pMainWnd = nullptr;
    }

    m_nExitCode = 0;
    return false;
}

std::optional<CVarnettoApp::LocatedFile> CVarnettoApp::LocateDatabaseFile(const std::string& name,
                                                                          bool ioFilesOnly)
{
    const std::string folder = GetProgramFolder();
    const std::string relative = WithSlashes(name);
    const std::string inIoFiles = "/IO Files/" + relative;
    if (const auto found = FindFileNoCase(folder + inIoFiles); found && FileExists(*found))
        return LocatedFile{*found, inIoFiles};
    if (ioFilesOnly)
        return std::nullopt;
    if (const auto found = FindFileNoCase(folder + "/" + relative); found && FileExists(*found))
        return LocatedFile{*found, "/" + relative};
    return std::nullopt;
}

CVarnettoApp::LocatedFile CVarnettoApp::RequireDatabaseFile(const std::string& name)
{
    if (auto located = LocateDatabaseFile(name, false))
        return *located;
    ExitWithMessage(MissingDatabaseFileMessage(name));
}

std::string CVarnettoApp::MissingDatabaseFileMessage(const std::string& name)
{
    return "Missing IO Files: \"/" + WithSlashes(name) + "\".\n\nApplication will now exit!";
}

CVarnettoApp::DatabaseFileReading
CVarnettoApp::ReadAndSumDatabaseFile(const std::string& name, std::string& bytes, bool keepText)
{
    // The places RequireDatabaseFile looks in, in its order; the opening that finds the
    // file is the one that reads it.
    DatabaseFileReading read;
    const std::string folder = GetProgramFolder();
    const std::string relative = WithSlashes(name);
    for (const std::string& shown : {"/IO Files/" + relative, "/" + relative}) {
        // The name as listed first; another case only when it is not there as listed.
        std::string path = folder + shown;
        read.result = ReadFile(path, bytes, &read.identity);
        if (read.result == FileReadResult::NotOpened) {
            const auto found = FindFileNoCase(path);
            if (!found || *found == path)
                continue;
            path = *found;
            read.result = ReadFile(path, bytes, &read.identity);
        }
        if (read.result == FileReadResult::NotOpened)
            continue;
        read.file = LocatedFile{path, shown};
        if (read.result == FileReadResult::Read) {
            read.bytes = bytes.size();
            read.sum = ChecksumInPlace(bytes);
            read.database = CProfileSection(bytes, kIndexSection);
            if (keepText)
                read.text = std::move(bytes);
        }
        return read;
    }
    return read;
}

void CVarnettoApp::ExitOnUnreadDatabaseFile(const std::string& name,
                                            const DatabaseFileReading& read)
{
    if (read.result == FileReadResult::Unreadable)
        ExitOnUnreadFile(read.file.fullPath);
    ExitWithMessage(MissingDatabaseFileMessage(name));
}

int CVarnettoApp::VerifyDatabaseFiles()
{
    const std::string ini = GetDatabaseIniPath();
    // Read once: writing the sums below changes no other key of the section.
    const CProfileSection files = GetPrivateProfileSection(kFileSection, ini);
    const bool writeMode =
        EqualsNoCase(ReadIndexValue(files, "Debug", kProfileBufferSize), "create_checksum");
    int listed = 1;
    for (; listed <= kMaxDbFiles; ++listed) {
        const std::string_view name =
            ReadIndexValue(files, Numbered("File", listed), kDbFileNameLength);
        if (name.empty())
            break;
        m_szDbFile[size_t(listed)] = name;
    }

    // Reading and summing the files is most of start-up, and a large database shares it
    // between two threads: messages and the sums written follow afterwards, file by file
    // in the listed order, as if each file were read in its turn.
    std::vector<DatabaseFileReading> readings(static_cast<size_t>(listed));
    ReadOnOneOrTwoThreads(readings.size() - 1, [&](size_t n, std::string& buffer) {
        const int i = int(n) + 1;
        readings[size_t(i)] = ReadAndSumDatabaseFile(m_szDbFile[size_t(i)], buffer, i == 1);
        return readings[size_t(i)].bytes;
    });

    for (int i = 1; i < listed; ++i) {
        DatabaseFileReading& file = readings[size_t(i)];
        if (file.result != FileReadResult::Read)
            ExitOnUnreadDatabaseFile(m_szDbFile[size_t(i)], file);
        const std::string key = Numbered("File", i);
        const std::uint32_t stored = ParseStoredChecksum(
            std::string(ReadIndexValue(files, key + "_Checksum", kProfileBufferSize)));
        m_wDbChecksum[size_t(i)] = file.sum;
        m_verifiedDatabase[size_t(i)] =
            VerifiedSection{m_szDbFile[size_t(i)], std::move(file.database)};

        if (writeMode) {
            char value[16];
            std::snprintf(value, sizeof value, "H'%04X", unsigned(file.sum));
            WritePrivateProfileString(kFileSection, key + "_Checksum", std::string(value), ini);
        } else if (stored != file.sum) {
            ExitWithMessage("IO Files: \"" + file.file.shownPath +
                            "\" is being altered!\n\nApplication will now exit!");
        }
        // Start-up loads the first group next: from the text verified here.
        if (i == 1)
            KeepGroupFile(file.file.fullPath, file.identity, std::move(file.text));
    }
    return listed;
}

int CVarnettoApp::LoadSeriesIndex()
{
    int r = 1;
    for (; r <= kMaxDbFiles; ++r) {
        if (m_szDbFile[size_t(r)].empty())
            break;
        std::optional<VerifiedSection>& verified = m_verifiedDatabase[size_t(r)];
        CProfileSection index;
        if (verified && verified->listedName == m_szDbFile[size_t(r)]) {
            index = std::move(verified->database);
        } else {
            const std::string file = RequireDatabaseFile(m_szDbFile[size_t(r)]).fullPath;
            std::string text;
            ReadTextFile(file, text); // an unreadable file lists nothing, as with no file
            index = CProfileSection(text, kIndexSection);
        }
        verified.reset();
        SeriesRecord& record = m_Series[size_t(r)];
        if (const auto series = ReadIndexValue(index, "Series", kIndexTextLength); !series.empty())
            record.szSeries = series;
        if (const auto group = ReadIndexValue(index, "Group", kIndexTextLength); !group.empty())
            record.szGroup = group;
        for (int j = 1; j <= kMaxParts; ++j) {
            const auto part = ReadIndexValue(index, Numbered("Part_No_", j), kIndexTextLength);
            if (part.empty())
                break;
            record.szPartNo[size_t(j)] = part;
        }
        for (int j = 1; j <= kMaxColors; ++j) {
            const auto color = ReadIndexValue(index, Numbered("Color_", j), kColorLineLength);
            if (color.empty())
                break;
            record.szColor[size_t(j)] = color;
        }
    }
    return r;
}

int CVarnettoApp::LoadSeriesConfiguration(int group)
{
    if (group < 1 || group > kMaxDbFiles) {
        AfxMessageBox("Too much data entry in DB that GUI can handle!!!,\n\n4002");
        return 0;
    }
    SeriesRecord& record = m_Series[size_t(group)];
    if (!record.szConfiguration[1].empty())
        return 0;

    // Configurations come from "IO Files" only, never from the program folder.
    const std::string listed =
        GetProgramFolder() + "/IO Files/" + WithSlashes(m_szDbFile[size_t(group)]);
    const auto found = FindFileNoCase(listed);
    bool located = false;

    // The file is read once; the lists and every block come out of that reading.
    const CDatabaseFileText* groupFile = found ? LoadGroupFile(*found, located) : nullptr;
    const std::string_view groupText = groupFile ? std::string_view(groupFile->Text()) : "";
    const CProfileSection configurations(groupText, "Configuration_" + record.szGroup);
    for (int k = 1; k <= kMaxConfigurations; ++k) {
        const auto name =
            ReadIndexValue(configurations, Numbered("Configuration_", k), kIndexTextLength);
        if (name.empty())
            break;
        record.szConfiguration[size_t(k)] = name;
    }
    const CProfileSection types(groupText, "ResourceID_" + record.szGroup);
    for (int k = 1; k <= kMaxConfigurations; ++k) {
        const auto type = ReadIndexValue(types, Numbered("ResourceID_", k), kIndexTextLength);
        if (type.empty())
            break;
        record.szResourceId[size_t(k)] = type;
    }
    if (!located)
        ExitWithMessage(MissingFileMessage(listed));

    for (int k = 1; k <= kMaxConfigurations; ++k) {
        const std::string& name = record.szConfiguration[size_t(k)];
        if (name.empty())
            continue;
        std::string built;
        const std::string_view text = groupFile->Section(name + "_" + record.szGroup, built);

        std::vector<std::string>& lines = record.pszDefLine[size_t(k)];
        int j = 0;
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string_view line(text.data() + start, end - start);
            if (line.empty() || line[0] == '/' || (line.size() > 1 && line[1] == '/'))
                continue;
            if (++j > kMaxDefLines) {
                AfxMessageBox("Too much data entry in DB that GUI can handle!!!,\n\n4004");
                continue;
            }
            if (lines.size() <= size_t(j))
                lines.resize(size_t(j) + 1);
            lines[size_t(j)] = std::string(line);
        }
    }
    return 0;
}
