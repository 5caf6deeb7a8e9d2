/*
 * Exercises the Timer A page through the test driver: each test performs actions or restores a
 * saved line, then compares the owner's rows, the page's slots, extra comment, settings line,
 * control states and tooltips with fixed values. The fixture creates the owner, installs a Clock2
 * page and builds Timer A0 with flags it shares with the page, so tests read reloadMode and
 * subClock directly. Every period, pulse and width count follows from the counting clock: 10 MHz
 * from the Clock2 page, divided further by the picked source. TimerAMasksTest reuses the fixture
 * over TimerAAudit.ini.
 */
#include "pages/timers/TimerAPage.h"

#include "app/FamilyFlags.h"
#include "definitions/TimerBuilders.h"
#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "pages/timers/TimerPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/FrameLayout.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A Timer A page as the set-up page leaves it after its entry is selected: built with the
// group's Clock2 page (20 MHz divided by 2), then its head handler run.
class TimerAPageTest : public TimerPageFixture<CTimerAPage> {
protected:
    // The definition file is a parameter so TimerAMasksTest can build the same Timer A0 channel
    // from another file.
    explicit TimerAPageTest(const char* group = "TimerPages.ini")
        : TimerPageFixture(BuildTimerAParamList, "Timer A0", group)
    {
    }

    // The Clock2 page is installed before the build, so the build already counts from its divided
    // clock, as the first step's 4999 shows.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CreateOwner());
        UseClock2Page("CLK2");
        Build(m_page);
    }
    // Only the family flag is reset, since a test of this fixture sets it to reach the third
    // family's behaviour.
    void TearDown() override { g_bQuendGroup = 0; }

    // This Build hides the fixture's: every page a test builds, not only m_page, is given the same
    // m_flags first, and refresh sets m_refreshPage for that build.
    void Build(CTimerAPage& page, const std::string& configuration = "Timer A0",
               bool refresh = true)
    {
        // The channels share their flags, as the set-up page's do.
        page.ShareFlags(m_flags);
        m_refreshPage = refresh;
        TimerPageFixture::Build(page, configuration);
    }

    // The one flag set that all pages built by this fixture write into; ClearPageData clears
    // reloadMode and subClock in it.
    TimerASharedFlags m_flags;
};

struct Step {
    std::string what;
    UserAction action;
    Rows listed;
};

// Rows most steps list unchanged; kMainClock and kMainClockBy8 differ only in their comment.
const Texts kOutput = {"ta0oe=0", "//Output off"};
const Texts kReload = {"ta0ud=0", "//Reload"};
const Texts kCounterControl = {"ta0cc=0", "//Counter control off"};
const Texts kTimerMode = {"ta0mr.mode=0", "//Timer mode"};
const Texts kMainClock = {"tck0_ta0mr=0,tck1_ta0mr=0", "//Main clock"};
const Texts kMainClockBy8 = {"tck0_ta0mr=0,tck1_ta0mr=0", "//Main clock / 8"};
const Texts kNoGate = {"ta0gate=0", "//No gate"};
const Texts kEvents = {"ta2=10", "//Events"};

// The rows of a restored "Timer A1" page whose period box stands on "100".
Rows RestoredRows(const Texts& events)
{
    // Besides the events row every restored row is fixed: the 100 ms period exceeds the 6.5536 ms
    // that 65536 counts of 0.1us reach at 10 MHz, so it lists INVALID_MAX with its range, and a
    // 0.1 ms width needs 1000 counts, over the 255 that give 0.0255 ms.
    return {kOutput,
            kReload,
            kCounterControl,
            kTimerMode,
            kMainClock,
            kNoGate,
            {"ta0=INVALID_MAX", "Period out of range. 0.0001ms < Period < 6.5536ms"},
            {"ta1=10000", "//Pulse"},
            events,
            {"ta3=INVALID_MAX", "Width out of range. 0.0000ms < Width < 0.0255ms"},
            {"ta4=0x1F1E", "//Square"}};
}

