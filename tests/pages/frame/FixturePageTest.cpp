#include "pages/frame/PeripheralPage.h"

#include "app/Helpers.h"
#include "definitions/PageBuilder.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "generate/InitBody.h"
#include "pages/frame/PageDeclaration.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// A page type as a family issue writes one: its policy, its declaration, the compute
// step of its value box and its builder table; no page class and no handler.

// The period box's row: caption, unit, presets, the count register, its limits and
// comment, then the prescaler register and its two comments. Counts above 255 need the
// prescaler.
RegisterStatements ComputePeriod(const PageValues& values)
{
    const double minimum = BoxNumber(values.Cell(4)).value_or(0);
    const double maximum = BoxNumber(values.Cell(5)).value_or(0);
    RegisterStatements statements = {
        {ValueStatement(GetKeyPart(values.Cell(3)), values.text, minimum, maximum),
         values.Cell(6)}};
    const std::optional<double> count = BoxNumber(values.text);
    if (count && RangeMarker(*count, minimum, maximum).empty()) {
        const bool prescaled = *count > 255;
        statements.push_back({GetKeyPart(values.Cell(7)) + (prescaled ? "=1" : "=0"),
                              values.Cell(prescaled ? 9 : 8)});
    }
    return statements;
}

constexpr PagePolicy kFramePolicy = {
    .templateId = 990,
    .width = 240,
    .height = 70,
    .tag = "Frame",
    .rows = 20,
    .columns = 20,
    .slotCount = 6,
    .tooltipCount = 3,
};

// The same page with one policy value set.
constexpr PagePolicy FramePolicyWith(bool PagePolicy::*value)
{
    PagePolicy policy = kFramePolicy;
    policy.*value = true;
    return policy;
}

// Boxes compute only while enabled; a box's rule yields its text while the box is listed;
// boxes do nothing when they lose the focus; a box stores its second statement by the slot
// rule.
constexpr PagePolicy kEnabledBoxesPolicy = FramePolicyWith(&PagePolicy::boxesOnlyEnabled);
constexpr PagePolicy kBoxRulesPolicy = FramePolicyWith(&PagePolicy::boxRulesWhileListed);
constexpr PagePolicy kSlotRulePolicy = FramePolicyWith(&PagePolicy::boxStatementsBySlotRule);

// The mode's options enable or disable the interrupt box and the period box.
const PageControl kFrameControls[] = {
    [] {
        PageControl mode = Radiobox(1, {4, 4, 100, 40}, {10, 16, 80, 10}, 12);
        mode.registerColumn = 3;
        mode.commentColumn = 5;
        mode.enableColumn = 7;
        mode.maskColumn = 8;
        mode.tooltip = 0;
        mode.activeEntry = 0;
        mode.saved = Saved::ByState;
        return mode;
    }(),
    {.kind = PageControlKind::CheckBox,
     .number = 1,
     .ids = {1013},
     .rects = {PageRect{10, 50, 90, 10}},
     .registerColumn = 1,
     .commentColumn = 3,
     .tooltip = 1,
     .activeEntry = 1,
     .maskAt = {0, -1, -1, -1},
     .saved = Saved::ByState},
    {.kind = PageControlKind::ValueBox,
     .number = 1,
     .frameId = 1285,
     .frame = {110, 4, 120, 30},
     .ids = {1222},
     .rects = {PageRect{116, 16, 60, 60}},
     .extraIds = {1121},
     .extraRects = {PageRect{180, 18, 40, 8}},
     .tooltip = 2,
     .activeEntry = 2,
     .activeCount = 2,
     .maskAt = {1, -1, -1, -1},
     .saved = Saved::ByText,
     .compute = ComputePeriod},
};

// A step that ignores a text too long for it, leaving the slots as they are.
RegisterStatements ComputeShortPeriod(const PageValues& values)
{
    return IsValueTextIgnored(values.text) ? RegisterStatements{} : ComputePeriod(values);
}

const PageControl kShortTextControls[] = {kFrameControls[0], kFrameControls[1], [] {
                                              PageControl box = kFrameControls[2];
                                              box.compute = ComputeShortPeriod;
                                              return box;
                                          }()};

