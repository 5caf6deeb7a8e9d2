/*
 * Tests the Timer Y page while it is linked to a live Clock page, because the page's source list,
 * its divisor and its counts all depend on which clock the Clock page has chosen. SetUp builds and
 * shows the clock page, hands it to the owner, and only then builds the timer page. Each test then
 * drives the page through clicks, picks and typed text. It compares the owner's listed rows, the
 * page's slots and the saved settings line. A last test builds the page with no clock page at all
 * and checks the 125 kHz fallback.
 */
#include "pages/timers/TimerYPage.h"

#include "definitions/ClockBuilders.h"
#include "definitions/TimerBuilders.h"
#include "driver/TestDriver.h"
#include "pages/timers/TimerPageFixture.h"
#include "platform/ComboBox.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Timer Y page of a group with the Clock page (main clock, 20 MHz on its first
// frequency list), as the set-up page leaves it once its entry is selected: built, no
// handler run.
class TimerYPageTest : public TimerPageFixture<CTimerYPage> {
protected:
    TimerYPageTest() : TimerPageFixture(BuildTimerYParamList, "Timer Y", "TimerPagesTwo.ini", 0)
    {
        m_clearPage = true;
    }

    void SetUp() override
    {
        // Stops SetUp if the owner could not be created, so no page is built without an owner to
        // list its rows.
        ASSERT_NO_FATAL_FAILURE(CreateOwner());
        m_clock.ClearPageData();
        // The clock page takes its own "Clock Y" configuration from the same ini group the timer
        // page is read from.
        BuildClockParamList(m_clock, m_group.ConfigurationIndex("Clock Y"), m_owner);
        m_clock.OnInitDialog();
        m_clock.RefreshPage();
        m_clock.ShowWindow(SW_SHOW);
        // The link must exist before the timer page is built, so that its handlers read the clock
        // page's current choice rather than the no-clock fallback.
        m_owner.m_pClockPage = &m_clock;
        Build(m_page);
    }
};

// One user action and every row the owner must list right after it, in order.
struct Step {
    std::string what;
    UserAction action;
    Rows listed;
};

// These rows keep their values in every step below; only the source, pair and period rows change.
const Texts kInternal = {"TMY.EXT=0", "//Internal source"};
const Texts kOutputOff = {"TMY.TOE=0", "//Output off"};
const Texts kRising = {"TMY.EDG=0", "//Rising edge"};
const Texts kToggle = {"TMY.CM=0", "//Toggle"};
const Texts kLow = {"TMY.CL=0", "//Low level"};
const Texts kPrescaler = {"TMY.PRE=0", "//Prescaler"};

TEST_F(TimerYPageTest, TheBuilderFillsEveryListFromOneLineOrderedList)
{
    EXPECT_EQ(Items(1080), (Texts{"f1", "f8", "f32", "fEXT"}));
    // The last preset "3" is offered in the list but is not an accepted time, as the third step
    // shows.
    EXPECT_EQ(Items(1222), (Texts{"1", "2", "0.5", "10", "3"}));
    EXPECT_EQ(Items(1286), (Texts{"0.5", "0.2"}));
    EXPECT_EQ(Items(1288), (Texts{"1", "2"}));
    EXPECT_EQ(m_page.m_strComboItems[1], (Texts{"f1", "f8", "f32", "fEXT"}));
    for (int id : {1008, 1062, 1068, 1076, 1081, 1095})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
    // On a fresh page, before any handler has run, this radio button is disabled even though its
    // group exists.
    EXPECT_FALSE(Read(1096).enabled);
    // With no handler run yet, only two rows are listed.
    EXPECT_EQ(m_owner.Rows(), (Rows{kInternal, {"TMY.CKS=0", "//Count f1"}}));
}

