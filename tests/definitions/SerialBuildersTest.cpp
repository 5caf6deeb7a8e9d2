/*
 * Tests the serial-page builders, each pairing a BuilderTable with a factory for a fresh page of
 * its class and the name of its block in the "SerialPages.ini" fixture. ParseDefinition runs a
 * table over definition lines and fills the page, returning a BuildRun with the gate state,
 * messages, item lists and rows. Some cases feed hand-built lines with an empty configuration
 * name. Others read the fixture block of series 1 through Block, which stops at the table's last
 * line. Checks cover overrun messages and lengths, the last line read, default lines and lists,
 * and page-specific texts.
 */
#include "definitions/SerialBuilders.h"

#include "app/VarnettoApp.h"
#include "definitions/DefinitionParser.h"
#include "definitions/PageBuilder.h"
#include "definitions/TestBuilderOwner.h"
#include "pages/serial/CanPage.h"
#include "pages/serial/LinPage.h"
#include "pages/serial/MultiMasterI2cPage.h"
#include "pages/serial/Sci1Page.h"
#include "pages/serial/SciPage.h"
#include "pages/serial/SioPage.h"
#include "pages/serial/Uart2Page.h"
#include "pages/serial/Uart3Page.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Texts = std::vector<std::string>;

// One builder with a fresh page of its class.
struct Builder {
    const BuilderTable* table;
    // The factory returns a new page on each call, so loop cases never share state left by an
    // earlier parse.
    std::function<std::unique_ptr<CPeripheralPage>()> makePage;
    std::string configuration; // its block in the fixture
};

// Returns a factory that default-constructs Page and hands it back as its CPeripheralPage base.
template <class Page> std::function<std::unique_ptr<CPeripheralPage>()> Make()
{
    return [] { return std::make_unique<Page>(); };
}

// The configuration strings are block names in the fixture, not page class names: kSci reads
// "SCI3_1", kUart2 "UART0" and kUart3 "UART2".
const Builder kCan = {&kCanBuilder, Make<CCanPage>(), "CAN0"};
const Builder kSci = {&kSciBuilder, Make<CSciPage>(), "SCI3_1"};
const Builder kSci1 = {&kSci1Builder, Make<CSci1Page>(), "SCI1"};
const Builder kSio = {&kSioBuilder, Make<CSioPage>(), "SIO3"};
const Builder kLin = {&kLinBuilder, Make<CLinPage>(), "LIN"};
const Builder kI2c = {&kMultiMasterI2cBuilder, Make<CMultiMasterI2cPage>(), "IIC"};
const Builder kUart2 = {&kUart2Builder, Make<CUart2Page>(), "UART0"};
const Builder kUart3 = {&kUart3Builder, Make<CUart3Page>(), "UART2"};

class SerialBuildersTest : public testing::Test {
protected:
    SerialBuildersTest() : m_group("SerialPages.ini") {}

    // The block's lines as the builder reads them.
    Lines Block(const Builder& builder) const
    {
        // The block is taken from series record 1, located by configuration name, and cut at the
        // table's lastLine, so lines after it never reach the parser.
        return ReadDefinitionLines(m_group.m_app->m_Series[1],
                                   m_group.ConfigurationIndex(builder.configuration),
                                   builder.table->lastLine);
    }

    BuildRun Parse(const Builder& builder, CPeripheralPage& page) const
    {
        // Passes the builder's configuration name, while the hand-built cases call ParseDefinition
        // directly with "".
        return ParseDefinition(*builder.table, Block(builder), builder.configuration, page);
    }

    CFixtureGroup m_group;
};

