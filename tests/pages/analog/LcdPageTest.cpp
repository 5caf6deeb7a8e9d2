/*
 * Drives a CLcdPage built by the fixture from BuildLcdParamList, reading its controls through Read
 * and TestDriver and its listed statements through m_owner.Rows(). The build leaves Usage on "Not
 * used", whose mask disables every dependent; clicking 1009 applies the mask that enables them and
 * runs the handlers, whose register lines, rule texts and m_useFunctionTexts the tests then
 * follow. Later tests build extra pages against the same m_owner, whose listed rows then come from
 * those pages.
 */
#include "pages/analog/LcdPage.h"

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
class LcdPageTest : public AnalogPageFixture<CLcdPage> {
protected:
    LcdPageTest() : AnalogPageFixture(BuildLcdParamList, "LCD") { m_refreshPage = false; }
};

// Each pair is a register statement and its comment, in the form m_owner.Rows() lists and Slots
// returns them, so a changed comment text fails a comparison as well.
const Texts kInternal = {"LCDC1.BIT.PWR=0", "//Internal drive"};
const Texts kDisplayOff = {"LCDC1.BIT.DSP=0", "//Display off"};
const Texts kDisplayOn = {"LCDC1.BIT.DSP=1", "//Display on"};
const Texts kAreaA = {"LCDC1.BIT.DDC=0", "//Area A shown"};
const Texts kWaveA = {"LCDC2.BIT.WAV=0", "//Waveform A"};
const Texts kWaveB = {"LCDC2.BIT.WAV=1", "//Waveform B"};
const Texts kStatic = {"LCDD=0", "//Static duty"};
const Texts kSeg7 = {"LCDSEG=0x00", "//Eight segments"};
const Texts kSeg15 = {"LCDSEG=0x01", "//Sixteen segments"};
const Texts kFrame32 = {"LCDF=0", "//Frame 32 Hz"};
const Texts kFrame128 = {"LCDF=2", "//Frame 128 Hz"};
const Texts kPulse8 = {"LCDCP=0", "//Pulse duty 1/8"};

// The controls the Usage mask rules, in its order.
const std::vector<int> kDependents = {1062, 1064, 1068, 1070, 1076, 1077,
                                      1081, 1083, 1080, 1086, 1208, 1319};

TEST_F(LcdPageTest, TheFixedCaptionsFindTheStartFlags)
{
    EXPECT_EQ(Read(1152).text, "Usage");
    EXPECT_EQ(Read(1320).text, "Charge/discharge Pulse Cycle Duty");
    EXPECT_EQ(Read(1208).items, (std::vector<std::string>{"32 Hz", "64 Hz", "128 Hz"}));
    EXPECT_EQ(Read(1208).selection, 0);
    for (const int id : {1008, 1062, 1068, 1076, 1081})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
    // "Not used" is checked: its mask disables every control, whatever its start flags.
    for (const int id : kDependents)
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(Read(1083).toolTip, "Drive waveform");
    EXPECT_EQ(Read(1319).toolTip, "Pulse duty");
    EXPECT_EQ(m_owner.Rows(), Rows{});
    // This fresh line is the same one the settings test restores as "fresh" and expects to list
    // nothing.
    EXPECT_EQ(SettingsLine(m_page), "LCD:1 0 1 0 1 0 1 0 1 0 0 0 0 0 \n");

    // Other captions: no start flags, though the handlers find their rows.
    CLcdPage other;
    m_configuration = "LCD_OTHER";
    Build(other);
    for (const int id : {1008, 1009, 1062, 1064})
        EXPECT_TRUE(TestDriver::ReadControl(other, id).enabled) << id;
    // Clicking 1009 here lists only the internal-drive statement, where the "LCD" page lists all
    // eight handlers' lines.
    ASSERT_TRUE(TestDriver::Click(other, 1009));
    EXPECT_EQ(m_owner.Rows(), Rows{kInternal});
}

