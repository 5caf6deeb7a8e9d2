/*
 * Drives a Timer S page through simulated user actions and checks what it lists on the owner, what
 * its saved settings line holds, what its controls show and what the generator writes. Every test
 * starts from the fixture below, which puts the group's Clock page on the owner before building
 * the page. Step tables act on controls by id and compare the owner's rows and the settings line
 * after each checked step. Several tests edit the page's definition table or its parameter lines
 * directly to reach states the configuration does not offer, then act so the page's handlers react
 * to the edited data.
 */
#include "pages/timers/TimerSPage.h"

#include "definitions/TimerBuilders.h"
#include "driver/TestDriver.h"
#include "generate/InitBody.h"
#include "pages/timers/TimerPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A Timer S page as the set-up page leaves it after its entry is selected: built with the
// group's Clock page (20 MHz), its head handler run by the builder.
class TimerSPageTest : public TimerPageFixture<CTimerSPage> {
protected:
    // Builds from the "Timer S" configuration of TimerSPages.ini at the fixture's default list
    // position 1, the position the restore tests reuse when they register a second page.
    TimerSPageTest() : TimerPageFixture(BuildTimerSParamList, "Timer S", "TimerSPages.ini") {}

    // Replaces the fixture's SetUp only to put the Clock page on the owner before Build, so the
    // builder already reads the 20 MHz clock; a failed window creation stops the test before
    // either happens.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CreateOwner());
        UseClockPage("clock");
        Build(m_page);
    }
};

// One user action with what it must leave behind: the owner's listed rows and the page's settings
// line. An empty listed set marks a step that only acts and is not checked.
struct Step {
    std::string what;
    UserAction action;
    Rows listed;
    std::string settings;
};

// Rows that most expectations share, each a register statement followed by its comment.
const Texts kStart = {"g1st=0", "//Software start"};
const Texts kClock = {"g1ck=0", "//Count clock f1"};
const Texts kSelected0 = {"g1chs=0", "//Channel 0 selected"};

