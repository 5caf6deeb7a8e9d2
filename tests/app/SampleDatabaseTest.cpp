#include "app/PageTypes.h"
#include "app/VarnettoApp.h"
#include "platform/TestUiHost.h"

#include <gtest/gtest.h>

namespace {

// The shipped database: every listed file is there and matches its stored sum, and
// every group loads.
TEST(SampleDatabaseTest, VerifiesAndLoads)
{
    TestUiHost host;
    CVarnettoApp app(std::string(VARNETTO_SOURCE_DIR) + "/data/Varnetto");
    int listed = 0;
    try {
        listed = app.VerifyDatabaseFiles();
        app.LoadSeriesIndex();
        for (int group = 1; group < listed; ++group)
            app.LoadSeriesConfiguration(group);
    } catch (const CProcessExit& exit) {
        FAIL() << "ended with " << exit.code << ": "
               << (host.m_messages.empty() ? "" : host.m_messages.back());
    }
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

} // namespace
