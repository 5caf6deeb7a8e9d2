/*
 * Tests how BuildParamList and FillBox turn a configuration block of a fixture file into a
 * peripheral page: the page window, the owner's parameter rows, the filled combo boxes and the
 * ordered closing steps. Each test runs the builder over a BuilderTable on a page whose overrides
 * write into g_log. It then checks that log, the controls read through TestDriver and the owner's
 * recorded state. The first fixture page is built from kBoxesTemplate, kBoxesPolicy and
 * kBoxesControls and is driven by kBoxesBuilder. A second, fixture-free test drives
 * kSharedBuilder, whose boxes draw stretches of one shared item list.
 */
#include "definitions/PageBuilder.h"

#include "definitions/SystemBuilders.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pages/system/InterruptPage.h"
#include "platform/ComboBox.h"
#include "platform/ListCtrl.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// Steps logged by CLoggingPage and the closing hooks, in call order; SetUp clears it, and so does
// each test before it checks a second build.
std::vector<std::string> g_log;

// Child dialog 930 with three framed groups: radios 1008 and 1009 in frame 1152, and combo boxes
// 1080 and 1086 in frames 1168 and 1183.
const DialogTemplate kBoxesTemplate = {
    930,
    "",
    306,
    150,
    DialogStyle::Child,
    0,
    {
        {1152, ControlKind::GroupBox, kGroupStart, "", 4, 2, 96, 34},
        {1008, ControlKind::RadioButton, kAutoCheck | kTabStop, "", 10, 13, 86, 9},
        {1009, ControlKind::RadioButton, kAutoCheck, "", 10, 24, 86, 9},
        {1168, ControlKind::GroupBox, kGroupStart, "", 104, 2, 96, 30},
        {1080, ControlKind::ComboBox, kTabStop, "", 110, 13, 84, 80},
        {1183, ControlKind::GroupBox, kGroupStart, "", 104, 36, 96, 30},
        {1086, ControlKind::ComboBox, kTabStop, "", 110, 47, 84, 80},
    }};

// The template id must match kBoxesTemplate's 930 so that the page creates its window from that
// template.
constexpr PagePolicy kBoxesPolicy = {
    .templateId = 930, .slotCount = 4, .listMode = ListMode::ShowAll};

// Binds the page's controls to the template: the radio group to frame 1152 and buttons 1008/1009,
// and lists 1 and 2 to the frames holding boxes 1080 and 1086.
const PageControl kBoxesControls[] = {
    {.kind = PageControlKind::RadioGroup,
     .number = 1,
     .frameId = 1152,
     .ids = {1008, 1009},
     .registerColumn = 3,
     .commentColumn = 5},
    {.kind = PageControlKind::List, .number = 1, .frameId = 1168, .ids = {1080}},
    {.kind = PageControlKind::List, .number = 2, .frameId = 1183, .ids = {1086}},
};

// A page that logs the window steps the builder runs on it.
class CLoggingPage : public CPeripheralPage {
public:
    // Each step override logs first and then forwards to CPeripheralPage, except RefreshPage,
    // which only logs, so the base page refresh never runs in these tests.
    CLoggingPage() : CPeripheralPage(kBoxesPolicy, kBoxesTemplate, kBoxesControls) {}

    void RefreshParameterList(const std::string& name) override
    {
        g_log.push_back("refresh");
        CPeripheralPage::RefreshParameterList(name);
    }
    void RefreshPage() override { g_log.push_back("refresh page"); }

protected:
    BOOL OnInitDialog() override
    {
        // Logged only when the dialog is actually created, so a rebuild on an existing window adds
        // no "window" entry.
        g_log.push_back("window");
        return CPeripheralPage::OnInitDialog();
    }
};

int ItemCount(CPeripheralPage& page, int id)
{
    // The cast assumes that id names a combo box on the page.
    return static_cast<CComboBox*>(page.GetDlgItem(id))->GetCount();
}

