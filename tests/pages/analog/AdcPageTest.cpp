/*
 * Tests the ADC page built from the "ADC" and "ADC_FLAGS" configurations of AdcPages.ini. It
 * covers the builder's captions, items and tooltips, and how group 1 enables or resets every other
 * control. It also covers how group 2's option masks rule groups 3 and 4 under the family flags.
 * Further tests exercise the code-rule syntax read from m_strExtraComment, saving and restoring
 * the settings line, and the level panel that follows group 1. The fixture clears the family flags
 * for each test and restores them in TearDown. Build puts a page in owner slot 1, and tests that
 * build a second page point the slot back at m_page.
 */
#include "pages/analog/AdcPage.h"

#include "app/FamilyFlags.h"
#include "definitions/AnalogBuilders.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class AdcPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The flags are saved and cleared so every test starts from the default family; one test
        // sets its own flags, and TearDown undoes them.
        m_flags = CurrentFamilyFlags();
        SetFamilyFlags({});
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        Build(m_page);
    }
    void TearDown() override { SetFamilyFlags(m_flags); }

    void Build(CAdcPage& page, const char* configuration = "ADC")
    {
        m_owner.m_curSel = 1;
        m_owner.m_pages[1] = &page;
        BuildAdcParamList(page, m_group.ConfigurationIndex(configuration), m_owner);
    }

    // Read reads only the fixture's page; tests on a second page call TestDriver::ReadControl on
    // that page instead.
    ControlState Read(int id) { return TestDriver::ReadControl(m_page, id); }

    // Enabled and checked, radio by radio.
    std::vector<std::pair<bool, bool>> States(const std::vector<int>& ids)
    {
        std::vector<std::pair<bool, bool>> states;
        for (const int id : ids)
            states.emplace_back(Read(id).enabled, Read(id).check == BST_CHECKED);
        return states;
    }

    FamilyFlags m_flags;
    CFixtureGroup m_group{"AdcPages.ini"};
    CTestBuilderOwner m_owner;
    CAdcPage m_page;
};

// These are the rows each register writes for its first item. Once group 1 is on its second
// option, they are listed in this order: speed, clock, mode, trigger, pin, then scan.
const Texts kSpeed = {"ADCON1.BIT.SPD=0", "//Normal speed"};
const Texts kClock = {"ADCON0.BIT.CKS=0", "//f1"};
const Texts kMode = {"ADCON0.BIT.MD=0", "//One-shot mode"};
const Texts kTrigger = {"ADCON0.BIT.TRG=0", "//Software trigger"};
const Texts kPin = {"ADCON0.BIT.CH=0", "//AN0 input"};
const Texts kScan = {"ADCON2.BIT.SCAN=0", "//Single pin"};

// Groups 2 to 5.
const std::vector<int> kRadios = {1062, 1064, 1068, 1070, 1075, 1088, 1076, 1077, 1081, 1083};

