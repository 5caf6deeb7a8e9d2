/*
 * Drives CVarnettoApp through start-up against database folders that TestProgramFolder builds.
 * VerifyDatabaseFiles checks each listed file against its stored sum and returns one more than the
 * number of files. LoadSeriesIndex then fills m_Series from the [Database] values, and
 * LoadSeriesConfiguration reads one group's configuration blocks; tests call them in that order.
 * Calls that end the program are caught by ExitCodeOf or RunInChild, and the messages shown land
 * in the host's m_messages. A reference reader built on GetPrivateProfileString and a line scan
 * checks that the loader reads a database the same way.
 */
#include "app/VarnettoApp.h"
#include "app/DatabaseFiles.h"
#include "driver/TestDriver.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "platform/StdioFile.h"
#include "support/ChildProcess.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

using Messages = std::vector<std::string>;

// The file is named by the part of its path below the program folder, as it was found.
const std::string kAltered =
    "IO Files: \"/IO Files/g.ini\" is being altered!\n\nApplication will now exit!";

// stored is the text after File1_Checksum=; matches says whether it must be accepted as the 205
// that "ab\r\n" sums to.
struct StoredSumCase {
    const char* stored;
    bool matches;
};

TEST(VerifyDatabaseFilesTest, StoredSumForms)
{
    // "ab\r\n" sums to 205 (H'00CD).
    const StoredSumCase cases[] = {
        {"205", true},  {"0xCD", true},     {"h'cd", true},   {"H'00CD", true},
        {"0315", true}, {"H'100CD", false}, {"65741", false}, {"", false},
        {"206", false}, {"0XCD", true},     {"H'cd", true},
    };
    for (const auto& c : cases) {
        // A new folder for each row, so no INI or application carries over from the previous row.
        TestProgramFolder program;
        program.WriteDatabaseFile("g.ini", "ab\r\n");
        program.WriteIni(std::string("[Database_File]\nFile1=g.ini\nFile1_Checksum=") + c.stored +
                         "\n");
        CVarnettoApp& app = program.MakeApp();
        int result = 0;
        // ExitCodeOf gives -1 when the call returns normally; a rejected sum ends the program with
        // 1 instead.
        const int exitCode =
            TestProgramFolder::ExitCodeOf([&] { result = app.VerifyDatabaseFiles(); });
        if (c.matches) {
            EXPECT_EQ(exitCode, -1) << c.stored;
            EXPECT_EQ(result, 2) << c.stored;
            // The computed sum is kept per listed file, from index 1.
            EXPECT_EQ(app.m_wDbChecksum[1], 205) << c.stored;
            EXPECT_EQ(program.m_host.m_messages, Messages{}) << c.stored;
        } else {
            EXPECT_EQ(exitCode, 1) << c.stored;
            EXPECT_EQ(program.m_host.m_messages, Messages{kAltered}) << c.stored;
        }
    }
}

TEST(VerifyDatabaseFilesTest, ChecksumWritingModeWritesEverySumAndAcceptsChanges)
{
    TestProgramFolder program;
    program.WriteDatabaseFile("g.ini", "ab\r\n");
    program.WriteDatabaseFile("h.ini", "");
    program.WriteIni(
        "[Database_File]\r\nDebug=CREATE_CHECKSUM\r\nFile1=g.ini\r\nFile1_Checksum=1\r\n"
        "File2=h.ini\r\n[Display]\r\nExtraSetting=1\r\n");
    CVarnettoApp& app = program.MakeApp();
    // Two listed files give 3, and the stored "1" that does not match ends nothing in this mode.
    EXPECT_EQ(app.VerifyDatabaseFiles(), 3);
    EXPECT_EQ(program.m_host.m_messages, Messages{});
    // The wrong "1" is replaced by H'00CD, and the empty h.ini gets H'0000 on a new line after its
    // File2 entry. The CR LF ends and the [Display] section stay as they were.
    EXPECT_EQ(program.m_folder.Read("Varnetto.ini"),
              "[Database_File]\r\nDebug=CREATE_CHECKSUM\r\nFile1=g.ini\r\nFile1_Checksum=H'00CD\r\n"
              "File2=h.ini\r\nFile2_Checksum=H'0000\r\n[Display]\r\nExtraSetting=1\r\n");

    // A missing file still ends the program.
    program.WriteIni("[Database_File]\nDebug=create_checksum\nFile1=gone.ini\n");
    CVarnettoApp& again = program.MakeApp();
    // Writing sums does not excuse a missing file: the program still ends with 1.
    EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { again.VerifyDatabaseFiles(); }), 1);
    EXPECT_EQ(program.m_host.m_messages,
              Messages{"Missing IO Files: \"/gone.ini\".\n\nApplication will now exit!"});
}

