#include "app/FamilyFlags.h"
#include "app/VarnettoApp.h"
#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "pages/frame/ClockValue.h"
#include "support/KeyboardKeys.h"
#include "ui/main/McuSelectPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kParamList = 1054;

// One key the user types and the control that has the focus after it.
struct KeyStep {
    Qt::Key key;
    int focused;
};

// Runs the keys from the parameter list of the window and gives the control focused after
// each, by its id.
std::vector<int> FocusAfterKeys(CWnd& window, const std::vector<KeyStep>& steps)
{
    std::vector<int> focused;
    if (!TestDriver::SetFocus(window, kParamList))
        return focused;
    for (const KeyStep& step : steps) {
        const Qt::KeyboardModifiers shift =
            step.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        EXPECT_TRUE(TypeKeyAtFocus(step.key, shift));
        focused.push_back(TestDriver::FocusedControlId());
    }
    return focused;
}

std::vector<int> Expected(const std::vector<KeyStep>& steps)
{
    std::vector<int> ids;
    for (const KeyStep& step : steps)
        ids.push_back(step.focused);
    return ids;
}

// The program on the shipped database. Tab and Shift+Tab leave the parameter list of
// both main windows as they leave any control, on to the buttons below it and back.
class ParameterListKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetFamilyFlags({});
        g_mainClockHz = 0;
        g_subClockHz = 0;
    }
};

TEST_F(ParameterListKeysTest, TabAndShiftTabLeaveTheListOnBothMainWindows)
{
    const std::vector<KeyStep> onSelection = {{Qt::Key_Tab, 1004},
                                              {Qt::Key_Tab, 1003},
                                              {Qt::Key_Backtab, 1004},
                                              {Qt::Key_Backtab, kParamList},
                                              {Qt::Key_Backtab, 1086}};
    const std::vector<KeyStep> onSetup = {{Qt::Key_Tab, 1004},
                                          {Qt::Key_Tab, 1008},
                                          {Qt::Key_Backtab, 1004},
                                          {Qt::Key_Backtab, kParamList},
                                          {Qt::Key_Backtab, 1114}};
    std::vector<int> selectionFocus;
    std::vector<int> setupFocus;
    TestUiHost host;
    CVarnettoApp app(std::string(VARNETTO_SOURCE_DIR) + "/data/Varnetto", {}, CreateMainWindow);
    host.ScriptModal([&](CDialog& page) {
        TestDriver::PickItem(page, 1001, "Tavrel/2A Group");
        selectionFocus = FocusAfterKeys(page, onSelection);
        host.ScriptModal([&](CDialog& setup) {
            TestDriver::PickItem(setup, 1006, 0);
            setupFocus = FocusAfterKeys(setup, onSetup);
            TestDriver::CloseWindow(setup);
        });
        TestDriver::Click(page, 1003);
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(selectionFocus, Expected(onSelection));
    EXPECT_EQ(setupFocus, Expected(onSetup));
}

} // namespace
