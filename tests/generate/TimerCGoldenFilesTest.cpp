#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "support/GoldenFiles.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

namespace {

// The Timer C page set up by a user, generated into an empty folder and compared byte for
// byte with the files under tests/fixtures/generate/TavrelTimerC/.
using TimerCGoldenFilesTest = GenerateProgramTest;

TEST_F(TimerCGoldenFilesTest, TimerCComparesWithTwoValuesAndDrivesTwoPins)
{
    WriteDatabase({{"Tavrel_2TC.ini", FixtureText("Tavrel_2TC.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Used, comparing on f8, cleared on compare 0 at 1F4, compare 1 at 3E8 setting its
        // output, compare 0 toggling; pins 0 and 2 driven.
        Select(setup, 0);
        CPeripheralPage& timerC = *setup.PageOf(0);
        for (int id : {1009, 1070, 1077, 1096})
            TestDriver::Click(timerC, id);
        TestDriver::PickItem(timerC, 1080, "f8");
        TestDriver::PickItem(timerC, 1319, "Toggle");
        TestDriver::PickItem(timerC, 1321, "High");
        TestDriver::TypeText(timerC, 1223, "1F4");
        TestDriver::TypeText(timerC, 1302, "3e8");
        TestDriver::Click(timerC, 1041);
        TestDriver::Click(timerC, 1323);
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    EXPECT_EQ(CompilerMessages(out + "Config.c"), "");
    ExpectGoldenFiles(out, FixturePath("TavrelTimerC"),
                      {"Config.c", "Config.h", "sfr_Tavrel2TCconfig.h"});
}

} // namespace