TEST(VerifyDatabaseFilesTest, TheListEndsAtTheFirstMissingKey)
{
    TestProgramFolder program;
    program.WriteDatabaseFile("a.ini", MakeGroupFile("Tavrel/A Group", {}));
    program.WriteDatabaseFile("c.ini", MakeGroupFile("Tavrel/C Group", {}));
    const std::string sum =
        std::to_string(ComputeFileChecksum(program.m_folder.Path() + "/IO Files/a.ini"));
    // File2 is absent, so the list stops after File1 and c.ini is never listed, even though it
    // exists and has no sum.
    program.WriteIni("[Database_File]\nFile1=a.ini\nFile1_Checksum=" + sum + "\nFile3=c.ini\n");
    CVarnettoApp& app = program.MakeApp();
    EXPECT_EQ(app.VerifyDatabaseFiles(), 2);
    EXPECT_EQ(app.LoadSeriesIndex(), 2);
    EXPECT_EQ(app.m_Series[1].szGroup, "Tavrel/A Group");
    // Nothing past the gap is recorded, neither the file name nor its group.
    EXPECT_EQ(app.m_szDbFile[3], "");
    EXPECT_EQ(app.m_Series[3].szGroup, "");
}

TEST(VerifyDatabaseFilesTest, FilesAreFoundInIoFilesThenInTheProgramFolder)
{
    TestProgramFolder program;
    // Listed with another case than on disk.
    program.WriteDatabaseFile("tavrel_a.ini", MakeGroupFile("Tavrel/A Group", {}));
    program.WriteIni(
        "[Database_File]\nFile1=TAVREL_A.INI\nFile1_Checksum=" +
        std::to_string(ComputeFileChecksum(program.m_folder.Path() + "/IO Files/tavrel_a.ini")) +
        "\n");
    CVarnettoApp& app = program.MakeApp();
    EXPECT_EQ(app.VerifyDatabaseFiles(), 2);
    // The listed spelling is kept, not the name found on disk.
    EXPECT_EQ(app.m_szDbFile[1], "TAVREL_A.INI");

    // A file that is in neither place.
    program.WriteIni("[Database_File]\nFile1=g1.ini\nFile1_Checksum=0\n");
    CVarnettoApp& missing = program.MakeApp();
    EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { missing.VerifyDatabaseFiles(); }), 1);
    // The message shows the name as listed, under the program folder.
    EXPECT_EQ(program.m_host.m_messages,
              Messages{"Missing IO Files: \"/g1.ini\".\n\nApplication will now exit!"});
}

TEST(VerifyDatabaseFilesTest, AFileOnlyInTheProgramFolderPassesButItsConfigurationsDoNot)
{
    TestProgramFolder program;
    const std::string group =
        MakeGroupFile("Tavrel/A Group", {{"P0", "IID_DIALOG_PORT", "Dialog=port\n"}});
    program.m_folder.Write("g.ini", group);
    // other.ini makes the IO Files folder exist, so only the program folder holds g.ini.
    program.m_folder.Write("IO Files/other.ini", "");
    program.WriteIni("[Database_File]\nFile1=g.ini\nFile1_Checksum=" +
                     std::to_string(ComputeFileChecksum(program.m_folder.Path() + "/g.ini")) +
                     "\n");
    CVarnettoApp& app = program.MakeApp();
    EXPECT_EQ(app.VerifyDatabaseFiles(), 2);
    app.LoadSeriesIndex();
    EXPECT_EQ(app.m_Series[1].szGroup, "Tavrel/A Group");
    // Verification found g.ini in the program folder, but loading its configurations looks under
    // IO Files only, and there it is missing.
    EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { app.LoadSeriesConfiguration(1); }), 1);
    EXPECT_EQ(program.m_host.m_messages,
              Messages{"Missing Files to read: \"" + program.m_folder.Path() +
                       "/IO Files/g.ini\"..\n\nApplication will now exit!"});

    // Altered in the program folder: the message shows where it was found.
    program.m_folder.Write("g.ini", group + "x=1\n");
    CVarnettoApp& altered = program.MakeApp();
    program.m_host.m_messages.clear();
    EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { altered.VerifyDatabaseFiles(); }), 1);
    EXPECT_EQ(program.m_host.m_messages,
              Messages{"IO Files: \"/g.ini\" is being altered!\n\nApplication will now exit!"});
}

TEST(LoadSeriesIndexTest, ListsEndAtTheFirstEmptyValueAndLongValuesAreCut)
{
    TestProgramFolder program;
    const std::string longGroup = "Tavrel/" + std::string(120, 'G');
    // Part_No_3 is empty, so the part list ends there and Part_No_4 "D" is never read.
    program.WriteDatabaseFile(
        "g.ini", "[Database]\nSeries=Tavrel/Series\nGroup=" + longGroup +
                     "\nPart_No_1=A;1Kbytes;2Kbytes;3Kbytes\nPart_No_2=B\nPart_No_3=\nPart_No_4=D\n"
                     "Color_1=Foreground_NotFocus_Valid=" +
                     std::string(60, '1') + "\nColor_2=Background_Focus_Valid=0,0,255\n");
    program.ListFiles({"g.ini"});
    CVarnettoApp& app = program.MakeApp();
    app.VerifyDatabaseFiles();
    EXPECT_EQ(app.LoadSeriesIndex(), 2);
    const SeriesRecord& record = app.m_Series[1];
    EXPECT_EQ(record.szSeries, "Tavrel/Series");
    // The group is cut to 99 characters and the first colour line to 49, as the substr calls
    // expect.
    EXPECT_EQ(record.szGroup, longGroup.substr(0, 99));
    EXPECT_EQ(record.szPartNo[1], "A;1Kbytes;2Kbytes;3Kbytes");
    EXPECT_EQ(record.szPartNo[2], "B");
    EXPECT_EQ(record.szPartNo[3], "");
    EXPECT_EQ(record.szPartNo[4], "");
    EXPECT_EQ(record.szColor[1],
              ("Foreground_NotFocus_Valid=" + std::string(60, '1')).substr(0, 49));
    EXPECT_EQ(record.szColor[2], "Background_Focus_Valid=0,0,255");
}

