#include "generate/ShippedGroupTest.h"

#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Files.h"
#include "support/PageSteps.h"
#include "support/PanelView.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Control ids read and driven through TestDriver and Perform: the peripheral list, the parameter
// list, the Not used and Used buttons, and the first level list on the interrupt-level panel.
// Other ids appear as bare numbers in the cases and are used only as the pages give them.
constexpr int kPeripheralList = 1006;
constexpr int kParameterList = 1054;
constexpr int kNotUsed = 1008;
constexpr int kUsed = 1009;
constexpr int kFirstLevelList = 1221;

// A user's step on the set-up page: a list position selected, or an action on the page
// shown or on the interrupt-level panel.
struct Step {
    // Target chooses which of the three receivers Do sends the step to. position matters only for
    // List steps, and action only for Page and Panel steps.
    enum Target { List, Page, Panel };
    Target target = List;
    // The list position to pick; it is left at 0 by OnPage and OnPanel, where Do ignores it.
    int position = 0;
    UserAction action;
};

// A List step; its action stays default-constructed and is never performed.
Step SelectPosition(int position)
{
    return {Step::List, position, {}};
}
// A step on whichever page is current when Do runs it, not on a fixed position. Its effect
// therefore depends on the last List step before it.
Step OnPage(UserAction action)
{
    return {Step::Page, 0, std::move(action)};
}
// A step on the interrupt-level panel. Do dereferences m_pIntLevelPanel, so it assumes the panel
// object exists at that point of the script.
Step OnPanel(UserAction action)
{
    return {Step::Panel, 0, std::move(action)};
}

// ASSERT_TRUE in a void helper returns from Do only. A failed step is recorded as a fatal failure,
// but the caller's loop goes on with the next step.
void Do(CPeripheralSetupPage& setup, const Step& step)
{
    switch (step.target) {
    case Step::List:
        // Picks the row as a user would, so the selection handlers run, just as they do when a
        // person clicks the list.
        ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, step.position));
        break;
    case Step::Page:
        // Acts on the page of m_curSel. The action's id is streamed into the failure message so a
        // failing step names its control.
        ASSERT_TRUE(Perform(*setup.PageOf(setup.m_curSel), step.action)) << step.action.id;
        break;
    case Step::Panel:
        // Panel actions go to the panel object itself, not to the current page, because the level
        // list lives on the panel.
        ASSERT_TRUE(Perform(*setup.m_pIntLevelPanel, step.action)) << step.action.id;
        break;
    }
}

// The lines of the init body's section whose heading is `heading`, from its heading line
// to the line before the blank one that ends it.
Texts SectionLines(const std::string& configC, const std::string& heading)
{
    // Works on the init body only, so a heading text that also appears outside init cannot be
    // matched.
    const Texts body = InitBodyLines(configC);
    // If no line equals "\t// " + heading, start is body.end() and the result is empty, so the
    // comparison against the expected section fails visibly.
    const auto start = std::find(body.begin(), body.end(), "\t// " + heading);
    // The end mark is a line holding just a tab. Empty lines inside a section, such as the one
    // between its comment lines and its statements, do not end it. If no tab-only line follows,
    // the range runs to the end of the body.
    return {start, std::find(start, body.end(), "\t")};
}

// The lines of Config.c after the init function: the pages' functions.
Texts FunctionLines(const std::string& configC)
{
    // Returns everything after init's closing brace: the blank separator lines and each handler.
    // The expected function lists start with two empty strings for that reason.
    const Texts lines = LinesOf(configC);
    // An exact-line match, so "void init(void)" must stand alone on its line with no brace or
    // trailing text.
    const auto init = std::find(lines.begin(), lines.end(), "void init(void)");
    // The first line equal to "}" after init is taken as its end. Statements inside init begin
    // with a tab, so they never match.
    const auto end = std::find(init, lines.end(), "}");
    // No init line, or no closing brace after it, gives an empty list rather than the whole file.
    return end == lines.end() ? Texts{} : Texts(end + 1, lines.end());
}

// The pragma lines of Config.h.
Texts PragmaLines(const std::string& configH)
{
    Texts pragmas;
    for (const std::string& line : LinesOf(configH))
        if (line.starts_with("#pragma"))
            pragmas.push_back(line);
    return pragmas;
}

