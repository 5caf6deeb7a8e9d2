/*
 * Loads the shipped database under data/Varnetto inside a TestUiHost, which collects any message
 * shown. The tests walk every listed series group and set that group's family flags. For each
 * configuration that IsIidPort or IsIidKeyInputInterrupt accepts, they build a page with the
 * matching builder. Each page must carry its title, captions, tooltip and extra comment, and a
 * click must change the owner's rows. No message may appear across the whole run, and the family
 * flags are restored when the test ends.
 */
#include "app/FamilyFlags.h"
#include "app/PageTypes.h"
#include "app/VarnettoApp.h"
#include "definitions/SystemBuilders.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "pages/system/KeyInputInterruptPage.h"
#include "pages/system/PortPage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Gives the family flags back at the end of a test.
class FamilyFlagsGuard {
public:
    ~FamilyFlagsGuard() { SetFamilyFlags(m_saved); }

private:
    // Captured when the guard is constructed, before any group changes the flags.
    FamilyFlags m_saved = CurrentFamilyFlags();
};

// Every port configuration of the shipped database builds without a message into a page
// whose pins have their texts, and each pin's second status radio writes its byte.
TEST(PortPageSampleTest, ShippedPortBlocksBuildCompletePages)
{
    FamilyFlagsGuard flags;
    TestUiHost host;
    CVarnettoApp app(std::string(VARNETTO_SOURCE_DIR) + "/data/Varnetto");
    const int listed = app.VerifyDatabaseFiles();
    app.LoadSeriesIndex();
    CTestBuilderOwner owner;
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);

    int ports = 0;
    // Groups are counted from 1, so entry 0 of the series table is never built.
    for (int group = 1; group < listed; ++group) {
        app.LoadSeriesConfiguration(group);
        app.m_nSeries = group;
        const SeriesRecord& record = app.m_Series[static_cast<std::size_t>(group)];
        SetFamilyFlags(ApplyGroupFamilyFlags(record.szGroup, {}));
        // Configurations are also counted from 1, and the walk stops at the first empty name.
        for (int c = 1; !record.szConfiguration[static_cast<std::size_t>(c)].empty(); ++c) {
            if (!IsIidPort(group, c))
                continue;
            const std::string where = record.szGroup + " " + record.szConfiguration[std::size_t(c)];
            ++ports;
            CPortPage page;
            // The owner's page 0 points at this local page only while it is being built and
            // checked.
            owner.m_pages[0] = &page;
            BuildPortParamList(page, c, owner);
            EXPECT_EQ(page.m_strTitle, record.szConfiguration[std::size_t(c)]) << where;
            EXPECT_NE(page.m_strHeading, "") << where;
            for (const int id : {1011, 1008, 1009, 1016, 1020, 1109, 1105, 1107})
                EXPECT_NE(TestDriver::ReadControl(page, id).text, "") << where << " " << id;
            EXPECT_NE(page.m_tooltipTexts[1], "") << where;
            EXPECT_NE(page.m_strExtraComment, "") << where;
            const Rows before = owner.Rows();
            EXPECT_GE(before.size(), 1u) << where;
            // Only radios the configuration enables are clicked, since a disabled control cannot
            // take the click.
            for (const int id : {1009, 1064, 1070}) {
                if (TestDriver::ReadControl(page, id).enabled) {
                    ASSERT_TRUE(TestDriver::Click(page, id)) << where << " " << id;
                }
            }
            // Comparing with the rows before the clicks shows that at least one click wrote a
            // statement.
            EXPECT_NE(owner.Rows(), before) << where;
        }
    }
    EXPECT_EQ(host.m_messages, std::vector<std::string>{});
    // Besides building cleanly, the database must hold at least six port configurations.
    EXPECT_GE(ports, 6);
}

// Every key input configuration of the shipped database builds without a message into a
// complete page, and one group of each family has one.
TEST(KeyInputInterruptPageSampleTest, ShippedKeyInputBlocksBuildCompletePages)
{
    FamilyFlagsGuard flags;
    TestUiHost host;
    CVarnettoApp app(std::string(VARNETTO_SOURCE_DIR) + "/data/Varnetto");
    const int listed = app.VerifyDatabaseFiles();
    app.LoadSeriesIndex();
    CTestBuilderOwner owner;
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);

    std::set<std::string> families;
    for (int group = 1; group < listed; ++group) {
        app.LoadSeriesConfiguration(group);
        app.m_nSeries = group;
        const SeriesRecord& record = app.m_Series[static_cast<std::size_t>(group)];
        SetFamilyFlags(ApplyGroupFamilyFlags(record.szGroup, {}));
        for (int c = 1; !record.szConfiguration[static_cast<std::size_t>(c)].empty(); ++c) {
            if (!IsIidKeyInputInterrupt(group, c))
                continue;
            const std::string where = record.szGroup + " " + record.szConfiguration[std::size_t(c)];
            // The family is the group name up to its first '/', or the whole name when there is
            // none.
            families.insert(record.szGroup.substr(0, record.szGroup.find('/')));
            CKeyInputInterruptPage page;
            owner.m_pages[0] = &page;
            BuildKeyInputInterruptParamList(page, c, owner);
            EXPECT_EQ(page.m_strTitle, record.szConfiguration[std::size_t(c)]) << where;
            for (const int id : {1152, 1008, 1009, 1147, 1168, 1062, 1064, 1183, 1068, 1070})
                EXPECT_NE(TestDriver::ReadControl(page, id).text, "") << where << " " << id;
            for (const int id : {1148, 1149})
                EXPECT_EQ(TestDriver::ReadControl(page, id).items.size(), 4u) << where << id;
            EXPECT_NE(page.m_tooltipTexts[4], "") << where;
            EXPECT_NE(page.m_strExtraComment, "") << where;
            EXPECT_NE(page.m_extraSettingCombo[1], "") << where;
            const Rows before = owner.Rows();
            // Picks the second item by index, and then the interrupt radio ORs that item's bit
            // into the register.
            ASSERT_TRUE(TestDriver::PickItem(page, 1148, 1)) << where;
            ASSERT_TRUE(TestDriver::Click(page, 1064)) << where;
            EXPECT_NE(owner.Rows(), before) << where;
        }
    }
    EXPECT_EQ(host.m_messages, std::vector<std::string>{});
    // Each of the three families must have a group with a key input configuration.
    EXPECT_EQ(families, (std::set<std::string>{"Morrik", "Quend", "Tavrel"}));
}

} // namespace