void LogHook(CPeripheralPage& page, const BuildRun& run, CBuilderOwner&)
{
    // Reports 0 texts when the run parsed no list 1, so the hook also works on runs without that
    // list.
    const auto list = run.lists.find(1);
    const std::size_t texts = list == run.lists.end() ? 0 : list->second.texts.size();
    // Comparing the box's count with the list's size shows whether the Items step has run yet: "0
    // of 4" before it, "3 of 4" after, because the mask leaves out the empty text.
    g_log.push_back("hook: 1080 holds " + std::to_string(ItemCount(page, 1080)) + " of " +
                    std::to_string(texts));
}

// The radio group takes texts 1 and 2; list 1 takes four items with its mask from piece 5; list 2
// takes two items held by position.
constexpr ControlWord kBoxesWords[] = {
    {.kind = PageControlKind::RadioGroup, .firstText = 1, .textCount = 2},
    {.kind = PageControlKind::List, .items = {.first = 1, .count = 4, .list = 1}, .maskPiece = 5},
    {.kind = PageControlKind::List,
     .first = 2,
     .last = 2,
     .items = {.first = 1, .count = 2, .list = 2, .hold = ItemHold::ByPosition}},
};
// Box 1080 is filled from list 1 through its mask; box 1086 is filled from list 2 in the default
// mode.
constexpr BoxFill kBoxesFills[] = {
    {.id = 1080, .list = 1, .mode = FillMode::Masked},
    {.id = 1086, .list = 2},
};

// Line capacity 100 and overrun code 1299 are what AnOverlongLineShowsTheBuildersMessage checks
// against. The closing steps run in this order, which TheClosingStepsRunInTheTablesOrder checks.
constexpr BuilderTable kBoxesBuilder = {
    .dialogValues = {"Boxes"},
    .lineCapacity = 100,
    .overrunCode = 1299,
    .prefixes = {"Radiobox", "Combobox"},
    .words = kBoxesWords,
    .boxes = kBoxesFills,
    .closing = {ClosingStep::Window, ClosingStep::Refresh, ClosingStep::Hook, ClosingStep::Items,
                ClosingStep::RefreshPage, ClosingStep::Show},
    .closingHook = LogHook,
};

class PageBuilderTest : public ::testing::Test {
protected:
    // A failed ASSERT here stops the test before its body. Tab 3 is made current and given m_page,
    // so the Show step records 3 in m_owner.m_shown.
    void SetUp() override
    {
        g_log.clear();
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        m_owner.m_curSel = 3;
        m_owner.m_pages[3] = &m_page;
    }

    // m_boxes is initialised from m_group, so m_group must stay declared before it.
    CFixtureGroup m_group{"SystemPages.ini"};
    CTestBuilderOwner m_owner;
    CLoggingPage m_page;
    const int m_boxes = m_group.ConfigurationIndex("BOXES");
};

TEST_F(PageBuilderTest, TheClosingStepsRunInTheTablesOrder)
{
    // The Show step records tab 3 and makes box 1080 visible; the Hook step runs before Items, so
    // the box is still empty.
    BuildParamList(kBoxesBuilder, m_page, m_boxes, m_owner);
    EXPECT_EQ(g_log, (Texts{"window", "refresh", "hook: 1080 holds 0 of 4", "refresh page"}));
    EXPECT_EQ(m_owner.m_shown, std::vector<int>{3});
    EXPECT_TRUE(TestDriver::ReadControl(m_page, 1080).visible);

    g_log.clear();
    // ClearPageData lets the same page be built again; the reordered table drops RefreshPage and
    // Show, so neither is logged.
    m_page.ClearPageData();
    BuilderTable reordered = kBoxesBuilder;
    reordered.closing = {ClosingStep::Window, ClosingStep::Items, ClosingStep::Hook,
                         ClosingStep::Refresh};
    BuildParamList(reordered, m_page, m_boxes, m_owner);
    // The window exists already; the boxes were filled before the hook ran.
    EXPECT_EQ(g_log, (Texts{"hook: 1080 holds 3 of 4", "refresh"}));
}

