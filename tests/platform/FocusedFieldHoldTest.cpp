#include "platform/FocusedFieldHold.h"

#include "driver/TestDriver.h"
#include "driver/TestDriverTyping.h"
#include "driver/TestUiHost.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/ListBox.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

const DialogTemplate kFieldDialog = {
    520,
    "Field",
    200,
    90,
    DialogStyle::Caption,
    0,
    {
        {1222, ControlKind::ComboBox, kTabStop | kEditable, "", 10, 30, 80, 60},
        {1006, ControlKind::ListBox, kTabStop, "", 100, 10, 80, 60},
    }};

const DialogTemplate kAskDialog = {
    521,
    "Ask",
    120,
    40,
    DialogStyle::Caption,
    0,
    {
        {IDOK, ControlKind::PushButton, kTabStop | kDefaultButton, "OK", 60, 20, 50, 14},
    }};

// A window whose box's handler, when armed, does what the test gives it under a hold, as a
// page's handlers run under one.
class CFieldDialog : public CDialog {
public:
    CFieldDialog() : CDialog(kFieldDialog) {}

    CComboBox m_box;
    CListBox m_peripherals;
    std::function<void(CFieldDialog&)> m_armed;
    std::vector<std::string> m_edits; // the box's text at each CBN_EDITCHANGE

private:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 1222, m_box);
        DDX_Control(pDX, 1006, m_peripherals);
    }
    void OnBoxEditChange()
    {
        m_edits.push_back(m_box.GetWindowText());
        if (const auto handler = std::exchange(m_armed, nullptr)) {
            const CFocusedFieldHold hold;
            handler(*this);
        }
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFieldDialog, CDialog)
ON_CBN_EDITCHANGE(1222, &CFieldDialog::OnBoxEditChange)
END_MESSAGE_MAP()

class FocusedFieldHoldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.ShowWindow(SW_SHOW);
        for (const char* item : {"Alpha", "Beta", "Gamma"})
            m_dialog.m_peripherals.AddString(item);
    }

    // The user typed "Gamma7" and selected its third and fourth characters.
    void TypeAndSelect()
    {
        ASSERT_TRUE(TestDriver::TypeText(m_dialog, 1222, "Gamma7"));
        ASSERT_TRUE(TestDriver::SetCaret(m_dialog, 1222, 4, -2));
    }

    TestUiHost m_host;
    CFieldDialog m_dialog;
};

