#include "generate/ShippedGroupTest.h"

#include "platform/Files.h"
#include "platform/TestDriver.h"
#include "support/PageSteps.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page of a shipped group as a user leaves it, then finds it again in a fresh run that
// loads the saved set-up.
class ShippedPageStateTest : public GenerateProgramTest {
protected:
    void UseShippedGroup(const std::string& file)
    {
        std::string bytes;
        ASSERT_TRUE(
            ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/" + file, bytes));
        WriteDatabase({{file, bytes}});
    }
};

// The Timer A channels share their reload form: one channel set to reload keeps another
// channel, selected for the first time afterwards, in reload form too, and the first
// channel, selected again, lists what it listed.
TEST_F(ShippedPageStateTest, ATimerAChannelSelectedLaterKeepsTheReloadFormSet)
{
    UseShippedGroup("Quend_3X.ini");
    std::vector<bool> reload;
    Rows listed;
    Rows listedAgain;
    Run([&](CPeripheralSetupPage& setup) {
        CPeripheralPage& first = PageInUse(setup, "Timer A0");
        for (int id : {1101, 1081})
            EXPECT_TRUE(TestDriver::Click(first, id)) << id;
        reload.push_back(setup.m_sharedState.timerA.reloadMode);
        listed = TestDriver::ReadControl(setup, 1054).rows;
        TestDriver::PickItem(setup, 1006, "Timer A1");
        reload.push_back(setup.m_sharedState.timerA.reloadMode);
        TestDriver::PickItem(setup, 1006, "Timer A0");
        reload.push_back(setup.m_sharedState.timerA.reloadMode);
        listedAgain = TestDriver::ReadControl(setup, 1054).rows;
    });
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_EQ(reload, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(listedAgain, listed);
}

} // namespace