// Between the checked lines, the twelfth field of the settings line follows the channel (1 on
// channel 1), the fifteenth the position picked in the mode list and the last the divider text. At
// divider 0 the 20 MHz clock makes the default compare count 10000 and the fall count 20000, the
// counts of 0.5 ms and 1 ms.
TEST_F(TimerSPageTest, TheUserSetsUpAChannelItsModeAndItsTimes)
{
    // Not used: every control is disabled and nothing is listed; of the two time sets in
    // one place only the single list shows.
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_FALSE(Read(1222).enabled);
    for (int id : {1297, 1299, 1253, 1331})
        EXPECT_FALSE(Read(id).visible) << id;
    for (int id : {1305, 1290, 1196})
        EXPECT_TRUE(Read(id).visible) << id;

    // The fall time stays 1 ms throughout: picking 2 ms for the rise puts it after the fall and
    // marks both counts NULL; after the divider of 3 the clock counts 20 MHz / 4 = 5 MHz, so 0.5
    // ms gives 2500 and 1 ms gives 5000.
    const std::vector<Step> steps = {
        {"using the timer writes every control's first choice for channel 0",
         Click(1009),
         {kStart,
          {"fsc0=0", "//Channel 0 output off"},
          kClock,
          {"cts00=0", "//Channel 0 Keep"},
          {"df00=0", "//Channel 0 None"},
          {"mod00=0", "//Channel 0 Compare"},
          {"g1dv=0", "//Base timer divider"},
          {"g1po0=10000", "//Compare count"},
          kSelected0},
         "TimerS:0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 \n"},
        {"another channel writes its own registers and leaves none of channel 0's",
         Pick(1086, "Channel 1"),
         {kStart,
          {"fsc1=0", "//Channel 1 output off"},
          kClock,
          {"cts01=0", "//Channel 1 Keep"},
          {"df01=0", "//Channel 1 None"},
          {"mod01=0", "//Channel 1 Compare"},
          {"g1dv=0", "//Base timer divider"},
          {"g1po1=10000", "//Compare count"},
          {"g1chs=1", "//Channel 1 selected"}},
         "TimerS:0 1 1 0 1 0 1 0 1 0 0 1 0 0 0 0 0 0 0 \n"},
        {"back on channel 0, PWM shows the pair, whose two times become counts",
         Pick(1321, "PWM"),
         {},
         ""},
        {"a rise after the fall marks both times",
         Pick(1297, "2"),
         {kStart,
          {"fsc0=0", "//Channel 0 output off"},
          kClock,
          {"cts00=0", "//Channel 0 Keep"},
          {"df00=0", "//Channel 0 None"},
          {"mod00=1", "//Channel 0 PWM"},
          {"g1dv=0", "//Base timer divider"},
          {"g1po0=NULL", "//Rise after fall"},
          {"g1po1=NULL", "//Fall before rise"},
          kSelected0},
         "TimerS:0 1 1 0 1 0 1 0 1 0 0 0 0 0 1 0 2 0 0 \n"},
        {"a divider of 3 counts a quarter of the clock", Type(1222, "3"), {}, ""},
        {"so 0.5 ms and 1 ms are 2500 and 5000 counts",
         Pick(1297, "0.5"),
         {kStart,
          {"fsc0=0", "//Channel 0 output off"},
          kClock,
          {"cts00=0", "//Channel 0 Keep"},
          {"df00=0", "//Channel 0 None"},
          {"mod00=1", "//Channel 0 PWM"},
          {"g1dv=3", "//Base timer divider"},
          {"g1po0=2500", "//Rise count"},
          {"g1po1=5000", "//Fall count"},
          kSelected0},
         "TimerS:0 1 1 0 1 0 1 0 1 0 0 0 0 0 1 0 0 0 3 \n"},
    };
    // Copies the steps so the channel 0 pick can go in at index 2, after the channel 1 step and
    // before the PWM step; the step list itself is const.
    std::vector<Step> run = steps;
    // The PWM step picks channel 0 first.
    run.insert(run.begin() + 2, {"channel 0 again", Pick(1086, "Channel 0"), {}, ""});
    // The callback runs after every step; steps without listed rows return early, so actions such
    // as typing the divider are left unchecked on their own.
    RunSteps<Step>(m_page, run, [&](const Step& step) {
        if (step.listed.empty())
            return;
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(SettingsLine(m_page), step.settings);
    });
    // After the run PWM shows the two time lists and hides the single time list that compare mode
    // showed at the start.
    EXPECT_FALSE(Read(1305).visible);
    EXPECT_TRUE(Read(1297).visible);
    EXPECT_TRUE(Read(1299).visible);
    // Channel 0's mode list holds all three modes, unlike channel 1's list checked at the end of
    // the test.
    EXPECT_EQ(Read(1321).items, (Texts{"Compare", "PWM", "One shot"}));

    EXPECT_GT(SavePageScreenshot(m_page, "TimerS", "timers"), 1);
    // Looks up the Timer S init block kind to hand its parts to the section builder; the expected
    // section heads with the title and two comment lines and orders the statements differently
    // from the owner's rows.
    const auto kind =
        std::find_if(InitBlockKinds().begin(), InitBlockKinds().end(),
                     [](const InitBlockKind& k) { return k.type == PageType::TimerS; });
    // Generate writes each register once, in the sort order first.
    EXPECT_EQ(BuildPageSection(m_page, kind->parts),
              "\n\n\tTimer S\n"
              "\t//Started by software\n"
              "\t//The channel drives its PWM output\n\n"
              "\tg1ck=0;                                  //Count clock f1\n"
              "\tg1dv=3;                                  //Base timer divider\n"
              "\tg1st=0;                                  //Software start\n"
              "\tg1chs=0;                                 //Channel 0 selected\n"
              "\tg1po0=2500;                              //Rise count\n"
              "\tcts00=0;                                 //Channel 0 Keep\n"
              "\tdf00=0;                                  //Channel 0 None\n"
              "\tmod00=1;                                 //Channel 0 PWM\n"
              "\tfsc0=0;                                  //Channel 0 output off\n"
              "\tg1po1=5000;                              //Fall count\n"
              "\t");

    // Channel 1 offers only the modes its mask admits.
    Perform(m_page, Pick(1086, "Channel 1"));
    EXPECT_EQ(Read(1321).items, (Texts{"Compare", "One shot"}));
}

