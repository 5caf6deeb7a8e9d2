/*
 * Loads the shipped Tavrel_35A group into the database, then for each Timer RD mode runs a fresh
 * set-up that enables the page, picks the mode and the second item of each shown list, generates
 * Config.c and saves the set-up. Each run must raise no host messages, compile cleanly and contain
 * TRDFCR.BIT.CMD equal to the mode's index in the list. Regenerating from the saved file in
 * another fresh run must give the same Config.c.
 */
#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "pages/timers_r/TimerRdPage.h"
#include "platform/Files.h"
#include "support/SetupPages.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The shipped Tavrel/35A group's Timer RD page as a user sets it up in each operation
// mode: each mode generates C that compiles, and a saved set-up loaded into a fresh run
// generates the same.
class TimerRdSampleTest : public GenerateProgramTest {
protected:
    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(
            std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/Tavrel_35A.ini", bytes));
        WriteDatabase({{"Tavrel_35A.ini", bytes}});
    }

    // Gives the first position whose page type is Timer RD, or -1 when the group has none; the
    // test asserts the result is not negative.
    static int TimerRdPosition(CPeripheralSetupPage& setup)
    {
        for (int p = 0; p < setup.GetPositionCount(); ++p)
            if (setup.PageTypeAt(p) == PageType::TimerRd)
                return p;
        return -1;
    }
};

} // namespace

TEST_F(TimerRdSampleTest, EveryModeGeneratesAndASavedSetUpGeneratesTheSameAgain)
{
    const std::vector<std::string> modes = {"Timer",      "Capture", "Reset PWM",
                                            "Compl. PWM", "PWM3",    "PWM"};
    for (const std::string& mode : modes) {
        SCOPED_TRACE(mode);
        // The mode's index, its address less the vector's start, keeps each mode's files apart:
        // "Compl. PWM", index 3, writes to out-3 and reloaded-3.
        const std::string out = Folder("out-" + std::to_string(&mode - modes.data()));
        const std::string reloaded = Folder("reloaded-" + std::to_string(&mode - modes.data()));
        const std::string settings = out + "setup.vto";
        Run([&](CPeripheralSetupPage& setup) {
            const int position = TimerRdPosition(setup);
            ASSERT_GE(position, 0);
            Select(setup, position);
            CTimerRdPage& rd = PageObjectOf<CTimerRdPage>(setup, PageType::TimerRd);
            ASSERT_TRUE(TestDriver::Click(rd, 1009));
            ASSERT_TRUE(TestDriver::PickItem(rd, 1080, mode));
            // The user's further choice in every mode: the second item of each shown list.
            for (int id : {1086, 1208, 1319, 1321, 1231, 1435, 1082, 1084, 1087, 1230, 1339, 1342,
                           1243, 1245, 1318, 1233, 1344, 1244, 1246}) {
                const ControlState list = TestDriver::ReadControl(rd, id);
                // Lists that are hidden, disabled or hold a single item keep what the mode set.
                if (list.visible && list.enabled && list.items.size() > 1) {
                    ASSERT_TRUE(TestDriver::PickItem(rd, id, 1)) << id;
                }
            }
            Generate(setup, out + "Config.c");
            Save(setup, settings);
        });
        EXPECT_EQ(Host().m_messages, std::vector<std::string>{});
        EXPECT_EQ(CompilerMessages(out + "Config.c"), "");
        const std::string generated = Read(out + "Config.c");
        // "PWM", index 5, must generate TRDFCR.BIT.CMD=5.
        EXPECT_NE(generated.find("TRDFCR.BIT.CMD=" + std::to_string(&mode - modes.data())),
                  std::string::npos);
        GenerateFromSettingsFile(settings, reloaded);
        EXPECT_EQ(Read(reloaded + "Config.c"), generated);
    }
}
