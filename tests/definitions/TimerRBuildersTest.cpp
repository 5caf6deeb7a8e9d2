/*
 * Tests the builders of the timer R pages by running ParseDefinition over made-up definition lines
 * and checking what reaches each page and the returned BuildRun. Each Builder joins a builder
 * table, a factory for a fresh page of the matching class and the dialog line that opens the
 * definition. Every test walks a table of cases: it makes a new page, puts the dialog line first,
 * parses, then compares messages, table cells, default lines, item lists or control texts. The
 * helpers in the anonymous namespace build numbered pieces and flatten page and run data into
 * plain vectors and maps for EXPECT_EQ.
 */
#include "definitions/TimerRBuilders.h"

#include "definitions/DefinitionParser.h"
#include "pages/timers_r/ThreePhaseMotorTimerPage.h"
#include "pages/timers_r/TimerRaPage.h"
#include "pages/timers_r/TimerRcPage.h"
#include "pages/timers_r/TimerRdPage.h"
#include "pages/timers_r/TimerRePage.h"
#include "pages/timers_r/TimerRfPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Texts = std::vector<std::string>;

// One timer page under test. The table points at a namespace-level builder constant. makePage
// returns a new page on each call, so no case sees another's data. dialog is the first definition
// line each test feeds; the Timer RC line is written in lower case.
struct Builder {
    const BuilderTable* table;
    std::function<std::unique_ptr<CPeripheralPage>()> makePage;
    std::string dialog;
};

// Wraps the construction of Page in a std::function returning the base pointer, so builders of
// different page classes fit in one Builder type.
template <class Page> std::function<std::unique_ptr<CPeripheralPage>()> Make()
{
    return [] { return std::make_unique<Page>(); };
}

// The dialog texts differ per page and are reused by the tests as their opening line and as the
// label of a failed expectation.
const Builder kThreePhase = {&kThreePhaseMotorTimerBuilder, Make<CThreePhaseMotorTimerPage>(),
                             "Dialog=Three phase motor control timer"};
const Builder kRa = {&kTimerRaBuilder, Make<CTimerRaPage>(), "Dialog=Timer RA"};
const Builder kRe = {&kTimerReBuilder, Make<CTimerRePage>(), "Dialog=Timer RE"};
const Builder kRf = {&kTimerRfBuilder, Make<CTimerRfPage>(), "Dialog=Timer RF"};
const Builder kRc = {&kTimerRcBuilder, Make<CTimerRcPage>(), "Dialog=timer rc"};
const Builder kRd = {&kTimerRdBuilder, Make<CTimerRdPage>(), "Dialog=Timer RD"};

// Pieces "p<first>" to "p<last>", each after a ";".
std::string Numbered(int first, int last)
{
    std::string text;
    // Numbered(3, 5) gives ";p3;p4;p5"; first greater than last gives an empty string. The leading
    // ";" lets the result be appended straight after a caption piece.
    for (int k = first; k <= last; ++k)
        text += ";p" + std::to_string(k);
    return text;
}

// Drops empty entries of m_defaultParams, so expected lists name only the default lines a
// definition actually filled.
Texts DefaultsOf(const CPeripheralPage& page)
{
    Texts defaults;
    for (const std::string& line : page.m_defaultParams)
        if (!line.empty())
            defaults.push_back(line);
    return defaults;
}

// Keeps only the item texts of each list, keyed by list number; other members of a list, such as
// its mask, are left out.
std::map<int, Texts> ListsOf(const BuildRun& run)
{
    std::map<int, Texts> lists;
    for (const auto& [list, items] : run.lists)
        lists[list] = items.texts;
    return lists;
}

} // namespace