TEST_F(TimerYPageTest, TheUserSetsUpThePrescalerAndThePeriods)
{
    const Texts f1 = {"TMY.CKS=0", "//Count f1"};
    const Texts f8 = {"TMY.CKS=1", "//Count f8"};
    // The pair registers hold counts less one: 20000 = 250 x 80 gives 249 and 79. The periods 0.5
    // ms and 1 ms are 10000 and 20000 counts, written as 9999 and 19999. Under f8 the pair runs on
    // 2.5 MHz, so 1 ms is 2500 = 250 x 10. The periods run at 1.25 MHz, giving 625 and 1250
    // counts.
    const std::vector<Step> steps = {
        {"used: every handler runs; the Clock page's main clock admits f1 to f32; 1 ms of "
         "20 MHz is 20000 = 250 x 80 counts",
         Click(1009),
         {kInternal,
          kOutputOff,
          kRising,
          kToggle,
          kLow,
          f1,
          {"TMY.PRA=249", "//Prescaler pair"},
          {"TMY.PRB=79", "//Prescaler pair"},
          kPrescaler,
          {"TMY.PA=9999", "Period 100%"},
          {"TMY.PB=19999", "Period 100%"}}},
        {"f8 divides the count clock by 8 and halves it again through mclk=2",
         Pick(1080, "f8"),
         {kInternal,
          kOutputOff,
          kRising,
          kToggle,
          kLow,
          f8,
          {"TMY.PRA=249", "//Prescaler pair"},
          {"TMY.PRB=9", "//Prescaler pair"},
          kPrescaler,
          {"TMY.PA=624", "Period 100%"},
          {"TMY.PB=1249", "Period 100%"}}},
        {"a time that is not accepted",
         Pick(1222, "3"),
         {kInternal,
          kOutputOff,
          kRising,
          kToggle,
          kLow,
          f8,
          {"TMY.PRA=NULL", "//No pair"},
          {"TMY.PRB=NULL", "//No pair"},
          kPrescaler,
          {"TMY.PA=624", "Period 100%"},
          {"TMY.PB=1249", "Period 100%"}}},
        {"a typed period",
         Type(1286, "0.0333"),
         {kInternal,
          kOutputOff,
          kRising,
          kToggle,
          kLow,
          f8,
          {"TMY.PRA=NULL", "//No pair"},
          {"TMY.PRB=NULL", "//No pair"},
          kPrescaler,
          {"TMY.PA=40", "Period 98%"},
          {"TMY.PB=1249", "Period 100%"}}},
        {"an empty period box",
         Type(1288, ""),
         {kInternal,
          kOutputOff,
          kRising,
          kToggle,
          kLow,
          f8,
          {"TMY.PRA=NULL", "//No pair"},
          {"TMY.PRB=NULL", "//No pair"},
          kPrescaler,
          {"TMY.PA=40", "Period 98%"},
          {"TMY.PB=NULL", "Period 0%"}}},
    };
    // Each step's action is performed before its check, so the rows compared are those the action
    // left.
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // The empty period box is saved as an empty field, which shows as two spaces before the line
    // end.
    EXPECT_EQ(SettingsLine(m_page), "TimerY:0 1 1 0 1 0 1 0 1 0 1 0 1 4 0.0333  \n");
    std::string rules;
    m_page.BuildExtraComment(rules);
    EXPECT_EQ(rules, "TOE_OFF\n\tPERIOD()\nPERIOD()\n\tEDGE_R");
}

TEST_F(TimerYPageTest, TheExternalOptionOffersItsOwnItemsAndGreysThePeriodBoxes)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    // The external option narrows the source list to its single item and selects it.
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    EXPECT_EQ(Items(1080), (Texts{"fEXT"}));
    EXPECT_EQ(Read(1080).selection, 0);
    EXPECT_FALSE(Read(1286).enabled);
    EXPECT_FALSE(Read(1288).enabled);
    // The same mask again leaves the list and its choice.
    ASSERT_TRUE(TestDriver::Click(m_page, 1064));
    EXPECT_EQ(Items(1080), (Texts{"fEXT"}));
    // Option 1 under the on-chip oscillator: items 1 and 2.
    ASSERT_TRUE(TestDriver::Click(m_clock, 1016));
    ASSERT_TRUE(TestDriver::Click(m_page, 1062));
    EXPECT_EQ(Items(1080), (Texts{"f1", "f8"}));
}

