#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "pages/analog/Adc2Page.h"
#include "pages/analog/Adc3Page.h"
#include "pages/analog/Adc4Page.h"
#include "pages/analog/AdcPage.h"
#include "pages/analog/AecPage.h"
#include "pages/analog/ComparatorVdcPage.h"
#include "pages/analog/DacPage.h"
#include "pages/analog/DmaPage.h"
#include "pages/analog/DtcPage.h"
#include "pages/analog/LcdPage.h"
#include "support/GoldenFiles.h"
#include "support/SetupPages.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

namespace {

// The analog pages' set-ups, generated into an empty folder and compared byte for byte
// with the files under tests/fixtures/generate/<folder>/.
class AnalogGoldenFilesTest : public GenerateProgramTest {
protected:
    void ExpectGolden(const std::string& out, const std::string& folder,
                      const std::vector<std::string>& names)
    {
        EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
        ExpectGoldenFiles(out, FixturePath(folder), names);
    }
};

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
        CAdcPage& adc = PageObjectOf<CAdcPage>(setup, PageType::Adc);
        for (int id : {1009, 1088, 1064, 1077})
            TestDriver::Click(adc, id);
        TestDriver::PickItem(adc, 1080, "AN0-AN3");
        Generate(setup, out + "Config.c");
    });
    ExpectGolden(out, "TavrelAnalog", {"Config.c", "Config.h", "sfr_Tavrel2Gconfig.h"});
}

