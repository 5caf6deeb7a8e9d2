/*
 * Drives the Timer F settings page through user actions and checks what it produces: the register
 * lines listed by the owner, the page's slot arrays, the saved settings line, validator errors,
 * code rules and the generated init block. Within a test, the actions act on one page in order, so
 * each expectation depends on every action before it. A subclass exposes the page's handler runner
 * and its mode setter. With them a test can run one control's handler under chosen enable and
 * visibility states, or plant a mode text spelled another way. Tests that build pages of their own
 * end by pointing the owner's second page back at the fixture's page.
 */
#include "pages/timers/TimerFPage.h"

#include "app/FamilyFlags.h"
#include "definitions/TimerBuilders.h"
#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "generate/InitBody.h"
#include "pages/frame/ClockValue.h"
#include "pages/timers/TimerPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "platform/ComboBox.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The page with its handlers run as its masks run them, and its mode text set as another
// spelling would leave it.
class CHandlerTimerFPage : public CTimerFPage {
public:
    using CPeripheralPage::RunHandlerOf;
    using CTimerFPage::SetChosenMode;
};

// A Timer F page of the third family as the set-up page leaves it after its entry is
// selected: main clock 10 MHz, sub clock 32,768 Hz; no handler has run.
class TimerFPageTest : public TimerPageFixture<CHandlerTimerFPage> {
protected:
    // The base fixture gets the Timer F parameter builder, the page title and the ini file of the
    // pages. FindRow later looks the title up as a table key.
    TimerFPageTest() : TimerPageFixture(BuildTimerFParamList, "Timer F", "TimerFPages.ini") {}

    // The flags and clocks must be set before the base SetUp builds the page, since the page is
    // built under them. The current flags are saved first so TearDown can put them back.
    void SetUp() override
    {
        m_flags = CurrentFamilyFlags();
        SetFamilyFlags({.quendGroup = 1});
        g_mainClockHz = 1e7;
        g_subClockHz = 32768;
        TimerPageFixture::SetUp();
    }
    // The clocks go back to 0 and the saved flags are restored, so later tests start from the
    // state before this one.
    void TearDown() override
    {
        g_mainClockHz = 0;
        g_subClockHz = 0;
        SetFamilyFlags(m_flags);
    }

    // The family flags as they were before SetUp changed them.
    FamilyFlags m_flags;
};

// One user action, with the rows the owner should then list and the settings line the page should
// then save.
struct Step {
    std::string what;
    UserAction action;
    Rows listed;
    std::string settings;
};

// Each constant is a register line paired with its comment, as the owner lists it.
const Texts kStopped = {"TMRF.CST=0", "//Counter stopped"};
const Texts kTimers8 = {"TMRF.MD=0", "//8-bit timers"};
const Texts kNoInterrupt = {"TMRF.IEN=0", "//Interrupt disabled"};
const Texts kPinOff = {"TMRF.TOE=0", "//Output pin off"};
const Texts kHighF1 = {"TMRF.CKSH=0", "//High half clock f1"};
const Texts kHighF4 = {"TMRF.CKSH=1", "//High half clock f4"};
const Texts kLowF1 = {"TMRF.CKSL=0", "//Low half clock f1"};
const Texts kLowOutput = {"TMRF.TOLL=0", "//Low half output low"};
const Texts kLowFree = {"TMRF.CCLRL=0", "//Low half free running"};
const Texts kTimer16 = {"TMRF.MD=2", "//16-bit timer"};
// With a 10 MHz main clock, f1 ticks every 0.0001 ms, and an 8-bit half counts at most 256 ticks:
// 256 × 0.0001 = 0.0256 ms. At f4 the same range becomes 0.0004 to 0.1024 ms.
const std::string kLowAtF1 = "Low counter out of range. 0.0001ms < Timer Mode < 0.0256ms";