// The user's steps on a group, after which a page's statements stood as an earlier step
// left them until the page was selected again (or a selection of the page undid one of
// the user's choices); then what the page saves and what Config.c and Config.h hold of it.
struct StaleCase {
    // Used in the SCOPED_TRACE label and as the prefix of both output folder names, so each case
    // must have a distinct text.
    std::string what;
    // The group file name, looked up in the shipped sample database or, when fixture is set, in
    // tests/fixtures/generate.
    std::string group;
    // Run in order. Page and Panel steps act on whatever the last List step selected.
    std::vector<Step> steps;
    int position = 0; // the page's list position
    std::string line; // its settings line after Generate
    // The text after "\t// " on the section's first line, as SectionLines searches for it.
    std::string heading;
    // The expected section lines of the init body, from the heading to the line before the
    // tab-only line.
    Texts section;
    // Everything after init's closing brace; an empty list means Config.c ends with init.
    Texts functions;
    Texts pragmas;
    bool fixture = false; // the group of tests/fixtures/generate, not of the shipped database
};

// What Generate writes is what the pages show: Generate before any page is selected again
// writes the same files as Generate after every page was selected again, and neither
// Generate nor a selection changes what a page shows and lists: the list shown after the
// user's last step is already the page's own.
class GenerateWhatThePageShowsTest : public GenerateProgramTest {
protected:
    // Steps run first, with no reselection. The files, settings line and rows produced then must
    // equal those produced after every page was selected again. Only after that are the first
    // files checked against the case's expected lines.
    void ExpectWrittenAsShown(const StaleCase& c)
    {
        // All cases run inside one test, so the trace names the case in each failure message
        // below.
        SCOPED_TRACE(c.what);
        // Each case writes its own database before Run, so a case never sees the previous case's
        // group.
        if (c.fixture)
            WriteDatabase({{c.group, FixtureText(c.group)}});
        else
            UseShippedGroup(c.group);
        // Two separate folders per case let ExpectSameFiles compare the whole output of both
        // Generates file by file.
        const std::string first = Folder(c.what + " first");
        const std::string again = Folder(c.what + " again");
        std::string line;
        std::string lineAgain;
        Rows shown;
        Rows listed;
        Rows listedAgain;
        // Both Generates happen in one run, so nothing but the reselection loop differs between
        // them.
        Run([&](CPeripheralSetupPage& setup) {
            for (const Step& step : c.steps)
                Do(setup, step);
            // Captured after the last step and before any Generate. It is the list the user was
            // looking at when pressing Generate.
            shown = TestDriver::ReadControl(setup, kParameterList).rows;
            // The first Generate: no page has been selected again since the user's steps.
            Generate(setup, first + "Config.c");
            // Read after Generate, so the comparison with lineAgain shows Generate itself did not
            // leave the page in a state that a later selection changes.
            line = SettingsLine(*setup.PageOf(c.position), setup.InstanceOf(c.position));
            listed = TestDriver::ReadControl(setup, kParameterList).rows;
            // Remembers the current position so the loop can return to it. From here on, shown
            // names this position, not the rows filled at the start of the lambda.
            const int shown = setup.m_curSel;
            // Only positions whose page has a window are selected. Selecting each of them runs
            // that page's selection handling, which the first Generate had to match without it.
            for (int p = 0; p < setup.GetPositionCount(); ++p)
                if (HasWindow(setup.PageOf(p)))
                    Select(setup, p);
            // Returning to the same position means the second Generate, like the first, is pressed
            // with the user's page shown.
            Select(setup, shown);
            // Read again after all selections; it must match line, which was read before any
            // reselection.
            lineAgain = SettingsLine(*setup.PageOf(c.position), setup.InstanceOf(c.position));
            // The rows after the reselections. Equal rows show that selecting the page changes
            // nothing it lists.
            listedAgain = TestDriver::ReadControl(setup, kParameterList).rows;
            // The second Generate, whose files must equal the first folder's.
            Generate(setup, again + "Config.c");
        });
        // No message box may be raised during the steps, either Generate, or the selections.
        EXPECT_EQ(Host().m_messages, Texts{});
        // A difference here means the first Generate wrote something other than what the
        // reselected pages give.
        ExpectSameFiles(first, again, c.what);
        EXPECT_EQ(lineAgain, line);
        EXPECT_EQ(listedAgain, listed);
        // Ties the list seen before Generate to the page's own list, so the user was not shown
        // stale rows.
        EXPECT_EQ(listed, shown) << "the list shown before Generate was not the page's own";
        // The settings line includes the trailing space and "\n" the page writes, so the expected
        // texts keep them.
        EXPECT_EQ(line, c.line);
        const std::string configC = Read(first + "Config.c");
        EXPECT_EQ(SectionLines(configC, c.heading), c.section);
        EXPECT_EQ(FunctionLines(configC), c.functions);
        EXPECT_EQ(PragmaLines(Read(first + "Config.h")), c.pragmas);
    }
};

