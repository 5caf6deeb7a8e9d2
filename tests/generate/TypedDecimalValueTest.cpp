#include "generate/GenerateProgram.h"

#include "driver/TestDriver.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// A user's step before typing: a click on a button, or an item of a list picked.
struct Step {
    int id;
    std::string item;
};

// A value box of a shipped page that writes the whole number the user types into its
// register's statement, and the page's steps that offer it.
struct DecimalBox {
    std::string group;
    std::string entry;
    std::vector<Step> steps;
    int box;
    std::string name;
    // The statements of "0012", "0089" and "0" typed.
    Texts statements;
    // A text with leading zeros that the box takes beside the others of its group (an 8 or 9
    // among its digits, so that C cannot read it as octal), and its statement.
    std::string kept;
    std::string keptStatement;
};

const Texts kTyped = {"0012", "0089", "0"};

const std::vector<DecimalBox> kBoxes = {
    {"Morrik_10K.ini",
     "Timer RA",
     {{1080, "Event counter"}},
     1286,
     "TRAPRE",
     {"TRAPRE=12", "TRAPRE=89", "TRAPRE=0"},
     "0089",
     "TRAPRE=89"},
    {"Morrik_10K.ini",
     "Timer RA",
     {{1080, "Event counter"}},
     1288,
     "TRA",
     {"TRA=12", "TRA=89", "TRA=0"},
     "0089",
     "TRA=89"},
    {"Quend_3X.ini",
     "Timer RA",
     {{1080, "Event counter"}},
     1286,
     "TRAPRE",
     {"TRAPRE=12", "TRAPRE=89", "TRAPRE=0"},
     "0089",
     "TRAPRE=89"},
    {"Quend_3X.ini",
     "Timer RA",
     {{1080, "Event counter"}},
     1288,
     "TRA",
     {"TRA=12", "TRA=89", "TRA=0"},
     "0089",
     "TRA=89"},
    {"Morrik_10K.ini",
     "Timer RC",
     {{1009, ""}},
     1222,
     "TRCCNTA",
     {"TRCCNTA=12", "TRCCNTA=89", "TRCCNTA=0"},
     "0089",
     "TRCCNTA=89"},
    {"Morrik_10K.ini",
     "Timer RC",
     {{1009, ""}},
     1305,
     "TRCCNTB",
     {"TRCCNTB=12", "TRCCNTB=89", "TRCCNTB=0"},
     "0089",
     "TRCCNTB=89"},
    {"Morrik_10K.ini",
     "Timer RC",
     {{1009, ""}},
     1309,
     "TRCCNTC",
     {"TRCCNTC=12", "TRCCNTC=89", "TRCCNTC=0"},
     "0089",
     "TRCCNTC=89"},
    {"Morrik_10K.ini",
     "Timer RC",
     {{1009, ""}},
     1312,
     "TRCCNTD",
     {"TRCCNTD=12", "TRCCNTD=89", "TRCCNTD=0"},
     "0089",
     "TRCCNTD=89"},
    {"Morrik_10K.ini",
     "IIC",
     {{1009, ""}},
     1222,
     "s20",
     {"s20=12", "s20=89", "s20=INVALID_MIN"},
     "0089",
     "s20=89"},
    {"Tavrel_26.ini",
     "Timer RF",
     {{1009, ""}},
     1222,
     "trfpr",
     {"trfpr=12", "trfpr=89", "trfpr=0"},
     "0089",
     "trfpr=89"},
    {"Tavrel_26.ini",
     "Timer RF",
     {{1009, ""}},
     1305,
     "trfcm",
     {"trfcm=12", "trfcm=89", "trfcm=INVALID_MIN"},
     // Above the period, 89.
     "0098",
     "trfcm=98"},
    {"Tavrel_2A.ini",
     "Timer X",
     {{1009, ""}, {1080, "Event counter"}},
     1286,
     "txpr",
     {"txpr=12", "txpr=89", "txpr=INVALID_MIN"},
     "0089",
     "txpr=89"},
    {"Tavrel_2A.ini",
     "Timer X",
     {{1009, ""}, {1080, "Event counter"}},
     1288,
     "txsc",
     {"txsc=12", "txsc=89", "txsc=INVALID_MIN"},
     "0089",
     "txsc=89"},
    {"Tavrel_35A.ini",
     "DAC",
     {{1009, ""}, {1064, ""}},
     1222,
     "DA0",
     {"DA0=12", "DA0=89", "DA0=0"},
     "0089",
     "DA0=89"},
    {"Tavrel_35A.ini",
     "DAC",
     {{1009, ""}, {1070, ""}},
     1305,
     "DA1",
     {"DA1=12", "DA1=89", "DA1=0"},
     "0089",
     "DA1=89"},
    {"Tavrel_35A.ini",
     "Three-phase timer",
     {},
     1222,
     "tmcdt",
     {"tmcdt=12", "tmcdt=89", "tmcdt=0"},
     "0089",
     "tmcdt=89"},
};

// The boxes by their group, in the table's order.
std::map<std::string, std::vector<DecimalBox>> BoxesByGroup()
{
    std::map<std::string, std::vector<DecimalBox>> groups;
    for (const DecimalBox& box : kBoxes)
        groups[box.group].push_back(box);
    return groups;
}

