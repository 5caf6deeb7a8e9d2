#include "pages/analog/Adc4Page.h"

#include "definitions/AnalogBuilders.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "generate/Snippets.h"
#include "pages/analog/AnalogPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class Adc4PageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        Build(m_page);
    }

    // As the set-up page builds the page on its first selection.
    void Build(CAdc4Page& page, const std::string& settings = "", bool refresh = true)
    {
        m_owner.m_curSel = 1;
        m_owner.m_pages[1] = &page;
        BuildAdc4ParamList(page, m_group.ConfigurationIndex("ADC4"), m_owner);
        page.RestoreSettingsLine(settings);
        if (refresh)
            page.RefreshPage();
    }

    ControlState Read(int id) { return TestDriver::ReadControl(m_page, id); }

    CFixtureGroup m_group{"AdcPages.ini"};
    CTestBuilderOwner m_owner;
    CAdc4Page m_page;
};

const Texts kSpeed = {"AD4CR.BIT.SPD=0", "//Normal speed"};
const Texts kSingle = {"AD4CR.BIT.SCAN=0", "//Single channel"};
const Texts kSoftware = {"AD4TR.BIT.HW=0", "//Started by software"};
const Texts kHardware = {"AD4TR.BIT.HW=1", "//Started by hardware"};
const Rows kGroups678 = {{"AD4CK.BIT.CKS=0", "//Clock fAD/2"},
                         {"AD4CK.BIT.SMP=0", "//Short sampling"},
                         {"AD4CK.BIT.STBY=0", "//Standby off"}};
const Rows kLists = {
    {"AD4TR.BIT.SRC=0", "//Software trigger"}, {"AD4CR.BIT.SET=0", "//All channels"},
    {"AD4CH.BIT.CH=0", "//AN0 converted"},     {"AD4CR.BIT.FMT=0", "//Right-aligned"},
    {"AD4TR.BIT.EDG=0", "//Rising edge"},      {"AD4CR.BIT.DM=0", "//Both blocks"}};
const Rows kInterruptsOff = {{"AD4IE.BIT.END=0", "//END interrupt off"},
                             {"AD4IE.BIT.ERR=0", "//ERR interrupt off"},
                             {"AD4IE.BIT.OVR=0", "//OVR interrupt off"}};

// The rows of the page with group 1 used, each part as given.
Rows Listed4(const Texts& start, const Rows& interrupts)
{
    Rows rows = {kSpeed, kSingle, start};
    rows.insert(rows.end(), kGroups678.begin(), kGroups678.end());
    rows.insert(rows.end(), kLists.begin(), kLists.end());
    rows.insert(rows.end(), interrupts.begin(), interrupts.end());
    for (int i = 0; i < 8; ++i)
        rows.push_back({"AD4ANS.BIT.ANS" + std::to_string(i) + "=0",
                        "//AN" + std::to_string(i) + " disabled"});
    return rows;
}

TEST_F(Adc4PageTest, TheBuildListsTheInitialValuesAloneAndSelectsEveryListsFirstItem)
{
    CAdc4Page built;
    Build(built, "", false);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"AD4CR.BIT.ADON=0", "//A/D off"}}));
    for (const int id : {1080, 1086, 1208, 1319, 1321, 1231})
        EXPECT_EQ(TestDriver::ReadControl(built, id).selection, 0) << id;
    // Only group 1's first radio starts checked.
    for (const int id : {1008, 1062, 1064, 1068, 1076, 1081, 1095, 1105})
        EXPECT_EQ(TestDriver::ReadControl(built, id).check,
                  id == 1008 ? BST_CHECKED : BST_UNCHECKED)
            << id;
    EXPECT_EQ(TestDriver::ReadControl(built, 1324).toolTip, "Interrupts");
    EXPECT_EQ(TestDriver::ReadControl(built, 1055).toolTip, "Channel enable");
    m_owner.m_pages[1] = &m_page;
}

