/*
 * Checks that building a page for one part keeps nothing of the part built before it. ReadSections
 * and ShippedBlocks collect one definition block per page type from the group files under data/IO
 * Files, with its group and [Database] lines. For each buildable selection rule the test writes a
 * group file with two parts. PREVIOUS carries heading, tooltip, panel and File texts, and NEXT
 * carries none. It compares DefinitionTexts of a page built fresh for NEXT with those of a page
 * built for PREVIOUS and then rebuilt for NEXT.
 */
#include "pages/frame/PeripheralPage.h"

#include "app/PageTypes.h"
#include "definitions/TestBuilderOwner.h"
#include "generate/Snippets.h"
#include "pagetypes/PageTypeInfo.h"
#include "pagetypes/PageTypeOrders.h"
#include "support/TestProgramFolder.h"
#include "ui/main/PeripheralSelection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A section of a shipped group file: its lines, each ended by "\n".
using Sections = std::map<std::string, std::vector<std::string>>;

// Carriage returns are cut, so both line endings read alike. Lines before the first [name], blank
// lines and lines starting with ';' are dropped. A repeated section name appends to the same list.
Sections ReadSections(const std::string& path)
{
    Sections sections;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    std::string name;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            name = line.substr(1, line.size() - 2);
            continue;
        }
        if (!name.empty() && !line.empty() && line.front() != ';')
            sections[name].push_back(line + "\n");
    }
    return sections;
}

// Everything after the first '=' is the value, so "A=B=C" gives "B=C". A line without '=' gives an
// empty value.
std::string ValueOf(const std::string& line)
{
    const std::size_t equals = line.find('=');
    std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
    if (!value.empty() && value.back() == '\n')
        value.pop_back();
    return value;
}

// A shipped block of each page type: the group it stands in, its [Database] lines and its
// definition lines.
struct ShippedBlock {
    std::string group;
    std::string databaseLines;
    std::vector<std::string> lines;
};

std::map<PageType, ShippedBlock> ShippedBlocks()
{
    std::map<PageType, ShippedBlock> blocks;
    const std::string folder = std::string(VARNETTO_SOURCE_DIR) + "/data/IO Files";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().string());
    // Sorting fixes the order directory_iterator leaves unspecified. When two files declare the
    // same page type, the first file by name supplies its block.
    std::sort(files.begin(), files.end());
    for (const std::string& path : files) {
        const Sections sections = ReadSections(path);
        const auto database = sections.find("Database");
        if (database == sections.end())
            continue;
        ShippedBlock shipped;
        for (const std::string& line : database->second) {
            // Series= and Part_No_ lines are dropped, and every other [Database] line is kept with
            // its newline for MakeGroupFile.
            if (line.rfind("Group=", 0) == 0)
                shipped.group = ValueOf(line);
            else if (line.rfind("Series=", 0) != 0 && line.rfind("Part_No_", 0) != 0)
                shipped.databaseLines += line;
        }
        const auto names = sections.find("Configuration_" + shipped.group);
        const auto types = sections.find("ResourceID_" + shipped.group);
        if (names == sections.end() || types == sections.end())
            continue;
        // Configuration_ and ResourceID_ lines pair up by index, with the shorter section setting
        // the count. The c-th name plus "_" plus the group names the block, and the c-th value
        // names the page type.
        for (std::size_t c = 0; c < names->second.size() && c < types->second.size(); ++c) {
            const std::optional<PageType> type = PageTypeOfLiteral(ValueOf(types->second[c]));
            const auto block = sections.find(ValueOf(names->second[c]) + "_" + shipped.group);
            // An unknown type literal, a missing block or a type already found skips the pair, so
            // the first block per type is kept.
            if (!type || block == sections.end() || blocks.count(*type))
                continue;
            shipped.lines = block->second;
            blocks[*type] = shipped;
        }
    }
    return blocks;
}

bool IsPartText(const std::string& line)
{
    // Lines starting with any of these keys hold part texts. They are stripped from the shipped
    // block so that only the test's own previous-part texts reach the page.
    for (const char* key : {"File_", "Tooltip", "ExtraSetting", "Peripheral_Heading"})
        if (line.rfind(key, 0) == 0)
            return true;
    return false;
}

