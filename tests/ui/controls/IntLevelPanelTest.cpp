/*
 * Tests CIntLevelPanel, a panel of up to four level lists and sixteen check boxes that slides out
 * beside an owner dialog. COwnerStandIn plays the CIntLevelPanelOwner: it hands the panel a row of
 * stored values, a slot for the first check box's placement and the Generate button, and it
 * records every refresh. The fixture creates the owner first and links the panel to it before the
 * panel is created. m_host.m_sleptMilliseconds totals the waits between slide steps, 12 ms each in
 * these expectations. The tests cover control lookup, ShowPanel, handlers writing into the row,
 * the slide near screen edges, filling from configuration lines, and key handling.
 */
#include "ui/controls/IntLevelPanel.h"

#include "ui/controls/PanelLines.h"

#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DialogUnits.h"
#include "platform/Static.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <set>

#include <gtest/gtest.h>

namespace {

// Owner dialog with the ids the panel looks up through the owner. 1005 is the control
// GetGenerateButton returns.
const DialogTemplate kOwnerTemplate = {
    103,
    "Owner",
    300,
    340,
    DialogStyle::Caption,
    0,
    {
        {1006, ControlKind::ListBox, kTabStop, "", 3, 1, 120, 199},
        {1004, ControlKind::PushButton, kTabStop, "&Back", 130, 321, 50, 14},
        {1005, ControlKind::PushButton, kTabStop, "&Generate", 240, 321, 50, 14},
    }};

// Stands in for the set-up page: one row, and a record of each refresh with the
// control the panel reported as changing.
class COwnerStandIn : public CDialog, public CIntLevelPanelOwner {
public:
    COwnerStandIn() : CDialog(kOwnerTemplate) {}

    CWnd* GetPanelOwnerWnd() override { return this; }
    // With m_hasRow false the panel receives nullptr in place of the row.
    ExtraSettingsRow* GetExtraSettingsRow() override { return m_hasRow ? &m_row : nullptr; }
    void RefreshCurrentPage() override
    {
        // Records -99 for a refresh made while no panel is linked. Otherwise it records the
        // panel's m_curEntry, which the handler tests compare with the row entry they wrote.
        m_refreshes.push_back(m_pPanel ? m_pPanel->m_curEntry : -99);
    }
    WINDOWPLACEMENT& GetCheckPlacement() override { return m_checkPlacement; }
    CWnd* GetGenerateButton() override { return GetDlgItem(1005); }

