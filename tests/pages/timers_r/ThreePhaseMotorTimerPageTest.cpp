#include "pages/timers_r/ThreePhaseMotorTimerPage.h"

#include "definitions/TimerRBuilders.h"
#include "generate/Snippets.h"
#include "pages/timers_r/TimerRPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/FrameLayout.h"
#include "support/PageScreenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

class ThreePhaseMotorTimerPageTest : public TimerRPageFixture<CThreePhaseMotorTimerPage> {
protected:
    void SetUp() override { Build(BuildThreePhaseMotorTimerParamList, "Three phase"); }
};

// At 125,000 Hz (no clock page): half periods of 0.4, 0.8 and 1.6 ms, a carrier of
// 0.2 ms and a period of 2 ms less one count.
const Rows kFresh = {
    {"TMODE.INT=0", "//no interrupt"},
    {"TRA.HALF=1", "//a half"},
    {"TRB.HALF=1", "//b half"},
    {"TRC.HALF=1", "//c half"},
    {"TRD.HALF=1", "//d half"},
    {"TMS.Z=1", "//second zero"},
    {"TPOL=0", "//low"},
    {"TOE=0", "//off"},
    {"idb0=0x00", "//u bits"},
    {"idb1=0x00", "//v bits"},
    {"DTT=10", "//dead time"},
    {"TRA0=25", "//carrier"},
    {"TRB0=25", "//u duty"},
    {"TRC0=50", "//v duty"},
    {"TRD0=100", "//w duty"},
    {"TRB1=0", "//u second"},
    {"TRC1=0", "//v second"},
    {"TRD1=0", "//w second"},
    {"TRE0=124", "//period"},
};

struct Step {
    std::string what;
    UserAction action;
    Rows changed; // the rows that differ from a fresh page's
};

} // namespace

TEST_F(ThreePhaseMotorTimerPageTest, AFreshPageListsItsRegistersAndSavesItsLine)
{
    EXPECT_EQ(Read(1096).text, "Toggle");
    EXPECT_EQ(Read(1101).text, "Toggle");
    EXPECT_EQ(Read(1338).text, "V");
    EXPECT_EQ(Read(1470).text, "ms");
    EXPECT_EQ(Read(1096).toolTip, "pair u");
    EXPECT_EQ(Read(1468).toolTip, "duty");
    EXPECT_EQ(Read(1312).toolTip, "period");
    // Four items of the first list's line; its two empty places are no items.
    EXPECT_EQ(Read(1080).items, (Texts{"bit 0", "bit 1", "bit 2", "bit 3"}));
    EXPECT_EQ(Read(1297).items, (Texts{"0.4", "0.2"}));
    EXPECT_EQ(Read(1299).items, (Texts{"0.8"}));
    // The mode's mask keeps the output group's second option disabled.
    EXPECT_FALSE(Read(1083).enabled);
    EXPECT_EQ(m_owner.Rows(), kFresh);
    EXPECT_EQ(Settings(), "1 0 1 0 1 0 1 0 1 0 0 0 1 0 1 0 0 0 0 0 0 10 0 0 -1 -1 0 0 0 0 0 0 0 0 "
                          "-1 -1 0 0 0 0 0 0 \n");
    EXPECT_EQ(Comment(), "timer\n\tu1\n\tX\n\tY\n\tZ\n\tset");
    std::string parameters;
    m_page.BuildExtraParameter(parameters);
    EXPECT_EQ(parameters, "TMC.START=1\n\t");
    EXPECT_GE(SavePageScreenshot(m_page, "ThreePhaseMotorTimerPage", "timers_r"), 4);
}