// The definition texts a page holds after a build.
std::string DefinitionTexts(CPeripheralPage& page, PageType type)
{
    std::ostringstream out;
    // texts prints every value, empty ones as [], while keyed skips empty values and puts each
    // kept value's number before it.
    const auto texts = [&](const char* what, const auto& values) {
        out << what << ":";
        for (const auto& value : values)
            out << " [" << value << "]";
        out << "\n";
    };
    const auto keyed = [&](const char* what, const std::map<int, std::string>& values) {
        out << what << ":";
        for (const auto& [n, value] : values)
            if (!value.empty())
                out << " " << n << "[" << value << "]";
        out << "\n";
    };
    out << "title: " << page.m_strTitle << "\nheading: " << page.m_strHeading << "\n";
    keyed("radio captions", page.m_strRadioboxCaption);
    keyed("list captions", page.m_strComboboxCaption);
    keyed("check box texts", page.m_strCheckboxText);
    keyed("box captions", page.m_strComboEditboxCaption);
    keyed("labels", page.m_strLabelText);
    texts("tooltips", page.m_tooltipTexts);
    texts("panel lists", page.m_extraSettingCombo);
    texts("panel boxes", page.m_extraSettingCheck);
    // The generator sees this page for its own type and no page for any other, so the Config.h and
    // Config.c bodies come from this page alone.
    const PresentPages present = [&](PageType asked) {
        return asked == type ? std::vector<CPeripheralPage*>{&page}
                             : std::vector<CPeripheralPage*>{};
    };
    out << "Config.h:" << BuildHeaderBodyOf(present)
        << "\nConfig.c:" << BuildFunctionBodiesOf(present);
    return out.str();
}

// Every page type the peripheral list builds: a part whose block gives no File texts, no
// tooltips, no panel lines and no heading, built after a part whose block gives them,
// holds and generates exactly what it does when built first.
TEST(PagePartsTest, EveryPageForgetsThePreviousPartsDefinitionTexts)
{
    const std::map<PageType, ShippedBlock> blocks = ShippedBlocks();
    for (const SelectionRule& rule : SelectionRules()) {
        if (!rule.build)
            continue;
        const char* literal = PageTypeLiteral(rule.type);
        SCOPED_TRACE(literal);
        const auto shipped = blocks.find(rule.type);
        ASSERT_NE(shipped, blocks.end())
            << "a new page type needs a block in a group of data/IO Files (its configuration, "
               "resource id and definition lines), then its sums in data/Varnetto.ini";
        std::string full;
        std::string bare;
        for (const std::string& line : shipped->second.lines) {
            if (IsPartText(line))
                continue;
            full += line;
            bare += line;
        }
        // Heading, tooltips and both panel lines go only to PREVIOUS, so any of them still held
        // after the NEXT build changes the texts.
        full += "Peripheral_Heading=Previous part\n"
                "Tooltip=Previous tip;Previous tip;Previous tip\n"
                "ExtraSetting_Combobox_1=Previous level\n"
                "ExtraSetting_Checkbox_1=Previous source\n";
        for (const char* number : {"", "2", "3", "4"}) {
            const std::string n = number;
            full += "File_Pragma" + n + "=#pragma interrupt previous" + n + "\n";
            full += "File_Function_Declaration" + n + "=void previous" + n + "(void);\n";
            full += "File_Function" + n + "=void previous" + n + "(void){}\n";
        }
        TestProgramFolder program;
        // The group file lists PREVIOUS first and NEXT second, both of the same page type. The
        // builds below pick them by the numbers 1 and 2.
        program.WriteDatabaseFile(
            "group.ini", MakeGroupFile(shipped->second.group,
                                       {{"PREVIOUS", literal, full}, {"NEXT", literal, bare}},
                                       shipped->second.databaseLines));
        program.ListFiles({"group.ini"});
        CVarnettoApp& app = program.MakeApp();
        app.VerifyDatabaseFiles();
        app.LoadSeriesIndex();
        app.LoadSeriesConfiguration(1);
        app.m_nSeries = 1;
        CTestBuilderOwner owner;
        ASSERT_TRUE(owner.Create());
        owner.ShowWindow(SW_SHOW);
        owner.m_curSel = 1;

        const std::unique_ptr<CPeripheralPage> fresh = PageTypeInfoOf(rule.type)->make();
        owner.m_pages[1] = fresh.get();
        // ClearPageData also precedes both later builds, so the fresh build is prepared the same
        // way as the rebuild.
        fresh->ClearPageData();
        rule.build(*fresh, 2, owner);
        const std::string expected = DefinitionTexts(*fresh, rule.type);
        // The fresh page's window is destroyed before the second page takes slot 1 of the owner.
        fresh->DestroyWindow();

        const std::unique_ptr<CPeripheralPage> page = PageTypeInfoOf(rule.type)->make();
        owner.m_pages[1] = page.get();
        page->ClearPageData();
        rule.build(*page, 1, owner);
        // This check shows that the previous texts reached the page, so the final equality cannot
        // pass just because nothing was read.
        EXPECT_NE(DefinitionTexts(*page, rule.type), expected);
        page->ClearPageData();
        rule.build(*page, 2, owner);
        EXPECT_EQ(DefinitionTexts(*page, rule.type), expected);
        page->DestroyWindow();
    }
}

} // namespace
