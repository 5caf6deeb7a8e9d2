/*
 * Drives the DMA channel page through its controls and checks what it hands back. Each test
 * clicks, types or picks with TestDriver and then reads several results: the register and comment
 * rows the owner receives, the saved settings line, which controls are enabled and their tooltips,
 * the code-rule comment and the error report rows. Several tests build a second page from a named
 * configuration or a saved text to cover masks, flags, instances and restore. One test sets the
 * global family flag and main clock per case, so TearDown zeroes both after every test.
 */
#include "pages/analog/DmaPage.h"

#include "app/FamilyFlags.h"
#include "definitions/AnalogBuilders.h"
#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "pages/analog/AnalogPageFixture.h"
#include "pages/frame/ClockValue.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test starts with m_page built by the fixture from BuildDmaParamList and the definitions in
// TransferPages.ini, in its unused state.
class DmaPageTest : public AnalogPageFixture<CDmaPage> {
protected:
    DmaPageTest() : AnalogPageFixture(BuildDmaParamList, "DMA", "TransferPages.ini") {}

    void TearDown() override
    {
        // The conversion-time test sets these globals per case. Zeroing them after every test
        // stops a family or a clock from carrying into later tests, including when a case fails
        // partway.
        g_bQuendGroup = 0;
        g_mainClockHz = 0.0;
    }

    // The page's Error Report rows, as validation before Generate gives them.
    std::vector<ErrorReportRow> ErrorRows(bool& valid)
    {
        // A fresh table and a zero counter on each call, so rows from an earlier check never
        // remain in the result.
        CCellTable table(kErrorTableRows, kErrorTableColumns);
        int counter = 0;
        // The collector's result is true exactly when no rows are reported; the marker test checks
        // valid == rows.empty() for every case.
        valid = CollectPageErrors(ValidatorOf(PageType::Dma), m_page, table, counter);
        return ErrorReportRows(table);
    }
};

// The rows of a used channel with every group on its first option and every box on its first
// preset. Later expectations assemble whole lists from these.
const Texts kClockFast = {"AD.AMR.BIT.CKS=0", "//Conversion clock fCLK/2"};
const Texts kUnit8 = {"DMAC0.BIT.SZ=0", "//8-bit transfers"};
const Texts kSingle = {"DMAM0.BIT.MD=0", "//Single transfer"};
const Texts kSoftware = {"DMRS0.BIT.RS=0", "//Started by Software"};
const Texts kArmed = {"dmae_dm0con=0x01", "//Channel 0 armed"};
const Texts kHeld = {"dmae_dm0con=0x00", "//Channel 0 held: no valid count"};
const Texts kSource = {"sar0=0xFF00", "//Source address"};
const Texts kDestination = {"dar0=0xFE00", "//Destination address"};

// The count register holds the count minus one, so a typed 256 is expected as "tcr0=255".
Texts Count(const std::string& value)
{
    return {"tcr0=" + value, "//Transfers (count - 1)"};
}

// When the count can't be written, the register takes a marker in place of the number and the
// comment gives the allowed range.
Texts BadCount(const char* marker)
{
    return {std::string("tcr0=") + marker, "//Transfer count from 1 to 65536"};
}

TEST_F(DmaPageTest, TheUnusedChannelDisablesEverythingAndListsNothing)
{
    // The request-source list is filled even while the channel is unused, and it starts on its
    // first item.
    EXPECT_EQ(Read(1080).items,
              (std::vector<std::string>{"Software", "INTTM00", "INTST0", "INTAD", "INTIIC0"}));
    EXPECT_EQ(Read(1080).text, "Software");
    EXPECT_EQ(Read(1222).items, (std::vector<std::string>{"1", "16", "256"}));
    EXPECT_EQ(Read(1138).text, "Source");
    EXPECT_EQ(Read(1142).text, "Hex");
    EXPECT_EQ(Read(1451).text, "Destination");
    EXPECT_EQ(Read(1288).items, (std::vector<std::string>{"FE00", "FE20"}));
    EXPECT_EQ(Read(1090).toolTip, "How the channel repeats");
    EXPECT_EQ(Read(1288).toolTip, "Address written to");
    // Every dependent control stays disabled while the unused option is checked.
    for (const int id : {1062, 1064, 1068, 1070, 1076, 1077, 1090, 1080, 1222, 1286, 1288})
        EXPECT_FALSE(Read(id).enabled) << id;
    // An unused channel lists no rows, and m_useFunctionTexts stays 0.
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    // The head group has no entry of its own: its line stands in a slot but is not listed.
    EXPECT_EQ(Slots(m_page), (Rows{{"DMAC0.BIT.EN=0", "//DMA channel 0 stopped"}}));
    // Two states each for the used, clock and size groups ("1 0" means the first option checked),
    // three for the mode group, the picked source's index, the count text "1", then the two
    // address texts.
    EXPECT_EQ(SettingsLine(m_page), "DMA0:1 0 1 0 1 0 1 0 0 0 1 FF00 FE00 \n");
}