// One group with one configuration whose block is `block`.
struct LoadedGroup {
    // Each LoadedGroup owns its folder, so its files vanish with it.
    TestProgramFolder program;
    // Set to the application program.MakeApp returns; use it only while program lives.
    CVarnettoApp* app = nullptr;

    // Runs the whole start-up sequence for one configuration; name is that configuration's block
    // name.
    explicit LoadedGroup(const std::string& block, const std::string& name = "INT0")
    {
        program.WriteDatabaseFile(
            "g.ini", MakeGroupFile("Tavrel/A Group", {{name, "IID_DIALOG_INTERRUPT", block}}));
        program.ListFiles({"g.ini"});
        app = &program.MakeApp();
        app->VerifyDatabaseFiles();
        app->LoadSeriesIndex();
        app->LoadSeriesConfiguration(1);
    }
    // Collects stored lines from 1 until DefLine gives "", so a kept line of blanks does not end
    // the list but a missing line does.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int j = 1; !app->m_Series[1].DefLine(1, j).empty(); ++j)
            lines.push_back(app->m_Series[1].DefLine(1, j));
        return lines;
    }
};

TEST(LoadSeriesConfigurationTest, CommentsAndEmptyLinesAreDroppedBlankLinesKept)
{
    LoadedGroup group("Dialog=INT\n"
                      "// a comment\n"
                      "/x=1\n"
                      "a/b=1\n"
                      "\n"
                      "   \n"
                      "ab/=1\n"
                      "Radiobox_1=Edge;Falling;Rising;\r\n"
                      "last line without a line feed");
    // Lines with "/" as their first or second character are dropped, so "ab/=1" stays. Empty lines
    // go, a line of blanks stays, the CR goes, and the last line without a line feed is not
    // stored.
    EXPECT_EQ(group.Lines(), (std::vector<std::string>{"Dialog=INT", "   ", "ab/=1",
                                                       "Radiobox_1=Edge;Falling;Rising;"}));
    EXPECT_EQ(group.app->m_Series[1].szConfiguration[1], "INT0");
    EXPECT_EQ(group.app->m_Series[1].szResourceId[1], "IID_DIALOG_INTERRUPT");
    EXPECT_EQ(group.program.m_host.m_messages, Messages{});
}

TEST(LoadSeriesConfigurationTest, ABlockKeepsAtMost149Lines)
{
    const std::string tooMuch = "Too much data entry in DB that GUI can handle!!!,\n\n4004";
    for (const int kept : {149, 150, 152}) {
        std::string block;
        for (int j = 1; j <= kept; ++j)
            block.append("k").append(std::to_string(j)).append("=v\n");
        LoadedGroup group(block);
        const auto lines = group.Lines();
        ASSERT_EQ(lines.size(), 149u) << kept;
        EXPECT_EQ(lines.back(), "k149=v") << kept;
        EXPECT_EQ(group.program.m_host.m_messages, Messages(size_t(kept - 149), tooMuch)) << kept;
    }
}

TEST(LoadSeriesConfigurationTest, TheBlockOfAnotherConfigurationIsNeverTaken)
{
    TestProgramFolder program;
    std::string file =
        MakeGroupFile("Tavrel/A Group", {{"INT0", "IID_DIALOG_INTERRUPT", "Dialog=INT\nmine=1\n"}});
    // A block of "XINT0" standing first in the file.
    file.insert(0, "[XINT0_Tavrel/A Group]\nDialog=INT\nnot mine=1\n\n");
    program.WriteDatabaseFile("g.ini", file);
    program.ListFiles({"g.ini"});
    CVarnettoApp& app = program.MakeApp();
    app.VerifyDatabaseFiles();
    app.LoadSeriesIndex();
    app.LoadSeriesConfiguration(1);
    EXPECT_EQ(app.m_Series[1].DefLine(1, 2), "mine=1");
}

TEST(LoadSeriesConfigurationTest, AGroupIsReadOnceUnlessItHasNoConfigurations)
{
    LoadedGroup group("Dialog=INT\n");
    // With the file gone, a second load of a group that has configurations must not read it again:
    // no exit, and the lines stay.
    std::filesystem::remove(group.program.m_folder.Path() + "/IO Files/g.ini");
    EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { group.app->LoadSeriesConfiguration(1); }), -1);
    EXPECT_EQ(group.app->m_Series[1].DefLine(1, 1), "Dialog=INT");

    TestProgramFolder program;
    program.WriteDatabaseFile("g.ini", MakeGroupFile("Tavrel/A Group", {}));
    program.ListFiles({"g.ini"});
    CVarnettoApp& app = program.MakeApp();
    app.VerifyDatabaseFiles();
    app.LoadSeriesIndex();
    app.LoadSeriesConfiguration(1);
    std::filesystem::remove(program.m_folder.Path() + "/IO Files/g.ini");
    // A group that loaded with no configurations is read again, so its missing file now ends the
    // program.
    EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { app.LoadSeriesConfiguration(1); }), 1);
}

