/*
 * Builds the text of the generated init body from the peripheral pages. Each page kind's sections
 * go into the code block its InitBlockKind names, with one section per present page in instance
 * order. The attached clock page's section is built apart and returned through `extra`.
 * OrderBlocksByList then reorders the blocks by matching each peripheral list entry against the
 * banner text at the head of each block. Sorting works on copies, so the pages' own parameter
 * slots keep their order.
 */
#include "generate/InitBody.h"

#include "app/Helpers.h"
#include "definitions/Validation.h"
#include "generate/GeneratedFiles.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Text.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// The loop header used as a delay. It goes on a line of its own, or inside a PLL statement
// followed by ";".
constexpr const char* kWaitLoop = "for(i=0; i<10; i++)";

bool IsActiveLine(const CPeripheralPage& page, const std::string& line)
{
    // The whole active-name list is searched, its size passed as the count.
    return IsKeyInList(page.m_activeParamNames, line,
                       static_cast<int>(page.m_activeParamNames.size()));
}

std::string HeadingLines(const CPeripheralPage& page)
{
    // Each ";" in the heading starts a new indented line: "a;b" becomes "a\n\tb".
    return ReplaceAll(page.m_strHeading, ";", "\n\t");
}

// The page's lines and comments in the order of its sort text, the first `count` of
// them sorted; Generate only reads the page, whose slots keep their own order.
struct SortedLines {
    std::vector<std::string> lines;
    std::vector<std::string> comments;
};

SortedLines SortedCopy(const CPeripheralPage& page, int count)
{
    SortedLines sorted{page.m_paramLines, page.m_paramComments};
    // Padding the comments to the lines' length lets sorted.comments[j] be read for every line j,
    // with an empty comment where the page had none.
    sorted.comments.resize(sorted.lines.size());
    SortParameterList(std::span(sorted.lines), std::span(sorted.comments), page.m_strParameterSort,
                      count);
    return sorted;
}

// Rows 1 to `last` of the panel rows: each row's entries up to its first empty one.
void AppendRows(const std::vector<std::vector<std::string>>& statements,
                const std::vector<std::vector<std::string>>& comments, size_t last,
                bool commasToSemicolons, std::string& out)
{
    // Row 0 is skipped; n stops at `last` or at the end of the rows, whichever comes first.
    for (size_t n = 1; n <= last && n < statements.size(); ++n) {
        const std::vector<std::string>& row = statements[n];
        // A row ends at its first empty entry, so entries after a gap are not written.
        for (size_t e = 0; e < row.size() && !row[e].empty(); ++e) {
            const std::string& statement = row[e];
            AppendCodeLine(commasToSemicolons ? ReplaceAll(statement, ",", ";") : statement,
                           e < comments[n].size() ? comments[n][e] : std::string(), out);
        }
    }
}

} // namespace

std::string BuildPageSection(CPeripheralPage& page, const SectionParts& parts)
{
    // Every section starts with an empty line and a tab before its heading.
    std::string section = "\n\n\t" + HeadingLines(page);

    if (parts.extraComment) {
        std::string rules;
        page.BuildExtraComment(rules);
        if (!rules.empty())
            section += "\n\t" + rules + "\n";
    }

    const int slotCount = static_cast<int>(page.m_paramLines.size());
    // sortedSlots 0 means the sort covers every slot; kLinesOnlySection limits it to the first 20.
    const SortedLines sorted =
        SortedCopy(page, parts.sortedSlots > 0 ? parts.sortedSlots : slotCount);
    for (size_t j = 0; j < sorted.lines.size(); ++j) {
        const std::string& line = sorted.lines[j];
        // Empty slots are skipped; with the filter on, inactive lines are skipped as well.
        if (line.empty() || (parts.filter && !IsActiveLine(page, line)))
            continue;
        // Commas become statement ends: "a=1,b=2" is written as "a=1;b=2".
        AppendCodeLine(ReplaceAll(line, ",", ";"), sorted.comments[j], section);
    }

    if (parts.rows) {
        // Level rows 1 to 4 and source rows 1 to 16, level rows first.
        AppendRows(page.m_levelStatements, page.m_levelComments, 4, parts.levelCommas, section);
        AppendRows(page.m_sourceStatements, page.m_sourceComments, 16, false, section);
    }

    if (parts.extraParameter) {
        std::string extra;
        page.BuildExtraParameter(extra);
        // When the section ends in "\n\t" (for example a heading ending in ";" with nothing after
        // it), the extra lines are left out.
        if (section.size() > 2 && !section.ends_with("\n\t"))
            section += "\n\t" + extra;
    }
    return section;
}