TEST_F(DmaPageTest, TheCountBoxWritesTheCountMinusOneAndItsCompanion)
{
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
    };
    // Only the count row and its companion change from step to step; the other six rows stay on
    // their first options.
    const auto rows = [](const Texts& count, const Texts& companion) {
        return Rows{kClockFast, kUnit8,    kSingle, kSoftware,
                    count,      companion, kSource, kDestination};
    };
    // Clicking 1009 makes the channel used. The count box's first preset, 1, gives the register
    // value 0 and arms the channel.
    std::vector<Step> steps = {
        {"the used channel enables everything; each box computes its preset", Click(1009),
         rows(Count("0"), kArmed)},
    };
    // With the limits 0 and 65535, as the user types them.
    const struct {
        const char* text;
        Texts count;
        Texts companion;
    } typed[] = {
        {"256", Count("255"), kArmed},
        {" 7 ", Count("6"), kArmed},
        {"65536", Count("65535"), kArmed},
        {"65537", BadCount("INVALID_MAX"), kHeld},
        {"0", BadCount("INVALID_MIN"), kHeld},
        {"1.5", BadCount("NULL"), kHeld},
        {"-3", BadCount("NULL"), kHeld},
        {"1 0", BadCount("NULL"), kHeld},
        {"", BadCount("NULL"), kHeld},
        {"9999999999999999999", BadCount("INVALID_MAX"), kHeld},
        // Twenty characters are more than the box takes whole: no count is made of them.
        {"12345678901234567890", BadCount("NULL"), kHeld},
        {"1", Count("0"), kArmed},
    };
    // Each typed text becomes one step, named after the text so that a failure shows which input
    // it was.
    for (const auto& t : typed)
        steps.push_back({std::string("typed \"") + t.text + "\"", Type(1222, t.text),
                         rows(t.count, t.companion)});
    // Picking a preset behaves like typing it: 16 is written as 15.
    steps.push_back({"a preset", Pick(1222, "16"), rows(Count("15"), kArmed)});
    // RunSteps performs each step's action on the page and then runs the check on the rows it
    // produced.
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
}

TEST_F(DmaPageTest, TheAddressBoxesTakeHexadecimalDigitsWithinTheirLimits)
{
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    const Texts badSource = {"sar0=", "//Address from 0000 to FFFF"};
    const struct {
        const char* text;
        Texts source;
    } typed[] = {
        {"ff", {"sar0=0xff", "//Source address"}},
        {" 00A0 ", {"sar0=0x00A0", "//Source address"}},
        {"FFFF", {"sar0=0xFFFF", "//Source address"}},
        {"10000", {"sar0=INVALID_MAX", "//Address from 0000 to FFFF"}},
        {"0x10", {"sar0=NULL", "//Address from 0000 to FFFF"}},
        {"H'10", {"sar0=NULL", "//Address from 0000 to FFFF"}},
        {"1 0", {"sar0=NULL", "//Address from 0000 to FFFF"}},
        {"", {"sar0=NULL", "//Address from 0000 to FFFF"}},
        {"100000000", {"sar0=INVALID_MAX", "//Address from 0000 to FFFF"}},
    };
    for (const auto& t : typed) {
        SCOPED_TRACE(t.text);
        ASSERT_TRUE(TestDriver::TypeText(m_page, 1286, t.text));
        EXPECT_EQ(m_owner.Rows(), (Rows{kClockFast, kUnit8, kSingle, kSoftware, Count("0"), kArmed,
                                        t.source, kDestination}));
    }
    // The destination row is the last in the list, so back() reads it.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1288, "FE20"));
    EXPECT_EQ(m_owner.Rows().back(), (Texts{"dar0=0xFE20", "//Destination address"}));
}

