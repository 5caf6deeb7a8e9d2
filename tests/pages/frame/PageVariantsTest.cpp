#include "pages/frame/PeripheralPage.h"

#include "definitions/TestBuilderOwner.h"
#include "pages/frame/PageDeclaration.h"
#include "platform/TestDriver.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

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

class CVariantPage : public CPeripheralPage {
public:
    CVariantPage();

    using CPeripheralPage::ApplyMask;
    using CPeripheralPage::m_maskDepth;
    using CPeripheralPage::RefreshLock;

    // A register the page lists beside its controls' own, as entry 1.
    std::string m_ownName;

protected:
    std::string OwnActiveName(int entry) const override { return entry == 1 ? m_ownName : ""; }

public:
    // The head group opens no panel and writes no register.
    bool m_maskHead = false;

private:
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
        PageControl head = Radiobox(1, {4, 4, 100, 34}, {10, 14, 80, 10}, 11);
        head.registerColumn = 3;
        head.commentColumn = 5;
        head.maskColumn = 8;
        head.handler = PageHandlerOf(&CVariantPage::OnRadiobox1Clicked);
        return head;
    }(),
    [] {
        PageControl group = Radiobox(2, {110, 4, 100, 58}, {116, 14, 80, 10}, 11, {1075});
        group.registerColumn = 4;
        group.commentColumn = 7;
        group.tooltip = 0;
        group.tooltipOptions = 2;
        group.activeEntry = 0;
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
        m_page.m_pParent = &m_owner;
        const std::vector<std::vector<std::string>> rows = {
            {"Mode", "Off", "On", "M=0", "M=1", "//off", "//on", "", "000", "111"},
            {"Speed", "Low", "Mid", "High", "S=0", "S=1", "", "//low", "//mid", "//high"},
        };
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                m_page.m_dbTable.Set(int(r) + 1, int(c), rows[r][c]);
        m_page.m_strRadioboxCaption = {{1, "Mode"}, {2, "Speed"}};
        m_page.AddParameterLine("Speed", "S=0");
        m_page.m_tooltipTexts = {"Speed tip", ""};
        ASSERT_TRUE(m_page.Create(m_owner.GetDlgItem(1021)));
        m_page.ShowWindow(SW_SHOW);
    }

    ControlState Read(int id) { return TestDriver::ReadControl(m_page, id); }

    CFixtureGroup m_group{"FramePages.ini"};
    CTestBuilderOwner m_owner;
    CVariantPage m_page;
};

TEST_F(PageVariantsTest, AGroupOfDisabledRadiosDoesNothingAndAnEmptyOptionHighlightsNothing)
{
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
    EXPECT_EQ(Slots(m_page), (Rows{{"S=1", "//mid"}, {"M=0", "//off"}}));
    EXPECT_EQ(Read(1062).check, BST_CHECKED);
    EXPECT_EQ(m_owner.Rows(), Rows{});
}

TEST_F(PageVariantsTest, AHeadGroupWithoutPanelAppliesItsMaskAndWritesNoRegister)
{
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
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_FALSE(Read(1062).enabled);
    EXPECT_EQ(Slots(m_page), (Rows{{"S=0", "//low"}}));
    EXPECT_EQ(m_owner.Rows(), Rows{});
}

TEST_F(PageVariantsTest, TheTooltipStaysOnTheFirstRadios)
{
    EXPECT_EQ(Read(1062).toolTip, "Speed tip");
    EXPECT_EQ(Read(1064).toolTip, "Speed tip");
    EXPECT_EQ(Read(1075).toolTip, "");
}

TEST_F(PageVariantsTest, TheHeadGroupOpensThePanelOnceItIsFilledForThePage)
{
    m_owner.OpenPanel({"Level 0"});
    m_owner.m_pPanel->ShowPanel(0);
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 0);
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    m_owner.m_panelForPage = true;
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 1);
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 0);
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
}

TEST_F(PageVariantsTest, TheRefreshLockHoldsTheListBackWhileItLives)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    {
        CVariantPage::RefreshLock outer(m_page);
        {
            CVariantPage::RefreshLock inner(m_page);
            EXPECT_EQ(m_page.m_maskDepth, 2);
        }
        ASSERT_TRUE(TestDriver::Click(m_page, 1064));
        EXPECT_EQ(m_owner.Rows(), (Rows{{"S=0", "//low"}}));
    }
    EXPECT_EQ(m_page.m_maskDepth, 0);
    m_page.RefreshParameterList("");
    EXPECT_EQ(m_owner.Rows(), (Rows{{"S=1", "//mid"}}));
}

TEST_F(PageVariantsTest, MaskRulesThatCheckOrUncheckOneRadioLeaveTheOthers)
{
    constexpr MaskDependent kPositions[] = {
        {1062, MaskZero::CheckOnly}, {1064, MaskZero::UncheckOnly}, {1075, MaskZero::UncheckOnly}};
    const MaskOperation operation{kPositions, {}};
    struct Case {
        const char* what;
        std::vector<int> checked;
        std::string mask;
        std::vector<int> checkedAfter;
        std::vector<bool> enabledAfter;
    };
    const Case cases[] = {
        {"'0' everywhere", {0, 1, 0}, "000", {1, 0, 0}, {false, false, false}},
        {"the first radio alone", {0, 1, 0}, "0", {1, 1, 0}, {false, true, true}},
        {"the second radio alone", {0, 0, 1}, "x0x", {0, 0, 1}, {true, false, true}},
        {"the checked radio unchecked: none is", {0, 1, 0}, "-0", {0, 0, 0}, {true, false, true}},
        {"'1' enables and checks nothing", {0, 0, 0}, "111", {0, 0, 0}, {true, true, true}},
    };
    const int ids[] = {1062, 1064, 1075};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 0; k < 3; ++k) {
            m_page.CheckDlgButton(ids[k], c.checked[k] ? BST_CHECKED : BST_UNCHECKED);
            m_page.GetDlgItem(ids[k])->EnableWindow(TRUE);
        }
        m_page.ApplyMask(operation, c.mask);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Read(ids[k]).check, c.checkedAfter[k] ? BST_CHECKED : BST_UNCHECKED) << k;
            EXPECT_EQ(Read(ids[k]).enabled, c.enabledAfter[k]) << k;
        }
    }
}

TEST_F(PageVariantsTest, APageNamesARegisterOfItsOwnAmongTheActiveOnes)
{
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
        SCOPED_TRACE(std::string(c.controls.data() == kShownOrEnabled ? "or" : "and") +
                     (c.shown ? " shown" : " hidden") + (c.enabled ? " enabled" : " disabled"));
        CPeripheralPage page(kVariantPolicy, c.controls);
        page.m_pParent = &m_owner;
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
        page.RefreshPage();
        EXPECT_EQ(page.m_paramLines[0], c.writes ? "S=1" : "");
        page.DestroyWindow();
    }
}

} // namespace