// The steps build on each other, so each expected row set carries the earlier choices: waveform B,
// for example, stays listed after 128 Hz is picked.
TEST_F(LcdPageTest, UsageEnablesEveryControlAndTheirHandlersWriteTheirRegisters)
{
    const std::vector<RuleStep> steps = {
        {"used: \"111111111111\", the eight handlers in order",
         Click(1009),
         {kInternal, kDisplayOff, kAreaA, kWaveA, kStatic, kSeg7, kFrame32, kPulse8},
         "DSP_OFF()\n\tLCD_ON()\n\tCP8()"},
        {"waveform B",
         Click(1083),
         {kInternal, kDisplayOff, kAreaA, kWaveB, kStatic, kSeg7, kFrame32, kPulse8},
         "DSP_OFF()\n\tF32()\n\tLCD_ON()\n\tCP8()"},
        {"128 Hz",
         Pick(1208, "128 Hz"),
         {kInternal, kDisplayOff, kAreaA, kWaveB, kStatic, kSeg7, kFrame128, kPulse8},
         "DSP_OFF()\n\tF128()\n\tLCD_ON()\n\tCP8()"},
        {"sixteen segments, the list enabled by Usage",
         Pick(1086, "SEG0-SEG15"),
         {kInternal, kDisplayOff, kAreaA, kWaveB, kStatic, kSeg15, kFrame128, kPulse8},
         "DSP_OFF()\n\tF128()\n\tLCD_ON()\n\tCP8()"},
        {"display on",
         Click(1070),
         {kInternal, kDisplayOn, kAreaA, kWaveB, kStatic, kSeg15, kFrame128, kPulse8},
         "DSP_ON()\n\tF128()\n\tLCD_ON()\n\tCP8()"},
        {"not used: \"000000000000\" resets and disables everything", Click(1008), {}, "LCD_OFF()"},
    };
    RunSteps<RuleStep>(m_page, steps, [&](const RuleStep& step) {
        EXPECT_EQ(m_owner.Rows(), step.listed);
        EXPECT_EQ(Rules(), step.rules);
        // The flag is 1 exactly while something is listed: "used" sets it and "not used", which
        // empties the list, clears it.
        EXPECT_EQ(m_page.m_useFunctionTexts, step.listed.empty() ? 0 : 1);
    });
    // After "not used" the dependents are disabled again and set back to their start flags and the
    // first 1208 item, even though 1070 and 1083 were clicked and 128 Hz was picked.
    for (const int id : kDependents)
        EXPECT_FALSE(Read(id).enabled) << id;
    for (const int id : {1062, 1068, 1076, 1081})
        EXPECT_EQ(Read(id).check, BST_CHECKED) << id;
    EXPECT_EQ(Read(1208).selection, 0);
    // The disabled controls keep their last lines; Usage's own, stored by the build's
    // "Not used", is never listed.
    EXPECT_EQ(Slots(m_page), (Rows{kStatic,
                                   {"LCDC0.BIT.ON=0", "//LCD off"},
                                   kInternal,
                                   kDisplayOn,
                                   kAreaA,
                                   kWaveB,
                                   kSeg15,
                                   kFrame128,
                                   kPulse8}));
}

TEST_F(LcdPageTest, AShortUsageMaskRulesTheControlsItReachesAndAnEmptyOneNothing)
{
    CLcdPage page;
    Build(page, "", "LCD_SHORT");
    const auto enabled = [&] {
        std::vector<int> ids;
        for (const int id : kDependents)
            if (TestDriver::ReadControl(page, id).enabled)
                ids.push_back(id);
        return ids;
    };
    // The build's "Not used", with "00": group 2 alone is reset and disabled; the eight
    // handlers run.
    const std::vector<int> notUsed = {1068, 1070, 1076, 1081, 1083, 1080, 1208, 1319};
    const Rows written = {
        kDisplayOff, kAreaA, kWaveA, kStatic, kFrame32, kPulse8, {"LCDC0.BIT.ON=0", "//LCD off"}};
    EXPECT_EQ(page.m_useFunctionTexts, 0);
    EXPECT_EQ(enabled(), notUsed);
    EXPECT_EQ(TestDriver::ReadControl(page, 1062).check, BST_CHECKED);
    EXPECT_EQ(TestDriver::ReadControl(page, 1064).check, BST_UNCHECKED);
    EXPECT_EQ(Slots(page), written);
    EXPECT_EQ(m_owner.Rows(), (Rows{kDisplayOff, kAreaA, kWaveA, kStatic, kFrame32, kPulse8}));

    // Used, with an empty mask: no control changes and no handler runs.
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    EXPECT_EQ(page.m_useFunctionTexts, 1);
    EXPECT_EQ(enabled(), notUsed);
    // Only Usage's own slot changes, from "LCD off" to "LCD on"; the listed rows stay those of the
    // build.
    Rows used = written;
    used.back() = {"LCDC0.BIT.ON=1", "//LCD on"};
    EXPECT_EQ(Slots(page), used);
    EXPECT_EQ(m_owner.Rows(), (Rows{kDisplayOff, kAreaA, kWaveA, kStatic, kFrame32, kPulse8}));
}