TEST_F(DmaPageTest, GroupsAndTheListWriteTheirOptionsAndTheHeadOpensThePanel)
{
    // With a panel open for this page, making the channel used is expected to move the panel from
    // level 0 to level 1.
    m_owner.OpenPanel({"Level 0", "Level 1"});
    m_owner.m_pPanel->ShowPanel(0);
    m_owner.m_panelForPage = true;
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    // The interrupt-level row is listed last, after the address rows, once the panel is in use.
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 1);
    EXPECT_EQ(m_page.m_useFunctionTexts, 1);
    for (const UserAction& action : {Click(1064), Click(1070), Click(1090)})
        ASSERT_TRUE(Perform(m_page, action));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "INTAD"));
    EXPECT_EQ(m_owner.Rows(), (Rows{{"AD.AMR.BIT.CKS=1", "//Conversion clock fCLK"},
                                    {"DMAC0.BIT.SZ=1", "//16-bit transfers"},
                                    {"DMAM0.BIT.MD=2", "//Repeated block transfer"},
                                    {"DMRS0.BIT.RS=5", "//Started by INTAD"},
                                    Count("0"),
                                    kArmed,
                                    kSource,
                                    kDestination,
                                    {"IPR7.BIT.ILVL=0", "//DMA channel 0 interrupt disabled"}}));
    // Compared with the unused line, the first option of each pair turns "1 0" into "0 1" and the
    // mode group reads "0 0 1". INTAD is stored as its list index, 3: Software is 0, INTTM00 1,
    // INTST0 2 and INTAD 3.
    EXPECT_EQ(SettingsLine(m_page), "DMA0:0 1 0 1 0 1 0 0 1 3 1 FF00 FE00 \n");

    // Unused again: the mask puts every dependent back on its first option or item.
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    EXPECT_EQ(m_owner.m_pPanel->ShowPanel(-1), 0);
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"IPR7.BIT.ILVL=0", "//DMA channel 0 interrupt disabled"}}));
    EXPECT_EQ(SettingsLine(m_page), "DMA0:1 0 1 0 1 0 1 0 0 0 1 FF00 FE00 \n");
    m_owner.m_pages[1] = &m_page;
}

TEST_F(DmaPageTest, AZeroAtTheThirdModeChecksTheFirstMode)
{
    CDmaPage page;
    // The saved line checks the third mode, but the DMA_1090 configuration masks 1090 off. The
    // page therefore checks the first mode and disables the third.
    Build(page, "DMA0:0 1 1 0 1 0 0 0 1 0 1 FF00 FE00 \n", "DMA_1090");
    EXPECT_TRUE(TestDriver::ReadControl(page, 1076).check == BST_CHECKED);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1090).check == BST_CHECKED);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1090).enabled);
    EXPECT_TRUE(TestDriver::ReadControl(page, 1077).enabled);
    // Row 2 is the mode register; it follows the checked first mode, not the saved third.
    EXPECT_EQ(m_owner.Rows().at(2), kSingle);

    // The next click on Used puts the group back on its first mode.
    ASSERT_TRUE(TestDriver::Click(page, 1077));
    // 1077 is still enabled and selectable, and it writes mode 1.
    EXPECT_EQ(m_owner.Rows().at(2), (Texts{"DMAM0.BIT.MD=1", "//Block transfer"}));
    // Clicking used again resets the mode group to its first option, even though it is already
    // used.
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    EXPECT_TRUE(TestDriver::ReadControl(page, 1076).check == BST_CHECKED);
    EXPECT_EQ(m_owner.Rows().at(2), kSingle);
}

