#include "pages/frame/PeripheralPage.h"

#include "pages/frame/PageDeclaration.h"

#include "driver/TestDriver.h"
#include "driver/TestUiHost.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/ListCtrl.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/controls/PanelPageOwner.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// The owner of the pages: the parameter list, the Generate button and the tab control
// the page lives in.
const DialogTemplate kOwnerTemplate = {
    900,
    "Owner",
    420,
    260,
    DialogStyle::Caption,
    0,
    {
        {1021, ControlKind::TabControl, 0, "", 4, 4, 410, 150},
        {1054, ControlKind::ListView, kTabStop, "", 4, 160, 340, 90},
        {1005, ControlKind::PushButton, kTabStop, "&Generate", 350, 160, 60, 14},
    }};

// Owner dialog built from kOwnerTemplate that answers every owner call from its own fields. Tests
// steer the page through m_panelReady, m_row and m_pPanel, and read m_currentTexts, m_keysSeen and
// m_backs to see what the page did.
class CTestOwner : public CDialog, public CPanelPageOwner {
public:
    CTestOwner() : CDialog(kOwnerTemplate) {}

    // Gives the page list view 1054. GetDlgItem and the cast only work once the dialog exists,
    // which SetUp asserts.
    CListCtrl& GetParamList() override { return *static_cast<CListCtrl*>(GetDlgItem(1054)); }
    // Each highlight request is appended, so tests compare the whole ordered sequence. Build
    // clears it after its first refresh, so only a test's own actions remain.
    void SetCurrentText(const std::string& text) override { m_currentTexts.push_back(text); }
    CIntLevelPanel* GetIntLevelPanel() override { return m_pPanel.get(); }
    // Returns a view of m_row only after OpenPanel has set m_usesPanel, and an empty span before
    // that, so a page without the panel sees no panel row. Because the span views m_row, values a
    // test writes later are seen at each refresh.
    std::span<const int> GetPanelRow(const CPeripheralPage&) override
    {
        return m_usesPanel ? std::span<const int>(m_row) : std::span<const int>();
    }
    void OnBack() override { ++m_backs; }
    // Ctrl on the page sends the focus here, to button 1005, when the panel does not take it
    // first.
    CWnd* GetCtrlTarget() override { return GetDlgItem(1005); }
    // Gate for the page's FollowPanel: while this is false, the page leaves the panel open or
    // closed as it is.
    bool IsPanelForPage() const override { return m_panelReady; }

    // Records each WM_KEYDOWN that reaches the owner. Returning FALSE lets the message be
    // dispatched as usual. The key test expects Enter, Escape and Ctrl never to arrive here, and
    // F1 to arrive.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
            m_keysSeen.push_back(static_cast<UINT>(pMsg->wParam));
        return FALSE;
    }

    CWnd* GetPanelOwnerWnd() override { return this; }
    ExtraSettingsRow* GetExtraSettingsRow() override { return &m_row; }
    // m_pPage is set only by OpenPanel, so this must not be reached before OpenPanel has run.
    void RefreshCurrentPage() override { m_pPage->RefreshParameterList(""); }
    WINDOWPLACEMENT& GetCheckPlacement() override { return m_checkPlacement; }
    CWnd* GetGenerateButton() override { return GetDlgItem(1005); }

    // Creates the panel and slides it open, with four items in each level list.
    CIntLevelPanel& OpenPanel(CPeripheralPage& page)
    {
        // The page and the row flag are set before the panel is created, so RefreshCurrentPage and
        // GetPanelRow work for anything that runs from here on.
        m_pPage = &page;
        m_usesPanel = true;
        // Assigning a new panel destroys the previous one. The panel is given this owner by
        // reference.
        m_pPanel = std::make_unique<CIntLevelPanel>(*this);
        EXPECT_TRUE(m_pPanel->Create());
        // Level lists are numbered 1 to 4, not from 0. Each gets "Level 0" to "Level 3", so index
        // 3 in a test picks the fourth item.
        for (int n = 1; n <= 4; ++n)
            for (const char* item : {"Level 0", "Level 1", "Level 2", "Level 3"})
                m_pPanel->GetLevelCombo(n)->AddString(item);
        // ShowPanel(1) opens the panel. Other tests pass 0 to close it and -1 to read its current
        // state.
        m_pPanel->ShowPanel(1);
        // Handles pending window messages, so the panel is fully shown before the caller inspects
        // or clicks it.
        TestDriver::ProcessEvents();
        return *m_pPanel;
    }

    // Column 0 of every row of the parameter list.
    std::vector<std::string> Rows() { return TestDriver::ReadControl(*this, 1054).items; }

    std::vector<std::string> m_currentTexts;
    std::vector<UINT> m_keysSeen;
    int m_backs = 0;
    std::unique_ptr<CIntLevelPanel> m_pPanel;
    bool m_usesPanel = false;
    bool m_panelReady = false;
    CPeripheralPage* m_pPage = nullptr;
    // Value-initialised, so every entry is zero until a test writes one. GetPanelRow and
    // GetExtraSettingsRow both expose this same object.
    ExtraSettingsRow m_row{};
    WINDOWPLACEMENT m_checkPlacement;

protected:
    // Adds the two columns the page fills: the statement in column 0 and its comment in column 1.
    // ReadControl returns these as row pairs.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        GetParamList().InsertColumn(0, "Parameter");
        GetParamList().InsertColumn(1, "Comment");
        return TRUE;
    }
};

// Template 902 with no controls at all. It builds a page that does not use the window template
// named by the policy.
const DialogTemplate kBarePageTemplate = {902, "", 100, 40, DialogStyle::Child, 0, {}};

// Baseline policy that tests copy, changing one field at a time. numberedTag with tag "Test" makes
// page n write "Testn:" lines. slotCount 6 gives every slot vector six entries, as the
// ClearPageData test expects.
constexpr PagePolicy kTestPolicy = {
    .templateId = 901,
    .width = 400,
    .height = 140,
    .tag = "Test",
    .numberedTag = true,
    .rows = 20,
    .columns = 20,
    .slotCount = 6,
    .tooltipCount = 6,
    .ruleTexts = 5,
};

// Page under test. The using declarations lift protected members of CPeripheralPage into public
// view. Each private handler logs its control's name in m_log, then runs the base handler with
// that control's number.
class CTestPage : public CPeripheralPage {
public:
    explicit CTestPage(const PagePolicy& policy);
    CTestPage(const PagePolicy& policy, const DialogTemplate& dialogTemplate);

    using CPeripheralPage::ApplyEnableMask;
    using CPeripheralPage::ApplyShowHideMask;
    using CPeripheralPage::EmptySlots;
    using CPeripheralPage::EvaluateExtraCommentItem;
    using CPeripheralPage::FollowPanel;
    using CPeripheralPage::IsOptionSelected;
    using CPeripheralPage::m_maskDepth;
    using CPeripheralPage::StoreSecondStatement;
    using CPeripheralPage::StoreStatement;

    // Calls the list's base handler directly, with no log entry, so a test can run it while the
    // list has no selection.
    void RunHandlerOfList() { ComboboxSelChange(1); }

    // Handler names in call order, including handlers re-run by masks and restores. Tests clear it
    // before the actions they check.
    std::vector<std::string> m_log;

private:
    void OnRadiobox1Clicked()
    {
        Log("Radiobox_1", [this] { RadioboxClicked(1); });
    }
    void OnRadiobox2Clicked()
    {
        Log("Radiobox_2", [this] { RadioboxClicked(2); });
    }
    void OnCombobox1SelChange()
    {
        Log("Combobox_1", [this] { ComboboxSelChange(1); });
    }
    void OnCheckbox1Clicked()
    {
        Log("Checkbox_1", [this] { CheckboxClicked(1); });
    }
    // Only logs: the value box's edit handler runs no base handler.
    void OnComboEditbox1EditChange() { m_log.push_back("ComboEditbox_1"); }

    // The name is pushed before run(), so handlers re-run from inside a handler appear after it.
    // Restoring shows this: Radiobox_1 is followed by Radiobox_2 and Combobox_1.
    template <typename Run> void Log(const char* handler, Run run)
    {
        m_log.push_back(handler);
        run();
    }

    static const PageControl kControls[];
};

// A page of two radio groups (two and three options), a list, a check box and a value
// box. Group 2 and the list depend on the enable and the show mask.
const PageControl CTestPage::kControls[] = {
    {.kind = PageControlKind::RadioGroup,
     .number = 1,
     .frameId = 1152,
     .frame = {4, 4, 100, 40},
     .ids = {1008, 1009},
     .rects = Stacked({10, 14, 80, 10}, 12),
     .registerColumn = 3,
     .commentColumn = 5,
     .enableColumn = 7,
     .maskColumn = 8,
     .tooltip = 0,
     .activeEntry = 0,
     .saved = Saved::ByState,
     .handler = PageHandlerOf(&CTestPage::OnRadiobox1Clicked)},
    {.kind = PageControlKind::RadioGroup,
     .number = 2,
     .frameId = 1153,
     .frame = {110, 4, 100, 52},
     .ids = {1062, 1064, 1075},
     .rects = Stacked({116, 14, 80, 10}, 12),
     .registerColumn = 4,
     .commentColumn = 7,
     .enableColumn = 10,
     .showColumn = 11,
     .tooltip = 1,
     .activeEntry = 1,
     .maskAt = {0, 0, -1, -1},
     .saved = Saved::ByState,
     .handler = PageHandlerOf(&CTestPage::OnRadiobox2Clicked)},
    {.kind = PageControlKind::List,
     .number = 1,
     .frameId = 1168,
     .frame = {216, 4, 100, 30},
     .ids = {1080},
     .rects = {PageRect{222, 14, 80, 60}},
     .registerColumn = 5,
     .commentColumn = 10,
     .enableColumn = 16,
     .tooltip = 2,
     .activeEntry = 2,
     .maskAt = {3, 3, -1, -1},
     .saved = Saved::ByState,
     .handler = PageHandlerOf(&CTestPage::OnCombobox1SelChange)},
    {.kind = PageControlKind::CheckBox,
     .number = 1,
     .ids = {1013},
     .rects = {PageRect{4, 60, 80, 10}},
     .registerColumn = 1,
     .commentColumn = 3,
     .tooltip = 3,
     .activeEntry = 3,
     .saved = Saved::ByState,
     .handler = PageHandlerOf(&CTestPage::OnCheckbox1Clicked)},
    {.kind = PageControlKind::ValueBox,
     .number = 1,
     .frameId = 1285,
     .frame = {110, 60, 100, 30},
     .ids = {1222},
     .rects = {PageRect{116, 70, 60, 60}},
     .extraIds = {1121},
     .extraRects = {PageRect{180, 72, 20, 8}},
     .tooltip = 4,
     .saved = Saved::ByText,
     .handler = PageHandlerOf(&CTestPage::OnComboEditbox1EditChange)},
};