// Each page has a line-length limit past which it reports an overrun once, with its own number
// after the text. The Timer RC page still stays quiet at 2600 characters and reports only at 3700.
// In every case the gate stays open.
TEST(TimerRBuildersTest, EachBuilderShowsItsOwnOverrunCodeOnceForALongLine)
{
    struct Case {
        const Builder* builder;
        std::size_t length;
        Texts messages;
    };
    const Case cases[] = {
        {&kThreePhase, 2600, {"String Buffer over-run!!!,\n\n1239"}},
        {&kRa, 2600, {"String Buffer over-run!!!,\n\n1258"}},
        {&kRe, 2600, {"String Buffer over-run!!!,\n\n1263"}},
        {&kRf, 2600, {"String Buffer over-run!!!,\n\n1258"}},
        {&kRc, 2600, {}},
        {&kRc, 3700, {"String Buffer over-run!!!,\n\n1258"}},
        {&kRd, 3700, {"String Buffer over-run!!!,\n\n1265"}},
    };
    for (const Case& c : cases) {
        const auto page = c.builder->makePage();
        // "ExtraParameter=" has 15 characters, so the line is exactly c.length long: for 2600 that
        // is 15 plus 2585 'p's.
        const Lines lines = {c.builder->dialog,
                             "ExtraParameter=" + std::string(c.length - 15, 'p')};
        const BuildRun run = ParseDefinition(*c.builder->table, lines, "", *page);
        EXPECT_TRUE(run.gateOpen) << c.builder->dialog;
        EXPECT_EQ(run.messages, c.messages) << c.builder->dialog << " " << c.length;
    }
}

// The RC and RD pages keep up to 999 characters of a piece in a cell. A piece of 1,000 is cut
// without a message, and a longer one is cut and reported. A long first piece and a long later
// piece give different messages, and these have no comma after "!!!", unlike the whole-line
// overrun.
TEST(TimerRBuildersTest, TheTimerRcAndRdCellsHoldLongerPiecesAndSayWhenOneIsCut)
{
    struct Case {
        const Builder* builder;
        std::string line;
        Texts messages;
        std::string kept;
    };
    // 1200 characters are over every cell limit tested here, so a case with this piece is always
    // cut.
    const std::string long1200(1200, 'x');
    const Case cases[] = {
        {&kRc,
         "Radiobox_2=" + long1200 + ";b",
         {"String Buffer over-run!!!\n\n1114"},
         long1200.substr(0, 999)},
        {&kRc, "Radiobox_2=a;" + long1200, {"String Buffer over-run!!!\n\n1115"}, "a"},
        {&kRd, "Radiobox_2=" + std::string(999, 'y') + ";b", {}, std::string(999, 'y')},
        // A piece of 1,000 characters is cut to the cell's 999 without a word; one more is told.
        {&kRd, "Radiobox_2=" + std::string(1000, 'y') + ";b", {}, std::string(999, 'y')},
        {&kRd,
         "Radiobox_2=" + std::string(1001, 'y') + ";b",
         {"String Buffer over-run!!!\n\n1114"},
         std::string(999, 'y')},
        {&kRc, "Radiobox_2=a;" + std::string(1000, 'z'), {}, "a"},
        {&kRc,
         "Radiobox_2=a;" + std::string(1001, 'z'),
         {"String Buffer over-run!!!\n\n1115"},
         "a"},
        {&kRd,
         "Radiobox_2=a;" + std::string(1001, 'z'),
         {"String Buffer over-run!!!\n\n1115"},
         "a"},
        // The smaller pages cut silently at their 199 characters.
        {&kRa, "Radiobox_2=" + long1200 + ";b", {}, long1200.substr(0, 199)},
    };
    for (const Case& c : cases) {
        const auto page = c.builder->makePage();
        const BuildRun run =
            ParseDefinition(*c.builder->table, Lines{c.builder->dialog, c.line}, "", *page);
        EXPECT_EQ(run.messages, c.messages) << c.builder->dialog;
        // Row 2 is the row of the second definition line, the Radiobox_2 line; column 0 holds its
        // first piece, the one that is cut.
        EXPECT_EQ(page->m_dbTable.Get(2, 0), c.kept) << c.builder->dialog;
    }
}

