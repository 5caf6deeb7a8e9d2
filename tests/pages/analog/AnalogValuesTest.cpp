/*
 * Table-driven tests of the analog pages' value helpers: conversion-time and serial-clock
 * comments, DAC and DMA count statements read from a parameter row, DTC register layouts,
 * mask-driven list refills and filters, the fOCO item's parking plan, and the reading of enable
 * masks into per-control steps. Each test walks an array of cases through one helper and streams
 * the case's inputs or description, so a failure names its row. Parameter rows come from
 * RowFixture as column-to-text pairs. The mask test turns ReadMask's steps into signed control ids
 * through the local Steps helper.
 */
#include "pages/analog/AnalogValues.h"
#include "pages/frame/ClockValue.h"

#include "support/ValueFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The helper appends either a conversion time or a warning to the given comment. For CKS=0 the
// test's note gives 62 cycles: at 5 MHz that is 62 / 5 = 12.4us and at 4 MHz 15.5us, while at 10
// MHz it is 6.2us, below the 7.8us minimum the warning names, so no figure is shown.
TEST(AnalogValuesTest, ConversionTimeComments)
{
    // Each case holds the register text, the main clock in Hz and the whole expected comment,
    // including the "//clk" text passed in.
    const struct {
        const char* registerText;
        double mainClockHz;
        const char* comment;
    } cases[] = {
        {"AD.AMR.BIT.CKS=0", 10e6,
         "//clk, Warning: Conversion times faster than minimum conversion times (7.8us) "},
        {"AD.AMR.BIT.CKS=0", 5e6, "//clk, Conversion Times = 12.4us"},
        {"AD.AMR.BIT.CKS=0", 4e6, "//clk, Conversion Times = 15.5us"},
        {"AD.AMR.BIT.CKS=1", 2e6, "//clk, Conversion Times = 15.5us"},
        {"AD.AMR.BIT.CKS=1", 2.5e6, "//clk, Conversion Times = 12.4us"},
        {"AD.AMR.BIT.CKS=1", 2.6e6,
         "//clk, Warning: Conversion times faster than minimum conversion times (7.8us) "},
        // 62 cycles at 8 MHz take 7.75us: no figure is shown beside the warning.
        {"AD.AMR.BIT.CKS=0", 8e6,
         "//clk, Warning: Conversion times faster than minimum conversion times (7.8us) "},
        // No main clock, or a register text without a cycle count: the comment alone.
        {"AD.AMR.BIT.CKS=0", 0.0, "//clk"},
        {"AD.AMR.BIT.CKS=1", -1.0, "//clk"},
        {"ad.amr.bit.cks=0", 10e6, "//clk"},
        {"AD.AMR.BIT.CKS=2", 10e6, "//clk"},
        {"", 10e6, "//clk"},
    };
    // The failure message carries the register text and the clock, which tells apart rows sharing
    // one expected comment.
    for (const auto& c : cases)
        EXPECT_EQ(ConversionTimeComment(c.registerText, "//clk", c.mainClockHz), c.comment)
            << c.registerText << " at " << c.mainClockHz;
}