TEST_F(ThreePhaseMotorTimerPageTest, TheButtonPairsComposeTheRegisterBytes)
{
    const std::vector<Step> steps = {
        {"a toggle of a clear bit leaves it clear", Click(1096), {{"idb0=0x00", "//u0 toggled"}}},
        {"setting it", Click(1095), {{"idb0=0x01", "//u0 set"}}},
        {"toggling it again", Click(1096), {{"idb0=0x00", "//u0 toggled"}}},
        {"another bit shows its own button", Pick(1080, "bit 2"), {{"idb0=0x00", "//u0 toggled"}}},
        {"the applied button again changes nothing", Click(1095), {{"idb0=0x00", "//u0 toggled"}}},
        {"toggle bit 2", Click(1096), {{"idb0=0x00", "//u2 toggled"}}},
        {"set bit 2", Click(1095), {{"idb0=0x04", "//u2 set"}}},
        {"bit 0 brings back its toggle button", Pick(1080, "bit 0"), {{"idb0=0x04", "//u2 set"}}},
        {"setting bit 0 keeps bit 2", Click(1095), {{"idb0=0x05", "//u0 set"}}},
        {"bit 2 shows its set button", Pick(1080, "bit 2"), {{"idb0=0x05", "//u0 set"}}},
        {"toggling bit 2 clears it", Click(1096), {{"idb0=0x01", "//u2 toggled"}}},
        // Each pair knows its own applied button: after the first pair's toggle, the second
        // pair's set button, checked all along, is still the one applied.
        {"the second byte's set button, applied already",
         Click(1098),
         {{"idb0=0x01", "//u2 toggled"}}},
        {"the second byte's toggle",
         Click(1101),
         {{"idb0=0x01", "//u2 toggled"}, {"idb1=0x00", "//v4 toggled"}}},
        {"the second byte's set button",
         Click(1098),
         {{"idb0=0x01", "//u2 toggled"}, {"idb1=0x10", "//v4 set"}}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), ChangedRows(kFresh, step.changed));
    });
    EXPECT_EQ(Read(1080).selection, 2);
    EXPECT_EQ(Read(1096).check, BST_CHECKED);
}

TEST_F(ThreePhaseMotorTimerPageTest, TheValueBoxesMarkWhatTheyCannotTake)
{
    const std::vector<Step> steps = {
        {"blanks around a count", Type(1222, " 007 "), {{"DTT=7", "//dead time"}}},
        {"no whole number", Type(1222, "1.5"), {{"DTT=NULL", "0 to 255"}}},
        {"an empty box", Type(1222, ""), {{"DTT=NULL", "0 to 255"}}},
        {"above the limit", Type(1222, "300"), {{"DTT=INVALID_MAX", "0 to 255"}}},
        {"eleven digits", Type(1222, "12345678901"), {{"DTT=INVALID_MAX", "0 to 255"}}},
        {"a preset", Pick(1222, "20"), {{"DTT=20", "//dead time"}}},
        {"a carrier preset",
         Pick(1305, "0.4"),
         {{"DTT=20", "//dead time"}, {"TRA0=50", "//carrier"}}},
        {"a duty preset writes both registers of its box",
         Pick(1297, "0.2"),
         {{"DTT=20", "//dead time"}, {"TRA0=50", "//carrier"}, {"TRB0=13", "//u duty"}}},
        {"a period preset",
         Pick(1312, "4"),
         {{"DTT=20", "//dead time"},
          {"TRA0=50", "//carrier"},
          {"TRB0=13", "//u duty"},
          {"TRE0=249", "//period"}}},
    };
    RunSteps<Step>(m_page, steps, [&](const Step& step) {
        EXPECT_EQ(m_owner.Rows(), ChangedRows(kFresh, step.changed));
    });
}

