#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Rows = std::vector<std::vector<std::string>>;

constexpr int kParamList = 1054;
constexpr int kLevelCombo1 = 1221;
constexpr int kSourceCheck1 = 1040;

// The interrupt-level panel as the user works with it on the set-up page, over the
// generation fixtures: Tavrel/1G lists P0, WKP, INT0, P1, KI; Quend/3G lists KI first.
class PeripheralSetupPanelTest : public GenerateProgramTest {
protected:
    Rows ParamRows(CPeripheralSetupPage& setup)
    {
        return TestDriver::ReadControl(setup, kParamList).rows;
    }
    CIntLevelPanel& Panel(CPeripheralSetupPage& setup) { return *setup.m_pIntLevelPanel; }

    // The lines of the generated Config.c that set the register.
    std::vector<std::string> LinesSetting(const std::string& configC, const std::string& name)
    {
        std::vector<std::string> lines;
        std::istringstream stream(configC);
        for (std::string line; std::getline(stream, line);) {
            if (line.rfind("\t" + name + "=", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }
};

// A change on the panel reaches the key input and wake-up pages' lists at once, and the
// code generated right after it, without any change on the pages themselves.
TEST_F(PeripheralSetupPanelTest, APanelChangeReachesTheKeyInputAndWakeUpPagesAtOnce)
{
    WriteDatabase({{"Tavrel_1G.ini", FixtureText("Tavrel_1G.ini")}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        Select(setup, 1);
        Panel(setup).ShowPanel(1);
        TestDriver::PickItem(Panel(setup), kLevelCombo1, 2);
        // The wake-up page is not used: its inputs are not listed.
        EXPECT_EQ(ParamRows(setup), (Rows{{"wkpe=0", "//Wake-up function off"},
                                          {"wkpic=0x02", "//Wake-up priority level 2"}}));

        Select(setup, 4);
        TestDriver::PickItem(Panel(setup), kLevelCombo1, 3);
        TestDriver::Click(Panel(setup), kSourceCheck1);
        EXPECT_EQ(ParamRows(setup), (Rows{{"kifcr=0x00", "//Key input filter off"},
                                          {"kien=0x00", "//KI0 to KI3 disabled, falling edges"},
                                          {"kilv=0x03", "//Key input priority level 3"},
                                          {"kiwk=1", "//Key input wakes up from stop mode"}}));
        Generate(setup, out + "Config.c");
    });
    const std::string configC = Read(out + "Config.c");
    EXPECT_EQ(LinesSetting(configC, "wkpic"),
              std::vector<std::string>{"\twkpic=0x02;                              "
                                       "//Wake-up priority level 2"});
    EXPECT_EQ(LinesSetting(configC, "kilv"),
              std::vector<std::string>{"\tkilv=0x03;                               "
                                       "//Key input priority level 3"});
    EXPECT_EQ(LinesSetting(configC, "kiwk"),
              std::vector<std::string>{"\tkiwk=1;                                  "
                                       "//Key input wakes up from stop mode"});
}

// A page chosen after another page's panel change lists its own level, the one the panel
// shows for it, not the level left in the panel by the page before.
TEST_F(PeripheralSetupPanelTest, APageTakesItsOwnLevelNotThePreviousPagesOne)
{
    WriteDatabase({{"Tavrel_1G.ini", FixtureText("Tavrel_1G.ini")}});
    Run([&](CPeripheralSetupPage& setup) {
        Select(setup, 1);
        Panel(setup).ShowPanel(1);
        TestDriver::PickItem(Panel(setup), kLevelCombo1, 3);
        Select(setup, 4);
        EXPECT_EQ(TestDriver::ReadControl(Panel(setup), kLevelCombo1).selection, 0);
        EXPECT_EQ(ParamRows(setup), (Rows{{"kifcr=0x00", "//Key input filter off"},
                                          {"kien=0x00", "//KI0 to KI3 disabled, falling edges"},
                                          {"kilv=0x00", "//Key input interrupt disabled"}}));
        // Back on the wake-up page its own level is there again.
        Select(setup, 1);
        EXPECT_EQ(TestDriver::ReadControl(Panel(setup), kLevelCombo1).selection, 3);
        EXPECT_EQ(ParamRows(setup), (Rows{{"wkpe=0", "//Wake-up function off"},
                                          {"wkpic=0x03", "//Wake-up priority level 3"}}));
    });
}

// The page of the first list position is built before the panel is made: the panel is
// filled for it at once, so the user can work with it without choosing the page again.
TEST_F(PeripheralSetupPanelTest, ThePanelServesTheFirstPageFromTheStart)
{
    WriteDatabase({{"Quend_3G.ini", FixtureText("Quend_3G.ini")}});
    Run([&](CPeripheralSetupPage& setup) {
        CIntLevelPanel& panel = Panel(setup);
        panel.ShowPanel(1);
        const ControlState level = TestDriver::ReadControl(panel, kLevelCombo1);
        EXPECT_TRUE(level.visible);
        EXPECT_EQ(level.items, (std::vector<std::string>{"Level 0 (disabled)", "Level 1", "Level 2",
                                                         "Level 3"}));
        EXPECT_EQ(level.selection, 0);
        const ControlState source = TestDriver::ReadControl(panel, kSourceCheck1);
        EXPECT_TRUE(source.visible);
        EXPECT_EQ(source.text, "Wake-up from stop mode");
        EXPECT_EQ(ParamRows(setup), (Rows{{"kifcr=0x00", "//Key input filter off"},
                                          {"kien=0x00", "//KI0 to KI3 disabled, falling edges"},
                                          {"kilv=0x00", "//Key input interrupt disabled"}}));

        TestDriver::PickItem(panel, kLevelCombo1, 1);
        EXPECT_EQ(ParamRows(setup)[2],
                  (std::vector<std::string>{"kilv=0x01", "//Key input priority level 1"}));
    });
}

} // namespace
