#include "pages/frame/PeripheralPage.h"

#include "definitions/TestBuilderOwner.h"
#include "pages/frame/PageDeclaration.h"
#include "platform/TestDriver.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

#include <memory>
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

    using CPeripheralPage::m_maskDepth;
    using CPeripheralPage::RefreshLock;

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

} // namespace