TEST_F(PageBuilderTest, ARebuildOnTheExistingWindowListsEachItemOnce)
{
    // Picks item 2 so the rebuild can show that the selection goes back to 0.
    BuildParamList(kBoxesBuilder, m_page, m_boxes, m_owner);
    // The user's picks of the first build do not survive either.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, 2));
    m_page.ClearPageData();
    BuildParamList(kBoxesBuilder, m_page, m_boxes, m_owner);
    // A doubled "a", "b", "c" here would mean the rebuild appended to the old items.
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1080).items, (Texts{"a", "b", "c"}));
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1080).selection, 0);
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1086).items, Texts{"z"});
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1086).selection, 0);
}

TEST_F(PageBuilderTest, ThePageWindowIsMadeOnceInTheTabAreaAndReportsToTheOwner)
{
    // The window is created as a child of the owner's control 1021, and the page points back to
    // the owner.
    BuildParamList(kBoxesBuilder, m_page, m_boxes, m_owner);
    const HWND window = m_page.GetSafeHwnd();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m_page.GetParent(), m_owner.GetDlgItem(1021));
    EXPECT_EQ(m_page.m_pParent, &m_owner);
    // The group box and radio texts, and the title "BOXES", come from the configuration block, not
    // from the empty template strings.
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1152).text, "Mode");
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1009).text, "B");
    EXPECT_EQ(m_page.m_strTitle, "BOXES");

    m_page.ClearPageData();
    BuildParamList(kBoxesBuilder, m_page, m_boxes, m_owner);
    // The second build reuses the existing HWND instead of making a new window.
    EXPECT_EQ(m_page.GetSafeHwnd(), window);
}

TEST_F(PageBuilderTest, TheParameterListStartsEmptyAndGetsTheInitialValues)
{
    // The row left in the owner's parameter list must be gone after the build.
    m_owner.GetParamList().InsertItem(0, "left over");
    BuilderTable quiet = kBoxesBuilder;
    // Only Window and Show run, so no refresh or item step changes the rows that the build wrote.
    quiet.closing = {ClosingStep::Window, ClosingStep::Show};
    BuildParamList(quiet, m_page, m_boxes, m_owner);
    // One row per parameter line: its value text and its comment text, which may be empty.
    EXPECT_EQ(m_owner.Rows(), (Rows{{"M=0", "//mode A"}, {"N=1", ""}}));
    EXPECT_EQ(m_owner.m_currentTexts, Texts{});
}

TEST_F(PageBuilderTest, AnOverlongLineShowsTheBuildersMessage)
{
    BuildParamList(kBoxesBuilder, m_page, m_boxes, m_owner);
    // The overrun is reported through the host's message list with the builder's own code, 1299.
    EXPECT_EQ(m_group.m_program.m_host.m_messages, Texts{"String Buffer over-run!!!,\n\n1299"});
    // The heading is cut to a length of 100 minus 19, that is 81 characters.
    EXPECT_EQ(m_page.m_strHeading.size(), 100u - 19);
}

TEST_F(PageBuilderTest, TheBoxesGetTheirItemsByTheirFillModes)
{
    BuildParamList(kBoxesBuilder, m_page, m_boxes, m_owner);
    // "a", "", "b", "c" under the mask 1011; then "z" and "" by position.
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1080).items, (Texts{"a", "b", "c"}));
    // After a fill that adds items, the first item is selected.
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1080).selection, 0);
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1086).items, Texts{"z"});
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1086).selection, 0);
}