TEST(TimerRBuildersTest, EachBuilderReadsItsLastLineAndKeepsItsPieces)
{
    struct Case {
        const Builder* builder;
        int lastLine;
        int pieces;
    };
    const Case cases[] = {{&kThreePhase, 64, 65}, {&kRa, 64, 65},  {&kRe, 64, 65},
                          {&kRf, 64, 65},         {&kRc, 99, 100}, {&kRd, 129, 610}};
    for (const Case& c : cases) {
        const auto page = c.builder->makePage();
        Lines lines = {c.builder->dialog};
        // Stops at lastLine - 1 lines, so the Radiobox_3 line pushed next is line number lastLine.
        while (static_cast<int>(lines.size()) < c.lastLine - 1)
            lines.push_back("Peripheral_Heading=line " + std::to_string(lines.size() + 1));
        // 700 pieces are more than any page keeps (610 for Timer RD), so the test sees where the
        // cut happens.
        lines.push_back("Radiobox_3=Last" + Numbered(1, 700));
        lines.push_back("Radiobox_4=Beyond;a;b");
        ParseDefinition(*c.builder->table, lines, "", *page);
        const int j = c.lastLine;
        EXPECT_EQ(page->m_strHeading, "line " + std::to_string(j - 1)) << j;
        // The cell row is the line number j and the column is the piece index: column pieces - 1
        // holds "p<pieces - 1>".
        EXPECT_EQ(page->m_dbTable.Get(j, c.pieces - 1), "p" + std::to_string(c.pieces - 1)) << j;
        EXPECT_EQ(page->m_dbTable.Get(j, c.pieces), "") << j;
        EXPECT_EQ(page->m_strRadioboxCaption[4], "") << j;
    }
}

