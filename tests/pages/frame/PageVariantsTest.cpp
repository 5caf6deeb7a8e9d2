/*
 * Exercises the variants a CPeripheralPage takes from its declaration, on small pages built from
 * PageControl arrays. Tests drive them through TestDriver clicks or direct calls against a
 * CTestBuilderOwner. Each test creates the owner, fills m_dbTable rows whose columns the
 * declarations index, sets captions and creates the page in the owner's item 1021. Results are
 * read back from the owner's listed rows, the page's stored slots and each control's check, enable
 * and show state. Covered are head groups, apply rules, tooltips, the refresh lock, mask
 * operations, list rows, mask indexes, shared frames and check blocks.
 */
#include "pages/frame/PeripheralPage.h"

#include "app/FamilyFlags.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "pages/frame/PageDeclaration.h"
#include "platform/ComboBox.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// The variants some pages take of the shared shape: a head group that opens the panel,
// a group that does nothing while all its radios are disabled, an option without
// register text, a tooltip on the first radios only and the scoped refresh lock.
constexpr PagePolicy kVariantPolicy = {
    .templateId = 903,
    .width = 240,
    .height = 80,
    .tag = "Variant",
    .rows = 10,
    .columns = 20,
    .slotCount = 4,
    .tooltipCount = 2,
    .refreshLock = true,
    .emptyMaskReruns = false,
    .emptyRegisterRefreshes = true,
};

// Makes protected members public for the tests and reports m_ownName as its entry-1 register name.
// Its head handler takes the mask path or the panel path by m_maskHead.
class CVariantPage : public CPeripheralPage {
public:
    CVariantPage();

    using CPeripheralPage::ApplyMask;
    using CPeripheralPage::FollowHeadOption;
    using CPeripheralPage::m_maskDepth;
    using CPeripheralPage::RefreshLock;

    // A register the page lists beside its controls' own, as entry 1.
    std::string m_ownName;

protected:
    // Any other entry gives no name. While m_ownName is empty, the own-register test lists
    // nothing.
    std::string OwnActiveName(int entry) const override { return entry == 1 ? m_ownName : ""; }

public:
    // The head group opens no panel and writes no register.
    bool m_maskHead = false;

private:
    // Both paths are told group 1, the head group whose radios are 1008 and 1009.
    void OnRadiobox1Clicked()
    {
        if (m_maskHead)
            MaskHeadClicked(1);
        else
            PanelHeadClicked(1);
    }

    static const PageControl kControls[];
};

const PageControl CVariantPage::kControls[] = {
    [] {
        // The head reads Mode's row. Option k takes its register from column 3+k, its comment from
        // 5+k and its mask from 8+k. So option 1 gives "M=1", "//on" and "111", and option 0 gives
        // mask "000".
        PageControl head = Radiobox(1, {4, 4, 100, 34}, {10, 14, 80, 10}, 11);
        head.registerColumn = 3;
        head.commentColumn = 5;
        head.maskColumn = 8;
        head.handler = PageHandlerOf(&CVariantPage::OnRadiobox1Clicked);
        return head;
    }(),
    [] {
        // The Speed group reads registers from columns 4 to 6 and comments from 7 to 9, so its
        // third option has an empty register text. tooltipOptions 2 limits the tooltip to its
        // first two radios. Its enable-mask place 0 takes the first character of the head's mask.
        PageControl group = Radiobox(2, {110, 4, 100, 58}, {116, 14, 80, 10}, 11, {1075});
        group.registerColumn = 4;
        group.commentColumn = 7;
        group.tooltip = 0;
        group.tooltipOptions = 2;
        group.activeEntry = 0;
        // Under this rule the group's handler writes nothing once every radio is disabled, as
        // after the head's "000".
        group.apply = RadioApply::WhileGroupEnabled;
        group.maskAt[kEnableMask] = 0;
        return group;
    }(),
};

CVariantPage::CVariantPage() : CPeripheralPage(kVariantPolicy, kControls) {}

class PageVariantsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        // m_pParent links the page to the owner whose Rows and panel the tests read.
        m_page.m_pParent = &m_owner;
        const std::vector<std::vector<std::string>> rows = {
            {"Mode", "Off", "On", "M=0", "M=1", "//off", "//on", "", "000", "111"},
            {"Speed", "Low", "Mid", "High", "S=0", "S=1", "", "//low", "//mid", "//high"},
        };
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                m_page.m_dbTable.Set(int(r) + 1, int(c), rows[r][c]);
        m_page.m_strRadioboxCaption = {{1, "Mode"}, {2, "Speed"}};
        // The page starts with S=0 stored under Speed, which the lists show before the group
        // writes anything.
        m_page.AddParameterLine("Speed", "S=0");
        m_page.m_tooltipTexts = {"Speed tip", ""};
        ASSERT_TRUE(m_page.Create(m_owner.GetDlgItem(1021)));
        m_page.ShowWindow(SW_SHOW);
    }

    ControlState Read(int id) { return TestDriver::ReadControl(m_page, id); }

    // Members are built in declaration order, so the FramePages.ini fixture group exists before
    // the owner and the page.
    CFixtureGroup m_group{"FramePages.ini"};
    CTestBuilderOwner m_owner;
    CVariantPage m_page;
};

TEST_F(PageVariantsTest, AGroupOfDisabledRadiosDoesNothingAndAnEmptyOptionHighlightsNothing)
{
    // Option 1's mask "111" enables the Speed group. The click on its second radio then writes S=1
    // from column 5 with //mid from column 8.
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    EXPECT_EQ(m_owner.Rows(), (Rows{{"S=1", "//mid"}}));
    EXPECT_EQ(m_owner.m_currentTexts.back(), "S=1");
    // The third option has no register text: the list is rebuilt without a highlight.
    ASSERT_TRUE(TestDriver::Click(m_page, 1075));
    EXPECT_EQ(m_owner.Rows(), (Rows{{"S=1", "//mid"}}));
    EXPECT_EQ(m_owner.m_currentTexts.back(), "");
    // "000" resets the group and disables it; its handler then writes nothing.
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    // The slots keep the earlier S=1 while the head adds M=0 with //off, and afterwards the owner
    // lists no rows.
    EXPECT_EQ(Slots(m_page), (Rows{{"S=1", "//mid"}, {"M=0", "//off"}}));
    EXPECT_EQ(Read(1062).check, BST_CHECKED);
    EXPECT_EQ(m_owner.Rows(), Rows{});
}

