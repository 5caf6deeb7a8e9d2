#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/system/InterruptPage.h"
#include "pages/system/KeyInputInterruptPage.h"
#include "pages/system/PortPage.h"
#include "pages/system/WkpPage.h"
#include "support/GoldenFiles.h"
#include "support/SetupPages.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A small set-up of each family, generated into an empty folder and compared byte for
// byte with the files under tests/fixtures/generate/<family>/.
// One user action of a golden set-up: a click, a pick of item `item`, or a typed text.
struct UserStep {
    int id;
    int item = -1;
    std::string text{};
};

class GoldenFilesTest : public GenerateProgramTest {
protected:
    // The panel of the current page opened, level list 1 set and source box 1 ticked.
    void Panel(CPeripheralSetupPage& setup, int level, bool source)
    {
        CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
        panel.ShowPanel(1);
        TestDriver::PickItem(panel, 1221, level);
        if (source)
            TestDriver::Click(panel, 1040);
    }

    void ExpectGolden(const std::string& out, const std::string& family)
    {
        EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
        EXPECT_EQ(Host().m_openedInEditor,
                  (std::vector<std::string>{out + "Config.h", out + "Config.c"}));
        const std::string folder = FixturePath(family);
        ExpectGoldenFiles(out, folder, SortedFileNames(folder));
    }
};

TEST_F(GoldenFilesTest, Tavrel)
{
    WriteDatabase({{"Tavrel_1G.ini", FixtureText("Tavrel_1G.ini")}});
    const std::string out = Folder("out");
    // The list is P0, WKP, INT0, P1, KI; the CPU clock is divided by 2.
    Run([](CMcuSelectPage& page) { TestDriver::PickItem(page.m_clockPage, 1080, 1); },
        [&](CPeripheralSetupPage& setup) {
            // P0: pin 0 output with high drive, pin 2 output, the pull-ups on.
            for (int id : {1009, 1020, 1070, 1013})
                TestDriver::Click(PageObjectOf<CPortPage>(setup, PageType::Port, 0), id);
            // WKP: level 3 on the panel; used, WKP0 on, noise filter on.
            Select(setup, 1);
            Panel(setup, 3, false);
            for (int id : {1009, 1064, 1077})
                TestDriver::Click(PageObjectOf<CWkpPage>(setup, PageType::Wkp), id);
            // INT0: enabled, both edges, filter f8 3 times, on pin P1_1.
            Select(setup, 2);
            CInterruptPage& int0 = PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0);
            for (int id : {1009, 1064, 1090})
                TestDriver::Click(int0, id);
            TestDriver::PickItem(int0, 1080, 1);
            // P1: pin 1 output.
            Select(setup, 3);
            TestDriver::Click(PageObjectOf<CPortPage>(setup, PageType::Port, 1), 1064);
            // KI: level 1 and wake-up on the panel; filter f8; KI1 enabled.
            Select(setup, 4);
            Panel(setup, 1, true);
            CKeyInputInterruptPage& ki =
                PageObjectOf<CKeyInputInterruptPage>(setup, PageType::KeyInputInterrupt);
            TestDriver::Click(ki, 1144);
            TestDriver::PickItem(ki, 1148, 1);
            TestDriver::Click(ki, 1064);
            Generate(setup, out + "Config.c");
        });
    ExpectGolden(out, "Tavrel");
}

TEST_F(GoldenFilesTest, Morrik)
{
    WriteDatabase({{"Morrik_2G.ini", FixtureText("Morrik_2G.ini")}});
    const std::string out = Folder("out");
    // The list is INT0, P0, KI, WKP; the clock is the on-chip oscillator.
    Run([](CMcuSelectPage& page) { TestDriver::Click(page.m_clockPage, 1016); },
        [&](CPeripheralSetupPage& setup) {
            // INT0: enabled, rising edge, on pin P3_2.
            CInterruptPage& int0 = PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0);
            for (int id : {1009, 1070})
                TestDriver::Click(int0, id);
            TestDriver::PickItem(int0, 1080, 2);
            // P0: pins 0 to 3 and 7 output.
            Select(setup, 1);
            for (int id : {1009, 1064, 1070, 1077, 1107})
                TestDriver::Click(PageObjectOf<CPortPage>(setup, PageType::Port, 0), id);
            // KI: level 2 on the panel; KI0 enabled on the rising edge.
            Select(setup, 2);
            Panel(setup, 2, false);
            for (int id : {1064, 1070})
                TestDriver::Click(
                    PageObjectOf<CKeyInputInterruptPage>(setup, PageType::KeyInputInterrupt), id);
            // WKP: used.
            Select(setup, 3);
            TestDriver::Click(PageObjectOf<CWkpPage>(setup, PageType::Wkp), 1009);
            Generate(setup, out + "Config.c");
        });
    ExpectGolden(out, "Morrik");
}

