#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "support/GoldenFiles.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

namespace {

// The second set of classic timer pages, set up by a user, generated into an empty folder
// and compared byte for byte with the files under tests/fixtures/generate/TavrelTimersTwo/
// (first family) and QuendTimersTwo/ (third family).
using TimerTwoGoldenFilesTest = GenerateProgramTest;

TEST_F(TimerTwoGoldenFilesTest, TimerGTimerYAndTimerZ)
{
    WriteDatabase({{"Tavrel_2Z.ini", FixtureText("Tavrel_2Z.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Timer G: used, capturing on the falling edge, counting f4, the input filtered f1.
        Select(setup, 0);
        CPeripheralPage& timerG = *setup.PageOf(0);
        for (int id : {1009, 1064, 1070})
            TestDriver::Click(timerG, id);
        TestDriver::PickItem(timerG, 1080, "f4");
        TestDriver::PickItem(timerG, 1086, "f1");
        // Timer Y: used, counting f8, a prescaler pair for 1 ms and a typed primary period.
        Select(setup, 1);
        CPeripheralPage& timerY = *setup.PageOf(1);
        TestDriver::Click(timerY, 1009);
        TestDriver::PickItem(timerY, 1080, "f8");
        TestDriver::PickItem(timerY, 1222, "1");
        TestDriver::TypeText(timerY, 1286, "0.05");
        // Timer Z: used in the one-shot mode on f8, 10 ms as a pair, a pulse of 0.02 ms
        // that starts low.
        Select(setup, 2);
        CPeripheralPage& timerZ = *setup.PageOf(2);
        TestDriver::Click(timerZ, 1009);
        TestDriver::PickItem(timerZ, 1080, "One-shot");
        TestDriver::PickItem(timerZ, 1086, "f8");
        TestDriver::PickItem(timerZ, 1222, "10");
        TestDriver::TypeText(timerZ, 1297, "0.02");
        TestDriver::Click(timerZ, 1070);
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    EXPECT_EQ(CompilerMessages(out + "Config.c"), "");
    ExpectGoldenFiles(out, FixturePath("TavrelTimersTwo"),
                      {"Config.c", "Config.h", "sfr_Tavrel2Zconfig.h"});
}

TEST_F(TimerTwoGoldenFilesTest, TimerC2CountsTheDerivedMainClock)
{
    WriteDatabase({{"Quend_3W.ini", FixtureText("Quend_3W.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Timer C2: used as a timer that counts up, f32 of the 16 MHz main clock, 0.1 ms.
        Select(setup, 0);
        CPeripheralPage& timerC2 = *setup.PageOf(0);
        for (int id : {1009, 1064, 1070})
            TestDriver::Click(timerC2, id);
        TestDriver::PickItem(timerC2, 1086, "f32");
        TestDriver::PickItem(timerC2, 1222, "0.1");
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    ExpectGoldenFiles(out, FixturePath("QuendTimersTwo"),
                      {"Config.c", "Config.h", "iodefine.h", "intprg.c"});
}

TEST_F(TimerTwoGoldenFilesTest, TimerFAs16BitCounterWritesItsPairAsTwoStatements)
{
    WriteDatabase({{"Quend_3F.ini", FixtureText("Quend_3F.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Timer F: used as one 16-bit timer on f4 of the 16 MHz main clock, 1 ms, started,
        // its interrupt on.
        Select(setup, 0);
        CPeripheralPage& timerF = *setup.PageOf(0);
        TestDriver::Click(timerF, 1009);
        TestDriver::PickItem(timerF, 1080, "Timer(16 bits)");
        TestDriver::PickItem(timerF, 1208, "f4");
        TestDriver::PickItem(timerF, 1082, "1");
        for (int id : {1064, 1083})
            TestDriver::Click(timerF, id);
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    EXPECT_EQ(CompilerMessages(out + "Config.c"), "");
    ExpectGoldenFiles(out, FixturePath("QuendTimerF"),
                      {"Config.c", "Config.h", "iodefine.h", "intprg.c"});
}

} // namespace
