#include "generate/GenerateProgram.h"

#include "platform/TestDriver.h"
#include "support/PageScreenshot.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// The LIN page of the shipped 35A group as the user meets it, at the shipped clock.
class ShippedLinPageTest : public GenerateProgramTest {
protected:
    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        UseShippedGroup("Tavrel_35A.ini");
    }

    // The parameter list's row of the bit-rate register.
    static Texts RateRow(CPeripheralSetupPage& setup)
    {
        const Rows rows = TestDriver::ReadControl(setup, 1054).rows;
        const auto row = std::find_if(rows.begin(), rows.end(), [](const Texts& listed) {
            return listed.at(0).starts_with("u0brg=");
        });
        return row == rows.end() ? Texts{} : Texts{row->at(0), row->at(1)};
    }
};

// The shipped clock runs at 125 kHz, where no count reaches 7812.5 bps: of the rates the
// page offers, 9600 and 19200 are too high, their comment names the highest rate this clock
// reaches, and the Error Report names the page and what a slow clock means.
TEST_F(ShippedLinPageTest, AtTheShippedClockTheRatesBeyondItsReachSaySo)
{
    const std::string reach = "//Bit rate between 1200 and 19200 bps; at this clock up to 7812 bps";
    Rows offered;
    Rows report;
    Run([&](CPeripheralSetupPage& setup) {
        TestDriver::PickItem(setup, 1006, "LIN");
        CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
        TestDriver::PickItem(page, 1080, "Master");
        for (const std::string& rate : TestDriver::ReadControl(page, 1305).items) {
            TestDriver::PickItem(page, 1305, rate);
            offered.push_back(RateRow(setup));
        }
        TestDriver::PickItem(page, 1305, "9600");
        EXPECT_FALSE(SaveControlScreenshot(setup, "shipped", "lin-master-9600bps").isNull());
        TestDriver::Click(setup, CPeripheralSetupPage::kGenerateButton);
        report = TestDriver::ReadControl(setup.m_errorReportDlg, 1284).rows;
    });
    EXPECT_EQ(offered, (Rows{{"u0brg=2", "//UART0 bit rate"},
                             {"u0brg=1", "//UART0 bit rate"},
                             {"u0brg=INVALID_MAX", reach},
                             {"u0brg=INVALID_MAX", reach}}));
    EXPECT_EQ(report, (Rows{{"E604", "LIN bit rate too high", "Type 19200 bps or less"},
                            {"", "",
                             "A slow clock reaches less: see the LIN Bit Rate line or choose a "
                             "faster clock"}}));
    EXPECT_EQ(Host().m_messages, Texts{});
}

} // namespace