TEST_F(TimerFPageTest, TheUserSetsUpTheTwoHalvesThenOne16BitTimer)
{
    // No handler has run: the initial lines of the enabled controls.
    EXPECT_EQ(m_owner.Rows(), (Rows{kStopped, kTimers8}));
    // Worked numbers for the 16-bit steps: 0xD8F0 is 55,536, which is 65,536 − 10,000 ticks of f1,
    // or 1 ms. At f4, 0xF63C is 65,536 − 2,500. Picking 26.098 ms gives 65,245 ticks at 0.0004 ms,
    // leaving 291, or 0x123, so the high byte is written as 0x1. Picking 30 ms exceeds 65,536 ×
    // 0.0004 = 26.2144 ms.
    const std::vector<Step> steps = {
        {"using the timer runs the first mode: the high half's box is checked (third family), "
         "the low half's unchecked one disables that half",
         Click(1009),
         {kStopped,
          kNoInterrupt,
          kPinOff,
          kTimers8,
          kHighF1,
          {"TMRF.TCFH=INVALID_MAX", "High counter out of range. 0.0001ms < Timer Mode < 0.0256ms"}},
         "TimerF:0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 \n"},
        {"the low half's box enables its clock and counter",
         Click(1198),
         {kStopped,
          kNoInterrupt,
          kPinOff,
          kTimers8,
          kHighF1,
          kLowF1,
          {"TMRF.TCFH=INVALID_MAX", "High counter out of range. 0.0001ms < Timer Mode < 0.0256ms"},
          {"TMRF.TCFL=INVALID_MAX", kLowAtF1}},
         "TimerF:0 1 0 1 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 \n"},
        {"f4 computes the high counter again: 128 ticks count from 256",
         Pick(1086, "f4"),
         {kStopped,
          kNoInterrupt,
          kPinOff,
          kTimers8,
          kHighF4,
          kLowF1,
          {"TMRF.TCFH=128", "//High counter value"},
          {"TMRF.TCFL=INVALID_MAX", kLowAtF1}},
         "TimerF:0 1 0 1 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 \n"},
        {"a time above the range, with the mode's caption and the high counter's unit",
         Pick(1319, "0.2"),
         {kStopped,
          kNoInterrupt,
          kPinOff,
          kTimers8,
          kHighF4,
          kLowF1,
          {"TMRF.TCFH=INVALID_MAX", "High counter out of range. 0.0004ms < Timer Mode < 0.1024ms"},
          {"TMRF.TCFL=INVALID_MAX", kLowAtF1}},
         "TimerF:0 1 0 1 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2 0 0 0 0 0 \n"},
        {"the 16-bit timer: one counter of the low half's clock, its pair line alone",
         Pick(1080, "Timer(16 bits)"),
         {kStopped,
          kLowOutput,
          kNoInterrupt,
          kLowFree,
          kPinOff,
          kTimer16,
          kLowF1,
          {"TMRF.TCFH=0xD8,TMRF.TCFL=0xF0", "//16-bit counter value"}},
         "TimerF:0 1 2 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 \n"},
        {"the low clock computes the 16-bit counter again",
         Pick(1208, "f4"),
         {kStopped,
          kLowOutput,
          kNoInterrupt,
          kLowFree,
          kPinOff,
          kTimer16,
          {"TMRF.CKSL=1", "//Low half clock f4"},
          {"TMRF.TCFH=0xF6,TMRF.TCFL=0x3C", "//16-bit counter value"}},
         "TimerF:0 1 2 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 0 0 0 0 0 \n"},
        {"three digits: the high byte in one",
         Pick(1082, "26.098"),
         {kStopped,
          kLowOutput,
          kNoInterrupt,
          kLowFree,
          kPinOff,
          kTimer16,
          {"TMRF.CKSL=1", "//Low half clock f4"},
          {"TMRF.TCFH=0x1,TMRF.TCFL=0x23", "//16-bit counter value"}},
         "TimerF:0 1 2 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 0 0 0 1 0 \n"},
        {"a marker stands beside the pair line under the low register",
         Pick(1082, "30"),
         {kStopped,
          kLowOutput,
          kNoInterrupt,
          kLowFree,
          kPinOff,
          kTimer16,
          {"TMRF.CKSL=1", "//Low half clock f4"},
          {"TMRF.TCFH=0x1,TMRF.TCFL=0x23", "//16-bit counter value"},
          {"TMRF.TCFL=INVALID_MAX", "Counter out of range. 0.0004ms < Timer Mode < 26.2144ms"}},
         "TimerF:0 1 2 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 0 0 0 2 0 \n"},
        {"a valid value again empties both and leaves one pair line",
         Pick(1082, "1"),
         {kStopped,
          kLowOutput,
          kNoInterrupt,
          kLowFree,
          kPinOff,
          kTimer16,
          {"TMRF.CKSL=1", "//Low half clock f4"},
          {"TMRF.TCFH=0xF6,TMRF.TCFL=0x3C", "//16-bit counter value"}},
         "TimerF:0 1 2 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 0 0 0 0 0 \n"},
    };
    // RunSteps performs each step's action on the page in list order and then runs the check. Each
    // expectation therefore reflects all the steps before it.
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(SettingsLine(m_page), step.settings);
    });
    // After the last step, the page's mode text is exactly the item the user picked.
    EXPECT_EQ(m_page.ChosenMode(), "Timer(16 bits)");
    EXPECT_GT(SavePageScreenshot(m_page, "TimerF", "timers"), 1);
}

