#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "pages/timers_r/TimerRaPage.h"
#include "pages/timers_r/TimerRePage.h"
#include "pages/timers_r/TimerRfPage.h"
#include "support/GoldenFiles.h"
#include "support/SetupPages.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

namespace {

// The Timer RA, RE and RF pages set up on one group, generated into an empty folder and
// compared byte for byte with the files under tests/fixtures/generate/TimerR/.
class TimerRGoldenFilesTest : public GenerateProgramTest {};

TEST_F(TimerRGoldenFilesTest, Morrik)
{
    WriteDatabase({{"Morrik_2R.ini", FixtureText("Morrik_2R.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Timer RA: level 3 on the panel, the interrupt mode, pulse output on, fC32 and a
        // period of 100 ms.
        Select(setup, 0);
        setup.m_pIntLevelPanel->ShowPanel(1);
        TestDriver::PickItem(*setup.m_pIntLevelPanel, 1221, 3);
        CTimerRaPage& ra = PageObjectOf<CTimerRaPage>(setup, PageType::TimerRa);
        TestDriver::Click(ra, 1009);
        TestDriver::PickItem(ra, 1080, "Pulse output");
        TestDriver::Click(ra, 1101);
        TestDriver::PickItem(ra, 1086, "fC32");
        TestDriver::PickItem(ra, 1222, "100");
        // Timer RE: the clock counts in 24 hours from 30 seconds past.
        Select(setup, 1);
        CTimerRePage& re = PageObjectOf<CTimerRePage>(setup, PageType::TimerRe);
        TestDriver::Click(re, 1077);
        TestDriver::TypeText(re, 1222, "30");
        // Timer RF: capture on a divided clock.
        Select(setup, 2);
        CTimerRfPage& rf = PageObjectOf<CTimerRfPage>(setup, PageType::TimerRf);
        TestDriver::Click(rf, 1064);
        TestDriver::PickItem(rf, 1080, 1);
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    ExpectGoldenFiles(out, FixturePath("TimerR"), {"Config.c", "Config.h", "sfr_Morrik2Rconfig.h"});
}

} // namespace
