/*
 * Checks that Back from the set-up page drops the interrupt-level panel of the part left, so the
 * next part's pages show the panel as a fresh program shows them. The fixture installs two shipped
 * groups. The test runs the program twice and reads the panel on the 13T group's SSU page after
 * the VDC page was used. The first run goes straight to the 13T group. The second first opens the
 * panel on the 2A group, confirms Back, then picks the 13T group. The two readings must match.
 */
#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "platform/Files.h"
#include "support/PanelView.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr int kBackButton = 1004;
constexpr int kUsed = 1009;
constexpr int kModeList = 1080;

// Back forgets the previous part's interrupt-level panel with the rest: the pages of the
// next part show the panel a fresh program shows them.
class PanelAfterBackTest : public GenerateProgramTest {
protected:
    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        UseShippedGroups({"Tavrel_2A.ini", "Morrik_13T.ini"});
    }

    static void ChooseGroup(CMcuSelectPage& page, const std::string& series,
                            const std::string& group)
    {
        // ASSERT_TRUE returns only from this helper, so a failed pick is recorded as fatal but the
        // calling lambda still goes on.
        ASSERT_TRUE(TestDriver::PickItem(page, CMcuSelectPage::kSeriesList, series));
        ASSERT_TRUE(TestDriver::PickItem(page, CMcuSelectPage::kGroupList, group));
    }

    // On the 13T group: the VDC page used, which opens the panel, then the SSU page.
    Texts PanelOnTheSsuPage(CPeripheralSetupPage& setup)
    {
        // Positions 5 and 6 are the VDC and SSU entries of the 13T group. Using VDC opens the
        // panel, so selecting SSU afterwards shows what that page does to a panel already open.
        Select(setup, 5);
        EXPECT_TRUE(TestDriver::Click(*setup.PageOf(5), kUsed));
        Select(setup, 6);
        return PanelShown(setup);
    }
};

TEST_F(PanelAfterBackTest, TheSsuPanelOfTheGroupLeftIsNotShownOnTheNextOne)
{
    Texts fresh;
    Run(
        [&](CMcuSelectPage& page) {
            ChooseGroup(page, "Morrik/Compact Series", "Morrik/13T Group");
        },
        [&](CPeripheralSetupPage& setup) { fresh = PanelOnTheSsuPage(setup); });

    Texts afterBack;
    Run(
        [&](CMcuSelectPage& page) {
            ChooseGroup(page, "Tavrel/Tiny Series", "Tavrel/2A Group");
            // The set-up page opened by Next runs modally, so this queued script acts inside it:
            // it opens the panel through the I2C bus mode of position 10, then leaves with Back.
            Host().ScriptModal([&](CDialog& dialog) {
                auto& setup = static_cast<CPeripheralSetupPage&>(dialog);
                Select(setup, 10);
                ASSERT_TRUE(TestDriver::PickItem(*setup.PageOf(10), kModeList, "I2C bus"));
                ASSERT_EQ(PanelShown(setup)[0], "open");
                // Queued before the click because Back raises a modal reset warning; answering OK
                // lets the set-up page close.
                Host().ScriptModal([](CDialog& warning) { TestDriver::Click(warning, IDOK); });
                TestDriver::Click(setup, kBackButton);
            });
            // Clicked after the script is queued, so the script runs in the set-up page this click
            // opens.
            TestDriver::Click(page, CMcuSelectPage::kNextButton);
            ChooseGroup(page, "Morrik/Compact Series", "Morrik/13T Group");
        },
        [&](CPeripheralSetupPage& setup) { afterBack = PanelOnTheSsuPage(setup); });

    // The fresh run leaves the panel closed on the SSU page, and the run through Back must give
    // exactly the same.
    EXPECT_EQ(fresh, Texts{"closed"});
    EXPECT_EQ(afterBack, fresh);
}

} // namespace
