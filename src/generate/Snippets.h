#pragma once

#include "generate/InitBody.h"
#include "pages/PageTypeInfo.h"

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

// The orders in which Config.c takes the function texts and Config.h the pragma texts,
// then the declaration texts.
std::span<const SnippetKind> FunctionOrder();
std::span<const SnippetKind> PragmaOrder();
std::span<const SnippetKind> DeclarationOrder();

// The function bodies appended to Config.c: for each page that takes part, each function
// text with its braces on lines of their own.
std::string BuildFunctionBodiesOf(const PresentPages& presentPages);

// The text appended to Config.h: the non-empty pragma texts, then the non-empty
// declaration texts, each after an empty line.
std::string BuildHeaderBodyOf(const PresentPages& presentPages);

// A function text as Config.c carries it: a line break before its first "{", a line
// break and a tab after it, a line break before the first "}".
std::string FormatFunctionText(std::string text);