// Bytes this thread has read from files so far ("rchar"), less what reading the
// count itself adds.
class ThreadReadCounter {
public:
    // The first call returns 0 and only sets the starting point.
    std::uint64_t BytesSinceLastCall()
    {
        std::uint64_t own = 0;
        const std::uint64_t now = ReadCount(own);
        // now counts the bytes the proc file returned in earlier calls but not in this one; own
        // holds this call's share.
        const std::uint64_t since = m_last ? now - *m_last : 0;
        // Adding own keeps the bytes of this call's own proc read out of the next difference.
        m_last = now + own;
        return since;
    }

private:
    static std::uint64_t ReadCount(std::uint64_t& returned)
    {
        // Linux only: if the file cannot be opened, text stays empty and the count reads as 0.
        const int fd = ::open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
        std::string text;
        char buffer[512];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, size_t(n));
            returned += std::uint64_t(n);
        }
        if (fd >= 0)
            ::close(fd);
        const size_t at = text.find("rchar: ");
        // 7 is the length of "rchar: ", so strtoull starts at the number.
        return at == std::string::npos ? 0 : std::strtoull(text.c_str() + at + 7, nullptr, 10);
    }

    std::optional<std::uint64_t> m_last;
};

TEST(StartUpReadingTest, EachFileIsReadOnceAndTheFirstGroupLoadsFromItsVerifiedText)
{
    TestProgramFolder program;
    const std::string first = MakeGroupFile(
        "Tavrel/A Group", {{"INT0", "IID_DIALOG_INTERRUPT", "Dialog=INT\r\nLine=2\r\n"}});
    const std::string second =
        MakeGroupFile("Tavrel/B Group", {{"P0", "IID_DIALOG_PORT", "Dialog=port\n"}});
    program.WriteDatabaseFile("a.ini", first);
    program.WriteDatabaseFile("b.ini", second);
    program.ListFiles({"a.ini", "b.ini"});
    const std::string ini = program.m_folder.Read("Varnetto.ini");
    CVarnettoApp& app = program.MakeApp();
    // The profile cache is flushed so that the INI is read again inside the counted span.
    FlushPrivateProfileCache();

    ThreadReadCounter counter;
    counter.BytesSinceLastCall();
    app.VerifyDatabaseFiles();
    // Verification reads the INI and each listed file exactly once and nothing more.
    EXPECT_EQ(counter.BytesSinceLastCall(), ini.size() + first.size() + second.size());
    app.LoadSeriesIndex();
    app.LoadSeriesConfiguration(1);
    // Zero bytes: the index and the first group's blocks come from the text already verified, not
    // from the disk.
    EXPECT_EQ(counter.BytesSinceLastCall(), 0u);
    EXPECT_EQ(app.m_Series[2].szGroup, "Tavrel/B Group");
    EXPECT_EQ(app.m_Series[1].DefLine(1, 1), "Dialog=INT");
    EXPECT_EQ(app.m_Series[1].DefLine(1, 2), "Line=2");
    EXPECT_EQ(program.m_host.m_messages, Messages{});

    // Another group is read when it is chosen.
    app.LoadSeriesConfiguration(2);
    // A group other than the first is read from disk when it is loaded, once.
    EXPECT_EQ(counter.BytesSinceLastCall(), second.size());
    EXPECT_EQ(app.m_Series[2].DefLine(1, 1), "Dialog=port");
}

TEST(StartUpReadingTest, AGroupFileChangedSinceItsSumWasCheckedIsReadAgain)
{
    TestProgramFolder program;
    program.WriteDatabaseFile(
        "g.ini", MakeGroupFile("Tavrel/A Group", {{"INT0", "IID_DIALOG_INTERRUPT", "Dialog=A\n"}}));
    program.ListFiles({"g.ini"});
    CVarnettoApp& app = program.MakeApp();
    app.VerifyDatabaseFiles();
    app.LoadSeriesIndex();
    // Rewritten after verification with a different block, so reusing the verified text would give
    // "Dialog=A".
    program.WriteDatabaseFile(
        "g.ini",
        MakeGroupFile("Tavrel/A Group", {{"INT0", "IID_DIALOG_INTERRUPT", "Dialog=Bb\n"}}));
    app.LoadSeriesConfiguration(1);
    EXPECT_EQ(app.m_Series[1].DefLine(1, 1), "Dialog=Bb");

    // Changed into something that does not open: missing, as when it was never there.
    TestProgramFolder gone;
    gone.WriteDatabaseFile("g.ini", MakeGroupFile("Tavrel/A Group", {}));
    gone.ListFiles({"g.ini"});
    CVarnettoApp& other = gone.MakeApp();
    other.VerifyDatabaseFiles();
    other.LoadSeriesIndex();
    const std::string path = gone.m_folder.Path() + "/IO Files/g.ini";
    std::filesystem::remove(path);
    // A folder now stands at the file's path, so it cannot be opened and is reported as missing,
    // with its full path.
    std::filesystem::create_directory(path);
    EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { other.LoadSeriesConfiguration(1); }), 1);
    EXPECT_EQ(gone.m_host.m_messages,
              Messages{"Missing Files to read: \"" + path + "\"..\n\nApplication will now exit!"});
}

