/*
 * Tests how the body of the generated init code is built as text: padding each statement line,
 * building a page's section from its slots, the table that maps page kinds to blocks, ordering
 * blocks by the peripheral list, and assembling the body with the clock section kept apart. Pages
 * are filled directly through their slot fields, and the expected strings are built with the
 * helpers below, so column widths can be checked exactly. Several tests also check that building
 * leaves a page's slots in their own order, so running Generate again gives the same text.
 */
#include "generate/InitBody.h"

#include "pages/analog/Adc4Page.h"
#include "pages/analog/ComparatorVdcPage.h"
#include "pages/analog/DtcPage.h"
#include "pages/serial/LinPage.h"
#include "pages/serial/Uart3Page.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pages/system/InterruptPage.h"
#include "pages/system/PortPage.h"
#include "pages/system/WkpPage.h"
#include "pagetypes/PageTypeInfo.h"
#include "pagetypes/PageTypeOrders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Spells out the padding in expected lines, so each count can be checked against the 41-column
// width.
std::string Blanks(size_t count)
{
    return std::string(count, ' ');
}

// Copied into a std::string so the expected strings can be built with +.
const std::string kBanner = kBannerLine;

// The heading as a page stores it: banner, title comment and banner, separated by semicolons. The
// tests expect a section to show it in the form HeadingLines gives.
std::string Heading(const std::string& title)
{
    return kBanner + ";// " + title + ";" + kBanner;
}

// The heading as it appears in output: two newlines, then each part on its own tab-indented line.
std::string HeadingLines(const std::string& title)
{
    return "\n\n\t" + kBanner + "\n\t// " + title + "\n\t" + kBanner;
}

// The statement and its semicolon are padded with blanks to 41 characters: "pd0=0x05;" is 9 long,
// so 32 blanks follow. A statement of 40 or more characters gets no blanks, and its comment
// touches the semicolon.
TEST(InitBodyTest, CodeLinesPadTheStatementToFortyBytes)
{
    struct Case {
        std::string statement;
        std::string comment;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"pd0=0x05", "//Port P0", "\n\tpd0=0x05;" + Blanks(32) + "//Port P0"},
        {std::string(39, 'a'), "//c", "\n\t" + std::string(39, 'a') + "; //c"},
        {std::string(40, 'a'), "//c", "\n\t" + std::string(40, 'a') + ";//c"},
        {std::string(45, 'a'), "//c", "\n\t" + std::string(45, 'a') + ";//c"},
        {"x=1", "", "\n\tx=1;" + Blanks(37)},
        {"", "//empty", "\n\t;" + Blanks(40) + "//empty"},
        // A caption used as the comment is made a comment; real comments stay as they are.
        {"tx=7", "Compare Values", "\n\ttx=7;" + Blanks(36) + "//Compare Values"},
        {"tx=7", "/*block*/", "\n\ttx=7;" + Blanks(36) + "/*block*/"},
        {"tx=7", "  //indented", "\n\ttx=7;" + Blanks(36) + "  //indented"},
        {"tx=7", "\tRA Direct Values", "\n\ttx=7;" + Blanks(36) + "//\tRA Direct Values"},
        {"tx=7", "/ half", "\n\ttx=7;" + Blanks(36) + "/// half"},
        {"tx=7", " ", "\n\ttx=7;" + Blanks(36) + " "},
    };
    for (const Case& c : cases) {
        // The "before" prefix checks that the line is appended rather than replacing the text, and
        // that it starts with "\n\t".
        std::string out = "before";
        AppendCodeLine(c.statement, c.comment, out);
        EXPECT_EQ(out, "before" + c.line) << c.statement;
    }
}