TEST_F(Adc4PageTest, GroupsFourAndFiveShowOneChoiceAndTheBoxesWriteByTheirState)
{
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
        std::string current;
    };
    const Rows overrunOn = {
        kInterruptsOff[0], kInterruptsOff[1], {"AD4IE.BIT.OVR=1", "//OVR interrupt on"}};
    const std::vector<Step> steps = {
        // The mask's missing 22nd character enables boxes 5 to 12; box 4's cleared text
        // has no "=" and writes nothing.
        {"group 1 enables every control", Click(1009), Listed4(kSoftware, kInterruptsOff), ""},
        {"1077: group 5's column 4 and comment 6", Click(1077), Listed4(kHardware, kInterruptsOff),
         "AD4TR.BIT.HW=1"},
        {"1081: group 4's column 3", Click(1081), Listed4(kSoftware, kInterruptsOff),
         "AD4TR.BIT.HW=0"},
        {"1323 checked: columns 9 and 17", Click(1323), Listed4(kSoftware, overrunOn),
         "AD4IE.BIT.OVR=1"},
        {"1323 cleared: columns 10 and 18", Click(1323), Listed4(kSoftware, kInterruptsOff),
         "AD4IE.BIT.OVR=0"},
        {"group 1 unused resets and lists nothing", Click(1008), {}, "AD4IE.BIT.OVR=0"},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(m_owner.m_currentTexts.empty() ? "" : m_owner.m_currentTexts.back(),
                  step.current);
    });
    EXPECT_EQ(SettingsLine(m_page),
              "ADC4:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0  \n");
}

TEST_F(Adc4PageTest, ItemMasksRuleGroupsListsAndBlocks)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    struct Step {
        const char* what;
        UserAction action;
        Texts channels; // list 1208
        int channel;
    };
    const Texts all = {"AN0", "AN1", "AN2", "AN3", "AN4", "AN5", "AN6", "AN7"};
    const std::vector<Step> steps = {
        {"a channel", Pick(1208, "AN1"), all, 1},
        // Ten characters, "1" at the first and third: position 1 stays selected.
        {"the odd set", Pick(1086, "Odd"), {"AN0", "AN2"}, 1},
        {"a mask of four characters leaves the list", Pick(1086, "Low"), {"AN0", "AN2"}, 1},
        {"all channels again", Pick(1086, "All"), all, 1},
        {"a channel past the set's end", Pick(1208, "AN5"), all, 5},
        {"position 5 falls back to the first", Pick(1086, "Odd"), {"AN0", "AN2"}, 0},
        // 21 characters: the one past the twentieth admits nothing.
        {"a mask past twenty characters", Pick(1086, "First"), {"AN0"}, 0},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(Read(1208).items, step.channels);
        EXPECT_EQ(Read(1208).selection, step.channel);
    });

    // List 1231's "01": boxes 1 to 4 cleared and disabled, boxes 5 to 12 enabled.
    ASSERT_TRUE(TestDriver::Click(m_page, 1041));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1231, "Channels only"));
    for (const int id : {1041, 1198, 1323, 1324})
        EXPECT_EQ(std::make_pair(Read(id).enabled, Read(id).check),
                  std::make_pair(false, int(BST_UNCHECKED)))
            << id;
    EXPECT_TRUE(Read(1200).enabled);
    const Rows listed = m_owner.Rows();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), kInterruptsOff[0]), 0);

    // List 1080's "1011" takes the hardware start away: software checked in both groups.
    ASSERT_TRUE(TestDriver::Click(m_page, 1077));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "Timer A"));
    const std::vector<std::pair<int, std::pair<bool, int>>> radios = {
        {1076, {true, BST_CHECKED}},
        {1077, {false, BST_UNCHECKED}},
        {1081, {true, BST_CHECKED}},
        {1083, {false, BST_UNCHECKED}},
    };
    for (const auto& [id, state] : radios)
        EXPECT_EQ(std::make_pair(Read(id).enabled, Read(id).check), state) << id;
    EXPECT_EQ(m_owner.Rows()[2], kSoftware);
    EXPECT_EQ(m_owner.m_currentTexts.back(), "AD4TR.BIT.SRC=1");
}