// Uses the window template named by the policy's templateId.
CTestPage::CTestPage(const PagePolicy& policy) : CPeripheralPage(policy, kControls) {}

// Uses the given template instead, with the same control table. The focus test passes
// kBarePageTemplate.
CTestPage::CTestPage(const PagePolicy& policy, const DialogTemplate& dialogTemplate)
    : CPeripheralPage(policy, dialogTemplate, kControls)
{
}

// What a builder would take from the definition lines: the control rows (row = line
// number, cells = ";" pieces), the captions, the default pairs and the initial values.
const std::vector<std::string> kDefinition = {
    "Mode;Off;On;P1=0;P1=1;// P1 off;// P1 on;11;111;0011",
    "Speed;Low;Mid;High;P10=H'00;P10=H'01;P10=H'02;// low;// mid;// high;111;SSS",
    "Count Mode;Slow;Mid;Fast;;;CKS=0;CKS=1;CKS=2;;;// slow;// mid;// fast;;;1",
    "Enable;IE=0;IE=1;// no interrupt;// interrupt",
};

// Splits each definition line at ';' into cells of table row line+1, with column 0 holding the
// caption. For the first line, "Mode" lands in column 0, "P1=0" in 3, "// P1 off" in 5, "11" in 7
// and "0011" in 8. These are the register, comment, enable and mask columns that kControls gives
// radio group 1.
void FillDefinition(CPeripheralPage& page)
{
    for (std::size_t line = 0; line < kDefinition.size(); ++line) {
        const std::string& value = kDefinition[line];
        std::size_t start = 0;
        // Looping while start <= size yields one more cell after the last ';'. So "a;" gives "a"
        // and "", and an empty line gives a single empty cell.
        for (int column = 0; start <= value.size(); ++column) {
            // find returns npos after the last ';', and min clamps it to the size, so the last
            // piece runs to the end. Trace "a;b": the pieces are "a" (0 to 1) and "b" (2 to 3),
            // then start becomes 4 and the loop stops.
            const std::size_t end = std::min(value.find(';', start), value.size());
            page.m_dbTable.Set(static_cast<int>(line) + 1, column,
                               value.substr(start, end - start));
            start = end + 1;
        }
    }
    // Caption and text arrays are indexed by control number, which starts at 1, matching the
    // .number fields of kControls.
    page.m_strRadioboxCaption[1] = "Mode";
    page.m_strRadioText[1] = {"Off", "On"};
    page.m_strRadioboxCaption[2] = "Speed";
    page.m_strRadioText[2] = {"Low", "Mid", "High"};
    page.m_strComboboxCaption[1] = "Count Mode";
    page.m_strCheckboxText[1] = "Enable";
    page.m_strComboEditboxCaption[1] = "Period";
    // Text of the value box's extra label 1121. The init test reads "ms" back from it.
    page.m_strComboEditboxText[1] = {"ms"};
    page.m_strTitle = "Test Timer";
    // Default pairs keep this order: "Count Mode" comes before "Mode". So a page that matches
    // captions by containment maps Mode to CKS, as the filtered-list test shows.
    page.AddParameterLine("Count Mode", "CKS=0");
    page.AddParameterLine("Mode", "P1=0");
    page.AddParameterLine("Speed", "P10=H'00");
    page.AddParameterLine("Enable", "IE=0");
    // Starting statements in control order: slot 0 is group 1, slot 1 group 2, slot 2 the list,
    // slot 3 the check box. Slots 4 and 5 stay empty.
    page.m_paramLines[0] = "P1=0";
    page.m_paramComments[0] = "// P1 off";
    page.m_paramLines[1] = "P10=H'00";
    page.m_paramComments[1] = "// low";
    page.m_paramLines[2] = "CKS=0";
    page.m_paramComments[2] = "// slow";
    page.m_paramLines[3] = "IE=0";
    page.m_paramComments[3] = "// no interrupt";
    // Indexed by each control's tooltip field: 0 to 4 for the five controls, with the sixth left
    // empty.
    page.m_tooltipTexts = {"Mode tip", "Speed tip", "Count tip", "Enable tip", "Period tip", ""};
}

class PeripheralPageTest : public ::testing::Test {
protected:
    // Creates and shows the owner first. Every page is created inside its tab control, and the
    // visibility and focus checks need a shown owner.
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
    }

    // Builds the page as its builder does: definition, window, list items.
    template <class Page = CTestPage> Page& Build(const PagePolicy& policy = kTestPolicy)
    {
        // The previous page is released before the new one is made. A reference returned by an
        // earlier Build must not be used after the next Build.
        m_page.reset();
        // The copy lives in the fixture, so the policy passed by reference to the page stays valid
        // as long as the page.
        m_policy = std::make_unique<PagePolicy>(policy);
        m_page = std::make_unique<Page>(*m_policy);
        // Set before Create so the page can reach the owner while it initialises.
        m_page->m_pParent = &m_owner;
        FillDefinition(*m_page);
        EXPECT_TRUE(m_page->Create(m_owner.GetDlgItem(1021)));
        // Items can be added only after Create, once combo 1080 exists. Selecting index 0 makes
        // "Slow" the starting item, which matches CKS=0 in slot 2.
        auto* list = static_cast<CComboBox*>(m_page->GetDlgItem(1080));
        for (const char* item : {"Slow", "Mid", "Fast"})
            list->AddString(item);
        list->SetCurSel(0);
        m_page->ShowWindow(SW_SHOW);
        // The first refresh fills the owner's parameter list. Its highlight is then cleared so
        // tests see only their own calls.
        m_page->RefreshParameterList("");
        m_owner.m_currentTexts.clear();
        // m_page is typed CTestPage, so Page must derive from it for this cast to hold.
        return static_cast<Page&>(*m_page);
    }

    TestUiHost m_host;
    CTestOwner m_owner;
    std::unique_ptr<PagePolicy> m_policy;
    std::unique_ptr<CTestPage> m_page;
};

// Each case stores a statement in four slots under one slot rule and one name match. It checks the
// slot used, that no other slot changed, and that only that slot got the comment. For example,
// FirstFit with Equal puts P1=1 in slot 0 of {"", "P1=0", "", ""}, the first slot that is empty or
// holds P1. Prefix lets P1 share slot 0 with P10.
TEST_F(PeripheralPageTest, TheSlotRuleFindsTheRegistersSlotOrAFreeOne)
{
    struct Case {
        const char* what;
        SlotRule rule;
        SlotName name;
        std::vector<std::string> before;
        std::string statement;
        int slot;
    };
    const std::vector<Case> cases = {
        {"first-fit takes an empty slot before the register's",
         SlotRule::FirstFit,
         SlotName::Equal,
         {"", "P1=0", "", ""},
         "P1=1",
         0},
        {"first-fit takes the register's slot",
         SlotRule::FirstFit,
         SlotName::Equal,
         {"P1=0", "", "", ""},
         "p1=1",
         0},
        {"P1 does not take the slot of P10",
         SlotRule::FirstFit,
         SlotName::Equal,
         {"P10=H'00", "", "", ""},
         "P1=1",
         1},
        {"a register family shares its slot",
         SlotRule::FirstFit,
         SlotName::Prefix,
         {"P10=H'00", "", "", ""},
         "P1=1",
         0},
        {"exact takes the register's slot wherever it stands",
         SlotRule::ExactThenLastEmpty,
         SlotName::Equal,
         {"", "", "P1=0", ""},
         "P1=1",
         2},
        {"exact otherwise takes the last empty slot",
         SlotRule::ExactThenLastEmpty,
         SlotName::Equal,
         {"", "P10=1", "", "A=1"},
         "P1=1",
         2},
        {"exact-then-first takes the register's slot though an earlier one is empty",
         SlotRule::ExactThenFirstEmpty,
         SlotName::Equal,
         {"", "A=1", "P1=0", ""},
         "P1=1",
         2},
        {"exact-then-first otherwise takes the first empty slot",
         SlotRule::ExactThenFirstEmpty,
         SlotName::Equal,
         {"A=1", "", "P10=1", ""},
         "P1=1",
         1},
        {"a full set of slots drops it under exact-then-first too",
         SlotRule::ExactThenFirstEmpty,
         SlotName::Equal,
         {"A=1", "B=1", "C=1", "D=1"},
         "E=1",
         -1},
        {"a full set of slots drops the statement",
         SlotRule::FirstFit,
         SlotName::Equal,
         {"A=1", "B=1", "C=1", "D=1"},
         "E=1",
         -1},
        {"a full set of slots drops it under the exact rule too",
         SlotRule::ExactThenLastEmpty,
         SlotName::Equal,
         {"A=1", "B=1", "C=1", "D=1"},
         "E=1",
         -1},
        {"and never overwrites another register's line, whatever the names compare",
         SlotRule::FirstFit,
         SlotName::Prefix,
         {"A=1", "B=1", "C=1", "D=1"},
         "E=1",
         -1},
        {"an empty statement is not stored",
         SlotRule::FirstFit,
         SlotName::Equal,
         {"", "", "", ""},
         "",
         -1},
    };
    // A fresh page for each case, so no slot state carries over.
    for (const Case& c : cases) {
        PagePolicy policy = kTestPolicy;
        policy.slotCount = 4;
        policy.slotRule = c.rule;
        policy.slotName = c.name;
        CTestPage page(policy);
        page.m_paramLines = c.before;
        std::vector<std::string> expected = c.before;
        // The page's comments start empty here, so afterwards only the chosen slot may hold "//
        // new".
        std::vector<std::string> comments(4);
        if (c.slot >= 0) {
            expected[c.slot] = c.statement;
            comments[c.slot] = "// new";
        }
        // StoreStatement returns the slot it used, or -1 when the statement was dropped.
        EXPECT_EQ(page.StoreStatement(c.statement, "// new"), c.slot) << c.what;
        EXPECT_EQ(page.m_paramLines, expected) << c.what;
        EXPECT_EQ(page.m_paramComments, comments) << c.what;
    }
}

