/*
 * Tests three of CPeripheralPage's choice-keeping helpers on a small page with a radio group and a
 * list. CChoicesPage makes the protected helpers public and logs its list handler. The fixture
 * creates the owner window and builds a fresh page window whose list is filled from
 * m_strComboItems[1]. The tests cover three helpers: ChoicesKept giving back the list's pick
 * around handlers, ApplyOptionMask with its per-head option memory, and FillListByMask refilling
 * only on a changed mask. In each table-driven test the steps run in order, and each step starts
 * from the state the one before it left.
 */
#include "pages/frame/PeripheralPage.h"

#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "pages/frame/PageDeclaration.h"
#include "platform/ComboBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Checked() scans kLow, the middle radio and kHigh. The head mask checks kLow and the user clicks
// kHigh, so the radio a step ends on shows whether the mask or the user won.
constexpr int kLow = 1062;
constexpr int kHigh = 1075;
constexpr int kList = 1080;
// Head index for the option memory; the test's final checks use kHead + 1 and kHead + 2 to show
// each head is remembered on its own.
constexpr int kHead = 1;

constexpr PagePolicy kChoicesPolicy = {
    .templateId = 905,
    .width = 240,
    .height = 80,
    .tag = "Choices",
    .rows = 10,
    .columns = 20,
    .slotCount = 4,
};

// A page whose choices the user makes: a group of three radios and a list, both kept by the
// settings line, the list's handler logged.
class CChoicesPage : public CPeripheralPage {
public:
    CChoicesPage();

    using CPeripheralPage::ApplyOptionMask;
    using CPeripheralPage::FillListByMask;
    using CPeripheralPage::NotedHeadOption;
    using CPeripheralPage::NoteHeadOption;

    // Holds handler calls in order; each case clears it before running and compares it whole with
    // the expected list.
    std::vector<std::string> m_log;

    // Static so the list test can pass kControls[1] to FillListByMask as the list's declaration.
    static const PageControl kControls[];

private:
    // The log entry comes before forwarding to ComboboxSelChange(1), so an entry proves this
    // page's handler ran, not just that the pick changed.
    void OnCombobox1SelChange()
    {
        m_log.push_back("Combobox_1");
        ComboboxSelChange(1);
    }
};

// Each entry is built by a lambda that is called at once, so saved and handler can be set after
// the factory call while the array stays const.
const PageControl CChoicesPage::kControls[] = {
    [] {
        PageControl group = Radiobox(2, {4, 4, 100, 58}, {10, 14, 80, 10}, 11, {kHigh});
        group.saved = Saved::ByState;
        return group;
    }(),
    [] {
        PageControl list = Combobox(1, {110, 14, 80, 60});
        list.saved = Saved::ByState;
        list.handler = PageHandlerOf(&CChoicesPage::OnCombobox1SelChange);
        return list;
    }(),
};

// Only stores the policy and control table; the window itself is made later by NewWindow.
CChoicesPage::CChoicesPage() : CPeripheralPage(kChoicesPolicy, kControls) {}

// The head's option mask checks the group's first radio.
constexpr MaskDependent kFirstRadio[] = {{.id = kLow, .one = MaskOne::Check}};
constexpr MaskOperation kHeadMask = {.positions = kFirstRadio, .reruns = {}};

class PageChoicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The owner must exist before NewWindow, which creates the page under the owner's item
        // 1021.
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        m_page.m_pParent = &m_owner;
        // The kept items for list 1: NewWindow copies them into every new list, so each window
        // starts with A, B, C, D and A picked.
        m_page.m_strComboItems[1] = {"A", "B", "C", "D"};
        ASSERT_NO_FATAL_FAILURE(NewWindow());
    }

    // The page's window made afresh, its list holding the kept items.
    void NewWindow()
    {
        // Any old window is destroyed first, so each call gives a new window; the option and mask
        // tests rely on this to show their memory does not outlive it.
        if (m_page.GetSafeHwnd())
            m_page.DestroyWindow();
        ASSERT_TRUE(m_page.Create(m_owner.GetDlgItem(1021)));
        for (const std::string& item : m_page.m_strComboItems[1])
            List().AddString(item);
        List().SetCurSel(0);
        m_page.ShowWindow(SW_SHOW);
    }

    // The cast assumes the control at kList is the combo box declared in kControls.
    CComboBox& List() { return *static_cast<CComboBox*>(m_page.GetDlgItem(kList)); }
    std::string Picked() { return TestDriver::ReadControl(m_page, kList).text; }
    std::vector<std::string> Items() { return TestDriver::ReadControl(m_page, kList).items; }
    // Returns the first of the three radio ids that reads checked, or 0 when none is.
    int Checked()
    {
        for (int id : {kLow, 1064, kHigh})
            if (TestDriver::ReadControl(m_page, id).check == BST_CHECKED)
                return id;
        return 0;
    }

    CTestBuilderOwner m_owner;
    CChoicesPage m_page;
};

