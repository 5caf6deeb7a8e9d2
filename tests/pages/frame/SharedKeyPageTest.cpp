/*
 * Builds a small peripheral page from two radio groups and two value boxes, then drives it through
 * a test owner window. Open fills the page's definition table and captions before creating the
 * page's window, and each test opens a page before reading any control. The enable test checks
 * which box starts enabled for each enable cell. The rule test selects an option in each group,
 * checks the slots, then checks what BuildExtraComment makes of several rule texts.
 */
#include "pages/frame/PeripheralPage.h"

#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "pages/frame/PageDeclaration.h"
#include "pages/frame/PageValues.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page whose two value boxes share one key and one row, whose code rules take a
// condition only with an apostrophe, and whose group 2 adds to its options' comments.
constexpr PagePolicy kSharedKeyPolicy = {
    .templateId = 904,
    .width = 240,
    .height = 80,
    .tag = "Shared",
    .rows = 10,
    .columns = 20,
    .slotCount = 4,
    .ruleConditionNeedsApostrophe = true,
};

// Every box gets the same single statement, B set to the box's text, so the boxes differ only in
// placement and enable flag.
RegisterStatements Echo(const PageValues& values)
{
    return {MakeStatement("B", values.text)};
}

// Both boxes pass 1 as UnitBox's first argument and read column 3 of the definition table for
// their enable cell; flag picks which character of that cell the box reads, and a box with a
// nonzero flag also has its frame cleared.
PageControl Box(int id, int y, int flag)
{
    PageControl box =
        UnitBox(1, flag == 0 ? 1285 : 0, {110, 4, 120, 60}, id, {116, y, 60, 60}, 0, {}, Echo);
    if (flag != 0)
        box.frame = {};
    box.enableColumn = 3;
    box.enableFlag = flag;
    return box;
}

class CSharedKeyPage : public CPeripheralPage {
public:
    CSharedKeyPage();

protected:
    // Group 2's comments get the option's text appended in parentheses, so selecting S=1 gives the
    // slot comment //high (S=1); group 1's comments pass through unchanged.
    std::string OptionComment(int g, const std::string& text, std::string comment) const override
    {
        return g == 2 ? comment + " (" + text + ")" : comment;
    }

private:
    static const PageControl kControls[];
};

// Both groups take their statements from column 3 onward and their comments from column 5 onward;
// with the rows Open writes, Mode's second option gives M=1 with //on, as the expected slots show.
const PageControl CSharedKeyPage::kControls[] = {
    [] {
        PageControl group = Radiobox(1, {4, 4, 100, 34}, {10, 14, 80, 10}, 11);
        group.registerColumn = 3;
        group.commentColumn = 5;
        return group;
    }(),
    [] {
        PageControl group = Radiobox(2, {4, 40, 100, 34}, {10, 50, 80, 10}, 11);
        group.registerColumn = 3;
        group.commentColumn = 5;
        return group;
    }(),
    Box(1222, 16, 0),
    Box(1286, 40, 1),
};

CSharedKeyPage::CSharedKeyPage() : CPeripheralPage(kSharedKeyPolicy, kControls) {}

class SharedKeyPageTest : public ::testing::Test {
protected:
    // The owner window must exist before a page is created under its dialog item; a failed ASSERT
    // here ends the test.
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
    }

    // The page's rows, the boxes' enable cell `flags`, and its window.
    void Open(CSharedKeyPage& page, const std::string& flags)
    {
        // Table rows start at 1 and columns at 0, so the Boxes row's flags land in column 3, the
        // enableColumn both boxes read. The table and captions are filled before Create because
        // the enable test reads the boxes right after opening.
        page.m_pParent = &m_owner;
        const std::vector<std::vector<std::string>> rows = {
            {"Mode", "Off", "On", "M=0", "M=1", "//off", "//on"},
            {"Speed", "Low", "High", "S=0", "S=1", "//low", "//high"},
            {"Boxes", "", "", flags},
        };
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                page.m_dbTable.Set(int(r) + 1, int(c), rows[r][c]);
        page.m_strRadioboxCaption = {{1, "Mode"}, {2, "Speed"}};
        page.m_strComboEditboxCaption = {{1, "Boxes"}};
        ASSERT_TRUE(page.Create(m_owner.GetDlgItem(1021)));
        page.ShowWindow(SW_SHOW);
    }

    // Runs a rule text through the page's extra-comment building with the options already selected
    // and returns what it writes.
    std::string Rules(CSharedKeyPage& page, const std::string& rules)
    {
        page.m_strExtraComment = rules;
        std::string out;
        page.BuildExtraComment(out);
        return out;
    }

    // Declared before m_owner, so the fixture group is constructed first and destroyed last.
    CFixtureGroup m_group{"FramePages.ini"};
    CTestBuilderOwner m_owner;
};

// Each box of a key reads its own character of the key's enable cell.
TEST_F(SharedKeyPageTest, BoxesOfOneKeyTakeTheirOwnStartFlag)
{
    const struct {
        const char* flags;
        bool first;
        bool second;
    } cases[] = {{"11", true, true}, {"01", false, true}, {"10", true, false}, {"0", false, true}};
    for (const auto& c : cases) {
        // A fresh page for each case, since Open creates the page's window.
        CSharedKeyPage page;
        Open(page, c.flags);
        EXPECT_EQ(TestDriver::ReadControl(page, 1222).enabled, c.first) << c.flags;
        EXPECT_EQ(TestDriver::ReadControl(page, 1286).enabled, c.second) << c.flags;
    }
}

TEST_F(SharedKeyPageTest, AConditionNeedsAnApostropheAndAGroupMayAddToItsComments)
{
    CSharedKeyPage page;
    Open(page, "11");
    // These clicks are expected to leave each group on its second option, which the Slots check
    // confirms before the rules run.
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    ASSERT_TRUE(TestDriver::Click(page, 1064));
    EXPECT_EQ(Slots(page), (Rows{{"M=1", "//on"}, {"S=1", "//high (S=1)"}}));
    // With Speed on its second option, Radiobox_2 picks b from a,b. A condition after the comma
    // counts only with an apostrophe; Radiobox_1(2) holds and Radiobox_1(1) fails, Mode being on
    // its second option.
    const struct {
        const char* rules;
        const char* out;
    } cases[] = {
        {"Radiobox_2=a,b", "b"},
        // A comma without an apostrophe names no control.
        {"Radiobox_2,Radiobox_1(2)=a,b", ""},
        {"Radiobox_2,Radiobox_1(2)'=a,b", "b"},
        {"Radiobox_2,Radiobox_1(1)'=a,b", ""},
        // The apostrophe is no part of a key.
        {"Radiobox_2',Radiobox_1(2)=a,b", "b"},
        {"Radiobox_2'=a,b", "b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rules(page, c.rules), c.out) << c.rules;
}

} // namespace