TEST_F(ThreePhaseMotorTimerPageTest, TheScaleAndTheSecondRegistersFollowTheirGroups)
{
    ASSERT_TRUE(Perform(m_page, Click(1064)));
    // Full periods take the second group's first option and leave its second disabled.
    EXPECT_FALSE(Read(1070).enabled);
    // Its mask re-runs the second group, whose mask re-runs the duty boxes: full periods.
    // The period box counts with the option's scale too.
    EXPECT_EQ(m_owner.Rows(), ChangedRows(kFresh, {{"TRA.HALF=0", "//a full"},
                                                   {"TRB.HALF=0", "//b full"},
                                                   {"TRC.HALF=0", "//c full"},
                                                   {"TRD.HALF=0", "//d full"},
                                                   {"TRB0=50", "//u duty"},
                                                   {"TRC0=100", "//v duty"},
                                                   {"TRD0=200", "//w duty"},
                                                   {"TRE0=249", "//period"}}));
    EXPECT_EQ(Comment(), "timer\n\tu1\n\tX\n\tY\n\tZ\n\tset");

    ASSERT_TRUE(Perform(m_page, Click(1062)));
    ASSERT_TRUE(Perform(m_page, Click(1070)));
    // The second option leaves box V disabled; U and W write their count twice.
    EXPECT_FALSE(Read(1299).enabled);
    EXPECT_EQ(m_owner.Rows(), ChangedRows(kFresh, {{"TMS.Z=0", "//second count"},
                                                   {"TRB1=25", "//u second"},
                                                   {"TRD1=100", "//w second"}}));
    EXPECT_EQ(Comment(), "timer\n\thalf count\n\tu1\n\tX\n\tZ\n\tset");

    // A condition on the duty boxes' rule ends its text with a line break.
    ASSERT_TRUE(Perform(m_page, Click(1077)));
    EXPECT_EQ(Comment(), "timer\n\thalf count\n\tu1\n\tX\n\tZ\n\tset\n\tP\n\tR\n");
}

TEST_F(ThreePhaseMotorTimerPageTest, ClearingThePageForgetsItsDefinitionAndItsBytes)
{
    ASSERT_TRUE(Perform(m_page, Click(1096)));
    m_page.ClearPageData();
    EXPECT_EQ(m_page.m_strRadioboxCaption, (std::map<int, std::string>{}));
    EXPECT_EQ(m_page.m_strTitle, "");
    EXPECT_EQ(m_page.m_strHeading, "");
    EXPECT_EQ(AllSlots(m_page), Rows(35, Texts{"", ""}));
    // Built again, the page starts from the first buttons and the initial bytes.
    m_page.DestroyWindow();
    BuildThreePhaseMotorTimerParamList(m_page, m_group.ConfigurationIndex("Three phase"), m_owner);
    ASSERT_TRUE(Perform(m_page, Click(1096)));
    EXPECT_EQ(m_owner.Rows(), ChangedRows(kFresh, {{"idb0=0x00", "//u0 toggled"}}));
}

TEST_F(ThreePhaseMotorTimerPageTest, TheInterruptModeTakesItsMaskAndItsFileTexts)
{
    const PresentPages present = [this](PageType type) {
        return Present(PageType::ThreePhaseMotorTimer, type);
    };
    EXPECT_EQ(BuildHeaderBodyOf(present), "");

    ASSERT_TRUE(Perform(m_page, Click(1009)));
    EXPECT_FALSE(Read(1312).enabled);
    Rows rows = ChangedRows(kFresh, {{"TMODE.INT=1", "//interrupt"}}, {"TRE0"});
    EXPECT_EQ(m_owner.Rows(), rows);
    // The mode's mask re-runs the scale group, whose first option takes the File texts
    // away again.
    EXPECT_EQ(BuildHeaderBodyOf(present), "");

    ASSERT_TRUE(Perform(m_page, Click(1070)));
    EXPECT_EQ(BuildHeaderBodyOf(present), "\n\n#pragma interrupt _tmc_isr(vect=30)"
                                          "\n\nvoid _tmc_isr(void);");
    EXPECT_EQ(BuildFunctionBodiesOf(present), "\n\nvoid _tmc_isr(void)\n{\n\t\n}");
    EXPECT_EQ(Comment(), "interrupt\n\thalf count\n\tu1\n\tX\n\tZ\n\tset");
}