// The display pages of the third family: the LCD page with a panel level, the AEC page.
TEST_F(AnalogGoldenFilesTest, QuendDisplay)
{
    WriteDatabase({{"Quend_3L.ini", FixtureText("Quend_3L.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // LCD: level 2 on the panel; used, waveform B, 128 Hz frames, sixteen segments.
        Select(setup, 0);
        setup.m_pIntLevelPanel->ShowPanel(1);
        TestDriver::PickItem(*setup.m_pIntLevelPanel, 1221, 2);
        CLcdPage& lcd = PageObjectOf<CLcdPage>(setup, PageType::Lcd);
        for (int id : {1009, 1083})
            TestDriver::Click(lcd, id);
        TestDriver::PickItem(lcd, 1208, "128 Hz");
        TestDriver::PickItem(lcd, 1086, "SEG0-SEG15");
        // AEC: used, chains of four events started by a timer.
        Select(setup, 1);
        for (int id : {1009, 1064, 1070, 1077})
            TestDriver::Click(PageObjectOf<CAecPage>(setup, PageType::Aec), id);
        Generate(setup, out + "Config.c");
    });
    ExpectGolden(out, "QuendDisplay", {"Config.c", "Config.h", "intprg.c", "iodefine.h"});
}

// The voltage-detection comparator and the D/A converter of the second family, generated
// and compared with the files under tests/fixtures/generate/MorrikAnalog/: each section at
// its list entry, the converter's empty function text kept as every page's is.
TEST_F(AnalogGoldenFilesTest, MorrikComparatorAndConverter)
{
    WriteDatabase({{"Morrik_2V.ini", FixtureText("Morrik_2V.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // D/A converter: used, DA0 enabled with a typed value, DA1 left off.
        Select(setup, 1);
        CDacPage& dac = PageObjectOf<CDacPage>(setup, PageType::Dac);
        for (int id : {1009, 1064})
            TestDriver::Click(dac, id);
        TestDriver::TypeText(dac, 1222, "100");
        // Voltage detection: used, the level from the list, the filter on with its second
        // option, the interrupt at level 1 on the panel.
        Select(setup, 0);
        CComparatorVdcPage& vdc = PageObjectOf<CComparatorVdcPage>(setup, PageType::ComparatorVdc);
        for (int id : {1009, 1077, 1041, 1096, 1370})
            TestDriver::Click(vdc, id);
        TestDriver::PickItem(vdc, 1080, "3.50 V");
        setup.m_pIntLevelPanel->ShowPanel(1);
        TestDriver::PickItem(*setup.m_pIntLevelPanel, 1221, 1);
        Generate(setup, out + "Config.c");
    });
    ExpectGolden(out, "MorrikAnalog", {"Config.c", "Config.h", "sfr_Morrik2Vconfig.h"});
}

// The second and third A/D converters of the third family on a 4 MHz main clock: the
// conversion time and the serial clock cycle in their comments.
TEST_F(AnalogGoldenFilesTest, QuendConverters)
{
    WriteDatabase({{"Quend_3AD.ini", FixtureText("Quend_3AD.ini")}});
    const std::string out = Folder("out");
    Run([](CMcuSelectPage& page) { TestDriver::PickItem(page.m_clock2Page, 1208, "4"); },
        [&](CPeripheralSetupPage& setup) {
            // ADC3: used, the slower conversion clock, scan mode over ANI5.
            Select(setup, 0);
            CAdc3Page& adc3 = PageObjectOf<CAdc3Page>(setup, PageType::Adc3);
            TestDriver::Click(adc3, 1009);
            TestDriver::PickItem(adc3, 1080, "Scan");
            TestDriver::PickItem(adc3, 1086, "ANI5");
            // ADC2: level 3 on the panel; used, repeated, the serial clock fMAIN/32, the
            // timer trigger, eight sampling cycles.
            Select(setup, 1);
            setup.m_pIntLevelPanel->ShowPanel(1);
            TestDriver::PickItem(*setup.m_pIntLevelPanel, 1221, 3);
            CAdc2Page& adc2 = PageObjectOf<CAdc2Page>(setup, PageType::Adc2);
            for (int id : {1009, 1070})
                TestDriver::Click(adc2, id);
            TestDriver::PickItem(adc2, 1086, "Divide by 32");
            TestDriver::PickItem(adc2, 1319, "Timer");
            TestDriver::PickItem(adc2, 1435, "8 cycles");
            Generate(setup, out + "Config.c");
        });
    ExpectGolden(out, "QuendConverters", {"Config.c", "Config.h", "intprg.c", "iodefine.h"});
}

// The fourth A/D converter of the second family: groups, lists filtered by other lists and
// both check-box blocks.
TEST_F(AnalogGoldenFilesTest, MorrikConverter)
{
    WriteDatabase({{"Morrik_2AD.ini", FixtureText("Morrik_2AD.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Used, high speed, scan, started by hardware, long sampling; channels AN0-AN3
        // with AN2 converted; channel enables only, AN0 an analog input.
        Select(setup, 0);
        CAdc4Page& adc4 = PageObjectOf<CAdc4Page>(setup, PageType::Adc4);
        for (int id : {1009, 1064, 1070, 1077, 1101})
            TestDriver::Click(adc4, id);
        TestDriver::PickItem(adc4, 1086, "AN0-AN3");
        TestDriver::PickItem(adc4, 1208, "AN2");
        TestDriver::PickItem(adc4, 1231, "Channels only");
        TestDriver::Click(adc4, 1200);
        Generate(setup, out + "Config.c");
    });
    ExpectGolden(out, "MorrikConverter", {"Config.c", "Config.h", "sfr_Morrik2ADconfig.h"});
}

// Both DMA channels of the third family on a 4 MHz main clock: request sources, counts with
// their companions, addresses, the conversion time and a panel level.
TEST_F(AnalogGoldenFilesTest, QuendTransfer)
{
    WriteDatabase({{"Quend_3DM.ini", FixtureText("Quend_3DM.ini")}});
    const std::string out = Folder("out");
    Run([](CMcuSelectPage& page) { TestDriver::PickItem(page.m_clock2Page, 1208, "4"); },
        [&](CPeripheralSetupPage& setup) {
            // Channel 0: level 1 on the panel; used, the fast conversion clock, 16-bit
            // block transfers started by the A/D converter, 256 of them, typed addresses.
            Select(setup, 0);
            setup.m_pIntLevelPanel->ShowPanel(1);
            TestDriver::PickItem(*setup.m_pIntLevelPanel, 1221, 1);
            CDmaPage& dma0 = PageObjectOf<CDmaPage>(setup, PageType::Dma, 0);
            for (int id : {1009, 1064, 1070, 1077})
                TestDriver::Click(dma0, id);
            TestDriver::PickItem(dma0, 1080, "INTAD");
            TestDriver::TypeText(dma0, 1222, "256");
            TestDriver::TypeText(dma0, 1286, "ff10");
            // Channel 1: used, its presets, started by ANI5.
            Select(setup, 1);
            CDmaPage& dma1 = PageObjectOf<CDmaPage>(setup, PageType::Dma, 1);
            TestDriver::Click(dma1, 1009);
            TestDriver::PickItem(dma1, 1080, "ANI5");
            TestDriver::PickItem(dma1, 1288, "FE20");
            Generate(setup, out + "Config.c");
        });
    ExpectGolden(out, "QuendTransfer", {"Config.c", "Config.h", "intprg.c", "iodefine.h"});
}

// The data transfer controller of the second family: two vectors and one enable register
// on, a typed value, the other group's second option.
TEST_F(AnalogGoldenFilesTest, MorrikTransferController)
{
    WriteDatabase({{"Morrik_2DT.ini", FixtureText("Morrik_2DT.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        Select(setup, 0);
        CDtcPage& dtc = PageObjectOf<CDtcPage>(setup, PageType::Dtc);
        for (int id : {1009, 1107, 1048, 1064})
            TestDriver::Click(dtc, id);
        TestDriver::TypeText(dtc, 1223, "20");
        TestDriver::PickItem(dtc, 1080, "dtcv5");
        for (int id : {1048, 1070})
            TestDriver::Click(dtc, id);
        TestDriver::PickItem(dtc, 1086, "DTCEN2");
        for (int id : {1049, 1041})
            TestDriver::Click(dtc, id);
        Generate(setup, out + "Config.c");
    });
    ExpectGolden(out, "MorrikTransfer", {"Config.c", "Config.h", "sfr_Morrik2DTconfig.h"});
}

} // namespace