// The "changed" line lists the same eight statements as the fifth rule step, in the listed order,
// so a restored page lists what the clicks produced.
TEST_F(LcdPageTest, SettingsLinesRestoreTheGroupsAndListsInOrderAndSaveAgain)
{
    // Usage's "000000000000" leaves nothing to list.
    ExpectRestores({{"fresh", "LCD:1 0 1 0 1 0 1 0 1 0 0 0 0 0 \n", {}},
                    {"changed",
                     "LCD:0 1 1 0 0 1 1 0 0 1 0 1 2 0 \n",
                     {kInternal, kDisplayOn, kAreaA, kWaveB, kStatic, kSeg15, kFrame128, kPulse8}}},
                   "AEC:0 1 0 1 0 1 0 1  \n");
    CLcdPage untouched;
    // A line tagged "LCD_" rather than "LCD" changes nothing, so the page still saves the fresh
    // line.
    Build(untouched, "LCD_:0 1 1 0 0 1 1 0 0 1 0 1 2 0 \n");
    EXPECT_EQ(SettingsLine(untouched), "LCD:1 0 1 0 1 0 1 0 1 0 0 0 0 0 \n");
}

// A statement line of the init function: the statement and its blanks fill 40 columns.
std::string CodeLine(const Texts& statement)
{
    // For kInternal the statement has 15 characters, so 25 blanks follow the semicolon before the
    // comment, the column layout the generated block uses.
    return "\n\t" + statement[0] + ";" + std::string(40 - statement[0].size(), ' ') + statement[1];
}

TEST_F(LcdPageTest, GenerateTakesTheListedLinesTheRulesAndTheFunctionText)
{
    for (const UserAction& action :
         {Click(1009), Click(1083), Pick(1208, "128 Hz"), Pick(1086, "SEG0-SEG15"), Click(1070)})
        ASSERT_TRUE(Perform(m_page, action));
    // Entry 23 must be the LCD kind, or its parts would not be the ones this page's section is
    // built with.
    ASSERT_EQ(InitBlockKinds()[23].type, PageType::Lcd);
    std::string lines;
    // The code lines follow the slot order, with static duty first rather than the listed order,
    // and leave out Usage's own slot.
    for (const Texts& statement :
         {kStatic, kInternal, kDisplayOn, kAreaA, kWaveB, kSeg15, kFrame128, kPulse8})
        lines += CodeLine(statement);
    // The section opens with the caption and the rule calls of the last rule step, then a blank
    // line, the statements and a closing tab.
    EXPECT_EQ(BuildPageSection(m_page, InitBlockKinds()[23].parts),
              "\n\n\tLCD\n\tDSP_ON()\n\tF128()\n\tLCD_ON()\n\tCP8()\n" + lines + "\n\t");
    const PresentPages present = PresentAs(PageType::Lcd);
    // The LCD page type adds one empty lcd_isr body to the function bodies.
    EXPECT_EQ(BuildFunctionBodiesOf(present), "\n\nvoid lcd_isr(void)\n{\n\t\n}");
}

TEST_F(LcdPageTest, ThePageDrawsItsControls)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_GE(SavePageScreenshot(m_page, "LcdPage", "analog"), 4);
}

} // namespace
