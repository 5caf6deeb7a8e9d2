#include "pages/timers/PwmPage.h"

#include "definitions/TimerBuilders.h"
#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "pages/timers/DefinitionTexts.h"
#include "pages/timers/TemplatePlaces.h"
#include "pages/timers/TimerPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "platform/ComboBox.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A PWM page as the set-up page leaves it once its entry is selected: built, its head
// handler run as a replay of its line runs it.
class PwmPageTest : public TimerPageFixture<CPwmPage> {
protected:
    PwmPageTest() : TimerPageFixture(BuildPwmParamList, "PWM", "TimerPages.ini", 0) {}
};

struct Step {
    std::string what;
    UserAction action;
    Rows listed;
};

const Texts kOutputOff = {"PWM.PWOE=0", "//Output off"};
const Texts kOutputOn = {"PWM.PWOE=1", "//Output on"};

TEST_F(PwmPageTest, TheUserChoosesClockAndDutyAndSeesTheDutyBytes)
{
    EXPECT_EQ(Read(1008).check, BST_CHECKED);
    EXPECT_EQ(Read(1062).check, BST_CHECKED);
    EXPECT_EQ(Read(1080).selection, 0);
    EXPECT_EQ(Read(1222).selection, 0);
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);

    const std::vector<Step> steps = {
        {"using the modulator enables its controls and runs them",
         Click(1009),
         {kOutputOff,
          {"PWM.PWCKS=0", "//Clock f1"},
          {"PWM.PWDRL=0x00,PWM.PWDRU=0x00", "//Duty cycle"}}},
        {"a clock writes its two registers; the duty is computed again",
         Pick(1080, "f4"),
         {kOutputOff,
          {"PWM.PWCKS=2", "//Clock f4"},
          {"PWM.PWDRL=0x00,PWM.PWDRU=0x00", "//Duty cycle"}}},
        {"the whole range",
         Pick(1222, "100"),
         {kOutputOff,
          {"PWM.PWCKS=2", "//Clock f4"},
          {"PWM.PWDRL=0xFF,PWM.PWDRU=0x3F", "//Duty cycle"}}},
        {"half rounds up",
         Pick(1222, "50"),
         {kOutputOff,
          {"PWM.PWCKS=2", "//Clock f4"},
          {"PWM.PWDRL=0x00,PWM.PWDRU=0x20", "//Duty cycle"}}},
        {"above the range: the marker keeps the comment",
         Pick(1222, "100.5"),
         {kOutputOff, {"PWM.PWCKS=2", "//Clock f4"}, {"PWM.PWDRL=INVALID_MAX", "//Duty cycle"}}},
        {"a small duty",
         Pick(1222, "2"),
         {kOutputOff,
          {"PWM.PWCKS=2", "//Clock f4"},
          {"PWM.PWDRL=0x48,PWM.PWDRU=0x01", "//Duty cycle"}}},
        {"the output",
         Click(1064),
         {kOutputOn,
          {"PWM.PWCKS=2", "//Clock f4"},
          {"PWM.PWDRL=0x48,PWM.PWDRU=0x01", "//Duty cycle"}}},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    // The list's second register is written but listed under no active name.
    EXPECT_EQ(Slots(m_page), (Rows{kOutputOn,
                                   {"PWM.PWDRL=0x48,PWM.PWDRU=0x01", "//Duty cycle"},
                                   {"PWM.PWCKS=2", "//Clock f4"},
                                   {"PWM.PWEN=1", "//Clock f4"}}));

    std::string rules;
    m_page.BuildExtraComment(rules);
    EXPECT_EQ(rules, "PWM_OUT_ON\n\tCK4\n\tPWM_DUTY()");
    EXPECT_EQ(SettingsLine(m_page), "PWM:0 1 0 1 2 1  \n");

    // Not using it resets and disables every dependent; nothing is listed then.
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(SettingsLine(m_page), "PWM:1 0 1 0 0 0  \n");
    for (int id : {1062, 1064, 1080, 1222})
        EXPECT_FALSE(Read(id).enabled) << id;
    rules.clear();
    m_page.BuildExtraComment(rules);
    EXPECT_EQ(rules, "");
}

// Clearing the part empties every text the page's block defined.
TEST_F(PwmPageTest, ClearingThePartEmptiesItsDefinitionTexts)
{
    // Six texts and the tooltips, no caption left.
    const Texts empty(6 + m_page.m_tooltipTexts.size(), "");
    EXPECT_NE(DefinitionTexts(m_page), empty);
    m_page.ClearPageData();
    EXPECT_EQ(DefinitionTexts(m_page), empty);
}

