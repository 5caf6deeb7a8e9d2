#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "support/GoldenFiles.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The clock-synchronous serial / I2C page's set-up, generated into an empty folder and
// compared byte for byte with the files under tests/fixtures/generate/Ssu/.
class SerialGoldenFilesTest : public GenerateProgramTest {};

TEST_F(SerialGoldenFilesTest, SsuInSerialModeWithNineDataBits)
{
    WriteDatabase({{"Tavrel_2S.ini", FixtureText("Tavrel_2S.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Serial mode as master, transmitting nine bits typed; level 2 and the request on
        // the panel, whose lines are the serial mode's.
        Select(setup, 0);
        CPeripheralPage& ssu = *setup.PageOf(0);
        TestDriver::PickItem(ssu, 1080, "Clock sync serial");
        CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
        panel.ShowPanel(1);
        TestDriver::PickItem(panel, 1221, 2);
        TestDriver::Click(panel, 1040);
        for (int id : {1009, 1070, 1096})
            TestDriver::Click(ssu, id);
        TestDriver::PickItem(ssu, 1231, "9");
        TestDriver::TypeText(ssu, 1222, "101010101");
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    ExpectGoldenFiles(out, FixturePath("Ssu"), SortedFileNames(FixturePath("Ssu")));
}

// Two UART2 channels, the second by a LIN block: compared with the files under
// tests/fixtures/generate/Uart2/.
TEST_F(SerialGoldenFilesTest, TwoUart2ChannelsInUartAndClockSynchronousModes)
{
    WriteDatabase({{"Tavrel_2U.ini", FixtureText("Tavrel_2U.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // UART0: eight bits, even parity, sending nine preset bits at 19,200 bps; its
        // transmit interrupt on level 2.
        Select(setup, 0);
        CPeripheralPage& uart0 = *setup.PageOf(0);
        TestDriver::PickItem(uart0, 1080, "UART 8 bits");
        CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
        TestDriver::PickItem(panel, 1221, 2);
        for (int id : {1077, 1083, 1101, 1530})
            TestDriver::Click(uart0, id);
        TestDriver::TypeText(uart0, 1302, "19200");
        TestDriver::TypeText(uart0, 1305, "101010101");
        // UART1: clock synchronous, sending with a 10 us transfer clock on f8.
        Select(setup, 1);
        CPeripheralPage& uart1 = *setup.PageOf(1);
        TestDriver::PickItem(uart1, 1080, "Clock sync");
        for (int id : {1064, 1101})
            TestDriver::Click(uart1, id);
        TestDriver::TypeText(uart1, 1223, "12.8");
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    ExpectGoldenFiles(out, FixturePath("Uart2"), SortedFileNames(FixturePath("Uart2")));
}

// The UART3 page of a 33A-class group, whose Clock2 page runs on the 40 MHz on-chip
// oscillator: compared with the files under tests/fixtures/generate/Uart3/.
TEST_F(SerialGoldenFilesTest, Uart3InI2cModeWithItsPanelRows)
{
    WriteDatabase({{"Tavrel_33A.ini", FixtureText("Tavrel_33A.ini")}});
    const std::string out = Folder("out");
    Run(
        [](CMcuSelectPage& page) {
            TestDriver::Click(page.m_clock2Page, 1016);
            TestDriver::PickItem(page.m_clock2Page, 1208, "40");
        },
        [&](CPeripheralSetupPage& setup) {
            // I2C mode with the transmit interrupt, arbitration and the delayed SDA, a
            // 12.8 us transfer clock; the I2C level 2 and the start/stop source on the
            // panel, whose lines are the I2C mode's.
            Select(setup, 0);
            CPeripheralPage& uart3 = *setup.PageOf(0);
            TestDriver::PickItem(uart3, 1080, "I2C");
            CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
            TestDriver::PickItem(panel, 1221, 2);
            TestDriver::Click(panel, 1040);
            for (int id : {1064, 1374, 1370})
                TestDriver::Click(uart3, id);
            TestDriver::TypeText(uart3, 1223, "12.8");
            TestDriver::TypeText(uart3, 1305, "10100101");
            Generate(setup, out + "Config.c");
        });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    ExpectGoldenFiles(out, FixturePath("Uart3"), SortedFileNames(FixturePath("Uart3")));
}

} // namespace