TEST_F(PageChoicesTest, ChoicesKeptGivesBackWhatItsHandlersChangedAlsoWhenOneThrows)
{
    struct Case {
        const char* what;
        std::function<void(CChoicesPage&)> handlers;
        bool throws;
        std::string picked;
        std::vector<std::string> log;
    };
    // Moving the pick back to A is the change each case's handlers make to the user's C.
    const auto reset = [](CChoicesPage& page) {
        static_cast<CComboBox*>(page.GetDlgItem(kList))->SetCurSel(0);
    };
    const std::vector<Case> cases = {
        {"a choice the handlers changed comes back, and its handler runs",
         reset,
         false,
         "C",
         {"Combobox_1"}},
        {"a choice the handlers left stays, and no handler runs",
         [](CChoicesPage&) {},
         false,
         "C",
         {}},
        {"a choice the handlers took away stays taken",
         [&](CChoicesPage& page) {
             reset(page);
             page.GetDlgItem(kList)->EnableWindow(FALSE);
         },
         false,
         "A",
         {}},
        {"a handler that throws: the choice comes back before the exception passes on",
         [&](CChoicesPage& page) {
             reset(page);
             throw std::runtime_error("handler failed");
         },
         true,
         "C",
         {"Combobox_1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(NewWindow());
        // The log is cleared after this pick, so only handler calls made during Through are
        // compared.
        ASSERT_TRUE(TestDriver::PickItem(m_page, kList, "C"));
        m_page.m_log.clear();
        const auto run = [&] {
            // Through runs the case's handlers; the expected pick and log show what ChoicesKept
            // did after them. For example, reset moves C to A, then ChoicesKept puts C back and
            // the logged handler runs.
            CPeripheralPage::ChoicesKept(m_page).Through([&] { c.handlers(m_page); });
        };
        // The thrown case expects the restore and the handler call to happen before the exception
        // leaves Through.
        if (c.throws)
            EXPECT_THROW(run(), std::runtime_error);
        else
            EXPECT_NO_THROW(run());
        EXPECT_EQ(Picked(), c.picked);
        EXPECT_EQ(m_page.m_log, c.log);
    }
}

// The head's option mask checks the first radio: an option the user changes to applies it
// whole, the same option again gives the user's radio back, until the window or the part is
// new.
TEST_F(PageChoicesTest, AHeadsSameOptionAgainKeepsTheUsersChoiceUntilTheWindowOrPartIsNew)
{
    struct Step {
        const char* what;
        std::function<void()> before;
        int option;
        bool another;
        int checked;
    };
    const auto userPicksHigh = [&] { ASSERT_TRUE(TestDriver::Click(m_page, kHigh)); };
    const std::vector<Step> steps = {
        {"the first option applies whole", [] {}, 1, true, kLow},
        {"the same option again keeps the user's radio", userPicksHigh, 1, false, kHigh},
        {"another option applies whole", userPicksHigh, 2, true, kLow},
        {"a new window: its first option applies whole",
         [&] {
             ASSERT_NO_FATAL_FAILURE(NewWindow());
             userPicksHigh();
         },
         2, true, kLow},
        {"a new part: its first option applies whole",
         [&] {
             m_page.ClearPageData();
             userPicksHigh();
         },
         2, true, kLow},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_NO_FATAL_FAILURE(step.before());
        // Computed before ApplyOptionMask, so it reflects the memory as the step found it. In the
        // last two steps it is true again with option 2, so a new window and ClearPageData must
        // each have cleared the noted option.
        const bool another = m_page.NotedHeadOption(kHead) != step.option;
        m_page.ApplyOptionMask(kHead, step.option, kHeadMask, "1");
        EXPECT_EQ(another, step.another);
        EXPECT_EQ(Checked(), step.checked);
        // After applying, the memory holds the step's option whether or not it was applied whole.
        EXPECT_EQ(m_page.NotedHeadOption(kHead), step.option);
    }
    // A head whose same option changes nothing asks the memory alone; each head has its own.
    EXPECT_FALSE(m_page.NoteHeadOption(kHead, 2));
    EXPECT_TRUE(m_page.NoteHeadOption(kHead, 0));
    EXPECT_TRUE(m_page.NoteHeadOption(kHead + 1, 0));
    EXPECT_EQ(m_page.NotedHeadOption(kHead + 2), -1);
}

TEST_F(PageChoicesTest, AListIsFilledAgainOnlyWhenItsItemMaskChanges)
{
    // The list's declaration from the page's control table, handed to FillListByMask each step.
    const PageControl& list = CChoicesPage::kControls[1];
    struct Step {
        const char* what;
        std::function<void()> before;
        std::string mask;
        bool filled;
        std::vector<std::string> items;
        std::string picked;
    };
    const auto userPicksD = [&] { ASSERT_TRUE(TestDriver::PickItem(m_page, kList, "D")); };
    // Each character of a mask keeps or drops the item at that position: "1011" over A, B, C, D
    // keeps A, C, D, and "0111" keeps B, C, D. A fill picks the first kept item.
    const std::vector<Step> steps = {
        {"a first mask fills the list and picks its first item",
         [] {},
         "1011",
         true,
         {"A", "C", "D"},
         "A"},
        {"the same mask again keeps the user's item",
         userPicksD,
         "1011",
         false,
         {"A", "C", "D"},
         "D"},
        {"an empty mask leaves the list", [] {}, "", false, {"A", "C", "D"}, "D"},
        {"another mask fills it again", [] {}, "0111", true, {"B", "C", "D"}, "B"},
        {"a new part fills it by the same mask",
         [&] {
             m_page.ClearPageData();
             userPicksD();
         },
         "0111",
         true,
         {"B", "C", "D"},
         "B"},
        {"a new window too",
         [&] {
             ASSERT_NO_FATAL_FAILURE(NewWindow());
             userPicksD();
         },
         "0111",
         true,
         {"B", "C", "D"},
         "B"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_NO_FATAL_FAILURE(step.before());
        // 4 is the number of kept items the mask is read against.
        EXPECT_EQ(m_page.FillListByMask(list, step.mask, 4), step.filled);
        EXPECT_EQ(Items(), step.items);
        EXPECT_EQ(Picked(), step.picked);
    }
    // The remembered mask is the last one that filled the list; the empty mask did not replace it.
    EXPECT_EQ(m_page.ListFillMask(kList), "0111");
}

} // namespace