TEST_F(PageBuilderTest, FillBoxFollowsItsMode)
{
    // Box 1086 is reused by every case, so each case resets it first.
    BuildParamList(kBoxesBuilder, m_page, m_boxes, m_owner);
    auto& box = *static_cast<CComboBox*>(m_page.GetDlgItem(1086));
    Texts many;
    // Twenty-two texts, t1 to t22, against the Refilled cap of twenty.
    for (int i = 1; i <= 22; ++i)
        many.push_back(std::string("t").append(std::to_string(i)));
    struct Case {
        const char* what;
        Texts texts;
        std::string mask;
        BoxFill fill;
        Texts items;
        int selection;
    };
    // first is zero-based: first 2 and count 2 over "a" to "e" give "c" and "d".
    const std::vector<Case> cases = {
        // An empty piece of a line is no item.
        {"all leaves the empty texts out",
         {"a", "", "b"},
         "",
         {.mode = FillMode::All},
         {"a", "b"},
         0},
        {"masked leaves out an empty text marked 1",
         {"", "a", "", "b"},
         "1111",
         {.mode = FillMode::Masked},
         {"a", "b"},
         0},
        {"masked takes the texts marked 1",
         {"a", "b", "c", "d"},
         "0110",
         {.mode = FillMode::Masked},
         {"b", "c"},
         0},
        {"a mask admitting none still selects",
         {"a", "b"},
         "00",
         {.mode = FillMode::Masked},
         {},
         0},
        {"refilled stops at the first empty text",
         {"a", "b", "", "c"},
         "",
         {.mode = FillMode::Refilled},
         {"a", "b"},
         0},
        {"refilled takes at most twenty",
         many,
         "",
         {.mode = FillMode::Refilled},
         Texts(many.begin(), many.begin() + 20),
         0},
        {"refilled empties the box for an empty list",
         {},
         "",
         {.mode = FillMode::Refilled},
         {},
         -1},
        {"a stretch of a shared list",
         {"a", "b", "c", "d", "e"},
         "",
         {.mode = FillMode::All, .first = 2, .count = 2},
         {"c", "d"},
         0},
        {"a stretch beyond the list adds nothing",
         {"a", "b"},
         "",
         {.mode = FillMode::All, .first = 4, .count = 4},
         {},
         0},
    };
    for (const Case& c : cases) {
        // The box holds an item already: only a refilled box loses it.
        box.ResetContent();
        box.AddString("old");
        const ItemList list{c.texts, c.mask, 0};
        // For non-Refilled modes the old item stays as item 0, so even a fill that adds nothing
        // selects 0; a Refilled box with an empty list ends with no items and selection -1.
        FillBox(box, &list, c.fill);
        Texts expected = c.items;
        // Only Refilled clears the box, so every other mode expects "old" in front of its new
        // items.
        if (c.fill.mode != FillMode::Refilled)
            expected.insert(expected.begin(), "old");
        EXPECT_EQ(TestDriver::ReadControl(m_page, 1086).items, expected) << c.what;
        EXPECT_EQ(box.GetCurSel(), c.selection) << c.what;
    }

    // An empty list leaves the box as it is, unless it is refilled.
    for (const FillMode mode : {FillMode::All, FillMode::Masked}) {
        box.ResetContent();
        box.AddString("kept");
        // A null list with the default WhenEmpty adds nothing and selects nothing, leaving
        // selection -1.
        FillBox(box, nullptr, {.mode = mode});
        EXPECT_EQ(TestDriver::ReadControl(m_page, 1086).items, Texts{"kept"});
        EXPECT_EQ(box.GetCurSel(), -1);
    }
}

