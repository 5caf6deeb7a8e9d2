/*
 * Tests buttons in a dialog built from a template. It checks which radio buttons and check boxes
 * change state on their own when clicked, and that changes made by code raise no click
 * notification. It also checks that accessible actions, and the accessible role, name and state,
 * match what a user click gives. CButtonsDialog logs the id of each click notification that
 * reaches its message map. The fixture creates and shows the dialog before each test.
 */
#include "platform/Button.h"

#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/Dialog.h"
#include "support/AccessibleActions.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <gtest/gtest.h>

namespace {

// Two radio groups started by their group boxes, a plain radio button that only the
// program checks, an automatic and a plain check box.
const DialogTemplate kButtonsDialog = {
    501,
    "Buttons",
    200,
    120,
    DialogStyle::Caption,
    0,
    {
        {1152, ControlKind::GroupBox, kGroupStart, "Group 1", 4, 4, 90, 50},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "One", 10, 14, 70, 10},
        {1009, ControlKind::RadioButton, kAutoCheck, "Two", 10, 26, 70, 10},
        {1016, ControlKind::RadioButton, kAutoCheck, "Three", 10, 38, 70, 10},
        {1153, ControlKind::GroupBox, kGroupStart, "Group 2", 100, 4, 90, 50},
        {1062, ControlKind::RadioButton, kAutoCheck | kTabStop, "Four", 106, 14, 70, 10},
        {1064, ControlKind::RadioButton, kAutoCheck, "Five", 106, 26, 70, 10},
        {1065, ControlKind::RadioButton, kGroupStart, "Plain", 10, 60, 70, 10},
        {1041, ControlKind::CheckBox, kAutoCheck | kGroupStart | kTabStop, "Auto", 10, 74, 70, 10},
        {1042, ControlKind::CheckBox, 0, "Manual", 10, 86, 70, 10},
        {1004, ControlKind::PushButton, kTabStop, "&Back", 100, 90, 50, 14},
    }};

// Logs in m_clicked the id of each button whose click notification arrives, in order of arrival.
// 1016 and 1064 have no handler, so clicks on them are not logged.
class CButtonsDialog : public CDialog {
public:
    CButtonsDialog() : CDialog(kButtonsDialog) {}
    std::vector<int> m_clicked;

private:
    void OnClicked(int id) { m_clicked.push_back(id); }
    void On1008() { OnClicked(1008); }
    void On1009() { OnClicked(1009); }
    void On1062() { OnClicked(1062); }
    void On1065() { OnClicked(1065); }
    void On1041() { OnClicked(1041); }
    void On1042() { OnClicked(1042); }
    void On1004() { OnClicked(1004); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CButtonsDialog, CDialog)
ON_BN_CLICKED(1008, &CButtonsDialog::On1008)
ON_BN_CLICKED(1009, &CButtonsDialog::On1009)
ON_BN_CLICKED(1062, &CButtonsDialog::On1062)
ON_BN_CLICKED(1065, &CButtonsDialog::On1065)
ON_BN_CLICKED(1041, &CButtonsDialog::On1041)
ON_BN_CLICKED(1042, &CButtonsDialog::On1042)
ON_BN_CLICKED(1004, &CButtonsDialog::On1004)
END_MESSAGE_MAP()

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.ShowWindow(SW_SHOW);
    }

    // Reads the check state of each id in the order given, so the result can be compared with one
    // literal list.
    std::vector<UINT> Checks(const std::vector<int>& ids)
    {
        std::vector<UINT> checks;
        for (int id : ids)
            checks.push_back(m_dialog.IsDlgButtonChecked(id));
        return checks;
    }

    // Declared before m_dialog, so the host is constructed before the dialog and destroyed after
    // it.
    TestUiHost m_host;
    CButtonsDialog m_dialog;
};

