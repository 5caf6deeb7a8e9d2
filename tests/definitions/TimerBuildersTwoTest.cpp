#include "definitions/TimerBuilders.h"

#include "definitions/DefinitionParser.h"
#include "pages/timers/TimerC2Page.h"
#include "pages/timers/TimerZPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using Lines = std::vector<std::string>;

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
    ParseDefinition(kTimerC2Builder,
                    Lines{"Dialog=TimerC2",
                          "Error_Min=TCC,ComboEdit_1,E1,First;PRE,ComboEdit_1,E2,Second",
                          "Error_Min=TCC,ComboEdit_1,E3,Third;PRE,ComboEdit_1,E4,Fourth"},
                    "Timer C2", page);
    EXPECT_EQ(ErrorRow(page.m_errMin, 0), (Texts{"TCC", "ComboEdit_1", "E1", "First"}));
    EXPECT_EQ(ErrorRow(page.m_errMin, 1), (Texts{"PRE", "ComboEdit_1", "E2", "Second"}));
    EXPECT_EQ(ErrorRow(page.m_errMin, 2), (Texts{"TCC", "ComboEdit_1", "E3", "Third"}));
    EXPECT_EQ(ErrorRow(page.m_errMin, 3), (Texts{"PRE", "ComboEdit_1", "E4", "Fourth"}));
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
    EXPECT_EQ(list.texts, (Texts{"m1", "m2", "m3", "m4", "s1", "s2", "s3", "s4", "1", "2", "2", "9",
                                 "0.01", "1.5", "7", "8", "5"}));
    EXPECT_EQ(list.counts, (std::map<int, int>{{1, 3}, {2, 3}, {3, 1}, {5, 2}}));
    EXPECT_EQ(page.m_strRadioboxCaption[6], "Edge");
    EXPECT_EQ(page.m_strRadioText[6], (Texts{"a", "b", "c"}));
    EXPECT_EQ(page.m_strComboEditboxText[3], (Texts{"C:", "ms", "D:", "ms"}));
    EXPECT_EQ(page.m_defaultParams[0], "Edge=v");
    EXPECT_EQ(page.m_defaultParams[1], "Mode=M");
    EXPECT_EQ(page.m_defaultParams[2], "Source=S");
}

} // namespace