// The converter's section of the 2A group, One-shot as its 8-bit resolution sets it.
const Texts kAdcSection = {"\t// A/D converter ADC",
                           "\t//**************************************",
                           "\t//fAD/4 conversion clock",
                           "\t//Converts once per start",
                           "",
                           "\tADCON1.BIT.BITS=0;                       //8-bit conversion",
                           "\tADCON0.BIT.CKS=0;                        //fAD divided by 4",
                           "\tADCON0.BIT.MD=0;                         //One-shot mode",
                           "\tADCON0.BIT.TRG=0;                        //Started by software",
                           "\tADCON0.BIT.CH=0;                         //AN0 input",
                           "\tADCON2.BIT.SWEEP=0;                      //Single pin",
                           "\tADIC.BIT.ILVL=0;                         //A/D interrupt disabled",
                           "\tADIC.BIT.IR=0;                           //No A/D request pending"};
// The two empty strings are the blank lines between init's closing brace and the handler, which
// FunctionLines returns as part of the function lines.
const Texts kAdcFunctions = {"", "", "void _ad_isr(void)", "{", "\tADIC.BIT.IR = 0;", "}"};
const Texts kAdcPragmas = {"#pragma interrupt _ad_isr(vect=14)"};

// Designated initializers must follow the field order of StaleCase, and fields left out keep their
// defaults. Only the last case sets fixture, so only it reads its group from
// tests/fixtures/generate. Positions in steps and in position refer to the list of that case's
// group.
const std::vector<StaleCase> kCases = {
    // The 8-bit resolution resets the mode to One-shot, which the page shows; Config.c
    // had Repeat (ADCON0.BIT.MD=1).
    {.what = "ADC mode reset by the 8-bit resolution",
     .group = "Tavrel_2A.ini",
     .steps = {SelectPosition(6), OnPage(Click(kUsed)), OnPage(Click(1077)), OnPage(Click(1064))},
     .position = 6,
     .line = "ADC:0 1 0 1 1 0 0 0 1 0 1 0 0 \n",
     .heading = "A/D converter ADC",
     .section = kAdcSection,
     .functions = kAdcFunctions,
     .pragmas = kAdcPragmas},
    // The same, Generate pressed on another page.
    {.what = "ADC left for another page",
     .group = "Tavrel_2A.ini",
     .steps = {SelectPosition(6), OnPage(Click(kUsed)), OnPage(Click(1077)), OnPage(Click(1064)),
               SelectPosition(0)},
     .position = 6,
     .line = "ADC:0 1 0 1 1 0 0 0 1 0 1 0 0 \n",
     .heading = "A/D converter ADC",
     .section = kAdcSection,
     .functions = kAdcFunctions,
     .pragmas = kAdcPragmas},
    // TRCPSR0.BIT.TRCIOASEL=1 was missing before TRCCR2.BIT.CKEG.
    {.what = "Timer RC pin list",
     .group = "Morrik_10K.ini",
     .steps = {SelectPosition(9), OnPage(Click(1076))},
     .position = 9,
     .line =
         "TimerRC:1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 "
         "0 0 0 0 0 0 0 0 0 1.000 0.500 0.500 0.500 0.1 0.2 0 1 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0  \n",
     .heading = "Timer RC",
     .section = {"\t// Timer RC",
                 "\t//**************************************",
                 "\t//Counts on its own clock",
                 "\t//Timer RC as a timer",
                 "",
                 "\tTRCMR.BIT.MODE=0;                        //timer",
                 "\tTRCCR1.BIT.TCK=0;                        //Counts f1",
                 "\tTRCMR.BIT.CTS=0;                         //stopped",
                 "\tTRCCR2.BIT.CSEL=0;                       //no sync",
                 "\tTRCCR1.BIT.TOA=0;                        //A low",
                 "\tTRCCR1.BIT.TOB=0;                        //B low",
                 "\tTRCCR1.BIT.TOC=0;                        //C low",
                 "\tTRCCR1.BIT.TOD=0;                        //D low",
                 "\tTRCIOR1.BIT.PIN=0;                       //pin",
                 "\tTRCCR2.BIT.TCEG=1;                       //event",
                 "\tTRCCR2.BIT.EDG=0;                        //rising",
                 "\tTRCCR2.BIT.ESRC=0;                       //pin",
                 "\tTRCMR.BIT.STP=0;                         //run",
                 "\tTRCMR.BIT.DBG=0;                         //run in debug",
                 "\tTRCIER.BIT.OVIE=0;                       //no overflow irq",
                 "\tTRCCR1.BIT.CCLR=0;                       //free running",
                 "\tTRCIOR0.BIT.EDG=0;                       //rising edge",
                 "\tTRCDF.BIT.DFA=0;                         //no filter",
                 "\tTRCMR.BIT.BFC=0;                         //no buffer",
                 "\tTRCIER.BIT.IMIEA=0;                      //no interrupt",
                 "\tTRCPSR0.BIT.TRCIOASEL=1;                 //pin p0_0",
                 "\tTRCCR2.BIT.CKEG=1;                       //count rising",
                 "\tTRCDF.BIT.DFCK=0;                        //filter f1",
                 "\tTRCCR1.BIT.INIT=0;                       //init low",
                 "\tTRCPSR0.BIT.TRCIOBSEL=1;                 //pin p0_2",
                 "\tTRCCNTA=0;                               //Count A",
                 "\tTRCCNTB=0;                               //Count B",
                 "\tTRCCNTC=0;                               //Count C",
                 "\tTRCCNTD=0;                               //Count D",
                 "\tTRCIC.BIT.ILVL=0;                        //Timer RC interrupt disabled",
                 "\tTRCSR.BYTE=0;                            //Status flags cleared"},
     .functions = {},
     .pragmas = {}},
    // The digital filter's VW1C.BIT.DFE, VW1F and VW1S were missing before VW1O.
    {.what = "VDC digital filter",
     .group = "Morrik_13T.ini",
     .steps = {SelectPosition(5), OnPage(Click(kUsed)), OnPage(Click(1198))},
     .position = 5,
     .line = "ComparatorVDC:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 1 1 0 0 1 \n",
     .heading = "VDC voltage-detection comparator",
     .section =
         {"\t// VDC voltage-detection comparator",
          "\t//**************************************",
          "\t//Voltage detection stopped",
          "\t//No voltage detection interrupt",
          "\t//Monitor output set up",
          "",
          "\tVW1C.BIT.VC1E=0;                         //Voltage detection circuit stopped",
          "\tVW1C.BIT.VD1S=0;                         //Internal reference voltage",
          "\tVW1E.BIT.FEN=0;                          //Digital filter barred",
          "\tVW1E.BIT.MOE=1;                          //Monitor output allowed",
          "\tVW1C.BIT.LVS=0;                          //Fixed detection level",
          "\tVW1C.BIT.OUTS=0;                         //Monitor flag only",
          "\tVW1C.BIT.EDG=0;                          //Detects a falling voltage",
          "\tVW1D.BIT.HYS=0;                          //No hysteresis",
          "\tVW1D.BIT.MON=0;                          //Monitor flag off",
          "\tVW1D.BIT.WT=0;                           //Short sampling wait",
          "\tVW1D.BIT.SMP=0;                          //Continuous sampling",
          "\tVW1D.BIT.STP=0;                          //Detection stops in stop mode",
          "\tVW1IC.BIT.IE=0;                          //Voltage detection interrupt disabled",
          "\tVW1R.BIT.RS=1;                           //Detection resets the device",
          "\tVW1R.BIT.RE=1;                           //Reset on detection enabled",
          "\tVW1C.BIT.DFE=0;                          //Digital filter off",
          "\tVW1F=0x00;                               //Filter clock not used",
          "\tVW1S=0x00;                               //No filter samples",
          "\tVW1O=0x00;                               //Monitor output on VDOUT0",
          "\tVW1IC.BIT.ILVL=0;                        //Voltage detection interrupt disabled"},
     .functions = {"", "", "void _vdc_isr(void)", "{", "\tVW1IC.BIT.IR = 0;", "}"},
     .pragmas = {"#pragma interrupt _vdc_isr(vect=21)"}},
    // The interrupt on an empty buffer that the page shows: Config.c had U2IRS=1.
    {.what = "UART2 clock sync transmit interrupt",
     .group = "Tavrel_26.ini",
     .steps = {SelectPosition(9), OnPage(Pick(1080, "Clock sync")), OnPage(Click(1101))},
     .position = 9,
     .line = "UART2_2:1 1 0 1 0 0 0 1 0 1 0 1 0 1 0 0 1 1 0 1 0 1 0 1 0 10 9600 00000000 0 0 0  \n",
     .heading = "UART2",
     .section = {"\t// UART2",
                 "\t//**************************************",
                 "\t//UART2 clock synchronous",
                 "\t//UART2 data as it is",
                 "",
                 "\tU2MR.BYTE=0x01;                          //Clock synchronous mode",
                 "\tU2C0.BIT.CKP=0;                          //Sends on the falling edge",
                 "\tU2C0.BIT.CLK=0;                          //Counts f1",
                 "\tU2MR.BIT.STPS=0;                         //1 stop bit",
                 "\tU2MR.BIT.PRYE=0;                         //No parity",
                 "\tU2C0.BIT.UFORM=0;                        //LSB first",
                 "\tU2C1.BIT.TE=1;                           //Transmission enabled",
                 "\tU2C1.BIT.RE=0;                           //Reception disabled",
                 "\tU2C1.BIT.LCH=0;                          //Data not inverted",
                 "\tU2C1.BIT.TI=1;                           //Transmit buffer empty",
                 "\tU2IRS=0;                                 //Interrupt on an empty buffer",
                 "\tU2C0.BIT.CKDIR=0;                        //Clock pin outputs",
                 "\tU2SR.BIT.RXD=0;                          //Receives on P1_5",
                 "\tU2C0.BIT.CRS=0;                          //CTS input",
                 "\tu2brg=49;                                //UART2 transfer clock",
                 "\tS2TIC.BIT.ILVL=0;                        //UART2 transmit interrupt disabled",
                 "\tS2RIC.BIT.ILVL=0;                        //UART2 receive interrupt disabled",
                 "\tU2C1.BIT.TE=1;                           //UART2 starts"},
     .functions = {"", "", "void _uart2_tx_isr(void)", "{", "\tS2TIC.BIT.IR = 0;", "}", "",
                   "void _uart2_rx_isr(void)", "{", "\tS2RIC.BIT.IR = 0;", "}"},
     .pragmas = {"#pragma interrupt _uart2_tx_isr(vect=21)",
                 "#pragma interrupt _uart2_rx_isr(vect=22)"}},
    // The same on UART0.
    {.what = "UART0 clock sync transmit interrupt",
     .group = "Tavrel_26.ini",
     .steps = {SelectPosition(7), OnPage(Pick(1080, "Clock sync")), OnPage(Click(1101))},
     .position = 7,
     .line = "UART2_0:1 1 0 1 0 0 0 1 0 1 0 1 0 1 0 0 1 1 0 1 0 1 0 1 0 10 9600 00000000 0 0 0  \n",
     .heading = "UART0",
     .section = {"\t// UART0",
                 "\t//**************************************",
                 "\t//UART0 clock synchronous",
                 "\t//UART0 data as it is",
                 "",
                 "\tU0MR.BYTE=0x01;                          //Clock synchronous mode",
                 "\tU0C0.BIT.CKP=0;                          //Sends on the falling edge",
                 "\tU0C0.BIT.CLK=0;                          //Counts f1",
                 "\tU0MR.BIT.STPS=0;                         //1 stop bit",
                 "\tU0MR.BIT.PRYE=0;                         //No parity",
                 "\tU0C0.BIT.UFORM=0;                        //LSB first",
                 "\tU0C1.BIT.TE=1;                           //Transmission enabled",
                 "\tU0C1.BIT.RE=0;                           //Reception disabled",
                 "\tU0C1.BIT.LCH=0;                          //Data not inverted",
                 "\tU0C1.BIT.TI=1;                           //Transmit buffer empty",
                 "\tU0IRS=0;                                 //Interrupt on an empty buffer",
                 "\tU0C0.BIT.CKDIR=0;                        //Clock pin outputs",
                 "\tU0SR.BIT.RXD=0;                          //Receives on P1_5",
                 "\tU0C0.BIT.CRS=0;                          //CTS input",
                 "\tu0brg=49;                                //UART0 transfer clock",
                 "\tS0TIC.BIT.ILVL=0;                        //UART0 transmit interrupt disabled",
                 "\tS0RIC.BIT.ILVL=0;                        //UART0 receive interrupt disabled",
                 "\tU0C1.BIT.TE=1;                           //UART0 starts"},
     .functions = {"", "", "void _uart0_tx_isr(void)", "{", "\tS0TIC.BIT.IR = 0;", "}", "",
                   "void _uart0_rx_isr(void)", "{", "\tS0RIC.BIT.IR = 0;", "}"},
     .pragmas = {"#pragma interrupt _uart0_tx_isr(vect=17)",
                 "#pragma interrupt _uart0_rx_isr(vect=18)"}},
    // No interrupt in use: Config.c had an empty uart2_isr, Config.h its pragma.
    {.what = "UART2 RTS in 9 bits",
     .group = "Tavrel_35A.ini",
     .steps = {SelectPosition(13), OnPage(Pick(1080, "UART 9 bits")), OnPage(Pick(1208, "RTS"))},
     .position = 13,
     .line = "UART3:4 0 2 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 "
             "1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 20 2400 00000000 0 0  \n",
     .heading = "UART2",
     .section = {"\t// UART2",
                 "\t//**************************************",
                 "\t//UART2 polled",
                 "\t//UART2 counts f1",
                 "",
                 "\tU2MR.BYTE=0x06;                          //UART mode, 9-bit data",
                 "\tU2C0.BIT.CKDIR=0;                        //Internal clock",
                 "\tS2TIC.BIT.IR=0;                          //Transmit interrupt off",
                 "\tU2C1.BIT.TE=0;                           //Transmission disabled",
                 "\tU2MR.BIT.STPS=0;                         //1 stop bit",
                 "\tU2MR.BIT.PRYE=0;                         //No parity",
                 "\tU2MR.BIT.PRY=0;                          //Odd parity",
                 "\tU2C1.BIT.U2LCH=0;                        //Data not inverted",
                 "\tU2C1.BIT.RE=0;                           //Reception disabled",
                 "\tU2C0.BIT.CLK=0;                          //Counts f1",
                 "\tU2C0.BIT.CRD=0;                          //RTS output",
                 "\tU2C1.BIT.U2IDL=0;                        //Idle high",
                 "\tu2brg=2;                                 //UART2 bit rate",
                 "\tS2TIC.BIT.ILVL=0;                        //UART2 transmit interrupt disabled",
                 "\tS2RIC.BIT.ILVL=0;                        //UART2 receive interrupt disabled",
                 "\tU2C1.BIT.TE=1;                           //UART2 starts"},
     .functions = {},
     .pragmas = {}},
    // Not used closes the panel, which resets its level: Config.c had WKPIC.BIT.ILVL=7.
    {.what = "wake-up level then not used",
     .group = "Morrik_10K.ini",
     .steps = {SelectPosition(2), OnPage(Click(kUsed)), OnPanel(Pick(kFirstLevelList, "Level 7")),
               OnPage(Click(kNotUsed))},
     .position = 2,
     .line = "WKP:1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0  \n",
     .heading = "Wake-up control WKP",
     .section = {"\t// Wake-up control WKP", "\t//**************************************",
                 "\t//The WKP pins stay ports", "",
                 "\tWKPCR.BIT.WKPE=0;                        //Wake-up function off",
                 "\tWKPIC.BIT.ILVL=0;                        //Wake-up interrupt disabled"},
     .functions = {},
     .pragmas = {}},
    // The same on the three-phase timer: Config.c had TMCIC.BIT.ILVL=7.
    {.what = "three-phase timer level then not used",
     .group = "Tavrel_35A.ini",
     .steps = {SelectPosition(8), OnPage(Click(kUsed)), OnPanel(Pick(kFirstLevelList, "Level 7")),
               OnPage(Click(kNotUsed))},
     .position = 8,
     .line = "3PMotorCtrlTimer:1 0 1 0 1 0 1 0 1 0 0 0 1 0 1 0 0 0 0 0 0 10 0 0 -1 -1 0 0 0 0 0 0 "
             "0 0 -1 -1 0 0 0 0 0 0 \n",
     .heading = "Three-phase timer for motor control",
     .section =
         {"\t// Three-phase timer for motor control",
          "\t//**************************************",
          "\t//Three-phase timer without interrupt",
          "\t//Counts half periods",
          "\t//W positive chosen last",
          "",
          "\tTMCMR.BIT.INTE=0;                        //Interrupt not used",
          "\tTMCMR.BIT.SEC=0;                         //Second duty registers hold zero",
          "\tTMCOC.BIT.POL=0;                         //Outputs active low",
          "\tTMCOC.BIT.DTE=0;                         //No dead time",
          "\tidb0=0x00;                               //U and V outputs inactive",
          "\tidb1=0x00;                               //W and carrier outputs inactive",
          "\ttmcdt=10;                                //Dead time count",
          "\ttmccp=25;                                //Carrier period count",
          "\tTMCC.BIT.FULL=0;                         //Carrier counts half periods",
          "\tTMCU.BIT.FULL=0;                         //U phase counts half periods",
          "\tTMCV.BIT.FULL=0;                         //V phase counts half periods",
          "\tTMCW.BIT.FULL=0;                         //W phase counts half periods",
          "\ttmcu0=13;                                //U phase duty count",
          "\ttmcv0=13;                                //V phase duty count",
          "\ttmcw0=13;                                //W phase duty count",
          "\ttmcu1=0;                                 //U phase second duty count",
          "\ttmcv1=0;                                 //V phase second duty count",
          "\ttmcw1=0;                                 //W phase second duty count",
          "\tTMCIC.BIT.ILVL=0;                        //Three-phase timer interrupt disabled",
          "\tTMCMR.BIT.START=1;                       //Three-phase timer starts"},
     .functions = {},
     .pragmas = {}},
    // A selection of the page put its pulse period back to the first preset, 0.01.
    {.what = "Timer A1 period preset",
     .group = "Tavrel_35A.ini",
     .steps = {SelectPosition(6), OnPage(Click(kNotUsed)), OnPage(Click(kUsed)),
               OnPage(Pick(1080, "Measurement")), OnPage(Pick(1312, "0.02"))},
     .position = 6,
     .line = "TimerA1:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 3 0 0 0 0 10 1 0  \n",
     .heading = "Timer A1",
     .section = {"\t// Timer A1",
                 "\t//**************************************",
                 "\t//Timer A1 is used",
                 "\t//Timer A1 reloads its count",
                 "\t//Timer A1 counts f1",
                 "",
                 "\tTA1MR.BIT.MODE=3;                        //Pulse measurement mode",
                 "\tTABSR.BIT.TA1S=0;                        //Timer A1 stopped after the set-up",
                 "\tTA1MR.BIT.OUTE=0;                        //Timer A1 output pin is a port",
                 "\tTA1MR.BIT.GATE=0;                        //Timer A1 counts without a gate",
                 "\tTA1MR.BIT.GLV=0;                         //Gate open while the input is low",
                 "\tTA1MR.BIT.RLD=1;                         //Reloads the count at each underflow",
                 "\tTAUD.BIT.TA1UD=0;                        //Counts down",
                 "\tTA1MR.BIT.TRG=0;                         //Started by the program",
                 "\tTA1MR.BIT.MSR=0;                         //Pulse periods measured",
                 "\ttck0_ta1mr=0;tck1_ta1mr=0;               //Timer A1 counts f1",
                 "\tta1=3;                                   //Timer A1 pulse period",
                 "\tTA1IC.BIT.ILVL=0;                        //Timer A1 interrupt disabled",
                 "\tTA1IC.BIT.IR=0;                          //No Timer A1 request pending"},
     .functions = {"", "", "void _timera1_isr(void)", "{", "\tTA1IC.BIT.IR = 0;", "}"},
     .pragmas = {"#pragma interrupt _timera1_isr(vect=22)"}},
    // On this group the 8-bit resolution resets the mode to One-shot and leaves Repeat
    // to choose; a selection of the page reset the user's Repeat.
    {.what = "ADC repeat chosen after the 8-bit resolution",
     .group = "Tavrel_2G.ini",
     .steps = {SelectPosition(5), OnPage(Click(kUsed)), OnPage(Click(1088)), OnPage(Click(1064)),
               OnPage(Click(1077))},
     .position = 5,
     .line = "ADC:0 1 0 1 1 0 0 0 0 1 1 0 0 \n",
     .heading = "A/D converter",
     .section = {"\t// A/D converter", "\t//**************************************",
                 "\t//fAD/4 conversion clock", "\t//Converts until stopped", "",
                 "\tADCON1.BIT.BITS=0;                       //8-bit conversion",
                 "\tADCON0.BIT.CKS=0;                        //fAD divided by 4",
                 "\tADCON0.BIT.MD=1;                         //Repeat mode",
                 "\tADCON0.BIT.TRG=0;                        //Started by software",
                 "\tADCON0.BIT.CH=0;                         //AN0 input",
                 "\tADCON2.BIT.SWEEP=0;                      //Single pin",
                 "\tADIC.BIT.ILVL=0;                         //A/D interrupt disabled",
                 "\tADIC.BIT.IR=0;                           //No A/D request pending"},
     .functions = {"", "", "void _ad_isr(void)", "{", "\tADIC.BIT.IR = 0;", "}"},
     .pragmas = {"#pragma interrupt _ad_isr(vect=14)"},
     .fixture = true},
};

