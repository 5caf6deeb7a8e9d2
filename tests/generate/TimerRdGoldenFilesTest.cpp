#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "pages/timers_r/TimerRdPage.h"
#include "support/GoldenFiles.h"
#include "support/SetupPages.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

namespace {

// The Timer RD page set up on the Clock2 page's divided high-speed oscillator, generated
// into an empty folder and compared byte for byte with the files under
// tests/fixtures/generate/TimerRD/.
class TimerRdGoldenFilesTest : public GenerateProgramTest {};

TEST_F(TimerRdGoldenFilesTest, Tavrel)
{
    WriteDatabase({{"Tavrel_2RD.ini", FixtureText("Tavrel_2RD.ini")}});
    const std::string out = Folder("out");
    // The high-speed on-chip oscillator: 32 MHz divided by its "oscdiv" of 2.
    Run([](CMcuSelectPage& page) { TestDriver::Click(page.m_clock2Page, 1016); },
        [&](CPeripheralSetupPage& setup) {
            // Timer RD: level 3 on the panel, complementary PWM counting f8 (2 MHz), CH0
            // cleared by its period, a U phase of 0.2 ms, a dead time of 10 cycles and the
            // level of W active.
            Select(setup, 0);
            CTimerRdPage& rd = PageObjectOf<CTimerRdPage>(setup, PageType::TimerRd);
            TestDriver::Click(rd, 1009);
            setup.m_pIntLevelPanel->ShowPanel(1);
            TestDriver::PickItem(*setup.m_pIntLevelPanel, 1221, 3);
            TestDriver::PickItem(rd, 1080, "Compl. PWM");
            TestDriver::PickItem(rd, 1319, "f8");
            TestDriver::Click(rd, 1064);
            TestDriver::PickItem(rd, 1342, "0.2");
            TestDriver::PickItem(rd, 1318, "0A");
            TestDriver::Click(rd, 1059);
            Generate(setup, out + "Config.c");
        });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    ExpectGoldenFiles(out, FixturePath("TimerRD"),
                      {"Config.c", "Config.h", "sfr_Tavrel2RDconfig.h"});
}

} // namespace