// 1086 is the high clock list, and ids from 1300 up are value lists, so the lambda reads their
// selection; for other controls it reads the check state. Each is then marked e or d for enabled
// or disabled.
TEST_F(TimerFPageTest, TheModesMasksAndTheCounterWidthRestrictTheHalves)
{
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    // "Timer (8 bits)" with 1041 checked: the high compare is on item 0 and disabled, groups
    // 3 and 6 on their first options and disabled.
    const auto state = [&](std::initializer_list<int> ids) {
        std::string text;
        for (int id : ids) {
            const ControlState control = Read(id);
            text += std::to_string(id == 1086 || id >= 1300 ? control.selection : control.check);
            text += control.enabled ? "e " : "d ";
        }
        return text;
    };
    EXPECT_EQ(state({1321, 1068, 1070, 1095, 1096, 1319}), "0d 1d 0d 1d 0d 0e ");
    EXPECT_GT(SavePageScreenshot(m_page, "TimerF8", "timers"), 1);
    // The compare mode: 1319 on item 0 and disabled instead, and the mask's '1' at 1086 puts
    // the high clock back on its first item.
    ASSERT_TRUE(Perform(m_page, Pick(1086, "f32")));
    // Picking f32 first shows that the compare mode's mask puts 1086 back on item 0.
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Output Compare Match (8 bits)")));
    EXPECT_EQ(state({1319, 1321, 1086, 1095, 1096}), "0d 0e 0e 1e 0e ");
    // Slot 10 now holds the high compare's out-of-range line, with the f1 range because the clock
    // returned to its first item.
    EXPECT_EQ(Slots(m_page)[10],
              (Texts{"TMRF.OCRFH=INVALID_MAX", "High compare out of range. 0.0001ms < Timer Mode < "
                                               "0.0256ms"}));
    // The clock lists compare the mode exactly, the counter width ignoring case.
    m_page.SetChosenMode("timer (8 bits)");
    ASSERT_TRUE(Perform(m_page, Click(1041)));
    ASSERT_TRUE(Perform(m_page, Click(1041)));
    EXPECT_EQ(state({1321}), "0d ");
}

TEST_F(TimerFPageTest, ARowOfASharedCaptionGivesItsStartFlagsToTheFirstControlInKeyOrder)
{
    // Radiobox_2 and _3 are both "Output", ComboEditbox_4 and _8 both "Counter": each row
    // goes to the lower key, so its flags disable 1062 and 1064 ("01", then "10") and 1319
    // (column 4), never the radios of group 3 or 1082 (whose column 5 of the first row is
    // the "0" of the lowest value).
    CTimerFPage page;
    // The page is built from the "Shared captions" variant of the definition table, in which two
    // controls share a caption.
    Build(page, "Shared captions");
    std::string enabled;
    for (int id : {1062, 1064, 1068, 1070, 1319, 1082})
        enabled += std::to_string(id) + (TestDriver::ReadControl(page, id).enabled ? "e " : "d ");
    // Only the ids named by the lower keys' flags are disabled: 1062, 1064 and 1319.
    EXPECT_EQ(enabled, "1062d 1064d 1068e 1070e 1319d 1082e ");
    // The owner's second page is pointed back at the fixture's page after a page of this test's
    // own was built.
    m_owner.m_pages[1] = &m_page;
}

TEST_F(TimerFPageTest, EachControlShowsTheTooltipTextOfItsGroup)
{
    // texts and tools line up by index: the controls in tools[i] should all show texts[i]. Both
    // lists have 18 entries.
    const std::vector<std::string> texts = {"Uses Timer F",
                                            "Starts the count",
                                            "High half output level",
                                            "Low half output level",
                                            "Interrupt",
                                            "Clears the high half on a match",
                                            "Clears the low half on a match",
                                            "Output pin",
                                            "Uses the 8-bit halves",
                                            "Mode",
                                            "High half clock",
                                            "Low half clock",
                                            "High half counter time",
                                            "High half compare time",
                                            "Low half counter time",
                                            "Low half compare time",
                                            "16-bit counter time",
                                            "16-bit compare time"};
    const std::vector<std::vector<int>> tools = {
        {1008, 1009}, {1062, 1064}, {1068, 1070}, {1076, 1077}, {1081, 1083}, {1095, 1096},
        {1098, 1101}, {1105, 1107}, {1041, 1198}, {1080},       {1086},       {1208},
        {1319},       {1321},       {1231},       {1435},       {1082},       {1084}};
    for (std::size_t text = 0; text < tools.size(); ++text)
        for (int id : tools[text]) {
            SCOPED_TRACE(id);
            EXPECT_EQ(Read(id).toolTip, texts[text]);
        }
    // Frames and unit texts have none.
    for (int id : {1152, 1168, 1202, 1337, 1215})
        EXPECT_EQ(Read(id).toolTip, "");
}