// The same controls whose value box code rules know as list "Combobox_1" only.
const PageControl kRuleKeyControls[] = {kFrameControls[0], kFrameControls[1], [] {
                                            PageControl box = kFrameControls[2];
                                            box.ruleKey = "Combobox_1";
                                            // Its database key would yield its rule.
                                            box.boxRule = BoxRule::FirstText;
                                            return box;
                                        }()};

// The same, the list's rule texts following the items of the row "Fixed".
const PageControl kRuleCaptionControls[] = {kRuleKeyControls[0], kRuleKeyControls[1], [] {
                                                PageControl box = kRuleKeyControls[2];
                                                box.ruleCaption = "Fixed";
                                                return box;
                                            }()};

constexpr const char* kPrescaledFlag = "prescaled";

FlaggedStatements ComputePrescaledPeriod(const PageValues& values)
{
    FlaggedStatements result{ComputePeriod(values), std::nullopt};
    if (result.statements.size() > 1)
        result.flag = result.statements[1].text == "TMR.BIT.PRE=1";
    return result;
}

// The same controls whose value box decides the page's flag.
const PageControl kFlaggedControls[] = {kFrameControls[0], kFrameControls[1], [] {
                                            PageControl box = kFrameControls[2];
                                            box.compute = nullptr;
                                            box.flaggedCompute = ComputePrescaledPeriod;
                                            box.flag = kPrescaledFlag;
                                            return box;
                                        }()};

// A page that keeps the flag its value box decides.
class CFlaggedPage : public CPeripheralPage {
public:
    CFlaggedPage() : CPeripheralPage(kFramePolicy, kFlaggedControls) {}

    // Whether the last valid count took the prescaler, as the flagged step decides it.
    bool m_prescaled = false;

protected:
    void SetValueFlag(const std::string& name, bool value) override
    {
        if (name == kPrescaledFlag)
            m_prescaled = value;
    }
};

// What the last snapshot gave its step: the row's caption and the active radios.
std::string g_seenRow;
std::set<int> g_seenRadios;

RegisterStatements RecordSnapshot(const PageValues& values)
{
    g_seenRow = values.Cell(0);
    g_seenRadios = values.activeRadios;
    return {};
}

// The fixture page whose value box reads another row than its caption's.
class CRowPage : public CPeripheralPage {
public:
    CRowPage();

    int m_boxRow = -1; // -1: the caption's row

protected:
    int ValueBoxRow(const PageControl& box) const override
    {
        return m_boxRow < 0 ? CPeripheralPage::ValueBoxRow(box) : m_boxRow;
    }

private:
    static const PageControl kRecordingControls[];
};

const PageControl CRowPage::kRecordingControls[] = {kFrameControls[0], kFrameControls[1], [] {
                                                        PageControl box = kFrameControls[2];
                                                        box.compute = RecordSnapshot;
                                                        return box;
                                                    }()};

CRowPage::CRowPage() : CPeripheralPage(kFramePolicy, kRecordingControls) {}

using enum PageControlKind;
using enum ClosingStep;

constexpr ControlWord kFrameWords[] = {
    {.kind = RadioGroup, .firstText = 1, .textCount = 2, .defaults = {{{0, 3}}}},
    {.kind = CheckBox, .defaults = {{{0, 1}}}},
    {.kind = ValueBox,
     .firstText = 1,
     .textCount = 1,
     .presets = {{{2, 1}}},
     .defaults = {{{0, 3}, {0, 7}}}},
};
constexpr BoxFill kFrameBoxes[] = {{.id = 1222, .list = 1}};

const BuilderTable kFrameBuilder = {
    .dialogValues = {"FRAME"},
    .lastLine = 19,
    .pieces = 20,
    .prefixes = {"Radiobox", "Checkbox", "ComboEditbox"},
    .words = kFrameWords,
    .boxes = kFrameBoxes,
    .closing = {Window, Items, Refresh, RefreshPage, Show},
};

class FixturePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        Build(m_page);
    }

    void Build(CPeripheralPage& page)
    {
        m_owner.m_curSel = 1;
        m_owner.m_pages[1] = &page;
        BuildParamList(kFrameBuilder, page, m_group.ConfigurationIndex("TMR"), m_owner);
    }

    CFixtureGroup m_group{"FramePages.ini"};
    CTestBuilderOwner m_owner;
    CPeripheralPage m_page{kFramePolicy, kFrameControls};
};

const Texts kStopped = {"TMR.BIT.RUN=0", "//Timer stopped"};
const Texts kCounting = {"TMR.BIT.RUN=1", "//Timer counting"};
const Texts kNoInterrupt = {"TMR.BIT.IE=0", "//No interrupt"};
const Texts kNoPrescaler = {"TMR.BIT.PRE=0", "//Prescaler off"};
const Texts kPrescaler = {"TMR.BIT.PRE=1", "//Prescaler on"};

TEST_F(FixturePageTest, TheDeclarationAloneMakesTheWindowsTheBuilderFills)
{
    const std::vector<std::pair<int, std::string>> texts = {
        {1152, "Mode"},      {1008, "Stopped"}, {1009, "Counting"},
        {1013, "Interrupt"}, {1285, "Period"},  {1121, "us"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(TestDriver::ReadControl(m_page, id).text, text) << id;
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1222).items, (Texts{"10", "100", "1000"}));
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1009).toolTip, "Starts the timer");
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1222).toolTip, "Counts of the period");
    EXPECT_EQ(m_page.m_defaultParams, (Texts{"Mode=TMR.BIT.RUN", "Interrupt=TMR.BIT.IE",
                                             "Period=TPR", "Period=TMR.BIT.PRE", "", ""}));

    // The head handler ran: the first option's mask disabled both boxes, whose handlers
    // stored their statements, and only the mode is listed.
    EXPECT_FALSE(TestDriver::ReadControl(m_page, 1013).enabled);
    EXPECT_FALSE(TestDriver::ReadControl(m_page, 1222).enabled);
    EXPECT_EQ(Slots(m_page),
              (Rows{kStopped, kNoInterrupt, {"TPR=10", "//Period count"}, kNoPrescaler}));
    EXPECT_EQ(m_owner.Rows(), (Rows{kStopped}));
    EXPECT_EQ(m_owner.m_shown, std::vector<int>{1});
    EXPECT_GE(SavePageScreenshot(m_page, "FixturePage", "frame"), 4);
}

TEST_F(FixturePageTest, ADisabledBoxComputesNothingWhereThePolicySaysSo)
{
    CPeripheralPage page(kEnabledBoxesPolicy, kFrameControls);
    Build(page);
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    ASSERT_TRUE(TestDriver::TypeText(page, 1222, "300"));
    const Rows counting = {kCounting, kNoInterrupt, {"TPR=300", "//Period count"}, kPrescaler};
    EXPECT_EQ(Slots(page), counting);
    // The mask puts the box back on its first preset and disables it before its handler
    // runs again: its statement stays as the user left it.
    ASSERT_TRUE(TestDriver::Click(page, 1008));
    EXPECT_EQ(Slots(page),
              (Rows{kStopped, kNoInterrupt, {"TPR=300", "//Period count"}, kPrescaler}));
    m_owner.m_pages[1] = &m_page;
}

TEST_F(FixturePageTest, AValueBoxRuleYieldsItsTextWhileTheBoxIsListedWhereThePolicySaysSo)
{
    CPeripheralPage page(kBoxRulesPolicy, kFrameControls);
    Build(page);
    const auto rules = [](CPeripheralPage& p) {
        std::string out;
        p.BuildExtraComment(out);
        return out;
    };
    // The first option's mask disabled the box.
    EXPECT_EQ(rules(page), "TMR_STOP()");
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    EXPECT_EQ(rules(page), "TMR_START()\n\tTMR_PERIOD()");
    // Without the policy a box's rule yields nothing.
    m_owner.m_pages[1] = &m_page;
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(rules(m_page), "TMR_START()");
}