TEST_F(AdcPageTest, TheBuilderFillsCaptionsItemsAndTooltips)
{
    EXPECT_EQ(m_page.m_strTitle, "ADC");
    const std::vector<std::pair<int, std::string>> texts = {
        {1152, "A/D Converter"}, {1154, "Conversion Clock"}, {1088, "fAD/8"},
        {1155, "Trigger"},       {1168, "Input Pin"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Read(id).text, text) << id;
    EXPECT_EQ(Read(1080).items, (Texts{"AN0", "AN1", "AN2", "AN3"}));
    EXPECT_EQ(Read(1080).selection, 0);
    // Group 3's fourth option has no tooltip.
    const std::vector<std::pair<int, std::string>> tips = {
        {1009, "Uses the A/D converter"},
        {1075, "Conversion clock"},
        {1088, ""},
        {1083, "Trigger"},
        {1080, "Input pin"},
    };
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(Read(id).toolTip, tip) << id;
    // After the build, the slots hold only group 1's A/D-off statement.
    EXPECT_EQ(Slots(m_page), (Rows{{"ADCON0.BIT.ADON=0", "//A/D off"}}));
    // Group 1 takes no entry of the list.
    EXPECT_EQ(m_owner.Rows(), Rows{});
}

TEST_F(AdcPageTest, ClicksAndPicksWriteTheirRegistersWhileGroupOneEnablesThem)
{
    // After the refresh, each group's first radio is checked (1062, 1068, 1076, 1081) and every
    // radio in groups 2 to 5 is disabled until group 1 enables them.
    m_page.RefreshPage();
    EXPECT_EQ(States(kRadios), (std::vector<std::pair<bool, bool>>{{false, true},
                                                                   {false, false},
                                                                   {false, true},
                                                                   {false, false},
                                                                   {false, false},
                                                                   {false, false},
                                                                   {false, true},
                                                                   {false, false},
                                                                   {false, true},
                                                                   {false, false}}));
    const Texts fourth = {"ADCON0.BIT.CKS=3", "//fAD divided by 8"};
    const Texts pin1 = {"ADCON0.BIT.CH=1", "//AN1 input"};
    const Texts scan1 = {"ADCON2.BIT.SCAN=1", "//Scan AN0 and AN1"};
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
        std::string current; // the highlighted statement
    };
    const std::vector<Step> steps = {
        // Group 1's own register is not listed, so the highlight stays where it was.
        {"group 1's second option enables every control",
         Click(1009),
         {kSpeed, kClock, kMode, kTrigger, kPin, kScan},
         "ADCON0.BIT.CH=0"},
        {"group 3's fourth option",
         Click(1088),
         {kSpeed, fourth, kMode, kTrigger, kPin, kScan},
         "ADCON0.BIT.CKS=3"},
        {"an option without register text changes nothing and highlights nothing",
         Click(1083),
         {kSpeed, fourth, kMode, kTrigger, kPin, kScan},
         ""},
        {"an item writes two registers",
         Pick(1080, "AN1"),
         {kSpeed, fourth, kMode, kTrigger, pin1, scan1},
         "ADCON0.BIT.CH=1"},
        {"an item without second register writes its first",
         Pick(1080, "AN2"),
         {kSpeed, fourth, kMode, kTrigger, {"ADCON0.BIT.CH=2", "//AN2 input"}, scan1},
         "ADCON0.BIT.CH=2"},
        {"an item without registers writes nothing",
         Pick(1080, "AN3"),
         {kSpeed, fourth, kMode, kTrigger, {"ADCON0.BIT.CH=2", "//AN2 input"}, scan1},
         ""},
        // Group 2's second option masks group 4 with "0": its first radio checked and
        // disabled, its second enabled. Group 4 runs no handler.
        {"group 2's mask over group 4",
         Click(1064),
         {{"ADCON1.BIT.SPD=1", "//Fast speed"},
          fourth,
          kMode,
          kTrigger,
          {"ADCON0.BIT.CH=2", "//AN2 input"},
          scan1},
         "ADCON1.BIT.SPD=1"},
        {"group 1's first option resets and disables every control",
         Click(1008),
         {},
         "ADCON1.BIT.SPD=1"},
    };
    // After each step, both the listed rows and the owner's last current text are checked. An
    // action that writes nothing leaves that text empty.
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(m_owner.m_currentTexts.back(), step.current);
    });
    // The reset puts the pin list back on its first item and disables it. The slots still keep
    // every statement last written, including the fast speed and AN2.
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_EQ(Read(1080).selection, 0);
    EXPECT_FALSE(Read(1080).enabled);
    EXPECT_EQ(Slots(m_page), (Rows{{"ADCON0.BIT.ADON=0", "//A/D off"},
                                   {"ADCON1.BIT.SPD=1", "//Fast speed"},
                                   fourth,
                                   kMode,
                                   kTrigger,
                                   {"ADCON0.BIT.CH=2", "//AN2 input"},
                                   scan1}));
}

