#pragma once

#include "platform/Files.h"
#include "platform/ProfileSection.h"
#include "platform/WinApp.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Capacities of the database; stored files and the pages depend on them.
constexpr int kMaxDbFiles = 64;
constexpr int kMaxParts = 64;
constexpr int kMaxColors = 9;
constexpr int kMaxConfigurations = 64;
constexpr int kMaxDefLines = 149;

// Field lengths of the group index: longer values are cut to them.
constexpr size_t kDbFileNameLength = 89;
constexpr size_t kIndexTextLength = 99;
constexpr size_t kColorLineLength = 49;
// Profile values arrive through a buffer of this size (at most 2,499 characters).
constexpr size_t kProfileBufferSize = 2500;

// One database file: one MCU group. Every table is 1-based; index 0 stays empty.
struct SeriesRecord {
    std::string szSeries;
    std::string szGroup;
    std::array<std::string, kMaxParts + 1> szPartNo;
    std::array<std::string, kMaxConfigurations + 1> szConfiguration;
    // Definition lines: pszDefLine[k][j] is line j (1 to 149) of configuration k; an
    // empty text is "no line" (empty lines are never stored).
    std::array<std::vector<std::string>, kMaxConfigurations + 1> pszDefLine;
    std::array<std::string, kMaxColors + 1> szColor;
    std::array<std::string, kMaxConfigurations + 1> szResourceId;

    // Line j of configuration k; empty for no line or indexes outside the tables.
    const std::string& DefLine(int k, int j) const;
};

class CDialog;

// Makes the window that start-up runs once the database is loaded. The windows sit above
// the application object, so whoever starts the program hands it this.
using MainWindowMaker = std::function<std::unique_ptr<CDialog>()>;

// The application object: owns the MCU database for the program's lifetime.
class CVarnettoApp : public CWinApp {
public:
    // An empty program path means the running executable; tests give a path inside
    // a folder of their own. Without a main window start-up ends once the database is
    // loaded.
    explicit CVarnettoApp(std::string programPath = {}, std::vector<std::string> arguments = {},
                          MainWindowMaker makeMainWindow = {});
    ~CVarnettoApp() override;

    bool InitInstance() override;

    // Fills the file list and sums from the program INI; returns the first file
    // number that is not listed. Ends the process on a missing or altered file.
    int VerifyDatabaseFiles();
    // Series, group, parts and colours of every listed file; returns the first free
    // record index.
    int LoadSeriesIndex();
    // Configurations, page types and definition lines of the group, unless loaded.
    int LoadSeriesConfiguration(int group);

    // The product INI: "Varnetto.ini" in the program folder.
    static std::string GetDatabaseIniPath();

    std::array<std::string, kMaxDbFiles + 1> m_szDbFile;
    std::array<std::uint16_t, kMaxDbFiles + 1> m_wDbChecksum{};
    std::vector<SeriesRecord> m_Series; // 65 records, index 1 to 64 used
    std::string m_strCmdLineFile;
    int m_nGenSeries = 1;
    int m_nSeriesSel = 1;
    int m_nSeries = 1;
    int m_nPartSel = 1;

private:
    MainWindowMaker m_makeMainWindow;

    struct LocatedFile {
        std::string fullPath;
        std::string shownPath; // "/IO Files/name" or "/name", as messages show it
    };
    // The file in "IO Files" (or, unless ioFilesOnly, in the program folder).
    static std::optional<LocatedFile> LocateDatabaseFile(const std::string& name, bool ioFilesOnly);
    // The file as the index needs it; ends the process when it is in neither place.
    static LocatedFile RequireDatabaseFile(const std::string& name);
    // A database file as verification reads it: where it was found, its sum and index
    // section, and for the first group its text; or where it could not be read.
    struct DatabaseFileReading {
        FileReadResult result = FileReadResult::NotOpened; // NotOpened: in neither place
        LocatedFile file; // Read: where; Unreadable: the path that would not read
        FileIdentity identity;
        size_t bytes = 0; // as read, before the text-mode reading
        std::uint16_t sum = 0;
        CProfileSection database;
        std::string text; // kept for the group loaded first
    };
    // The file where RequireDatabaseFile finds it, its raw bytes read into `bytes`;
    // shows nothing and ends nothing, so that it may run beside other readings.
    static DatabaseFileReading ReadAndSumDatabaseFile(const std::string& name, std::string& bytes,
                                                      bool keepText);
    // Ends the process as RequireDatabaseFile does for a file not read.
    [[noreturn]] static void ExitOnUnreadDatabaseFile(const std::string& name,
                                                      const DatabaseFileReading& read);
    static std::string MissingDatabaseFileMessage(const std::string& name);

    // The "[Database]" section of each file as verification read it, so that the
    // group index needs no second reading; dropped once the index is loaded.
    struct VerifiedSection {
        std::string listedName; // the file as listed when it was verified
        CProfileSection database;
    };
    std::array<std::optional<VerifiedSection>, kMaxDbFiles + 1> m_verifiedDatabase;
};

// The application object of this run (the one constructed last and still alive).
CVarnettoApp& theApp();