// One test runs every case. ExpectWrittenAsShown uses EXPECT checks, so a failing case does not
// stop the cases after it.
TEST_F(GenerateWhatThePageShowsTest, GenerateWritesWhatASelectionOfThePageShows)
{
    for (const StaleCase& c : kCases)
        ExpectWrittenAsShown(c);
}

// Generate reads every page as a selection of it leaves it, without selecting the pages:
// the page shown, its parameter list's current row, the list and tab selection, the focus
// and the interrupt-level panel stay as the user left them, and the panel does not slide.
TEST_F(GenerateWhatThePageShowsTest, GenerateLeavesThePageShownAndThePanelAsTheyWere)
{
    // In this group, position 4 is the wake-up page and position 6 the converter, as the comment
    // in the script says.
    UseShippedGroup("Tavrel_2A.ini");
    const std::string out = Folder("out");
    // Selecting 4 and then 6 means the wake-up page was shown and hidden once. Its visibility
    // after Generate then shows whether Generate brought it back.
    Run([&](CPeripheralSetupPage& setup) {
        // The wake-up page, not used, closes the panel; the converter, used, opens it.
        for (const Step& step : {SelectPosition(4), SelectPosition(6), OnPage(Click(kUsed)),
                                 OnPanel(Pick(kFirstLevelList, "Level 3")), OnPage(Click(1064))})
            Do(setup, step);
        // A text snapshot of everything the user can see: PanelShown's entries, the level list's
        // selected item, the parameter list's current row, the peripheral list selection, and the
        // selection of control 1021 (read as the tab), plus each page's visibility.
        const auto seen = [&] {
            CPeripheralPage& adc = *setup.PageOf(6);
            Texts shown = PanelShown(setup);
            shown.push_back(
                "level item " +
                std::to_string(
                    TestDriver::ReadControl(*setup.m_pIntLevelPanel, kFirstLevelList).selection));
            shown.push_back("current row " + setup.m_paramList.m_strCurrentText);
            shown.push_back(
                "position " +
                std::to_string(TestDriver::ReadControl(setup, kPeripheralList).selection));
            shown.push_back("tab " +
                            std::to_string(TestDriver::ReadControl(setup, 1021).selection));
            shown.push_back(std::string("converter shown ") +
                            (adc.IsWindowVisible() ? "yes" : "no"));
            shown.push_back("wake-up shown " +
                            std::string(setup.PageOf(4)->IsWindowVisible() ? "yes" : "no"));
            return shown;
        };
        // Taken after the user's last step, so it is the state Generate must leave untouched.
        const Texts before = seen();
        // "open" and the level line come from PanelShown. Position and tab both read 6 because
        // selecting position 6 also selected tab 6 here.
        EXPECT_EQ(before, (Texts{"open", "level A/D Interrupt Level", "level item 3",
                                 "current row ADCON1.BIT.BITS=0", "position 6", "tab 6",
                                 "converter shown yes", "wake-up shown no"}));
        // The host adds up every sleep the program asks for. The check that the panel does not
        // slide rests on Generate adding nothing to this count.
        const unsigned long long slept = Host().m_sleptMilliseconds;
        Generate(setup, out + "Config.c");
        EXPECT_EQ(seen(), before);
        EXPECT_EQ(Host().m_sleptMilliseconds, slept);
        // The button pressed keeps the focus.
        EXPECT_EQ(TestDriver::FocusedControlId(), CPeripheralSetupPage::kGenerateButton);
    });
    // Checked after Run, once the windows are closed, that the chosen path was actually written.
    EXPECT_TRUE(Exists(out + "Config.c"));
}

