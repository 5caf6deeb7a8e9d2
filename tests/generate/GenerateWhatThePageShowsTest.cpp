#include "generate/ShippedGroupTest.h"

#include "pages/frame/PeripheralPage.h"
#include "platform/Files.h"
#include "platform/TestDriver.h"
#include "support/PageSteps.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kPeripheralList = 1006;
constexpr int kParameterList = 1054;
constexpr int kNotUsed = 1008;
constexpr int kUsed = 1009;

// A user's step on the set-up page: a list position selected, or an action on the page
// shown or on the interrupt-level panel.
struct Step {
    enum Target { List, Page, Panel };
    Target target = List;
    int position = 0;
    UserAction action;
};

Step SelectPosition(int position)
{
    return {Step::List, position, {}};
}
Step OnPage(UserAction action)
{
    return {Step::Page, 0, std::move(action)};
}

void Do(CPeripheralSetupPage& setup, const Step& step)
{
    switch (step.target) {
    case Step::List:
        ASSERT_TRUE(TestDriver::PickItem(setup, kPeripheralList, step.position));
        break;
    case Step::Page:
        ASSERT_TRUE(Perform(*setup.PageOf(setup.m_curSel), step.action)) << step.action.id;
        break;
    case Step::Panel:
        ASSERT_TRUE(Perform(*setup.m_pIntLevelPanel, step.action)) << step.action.id;
        break;
    }
}

// The lines of the init body's section whose heading is `heading`, from its heading line
// to the line before the blank one that ends it.
Texts SectionLines(const std::string& configC, const std::string& heading)
{
    const Texts body = InitBodyLines(configC);
    const auto start = std::find(body.begin(), body.end(), "\t// " + heading);
    return {start, std::find(start, body.end(), "\t")};
}

// The lines of Config.c after the init function: the pages' functions.
Texts FunctionLines(const std::string& configC)
{
    const Texts lines = LinesOf(configC);
    const auto init = std::find(lines.begin(), lines.end(), "void init(void)");
    const auto end = std::find(init, lines.end(), "}");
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
    std::string what;
    std::string group;
    std::vector<Step> steps;
    int position = 0; // the page's list position
    std::string line; // its settings line after Generate
    std::string heading;
    Texts section;
    Texts functions;
    Texts pragmas;
    bool fixture = false; // the group of tests/fixtures/generate, not of the shipped database
};

// What Generate writes is what the pages show: Generate before any page is selected again
// writes the same files as Generate after every page was selected again, and neither
// Generate nor a selection changes what a page shows and lists.
class GenerateWhatThePageShowsTest : public GenerateProgramTest {
protected:
    void ExpectWrittenAsShown(const StaleCase& c)
    {
        SCOPED_TRACE(c.what);
        if (c.fixture)
            WriteDatabase({{c.group, FixtureText(c.group)}});
        else
            UseShippedGroup(c.group);
        const std::string first = Folder(c.what + " first");
        const std::string again = Folder(c.what + " again");
        std::string line;
        std::string lineAgain;
        Rows listed;
        Rows listedAgain;
        Run([&](CPeripheralSetupPage& setup) {
            for (const Step& step : c.steps)
                Do(setup, step);
            Generate(setup, first + "Config.c");
            line = SettingsLine(*setup.PageOf(c.position), setup.InstanceOf(c.position));
            listed = TestDriver::ReadControl(setup, kParameterList).rows;
            const int shown = setup.m_curSel;
            for (int p = 0; p < setup.GetPositionCount(); ++p)
                if (HasWindow(setup.PageOf(p)))
                    Select(setup, p);
            Select(setup, shown);
            lineAgain = SettingsLine(*setup.PageOf(c.position), setup.InstanceOf(c.position));
            listedAgain = TestDriver::ReadControl(setup, kParameterList).rows;
            Generate(setup, again + "Config.c");
        });
        EXPECT_EQ(Host().m_messages, Texts{});
        ExpectSameFiles(first, again, c.what);
        EXPECT_EQ(lineAgain, line);
        EXPECT_EQ(listedAgain, listed);
        EXPECT_EQ(line, c.line);
        const std::string configC = Read(first + "Config.c");
        EXPECT_EQ(SectionLines(configC, c.heading), c.section);
        EXPECT_EQ(FunctionLines(configC), c.functions);
        EXPECT_EQ(PragmaLines(Read(first + "Config.h")), c.pragmas);
    }
};

const std::vector<StaleCase> kCases = {
    // A selection of the page put its period back to the first preset, 0.01.
    {.what = "Timer A1 period preset",
     .group = "Tavrel_35A.ini",
     .steps = {SelectPosition(6), OnPage(Click(kNotUsed)), OnPage(Click(kUsed)),
               OnPage(Pick(1312, "0.02"))},
     .position = 6,
     .line = "TimerA1:0 1 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 10 1 0  \n",
     .heading = "Timer A1",
     .section = {"\t// Timer A1",
                 "\t//**************************************",
                 "\t//Timer A1 is used",
                 "\t//Timer A1 reloads its count",
                 "\t//Timer A1 counts f1",
                 "\t//Timer A1 period set in ms",
                 "",
                 "\ttck0_ta1mr=0;tck1_ta1mr=0;               //Timer A1 counts f1",
                 "\tta1=12;                                  //Timer A1 period",
                 "\tTA1MR.BIT.RLD=1;                         //Reloads the count at each underflow",
                 "\tTAUD.BIT.TA1UD=0;                        //Counts down",
                 "\tTA1MR.BIT.GLV=0;                         //Gate open while the input is low",
                 "\tTA1MR.BIT.OUTE=0;                        //Timer A1 output pin is a port",
                 "\tTA1MR.BIT.GATE=0;                        //Timer A1 counts without a gate",
                 "\tTA1MR.BIT.TRG=0;                         //Started by the program",
                 "\tTA1MR.BIT.MSR=0;                         //Pulse periods measured",
                 "\tTA1MR.BIT.MODE=0;                        //Timer mode",
                 "\tTABSR.BIT.TA1S=0;                        //Timer A1 stopped after the set-up",
                 "\tTA1IC.BIT.ILVL=0;                        //Timer A1 interrupt disabled",
                 "\tTA1IC.BIT.IR=0;                          //No Timer A1 request pending"},
     .functions = {"", "", "void _timera1_isr(void)", "{", "\tTA1IC.BIT.IR = 0;", "}"},
     .pragmas = {"#pragma interrupt _timera1_isr(vect=22)"}},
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

TEST_F(GenerateWhatThePageShowsTest, GenerateWritesWhatASelectionOfThePageShows)
{
    for (const StaleCase& c : kCases)
        ExpectWrittenAsShown(c);
}

} // namespace
