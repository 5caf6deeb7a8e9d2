/*
 * Tests the pure text functions of the settings file format. They cover writing the checksum line
 * and the CRLF file bytes, and building the selection, visited-flag and interrupt-level table
 * lines. They also split a file into its checksum line and settings text, check the checksum, and
 * read back the saved selection, the flags and the table. Every case passes strings in directly,
 * so edges such as empty input, missing fields, signs, overflowing numbers and near-miss keys are
 * checked without running the program.
 */
#include "ui/main/SettingsFile.h"

#include "app/Helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SettingsFileTest, TheFileHoldsTheChecksumLineAndTheTextWithCrLf)
{
    const std::string text = "Series/Group/PartNo:0 1 2 \nPort0:1 0   \n";
    // The checksum line comes first, and every '\n' of the text becomes CRLF in the bytes.
    EXPECT_EQ(MakeSettingsFileBytes(text),
              MakeChecksumLine(text) + "\r\nSeries/Group/PartNo:0 1 2 \r\nPort0:1 0   \r\n");
    // Empty text gives a checksum of 0 and only the checksum line. The "\xff\n" case that follows
    // fits a plain byte sum over the text with bare line feeds: -1 + 10 = 9.
    EXPECT_EQ(MakeSettingsFileBytes(""), "Checksum:0\r\n");
    // Bytes above 127 count as negative.
    EXPECT_EQ(MakeSettingsFileBytes("\xff\n"), "Checksum:9\r\n\xff\r\n");
}

TEST(SettingsFileTest, TheLinesAroundThePagesLines)
{
    // Every number is followed by a blank, and a negative value is written with its sign.
    EXPECT_EQ(SelectionLine({0, 2, -1}), "Series/Group/PartNo:0 2 -1 \n");
    EXPECT_EQ(SelectedPeripheralsLine("0110"), "Selected_Peripherals:0110 \n");

    // Two rows of 30 entries make 60 numbers, each followed by a blank. One more blank and '\n'
    // then close the line.
    std::vector<ExtraSettingsRow> rows(2);
    rows[0][1] = 3;
    rows[1][29] = -1;
    std::string expected = "ExtraSettings:0 3 ";
    // Numbers 2 to 58 are zeros, and the 60th number, rows[1][29], is -1.
    for (int i = 2; i < 59; ++i)
        expected += "0 ";
    expected += "-1  \n";
    EXPECT_EQ(ExtraSettingsLine(rows), expected);
}

TEST(SettingsFileTest, SplittingAFileText)
{
    // The checksum line is the first line without its '\n'. The rest is the settings text, which
    // gets a final '\n' when it lacks one, and blank lines inside it are kept.
    const struct {
        const char* file;
        const char* checksumLine;
        const char* settings;
    } cases[] = {
        {"", "", ""},
        {"Checksum:0", "Checksum:0", ""},
        {"Checksum:0\n", "Checksum:0", ""},
        {"Checksum:5\nA:1 \nB:2 \n", "Checksum:5", "A:1 \nB:2 \n"},
        {"Checksum:5\nA:1 \nB:2", "Checksum:5", "A:1 \nB:2\n"},
        {"Checksum:5\n\n\nA\n", "Checksum:5", "\n\nA\n"},
    };
    for (const auto& c : cases) {
        const SettingsFileText file = SplitSettingsFile(c.file);
        EXPECT_EQ(file.checksumLine, c.checksumLine) << c.file;
        EXPECT_EQ(file.settings, c.settings) << c.file;
    }
}

