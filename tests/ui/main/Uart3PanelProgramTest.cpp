#include "driver/TestDriver.h"
#include "generate/GenerateProgram.h"
#include "platform/Button.h"
#include "platform/Static.h"
#include "support/PageScreenshot.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Uart3PanelProgramTest : public GenerateProgramTest {};

// On the set-up page the UART3's mode fills the panel with its kind's lines: the I2C mode
// its one I2C level, the other modes the transmit and receive levels named "SIO"; the
// source box, named "I2C", serves every mode; no interface closes the panel.
TEST_F(Uart3PanelProgramTest, ThePanelFollowsTheModesKind)
{
    WriteDatabase({{"Tavrel_33A.ini", FixtureText("Tavrel_33A.ini")}});
    struct Case {
        const char* mode;
        int state;
        std::vector<std::string> labels; // of the level lists shown
    };
    const std::vector<Case> cases = {
        {"I2C", 1, {"UART2 I2C Interrupt Level"}},
        {"UART 8 bits", 1, {"UART2 Transmit Interrupt Level", "UART2 Receive Interrupt Level"}},
        {"Off", 0, {}},
        {"Clock sync", 1, {"UART2 Transmit Interrupt Level", "UART2 Receive Interrupt Level"}},
    };
    Run([&](CPeripheralSetupPage& setup) {
        Select(setup, 0);
        CPeripheralPage& uart3 = *setup.PageOf(0);
        CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mode);
            ASSERT_TRUE(TestDriver::PickItem(uart3, 1080, c.mode));
            EXPECT_EQ(panel.m_nState, c.state);
            std::vector<std::string> labels;
            for (int n = 1; n <= CIntLevelPanel::kLevelCount; ++n) {
                CWnd& label = *panel.GetLevelLabel(n);
                if (TestDriver::ReadControl(panel, label.GetDlgCtrlID()).visible)
                    labels.push_back(label.GetWindowText());
            }
            EXPECT_EQ(labels, c.labels);
            EXPECT_EQ(panel.GetSourceCheck(1)->GetWindowText(), "Start/Stop Detect");
        }
        // A look at the set-up page with the I2C mode's panel open.
        ASSERT_TRUE(TestDriver::PickItem(uart3, 1080, "I2C"));
        EXPECT_FALSE(SaveControlScreenshot(setup, "setup", "uart3-i2c-panel").isNull());
    });
}

// Two pages of one group that pick their panel lines by kind, each in its own mode: every
// selection shows the selected page's own lines (or no panel), whatever the other page chose.
TEST_F(Uart3PanelProgramTest, EachPageShowsTheLinesOfItsOwnKind)
{
    WriteDatabase({{"Tavrel_33AS.ini", FixtureText("Tavrel_33AS.ini")}});
    struct Step {
        int position;     // selected as the user does
        const char* mode; // then picked on its mode list; null: none
        int state;
        std::vector<std::string> shown; // the labels of the level lists and source boxes shown
    };
    const std::vector<std::string> uart3I2c = {"UART2 I2C Interrupt Level", "Start/Stop Detect"};
    const std::vector<std::string> ssuSerial = {"Serial Interrupt Level",
                                                "Serial Interrupt Request"};
    const std::vector<std::string> ssuI2c = {"I2C Interrupt Level", "I2C Interrupt Request"};
    const std::vector<Step> steps = {
        {0, "I2C", 1, uart3I2c},
        {1, "Clock sync serial", 1, ssuSerial},
        {0, nullptr, 1, uart3I2c},
        {1, nullptr, 1, ssuSerial},
        {0, "Off", 0, {}},
        {1, nullptr, 1, ssuSerial},
        {0,
         "UART 8 bits",
         1,
         {"UART2 Transmit Interrupt Level", "UART2 Receive Interrupt Level", "Start/Stop Detect"}},
        {1, "I2C bus", 1, ssuI2c},
        {0, "I2C", 1, uart3I2c},
        {1, nullptr, 1, ssuI2c},
        {1, "Not used", 0, {}},
        {0, nullptr, 1, uart3I2c},
    };
    Run([&](CPeripheralSetupPage& setup) {
        CIntLevelPanel& panel = *setup.m_pIntLevelPanel;
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            Select(setup, step.position);
            if (step.mode) {
                ASSERT_TRUE(TestDriver::PickItem(*setup.PageOf(step.position), 1080, step.mode));
            }
            EXPECT_EQ(panel.m_nState, step.state);
            std::vector<std::string> shown;
            if (panel.m_nState == 1) {
                for (int n = 1; n <= CIntLevelPanel::kLevelCount; ++n) {
                    CWnd& label = *panel.GetLevelLabel(n);
                    if (TestDriver::ReadControl(panel, label.GetDlgCtrlID()).visible)
                        shown.push_back(label.GetWindowText());
                }
                for (int n = 1; n <= CIntLevelPanel::kSourceCount; ++n) {
                    CWnd& check = *panel.GetSourceCheck(n);
                    if (TestDriver::ReadControl(panel, check.GetDlgCtrlID()).visible)
                        shown.push_back(check.GetWindowText());
                }
            }
            EXPECT_EQ(shown, step.shown);
        }
    });
}

} // namespace