// The sub clock's item mask "1010" offers f1 and f32: the second entry is item 3, whose
// registers and mask the list's texts find; the same mask again keeps the user's choice.
TEST_F(TimerYPageTest, ARebuiltSourceListServesItemsByTheirTextsAndKeepsTheChoice)
{
    // The clock page's option selects the sub clock, whose mask "1010" keeps only the first and
    // third items.
    ASSERT_TRUE(TestDriver::Click(m_clock, 1009));
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(Items(1080), (Texts{"f1", "f32"}));
    EXPECT_EQ(Read(1080).selection, 0);
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "f32"));
    // Slots 1, 11 and 12 are the three rows written for the chosen count source.
    const Rows slots = Slots(m_page);
    EXPECT_EQ((Rows{slots[1], slots[11], slots[12]}), (Rows{{"TMY.CKS=2", "//Count f32"},
                                                            {"TMY.CKE=0", "//Count f32"},
                                                            {"mclk=1", "//Count f32"}}));
    EXPECT_EQ(m_page.ListFillMask(1080), "1010");
    // A handler that rebuilds the list with the unchanged mask finds "f32" by its text again, so
    // selection 1 survives.
    ASSERT_TRUE(TestDriver::Click(m_page, 1062));
    EXPECT_EQ(Items(1080), (Texts{"f1", "f32"}));
    EXPECT_EQ(Read(1080).selection, 1);
    EXPECT_EQ(Slots(m_page)[1], (Texts{"TMY.CKS=2", "//Count f32"}));
}

TEST_F(TimerYPageTest, TheCountSourceDivisorFollowsTheClockPagesListInUse)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "f32"));
    // 1 ms of 20 MHz / 32: 625 = 125 x 5.
    EXPECT_EQ(Slots(m_page)[6], (Texts{"TMY.PRA=124", "//Prescaler pair"}));
    // The on-chip oscillator's list (1208) picks the second half of the table: /64 at 8 MHz.
    ASSERT_TRUE(TestDriver::Click(m_clock, 1016));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1222, "10"));
    // 10 ms of 8 MHz / 64: 1250 = 250 x 5.
    EXPECT_EQ(Slots(m_page)[6], (Texts{"TMY.PRA=249", "//Prescaler pair"}));
    EXPECT_EQ(Slots(m_page)[7], (Texts{"TMY.PRB=4", "//Prescaler pair"}));
}

TEST_F(TimerYPageTest, ASavedLineRestoresAndSavesAgainByteForByte)
{
    const std::string line = "TimerY:1 0 0 1 1 0 1 0 1 0 0 1 2 3 10 20 \n";
    // The line is preceded by another page's line; only the text after this page's own tag is
    // read.
    m_page.RestoreSettingsLine("TimerC2:1 0 1 0 2 0 3 0 1 0 1 \n" + line);
    EXPECT_EQ(SettingsLine(m_page), line);
    for (int id : {1008, 1064, 1068, 1076, 1081, 1096})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;

    // Each action changes a restored choice, so the saved line below differs from the restored one
    // field by field.
    for (const UserAction& action : {Click(1009), Click(1062), Pick(1080, "f8"), Pick(1222, "0.5"),
                                     Type(1286, "0.25"), Click(1070)})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string used = SettingsLine(m_page);
    EXPECT_EQ(used, "TimerY:0 1 1 0 0 1 1 0 1 0 0 1 1 2 0.25 1 \n");
    const Rows listed = m_owner.Rows();
    // A second page restored from the used line must reproduce both the line and the rows the
    // first page listed.
    CTimerYPage restored;
    Build(restored);
    restored.RestoreSettingsLine(used);
    EXPECT_EQ(SettingsLine(restored), used);
    EXPECT_EQ(m_owner.Rows(), listed);
    SavePageScreenshot(restored, "TimerYPage", "timers");
}

TEST(TimerYWithoutClockPageTest, NoClockPageReadsAsNoSourceAndTheFirstDivisor)
{
    CFixtureGroup group("TimerPagesTwo.ini");
    CTestBuilderOwner owner;
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);
    CTimerYPage page;
    // The owner is pointed at this page by hand, because without the fixture no clock page and no
    // page list exist.
    owner.m_curSel = 0;
    owner.m_pages[0] = &page;
    page.ClearPageData();
    BuildTimerYParamList(page, group.ConfigurationIndex("Timer Y"), owner);
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    // All four items stay; 125 kHz over the first divisor (1): 1 ms is 125 = 125 x 1.
    EXPECT_EQ(dynamic_cast<const CComboBox*>(page.GetDlgItem(1080))->GetCount(), 4);
    EXPECT_EQ(Slots(page)[6], (Texts{"TMY.PRA=124", "//Prescaler pair"}));
    EXPECT_EQ(Slots(page)[7], (Texts{"TMY.PRB=0", "//Prescaler pair"}));
}

} // namespace
