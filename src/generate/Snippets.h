#pragma once

#include "generate/InitBody.h"

#include <span>
#include <string>

// The pages' code snippets ("File_Pragma", "File_Function_Declaration", "File_Function"
// and their numbered siblings) that Config.c and Config.h carry besides init.

// A page kind in a snippet order: all its texts (text -1), or only one of them (UART2
// gives the first texts of its pages, then the second texts).
struct SnippetKind {
    PageType type;
    int text = -1;
    bool operator==(const SnippetKind&) const = default;
};

// What the snippets take of a page type besides its places: how many texts of each File
// kind its pages have (1 to 4), whether they count once its window exists whatever its
// choices ask for, and whether its function texts after the first are left out while
// empty.
struct SnippetTexts {
    int count = 1;
    bool always = false;
    bool optionalFurtherFunctions = false;
};

// The orders in which Config.c takes the function texts and Config.h the pragma texts,
// then the declaration texts, and what each page type's snippets take. The page types'
// rows hand them in (BuildFunctionBodiesOf, BuildHeaderBodyOf), so that Generate needs no
// rows of its own.
struct SnippetRules {
    std::span<const SnippetKind> functions;
    std::span<const SnippetKind> pragmas;
    std::span<const SnippetKind> declarations;
    SnippetTexts (*textsOf)(PageType type) = nullptr;
};

// The function bodies appended to Config.c: for each page that takes part, each function
// text with its braces on lines of their own.
std::string BuildFunctionBodies(const SnippetRules& rules, const PresentPages& presentPages);

// The text appended to Config.h: the non-empty pragma texts, then the non-empty
// declaration texts, each after an empty line.
std::string BuildHeaderBody(const SnippetRules& rules, const PresentPages& presentPages);

// A function text as Config.c carries it: a line break before its first "{", a line
// break and a tab after it, a line break before the first "}".
std::string FormatFunctionText(std::string text);