// Lines saved before the bytes were kept: each restores as it always did and is saved again
// with the bytes and the buttons it left.
TEST_F(ThreePhaseMotorTimerPageTest, AnOlderLineRestoresAsBeforeAndSavesWhatItLeft)
{
    // The second line checks the second option of the "Second" group, which the line's mode
    // disables: that choice is not given back, the mask's first option stands.
    const std::string lines[][3] = {
        {"3PMotorCtrlTimer:1 0 1 0 1 0 1 0 1 0 0 0 1 0 1 0 0 0 0 0 0 10 \n",
         "3PMotorCtrlTimer:1 0 1 0 1 0 1 0 1 0 0 0 1 0 1 0 0 0 0 0 0 10",
         " 0 0 -1 -1 0 0 0 0 0 0 0 0 -1 -1 0 0 0 0 0 0 \n"},
        {"3PMotorCtrlTimer:0 1 0 1 0 1 0 1 1 0 2 1 0 1 1 0 1 0 0 0 1 0020 \n",
         "3PMotorCtrlTimer:0 1 0 1 1 0 0 1 1 0 2 1 0 1 1 0 1 0 0 0 1 0020",
         " 0 1 1 2 0 0 1 0 0 0 32 0 0 1 0 0 0 0 0 0 \n"},
    };
    for (const auto& [line, left, kept] : lines) {
        m_page.RestoreSettingsLine(line);
        EXPECT_EQ("3PMotorCtrlTimer:" + Settings(), left + kept);
    }
    EXPECT_EQ(Read(1222).text, "0020");
    // The second line's bytes: its list items' first buttons, then each pair's saved
    // button once, by one applied button for both pairs. Box V is off, box 4 too; box U's
    // second register has no option of the second group enabled and stays.
    EXPECT_EQ(m_owner.Rows(), ChangedRows(kFresh,
                                          {{"TMODE.INT=1", "//interrupt"},
                                           {"TRA.HALF=0", "//a full"},
                                           {"TRB.HALF=0", "//b full"},
                                           {"TRC.HALF=0", "//c full"},
                                           {"TRD.HALF=0", "//d full"},
                                           {"TPOL=1", "//high"},
                                           {"idb0=0x00", "//u2 toggled"},
                                           {"idb1=0x20", "//v5 set"},
                                           {"DTT=20", "//dead time"},
                                           {"TRA0=50", "//carrier"},
                                           {"TRB0=50", "//u duty"},
                                           {"TRC0=100", "//v duty"},
                                           {"TRD0=200", "//w duty"}},
                                          {"TRE0"}));
}

// The bytes hold bits composed for items no longer shown, and every item keeps the button
// applied to it: a page restored from the line lists the same statements, saves the same
// line and goes on as the page it was saved from.
TEST_F(ThreePhaseMotorTimerPageTest, TheSettingsLineBringsBackTheBytesAndEveryItemsButton)
{
    const std::vector<UserAction> setUp = {Click(1095),         Click(1096), Click(1095),
                                           Pick(1080, "bit 2"), Click(1095), Click(1096),
                                           Pick(1086, "bit 6"), Click(1101), Pick(1080, "bit 0")};
    for (const UserAction& action : setUp)
        ASSERT_TRUE(Perform(m_page, action));
    const Rows composed = m_owner.Rows();
    // Toggling the clear bit 2 of a byte that is not 0 sets it.
    EXPECT_EQ(composed,
              ChangedRows(kFresh, {{"idb0=0x05", "//u2 toggled"}, {"idb1=0x00", "//v6 toggled"}}));
    const std::string line = Settings();
    EXPECT_EQ(line, "1 0 1 0 1 0 1 0 1 0 0 2 1 0 0 1 0 0 0 0 0 10 "
                    "5 0 1 2 0 0 1 0 0 0 0 1 1 2 0 0 1 0 0 0 \n");

    CThreePhaseMotorTimerPage restored;
    m_owner.m_pages[1] = &restored;
    BuildThreePhaseMotorTimerParamList(restored, m_group.ConfigurationIndex("Three phase"),
                                       m_owner);
    restored.RefreshPage();
    restored.RestoreSettingsLine("TimerRF:1 0 \n3PMotorCtrlTimer:" + line + "DTC:0 \n");
    EXPECT_EQ(m_owner.Rows(), composed);
    std::string again;
    restored.SaveSettingsLine(again);
    EXPECT_EQ(again, line);

    // Both pages go on alike: bit 2 shows its toggle button, and set and toggled again it
    // is clear.
    std::vector<Rows> wentOn;
    for (CThreePhaseMotorTimerPage* page : {&m_page, &restored}) {
        m_owner.m_pages[1] = page;
        ASSERT_TRUE(Perform(*page, Pick(1080, "bit 2")));
        EXPECT_EQ(TestDriver::ReadControl(*page, 1096).check, BST_CHECKED);
        for (const UserAction& action : {Click(1095), Click(1096)})
            ASSERT_TRUE(Perform(*page, action));
        wentOn.push_back(m_owner.Rows());
    }
    EXPECT_EQ(wentOn, std::vector<Rows>(2, ChangedRows(kFresh, {{"idb0=0x01", "//u2 toggled"},
                                                                {"idb1=0x00", "//v6 toggled"}})));
    m_owner.m_pages[1] = &m_page;
}