// The slots that hold lines, each as its slot number, its line and its comment.
std::vector<std::string> Filled(const CPeripheralPage& page)
{
    // Empty slots are skipped, so positions in the result are not slot numbers. The slot number is
    // therefore written at the front of each entry.
    std::vector<std::string> filled;
    for (std::size_t i = 0; i < page.m_paramLines.size(); ++i)
        if (!page.m_paramLines[i].empty())
            filled.push_back(std::to_string(i) + " " + page.m_paramLines[i] + " " +
                             page.m_paramComments[i]);
    return filled;
}

TEST_F(TimerFPageTest, AClockListWritesItsPairByTheSecondTextRuleUnlessHiddenAndDisabled)
{
    // A page of its own is used, so the handler of list 1086 can be run directly under enable and
    // visibility states set by hand.
    CHandlerTimerFPage page;
    Build(page);
    for (const UserAction& action : {Click(1009), Pick(1086, "f4"), Pick(1319, "0.0512")})
        ASSERT_TRUE(Perform(page, action));
    const std::vector<std::string> atF4 = Filled(page);
    const auto highClock = [&] {
        const std::vector<std::string> filled = Filled(page);
        // Takes the fourth to sixth filled entries. With slots 0 to 2 filled, these are the high
        // clock's slots 3 to 5.
        return std::vector<std::string>(filled.begin() + 3, filled.begin() + 6);
    };
    EXPECT_EQ(highClock(), (std::vector<std::string>{"3 TMRF.CKSH=1 //High half clock f4",
                                                     "4 divh=4 //High half clock f4",
                                                     "5 TMRF.TCFH=128 //High counter value"}));
    // The sub clock's divisor takes the slot of the divisor it replaces; the counter counts
    // the sub clock.
    ASSERT_TRUE(Perform(page, Pick(1086, "fsub")));
    const std::vector<std::string> atSub = Filled(page);
    EXPECT_EQ(highClock(), (std::vector<std::string>{"3 TMRF.CKSH=3 //High half clock fsub",
                                                     "4 subdivh=1 //High half clock fsub",
                                                     "5 TMRF.TCFH=254 //High counter value"}));
    // Hidden and disabled, the list writes nothing; disabled alone it writes.
    CComboBox& list = *static_cast<CComboBox*>(page.GetDlgItem(1086));
    list.EnableWindow(FALSE);
    list.ShowWindow(SW_HIDE);
    // Item 1 is f4, as the final check against atF4 shows.
    list.SetCurSel(1);
    page.RunHandlerOf(1086);
    // Hidden and disabled, the handler leaves every slot as it was at fsub.
    EXPECT_EQ(Filled(page), atSub);
    list.ShowWindow(SW_SHOW);
    page.RunHandlerOf(1086);
    // Shown again but still disabled, the same handler writes the f4 lines back.
    EXPECT_EQ(Filled(page), atF4);
    m_owner.m_pages[1] = &m_page;
}

TEST_F(TimerFPageTest, WithEverySlotHoldingAnotherRegisterAValueChangesNothing)
{
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    // Every slot is filled with a line of some other register, so the value list has no slot of
    // its own to write into.
    for (std::size_t i = 0; i < m_page.m_paramLines.size(); ++i)
        m_page.m_paramLines[i] = "OTHER" + std::to_string(i) + "=1";
    const std::vector<std::string> full = m_page.m_paramLines;
    // The list as the last refresh left it: a refresh now would list none of these lines.
    const Rows listed = m_owner.Rows();
    // The check needs a non-empty list; otherwise the equality after the pick would prove nothing.
    ASSERT_FALSE(listed.empty());
    ASSERT_TRUE(Perform(m_page, Pick(1319, "0.1024")));
    EXPECT_EQ(m_page.m_paramLines, full);
    // The owner's rows are unchanged, which shows no refresh was run after the pick.
    EXPECT_EQ(m_owner.Rows(), listed);
}

TEST_F(TimerFPageTest, TheValidatorExplainsTheMarkersOfTheEnabledValueLists)
{
    // The validator writes each error into the next row of a 10 × 6 table and counts the rows. The
    // code and the text in cells 0 and 1 are joined for comparison.
    const auto errors = [&] {
        CCellTable table(10, 6);
        int counter = 0;
        CollectPageErrors(ValidatorOf(PageType::TimerF), m_page, table, counter);
        std::vector<std::string> codes;
        for (int row = 0; row < counter; ++row)
            codes.push_back(table.Get(row, 0) + " " + table.Get(row, 1));
        return codes;
    };
    // Both halves' counters out of range: each explained by its own list's row.
    for (const UserAction& action : {Click(1009), Click(1198)})
        ASSERT_TRUE(Perform(m_page, action));
    // One error for each half, each from its own value list's row.
    EXPECT_EQ(errors(), (std::vector<std::string>{"E501 High counter too long",
                                                  "E502 Low counter too long"}));
    // The 16-bit counter's marker by the row of list 1082, the 8-bit lines no longer examined.
    for (const UserAction& action : {Pick(1080, "Timer(16 bits)"), Pick(1082, "30")})
        ASSERT_TRUE(Perform(m_page, action));
    // In the 16-bit mode only the marker of list 1082 is reported. The 8-bit lines are no longer
    // examined.
    EXPECT_EQ(errors(), (std::vector<std::string>{"E503 Counter too long"}));
}

