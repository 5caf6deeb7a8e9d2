/*
 * Tests the ADC3 settings page. Each test builds the page into a test owner window from a
 * configuration in AdcPages.ini. It then drives clicks and list picks through TestDriver and
 * checks the rows the owner lists, the last highlighted statement, the saved settings line and the
 * code rules. The fixture sets the global main clock to 4 MHz for every test and puts the old
 * value back in TearDown, because the conversion-clock comment states a time worked out from that
 * clock. Tests that build a second page point owner slot 2 back at the fixture's page before they
 * end.
 */
#include "pages/analog/Adc3Page.h"

#include "definitions/AnalogBuilders.h"
#include "definitions/TestBuilderOwner.h"
#include "driver/TestDriver.h"
#include "pages/analog/AnalogPageFixture.h"
#include "pages/frame/ClockValue.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Adc3PageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old clock is kept so TearDown can restore it; without this, the 4 MHz value would
        // leak into whatever runs next.
        m_clockHz = g_mainClockHz;
        g_mainClockHz = 4000000;
        ASSERT_TRUE(m_owner.Create());
        m_owner.ShowWindow(SW_SHOW);
        Build(m_page);
    }
    void TearDown() override { g_mainClockHz = m_clockHz; }

    void Build(CAdc3Page& page, const std::string& configuration = "ADC3")
    {
        // The page takes owner slot 2 as the current selection before the builder fills it from
        // the chosen configuration's index.
        m_owner.m_curSel = 2;
        m_owner.m_pages[2] = &page;
        BuildAdc3ParamList(page, m_group.ConfigurationIndex(configuration), m_owner);
    }

    double m_clockHz = 0;
    CFixtureGroup m_group{"AdcPages.ini"};
    CTestBuilderOwner m_owner;
    CAdc3Page m_page;
};

const Texts kChannel0 = {"AD.AMR.BIT.CH=0", "//AN0"};

// The stated time follows the main clock: 5 MHz at f/2 states 12.4us and 4 MHz at f/2 states
// 15.5us. At 2 MHz, f/1 also gives 15.5us. At 10 MHz the f/2 time falls under the 7.8us minimum
// and the warning is stated instead.
TEST_F(Adc3PageTest, TheConversionClockStatesTheConversionTimeAtTheMainClock)
{
    struct Case {
        double clockHz;
        int radio;
        Texts statement;
    };
    const std::vector<Case> cases = {
        {10000000,
         1062,
         {"AD.AMR.BIT.CKS=0", "//Conversion clock f/2, Warning: Conversion times faster than "
                              "minimum conversion times (7.8us) "}},
        {5000000, 1062, {"AD.AMR.BIT.CKS=0", "//Conversion clock f/2, Conversion Times = 12.4us"}},
        {4000000, 1062, {"AD.AMR.BIT.CKS=0", "//Conversion clock f/2, Conversion Times = 15.5us"}},
        {2000000, 1064, {"AD.AMR.BIT.CKS=1", "//Conversion clock f/1, Conversion Times = 15.5us"}},
        // Without a main clock there is no time to state.
        {0, 1064, {"AD.AMR.BIT.CKS=1", "//Conversion clock f/1"}},
    };
    // Group 1's second option enables the clock radios before any case clicks them.
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clockHz);
        g_mainClockHz = c.clockHz;
        // The other radio is clicked first, so each case's click is a change and the statement is
        // written again under the case's clock.
        ASSERT_TRUE(TestDriver::Click(m_page, c.radio == 1062 ? 1064 : 1062));
        ASSERT_TRUE(TestDriver::Click(m_page, c.radio));
        EXPECT_EQ(m_owner.Rows(), (Rows{c.statement, kChannel0}));
        EXPECT_EQ(m_owner.m_currentTexts.back(), c.statement[0]);
    }
}