// The page of the list entry, shown, after the steps.
CPeripheralPage& ShowPage(CPeripheralSetupPage& setup, const DecimalBox& box)
{
    EXPECT_TRUE(TestDriver::PickItem(setup, 1006, box.entry)) << box.entry;
    CPeripheralPage& page = *setup.PageOf(setup.m_curSel);
    for (const Step& step : box.steps) {
        const bool done = step.item.empty() ? TestDriver::Click(page, step.id)
                                            : TestDriver::PickItem(page, step.id, step.item);
        EXPECT_TRUE(done) << box.entry << " " << step.id;
    }
    return page;
}

// The statements of the register in the parameter list.
Texts StatementsOf(CPeripheralSetupPage& setup, const std::string& name)
{
    Texts statements;
    for (const Texts& row : TestDriver::ReadControl(setup, 1054).rows)
        if (row.at(0).starts_with(name + "="))
            statements.push_back(row.at(0));
    return statements;
}

// A decimal text typed with leading zeros means the number without them: C reads a leading
// 0 as octal (0012 is 10, 0089 does not compile), so the statement drops them; the range
// check takes the same number.
TEST_F(GenerateProgramTest, ATypedWholeNumberIsWrittenWithoutItsLeadingZeros)
{
    for (const auto& groupBoxes : BoxesByGroup()) {
        const std::string& group = groupBoxes.first;
        const std::vector<DecimalBox>& boxes = groupBoxes.second;
        UseShippedGroup(group);
        Run([&](CPeripheralSetupPage& setup) {
            for (const DecimalBox& box : boxes) {
                CPeripheralPage& page = ShowPage(setup, box);
                Texts statements;
                for (const std::string& text : kTyped) {
                    EXPECT_TRUE(TestDriver::TypeText(page, box.box, text))
                        << box.entry << " " << box.box;
                    const Texts shown = StatementsOf(setup, box.name);
                    statements.push_back(shown.size() == 1
                                             ? shown.front()
                                             : std::to_string(shown.size()) + " statements");
                }
                EXPECT_EQ(statements, box.statements)
                    << group << " " << box.entry << " " << box.box;
            }
        });
        EXPECT_EQ(Host().m_messages, Texts{}) << group;
    }
}

// The settings file keeps what the user typed: the boxes, saved and loaded in a fresh run,
// show the typed text again, write the same statements, and the loaded set-up saved again gives
// the file's bytes; Config.c, generated before and after, holds the number without zeros.
TEST_F(GenerateProgramTest, TypedLeadingZerosComeBackFromTheSettingsFile)
{
    for (const auto& groupBoxes : BoxesByGroup()) {
        const std::string& group = groupBoxes.first;
        const std::vector<DecimalBox>& boxes = groupBoxes.second;
        UseShippedGroup(group);
        const std::string settings = Folder(group) + "setup.vto";
        const std::string again = Folder(group) + "again.vto";
        const std::string out = Folder(group + "-out");
        const std::string reloaded = Folder(group + "-reloaded");
        std::vector<Texts> typedRows;
        Run([&](CPeripheralSetupPage& setup) {
            for (const DecimalBox& box : boxes) {
                CPeripheralPage& page = ShowPage(setup, box);
                EXPECT_TRUE(TestDriver::TypeText(page, box.box, box.kept)) << box.entry;
            }
            typedRows = TestDriver::ReadControl(setup, 1054).rows;
            Generate(setup, out + "Config.c");
            Save(setup, settings);
        });
        Texts kept;
        Texts keptLines;
        for (const DecimalBox& box : boxes) {
            kept.push_back(box.kept);
            keptLines.push_back(box.keptStatement + ";");
        }
        Texts boxTexts;
        std::vector<Texts> loadedRows;
        RunWithSettingsFile(settings, [&](CPeripheralSetupPage& setup) {
            for (const DecimalBox& box : boxes) {
                TestDriver::PickItem(setup, 1006, box.entry);
                boxTexts.push_back(
                    TestDriver::ReadControl(*setup.PageOf(setup.m_curSel), box.box).text);
            }
            loadedRows = TestDriver::ReadControl(setup, 1054).rows;
            Generate(setup, reloaded + "Config.c");
            Save(setup, again);
        });
        EXPECT_EQ(boxTexts, kept) << group;
        EXPECT_EQ(loadedRows, typedRows) << group;
        EXPECT_EQ(Read(again), Read(settings)) << group;
        EXPECT_EQ(Read(reloaded + "Config.c"), Read(out + "Config.c")) << group;
        // Each box's statement, the first assignment of its line.
        std::sort(keptLines.begin(), keptLines.end());
        Texts generated;
        for (const std::string& line : InitBodyLines(Read(out + "Config.c")))
            for (const std::string& expected : keptLines)
                if (line.starts_with("\t" + expected))
                    generated.push_back(expected);
        std::sort(generated.begin(), generated.end());
        EXPECT_EQ(generated, keptLines) << group;
        EXPECT_EQ(CompilerMessages(out + "Config.c"), "") << group;
        EXPECT_EQ(Host().m_messages, Texts{}) << group;
    }
}

} // namespace