TEST_F(DmaPageTest, AZeroAtAFirstClockOrTheSourceBoxDisablesOnlyThatControl)
{
    // Used: '0' for 1062 and 1286, '1' for their partners 1064 and 1288.
    CDmaPage page;
    // DMA_SPLIT masks the first clock option and the source box with '0' and their partners with
    // '1'.
    Build(page, "", "DMA_SPLIT");
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    EXPECT_TRUE(TestDriver::ReadControl(page, 1062).check == BST_CHECKED);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1062).enabled);
    EXPECT_TRUE(TestDriver::ReadControl(page, 1064).enabled);
    EXPECT_FALSE(TestDriver::ReadControl(page, 1286).enabled);
    EXPECT_TRUE(TestDriver::ReadControl(page, 1288).enabled);
    // The clock group still writes its checked option; the destination box its register.
    EXPECT_EQ(m_owner.Rows(),
              (Rows{kClockFast, kUnit8, kSingle, kSoftware, Count("0"), kArmed, kDestination}));
    std::string rules;
    // BuildExtraComment appends its rules to the given text, separated by newline and tab.
    page.BuildExtraComment(rules);
    EXPECT_EQ(rules, "//Count set\n\t//Moves one unit per request\n\t//Software start\n\t//"
                     "Addresses from the destination box");

    ASSERT_TRUE(TestDriver::Click(page, 1064));
    EXPECT_EQ(m_owner.Rows().front(), (Texts{"AD.AMR.BIT.CKS=1", "//Conversion clock fCLK"}));
    ASSERT_TRUE(TestDriver::TypeText(page, 1288, "fe40"));
    EXPECT_EQ(m_owner.Rows().back(), (Texts{"dar0=0xfe40", "//Destination address"}));
    // Validation sees the destination register too.
    ASSERT_TRUE(TestDriver::TypeText(page, 1288, "10000"));
    CCellTable table(kErrorTableRows, kErrorTableColumns);
    int counter = 0;
    EXPECT_FALSE(CollectPageErrors(ValidatorOf(PageType::Dma), page, table, counter));
    EXPECT_EQ(ErrorReportRows(table),
              (std::vector<ErrorReportRow>{{"E9303", "The destination address is above FFFF",
                                            "Type up to four hexadecimal digits"}}));
}

TEST_F(DmaPageTest, AnEmptyMaskRunsNoHandlerOfTheOtherControls)
{
    CDmaPage page;
    // With DMA_NOMASK, clicking used lists nothing but still sets m_useFunctionTexts to 1.
    Build(page, "", "DMA_NOMASK");
    EXPECT_EQ(m_owner.Rows(), Rows{});
    ASSERT_TRUE(TestDriver::Click(page, 1009));
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(page.m_useFunctionTexts, 1);
    // Each control then writes only its own rows when it is operated directly, in the order they
    // were operated.
    ASSERT_TRUE(TestDriver::Click(page, 1064));
    EXPECT_EQ(m_owner.Rows(), (Rows{{"AD.AMR.BIT.CKS=1", "//Conversion clock fCLK"}}));
    ASSERT_TRUE(TestDriver::TypeText(page, 1222, "256"));
    EXPECT_EQ(m_owner.Rows(),
              (Rows{{"AD.AMR.BIT.CKS=1", "//Conversion clock fCLK"}, Count("255"), kArmed}));
}

TEST_F(DmaPageTest, StartFlagsDisableTheirControlsAndEachControlShowsItsTooltip)
{
    CDmaPage page;
    // DMA_FLAGS sets which controls start enabled without any click on used.
    Build(page, "", "DMA_FLAGS");
    const struct {
        int id;
        bool enabled;
        const char* toolTip;
    } controls[] = {
        {1008, true, "Uses DMA channel 0"},
        {1009, false, "Uses DMA channel 0"},
        {1062, false, "Clock of the A/D conversion that requests"},
        {1064, true, "Clock of the A/D conversion that requests"},
        {1068, true, "Width of one transfer"},
        {1070, false, "Width of one transfer"},
        {1076, false, "How the channel repeats"},
        {1077, true, "How the channel repeats"},
        {1090, true, "How the channel repeats"},
        {1080, false, "What starts a transfer"},
        {1222, false, "Number of transfers"},
        {1286, true, "Address read from"},
        {1288, false, "Address written to"},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(TestDriver::ReadControl(page, c.id).enabled, c.enabled) << c.id;
        EXPECT_EQ(TestDriver::ReadControl(page, c.id).toolTip, c.toolTip) << c.id;
    }
}