// EmptySlots clears matching statements and leaves every comment. With Prefix, "fsc" empties
// FSC0=1, fsc1=0 and fscx, with case ignored. With Equal, "fsc" matches no line, since fsc1 and
// fscx name other registers.
TEST_F(PeripheralPageTest, SlotsAreEmptiedByPrefixOrByName)
{
    struct Case {
        const char* what;
        std::string text;
        SlotName match;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {"a prefix empties every line that begins with it, case ignored",
         "fsc",
         SlotName::Prefix,
         {"", "g1po0=5", "", "ivl1=0", ""}},
        {"a name empties only the lines of that register",
         "g1po0",
         SlotName::Equal,
         {"FSC0=1", "", "fsc1=0", "ivl1=0", "fscx"}},
        {"a name does not take a longer register that begins with it",
         "fsc",
         SlotName::Equal,
         {"FSC0=1", "g1po0=5", "fsc1=0", "ivl1=0", "fscx"}},
    };
    for (const Case& c : cases) {
        PagePolicy policy = kTestPolicy;
        policy.slotCount = 5;
        CTestPage page(policy);
        page.m_paramLines = {"FSC0=1", "g1po0=5", "fsc1=0", "ivl1=0", "fscx"};
        page.m_paramComments = {"a", "b", "c", "d", "e"};
        page.EmptySlots(c.text, c.match);
        EXPECT_EQ(page.m_paramLines, c.after) << c.what;
        EXPECT_EQ(page.m_paramComments, (std::vector<std::string>{"a", "b", "c", "d", "e"}))
            << c.what;
    }
}

// A list item's second text goes first to the slot already holding its register, then to the slot
// after the first text's, then to the first empty slot. With firstSlot 3 of four slots there is no
// next slot, so the first empty one, slot 0, is used.
TEST_F(PeripheralPageTest, AListItemsSecondTextFindsItsOwnSlotTheNextOrAFreeOne)
{
    struct Case {
        const char* what;
        std::vector<std::string> before;
        int firstSlot;
        int slot;
    };
    const std::vector<Case> cases = {
        {"the slot that holds the second register", {"TPR=1", "", "PRE=0", ""}, 0, 2},
        {"else the slot after the first text's", {"TPR=1", "", "A=1", ""}, 0, 1},
        {"else the first empty slot", {"A=1", "TPR=1", "B=1", ""}, 1, 3},
        {"the next slot taken by another register is not overwritten",
         {"", "TPR=1", "A=1", "B=1"},
         1,
         0},
        {"without a first slot the first empty one", {"A=1", "", "", ""}, -1, 1},
        {"the last slot's next is no slot", {"", "A=1", "B=1", "TPR=1"}, 3, 0},
        {"with every slot another register's it is dropped", {"A=1", "B=1", "C=1", "D=1"}, 0, -1},
    };
    for (const Case& c : cases) {
        PagePolicy policy = kTestPolicy;
        policy.slotCount = 4;
        CTestPage page(policy);
        page.m_paramLines = c.before;
        std::vector<std::string> expected = c.before;
        if (c.slot >= 0)
            expected[c.slot] = "PRE=1";
        EXPECT_EQ(page.StoreSecondStatement("PRE=1", "// on", c.firstSlot), c.slot) << c.what;
        EXPECT_EQ(page.m_paramLines, expected) << c.what;
    }
    CTestPage page(kTestPolicy);
    // An empty second text is never stored.
    EXPECT_EQ(page.StoreSecondStatement("", "// none", 0), -1);
}

// Passing the list's second texts makes a slot holding any of them count as the item's own slot,
// so "subdiv=1" replaces "div=8" in slot 1. An item's own register still wins: "mclk=4" goes to
// the mclk slot, though div's slot comes first.
TEST_F(PeripheralPageTest, AListItemsSecondTextReplacesAnyItemsSecondTextOfTheList)
{
    // The list's items write "div", "subdiv" and "mclk" as their second texts.
    const std::vector<std::string> list = {"div=1", "subdiv=1", "", "mclk=2"};
    struct Case {
        const char* what;
        std::vector<std::string> before;
        const char* text;
        int firstSlot;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {"subdiv chosen after div replaces it",
         {"TCK=0", "div=8", "", ""},
         "subdiv=1",
         0,
         {"TCK=0", "subdiv=1", "", ""}},
        {"div after subdiv, away from the first text",
         {"subdiv=1", "A=1", "TCK=0", ""},
         "div=8",
         2,
         {"div=8", "A=1", "TCK=0", ""}},
        {"its own register first, though an earlier item's text is in the table",
         {"div=8", "mclk=2", "", ""},
         "mclk=4",
         -1,
         {"div=8", "mclk=4", "", ""}},
        {"no item's text yet: the slot after the first text",
         {"TCK=0", "", "A=1", ""},
         "div=8",
         0,
         {"TCK=0", "div=8", "A=1", ""}},
        {"a full slot set drops the second text",
         {"TCK=0", "A=1", "B=1", "C=1"},
         "subdiv=1",
         0,
         {"TCK=0", "A=1", "B=1", "C=1"}},
        {"an item without a second text leaves the list's earlier one",
         {"TCK=0", "div=8", "", ""},
         "",
         0,
         {"TCK=0", "div=8", "", ""}},
    };
    for (const Case& c : cases) {
        PagePolicy policy = kTestPolicy;
        policy.slotCount = 4;
        CTestPage page(policy);
        page.m_paramLines = c.before;
        const int slot = page.StoreSecondStatement(c.text, "// source", c.firstSlot, list);
        EXPECT_EQ(page.m_paramLines, c.after) << c.what;
        // Only an unchanged slot set fixes the expected return value, which must then be -1.
        EXPECT_EQ(slot, c.after == c.before ? -1 : slot) << c.what;
    }
}

// AddParameterLine keeps "caption=name". The name is the text before '=', or the whole text when
// there is none, cut to the policy's name length; with the default length the test expects 19
// characters. The fifth call is dropped because only four slots exist.
TEST_F(PeripheralPageTest, AddParameterLineKeepsTheRegisterNameInTheFirstFreePair)
{
    PagePolicy policy = kTestPolicy;
    policy.slotCount = 4;
    CTestPage page(policy);
    page.AddParameterLine("Mode", "TMR.TCR.BIT.CKS=1");
    page.AddParameterLine("Long", "ABCDEFGHIJKLMNOPQRSTUVWXYZ=1");
    page.AddParameterLine("Bare", "PDR1");
    page.AddParameterLine("Empty", "=5");
    page.AddParameterLine("Dropped", "X=1");
    EXPECT_EQ(page.m_defaultParams,
              (std::vector<std::string>{"Mode=TMR.TCR.BIT.CKS", "Long=ABCDEFGHIJKLMNOPQRS",
                                        "Bare=PDR1", "Empty="}));

    // A name part length of 39 keeps all 26 letters.
    policy.namePartLength = 39;
    CTestPage widePage(policy);
    widePage.AddParameterLine("Long", "ABCDEFGHIJKLMNOPQRSTUVWXYZ=1");
    EXPECT_EQ(widePage.m_defaultParams[0], "Long=ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

// Each click or pick stores the chosen option's statement and comment in its control's slot and
// highlights it.
TEST_F(PeripheralPageTest, ClicksStoreTheOptionsStatementAndHighlightIt)
{
    CTestPage& page = Build();
    // 1009 is group 1's second radio, so column 4 "P1=1" and column 6 "// P1 on" are stored.
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    EXPECT_EQ(page.m_paramLines[0], "P1=1");
    EXPECT_EQ(page.m_paramComments[0], "// P1 on");
    ASSERT_TRUE(TestDriver::Click(page, 1075));
    EXPECT_EQ(page.m_paramLines[1], "P10=H'02");
    ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Fast"));
    EXPECT_EQ(page.m_paramLines[2], "CKS=2");
    EXPECT_EQ(page.m_paramComments[2], "// fast");
    ASSERT_TRUE(TestDriver::Click(page, 1013));
    EXPECT_EQ(page.m_paramLines[3], "IE=1");
    EXPECT_EQ(page.m_paramComments[3], "// interrupt");

    // Option 2 of group 1 applied its mask "0011" first (group 2 reset and re-run).
    EXPECT_EQ(m_owner.m_currentTexts,
              (std::vector<std::string>{"P10=H'00", "CKS=0", "P1=1", "P10=H'02", "CKS=2", "IE=1"}));
    EXPECT_EQ(m_owner.Rows(), (std::vector<std::string>{"P1=1", "P10=H'02", "CKS=2", "IE=1"}));
}

// An item without register text stores nothing, yet the list is refreshed with nothing
// highlighted rather than left on the last changed register.
TEST_F(PeripheralPageTest, AListItemWithoutRegisterTextRefreshesWithoutHighlight)
{
    CTestPage& page = Build();
    // Columns 6 to 8 hold the list's statements for Slow, Mid and Fast. Emptying column 8 leaves
    // Fast without one, so slot 2 keeps Mid's CKS=1 and the highlight sent is "".
    page.m_dbTable.Set(3, 8, ""); // "Fast" has no register text
    ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Mid"));
    ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Fast"));
    EXPECT_EQ(page.m_paramLines[2], "CKS=1");
    EXPECT_EQ(m_owner.m_currentTexts, (std::vector<std::string>{"CKS=1", ""}));
}

// With no selection, the list handler leaves slot 2 as it was, and IsOptionSelected finds none of
// the list's items selected.
TEST_F(PeripheralPageTest, AListWithoutSelectionChangesNoStatement)
{
    CTestPage& page = Build();
    page.m_paramLines[2] = "CKS=1";
    static_cast<CComboBox*>(page.GetDlgItem(1080))->SetCurSel(-1);
    page.RunHandlerOfList();
    EXPECT_EQ(page.m_paramLines[2], "CKS=1");
    EXPECT_FALSE(page.IsOptionSelected("Combobox_1", 1));

    // The line's sixth field, the list selection, is -1. Restoring leaves the list unselected and
    // its statement unchanged.
    page.RestoreSettingsLine("Test0:1 0 1 0 0 -1 0 5 \n");
    EXPECT_EQ(TestDriver::ReadControl(page, 1080).selection, -1);
    EXPECT_EQ(page.m_paramLines[2], "CKS=1");
}

// Checks the state after Create: the first option of each group is checked, and captions, option
// texts, tooltips and the title from m_strTitle are in place.
TEST_F(PeripheralPageTest, InitDialogChecksTheDefaultsAndAppliesTheStartFlags)
{
    CTestPage& page = Build();
    const struct {
        int id;
        int check;
        bool enabled;
    } expected[] = {{1008, 1, true}, {1009, 0, true}, {1062, 1, true},
                    {1064, 0, true}, {1075, 0, true}, {1080, 0, true}};
    for (const auto& e : expected) {
        const ControlState state = TestDriver::ReadControl(page, e.id);
        // The list has no check state, so only its enabled flag is compared.
        if (e.id != 1080) {
            EXPECT_EQ(state.check, e.check) << e.id;
        }
        EXPECT_EQ(state.enabled, e.enabled) << e.id;
    }
    EXPECT_EQ(TestDriver::ReadControl(page, 1152).text, "Mode");
    EXPECT_EQ(TestDriver::ReadControl(page, 1064).text, "Mid");
    EXPECT_EQ(TestDriver::ReadControl(page, 1013).text, "Enable");
    EXPECT_EQ(TestDriver::ReadControl(page, 1121).text, "ms");
    EXPECT_EQ(page.GetWindowText(), "Test Timer");
    EXPECT_EQ(TestDriver::ReadControl(page, 1064).toolTip, "Speed tip");
    EXPECT_EQ(TestDriver::ReadControl(page, 1222).toolTip, "Period tip");

    // Flags of a new definition: group 2's second radio off and hidden, the list off.
    page.ClearPageData();
    FillDefinition(page);
    // Group 2's enable flags "101" disable its second radio and its show flags "SHS" hide it. The
    // list's enable flag "0" disables the list. Frame 1153 stays visible because the other radios
    // are shown.
    page.m_dbTable.Set(2, 10, "101");
    page.m_dbTable.Set(2, 11, "SHS");
    page.m_dbTable.Set(3, 16, "0");
    // The window is destroyed and created again so the changed flags are read during
    // initialisation.
    page.DestroyWindow();
    ASSERT_TRUE(page.Create(m_owner.GetDlgItem(1021)));
    page.ShowWindow(SW_SHOW);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1064).enabled);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1064).visible);
    EXPECT_TRUE(TestDriver::ReadControl(page, 1153).visible);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1080).enabled);
}