TEST_F(TimerAPageTest, TheUserSetsUpAPeriodFromTheDividedClock)
{
    // At 10 MHz a count is 0.1us, so 4999 is 5000 counts less one, 0.5 ms. f8 makes a count 0.8us:
    // 0.5 ms is 625 less one, 624, and 1 ms is 1250 less one, 1249; the range becomes 0.0008 ms to
    // 65536 counts, 52.4288 ms. The pulse takes no one off: 1 ms is 10000 counts, then 1250.
    const std::vector<Step> steps = {
        {"using the channel runs every control on 10 MHz",
         Click(1009),
         {kOutput,
          kReload,
          kCounterControl,
          kTimerMode,
          kMainClock,
          kNoGate,
          {"ta0=4999", "//Period"},
          {"ta1=10000", "//Pulse"},
          kEvents,
          {"ta3=INVALID_MAX", "Width out of range. 0.0000ms < Width < 0.0255ms"},
          {"ta4=0x1F1E", "//Square"}}},
        {"a count source divided by eight computes every box again",
         Pick(1086, "f8"),
         {kOutput,
          kReload,
          kCounterControl,
          kTimerMode,
          kMainClockBy8,
          kNoGate,
          {"ta0=624", "//Period"},
          {"ta1=1250", "//Pulse"},
          kEvents,
          {"ta3=125", "//Width"},
          {"ta4=0x0B0A", "//Square"}}},
        {"one millisecond",
         Pick(1222, "1"),
         {kOutput,
          kReload,
          kCounterControl,
          kTimerMode,
          kMainClockBy8,
          kNoGate,
          {"ta0=1249", "//Period"},
          {"ta1=1250", "//Pulse"},
          kEvents,
          {"ta3=125", "//Width"},
          {"ta4=0x0B0A", "//Square"}}},
        {"a period beyond the counter shows its range",
         Pick(1222, "100"),
         {kOutput,
          kReload,
          kCounterControl,
          kTimerMode,
          kMainClockBy8,
          kNoGate,
          {"ta0=INVALID_MAX", "Period out of range. 0.0008ms < Period < 52.4288ms"},
          {"ta1=1250", "//Pulse"},
          kEvents,
          {"ta3=125", "//Width"},
          {"ta4=0x0B0A", "//Square"}}},
        {"the sub clock counts 32768 Hz",
         Pick(1086, "fC32"),
         {kOutput,
          kReload,
          kCounterControl,
          kTimerMode,
          {"tck0_ta0mr=1,tck1_ta0mr=1", "//Sub clock"},
          kNoGate,
          {"ta0=3276", "//Period"},
          {"ta1=33", "//Pulse"},
          kEvents,
          {"ta3=3", "//Width"},
          {"ta4=0x0100", "//Square"}}},
    };
    // Each step's rows are compared whole, so the width row turning valid under f8 is checked too:
    // 0.1 ms is 125 counts of 0.8us. On 32768 Hz, 100 ms is 3276.8 counts, listed as 3276, and the
    // 1 ms pulse is 32.768 counts, listed as 33.
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // The sub clock's divisor took the slot of the main clock's, next to the source line.
    EXPECT_EQ(Slots(m_page), (Rows{{"ta0mr=0x00", "//Timer A0 mode"},
                                   kOutput,
                                   kReload,
                                   kCounterControl,
                                   kTimerMode,
                                   {"tck0_ta0mr=1,tck1_ta0mr=1", "//Sub clock"},
                                   {"subdiv=1", "//Sub clock"},
                                   {"ta0=3276", "//Period"},
                                   {"ta1=33", "//Pulse"},
                                   kEvents,
                                   {"ta3=3", "//Width"},
                                   {"ta4=0x0100", "//Square"},
                                   kNoGate}));
    std::string rules;
    m_page.BuildExtraComment(rules);
    // The extra comment holds the reload form, the period rule and the FC32 source, one per line
    // after the first, indented by a tab.
    EXPECT_EQ(rules, "RELOAD\n\tTA0_PERIOD()\n\tFC32");
    EXPECT_EQ(SettingsLine(m_page),
              "TimerA0:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 2 0 2 0 10 0 0  \n");
}