// List 1080's item masks over lists 1208 and 1321: a "0" sets the list to its first item
// and disables it, a "1" enables it with its item kept, an empty mask changes nothing.
TEST_F(Adc4PageTest, TheTriggerSourcesMasksRuleTheChannelAndEdgeLists)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "AN3"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1321, "Falling"));
    struct Step {
        const char* what;
        UserAction action;
        std::pair<bool, int> channel; // list 1208: enabled, selection
        std::pair<bool, int> edge;    // list 1321
        Texts listed;                 // the listed rows of both lists
    };
    // The rows of the lists, in list order, of those listed.
    const auto listedOf = [&] {
        Texts found;
        for (const Texts& row : m_owner.Rows())
            if (row[0].starts_with("AD4CH.") || row[0].starts_with("AD4TR.BIT.EDG"))
                found.push_back(row[0]);
        return found;
    };
    const std::vector<Step> steps = {
        // "1101": the channel list back to AN0 and out of the list.
        {"Timer B", Pick(1080, "Timer B"), {false, 0}, {true, 1}, {"AD4TR.BIT.EDG=1"}},
        {"External: an empty mask",
         Pick(1080, "External"),
         {false, 0},
         {true, 1},
         {"AD4TR.BIT.EDG=1"}},
        // "1110": the channel list back in, on its first item; the edge list out.
        {"ELC", Pick(1080, "ELC"), {true, 0}, {false, 0}, {"AD4CH.BIT.CH=0"}},
        {"Software",
         Pick(1080, "Software"),
         {true, 0},
         {true, 0},
         {"AD4CH.BIT.CH=0", "AD4TR.BIT.EDG=0"}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(std::make_pair(Read(1208).enabled, Read(1208).selection), step.channel);
        EXPECT_EQ(std::make_pair(Read(1321).enabled, Read(1321).selection), step.edge);
        EXPECT_EQ(listedOf(), step.listed);
    });
}

TEST_F(Adc4PageTest, CodeRulesKnowTheSecondListAlone)
{
    EXPECT_EQ(
        [&] {
            std::string out;
            m_page.BuildExtraComment(out);
            return out;
        }(),
        "");
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "Odd"));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    // The first text whatever the item; the condition changes nothing; other keys none.
    std::string out;
    m_page.BuildExtraComment(out);
    EXPECT_EQ(out, "AD4_SET()");
}

TEST_F(Adc4PageTest, ASavedLineRestoresEveryControlAndSavesAgainByteForByte)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    for (const int id : {1064, 1070, 1077, 1096, 1101, 1107, 1041, 1055})
        ASSERT_TRUE(TestDriver::Click(m_page, id)) << id;
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1208, "AN3"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1319, "Signed"));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "Odd"));
    const std::string line = SettingsLine(m_page);
    EXPECT_EQ(line, "ADC4:0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 1 0 0 0 0 0 0 0 0 0 0 1  \n");
    const Rows listed = m_owner.Rows();
    Rows statements = Slots(m_page);
    std::sort(statements.begin(), statements.end());

    CAdc4Page restored;
    Build(restored, "ADC2:1 0 1 0 1 0 0 0 0 0 0 0 0  \n" + line);
    EXPECT_EQ(SettingsLine(restored), line);
    EXPECT_EQ(m_owner.Rows(), listed);
    // The restore writes the same statements, in the order its handlers run.
    Rows restoredStatements = Slots(restored);
    std::sort(restoredStatements.begin(), restoredStatements.end());
    EXPECT_EQ(restoredStatements, statements);
    EXPECT_EQ(restored.m_useFunctionTexts, 1);
    m_owner.m_pages[1] = &m_page;
}

TEST_F(Adc4PageTest, ItsSnippetsAreTheFunctionAndTheDeclarationWithoutPragma)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    const PresentPages present = [&](PageType type) {
        return type == PageType::Adc4 ? std::vector<CPeripheralPage*>{&m_page}
                                      : std::vector<CPeripheralPage*>{};
    };
    EXPECT_EQ(BuildHeaderBodyOf(present), "\n\nvoid ad4_isr(void);");
    EXPECT_EQ(BuildFunctionBodiesOf(present), "\n\nvoid ad4_isr(void)\n{\n\t\n}");
}

// Its own size holds every control whole, also where no tab area widens it.
TEST_F(Adc4PageTest, ThePageHoldsItsControlsWhole)
{
    const ControlsOutside found = ControlsOutsideOf(m_page);
    EXPECT_EQ(found.outside, std::vector<int>{});
    // Eight group boxes and their sixteen radios, six lists and their frames, two blocks
    // and their twelve boxes.
    EXPECT_EQ(found.controls, 50);
}

TEST_F(Adc4PageTest, ThePageDrawsItsControls)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_GE(SavePageScreenshot(m_page, "Adc4Page", "analog"), 4);
}

} // namespace