// Under StartFlags::WholeGroup, group 2's flags "01" leave all three of its radios disabled, while
// group 1 keeps its radios enabled.
TEST_F(PeripheralPageTest, WholeGroupStartFlagsDisableEveryRadio)
{
    PagePolicy policy = kTestPolicy;
    policy.startFlags = StartFlags::WholeGroup;
    m_policy = std::make_unique<PagePolicy>(policy);
    CTestPage page(*m_policy);
    page.m_pParent = &m_owner;
    FillDefinition(page);
    page.m_dbTable.Set(2, 10, "01");
    ASSERT_TRUE(page.Create(m_owner.GetDlgItem(1021)));
    for (int id : {1062, 1064, 1075})
        EXPECT_FALSE(TestDriver::ReadControl(page, id).enabled) << id;
    EXPECT_TRUE(TestDriver::ReadControl(page, 1008).enabled);
}

// Clicking 1064 and picking Mid give the masks something to reset.
TEST_F(PeripheralPageTest, EnableMasksResetAndDisableTheirDependentsAndRerunTheirHandlers)
{
    CTestPage& page = Build();
    ASSERT_TRUE(TestDriver::Click(page, 1064));
    ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Mid"));
    page.m_log.clear();

    // Trace "0x0": position 0 disables 1062, 'x' leaves 1064 as it was, and position 2 disables
    // 1075. Group 2 goes back to 1062 and its handler re-runs, storing P10=H'00. The list sits at
    // position 3, beyond the three characters, so it keeps Mid, though its handler still re-runs.
    page.ApplyEnableMask("0x0");
    EXPECT_EQ(TestDriver::ReadControl(page, 1062).check, 1);
    EXPECT_EQ(TestDriver::ReadControl(page, 1064).check, 0);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1062).enabled);
    EXPECT_TRUE(TestDriver::ReadControl(page, 1064).enabled);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1075).enabled);
    EXPECT_EQ(TestDriver::ReadControl(page, 1080).selection, 1); // beyond the mask
    EXPECT_EQ(page.m_log, (std::vector<std::string>{"Radiobox_2", "Combobox_1"}));
    EXPECT_EQ(page.m_paramLines[1], "P10=H'00");

    // "1110" enables the three radios and disables the list at position 3. The list goes back to
    // its first item, while slot 2 keeps CKS=1.
    page.ApplyEnableMask("1110");
    EXPECT_TRUE(TestDriver::ReadControl(page, 1062).enabled);
    EXPECT_EQ(TestDriver::ReadControl(page, 1080).selection, 0);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1080).enabled);
    EXPECT_EQ(page.m_paramLines[2], "CKS=1"); // a disabled list keeps its statement

    // An empty mask changes nothing but replays the handlers, unless the page says not.
    page.m_log.clear();
    page.ApplyEnableMask("");
    EXPECT_EQ(page.m_log, (std::vector<std::string>{"Radiobox_2", "Combobox_1"}));
    PagePolicy quiet = kTestPolicy;
    quiet.emptyMaskReruns = false;
    // This replaces the fixture's page, so page is not used after this line.
    CTestPage& quietPage = Build(quiet);
    quietPage.m_log.clear();
    quietPage.ApplyEnableMask("");
    EXPECT_EQ(quietPage.m_log, std::vector<std::string>());
}

// With refreshLock, the handlers re-run by the mask do not rebuild the emptied list. m_maskDepth
// is back at 0 afterwards, so a later direct refresh lists all four slots.
TEST_F(PeripheralPageTest, TheRefreshLockKeepsMaskRerunsFromRebuildingTheList)
{
    PagePolicy locked = kTestPolicy;
    locked.refreshLock = true;
    CTestPage& page = Build(locked);
    m_owner.GetParamList().DeleteAllItems();
    page.ApplyEnableMask("1111");
    EXPECT_EQ(m_owner.Rows(), std::vector<std::string>());
    EXPECT_EQ(page.m_maskDepth, 0);
    page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows().size(), 4u);
}

// Show masks use the same positions as enable masks: 'H' hides, 'S' shows and 'x' leaves a control
// as it was, and each frame follows its controls. After "HHHH", "xSHS" keeps 1062 hidden, shows
// 1064 with frame 1153, hides 1075, and shows the list with frame 1168.
TEST_F(PeripheralPageTest, ShowMasksHideAndShowTheirDependentsWithTheirFrames)
{
    CTestPage& page = Build();
    page.ApplyShowHideMask("HHHH");
    for (int id : {1062, 1064, 1075, 1153, 1080, 1168})
        EXPECT_FALSE(TestDriver::ReadControl(page, id).visible) << id;
    page.ApplyShowHideMask("xSHS");
    for (int id : {1064, 1153, 1080, 1168})
        EXPECT_TRUE(TestDriver::ReadControl(page, id).visible) << id;
    for (int id : {1062, 1075})
        EXPECT_FALSE(TestDriver::ReadControl(page, id).visible) << id;
}