TEST_F(PageVariantsTest, AHeadGroupWithoutPanelAppliesItsMaskAndWritesNoRegister)
{
    // On the mask path the click still sets m_useFunctionTexts from the option and applies "111".
    // It adds no M= line, and ShowPanel(-1) keeps reading 0 even though m_panelForPage is set.
    m_page.m_maskHead = true;
    m_owner.OpenPanel({"Level 0"});
    m_owner.m_pPanel->ShowPanel(0);
    m_owner.m_panelForPage = true;
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    EXPECT_EQ(Slots(m_page), (Rows{{"S=0", "//low"}}));
    EXPECT_EQ(m_owner.Rows(), (Rows{{"S=0", "//low"}}));
    EXPECT_EQ(m_owner.m_currentTexts.back(), "");
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 0);
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    // Option 0 turns the File texts off, and its mask "000" disables radio 1062. The stored S=0
    // stays in the slots while the owner lists nothing.
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_FALSE(Read(1062).enabled);
    EXPECT_EQ(Slots(m_page), (Rows{{"S=0", "//low"}}));
    EXPECT_EQ(m_owner.Rows(), Rows{});
}

// A group whose radios each show a text of their own: option k the text after the first k.
TEST(PageTooltipsTest, EachRadioShowsItsOwnTextWhereDeclared)
{
    struct Case {
        bool perOption;
        std::vector<std::string> tips;
    };
    const std::vector<Case> cases = {
        {false, {"First tip", "First tip", "First tip"}},
        {true, {"First tip", "Second tip", "Third tip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perOption);
        // Each case builds its own page and owner, and only tooltipPerOption differs between them.
        // No tooltipOptions is declared here, and the run without the flag puts the first text on
        // all three radios.
        PageControl group = Radiobox(2, {4, 4, 100, 58}, {10, 14, 80, 10}, 11, {1075});
        group.tooltip = 0;
        group.tooltipPerOption = c.perOption;
        const PageControl controls[] = {group};
        CPeripheralPage page(kVariantPolicy, controls);
        page.m_tooltipTexts = {"First tip", "Second tip", "Third tip"};
        CTestBuilderOwner owner;
        ASSERT_TRUE(owner.Create());
        ASSERT_TRUE(page.Create(owner.GetDlgItem(1021)));
        std::vector<std::string> tips;
        for (int id : {1062, 1064, 1075})
            tips.push_back(TestDriver::ReadControl(page, id).toolTip);
        EXPECT_EQ(tips, c.tips);
    }
}

TEST_F(PageVariantsTest, TheTooltipStaysOnTheFirstRadios)
{
    // tooltipOptions 2 stops before the third radio 1075, whatever the second tooltip text holds.
    EXPECT_EQ(Read(1062).toolTip, "Speed tip");
    EXPECT_EQ(Read(1064).toolTip, "Speed tip");
    EXPECT_EQ(Read(1075).toolTip, "");
}

TEST_F(PageVariantsTest, TheHeadGroupOpensThePanelOnceItIsFilledForThePage)
{
    m_owner.OpenPanel({"Level 0"});
    m_owner.m_pPanel->ShowPanel(0);
    // Before m_panelForPage is set, the click turns the File texts on but leaves the panel reading
    // 0.
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 0);
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    // Once the panel belongs to the page, moving to option 1 makes ShowPanel(-1) read 1, and
    // moving back to option 0 makes it read 0.
    m_owner.m_panelForPage = true;
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 1);
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 0);
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
}

// The option a head handler follows: the first checked radio, with the panel and the File
// texts following it; none while no radio is checked, which leaves both.
TEST_F(PageVariantsTest, AHeadFollowsItsFirstCheckedRadio)
{
    m_owner.OpenPanel({"Level 0"});
    m_owner.m_pPanel->ShowPanel(0);
    m_owner.m_panelForPage = true;
    const struct {
        bool first;
        bool second;
        int option;
        int panel;
        int functionTexts;
    } cases[] = {
        {false, true, 1, 1, 1},
        {false, false, -1, 1, 1},
        {true, true, 0, 0, 0},
        {false, false, -1, 0, 0},
    };
    // The rows run in order on one page. A row with no radio checked shows the panel and File-text
    // state the previous row left: 1 after the second radio, 0 after the first.
    for (const auto& c : cases) {
        m_page.CheckDlgButton(1008, c.first ? BST_CHECKED : BST_UNCHECKED);
        m_page.CheckDlgButton(1009, c.second ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(m_page.FollowHeadOption(1), c.option);
        EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), c.panel);
        EXPECT_EQ(m_page.m_useFunctionTexts, c.functionTexts);
    }
    // A group number the page does not declare yields -1.
    EXPECT_EQ(m_page.FollowHeadOption(7), -1);
}

TEST_F(PageVariantsTest, TheRefreshLockHoldsTheListBackWhileItLives)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    {
        // Each RefreshLock raises m_maskDepth by one for its lifetime, so the nested pair reads 2.
        CVariantPage::RefreshLock outer(m_page);
        {
            CVariantPage::RefreshLock inner(m_page);
            EXPECT_EQ(m_page.m_maskDepth, 2);
        }
        // While a lock lives, the click stores S=1, but the owner's list still shows the S=0 it
        // showed before.
        ASSERT_TRUE(TestDriver::Click(m_page, 1064));
        EXPECT_EQ(m_owner.Rows(), (Rows{{"S=0", "//low"}}));
    }
    EXPECT_EQ(m_page.m_maskDepth, 0);
    // With no lock held, a refresh lists the stored S=1 with //mid.
    m_page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(), (Rows{{"S=1", "//mid"}}));
}