std::string BuildClockSection(CPeripheralPage& clockPage, bool isClock2)
{
    std::string rules;
    clockPage.BuildExtraComment(rules);
    // The rules get their line break and tab only when there are any.
    std::string text = rules.empty() ? std::string() : "\n\t" + rules + "\n";

    const SortedLines sorted =
        SortedCopy(clockPage, static_cast<int>(clockPage.m_paramLines.size()));
    for (size_t j = 0; j < sorted.lines.size(); ++j) {
        const std::string& line = sorted.lines[j];
        // Clock lines are always filtered to the active ones, whatever the page kind's parts.
        if (line.empty() || !IsActiveLine(clockPage, line))
            continue;
        std::string statement = ReplaceAll(line, ",", ";");
        // The PLL needs its time to lock before the next assignment.
        if (isClock2 && StartsWithNoCase(statement, "plc07"))
            statement.insert(std::min<size_t>(8, statement.size()), std::string(kWaitLoop) + ";");
        AppendCodeLine(statement, sorted.comments[j], text);
        // An oscillator that was just started needs its time to settle.
        if (statement.find("cm05=0") != std::string::npos ||
            (isClock2 && statement.find("cm04=1") != std::string::npos))
            AppendCodeLine(kWaitLoop, " ", text);
    }

    std::string extra;
    clockPage.BuildExtraParameter(extra);
    // The extra lines always follow after a line break and tab, even when empty.
    return "\n\n\t" + HeadingLines(clockPage) + text + "\n\t" + extra;
}

std::string BlockBanner(const std::string& block)
{
    const std::string_view banner = kBannerLine;
    const size_t first = block.find(banner);
    if (first == std::string::npos)
        return {};
    const size_t second = block.find(banner, first + banner.size());
    if (second == std::string::npos)
        return {};
    // The text up to, not including, the second banner line: the banner pair's opening line and
    // whatever names the block between them.
    return block.substr(0, second);
}

std::string OrderBlocksByList(InitBlocks blocks, const std::vector<std::string>& entries)
{
    std::string body;
    for (const std::string& entry : entries) {
        const bool packed =
            entry.find("Port ") != std::string::npos || entry.find("INT ") != std::string::npos;
        // "Port " and "INT " entries lose their blanks; the match is case-insensitive, as both
        // sides are lowered.
        const std::string name = Lower(packed ? RemoveBlanks(entry) : entry);
        for (std::string& block : blocks) {
            const std::string banner = BlockBanner(block);
            if (banner.empty() || Lower(banner).find(name) == std::string::npos)
                continue;
            body += block;
            // A taken block is emptied, so later entries cannot match it (its banner is now empty)
            // and it is not appended again below.
            block.clear();
            break;
        }
    }
    // Blocks no entry named follow in block index order; emptied ones add nothing.
    for (const std::string& block : blocks)
        body += block;
    return body;
}

std::string AssembleInitBlocks(std::span<const InitBlockKind> kinds, const InitBodySource& source,
                               std::string& extra)
{
    // One block past the highest the kinds place a section in.
    InitBlocks blocks(kinds.empty() ? 0 : static_cast<size_t>(kinds.back().block + 1));
    for (const InitBlockKind& kind : kinds) {
        for (CPeripheralPage* page : source.presentPages(kind.type))
            blocks[size_t(kind.block)] += BuildPageSection(*page, kind.parts);
    }
    // `extra` is overwritten on every call, empty when there is no clock page.
    extra =
        source.clockPage ? BuildClockSection(*source.clockPage, source.isClock2) : std::string();
    return OrderBlocksByList(std::move(blocks), source.listEntries);
}