TEST(LoadSeriesConfigurationTest, ListsEndAtTheFirstMissingEntry)
{
    TestProgramFolder program;
    program.WriteDatabaseFile(
        "g.ini", "[Database]\nGroup=Quend/Q Group\n"
                 "[Configuration_Quend/Q Group]\nConfiguration_1=clock\nConfiguration_2=P1\n"
                 "Configuration_4=P4\n"
                 "[ResourceID_Quend/Q Group]\nResourceID_1=IID_DIALOG_CLOCK2\n"
                 "[clock_Quend/Q Group]\nDialog=Clock\n"
                 "[P1_Quend/Q Group]\nDialog=port\n");
    program.ListFiles({"g.ini"});
    CVarnettoApp& app = program.MakeApp();
    app.VerifyDatabaseFiles();
    app.LoadSeriesIndex();
    app.LoadSeriesConfiguration(1);
    const SeriesRecord& record = app.m_Series[1];
    EXPECT_EQ(record.szConfiguration[2], "P1");
    EXPECT_EQ(record.szConfiguration[3], "");
    EXPECT_EQ(record.szConfiguration[4], "");
    EXPECT_EQ(record.szResourceId[2], "");
    EXPECT_EQ(record.DefLine(1, 1), "Dialog=Clock");
    EXPECT_EQ(record.DefLine(2, 1), "Dialog=port");
    EXPECT_EQ(record.DefLine(2, 2), "");
    // Configuration 0 and configuration 65 lie outside the tables and give "".
    EXPECT_EQ(record.DefLine(0, 1), "");
    EXPECT_EQ(record.DefLine(65, 1), "");
    // Group 0 returns 0; the test expects exactly one message in all, ending in 4002.
    EXPECT_EQ(app.LoadSeriesConfiguration(0), 0);
    EXPECT_EQ(program.m_host.m_messages,
              Messages{"Too much data entry in DB that GUI can handle!!!,\n\n4002"});
}

// A FIFO, a device or a file of a terabyte (sparse: no disk is used), far beyond what a
// database file holds.
TEST(VerifyDatabaseFilesTest, ADatabaseFileThatCannotBeReadEndsTheStartUp)
{
    const std::vector<std::function<void(const std::string&)>> makers = {
        [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); },
        [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
        [](const std::string& path) {
            std::ofstream(path) << "[Database]\n";
            // Grown to 2 to the 40th bytes without writing them, so the file is sparse.
            std::filesystem::resize_file(path, std::uintmax_t(1) << 40);
        },
    };
    for (const auto& make : makers) {
        TestProgramFolder program;
        const std::string path = program.m_folder.Path() + "/IO Files/g.ini";
        std::filesystem::create_directories(program.m_folder.Path() + "/IO Files");
        // Each maker puts something unreadable where g.ini is expected: a FIFO, a link to
        // /dev/zero, or a terabyte file.
        make(path);
        program.WriteIni("[Database_File]\nFile1=g.ini\nFile1_Checksum=0\n");
        CVarnettoApp& app = program.MakeApp();
        // A FIFO waits for a writer and /dev/zero never ends: the child's guard ends either.
        const std::string ended = RunInChild([&] {
            EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { app.VerifyDatabaseFiles(); }), 1);
            // The message gives the full path of the file that could not be read.
            EXPECT_EQ(program.m_host.m_messages, Messages{"Error opening file: \"" + path + "\""});
        });
        EXPECT_EQ(ended, "exit 0") << path;
    }
}

// A program INI of a terabyte (sparse) reads as no INI at all.
TEST(InitInstanceTest, AProgramIniTooLargeToReadListsNoDatabase)
{
    TestProgramFolder program;
    program.WriteDatabaseFile(
        "g.ini",
        MakeGroupFile("Tavrel/A Group", {{"clock", "IID_DIALOG_CLOCK", "Dialog=Clock\n"}}));
    program.ListFiles({"g.ini"});
    // The INI is grown to a terabyte after the file list was written into it, so the listing
    // exists but is too large to read.
    std::filesystem::resize_file(program.m_folder.Path() + "/Varnetto.ini", std::uintmax_t(1)
                                                                                << 40);
    CVarnettoApp& app = program.MakeApp();
    EXPECT_EQ(RunInChild([&] {
                  // Run, not just verification, is tested: the whole start-up ends with 1 and the
                  // no-database message.
                  EXPECT_EQ(app.Run(), 1);
                  EXPECT_EQ(program.m_host.m_messages,
                            Messages{"No Database file located!\n\nApplication will now exit."});
              }),
              "exit 0");
}

// A database of megabyte files, read on two threads, is judged file by file in its listed
// order: the first file that is missing or altered is the one reported.
class LargeDatabaseTest : public ::testing::Test {
protected:
    static constexpr int kFiles = 8;

