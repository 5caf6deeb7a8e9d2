/*
 * Tests how key messages travel through nested dialogs and what the dialog keys do. A top window
 * holds OK, Cancel and a tab control, and a child page inside that tab control holds a combo box
 * and a radio group. Each window's PreTranslateMessage records key-downs into g_seen, so the
 * expected lists show the order combo, page, window, and where a parent returning TRUE ends the
 * chain. A second fixture runs a modal dialog through a scripted host to check Enter, Escape,
 * arrows and Tab among radios and push buttons. A table then tests PreTranslateOwnKeys on its own.
 */
#include "platform/DialogKeys.h"

#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "support/KeyboardKeys.h"

#include <QTest>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Shared log of recorded keys and handler calls, in order. All windows of a fixture write into it,
// so SetUp and each table case clear it first.
std::vector<std::string> g_seen;

// Names only the keys the expectations spell out; any other key prints as its number, so A shows
// as 65 and Shift as 16.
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
    // The target is the window the message was addressed to, so a key seen by the window after the
    // combo still reads "to 1080". A key posted to the dialog itself reads "to 0", as the posted
    // Tab case shows; a handle with no wrapper gives -1.
    const CWnd* target = CWnd::FromHandle(message->hwnd);
    g_seen.push_back(std::string(who) + " " + KeyName(message->wParam) + " to " +
                     std::to_string(target ? target->GetDlgCtrlID() : -1));
}

// The tab control stands between OK and Cancel in the template's order, and the page is created
// inside it, so Tab runs OK, the page's controls, then Cancel.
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

// Within the radio group only 1008 is a tab stop, so Tab enters the group at 1008 unless another
// radio is checked, and disabling 1008 makes Tab pass over the group.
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
        // Returning FALSE passes the key on to the page and then the window.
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
        // Eats only an Enter key-down; the window never sees it, and other keys go on to the
        // window.
        return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN;
    }

private:
    // Ties control 1080 to m_list, which makes the recording combo the first handler in the chain.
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
    void OnOK() override
    {
        g_seen.push_back("window OnOK");
        // The base handler ends the modeless window, leaving it hidden as the Enter and Escape
        // test checks.
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        g_seen.push_back("window OnCancel");
        CDialog::OnCancel();
    }
};

class DialogKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_seen.clear();
        ASSERT_TRUE(m_window.Create());
        // The page is created with the tab control as its parent, so its controls join the top
        // window's tab order.
        ASSERT_TRUE(m_page.Create(m_window.GetDlgItem(1021)));
        m_window.ShowWindow(SW_SHOW);
        m_page.ShowWindow(SW_SHOW);
        // Every chain expectation assumes the focus starts on the combo.
        ASSERT_TRUE(TestDriver::SetFocus(m_page, 1080));
    }

    TestUiHost m_host;
    CKeyWindow m_window;
    CKeyPage m_page;
};

TEST_F(DialogKeysTest, TheFocusedControlSeesAKeyFirstThenItsParents)
{
    // No handler eats Ctrl, so all three record it, and the focus stays put.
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
    // A posted key waits in the queue, so nothing is recorded until ProcessEvents. It then reaches
    // only the window it was posted to, not the combo or the page, yet still moves the focus from
    // 1080 to 1008.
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
    // Each press starts where the last one left the focus, beginning at 1080 from SetUp. Tab goes
    // 1008, Cancel, OK, 1080; then Shift-Tab goes back to OK and Cancel.
    for (size_t i = 0; i < steps.size(); ++i) {
        ASSERT_TRUE(TestDriver::PressKey(VK_TAB, steps[i].shift));
        EXPECT_EQ(TestDriver::FocusedControlId(), steps[i].focus) << "step " << i;
    }

    // With 1008 disabled the group has no enabled tab stop, so Tab from 1080 leaves the page for
    // Cancel.
    m_page.GetDlgItem(1008)->EnableWindow(FALSE);
    ASSERT_TRUE(TestDriver::SetFocus(m_page, 1080));
    ASSERT_TRUE(TestDriver::PressKey(VK_TAB));
    EXPECT_EQ(TestDriver::FocusedControlId(), IDCANCEL);
}