// Group 4 is set to 1077 and group 3 to 1088 before group 2's second option applies its mask.
TEST_F(AdcPageTest, GroupTwosMaskOverGroupFour)
{
    m_page.RefreshPage();
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1077));
    ASSERT_TRUE(TestDriver::Click(m_page, 1088));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    // "0": 1076 checked and disabled; the end of the mask enables 1077.
    EXPECT_EQ(States({1076, 1077}),
              (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
    // Outside the first family's "2" groups group 3 keeps its fourth option.
    EXPECT_EQ(States({1068, 1088}),
              (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));
    // Group 2's first option re-enables 1076 and leaves it checked.
    ASSERT_TRUE(TestDriver::Click(m_page, 1062));
    EXPECT_EQ(States({1076, 1077}),
              (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}}));
}

TEST_F(AdcPageTest, InTheFirstFamilysTwoGroupsGroupTwoTakesTheFourthOptionAway)
{
    // With these flags set, group 2's second option unchecks and disables 1088, checks 1068 again,
    // and the clock row returns to its first statement.
    SetFamilyFlags({.tavrelGroup = 1, .tavrelSubB = 1});
    m_page.RefreshPage();
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1088));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    EXPECT_EQ(States({1068, 1088}),
              (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));
    EXPECT_EQ(m_owner.Rows()[1], kClock);
    // The first option gives it back, unchecked.
    ASSERT_TRUE(TestDriver::Click(m_page, 1062));
    EXPECT_EQ(States({1068, 1088}),
              (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}}));
}

TEST_F(AdcPageTest, CodeRulesKnowTheFourthOption)
{
    m_page.RefreshPage();
    std::string out;
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "");
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1088));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "AN2"));
    m_page.BuildExtraComment(out);
    // Each code rule's text is joined to the next by a newline and a tab.
    EXPECT_EQ(out, "AD_F8()\n\tAD_NORMAL()\n\tAD_CH2()");

    const std::vector<std::pair<std::string, std::string>> parameters = {
        {"p1,p2", "p1\n\t"},
        {"p1,p2,", "p1\n\tp2\n\t"},
    };
    // Each comma-ended item is written followed by a newline and a tab, and text after the last
    // comma is dropped. The output is replaced rather than added to, since out still held the
    // earlier comment text.
    for (const auto& [list, expected] : parameters) {
        m_page.m_strExtraParameter = list;
        m_page.BuildExtraParameter(out);
        EXPECT_EQ(out, expected) << list;
    }
}

TEST_F(AdcPageTest, TheSettingsLineRestoresEveryChoiceAndSavesItAgain)
{
    m_page.RefreshPage();
    // There are thirteen fields: one flag per radio of groups 1 to 5 (two, two, four, two and two
    // radios), then the list's selected index.
    EXPECT_EQ(SettingsLine(m_page), "ADC:1 0 1 0 1 0 0 0 1 0 1 0 0 \n");

    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_pPanel->ShowPanel(0);
    // Read field by field, this line picks 1009, 1062, 1088, 1076 and 1081, and item 2 of the
    // list.
    const std::string line = "ADC:0 1 1 0 0 0 0 1 1 0 1 0 2 \n";
    CAdcPage restored;
    Build(restored);
    // The "ADC2:" line does not carry the page's tag and is skipped.
    restored.RestoreSettingsLine("ADC2:1 0\n" + line);
    EXPECT_EQ(TestDriver::ReadControl(restored, 1009).check, BST_CHECKED);
    EXPECT_EQ(TestDriver::ReadControl(restored, 1062).check, BST_CHECKED);
    EXPECT_EQ(TestDriver::ReadControl(restored, 1088).check, BST_CHECKED);
    EXPECT_EQ(TestDriver::ReadControl(restored, 1076).check, BST_CHECKED);
    EXPECT_EQ(TestDriver::ReadControl(restored, 1081).check, BST_CHECKED);
    EXPECT_EQ(TestDriver::ReadControl(restored, 1080).selection, 2);
    EXPECT_EQ(SettingsLine(restored), line);
    // The panel follows group 1 once it is filled for the page.
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 0);
    // With the panel filled for the page, the refresh shows level 1 to match group 1's second
    // option. ShowPanel(-1) is used here only to read the shown index.
    m_owner.m_panelForPage = true;
    restored.RefreshPage();
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 1);
    EXPECT_EQ(m_owner.Rows(), (Rows{kSpeed,
                                    {"ADCON0.BIT.CKS=3", "//fAD divided by 8"},
                                    kMode,
                                    kTrigger,
                                    {"ADCON0.BIT.CH=2", "//AN2 input"},
                                    kScan}));
    ASSERT_TRUE(TestDriver::Click(restored, 1008));
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 0);
    m_owner.m_pages[1] = &m_page;
}

