#include "app/PageTypes.h"
#include "app/VarnettoApp.h"
#include "driver/TestUiHost.h"
#include "platform/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string kShippedFolder = std::string(VARNETTO_SOURCE_DIR) + "/data";

// Verifies and loads every listed group as start-up does: nothing when all went well, else
// what ended it.
std::string LoadFailure(CVarnettoApp& app, const TestUiHost& host, int& listed)
{
    try {
        listed = app.VerifyDatabaseFiles();
        app.LoadSeriesIndex();
        for (int group = 1; group < listed; ++group)
            app.LoadSeriesConfiguration(group);
    } catch (const CProcessExit& exit) {
        const std::string failure = "ended with " + std::to_string(exit.code);
        return host.m_messages.empty() ? failure : failure + ": " + host.m_messages.back();
    }
    return {};
}

// The shipped database: every listed file is there and matches its stored sum, and
// every group loads.
TEST(SampleDatabaseTest, VerifiesAndLoads)
{
    TestUiHost host;
    CVarnettoApp app(kShippedFolder + "/Varnetto");
    int listed = 0;
    ASSERT_EQ(LoadFailure(app, host, listed), "")
        << "Where a file of data/IO Files changed after its sum was written, run "
           "scripts/checksums to write the new sums into data/Varnetto.ini.";
    EXPECT_EQ(host.m_messages, std::vector<std::string>{});
    ASSERT_GE(listed, 4);

    bool families[3] = {};
    for (int group = 1; group < listed; ++group) {
        const SeriesRecord& record = app.m_Series[size_t(group)];
        families[0] |= record.szGroup.rfind("Tavrel/", 0) == 0;
        families[1] |= record.szGroup.rfind("Morrik/", 0) == 0;
        families[2] |= record.szGroup.rfind("Quend/", 0) == 0;
        EXPECT_FALSE(record.szPartNo[1].empty()) << record.szGroup;
        EXPECT_FALSE(record.szColor[1].empty()) << record.szGroup;
        // One clock configuration, and every configuration has a known page type
        // and a definition block.
        int clocks = 0;
        for (int k = 1; !record.szConfiguration[size_t(k)].empty(); ++k) {
            clocks += IsIidClock(group, k) || IsIidClock2(group, k);
            EXPECT_TRUE(PageTypeOf(group, k).has_value()) << record.szConfiguration[size_t(k)];
            EXPECT_FALSE(record.DefLine(k, 1).empty()) << record.szConfiguration[size_t(k)];
        }
        EXPECT_EQ(clocks, 1) << record.szGroup;
    }
    EXPECT_TRUE(families[0] && families[1] && families[2]);
}

// The shipped INI has the sums checked, not written: a group file changed after its sum
// was written ends the start, naming the file.
TEST(SampleDatabaseTest, AStaleSumEndsTheStart)
{
    TestUiHost host;
    TempFolder copy;
    std::filesystem::copy(kShippedFolder, copy.Path(), std::filesystem::copy_options::recursive);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(copy.Path() + "/IO Files/Tavrel_35A.ini", bytes));
    copy.Write("IO Files/Tavrel_35A.ini", bytes + "; changed\n");
    CVarnettoApp app(copy.Path() + "/Varnetto");
    int listed = 0;
    EXPECT_EQ(LoadFailure(app, host, listed),
              "ended with 1: IO Files: \"/IO Files/Tavrel_35A.ini\" is being altered!\n\n"
              "Application will now exit!");
}

} // namespace