TEST(SettingsFileTest, TheChecksumLineMustMatchTheRestExactly)
{
    const std::string text = "Series/Group/PartNo:0 0 0 \n";
    const std::string line = MakeChecksumLine(text);
    // The stored line must equal MakeChecksumLine of the settings text byte for byte. One changed
    // digit, an extra blank in the text, a lower-case key or a trailing blank on the line all
    // fail, and an empty line never matches, even for empty text.
    const struct {
        std::string checksumLine;
        std::string settings;
        bool valid;
    } cases[] = {
        {line, text, true},
        {"Checksum:0", "", true},
        {"", "", false},
        {line, "Series/Group/PartNo:0 0 1 \n", false},
        {line, "Series/Group/PartNo:0 0 0  \n", false},
        {"checksum" + line.substr(8), text, false},
        {line + " ", text, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasValidChecksum({c.checksumLine, c.settings}), c.valid)
            << c.checksumLine << "|" << c.settings;
}

TEST(SettingsFileTest, ReadingTheSavedSelection)
{
    // HasSavedSelection only needs the case-sensitive key somewhere in the text.
    // ReadSavedSelection also needs three integers that fit an int right after the colon: a sign
    // is accepted, but a leading blank, a letter, a missing number or an overflow gives nullopt.
    const struct {
        const char* text;
        bool has;
        std::optional<SelectionPositions> positions;
    } cases[] = {
        {"Series/Group/PartNo:1 0 2 \nPort0:1 \n", true, SelectionPositions{1, 0, 2}},
        {"Clock:1 \nSeries/Group/PartNo:3 4 5", true, SelectionPositions{3, 4, 5}},
        {"Series/Group/PartNo:-1 0 +2 \n", true, SelectionPositions{-1, 0, 2}},
        {"Series/Group/PartNo:1 0 \n", true, std::nullopt},
        {"Series/Group/PartNo:1 x 2 \n", true, std::nullopt},
        {"Series/Group/PartNo:1 2a 2 \n", true, std::nullopt},
        {"Series/Group/PartNo: 1 2 3 \n", true, std::nullopt},
        {"Series/Group/PartNo:99999999999 0 0 \n", true, std::nullopt},
        {"series/group/partno:1 0 2 \n", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasSavedSelection(c.text), c.has) << c.text;
        EXPECT_EQ(ReadSavedSelection(c.text), c.positions) << c.text;
    }
}

TEST(SettingsFileTest, ASavedSelectionChoosesARecordOnlyWhenEveryPositionExists)
{
    // Records 1 and 3 are two groups of the first series and record 2 is a group of the second.
    // Records 0 and 4 stay empty.
    std::vector<SeriesRecord> records(5);
    // Fills part slots 1 to parts and leaves slot 0 empty, since parts are read from slot 1.
    const auto group = [&](int r, const char* series, const char* name, int parts) {
        records[size_t(r)].szSeries = series;
        records[size_t(r)].szGroup = name;
        for (int j = 1; j <= parts; ++j)
            records[size_t(r)].szPartNo[size_t(j)] = "Part;1Kbytes";
    };
    // The second Tavrel group is record 3: list positions are not record numbers.
    group(1, "Tavrel/A Series", "Tavrel/1 Group", 2);
    group(2, "Morrik/B Series", "Morrik/1 Group", 1);
    group(3, "Tavrel/A Series", "Tavrel/2 Group", 3);
    const std::vector<std::string> series = {"Tavrel/A Series", "Morrik/B Series"};
    // Positions are the series, the group within that series and the part. {0,1,2} picks the first
    // series' second group, record 3, and its third part. Any position past its list, or negative,
    // gives 0.
    const struct {
        SelectionPositions positions;
        int record;
    } cases[] = {
        {{0, 0, 1}, 1}, {{0, 1, 2}, 3},  {{1, 0, 0}, 2},  {{0, 0, 2}, 0},  {{1, 1, 0}, 0},
        {{2, 0, 0}, 0}, {{-1, 0, 0}, 0}, {{0, -1, 0}, 0}, {{0, 1, -1}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SavedSelectionRecord(records, series, c.positions), c.record)
            << c.positions[0] << " " << c.positions[1] << " " << c.positions[2];
}

TEST(SettingsFileTest, TheVisitedFlagsAreTheRunOfZerosAndOnesAfterTheKey)
{
    // The flags are the longest run of '0' and '1' after the key and one character past it,
    // whatever that character is. A blank there gives an empty run, and a missing key gives
    // nullopt.
    const struct {
        const char* text;
        std::optional<std::string> flags;
    } cases[] = {
        {"Selected_Peripherals:0110 \n", "0110"},
        {"A:1 \nSelected_Peripherals:0110\nB:2 \n", "0110"},
        {"Selected_Peripherals:01102 \n", "0110"},
        {"Selected_Peripherals: 0110 \n", ""},
        {"Selected_Peripherals:", ""},
        {"Selected_Peripherals", ""},
        {"Selected_Peripherals=1", "1"},
        {"Port0:1 \n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadVisitedFlags(c.text), c.flags) << c.text;
}

TEST(SettingsFileTest, ExtraSettingsTakeOnlyWhatThePanelCanShow)
{
    // Row 0: a level list of four items at entry 1, none at entries 2 to 4.
    const std::vector<LevelListLimits> limits = {{-1, 3, -1, -1, -1}, {-1, 1, 1, 1, 1}};
    // Every entry starts at 7, so each value the reader leaves alone still shows as 7.
    std::vector<ExtraSettingsRow> rows(3);
    for (ExtraSettingsRow& row : rows)
        row.fill(7);
    std::string line = "ExtraSettings:";
    // Row 0: column 0 not the panel's, level 1 the list's last item, level 2 beyond its
    // (missing) list, level 3 -1, level 4 0, then sources 1, 0, 2, -1, x.
    for (const char* number : {"5", "3", "1", "-1", "0", "1", "0", "2", "-1", "x"})
        line += std::string(number) + " ";
    // Columns 10 to 20 of row 0 take the 1s. Columns 21 to 29 are never read and keep their 7, as
    // the expected rows show.
    for (int column = 10; column < 30; ++column)
        line += "1 ";
    // Row 1: level 1 beyond the last item; row 2 has no limits: its lists are empty
    // (1 is refused, 0 and -1 taken).
    line += "0 2 1 ";
    for (int column = 3; column < 30; ++column)
        line += "0 ";
    line += "0 1 0 -1 ";
    // A blank and a line feed end the table, so the flags line after it is not taken as more
    // numbers.
    line += " \nSelected_Peripherals:1111 \n";

    // The selection line before the table is passed over, and reading starts after the
    // "ExtraSettings:" key.
    ReadExtraSettings("Series/Group/PartNo:0 0 0 \n" + line, rows, limits);
    ExtraSettingsRow row0;
    row0.fill(1);
    // Taken in row 0 are level 1 = 3, level 3 = -1, level 4 = 0, and sources 1 and 0 at columns 5
    // and 6. Kept at 7 are column 0, level 2 with no list, and columns 7 to 9, whose 2, -1 and x
    // are refused, so a source takes only 0 or 1.
    for (const auto& [column, value] : std::vector<std::pair<int, int>>{
             {0, 7}, {1, 3}, {2, 7}, {3, -1}, {4, 0}, {5, 1}, {6, 0}, {7, 7}, {8, 7}, {9, 7}})
        row0[size_t(column)] = value;
    for (int column = 21; column < 30; ++column)
        row0[size_t(column)] = 7;
    EXPECT_EQ(rows[0], row0);

    // Row 1 starts from zeros because its columns 3 to 20 are read as 0. Level 1's 2 exceeds the
    // limit 1 and is refused, while level 2's 1 is taken.
    ExtraSettingsRow row1{};
    row1[0] = 7;
    row1[1] = 7;
    row1[2] = 1;
    for (int column = 21; column < 30; ++column)
        row1[size_t(column)] = 7;
    EXPECT_EQ(rows[1], row1);

    // Without lists only -1 and 0 stand; the line ended after four numbers, and what
    // follows it is not read into the table.
    ExtraSettingsRow row2;
    row2.fill(7);
    row2[2] = 0;
    row2[3] = -1;
    EXPECT_EQ(rows[2], row2);

    std::vector<ExtraSettingsRow> untouched(1);
    untouched[0].fill(7);
    // The key is matched with its case, so "Extrasettings:" leaves the table as it was.
    ReadExtraSettings("Extrasettings:1 1 1 \n", untouched, limits);
    EXPECT_EQ(untouched[0][1], 7);
}

} // namespace