// The groups of a column stand apart far enough that a caption keeps clear of the line of the
// frame above it.
TEST_F(TimerAPageTest, EachCaptionStandsClearOfTheFrameAbove)
{
    // An empty list means no caption was found crowding the frame line above it.
    EXPECT_EQ(CaptionsCrowdingALineAbove(m_page), Texts{});
}

TEST_F(TimerAPageTest, ACounterControlGroupOpensOnItsSecondRadio)
{
    struct Case {
        std::string configuration;
        int first;
        int second;
    };
    // Timer A0 and Timer A1 open their counter-control group on opposite radios, so each is built
    // on a fresh page with refresh off and both radios are read.
    for (const Case& c : std::vector<Case>{{"Timer A0", BST_UNCHECKED, BST_CHECKED},
                                           {"Timer A1", BST_CHECKED, BST_UNCHECKED}}) {
        SCOPED_TRACE(c.configuration);
        CTimerAPage page;
        Build(page, c.configuration, false);
        EXPECT_EQ(TestDriver::ReadControl(page, 1098).check, c.first);
        EXPECT_EQ(TestDriver::ReadControl(page, 1101).check, c.second);
    }
}

TEST_F(TimerAPageTest, ALineOfTwentyFiveNumbersAndATextRestoresThePage)
{
    // Option 1's empty mask leaves every control enabled.
    CTimerAPage page;
    Build(page, "Timer A1");
    // The picks change only the period and the events, so only those two rows are listed before
    // the restore.
    ASSERT_TRUE(TestDriver::PickItem(page, 1222, "100"));
    ASSERT_TRUE(TestDriver::TypeText(page, 1309, "100"));
    const std::string saved = SettingsLine(page);
    // The page built from Timer A1 still saves under the TimerA0 tag, so the restore below is
    // given a TimerA1 line first and must take the TimerA0 line after it.
    EXPECT_EQ(saved, "TimerA0:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 2 0 100 0 0  \n");
    const Texts period = {"ta0=INVALID_MAX", "Period out of range. 0.0001ms < Period < 6.5536ms"};
    const Texts events = {"ta2=100", "//Events"};
    EXPECT_EQ(m_owner.Rows(), (Rows{period, events}));

    // Restoring replays every control's handler.
    CTimerAPage restored;
    Build(restored, "Timer A1");
    restored.RestoreSettingsLine("TimerA1:0 1  \n" + saved);
    EXPECT_EQ(SettingsLine(restored), saved);
    EXPECT_EQ(m_owner.Rows(), RestoredRows(events));
    SavePageScreenshot(restored, "TimerAPage", "timers");
}

TEST_F(TimerAPageTest, TheCountEdgeSetsTheReloadFormUntilThePartChanges)
{
    g_bQuendGroup = 1;
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    // reloadMode follows the count-edge radios: using the channel sets it, 1083 clears it and 1081
    // sets it again. subClock is set by hand below so that ClearPageData's reset of both flags can
    // be seen.
    EXPECT_TRUE(m_flags.reloadMode);
    ASSERT_TRUE(TestDriver::Click(m_page, 1083));
    EXPECT_FALSE(m_flags.reloadMode);
    ASSERT_TRUE(TestDriver::Click(m_page, 1081));
    EXPECT_TRUE(m_flags.reloadMode);
    m_flags.subClock = true;

    m_page.ClearPageData();
    EXPECT_FALSE(m_flags.reloadMode);
    EXPECT_FALSE(m_flags.subClock);
    // Nothing of the part's definition is left to show or generate.
    EXPECT_EQ(m_page.m_strHeading, "");
    EXPECT_EQ(m_page.m_strFileFunction[0], "");
    EXPECT_EQ(m_page.m_strRadioboxCaption, (std::map<int, std::string>{}));
    EXPECT_EQ(m_page.m_tooltipTexts[0], "");
}

