/*
 * Tests the DTC page, which keeps per-vector state for 24 transfer vectors, enable registers whose
 * bits are check boxes, and group 8 (vector read). Each vector has radio groups and five
 * hexadecimal value boxes. Only the shown vector or register is on screen: picking another from
 * 1080 or 1086 reloads the controls from its stored state. Tests drive the controls and check the
 * listed rows, the settings line whose layout FreshLine reproduces, restore from a saved text,
 * error rows, and how kDtcBuilder expands definition lines into eleven default parameter pairs per
 * vector.
 */
#include "pages/analog/DtcPage.h"

#include "definitions/AnalogBuilders.h"
#include "definitions/DefinitionParser.h"
#include "definitions/Validation.h"
#include "driver/TestDriver.h"
#include "pages/analog/AnalogPageFixture.h"
#include "pagetypes/PageTypeOrders.h"
#include "platform/WndSupport.h"
#include "support/PageScreenshot.h"
#include "support/PageSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Each test starts with m_page built from BuildDtcParamList and the definitions in
// TransferPages.ini, unused.
class DtcPageTest : public AnalogPageFixture<CDtcPage> {
protected:
    DtcPageTest() : AnalogPageFixture(BuildDtcParamList, "DTC", "TransferPages.ini") {}

    std::vector<ErrorReportRow> ErrorRows(bool& valid)
    {
        // A fresh table and counter on each call, so every check sees only the page's current
        // errors.
        CCellTable table(kErrorTableRows, kErrorTableColumns);
        int counter = 0;
        valid = CollectPageErrors(ValidatorOf(PageType::Dtc), m_page, table, counter);
        return ErrorReportRows(table);
    }
};

// The group 8 row is listed whenever the page is used, even before any vector is enabled.
const Texts kVectorRead = {"DTCCR.BIT.RRS=0", "//Vector read each time"};

// The eleven rows of vector V with its groups on their first options and the values given.
Rows VectorRows(const std::string& v, int mode, const std::vector<std::string>& values)
{
    // Rows come in this order: mode, five groups on their first options, then the five values as
    // sar, dar, cra, crb and ccv. A mode of 1 switches the first comment to repeat.
    return {{v + "_md=" + std::to_string(mode), mode ? "//Repeat transfer" : "//Normal transfer"},
            {v + "_sz=0", "//Byte transfers"},
            {v + "_sm=0", "//Source address fixed"},
            {v + "_dm=0", "//Destination address fixed"},
            {v + "_rpts=0", "//Destination repeats"},
            {v + "_chne=0", "//No chain transfer"},
            {v + "_sar=0x" + values[0], "//Source Address"},
            {v + "_dar=0x" + values[1], "//Destination Address"},
            {v + "_cra=0x" + values[2], "//Transfer Count"},
            {v + "_crb=0x" + values[3], "//Block Size"},
            {v + "_ccv=0x" + values[4], "//Chain Vector"}};
}

// The value boxes' first presets, in the same order as the values in VectorRows.
const std::vector<std::string> kPresets = {"FF00", "FE00", "01", "01", "00"};