TEST_F(PageBuilderTest, ABlockWhoseDialogLineNeverOpensGivesAnEmptyPageShownAll)
{
    // Uses the interrupt page and its own builder in place of m_page, still at tab 3.
    CInterruptPage page;
    m_owner.m_pages[3] = &page;
    m_owner.GetParamList().InsertItem(0, "left over");
    // INT1's dialog line never opens, so the block yields no title, no cells and no rows; the
    // stale "left over" row is still cleared.
    BuildInterruptParamList(page, m_group.ConfigurationIndex("INT1"), m_owner);
    ASSERT_NE(page.GetSafeHwnd(), nullptr);
    EXPECT_EQ(page.m_strTitle, "");
    EXPECT_EQ(page.m_dbTable.GetCellCount(), 0);
    // Ten parameter lines, each an empty string.
    EXPECT_EQ(page.m_paramLines, Texts(10));
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(TestDriver::ReadControl(page, 1080).items, Texts{});
    // Even the empty page is shown on tab 3, and control 1008 is visible.
    EXPECT_EQ(m_owner.m_shown, std::vector<int>{3});
    EXPECT_TRUE(TestDriver::ReadControl(page, 1008).visible);
}

TEST_F(PageBuilderTest, AConfigurationOutsideTheGroupBuildsAnEmptyPage)
{
    // Each index lies outside the group; each gets a fresh page, so no window carries over between
    // cases.
    for (const int c : {0, -1, 65, 1000}) {
        CLoggingPage page;
        m_owner.m_pages[3] = &page;
        BuildParamList(kBoxesBuilder, page, c, m_owner);
        // The window is still made, but no cells are filled.
        EXPECT_NE(page.GetSafeHwnd(), nullptr) << c;
        EXPECT_EQ(page.m_dbTable.GetCellCount(), 0) << c;
    }
}

// Whose clock pages a page holds: the owner's, those it had before the build, or none.
std::map<const void*, std::string> g_clockNames;

std::string ClockPagesOf(const CPeripheralPage& page)
{
    // at() throws for a pointer not registered in g_clockNames, so any unexpected clock page fails
    // the test.
    const auto name = [](const void* clock) { return clock ? g_clockNames.at(clock) : "none"; };
    return "clock " + name(page.m_pClockPage) + ", clock 2 " + name(page.m_pClock2Page);
}

void LogClockPages(CPeripheralPage& page, const BuildRun&, CBuilderOwner&)
{
    // Logs which clock pages the page holds at the moment the Hook step runs.
    g_log.push_back("hook: " + ClockPagesOf(page));
}

TEST_F(PageBuilderTest, TheClockPagesAreHandedOverAtTheirPlaceAmongTheClosingSteps)
{
    using enum ClosingStep;
    CClockPage clock;
    CClock2Page clock2;
    CClockPage earlierClock;
    CClock2Page earlierClock2;
    // Pointers to local pages; the map is read only while these objects live.
    g_clockNames = {{&clock, "owner's"},
                    {&clock2, "owner's"},
                    {&earlierClock, "earlier"},
                    {&earlierClock2, "earlier"}};
    struct Case {
        // Fixed at eight steps; entries a case does not list are value-initialised.
        std::array<ClosingStep, 8> closing;
        bool ownerHasClocks;
        std::string hookSaw;
        std::string after;
    };
    // Each ClockPage or Clock2Page step hands over only its own pointer, at its place in the
    // order. A pointer whose step is missing keeps the page's earlier value.
    const std::vector<Case> cases = {
        {{Window, ClockPage, Hook, Clock2Page},
         true,
         "clock owner's, clock 2 earlier",
         "clock owner's, clock 2 owner's"},
        {{Window, Clock2Page, Hook, ClockPage},
         true,
         "clock earlier, clock 2 owner's",
         "clock owner's, clock 2 owner's"},
        {{Window, Clock2Page, Hook},
         true,
         "clock earlier, clock 2 owner's",
         "clock earlier, clock 2 owner's"},
        {{Window, Hook}, true, "clock earlier, clock 2 earlier", "clock earlier, clock 2 earlier"},
        // The owner's pointers are handed over as they are, null ones too.
        {{Window, ClockPage, Clock2Page, Hook},
         false,
         "clock none, clock 2 none",
         "clock none, clock 2 none"},
    };
    for (const Case& c : cases) {
        g_log.clear();
        // A fresh page per case, preset with the earlier clock pages so that a handover shows as a
        // change.
        CLoggingPage page;
        page.SetClockPage(&earlierClock);
        page.SetClock2Page(&earlierClock2);
        // Without clocks the owner holds null pointers, and those are handed over too.
        m_owner.m_pClockPage = c.ownerHasClocks ? &clock : nullptr;
        m_owner.m_pClock2Page = c.ownerHasClocks ? &clock2 : nullptr;
        BuilderTable table = kBoxesBuilder;
        table.closing = c.closing;
        table.closingHook = LogClockPages;
        BuildParamList(table, page, m_boxes, m_owner);
        // Only "window" and the hook are logged, since these closing lists hold no refresh step.
        EXPECT_EQ(g_log, (Texts{"window", "hook: " + c.hookSaw})) << c.after;
        EXPECT_EQ(ClockPagesOf(page), c.after) << c.after;
    }
}