// There is one kind for each page type with a block index of 0 or more. The count of blocks is one
// less because two kinds share block 38. Only kinds from index 3 on filter their lines, and kind
// 41 (ComparatorB) has no rows but has an extra parameter.
TEST(InitBodyTest, BlockTableFollowsThePageOrder)
{
    const auto placed =
        std::count_if(PageTypeInfos().begin(), PageTypeInfos().end(),
                      [](const PageTypeInfo& info) { return info.init.block >= 0; });
    ASSERT_EQ(InitBlockKinds().size(), size_t(placed));
    // Block 38 is the one that holds two kinds.
    EXPECT_EQ(InitBlockCount(), int(InitBlockKinds().size()) - 1);
    // Kinds up to 38 sit in the block of their own index; later ones sit one lower, e.g. kind 39
    // (Adc4) in block 38 and kind 41 in block 40.
    for (size_t i = 0; i < InitBlockKinds().size(); ++i)
        EXPECT_EQ(InitBlockKinds()[i].block, int(i <= 38 ? i : i - 1)) << i;
    EXPECT_EQ(InitBlockKinds()[0].type, PageType::Port);
    EXPECT_FALSE(InitBlockKinds()[0].parts.filter);
    EXPECT_FALSE(InitBlockKinds()[1].parts.filter);
    EXPECT_FALSE(InitBlockKinds()[2].parts.filter);
    EXPECT_TRUE(InitBlockKinds()[3].parts.filter);
    EXPECT_EQ(InitBlockKinds()[38].type, PageType::ComparatorVdc);
    EXPECT_EQ(InitBlockKinds()[39].type, PageType::Adc4);
    EXPECT_EQ(InitBlockKinds()[41].type, PageType::ComparatorB);
    EXPECT_FALSE(InitBlockKinds()[41].parts.rows);
    EXPECT_TRUE(InitBlockKinds()[41].parts.extraParameter);
}

TEST(InitBodyTest, PortSectionListsEveryLineInItsSortOrder)
{
    CPortPage port;
    port.m_strHeading = Heading("I/O Port P0");
    port.m_paramLines = {"PD0=0x05", "", "PU0=0x01", "P0=0x00", "", ""};
    port.m_paramComments = {"//Direction", "", "//Pull-up", "//Data", "", ""};
    port.m_strParameterSort = "P0;PU0;";
    port.m_strExtraParameter = "pins_ready=1;,";
    // The sort "P0;PU0;" puts those lines first in that order, each with its comment, and the
    // unnamed PD0 follows in slot order. Empty slots give no line, and the extra parameter appears
    // as "\n\tpins_ready=1;" before the closing "\n\t".
    EXPECT_EQ(BuildPageSection(port, InitBlockKinds()[0].parts),
              HeadingLines("I/O Port P0") + "\n\tP0=0x00;" + Blanks(33) + "//Data" +
                  "\n\tPU0=0x01;" + Blanks(32) + "//Pull-up" + "\n\tPD0=0x05;" + Blanks(32) +
                  "//Direction" + "\n\tpins_ready=1;\n\t");
    // The page keeps its own order.
    EXPECT_EQ(port.m_paramLines, Texts({"PD0=0x05", "", "PU0=0x01", "P0=0x00", "", ""}));
    EXPECT_EQ(port.m_paramComments, Texts({"//Direction", "", "//Pull-up", "//Data", "", ""}));
}

TEST(InitBodyTest, FilteredSectionTakesActiveLinesRowsAndAssignments)
{
    CWkpPage wkp;
    wkp.m_strHeading = Heading("Wake-up");
    wkp.m_paramLines[0] = "WKPCR=0x01,WKPEN=0x03";
    wkp.m_paramComments[0] = "//On, both inputs";
    wkp.m_paramLines[1] = "WKPEG=0x02";
    wkp.m_paramComments[1] = "//Disabled control";
    wkp.m_activeParamNames[4] = "wkpcr";
    wkp.m_levelStatements[2][0] = "WKPIC=0x03";
    wkp.m_levelComments[2][0] = "//Level 3";
    wkp.m_levelStatements[2][1] = "WKPIR=0";
    wkp.m_levelStatements[2][3] = "ignored=1";
    wkp.m_sourceStatements[16][0] = "WKPSR.BIT.INT0W=1";
    wkp.m_sourceComments[16][0] = "//Wakes up";
    EXPECT_EQ(BuildPageSection(wkp, InitBlockKinds()[27].parts),
              HeadingLines("Wake-up") + "\n\tWKPCR=0x01;WKPEN=0x03;" + Blanks(19) +
                  "//On, both inputs" + "\n\tWKPIC=0x03;" + Blanks(30) + "//Level 3" +
                  "\n\tWKPIR=0;" + Blanks(33) + "\n\tWKPSR.BIT.INT0W=1;" + Blanks(23) +
                  "//Wakes up" + "\n\t");
}

