#include "pages/timers/TimerGPage.h"

#include "definitions/TimerBuilders.h"
#include "driver/TestDriver.h"
#include "generate/InitBody.h"
#include "generate/Snippets.h"
#include "pages/timers/DefinitionTexts.h"
#include "pages/timers/TimerPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "platform/ComboBox.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A Timer G page as the set-up page leaves it once its entry is selected: built, its head
// handler run as a replay of its line runs it.
class TimerGPageTest : public TimerPageFixture<CTimerGPage> {
protected:
    TimerGPageTest() : TimerPageFixture(BuildTimerGParamList, "Timer G", "TimerPagesTwo.ini", 0)
    {
        m_clearPage = true;
    }
};

const Texts kStopped = {"TMG.TMRG.TST=0", "//Timer stopped"};
const Texts kRunning = {"TMG.TMRG.TST=1", "//Timer running"};

struct Step {
    std::string what;
    UserAction action;
    Rows listed;
    std::string settings;
};

TEST_F(TimerGPageTest, TheUserSetsUpTheTimerAndSeesItsStatements)
{
    // Built: the first options checked, the first items selected; "Not used" greys the
    // clock list, whose initial line leaves the list.
    for (int id : {1008, 1062, 1068})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
    EXPECT_EQ(Read(1080).selection, 0);
    EXPECT_EQ(Read(1086).selection, 0);
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_EQ(m_owner.Rows(), Rows{kStopped});
    // The clock line's empty fourth item piece gives no entry.
    const auto* clock = dynamic_cast<const CComboBox*>(m_page.GetDlgItem(1080));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->GetCount(), 3);
    EXPECT_EQ(clock->GetLBText(2), "f32");

    const std::vector<Step> steps = {
        {"capture enables every control; stopped, the edge is reset and greyed",
         Click(1009),
         {kStopped, {"TMG.TMRG.CKS=0", "//Clock f1"}, {"TMG.TMIE.SEL=0", "//Pin input"}},
         "TimerG:0 1 1 0 1 0 0 0 \n"},
        {"running enables the edge again, which writes its register",
         Click(1064),
         {kRunning,
          {"TMG.TMRG.EDG=0", "//Rising edge"},
          {"TMG.TMRG.CKS=0", "//Clock f1"},
          {"TMG.TMIE.SEL=0", "//Pin input"}},
         "TimerG:0 1 0 1 1 0 0 0 \n"},
        {"the falling edge",
         Click(1070),
         {kRunning,
          {"TMG.TMRG.EDG=1", "//Falling edge"},
          {"TMG.TMRG.CKS=0", "//Clock f1"},
          {"TMG.TMIE.SEL=0", "//Pin input"}},
         "TimerG:0 1 0 1 0 1 0 0 \n"},
        {"an item whose two texts name one register leaves the second",
         Pick(1080, "f32"),
         {kRunning,
          {"TMG.TMRG.EDG=1", "//Falling edge"},
          {"TMG.TMRG.CKS=3", "//Clock f32"},
          {"TMG.TMIE.SEL=0", "//Pin input"}},
         "TimerG:0 1 0 1 0 1 2 0 \n"},
        {"the capture input",
         Pick(1086, "Off"),
         {kRunning,
          {"TMG.TMRG.EDG=1", "//Falling edge"},
          {"TMG.TMRG.CKS=3", "//Clock f32"},
          {"TMG.TMIE.SEL=3", "//No input"}},
         "TimerG:0 1 0 1 0 1 2 3 \n"},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(SettingsLine(m_page), step.settings);
    });
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    EXPECT_EQ(Rules(), "TMG_START()\n\tSEL_OFF\n\tEDGE_F");
    // The code rules, then the statements in slot order.
    std::string expected = "\n\n\tTimer G\n\tSetup\n\tTMG_START()\n\tSEL_OFF\n\tEDGE_F\n";
    AppendCodeLine("TMG.TMRG.TST=1", "//Timer running", expected);
    AppendCodeLine("TMG.TMRG.CKS=3", "//Clock f32", expected);
    AppendCodeLine("TMG.TMIE.SEL=3", "//No input", expected);
    AppendCodeLine("TMG.TMRG.EDG=1", "//Falling edge", expected);
    EXPECT_EQ(InitBody(PageType::TimerG), expected + "\n\tTMG.TMRG.TEN=1\n\t");
    const PresentPages present = [this](PageType type) {
        return type == PageType::TimerG ? std::vector<CPeripheralPage*>{&m_page}
                                        : std::vector<CPeripheralPage*>{};
    };
    EXPECT_EQ(BuildFunctionBodiesOf(present), "\n\nvoid timer_g_capture(void)\n{\n\t\n}");

    // The timer option's mask resets and greys both lists: their lines leave the list and
    // the generated code, and the File texts go.
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    EXPECT_EQ(m_owner.Rows(), (Rows{kRunning, {"TMG.TMRG.EDG=1", "//Falling edge"}}));
    for (int id : {1080, 1086}) {
        EXPECT_FALSE(Read(id).enabled) << id;
        EXPECT_EQ(Read(id).selection, 0) << id;
    }
    EXPECT_EQ(SettingsLine(m_page), "TimerG:1 0 0 1 0 1 0 0 \n");
    EXPECT_EQ(Rules(), "TMG_START()");
    expected = "\n\n\tTimer G\n\tSetup\n\tTMG_START()\n";
    AppendCodeLine("TMG.TMRG.TST=1", "//Timer running", expected);
    AppendCodeLine("TMG.TMRG.EDG=1", "//Falling edge", expected);
    EXPECT_EQ(InitBody(PageType::TimerG), expected + "\n\tTMG.TMRG.TEN=1\n\t");
    EXPECT_EQ(BuildFunctionBodiesOf(present), "");
}