    CIntLevelPanel* m_pPanel = nullptr;
    bool m_hasRow = true;
    ExtraSettingsRow m_row{};
    // Filled by the panel when it is created. Later tests take the check boxes' base position from
    // it.
    WINDOWPLACEMENT m_checkPlacement;
    std::vector<int> m_refreshes;
};

constexpr int kLevelIds[] = {1221, 1223, 1224, 1225};
constexpr int kLabelIds[] = {1524, 1525, 1526, 1527};
// Check box n is kCheckIds[n-1], and the ids are not in numeric order: box 9 is 1057 and box 12 is
// 1050. Level list n and its label are kLevelIds[n-1] and kLabelIds[n-1].
constexpr int kCheckIds[] = {1040, 1042, 1044, 1045, 1046, 1047, 1048, 1049,
                             1057, 1051, 1052, 1050, 1053, 1054, 1055, 1056};

// Two level lists and three check boxes, as a timer configuration has them.
const std::vector<std::string> kTimerLines = {
    "Dialog=IID_DIALOG_TIMERRA",
    "ExtraSetting_Combobox_1==Timer RA;Level 0;Level 1;Level 2;Level 3",
    "ExtraSetting_Combobox_2==Compare;Level 0;Level 1;Level 2",
    "ExtraSetting_Checkbox_1==Underflow interrupt",
    "ExtraSetting_Checkbox_2==Compare match interrupt",
    "ExtraSetting_Checkbox_3==Capture interrupt",
};

class IntLevelPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        // Room for the panel beside the owner's right edge on the headless 800-pixel screen.
        m_owner.MoveWindow(20, 50, 525, 620);
        m_owner.ShowWindow(SW_SHOW);
        // m_pPanel is set before Create, so any refresh the panel makes while it is being created
        // can read its entry.
        m_panel = std::make_unique<CIntLevelPanel>(m_owner);
        m_owner.m_pPanel = m_panel.get();
        ASSERT_TRUE(m_panel->Create());
        TestDriver::ProcessEvents();
    }

    // Unlinks the panel, so a refresh arriving while the fixture is destroyed records -99 instead
    // of reading the panel.
    void TearDown() override { m_owner.m_pPanel = nullptr; }

    CRect OwnerRect()
    {
        CRect rect;
        m_owner.GetWindowRect(&rect);
        return rect;
    }
    CRect PanelRect()
    {
        CRect rect;
        m_panel->GetWindowRect(&rect);
        return rect;
    }
    void Fill(const std::vector<std::string>& lines, const std::string& variant = {})
    {
        FillIntLevelPanelFromLines(*m_panel, lines, variant, &m_owner.m_row);
    }
    // Collects visible ids as all labels, then all lists, then all check boxes, each in table
    // order. The expected vectors list ids in the same order.
    std::vector<int> VisibleIds()
    {
        std::vector<int> ids;
        for (const auto& table : {std::vector<int>(std::begin(kLabelIds), std::end(kLabelIds)),
                                  std::vector<int>(std::begin(kLevelIds), std::end(kLevelIds)),
                                  std::vector<int>(std::begin(kCheckIds), std::end(kCheckIds))}) {
            for (int id : table) {
                if (TestDriver::ReadControl(*m_panel, id).visible)
                    ids.push_back(id);
            }
        }
        return ids;
    }

    // Declared before the owner and the panel, so it is built before them and destroyed after
    // them.
    TestUiHost m_host;
    COwnerStandIn m_owner;
    std::unique_ptr<CIntLevelPanel> m_panel;
};

TEST_F(IntLevelPanelTest, ControlsByNumber)
{
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(m_panel->GetLevelCombo(n)->GetDlgCtrlID(), kLevelIds[n - 1]);
        EXPECT_EQ(m_panel->GetLevelLabel(n)->GetDlgCtrlID(), kLabelIds[n - 1]);
        EXPECT_EQ(m_panel->GetLevelLabel(n)->GetWindowText(), "Interrupt");
    }
    // A number outside 1 to 4 gives the fourth list and label, while a check box number past 16
    // gives nullptr.
    EXPECT_EQ(m_panel->GetLevelCombo(0), m_panel->GetLevelCombo(4));
    EXPECT_EQ(m_panel->GetLevelCombo(7), m_panel->GetLevelCombo(4));
    EXPECT_EQ(m_panel->GetLevelLabel(-1), m_panel->GetLevelLabel(4));
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(m_panel->GetSourceCheck(n)->GetDlgCtrlID(), kCheckIds[n - 1]);
    EXPECT_EQ(m_panel->GetSourceCheck(17), nullptr);
    // A new panel is closed (state 0), has no active control (-1) and is hidden.
    EXPECT_EQ(m_panel->m_nState, 0);
    EXPECT_EQ(m_panel->m_nActiveControl, -1);
    EXPECT_FALSE(m_panel->IsWindowVisible());
}

TEST_F(IntLevelPanelTest, StoresTheFirstCheckBoxPlacementForTheOwner)
{
    WINDOWPLACEMENT placement;
    m_panel->GetSourceCheck(1)->GetWindowPlacement(&placement);
    EXPECT_EQ(m_owner.m_checkPlacement.rcNormalPosition, placement.rcNormalPosition);
    // Check box 1 sits at (7,100) to (127,109) in dialog units, converted to pixels with
    // MapDialogRect.
    CRect expected(7, 100, 127, 109);
    MapDialogRect(expected);
    EXPECT_EQ(m_owner.m_checkPlacement.rcNormalPosition, expected);
}