TEST(InitBodyTest, SectionVariantsOfThePageKinds)
{
    // UART3 turns the commas of its level statements into semicolons, no one else does.
    CUart3Page uart3;
    uart3.m_strHeading = "//UART3";
    uart3.m_levelStatements[1][0] = "S3IC=1,S3IR=0";
    EXPECT_EQ(BuildPageSection(uart3, InitBlockKinds()[16].parts),
              "\n\n\t//UART3\n\tS3IC=1;S3IR=0;" + Blanks(27) + "\n\t");
    // The same comma stays a comma on the interrupt page.
    CInterruptPage interrupt;
    interrupt.m_strHeading = "//INT";
    interrupt.m_levelStatements[1][0] = "A=1,B=0";
    EXPECT_EQ(BuildPageSection(interrupt, InitBlockKinds()[1].parts),
              "\n\n\t//INT\n\tA=1,B=0;" + Blanks(33) + "\n\t");

    // DTC: heading and lines only; its sort covers the first 20 slots.
    CDtcPage dtc;
    dtc.m_strHeading = "//DTC;";
    dtc.m_paramLines[0] = "DTCCR=1";
    dtc.m_paramLines[25] = "DTCV0=2";
    dtc.m_activeParamNames = {"DTCV0", "DTCCR"};
    dtc.m_activeParamNames.resize(325);
    dtc.m_strParameterSort = "DTCV0;DTCCR;";
    dtc.m_levelStatements[1][0] = "not=emitted";
    dtc.m_strExtraParameter = "not_emitted,";
    // The heading's trailing ";" becomes "\n\t", which gives an empty line before the first line.
    // DTCV0 sits in slot 25, outside the 20 sorted slots, so DTCCR from slot 0 comes first. Level
    // statements and the extra parameter are left out, and no "\n\t" closes the section.
    EXPECT_EQ(BuildPageSection(dtc, InitBlockKinds()[40].parts),
              "\n\n\t//DTC\n\t\n\tDTCCR=1;" + Blanks(33) + "\n\tDTCV0=2;" + Blanks(33));

    // A heading that ends the section in "\n\t" leaves the extra parameters out.
    CLinPage lin;
    lin.m_strHeading = "//LIN;";
    lin.m_strExtraParameter = "lin_ready=1;,";
    EXPECT_EQ(BuildPageSection(lin, InitBlockKinds()[12].parts), "\n\n\t//LIN\n\t");
}

TEST(InitBodyTest, ClockSectionWaitsAfterTheOscillatorStatements)
{
    CClockPage clock;
    clock.m_strHeading = "//Clock;";
    clock.m_paramLines = {"cm0=0x08,cm05=0", "cm04=1", "plc07=1;x=2", "cm1=0x20", ""};
    clock.m_paramLines.resize(15);
    clock.m_paramComments = {"//Main on", "//Sub on", "//PLL", ""};
    clock.m_paramComments.resize(15);
    clock.m_activeParamNames = {"CM0", "cm04", "plc07"};
    clock.m_activeParamNames.resize(15);
    clock.m_strExtraParameter = "prcr_done=1;,";
    const std::string wait = "\n\tfor(i=0; i<10; i++);" + Blanks(22);
    // Lines whose names are not active, like cm1, are left out; CM0 matches cm0 ignoring case.
    // Commas become semicolons, and the wait loop gets its own line after the cm0 line only.
    EXPECT_EQ(BuildClockSection(clock, false), "\n\n\t//Clock\n\t\n\tcm0=0x08;cm05=0;" +
                                                   Blanks(25) + "//Main on" + wait + "\n\tcm04=1;" +
                                                   Blanks(34) + "//Sub on" + "\n\tplc07=1;x=2;" +
                                                   Blanks(29) + "//PLL" + "\n\tprcr_done=1;\n\t");

    CClock2Page clock2;
    clock2.m_strHeading = "//Clock2";
    clock2.m_paramLines[0] = "PLC07=1;x=2";
    clock2.m_paramLines[1] = "cm04=1";
    clock2.m_paramLines[2] = "plc07";
    clock2.m_activeParamNames = {"plc07", "cm04"};
    clock2.m_activeParamNames.resize(15);
    // In the second clock form the wait loop is placed inside the plc07 line, right after its
    // first statement ("PLC07=1;" then the loop, then "x=2;", 32 characters plus 9 blanks), and on
    // its own line after the cm04 line. A line with no "=" gets the loop directly after its text.
    EXPECT_EQ(BuildClockSection(clock2, true),
              "\n\n\t//Clock2\n\tPLC07=1;for(i=0; i<10; i++);x=2;" + Blanks(9) + "\n\tcm04=1;" +
                  Blanks(34) + wait + "\n\tplc07for(i=0; i<10; i++);;" + Blanks(15) + "\n\t");
}