    void SetUp() override
    {
        std::vector<std::string> names;
        for (int i = 1; i <= kFiles; ++i) {
            const std::string group = "Tavrel/" + std::to_string(i) + " Group";
            std::string text = MakeGroupFile(group, {{"P0", "IID_DIALOG_PORT", "Dialog=port\n"}});
            // The file is padded with comment lines, which the loader drops, until it reaches 1
            // MiB.
            while (text.size() < (size_t(1) << 20))
                text += "// a comment line that fills the file up to a megabyte\r\n";
            names.push_back(Name(i));
            m_program.WriteDatabaseFile(Name(i), text);
        }
        m_program.ListFiles(names);
    }

    static std::string Name(int i) { return "f" + std::to_string(i) + ".ini"; }
    std::string PathOf(int i) const { return m_program.m_folder.Path() + "/IO Files/" + Name(i); }

    TestProgramFolder m_program;
};

TEST_F(LargeDatabaseTest, EveryFileIsVerifiedAndIndexed)
{
    CVarnettoApp& app = m_program.MakeApp();
    EXPECT_EQ(app.VerifyDatabaseFiles(), kFiles + 1);
    app.LoadSeriesIndex();
    app.LoadSeriesConfiguration(1);
    for (int i = 1; i <= kFiles; ++i) {
        EXPECT_EQ(app.m_wDbChecksum[size_t(i)], ComputeFileChecksum(PathOf(i))) << i;
        EXPECT_EQ(app.m_Series[size_t(i)].szGroup, "Tavrel/" + std::to_string(i) + " Group");
    }
    // The padding leaves the block's first line as the one stored.
    EXPECT_EQ(app.m_Series[1].DefLine(1, 1), "Dialog=port");
    EXPECT_EQ(m_program.m_host.m_messages, Messages{});
}

TEST_F(LargeDatabaseTest, TheFirstFailingFileInTheListIsReported)
{
    const std::string missing = "Missing IO Files: \"/f5.ini\".\n\nApplication will now exit!";
    const std::string altered =
        "IO Files: \"/IO Files/f3.ini\" is being altered!\n\nApplication will now exit!";
    struct Case {
        int removed;
        int altered;
        std::string message;
    };
    // The first file in list order decides the message: {5, 7} reports missing f5, while {6, 3}
    // and {5, 3} report altered f3, even where a missing file comes later.
    const Case cases[] = {{5, 7, missing}, {6, 3, altered}, {5, 3, altered}};
    for (const Case& c : cases) {
        // SetUp runs again on each row to rewrite all eight files, undoing the previous row's
        // removal and change.
        SetUp();
        std::filesystem::remove(PathOf(c.removed));
        // The text is replaced but the stored sum is not, so the file counts as altered.
        m_program.WriteDatabaseFile(Name(c.altered), "x=1\n");
        CVarnettoApp& app = m_program.MakeApp();
        m_program.m_host.m_messages.clear();
        EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { app.VerifyDatabaseFiles(); }), 1);
        EXPECT_EQ(m_program.m_host.m_messages, Messages{c.message}) << c.removed << c.altered;
    }
}

struct StartUpCase {
    const char* name;
    bool oleSucceeds;
    bool listsAFile;
    int exitCode;
    Messages messages;
};

TEST(InitInstanceTest, StartUpFailuresAndTheNormalEnd)
{
    const StartUpCase cases[] = {
        {"OLE fails", false, true, 1, {"Error:Initialize OLE"}},
        {"no database",
         true,
         false,
         1,
         {"No Database file located!\n\nApplication will now exit."}},
        // The MCU selection page loads the file named on the command line.
        {"normal end", true, true, 0, {"Unable to open file: \n/home/dev/set up.vto"}},
    };
    for (const auto& c : cases) {
        TestProgramFolder program;
        program.m_host.m_oleSucceeds = c.oleSucceeds;
        program.WriteDatabaseFile(
            "g.ini",
            MakeGroupFile("Tavrel/A Group", {{"clock", "IID_DIALOG_CLOCK", "Dialog=Clock\n"}}));
        if (c.listsAFile)
            program.ListFiles({"g.ini"});
        else
            program.WriteIni("[Database_File]\nFile2=g.ini\n");
        // The first argument after "-x" is the file to load, with its blank kept; "other.vto" is
        // not taken.
        CVarnettoApp& app = program.MakeApp({"-x", "/home/dev/set up.vto", "other.vto"});
        // The user closes the MCU selection page at once.
        if (c.exitCode == 0)
            program.m_host.ScriptModal([](CDialog& page) { TestDriver::CloseWindow(page); });
        EXPECT_EQ(app.Run(), c.exitCode) << c.name;
        // 102 is the one modal dialog expected on a normal end; failed start-ups show none.
        EXPECT_EQ(program.m_host.m_modalRuns,
                  c.exitCode == 0 ? std::vector<int>{102} : std::vector<int>{})
            << c.name;
        EXPECT_EQ(program.m_host.m_messages, c.messages) << c.name;
        if (c.exitCode == 0) {
            EXPECT_EQ(app.m_strCmdLineFile, "/home/dev/set up.vto");
            EXPECT_EQ(app.m_Series[1].DefLine(1, 1), "Dialog=Clock");
        }
    }
}

