#include "platform/ComboBox.h"

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "platform/TestDriver.h"
#include "platform/TestUiHost.h"
#include "support/AccessibleActions.h"

#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

const DialogTemplate kListsDialog = {
    500,
    "Lists",
    200,
    90,
    DialogStyle::Caption,
    0,
    {
        {1080, ControlKind::ComboBox, kTabStop, "", 10, 10, 80, 60},
        {1222, ControlKind::ComboBox, kTabStop | kEditable, "", 10, 30, 80, 60},
        {1221, ControlKind::ComboBox, kSort, "", 10, 50, 80, 60},
        {1006, ControlKind::ListBox, kTabStop, "", 100, 10, 80, 60},
    }};

// Records every notification with the selection its control has at that moment.
class CListsDialog : public CDialog {
public:
    CListsDialog() : CDialog(kListsDialog) {}

    CComboBox m_list;
    CComboBox m_box;
    CComboBox m_sorted;
    CListBox m_peripherals;
    std::vector<std::string> m_events;

private:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 1080, m_list);
        DDX_Control(pDX, 1222, m_box);
        DDX_Control(pDX, 1221, m_sorted);
        DDX_Control(pDX, 1006, m_peripherals);
    }
    void Record(const std::string& event, int selection)
    {
        m_events.push_back(event + " " + std::to_string(selection));
    }
    void OnListSelChange() { Record("CBN_SELCHANGE 1080", m_list.GetCurSel()); }
    void OnListCloseUp() { Record("CBN_CLOSEUP 1080", m_list.GetCurSel()); }
    void OnBoxSelChange() { Record("CBN_SELCHANGE 1222", m_box.GetCurSel()); }
    void OnBoxEditChange() { m_events.push_back("CBN_EDITCHANGE 1222 " + m_box.GetWindowText()); }
    void OnPeripheralSelChange() { Record("LBN_SELCHANGE 1006", m_peripherals.GetCurSel()); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListsDialog, CDialog)
ON_CBN_SELCHANGE(1080, &CListsDialog::OnListSelChange)
ON_CBN_CLOSEUP(1080, &CListsDialog::OnListCloseUp)
ON_CBN_SELCHANGE(1222, &CListsDialog::OnBoxSelChange)
ON_CBN_EDITCHANGE(1222, &CListsDialog::OnBoxEditChange)
ON_LBN_SELCHANGE(1006, &CListsDialog::OnPeripheralSelChange)
END_MESSAGE_MAP()

class ComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.ShowWindow(SW_SHOW);
        for (const char* item : {"Alpha", "Beta", "Gamma"}) {
            m_dialog.m_list.AddString(item);
            m_dialog.m_box.AddString(item);
            m_dialog.m_peripherals.AddString(item);
        }
    }

    TestUiHost m_host;
    CListsDialog m_dialog;
};

TEST_F(ComboBoxTest, ChangesFromCodeRaiseNothing)
{
    m_dialog.m_list.SetCurSel(2);
    m_dialog.m_list.InsertString(0, "Zero");
    m_dialog.m_list.DeleteString(1);
    m_dialog.m_box.SetCurSel(1);
    m_dialog.m_box.SetWindowText("typed by code");
    m_dialog.m_peripherals.SetCurSel(1);
    m_dialog.m_peripherals.InsertString(0, "First");
    TestDriver::ProcessEvents();

    EXPECT_EQ(m_dialog.m_events, std::vector<std::string>());
    EXPECT_EQ(m_dialog.m_list.GetCurSel(), 2);
    EXPECT_EQ(m_dialog.m_list.GetWindowText(), "Gamma");
    EXPECT_EQ(m_dialog.m_box.GetWindowText(), "typed by code");
    EXPECT_EQ(m_dialog.m_peripherals.GetCurSel(), 2);
}

TEST_F(ComboBoxTest, AUserPickRaisesSelChangeThenCloseUp)
{
    ASSERT_TRUE(TestDriver::PickItem(m_dialog, 1080, 1));
    ASSERT_TRUE(TestDriver::PickItem(m_dialog, 1006, "Gamma"));

    EXPECT_EQ(m_dialog.m_events,
              (std::vector<std::string>{"CBN_SELCHANGE 1080 1", "CBN_CLOSEUP 1080 1",
                                        "LBN_SELCHANGE 1006 2"}));
}

