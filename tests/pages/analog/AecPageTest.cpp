#include "pages/analog/AecPage.h"

#include "definitions/AnalogBuilders.h"
#include "driver/TestDriver.h"
#include "generate/InitBody.h"
#include "generate/Snippets.h"
#include "pages/analog/AnalogPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The builder runs the page's head handler, as a replay of its line does; the set-up page
// runs none after the build.
class AecPageTest : public AnalogPageFixture<CAecPage> {
protected:
    AecPageTest() : AnalogPageFixture(BuildAecParamList, "AEC") { m_refreshPage = false; }

    void BuildOf(CAecPage& page, const char* configuration)
    {
        m_configuration = configuration;
        Build(page);
    }
};

const Texts kSingle = {"AECMR.BIT.MD=0", "//Single mode"};
const Texts kRepeat = {"AECMR.BIT.MD=1", "//Repeat mode"};
const Texts kClockF1 = {"AECCR.BIT.CK=0", "//Clock f1"};
const Texts kClockF8 = {"AECCR.BIT.CK=1", "//Clock f8"};
const Texts kSoftware = {"AECCR.BIT.TRG=0", "//Software trigger"};
const Texts kTimer = {"AECCR.BIT.TRG=1", "//Timer trigger"};

TEST_F(AecPageTest, TheBuiltPageShowsTheFirstOptionsUnderNotUsed)
{
    EXPECT_EQ(Read(1152).text, "Usage");
    EXPECT_EQ(Read(1077).text, "Timer");
    for (const int id : {1008, 1062, 1068, 1076})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
    // "Not used"'s "000000" disables every group, group 4 whatever its start flags "10".
    for (const int id : {1062, 1064, 1068, 1070, 1076, 1077})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(Read(1009).toolTip, "Uses the AEC");
    EXPECT_EQ(Read(1070).toolTip, "Selects the clock");
    // The initial value keeps its slot, unlisted, as group 2 is disabled.
    EXPECT_EQ(Slots(m_page), (Rows{{"AECMR.BIT.MD=0", "//Reset mode"}}));
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_EQ(Rules(), "AEC_OFF()");
    std::string parameters;
    m_page.BuildExtraParameter(parameters);
    EXPECT_EQ(parameters, "aec_init\n\taec_start\n\t");
    EXPECT_EQ(SettingsLine(m_page), "AEC:1 0 1 0 1 0 1 0  \n");
}

TEST_F(AecPageTest, GroupOneEnablesTheOthersAndGroupTwoGroupsThreeAndFour)
{
    const std::vector<RuleStep> steps = {
        // "111111", then the single mode's "0011" resets and disables group 3.
        {"used", Click(1009), {kSingle, kSoftware}, "AEC_SINGLE()\n\tAEC_ON()"},
        {"the repeat mode enables group 3, which writes its option",
         Click(1064),
         {kRepeat, kClockF1, kSoftware},
         "AEC_REPEAT()\n\tAEC_ON()"},
        {"clock f8",
         Click(1070),
         {kRepeat, kClockF8, kSoftware},
         "AEC_REPEAT()\n\tSW_TRG()\n\tAEC_ON()"},
        {"the timer trigger, enabled by group 1's mask",
         Click(1077),
         {kRepeat, kClockF8, kTimer},
         "AEC_REPEAT()\n\tTMR_TRG()\n\tAEC_ON()"},
        // Group 3 is reset to f1 and disabled: its handler writes nothing, its line stays.
        {"the single mode again", Click(1062), {kSingle, kTimer}, "AEC_SINGLE()\n\tAEC_ON()"},
        {"not used: \"000000\" disables every group", Click(1008), {}, "AEC_OFF()"},
    };
    RunRuleSteps(steps);
    EXPECT_EQ(Slots(m_page), (Rows{kSingle, kTimer, kClockF8}));
    for (const int id : {1062, 1064, 1068, 1070, 1076, 1077})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(Read(1068).check, BST_CHECKED);
    EXPECT_EQ(Read(1076).check, BST_CHECKED);
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
}