// Each rule reads "key[,condition(n)]=texts". The key's selected option picks a text by position,
// counting from 1. A condition needs option n selected, and a disabled key control yields "".
// Empty texts are skipped: "a,,b" holds two texts, so option 2 of group 1 gives "b". ",,a" holds
// only "a", which option 1 gives and option 2 does not.
TEST_F(PeripheralPageTest, CodeRulesYieldTheTextOfTheCurrentChoice)
{
    struct Case {
        const char* item;
        int group1; // checked radio of each group
        int group2;
        const char* listItem;
        std::vector<int> disabled;
        std::string result;
    };
    const std::vector<Case> cases = {
        {"Radiobox_1=off();,on();", 1009, 1062, "Slow", {}, "on();"},
        {"radiobox_1=a,,b", 1009, 1062, "Slow", {}, "b"},
        {"Radiobox_2,Radiobox_1(2)=x,y,z", 1009, 1064, "Slow", {}, "y"},
        {"Radiobox_2,Radiobox_1(2)=x,y,z", 1008, 1064, "Slow", {}, ""},
        {"Radiobox_2=x,y,z", 1008, 1064, "Slow", {1062, 1064, 1075}, ""},
        {"Radiobox_2=x,y,z", 1008, 1064, "Slow", {1062, 1075}, "y"},
        {"Radiobox_2,Radiobox_1(2)=x,y", 1009, 1062, "Slow", {1008, 1009}, "x"},
        {"Combobox_1=s,m,f", 1008, 1062, "Fast", {}, "f"},
        {"Combobox_1,Combobox_1(2)=s,m,f", 1008, 1062, "Mid", {}, "m"},
        {"Combobox_1,Radiobox_2(3)=s,m,f", 1008, 1062, "Mid", {}, ""},
        {"Combobox_1=s,m,f", 1008, 1062, "Fast", {1080}, ""},
        {"Radiobox_2=a,b,c,d,e,f", 1008, 1075, "Slow", {}, "c"},
        {"Radiobox_2=,,a", 1008, 1062, "Slow", {}, "a"},
        {"Radiobox_2=,,a", 1008, 1064, "Slow", {}, ""},
        {"Checkbox_1=set", 1008, 1062, "Slow", {}, ""},
        {"Radiobox_9=a,b", 1008, 1062, "Slow", {}, ""},
        {"Radiobox_1", 1009, 1062, "Slow", {}, ""},
        {"Radiobox_1,Radiobox_2=a,b", 1009, 1062, "Slow", {}, "b"},
    };
    for (const Case& c : cases) {
        CTestPage& page = Build();
        for (int id : {1008, 1009, 1062, 1064, 1075})
            page.CheckDlgButton(id, id == c.group1 || id == c.group2);
        auto* list = static_cast<CComboBox*>(page.GetDlgItem(1080));
        // FindStringExact from -1 searches the whole list, so the selection becomes the case's
        // item.
        list->SetCurSel(list->FindStringExact(-1, c.listItem));
        for (int id : c.disabled)
            page.GetDlgItem(id)->EnableWindow(FALSE);
        const std::string item = c.item;
        std::string result;
        // The '=' position is passed with the item. "Radiobox_1" has no '=', passes npos and gives
        // "".
        page.EvaluateExtraCommentItem(item.find('='), item, result);
        EXPECT_EQ(result, c.result) << c.item;
    }

    // Texts beyond the page's number per rule do not count.
    PagePolicy twoTexts = kTestPolicy;
    // With two texts per rule, option 3 of group 2 finds no third text.
    twoTexts.ruleTexts = 2;
    CTestPage& page = Build(twoTexts);
    ASSERT_TRUE(TestDriver::Click(page, 1075));
    const std::string item = "Radiobox_2=a,b,c";
    std::string result;
    page.EvaluateExtraCommentItem(item.find('='), item, result);
    EXPECT_EQ(result, "");

    // A condition without "(": one that never holds, or one on option 0, which no radio
    // and no list item is.
    const struct {
        ParenlessCondition parenless;
        const char* item;
        const char* result;
    } parenless[] = {
        {ParenlessCondition::NeverHolds, "Radiobox_2,Radiobox_1=a,b,c", ""},
        {ParenlessCondition::NeverHolds, "Radiobox_2,Radiobox_1(1)=a,b,c", "c"},
        {ParenlessCondition::NeverHolds, "Radiobox_2,Radiobox_1(2)=a,b,c", ""},
        {ParenlessCondition::NeverHolds, "Radiobox_2=a,b,c", "c"},
        {ParenlessCondition::OptionZero, "Radiobox_2,Radiobox_1=a,b,c", ""},
        {ParenlessCondition::OptionZero, "Radiobox_2,Combobox_1=a,b,c", ""},
        {ParenlessCondition::OptionZero, "Radiobox_2,Radiobox_1(1)=a,b,c", "c"},
        {ParenlessCondition::OptionZero, "Radiobox_2=a,b,c", "c"},
    };
    // Group 2 is on its third radio and group 1 on its first. Under both policies a condition
    // without '(' fails here, and options count from 1, so option 0 is never selected. The default
    // policy let such a condition pass in the last case above.
    for (const auto& c : parenless) {
        PagePolicy policy = kTestPolicy;
        policy.parenlessCondition = c.parenless;
        CTestPage& policyPage = Build(policy);
        ASSERT_TRUE(TestDriver::Click(policyPage, 1075));
        ASSERT_TRUE(TestDriver::Click(policyPage, 1008));
        const std::string rule = c.item;
        std::string text;
        policyPage.EvaluateExtraCommentItem(rule.find('='), rule, text);
        EXPECT_EQ(text, c.result) << c.item;
    }
}

// IsOptionSelected matches the key with case ignored and counts options from 1. Option 0, an
// option past the last, a check box and an unknown key all give FALSE. The disabled 1075 still
// counts as selected.
TEST_F(PeripheralPageTest, IsOptionSelectedLooksAtTheChoiceNotAtTheEnabledState)
{
    CTestPage& page = Build();
    ASSERT_TRUE(TestDriver::Click(page, 1075));
    ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Mid"));
    page.GetDlgItem(1075)->EnableWindow(FALSE);
    const struct {
        const char* key;
        int n;
        BOOL selected;
    } cases[] = {{"Radiobox_2", 3, TRUE},  {"RADIOBOX_2", 3, TRUE},  {"Radiobox_2", 1, FALSE},
                 {"Radiobox_2", 4, FALSE}, {"Radiobox_2", 0, FALSE}, {"Combobox_1", 2, TRUE},
                 {"Combobox_1", 1, FALSE}, {"Checkbox_1", 1, FALSE}, {"Label_1", 1, FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(page.IsOptionSelected(c.key, c.n), c.selected) << c.key << " " << c.n;
}

// Rules are split at ';' and each non-empty result is added after "\n\t". ruleItems caps how many
// items are read, empty ones included: ";;Radiobox_1=off,on" with 2 reads only the two empty
// items.
TEST_F(PeripheralPageTest, BuildExtraCommentJoinsTheResultsOfItsItems)
{
    struct Case {
        const char* rules;
        int ruleItems;
        std::string out;
    };
    // "Radiobox_1=" takes 11 characters, so the x's end at index 1020 and ';' is at 1021. Only the
    // "C" of the list's rule falls within the first 1,023 characters, and it adds nothing.
    const std::string longRule = "Radiobox_1=" + std::string(1010, 'x') + ";Combobox_1=s,m,f";
    const std::vector<Case> cases = {
        {"Radiobox_1=off,on", 65, "on"},
        {"Radiobox_1=off,on;", 65, "on"},
        {"Radiobox_1=off,on;Radiobox_9=a;Combobox_1=s,m,f", 65, "on\n\tf"},
        {"Combobox_1=s,m,f;Radiobox_1=off,on", 65, "f\n\ton"},
        {"Radiobox_1=off,on;Radiobox_2=l,m,h;Combobox_1=s,m,f", 2, "on\n\tl"},
        {";;Radiobox_1=off,on", 2, ""},
        {"", 65, ""},
    };
    for (const Case& c : cases) {
        PagePolicy policy = kTestPolicy;
        policy.ruleItems = c.ruleItems;
        CTestPage& page = Build(policy);
        ASSERT_TRUE(TestDriver::Click(page, 1009));
        ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Fast"));
        page.m_strExtraComment = c.rules;
        // Non-empty rules append, so the text is cleared first. With no rules, the page empties
        // the text itself.
        std::string out = "kept unless the page has no rules";
        if (!std::string(c.rules).empty())
            out.clear();
        page.BuildExtraComment(out);
        EXPECT_EQ(out, c.out) << c.rules;
    }

    // Only the first 1,023 characters of the list are read.
    CTestPage& page = Build();
    ASSERT_TRUE(TestDriver::PickItem(page, 1080, "Fast"));
    page.m_strExtraComment = longRule;
    std::string out;
    page.BuildExtraComment(out);
    EXPECT_EQ(out, std::string(1010, 'x'));

    // Results are added to what the text holds.
    page.m_strExtraComment = "Combobox_1=s,m,f";
    // The separator goes before a result only when the text already holds something: "a();" gains
    // "\n\tf", while an empty text gains plain "f".
    out = "a();";
    page.BuildExtraComment(out);
    EXPECT_EQ(out, "a();\n\tf");
}

// Each item ended by ',' is written followed by "\n\t", empty items included, and a last piece
// without ',' is dropped. The previous text is replaced, not appended to.
TEST_F(PeripheralPageTest, BuildExtraParameterTakesEveryItemEndedByAComma)
{
    const struct {
        const char* list;
        std::string out;
    } cases[] = {{"a=1;,b=2;", "a=1;\n\t"},
                 {"a=1;,b=2;,", "a=1;\n\tb=2;\n\t"},
                 {"a=1;,,b=2;,", "a=1;\n\t\n\tb=2;\n\t"},
                 {"no comma", ""},
                 {"", ""}};
    CTestPage page(kTestPolicy);
    for (const auto& c : cases) {
        page.m_strExtraParameter = c.list;
        std::string out = "old";
        page.BuildExtraParameter(out);
        EXPECT_EQ(out, c.out) << c.list;
    }
}

// Fields follow control order: group 1's checks "0 1", group 2's "0 0 1", the list index 2, the
// check box 1, the box text, and then the policy's line end.
TEST_F(PeripheralPageTest, TheSettingsLineHoldsTheFieldsInOrderAndThePagesLineEnd)
{
    const struct {
        const char* lineEnd;
        std::string line;
    } cases[] = {{" \n", "Test2:0 1 0 0 1 2 1 12?kHz \n"},
                 {"  \n", "Test2:0 1 0 0 1 2 1 12?kHz  \n"},
                 {"   \n", "Test2:0 1 0 0 1 2 1 12?kHz   \n"}};
    for (const auto& c : cases) {
        PagePolicy policy = kTestPolicy;
        policy.lineEnd = c.lineEnd;
        CTestPage& page = Build(policy);
        ASSERT_TRUE(TestDriver::Click(page, 1009));
        ASSERT_TRUE(TestDriver::Click(page, 1075));
        ASSERT_TRUE(TestDriver::PickItem(page, 1080, 2));
        ASSERT_TRUE(TestDriver::Click(page, 1013));
        // The box text is saved whole, its inner blank, where the reader would stop, as "?".
        ASSERT_TRUE(TestDriver::TypeText(page, 1222, " 12 kHz"));
        // The tag "Test2:" is put in first; SaveSettingsLine appends the fields after it.
        std::string text = page.GetSettingsTag(2);
        page.SaveSettingsLine(text);
        EXPECT_EQ(text, c.line);
    }
    CTestPage& page = Build();
    // Without a selection, the list field is saved as -1. An empty box leaves an empty field
    // before the line end.
    static_cast<CComboBox*>(page.GetDlgItem(1080))->SetCurSel(-1);
    std::string text;
    page.SaveSettingsLine(text);
    EXPECT_EQ(text, "1 0 1 0 0 -1 0  \n");

    PagePolicy single = kTestPolicy;
    single.numberedTag = false;
    // Without a numbered tag, the number is ignored and the tag is "Test:".
    EXPECT_EQ(CTestPage(single).GetSettingsTag(4), "Test:");
}

// Only the line tagged "Test1:" is read; "Clock:" and "Test2:" are passed over. Each control's
// handler runs after its fields are set. Group 1's mask re-runs Radiobox_2 and Combobox_1 before
// their own fields replay them.
TEST_F(PeripheralPageTest, RestoringReplaysEachGroupsHandlerAfterItsFields)
{
    CTestPage& page = Build();
    page.m_log.clear();
    page.RestoreSettingsLine("Clock:1 0 \nTest1:0 1 0 0 1 2 1 12 kHz \nTest2:1 0 1 0 0 0 0 x \n",
                             1);
    // Group 1's option applied its mask, which replayed the handlers of its dependents.
    EXPECT_EQ(page.m_log,
              (std::vector<std::string>{"Radiobox_1", "Radiobox_2", "Combobox_1", "Radiobox_2",
                                        "Combobox_1", "Checkbox_1", "ComboEditbox_1"}));
    EXPECT_EQ(TestDriver::ReadControl(page, 1009).check, 1);
    EXPECT_EQ(TestDriver::ReadControl(page, 1075).check, 1);
    EXPECT_EQ(TestDriver::ReadControl(page, 1080).selection, 2);
    EXPECT_EQ(TestDriver::ReadControl(page, 1013).check, 1);
    // The text came back up to its blank; what followed it was never read.
    EXPECT_EQ(TestDriver::ReadControl(page, 1222).text, "12");
    EXPECT_EQ(page.m_paramLines,
              (std::vector<std::string>{"P1=1", "P10=H'02", "CKS=2", "IE=1", "", ""}));
}

TEST_F(PeripheralPageTest, RestoringTakesTheLineThatBeginsWithTheTag)
{
    // A page of an array reads the first line with its tag, a single page the last: the
    // second SCI page and the SCI1 page both write "SCI1:", and the array's comes first.
    const std::string text = "Other:0 0 x=Test1:1 0 1 0 0 2 1 9 \n"
                             "Test1:0 1 0 0 1 1 0 5 \n"
                             "Test1:1 0 0 1 0 0 1 7 \n";
    PagePolicy single = kTestPolicy;
    single.numberedTag = false;
    single.tag = "Test1";
    const struct {
        const PagePolicy& policy;
        int radio;
        const char* box;
    } cases[] = {{kTestPolicy, 1009, "5"}, {single, 1008, "7"}};
    // A tag counts only at the start of a line, so "Test1:" after "x=" is ignored. The numbered
    // page reads the first Test1 line (1009 and box 5), the single page the last (1008 and box 7).
    for (const auto& c : cases) {
        CTestPage& page = Build(c.policy);
        page.RestoreSettingsLine(text, 1);
        EXPECT_EQ(TestDriver::ReadControl(page, c.radio).check, 1) << c.box;
        EXPECT_EQ(TestDriver::ReadControl(page, 1222).text, c.box);
    }
}

TEST_F(PeripheralPageTest, RestoringAShortLineReadsTheMissingFieldsAsZero)
{
    CTestPage& page = Build();
    ASSERT_TRUE(TestDriver::Click(page, 1013));
    ASSERT_TRUE(TestDriver::PickItem(page, 1080, 2));
    // Fields missing from "Test0:0 1 0 1" read as zero. Group 1 gets 1009, group 2's third radio
    // 1075 gets 0, the list gets index 0, and the check box gets 0, which stores IE=0 again.
    page.RestoreSettingsLine("Test0:0 1 0 1");
    EXPECT_EQ(TestDriver::ReadControl(page, 1009).check, 1);
    // The second mode's mask disables 1064: the line's check is not given back, the mask's
    // reset to 1062 stands.
    EXPECT_EQ(TestDriver::ReadControl(page, 1062).check, 1);
    EXPECT_EQ(TestDriver::ReadControl(page, 1064).check, 0);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1064).enabled);
    EXPECT_EQ(TestDriver::ReadControl(page, 1075).check, 0);
    EXPECT_EQ(TestDriver::ReadControl(page, 1080).selection, 0);
    EXPECT_EQ(TestDriver::ReadControl(page, 1013).check, 0);
    EXPECT_EQ(page.m_paramLines[3], "IE=0");
}