TEST_F(PageVariantsTest, APageNamesARegisterOfItsOwnAmongTheActiveOnes)
{
    // Slot 2 gets a line set by hand. It is listed only once the page names EXTRA among its active
    // registers.
    m_page.m_paramLines[2] = "EXTRA=5";
    m_page.m_paramComments[2] = "//extra";
    m_page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(), Rows{});
    m_page.m_ownName = "EXTRA";
    m_page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(), (Rows{{"EXTRA=5", "//extra"}}));
}

// A group that acts while any of its radios is shown or enabled, or only while one is both.
constexpr PageControl ApplyGroup(RadioApply apply)
{
    // Radiobox(2) gives radios 1062 and 1064, and register column 4 makes the second radio read
    // column 5.
    PageControl group = Radiobox(2, {4, 4, 100, 34}, {10, 14, 80, 10}, 11);
    group.registerColumn = 4;
    group.commentColumn = 7;
    group.apply = apply;
    return group;
}
const PageControl kShownOrEnabled[] = {ApplyGroup(RadioApply::WhileGroupShownOrEnabled)};
const PageControl kShownAndEnabled[] = {ApplyGroup(RadioApply::WhileGroupShownAndEnabled)};

TEST_F(PageVariantsTest, GroupsActWhileTheirRadiosAreShownOrEnabledAsTheirRuleSays)
{
    struct Case {
        std::span<const PageControl> controls;
        bool shown;
        bool enabled;
        bool writes;
    };
    const Case cases[] = {
        {kShownOrEnabled, true, true, true},    {kShownOrEnabled, false, true, true},
        {kShownOrEnabled, true, false, true},   {kShownOrEnabled, false, false, false},
        {kShownAndEnabled, true, true, true},   {kShownAndEnabled, false, true, false},
        {kShownAndEnabled, true, false, false}, {kShownAndEnabled, false, false, false},
    };
    for (const Case& c : cases) {
        // The span's data pointer tells which array the case uses.
        SCOPED_TRACE(std::string(c.controls.data() == kShownOrEnabled ? "or" : "and") +
                     (c.shown ? " shown" : " hidden") + (c.enabled ? " enabled" : " disabled"));
        CPeripheralPage page(kVariantPolicy, c.controls);
        page.m_pParent = &m_owner;
        // Only column 5 is filled, so if the group acts, slot 0 holds S=1 from the checked second
        // radio; otherwise it stays empty.
        page.m_dbTable.Set(1, 0, "Speed");
        page.m_dbTable.Set(1, 5, "S=1");
        page.m_strRadioboxCaption = {{2, "Speed"}};
        ASSERT_TRUE(page.Create(m_owner.GetDlgItem(1021)));
        page.CheckDlgButton(1062, BST_UNCHECKED);
        page.CheckDlgButton(1064, BST_CHECKED);
        for (int id : {1062, 1064}) {
            page.GetDlgItem(id)->ShowWindow(c.shown ? SW_SHOW : SW_HIDE);
            page.GetDlgItem(id)->EnableWindow(c.enabled);
        }
        // After RefreshPage, slot 0 shows whether the apply rule let the group act on its current
        // shown and enabled flags.
        page.RefreshPage();
        EXPECT_EQ(page.m_paramLines[0], c.writes ? "S=1" : "");
        // Each case's window is destroyed before the next case creates one in the same owner item.
        page.DestroyWindow();
    }
}

// A list and a check box that act unless hidden and disabled, or by default.
constexpr PageControl GuardedList(RadioApply apply)
{
    // Combobox 1 has id 1080, the id the test below fills and selects.
    PageControl list = Combobox(1, {4, 4, 80, 60});
    list.registerColumn = 2;
    list.apply = apply;
    list.saved = Saved::ByState;
    return list;
}
constexpr PageControl GuardedBox(RadioApply apply)
{
    // The box's checked text B=1 stands one column past its register column 1.
    return {.kind = PageControlKind::CheckBox,
            .number = 1,
            .ids = {1013},
            .rects = {PageRect{4, 30, 80, 10}},
            .apply = apply,
            .registerColumn = 1,
            .saved = Saved::ByState};
}
const PageControl kGuarded[] = {GuardedList(RadioApply::WhileGroupShownOrEnabled),
                                GuardedBox(RadioApply::WhileGroupShownOrEnabled)};
const PageControl kUnguarded[] = {GuardedList(RadioApply::Checked),
                                  GuardedBox(RadioApply::Checked)};

