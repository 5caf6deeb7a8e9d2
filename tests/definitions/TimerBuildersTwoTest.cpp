/*
 * Tests the Timer C2, Z, Y and F builders through ParseDefinition. The Timer C2 test covers
 * error-limit rows appended across lines. The Timer Z and Y tests cover one shared item list whose
 * preset pieces are counted separately. The Timer F test covers value lists whose presets replace
 * their register piece. ErrorRow reads one row of an error cell table into four strings for
 * comparison.
 */
#include "definitions/TimerBuilders.h"

#include "definitions/DefinitionParser.h"
#include "pages/timers/TimerC2Page.h"
#include "pages/timers/TimerFPage.h"
#include "pages/timers/TimerYPage.h"
#include "pages/timers/TimerZPage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Lines = std::vector<std::string>;

// Reads columns 0 to 3; a cell that was never written reads as an empty string.
Texts ErrorRow(const CCellTable& table, int row)
{
    Texts cells;
    for (int column = 0; column < 4; ++column)
        cells.push_back(table.Get(row, column));
    return cells;
}

// Timer C2 appends the rows of each error line below those of the lines before it.
TEST(TimerBuildersTwoTest, TwoTimerC2ErrorMinLinesOfTwoRowsFillRowsZeroToThree)
{
    CTimerC2Page page;
    // Each Error_Min line holds two ";"-separated entries of four ","-separated fields, one row
    // per entry.
    ParseDefinition(kTimerC2Builder,
                    Lines{"Dialog=TimerC2",
                          "Error_Min=TCC,ComboEdit_1,E1,First;PRE,ComboEdit_1,E2,Second",
                          "Error_Min=TCC,ComboEdit_1,E3,Third;PRE,ComboEdit_1,E4,Fourth"},
                    "Timer C2", page);
    EXPECT_EQ(ErrorRow(page.m_errMin, 0), (Texts{"TCC", "ComboEdit_1", "E1", "First"}));
    EXPECT_EQ(ErrorRow(page.m_errMin, 1), (Texts{"PRE", "ComboEdit_1", "E2", "Second"}));
    EXPECT_EQ(ErrorRow(page.m_errMin, 2), (Texts{"TCC", "ComboEdit_1", "E3", "Third"}));
    EXPECT_EQ(ErrorRow(page.m_errMin, 3), (Texts{"PRE", "ComboEdit_1", "E4", "Fourth"}));
    // Only four rows were written, so row 4 is blank.
    EXPECT_EQ(ErrorRow(page.m_errMin, 4), (Texts{"", "", "", ""}));
}

// The lists' items and the boxes' presets go to one list in line order; the presets are
// counted per preset piece, so each box later takes its own stretch.
TEST(TimerBuildersTwoTest, TimerZCollectsEveryTextInOneListAndCountsThePresetsPerPiece)
{
    CTimerZPage page;
    const BuildRun run = ParseDefinition(
        kTimerZBuilder,
        Lines{"Dialog=Timer Z", "Radiobox_6=Edge;a;b;c;v=0;v=1;v=2",
              "Combobox_1=Mode;m1;m2;m3;m4;M=0", "Combobox_2=Source;s1;s2;s3;s4;S=0",
              "ComboEditbox_1=Pair;ms;N1;N2;//c;1;1;2;5;10;//no;1|2|",
              "ComboEditbox_2=P;A:;ms;B:;ms;B=3;PA;PB;11;0;255;0;255;P ;//b;2|9|0.01|;1.5|",
              "ComboEditbox_3=S;C:;ms;D:;ms;B=3;SA;SB;11;0;255;0;255;S ;//b;;7|8|",
              "ComboEditbox_1=Pair again;ms;N1;N2;//c;1;1;2;5;10;//no;5|"},
        "Timer Z", page);
    const ItemList& list = run.lists.at(0);
    // Texts are appended in line order: m1 to m4, then s1 to s4, then "1|2|", "2|9|0.01|", "1.5|",
    // ";7|8|" and the repeated line's "5|". Empty preset pieces add no entries.
    EXPECT_EQ(list.texts, (Texts{"m1", "m2", "m3", "m4", "s1", "s2", "s3", "s4", "1", "2", "2", "9",
                                 "0.01", "1.5", "7", "8", "5"}));
    // Key 1 adds 2 then 1 from the two ComboEditbox_1 lines, giving 3. Keys 2 and 3 come from
    // ComboEditbox_2's pieces (3 and 1). Key 5 is ComboEditbox_3's second piece (2); its empty
    // first piece leaves key 4 out.
    EXPECT_EQ(list.counts, (std::map<int, int>{{1, 3}, {2, 3}, {3, 1}, {5, 2}}));
    EXPECT_EQ(page.m_strRadioboxCaption[6], "Edge");
    EXPECT_EQ(page.m_strRadioText[6], (Texts{"a", "b", "c"}));
    EXPECT_EQ(page.m_strComboEditboxText[3], (Texts{"C:", "ms", "D:", "ms"}));
    EXPECT_EQ(page.m_defaultParams[0], "Edge=v");
    EXPECT_EQ(page.m_defaultParams[1], "Mode=M");
    EXPECT_EQ(page.m_defaultParams[2], "Source=S");
}