TEST_F(SerialBuildersTest, EachBuilderShowsItsOwnOverrunCodeOnce)
{
    struct Case {
        const Builder* builder;
        std::string dialog;
        Texts messages;
        // Worked example: "ExtraParameter=" is 15 characters, so a 2500-character working copy
        // keeps 2500 − 15 = 2485 characters of the value.
        std::size_t kept; // characters of the over-long value kept
    };
    // Each builder reports its own numeric code once, and kSci1 and kI2c share 1258.
    const Case cases[] = {
        {&kCan, "Dialog=CAN", {"String Buffer over-run!!!,\n\n1259"}, 2500 - 15},
        // The SCI builder's working copy holds 2,000 characters and says nothing.
        {&kSci, "Dialog=SCI3", {}, 2000 - 15},
        {&kSci1, "Dialog=SCI1", {"String Buffer over-run!!!,\n\n1258"}, 2500 - 15},
        {&kSio, "Dialog=SIO", {"String Buffer over-run!!!,\n\n1260"}, 2500 - 15},
        {&kLin, "Dialog=LIN", {"String Buffer over-run!!!,\n\n1247"}, 2500 - 15},
        {&kI2c, "Dialog=Multi-master I2C bus", {"String Buffer over-run!!!,\n\n1258"}, 2500 - 15},
    };
    for (const Case& c : cases) {
        const auto page = c.builder->makePage();
        // The parameter line is 15 + 2585 = 2600 characters, over every limit, while the
        // 1900-character comment fits under both and is expected whole.
        const Lines lines = {c.dialog, "ExtraComment=" + std::string(1900, 'r'),
                             "ExtraParameter=" + std::string(2600 - 15, 'p')};
        const BuildRun run = ParseDefinition(*c.builder->table, lines, "", *page);
        EXPECT_TRUE(run.gateOpen) << c.dialog;
        EXPECT_EQ(run.messages, c.messages) << c.dialog;
        EXPECT_EQ(page->m_strExtraComment, std::string(1900, 'r')) << c.dialog;
        EXPECT_EQ(page->m_strExtraParameter, std::string(c.kept, 'p')) << c.dialog;
    }
}

TEST_F(SerialBuildersTest, EachBuilderReadsItsLastLineAndNoFurther)
{
    struct Case {
        const Builder* builder;
        int lastLine;
    };
    const Case cases[] = {{&kCan, 69}, {&kSci, 64}, {&kSci1, 14},
                          {&kSio, 64}, {&kLin, 64}, {&kI2c, 64}};
    for (const Case& c : cases) {
        const auto page = c.builder->makePage();
        // The table's first dialog value opens the gate, so the lines after it are parsed.
        Lines lines = {std::string("Dialog=") + c.builder->table->dialogValues[0]};
        while (static_cast<int>(lines.size()) < c.lastLine - 1)
            lines.push_back("Peripheral_Heading=line " + std::to_string(lines.size() + 1));
        std::string pieces = "Last";
        // Builds "Last;p1;…;p74", 75 pieces, more than any row has cells.
        for (int k = 1; k < 75; ++k)
            pieces.append(";p").append(std::to_string(k));
        lines.push_back("Radiobox_2=" + pieces);
        lines.push_back("Radiobox_3=Beyond;a;b");
        ParseDefinition(*c.builder->table, lines, "", *page);
        const int j = c.lastLine;
        EXPECT_EQ(page->m_strHeading, "line " + std::to_string(j - 1)) << j;
        EXPECT_EQ(page->m_strRadioboxCaption[2], "Last") << j;
        // The page table's row number equals the line's number, and cell 1 holds the first piece
        // after the caption.
        EXPECT_EQ(page->m_dbTable.Get(j, 1), "p1") << j;
        // The Radiobox_3 line at lastLine + 1 must leave no row and no caption.
        EXPECT_FALSE(page->m_dbTable.Has(j + 1, 0)) << j;
        EXPECT_EQ(page->m_strRadioboxCaption[3], "") << j;
    }
    // The CAN line keeps 70 pieces, as many as its row has cells.
    CCanPage page;
    Lines lines = {"Dialog=CAN"};
    std::string pieces = "Last";
    for (int k = 1; k < 75; ++k)
        pieces.append(";p").append(std::to_string(k));
    lines.push_back("Radiobox_2=" + pieces);
    ParseDefinition(kCanBuilder, lines, "", page);
    // Cell 69 is the 70th piece, the last a CAN row keeps.
    EXPECT_EQ(page.m_dbTable.Get(2, 69), "p69");
}