// Only a last mode piece of exactly "v1.31", in lower case, sets the RA layout flag. With the flag
// set, list 2 takes eight items, its mask is p34 and its default name comes from p9. Without it,
// the list takes five items, the mask is p22 and the name comes from p6. The flag is looked at
// when the list line is read, so a list before the mode line uses the five-item form, even though
// the flag ends up 1.
TEST(TimerRBuildersTest, TheTimerRaLayoutFlagDecidesHowTheSecondListIsRead)
{
    struct Case {
        std::string name;
        Lines lines;
        int flag;
        Texts items;
        std::string mask;
        Texts defaults;
    };
    // Forty numbered pieces give enough for either form: p1 to p34 are the highest pieces either
    // reading uses.
    const std::string list2 = "Combobox_2=Source" + Numbered(1, 40);
    const Case cases[] = {
        {"v1.31 in capitals is no layout",
         {"Radiobox_1=Mode;a;b" + Numbered(3, 11) + ";V1.31", list2},
         0,
         {"p1", "p2", "p3", "p4", "p5"},
         "p22",
         {"Source=p6"}},
        {"v1.31 offers eight items",
         {"Radiobox_1=Mode;a;b" + Numbered(3, 11) + ";v1.31", list2},
         1,
         {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"},
         "p34",
         {"Source=p9"}},
        {"a list before the mode line reads by the earlier flag",
         {list2, "Radiobox_1=Mode;a;b" + Numbered(3, 11) + ";v1.31"},
         1,
         {"p1", "p2", "p3", "p4", "p5"},
         "p22",
         {"Source=p6"}},
    };
    for (const Case& c : cases) {
        CTimerRaPage page;
        Lines lines = {kRa.dialog};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        const BuildRun run = ParseDefinition(kTimerRaBuilder, lines, "", page);
        EXPECT_EQ(page.m_bV131Layout, c.flag) << c.name;
        EXPECT_EQ(run.lists.at(2).texts, c.items) << c.name;
        EXPECT_EQ(run.lists.at(2).mask, c.mask) << c.name;
        EXPECT_EQ(DefaultsOf(page), c.defaults) << c.name;
    }
    // A cleared page reads a list before its mode line in the five-item form again.
    CTimerRaPage page;
    // Sets the flag directly to show that ClearPageData puts it back to 0, the state a fresh parse
    // starts from.
    page.m_bV131Layout = 1;
    page.ClearPageData();
    EXPECT_EQ(page.m_bV131Layout, 0);
}

// Checks, per page, the default lines ("caption=name") and the item lists each control kind makes.
// Worked cases: Radiobox_6 with "idb0=|01" adds no default line. Combobox_1 of the three-phase
// page has no name piece and gives "Phase=". All lists of the three-phase page go into list 0, one
// after the other. The "|" pieces of a value box become items "1" to "7".
TEST(TimerRBuildersTest, EachBuilderMakesItsTextsDefaultLinesAndItemLists)
{
    struct Case {
        const Builder* builder;
        Lines lines;
        Texts defaults;
        std::map<int, Texts> lists;
    };
    const Case cases[] = {
        {&kThreePhase,
         {"Radiobox_1=Carrier;Off;On;TRGCR=0;TRGCR=1",
          "Radiobox_2=Output;A;B;o1=0;o1=1;o2=0;o2=1;o3=0;o3=1;o4=0;o4=1",
          "Radiobox_6=Set U;idb0=|01", "Radiobox_9=Clear V;idb1=^02", "Combobox_1=Phase;U;V;W;X",
          "Combobox_2=Level;L1;L2;L3;L4;L5;L6;lvl=0",
          "ComboEditbox_1=Carrier;count;tracr;//c;1;0;255;E;1|2|",
          "ComboEditbox_3=Dead;A;us;B;us;C;us;ta=;tb=;tc=;ta2=;tb2=;tc2=" + Numbered(13, 26) +
              ";3|;4|5|;6|",
          "ComboEditbox_4=Period;us;tb2;//p;1;0;9;E;7|"},
         {"Carrier=TRGCR", "Output=o1", "Output=o2", "Output=o3", "Output=o4",
          "Phase=", "Level=lvl", "Carrier=tracr", "Dead=ta", "Dead=tb", "Dead=tc", "Dead=ta2",
          "Dead=tb2", "Dead=tc2", "Period=tb2"},
         // Four item pieces of "Combobox_1" give two empty entries.
         {{0,
           {"U", "V", "W", "X", "", "", "L1", "L2", "L3", "L4", "L5", "L6", "1", "2", "3", "4", "5",
            "6", "7"}}}},
        {&kRe,
         {"Radiobox_1=Mode;Timer;Clock;x=1", "Radiobox_3=Period;a;b;c;d;e;f;g;p=0",
          "Combobox_1=Clock;c1;c2;c3;c4;c5;c6;c7;tre=0" + Numbered(9, 22) + ";1010101",
          "Combobox_2=Out;o1;o2;o3;o4;out=0" + Numbered(6, 13) + ";1111",
          "ComboEditbox_3=Min;min;trm" + Numbered(3, 10) + ";10|20|"},
         {"Period=p", "Clock=tre", "Out=out", "Min=trm"},
         {{1, {"c1", "c2", "c3", "c4", "c5", "c6", "c7"}},
          {2, {"o1", "o2", "o3", "o4"}},
          {13, {"10", "20"}}}},
        {&kRf,
         {"Radiobox_2=Edge;Rise;Fall;e=0;e=1",
          "Combobox_6=Filter;f1;f2;f3;flt=0" + Numbered(5, 10) + ";110",
          "Checkbox_1=Outputs;o1;o2;o3;o4;o5;o6;r1=1;r1=0;r2=1;r2=0;r3=1;r3=0;r4=1;r4=0;r5=1;r5=0;"
          "r6=1",
          "ComboEditbox_2=Compare;counts;trfc;//c;1;0;9;E;100|200|"},
         {"Edge=e", "Filter=flt", "Outputs=r1", "Outputs=r2", "Outputs=r3", "Outputs=r4",
          "Outputs=r5", "Outputs=r6", "Compare=trfc"},
         {{6, {"f1", "f2", "f3"}}, {12, {"100", "200"}}}},
        // Each list and box of a range keeps its own item list.
        {&kRc,
         {"Combobox_12=Select;a;b;c;sel=0" + Numbered(5, 10) + ";101",
          "ComboEditbox_5=Time;us;t5" + Numbered(3, 7) + ";7|",
          "ComboEditbox_6=Wait;us;t6" + Numbered(3, 7) + ";8|"},
         {"Select=sel", "Time=t5", "Wait=t6"},
         {{12, {"a", "b", "c"}}, {25, {"7"}}, {26, {"8"}}}},
        {&kRd,
         {"Checkbox_7=Pins;io0=;io1=;io2=;io3=;io4=;io5=;io6=;io7=" + Numbered(9, 23),
          "ComboEditbox_20=Dead;ns;a;b" + Numbered(4, 9) + ";5|6|"},
         {"io0==p9", "io1==p11", "io2==p13", "io3==p15", "io4==p17", "io5==p19", "io6==p21",
          "io7==p23", "Dead=a", "Dead=b"},
         {{30, {"5", "6"}}}},
    };
    // A fresh page per case; the dialog line is put in front of the case's lines before parsing.
    for (const Case& c : cases) {
        const auto page = c.builder->makePage();
        Lines lines = {c.builder->dialog};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        const BuildRun run = ParseDefinition(*c.builder->table, lines, "", *page);
        EXPECT_EQ(DefaultsOf(*page), c.defaults) << c.builder->dialog;
        EXPECT_EQ(ListsOf(run), c.lists) << c.builder->dialog;
    }
}

// On the three-phase page, Radiobox_6 and Radiobox_9 write their captions into slots 0 and 1 of
// m_strRadioText[6] and [7], and no caption entry is made for 6. A value box keeps its six texts
// in order. On the RF page, File_Pragma3 lands at index 2 and the second ToolTip piece at index 1.
// On the RE page, the unnumbered File_Pragma fills index 0, and File_Pragma2 leaves index 1 empty.
TEST(TimerRBuildersTest, TheTextsGoToTheirControls)
{
    CThreePhaseMotorTimerPage threePhase;
    ParseDefinition(kThreePhaseMotorTimerBuilder,
                    Lines{kThreePhase.dialog, "Radiobox_6=Set U;idb0=|01", "Radiobox_9=Clear V",
                          "ComboEditbox_3=Dead;A;us;B;ns;C;ms"},
                    "", threePhase);
    EXPECT_EQ(threePhase.m_strRadioText[6], (Texts{"Set U", ""}));
    EXPECT_EQ(threePhase.m_strRadioText[7], (Texts{"", "Clear V"}));
    EXPECT_EQ(threePhase.m_strRadioboxCaption.count(6), 0U);
    EXPECT_EQ(threePhase.m_strComboEditboxText[3], (Texts{"A", "us", "B", "ns", "C", "ms"}));

    CTimerRfPage rf;
    ParseDefinition(kTimerRfBuilder,
                    Lines{kRf.dialog, "Checkbox_1=Outputs;o1;o2;o3;o4;o5;o6",
                          "File_Pragma3=#pragma 3", "ToolTip=t0;t1"},
                    "", rf);
    EXPECT_EQ(rf.m_strCheckboxGroupCaption[1], "Outputs");
    EXPECT_EQ(rf.m_strCheckboxText,
              (std::map<int, std::string>{
                  {1, "o1"}, {2, "o2"}, {3, "o3"}, {4, "o4"}, {5, "o5"}, {6, "o6"}}));
    EXPECT_EQ(rf.m_strFilePragma[2], "#pragma 3");
    EXPECT_EQ(rf.m_tooltipTexts[1], "t1");

    CTimerRePage re;
    ParseDefinition(kTimerReBuilder,
                    Lines{kRe.dialog, "File_Pragma2=#pragma 2", "File_Pragma=#pragma"}, "", re);
    EXPECT_EQ(re.m_strFilePragma, (std::array<std::string, 4>{"#pragma", "", "", ""}));
}