// Only in the third family (g_bQuendGroup = 1) with a main clock set does the clock row state a
// conversion time or a warning.
TEST_F(DmaPageTest, TheThirdFamilyStatesTheConversionTimeOfTheClockOption)
{
    const struct {
        int quend;
        double mainClockHz;
        int click;
        Texts row;
        // Most cases check the first row, the clock register. The size-group case checks row 1.
        std::size_t at = 0; // the row's place in the list
    } cases[] = {
        {1,
         8e6,
         1064,
         {"AD.AMR.BIT.CKS=1", "//Conversion clock fCLK, Warning: Conversion times faster than "
                              "minimum conversion times (7.8us) "}},
        {1,
         4e6,
         1062,
         {"AD.AMR.BIT.CKS=0", "//Conversion clock fCLK/2, Conversion Times = 15.5us"}},
        {1,
         5e6,
         1062,
         {"AD.AMR.BIT.CKS=0", "//Conversion clock fCLK/2, Conversion Times = 12.4us"}},
        // No main clock: no figure.
        {1, 0.0, 1062, kClockFast},
        // The other families keep the option's comment.
        {0, 4e6, 1062, kClockFast},
        // Another group keeps its option's comment in the third family too.
        {1, 8e6, 1070, {"DMAC0.BIT.SZ=1", "//16-bit transfers"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mainClockHz);
        g_bQuendGroup = c.quend;
        g_mainClockHz = c.mainClockHz;
        CDmaPage page;
        // A new page per case, so each case's globals are read when that page is built.
        Build(page);
        ASSERT_TRUE(TestDriver::Click(page, 1009));
        ASSERT_TRUE(TestDriver::Click(page, c.click));
        EXPECT_EQ(m_owner.Rows().at(c.at), c.row);
    }
}

TEST_F(DmaPageTest, EachInstanceRestoresItsOwnLineAndSavesItAgain)
{
    // The "DMA1" tag selects the second instance's line. Its count 256 is written as tcr1=255, and
    // the addresses keep the lower case they were saved with.
    const std::string line = "DMA1:0 1 1 0 1 0 0 0 1 2 256 ff 1f \n";
    const std::string text = "DMA0:0 1 0 1 0 1 0 1 0 0 16 FF10 FE20 \n" + line;
    CDmaPage second;
    // The last argument makes this instance 1; its rows use the channel number 1 in every register
    // name.
    Build(second, text, "DMA1", 1);
    EXPECT_EQ(SettingsLine(second, 1), line);
    EXPECT_EQ(m_owner.Rows(), (Rows{{"AD.AMR.BIT.CKS=0", "//Conversion clock fCLK/2"},
                                    {"DMAC1.BIT.SZ=0", "//8-bit transfers"},
                                    {"DMAM1.BIT.MD=2", "//Repeated block transfer"},
                                    {"DMRS1.BIT.RS=7", "//Started by ANI7"},
                                    {"tcr1=255", "//Transfers (count - 1)"},
                                    {"dmae_dm1con=0x01", "//Channel 1 armed"},
                                    {"sar1=0xff", "//Source address"},
                                    {"dar1=0x1f", "//Destination address"}}));
    EXPECT_EQ(second.GetWindowText(), "DMA1");

    // The first instance takes only its own line.
    CDmaPage first;
    // A text holding only the DMA1 line leaves instance 0 as built, so its line stays the unused
    // default.
    Build(first, line);
    EXPECT_EQ(SettingsLine(first), "DMA0:1 0 1 0 1 0 1 0 0 0 1 FF00 FE00 \n");
    Build(first, text);
    EXPECT_EQ(SettingsLine(first), "DMA0:0 1 0 1 0 1 0 1 0 0 16 FF10 FE20 \n");

    // An empty box keeps its place and comes back as an empty text, marked.
    CDmaPage emptied;
    // The empty count field appears as two spaces. It keeps its place when saved again, and the
    // count row shows the NULL marker.
    Build(emptied, "DMA0:0 1 1 0 1 0 1 0 0 0  FF00 FE00 \n");
    EXPECT_EQ(SettingsLine(emptied), "DMA0:0 1 1 0 1 0 1 0 0 0  FF00 FE00 \n");
    EXPECT_EQ(m_owner.Rows().at(4), BadCount("NULL"));
}

TEST_F(DmaPageTest, CodeRulesNeedAnApostropheForAConditionAndKnowTheBoxes)
{
    // The unused page produces no rules.
    EXPECT_EQ(Rules(), "");
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(Rules(), "//Moves one unit per request\n\t//Software start\n\t//Addresses from the "
                       "source box");
    // Changing the mode and the request source changes their rules; the address rule still names
    // the source box.
    ASSERT_TRUE(TestDriver::Click(m_page, 1077));
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1080, "INTST0"));
    EXPECT_EQ(Rules(),
              "//Moves a block per request\n\t//INTST0 start\n\t//Addresses from the source box");
}