TEST_F(PageBuilderTest, AnEmptyListSelectsItem0WhereTheBoxSaysSo)
{
    BuildParamList(kBoxesBuilder, m_page, m_boxes, m_owner);
    // Box 1086 of the built page is reused by every case.
    auto& box = *static_cast<CComboBox*>(m_page.GetDlgItem(1086));
    const ItemList none;
    // Two texts, both empty, with a mask that admits neither.
    const ItemList emptyTexts{{"", ""}, "00", 0};
    struct Case {
        const char* what;
        const ItemList* list;
        BoxFill fill;
        int selection;
    };
    const std::vector<Case> cases = {
        {"all items", &none, {.mode = FillMode::All, .whenEmpty = WhenEmpty::SelectFirst}, 0},
        {"no list", nullptr, {.mode = FillMode::All, .whenEmpty = WhenEmpty::SelectFirst}, 0},
        {"masked items", &none, {.mode = FillMode::Masked, .whenEmpty = WhenEmpty::SelectFirst}, 0},
        {"left untouched", &none, {.mode = FillMode::All}, -1},
        // A list of texts none of which is added selects item 0 in either case.
        {"only empty texts", &emptyTexts, {.mode = FillMode::All}, 0},
        {"none admitted", &emptyTexts, {.mode = FillMode::Masked}, 0},
    };
    for (const Case& c : cases) {
        box.ResetContent();
        box.AddString("kept");
        // The box always keeps "kept"; only the selection differs. WhenEmpty::SelectFirst selects
        // item 0 for a missing or empty list, and the default leaves -1.
        FillBox(box, c.list, c.fill);
        EXPECT_EQ(TestDriver::ReadControl(m_page, 1086).items, Texts{"kept"}) << c.what;
        EXPECT_EQ(box.GetCurSel(), c.selection) << c.what;
    }
}

// Child dialog 931 with five combo boxes; 1222, 1286 and 1288 are editable.
const DialogTemplate kSharedTemplate = {
    931,
    "",
    306,
    150,
    DialogStyle::Child,
    0,
    {
        {1080, ControlKind::ComboBox, kTabStop, "", 4, 2, 84, 80},
        {1222, ControlKind::ComboBox, kTabStop | kEditable, "", 4, 20, 84, 80},
        {1286, ControlKind::ComboBox, kTabStop | kEditable, "", 4, 38, 84, 80},
        {1288, ControlKind::ComboBox, kTabStop | kEditable, "", 4, 56, 84, 80},
        {1321, ControlKind::ComboBox, kTabStop, "", 4, 74, 84, 80},
    }};
constexpr PagePolicy kSharedPolicy = {.templateId = 931, .slotCount = 4};

// A page whose list and value boxes share one item list, and one list whose items it keeps.
class CSharedPage : public CPeripheralPage {
public:
    // Passes no page controls, so only the builder's words and box fills shape this page.
    CSharedPage() : CPeripheralPage(kSharedPolicy, kSharedTemplate, {}) {}
};