TEST_F(ThreePhaseMotorTimerPageTest, EveryValueBoxTheValidatorNamesIsOnThePage)
{
    EXPECT_EQ(ValidatedBoxesOnThePage(PageType::ThreePhaseMotorTimer), 6);
}

TEST_F(ThreePhaseMotorTimerPageTest, TheInitBodyTakesThePagesBlock)
{
    EXPECT_EQ(InitBlockOf(PageType::ThreePhaseMotorTimer), 9);

    InitBodySource source;
    source.presentPages = [this](PageType type) {
        return Present(PageType::ThreePhaseMotorTimer, type);
    };
    std::string extra;
    // The statements in the order their slots were first written, the idb bytes first
    // from their initial values.
    const std::string lines[][2] = {
        {"idb0=0x00", "//u bits"},         {"idb1=0x00", "//v bits"},  {"TRB0=25", "//u duty"},
        {"TRB1=0", "//u second"},          {"TRC0=50", "//v duty"},    {"TRC1=0", "//v second"},
        {"TRD0=100", "//w duty"},          {"TRD1=0", "//w second"},   {"TMS.Z=1", "//second zero"},
        {"TRA.HALF=1", "//a half"},        {"TRB.HALF=1", "//b half"}, {"TRC.HALF=1", "//c half"},
        {"TRD.HALF=1", "//d half"},        {"TPOL=0", "//low"},        {"TOE=0", "//off"},
        {"DTT=10", "//dead time"},         {"TRA0=25", "//carrier"},   {"TRE0=124", "//period"},
        {"TMODE.INT=0", "//no interrupt"},
    };
    std::string expected = "\n\n\tThree-phase timer\n\ttimer\n\tu1\n\tX\n\tY\n\tZ\n\tset\n";
    for (const auto& [statement, comment] : lines)
        AppendCodeLine(statement, comment, expected);
    EXPECT_EQ(AssembleInitBody(source, extra), expected + "\n\tTMC.START=1\n\t");
}

// Every button, box and text of the page stands inside the frame it is drawn in, below the
// frame's title: no frame line cuts one.
TEST_F(ThreePhaseMotorTimerPageTest, NoFrameLineCutsAControl)
{
    EXPECT_EQ(ControlsCutByFrames(m_page), Texts{});
}

TEST_F(ThreePhaseMotorTimerPageTest, TheLastGroupOfTheMaskChainDecidesTheFileTexts)
{
    ASSERT_TRUE(Perform(m_page, Click(1070)));
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    // Group 1's mask re-runs group 2, whose mask re-runs group 3 with its second option.
    ASSERT_TRUE(Perform(m_page, Click(1008)));
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
}