// Saves after a series of actions, builds a second page from the same configuration and restores
// the line into it; the line must come back unchanged and the listed rows must match. The divider
// text "007" stays in the line as typed.
TEST_F(TimerSPageTest, ASavedLineRestoresTheSameChoicesAndStatements)
{
    for (const UserAction& action : {Click(1009), Pick(1086, "Channel 2"), Click(1070), Click(1077),
                                     Pick(1208, "Toggle"), Type(1222, "007")})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string line = SettingsLine(m_page);
    EXPECT_EQ(line, "TimerS:0 1 1 0 0 1 0 1 1 0 0 2 3 0 0 0 0 0 007 \n");
    const Rows before = Slots(m_page);

    CTimerSPage restored;
    // The restored page takes list position 1, where the fixture placed m_page, so the builder and
    // its handlers reach it through the owner as they reached the first page.
    m_owner.m_pages[1] = &restored;
    BuildTimerSParamList(restored, m_group.ConfigurationIndex("Timer S"), m_owner);
    restored.RestoreSettingsLine(line);
    EXPECT_EQ(SettingsLine(restored), line);
    EXPECT_EQ(Listed(Slots(restored)), Listed(before));
}

// Edits the show masks in columns 10 and 11 of the row captioned "Timer S" and reads visibility as
// a string with one letter per control, 'S' shown and 'H' hidden, so expectations read like the
// masks themselves.
TEST_F(TimerSPageTest, TheRadioShowMasksHideAPairsFrameButNeverShowItAgain)
{
    int row = 0; // Radiobox_1's row
    while (row < 64 && m_page.m_dbTable.Get(row, 0) != "Timer S")
        ++row;
    // The search stops after 64 rows; reaching 64 means the caption is missing and the test ends
    // here.
    ASSERT_LT(row, 64);
    const auto visible = [&](std::initializer_list<int> ids) {
        std::string text;
        for (int id : ids)
            text += Read(id).visible ? 'S' : 'H';
        return text;
    };
    // "Used" hides the output pair and the time pair.
    m_page.m_dbTable.Set(row, 11, "SSHHSSSSSSSSSSSHH");
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_EQ(visible({1068, 1070, 1154, 1297, 1299, 1253, 1305, 1290}), "HHHHHHSS");
    // Shown again, the radios come back without their frame; the pair's frame stays hidden.
    m_page.m_dbTable.Set(row, 10, "SSSSSSSSSSSSSSSSS");
    ASSERT_TRUE(Perform(m_page, Click(1008)));
    // Although the new mask shows every control, 1154 and 1253 stay hidden once hidden.
    EXPECT_EQ(visible({1068, 1070, 1154, 1297, 1299, 1253, 1305, 1290}), "SSHSSHSS");
    // The mode list's show mask decides the pair's frame from both lists.
    m_page.m_dbTable.Set(row, 11, "SSSSSSSSSSSSSSSSS");
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    ASSERT_TRUE(Perform(m_page, Pick(1321, "PWM")));
    // With the mode list's mask showing all, PWM shows 1297 and 1299, while 1253, 1305 and 1196
    // stay hidden.
    EXPECT_EQ(visible({1297, 1299, 1253, 1305, 1290, 1196}), "SSSHHH");
}

// The row whose caption is `caption`, for tests that give a mask another text.
int RowOf(const CTimerSPage& page, const std::string& caption)
{
    // Scans at most 64 rows and returns 64 when none of them carries the caption.
    int row = 0;
    while (row < 64 && page.m_dbTable.Get(row, 0) != caption)
        ++row;
    return row;
}