TEST_F(FixturePageTest, ACodeRuleKnowsABoxByItsRuleKeyAsAList)
{
    CPeripheralPage page(kFramePolicy, kRuleKeyControls);
    Build(page);
    // The box's row names its second preset in column 2, so that item is the list's
    // second option; its other presets stand in no column.
    page.m_dbTable.Set(page.m_dbTable.FindRow("Period", 1, 19), 2, "100");
    page.m_strExtraComment = "Combobox_1=ONE(),TWO();ComboEditbox_1=BOX();"
                             "Radiobox_1,Combobox_1(2)=STOP_AT_100(),RUN_AT_100()";
    const struct {
        const char* what;
        std::vector<UserAction> actions;
        bool enabled;
        std::string rules;
    } cases[] = {
        {"its item's column picks the text",
         {Click(1009), Pick(1222, "100")},
         true,
         "TWO()\n\tRUN_AT_100()"},
        {"disabled it yields nothing, but its option still holds", {}, false, "RUN_AT_100()"},
        {"an item in no column yields nothing and holds no option", {Pick(1222, "10")}, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        page.GetDlgItem(1222)->EnableWindow(TRUE);
        for (const UserAction& action : c.actions)
            ASSERT_TRUE(Perform(page, action));
        page.GetDlgItem(1222)->EnableWindow(c.enabled);
        std::string out;
        page.BuildExtraComment(out);
        EXPECT_EQ(out, c.rules);
    }
    m_owner.m_pages[1] = &m_page;
}

TEST_F(FixturePageTest, ACodeRuleMayFollowTheItemsOfARowTheListFixes)
{
    CPeripheralPage page(kFramePolicy, kRuleCaptionControls);
    Build(page);
    // The own row names "100" in column 2, the fixed row in column 3.
    const int own = page.m_dbTable.FindRow("Period", 1, 19);
    page.m_dbTable.Set(own, 2, "100");
    page.m_dbTable.Set(19, 0, "Fixed");
    page.m_dbTable.Set(19, 3, "100");
    page.m_dbTable.Set(19, 4, "10");
    page.m_strExtraComment = "Combobox_1=ONE(),TWO(),THREE(),FOUR();"
                             "Radiobox_1,Combobox_1(2)=STOP(),RUN()";
    const struct {
        const char* what;
        std::vector<UserAction> actions;
        std::string rules;
    } cases[] = {
        // The condition reads the list's own row.
        {"the fixed row's column picks the text",
         {Click(1009), Pick(1222, "100")},
         "THREE()\n\tRUN()"},
        {"an item of the fixed row alone", {Pick(1222, "10")}, "FOUR()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const UserAction& action : c.actions)
            ASSERT_TRUE(Perform(page, action));
        std::string out;
        page.BuildExtraComment(out);
        EXPECT_EQ(out, c.rules);
    }
    // Without the fixed row the list yields nothing.
    page.m_dbTable.Set(19, 0, "Moved");
    std::string out;
    page.BuildExtraComment(out);
    EXPECT_EQ(out, "");
    m_owner.m_pages[1] = &m_page;
}

TEST_F(FixturePageTest, LosingTheFocusComputesNothing)
{
    Build(m_page);
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::SetFocus(m_page, 1222));
    m_owner.m_currentTexts = {"before"};
    ASSERT_TRUE(TestDriver::SetFocus(m_page, 1013));
    EXPECT_EQ(m_owner.m_currentTexts, std::vector<std::string>{"before"});
}

TEST_F(FixturePageTest, ABoxsSecondStatementGoesByTheSecondTextRuleUnlessThePolicySaysNot)
{
    CPeripheralPage bySlotRule(kSlotRulePolicy, kFrameControls);
    const struct {
        const char* what;
        CPeripheralPage& page;
        Rows stored;
    } cases[] = {
        {"the prescaler stays in its own slot",
         m_page,
         {kCounting, {"TPR=300", "//Period count"}, {"", ""}, kPrescaler}},
        {"the prescaler takes the first empty slot",
         bySlotRule,
         {kCounting, {"TPR=300", "//Period count"}, kPrescaler, kNoPrescaler}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.page);
        ASSERT_TRUE(TestDriver::Click(c.page, 1009));
        // A part whose slots hold the count, an empty slot, then the prescaler.
        c.page.m_paramLines = {kCounting[0], "TPR=10", "", kNoPrescaler[0], "", ""};
        c.page.m_paramComments = {kCounting[1], "//Period count", "", kNoPrescaler[1], "", ""};
        ASSERT_TRUE(TestDriver::TypeText(c.page, 1222, "300"));
        EXPECT_EQ(Slots(c.page), c.stored);
    }
    m_owner.m_pages[1] = &m_page;
}

TEST_F(FixturePageTest, AFlaggedStepSetsItsFlagWithItsStatements)
{
    CFlaggedPage page;
    Build(page);
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    const struct {
        const char* what;
        const char* text;
        bool flag;
        Rows stored;
    } cases[] = {
        {"a count above 255 sets it",
         "300",
         true,
         {kCounting, kNoInterrupt, {"TPR=300", "//Period count"}, kPrescaler}},
        {"no number leaves it",
         "x",
         true,
         {kCounting, kNoInterrupt, {"TPR=NULL", "//Period count"}, kPrescaler}},
        {"a smaller one clears it",
         "100",
         false,
         {kCounting, kNoInterrupt, {"TPR=100", "//Period count"}, kNoPrescaler}},
    };
    page.m_prescaled = true;
    ASSERT_TRUE(TestDriver::TypeText(page, 1222, "10"));
    EXPECT_FALSE(page.m_prescaled);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(TestDriver::TypeText(page, 1222, c.text));
        EXPECT_EQ(page.m_prescaled, c.flag);
        EXPECT_EQ(Slots(page), c.stored);
    }
    m_owner.m_pages[1] = &m_page;
}

