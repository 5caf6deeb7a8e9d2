#include "generate/GenerateProgram.h"

#include "platform/TestDriver.h"
#include "support/GoldenFiles.h"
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

} // namespace