TEST_F(IntLevelPanelTest, OpeningSelectsTheStoredLevelsAndClosingResetsTheRow)
{
    for (int n = 1; n <= 4; ++n) {
        for (const char* item : {"Level 0", "Level 1", "Level 2"})
            m_panel->GetLevelCombo(n)->AddString(item);
    }
    // In these tests, entries 1 to 4 hold the selections of lists 1 to 4, and entries 5 to 20 hold
    // check boxes 1 to 16. Entries 0 and 21 belong to neither group and survive closing.
    m_owner.m_row = {};
    m_owner.m_row[0] = 7;
    m_owner.m_row[1] = 2;
    m_owner.m_row[2] = -1;
    m_owner.m_row[3] = 1;
    m_owner.m_row[4] = 0;
    m_owner.m_row[6] = 1;
    m_owner.m_row[20] = 1;
    m_owner.m_row[21] = 9;

    // As these expectations show, -1 asks for the state, 1 opens and 0 closes, each returning the
    // new state. A request that changes nothing returns TRUE, and any other value returns 0.
    EXPECT_EQ(m_panel->ShowPanel(-1), 0);
    EXPECT_EQ(m_panel->ShowPanel(1), 1);
    EXPECT_EQ(m_panel->m_nState, 1);
    EXPECT_TRUE(m_panel->IsWindowVisible());
    std::vector<int> selections;
    for (int id : kLevelIds)
        selections.push_back(TestDriver::ReadControl(*m_panel, id).selection);
    // Stored entries 1 to 4 become the list selections: 2, -1 for none, 1 and 0.
    EXPECT_EQ(selections, (std::vector<int>{2, -1, 1, 0}));

    // Opening an open panel changes nothing: not the user's choice, not the position.
    ASSERT_TRUE(TestDriver::PickItem(*m_panel, 1221, 0));
    const CRect openRect = PanelRect();
    const auto sleptOpen = m_host.m_sleptMilliseconds;
    EXPECT_EQ(m_panel->ShowPanel(1), TRUE);
    EXPECT_EQ(TestDriver::ReadControl(*m_panel, 1221).selection, 0);
    EXPECT_EQ(PanelRect(), openRect);
    EXPECT_EQ(m_host.m_sleptMilliseconds, sleptOpen);
    EXPECT_EQ(m_panel->ShowPanel(-1), 1);

    // Boxes 1 and 16 are checked before closing so that closing can be seen to uncheck them and
    // reset their entries.
    ASSERT_TRUE(TestDriver::Click(*m_panel, 1040));
    ASSERT_TRUE(TestDriver::Click(*m_panel, 1056));
    EXPECT_EQ(m_panel->ShowPanel(0), 0);
    EXPECT_FALSE(m_panel->IsWindowVisible());
    ExtraSettingsRow expected{};
    expected[0] = 7;
    expected[2] = -1;
    expected[21] = 9;
    EXPECT_EQ(m_owner.m_row, expected);
    for (int id : kCheckIds)
        EXPECT_EQ(TestDriver::ReadControl(*m_panel, id).check, BST_UNCHECKED) << id;

    EXPECT_EQ(m_panel->ShowPanel(0), TRUE);
    EXPECT_EQ(m_panel->ShowPanel(5), 0);
    EXPECT_EQ(m_panel->m_nState, 0);
}