// On a list position whose configuration has no page, the parameter list keeps what it
// showed: the rows of the page selected before, not those of the pages Generate read.
TEST_F(GenerateWhatThePageShowsTest, APositionWithoutAPageKeepsTheListItShowed)
{
    // Three configurations for positions 0 to 2. The middle one names a page type that has no
    // page, so position 1 has no page to show.
    const TestConfiguration port = {"P0", "IID_DIALOG_PORT",
                                    "Dialog=port\n"
                                    "Peripheral_Heading=//P0 set-up\n"
                                    "initial_value=pd0=0x00//Port P0 direction\n"};
    const TestConfiguration unknown = {"X", "IID_DIALOG_NO_SUCH_PAGE", "Dialog=X\n"};
    const TestConfiguration interrupt = {"INT0", "IID_DIALOG_INTERRUPT",
                                         "Dialog=INT\n"
                                         "Peripheral_Heading=//INT0 set-up\n"
                                         "initial_value=int0ic=0x00//INT0 disabled\n"};
    // The init default holds one statement. The tab, then "prc0=1;" (7 characters) and 34 spaces
    // put its comment after 41 characters, the same column as "ADCON1.BIT.BITS=0;" (18) plus 23
    // spaces in the generated lines.
    const CodeSections sections = {"/* Config.c */\n",
                                   "void init(void)\n{\n\tprc0=1;" + std::string(34, ' ') +
                                       "//Protect off\n}\n",
                                   "/* Config.h */\n", "", "/* registers */\n"};
    // A single group file built in memory and listed in the program INI, so the run starts on this
    // group.
    WriteDatabase({{"1a.ini", MakeGeneratedGroupFile("Tavrel/1A Group", {port, unknown, interrupt},
                                                     sections)}});
    const std::string out = Folder("out");
    Run([&](CPeripheralSetupPage& setup) {
        // Position 2 is selected first so the interrupt page has been shown. Position 0 is
        // selected next, so its rows are the last a page put in the list before position 1.
        Select(setup, 2);
        Select(setup, 0);
        // Position 1 has no page, so selecting it must leave the port rows in the list.
        Select(setup, 1);
        const Rows listed = TestDriver::ReadControl(setup, kParameterList).rows;
        // The port's initial value, split at its "//" into the statement and comment columns.
        EXPECT_EQ(listed, (Rows{{"pd0=0x00", "//Port P0 direction"}}));
        // Generate reads the port and interrupt pages. If that reading refilled the list, the
        // interrupt page's rows would replace the port's.
        Generate(setup, out + "Config.c");
        // The list still holds the port row from before Generate.
        EXPECT_EQ(TestDriver::ReadControl(setup, kParameterList).rows, listed);
        // The peripheral list stays on position 1.
        EXPECT_EQ(TestDriver::ReadControl(setup, kPeripheralList).selection, 1);
    });
    // The unknown page type raises no message box, either on selection or on Generate.
    EXPECT_EQ(Host().m_messages, Texts{});
    EXPECT_TRUE(Exists(out + "Config.c"));
}

} // namespace
