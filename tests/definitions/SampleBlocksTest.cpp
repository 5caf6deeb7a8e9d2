/*
 * Loads the shipped database through the application object, then visits every configuration of
 * every listed group and builds an interrupt page or a wake-up page for each one the Iid checks
 * select. Each page is built into a created test owner window and inspected through the test
 * driver: control texts, list items, the owner's rows, tooltip and panel texts. For interrupt
 * pages, enabled options are clicked and an item is picked, after which no statement may contain
 * "NULL". The UI host collects every message raised across the whole walk, and the test expects
 * none, at least nine interrupt pages and exactly three wake-up families.
 */
#include "app/PageTypes.h"
#include "app/VarnettoApp.h"
#include "definitions/SystemBuilders.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "pages/system/InterruptPage.h"
#include "pages/system/WkpPage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Every interrupt and wake-up configuration of the shipped database builds without a
// message into a page whose every control has its texts, and every family has a
// wake-up configuration; only the wake-up page takes interrupt-level panel lines.
TEST(SampleBlocksTest, ShippedInterruptAndWakeUpBlocksBuildCompletePages)
{
    TestUiHost host;
    CVarnettoApp app(std::string(VARNETTO_SOURCE_DIR) + "/data/Varnetto");
    // The count returned here bounds the group loop below, which runs from 1 to listed − 1, so
    // group 0 is never visited.
    const int listed = app.VerifyDatabaseFiles();
    app.LoadSeriesIndex();
    CTestBuilderOwner owner;
    // Pages are built into this window, so a failed creation stops the test before any builder
    // runs.
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);

    std::set<std::string> wakeUpFamilies;
    int interrupts = 0;
    for (int group = 1; group < listed; ++group) {
        app.LoadSeriesConfiguration(group);
        // The current series is set to the group just loaded, so the application state matches the
        // configurations being built.
        app.m_nSeries = group;
        const SeriesRecord& record = app.m_Series[static_cast<std::size_t>(group)];
        // Configuration names are indexed from 1, and the loop stops at the first empty name, so
        // any entry after a gap is not visited.
        for (int c = 1; !record.szConfiguration[static_cast<std::size_t>(c)].empty(); ++c) {
            const std::string where = record.szGroup + " " + record.szConfiguration[std::size_t(c)];
            if (IsIidInterrupt(group, c)) {
                ++interrupts;
                CInterruptPage page;
                // The owner's first page slot is pointed at this iteration's page before building,
                // and the next matching configuration replaces it.
                owner.m_pages[0] = &page;
                BuildInterruptParamList(page, c, owner);
                EXPECT_EQ(page.m_strTitle, record.szConfiguration[std::size_t(c)]) << where;
                for (const int id : {1152, 1008, 1009, 1153, 1062, 1064, 1154, 1068, 1088, 1151,
                                     1076, 1110, 1155, 1081, 1083, 1168, 1099})
                    EXPECT_NE(TestDriver::ReadControl(page, id).text, "") << where << " " << id;
                // At least two items are required here because item 1 of this list is picked
                // further down.
                EXPECT_GE(TestDriver::ReadControl(page, 1080).items.size(), 2u) << where;
                EXPECT_GE(owner.Rows().size(), 2u) << where;
                EXPECT_NE(page.m_tooltipTexts[5], "") << where;
                // The page does not list the interrupt-level panel: its blocks offer
                // the panel nothing.
                for (const std::string& text : page.m_extraSettingCombo)
                    EXPECT_EQ(text, "") << where;
                for (const std::string& text : page.m_extraSettingCheck)
                    EXPECT_EQ(text, "") << where;
                // Every option of every enabled group writes a statement.
                for (const int id : {1009, 1064, 1070, 1077, 1083}) {
                    if (TestDriver::ReadControl(page, id).enabled) {
                        // An ASSERT stops the whole walk at the first click that fails, so later
                        // groups go unchecked.
                        ASSERT_TRUE(TestDriver::Click(page, id)) << where << " " << id;
                    }
                }
                ASSERT_TRUE(TestDriver::PickItem(page, 1080, 1)) << where;
                // Covers every statement the clicks and the pick produced on this page.
                for (const std::string& statement : page.m_paramLines)
                    EXPECT_EQ(statement.find("NULL"), std::string::npos) << where;
            } else if (IsIidWkp(group, c)) {
                // The family is the group name up to its first '/', for example "Quend/A" gives
                // "Quend"; a name without '/' is kept whole because find returns npos.
                wakeUpFamilies.insert(record.szGroup.substr(0, record.szGroup.find('/')));
                CWkpPage page;
                owner.m_pages[0] = &page;
                BuildWkpParamList(page, c, owner);
                EXPECT_EQ(page.m_strTitle, "WKP") << where;
                for (const int id :
                     {1152, 1153, 1154, 1151, 1155, 1172, 1174, 1531, 1178, 1176, 1177})
                    EXPECT_NE(TestDriver::ReadControl(page, id).text, "") << where << " " << id;
                EXPECT_NE(page.m_extraSettingCombo[1], "") << where;
                ASSERT_TRUE(TestDriver::Click(page, 1009)) << where;
                EXPECT_GE(owner.Rows().size(), 8u) << where;
            }
        }
    }
    // The host gathers messages from every build across all groups, so a single message anywhere
    // fails this check.
    EXPECT_EQ(host.m_messages, std::vector<std::string>{});
    EXPECT_GE(interrupts, 9);
    // The set holds each family once however many wake-up configurations it has, so this checks
    // coverage, not counts.
    EXPECT_EQ(wakeUpFamilies, (std::set<std::string>{"Morrik", "Quend", "Tavrel"}));
}

} // namespace
