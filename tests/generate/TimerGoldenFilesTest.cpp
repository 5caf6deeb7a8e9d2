#include "generate/GenerateProgram.h"

#include "platform/TestDriver.h"
#include "support/GoldenFiles.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

namespace {

// The classic timer pages' set-ups of the first and the third family, generated into an
// empty folder and compared byte for byte with the files under
// tests/fixtures/generate/TavrelTimers/ and QuendTimers/.
class TimerGoldenFilesTest : public GenerateProgramTest {
protected:
    void ExpectGolden(const std::string& out, const std::string& folder,
                      std::vector<std::string> names)
    {
        EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
        ExpectGoldenFiles(out, FixturePath(folder), std::move(names));
    }

    // Level `level` on the panel for the current page.
    void SetLevel(CPeripheralSetupPage& setup, int level)
    {
        setup.m_pIntLevelPanel->ShowPanel(1);
        TestDriver::PickItem(*setup.m_pIntLevelPanel, 1221, level);
    }
};

TEST_F(TimerGoldenFilesTest, Tavrel)
{
    WriteDatabase({{"Tavrel_2T.ini", FixtureText("Tavrel_2T.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Timer X: used, pulse output on, counting f8 for a period of 1 ms, then the
        // pulse width mode with its two counts; level 3 on the panel.
        Select(setup, 0);
        SetLevel(setup, 3);
        CPeripheralPage& timerX = *setup.PageOf(0);
        TestDriver::Click(timerX, 1009);
        TestDriver::PickItem(timerX, 1080, "Pulse output");
        for (int id : {1064, 1083})
            TestDriver::Click(timerX, id);
        TestDriver::PickItem(timerX, 1086, "f8");
        TestDriver::PickItem(timerX, 1222, "1");
        TestDriver::PickItem(timerX, 1080, "Pulse width");
        TestDriver::TypeText(timerX, 1286, "100");
        TestDriver::TypeText(timerX, 1288, "20");
        // Timer B0: used, counting f1 for 2 ms, started after the set-up.
        Select(setup, 1);
        CPeripheralPage& timerB = *setup.PageOf(1);
        for (int id : {1009, 1096})
            TestDriver::Click(timerB, id);
        TestDriver::PickItem(timerB, 1086, "f1");
        TestDriver::PickItem(timerB, 1222, "2");
        Generate(setup, out + "Config.c");
    });
    ExpectGolden(out, "TavrelTimers", {"Config.c", "Config.h", "sfr_Tavrel2Tconfig.h"});
}

TEST_F(TimerGoldenFilesTest, Quend)
{
    WriteDatabase({{"Quend_3T.ini", FixtureText("Quend_3T.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Timer A0 reloads: f8 and 0.05 ms. Timer A1 counts the sub clock freely for
        // 100 ms, level 2 on the panel. Timer A2 modulates a duty of 25 %.
        Select(setup, 0);
        CPeripheralPage& a0 = *setup.PageOf(0);
        TestDriver::Click(a0, 1009);
        TestDriver::PickItem(a0, 1086, "f8");
        TestDriver::PickItem(a0, 1222, "0.05");
        Select(setup, 1);
        CPeripheralPage& a1 = *setup.PageOf(1);
        SetLevel(setup, 2);
        for (int id : {1009, 1083})
            TestDriver::Click(a1, id);
        TestDriver::PickItem(a1, 1086, "fC32");
        TestDriver::PickItem(a1, 1222, "100");
        Select(setup, 2);
        CPeripheralPage& a2 = *setup.PageOf(2);
        TestDriver::Click(a2, 1009);
        TestDriver::PickItem(a2, 1080, "PWM");
        TestDriver::PickItem(a2, 1305, "25");
        // The clock timer: an interval of 128 counts of the main clock / 32.
        Select(setup, 3);
        CPeripheralPage& clockTimer = *setup.PageOf(3);
        TestDriver::Click(clockTimer, 1009);
        TestDriver::PickItem(clockTimer, 1080, "Interval timer");
        TestDriver::PickItem(clockTimer, 1086, "Divide by 32");
        TestDriver::PickItem(clockTimer, 1222, "128");
        // PWM: used on its pin, f4, 50 %.
        Select(setup, 4);
        CPeripheralPage& pwm = *setup.PageOf(4);
        for (int id : {1009, 1064})
            TestDriver::Click(pwm, id);
        TestDriver::PickItem(pwm, 1080, "f4");
        TestDriver::PickItem(pwm, 1222, "50");
        Generate(setup, out + "Config.c");
    });
    ExpectGolden(out, "QuendTimers", {"Config.c", "Config.h", "iodefine.h", "intprg.c"});
}

} // namespace