TEST_F(TimerFPageTest, ASavedLineRestoresTheSameChoicesAndStatements)
{
    for (const UserAction& action :
         {Click(1009), Click(1198), Pick(1086, "f4"), Pick(1319, "0.0512"), Pick(1208, "fsub"),
          Pick(1231, "0.1"), Click(1064), Click(1083)})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string line = SettingsLine(m_page);
    // The saved line after eight actions. It is the line that the restored page must reproduce.
    EXPECT_EQ(line, "TimerF:0 1 0 1 1 0 1 1 0 1 0 0 1 1 0 1 0 1 0 1 3 0 0 1 0 0 0 \n");
    const Rows listed = m_owner.Rows();
    // Worked numbers: at fsub, 0.1 ms is about 3.28 ticks, which rounds to 3, so TCFL = 256 − 3 =
    // 253. At f4, TCFH = 128.
    EXPECT_EQ(listed, (Rows{{"TMRF.CST=1", "//Counter started"},
                            {"TMRF.IEN=1", "//Interrupt enabled"},
                            kPinOff,
                            kTimers8,
                            kHighF4,
                            {"TMRF.CKSL=3", "//Low half clock fsub"},
                            {"TMRF.TCFH=128", "//High counter value"},
                            {"TMRF.TCFL=253", "//Low counter value"}}));

    // A page built afresh (the mode of another part forgotten) restores the same line.
    m_page.ClearPageData();
    // ClearPageData forgets the chosen mode, so the restored page must recover the mode from the
    // line alone.
    EXPECT_EQ(m_page.ChosenMode(), "");
    CTimerFPage restored;
    Build(restored);
    // Replayed while its window is not on screen, the page computes all the same.
    restored.ShowWindow(SW_HIDE);
    // A line with another tag comes first, so the restore has to find the TimerF line among
    // others.
    restored.RestoreSettingsLine("Other:1 2 \n" + line);
    EXPECT_EQ(SettingsLine(restored), line);
    EXPECT_EQ(m_owner.Rows(), listed);
    // The mode text comes back from the restored choices, even though the page was hidden while
    // they were replayed.
    EXPECT_EQ(restored.ChosenMode(), "Timer (8 bits)");

    // A text without the tag leaves the page as built.
    CTimerFPage untouched;
    Build(untouched);
    untouched.RestoreSettingsLine("TimerS:0 1 \n");
    // Without a TimerF tag, the page keeps the line it was built with.
    EXPECT_EQ(SettingsLine(untouched),
              "TimerF:1 0 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 \n");
    m_owner.m_pages[1] = &m_page;
}

TEST_F(TimerFPageTest, LinesOfEachModeRestoreTheSameChoicesStatementsAndLine)
{
    const struct {
        const char* what;
        std::vector<UserAction> actions;
        std::string line;
    } cases[] = {
        {"the 8-bit compare matches, the low half's box checked",
         {Click(1009), Pick(1080, "Output Compare Match (8 bits)"), Click(1198), Pick(1086, "f32"),
          Pick(1321, "0.1"), Pick(1435, "0.1"), Click(1070)},
         "TimerF:0 1 1 1 1 1 0 0 1 1 0 1 0 1 0 1 0 1 0 2 0 0 1 0 1 0 0 \n"},
        {"the 16-bit compare match",
         {Click(1009), Pick(1080, "Output Compare Match (16 bits)"), Pick(1208, "f4"),
          Pick(1084, "10"), Click(1107)},
         "TimerF:0 1 3 0 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 0 0 0 0 1 \n"},
    };
    // Each case saves a line from one page and restores it on a second freshly built page. The
    // owner's rows and the slot arrays must then be the same as before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTimerFPage saved;
        Build(saved);
        for (const UserAction& action : c.actions)
            ASSERT_TRUE(Perform(saved, action));
        EXPECT_EQ(SettingsLine(saved), c.line);
        const Rows listed = m_owner.Rows();
        const Rows slots = Slots(saved);

        CTimerFPage restored;
        Build(restored);
        restored.RestoreSettingsLine(c.line);
        EXPECT_EQ(SettingsLine(restored), c.line);
        EXPECT_EQ(m_owner.Rows(), listed);
        EXPECT_EQ(Slots(restored), slots);
    }
    m_owner.m_pages[1] = &m_page;
}