TEST_F(DmaPageTest, AMarkerInEachBoxGivesItsErrorReportRows)
{
    // Each box that validation checks must exist on the page under its id.
    for (const ValueBox& box : ValidatorOf(PageType::Dma).boxes)
        EXPECT_TRUE(Read(box.id).exists) << box.name;
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    bool valid = false;
    // A used page with its presets reports no rows.
    EXPECT_EQ(ErrorRows(valid), std::vector<ErrorReportRow>{});
    EXPECT_TRUE(valid);
    const struct {
        const char* what;
        const char* count;
        const char* source;
        const char* destination;
        std::vector<ErrorReportRow> rows;
    } cases[] = {
        {"no count",
         "",
         "FF00",
         "FE00",
         {{"E9101", "No transfer count given", "Type a count from 1 to 65536"}}},
        {"a count below 1",
         "0",
         "FF00",
         "FE00",
         {{"E9201", "The transfer count is below 1", "Type a count from 1 to 65536"}}},
        {"addresses too large, one missing",
         "1",
         "10000",
         "",
         {{"E9302", "The source address is above FFFF", "Type up to four hexadecimal digits"},
          {"", "", ""},
          {"E9103", "No destination address given", "Type up to four hexadecimal digits"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(TestDriver::TypeText(m_page, 1222, c.count));
        ASSERT_TRUE(TestDriver::TypeText(m_page, 1286, c.source));
        ASSERT_TRUE(TestDriver::TypeText(m_page, 1288, c.destination));
        EXPECT_EQ(ErrorRows(valid), c.rows);
        EXPECT_EQ(valid, c.rows.empty());
    }
}

// The request-source list takes its items from the definition rows whose masks allow them.
TEST_F(DmaPageTest, TheBuilderFillsTheRequestSourcesByTheMasksOfTheirRows)
{
    const struct {
        const char* configuration;
        std::vector<std::string> items;
        std::string selected;
    } cases[] = {
        {"DMA_MASK", {"A", "F"}, "A"},
        // Both rows, the second's items after the first's; a row of another caption adds
        // nothing.
        {"DMA_BOTH", {"A", "B", "C", "G"}, "A"},
        {"DMA_NONE", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configuration);
        CDmaPage page;
        Build(page, "", c.configuration);
        EXPECT_EQ(TestDriver::ReadControl(page, 1080).items, c.items);
        EXPECT_EQ(TestDriver::ReadControl(page, 1080).text, c.selected);
        // A second build of the same window lists the items once.
        Build(page, "", c.configuration);
        EXPECT_EQ(TestDriver::ReadControl(page, 1080).items, c.items);
    }
}

TEST_F(DmaPageTest, ThePageDrawsItsControls)
{
    // The channel is made used first, so the picture shows the controls enabled.
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_GE(SavePageScreenshot(m_page, "DmaPage", "analog"), 4);
}

} // namespace
