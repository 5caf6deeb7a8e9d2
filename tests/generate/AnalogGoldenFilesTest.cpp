#include "generate/GenerateProgram.h"

#include "platform/TestDriver.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The analog pages' set-up of the first family, generated into an empty folder and
// compared byte for byte with the files under tests/fixtures/generate/TavrelAnalog/.
class AnalogGoldenFilesTest : public GenerateProgramTest {};

TEST_F(AnalogGoldenFilesTest, Tavrel)
{
    WriteDatabase({{"Tavrel_2G.ini", FixtureText("Tavrel_2G.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // ADC: level 2 on the panel; used, group 3's fourth option, then the 8-bit
        // resolution, which takes that option away again; the sweep of AN0 to AN3.
        Select(setup, 5);
        setup.m_pIntLevelPanel->ShowPanel(1);
        TestDriver::PickItem(*setup.m_pIntLevelPanel, 1221, 2);
        CAdcPage& adc = setup.m_adcPage;
        for (int id : {1009, 1088, 1064, 1077})
            TestDriver::Click(adc, id);
        TestDriver::PickItem(adc, 1080, "AN0-AN3");
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(out))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"Config.c", "Config.h", "sfr_Tavrel2Gconfig.h"}));
    for (const std::string& name : written)
        EXPECT_EQ(Read(out + name), FixtureText("TavrelAnalog/" + name)) << name;
}

} // namespace