TEST_F(TimerFPageTest, CodeRulesAndTheGeneratedBlockFollowTheMode)
{
    // Finds the init block kind whose type is Timer F. Its parts decide which sections
    // BuildPageSection writes.
    const auto kind =
        std::find_if(InitBlockKinds().begin(), InitBlockKinds().end(),
                     [](const InitBlockKind& k) { return k.type == PageType::TimerF; });
    const auto rules = [&] {
        std::string out;
        // BuildExtraComment appends the texts of every code rule whose condition holds to out.
        m_page.BuildExtraComment(out);
        return out;
    };
    for (const UserAction& action :
         {Click(1009), Click(1198), Pick(1086, "f4"), Pick(1319, "0.0512"), Pick(1208, "fsub"),
          Pick(1231, "0.1"), Click(1064), Click(1083)})
        ASSERT_TRUE(Perform(m_page, action));
    // The box group's rule gives its text twice; a value list's items stand in no column.
    EXPECT_EQ(rules(), "TMRF_IRQ_ON()\n\t//f4\n\t//Halves set\n//Halves set");
    // Each statement is padded so its comment starts in one column. The block begins with the page
    // title and the rule texts.
    EXPECT_EQ(BuildPageSection(m_page, kind->parts),
              "\n\n\tTimer F\n"
              "\tTMRF_IRQ_ON()\n"
              "\t//f4\n"
              "\t//Halves set\n"
              "//Halves set\n\n"
              "\tTMRF.MD=0;                               //8-bit timers\n"
              "\tTMRF.CKSH=1;                             //High half clock f4\n"
              "\tTMRF.CKSL=3;                             //Low half clock fsub\n"
              "\tTMRF.CST=1;                              //Counter started\n"
              "\tTMRF.TCFH=128;                           //High counter value\n"
              "\tTMRF.TCFL=253;                           //Low counter value\n"
              "\tTMRF.IEN=1;                              //Interrupt enabled\n"
              "\tTMRF.TOE=0;                              //Output pin off\n"
              "\tTMRF_ISR\n"
              "\t");

    // The 16-bit compare: the halves' boxes and the high clock are disabled; its pair line is
    // written as two statements.
    for (const UserAction& action :
         {Pick(1080, "Output Compare Match (16 bits)"), Pick(1208, "f4"), Pick(1084, "1")})
        ASSERT_TRUE(Perform(m_page, action));
    // In the 16-bit compare mode, only the interrupt rule's condition still holds.
    EXPECT_EQ(rules(), "TMRF_IRQ_ON()");
    EXPECT_EQ(BuildPageSection(m_page, kind->parts),
              "\n\n\tTimer F\n"
              "\tTMRF_IRQ_ON()\n\n"
              "\tTMRF.MD=3;                               //16-bit compare match\n"
              "\tTMRF.CKSL=1;                             //Low half clock f4\n"
              "\tTMRF.CST=1;                              //Counter started\n"
              "\tTMRF.OCRFH=0x09;TMRF.OCRFL=0xC3;         //16-bit compare value\n"
              "\tTMRF.TOLL=0;                             //Low half output low\n"
              "\tTMRF.IEN=1;                              //Interrupt enabled\n"
              "\tTMRF.CCLRL=0;                            //Low half free running\n"
              "\tTMRF.TOE=0;                              //Output pin off\n"
              "\tTMRF_ISR\n"
              "\t");
    // The condition holds on the third mode item.
    ASSERT_TRUE(Perform(m_page, Pick(1080, "Timer(16 bits)")));
    // Picking the third mode item makes the 16-bit started rule hold again.
    EXPECT_EQ(rules(), "TMRF_IRQ_ON()\n\t//16-bit started");
}