TEST_F(AdcPageTest, TheStartFlagsDisableAndHideUntilGroupOneEnables)
{
    CAdcPage flags;
    Build(flags, "ADC_FLAGS");
    struct Expected {
        int id;
        bool enabled;
        bool visible;
        int check;
    };
    // Group 2 "10", group 3 "1101" and "SSSH", group 4 "01", the list "0".
    const std::vector<Expected> start = {
        {1008, true, true, BST_CHECKED},    {1009, true, true, BST_UNCHECKED},
        {1062, true, true, BST_CHECKED},    {1064, false, true, BST_UNCHECKED},
        {1068, true, true, BST_CHECKED},    {1070, true, true, BST_UNCHECKED},
        {1075, false, true, BST_UNCHECKED}, {1088, true, false, BST_UNCHECKED},
        {1076, false, true, BST_CHECKED},   {1077, true, true, BST_UNCHECKED},
        {1081, true, true, BST_CHECKED},    {1083, true, true, BST_UNCHECKED},
    };
    const auto check = [&](const std::vector<Expected>& expected) {
        for (const Expected& e : expected) {
            const ControlState state = TestDriver::ReadControl(flags, e.id);
            EXPECT_EQ(std::make_tuple(state.enabled, state.visible, state.check),
                      std::make_tuple(e.enabled, e.visible, e.check))
                << e.id;
        }
    };
    check(start);
    EXPECT_FALSE(TestDriver::ReadControl(flags, 1080).enabled);
    // Only the list's non-empty items.
    EXPECT_EQ(TestDriver::ReadControl(flags, 1080).items, (Texts{"AN0", "AN1"}));

    // Group 1's mask enables every control; the hidden option stays hidden.
    ASSERT_TRUE(TestDriver::Click(flags, 1009));
    // Group 1's click enables every control and moves its own check to 1009. Visibility is
    // unchanged, so 1088 stays hidden.
    std::vector<Expected> used = start;
    for (Expected& e : used)
        e.enabled = true;
    used[1].check = BST_CHECKED;
    used[0].check = BST_UNCHECKED;
    check(used);
    EXPECT_TRUE(TestDriver::ReadControl(flags, 1080).enabled);
    // The item's second register is empty: one row for the list.
    EXPECT_EQ(m_owner.Rows(),
              (Rows{kSpeed, kClock, kMode, kTrigger, {"ADCON0.BIT.CH=0", "//AN0 input"}}));
    m_owner.m_pages[1] = &m_page;
}