TEST_F(IntLevelPanelTest, HandlersStoreTheChoiceAndRefreshWithTheActiveControl)
{
    for (int n = 1; n <= 4; ++n) {
        for (const char* item : {"Level 0", "Level 1", "Level 2", "Level 3"})
            m_panel->GetLevelCombo(n)->AddString(item);
    }
    m_panel->ShowPanel(1);
    struct Case {
        int id;
        int pick; // item for lists, -1 for a click
        int entry;
        int value;
    };
    // Each case gives the control, the item to pick or -1 for a click, the row entry it writes and
    // the value it stores. Box 9 (1057) is clicked twice, so the second click stores 0.
    const std::vector<Case> cases = {
        {1221, 3, 1, 3},   {1223, 1, 2, 1},   {1224, 2, 3, 2},
        {1225, 1, 4, 1},   {1040, -1, 5, 1},  {1057, -1, 13, 1},
        {1050, -1, 16, 1}, {1056, -1, 20, 1}, {1057, -1, 13, 0},
    };
    for (const Case& test : cases) {
        m_owner.m_refreshes.clear();
        if (test.pick >= 0)
            ASSERT_TRUE(TestDriver::PickItem(*m_panel, test.id, test.pick));
        else
            ASSERT_TRUE(TestDriver::Click(*m_panel, test.id));
        EXPECT_EQ(m_owner.m_row[size_t(test.entry)], test.value) << test.id;
        // Each handler refreshes the owner exactly once, with m_curEntry equal to the entry it
        // wrote, and leaves the control it acted on focused.
        EXPECT_EQ(m_owner.m_refreshes, std::vector<int>{test.entry}) << test.id;
        EXPECT_EQ(m_panel->m_nActiveControl, -1);
        EXPECT_EQ(TestDriver::FocusedControlId(), test.id);
    }

    // Without a current list position nothing is stored, and the page still refreshes.
    m_owner.m_hasRow = false;
    m_owner.m_refreshes.clear();
    const ExtraSettingsRow before = m_owner.m_row;
    ASSERT_TRUE(TestDriver::Click(*m_panel, 1040));
    EXPECT_EQ(m_owner.m_row, before);
    EXPECT_EQ(m_owner.m_refreshes, std::vector<int>{5});
}

TEST_F(IntLevelPanelTest, TheSlideReturnsToTheEventLoopBetweenItsSteps)
{
    const CRect owner = OwnerRect();
    const int width = PanelRect().Width();
    ASSERT_GT(width, 20);
    // A timer of the test, firing whenever the event loop runs: it sees where the panel is.
    std::vector<int> seen;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // Only visible positions are recorded, so the hidden start and end of each slide are left
        // out.
        if (m_panel->IsWindowVisible())
            seen.push_back(PanelRect().left);
    });
    watcher.start();
    m_panel->ShowPanel(1);
    const std::vector<int> opening(seen.begin(), seen.end());
    seen.clear();
    m_panel->ShowPanel(0);
    watcher.stop();

    // Each step is seen once it has been placed: the first two steps out, and back.
    const int startX = owner.right + 2 - width;
    ASSERT_GE(opening.size(), 2u);
    EXPECT_EQ(std::vector<int>(opening.begin(), opening.begin() + 2),
              (std::vector<int>{startX, startX + 10}));
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 2),
              (std::vector<int>{owner.right, owner.right - 2}));
    // The end is today's: open beside the owner, then hidden behind it.
    EXPECT_FALSE(m_panel->IsWindowVisible());
}

TEST_F(IntLevelPanelTest, SlidesOutOfTheOwnersRightEdgeAndBack)
{
    const CRect owner = OwnerRect();
    const int width = PanelRect().Width();
    ASSERT_GT(width, 0);

    m_panel->ShowPanel(1);
    // The open panel sits at the owner's right edge, 28 pixels below its top, and is 160 pixels
    // shorter than the owner.
    const int top = owner.top + 28;
    const int bottom = top + owner.Height() - 160;
    EXPECT_EQ(PanelRect(), CRect(owner.right, top, owner.right + width, bottom));
    // Opening takes width/10 steps rounded up, 12 ms each. For example, a 125-pixel panel takes 13
    // steps, or 156 ms.
    const int openSteps = (width + 9) / 10;
    EXPECT_EQ(m_host.m_sleptMilliseconds, 12u * openSteps);
    EXPECT_EQ(m_panel->m_rcOwner, owner);

    m_panel->ShowPanel(0);
    // Closing takes width/10 rounded down plus one step. For 125 pixels that is 13 steps, ending
    // at owner.right - 2 - 120, which is behind the owner.
    const int closeSteps = width / 10 + 1;
    EXPECT_EQ(m_host.m_sleptMilliseconds, 12u * (openSteps + closeSteps));
    EXPECT_FALSE(m_panel->IsWindowVisible());
    const int lastX = owner.right - 2 - 10 * (closeSteps - 1);
    EXPECT_EQ(PanelRect(), CRect(lastX, top, lastX + width, bottom));
}