// Besides rows and line, after every checked step each listed register prefix must start exactly
// one parameter line, so moving between channels or options replaces a channel's line instead of
// adding one. On channel 1, "One shot" is saved as list position 1, since its list has two items.
TEST_F(TimerSPageTest, EachChannelControlWritesTheRegisterOfTheSelectedChannelOnly)
{
    const std::vector<Step> steps = {
        {"channel 1 with the output on enables its level and polarity",
         Click(1070),
         {kStart,
          {"fsc1=1", "//Channel 1 output on"},
          {"ivl1=0", "//Channel 1 low"},
          {"inv1=0", "//Channel 1 normal"},
          kClock,
          {"cts01=0", "//Channel 1 Keep"},
          {"df01=0", "//Channel 1 None"},
          {"mod01=0", "//Channel 1 Compare"},
          {"g1dv=0", "//Base timer divider"},
          {"g1po1=10000", "//Compare count"},
          {"g1chs=1", "//Channel 1 selected"}},
         "TimerS:0 1 1 0 0 1 1 0 1 0 0 1 0 0 0 0 0 0 0 \n"},
        {"its second level writes the channel's second register text",
         Click(1077),
         {kStart,
          {"fsc1=1", "//Channel 1 output on"},
          {"ivl1=1", "//Channel 1 high"},
          {"inv1=0", "//Channel 1 normal"},
          kClock,
          {"cts01=0", "//Channel 1 Keep"},
          {"df01=0", "//Channel 1 None"},
          {"mod01=0", "//Channel 1 Compare"},
          {"g1dv=0", "//Base timer divider"},
          {"g1po1=10000", "//Compare count"},
          {"g1chs=1", "//Channel 1 selected"}},
         "TimerS:0 1 1 0 0 1 0 1 1 0 0 1 0 0 0 0 0 0 0 \n"},
        {"its mode list offers the first and third mode; the third is its own column",
         Pick(1321, "One shot"),
         {kStart,
          {"fsc1=1", "//Channel 1 output on"},
          {"ivl1=1", "//Channel 1 high"},
          {"inv1=0", "//Channel 1 normal"},
          kClock,
          {"cts01=0", "//Channel 1 Keep"},
          {"df01=0", "//Channel 1 None"},
          {"mod01=2", "//Channel 1 One shot"},
          {"g1dv=0", "//Base timer divider"},
          {"g1po1=10000", "//Compare count"},
          {"g1chs=1", "//Channel 1 selected"}},
         "TimerS:0 1 1 0 0 1 0 1 1 0 0 1 0 0 1 0 0 0 0 \n"},
        {"channel 2's compare output Low is its own column", Pick(1086, "Channel 2"), {}, ""},
        {"and leaves no other channel's line of the list",
         Pick(1208, "Low"),
         {kStart,
          {"fsc2=1", "//Channel 2 output on"},
          {"ivl2=1", "//Channel 2 high"},
          {"inv2=0", "//Channel 2 normal"},
          kClock,
          {"cts02=1", "//Channel 2 Low"},
          {"df02=0", "//Channel 2 None"},
          {"mod02=0", "//Channel 2 Compare"},
          {"g1dv=0", "//Base timer divider"},
          {"g1po2=10000", "//Compare count"},
          {"g1chs=2", "//Channel 2 selected"}},
         "TimerS:0 1 1 0 0 1 0 1 1 0 0 2 1 0 0 0 0 0 0 \n"},
    };
    // Starts used on channel 1, whose mode list lacks PWM, before the steps run.
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    ASSERT_TRUE(Perform(m_page, Pick(1086, "Channel 1")));
    EXPECT_EQ(Read(1321).items, (Texts{"Compare", "One shot"}));
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        if (step.listed.empty())
            return;
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(SettingsLine(m_page), step.settings);
        // Each cleared register is held for one channel only.
        for (const char* prefix : {"fsc", "ivl", "inv", "cts0", "df0", "mod0", "g1po"}) {
            int lines = 0;
            for (const std::string& line : m_page.m_paramLines)
                lines += line.rfind(prefix, 0) == 0 ? 1 : 0;
            EXPECT_EQ(lines, 1) << prefix;
        }
    });
}

TEST_F(TimerSPageTest, TheModeMasksOfTheChosenItemDecideTheTimeLists)
{
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    ASSERT_TRUE(Perform(m_page, Pick(1086, "Channel 1")));
    // "One shot" is the second entry but the third item: its masks, not PWM's, apply.
    ASSERT_TRUE(Perform(m_page, Pick(1321, "One shot")));
    // One shot shows and enables the single time list and hides the pair's lists.
    EXPECT_TRUE(Read(1305).visible);
    EXPECT_TRUE(Read(1305).enabled);
    EXPECT_FALSE(Read(1297).visible);
    EXPECT_FALSE(Read(1297).enabled);
    EXPECT_FALSE(Read(1253).visible);
}