// The cycle is the divisor over the clock, shown in microseconds to one decimal: 32 / 20 MHz =
// 1.6us, and the "(subclk)" item uses the sub clock instead, 4 / 32768 Hz = 122.07us, shown as
// 122.1us.
TEST(AnalogValuesTest, SerialClockCycleComments)
{
    // Both clocks are given per case; a zero clock stands for the clock being absent.
    const struct {
        const char* item;
        double mainClockHz;
        double subClockHz;
        const char* comment;
    } cases[] = {
        {"Divide by 32", 20e6, 0, "//sc, Serial Clock Cycle = 1.6us"},
        {"Divide by 1024", 20e6, 0, "//sc, Serial Clock Cycle = 51.2us"},
        {"Divide by 4(subclk)", 20e6, 32768, "//sc, Serial Clock Cycle = 122.1us"},
        {"Divide by 4", 20e6, 32768, "//sc, Serial Clock Cycle = 0.2us"},
        {"Divide by 256", 4e6, 0, "//sc, Serial Clock Cycle = 64.0us"},
        {"Divide by 8", 16e6, 0, "//sc, Serial Clock Cycle = 0.5us"},
        // 16 / 64 MHz is 0.25us exactly: halves go up.
        {"Divide by 16", 64e6, 0, "//sc, Serial Clock Cycle = 0.3us"},
        {"Divide by 64", 5e6, 0, "//sc, Serial Clock Cycle = 12.8us"},
        // Any other text divides by 1; the texts are compared exactly.
        {"divide by 32", 4e6, 0, "//sc, Serial Clock Cycle = 0.3us"},
        {"", 2e6, 0, "//sc, Serial Clock Cycle = 0.5us"},
        // Without the clock the item uses, the comment alone.
        {"Divide by 32", 0, 32768, "//sc"},
        {"Divide by 4(subclk)", 20e6, 0, "//sc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SerialClockCycleComment(c.item, "//sc", c.mainClockHz, c.subClockHz), c.comment)
            << c.item << " at " << c.mainClockHz << "/" << c.subClockHz;
}

// The statement joins the row's register name with the value or a marker: a number inside the
// limits gives the value and the valid comment, one outside gives INVALID_MIN or INVALID_MAX, and
// any other text gives NULL, each with the invalid comment. Limits may carry a prefix, as "D'4"
// makes 3 fall below the minimum. An empty text is NULL with a minimum of 0 but INVALID_MIN with a
// minimum of 1.
TEST(AnalogValuesTest, DacStatements)
{
    const struct {
        const char* text;
        const char* minimum;
        const char* maximum;
        // std::nullopt means no statement at all, which only the text of 20 characters gets.
        std::optional<RegisterStatement> statement;
    } cases[] = {
        {"255", "0", "255", RegisterStatement{"DA0=255", "//ok"}},
        {"0", "0", "255", RegisterStatement{"DA0=0", "//ok"}},
        {"256", "0", "255", RegisterStatement{"DA0=INVALID_MAX", "//bad"}},
        {" 7 ", "0", "255", RegisterStatement{"DA0=7", "//ok"}},
        {"007", "0", "255", RegisterStatement{"DA0=7", "//ok"}},
        {"12a", "0", "255", RegisterStatement{"DA0=NULL", "//bad"}},
        {"H'10", "0", "255", RegisterStatement{"DA0=NULL", "//bad"}},
        {"-5", "0", "255", RegisterStatement{"DA0=INVALID_MIN", "//bad"}},
        {"", "0", "255", RegisterStatement{"DA0=NULL", "//bad"}},
        {"", "1", "255", RegisterStatement{"DA0=INVALID_MIN", "//bad"}},
        {"3", "D'4", "H'FF", RegisterStatement{"DA0=INVALID_MIN", "//bad"}},
        // Digits only are one 64-bit number: nothing wraps into the range.
        {"4294967295", "0", "255", RegisterStatement{"DA0=INVALID_MAX", "//bad"}},
        {"4294967296", "0", "255", RegisterStatement{"DA0=INVALID_MAX", "//bad"}},
        {"9999999999999999999", "0", "255", RegisterStatement{"DA0=INVALID_MAX", "//bad"}},
        {"4294967295", "0", "4294967295", RegisterStatement{"DA0=4294967295", "//ok"}},
        // Other texts take their marker by their leading number.
        {"300a", "0", "255", RegisterStatement{"DA0=INVALID_MAX", "//bad"}},
        {"+5", "0", "255", RegisterStatement{"DA0=NULL", "//bad"}},
        {"1 2", "0", "255", RegisterStatement{"DA0=NULL", "//bad"}},
        // A text of 20 characters or more is no value at all.
        {"0000000000000000001", "0", "255", RegisterStatement{"DA0=1", "//ok"}},
        {"00000000000000000001", "0", "255", std::nullopt},
    };
    // The row is rebuilt for each case because the limits in columns 5 and 6 change from case to
    // case.
    for (const auto& c : cases) {
        // Column 2 holds the register name, 3 the comment for a valid value, 7 the comment for an
        // invalid one, and 5 and 6 the minimum and maximum.
        const RowFixture row({{0, "Output 0"},
                              {2, "DA0"},
                              {3, "//ok"},
                              {5, c.minimum},
                              {6, c.maximum},
                              {7, "//bad"}});
        // The message quotes the text so that leading or trailing blanks show up in a failure.
        EXPECT_EQ(ComputeDacStatement(c.text, row.Row()), c.statement)
            << '"' << c.text << "\" in " << c.minimum << ".." << c.maximum;
    }
}

// The count box's row: its count register's limits stand 7 and 8 cells after its name,
// wherever that is; the companion is found by its name.
TEST(AnalogValuesTest, DmaCounts)
{
    // The register gets the count minus one: 256 writes TCR1=255 with the comment of column 5, and
    // the companion takes its text from column 3 with the comment of column 6. An invalid count
    // instead takes the comment of column 10 and the companion's column-2 text with the comment of
    // column 4, as 65537 gives 65536, above the maximum 65535, and 0 gives -1, below the minimum
    // 0.
    const RowFixture standard({{0, "Count"},
                               {1, "TCR1"},
                               {2, "dmae_dm1con=0x00"},
                               {3, "dmae_dm1con=0x01"},
                               {4, "//c4"},
                               {5, "//c5"},
                               {6, "//c6"},
                               {8, "0"},
                               {9, "65535"},
                               {10, "//c10"}});
    // The name stands further on: its limits move with it.
    const RowFixture moved({{0, "Count"},
                            {2, "dmae_dm0con=0"},
                            {3, "dmae_dm0con=1"},
                            {5, "//c5"},
                            {6, "//c6"},
                            {11, "tcr0"},
                            {18, "5"},
                            {19, "9"}});
    // Without a register name in the row nothing is written, whatever the count.
    const RowFixture noCount({{0, "Count"}, {2, "dmae_dm0con=0x00"}, {8, "0"}, {9, "65535"}});
    // Column 2 is empty, so no companion statement follows; 3 gives tcr0=2, inside 1..255.
    const RowFixture noCompanion({{0, "Count"}, {1, "tcr0"}, {5, "//c5"}, {8, "1"}, {9, "255"}});
    // The row is held by reference to the fixtures above, which outlive the cases.
    const struct {
        const char* what;
        const RowFixture& row;
        const char* text;
        RegisterStatements statements;
    } cases[] = {
        {"valid", standard, "256", {{"TCR1=255", "//c5"}, {"dmae_dm1con=0x01", "//c6"}}},
        {"the count the register's maximum holds",
         standard,
         "65536",
         {{"TCR1=65535", "//c5"}, {"dmae_dm1con=0x01", "//c6"}}},
        {"one more",
         standard,
         "65537",
         {{"TCR1=INVALID_MAX", "//c10"}, {"dmae_dm1con=0x00", "//c4"}}},
        {"zero", standard, "0", {{"TCR1=INVALID_MIN", "//c10"}, {"dmae_dm1con=0x00", "//c4"}}},
        {"a sign", standard, "+1", {{"TCR1=NULL", "//c10"}, {"dmae_dm1con=0x00", "//c4"}}},
        {"ignored", standard, "00000000000000000001", {}},
        {"the name in column 11, within its limits",
         moved,
         "7",
         {{"tcr0=6", "//c5"}, {"dmae_dm0con=1", "//c6"}}},
        {"the name in column 11, above its maximum",
         moved,
         "11",
         {{"tcr0=INVALID_MAX", ""}, {"dmae_dm0con=0", ""}}},
        {"a row without count register", noCount, "5", {}},
        // Without a companion the count stands alone.
        {"a row without companion", noCompanion, "3", {{"tcr0=2", "//c5"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputeDmaCount(c.text, c.row.Row()), c.statements) << c.what;
}

// Where each enable register of the DTC keeps its bit texts, comments and show mask.
TEST(AnalogValuesTest, DtcRegisterLayouts)
{
    // The four layout values are compared as one; positions 1 and 3 share a layout.
    const struct {
        int position;
        DtcRegisterLayout layout;
    } cases[] = {
        {0, {5, 6, 10, 26}},
        {1, {8, 9, 16, 41}},
        {2, {6, 7, 12, 31}},
        {3, {8, 9, 16, 41}},
        {4, {2, 3, 4, 11}},
        {5, {1, 2, 2, 6}},
        {6, {3, 4, 6, 16}},
        // Any other position, and none, take three bits from column 4 and no show mask.
        {7, {3, 4, 6, -1}},
        {-1, {3, 4, 6, -1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DtcRegisterLayoutOf(c.position), c.layout) << c.position;
}

// MaskRefill returns the new list, or std::nullopt when the list is to stay as it is. A '1' at a
// position admits the item there, and a mask equal to the remembered one or an empty mask leaves
// the list alone.
TEST(AnalogValuesTest, MaskRefills)
{
    const Texts items = {"i1", "i2", "i3", "i4"};
    Texts many;
    // The 22 items m1 to m22 let a mask reach past position 20.
    for (int i = 1; i <= 22; ++i)
        many.push_back(std::string("m").append(std::to_string(i)));
    const struct {
        const char* what;
        Texts items;
        const char* mask;
        const char* remembered;
        std::optional<Texts> refill;
    } cases[] = {
        {"the second and fourth items", items, "0101", "", Texts{"i2", "i4"}},
        {"the mask the list shows already", items, "0101", "0101", std::nullopt},
        {"another mask refills", items, "1000", "0101", Texts{"i1"}},
        {"an empty mask leaves the list", items, "", "0101", std::nullopt},
        {"items past the mask are left out", items, "11", "", Texts{"i1", "i2"}},
        {"empty items are skipped", {"a", "", "c"}, "111", "", Texts{"a", "c"}},
        {"a mask admitting none empties the list", items, "0000", "1111", Texts{}},
        {"other characters admit nothing", items, "x1H1", "", Texts{"i2", "i4"}},
        {"positions past 20 have no item", many, "0000000000000000000111", "", Texts{"m20"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskRefill(c.items, c.mask, c.remembered), c.refill) << c.what;
}

// FilterKeptItems returns the admitted items and the selection to show in the filtered list, or
// std::nullopt when the mask is shorter than 8 characters.
TEST(AnalogValuesTest, KeptItemFilters)
{
    const Texts items = {"a", "b", "c", "d", "e", "f", "g", "h"};
    const struct {
        const char* what;
        const char* mask;
        int selected;
        std::optional<FilteredItems> filtered;
    } cases[] = {
        {"items 1 and 3 of a ten-character mask, position 1 kept", "1010000000", 1,
         FilteredItems{{"a", "c"}, 1}},
        {"a position past the filtered list falls back", "1010000000", 5,
         FilteredItems{{"a", "c"}, 0}},
        {"no selection selects the first", "11111111", -1,
         FilteredItems{{"a", "b", "c", "d", "e", "f", "g", "h"}, 0}},
        {"a mask shorter than 8 characters leaves the list", "1111111", 3, std::nullopt},
        {"kept places past the items are empty", "000000011", 1, FilteredItems{{"h", ""}, 1}},
        {"a mask past 20 characters admits nothing more", "0000000000000000000111", 0,
         FilteredItems{{""}, 0}},
        {"none admitted", "00000000", 2, FilteredItems{{}, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterKeptItems(items, c.mask, c.selected), c.filtered) << c.what;
}

TEST(AnalogValuesTest, TheFocoItemIsParkedAndPutBack)
{
    // The full list holds the fOCO-F item at index 2; the list without it is the one seen after
    // taking it out.
    const Texts full = {"fMAIN", "fSUB", "fOCO-F (8MHz)", "fOCO-S"};
    const Texts without = {"fMAIN", "fSUB", "fOCO-S"};
    // The parked item records its text and its place 2, where it is put back.
    const ParkedItem parked{"fOCO-F (8MHz)", 2};
    const struct {
        const char* what;
        Texts items;
        int selection;
        ParkedItem parked;
        ParkingMove move;
    } cases[] = {
        {"any item but the first takes it out", full, 1, {}, {ParkingMove::TakeOut, 2}},
        {"letter case is ignored", {"FOCO-f", "x"}, 3, {}, {ParkingMove::TakeOut, 0}},
        {"the first item puts it back", without, 0, parked, {ParkingMove::PutBack, 2}},
        {"at the end of a list as long as its place",
         {"fMAIN", "fSUB"},
         0,
         parked,
         {ParkingMove::PutBack, 2}},
        {"not past the list's end", {"fMAIN"}, 0, parked, {}},
        {"not while the list holds one", full, 0, parked, {}},
        {"nothing parked, nothing put back", without, 0, {}, {}},
        {"taken out already", without, 2, parked, {}},
        {"no selection changes nothing", full, -1, parked, {}},
    };
    // The plan is a move and an index: a selection past the first takes the item out where it is
    // found, even at index 0 with selection 3, and selection 0 puts it back only if the list is at
    // least as long as its place and lacks it.
    for (const auto& c : cases)
        EXPECT_EQ(PlanFocoParking(c.items, c.selection, c.parked), c.move) << c.what;
}

// The ids of the steps, "-" before a reset.
std::vector<int> Steps(std::span<const MaskDependent> positions, const std::string& mask)
{
    // Steps flattens ReadMask's steps into control ids so each case can list them in order.
    std::vector<int> ids;
    for (const MaskStep& step : ReadMask(positions, mask)) {
        // A position's own id comes first, then its alike ids, so one mask character can rule
        // several controls.
        std::vector<int> windows = {step.position->id};
        windows.insert(windows.end(), step.position->alike.begin(), step.position->alike.end());
        // Ids of 0 are left out, so they never reach the expected lists.
        for (const int id : windows)
            if (id != 0)
                ids.push_back(step.reset ? -id : id);
    }
    return ids;
}

TEST(AnalogValuesTest, MaskCharactersRuleTheirPositions)
{
    const struct {
        const char* what;
        std::span<const MaskDependent> positions;
        const char* mask;
        std::vector<int> steps;
    } cases[] = {
        {"one character per control", kDacEnableMask, "01x10", {-1062, 1064, 1070, -1222}},
        {"an empty mask makes no step", kAdc4EnableMask, "", {}},
        {"unread positions are passed over",
         kAdc4EnableMask,
         "0000000000000",
         {-1062, -1064, -1068, -1070, -1076, -1077, -1081, -1083, -1095,
          -1096, -1098, -1101, -1105, -1107, 1041,  1198,  1323,  1324,
          1200,  1201,  1327,  1328,  1329,  1330,  1520,  1055}},
        {"the check-box blocks enable on anything but 0, the mask's end too",
         kAdc4EnableMask,
         "1",
         {1062, 1064, 1041, 1198, 1323, 1324, 1200, 1201, 1327, 1328, 1329, 1330, 1520, 1055}},
        {"and reset on 0",
         kAdc4EnableMask,
         "xxxxxxxxxxxxxxxxxxxx0x",
         {-1041, -1198, -1323, -1324, 1200, 1201, 1327, 1328, 1329, 1330, 1520, 1055}},
        {"group 4's second radio enables at the mask's end", kAdcRadiobox4Mask, "0", {-1076, 1077}},
        {"one list item mask character rules two radios",
         kAdc4List1ItemMask,
         "10",
         {1081, -1083, -1077}},
        {"past the last position nothing",
         kComparatorBEnableMask,
         "111100",
         {1062, 1064, 1068, 1070}},
    };
    // Resets show as negative ids: "01x10" on the DAC mask resets 1062, enables 1064 and 1070 and
    // resets 1222.
    for (const auto& c : cases)
        EXPECT_EQ(Steps(c.positions, c.mask), c.steps) << c.what;
    // Besides the steps, the zero behaviour of a position is reached through the step's position
    // pointer; front and back pick the first and last steps read.
    EXPECT_EQ(ReadMask(kAdc2Combobox3OptionMask, "0").front().position->zero,
              MaskZero::CheckSecond);
    EXPECT_EQ(ReadMask(kComparatorEnableMask, "00").back().position->zero, MaskZero::UncheckOnly);
}

} // namespace