TEST_F(IntLevelPanelTest, FollowsTheOwnerWhenItMoves)
{
    m_panel->ShowPanel(1);
    const CRect before = PanelRect();
    m_owner.MoveWindow(30, 90, OwnerRect().Width(), OwnerRect().Height());
    // Reposition after the owner moves puts the panel back at the owner's right edge, 28 pixels
    // below its top, and updates m_rcOwner.
    m_panel->Reposition();
    const CRect owner = OwnerRect();
    EXPECT_EQ(owner.left, 30);
    EXPECT_EQ(m_panel->m_rcOwner, owner);
    EXPECT_EQ(PanelRect(), CRect(owner.right, owner.top + 28, owner.right + before.Width(),
                                 owner.top + 28 + before.Height()));
    EXPECT_TRUE(m_panel->IsWindowVisible());

    // A closed panel follows too and stays hidden.
    m_panel->ShowPanel(0);
    m_owner.MoveWindow(10, 20, owner.Width(), owner.Height());
    m_panel->Reposition();
    // 48 is the owner's new top, 20, plus 28.
    EXPECT_EQ(PanelRect().TopLeft(), CPoint({OwnerRect().right, 48}));
    EXPECT_FALSE(m_panel->IsWindowVisible());
}

// The owner's screen, less the desktop's panels.
CRect ScreenArea()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect right and bottom are inclusive, so 1 is added to each to get CRect's exclusive edges.
    return {available.left(), available.top(), available.right() + 1, available.bottom() + 1};
}