TEST_F(GoldenFilesTest, Quend)
{
    WriteDatabase({{"Quend_3G.ini", FixtureText("Quend_3G.ini")}});
    const std::string out = Folder("out");
    // The list is KI, P1, INT0, WKP; the clock 2 page runs on the PLL (times 4) with the
    // sub clock oscillating.
    Run(
        [](CMcuSelectPage& page) {
            TestDriver::Click(page.m_clock2Page, 1020);
            TestDriver::Click(page.m_clock2Page, 1070);
            TestDriver::PickItem(page.m_clock2Page, 1321, 2);
        },
        [&](CPeripheralSetupPage& setup) {
            CKeyInputInterruptPage& ki =
                PageObjectOf<CKeyInputInterruptPage>(setup, PageType::KeyInputInterrupt);
            // KI: level 3 and wake-up on the panel (made after the first page, so the
            // page is chosen once more to fill it); KI2 enabled.
            Select(setup, 0);
            Panel(setup, 3, true);
            TestDriver::PickItem(ki, 1148, 2);
            TestDriver::Click(ki, 1064);
            // P1: pin 0 output with high drive.
            Select(setup, 1);
            for (int id : {1009, 1020})
                TestDriver::Click(PageObjectOf<CPortPage>(setup, PageType::Port, 0), id);
            // INT0: enabled, filter f1 5 times, on pin P2_0.
            Select(setup, 2);
            CInterruptPage& int0 = PageObjectOf<CInterruptPage>(setup, PageType::Interrupt, 0);
            for (int id : {1009, 1104})
                TestDriver::Click(int0, id);
            TestDriver::PickItem(int0, 1080, 2);
            // WKP: used, WKP0 on the rising edge.
            Select(setup, 3);
            for (int id : {1009, 1064, 1070})
                TestDriver::Click(PageObjectOf<CWkpPage>(setup, PageType::Wkp), id);
            Generate(setup, out + "Config.c");
        });
    ExpectGolden(out, "Quend");
}

TEST_F(GoldenFilesTest, SerialPages)
{
    WriteDatabase({{"Quend_3S.ini", FixtureText("Quend_3S.ini")}});
    const std::string out = Folder("out");
    // The list is SCI3_1, SIO3, SCI1, SCI3_2, SIO4; the clock 2 page as it starts.
    Run([&](CPeripheralSetupPage& setup) {
        const auto act = [&](int position, const std::vector<UserStep>& steps) {
            Select(setup, position);
            CPeripheralPage& page = *setup.PageOf(position);
            for (const UserStep& step : steps) {
                if (step.item >= 0)
                    TestDriver::PickItem(page, step.id, step.item);
                else if (!step.text.empty())
                    TestDriver::TypeText(page, step.id, step.text);
                else
                    TestDriver::Click(page, step.id);
            }
        };
        // SCI3_1: asynchronous, 7 bits, even parity, 4800 bps typed.
        act(0, {{1080, 1}, {1064}, {1070}, {1223, -1, "4800"}, {1177}});
        // SIO3: used, MSB first, count source f8, a cycle of 10 us.
        act(1, {{1009}, {1070}, {1080, 1}, {1222, -1, "10"}});
        // SCI1: used, clock synchronous, divide by 64.
        act(2, {{1009}, {1080, 1}, {1086, 2}});
        // SCI3_2: clock synchronous at its second preset rate, the clock divided by 4.
        act(3, {{1080, 2}, {1086, 1}, {1302, 1}});
        // SIO4: used, external clock, transmit data 101.
        act(4, {{1009}, {1064}, {1305, -1, "101"}});
        Generate(setup, out + "Config.c");
    });
    ExpectGolden(out, "Serial");
}

} // namespace