TEST_F(PwmPageTest, ASavedLineRestoresTheChoicesAndTheirStatements)
{
    // Before the modulator is used its lists are disabled: they cannot be picked.
    EXPECT_FALSE(Read(1080).enabled);
    EXPECT_FALSE(Read(1222).enabled);
    EXPECT_EQ(SettingsLine(m_page), "PWM:1 0 1 0 0 0  \n");
    // A line of picks under option 1: restoring it replays option 1, whose mask disables
    // every dependent.
    CPwmPage unused;
    Build(unused);
    unused.RestoreSettingsLine("PWM:1 0 1 0 2 3  \n");
    EXPECT_EQ(SettingsLine(unused), "PWM:1 0 1 0 2 3  \n");
    EXPECT_EQ(m_owner.Rows(), Rows{});

    m_owner.m_pages[0] = &m_page;
    for (const UserAction& action : {Click(1009), Pick(1080, "f4"), Pick(1222, "100"), Click(1064)})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string saved = SettingsLine(m_page);
    EXPECT_EQ(saved, "PWM:0 1 0 1 2 3  \n");
    const Rows listed = {kOutputOn,
                         {"PWM.PWCKS=2", "//Clock f4"},
                         {"PWM.PWDRL=0xFF,PWM.PWDRU=0x3F", "//Duty cycle"}};
    EXPECT_EQ(m_owner.Rows(), listed);

    CPwmPage restored;
    Build(restored);
    restored.RestoreSettingsLine("WKP:0 1  \n" + saved);
    EXPECT_EQ(SettingsLine(restored), saved);
    EXPECT_EQ(m_owner.Rows(), listed);
    SavePageScreenshot(restored, "PwmPage", "timers");
}

// Right after the build "Not used" has disabled the controls: the block's initial values
// stay in their slots, unlisted, and each control shows its group's tooltip.
TEST_F(PwmPageTest, AfterTheBuildTheUnusedModeListsNoInitialValue)
{
    EXPECT_EQ(Slots(m_page), (Rows{kOutputOff, {"PWM.PWDRL=0x00,PWM.PWDRU=0x00", "//Duty cycle"}}));
    EXPECT_EQ(m_owner.Rows(), Rows{});
    const struct {
        int id;
        const char* tip;
    } tips[] = {{1008, "Use"},    {1009, "Use"},   {1062, "Output"},
                {1064, "Output"}, {1080, "Clock"}, {1222, "Duty"}};
    for (const auto& c : tips)
        EXPECT_EQ(Read(c.id).toolTip, c.tip) << c.id;
    EXPECT_EQ(Read(1121).text, "%");
}

// An empty mask changes no control, yet the three handlers run all the same: they write
// what the lists show, though nothing told them of it.
TEST_F(PwmPageTest, AnEmptyMaskStillRunsTheHandlers)
{
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    m_page.m_dbTable.Set(m_page.m_dbTable.FindRow("PWM", 1, 14), 9, "");
    for (const auto& [id, item] : {std::pair{1080, 3}, std::pair{1222, 1}})
        static_cast<CComboBox*>(m_page.GetDlgItem(id))->SetCurSel(item);
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    EXPECT_EQ(m_owner.Rows(), (Rows{kOutputOff,
                                    {"PWM.PWCKS=3", "//Clock f8"},
                                    {"PWM.PWDRL=0x48,PWM.PWDRU=0x01", "//Duty cycle"}}));
}

// Dialog 267: every control where its table places it, in template order.
TEST(PwmTemplateTest, EveryControlHasItsPlaceAndSize)
{
    CPwmPage page;
    const Places expected = {
        {301, 150},
        {1152, 5, 25, 140, 40},
        {1008, 10, 37, 100, 8},
        {1009, 10, 52, 100, 8},
        {1153, 150, 25, 140, 40},
        {1062, 155, 37, 100, 8},
        {1064, 155, 52, 100, 8},
        {1168, 5, 75, 140, 40},
        {1080, 15, 87, 120, 60},
        {1285, 150, 75, 140, 40},
        {1222, 157, 86, 100, 60},
        {1121, 265, 89, 12, 9},
    };
    EXPECT_EQ(TemplatePlaces(page), expected);
}

TEST_F(PwmPageTest, EveryValueBoxTheValidatorNamesIsOnThePage)
{
    int boxes = 0;
    for (const PageValidator& validator : PageValidators())
        if (validator.type == PageType::Pwm)
            for (const ValueBox& box : validator.boxes) {
                EXPECT_NE(m_page.GetDlgItem(box.id), nullptr) << box.id;
                ++boxes;
            }
    EXPECT_EQ(boxes, 1);
}

} // namespace
