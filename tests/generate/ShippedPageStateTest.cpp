#include "generate/ShippedGroupTest.h"

#include "driver/TestDriver.h"
#include "platform/Files.h"
#include "support/PageSteps.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page of a shipped group as a user leaves it, then finds it again in a fresh run that
// loads the saved set-up.
class ShippedPageStateTest : public GenerateProgramTest {};

struct PageStateCase {
    std::string what;
    std::string group;
    std::string entry;
    std::vector<UserAction> actions;
    // What the page lists once the user has taken the actions the page offered.
    Rows listed;
};

// A page left "Not used", the user tries a few of its controls. What the page offers and
// lists is what a fresh run that loads the saved set-up lists, and both runs generate the
// same files.
TEST_F(ShippedPageStateTest, APageNotInUseListsWhatItsFileBringsBack)
{
    const Rows sci1NotUsed = {};
    const Rows wkpNotUsed = {{"WKPCR.BIT.WKPE=0", "//Wake-up function off"},
                             {"WKPIC.BIT.ILVL=0", "//Wake-up interrupt disabled"}};
    const std::vector<PageStateCase> cases = {
        {"SCI1, a transfer mode picked",
         "Quend_3X.ini",
         "SCI1",
         {Pick(1080, "Multiprocessor")},
         sci1NotUsed},
        {"SCI1, put to use and back",
         "Quend_3X.ini",
         "SCI1",
         {Click(1009), Click(1008), Pick(1080, "Multiprocessor")},
         sci1NotUsed},
        {"wake-up, an edge clicked", "Morrik_10K.ini", "WKP", {Click(1083)}, wkpNotUsed},
        {"wake-up, put to use and back",
         "Morrik_10K.ini",
         "WKP",
         {Click(1009), Click(1083), Click(1008)},
         wkpNotUsed},
    };
    for (const PageStateCase& c : cases) {
        SCOPED_TRACE(c.what);
        UseShippedGroup(c.group);
        const std::string out = Folder(c.what + " out");
        const std::string reloaded = Folder(c.what + " reloaded");
        const std::string settings = Folder(c.what + " saved") + "setup.vto";
        Rows listed;
        Run([&](CPeripheralSetupPage& setup) {
            TestDriver::PickItem(setup, 1006, c.entry);
            CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
            for (const UserAction& action : c.actions) {
                const ControlState state = TestDriver::ReadControl(page, action.id);
                if (state.visible && state.enabled) {
                    EXPECT_TRUE(Perform(page, action)) << action.id;
                }
            }
            listed = TestDriver::ReadControl(setup, 1054).rows;
            Generate(setup, out + "Config.c");
            Save(setup, settings);
        });
        Rows listedAgain;
        RunWithSettingsFile(settings, [&](CPeripheralSetupPage& setup) {
            TestDriver::PickItem(setup, 1006, c.entry);
            listedAgain = TestDriver::ReadControl(setup, 1054).rows;
            Generate(setup, reloaded + "Config.c");
        });
        EXPECT_EQ(Host().m_messages, Texts{});
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(listedAgain, listed);
        ExpectSameFiles(out, reloaded, c.what);
    }
}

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
