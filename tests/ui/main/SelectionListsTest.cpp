/*
 * Tests the helpers that turn series database records into the MCU selection page's three lists. A
 * part entry is split into its name and up to three sizes. Part, series and group names are
 * collected from the records until the first empty one. A group name is looked up back to its
 * record number, ignoring case. Each test builds SeriesRecord values by hand and compares whole
 * vectors.
 */
#include "ui/main/SelectionLists.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Names = std::vector<std::string>;

// One raw database entry together with the name and sizes SplitPartEntry must return for it.
struct PartCase {
    const char* entry;
    PartEntry part;
};

TEST(SelectionListsTest, PartEntriesSplitIntoNameAndSizes)
{
    // A third size slot stays nullopt when fewer than three sizes remain, and an entry without ';'
    // is all name with no sizes.
    const PartCase cases[] = {
        {"VT2A10AFP;16Kbytes;1.5Kbytes;2Kbytes",
         {"VT2A10AFP", {"16K bytes", "1.5K bytes", "2K bytes"}}},
        {"name;16Kbytes;1Kbytes", {"name", {"16K bytes", "1K bytes", std::nullopt}}},
        // A size without "bytes" gets its blank in front; blanks already there stay.
        {"name;64K;4 Kbytes;512bytes", {"name", {" 64K", "4 K bytes", "512 bytes"}}},
        // Empty fields are skipped: ";;" counts as one ";", a final ";" adds nothing.
        {"name;;16Kbytes;;1Kbytes;", {"name", {"16K bytes", "1K bytes", std::nullopt}}},
        {";name;8Kbytes", {"name", {"8K bytes", std::nullopt, std::nullopt}}},
        // Only the first "bytes" gets the blank; fields after the fourth are ignored.
        {"n;1Kbytesbytes;2Kbytes;3Kbytes;4Kbytes",
         {"n", {"1K bytesbytes", "2K bytes", "3K bytes"}}},
        {"name", {"name", {}}},
        {"", {"", {}}},
    };
    for (const PartCase& c : cases)
        EXPECT_EQ(SplitPartEntry(c.entry), c.part) << c.entry;
}

TEST(SelectionListsTest, PartNamesEndAtAnEntryWithoutSemicolon)
{
    SeriesRecord record;
    const std::vector<std::string> entries = {"",           "A;16Kbytes", ";8Kbytes",
                                              "C;32Kbytes", "D",          "E;1Kbytes"};
    // Slot 0 is not read, because names start at slot 1. ";8Kbytes" gives an empty name rather
    // than ending the list, while "D" has no ';' and ends it before "E".
    std::copy(entries.begin(), entries.end(), record.szPartNo.begin());
    EXPECT_EQ(PartNames(record), (Names{"A", "", "C"}));

    // An empty entry ends the list just as one without ';' does.
    record.szPartNo[4] = "";
    EXPECT_EQ(PartNames(record), (Names{"A", "", "C"}));
    EXPECT_EQ(PartNames(SeriesRecord{}), Names{});
}

std::vector<SeriesRecord> Records(const std::vector<std::pair<const char*, const char*>>& groups)
{
    // Record 0 stays empty and the groups fill records 1 onward. Each record number
    // FindGroupRecord returns is therefore one more than the group's index here, and 0 is left
    // free to mean "not found".
    std::vector<SeriesRecord> records(kMaxDbFiles + 1);
    for (size_t i = 0; i < groups.size(); ++i) {
        records[i + 1].szSeries = groups[i].first;
        records[i + 1].szGroup = groups[i].second;
    }
    return records;
}

TEST(SelectionListsTest, SeriesAreListedOnceAndGroupsByTheirFamily)
{
    const std::vector<SeriesRecord> records = Records({
        {"Tavrel/Tiny Series", "Tavrel/2A Group"},
        {"TAVREL/tiny series", "Tavrel/26 Group"},
        {"Morrik/Compact Series", "Morrik/10K Group"},
        {"Tavrel/Compact Series", "tavrel/35A Group"},
        {"Plain", "NoSlash Group"},
        {"Quend/Lite Series", "Quend/3X Group"},
    });
    // The second series differs from the first only in case and is dropped, so duplicates are
    // found without regard to case.
    EXPECT_EQ(SeriesNames(records), (Names{"Tavrel/Tiny Series", "Morrik/Compact Series",
                                           "Tavrel/Compact Series", "Plain", "Quend/Lite Series"}));
    // Groups follow the part of the series name before '/', compared without case. All three
    // groups with that prefix are listed, whichever series they were stored with.
    EXPECT_EQ(GroupNames(records, "Tavrel/Compact Series"),
              (Names{"Tavrel/2A Group", "Tavrel/26 Group", "tavrel/35A Group"}));
    EXPECT_EQ(GroupNames(records, "Morrik/Compact Series"), Names{"Morrik/10K Group"});
    // A name without "/" has the empty key, shared only with other such names.
    EXPECT_EQ(GroupNames(records, "Plain"), Names{"NoSlash Group"});
    EXPECT_EQ(GroupNames(records, "Nobody/Series"), Names{});

    // The lookup ignores case and returns the record number. Both the unknown name and the empty
    // name give 0.
    EXPECT_EQ(FindGroupRecord(records, "TAVREL/35A GROUP"), 4);
    EXPECT_EQ(FindGroupRecord(records, "Quend/3X Group"), 6);
    EXPECT_EQ(FindGroupRecord(records, "Quend/9 Group"), 0);
    EXPECT_EQ(FindGroupRecord(records, ""), 0);
}

TEST(SelectionListsTest, ListsStopAtTheFirstRecordWithoutAName)
{
    std::vector<SeriesRecord> records =
        Records({{"Tavrel/A", "Tavrel/1 Group"}, {"", ""}, {"Tavrel/B", "Tavrel/3 Group"}});
    // Record 2 has an empty series, so the lists end there and record 3 is never listed.
    EXPECT_EQ(SeriesNames(records), Names{"Tavrel/A"});
    EXPECT_EQ(GroupNames(records, "Tavrel/A"), Names{"Tavrel/1 Group"});
    // The lookup skips the empty record.
    EXPECT_EQ(FindGroupRecord(records, "Tavrel/3 Group"), 3);
}

} // namespace