TEST_F(PeripheralPageTest, RestoringWithoutTheTagLeavesThePageAsItWas)
{
    CTestPage& page = Build();
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    page.m_log.clear();
    const std::vector<std::string> lines = page.m_paramLines;
    // Nothing is restored, and no handler runs, for an empty text, a line for another number, or a
    // tag whose case differs.
    for (const char* text : {"", "Test1:0 1 0 0 1 2 1 5 \n", "test0:0 1 0 0 1 2 1 5 \n"})
        page.RestoreSettingsLine(text, 0);
    EXPECT_EQ(page.m_log, std::vector<std::string>());
    EXPECT_EQ(page.m_paramLines, lines);
    EXPECT_EQ(TestDriver::ReadControl(page, 1009).check, 1);
}

// ShowAll lists every non-empty slot in slot order, including the disabled list's CKS=0 and slot
// 5's PDR=1, with comments in column 1. No active register names are recorded.
TEST_F(PeripheralPageTest, AShowAllPageListsEverySlotInOrder)
{
    PagePolicy policy = kTestPolicy;
    policy.listMode = ListMode::ShowAll;
    CTestPage& page = Build(policy);
    page.m_paramLines[5] = "PDR=1";
    page.m_paramComments[5] = "// last";
    page.GetDlgItem(1080)->EnableWindow(FALSE);
    page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(),
              (std::vector<std::string>{"P1=0", "P10=H'00", "CKS=0", "IE=0", "PDR=1"}));
    EXPECT_EQ(TestDriver::ReadControl(m_owner, 1054).rows[4],
              (std::vector<std::string>{"PDR=1", "// last"}));
    EXPECT_EQ(page.m_activeParamNames, std::vector<std::string>(6));
}

TEST_F(PeripheralPageTest, AFilteredPageListsTheRegistersOfItsEnabledControls)
{
    CTestPage& page = Build();
    page.m_paramLines[5] = "PDR=1";
    page.GetDlgItem(1080)->EnableWindow(FALSE);
    // A filtered page lists a slot only when an enabled control's caption maps to it. The disabled
    // list drops CKS=0, and PDR=1 belongs to no control. m_activeParamNames records the mapped
    // register for each slot.
    page.RefreshParameterList("");
    // "Mode" maps to its own pair, not to "Count Mode=CKS", which contains it.
    EXPECT_EQ(m_owner.Rows(), (std::vector<std::string>{"P1=0", "P10=H'00", "IE=0"}));
    EXPECT_EQ(page.m_activeParamNames, (std::vector<std::string>{"P1", "P10", "", "IE", "", ""}));

    // A page that maps captions by containment takes the first pair that holds the caption.
    PagePolicy contains = kTestPolicy;
    contains.captionMatch = CaptionMatch::Contains;
    CTestPage& containsPage = Build(contains);
    // Slot 0 gets CKS because "Count Mode=CKS" is the first default pair that holds "Mode".
    EXPECT_EQ(containsPage.m_activeParamNames,
              (std::vector<std::string>{"CKS", "P10", "Count Mode", "IE", "", ""}));
}

TEST_F(PeripheralPageTest, TheHighlightGoesToTheChangedRegistersSlot)
{
    CTestPage& page = Build();
    // The highlight matches a whole register name with case ignored, so "p1" finds P1=0, not P10.
    // An empty text highlights with "", and a register in no slot sends nothing.
    page.RefreshParameterList("P10");
    page.RefreshParameterList("p1");
    page.RefreshParameterList("");    // the first row: no register highlighted
    page.RefreshParameterList("XYZ"); // no row: the highlight stays
    EXPECT_EQ(m_owner.m_currentTexts, (std::vector<std::string>{"P10=H'00", "P1=0", ""}));

    PagePolicy equals = kTestPolicy;
    // With highlightWithEquals, the empty text sends nothing and "P1" finds "P1=0".
    equals.highlightWithEquals = true;
    CTestPage& equalsPage = Build(equals);
    equalsPage.RefreshParameterList("");
    equalsPage.RefreshParameterList("P1");
    EXPECT_EQ(m_owner.m_currentTexts, std::vector<std::string>{"P1=0"});
}

TEST_F(PeripheralPageTest, EnterAndEscapeAreSwallowedAndCtrlFocusesTheOwnersTarget)
{
    CTestPage& page = Build();
    ASSERT_TRUE(TestDriver::SetFocus(page, 1080));
    // Enter and Escape are consumed by the page, which stays open. Ctrl moves the focus to 1005
    // and is not forwarded either, while F1 reaches the owner.
    for (UINT key : {VK_RETURN, VK_ESCAPE, VK_CONTROL})
        ASSERT_TRUE(TestDriver::PressKey(key));
    EXPECT_EQ(m_owner.m_keysSeen, std::vector<UINT>());
    EXPECT_EQ(TestDriver::FocusedControlId(), 1005);
    EXPECT_TRUE(page.IsWindowVisible());

    ASSERT_TRUE(TestDriver::SetFocus(page, 1080));
    ASSERT_TRUE(TestDriver::PressKey(VK_F1));
    EXPECT_EQ(m_owner.m_keysSeen, std::vector<UINT>{VK_F1});
}

// For each setting, a page with no controls takes the focus, which then moves to the owner's
// button. OnBack counts one only when backOnKillFocus is set. Build is used here only to set
// m_policy.
TEST_F(PeripheralPageTest, LosingTheFocusTakesTheUserBackWhereThePageSaysSo)
{
    for (bool back : {true, false}) {
        PagePolicy policy = kTestPolicy;
        policy.backOnKillFocus = back;
        Build(policy);
        m_owner.m_backs = 0;
        // The page window itself holds the focus only when it has no control that can.
        CTestPage page(*m_policy, kBarePageTemplate);
        page.m_pParent = &m_owner;
        ASSERT_TRUE(page.Create(m_owner.GetDlgItem(1021)));
        page.ShowWindow(SW_SHOW);
        ASSERT_TRUE(TestDriver::SetFocus(page));
        ASSERT_TRUE(TestDriver::SetFocus(m_owner, 1005));
        EXPECT_EQ(m_owner.m_backs, back ? 1 : 0);
    }
}