TEST_F(TimerFPageTest, CodeRulesReadTheirKeysConditionsAndLimits)
{
    // The 8-bit timers with the count started; both halves' boxes enabled.
    for (const UserAction& action : {Click(1009), Click(1064)})
        ASSERT_TRUE(Perform(m_page, action));
    // Setting m_strExtraComment directly makes each case's rule text the only one read.
    const auto rules = [&](const std::string& extraComment) {
        m_page.m_strExtraComment = extraComment;
        std::string out;
        m_page.BuildExtraComment(out);
        return out;
    };
    std::string unknown;
    // Sixty-four rules for an unknown key come before the real rule, putting it at rule 65, or at
    // rule 66 with one more.
    for (int i = 0; i < 64; ++i)
        unknown += "Radiobox_9=//z;";
    const std::string started = "Radiobox_2=//a,//b";
    const struct {
        const char* what;
        std::string extraComment;
        std::string out;
    } cases[] = {
        {"two commas in a row make one", "Radiobox_2=//a,,//b", "//b"},
        {"a two-digit option tests its first digit", "Radiobox_2,Combobox_1(13)=//a,//b", "//b"},
        {"... which is not the mode's item", "Radiobox_2,Combobox_1(31)=//a,//b", ""},
        {"the box group gives its first text twice", "Checkbox_1=//x,//y", "//x\n//x"},
        {"the box group's condition holds whatever the option", "Radiobox_2,Checkbox_1(7)=//a,//b",
         "//b"},
        {"the second box has no key of its own", "Checkbox_2=//x", ""},
        {"a value list is known by its list key only", "ComboEditbox_4=//x", ""},
        {"its items stand in none of its row's cells", "Combobox_4=//x", ""},
        {"so no condition on it holds", "Radiobox_2,Combobox_4(1)=//a,//b", ""},
        {"the 65th rule is read", unknown + started, "//b"},
        {"the 66th is not", unknown + "Radiobox_9=//z;" + started, ""},
        {"a rule that ends at character 1,023 is whole",
         "Radiobox_9=" + std::string(993, 'z') + ";" + started, "//b"},
        {"one character more is cut off", "Radiobox_9=" + std::string(994, 'z') + ";" + started,
         "//"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rules(c.extraComment), c.out);
    }
    // The box group counts while either box is enabled, and not while neither is.
    m_page.GetDlgItem(1041)->EnableWindow(FALSE);
    EXPECT_EQ(rules("Checkbox_1=//x"), "//x\n//x");
    m_page.GetDlgItem(1198)->EnableWindow(FALSE);
    // With neither box enabled, no rule naming the group holds.
    EXPECT_EQ(rules("Checkbox_1=//x;Radiobox_2,Checkbox_1(1)=//a,//b"), "");
}

// The line of a register in the page's slots, "" for none.
std::string LineOf(const CPeripheralPage& page, const std::string& name)
{
    // Compares the text before the first '='. A line with no '=' is compared whole.
    for (const std::string& line : page.m_paramLines)
        if (line.substr(0, line.find('=')) == name)
            return line;
    return "";
}