TEST_F(ButtonTest, RadiosChangedByCodeKeepIndependentStates)
{
    // Both of these radios belong to Group 1. Checking from code leaves the other radios of the
    // group alone, unlike a user click.
    m_dialog.CheckDlgButton(1008, BST_CHECKED);
    m_dialog.CheckDlgButton(1009, BST_CHECKED);
    // The same holds when the check is set through the button object instead of the dialog.
    static_cast<CButton*>(m_dialog.GetDlgItem(1062))->SetCheck(BST_CHECKED);
    // Lets any queued notification arrive before m_clicked is read, so an empty log means none was
    // raised.
    TestDriver::ProcessEvents();

    EXPECT_EQ(
        Checks({1008, 1009, 1016, 1062, 1064}),
        (std::vector<UINT>{BST_CHECKED, BST_CHECKED, BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED}));
    EXPECT_EQ(m_dialog.m_clicked, std::vector<int>());
}

TEST_F(ButtonTest, AUserClickChecksTheRadioAndUnchecksOnlyItsGroup)
{
    // Beforehand 1008 and 1016 are both checked in Group 1, and 1062 is checked in Group 2.
    m_dialog.CheckDlgButton(1008, BST_CHECKED);
    m_dialog.CheckDlgButton(1016, BST_CHECKED);
    m_dialog.CheckDlgButton(1062, BST_CHECKED);
    // The click on 1009 unchecks both 1008 and 1016 of its own group. 1062 follows the Group 2
    // box, which starts a new group, so it stays checked.
    ASSERT_TRUE(TestDriver::Click(m_dialog, 1009));

    EXPECT_EQ(
        Checks({1008, 1009, 1016, 1062, 1064}),
        (std::vector<UINT>{BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED}));
    EXPECT_EQ(m_dialog.m_clicked, std::vector<int>{1009});
}

TEST_F(ButtonTest, ClickingACheckedRadioKeepsItChecked)
{
    // Both start checked. The first click on 1008 leaves it as the only checked one of the pair,
    // and the second click does not toggle it off.
    m_dialog.CheckDlgButton(1008, BST_CHECKED);
    m_dialog.CheckDlgButton(1009, BST_CHECKED);
    for (int click = 0; click < 2; ++click) {
        ASSERT_TRUE(TestDriver::Click(m_dialog, 1008));
        EXPECT_EQ(Checks({1008, 1009}), (std::vector<UINT>{BST_CHECKED, BST_UNCHECKED}))
            << "click " << click;
    }
    // Each click raises a notification, even when the state does not change.
    EXPECT_EQ(m_dialog.m_clicked, (std::vector<int>{1008, 1008}));
}

TEST_F(ButtonTest, CheckBoxesAndPlainButtonsFollowTheirStyle)
{
    struct Case {
        int id;
        UINT after; // the state after one click on an unchecked button
    };
    const std::vector<Case> cases = {
        {1041, BST_CHECKED},   // automatic check box
        {1042, BST_UNCHECKED}, // the program checks a plain one itself
        {1065, BST_UNCHECKED}, // likewise a plain radio button
        {1004, BST_UNCHECKED}, // a push button has no state
    };
    // No earlier case touches the button of a later one, so each case starts unchecked.
    for (const Case& test : cases) {
        ASSERT_TRUE(TestDriver::Click(m_dialog, test.id));
        EXPECT_EQ(m_dialog.IsDlgButtonChecked(test.id), test.after) << test.id;
    }
    // A second click on the automatic check box turns it off, so it toggles.
    ASSERT_TRUE(TestDriver::Click(m_dialog, 1041));
    EXPECT_EQ(m_dialog.IsDlgButtonChecked(1041), BST_UNCHECKED);
    // Every click raises a notification whatever the button's style, plain buttons included.
    EXPECT_EQ(m_dialog.m_clicked, (std::vector<int>{1041, 1042, 1065, 1004, 1041}));
}