TEST_F(TimerAPageTest, EveryValueBoxTheValidatorNamesIsOnThePage)
{
    int boxes = 0;
    for (const PageValidator& validator : PageValidators())
        if (validator.type == PageType::TimerA)
            for (const ValueBox& box : validator.boxes) {
                EXPECT_NE(m_page.GetDlgItem(box.id), nullptr) << box.id;
                ++boxes;
            }
    // The count pins the validator's Timer A entry at five boxes, so an added or dropped box fails
    // here even when every named id is found.
    EXPECT_EQ(boxes, 5);
}

TEST_F(TimerAPageTest, AnEmptyEventsTextRestoresAsAnEmptyText)
{
    // Two blanks in a row stand for the empty text of the events box.
    const std::string saved = "TimerA0:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 2 0  0 0  \n";
    CTimerAPage restored;
    Build(restored, "Timer A1");
    restored.RestoreSettingsLine(saved, 0);
    EXPECT_EQ(TestDriver::ReadControl(restored, 1309).text, "");
    EXPECT_EQ(SettingsLine(restored), saved);
    // The empty events text lists INVALID_MIN, so only the events row differs from the rows
    // restored with 100.
    EXPECT_EQ(m_owner.Rows(), RestoredRows({"ta2=INVALID_MIN", "Events out of range"}));
}

TEST_F(TimerAPageTest, EachControlShowsItsTipAndAnswersItsCodeRules)
{
    // Controls with an empty tip are listed as well, so a tip appearing on them fails the test.
    const std::map<int, std::string> tips = {{1008, "Use"},
                                             {1009, "Use"},
                                             {1062, "Output"},
                                             {1064, "Output"},
                                             {1068, ""},
                                             {1076, ""},
                                             {1081, "Edge"},
                                             {1083, "Edge"},
                                             {1095, ""},
                                             {1098, "Counter control"},
                                             {1101, "Counter control"},
                                             {1105, ""},
                                             {1176, ""},
                                             {1080, "Mode"},
                                             {1086, "Source"},
                                             {1208, "Gate"},
                                             {1222, "Period"},
                                             {1305, "Pulse"},
                                             {1309, "Events"},
                                             {1312, "Width"},
                                             {1315, "Square"}};
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(Read(id).toolTip, tip) << id;

    // evaluate replaces the page's rule text and builds the extra comment, so each rule is judged
    // against the controls as they stand at that moment.
    const auto evaluate = [&](const std::string& rules) {
        m_page.m_strExtraComment = rules;
        std::string out;
        m_page.BuildExtraComment(out);
        return out;
    };
    // As the expectations show, a radio rule picks its value by the checked radio, p for the first
    // and q for the second in group 1, and gives nothing while its group is disabled; a number in
    // parentheses must match the checked radio or the selected item for the rule to apply.
    const struct {
        const char* rules;
        const char* whileUsed;
        const char* whileNotUsed;
    } cases[] = {
        {"Radiobox_1=p,q", "q", "p"},
        {"Radiobox_2=a,b", "a", ""},
        {"Radiobox_7,Radiobox_7(2)=a,b", "", ""},
        {"Radiobox_5,Radiobox_5(1)=a,b", "a", ""},
        {"Combobox_2=a,b,c", "a", ""},
        {"Combobox_2,Combobox_2(1)=x", "x", ""},
        {"Combobox_2,Combobox_2(2)=x", "", ""},
        {"ComboEditbox_3=e,f", "e", ""},
        // A value box's condition holds while it is enabled, whatever the number.
        {"Radiobox_2,ComboEditbox_4(9)=w", "w", ""},
        {"Radiobox_1,ComboEditbox_4(1)=p,q", "q", ""},
        {"ComboEditbox_6=z", "", ""},
    };
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    for (const auto& c : cases)
        EXPECT_EQ(evaluate(c.rules), c.whileUsed) << c.rules;
    // The channel's first option disables every other control.
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    for (const auto& c : cases)
        EXPECT_EQ(evaluate(c.rules), c.whileNotUsed) << c.rules;
}