TEST_F(PageVariantsTest, ListsAndCheckBoxesDoNothingWhileHiddenAndDisabledWhereTheyOptIn)
{
    struct Case {
        std::span<const PageControl> controls;
        bool shown;
        bool enabled;
        // The list's and the box's statements after their handlers ran.
        Texts written;
    };
    const Case cases[] = {
        {kGuarded, true, true, {"L=1", "B=1"}},
        {kGuarded, false, true, {"L=1", "B=1"}},
        {kGuarded, true, false, {"L=1", "B=1"}},
        {kGuarded, false, false, {"", ""}},
        // By default a list needs its enabled flag and a check box always acts.
        {kUnguarded, true, true, {"L=1", "B=1"}},
        {kUnguarded, false, true, {"L=1", "B=1"}},
        {kUnguarded, true, false, {"", "B=1"}},
        {kUnguarded, false, false, {"", "B=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.controls.data() == kGuarded ? "guarded" : "default") +
                     (c.shown ? " shown" : " hidden") + (c.enabled ? " enabled" : " disabled"));
        CPeripheralPage page(kVariantPolicy, c.controls);
        page.m_pParent = &m_owner;
        for (const auto& [column, text] :
             std::vector<std::pair<int, std::string>>{{0, "Level"}, {1, "a"}, {3, "L=1"}})
            page.m_dbTable.Set(1, column, text);
        page.m_dbTable.Set(2, 0, "Box");
        page.m_dbTable.Set(2, 2, "B=1");
        page.m_strComboboxCaption = {{1, "Level"}};
        page.m_strCheckboxText = {{1, "Box"}};
        ASSERT_TRUE(page.Create(m_owner.GetDlgItem(1021)));
        static_cast<CComboBox*>(page.GetDlgItem(1080))->AddString("a");
        static_cast<CComboBox*>(page.GetDlgItem(1080))->SetCurSel(0);
        page.CheckDlgButton(1013, BST_CHECKED);
        for (int id : {1080, 1013}) {
            page.GetDlgItem(id)->ShowWindow(c.shown ? SW_SHOW : SW_HIDE);
            page.GetDlgItem(id)->EnableWindow(c.enabled);
        }
        // The settings line carries kVariantPolicy's tag Variant, followed by one value for each
        // of the two saved controls.
        page.RestoreSettingsLine("Variant:0 1 ");
        Texts written;
        for (const char* name : {"L", "B"}) {
            // Each statement is looked up by its "L=" or "B=" prefix in any slot, and a missing
            // one reads empty.
            const auto slot = std::find_if(page.m_paramLines.begin(), page.m_paramLines.end(),
                                           [&](const std::string& line) {
                                               return line.rfind(std::string(name) + "=", 0) == 0;
                                           });
            written.push_back(slot == page.m_paramLines.end() ? "" : *slot);
        }
        EXPECT_EQ(written, c.written);
        page.DestroyWindow();
    }
}

// A page whose check box applies a mask operation the test names, to a three-radio group
// (mask option the third), a second group of two, a list whose default item is the third
// and a second check box.
class CMaskRulesPage : public CPeripheralPage {
public:
    CMaskRulesPage();

    MaskOperation m_operation;
    std::string m_mask;

private:
    // The click on box 1013 applies the operation and mask the case stored, so one page serves
    // every rule.
    void OnCheckbox1Clicked() { ApplyMask(m_operation, m_mask); }

    static const PageControl kControls[];
};

const PageControl CMaskRulesPage::kControls[] = {
    {.kind = PageControlKind::CheckBox,
     .number = 1,
     .ids = {1013},
     .rects = {PageRect{4, 4, 80, 10}},
     .handler = PageHandlerOf(&CMaskRulesPage::OnCheckbox1Clicked)},
    [] {
        // maskOption 2 makes a reset put group 2 on its third radio 1075. Its registers come from
        // columns 4 to 6 of the Speed row, S=0 to S=2.
        PageControl group = Radiobox(2, {4, 18, 100, 46}, {10, 28, 80, 10}, 11, {1075});
        group.registerColumn = 4;
        group.commentColumn = 7;
        group.maskOption = 2;
        return group;
    }(),
    Radiobox(3, {110, 18, 100, 34}, {116, 28, 80, 10}, 11),
    [] {
        PageControl list = Combobox(1, {4, 68, 80, 60});
        // defaultOption 2 makes a reset select item 2, "C" once Open fills the list.
        list.defaultOption = 2;
        return list;
    }(),
    {.kind = PageControlKind::CheckBox,
     .number = 2,
     .ids = {1198},
     .rects = {PageRect{110, 56, 80, 10}}},
};

CMaskRulesPage::CMaskRulesPage() : CPeripheralPage(kVariantPolicy, kControls) {}

class MaskRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        m_page.m_pParent = &m_owner;
        const std::vector<std::string> speed = {"Speed", "Low", "Mid", "High", "S=0", "S=1", "S=2"};
        for (std::size_t c = 0; c < speed.size(); ++c)
            m_page.m_dbTable.Set(1, int(c), speed[c]);
        m_page.m_strRadioboxCaption = {{2, "Speed"}};
    }

    // Opens the page afresh for a case.
    void Open()
    {
        ASSERT_TRUE(m_page.Create(m_owner.GetDlgItem(1021)));
        m_page.ShowWindow(SW_SHOW);
        // The items are added at every opening, as each case destroys the window it used.
        auto* list = static_cast<CComboBox*>(m_page.GetDlgItem(1080));
        for (const char* item : {"A", "B", "C"})
            list->AddString(item);
        // The start: group 2 on its second radio, group 3 on its first, the list on its
        // second item, box 2 checked; group 3's second radio and box 2 disabled.
        list->SetCurSel(1);
        for (int id : {1062, 1064, 1075, 1068, 1070, 1198})
            m_page.CheckDlgButton(id, id == 1064 || id == 1068 || id == 1198 ? BST_CHECKED
                                                                             : BST_UNCHECKED);
        for (int id : {1070, 1198})
            m_page.GetDlgItem(id)->EnableWindow(FALSE);
    }

    // Each radio and box as its check and "e" or "d", the list as its selection: group 2,
    // group 3, the list, box 2.
    std::string States()
    {
        std::string text;
        // An id of 0 writes only the separator "| ", splitting the string into group 2, group 3,
        // the list and box 2.
        for (int id : {1062, 1064, 1075, 0, 1068, 1070, 0, 1080, 0, 1198}) {
            if (id == 0) {
                text += "| ";
                continue;
            }
            const ControlState state = TestDriver::ReadControl(m_page, id);
            // The list reports its selected index and every other control its check state, each
            // followed by e or d.
            text += std::to_string(id == 1080 ? state.selection : state.check);
            text += state.enabled ? "e " : "d ";
        }
        return text;
    }

    CFixtureGroup m_group{"FramePages.ini"};
    CTestBuilderOwner m_owner;
    CMaskRulesPage m_page;
};