TEST_F(Adc3PageTest, GroupOneEnablesTheOthersAndTheListsWriteTheirItems)
{
    const Texts clock = {"AD.AMR.BIT.CKS=0", "//Conversion clock f/2, Conversion Times = 15.5us"};
    const Texts fast = {"AD.AMR.BIT.CKS=1", "//Conversion clock f/1, Warning: Conversion times "
                                            "faster than minimum conversion times (7.8us) "};
    struct Step {
        const char* what;
        UserAction action;
        Rows listed;
    };
    // Group 1's second option: "1101" enables group 2 and the channel, resets the mode.
    const std::vector<Step> steps = {
        {"group 1's second option", Click(1009), {clock, kChannel0}},
        {"a channel", Pick(1086, "AN5"), {clock, {"AD.AMR.BIT.CH=5", "//AN5"}}},
        {"the faster clock", Click(1064), {fast, {"AD.AMR.BIT.CH=5", "//AN5"}}},
        // "0000": the disabled group 2 keeps its line; nothing is listed.
        {"group 1's first option", Click(1008), {}},
    };
    // Each step's action runs in order, and the listed rows are checked after it.
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // After group 1's first option, the page no longer uses its function texts and group 2 is back
    // on 1062. The slots still hold the last statements written, although nothing is listed.
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_EQ(TestDriver::ReadControl(m_page, 1062).check, BST_CHECKED);
    EXPECT_EQ(Slots(m_page), (Rows{fast, {"AD.AMR.BIT.CH=5", "//AN5"}}));
}

TEST_F(Adc3PageTest, AnEmptyMaskStillRerunsTheHandlers)
{
    CAdc3Page bare;
    Build(bare, "ADC3_BARE");
    // Clearing the owner's current texts makes back() show only what this page's click wrote.
    m_owner.m_currentTexts.clear();
    ASSERT_TRUE(TestDriver::Click(bare, 1009));
    EXPECT_EQ(bare.m_useFunctionTexts, 1);
    // The mode list starts disabled and writes nothing.
    EXPECT_EQ(m_owner.Rows(),
              (Rows{{"AD.AMR.BIT.CKS=0", "//Conversion clock f/2, Conversion Times = 15.5us"}}));
    EXPECT_EQ(m_owner.m_currentTexts.back(), "");
    // Slot 2 is pointed back at the fixture's page, since Build moved it to the bare page.
    m_owner.m_pages[2] = &m_page;
}

TEST_F(Adc3PageTest, TheSettingsLineEndsInThreeBlanksAndRestoresTheChoices)
{
    // The fields after "ADC3:" follow the radio and list choices. The first build gives "1 0 1 0 0
    // 0", and after 1009, 1064 and AN5 the line reads "0 1 0 1 0 5".
    EXPECT_EQ(SettingsLine(m_page), "ADC3:1 0 1 0 0 0   \n");
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "AN5"));
    const std::string line = SettingsLine(m_page);
    EXPECT_EQ(line, "ADC3:0 1 0 1 0 5   \n");
    const Rows listed = m_owner.Rows();

    CAdc3Page restored;
    Build(restored);
    // The "ADC:" line comes first in the text, so the restore must find the line with its own tag
    // rather than read the first line.
    restored.RestoreSettingsLine("ADC:1 0 1 0 1 0 0 0 1 0 1 0 0 \n" + line);
    EXPECT_EQ(SettingsLine(restored), line);
    EXPECT_EQ(m_owner.Rows(), listed);
    EXPECT_EQ(restored.m_useFunctionTexts, 1);

    std::string rules;
    restored.BuildExtraComment(rules);
    EXPECT_EQ(rules, "CKS1()");
    m_owner.m_pages[2] = &m_page;
}

// A text without the page's tag leaves the page as built, also when another page's line
// has the same fields.
TEST_F(Adc3PageTest, ARestoreWithoutItsTagLeavesThePageAsBuilt)
{
    const Rows built = m_owner.Rows();
    // Neither "ADC4:" nor "ADC:" is the page's "ADC3:" tag, so both lines are ignored even though
    // their fields would fit.
    m_page.RestoreSettingsLine("ADC4:0 1 0 1 0 5   \nADC:0 1 0 1 0 5 \n");
    EXPECT_EQ(SettingsLine(m_page), "ADC3:1 0 1 0 0 0   \n");
    EXPECT_EQ(m_owner.Rows(), built);
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
}

// Its own size holds every control whole, also where no tab area widens it.
TEST_F(Adc3PageTest, ThePageHoldsItsControlsWhole)
{
    const ControlsOutside found = ControlsOutsideOf(m_page);
    EXPECT_EQ(found.outside, std::vector<int>{});
    // Four group boxes, four radios, two lists.
    EXPECT_EQ(found.controls, 10);
}

TEST_F(Adc3PageTest, ThePageDrawsItsControls)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_GE(SavePageScreenshot(m_page, "Adc3Page", "analog"), 4);
}

} // namespace