// A channel with all nine groups, built with the group's Clock2 page (20 MHz divided by 2):
// its masks reach every control.
class TimerAMasksTest : public TimerAPageTest {
protected:
    // Same SetUp over the audit file; TearDown also zeroes the main clock that the first test
    // sets.
    TimerAMasksTest() : TimerAPageTest("TimerAAudit.ini") {}

    void TearDown() override
    {
        TimerAPageTest::TearDown();
        g_mainClockHz = 0;
    }
};

const Texts kReloadEdge = {"ta0ud=0", "//Reload"};
const Texts kTriggerOn = {"ta0tg=1", "//Trigger on"};

TEST_F(TimerAMasksTest, TheCountEdgeAndTheGateSwitchTheReloadFormOfThePeriod)
{
    // Third family: box 1 counts the main clock, 10 MHz divided by 2.
    g_bQuendGroup = 1;
    g_mainClockHz = 10000000;
    // The same period lists 206 in the reload form and 49 free running; the gate's first radio
    // brings back 49 while the count-edge radios stay on reload.
    const std::vector<Step> steps = {
        {"the trigger's mask opens both count-edge radios and runs the count edge",
         Click(1107),
         {kReloadEdge, kTriggerOn, {"ta0=206", "//Period"}}},
        {"a free-running count leaves the reload form",
         Click(1083),
         {{"ta0ud=1", "//Free running"}, kTriggerOn, {"ta0=49", "//Period"}}},
        {"reload again", Click(1081), {kReloadEdge, kTriggerOn, {"ta0=206", "//Period"}}},
        {"the gate's first radio ends the reload form, the count edge stays",
         Click(1098),
         {kReloadEdge, {"ta0cc=0", "//Gate off"}, kTriggerOn, {"ta0=49", "//Period"}}},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // The mask's "x1x" enabled the count-edge radios and left their check marks.
    EXPECT_TRUE(Read(1081).enabled);
    EXPECT_TRUE(Read(1083).enabled);
    EXPECT_EQ(Read(1081).check, BST_CHECKED);
    EXPECT_EQ(Read(1083).check, BST_UNCHECKED);
    EXPECT_FALSE(m_flags.reloadMode);
}

TEST_F(TimerAMasksTest, AModeMaskTurnsTheDirectionAndTheChannelMaskLocksTheMode)
{
    // The eight group rows stand in both steps unchanged; withMode and withoutMode differ only by
    // the mode row that the channel's mask removes from the list.
    const Rows groups = {{"ta0oe=0", "//Output off"},  {"ta0po=0", "//Pulse off"},
                         {"ta0pl=0", "//Low"},         kReloadEdge,
                         {"ta0dn=1", "//Down"},        {"ta0cc=0", "//Gate off"},
                         {"ta0tg=0", "//Trigger off"}, {"ta0os=0", "//Repeat"}};
    const Texts pulseMode = {"ta0mr.mode=1", "//Pulse mode"};
    const Texts period = {"ta0=99", "//Period"};
    Rows withMode = groups;
    withMode.push_back(pulseMode);
    withMode.push_back(period);
    Rows withoutMode = groups;
    withoutMode.push_back(period);
    const std::vector<Step> steps = {
        {"the pulse mode opens every group and turns the direction down", Pick(1080, "Pulse"),
         withMode},
        {"using the channel locks the mode list on its first item", Click(1009), withoutMode},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    EXPECT_FALSE(Read(1080).enabled);
    EXPECT_EQ(Read(1080).selection, 0);
    // The mask enabled the direction's first radio again; its check mark stayed.
    EXPECT_TRUE(Read(1095).enabled);
    EXPECT_EQ(Read(1095).check, BST_UNCHECKED);
    EXPECT_EQ(Read(1096).check, BST_CHECKED);
    // The locked list's handler does nothing: its slot keeps the pulse mode, unlisted.
    Rows slots = {{"ta0mr=0x00", "//Timer A0 mode"}, pulseMode};
    slots.insert(slots.end(), groups.begin(), groups.end());
    slots.push_back(period);
    EXPECT_EQ(Slots(m_page), slots);
}

} // namespace
