#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "pages/timers_r/TimerRcPage.h"
#include "support/GoldenFiles.h"
#include "support/SetupPages.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

namespace {

// The Timer RC page set up on the on-chip oscillator, generated into an empty folder and
// compared byte for byte with the files under tests/fixtures/generate/TimerRC/.
class TimerRcGoldenFilesTest : public GenerateProgramTest {};

TEST_F(TimerRcGoldenFilesTest, Morrik)
{
    WriteDatabase({{"Morrik_2RC.ini", FixtureText("Morrik_2RC.ini")}});
    const std::string out = Folder("out");
    // The on-chip oscillator: 20 MHz divided by its "oscdiv" of 2.
    Run([](CMcuSelectPage& page) { TestDriver::Click(page.m_clockPage, 1016); },
        [&](CPeripheralSetupPage& setup) {
            // Timer RC: the interrupt mode with level 3 and the compare A source on the
            // panel, PWM with f2, a period of 1 ms, a wait of 0.1 ms and a PWM time of
            // 0.2 ms, synchronised.
            Select(setup, 0);
            CTimerRcPage& rc = PageObjectOf<CTimerRcPage>(setup, PageType::TimerRc);
            TestDriver::Click(rc, 1009);
            setup.m_pIntLevelPanel->ShowPanel(1);
            TestDriver::PickItem(*setup.m_pIntLevelPanel, 1221, 3);
            TestDriver::Click(*setup.m_pIntLevelPanel, 1040);
            TestDriver::PickItem(rc, 1080, "PWM");
            TestDriver::PickItem(rc, 1086, "f2");
            TestDriver::TypeText(rc, 1315, "1");
            TestDriver::TypeText(rc, 1230, "0.1");
            TestDriver::TypeText(rc, 1339, "0.2");
            TestDriver::Click(rc, 1070);
            Generate(setup, out + "Config.c");
        });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    ExpectGoldenFiles(out, FixturePath("TimerRC"),
                      {"Config.c", "Config.h", "sfr_Morrik2RCconfig.h"});
}

} // namespace