TEST_F(ThreePhaseMotorTimerPageTest, TheScaleGroupRewritesItsFourRegistersInTheirSlots)
{
    const std::vector<std::string> fresh = m_page.m_paramLines;
    ASSERT_TRUE(Perform(m_page, Click(1062)));
    EXPECT_EQ(m_page.m_paramLines, fresh);

    ASSERT_TRUE(Perform(m_page, Click(1064)));
    std::vector<std::string> full = fresh;
    for (std::string& line : full)
        if (line.size() > 7 && line.compare(line.size() - 7, 7, ".HALF=1") == 0)
            line.back() = '0';
    // The full scale also counts the boxes again; only the scale registers are compared.
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (fresh[i].find(".HALF=") != std::string::npos) {
            EXPECT_EQ(m_page.m_paramLines[i], full[i]) << i;
        }
    }
    EXPECT_EQ(std::count_if(m_page.m_paramLines.begin(), m_page.m_paramLines.end(),
                            [](const std::string& line) { return !line.empty(); }),
              std::count_if(fresh.begin(), fresh.end(),
                            [](const std::string& line) { return !line.empty(); }));
}

TEST_F(ThreePhaseMotorTimerPageTest, ALineOfAnotherPageBeforeTheTagIsSkipped)
{
    m_page.RestoreSettingsLine("TimerRF:1 0 \n3PMotorCtrlTimer:1 0 1 0 1 0 1 0 1 0 0 0 1 0 1 0 0 "
                               "0 0 0 0 77 \n");
    EXPECT_EQ(Settings(), "1 0 1 0 1 0 1 0 1 0 0 0 1 0 1 0 0 0 0 0 0 77 0 0 -1 -1 0 0 0 0 0 0 0 0 "
                          "-1 -1 0 0 0 0 0 0 \n");
    EXPECT_EQ(m_owner.Rows()[10], (Texts{"DTT=77", "//dead time"}));
}

TEST_F(ThreePhaseMotorTimerPageTest, CodeRulesFollowThePairsListsAndBoxes)
{
    // Each step's action (if any) changes the page for it and every later step.
    struct RuleStep {
        std::string what;
        std::vector<UserAction> actions;
        std::string rules;
        std::string comment;
    };
    const std::vector<RuleStep> steps = {
        {"the checked first button", {}, "Radiobox_3=A,B", "A"},
        {"a key in another case", {}, "radiobox_3=A,B", "A"},
        {"an empty first text is skipped", {}, "Radiobox_3=,x", "x"},
        {"one enabled button of the pair is enough", {}, "Radiobox_5=A,B", "A"},
        {"a condition not met", {}, "Radiobox_2,Radiobox_3(2)=A,B", ""},
        {"the second button", {Click(1070)}, "Radiobox_3=A,B", "B"},
        {"a condition met", {}, "Radiobox_2,Radiobox_3(2)=A,B", "A"},
        {"an option that is no digit reads 0", {}, "Radiobox_2,Radiobox_3(x)=A,B", ""},
        {"a disabled duty box drops its text", {}, "ComboEditbox_3=X,Y,Z", "X\n\tZ"},
        {"a condition ends the duty texts with a line break",
         {},
         "ComboEditbox_3,Radiobox_3(2)=X,Y,Z",
         "X\n\tZ\n"},
        {"a duty condition not met", {}, "ComboEditbox_3,Radiobox_3(1)=X,Y,Z", ""},
        {"the list's second item", {Pick(1080, "bit 1")}, "Combobox_1=P,Q,R", "Q"},
        {"the list's column as a condition", {}, "Radiobox_1,Combobox_1(2)=A", "A"},
        {"another column fails the condition", {}, "Radiobox_1,Combobox_1(1)=A", ""},
        {"a column past the texts", {Pick(1080, "bit 3")}, "Combobox_1=P,Q,R", ""},
        {"two rules joined", {Click(1009)}, "Radiobox_1=A,B;Radiobox_4=C,D", "B\n\tC"},
        {"a box the mode disabled", {}, "ComboEditbox_4=E", ""},
        {"an enabled box", {}, "ComboEditbox_1=E;ComboEditbox_2=F", "E\n\tF"},
        {"a disabled box as a condition", {}, "Radiobox_1,ComboEditbox_4(1)=A,B", ""},
        {"an enabled box as a condition", {}, "Radiobox_1,ComboEditbox_1(1)=A,B", "B"},
        {"a pair of single buttons as a condition", {}, "Radiobox_1,Radiobox_6(1)=A,B", "B"},
        {"single buttons the page lacks", {}, "Radiobox_8=A;Radiobox_9=A;Radiobox_6=S,T", "S"},
        {"no equals sign, an unknown key", {}, "Radiobox_1;Timer_1=A;Checkbox_1=A", ""},
        // A condition without "(" asks for option 0: no button or item is option 0, a box
        // needs only be enabled.
        {"a pair named without option", {}, "Radiobox_1,Radiobox_4=A,B", ""},
        {"a list named without option", {}, "Radiobox_1,Combobox_1=A,B", ""},
        {"an enabled box named without option", {}, "Radiobox_1,ComboEditbox_1=A,B", "B"},
        {"a disabled box named without option", {}, "Radiobox_1,ComboEditbox_4=A,B", ""},
    };
    for (const RuleStep& step : steps) {
        SCOPED_TRACE(step.what);
        for (const UserAction& action : step.actions)
            ASSERT_TRUE(Perform(m_page, action));
        m_page.m_strExtraComment = step.rules;
        EXPECT_EQ(Comment(), step.comment);
    }
    // No mask of the fixture disables the first list: a disabled list yields nothing, but
    // as a condition its item still counts.
    m_page.GetDlgItem(1080)->EnableWindow(FALSE);
    m_page.m_strExtraComment = "Combobox_1=P,Q,R,S;Radiobox_1,Combobox_1(4)=A,B";
    EXPECT_EQ(Comment(), "B");
}