TEST_F(PeripheralPageTest, ClearPageDataEmptiesTheDefinitionAndItsTexts)
{
    CTestPage page(kTestPolicy);
    FillDefinition(page);
    page.m_strExtraComment = "Radiobox_1=a,b";
    page.m_strExtraParameter = "x,";
    page.m_strParameterSort = "P1;";
    page.m_strHeading = "Timer";
    page.m_extraSettingCombo[1] = "ExtraSetting_Combobox_1=Level;0;1";
    page.m_levelStatements[1][0] = "ILVL=1";
    page.m_sourceComments[16][0] = "// source";
    page.m_activeParamNames[0] = "P1";
    page.m_errNull.Set(0, 0, "P1");
    // ClearPageData empties both tables, resets each slot vector to six empty entries, and clears
    // the rule texts and the definition texts.
    page.ClearPageData();

    EXPECT_EQ(page.m_dbTable.GetCellCount(), 0);
    EXPECT_EQ(page.m_errNull.GetCellCount(), 0);
    for (const auto* texts : {&page.m_paramLines, &page.m_paramComments, &page.m_activeParamNames,
                              &page.m_defaultParams})
        EXPECT_EQ(*texts, std::vector<std::string>(6));
    EXPECT_EQ(page.m_levelStatements[1][0], "");
    EXPECT_EQ(page.m_sourceComments[16][0], "");
    EXPECT_EQ(page.m_strExtraComment + page.m_strExtraParameter + page.m_strParameterSort, "");
    // The definition texts go with the definition: the next part starts without them.
    EXPECT_EQ(page.m_strHeading, "");
    EXPECT_EQ(page.m_strTitle, "");
    EXPECT_EQ(page.m_tooltipTexts[0], "");
    EXPECT_EQ(page.m_extraSettingCombo[1], "");
}

// The panel's lines: a level list with four items, two source check boxes.
void FillPanelLines(CPeripheralPage& page)
{
    // The level list line: caption, the four item texts, their statements ILVL=0 to ILVL=3, then
    // the comments. Empty fields pad the item and statement blocks.
    page.m_extraSettingCombo[1] = "TimerRA=Level;L0;L1;L2;L3;;;;;ILVL=0;ILVL=1;ILVL=2;ILVL=3;;;;;"
                                  "// level 0;// level 1;// level 2;// level 3";
    // Check lines: caption, unchecked and checked statements, then their comments.
    page.m_extraSettingCheck[2] = "TimerRA=Underflow;IR.UF=0;IR.UF=1;// no underflow;// underflow";
    page.m_extraSettingCheck[3] = "TimerRA=Compare;IR.CM=0;IR.CM=1;// no compare;// compare";
}

// On refresh the page lists the panel's level and checked sources after its slots, taken from the
// owner's row, not from the panel's controls. Row entry 1 picks level 2 and entry 6 checks source
// 2, so ILVL=2 and IR.UF=1 are listed. Source 3, checked only on the panel, is cleared.
TEST_F(PeripheralPageTest, TheParameterListMirrorsThePagesPanelRow)
{
    CTestPage& page = Build();
    FillPanelLines(page);
    CIntLevelPanel& panel = m_owner.OpenPanel(page);
    m_owner.m_row[1] = 2;
    m_owner.m_row[6] = BST_CHECKED;
    // The row decides, not what the panel's controls happen to show.
    panel.GetLevelCombo(1)->SetCurSel(1);
    panel.GetSourceCheck(3)->SetCheck(BST_CHECKED);
    // Filled in advance so the test can see an unchecked source emptied.
    page.m_sourceStatements[3][0] = "IR.CM=1";
    page.m_sourceComments[3][0] = "// compare";

    page.RefreshParameterList("P1");
    const ControlState list = TestDriver::ReadControl(m_owner, 1054);
    EXPECT_EQ(list.rows, (std::vector<std::vector<std::string>>{{"P1=0", "// P1 off"},
                                                                {"P10=H'00", "// low"},
                                                                {"CKS=0", "// slow"},
                                                                {"IE=0", "// no interrupt"},
                                                                {"ILVL=2", "// level 2"},
                                                                {"IR.UF=1", "// underflow"}}));
    EXPECT_EQ(page.m_levelSel[1], 2);
    EXPECT_EQ(page.m_levelStatements[1][0] + page.m_levelComments[1][0], "ILVL=2// level 2");
    EXPECT_EQ(page.m_sourceChecked[2], 1);
    EXPECT_EQ(page.m_sourceStatements[2][0] + page.m_sourceComments[2][0], "IR.UF=1// underflow");
    // An unchecked source leaves the list and the generated code.
    EXPECT_EQ(page.m_sourceChecked[3], 0);
    EXPECT_EQ(page.m_sourceStatements[3][0] + page.m_sourceComments[3][0], "");
    EXPECT_EQ(m_owner.m_currentTexts, std::vector<std::string>{"P1=0"});

    // A level list without a selection counts as its first item.
    m_owner.m_row[1] = -1;
    page.RefreshParameterList("");
    EXPECT_EQ(page.m_levelStatements[1][0], "ILVL=0");
    EXPECT_EQ(page.m_levelSel[1], 0);

    // Without the panel window the row still decides.
    m_owner.m_pPanel.reset();
    m_owner.m_row[1] = 3;
    page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(),
              (std::vector<std::string>{"P1=0", "P10=H'00", "CKS=0", "IE=0", "ILVL=3", "IR.UF=1"}));
}

// Picking item 3 of level list 1221 and clicking source check 1044 each highlight the new
// statement. The rows end with ILVL=3 and IR.CM=1.
TEST_F(PeripheralPageTest, APanelChangeHighlightsThePanelsRow)
{
    CTestPage& page = Build();
    FillPanelLines(page);
    CIntLevelPanel& panel = m_owner.OpenPanel(page);
    m_owner.m_currentTexts.clear();
    ASSERT_TRUE(TestDriver::PickItem(panel, 1221, 3));
    ASSERT_TRUE(TestDriver::Click(panel, 1044));
    EXPECT_EQ(m_owner.m_currentTexts, (std::vector<std::string>{"ILVL=3", "IR.CM=1"}));
    EXPECT_EQ(m_owner.Rows(),
              (std::vector<std::string>{"P1=0", "P10=H'00", "CKS=0", "IE=0", "ILVL=3", "IR.CM=1"}));
}

// With mirrorPanel off, only the slots are listed, the level statements stay empty and the level
// selection stays -1.
TEST_F(PeripheralPageTest, PagesThatDoNotMirrorThePanelListOnlyTheirSlots)
{
    PagePolicy policy = kTestPolicy;
    policy.mirrorPanel = false;
    CTestPage& page = Build(policy);
    FillPanelLines(page);
    m_owner.OpenPanel(page);
    m_owner.m_row[6] = BST_CHECKED;
    page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(), (std::vector<std::string>{"P1=0", "P10=H'00", "CKS=0", "IE=0"}));
    EXPECT_EQ(page.m_levelStatements[1][0], "");
    EXPECT_EQ(page.m_levelSel[1], -1);
}

// Ctrl goes to the open panel's level list 1221, to 1040 once that list is hidden, and to the
// owner's 1005 once the panel is closed. With ctrlToPanel off it goes straight to 1005.
TEST_F(PeripheralPageTest, CtrlFocusesTheOpenPanelFirst)
{
    CTestPage& page = Build();
    CIntLevelPanel& panel = m_owner.OpenPanel(page);
    const auto pressCtrl = [&page] {
        EXPECT_TRUE(TestDriver::SetFocus(page, 1080));
        EXPECT_TRUE(TestDriver::PressKey(VK_CONTROL));
        return TestDriver::FocusedControlId();
    };
    EXPECT_EQ(pressCtrl(), 1221);
    panel.GetLevelCombo(1)->ShowWindow(SW_HIDE);
    EXPECT_EQ(pressCtrl(), 1040);
    panel.ShowPanel(0);
    EXPECT_EQ(pressCtrl(), 1005);

    // The clock pages send it to their owner's target alone.
    PagePolicy policy = kTestPolicy;
    policy.ctrlToPanel = false;
    CTestPage& clockLike = Build(policy);
    m_owner.OpenPanel(clockLike);
    EXPECT_TRUE(TestDriver::SetFocus(clockLike, 1080));
    EXPECT_TRUE(TestDriver::PressKey(VK_CONTROL));
    EXPECT_EQ(TestDriver::FocusedControlId(), 1005);
}

// FollowPanel does nothing until the owner reports m_panelReady. ShowPanel(-1) reads the state:
// still open after the first call, then closed, then open again.
TEST_F(PeripheralPageTest, PagesOpenAndCloseThePanelOnlyOnceTheOwnerFilledIt)
{
    CTestPage& page = Build();
    CIntLevelPanel& panel = m_owner.OpenPanel(page);
    page.FollowPanel(0);
    EXPECT_EQ(panel.ShowPanel(-1), 1);
    m_owner.m_panelReady = true;
    page.FollowPanel(0);
    EXPECT_EQ(panel.ShowPanel(-1), 0);
    page.FollowPanel(1);
    EXPECT_EQ(panel.ShowPanel(-1), 1);
}

TEST_F(PeripheralPageTest, APageWithoutPanelRowsHighlightsItsRegisterDuringAPanelChange)
{
    for (const bool overPanel : {false, true}) {
        PagePolicy policy = kTestPolicy;
        policy.highlightOverPanel = overPanel;
        CTestPage& page = Build(policy);
        CIntLevelPanel& panel = m_owner.OpenPanel(page);
        m_owner.m_currentTexts.clear();
        // Marks a panel control as active. While it is, a refresh for CKS highlights only when
        // highlightOverPanel is set.
        panel.m_nActiveControl = 1;
        page.RefreshParameterList("CKS");
        panel.m_nActiveControl = -1;
        EXPECT_EQ(m_owner.m_currentTexts,
                  overPanel ? std::vector<std::string>{"CKS=0"} : std::vector<std::string>{})
            << overPanel;
    }
}