TEST_F(FixturePageTest, TheSnapshotGivesTheBoxsRowAndTheCheckedEnabledRadios)
{
    CRowPage page;
    Build(page);
    const int modeRow = page.m_dbTable.FindRow("Mode", 1, 19);
    const struct {
        const char* what;
        std::vector<UserAction> actions;
        int boxRow;
        std::string row;
        std::set<int> radios;
    } cases[] = {
        {"the caption's row, the second radio", {Click(1009)}, -1, "Period", {1009}},
        {"the row the page gives", {}, modeRow, "Mode", {1009}},
        {"a checked radio that is disabled is none", {}, -1, "Period", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const UserAction& action : c.actions)
            ASSERT_TRUE(Perform(page, action));
        if (c.radios.empty())
            page.GetDlgItem(1009)->EnableWindow(FALSE);
        page.m_boxRow = c.boxRow;
        ASSERT_TRUE(TestDriver::TypeText(page, 1222, "5"));
        EXPECT_EQ(g_seenRow, c.row);
        EXPECT_EQ(g_seenRadios, c.radios);
    }
    m_owner.m_pages[1] = &m_page;
}

TEST_F(FixturePageTest, ClicksPicksAndTypedValuesGoThroughTheFrame)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
    };
    const std::vector<Step> steps = {
        {"the second option enables both boxes",
         Click(1009),
         {kCounting, kNoInterrupt, {"TPR=10", "//Period count"}, kNoPrescaler}},
        {"a typed count above 255 takes the prescaler",
         Type(1222, "300"),
         {kCounting, kNoInterrupt, {"TPR=300", "//Period count"}, kPrescaler}},
        {"a figure equal to the limit is inside the range",
         Type(1222, "65535.0000000001"),
         {kCounting, kNoInterrupt, {"TPR=65535.0000000001", "//Period count"}, kPrescaler}},
        {"above the range the count is marked and the prescaler keeps its statement",
         Type(1222, "70000"),
         {kCounting, kNoInterrupt, {"TPR=INVALID_MAX", "//Period count"}, kPrescaler}},
        {"below it",
         Type(1222, "0"),
         {kCounting, kNoInterrupt, {"TPR=INVALID_MIN", "//Period count"}, kPrescaler}},
        {"no number",
         Type(1222, ""),
         {kCounting, kNoInterrupt, {"TPR=NULL", "//Period count"}, kPrescaler}},
        {"a preset",
         Pick(1222, "100"),
         {kCounting, kNoInterrupt, {"TPR=100", "//Period count"}, kNoPrescaler}},
        {"the check box",
         Click(1013),
         {kCounting,
          {"TMR.BIT.IE=1", "//Interrupt on"},
          {"TPR=100", "//Period count"},
          kNoPrescaler}},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    EXPECT_EQ(m_owner.m_currentTexts.back(), "TMR.BIT.IE=1");
}