TEST(InitBodyTest, BannerIsTheTextBeforeTheSecondBannerLine)
{
    // Returns the text before the second banner line, ending in the "\n\t" that precedes it; with
    // only one banner, or none, it returns "".
    EXPECT_EQ(BlockBanner(HeadingLines("Port P0") + "\n\tx=1;"),
              "\n\n\t" + kBanner + "\n\t// Port P0\n\t");
    EXPECT_EQ(BlockBanner("\n\n\t" + kBanner + "\n\t// only one"), "");
    EXPECT_EQ(BlockBanner(""), "");
}

TEST(InitBodyTest, BlocksFollowThePeripheralList)
{
    auto block = [](const std::string& title) { return HeadingLines(title) + "\n\tcode;"; };
    struct Case {
        std::string name;
        std::vector<std::pair<int, std::string>> blocks;
        std::vector<std::string> entries;
        std::string body;
    };
    // Entries match block banners ignoring case. Ports and interrupts drop their blanks, so "Port
    // P 0" finds "PortP0". "Port P1" is found inside "PortP10" and takes it, leaving "Port P10"
    // nothing. For duplicate matches the lower block goes to the first entry and the next one to
    // the later entry. Blocks that no entry takes, even ones without a banner, follow in block
    // order.
    const std::vector<Case> cases = {
        {"blanks of ports and interrupts are dropped",
         {{0, block("PortP0 pins")}, {1, block("INT0 interrupt")}},
         {"INT 0", "Port P 0"},
         block("INT0 interrupt") + block("PortP0 pins")},
        {"other names keep their blanks",
         {{27, block("Wake Up")}, {20, block("A/D converter")}},
         {"Wake Up", "A/D"},
         block("Wake Up") + block("A/D converter")},
        {"a name found inside a longer one",
         {{0, block("PortP10")}},
         {"Port P1", "Port P10"},
         block("PortP10")},
        {"the lower block wins, a later entry takes the other",
         {{3, block("Timer X0")}, {5, block("Timer X0 too")}},
         {"timer x0", "TIMER X0"},
         block("Timer X0") + block("Timer X0 too")},
        {"blocks no entry takes follow in block order",
         {{4, HeadingLines("Timer RE") + "\n\tb4;"},
          {2, "\n\n\tno banner\n\tb2;"},
          {9, block("Timer RA")}},
         {"Timer RA", "Missing"},
         block("Timer RA") + "\n\n\tno banner\n\tb2;" + HeadingLines("Timer RE") + "\n\tb4;"},
        {"an empty list keeps the block order", {{7, "b7"}, {1, "b1"}}, {}, "b1b7"},
    };
    for (const Case& c : cases) {
        // Sized to the block count; blocks left empty add nothing, as "b1b7" shows.
        InitBlocks blocks(static_cast<size_t>(InitBlockCount()));
        for (const auto& [k, text] : c.blocks)
            blocks[size_t(k)] = text;
        EXPECT_EQ(OrderBlocksByList(blocks, c.entries), c.body) << c.name;
    }
}

TEST(InitBodyTest, AssemblyPutsSectionsIntoBlocksAndTheClockAside)
{
    CPortPage port3, port5;
    port3.m_strHeading = Heading("Port P3");
    port3.m_paramLines[0] = "P3=1";
    port5.m_strHeading = Heading("Port P5");
    port5.m_paramLines[0] = "P5=1";
    CComparatorVdcPage vdc;
    vdc.m_strHeading = Heading("Voltage detection");
    CAdc4Page adc4;
    adc4.m_strHeading = Heading("ADC4");
    CClockPage clock;
    clock.m_strHeading = "//Clock";

    std::map<PageType, std::vector<CPeripheralPage*>> present = {{PageType::Port, {&port3, &port5}},
                                                                 {PageType::ComparatorVdc, {&vdc}},
                                                                 {PageType::Adc4, {&adc4}}};
    InitBodySource source;
    source.presentPages = [&present](PageType type) { return present[type]; };
    source.clockPage = &clock;
    source.listEntries = {"P5", "ADC4", "Voltage detection", "P3"};

    std::string extra;
    // Entry "P5" matches nothing because the port block's banner is port 3's, and "ADC4" matches
    // nothing because the shared block's banner is the comparator's. So "Voltage detection" places
    // block 38 first and "P3" places the port block after it.
    const std::string body = AssembleInitBody(source, extra);
    const std::string ports = HeadingLines("Port P3") + "\n\tP3=1;" + Blanks(36) + "\n\t" +
                              HeadingLines("Port P5") + "\n\tP5=1;" + Blanks(36) + "\n\t";
    const std::string comparators =
        HeadingLines("Voltage detection") + "\n\t" + HeadingLines("ADC4") + "\n\t";
    // The port block goes where port 3's banner is named, both sections in it; ADC4 follows
    // the comparator in their shared block, whose banner is the comparator's.
    EXPECT_EQ(body, comparators + ports);
    EXPECT_EQ(extra, "\n\n\t//Clock\n\t");

    source.clockPage = nullptr;
    source.listEntries.clear();
    present.clear();
    // `extra` still holds the clock text from the first call, and it comes back empty, so it is
    // overwritten rather than appended to.
    EXPECT_EQ(AssembleInitBody(source, extra), "");
    EXPECT_EQ(extra, "");
}