TEST_F(AdcPageTest, CodeRulesReadTheirControlsAndConditions)
{
    m_page.RefreshPage();
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1088));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "AN2"));
    std::string sixtyFive;
    std::string expectedSixtyFive;
    // Sixty-five rules each yield "A" and a sixty-sixth would yield "B". Only the first sixty-five
    // appear in the output.
    for (int i = 0; i < 65; ++i) {
        sixtyFive += "Radiobox_2=A;";
        expectedSixtyFive += i == 0 ? "A" : "\n\tA";
    }
    // A rule is a control name, optional conditions and "=" followed by texts. The control's
    // 1-based choice picks a text, and the name's case does not matter. A condition without a
    // number passes, a non-numeric or out-of-range number fails, and any one condition that passes
    // is enough. An empty text gives way to the next non-empty one, so ",,X,Y" yields X on the
    // first option. A missing text, an unknown control or a rule without "=" yields nothing, and
    // rules are separated by ";".
    struct Case {
        std::string rules;
        std::string out;
    };
    // Group 1 on its second option, group 2 on its first, group 3 on 1088, the list on
    // its third item.
    const std::vector<Case> used = {
        {"Radiobox_3=t1,t2,t3,t4", "t4"},
        {"radiobox_3=t1,t2,t3,t4", "t4"},
        {"Radiobox_3=t1,t2,t3", ""},
        {"Radiobox_3,Radiobox_3(4)=a,b,c,d", "d"},
        {"Radiobox_3,Radiobox_3(3)=a,b,c,d", ""},
        {"Radiobox_2,Radiobox_1(2)=A,B", "A"},
        {"Radiobox_2,Radiobox_1(1)=A,B", ""},
        {"Radiobox_2,Radiobox_1(x)=A,B", ""},
        {"Radiobox_2,Radiobox_1=A,B", "A"},
        {"Radiobox_2,Radiobox_1(2),Radiobox_1(1)=A,B", "A"},
        {"Radiobox_2,Radiobox_5(3)=A,B", ""},
        {"Radiobox_2,Combobox_1(3)=A,B", "A"},
        {"Radiobox_2,Combobox_1(2)=A,B", ""},
        {"Radiobox_2=,X", "X"},
        {"Radiobox_2=,,X,Y", "X"},
        {"Radiobox_1=off,on", "on"},
        {"Combobox_1=c1,c2,c3,c4", "c3"},
        {"Combobox_1=c1,c2", ""},
        {"Radiobox_6=x,y", ""},
        {"Radiobox_2", ""},
        {"Radiobox_5=s,t;Radiobox_4=u,v;Radiobox_2", "s\n\tu"},
        {sixtyFive + "Radiobox_2=B", expectedSixtyFive},
    };
    // Group 1's first option disables every other control: only group 1 yields.
    const std::vector<Case> unused = {
        {"Radiobox_2=A,B", ""},
        {"Radiobox_3=t1,t2,t3,t4", ""},
        {"Combobox_1=c1,c2", ""},
        {"Radiobox_1=off,on", "off"},
    };
    // Each case replaces the rules and builds into a fresh string, so no case sees another's
    // output.
    const auto run = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            m_page.m_strExtraComment = c.rules;
            std::string out;
            m_page.BuildExtraComment(out);
            EXPECT_EQ(out, c.out) << c.rules;
        }
    };
    run(used);
    // No rules empty what the caller passes.
    m_page.m_strExtraComment.clear();
    std::string out = "stale";
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "");
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    run(unused);
}

// Group 1's two options move both the shown panel level and m_useFunctionTexts between 0 and 1.
TEST_F(AdcPageTest, GroupOneFollowsThePanelAndTheFileTexts)
{
    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_pPanel->ShowPanel(0);
    m_owner.m_panelForPage = true;
    m_page.RefreshPage();
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 1);
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 0);
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
}

TEST_F(AdcPageTest, AShortSettingsLineReadsTheMissingFieldsAsZero)
{
    m_page.RefreshPage();
    // Only two fields are given, so the eleven missing fields are read as zero and saved as zeros.
    m_page.RestoreSettingsLine("ADC:0 1\n");
    EXPECT_EQ(SettingsLine(m_page), "ADC:0 1 0 0 0 0 0 0 0 0 0 0 0 \n");
    // A text without the tag changes nothing.
    m_page.RestoreSettingsLine("ADC2:1 0 0 1\n");
    EXPECT_EQ(SettingsLine(m_page), "ADC:0 1 0 0 0 0 0 0 0 0 0 0 0 \n");
}

TEST_F(AdcPageTest, ThePageDrawsItsControls)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_GE(SavePageScreenshot(m_page, "AdcPage", "analog"), 4);
}

} // namespace