// The reading the loader must agree with: every value asked of the profile reader
// key by key, every block found by scanning the file line by line from its beginning
// (pieces of 1,999 characters) for a line that reads "[name]".
std::string ReferenceBlock(const std::string& section, const std::string& file)
{
    // Header lines are trimmed of blanks, tabs, CR and LF, then compared exactly with "[section]",
    // with case kept.
    auto isHeader = [&section](std::string line) {
        const size_t first = line.find_first_not_of(" \t\r\n");
        const size_t last = line.find_last_not_of(" \t\r\n");
        return first != std::string::npos &&
               line.substr(first, last - first + 1) == "[" + section + "]";
    };
    CStdioFile reader;
    EXPECT_TRUE(reader.Open(file)) << file;
    std::string text, line, piece;
    bool inSection = false;
    bool more = true;
    while (more) {
        line.clear();
        // ReadString gives a line in pieces; pieces are joined until one ends in a line feed or
        // the file ends.
        while ((more = reader.ReadString(piece))) {
            // Each piece is cut at its first NUL.
            line.append(piece.substr(0, piece.find('\0')));
            if (!piece.empty() && piece.back() == '\n')
                break;
        }
        // Stops only when nothing more was read; an empty line in mid-file still goes on.
        if (line.empty() && !more)
            break;
        if (!inSection) {
            inSection = isHeader(line);
            continue;
        }
        // The block ends at the next line that starts with "["; the first matching header wins, so
        // a repeated section is never reached.
        if (!line.empty() && line.front() == '[')
            break;
        text += line;
    }
    return text;
}

// The stored lines of a block: whole lines that are not empty and have no "/" first
// or second.
std::vector<std::string> StoredLines(const std::string& block)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Only lines ended by a line feed are seen, so a last line without one is never stored.
    for (size_t end; (end = block.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = block.substr(start, end - start);
        // Lines past kMaxDefLines are skipped, matching the loader's cap of 149.
        if (!line.empty() && line[0] != '/' && (line.size() < 2 || line[1] != '/') &&
            lines.size() < size_t(kMaxDefLines))
            lines.push_back(line);
    }
    return lines;
}

struct GroupContents {
    std::string series, group;
    std::vector<std::string> parts, colors, configurations, types;
    std::vector<std::vector<std::string>> lines; // per configuration
    // Defaulted equality compares every field, so one check covers a whole group.
    bool operator==(const GroupContents&) const = default;
};

// Counts from 1 and stops at capacity or at the first empty value, so later values after a gap are
// never asked for.
std::vector<std::string> ListUntilEmpty(int capacity, const std::function<std::string(int)>& at)
{
    std::vector<std::string> list;
    for (int j = 1; j <= capacity; ++j) {
        std::string value = at(j);
        if (value.empty())
            break;
        list.push_back(std::move(value));
    }
    return list;
}

GroupContents ReferenceContents(const std::string& file)
{
    auto value = [&file](const std::string& section, const std::string& key, size_t length) {
        // Each value is cut to the length the loader keeps for that field.
        return GetPrivateProfileString(section, key, "", kProfileBufferSize, file)
            .substr(0, length);
    };
    GroupContents g;
    g.series = value("Database", "Series", kIndexTextLength);
    g.group = value("Database", "Group", kIndexTextLength);
    g.parts = ListUntilEmpty(kMaxParts, [&](int j) {
        return value("Database", "Part_No_" + std::to_string(j), kIndexTextLength);
    });
    g.colors = ListUntilEmpty(kMaxColors, [&](int j) {
        return value("Database", "Color_" + std::to_string(j), kColorLineLength);
    });
    g.configurations = ListUntilEmpty(kMaxConfigurations, [&](int k) {
        // Section names are built from the group just read, so a group read differently changes
        // every later lookup.
        return value("Configuration_" + g.group, "Configuration_" + std::to_string(k),
                     kIndexTextLength);
    });
    g.types = ListUntilEmpty(kMaxConfigurations, [&](int k) {
        return value("ResourceID_" + g.group, "ResourceID_" + std::to_string(k), kIndexTextLength);
    });
    for (const std::string& name : g.configurations)
        g.lines.push_back(StoredLines(ReferenceBlock(name + "_" + g.group, file)));
    return g;
}

GroupContents LoadedContents(const SeriesRecord& record)
{
    GroupContents g;
    g.series = record.szSeries;
    g.group = record.szGroup;
    auto list = [](const auto& table) {
        // size minus 1, because index 0 of each table is unused and entries run from 1.
        return ListUntilEmpty(int(table.size()) - 1, [&table](int j) { return table[size_t(j)]; });
    };
    g.parts = list(record.szPartNo);
    g.colors = list(record.szColor);
    g.configurations = list(record.szConfiguration);
    g.types = list(record.szResourceId);
    for (int k = 1; k <= int(g.configurations.size()); ++k)
        g.lines.push_back(
            ListUntilEmpty(kMaxDefLines, [&record, k](int j) { return record.DefLine(k, j); }));
    return g;
}

// Start-up's reading of every listed file of the program folder.
std::vector<GroupContents> LoadAll(const std::string& program, TestUiHost& host)
{
    // A new application for each call, reading the given folder.
    CVarnettoApp app(program + "/Varnetto");
    std::vector<GroupContents> groups;
    try {
        const int listed = app.VerifyDatabaseFiles();
        app.LoadSeriesIndex();
        for (int r = 1; r < listed; ++r) {
            app.LoadSeriesConfiguration(r);
            groups.push_back(LoadedContents(app.m_Series[size_t(r)]));
        }
    } catch (const CProcessExit& exit) {
        // Any exit is recorded as a failure, and the groups read so far are still returned.
        ADD_FAILURE() << "ended with " << exit.code;
    }
    EXPECT_EQ(host.m_messages, Messages{});
    return groups;
}