TEST_F(MaskRulesTest, EachRuleSetsItsDependentsAsItSays)
{
    using enum MaskZero;
    const std::string start = "0e 1e 0e | 1e 0d | 1e | 1d ";
    const struct {
        const char* what;
        // A MaskDependent's braced fields go, as these cases use them: id, zero rule, a control
        // enabled first, anyEnables, ids ruled alike and the one rule.
        std::vector<MaskDependent> positions;
        std::string mask;
        std::string states;
    } cases[] = {
        {"0 resets a group to its mask option", {{1064}}, "0", "0e 0d 1e | 1e 0d | 1e | 1d "},
        {"0 resets a list to its default item", {{1080}}, "0", "0e 1e 0e | 1e 0d | 2d | 1d "},
        {"0 changes nothing but the enable flag",
         {{1064, DisableOnly}},
         "0",
         "0e 1d 0e | 1e 0d | 1e | 1d "},
        {"0 moves the check to the group's other radio",
         {{1068, CheckSecond}},
         "0",
         "0e 1e 0e | 0d 1d | 1e | 1d "},
        {"0 selects a list's first item", {{1080, FirstItem}}, "0", "0e 1e 0e | 1e 0d | 0d | 1d "},
        {"0 resets the radio pair alone, the group's third radio as it is",
         {{1075, ResetPair}},
         "0",
         "0e 1e 0d | 1e 0d | 1e | 1d "},
        {"... and checks the pair's first radio",
         {{1064, ResetPair}},
         "0",
         "1e 0d 0e | 1e 0d | 1e | 1d "},
        {"0 checks this radio only", {{1070, CheckOnly}}, "0", "0e 1e 0e | 1e 1d | 1e | 1d "},
        {"0 unchecks this radio only", {{1068, UncheckOnly}}, "0", "0e 1e 0e | 0d 0d | 1e | 1d "},
        {"0 unchecks a check box", {{1198, UncheckOnly}}, "0", "0e 1e 0e | 1e 0d | 1e | 0d "},
        {"1 enables", {{1070}, {1198}}, "1x", "0e 1e 0e | 1e 0e | 1e | 1d "},
        {"1 enables another control first",
         {{1068, Reset, 1198}},
         "1",
         "0e 1e 0e | 1e 0d | 1e | 1e "},
        {"any character but 0 enables where the position says so",
         {{1070, Reset, 0, true}, {1198, Reset, 0, true}},
         "x",
         "0e 1e 0e | 1e 0e | 1e | 1e "},
        {"... the mask's end too, and 0 still resets",
         {{1064}, {1198, UncheckOnly, 0, true}, {1070, Reset, 0, true}},
         "10",
         "0e 1e 0e | 1e 0e | 1e | 0d "},
        {"one character rules the controls alike",
         {{1068, UncheckOnly, 0, false, {1198, 1064}}},
         "0",
         "0e 0d 0e | 0d 0d | 1e | 0d "},
        {"0 unchecks a check box it resets", {{1198}}, "0", "0e 1e 0e | 1e 0d | 1e | 0d "},
        {"1 checks a radio, its group's others unchecked, then enables it",
         {{1070, Reset, 0, false, {}, MaskOne::Check}},
         "1",
         "0e 1e 0e | 0e 1e | 1e | 1d "},
        {"... and a check box",
         {{1198}, {1198, Reset, 0, false, {}, MaskOne::Check}},
         "01",
         "0e 1e 0e | 1e 0d | 1e | 1e "},
        {"1 selects a list's first item, then enables it",
         {{1080, Reset, 0, false, {}, MaskOne::FirstItem}},
         "1",
         "0e 1e 0e | 1e 0d | 0e | 1d "},
        {"1 checks a radio and leaves it disabled",
         {{1070, Reset, 0, false, {}, MaskOne::CheckAndDisable}},
         "1",
         "0e 1e 0e | 0e 1d | 1e | 1d "},
        {"... and disables a check box it checks",
         {{1198}, {1198, Reset, 0, false, {}, MaskOne::CheckAndDisable}},
         "01",
         "0e 1e 0e | 1e 0d | 1e | 1d "},
        {"another character enables alone, whatever the 1 rule",
         {{1070, Reset, 0, true, {}, MaskOne::Check}},
         "x",
         "0e 1e 0e | 1e 0e | 1e | 1d "},
        {"an empty mask makes no step", {{1070, Reset, 0, true}}, "", start},
        {"a window no control declares is passed over",
         {{1153}, {1999}, {1064}},
         "000",
         "0e 0d 1e | 1e 0d | 1e | 1d "},
    };
    // Every case reopens the page from the same start and destroys it after, and the check against
    // start confirms each run begins alike.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        EXPECT_EQ(States(), start);
        // Example, the case "the mask's end too", with mask "10". The '1' enables 1064, and the
        // '0' unchecks 1198, which stays disabled. 1070, past the mask's end, is enabled through
        // anyEnables, giving "1e 0e" for group 3.
        m_page.m_operation = {.positions = c.positions, .reruns = {}};
        m_page.m_mask = c.mask;
        ASSERT_TRUE(TestDriver::Click(m_page, 1013));
        EXPECT_EQ(States(), c.states);
        m_page.DestroyWindow();
    }
}

TEST_F(MaskRulesTest, ACheckOfTheThirdFamilyChecksWhileItsGroupIsChosen)
{
    // Family flags are global, so they are saved here and restored after the loop.
    const FamilyFlags before = CurrentFamilyFlags();
    const MaskDependent positions[] = {
        {1198}, {1198, MaskZero::Reset, 0, false, {}, MaskOne::CheckInThirdFamily}};
    for (const int quend : {0, 1}) {
        SCOPED_TRACE(quend);
        SetFamilyFlags({.quendGroup = quend});
        Open();
        m_page.m_operation = {.positions = positions, .reruns = {}};
        m_page.m_mask = "01";
        ASSERT_TRUE(TestDriver::Click(m_page, 1013));
        // The box ends enabled either way, and only its check follows the quend group flag.
        EXPECT_EQ(States(), quend ? "0e 1e 0e | 1e 0d | 1e | 1e " : "0e 1e 0e | 1e 0d | 1e | 0e ");
        m_page.DestroyWindow();
    }
    SetFamilyFlags(before);
}