TEST_F(ButtonTest, AccessibleActionsRaiseWhatAUserClickRaises)
{
    struct Case {
        const char* name;
        int id;
        QString action;
        std::vector<int> checkedBefore;
        std::vector<UINT> after; // of 1008, 1009, 1041, 1042
    };
    // Radios and check boxes are driven by the toggle action, the push button by the press action.
    const QString toggle = QAccessibleActionInterface::toggleAction();
    // Toggling a checked radio keeps it checked, as a second click does. The plain check box stays
    // unchecked after its action, yet still notifies.
    const std::vector<Case> cases = {
        {"radio", 1009, toggle, {1008}, {BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED}},
        {"checked radio",
         1008,
         toggle,
         {1008},
         {BST_CHECKED, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
        {"automatic check box",
         1041,
         toggle,
         {},
         {BST_UNCHECKED, BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED}},
        {"checked automatic check box",
         1041,
         toggle,
         {1041},
         {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
        {"plain check box",
         1042,
         toggle,
         {},
         {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
        {"push button",
         1004,
         QAccessibleActionInterface::pressAction(),
         {},
         {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
    };
    for (const Case& c : cases) {
        // Each case starts with all four buttons unchecked and then checks only its own, so no
        // state leaks from one case into the next.
        for (int id : {1008, 1009, 1041, 1042})
            m_dialog.CheckDlgButton(id, BST_UNCHECKED);
        for (int id : c.checkedBefore)
            m_dialog.CheckDlgButton(id, BST_CHECKED);
        // Pending events run before the log is cleared, so afterwards the log holds only what the
        // action raises.
        TestDriver::ProcessEvents();
        m_dialog.m_clicked.clear();

        ASSERT_TRUE(DoAccessibleAction(m_dialog.GetDlgItem(c.id)->GetSafeHwnd(), c.action))
            << c.name;
        // Waits until the handler has logged, since the notification can arrive after the action
        // returns.
        ProcessEventsUntil([&] { return !m_dialog.m_clicked.empty(); });
        // Exactly one notification, from the button acted on.
        EXPECT_EQ(m_dialog.m_clicked, std::vector<int>{c.id}) << c.name;
        EXPECT_EQ(Checks({1008, 1009, 1041, 1042}), c.after) << c.name;
    }
}

// What assistive technology reads of each button after the user clicked "Two": its role,
// its name and whether it is checked.
TEST_F(ButtonTest, AssistiveTechnologyReadsRadiosAsRadioButtonsWithTheirState)
{
    struct Case {
        int id;
        QAccessible::Role role;
        QString name;
        bool checkable;
        bool checked;
    };
    // 1065 stays unchecked although it is a radio button, since its style is plain and no code
    // checks it. The push button is not checkable at all.
    const std::vector<Case> cases = {
        {1008, QAccessible::RadioButton, "One", true, false},
        {1009, QAccessible::RadioButton, "Two", true, true},
        {1065, QAccessible::RadioButton, "Plain", true, false},
        {1041, QAccessible::CheckBox, "Auto", true, true},
        {1042, QAccessible::CheckBox, "Manual", true, false},
        {1004, QAccessible::Button, "Back", false, false},
    };
    // 1008 starts checked so the click on 1009 has a radio in its group to uncheck.
    m_dialog.CheckDlgButton(1008, BST_CHECKED);
    ASSERT_TRUE(TestDriver::Click(m_dialog, 1009));
    ASSERT_TRUE(TestDriver::Click(m_dialog, 1041));
    for (const Case& c : cases) {
        // GetSafeHwnd gives the Qt widget, whose accessible interface is queried.
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(m_dialog.GetDlgItem(c.id)->GetSafeHwnd());
        ASSERT_NE(accessible, nullptr) << c.id;
        EXPECT_EQ(accessible->role(), c.role) << c.id;
        // The expected name is Back, without the ampersand of the caption &Back that marks its
        // mnemonic.
        EXPECT_EQ(accessible->text(QAccessible::Name), c.name) << c.id;
        EXPECT_EQ(bool(accessible->state().checkable), c.checkable) << c.id;
        EXPECT_EQ(bool(accessible->state().checked), c.checked) << c.id;
    }
}

} // namespace