TEST_F(ThreePhaseMotorTimerPageTest, CodeRulesReadTheirFirst1023CharactersAnd65Rules)
{
    // The cut falls four characters into the last rule's text.
    m_page.m_strExtraComment =
        "Radiobox_9=" + std::string(996, 'x') + ";Radiobox_1=abcdefgh;Radiobox_4=C";
    EXPECT_EQ(Comment(), "abcd");

    std::string rules;
    for (int i = 0; i < 64; ++i)
        rules += "Radiobox_9=x;";
    m_page.m_strExtraComment = rules + "Radiobox_1=A;Radiobox_1=B";
    EXPECT_EQ(Comment(), "A");

    const std::pair<std::string, std::string> parameters[] = {
        {"a,b,c", "a\n\tb\n\t"}, {"a,b,c,", "a\n\tb\n\tc\n\t"}, {"abc", ""}, {"", ""}};
    for (const auto& [text, expected] : parameters) {
        m_page.m_strExtraParameter = text;
        std::string lines = "old";
        m_page.BuildExtraParameter(lines);
        EXPECT_EQ(lines, expected) << text;
    }
}

namespace {

class ThreePhaseBoxFirstTest : public TimerRPageFixture<CThreePhaseMotorTimerPage> {
protected:
    void SetUp() override { Build(BuildThreePhaseMotorTimerParamList, "Three phase box first"); }
};

} // namespace

TEST_F(ThreePhaseBoxFirstTest, TheCombinedListHandsOutItsItemsByPosition)
{
    const struct {
        int id;
        Texts items;
        int selection;
    } boxes[] = {
        {1080, {"bit 0", "bit 1", "bit 2", "bit 3", "bit 4", "bit 5"}, 0},
        // The first box's presets came before the second list's items.
        {1086, {"10", "20", "v0", "v1", "v2", "v3"}, 0},
        {1222, {"v4", "v5"}, 0},
        {1305, {}, -1},
        {1297, {}, -1},
        {1312, {"2", "4", "8"}, 0},
    };
    for (const auto& box : boxes) {
        const ControlState state = Read(box.id);
        EXPECT_EQ(state.items, box.items) << box.id;
        EXPECT_EQ(state.selection, box.selection) << box.id;
    }
}