TEST(InitBodyTest, GenerateLeavesEveryPagesSlotsInTheirOrder)
{
    CPortPage port;
    port.m_strHeading = Heading("Port P0");
    port.m_paramLines = {"PD0=0x05", "", "PU0=0x01", "P0=0x00", "", ""};
    port.m_paramComments = {"//Direction", "", "//Pull-up", "//Data", "", ""};
    port.m_strParameterSort = "P0;PU0;";
    // The DTC page's sort covers its first 20 slots only.
    CDtcPage dtc;
    dtc.m_strHeading = "//DTC;";
    dtc.m_paramLines[3] = "DTCCR=1";
    dtc.m_paramLines[7] = "DTCV0=2";
    dtc.m_paramComments[7] = "//Vector";
    dtc.m_activeParamNames = {"DTCV0", "DTCCR"};
    dtc.m_activeParamNames.resize(325);
    dtc.m_strParameterSort = "DTCV0;DTCCR;";
    CClockPage clock;
    clock.m_strHeading = "//Clock;";
    clock.m_paramLines = {"cm1=0x20", "cm0=0x08", ""};
    clock.m_paramComments = {"//Divider", "//Main", ""};
    clock.m_activeParamNames = {"cm0", "cm1", ""};
    clock.m_strParameterSort = "cm0;cm1;";
    // Copies of the slots taken before assembly, so each run can show that sorting left the pages'
    // own order untouched.
    const Texts portLines = port.m_paramLines, portComments = port.m_paramComments;
    const Texts dtcLines = dtc.m_paramLines, dtcComments = dtc.m_paramComments;
    const Texts clockLines = clock.m_paramLines, clockComments = clock.m_paramComments;

    InitBodySource source;
    source.presentPages = [&](PageType type) {
        if (type == PageType::Port)
            return std::vector<CPeripheralPage*>{&port};
        if (type == PageType::Dtc)
            return std::vector<CPeripheralPage*>{&dtc};
        return std::vector<CPeripheralPage*>{};
    };
    source.clockPage = &clock;
    source.listEntries = {"P0", "DTC"};
    // DTCV0 in slot 7 lies within the 20 sorted slots, so it comes before DTCCR from slot 3, and
    // its comment goes with it. The clock is sorted cm0 then cm1 and goes to `extra`, not the
    // body.
    const std::string body = HeadingLines("Port P0") + "\n\tP0=0x00;" + Blanks(33) + "//Data" +
                             "\n\tPU0=0x01;" + Blanks(32) + "//Pull-up" + "\n\tPD0=0x05;" +
                             Blanks(32) + "//Direction" + "\n\t" + "\n\n\t//DTC\n\t" +
                             "\n\tDTCV0=2;" + Blanks(33) + "//Vector" + "\n\tDTCCR=1;" + Blanks(33);
    const std::string clockSection = "\n\n\t//Clock\n\t\n\tcm0=0x08;" + Blanks(32) + "//Main" +
                                     "\n\tcm1=0x20;" + Blanks(32) + "//Divider" + "\n\t";
    // A second Generate reads the same slots and writes the same text.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        std::string extra;
        EXPECT_EQ(AssembleInitBody(source, extra), body);
        EXPECT_EQ(extra, clockSection);
        EXPECT_EQ(port.m_paramLines, portLines);
        EXPECT_EQ(port.m_paramComments, portComments);
        EXPECT_EQ(dtc.m_paramLines, dtcLines);
        EXPECT_EQ(dtc.m_paramComments, dtcComments);
        EXPECT_EQ(clock.m_paramLines, clockLines);
        EXPECT_EQ(clock.m_paramComments, clockComments);
    }
}

} // namespace