Rows Join(std::vector<Rows> parts)
{
    Rows rows;
    for (const Rows& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// The line of a page whose states are all fresh but vector 0's values, with the four
// radios given.
std::string FreshLine(const std::string& radios, const std::string& vector0Values)
{
    // Settings come in this order: the radio states, every vector's column states, vector 0's
    // given values, the other vectors' values as "00", the register columns, and a closing " \n".
    std::string line = "DTC:" + radios;
    for (int i = 0; i < CDtcPage::kVectors * CDtcPage::kVectorColumns; ++i)
        line += "0 ";
    line += vector0Values;
    // The loop starts at kValueBoxes because vector 0's values are already written.
    for (int i = CDtcPage::kValueBoxes; i < CDtcPage::kVectors * CDtcPage::kValueBoxes; ++i)
        line += "00 ";
    for (int i = 0; i < CDtcPage::kRegisters * CDtcPage::kRegisterColumns; ++i)
        line += "0 ";
    return line + " \n";
}

TEST_F(DtcPageTest, TheUnusedPageDisablesEverythingAndListsNothing)
{
    // The vector list holds one item per vector, and the register list starts on DTCEN0.
    EXPECT_EQ(Read(1080).items.size(), 24u);
    EXPECT_EQ(Read(1080).text, "dtcv0");
    EXPECT_EQ(Read(1086).text, "DTCEN0");
    EXPECT_EQ(Read(1048).text, "Enable");
    EXPECT_EQ(Read(1040).text, "B4");
    // DTCEN0 shows five bit boxes (1040 to 1044). 1045 stays hidden.
    EXPECT_TRUE(Read(1044).visible);
    EXPECT_FALSE(Read(1045).visible);
    EXPECT_EQ(Read(1223).items, (std::vector<std::string>{"01", "10", "FF"}));
    EXPECT_EQ(Read(1223).toolTip, "Number of transfers");
    EXPECT_EQ(Read(1047).toolTip, "Enables a transfer vector");
    for (const int id : {1062, 1064, 1105, 1107, 1080, 1086, 1048, 1049, 1221, 1225, 1040})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(m_page.m_useFunctionTexts, 0);
    // The shown vector's values are its boxes' first presets, every other one "00".
    const std::string line = FreshLine("1 0 1 0 ", "FF00 FE00 01 01 00 ");
    EXPECT_EQ(SettingsLine(m_page), line);
    // A fixed field count: 355 spaces end fields, plus the extra space before the newline.
    EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 355 + 1);
}

TEST_F(DtcPageTest, EachVectorKeepsItsOwnStateAndListsItsRowsWhileEnabled)
{
    struct Step {
        std::string what;
        UserAction action;
        Rows listed;
    };
    const Rows v0 = VectorRows("dtcv0", 0, kPresets);
    const Rows v0Repeat = VectorRows("dtcv0", 1, kPresets);
    // After "1a" is typed into vector 3's source box, its values differ from the presets only in
    // the first.
    const Rows v3 = VectorRows("dtcv3", 0, {"1a", "FE00", "01", "01", "00"});
    const std::vector<Step> steps = {
        {"used: the vector list and group 8, no vector yet", Click(1009), {kVectorRead}},
        {"vector 0 enabled: its groups and presets", Click(1048), Join({{kVectorRead}, v0})},
        {"its transfer mode", Click(1064), Join({{kVectorRead}, v0Repeat})},
        {"vector 3 shown: not enabled, so disabled", Pick(1080, "dtcv3"),
         Join({{kVectorRead}, v0Repeat})},
        {"vector 3 enabled", Click(1048),
         Join({{kVectorRead}, v0Repeat, VectorRows("dtcv3", 0, kPresets)})},
        {"a typed source address", Type(1221, "1a"), Join({{kVectorRead}, v0Repeat, v3})},
        {"vector 0 shown again with its own options", Pick(1080, "dtcv0"),
         Join({{kVectorRead}, v0Repeat, v3})},
        {"vector 0 off: its rows leave the list", Click(1048), Join({{kVectorRead}, v3})},
    };
    RunSteps<Step>(m_page, steps,
                   [&](const Step& step) { EXPECT_EQ(m_owner.Rows(), step.listed); });
    // Its groups show their first options, disabled; the vector keeps its own.
    EXPECT_EQ(Read(1062).check, BST_CHECKED);
    EXPECT_FALSE(Read(1064).enabled);
    EXPECT_EQ(m_page.m_vectorSettings[0][1], 1);
    EXPECT_EQ(m_page.m_vectorValues[3][0], "1a");

    // Option 1 forgets every vector and register.
    ASSERT_TRUE(TestDriver::Click(m_page, 1008));
    EXPECT_EQ(m_owner.Rows(), Rows{});
    EXPECT_EQ(m_page.m_vectorSettings[3][0], 0);
    EXPECT_EQ(m_page.m_vectorValues[3][0], "00");
    ASSERT_TRUE(TestDriver::Click(m_page, 1009));
    EXPECT_EQ(m_owner.Rows(), Rows{kVectorRead});
}

TEST_F(DtcPageTest, TheValueBoxesTakeHexadecimalDigitsWithinTheirRowsLimits)
{
    for (const UserAction& action : {Click(1009), Click(1048)})
        ASSERT_TRUE(Perform(m_page, action));
    const struct {
        int box;
        const char* text;
        Texts row;
    } cases[] = {
        {1221, " 1a ", {"dtcv0_sar=0x1a", "//Source Address"}},
        {1221, "0x10", {"dtcv0_sar=NULL", "//Source Address from 0 to FFFF"}},
        {1221, "", {"dtcv0_sar=NULL", "//Source Address from 0 to FFFF"}},
        {1221, "FFFF", {"dtcv0_sar=0xFFFF", "//Source Address"}},
        {1221, "10000", {"dtcv0_sar=INVALID_MAX", "//Source Address from 0 to FFFF"}},
        {1225, "17", {"dtcv0_ccv=0x17", "//Chain Vector"}},
        {1225, "18", {"dtcv0_ccv=INVALID_MAX", "//Chain Vector from 0 to 17"}},
        {1225, "100000000", {"dtcv0_ccv=INVALID_MAX", "//Chain Vector from 0 to 17"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Typing goes to the shown vector, vector 0.
        ASSERT_TRUE(TestDriver::TypeText(m_page, c.box, c.text));
        const Rows rows = m_owner.Rows();
        // The row may sit anywhere in the list, so the check looks for it by search, not by
        // position.
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.row), rows.end());
        // The box ids map to value columns: 1221 is column 0 and 1225 is column 4. The stored text
        // is exactly as typed, spaces included, while the row is written trimmed.
        EXPECT_EQ(m_page.m_vectorValues[0][c.box - 1221], c.text);
    }
}

// The boxes answer their pick and their edit; their list closing up computes nothing.
TEST_F(DtcPageTest, AValueBoxsCloseUpComputesNothing)
{
    for (const UserAction& action : {Click(1009), Click(1048)})
        ASSERT_TRUE(Perform(m_page, action));
    // Known values are set beforehand, so any recomputation on close-up would be visible.
    m_page.m_vectorValues[0][0] = "kept";
    m_owner.m_currentTexts = {"before"};
    // A CBN_CLOSEUP notification sent from the source box; ProcessEvents delivers it before the
    // checks.
    NotifyParent(m_page.GetDlgItem(1221)->GetSafeHwnd(), WM_COMMAND, CBN_CLOSEUP);
    TestDriver::ProcessEvents();
    EXPECT_EQ(m_page.m_vectorValues[0][0], "kept");
    EXPECT_EQ(m_owner.m_currentTexts, std::vector<std::string>{"before"});
}

TEST_F(DtcPageTest, AnEnableRegisterShowsItsBitsAndWritesTheClickedOne)
{
    for (const UserAction& action : {Click(1009), Pick(1086, "DTCEN5")})
        ASSERT_TRUE(Perform(m_page, action));
    // DTCEN5 shows a single bit box, labelled B0, which stays disabled until the register's enable
    // box 1049 is clicked.
    EXPECT_TRUE(Read(1040).visible);
    EXPECT_EQ(Read(1040).text, "B0");
    EXPECT_FALSE(Read(1041).visible);
    EXPECT_FALSE(Read(1040).enabled);
    ASSERT_TRUE(TestDriver::Click(m_page, 1049));
    EXPECT_TRUE(Read(1040).enabled);
    // Enabling a register lists a row for each of its bits, cleared until clicked.
    EXPECT_EQ(m_owner.Rows(), (Rows{kVectorRead, {"DTCEN5.BIT.B0=0", "//DTCEN5 bit 0 cleared"}}));
    ASSERT_TRUE(TestDriver::Click(m_page, 1040));
    EXPECT_EQ(m_owner.Rows(), (Rows{kVectorRead, {"DTCEN5.BIT.B0=1", "//DTCEN5 bit 0 set"}}));
    EXPECT_EQ(m_page.m_enableRegisters[5][1], 1);

    // The first register: five bits, each with its own row, in bit order.
    ASSERT_TRUE(TestDriver::PickItem(m_page, 1086, "DTCEN0"));
    EXPECT_TRUE(Read(1044).visible);
    EXPECT_FALSE(Read(1045).visible);
    ASSERT_TRUE(TestDriver::Click(m_page, 1049));
    // For DTCEN0 the boxes run from B4 at 1040 down to B0 at 1044, so 1042 sets bit 2. Rows follow
    // register order, then bit order from B4 down.
    ASSERT_TRUE(TestDriver::Click(m_page, 1042));
    EXPECT_EQ(m_owner.Rows(), (Rows{kVectorRead,
                                    {"DTCEN0.BIT.B4=0", "//DTCEN0 bit 4 cleared"},
                                    {"DTCEN0.BIT.B3=0", "//DTCEN0 bit 3 cleared"},
                                    {"DTCEN0.BIT.B2=1", "//DTCEN0 bit 2 set"},
                                    {"DTCEN0.BIT.B1=0", "//DTCEN0 bit 1 cleared"},
                                    {"DTCEN0.BIT.B0=0", "//DTCEN0 bit 0 cleared"},
                                    {"DTCEN5.BIT.B0=1", "//DTCEN5 bit 0 set"}}));
}

TEST_F(DtcPageTest, TheSettingsLineRestoresVectorsAndRegistersAndSavesItAgain)
{
    for (const UserAction& action :
         {Click(1009), Click(1107), Click(1048), Click(1070), Type(1222, "fe20"),
          Pick(1080, "dtcv7"), Click(1048), Pick(1223, "FF"), Pick(1086, "DTCEN6"), Click(1049),
          Click(1041)})
        ASSERT_TRUE(Perform(m_page, action));
    const std::string line = SettingsLine(m_page);
    const Rows rows = m_owner.Rows();
    // Expected rows: one group 8 row, eleven each for vectors 0 and 7, and three for DTCEN6.
    ASSERT_EQ(rows.size(), 1u + 11u + 11u + 3u);

    CDtcPage restored;
    // The leading DMA0 line is skipped; only the line tagged "DTC:" is read.
    Build(restored, "DMA0:1 0\n" + line);
    EXPECT_EQ(SettingsLine(restored), line);
    EXPECT_EQ(m_owner.Rows(), rows);
    // Each list shows its last enabled entry.
    EXPECT_EQ(TestDriver::ReadControl(restored, 1080).text, "dtcv7");
    EXPECT_EQ(TestDriver::ReadControl(restored, 1086).text, "DTCEN6");

    // A text without the tag leaves a page as the builder made it.
    CDtcPage untouched;
    // With no DTC line, the page keeps the builder's defaults, including the presets of vector 0.
    Build(untouched, "DMA0:0 1\n");
    EXPECT_EQ(SettingsLine(untouched), FreshLine("1 0 1 0 ", "FF00 FE00 01 01 00 "));
}

TEST_F(DtcPageTest, AnEmptySavedValueKeepsItsPlaceAndComesBackEmpty)
{
    // Used, vector 0 enabled on its first options, its destination address empty.
    std::string line = "DTC:0 1 1 0 1 ";
    for (int i = 1; i < CDtcPage::kVectors * CDtcPage::kVectorColumns; ++i)
        line += "0 ";
    // Two spaces leave vector 0's destination value empty.
    line += "FF00  01 01 00 ";
    for (int i = CDtcPage::kValueBoxes; i < CDtcPage::kVectors * CDtcPage::kValueBoxes; ++i)
        line += "00 ";
    for (int i = 0; i < CDtcPage::kRegisters * CDtcPage::kRegisterColumns; ++i)
        line += "0 ";
    line += " \n";
    CDtcPage restored;
    Build(restored, line);
    EXPECT_EQ(restored.m_vectorValues[0][1], "");
    EXPECT_EQ(TestDriver::ReadControl(restored, 1222).text, "");
    Rows v0 = VectorRows("dtcv0", 0, {"FF00", "", "01", "01", "00"});
    // Index 7 is the dar row. An empty value is written with the NULL marker and the range
    // comment.
    v0[7] = {"dtcv0_dar=NULL", "//Destination Address from 0 to FFFF"};
    EXPECT_EQ(m_owner.Rows(), Join({{kVectorRead}, v0}));
    EXPECT_EQ(SettingsLine(restored), line);
}

TEST_F(DtcPageTest, UnusedThenUsedForgetsEveryVectorButShowsTheFirstPresets)
{
    for (const UserAction& action :
         {Click(1009), Click(1048), Click(1064), Pick(1080, "dtcv3"), Click(1048), Type(1221, "1a"),
          Pick(1086, "DTCEN1"), Click(1049), Click(1040), Click(1008), Click(1009)})
        ASSERT_TRUE(Perform(m_page, action));
    // Unused then used resets every vector and register state. Only the first radio pair is
    // changed, to "0 1".
    EXPECT_EQ(SettingsLine(m_page), FreshLine("0 1 1 0 ", "FF00 FE00 01 01 00 "));
    EXPECT_EQ(Read(1080).text, "dtcv0");
    EXPECT_EQ(Read(1086).text, "DTCEN0");
    for (const int id : {1062, 1064, 1221, 1225, 1040})
        EXPECT_FALSE(Read(id).enabled) << id;
    EXPECT_EQ(m_owner.Rows(), Rows{kVectorRead});
}

TEST_F(DtcPageTest, AMarkerReportsTheNullTablesRowWhoseNameItContains)
{
    // A count box emptied on an enabled vector.
    for (const UserAction& action : {Click(1009), Click(1048), Type(1223, "")})
        ASSERT_TRUE(Perform(m_page, action));
    bool valid = true;
    EXPECT_EQ(ErrorRows(valid),
              (std::vector<ErrorReportRow>{{"E73", "Transfer Count missing or out of range",
                                            "Type up to two hexadecimal digits"}}));
    EXPECT_FALSE(valid);
    // Three digits exceed the two the count box takes and give the same E73 row as an empty box.
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1223, "100"));
    EXPECT_EQ(ErrorRows(valid),
              (std::vector<ErrorReportRow>{{"E73", "Transfer Count missing or out of range",
                                            "Type up to two hexadecimal digits"}}));
    ASSERT_TRUE(TestDriver::TypeText(m_page, 1223, "10"));
    EXPECT_EQ(ErrorRows(valid), std::vector<ErrorReportRow>{});
    EXPECT_TRUE(valid);
}