// What the keyboard does, step by step, each at the control that has the focus then.
enum class KeyAction { Press, Repeat, Release, Click, Wheel };

// One user step. Click and Wheel steps keep key as Key_unknown, which Perform does not read for
// them.
struct KeyStep {
    KeyAction action;
    Qt::Key key = Qt::Key_unknown;
};

const KeyStep kCtrlDown = {KeyAction::Press, Qt::Key_Control};
const KeyStep kCtrlUp = {KeyAction::Release, Qt::Key_Control};

std::string QtKeyName(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Control:
        return "Ctrl";
    case Qt::Key_Shift:
        return "Shift";
    default:
        // Qt codes for letters equal their capital ASCII character, so Key_A prints as "A".
        return std::string(1, static_cast<char>(key));
    }
}

void Perform(CWnd& page, const KeyStep& step)
{
    // Ctrl counts as held for every step except its own release, when it is already up.
    const Qt::KeyboardModifiers held =
        step.key == Qt::Key_Control && step.action == KeyAction::Release ? Qt::NoModifier
                                                                         : Qt::ControlModifier;
    switch (step.action) {
    case KeyAction::Press:
    case KeyAction::Repeat:
        g_seen.push_back(QtKeyName(step.key) +
                         (step.action == KeyAction::Press ? " down" : " repeats"));
        // Repeat passes the autorepeat flag. The expectations show that a repeated Ctrl adds
        // nothing to the chain.
        EXPECT_TRUE(PressKeyAtFocus(step.key, held, step.action == KeyAction::Repeat));
        break;
    case KeyAction::Release:
        g_seen.push_back(QtKeyName(step.key) + " up");
        EXPECT_TRUE(ReleaseKeyAtFocus(step.key, held));
        break;
    case KeyAction::Click:
        // On the page beside its controls, which takes no focus.
        g_seen.push_back("click");
        // Clicks two pixels inside the page's bottom-right corner, where no control stands, with
        // Ctrl held.
        QTest::mouseClick(page.GetSafeHwnd(), Qt::LeftButton, held,
                          page.GetSafeHwnd()->rect().bottomRight() - QPoint(2, 2));
        TestDriver::ProcessEvents();
        break;
    case KeyAction::Wheel:
        // Over a radio button, which the wheel does not change.
        g_seen.push_back("wheel");
        // Turns the wheel by -1 over radio 1009, passing the held modifiers as an int.
        EXPECT_TRUE(TestDriver::TurnWheel(page, 1009, -1, held.toInt()));
        break;
    }
}