TEST_F(TimerFPageTest, AClockListComputesTheValuesOfTheModeItsTextNamesExactly)
{
    const struct {
        const char* what;
        const char* modeItem;
        // The spelling the test plants with SetChosenMode, which may differ from the picked item
        // only in case or blanks.
        std::string modeText; // as the mode list left it, or as another spelling
        UserAction clock;
        const char* name;
        std::string line;
    } cases[] = {
        {"the 8-bit timers: the high counter", "Timer (8 bits)", "Timer (8 bits)", Pick(1086, "f4"),
         "TMRF.TCFH", "TMRF.TCFH=128"},
        {"another case computes nothing", "Timer (8 bits)", "timer (8 bits)", Pick(1086, "f4"),
         "TMRF.TCFH", "TMRF.TCFH=INVALID_MAX"},
        {"the 8-bit compare matches: the high compare", "Output Compare Match (8 bits)",
         "Output Compare Match (8 bits)", Pick(1086, "f4"), "TMRF.OCRFH", "TMRF.OCRFH=127"},
        {"the 16-bit timer: the counter", "Timer(16 bits)", "Timer(16 bits)", Pick(1208, "f4"),
         "TMRF.TCFH", "TMRF.TCFH=0xF6,TMRF.TCFL=0x3C"},
        {"a blank before the parenthesis is no 16-bit mode", "Timer(16 bits)", "Timer (16 bits)",
         Pick(1208, "f4"), "TMRF.TCFH", "TMRF.TCFH=0xD8,TMRF.TCFL=0xF0"},
        {"nor is another case", "Timer(16 bits)", "timer(16 bits)", Pick(1208, "f4"), "TMRF.TCFH",
         "TMRF.TCFH=0xD8,TMRF.TCFL=0xF0"},
        {"the 16-bit compare match: the compare", "Output Compare Match (16 bits)",
         "Output Compare Match (16 bits)", Pick(1208, "f4"), "TMRF.OCRFH",
         "TMRF.OCRFH=0x09,TMRF.OCRFL=0xC3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CHandlerTimerFPage page;
        Build(page);
        for (const UserAction& action : {Click(1009), Pick(1080, c.modeItem)})
            ASSERT_TRUE(Perform(page, action));
        EXPECT_EQ(page.ChosenMode(), c.modeItem);
        // Replaces the mode text after the pick, so only the clock pick sees the other spelling.
        page.SetChosenMode(c.modeText);
        ASSERT_TRUE(Perform(page, c.clock));
        EXPECT_EQ(LineOf(page, c.name), c.line);
    }
    m_owner.m_pages[1] = &m_page;
}

// Two pages of the type, as two parts' pages: another page's mode never steers this one's
// clock lists.
TEST_F(TimerFPageTest, EachPageKeepsTheModeChosenOnIt)
{
    for (const UserAction& action : {Click(1009), Pick(1080, "Output Compare Match (16 bits)")})
        ASSERT_TRUE(Perform(m_page, action));
    CTimerFPage other;
    Build(other);
    // A newly built page starts with no mode, even while another page of the same type has one.
    EXPECT_EQ(other.ChosenMode(), "");
    ASSERT_TRUE(Perform(other, Click(1009)));
    EXPECT_EQ(other.ChosenMode(), "Timer (8 bits)");

    m_owner.m_pages[1] = &m_page;
    EXPECT_EQ(m_page.ChosenMode(), "Output Compare Match (16 bits)");
    // The f4 pick computes this page's 16-bit compare, not the 8-bit values of the other page's
    // mode.
    ASSERT_TRUE(Perform(m_page, Pick(1208, "f4")));
    EXPECT_EQ(LineOf(m_page, "TMRF.OCRFH"), "TMRF.OCRFH=0x09,TMRF.OCRFL=0xC3");
}

TEST_F(TimerFPageTest, TheHeadGroupRerunsEverythingOnAnEmptyMaskAndNothingWithNoRadioChecked)
{
    // An empty mask enables nothing, but every handler runs: the mode's own mask then
    // checks the high half's box, and its clock and counter are written.
    const int row = m_page.m_dbTable.FindRow("Timer F", 1, 64);
    ASSERT_GT(row, 0);
    m_page.m_dbTable.Set(row, 9, "");
    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_EQ(m_page.ChosenMode(), "Timer (8 bits)");
    EXPECT_EQ(m_owner.Rows(),
              (Rows{kStopped,
                    kNoInterrupt,
                    kPinOff,
                    kTimers8,
                    kHighF1,
                    {"TMRF.TCFH=INVALID_MAX",
                     "High counter out of range. 0.0001ms < Timer Mode < 0.0256ms"}}));
    // Even with an empty mask the head handler writes its register and sets the function-text
    // flag.
    EXPECT_EQ(LineOf(m_page, "TMRF.EN"), "TMRF.EN=1");
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);

    // A line with neither head radio checked: the head's handler leaves its register, the
    // function texts and the masks as they were.
    m_page.RestoreSettingsLine("TimerF:0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 \n");
    EXPECT_EQ(LineOf(m_page, "TMRF.EN"), "TMRF.EN=1");
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    EXPECT_EQ(SettingsLine(m_page),
              "TimerF:0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 \n");
}

TEST_F(TimerFPageTest, ARadioGroupWritesItsCheckedOptionUnlessBothRadiosAreHiddenAndDisabled)
{
    const struct {
        const char* what;
        bool firstEnabled;
        bool secondEnabled;
        bool hidden;
        std::string line;
    } cases[] = {
        {"the first radio disabled, the second enabled", false, true, false, "TMRF.CST=0"},
        {"both disabled but shown", false, false, false, "TMRF.CST=0"},
        {"both hidden but enabled", true, true, true, "TMRF.CST=0"},
        {"both hidden and disabled", false, false, true, "TMRF.CST=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CHandlerTimerFPage page;
        Build(page);
        for (const UserAction& action : {Click(1009), Click(1064)})
            ASSERT_TRUE(Perform(page, action));
        // Clicking 1064 first makes the started line the baseline, so any write of the checked
        // 1062 shows up as CST=0.
        ASSERT_EQ(LineOf(page, "TMRF.CST"), "TMRF.CST=1");
        page.CheckDlgButton(1062, BST_CHECKED);
        page.CheckDlgButton(1064, BST_UNCHECKED);
        page.GetDlgItem(1062)->EnableWindow(c.firstEnabled);
        page.GetDlgItem(1064)->EnableWindow(c.secondEnabled);
        for (int id : {1062, 1064})
            page.GetDlgItem(id)->ShowWindow(c.hidden ? SW_HIDE : SW_SHOW);
        // The handler is run directly, so it sees the enable and visibility states set by hand.
        // Only when both radios are hidden and disabled does the handler write nothing, leaving
        // CST=1.
        page.RunHandlerOf(1062);
        EXPECT_EQ(LineOf(page, "TMRF.CST"), c.line);
    }
    m_owner.m_pages[1] = &m_page;
}

} // namespace