TEST_F(DtcPageTest, ThePageDrawsItsControls)
{
    // Used, with vector 0 and a register enabled, so the picture includes enabled controls.
    for (const UserAction& action : {Click(1009), Click(1048), Click(1049)})
        ASSERT_TRUE(Perform(m_page, action));
    EXPECT_GE(SavePageScreenshot(m_page, "DtcPage", "analog"), 4);
}

TEST(DtcBuilderTest, TheVectorLineExpandsEachVectorIntoElevenPairs)
{
    // Each definition line is "<kind>_<n>=<caption>;<items>". The list line below supplies the 24
    // vector names.
    Lines lines = {"Dialog=DTC", "Radiobox_2=Mode;A;B;MRA", "ComboEditbox_1=Src;Hex;SAR"};
    std::string vectors = "Combobox_1=Vec";
    for (int v = 0; v < 24; ++v)
        vectors += ";V" + std::to_string(v);
    lines.push_back(vectors);
    CDtcPage page;
    page.m_paramLines[0] = "left=1";
    // ClearOutputStrings empties m_paramLines, as the check after parsing shows.
    page.ClearOutputStrings();
    ParseDefinition(kDtcBuilder, lines, "DTC", page);
    EXPECT_EQ(page.m_paramLines[0], "");
    // Pairs are stored in blocks of eleven per vector. Slot 0 is the mode group, and each side is
    // prefixed with the vector name.
    EXPECT_EQ(page.m_defaultParams[0], "V0Mode=V0MRA");
    // Groups and boxes read after the list line, or not at all, give their captions as
    // they stand and empty register texts.
    EXPECT_EQ(page.m_defaultParams[1], "V0=V0");
    EXPECT_EQ(page.m_defaultParams[6], "V0Src=V0SAR");
    EXPECT_EQ(page.m_defaultParams[11], "V1Mode=V1MRA");
    // The last vector's last slot is 23 * 11 + 10 = 263. Index 264 is the first one left empty.
    EXPECT_EQ(page.m_defaultParams[263], "V23=V23");
    EXPECT_EQ(page.m_defaultParams[264], "");

    // With the seven register lines and group 8: 298 pairs.
    for (int n = 1; n <= 7; ++n)
        lines.push_back("Checkbox_" + std::to_string(n) + "=R" + std::to_string(n));
    lines.push_back("Radiobox_8=Read;a;b;RRS=0;RRS=1");
    lines.push_back("Error_Max=a,ComboEdit_1,E1;b,ComboEdit_2,E2;c,ComboEdit_3,E3");
    lines.push_back("Error_Max=d,ComboEdit_1,E4;e,ComboEdit_2,E5;f,ComboEdit_3,E6");
    // ClearPageData before each build keeps the pair count at 298 and restarts the error table, so
    // a second build duplicates nothing.
    for (int build = 0; build < 2; ++build) {
        page.ClearPageData();
        page.ClearOutputStrings();
        ParseDefinition(kDtcBuilder, lines, "DTC", page);
        const auto used = std::count_if(page.m_defaultParams.begin(), page.m_defaultParams.end(),
                                        [](const std::string& pair) { return !pair.empty(); });
        EXPECT_EQ(used, 298);
        // Error lines append their rows; every part starts from an empty table.
        EXPECT_EQ(page.m_errMax.Get(0, 0), "a");
        EXPECT_EQ(page.m_errMax.Get(5, 0), "f");
        EXPECT_EQ(page.m_errMax.Get(6, 0), "");
    }
    // A second list line adds another 264 pairs, those past the 325th dropped.
    lines.push_back(vectors);
    page.ClearOutputStrings();
    ParseDefinition(kDtcBuilder, lines, "DTC", page);
    // The second list line's pairs continue after the first 298. V2's block starts at 298 + 2 * 11
    // = 320, and nothing is stored past index 324.
    EXPECT_EQ(page.m_defaultParams[320], "V2Mode=V2MRA");
    EXPECT_EQ(page.m_defaultParams[324], "V2=V2");
}

// Pairs keep the whole vector name and register text, however long.
TEST(DtcBuilderTest, LongVectorNamesKeepTheirWholePairs)
{
    const Lines lines = {"Dialog=DTC", "ComboEditbox_1=Source;Hex;_source_address=0",
                         "Combobox_1=Vectors;transfer_vector_00"};
    CDtcPage page;
    page.ClearOutputStrings();
    const BuildRun run = ParseDefinition(kDtcBuilder, lines, "DTC", page);
    // Both sides of the pair keep the full vector name with the caption or the register text
    // appended, however long.
    EXPECT_EQ(page.m_defaultParams[6],
              "transfer_vector_00Source=transfer_vector_00_source_address");
    // The missing names are empty items, and their pairs carry no name.
    EXPECT_EQ(page.m_defaultParams[11], "=");
    EXPECT_EQ(page.m_defaultParams[263], "=");
    Lines items(CDtcPage::kVectors);
    items[0] = "transfer_vector_00";
    // The list's items are padded with empty names to kVectors entries.
    EXPECT_EQ(run.lists.at(1).texts, items);
}

} // namespace