TEST_F(AecPageTest, AnEmptyMaskOfGroupTwoStillRerunsGroupsThreeAndFour)
{
    CAecPage bare;
    BuildOf(bare, "AEC_BARE");
    EXPECT_FALSE(TestDriver::ReadControl(bare, 1009).enabled);
    ASSERT_TRUE(TestDriver::Click(bare, 1064));
    // Group 4 starts disabled and writes nothing; group 2 is unlisted while group 1, whose
    // start flags are "00", is disabled.
    EXPECT_EQ(Slots(bare), (Rows{kClockF1, kRepeat}));
    EXPECT_EQ(m_owner.Rows(), (Rows{kClockF1}));
    // No row begins with group 2's register: the highlight stays on group 3's.
    EXPECT_EQ(m_owner.m_currentTexts.back(), "AECCR.BIT.CK=0");
}

TEST_F(AecPageTest, WithEverySlotTakenByAnotherRegisterAStatementIsDropped)
{
    CAecPage full;
    BuildOf(full, "AEC_FULL");
    // The build ran group 1, whose empty mask re-runs group 2: its register has its own
    // slot, the initial value's.
    const Rows expected = {{"R0=0", "//Slot 0"}, {"R1=1", "//Slot 1"},
                           {"R2=2", "//Slot 2"}, {"R3=3", "//Slot 3"},
                           {"R4=4", "//Slot 4"}, {"R5=5", "//Slot 5"},
                           {"R6=6", "//Slot 6"}, {"R7=7", "//Slot 7"},
                           {"R8=8", "//Slot 8"}, kSingle};
    EXPECT_EQ(Slots(full), expected);
    ASSERT_TRUE(TestDriver::Click(full, 1008));
    EXPECT_EQ(Slots(full), expected);
    for (const int id : {1009, 1070, 1077})
        ASSERT_TRUE(TestDriver::Click(full, id)) << id;
    EXPECT_EQ(Slots(full), expected);
    EXPECT_EQ(m_owner.Rows(), Rows{kSingle});
}

TEST_F(AecPageTest, SettingsLinesRestoreTheGroupsInOrderAndSaveAgain)
{
    // Group 1's "000000" disables the others before their fields are read.
    ExpectRestores({{"fresh", "AEC:1 0 1 0 1 0 1 0  \n", {}},
                    {"not used, group 2's second option", "AEC:1 0 0 1 1 0 1 0  \n", {}},
                    {"changed", "AEC:0 1 0 1 0 1 0 1  \n", {kRepeat, kClockF8, kTimer}}},
                   "ADC:0 1 1 0 0 0 0 1 1 0 1 0 2 \n");
    CAecPage untouched;
    Build(untouched, "ADC:0 1 0 1 0 1 0 1  \n");
    EXPECT_EQ(SettingsLine(untouched), "AEC:1 0 1 0 1 0 1 0  \n");
}

TEST_F(AecPageTest, GenerateTakesTheListedLinesTheRulesAndTheFunctionText)
{
    for (const int id : {1009, 1064, 1070, 1077})
        ASSERT_TRUE(TestDriver::Click(m_page, id)) << id;
    ASSERT_EQ(InitBlockKinds()[29].type, PageType::Aec);
    EXPECT_EQ(BuildPageSection(m_page, InitBlockKinds()[29].parts),
              "\n\n\tAEC\n\tAEC_REPEAT()\n\tTMR_TRG()\n\tAEC_ON()\n"
              "\n\tAECMR.BIT.MD=1;" +
                  std::string(26, ' ') + "//Repeat mode\n\tAECCR.BIT.TRG=1;" +
                  std::string(25, ' ') + "//Timer trigger\n\tAECCR.BIT.CK=1;" +
                  std::string(26, ' ') + "//Clock f8\n\taec_init\n\taec_start\n\t");
    const PresentPages present = PresentAs(PageType::Aec);
    EXPECT_EQ(BuildFunctionBodiesOf(present), "\n\nvoid aec_isr(void)\n{\n\t\n}");
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    EXPECT_EQ(BuildFunctionBodiesOf(present), "");
}

TEST_F(AecPageTest, ThePageDrawsItsControls)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_GE(SavePageScreenshot(m_page, "AecPage", "analog"), 4);
}

} // namespace
