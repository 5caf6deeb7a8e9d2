#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "support/GoldenFiles.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A group whose Timer X keeps its count boxes in the timer mode: their statements take the
// row's caption as the comment, and Config.c still compiles, the caption behind "//".
TEST_F(TimerGoldenFilesTest, CaptionCommentsCompile)
{
    std::string group = FixtureText("Tavrel_2T.ini");
    const std::string timerMode = "TXMR.BIT.MODE=4;//Timer mode;";
    const size_t mask = group.find("1000111111111100", group.find(timerMode));
    ASSERT_NE(mask, std::string::npos);
    group.replace(mask, 16, "1000111111111111");
    WriteDatabase({{"Tavrel_2T.ini", group}});
    const std::string out = Folder("out");
    std::vector<std::vector<std::string>> rows;
    Run([&](CPeripheralSetupPage& setup) {
        Select(setup, 0);
        CPeripheralPage& timerX = *setup.PageOf(0);
        TestDriver::Click(timerX, 1009);
        TestDriver::TypeText(timerX, 1286, "100");
        TestDriver::TypeText(timerX, 1288, "20");
        rows = TestDriver::ReadControl(setup, 1054).rows;
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    // The parameter list shows the comment as stored.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[6], (std::vector<std::string>{"txpr=100", "Counts"}));
    EXPECT_EQ(rows[7], (std::vector<std::string>{"txsc=20", "Counts"}));
    EXPECT_EQ(CompilerMessages(out + "Config.c"), "");
    // The Timer X section, up to the clock's lines.
    std::vector<std::string> body = InitBodyLines(Read(out + "Config.c"));
    body.resize(std::min<size_t>(body.size(), 22));
    const auto code = [](const std::string& statement, const std::string& comment) {
        return "\t" + statement + ";" + std::string(40 - statement.size(), ' ') + comment;
    };
    const std::string banner = "\t//**************************************";
    EXPECT_EQ(body, (std::vector<std::string>{
                        "",
                        banner,
                        "\t// Timer X",
                        banner,
                        "\t//Timer X is used",
                        "\t//Timer X counts f1",
                        "\t//Period written as prescaler and count",
                        "\t//Counts written as typed",
                        "//Counts written as typed",
                        "",
                        code("tck0_txmr=0;tck1_txmr=0", "//Timer X counts f1"),
                        code("prex=249", "//Timer X period"),
                        code("tx=7", "//Timer X period"),
                        code("TXMR.BIT.GATE=0", "//Counts without a gate"),
                        code("TXIC.BIT.IEN=0", "//Timer X interrupt disabled"),
                        code("TXMR.BIT.MODE=0", "//Timer mode"),
                        code("TXMR.BIT.START=0", "//Timer X stopped after the set-up"),
                        code("TXMR.BIT.OUTE=0", "//Timer X output pin is a port"),
                        code("txpr=100", "//Counts"),
                        code("txsc=20", "//Counts"),
                        code("TXIC.BIT.ILVL=0", "//Timer X interrupt disabled"),
                        code("TXIC.BIT.IR=0", "//No Timer X request pending"),
                    }));
}

} // namespace
