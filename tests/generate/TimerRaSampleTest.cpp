#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "pages/timers_r/TimerRaPage.h"
#include "platform/Files.h"
#include "support/SetupPages.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The shipped Morrik/10K group's Timer RA page, whose "Gate" group shares the start of its
// caption with "Gate Polarity".
class TimerRaSampleTest : public GenerateProgramTest {
protected:
    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(
            std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/Morrik_10K.ini", bytes));
        WriteDatabase({{"Morrik_10K.ini", bytes}});
    }

    static int TimerRaPosition(CPeripheralSetupPage& setup)
    {
        for (int p = 0; p < setup.GetPositionCount(); ++p)
            if (setup.PageTypeAt(p) == PageType::TimerRa)
                return p;
        return -1;
    }
};

using Row = std::vector<std::string>;

// The rows whose first column begins with the prefix, and the lines that do.
std::vector<Row> RowsStartingWith(const std::vector<Row>& rows, const std::string& prefix)
{
    std::vector<Row> found;
    for (const Row& row : rows)
        if (!row.empty() && row[0].starts_with(prefix))
            found.push_back(row);
    return found;
}

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines,
                                           const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(prefix))
            found.push_back(line);
    return found;
}

} // namespace

// A caption finds its register row by the whole key: the "Gate" group's line is listed and
// generated in its own right, not taken for the "Gate Polarity" line.
TEST_F(TimerRaSampleTest, ThePulseWidthModeListsAndGeneratesTheGateLine)
{
    const std::string out = Folder("out");
    std::vector<Row> rows;
    Run([&](CPeripheralSetupPage& setup) {
        const int position = TimerRaPosition(setup);
        ASSERT_GE(position, 0);
        Select(setup, position);
        CTimerRaPage& ra = PageObjectOf<CTimerRaPage>(setup, PageType::TimerRa);
        ASSERT_TRUE(TestDriver::Click(ra, 1009));
        ASSERT_TRUE(TestDriver::PickItem(ra, 1080, "Pulse width"));
        rows = TestDriver::ReadControl(setup, 1054).rows;
        Generate(setup, out + "Config.c");
    });
    EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
    // The mode disables "Gate Polarity" and enables "Gate".
    EXPECT_EQ(RowsStartingWith(rows, "TRAIOC."),
              (std::vector<Row>{{"TRAIOC.BIT.TEDGSEL=0", "//Starts low or counts rising edges"},
                                {"TRAIOC.BIT.TIOGT=0", "//Count without gate"},
                                {"TRAIOC.BIT.TIPF=0", "//No input filter"}}));
    EXPECT_EQ(LinesStartingWith(InitBodyLines(Read(out + "Config.c")), "\tTRAIOC."),
              (std::vector<std::string>{
                  "\tTRAIOC.BIT.TEDGSEL=0;                    //Starts low or counts rising edges",
                  "\tTRAIOC.BIT.TIOGT=0;                      //Count without gate",
                  "\tTRAIOC.BIT.TIPF=0;                       //No input filter"}));
}