// Two check boxes of one block whose caption stands for both, as the definition line of
// the block names them.
constexpr PageControl BlockBox(int number, int id, int frameId)
{
    // Box n reads row 1 at columns 1+2(n-1) and 2+2(n-1) for its statements and 5+2(n-1) and
    // 6+2(n-1) for its comments. So box 1 uses OE at 1, 2, 5, 6 and box 2 uses INV at 3, 4, 7, 8.
    // Only box 1 passes frame 1202, and the rectangles step down 12, from 14 to 26.
    return {.kind = PageControlKind::CheckBox,
            .number = number,
            .frameId = frameId,
            .frame = {4, 4, 120, 40},
            .ids = {id},
            .rects = {PageRect{10, 14 + 12 * (number - 1), 100, 10}},
            .registerColumn = 1 + 2 * (number - 1),
            .commentColumn = 5 + 2 * (number - 1),
            .activeEntry = 0,
            .activeCount = 2,
            .groupCaption = 1};
}
constexpr PageControl kBlockBoxes[] = {BlockBox(1, 1041, 1202), BlockBox(2, 1198, 0)};

class CBoxBlockPage : public CPeripheralPage {
public:
    CBoxBlockPage() : CPeripheralPage(kTestPolicy, kBlockBoxes) {}
};

// Frame 1202 shows the group caption, not box 1's "Enable"; box 2 shows "Invert". Clicking both
// stores OE=1 and INV=1, listed in that order although 1198 was clicked first.
TEST_F(PeripheralPageTest, TheBoxesOfABlockGoByTheBlocksCaption)
{
    CBoxBlockPage page;
    page.m_pParent = &m_owner;
    page.m_dbTable.Set(1, 0, "Outputs");
    const std::vector<std::string> cells = {"OE=0",      "OE=1",     "INV=0",     "INV=1",
                                            "// OE off", "// OE on", "// no INV", "// INV"};
    for (std::size_t i = 0; i < cells.size(); ++i)
        page.m_dbTable.Set(1, int(i) + 1, cells[i]);
    page.m_strCheckboxGroupCaption[1] = "Outputs";
    page.m_strCheckboxText[1] = "Enable";
    page.m_strCheckboxText[2] = "Invert";
    page.AddParameterLine("Outputs", "OE=0");
    page.AddParameterLine("Outputs", "INV=0");
    ASSERT_TRUE(page.Create(m_owner.GetDlgItem(1021)));
    page.ShowWindow(SW_SHOW);
    EXPECT_EQ(TestDriver::ReadControl(page, 1202).text, "Outputs");
    EXPECT_EQ(TestDriver::ReadControl(page, 1198).text, "Invert");
    ASSERT_TRUE(TestDriver::Click(page, 1198));
    ASSERT_TRUE(TestDriver::Click(page, 1041));
    EXPECT_EQ(m_owner.Rows(), (std::vector<std::string>{"OE=1", "INV=1"}));
}

// A page that names its active registers itself: the list counts while disabled too, and
// the check box lists a register by a literal name instead of its caption.
class CHookPage : public CTestPage {
public:
    using CPeripheralPage::FollowPanel;
    using CPeripheralPage::StoreRegisterStatement;
    using CTestPage::CTestPage;

    // Counts the list as active even while it is disabled.
    bool IsActiveControl(const PageControl& control) const override
    {
        return control.kind == PageControlKind::List || CTestPage::IsActiveControl(control);
    }
    // Lists the check box under the literal name "idb0" instead of the name its caption maps to.
    std::string ActiveNameOf(const PageControl& control) const override
    {
        return control.kind == PageControlKind::CheckBox ? "idb0"
                                                         : CTestPage::ActiveNameOf(control);
    }
};

// Cases run in order on one panel, and each starts from the state the previous one left. OpenPanel
// leaves it open (state 1), and only the cases where the owner reports the panel for this page
// change that state.
TEST_F(PeripheralPageTest, ThePanelFollowsTheModeOnlyWhileTheOwnerUsesItForThePage)
{
    CHookPage& page = Build<CHookPage>();
    // GetIntLevelPanel returns null before OpenPanel, and FollowPanel must return without opening
    // anything.
    page.FollowPanel(true); // no panel yet: nothing to open
    CIntLevelPanel& panel = m_owner.OpenPanel(page);
    struct Case {
        const char* what;
        bool panelForPage;
        bool open;
        int state;
    };
    const std::vector<Case> cases = {
        {"another page's panel stays open", false, false, 1},
        {"the page's panel closes", true, false, 0},
        {"another page's panel stays closed", false, true, 0},
        {"the page's panel opens", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_owner.m_panelReady = c.panelForPage;
        page.FollowPanel(c.open);
        EXPECT_EQ(panel.m_nState, c.state);
    }
}

TEST_F(PeripheralPageTest, AnOrderedEnableMaskRerunsTheNamedHandlersWhateverTheMaskChanged)
{
    PagePolicy quiet = kTestPolicy;
    quiet.emptyMaskReruns = false;
    quiet.refreshLock = true;
    CTestPage& page = Build(quiet);
    ASSERT_TRUE(TestDriver::Click(page, 1064));
    page.m_log.clear();
    m_owner.GetParamList().DeleteAllItems();

    // The dependents by position; the handlers in the order given, unknown ids passed over.
    const int dependents[] = {1062, 0, 1080};
    const int reruns[] = {1013, 0, 4242, 1080, 1062};
    // Dependents are given by mask position, with 0 meaning none. "0x0" disables 1062 and 1080,
    // and position 1 has no control; group 2 still goes back to 1062. Re-runs follow the array's
    // order, and ids 0 and 4242 match no control.
    page.ApplyEnableMask(dependents, "0x0", reruns);
    EXPECT_EQ(TestDriver::ReadControl(page, 1062).check, 1);
    EXPECT_EQ(TestDriver::ReadControl(page, 1064).check, 0);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1062).enabled);
    EXPECT_TRUE(TestDriver::ReadControl(page, 1064).enabled);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1080).enabled);
    EXPECT_EQ(page.m_log, (std::vector<std::string>{"Checkbox_1", "Combobox_1", "Radiobox_2"}));
    // The re-runs happen under the lock, so the list is rebuilt by no one of them.
    EXPECT_EQ(m_owner.Rows(), std::vector<std::string>());
    EXPECT_EQ(page.m_maskDepth, 0);

    page.m_log.clear();
    // Named re-runs happen even with an empty mask and emptyMaskReruns off, and 1062 stays
    // disabled.
    page.ApplyEnableMask(dependents, "", reruns);
    EXPECT_EQ(page.m_log, (std::vector<std::string>{"Checkbox_1", "Combobox_1", "Radiobox_2"}));
    EXPECT_FALSE(TestDriver::ReadControl(page, 1062).enabled);
}

TEST_F(PeripheralPageTest, APageNamesItsActiveRegistersThroughItsHooks)
{
    const auto listed = [this](CTestPage& page) {
        page.m_paramLines[4] = "idb0=0x01";
        page.m_paramComments[4] = "// byte";
        page.GetDlgItem(1080)->EnableWindow(FALSE);
        page.RefreshParameterList("");
        return m_owner.Rows();
    };
    EXPECT_EQ(listed(Build()), (std::vector<std::string>{"P1=0", "P10=H'00", "IE=0"}));
    // The base page drops the disabled list and never lists slot 4. The hook page lists CKS=0 and
    // names the check box idb0, so IE=0 drops out and idb0=0x01 appears.
    EXPECT_EQ(listed(Build<CHookPage>()),
              (std::vector<std::string>{"P1=0", "P10=H'00", "CKS=0", "idb0=0x01"}));
}

TEST_F(PeripheralPageTest, AComputedStatementWithoutCommentKeepsItsSlotsComment)
{
    CHookPage& page = Build<CHookPage>();
    struct Case {
        const char* what;
        RegisterStatement statement;
        int slot;
        std::vector<std::string> stored;
    };
    // A RegisterStatement pairs a statement with an optional comment, and nullopt keeps the slot's
    // comment. The cases share one page, and TPR goes to slot 4, the first empty slot after 0 to
    // 3.
    const std::vector<Case> cases = {
        {"the register's slot keeps its comment", {"CKS=2", std::nullopt}, 2, {"CKS=2", "// slow"}},
        {"a comment of its own replaces it", {"CKS=1", "// mid"}, 2, {"CKS=1", "// mid"}},
        {"a new register without comment has none", {"TPR=5", std::nullopt}, 4, {"TPR=5", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(page.StoreRegisterStatement(c.statement), c.slot);
        EXPECT_EQ((std::vector<std::string>{page.m_paramLines[size_t(c.slot)],
                                            page.m_paramComments[size_t(c.slot)]}),
                  c.stored);
    }
}

// statementNeedsEquals refuses a text without '='. "TPR" takes empty slot 4 by default and returns
// -1 when the flag is set.
TEST_F(PeripheralPageTest, PagesWhoseStatementsNeedAnEqualsSignStoreNoBareName)
{
    struct Case {
        const char* what;
        bool needsEquals;
        std::string text;
        int slot;
        std::string slot4;
    };
    const std::vector<Case> cases = {
        {"a bare name takes a slot by default", false, "TPR", 4, "TPR"},
        {"a bare name stores nothing where the page says so", true, "TPR", -1, ""},
        {"a statement is stored either way", true, "TPR=1", 4, "TPR=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PagePolicy policy = kTestPolicy;
        policy.statementNeedsEquals = c.needsEquals;
        CTestPage& page = Build(policy);
        EXPECT_EQ(page.StoreStatement(c.text, "// count"), c.slot);
        EXPECT_EQ(page.m_paramLines[4], c.slot4);
    }
    // A second text follows the same rule: a bare name never replaces its register's line.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("second text: ") + c.what);
        PagePolicy policy = kTestPolicy;
        policy.statementNeedsEquals = c.needsEquals;
        policy.slotCount = 3;
        CTestPage page(policy);
        page.m_paramLines = {"A=1", "TPR=0", ""};
        // TPR's own slot 1 receives the text unless the text is refused.
        const std::vector<std::string> expected = {"A=1", c.slot < 0 ? "TPR=0" : c.text, ""};
        EXPECT_EQ(page.StoreSecondStatement(c.text, "// count", 0), c.slot < 0 ? -1 : 1);
        EXPECT_EQ(page.m_paramLines, expected);
    }
}

} // namespace