// A refresh that hides, disables or moves the control with the focus and puts it back leaves
// it as it was: the focus, the caret and the selection stay. While the hold lives the program
// reads what it set.
TEST_F(FocusedFieldHoldTest, AControlPutBackAsItWasKeepsTheFocus)
{
    struct Case {
        std::string name;
        std::function<void(CWnd&)> away;
        std::function<void(CWnd&)> back;
        std::function<bool(CWnd&)> readAway; // what the program reads in between
    };
    const CRect place = TestDriver::ReadControl(m_dialog, 1222).rect;
    const std::vector<Case> cases = {
        {"hidden and shown", [](CWnd& box) { box.ShowWindow(SW_HIDE); },
         [](CWnd& box) { box.ShowWindow(SW_SHOW); },
         [](CWnd& box) {
             WINDOWPLACEMENT placement;
             return !box.IsWindowVisible() && box.GetWindowPlacement(&placement) &&
                    placement.showCmd == SW_HIDE;
         }},
        {"hidden and shown by placing",
         [](CWnd& box) {
             box.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
         },
         [](CWnd& box) {
             box.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
         },
         [](CWnd& box) { return !box.IsWindowVisible(); }},
        {"disabled and enabled", [](CWnd& box) { box.EnableWindow(FALSE); },
         [](CWnd& box) { box.EnableWindow(TRUE); },
         [](CWnd& box) { return !box.IsWindowEnabled(); }},
        {"moved and moved back",
         [&](CWnd& box) { box.MoveWindow(place.left + 7, place.top + 9, 40, place.Height()); },
         [&](CWnd& box) { box.MoveWindow(place); },
         [&](CWnd& box) {
             CRect moved;
             box.GetWindowRect(&moved);
             CRect client;
             box.GetClientRect(&client);
             m_dialog.ScreenToClient(&moved);
             return moved ==
                        CRect(place.left + 7, place.top + 9, place.left + 47, place.bottom + 9) &&
                    client.Width() == 40;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeAndSelect();
        bool readAway = false;
        {
            const CFocusedFieldHold hold;
            c.away(m_dialog.m_box);
            readAway = c.readAway(m_dialog.m_box);
            c.back(m_dialog.m_box);
        }
        TestDriver::ProcessEvents();

        EXPECT_TRUE(readAway);
        EXPECT_EQ(TestDriver::FocusedControlId(), 1222);
        const TestDriver::FieldState box = TestDriver::ReadField(m_dialog, 1222);
        EXPECT_EQ(box.text, "Gamma7");
        EXPECT_EQ(box.caret, 2);
        EXPECT_EQ(box.selectedText, "mm");
        const ControlState state = TestDriver::ReadControl(m_dialog, 1222);
        EXPECT_TRUE(state.visible && state.enabled);
        EXPECT_EQ(state.rect, place);
        ASSERT_TRUE(TestDriver::TypeKeys(m_dialog, 1222, "x"));
        EXPECT_EQ(TestDriver::ReadField(m_dialog, 1222).text, "Gaxa7");
    }
}

// A list with the focus, hidden and shown again by the refresh of its own pick, keeps it too.
TEST_F(FocusedFieldHoldTest, AListHiddenAndShownAgainKeepsTheFocus)
{
    ASSERT_TRUE(TestDriver::PickItem(m_dialog, 1006, "Beta"));
    {
        const CFocusedFieldHold hold;
        m_dialog.m_peripherals.ShowWindow(SW_HIDE);
        m_dialog.m_peripherals.ShowWindow(SW_SHOW);
    }
    TestDriver::ProcessEvents();
    EXPECT_EQ(TestDriver::FocusedControlId(), 1006);
    EXPECT_TRUE(TestDriver::ReadControl(m_dialog, 1006).visible);
}

// What the program leaves changed takes effect when the hold ends: a hidden or disabled box
// loses the focus then, a moved one stands where the program put it.
TEST_F(FocusedFieldHoldTest, AControlLeftChangedTakesTheChangeWhenTheHoldEnds)
{
    struct Case {
        std::string name;
        std::function<void(CWnd&)> change;
        bool visible;
        bool enabled;
        bool focused;
    };
    const std::vector<Case> cases = {
        {"hidden", [](CWnd& box) { box.ShowWindow(SW_HIDE); }, false, true, false},
        {"disabled", [](CWnd& box) { box.EnableWindow(FALSE); }, true, false, false},
        {"moved", [](CWnd& box) { box.MoveWindow(3, 4, 50, 20); }, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog.m_box.ShowWindow(SW_SHOW);
        m_dialog.m_box.EnableWindow(TRUE);
        TypeAndSelect();
        const QWidget* widget = m_dialog.m_box.GetSafeHwnd();
        const QRect place = widget->geometry();
        {
            const CFocusedFieldHold hold;
            c.change(m_dialog.m_box);
            // The window itself is as the user left it.
            EXPECT_TRUE(widget->isVisible());
            EXPECT_TRUE(widget->isEnabled());
            EXPECT_EQ(widget->geometry(), place);
            EXPECT_EQ(TestDriver::FocusedControlId(), 1222);
        }
        TestDriver::ProcessEvents();
        const ControlState state = TestDriver::ReadControl(m_dialog, 1222);
        EXPECT_EQ(state.visible, c.visible);
        EXPECT_EQ(state.enabled, c.enabled);
        EXPECT_EQ(TestDriver::FocusedControlId() == 1222, c.focused);
        if (c.name == "moved") {
            EXPECT_EQ(state.rect, CRect(3, 4, 53, 24));
        }
    }
}

// A handler under a hold that opens a nested event loop ends the hold first: the field shows
// what the program left in it, the user types there meanwhile, and the program reads what the
// user typed, which the field keeps afterwards.
TEST_F(FocusedFieldHoldTest, ANestedEventLoopEndsTheHoldFirst)
{
    struct Case {
        std::string name;
        std::function<void()> script; // the host's answer to the loop
        std::function<void()> loop;   // the handler opens it
        bool typing;                  // the user types "Z" at the end of the field meanwhile
    };
    std::string shownInLoop; // what the field shows while the loop runs
    const std::vector<Case> cases = {
        {"a modal dialog",
         [&] {
             m_host.ScriptModal([&](CDialog& ask) {
                 shownInLoop = TestDriver::ReadField(m_dialog, 1222).text;
                 EXPECT_TRUE(TestDriver::SetCaret(m_dialog, 1222, 5));
                 EXPECT_TRUE(TestDriver::TypeKeys(m_dialog, 1222, "Z"));
                 ask.EndDialog(IDOK);
             });
         },
         [] {
             CDialog ask(kAskDialog);
             ask.DoModal();
         },
         true},
        {"a message box", [] {}, [] { AfxMessageBox("Go on?", MB_OKCANCEL); }, false},
        {"a file dialog", [&] { m_host.ScriptFileDialog(std::nullopt); },
         [] {
             CFileDialog dialog(TRUE, "c", "", 0, "C (*.c)|*.c||", nullptr);
             dialog.DoModal();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeAndSelect();
        shownInLoop.clear();
        m_dialog.m_edits.clear();
        c.script();
        std::string readAfter;
        m_dialog.m_armed = [&](CFieldDialog& dialog) {
            dialog.m_box.SetWindowText("Alpha");
            c.loop();
            if (!c.typing)
                shownInLoop = TestDriver::ReadField(m_dialog, 1222).text;
            readAfter = dialog.m_box.GetWindowText();
            dialog.m_box.SetWindowText(readAfter);
        };
        ASSERT_TRUE(TestDriver::TypeKeys(m_dialog, 1222, "x"));
        TestDriver::ProcessEvents();

        const std::string typed = c.typing ? "AlphaZ" : "Alpha";
        EXPECT_EQ(shownInLoop, "Alpha");
        const Texts edits = c.typing ? Texts{"Gaxa7", "AlphaZ"} : Texts{"Gaxa7"};
        EXPECT_EQ(m_dialog.m_edits, edits);
        EXPECT_EQ(readAfter, typed);
        const TestDriver::FieldState box = TestDriver::ReadField(m_dialog, 1222);
        EXPECT_EQ(box.text, typed);
        EXPECT_EQ(box.caret, static_cast<int>(typed.size()));
        EXPECT_EQ(TestDriver::FocusedControlId(), 1222);
        // The hold after the loop's holds holds afresh.
        TypeAndSelect();
        {
            const CFocusedFieldHold hold;
            m_dialog.m_box.SetWindowText("Beta");
            m_dialog.m_box.SetWindowText("Gamma7");
        }
        EXPECT_EQ(TestDriver::ReadField(m_dialog, 1222).selectedText, "mm");
    }
    EXPECT_EQ(m_host.m_failures, std::vector<std::string>{});
}

} // namespace