// Channels 0, 2 and 4 share channel 0's mode mask, so switching among them keeps all three modes
// and the PWM selection instead of refilling the list.
TEST_F(TimerSPageTest, AChannelWithTheSameModeMaskKeepsTheModeListAndItsSelection)
{
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    ASSERT_TRUE(Perform(m_page, Pick(1321, "PWM")));
    for (const char* channel : {"Channel 0", "Channel 2", "Channel 4"}) {
        SCOPED_TRACE(channel);
        ASSERT_TRUE(Perform(m_page, Pick(1086, channel)));
        EXPECT_EQ(Read(1321).items, (Texts{"Compare", "PWM", "One shot"}));
        EXPECT_EQ(Read(1321).text, "PWM");
    }
    // The pair's registers follow the channel: channel 4 writes those of columns 5 + 4 and 6 + 4,
    // and nothing of channel 2's pair is left.
    const Rows expected = {kStart,
                           {"fsc4=0", "//Channel 4 output off"},
                           kClock,
                           {"cts04=0", "//Channel 4 Keep"},
                           {"df04=0", "//Channel 4 None"},
                           {"mod04=1", "//Channel 4 PWM"},
                           {"g1dv=0", "//Base timer divider"},
                           {"g1po4=10000", "//Rise count"},
                           {"g1po5=20000", "//Fall count"},
                           {"g1chs=4", "//Channel 4 selected"}};
    EXPECT_EQ(m_owner.Rows(), expected);
    // No parameter line may still start with channel 2's pair registers, g1po2 or g1po3, after
    // moving to channel 4.
    for (const char* earlier : {"g1po2", "g1po3"})
        EXPECT_EQ(
            std::find_if(m_page.m_paramLines.begin(), m_page.m_paramLines.end(),
                         [&](const std::string& line) { return line.rfind(earlier, 0) == 0; }),
            m_page.m_paramLines.end())
            << earlier;
}

// Restores a full line while the page is hidden and checks that it saves back identically and
// lists the recomputed rows; a line with another tag is ignored.
TEST_F(TimerSPageTest, ALineRestoresWithItsHandlersAndSavesAgainByteForByte)
{
    // The output's first option leaves level and polarity usable here, so the line's
    // choices are all reachable.
    m_page.m_dbTable.Set(RowOf(m_page, "Output"), 36, "1111111111");
    const std::string line = "TimerS:0 1 0 1 1 0 0 1 1 0 1 2 0 2 1 4 0 2 15 \n";
    // Another page is shown while the line is replayed: the time lists still compute.
    m_page.ShowWindow(SW_HIDE);
    m_page.RestoreSettingsLine(line);
    m_page.ShowWindow(SW_SHOW);
    EXPECT_EQ(SettingsLine(m_page), line);
    // f8 and a divider of 15: 0.5 ms and 30 ms are 78.125 and 4687.5 counts.
    const Rows expected = {
        {"g1st=1", "//Trigger start"},         {"fsc2=0", "//Channel 2 output off"},
        {"ivl2=1", "//Channel 2 high"},        {"inv2=0", "//Channel 2 normal"},
        {"g1ck=1", "//Count clock f8"},        {"cts02=0", "//Channel 2 Keep"},
        {"df02=2", "//Channel 2 Divide by 4"}, {"mod02=1", "//Channel 2 PWM"},
        {"g1dv=15", "//Base timer divider"},   {"g1po2=78", "//Rise count"},
        {"g1po3=4688", "//Fall count"},        {"g1chs=2", "//Channel 2 selected"}};
    // The line's fields give trigger start, clock f8, divide by 4 and PWM on channel 2; 20 MHz / 8
    // / 16 = 156250 Hz, and the counts are written as 78 and 4688, the half rounding up.
    EXPECT_EQ(m_owner.Rows(), expected);
    EXPECT_EQ(Read(1305).text, "0.1");
    // The single time list keeps its text 0.1 while hidden in PWM mode.
    EXPECT_FALSE(Read(1305).visible);
    // Without the tag nothing changes.
    m_page.RestoreSettingsLine("TimerX:1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 3 \n");
    EXPECT_EQ(SettingsLine(m_page), line);
}