TEST(DatabaseReadingTest, TheShippedDatabaseLoadsAsEveryValueAndBlockReadsOnItsOwn)
{
    TestUiHost host;
    const std::string program = std::string(VARNETTO_SOURCE_DIR) + "/data";
    const std::vector<GroupContents> loaded = LoadAll(program, host);
    // The shipped database lists seven groups.
    ASSERT_EQ(loaded.size(), 7u);
    for (size_t r = 0; r < loaded.size(); ++r) {
        const std::string name = GetPrivateProfileString(
            "Database_File", "File" + std::to_string(r + 1), "", 2500, program + "/Varnetto.ini");
        const GroupContents expected = ReferenceContents(program + "/IO Files/" + name);
        // Every shipped group must have at least one configuration.
        EXPECT_FALSE(expected.lines.empty()) << name;
        EXPECT_TRUE(loaded[r] == expected) << name;
    }
}

TEST(DatabaseReadingTest, RepeatedKeysCaseAndBlanksReadAsTheProfileAndBlockRulesSay)
{
    // CR LF line ends throughout; blanks and tabs around keys and values; the first
    // of repeated keys and sections wins; profile names ignore case, block headers
    // do not.
    const std::string lf = "; fixture\n"
                           "[Database]\n"
                           "Series =  Tavrel/Fixture Series  \n"
                           "series=Tavrel/Second Series\n"
                           "GROUP=Tavrel/F Group\n"
                           "Part_No_1=\tVF1;16Kbytes;1Kbytes;1Kbytes \t\n"
                           "PART_NO_1=VF1 again\n"
                           "part_no_2 = VF2;8Kbytes;1Kbytes;1Kbytes\n"
                           "Color_1=Foreground_NotFocus_Valid=0,0,0\n"
                           "[DATABASE]\n"
                           "Part_No_3=VF3 in a repeated section\n"
                           "[Configuration_tavrel/f group]\n"
                           "Configuration_1 = P0 \n"
                           "configuration_1=P9\n"
                           "CONFIGURATION_2=INT0\n"
                           "[ResourceID_Tavrel/F Group]\n"
                           "ResourceID_1=  iid_dialog_port\n"
                           "RESOURCEID_2=IID_DIALOG_INTERRUPT\n"
                           "ResourceID_2=IID_DIALOG_PORT\n"
                           "[p0_Tavrel/F Group]\n"
                           "Dialog=wrong case\n"
                           "[P0_Tavrel/F Group]\n"
                           "Dialog=port\n"
                           "  Radiobox_1=Pin0;Input;Output  \n"
                           "//comment\n"
                           "/x=1\n"
                           "a/b=1\n"
                           "\n"
                           "   \n"
                           "[P0_Tavrel/F Group]\n"
                           "Dialog=repeated\n"
                           "[INT0_Tavrel/F Group]  \n"
                           "Dialog=INT\n"
                           "last line without a line feed";
    // Every line feed becomes CR LF, so the file has CR LF ends throughout.
    std::string crlf;
    for (const char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    TestProgramFolder program;
    const std::string file = program.WriteDatabaseFile("f.ini", crlf);
    program.ListFiles({"f.ini"});

    GroupContents expected;
    expected.series = "Tavrel/Fixture Series";
    expected.group = "Tavrel/F Group";
    // Part_No_3 sits in a second [DATABASE] section, which the first-section-wins rule leaves
    // unread, so there are two parts.
    expected.parts = {"VF1;16Kbytes;1Kbytes;1Kbytes", "VF2;8Kbytes;1Kbytes;1Kbytes"};
    expected.colors = {"Foreground_NotFocus_Valid=0,0,0"};
    expected.configurations = {"P0", "INT0"};
    // The blanks before "iid_dialog_port" are trimmed but its lower case is kept; of the repeated
    // ResourceID_2 keys, the first wins.
    expected.types = {"iid_dialog_port", "IID_DIALOG_INTERRUPT"};
    // The "[p0_...]" block is skipped for its case, and the second "[P0_...]" is never reached.
    // The header with trailing blanks still matches, and the inner blanks of block lines are kept.
    expected.lines = {{"Dialog=port", "  Radiobox_1=Pin0;Input;Output  ", "   "}, {"Dialog=INT"}};

    const std::vector<GroupContents> loaded = LoadAll(program.m_folder.Path(), program.m_host);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].series, expected.series);
    EXPECT_EQ(loaded[0].parts, expected.parts);
    EXPECT_EQ(loaded[0].configurations, expected.configurations);
    EXPECT_EQ(loaded[0].types, expected.types);
    EXPECT_EQ(loaded[0].lines, expected.lines);
    EXPECT_TRUE(loaded[0] == expected);
    // The reference reader must reach the same contents, so loader and reference agree on this
    // file.
    EXPECT_TRUE(ReferenceContents(file) == expected);
}

} // namespace
