#include "generate/ShippedGroupTest.h"

#include "app/Helpers.h"
#include "driver/TestDriver.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "support/RoundTripWalk.h"
#include "ui/main/PeripheralSetupPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr int kPeripheralList = 1006;
constexpr int kParameterList = 1054;
constexpr int kErrorList = 1284;

// The seeds every run of the suite walks on each group; VARNETTO_WALK_SEEDS=n walks n seeds
// from VARNETTO_WALK_FIRST_SEED (1 when unset) instead.
const std::vector<std::uint32_t> kSuiteSeeds = {1, 2};

std::vector<std::uint32_t> Seeds()
{
    const char* count = std::getenv("VARNETTO_WALK_SEEDS");
    const char* first = std::getenv("VARNETTO_WALK_FIRST_SEED");
    if (!count || !*count)
        return kSuiteSeeds;
    std::vector<std::uint32_t> seeds;
    const auto from =
        static_cast<std::uint32_t>(first && *first ? std::strtoul(first, nullptr, 10) : 1);
    for (std::uint32_t k = 0; k < std::strtoul(count, nullptr, 10); ++k)
        seeds.push_back(from + k);
    return seeds;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string Joined(const std::vector<std::string>& pieces, char separator)
{
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        text += (i ? std::string(1, separator) : std::string()) + pieces[i];
    return text;
}

bool StartsWithNoCase(const std::string& text, const std::string& start)
{
    return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

// The group's lists with an empty item in the middle, as a database may give them: the
// second of the first three items of each list line, the second of three or more presets.
std::string WithEmptyItems(const std::string& group)
{
    std::vector<std::string> lines = Split(group, '\n');
    for (std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        std::vector<std::string> pieces = Split(line.substr(equals + 1), ';');
        if (StartsWithNoCase(key, "Combobox_") && pieces.size() >= 4) {
            const bool items =
                std::all_of(pieces.begin() + 1, pieces.begin() + 4, [](const std::string& piece) {
                    return !piece.empty() && piece.find('=') == std::string::npos;
                });
            if (items)
                pieces[2].clear();
        } else if (StartsWithNoCase(key, "ComboEditbox_")) {
            for (std::string& piece : pieces) {
                std::vector<std::string> presets = Split(piece, '|');
                if (presets.size() >= 4 && !presets[0].empty() && !presets[1].empty() &&
                    !presets[2].empty())
                    presets[1].clear();
                piece = Joined(presets, '|');
            }
        }
        line = key + "=" + Joined(pieces, ';');
    }
    return Joined(lines, '\n');
}

// The lines of the pages that keep fields after their controls' ones, and how many fields
// the controls give: each line cut there is a line as the documented form writes it.
struct ControlFields {
    const char* tag; // a numbered tag without its number
    bool numbered;
    std::size_t count;
};
constexpr ControlFields kControlFields[] = {
    {"Clock2:", false, 14},
    {"Port", true, 36},
    {"KeyInputInterrupt:", false, 14},
    {"TimerC2:", false, 11},
    {"3PMotorCtrlTimer:", false, 22},
    {"SSU:", false, 54},
    {"SCI", true, 26},
};

// The line without the fields after its controls' ones.
std::string DocumentedLine(const std::string& line)
{
    for (const ControlFields& page : kControlFields) {
        if (!line.starts_with(page.tag))
            continue;
        std::size_t fields = std::string(page.tag).size();
        if (page.numbered) {
            while (fields < line.size() && std::isdigit(static_cast<unsigned char>(line[fields])))
                ++fields;
            if (fields == std::string(page.tag).size() || line.compare(fields, 1, ":") != 0)
                continue;
            ++fields;
        }
        for (std::size_t blanks = 0; blanks < page.count; ++fields) {
            if (fields >= line.size())
                return line;
            if (line[fields] == ' ')
                ++blanks;
        }
        return line.substr(0, fields);
    }
    return line;
}

// A saved settings file as the documented form writes it: every page line without the
// fields this program keeps after the controls' ones, under its new checksum line.
std::string DocumentedFile(const std::string& saved)
{
    std::vector<std::string> lines = Split(saved, '\n');
    std::string text;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string line = lines[i].substr(0, lines[i].find('\r'));
        if (line.empty() && i + 1 == lines.size())
            break;
        text += DocumentedLine(line) + "\n";
    }
    return MakeChecksumLine(text) + "\n" + text;
}

// Walks over the shipped groups with empty items in the middle of their lists. Whatever
// the user does, the set-up saved comes back from its file; and the file cut to the
// documented form, which holds none of the fields this program keeps, loads, and the set-up
// it gives, saved again, loads as it did.
class HandWrittenLinesWalkTest : public GenerateProgramTest,
                                 public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        GenerateProgramTest::SetUp();
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/" + GetParam(),
                                  bytes));
        WriteDatabase({{GetParam(), WithEmptyItems(bytes)}});
    }

    void WalkSeed(std::uint32_t seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string folder = Folder("walk");
        RandomWalk walk(seed);
        const RoundTrip trip = WalkSaveAndReload(m_program, folder, walk);
        EXPECT_TRUE(trip.Same()) << trip.Difference() << "steps:\n" << WalkStepsText(trip.steps);

        const std::string documented = m_program.m_folder.Write(
            "walk/documented.vto", DocumentedFile(Read(folder + "walk.vto")));
        const std::string saved = folder + "documented-saved.vto";
        const Texts loaded = LoadedView(documented, saved);
        EXPECT_EQ(LoadedView(saved, folder + "documented-again.vto"), loaded)
            << "the documented file:\n"
            << Read(documented) << "steps:\n"
            << WalkStepsText(trip.steps);
    }

    // What a fresh program that loaded the file shows once it saved the set-up unchanged
    // into `saveTo`: the parameter list of each page the file visits, then the Error Report
    // or Config.c that Generate gives.
    Texts LoadedView(const std::string& settings, const std::string& saveTo)
    {
        Texts seen;
        RunWithSettingsFile(settings, [&](CPeripheralSetupPage& setup) {
            Save(setup, saveTo);
            for (int p = 0; p < setup.GetPositionCount(); ++p) {
                if (p >= static_cast<int>(setup.m_visitedFlags.size()) ||
                    setup.m_visitedFlags[static_cast<std::size_t>(p)] != '1')
                    continue;
                TestDriver::PickItem(setup, kPeripheralList, p);
                seen.push_back("[page " + std::to_string(p) + "]");
                for (const Texts& row : TestDriver::ReadControl(setup, kParameterList).rows)
                    seen.push_back(Joined(row, '|'));
            }
            const std::string out = Folder("documented-out");
            std::filesystem::remove(out + "Config.c");
            const std::size_t asked = Host().m_fileDialogRequests.size();
            Generate(setup, out + "Config.c");
            // A failed validation asks for no path: the answer must not go to the next run.
            if (Host().m_fileDialogRequests.size() == asked)
                Host().FileDialog({});
            const ControlState report = TestDriver::ReadControl(setup.m_errorReportDlg, kErrorList);
            if (report.visible)
                for (const Texts& row : report.rows)
                    seen.push_back("[report] " + Joined(row, '|'));
            if (Exists(out + "Config.c"))
                for (const std::string& line : LinesOf(Read(out + "Config.c")))
                    seen.push_back(line);
        });
        return seen;
    }
};

TEST_P(HandWrittenLinesWalkTest, AWalkAndItsDocumentedLinesComeBackFromTheirFiles)
{
    for (const std::uint32_t seed : Seeds())
        WalkSeed(seed);
}

INSTANTIATE_TEST_SUITE_P(Groups, HandWrittenLinesWalkTest, ::testing::ValuesIn(ShippedGroupFiles()),
                         ShippedGroupName);

} // namespace
