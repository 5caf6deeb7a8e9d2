/*
 * Helpers for parameterized tests that run the whole program on one shipped group file. SetUp
 * loads the parameter's group, and VisitPages drives the MCU selection page and then the set-up
 * page, passing each page to a visitor. On the set-up page, it first ticks the page's "Used" box
 * when that box is usable. ShippedGroupFiles lists the parameters, ShippedGroupName turns them
 * into test names, and ShippedGroupOf reads a file's group. ExpectSameFiles compares two generated
 * folders byte for byte and reports the first differing line through FirstDifference.
 */
#include "generate/ShippedGroupTest.h"

#include "driver/TestDriver.h"
#include "platform/Files.h"
#include "support/GoldenFiles.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

namespace {

using Texts = std::vector<std::string>;

// The first line where the two texts differ, both versions.
std::string FirstDifference(const std::string& first, const std::string& again)
{
    const Texts a = LinesOf(first);
    const Texts b = LinesOf(again);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)";
        const std::string y = i < b.size() ? b[i] : "(none)";
        if (x != y)
            return "line " + std::to_string(i + 1) + ":\n  saved:    " + x + "\n  reloaded: " + y;
    }
    return {};
}

std::string ShippedFileBytes(const std::string& file)
{
    std::string bytes;
    // A failed read is recorded as a test failure, but the bytes read so far are still returned so
    // the caller goes on.
    EXPECT_TRUE(ReadFileBytes(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files/" + file, bytes))
        << file;
    return bytes;
}

} // namespace

void ShippedGroupTest::SetUp()
{
    // The base set-up runs first so the shipped group replaces the database it prepared.
    GenerateProgramTest::SetUp();
    UseShippedGroup(GetParam());
}

void ShippedGroupTest::VisitPages(bool onePerType, const PageVisit& visit)
{
    constexpr int kPeripheralList = 1006;
    constexpr int kUsed = 1009;
    Run(
        [&](CMcuSelectPage& mcu) {
            // The clock page is a page type of its own on the selection page.
            visit(mcu.m_clock2Page.IsWindowVisible() ? static_cast<CWnd&>(mcu.m_clock2Page)
                                                     : static_cast<CWnd&>(mcu.m_clockPage),
                  "clock page");
        },
        [&](CPeripheralSetupPage& setup) {
            const Texts entries = TestDriver::ReadControl(setup, kPeripheralList).items;
            std::set<PageType> pageTypes;
            for (int p = 0; p < setup.GetPositionCount(); ++p) {
                const std::optional<PageType> type = setup.PageTypeAt(p);
                // Positions with no page type are skipped. The insert runs for every typed
                // position, so with onePerType only the first page of each type passes.
                if (!type || (!pageTypes.insert(*type).second && onePerType))
                    continue;
                Select(setup, p);
                CWnd& page = *setup.PageOf(p);
                const ControlState used = TestDriver::ReadControl(page, kUsed);
                // Only a box the user could click is clicked, so pages without it, or with it
                // hidden or disabled, are visited unchanged.
                if (used.exists && used.visible && used.enabled && used.check != BST_CHECKED)
                    TestDriver::Click(page, kUsed);
                // at() throws if the list holds fewer entries than there are positions.
                visit(page, entries.at(static_cast<std::size_t>(p)));
            }
        });
}

std::vector<std::string> ShippedGroupFiles()
{
    Texts names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ShippedGroupOf(const std::string& file)
{
    for (std::string line : LinesOf(ShippedFileBytes(file))) {
        // Strips the CR a CRLF line end leaves, so the returned name carries no CR.
        if (line.ends_with('\r'))
            line.pop_back();
        if (line.starts_with("Group="))
            return line.substr(6);
    }
    ADD_FAILURE() << file << " names no group";
    return {};
}

std::string ShippedGroupName(const ::testing::TestParamInfo<std::string>& info)
{
    // "Tavrel 35A.ini" gives "Tavrel_35A"; a name with no dot is kept whole.
    std::string name = info.param.substr(0, info.param.find('.'));
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

void ExpectSameFiles(const std::string& out, const std::string& reloaded, const std::string& what)
{
    const Texts files = SortedFileNames(out);
    // ASSERT returns from this function only, so the comparisons below are skipped when Config.c
    // is missing.
    ASSERT_NE(std::find(files.begin(), files.end(), "Config.c"), files.end()) << what;
    EXPECT_EQ(SortedFileNames(reloaded), files) << what;
    for (const std::string& file : files) {
        std::string first;
        std::string again;
        EXPECT_TRUE(ReadFileBytes(out + file, first) && ReadFileBytes(reloaded + file, again));
        EXPECT_EQ(again, first) << what << ": " << file << "\n" << FirstDifference(first, again);
    }
}