TEST_F(SerialBuildersTest, EachBuilderMakesItsDefaultLinesAndItemLists)
{
    struct Case {
        const Builder* builder;
        Texts defaults;
        std::map<int, Texts> lists;
    };
    const Case cases[] = {
        {&kCan,
         {"Operation=C0CTLR.RUN", "Loop Back=C0CTLR.LB", "Mode=C0MR", "Mode=", "Prescaler=C0BR.PRE",
          "Segment 1=C0SEG.S1", "Segment 2=C0SEG.S2"},
         // Lists 1 to 5 collect their items; 6 and 7 leave theirs to the page.
         {{1, {"Normal", "Listen", "Test", "Sleep", "Halt", "Reset", "", "", "", ""}},
          {4, {"1", "2", "4", "8", "16", "32", "64", "128"}}}},
        {&kSci,
         {"Parity=SCI31.SMR.PM", "Mode=SCI31.SCR", "Mode=", "Clock Source=div",
          "Bit Rate=SCI31.BRR", "Bit Rate=SCI32.BRR"},
         // A second list line replaces the items it gives; each box has its presets.
         {{1, {"Stopped", "Async", "", "", ""}},
          {2, {"Internal", "External", "", ""}},
          {3, {"9600", "19200"}},
          {4, {"76800"}}}},
        // Radiobox_1 of the SCI1 page gives no default line.
        {&kSci1,
         {"Data Length=SMR1.CHR", "Mode=SCR1", "Clock=SMR1.CKS"},
         {{1, {"m1", "m2", "m3", "m4", "m5"}},
          {2,
           {"Divide by 1024", "Divide by 256", "Divide by 64", "Divide by 32", "Divide by 16",
            "Divide by 8", "Divide by 4", "Divide by 4(subclk)"}}}},
        {&kSio,
         {"Direction=S3C.DIR", "Direction=S3C.EN", "Edge=S3C.RE", "Edge=S3C.FE", "Clock=div",
          "Clock=S3C.CKS", "Transfer Clock=s3brg", "Transmit=s3trr"},
         {{1, {"f1", "f8", "f32", "fs"}}, {2, {"20", "40"}}, {3, {"10101010"}}}},
        {&kLin,
         {"Role=LINCR.MS", "Role=LINCR.SB", "Break=LINCT.BL", "Mode=LINCR.EN", "Mode=TRAMR",
          "Mode=TRBMR", "Mode=U0MR", "Mode=U0C0", "Mode=", "Mode=", "Mode=", "Mode=", "Mode=",
          "Break Time=tlin0pre", "Break Time=tlin1pre", "Bit Rate=u0brg"},
         {{1, {"Disabled", "Sending", "Receiving"}}, {2, {"10", "20"}}, {3, {"9600", "19200"}}}},
        {&kI2c,
         {"Acknowledge=S3D0.ACK", "Clock=S2D0.SCL", "Clock=", "Transfer Rate=s20", "Delay=s2d4"},
         {{1, {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "", "", "", "", "", ""}},
          {2, {"25", "100"}},
          {3, {"2", "4"}}}},
        // A "lin" block opens the UART2 builder; each box keeps its own presets.
        {&kUart2,
         {"Function=U0C.EN", "Count Source=U0C.CLK", "Pins=U0P.RX", "Pins=U0P.TX",
          "Serial Interface Mode=U0MR", "Parity=U0MR.PRY", "Bit Rate=u0brg",
          "Transmit Buffer=u0tbh", "Transmit Buffer=u0tbl"},
         {{1, {"Off", "Sync", "UART 7", "UART 8", "UART 9"}},
          {2, {"None", "", "Odd", "Even", ""}},
          {5, {"10", "20"}},
          {6, {"9600", "4800"}},
          {7, {"101010101"}}}},
        // The UART3 builder opens on "UART2"; its lists 4 and 5 and its boxes apart.
        {&kUart3,
         {"Mode=U2C.EN", "Last Group=U2X.B", "Transfer Mode=U2MR", "Stop Bits=U2MR.STPS",
          "Sleep=U2MR.SLEP", "Bit Rate=u2brg", "Transmit Buffer=u2tbh", "Transmit Buffer=u2tbl"},
         {{1, {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9"}},
          {4, {"1", "2"}},
          {5, {"Off", "On"}},
          {6, {"10", "", "20"}},
          {7, {"9600"}},
          {8, {"1"}}}},
    };
    for (const Case& c : cases) {
        const auto page = c.builder->makePage();
        const BuildRun run = Parse(*c.builder, *page);
        EXPECT_TRUE(run.gateOpen) << c.builder->configuration;
        // The page keeps more default slots than are expected, so the copy is trimmed to the
        // expected count before comparing, and the next slot must be empty.
        Texts defaults = page->m_defaultParams;
        defaults.resize(c.defaults.size());
        EXPECT_EQ(defaults, c.defaults) << c.builder->configuration;
        EXPECT_EQ(page->m_defaultParams[c.defaults.size()], "") << c.builder->configuration;
        std::map<int, Texts> lists;
        // Only item texts are compared, and a list the run does not report stays absent from the
        // map.
        for (const auto& [list, items] : run.lists)
            lists[list] = items.texts;
        EXPECT_EQ(lists, c.lists) << c.builder->configuration;
    }
}

TEST_F(SerialBuildersTest, TheCanPageKeepsItsCandidatesAndTheTextsBesideItsLists)
{
    CCanPage page;
    const BuildRun run = Parse(kCan, page);
    EXPECT_EQ(page.m_strTitle, "CAN0");
    EXPECT_EQ(page.m_strHeading, "CAN0");
    EXPECT_EQ(page.m_strRadioText[1], (Texts{"Stop", "Run"}));
    EXPECT_EQ(page.m_strComboboxText,
              (std::map<int, std::string>{{4, "times"}, {6, "Tq"}, {7, "Tq"}}));
    // The candidates of list 7 are its four items, not the register texts after them.
    EXPECT_EQ(page.m_strComboItems, (std::map<int, Texts>{{6, {"1", "2", "3", "4", "5", "6", "7"}},
                                                          {7, {"1", "2", "3", "4"}}}));
    // A value-box line fills its cells only.
    EXPECT_EQ(page.m_dbTable.Get(11, 0), "Not a CAN box");
    EXPECT_EQ(page.m_strComboEditboxCaption.count(1), 0u);
    EXPECT_EQ(page.m_strFilePragma,
              (std::array<std::string, 4>{"#pragma one", "", "", "#pragma four"}));
    EXPECT_EQ(page.m_strFileFunctionDecl[2], "void can3(void);");
    EXPECT_EQ(page.m_strFileFunction[1], "void can2(void){}");
    // Exactly one row is produced, holding a statement and its comment.
    ASSERT_EQ(run.rows.size(), 1u);
    EXPECT_EQ(run.rows[0].statement, "C0CTLR=0x00");
    EXPECT_EQ(run.rows[0].comment, "//CAN control");
    // A second error line writes its rows from row 0 again.
    EXPECT_EQ(page.m_errNull.Get(0, 0), "C0MR");
    EXPECT_EQ(page.m_errNull.Get(0, 3), "Again");
    EXPECT_EQ(page.m_errNull.Get(1, 0), "C0SEG");
}

TEST_F(SerialBuildersTest, TheSciBuilderKeepsTwentyTooltipsAndTheBoxTexts)
{
    CSciPage page;
    Parse(kSci, page);
    // The page has 30 tooltip slots, but only indices 0 to 19 are filled, so index 20 stays empty.
    ASSERT_EQ(page.m_tooltipTexts.size(), 30u);
    EXPECT_EQ(page.m_tooltipTexts[19], "t19");
    EXPECT_EQ(page.m_tooltipTexts[20], "");
    EXPECT_EQ(page.m_strComboEditboxCaption[1], "Bit Rate");
    EXPECT_EQ(page.m_strComboEditboxText[1], (Texts{"Rate A", "bps", "Rate B", "bps"}));
    // A check-box line fills its cells only; a second File text is not the SCI page's.
    EXPECT_EQ(page.m_dbTable.Get(7, 0), "Only cells");
    EXPECT_EQ(page.m_strCheckboxText.count(1), 0u);
    EXPECT_EQ(page.m_strFilePragma[1], "");
    // The error minimum table stores a control key ("ComboEdit_1A") in cell 1 of row 0.
    EXPECT_EQ(page.m_errMin.Get(0, 1), "ComboEdit_1A");
}

TEST_F(SerialBuildersTest, ValueBoxTextsTooltipsAndErrorLinesOfTheOtherPages)
{
    CSci1Page sci1;
    Parse(kSci1, sci1);
    EXPECT_EQ(sci1.m_strRadioText[1], (Texts{"Off", "On"}));
    EXPECT_EQ(sci1.m_errNull.Get(0, 0), "");

    CSioPage sio;
    Parse(kSio, sio);
    EXPECT_EQ(sio.m_strComboEditboxText[1], (Texts{"us"}));
    EXPECT_EQ(sio.m_strComboEditboxText[2], (Texts{"bin"}));
    EXPECT_EQ(sio.m_errMax.Get(0, 0), "s3brg");

    CLinPage lin;
    Parse(kLin, lin);
    EXPECT_EQ(lin.m_strRadioText[2], (Texts{"13 bits", "14 bits", "15 bits"}));
    EXPECT_EQ(lin.m_strComboEditboxText[1], (Texts{"ms"}));
    EXPECT_EQ(Texts(lin.m_tooltipTexts.begin(), lin.m_tooltipTexts.begin() + 4),
              (Texts{"l0", "l1", "l2", ""}));
    EXPECT_EQ(lin.m_errNull.Get(0, 2), "E500");

    CMultiMasterI2cPage i2c;
    Parse(kI2c, i2c);
    EXPECT_EQ(i2c.m_strComboEditboxText[2], (Texts{"us"}));
    EXPECT_EQ(i2c.m_strFilePragma[1], "#pragma second");
    EXPECT_EQ(i2c.m_strFileFunction[2], "");
    EXPECT_EQ(i2c.m_errNull.Get(0, 0), "s20");
}

TEST_F(SerialBuildersTest, TheUart3BuilderKeepsItsLayoutFlagAndItsSioLevelTexts)
{
    CUart3Page page;
    Parse(kUart3, page);
    // The fixture block sets the layout flag to 1.
    EXPECT_EQ(page.m_bV131Layout, 1);
    EXPECT_EQ(page.m_extraSettingComboSio[1], "SIO=SIO Level;L0;L1");
    EXPECT_EQ(page.m_extraSettingCombo[1], "");
    EXPECT_EQ(page.m_extraSettingCombo[2], "UART=UART Level;L0;L1");
    // The key's "SIO" counts in its own case only.
    EXPECT_EQ(page.m_extraSettingCombo[3], "UART=Other Level;L0");
    // Only "v1.31" as written sets the flag; a line without piece 8 clears it.
    struct Case {
        std::string piece8;
        int flag;
    };
    // Counting "Mode" as piece 0, the appended text is piece 8; "V1.31" in another case and an
    // absent piece both give 0.
    for (const Case& c : {Case{"V1.31", 0}, Case{"v1.31", 1}, Case{"", 0}}) {
        Lines lines = {"Dialog=UART2", "Radiobox_1=Mode;Off;On;a;b;c;d;e" +
                                           (c.piece8.empty() ? std::string() : ";" + c.piece8)};
        // The flag is preset to the opposite of the expected value, so each case shows the builder
        // wrote it.
        page.m_bV131Layout = 1 - c.flag;
        ParseDefinition(kUart3Builder, lines, "", page);
        EXPECT_EQ(page.m_bV131Layout, c.flag) << c.piece8;
    }
    // Without a "Radiobox_1" line the flag keeps its value.
    page.m_bV131Layout = 1;
    // This block has no Radiobox_1 line, so the flag keeps the 1 set just above.
    ParseDefinition(kUart3Builder, Lines{"Dialog=UART2", "Radiobox_2=A;B;C"}, "", page);
    EXPECT_EQ(page.m_bV131Layout, 1);
}

TEST_F(SerialBuildersTest, TheUart3BuilderTakesLongPiecesUpToItsCellLength)
{
    // A value of one piece: its line is cut to the working copy first, so that no piece
    // grows past its cell of the same length.
    struct Case {
        std::size_t length;
        Texts messages;
        std::size_t kept;
    };
    // "Radiobox_2=" is 11 characters, so 2489 + 11 = 2500 fits the working copy, while 2490 raises
    // message 1240 and is cut back to 2489.
    const Case cases[] = {
        {2489, {}, 2489},
        {2490, {"String Buffer over-run!!!,\n\n1240"}, 2489},
    };
    for (const Case& c : cases) {
        CUart3Page page;
        const Lines lines = {"Dialog=UART2", "Radiobox_2=" + std::string(c.length, 'x')};
        const BuildRun run = ParseDefinition(kUart3Builder, lines, "", page);
        EXPECT_EQ(run.messages, c.messages) << c.length;
        std::size_t kept = 0;
        // The single piece may land in any of rows 0 to 3, so the longest cell 0 among them is
        // taken.
        for (int row = 0; row < 4; ++row)
            kept = std::max(kept, page.m_dbTable.Get(row, 0).size());
        EXPECT_EQ(kept, c.kept) << c.length;
    }
    // A piece longer than its cell is told by the line as the database gives it: 1116 for
    // one a ";" follows, 1117 for the line's last.
    struct PieceCase {
        std::string value;
        Texts messages;
    };
    const std::string over = "String Buffer over-run!!!,\n\n1240";
    // Each line exceeds the working copy and raises 1240. A 2501-character last piece adds 1117,
    // the same piece followed by ";B" adds 1116, and 2500-character pieces add nothing.
    const PieceCase pieceCases[] = {
        {std::string(2500, 'x'), {over}},
        {std::string(2501, 'x'), {over, "String Buffer over-run!!!\n\n1117"}},
        {std::string(2501, 'x') + ";B", {over, "String Buffer over-run!!!\n\n1116"}},
        {"A;" + std::string(2500, 'x') + ";B", {over}},
    };
    for (const PieceCase& c : pieceCases) {
        CUart3Page page;
        const Lines lines = {"Dialog=UART2", "Radiobox_2=" + c.value};
        EXPECT_EQ(ParseDefinition(kUart3Builder, lines, "", page).messages, c.messages)
            << c.value.size();
    }
    // The gate opens on "UART2" only.
    CUart3Page page;
    // The UART3 builder's gate stays shut for "UART3", while the UART2 builder opens on "Uart".
    EXPECT_FALSE(ParseDefinition(kUart3Builder, Lines{"Dialog=UART3"}, "", page).gateOpen);
    CUart2Page uart2;
    EXPECT_TRUE(ParseDefinition(kUart2Builder, Lines{"Dialog=Uart"}, "", uart2).gateOpen);
}

} // namespace