TEST_F(TimerSPageTest, WhileUnusedOnlyLevelAndPolarityApplyTheirRestoredOption)
{
    // Not used: the output's handler does nothing while its checked radio is disabled,
    // the level and polarity apply theirs anyway, and the lists and boxes write nothing.
    const std::string line = "TimerS:1 0 0 1 0 1 0 1 0 1 1 3 2 1 2 1 1 1  \n";
    m_page.RestoreSettingsLine(line);
    const Rows expected = {{"g1en=0", "//Timer S stopped"},
                           {"g1st=1", "//Trigger start"},
                           {"ivl0=1", "//Channel 0 high"},
                           {"inv0=1", "//Channel 0 inverted"}};
    // The page's own slots keep four lines although the owner lists none, so both are checked.
    EXPECT_EQ(Slots(m_page), expected);
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(SettingsLine(m_page), line);
}

// An empty divider is saved as an empty last field, the two blanks before the newline, and
// restores to an empty box.
TEST_F(TimerSPageTest, AnEmptyDividerIsSavedAsAnEmptyFieldAndRestoredAsNull)
{
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    ASSERT_TRUE(Perform(m_page, Type(1222, "")));
    const std::string line = SettingsLine(m_page);
    EXPECT_EQ(line, "TimerS:0 1 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0  \n");

    CTimerSPage restored;
    m_owner.m_pages[1] = &restored;
    BuildTimerSParamList(restored, m_group.ConfigurationIndex("Timer S"), m_owner);
    restored.RestoreSettingsLine(line);
    EXPECT_EQ(TestDriver::ReadControl(restored, 1222).text, "");
    // A divider marker divides by 1, as a divider of 0 does.
    const Rows expected = {kStart,
                           {"fsc0=0", "//Channel 0 output off"},
                           kClock,
                           {"cts00=0", "//Channel 0 Keep"},
                           {"df00=0", "//Channel 0 None"},
                           {"mod00=0", "//Channel 0 Compare"},
                           {"g1dv=NULL", "//Divider out of range"},
                           {"g1po0=10000", "//Compare count"},
                           kSelected0};
    EXPECT_EQ(m_owner.Rows(), expected);
    EXPECT_EQ(SettingsLine(restored), line);
}

// Rearranges the parameter lines so two channel output lines precede the start line, which moves
// to the first empty slot; insert and pop_back together keep the list's length. Changing the
// output and the start afterwards must leave one start line, and the generated section must hold
// g1st=1 once and no g1st=0.
TEST_F(TimerSPageTest, AClearedEarlierSlotNeverGivesARegisterASecondLine)
{
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    // Two output lines stand before the start line, as lines of a restored page may.
    auto& lines = m_page.m_paramLines;
    const auto start = std::find(lines.begin(), lines.end(), "g1st=0");
    ASSERT_NE(start, lines.end());
    const std::size_t free = std::find(lines.begin(), lines.end(), "") - lines.begin();
    lines[free] = "g1st=0";
    m_page.m_paramComments[free] = "//Software start";
    *start = "fsc5=0";
    lines.insert(lines.begin() + (start - lines.begin()), "fsc6=0");
    lines.pop_back();
    // 1064 is the control the code-rule test below clicks as the trigger start.
    ASSERT_TRUE(Perform(m_page, Click(1070)));
    ASSERT_TRUE(Perform(m_page, Click(1064)));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("g1st", 0) == 0; }),
              1);
    const auto kind =
        std::find_if(InitBlockKinds().begin(), InitBlockKinds().end(),
                     [](const InitBlockKind& k) { return k.type == PageType::TimerS; });
    const std::string section = BuildPageSection(m_page, kind->parts);
    const std::string statement = "\tg1st=1;";
    EXPECT_NE(section.find(statement), std::string::npos);
    EXPECT_EQ(section.find(statement), section.rfind(statement));
    EXPECT_EQ(section.find("g1st=0"), std::string::npos);
}