TEST_F(ComboBoxTest, KeysInAClosedListRaiseSelChangeOnly)
{
    m_dialog.m_list.SetCurSel(0);
    auto* combo = static_cast<QComboBox*>(m_dialog.m_list.GetSafeHwnd());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(combo, &down);
    TestDriver::ProcessEvents();

    EXPECT_EQ(m_dialog.m_events, std::vector<std::string>{"CBN_SELCHANGE 1080 1"});
}

TEST_F(ComboBoxTest, TypingRaisesEditChangePerCharacterAndLeavesNoItemSelected)
{
    m_dialog.m_box.SetCurSel(1);
    ASSERT_TRUE(TestDriver::TypeText(m_dialog, 1222, "12"));

    EXPECT_EQ(m_dialog.m_events,
              (std::vector<std::string>{"CBN_EDITCHANGE 1222 1", "CBN_EDITCHANGE 1222 12"}));
    EXPECT_EQ(m_dialog.m_box.GetCurSel(), CB_ERR);
    EXPECT_EQ(m_dialog.m_box.GetWindowText(), "12");

    m_dialog.m_events.clear();
    ASSERT_TRUE(TestDriver::PickItem(m_dialog, 1222, 2));
    EXPECT_EQ(m_dialog.m_events, std::vector<std::string>{"CBN_SELCHANGE 1222 2"});
    EXPECT_EQ(m_dialog.m_box.GetWindowText(), "Gamma");
}

TEST_F(ComboBoxTest, SortedBoxesInsertInOrderAndSearchesWrap)
{
    for (const char* item : {"beta", "Alpha", "gamma", "alpha2"})
        m_dialog.m_sorted.AddString(item);
    EXPECT_EQ(TestDriver::ReadControl(m_dialog, 1221).items,
              (std::vector<std::string>{"Alpha", "alpha2", "beta", "gamma"}));
    EXPECT_EQ(m_dialog.m_sorted.InsertString(0, "zulu"), 0);

    struct Search {
        int startAfter;
        std::string text;
        bool exact;
        int expected;
    };
    const std::vector<Search> searches = {
        {-1, "ALPHA", false, 1}, {1, "alpha", false, 2},     {2, "alpha", false, 1},
        {-1, "ALPHA", true, 1},  {-1, "alph", true, CB_ERR}, {3, "ZULU", true, 0},
    };
    for (const Search& search : searches) {
        const int found = search.exact
                              ? m_dialog.m_sorted.FindStringExact(search.startAfter, search.text)
                              : m_dialog.m_sorted.FindString(search.startAfter, search.text);
        EXPECT_EQ(found, search.expected) << search.text << " after " << search.startAfter;
    }
}

TEST_F(ComboBoxTest, AnObjectWithoutWindowAnswersEmpty)
{
    CComboBox detached;
    EXPECT_EQ(detached.AddString("x"), CB_ERR);
    EXPECT_EQ(detached.GetCount(), 0);
    EXPECT_EQ(detached.GetCurSel(), CB_ERR);
    EXPECT_EQ(detached.GetLBText(0), "");
}

TEST_F(ComboBoxTest, AnItemChosenThroughAccessibilityIsPickedAsByTheUser)
{
    m_dialog.m_list.SetCurSel(0);
    QWidget* list = m_dialog.m_list.GetSafeHwnd();
    ASSERT_TRUE(DoAccessibleItemAction(list, 2, QAccessibleActionInterface::toggleAction()));
    ProcessEventsUntil([&] { return m_dialog.m_events.size() >= 2; });

    EXPECT_EQ(m_dialog.m_events,
              (std::vector<std::string>{"CBN_SELCHANGE 1080 2", "CBN_CLOSEUP 1080 2"}));
    EXPECT_EQ(m_dialog.m_list.GetWindowText(), "Gamma");

    // Selections the program makes still raise nothing.
    m_dialog.m_events.clear();
    m_dialog.m_list.SetCurSel(1);
    TestDriver::ProcessEvents();
    EXPECT_EQ(m_dialog.m_events, std::vector<std::string>());
}

} // namespace