// Timer Y's presets end with "|" as every classic timer's do; each box takes its own count.
TEST(TimerBuildersTwoTest, TimerYGivesEachBoxItsOwnPresetsByTheirCounts)
{
    CTimerYPage page;
    const BuildRun run = ParseDefinition(
        kTimerYBuilder,
        Lines{"Dialog=Timer Y", "Combobox_1=Source;f1;f2;f4;f8;S=0",
              "ComboEditbox_1=Pair;ms;A;B;//c;1;1;2;5;10;//no;1|2|5|",
              "ComboEditbox_2=P;A:;ms;B:;ms;E=0;PA;PB;11;0;255;0;255;P ;//b;0.5|0.2|;1|"},
        "Timer Y", page);
    const ItemList& list = run.lists.at(0);
    // Same shape as Timer Z: "1|2|5|" gives 3 under key 1, "0.5|0.2|" gives 2 under key 2, and
    // "1|" gives 1 under key 3.
    EXPECT_EQ(list.texts, (Texts{"f1", "f2", "f4", "f8", "1", "2", "5", "0.5", "0.2", "1"}));
    EXPECT_EQ(list.counts, (std::map<int, int>{{1, 3}, {2, 2}, {3, 1}}));
    EXPECT_EQ(page.m_strComboItems[1], (Texts{"f1", "f2", "f4", "f8"}));
}

// Timer F: eight radio groups each with a default line, Radiobox_1 too; the value lists 4
// to 9 with their units and presets; the 16-bit counter's list starts with its piece 2.
TEST(TimerBuildersTwoTest, TimerFGivesItsValueListsTheirPresetsAndThe16BitCounterItsPieceTwo)
{
    // Two cases vary only the Counter line's last piece, with and without presets.
    const struct {
        const char* what;
        std::string piece9;
        Texts counter;
    } cases[] = {
        {"no preset: piece 2 alone", "", {"TMRF.TCFH"}},
        {"presets replace it from the first entry on", "1|2|", {"1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTimerFPage page;
        const BuildRun run = ParseDefinition(
            kTimerFBuilder,
            Lines{"Dialog=TimerF", "Radiobox_1=Timer F;Not used;Used;fen=0;fen=1",
                  "Radiobox_8=Edge;Rise;Fall;TMRF.EDG=0;TMRF.EDG=1",
                  "Combobox_1=Mode;A;B;C;D;E;TMRF.MD=0",
                  "Combobox_2=High Clock;f1;f4;f16;fsub;TMRF.CKH=0;divh=1",
                  "ComboEditbox_4=High Counter;ms;TMRF.TCFH;//c;1;0;255;Out;0.1|0.2|",
                  "ComboEditbox_7=Low Compare;us;TMRF.OCRFL;//c;1;0;255;Out;5|",
                  "ComboEditbox_8=Counter;ms;TMRF.TCFH;TMRF.TCFL;//c;1;0;65535;Out;" + c.piece9,
                  "ComboEditbox_9=Compare;ms;TMRF.OCRFH;TMRF.OCRFL;//c;1;0;65535;Out;3|4|",
                  "Checkbox_1=Width;High 8 bits;Low 8 bits"},
            "Timer F", page);
        // With no presets, list 8 holds the line's second piece, "TMRF.TCFH". Presets, when given,
        // take its place.
        EXPECT_EQ(run.lists.at(8).texts, c.counter);
        EXPECT_EQ(run.lists.at(4).texts, (Texts{"0.1", "0.2"}));
        EXPECT_EQ(run.lists.at(7).texts, (Texts{"5"}));
        EXPECT_EQ(run.lists.at(9).texts, (Texts{"3", "4"}));
        // Register pieces such as "TMRF.MD=0" and "divh=1" are kept out of the item lists.
        EXPECT_EQ(run.lists.at(1).texts, (Texts{"A", "B", "C", "D", "E"}));
        EXPECT_EQ(run.lists.at(2).texts, (Texts{"f1", "f4", "f16", "fsub"}));
        EXPECT_EQ(page.m_strComboEditboxCaption[8], "Counter");
        EXPECT_EQ(page.m_strComboEditboxText[4], (Texts{"ms"}));
        EXPECT_EQ(page.m_strComboEditboxText[7], (Texts{"us"}));
        EXPECT_EQ(page.m_strCheckboxGroupCaption[1], "Width");
        EXPECT_EQ(page.m_strCheckboxText[1], "High 8 bits");
        EXPECT_EQ(page.m_strCheckboxText[2], "Low 8 bits");
        EXPECT_EQ(page.m_strRadioText[8], (Texts{"Rise", "Fall"}));
        // Ten default lines, then an empty eleventh. "divh=1" gives no default line of its own,
        // and the checkbox line adds none.
        const Texts defaults(page.m_defaultParams.begin(), page.m_defaultParams.begin() + 11);
        EXPECT_EQ(defaults,
                  (Texts{"Timer F=fen", "Edge=TMRF.EDG", "Mode=TMRF.MD", "High Clock=TMRF.CKH",
                         "High Counter=TMRF.TCFH", "Low Compare=TMRF.OCRFL", "Counter=TMRF.TCFH",
                         "Counter=TMRF.TCFL", "Compare=TMRF.OCRFH", "Compare=TMRF.OCRFL", ""}));
    }
}

} // namespace