TEST_F(DialogKeysTest, TheKeyboardsCtrlGoesDownWhenItComesUpAlone)
{
    const std::vector<std::string> ctrlDown = {"combo Ctrl to 1080", "page Ctrl to 1080",
                                               "window Ctrl to 1080"};
    // Appends after to before, so each case reads as what Perform logs followed by the chain a
    // lone Ctrl release sends.
    const auto then = [](std::vector<std::string> before, const std::vector<std::string>& after) {
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    const KeyStep ctrlRepeats = {KeyAction::Repeat, Qt::Key_Control};
    const KeyStep click = {KeyAction::Click};
    const KeyStep wheel = {KeyAction::Wheel};
    struct Case {
        const char* what;
        std::vector<KeyStep> steps;
        std::vector<std::string> seen;
    };
    // A lone Ctrl reaches the chain only after "Ctrl up", never on "Ctrl down". A letter or Shift
    // pressed in between sends its own chain at once and cancels Ctrl's. A click or the wheel
    // cancels it too, but only for that press: the "tapped after" cases get the chain again.
    const std::vector<Case> cases = {
        {"tapped alone", {kCtrlDown, kCtrlUp}, then({"Ctrl down", "Ctrl up"}, ctrlDown)},
        {"held, repeating",
         {kCtrlDown, ctrlRepeats, ctrlRepeats, kCtrlUp},
         then({"Ctrl down", "Ctrl repeats", "Ctrl repeats", "Ctrl up"}, ctrlDown)},
        {"with A",
         {kCtrlDown, {KeyAction::Press, Qt::Key_A}, {KeyAction::Release, Qt::Key_A}, kCtrlUp},
         {"Ctrl down", "A down", "combo 65 to 1080", "page 65 to 1080", "window 65 to 1080", "A up",
          "Ctrl up"}},
        {"with A, Ctrl repeating after it",
         {kCtrlDown,
          {KeyAction::Press, Qt::Key_A},
          {KeyAction::Release, Qt::Key_A},
          ctrlRepeats,
          kCtrlUp},
         {"Ctrl down", "A down", "combo 65 to 1080", "page 65 to 1080", "window 65 to 1080", "A up",
          "Ctrl repeats", "Ctrl up"}},
        {"with Shift",
         {kCtrlDown,
          {KeyAction::Press, Qt::Key_Shift},
          {KeyAction::Release, Qt::Key_Shift},
          kCtrlUp},
         {"Ctrl down", "Shift down", "combo 16 to 1080", "page 16 to 1080", "window 16 to 1080",
          "Shift up", "Ctrl up"}},
        {"with a click", {kCtrlDown, click, kCtrlUp}, {"Ctrl down", "click", "Ctrl up"}},
        {"tapped after a click",
         {kCtrlDown, click, kCtrlUp, kCtrlDown, kCtrlUp},
         then({"Ctrl down", "click", "Ctrl up", "Ctrl down", "Ctrl up"}, ctrlDown)},
        {"with the wheel", {kCtrlDown, wheel, kCtrlUp}, {"Ctrl down", "wheel", "Ctrl up"}},
        {"tapped after the wheel",
         {kCtrlDown, wheel, kCtrlUp, kCtrlDown, kCtrlUp},
         then({"Ctrl down", "wheel", "Ctrl up", "Ctrl down", "Ctrl up"}, ctrlDown)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        g_seen.clear();
        for (const KeyStep& step : test.steps)
            Perform(m_page, step);
        EXPECT_EQ(g_seen, test.seen);
        // No step moves the focus; the click lands on the page, which takes none.
        EXPECT_EQ(TestDriver::FocusedControlId(), 1080);
    }
}

// A modeless window that leaves Enter and Escape to the dialog keys: Escape cancels it,
// Enter presses the focused push button; OK and Cancel hide it. Each case has a window of
// its own, as the headless platform activates no window shown again.
TEST_F(DialogKeysTest, EnterPressesOnlyTheFocusedPushButtonAndEscapeCancels)
{
    struct Case {
        int focus;
        UINT key;
        std::vector<std::string> seen;
    };
    // The recorded id (1 or 2) shows which button had the focus. Enter on Cancel ends the window
    // through OnCancel, not OnOK, and Escape cancels even with OK focused.
    const std::vector<Case> cases = {
        {IDOK, VK_ESCAPE, {"window Escape to 1", "window OnCancel"}},
        {IDCANCEL, VK_RETURN, {"window Enter to 2", "window OnCancel"}},
        {IDOK, VK_RETURN, {"window Enter to 1", "window OnOK"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        CKeyWindow window;
        ASSERT_TRUE(window.Create());
        window.ShowWindow(SW_SHOW);
        g_seen.clear();
        ASSERT_TRUE(TestDriver::PressKey(window, cases[i].focus, cases[i].key)) << "case " << i;
        EXPECT_EQ(g_seen, cases[i].seen) << "case " << i;
        // After both OnOK and OnCancel the base handlers leave the modeless window hidden.
        EXPECT_FALSE(window.IsWindowVisible()) << "case " << i;
    }
}

} // namespace

namespace {

// A modal dialog with an edit box, a group of three radios, a check box and OK (the
// default button) and Cancel; it records the clicks its controls report and how it ended.
const DialogTemplate kModalDialog = {
    522,
    "Modal",
    200,
    120,
    DialogStyle::Caption,
    0,
    {
        {1222, ControlKind::ComboBox, kEditable | kTabStop, "", 10, 4, 80, 60},
        {1152, ControlKind::GroupBox, kGroupStart, "Mode", 4, 20, 100, 50},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "One", 10, 30, 60, 10},
        {1009, ControlKind::RadioButton, kAutoCheck, "Two", 10, 42, 60, 10},
        {1016, ControlKind::RadioButton, kAutoCheck, "Three", 10, 54, 60, 10},
        {1013, ControlKind::CheckBox, kAutoCheck | kTabStop | kGroupStart, "Box", 10, 74, 60, 10},
        {IDOK, ControlKind::PushButton, kTabStop | kDefaultButton | kGroupStart, "OK", 40, 100, 50,
         14},
        {IDCANCEL, ControlKind::PushButton, kTabStop, "Cancel", 100, 100, 50, 14},
    }};

// Logs each BN_CLICKED command before passing it on, so a log shows a button's click ahead of the
// OnOK or OnCancel it leads to.
class CModalDialog : public CDialog {
public:
    CModalDialog() : CDialog(kModalDialog) {}

    std::vector<std::string> m_events;

    BOOL OnCmdMsg(UINT message, UINT code, int id, NMHDR* pHeader, LRESULT* pResult) override
    {
        if (message == WM_COMMAND && code == BN_CLICKED)
            m_events.push_back("clicked " + std::to_string(id));
        return CDialog::OnCmdMsg(message, code, id, pHeader, pResult);
    }
    void OnOK() override
    {
        m_events.push_back("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        m_events.push_back("OnCancel");
        CDialog::OnCancel();
    }
};

class ModalKeysTest : public ::testing::Test {
protected:
    // Runs the dialog modally; the script acts on it and may leave it running, which then
    // ends with the close box as the test's last step.
    int Run(const std::function<void(CModalDialog&)>& script)
    {
        // The script is handed to the host before DoModal starts, and the logs show it acts while
        // the modal loop runs. A dialog it leaves open is logged as "still open" and then ends
        // through the close box, which logs the Cancel click and OnCancel.
        m_host.ScriptModal([&](CDialog& dialog) {
            auto& modal = static_cast<CModalDialog&>(dialog);
            script(modal);
            if (modal.IsModalRunning()) {
                modal.m_events.push_back("still open");
                TestDriver::CloseWindow(modal);
            }
        });
        return m_dialog.DoModal();
    }

    TestUiHost m_host;
    CModalDialog m_dialog;
};

TEST_F(ModalKeysTest, EscapeCancelsThroughTheDialogsCancelPath)
{
    // Escape goes through the Cancel button's click (id 2) and then OnCancel, so DoModal returns
    // IDCANCEL.
    EXPECT_EQ(Run([](CModalDialog&) { TestDriver::PressKey(VK_ESCAPE); }), IDCANCEL);
    EXPECT_EQ(m_dialog.m_events, (std::vector<std::string>{"clicked 2", "OnCancel"}));
}

TEST_F(ModalKeysTest, EscapeDoesNothingWhileCancelIsDisabled)
{
    EXPECT_EQ(Run([](CModalDialog& dialog) {
                  // With Cancel disabled, Escape logs nothing. Only the close box at the end
                  // closes the dialog, still through the click on 2 and OnCancel.
                  dialog.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
                  TestDriver::PressKey(VK_ESCAPE);
              }),
              IDCANCEL);
    EXPECT_EQ(m_dialog.m_events, (std::vector<std::string>{"still open", "clicked 2", "OnCancel"}));
}

TEST_F(ModalKeysTest, EnterPressesTheFocusedPushButtonElseTheDefaultOne)
{
    struct Case {
        const char* what;
        int focus;
        int result;
        std::vector<std::string> events;
    };
    // Enter on the edit box presses the default OK, and Enter on a push button presses that
    // button. The radio is reached by a click, so its own "clicked 1008" comes before OK's.
    const std::vector<Case> cases = {
        {"the edit box", 1222, IDOK, {"clicked 1", "OnOK"}},
        {"a radio", 1008, IDOK, {"clicked 1008", "clicked 1", "OnOK"}},
        {"Cancel", IDCANCEL, IDCANCEL, {"clicked 2", "OnCancel"}},
        {"OK", IDOK, IDOK, {"clicked 1", "OnOK"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        m_dialog.m_events.clear();
        EXPECT_EQ(Run([&](CModalDialog& dialog) {
                      if (test.focus == 1008)
                          TestDriver::Click(dialog, 1008);
                      else
                          TestDriver::SetFocus(dialog, test.focus);
                      TestDriver::PressKey(VK_RETURN);
                  }),
                  test.result);
        EXPECT_EQ(m_dialog.m_events, test.events);
    }
}

TEST_F(ModalKeysTest, TheFocusedPushButtonIsTheDefaultOneWhileItHasTheFocus)
{
    struct Case {
        int focus;
        bool okDefault;
        bool cancelDefault;
    };
    // OK is the default unless Cancel has the focus; moving from Cancel to the check box gives the
    // default back to OK.
    const std::vector<Case> cases = {
        {1222, true, false}, {IDCANCEL, false, true}, {1013, true, false}, {IDOK, true, false}};
    Run([&](CModalDialog& dialog) {
        for (const Case& test : cases) {
            TestDriver::SetFocus(dialog, test.focus);
            EXPECT_EQ(TestDriver::ReadControl(dialog, IDOK).isDefault, test.okDefault)
                << test.focus;
            EXPECT_EQ(TestDriver::ReadControl(dialog, IDCANCEL).isDefault, test.cancelDefault)
                << test.focus;
        }
    });
}

// The radios' checks and the focus, as "1008 1009* 1016": a star for a checked radio.
std::string Radios(CWnd& dialog)
{
    std::ostringstream text;
    // Only the three radios of the group are listed, with the focus appended, so each step checks
    // both.
    for (const int id : {1008, 1009, 1016}) {
        text << id << (TestDriver::ReadControl(dialog, id).check == BST_CHECKED ? "* " : " ");
    }
    text << "focus " << TestDriver::FocusedControlId();
    return text.str();
}

TEST_F(ModalKeysTest, ArrowsCheckEachRadioOfTheGroupInTurnAsAClickDoes)
{
    struct Step {
        UINT key;
        std::string radios;
        std::vector<std::string> events;
    };
    // Down and Right move forward and Up and Left move back, wrapping at the ends: Down from 1016
    // goes to 1008. Each move checks, focuses and reports a click on the new radio, as a mouse
    // click would.
    const std::vector<Step> steps = {
        {VK_DOWN, "1008 1009* 1016 focus 1009", {"clicked 1009"}},
        {VK_RIGHT, "1008 1009 1016* focus 1016", {"clicked 1016"}},
        {VK_DOWN, "1008* 1009 1016 focus 1008", {"clicked 1008"}}, // around
        {VK_UP, "1008 1009 1016* focus 1016", {"clicked 1016"}},
        {VK_LEFT, "1008 1009* 1016 focus 1009", {"clicked 1009"}},
    };
    Run([&](CModalDialog& dialog) {
        // Clicking 1008 first checks it and gives it the focus, so the arrows start inside the
        // group.
        ASSERT_TRUE(TestDriver::Click(dialog, 1008));
        for (const Step& step : steps) {
            dialog.m_events.clear();
            ASSERT_TRUE(TestDriver::PressKey(step.key));
            EXPECT_EQ(Radios(dialog), step.radios);
            EXPECT_EQ(dialog.m_events, step.events);
        }
        // A disabled radio is passed over; the check box's group is not entered.
        dialog.GetDlgItem(1016)->EnableWindow(FALSE);
        dialog.m_events.clear();
        ASSERT_TRUE(TestDriver::PressKey(VK_DOWN));
        // Down from 1009 skips the disabled 1016 and wraps to 1008, rather than going on to check
        // box 1013, which starts its own group.
        EXPECT_EQ(Radios(dialog), "1008* 1009 1016 focus 1008");
        EXPECT_EQ(dialog.m_events, std::vector<std::string>{"clicked 1008"});
        dialog.m_events.clear();
    });
    // The script leaves the dialog running, so it ends through the close box after the script.
    EXPECT_EQ(m_dialog.m_events, (std::vector<std::string>{"still open", "clicked 2", "OnCancel"}));
}

TEST_F(ModalKeysTest, TabEntersARadioGroupAtItsCheckedButtonAndLeavesIt)
{
    struct Step {
        bool shift;
        int focus;
    };
    // 1222, the group (at 1009, the checked one), the check box, OK, Cancel, around.
    const std::vector<Step> steps = {{false, 1009}, {false, 1013},    {true, 1009},
                                     {true, 1222},  {true, IDCANCEL}, {false, 1222}};
    Run([&](CModalDialog& dialog) {
        // Checking 1009 makes Tab enter the group at 1009 instead of at its tab stop 1008.
        ASSERT_TRUE(TestDriver::Click(dialog, 1009));
        ASSERT_TRUE(TestDriver::SetFocus(dialog, 1222));
        dialog.m_events.clear();
        // From 1222: Tab goes to 1009 and then the check box. Shift-Tab goes back to 1009 and
        // 1222, then wraps to Cancel. Tab from Cancel wraps to 1222.
        for (size_t i = 0; i < steps.size(); ++i) {
            ASSERT_TRUE(TestDriver::PressKey(VK_TAB, steps[i].shift));
            EXPECT_EQ(TestDriver::FocusedControlId(), steps[i].focus) << "step " << i;
        }
        // Tab moves the focus and clicks nothing.
        EXPECT_EQ(dialog.m_events, std::vector<std::string>{});
        // Without a checked radio the group is entered at its tab stop.
        static_cast<CButton*>(dialog.GetDlgItem(1009))->SetCheck(BST_UNCHECKED);
        // The focus is on 1222 after the steps, so this Tab enters the group that now has no
        // checked radio.
        ASSERT_TRUE(TestDriver::PressKey(VK_TAB));
        EXPECT_EQ(TestDriver::FocusedControlId(), 1008);
    });
}

// PreTranslateOwnKeys eats Enter and Escape key-downs without moving the focus, and eats Ctrl
// while calling the mover once. It lets Tab, arrows and any message that is not a key-down
// through. Every case passes a null second argument.
TEST(PreTranslateOwnKeysTest, EnterAndEscapeAreEatenAndCtrlMovesTheFocus)
{
    struct Case {
        UINT message;
        WPARAM key;
        BOOL eaten;
        int moves;
    };
    const std::vector<Case> cases = {
        {WM_KEYDOWN, VK_RETURN, TRUE, 0},  {WM_KEYDOWN, VK_ESCAPE, TRUE, 0},
        {WM_KEYDOWN, VK_CONTROL, TRUE, 1}, {WM_KEYDOWN, VK_TAB, FALSE, 0},
        {WM_KEYDOWN, VK_DOWN, FALSE, 0},   {WM_COMMAND, VK_RETURN, FALSE, 0},
    };
    for (const Case& test : cases) {
        int moves = 0;
        MSG message;
        message.message = test.message;
        message.wParam = test.key;
        // The lambda counts its calls, which tells Ctrl's focus move apart from a plain eat.
        EXPECT_EQ(PreTranslateOwnKeys(&message, nullptr, [&moves] { ++moves; }), test.eaten)
            << test.key;
        EXPECT_EQ(moves, test.moves) << test.key;
    }
}

} // namespace