// After a rebuild the mode list holds all three modes although channel 1's two-mode mask was
// applied last; only once the new part's first channel carries that mask does the list shrink.
TEST_F(TimerSPageTest, ANewPartFillsTheModeListFromItsFirstChannelsMaskWhateverTheOldOne)
{
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    ASSERT_TRUE(Perform(m_page, Pick(1086, "Channel 1")));
    ASSERT_EQ(Read(1321).items, (Texts{"Compare", "One shot"}));
    // Destroys the window and clears the page's data before rebuilding, as a new part's build
    // does.
    m_page.DestroyWindow();
    m_page.ClearPageData();
    BuildTimerSParamList(m_page, m_group.ConfigurationIndex("Timer S"), m_owner);
    EXPECT_EQ(Read(1321).items, (Texts{"Compare", "PWM", "One shot"}));
    // The new part's first channel has the mask the old part last applied.
    m_page.m_dbTable.Set(RowOf(m_page, "Channel"), 1 + 25, "101");
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_EQ(Read(1321).items, (Texts{"Compare", "One shot"}));
}

// The code rules are entries separated by ';', each keys before '=' and a comment text after; per
// the expected texts the head's text comes first and each later match follows on a new line after
// a tab. The entry keyed Radiobox_2,Combobox_5(2), without an apostrophe, appears in no case.
TEST_F(TimerSPageTest, CodeRulesSplitAConditionOnlyWithAnApostrophe)
{
    m_page.m_strExtraComment = "Radiobox_1=//off,//on;"
                               "Radiobox_2,Combobox_5(2)=//no apostrophe;"
                               "Combobox_5=//compare,//pwm,//one shot;"
                               "ComboEditbox_3=//pair;"
                               "ComboEditbox_1',Radiobox_2(2)=//divider on trigger;"
                               "ComboEditbox_2',Combobox_5(1)=//single compare";
    struct Case {
        const char* what;
        UserAction action;
        std::string comment;
    };
    const std::vector<Case> cases = {
        {"used, compare mode", Click(1009), "//on\n\t//compare\n\t//single compare"},
        {"PWM enables the pair", Pick(1321, "PWM"), "//on\n\t//pwm\n\t//pair"},
        {"the trigger start meets the condition", Click(1064),
         "//on\n\t//pwm\n\t//pair\n\t//divider on trigger"},
        {"not used leaves the head's text alone", Click(1008), "//off"},
    };
    // The cases run in order on one page, so each action builds on the state the previous one
    // left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Perform(m_page, c.action));
        std::string comment;
        m_page.BuildExtraComment(comment);
        EXPECT_EQ(comment, c.comment);
    }
}

// For each channel 0 to 7 that offers PWM, picking it must list exactly the counts of that channel
// and the next, 10000 and 20000 at the 20 MHz clock; channels without PWM are skipped.
TEST_F(TimerSPageTest, EveryChannelThatOffersThePairKeepsBothOfItsCounts)
{
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    for (int s = 0; s < 8; ++s) {
        const std::string channel = "Channel " + std::to_string(s);
        SCOPED_TRACE(channel);
        ASSERT_TRUE(Perform(m_page, Pick(1086, channel)));
        const Texts modes = Read(1321).items;
        if (std::find(modes.begin(), modes.end(), "PWM") == modes.end())
            continue;
        ASSERT_TRUE(Perform(m_page, Pick(1321, "PWM")));
        Rows counts;
        for (const Texts& row : m_owner.Rows())
            if (row[0].rfind("g1po", 0) == 0)
                counts.push_back(row);
        const Rows expected = {{"g1po" + std::to_string(s) + "=10000", "//Rise count"},
                               {"g1po" + std::to_string(s + 1) + "=20000", "//Fall count"}};
        EXPECT_EQ(counts, expected);
    }
}

// A configuration without mode items leaves the mode list empty instead of keeping the previous
// part's items.
TEST_F(TimerSPageTest, APartWithoutModeItemsOffersNoneOfThePreviousParts)
{
    m_page.DestroyWindow();
    m_page.ClearPageData();
    BuildTimerSParamList(m_page, m_group.ConfigurationIndex("Timer S bare"), m_owner);
    EXPECT_EQ(Read(1321).items, Texts{});
}

} // namespace
