#pragma once

#include "app/PageTypes.h"
#include "generate/GeneratedFiles.h" // the statement line the sections are written in

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

class CPeripheralPage;

// The pages of a kind that take part in generation (their windows exist), in instance
// order. The set-up page gives its own; tests give page objects of their own.
using PresentPages = std::function<std::vector<CPeripheralPage*>(PageType)>;

// The line "//" and 38 asterisks by which the pages' headings mark their code blocks.
inline constexpr const char* kBannerLine = "//**************************************";

// What a page kind's section holds besides its heading and its parameter lines.
struct SectionParts {
    bool filter = true;         // only the lines whose names are active
    bool extraComment = true;   // the statements of the page's code rules
    bool rows = true;           // the interrupt-level panel's level and source rows
    bool extraParameter = true; // the page's "ExtraParameter" lines
    int sortedSlots = 0;        // the slots the sort covers; 0 for all of them
    bool levelCommas = false;   // "," between assignments of the level rows becomes ";"
};

// The section shapes of the page kinds that differ from every part (a row's default):
// every line, active or not; no code rules; the lines alone, the sort over the first 20
// slots; no panel rows; the level rows with their commas turned into statements.
inline constexpr SectionParts kUnfilteredSection = {.filter = false};
inline constexpr SectionParts kNoRulesSection = {.extraComment = false};
inline constexpr SectionParts kLinesOnlySection = {
    .extraComment = false, .rows = false, .extraParameter = false, .sortedSlots = 20};
inline constexpr SectionParts kNoRowsSection = {.rows = false};
inline constexpr SectionParts kLevelCommasSection = {.levelCommas = true};

// A page kind and the code block its sections go to.
struct InitBlockKind {
    int block;
    PageType type;
    SectionParts parts;
};

// The code blocks of the init body, one text each.
using InitBlocks = std::vector<std::string>;

// A page's section: heading, code-rule statements, its parameter lines in the order of
// its sort text (the page's own slots keep their order), its panel rows and its extra
// parameters.
std::string BuildPageSection(CPeripheralPage& page, const SectionParts& parts);

// The attached clock page's section (the text that follows the protect-off or
// interrupt-disable line): the same parts without panel rows, with the wait loops after
// the statements that switch an oscillator on.
std::string BuildClockSection(CPeripheralPage& clockPage, bool isClock2);

// The block's text up to its second banner line; empty when it holds fewer than two.
std::string BlockBanner(const std::string& block);

// The body: each entry of the peripheral list takes the first block not yet taken whose
// banner names it ("Port " and "INT " entries without their blanks); the blocks that no
// entry takes follow in block order, so no visited page's code is lost.
std::string OrderBlocksByList(InitBlocks blocks, const std::vector<std::string>& entries);

struct InitBodySource {
    PresentPages presentPages;
    CPeripheralPage* clockPage = nullptr; // the attached clock page, if any
    bool isClock2 = false;
    std::vector<std::string> listEntries; // the peripheral list's texts, in list order
};

// The init body of the page kinds, in block order, and, in `extra`, the clock page's
// section (empty without a clock page). The page types' rows hand in their kinds
// (AssembleInitBody), so that Generate needs no rows of its own.
std::string AssembleInitBlocks(std::span<const InitBlockKind> kinds, const InitBodySource& source,
                               std::string& extra);
