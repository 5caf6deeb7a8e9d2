#include "platform/DialogKeys.h"

#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/TestDriver.h"
#include "platform/TestUiHost.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> g_seen;

std::string KeyName(WPARAM key)
{
    switch (key) {
    case VK_TAB:
        return "Tab";
    case VK_RETURN:
        return "Enter";
    case VK_ESCAPE:
        return "Escape";
    case VK_CONTROL:
        return "Ctrl";
    default:
        return std::to_string(key);
    }
}

// Each window records the key-downs it sees, and to which window they went.
void Record(const char* who, const MSG* message)
{
    const CWnd* target = CWnd::FromHandle(message->hwnd);
    g_seen.push_back(std::string(who) + " " + KeyName(message->wParam) + " to " +
                     std::to_string(target ? target->GetDlgCtrlID() : -1));
}

const DialogTemplate kTopDialog = {
    520,
    "Keys",
    240,
    150,
    DialogStyle::Caption,
    0,
    {
        {IDOK, ControlKind::PushButton, kTabStop, "OK", 4, 130, 50, 14},
        {1021, ControlKind::TabControl, kTabsAtBottom, "", 4, 4, 230, 120},
        {IDCANCEL, ControlKind::PushButton, kTabStop, "Cancel", 60, 130, 50, 14},
    }};

const DialogTemplate kPageDialog = {
    521,
    "",
    200,
    90,
    DialogStyle::Child,
    0,
    {
        {1080, ControlKind::ComboBox, kTabStop, "", 10, 10, 80, 60},
        {1152, ControlKind::GroupBox, kGroupStart, "Mode", 4, 30, 100, 40},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "One", 10, 40, 60, 10},
        {1009, ControlKind::RadioButton, kAutoCheck, "Two", 10, 52, 60, 10},
    }};

class CRecordingCombo : public CComboBox {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        Record("combo", pMsg);
        return FALSE;
    }
};

// The page eats Enter, as the peripheral pages do.
class CKeyPage : public CDialog {
public:
    CKeyPage() : CDialog(kPageDialog) {}
    CRecordingCombo m_list;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        Record("page", pMsg);
        return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN;
    }

private:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1080, m_list); }
};

class CKeyWindow : public CDialog {
public:
    CKeyWindow() : CDialog(kTopDialog) {}
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        Record("window", pMsg);
        return FALSE;
    }
};

class DialogKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_seen.clear();
        ASSERT_TRUE(m_window.Create());
        ASSERT_TRUE(m_page.Create(m_window.GetDlgItem(1021)));
        m_window.ShowWindow(SW_SHOW);
        m_page.ShowWindow(SW_SHOW);
        ASSERT_TRUE(TestDriver::SetFocus(m_page, 1080));
    }

    TestUiHost m_host;
    CKeyWindow m_window;
    CKeyPage m_page;
};

TEST_F(DialogKeysTest, TheFocusedControlSeesAKeyFirstThenItsParents)
{
    ASSERT_TRUE(TestDriver::PressKey(VK_CONTROL));
    EXPECT_EQ(g_seen, (std::vector<std::string>{"combo Ctrl to 1080", "page Ctrl to 1080",
                                                "window Ctrl to 1080"}));
    EXPECT_EQ(TestDriver::FocusedControlId(), 1080);
}

TEST_F(DialogKeysTest, AParentThatEatsTheKeyStopsIt)
{
    ASSERT_TRUE(TestDriver::PressKey(VK_RETURN));
    EXPECT_EQ(g_seen, (std::vector<std::string>{"combo Enter to 1080", "page Enter to 1080"}));
    EXPECT_TRUE(m_window.IsWindowVisible());
}

TEST_F(DialogKeysTest, APostedTabRunsThroughTheChainLaterAndMovesTheFocus)
{
    ASSERT_TRUE(m_window.PostMessage(WM_KEYDOWN, VK_TAB));
    EXPECT_EQ(g_seen, std::vector<std::string>());

    TestDriver::ProcessEvents();
    EXPECT_EQ(g_seen, std::vector<std::string>{"window Tab to 0"});
    EXPECT_EQ(TestDriver::FocusedControlId(), 1008);
}

TEST_F(DialogKeysTest, TabFollowsTheTabStopsThroughChildWindows)
{
    struct Step {
        bool shift;
        int focus;
    };
    // OK, then the page inside the tab control (1080, 1008), then Cancel, around.
    const std::vector<Step> steps = {{false, 1008}, {false, IDCANCEL}, {false, IDOK},
                                     {false, 1080}, {true, IDOK},      {true, IDCANCEL}};
    for (size_t i = 0; i < steps.size(); ++i) {
        ASSERT_TRUE(TestDriver::PressKey(VK_TAB, steps[i].shift));
        EXPECT_EQ(TestDriver::FocusedControlId(), steps[i].focus) << "step " << i;
    }

    m_page.GetDlgItem(1008)->EnableWindow(FALSE);
    ASSERT_TRUE(TestDriver::SetFocus(m_page, 1080));
    ASSERT_TRUE(TestDriver::PressKey(VK_TAB));
    EXPECT_EQ(TestDriver::FocusedControlId(), IDCANCEL);
}

TEST_F(DialogKeysTest, EnterPressesOnlyTheFocusedPushButtonAndEscapeNothing)
{
    ASSERT_TRUE(TestDriver::PressKey(m_window, IDCANCEL, VK_ESCAPE));
    EXPECT_TRUE(m_window.IsWindowVisible());

    ASSERT_TRUE(TestDriver::PressKey(m_window, IDOK, VK_RETURN));
    EXPECT_FALSE(m_window.IsWindowVisible()); // OnOK ended the modeless window
}

} // namespace