TEST_F(MaskRulesTest, TheRerunsRunAfterTheMaskAndOnAnEmptyMaskOnlyWhereTheOperationSaysSo)
{
    const MaskDependent positions[] = {{1064}};
    // Rerunning 1062 lets group 2's handler store its register after the mask has set the group.
    const int reruns[] = {1062};
    const struct {
        const char* what;
        std::string mask;
        bool emptyReruns;
        Rows stored;
    } cases[] = {
        {"after the mask, with what it set", "0", false, {{"S=2", ""}}},
        {"an empty mask does nothing", "", false, {}},
        {"unless the operation says so", "", true, {{"S=1", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        // With mask "0" the reset leaves group 2 on 1075, so the rerun stores S=2. With an empty
        // mask the group is still on 1064 and stores S=1, but only where emptyReruns is set.
        // Comments are empty because the table has no columns past 6.
        m_page.m_operation = {
            .positions = positions, .reruns = reruns, .emptyReruns = c.emptyReruns};
        m_page.m_mask = c.mask;
        ASSERT_TRUE(TestDriver::Click(m_page, 1013));
        EXPECT_EQ(Slots(m_page), c.stored);
        m_page.DestroyWindow();
        // The page object outlives its window, so its stored lines are blanked for the next case.
        m_page.m_paramLines.assign(m_page.m_paramLines.size(), "");
    }
}

// A value box whose computation reads the row of a list besides its own: the list's
// divisor for the selected item.
RegisterStatements ComputeFromListRow(const PageValues& values)
{
    // A list with no entry in selections counts as item -1, which gives the divisor "none".
    const auto selected = values.selections.find("Combobox_1");
    const int item = selected == values.selections.end() ? -1 : selected->second;
    // Item k reads column 3+k of the list's row. With the row Source, f1, f8, 1, 8, item 1 (f8)
    // gives "8", and a column past the row gives "none".
    const std::size_t column = static_cast<std::size_t>(3 + item);
    const std::string divisor =
        item >= 0 && column < values.listRow.size() ? values.listRow[column] : std::string("none");
    // Cell 1 of the box's own row gives the register name P and Cell 0 the comment Period. So
    // typing 6 with f8 picked yields P=6/8 and //Period.
    return {{values.Cell(1) + "=" + values.text + "/" + divisor, "//" + values.Cell(0)}};
}

class CListRowPage : public CPeripheralPage {
public:
    CListRowPage();

    static const PageControl kControls[];
};

const PageControl CListRowPage::kControls[] = {
    [] {
        // Its items write no register.
        PageControl list = Combobox(1, {4, 4, 80, 60});
        // Column 5 lies past the Source row's last column, 4.
        list.registerColumn = 5;
        return list;
    }(),
    {.kind = PageControlKind::ValueBox,
     .number = 1,
     .ids = {1222},
     .rects = {PageRect{100, 4, 60, 60}},
     .compute = ComputeFromListRow,
     .readsListRow = 1},
    {.kind = PageControlKind::ValueBox,
     .number = 2,
     .ids = {1286},
     .rects = {PageRect{100, 30, 60, 60}},
     .compute = ComputeFromListRow},
};

CListRowPage::CListRowPage() : CPeripheralPage(kVariantPolicy, kControls) {}

TEST(ListRowTest, AValueBoxReadsTheRowOfTheListItDeclares)
{
    CTestBuilderOwner owner;
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);
    CListRowPage page;
    page.m_pParent = &owner;
    const std::vector<std::vector<std::string>> rows = {
        {"Source", "f1", "f8", "1", "8"}, {"Period", "P"}, {"Width", "W"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            page.m_dbTable.Set(int(r) + 1, int(c), rows[r][c]);
    page.m_strComboboxCaption = {{1, "Source"}};
    page.m_strComboEditboxCaption = {{1, "Period"}, {2, "Width"}};
    ASSERT_TRUE(page.Create(owner.GetDlgItem(1021)));
    page.ShowWindow(SW_SHOW);
    auto* list = static_cast<CComboBox*>(page.GetDlgItem(1080));
    for (const char* item : {"f1", "f8"})
        list->AddString(item);
    // Picking f8 leaves the stored P=5/none, and the divisor 8 appears only with the next typing.
    const struct {
        UserAction action;
        Rows stored;
    } steps[] = {
        {Type(1222, "5"), {{"P=5/none", "//Period"}}},
        {Pick(1080, "f8"), {{"P=5/none", "//Period"}}},
        {Type(1222, "6"), {{"P=6/8", "//Period"}}},
        // A box that declares no list reads none.
        {Type(1286, "7"), {{"P=6/8", "//Period"}, {"W=7/none", "//Width"}}},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(Perform(page, step.action));
        EXPECT_EQ(Slots(page), step.stored) << step.action.text;
    }
}

// A group whose options' masks rule the dependents of a mask of its own, not the enable
// mask's.
template <int MaskIndex> class CMaskIndexPage : public CPeripheralPage {
public:
    CMaskIndexPage() : CPeripheralPage(kVariantPolicy, kControls) {}

    static constexpr PageControl kControls[] = {
        [] {
            PageControl head = Radiobox(1, {4, 4, 100, 34}, {10, 14, 80, 10}, 11);
            head.registerColumn = 3;
            head.commentColumn = 5;
            // maskColumn 8 gives option 1 the mask "00" from column 9. maskIndex chooses which of
            // the page's masks those characters are laid over.
            head.maskColumn = 8;
            head.maskIndex = MaskIndex;
            return head;
        }(),
        [] {
            // In the enable mask at 1, in mask 2 at 0.
            PageControl group = Radiobox(2, {110, 4, 100, 34}, {116, 14, 80, 10}, 11);
            group.registerColumn = 3;
            group.commentColumn = 5;
            group.maskAt[kEnableMask] = 1;
            group.maskAt[2] = 0;
            return group;
        }(),
    };
};

template <int MaskIndex> std::string EnabledAfterTheSecondOption()
{
    CTestBuilderOwner owner;
    EXPECT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);
    CMaskIndexPage<MaskIndex> page;
    page.m_pParent = &owner;
    const std::vector<std::vector<std::string>> rows = {
        {"Mode", "Off", "On", "M=0", "M=1", "//off", "//on", "", "", "00"},
        {"Speed", "Low", "High", "S=0", "S=1", "//low", "//high"},
    };
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            page.m_dbTable.Set(int(r) + 1, int(c), rows[r][c]);
    page.m_strRadioboxCaption = {{1, "Mode"}, {2, "Speed"}};
    EXPECT_TRUE(page.Create(owner.GetDlgItem(1021)));
    page.ShowWindow(SW_SHOW);
    // Option 1 applies "00" and writes the head's M=1 to slot 1.
    EXPECT_TRUE(TestDriver::Click(page, 1009));
    std::string enabled;
    for (int id : {1062, 1064})
        enabled += TestDriver::ReadControl(page, id).enabled ? '1' : '0';
    EXPECT_EQ(page.m_paramLines[1], "M=1");
    // The result is the two radios' enable flags, then the Speed statement stored in slot 0.
    return enabled + " " + page.m_paramLines[0];
}

TEST(MaskIndexTest, AGroupsMasksRuleTheDependentsOfTheMaskItNames)
{
    // "00" in the enable mask's places: the second group's first radio only (its second
    // stands past the mask). The dependent's handler runs, then the group's register.
    EXPECT_EQ(EnabledAfterTheSecondOption<kEnableMask>(), "01 S=0");
    // In mask 2's places: both radios of the second group.
    EXPECT_EQ(EnabledAfterTheSecondOption<2>(), "00 S=0");
}

} // namespace

namespace {

// A radio pair and two value boxes under one key, the first of them naming the frame both
// stand in, each box with a label.
class CSharedFramePage : public CPeripheralPage {
public:
    CSharedFramePage();

    using CPeripheralPage::ApplyShowHideMask;

private:
    static const PageControl kControls[];
};

const PageControl CSharedFramePage::kControls[] = {
    Radiobox(2, {4, 4, 100, 34}, {10, 14, 80, 10}, 11),
    [] {
        // UnitBox takes the box number, the frame id and rect, the box id and rect, and the label
        // id and rect. The second box passes frame 0 with an empty rect and stands in the first
        // box's frame 1253.
        PageControl box =
            UnitBox(1, 1253, {110, 4, 100, 60}, 1297, {116, 24, 60, 40}, 1331, {116, 14, 60, 8});
        return box;
    }(),
    [] {
        PageControl box = UnitBox(1, 0, {}, 1299, {116, 48, 60, 40}, 1338, {116, 38, 60, 8});
        return box;
    }(),
};

CSharedFramePage::CSharedFramePage() : CPeripheralPage(kVariantPolicy, kControls) {}

TEST(SharedFrameTest, AShowMaskDecidesASharedFrameFromAllItsMembersByItsRule)
{
    CTestBuilderOwner owner;
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);
    CSharedFramePage page;
    page.m_pParent = &owner;
    ASSERT_TRUE(page.Create(owner.GetDlgItem(1021)));
    page.ShowWindow(SW_SHOW);
    // Each mask character rules one dependent in this order, with S showing and H hiding it.
    const int dependents[] = {1062, 1064, 1297, 1299};
    // Visible or hidden, in this order: the pair's frame, its radios, the boxes' frame, the
    // boxes and their labels.
    const int shown[] = {1153, 1062, 1064, 1253, 1297, 1331, 1299, 1338};
    const auto states = [&] {
        std::string text;
        for (int id : shown)
            text += page.GetDlgItem(id)->IsWindowVisible() ? 'S' : 'H';
        return text;
    };
    const struct {
        const char* what;
        FrameShow rule;
        std::string first;
        std::string then;
        std::string states;
    } cases[] = {
        {"by default a box moves its own frame, the radio frame shows with any radio",
         FrameShow::Default, "HHHH", "HSHS", "SHSHHHSS"},
        {"any member shown shows the frame", FrameShow::AnyShows, "HHHH", "HSHS", "SHSSHHSS"},
        {"all members hidden hide the frame", FrameShow::AnyShows, "SSSS", "HHHH", "HHHHHHHH"},
        {"a frame the mask only hides stays hidden", FrameShow::OnlyHides, "HHHH", "SSSS",
         "HSSHSSSS"},
        {"nor does a member shown again show it", FrameShow::OnlyHides, "SSSS", "HSHS", "HHSHHHSS"},
        {"all members decide", FrameShow::AllDecide, "HHHH", "SSHS", "SSSHHHSS"},
        {"all shown show it", FrameShow::AllDecide, "HHHH", "SSSS", "SSSSSSSS"},
        {"a mask that ends leaves the others, and the frame of a member it does not reach",
         FrameShow::AllDecide, "SSSS", "HHH", "HHHSHHSS"},
    };
    for (const auto& c : cases) {
        // The cases share one page, so each first call sets a known state and only the second is
        // judged. Example: Default with HSHS shows 1064 and 1299. The radio frame 1153 shows with
        // its one shown radio, and box 1297 hides with its frame 1253 and label 1331. 1299 shows
        // with its label 1338, giving SHSHHHSS.
        page.ApplyShowHideMask(dependents, c.first, c.rule);
        page.ApplyShowHideMask(dependents, c.then, c.rule);
        EXPECT_EQ(states(), c.states) << c.what;
    }
}

} // namespace

namespace {

// Three check boxes of one block: the block's row holds each box's register text while
// checked, then while cleared (columns 4 to 9), their comments six on, one start-flag
// character per box in columns 16 (enable) and 17 (show).
constexpr PageControl TestBlockBox(int n, int id)
{
    // Box n's register columns are 2n+2 and 2n+3, with comments six on. So box 2 reads B=1 and B=0
    // at 6 and 7, and //B on and //B off at 12 and 13. Each box reads character n-1 of the flag
    // columns.
    PageControl box{.kind = PageControlKind::CheckBox,
                    .number = n,
                    .ids = {id},
                    .rects = {PageRect{10, 2 + 12 * n, 100, 10}},
                    .registerColumn = 2 * n + 2,
                    .commentColumn = 2 * n + 8,
                    .enableColumn = 16,
                    .enableFlag = n - 1,
                    .showColumn = 17,
                    .boxRule = BoxRule::FirstTextTwice,
                    .groupCaption = 1,
                    .checkBlock = true};
    // Only box 1 carries the block's frame 1202 and the active entry 0 with a count of three.
    if (n == 1) {
        box.frameId = 1202;
        box.frame = {4, 4, 120, 50};
        box.activeEntry = 0;
        box.activeCount = 3;
    }
    return box;
}

class CCheckBlockPage : public CPeripheralPage {
public:
    CCheckBlockPage() : CPeripheralPage(kVariantPolicy, kControls) {}

    using CPeripheralPage::ApplyShowHideMask;

    static constexpr PageControl kControls[] = {TestBlockBox(1, 1041),
                                                TestBlockBox(2, 1198),
                                                TestBlockBox(3, 1323),
                                                // Another box of the page, in no block.
                                                {.kind = PageControlKind::CheckBox,
                                                 .number = 4,
                                                 .ids = {1324},
                                                 .rects = {PageRect{130, 14, 80, 10}},
                                                 .registerColumn = 1,
                                                 .commentColumn = 3}};
};

TEST(CheckBlockTest, TheBoxesOfABlockShareItsRowFlagsActiveNamesAndFrame)
{
    CTestBuilderOwner owner;
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);
    CCheckBlockPage page;
    page.m_pParent = &owner;
    const std::vector<std::string> row = {
        "Outputs", "A",      "B",       "C",      "A=1",     "A=0",    "B=1",     "B=0", "C=1",
        "C=0",     "//A on", "//A off", "//B on", "//B off", "//C on", "//C off", "101", "SSH"};
    for (std::size_t c = 0; c < row.size(); ++c)
        page.m_dbTable.Set(1, int(c), row[c]);
    // Group caption 1 names the block, and each box starts with its cleared text stored under that
    // name.
    page.m_strCheckboxGroupCaption = {{1, "Outputs"}};
    page.m_strCheckboxText = {{1, "A"}, {2, "B"}, {3, "C"}};
    for (const char* value : {"A=0", "B=0", "C=0"})
        page.AddParameterLine("Outputs", value);
    page.m_strExtraComment = "Checkbox_1=x";
    ASSERT_TRUE(page.Create(owner.GetDlgItem(1021)));
    page.ShowWindow(SW_SHOW);
    EXPECT_EQ(TestDriver::ReadControl(page, 1202).text, "Outputs");

    // Enabled, shown, for boxes 1 to 3 and the block's frame.
    const auto states = [&] {
        std::string text;
        for (int id : {1041, 1198, 1323}) {
            const ControlState state = TestDriver::ReadControl(page, id);
            text += state.enabled ? 'e' : 'd';
            text += state.visible ? 'S' : 'H';
        }
        return text + (TestDriver::ReadControl(page, 1202).visible ? 'S' : 'H');
    };
    // After each step, rule reports what BuildExtraComment writes from the page's extra comment
    // "Checkbox_1=x".
    const auto rule = [&] {
        std::string out;
        page.BuildExtraComment(out);
        return out;
    };
    // The flags "101" disable box 2 and "SSH" hides box 3, while the frame shows.
    EXPECT_EQ(states(), "eSdSeHS");

    // The dependents are the three boxes, so a show mask's characters go to boxes 1, 2 and 3 in
    // turn.
    const int dependents[] = {1041, 1198, 1323};
    const struct {
        const char* what;
        std::function<void()> act;
        Rows listed;
        std::string states;
        std::string rule;
    } steps[] = {
        {"checked: the box's first text",
         [&] { ASSERT_TRUE(TestDriver::Click(page, 1041)); },
         {{"A=1", "//A on"}},
         "eSdSeHS",
         "x\nx"},
        {"cleared: its second",
         [&] { ASSERT_TRUE(TestDriver::Click(page, 1041)); },
         {{"A=0", "//A off"}},
         "eSdSeHS",
         "x\nx"},
        {"box 3 shown: its register is listed by the block's caption, once per box",
         [&] {
             // With all three shown, clicking box 3 checks it and adds C=1 beside box 1's A=0. Box
             // 2 stays unlisted while disabled.
             page.ApplyShowHideMask(dependents, "SSS", FrameShow::AnyShows);
             ASSERT_TRUE(TestDriver::Click(page, 1323));
         },
         {{"A=0", "//A off"}, {"C=1", "//C on"}},
         "eSdSeSS",
         "x\nx"},
        {"all hidden hide the block's frame, and the block lists nothing",
         [&] {
             // Hiding all three also hides frame 1202, and the refreshed list holds none of the
             // block's registers.
             page.ApplyShowHideMask(dependents, "HHH", FrameShow::AnyShows);
             page.RefreshParameterList("");
         },
         {},
         "eHdHeHH",
         "x\nx"},
        {"any shown shows it again; a shown box that is disabled lists nothing",
         [&] {
             page.ApplyShowHideMask(dependents, "HSH", FrameShow::AnyShows);
             page.RefreshParameterList("");
         },
         {},
         "eHdSeHS",
         "x\nx"},
        {"with every box disabled the block's rule yields nothing",
         [&] {
             // With boxes 1 and 3 now disabled as well, no box of the block is enabled.
             page.GetDlgItem(1041)->EnableWindow(FALSE);
             page.GetDlgItem(1323)->EnableWindow(FALSE);
             page.RefreshParameterList("");
         },
         {},
         "dHdSdHS",
         ""},
    };
    // The steps run in order on one page, each acting on the state the previous one left.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(owner.Rows(), step.listed);
        EXPECT_EQ(states(), step.states);
        EXPECT_EQ(rule(), step.rule);
    }
}

TEST(CheckBlockTest, ABoxInNoBlockKeepsItsOwnRowAndItsClearedTextFirst)
{
    CTestBuilderOwner owner;
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);
    CCheckBlockPage page;
    page.m_pParent = &owner;
    // Box 4 reads its cleared D=0 at its register column 1 and its checked D=1 at column 2, with
    // comments at 3 and 4.
    const std::vector<std::string> row = {"Alone", "D=0", "D=1", "//D off", "//D on"};
    for (std::size_t c = 0; c < row.size(); ++c)
        page.m_dbTable.Set(1, int(c), row[c]);
    page.m_strCheckboxText = {{4, "Alone"}};
    ASSERT_TRUE(page.Create(owner.GetDlgItem(1021)));
    page.ShowWindow(SW_SHOW);
    // The click checks the box, so the stored pair is the checked text and its comment.
    ASSERT_TRUE(TestDriver::Click(page, 1324));
    EXPECT_EQ(Slots(page), (Rows{{"D=1", "//D on"}}));
}

} // namespace