// The owner dragged against an edge of its screen: the panel opens out of the side with
// room for it, and where neither side has room, over the side with more, wholly on the
// screen either way.
TEST_F(IntLevelPanelTest, OpensOnTheScreenWithTheOwnerAtEitherEdge)
{
    const CRect screen = ScreenArea();
    const int width = PanelRect().Width();
    const int ownerWidth = OwnerRect().Width();
    // Owner and panel together must fit on the screen, so that an owner at either edge leaves the
    // other side room for the panel.
    ASSERT_LT(ownerWidth + width, screen.Width());
    struct Case {
        const char* what;
        int ownerLeft;
        int ownerWidth;
        int panelLeft;
    };
    // In the last two cases 30 pixels are spare. An owner 10 pixels from the left leaves 20 on the
    // right, and one 20 pixels from the left leaves 10 on the right. The panel then overlaps the
    // owner, flush with the screen edge on the roomier side.
    const std::vector<Case> cases = {
        {"at the right edge: out of the left edge", screen.right - ownerWidth, ownerWidth,
         screen.right - ownerWidth - width},
        {"at the left edge: out of the right edge", screen.left, ownerWidth,
         screen.left + ownerWidth},
        {"nearly as wide as the screen, more room on the right", screen.left + 10,
         screen.Width() - 30, screen.right - width},
        {"nearly as wide as the screen, more room on the left", screen.left + 20,
         screen.Width() - 30, screen.left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_owner.MoveWindow(c.ownerLeft, 50, c.ownerWidth, OwnerRect().Height());
        const CRect owner = OwnerRect();
        ASSERT_EQ(owner.left, c.ownerLeft);
        ASSERT_EQ(owner.Width(), c.ownerWidth);
        m_panel->ShowPanel(1);
        EXPECT_EQ(PanelRect(), CRect(c.panelLeft, owner.top + 28, c.panelLeft + width,
                                     owner.top + 28 + owner.Height() - 160));
        EXPECT_TRUE(m_panel->IsWindowVisible());
        m_panel->ShowPanel(0);
        EXPECT_FALSE(m_panel->IsWindowVisible());
    }
}

TEST_F(IntLevelPanelTest, FollowsTheOwnerToTheOtherEdgeAndClosesBehindItsLeftEdge)
{
    const CRect screen = ScreenArea();
    const int width = PanelRect().Width();
    const int ownerWidth = OwnerRect().Width();
    const int ownerHeight = OwnerRect().Height();
    m_owner.MoveWindow(screen.left, 50, ownerWidth, ownerHeight);
    m_panel->ShowPanel(1);
    EXPECT_EQ(PanelRect().left, OwnerRect().right);

    m_owner.MoveWindow(screen.right - ownerWidth, 90, ownerWidth, ownerHeight);
    m_panel->Reposition();
    const CRect owner = OwnerRect();
    const int top = owner.top + 28;
    const int bottom = top + ownerHeight - 160;
    // Against the right screen edge the panel moves to the owner's left side, with its right edge
    // at owner.left.
    EXPECT_EQ(PanelRect(), CRect(owner.left - width, top, owner.left, bottom));

    // Back behind the owner, out of sight, in the steps it came out by.
    m_panel->ShowPanel(0);
    EXPECT_FALSE(m_panel->IsWindowVisible());
    const int closeSteps = width / 10 + 1;
    // Closing mirrors the right-side slide. It starts 2 pixels inside owner.left and moves right
    // by 10 each step.
    const int lastX = owner.left - width + 2 + 10 * (closeSteps - 1);
    EXPECT_EQ(PanelRect(), CRect(lastX, top, lastX + width, bottom));
}

TEST_F(IntLevelPanelTest, FillsTwoListsAndThreeCheckBoxes)
{
    // Sizes of the first three check boxes as created, taken before filling moves them.
    std::vector<CSize> templateSizes;
    for (int n = 1; n <= 3; ++n) {
        const CRect rect = TestDriver::ReadControl(*m_panel, kCheckIds[n - 1]).rect;
        templateSizes.push_back({rect.Width(), rect.Height()});
    }
    // Entries 1 and 2 hold 2 and -1, which become the selections of the two filled lists.
    m_owner.m_row[1] = 2;
    m_owner.m_row[2] = -1;
    const IntLevelPanelContent content =
        FillIntLevelPanelFromLines(*m_panel, kTimerLines, "", &m_owner.m_row);
    EXPECT_TRUE(content.linesCounted);
    EXPECT_TRUE(content.AnyFound());
    m_panel->ShowPanel(1);

    // Only the two labels, the two lists and the three check boxes named in kTimerLines are shown.
    EXPECT_EQ(VisibleIds(), (std::vector<int>{1524, 1525, 1221, 1223, 1040, 1042, 1044}));
    EXPECT_EQ(m_panel->GetLevelLabel(1)->GetWindowText(), "Timer RA");
    EXPECT_EQ(m_panel->GetLevelLabel(2)->GetWindowText(), "Compare");
    const ControlState list1 = TestDriver::ReadControl(*m_panel, 1221);
    EXPECT_EQ(list1.items, (std::vector<std::string>{"Level 0", "Level 1", "Level 2", "Level 3"}));
    EXPECT_EQ(list1.selection, 2);
    const ControlState list2 = TestDriver::ReadControl(*m_panel, 1223);
    EXPECT_EQ(list2.items, (std::vector<std::string>{"Level 0", "Level 1", "Level 2"}));
    EXPECT_EQ(list2.selection, -1);
    EXPECT_EQ(TestDriver::ReadControl(*m_panel, 1042).text, "Compare match interrupt");

    const CRect first = m_owner.m_checkPlacement.rcNormalPosition;
    for (int n = 1; n <= 3; ++n) {
        const CRect rect = TestDriver::ReadControl(*m_panel, kCheckIds[n - 1]).rect;
        // With two lists, check box n moves to first.top + 18n - 65 and keeps its template size.
        // For example, box 1 goes to first.top - 47.
        EXPECT_EQ(rect,
                  CRect(first.left, first.top + 18 * n - 65, first.left + templateSizes[n - 1].cx,
                        first.top + 18 * n - 65 + templateSizes[n - 1].cy))
            << n;
    }

    // Another configuration shows what it has; the lists it lacks are hidden again.
    Fill({"ExtraSetting_Checkbox_2==Only one"});
    EXPECT_EQ(VisibleIds(), std::vector<int>{1042});
    // With no lists, box 2 goes to first.top + 18 * 2 - 120.
    EXPECT_EQ(TestDriver::ReadControl(*m_panel, 1042).rect.top, first.top + 36 - 120);
}

TEST_F(IntLevelPanelTest, FourLevelListsTakeTheCheckBoxesBackBelowThem)
{
    // The timer lines are filled first so the refill can be seen to move the boxes back.
    Fill(kTimerLines);
    Fill({"ExtraSetting_Combobox_1==A;0", "ExtraSetting_Combobox_2==B;0",
          "ExtraSetting_Combobox_3==C;0", "ExtraSetting_Combobox_4==D;0",
          "ExtraSetting_Checkbox_1==One", "ExtraSetting_Checkbox_2==Two"});
    m_panel->ShowPanel(1);
    EXPECT_EQ(VisibleIds(),
              (std::vector<int>{1524, 1525, 1526, 1527, 1221, 1223, 1224, 1225, 1040, 1042}));
    const CRect first = m_owner.m_checkPlacement.rcNormalPosition;
    // With four lists the boxes go back to their template places, 18 pixels apart and below list
    // 4.
    EXPECT_EQ(TestDriver::ReadControl(*m_panel, 1040).rect.TopLeft(), first.TopLeft());
    EXPECT_EQ(TestDriver::ReadControl(*m_panel, 1042).rect.top, first.top + 18);
    EXPECT_GT(first.top, TestDriver::ReadControl(*m_panel, 1225).rect.bottom);
}

TEST_F(IntLevelPanelTest, VariantsOfTheSsuPage)
{
    // A middle field between the '=' signs names a variant, and an empty one applies to every
    // variant. Lines naming another variant are skipped, and so are all named lines when no
    // variant is given.
    const std::vector<std::string> lines = {
        "ExtraSetting_Checkbox_3=SSU=SSU transfer end",
        "ExtraSetting_Checkbox_3=IIC=IIC transfer end",
        "ExtraSetting_Checkbox_4==Receive data full",
    };
    Fill(lines, "IIC");
    m_panel->ShowPanel(1);
    EXPECT_EQ(VisibleIds(), (std::vector<int>{1044, 1045}));
    EXPECT_EQ(TestDriver::ReadControl(*m_panel, 1044).text, "IIC transfer end");
    Fill(lines, "SSU");
    EXPECT_EQ(TestDriver::ReadControl(*m_panel, 1044).text, "SSU transfer end");
    Fill(lines, "");
    EXPECT_EQ(VisibleIds(), std::vector<int>{1045});
}

TEST_F(IntLevelPanelTest, NothingToShowClosesTheOpenPanel)
{
    Fill(kTimerLines);
    m_panel->ShowPanel(1);
    m_owner.m_row[5] = 1;
    const std::vector<std::string> portLines = {"Dialog=IID_DIALOG_PORT"};
    const IntLevelPanelContent content =
        FillIntLevelPanelFromLines(*m_panel, portLines, "", &m_owner.m_row);
    // Only a Dialog line is given, so linesCounted is false. The panel then closes, hides every
    // control and clears row entry 5.
    EXPECT_FALSE(content.linesCounted);
    EXPECT_EQ(m_panel->m_nState, 0);
    EXPECT_FALSE(m_panel->IsWindowVisible());
    EXPECT_EQ(m_owner.m_row[5], 0);
    EXPECT_TRUE(VisibleIds().empty());
}

TEST_F(IntLevelPanelTest, KeysMoveAmongTheShownCheckBoxes)
{
    Fill(kTimerLines);
    m_panel->ShowPanel(1);
    struct Case {
        int from;
        UINT key;
        int to;
    };
    // Tab goes to the next shown box, and from the last shown box to level list 1. Arrows step
    // through the shown boxes and stop at either end. Control moves the focus to Generate (1005).
    const std::vector<Case> cases = {
        {1040, VK_TAB, 1042},     {1042, VK_TAB, 1044},  {1044, VK_TAB, 1221}, // box 4 hidden
        {1042, VK_LEFT, 1040},    {1044, VK_UP, 1042},   {1040, VK_LEFT, 1040},
        {1040, VK_RIGHT, 1042},   {1042, VK_DOWN, 1044}, {1044, VK_DOWN, 1044},
        {1044, VK_CONTROL, 1005},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(TestDriver::PressKey(*m_panel, test.from, test.key));
        EXPECT_EQ(TestDriver::FocusedControlId(), test.to) << test.from << " key " << test.key;
    }

    // Without level lists Tab wraps to check box 1.
    Fill({"ExtraSetting_Checkbox_1==One", "ExtraSetting_Checkbox_2==Two"});
    ASSERT_TRUE(TestDriver::PressKey(*m_panel, 1042, VK_TAB));
    EXPECT_EQ(TestDriver::FocusedControlId(), 1040);
    // From check box 16 too.
    Fill({"ExtraSetting_Combobox_1==L;0", "ExtraSetting_Checkbox_16==Last"});
    ASSERT_TRUE(TestDriver::PressKey(*m_panel, 1056, VK_TAB));
    EXPECT_EQ(TestDriver::FocusedControlId(), 1221);
}

TEST_F(IntLevelPanelTest, KeysAwayFromTheCheckBoxesGoToTheDialog)
{
    Fill(kTimerLines);
    m_panel->ShowPanel(1);
    struct Case {
        int focus;
        UINT key;
        BOOL eaten;
    };
    // A true result means the panel handled the key itself. Return and Escape are eaten
    // everywhere, and Control on a level list, while Tab and arrows on a list and Space on a box
    // are passed on.
    const std::vector<Case> cases = {
        {1040, VK_RETURN, TRUE}, {1040, VK_ESCAPE, TRUE},  {1221, VK_RETURN, TRUE},
        {1221, VK_ESCAPE, TRUE}, {1221, VK_CONTROL, TRUE}, {1221, VK_TAB, FALSE},
        {1221, VK_LEFT, FALSE},  {1221, VK_DOWN, FALSE},   {1040, VK_SPACE, FALSE},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(TestDriver::SetFocus(*m_panel, test.focus));
        MSG message;
        message.hwnd = m_panel->GetDlgItem(test.focus)->GetSafeHwnd();
        message.message = WM_KEYDOWN;
        message.wParam = test.key;
        EXPECT_EQ(m_panel->PreTranslateMessage(&message), test.eaten)
            << test.focus << " key " << test.key;
    }
    // Tab from a level list is the dialog's: on to the next tab stop.
    ASSERT_TRUE(TestDriver::PressKey(*m_panel, 1221, VK_TAB));
    EXPECT_EQ(TestDriver::FocusedControlId(), 1223);
    // Return on a check box is eaten, so the focus stays on it and the panel stays open.
    ASSERT_TRUE(TestDriver::PressKey(*m_panel, 1042, VK_RETURN));
    EXPECT_EQ(TestDriver::FocusedControlId(), 1042);
    EXPECT_TRUE(m_panel->IsWindowVisible());
}

TEST_F(IntLevelPanelTest, ScreenshotOfAFilledPanel)
{
    m_owner.m_row[1] = 1;
    m_owner.m_row[2] = 0;
    Fill(kTimerLines);
    m_panel->ShowPanel(1);
    // A checked box adds a check mark to the screenshot.
    m_panel->GetSourceCheck(2)->SetCheck(BST_CHECKED);

    const std::string folder = std::string(VARNETTO_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/int-level-panel.png";
    ASSERT_TRUE(TestDriver::SaveScreenshot(*m_panel, path));
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(path)));
    // The screenshot is of the panel window alone, at its own size.
    EXPECT_EQ(image.size(), QSize(PanelRect().Width(), PanelRect().Height()));
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    // More than three distinct colours means controls and text were drawn, not just a plain fill.
    EXPECT_GT(colours.size(), 3u);
}

} // namespace