// List 1's four items come first, then the presets of value box 1 and of the two preset
// pieces of value box 2, each counted apart.
constexpr ControlWord kSharedWords[] = {
    {.kind = PageControlKind::List, .items = {.first = 1, .count = 4}},
    {.kind = PageControlKind::ValueBox, .presets = {{{.piece = 2, .counter = 1}}}},
    {.kind = PageControlKind::ValueBox,
     .first = 2,
     .last = 2,
     .presets = {{{.piece = 1, .counter = 2}, {.piece = 2, .counter = 3}}}},
    {.kind = PageControlKind::List,
     .first = 5,
     .last = 5,
     .items = {.first = 1,
               .count = 4,
               .list = 5,
               .hold = ItemHold::ByPosition,
               .store = ItemStore::Page}},
};
// 1080 takes the first four shared items. Box 1222 starts at position 4 and takes counter 1's
// count; 1286 and 1288 take counters 2 and 3. In COUNTS they list "1", "2", "3", then "4", "5",
// then "6", each stretch following the one before. 1321 is refilled from list 5, which the page
// stores.
constexpr BoxFill kSharedBoxes[] = {
    {.id = 1080, .count = 4},
    {.id = 1222, .first = 4, .countOf = 1},
    {.id = 1286, .countOf = 2},
    {.id = 1288, .countOf = 3},
    {.id = 1321, .list = 5, .mode = FillMode::Refilled, .store = ItemStore::Page},
};
// Only Window and Items close the build, so no hook runs and nothing is shown.
constexpr BuilderTable kSharedBuilder = {
    .dialogValues = {"Shared", "Kept"},
    .prefixes = {"Combobox", "ComboEditbox"},
    .words = kSharedWords,
    .boxes = kSharedBoxes,
    .closing = {ClosingStep::Window, ClosingStep::Items},
};

TEST(SharedItemListTest, BoxesTakeTheirStretchesByTheCountsAndTheKeptItems)
{
    CFixtureGroup group("EnginePages.ini");
    CTestBuilderOwner owner;
    // The owner is created but gets no current tab or page slot here.
    ASSERT_TRUE(owner.Create());
    struct Box {
        int id;
        Texts items;
        int selection;
    };
    struct Case {
        std::string configuration;
        std::vector<Box> boxes;
        std::map<int, Texts> kept;
    };
    const std::vector<Case> cases = {
        {"COUNTS",
         {{1080, {"m1", "m2", "m3", "m4"}, 0},
          {1222, {"1", "2", "3"}, 0},
          {1286, {"4", "5"}, 0},
          {1288, {"6"}, 0},
          {1321, {}, -1}},
         {}},
        // Missing item pieces still take their places in the shared list, though the box
        // shows no empty entry; a count of none adds nothing.
        {"COUNTS_SHORT",
         {{1080, {"m1", "m2"}, 0},
          {1222, {}, -1},
          {1286, {"4", "5"}, 0},
          {1288, {"6"}, 0},
          {1321, {}, -1}},
         {}},
        // The page keeps its items; its box is refilled from them up to the first empty one.
        {"KEPT",
         {{1080, {}, -1}, {1222, {}, -1}, {1321, {"s1", "s2"}, 0}},
         {{5, {"s1", "s2", "", "s4"}}}},
    };
    for (const Case& c : cases) {
        // A fresh page per configuration, so items and kept lists never carry over.
        CSharedPage page;
        BuildParamList(kSharedBuilder, page, group.ConfigurationIndex(c.configuration), owner);
        for (const Box& box : c.boxes) {
            const ControlState state = TestDriver::ReadControl(page, box.id);
            EXPECT_EQ(state.items, box.items) << c.configuration << " " << box.id;
            EXPECT_EQ(state.selection, box.selection) << c.configuration << " " << box.id;
        }
        // Only list 5 is stored on the page, so only KEPT expects an entry, keyed 5, holding all
        // four texts including the empty one.
        EXPECT_EQ(page.m_strComboItems, c.kept) << c.configuration;
    }
}

} // namespace