TEST_F(FixturePageTest, TheSettingsLineAndTheGeneratedBlockFollowTheChoices)
{
    for (const UserAction& action : {Click(1009), Pick(1222, "1000"), Click(1013)})
        ASSERT_TRUE(Perform(m_page, action));
    m_owner.OpenPanel({});
    ASSERT_TRUE(TestDriver::Click(*m_owner.m_pPanel, 1040));

    EXPECT_EQ(SettingsLine(m_page), "Frame:0 1 1 1000 \n");
    EXPECT_EQ(BuildPageSection(m_page, SectionParts{}),
              "\n\n\tFixture Timer"
              "\n\tTMR_START()\n"
              "\n\tTMR.BIT.RUN=1;                           //Timer counting"
              "\n\tTMR.BIT.IE=1;                            //Interrupt on"
              "\n\tTPR=1000;                                //Period count"
              "\n\tTMR.BIT.PRE=1;                           //Prescaler on"
              "\n\tWKP.BIT.TMR=1;                           //Wakes up"
              "\n\t");

    // A page built afresh and given the line holds the same statements and writes the
    // same line; its box selects the preset its text names.
    CPeripheralPage restored(kFramePolicy, kFrameControls);
    Build(restored);
    restored.RestoreSettingsLine("Frame:0 1 1 1000 \n");
    EXPECT_EQ(AllSlots(restored), AllSlots(m_page));
    EXPECT_EQ(SettingsLine(restored), "Frame:0 1 1 1000 \n");
    EXPECT_EQ(TestDriver::ReadControl(restored, 1222).selection, 2);

    // A restored text that only reads like a preset selects none: its value is its text.
    restored.RestoreSettingsLine("Frame:0 1 1 0100 \n");
    const ControlState box = TestDriver::ReadControl(restored, 1222);
    EXPECT_EQ(box.text, "0100");
    EXPECT_EQ(box.selection, -1);
    EXPECT_EQ(Slots(restored)[2], (Texts{"TPR=100", "//Period count"}));
    m_owner.m_pages[1] = &m_page;
}

// A text of twenty characters or more is more than a step takes whole, whether the step
// would ignore it or read it: typed or pasted, the box's statement is the marker an empty box
// gives, and nothing is made from a part of the text. A page given the saved line lists the
// same.
TEST_F(FixturePageTest, ATextTooLongToComputeIsInvalidHoweverItCame)
{
    const std::string typed = "00000000000000003001";
    const struct {
        const char* what;
        std::span<const PageControl> controls;
        UserAction entry;
    } cases[] = {
        {"typed, a step that ignores it", kShortTextControls, Type(1222, typed)},
        {"pasted over a short text, a step that ignores it", kShortTextControls,
         Paste(1222, typed)},
        {"typed, a step that would take it", kFrameControls, Type(1222, typed)},
        {"pasted, a step that would take it", kFrameControls, Paste(1222, typed)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPeripheralPage page(kFramePolicy, c.controls);
        Build(page);
        for (const UserAction& action : {Click(1009), Type(1222, "5"), c.entry})
            ASSERT_TRUE(Perform(page, action));
        EXPECT_EQ(m_owner.Rows()[2], (Texts{"TPR=NULL", "//Period count"}));
        const std::string line = SettingsLine(page);
        EXPECT_EQ(line, "Frame:0 1 0 " + typed + " \n");

        CPeripheralPage restored(kFramePolicy, c.controls);
        Build(restored);
        restored.RestoreSettingsLine(line);
        EXPECT_EQ(Slots(restored)[2], (Texts{"TPR=NULL", "//Period count"}));
        EXPECT_EQ(SettingsLine(restored), line);
    }
    m_owner.m_pages[1] = &m_page;
}

} // namespace