TEST_F(TimerGPageTest, ASavedLineRestoresAndSavesAgainByteForByte)
{
    const std::string line = "TimerG:1 0 0 1 1 0 2 3 \n";
    m_page.RestoreSettingsLine("PWM:0 1 0 1 2 1  \n" + line);
    EXPECT_EQ(SettingsLine(m_page), line);
    // The timer option's mask greyed the lists before their saved items were set: they
    // keep the items but write nothing.
    EXPECT_EQ(Read(1080).selection, 2);
    EXPECT_EQ(Read(1086).selection, 3);
    EXPECT_FALSE(Read(1080).enabled);
    EXPECT_EQ(m_owner.Rows(), (Rows{kRunning, {"TMG.TMRG.EDG=0", "//Rising edge"}}));

    const std::string capture = "TimerG:0 1 0 1 0 1 1 2 \n";
    CTimerGPage restored;
    Build(restored);
    restored.RestoreSettingsLine(capture);
    EXPECT_EQ(SettingsLine(restored), capture);
    EXPECT_EQ(m_owner.Rows(), (Rows{kRunning,
                                    {"TMG.TMRG.EDG=1", "//Falling edge"},
                                    {"TMG.TMRG.CKS=1", "//Clock f4"},
                                    {"TMG.TMIE.SEL=2", "//Both"}}));
    SavePageScreenshot(restored, "TimerGPage", "timers");

    // A text without the tag leaves the page as built.
    CTimerGPage untouched;
    Build(untouched);
    untouched.RestoreSettingsLine("TimerC2:1 0 1 0 2 0 3 0 1 0 1 \n");
    EXPECT_EQ(SettingsLine(untouched), "TimerG:1 0 1 0 1 0 0 0 \n");
}

TEST_F(TimerGPageTest, StartFlagsGreyTheirControlsAndAPartForgetsThePreviousTexts)
{
    // A new part: the window goes with the set-up page, the page is cleared and built from
    // the next block.
    CTimerGPage page;
    Build(page);
    page.DestroyWindow();
    Build(page, "Timer G2");
    EXPECT_FALSE(TestDriver::ReadControl(page, 1008).enabled);
    EXPECT_TRUE(TestDriver::ReadControl(page, 1009).enabled);
    for (int id : {1062, 1064, 1070, 1080})
        EXPECT_FALSE(TestDriver::ReadControl(page, id).enabled) << id;
    EXPECT_TRUE(TestDriver::ReadControl(page, 1068).enabled);
    EXPECT_TRUE(TestDriver::ReadControl(page, 1086).enabled);
    // The capture list offers the items its line gives, and no entry for its empty pieces.
    const auto* capture = dynamic_cast<const CComboBox*>(page.GetDlgItem(1086));
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->GetCount(), 2);
    // Listed: the edge group (one radio enabled) and the capture list, which the build's
    // "Not used" re-ran; the count group and the clock list are greyed.
    EXPECT_EQ(m_owner.Rows(),
              (Rows{{"TMG.TMRG.EDG=0", "//Rising edge"}, {"TMG.TMIE.SEL=0", "//Pin input"}}));
    // The second block has no heading, tooltips or File texts: none of the first's stay.
    EXPECT_EQ(page.m_strHeading, "");
    EXPECT_EQ(page.m_strFileFunction[0], "");
    EXPECT_EQ(page.m_strFileFunctionDecl[0], "");
    EXPECT_EQ(page.m_tooltipTexts[0], "");
    EXPECT_EQ(page.m_strTitle, "Timer G2");
}

TEST_F(TimerGPageTest, ClearingThePartEmptiesItsDefinitionTexts)
{
    const Texts empty(6 + m_page.m_tooltipTexts.size(), "");
    EXPECT_NE(DefinitionTexts(m_page), empty);
    m_page.ClearPageData();
    EXPECT_EQ(DefinitionTexts(m_page), empty);
}

} // namespace
