#pragma once

#include "generate/InitBody.h"

#include <string>

// The pages' code snippets ("File_Pragma", "File_Function_Declaration", "File_Function"
// and their numbered siblings) that Config.c and Config.h carry besides init.

// How many texts of each kind a page kind has (1 to 4).
int FileTextCount(PageType type);

// A page kind in a snippet order: all its texts (text -1), or only one of them (UART2
// gives the first texts of its pages, then the second texts).
struct SnippetKind {
    PageType type;
    int text = -1;
};

// The function bodies appended to Config.c: for each page that takes part, each function
// text with its braces on lines of their own.
std::string BuildFunctionBodiesOf(const PresentPages& presentPages);

// The text appended to Config.h: the non-empty pragma texts, then the non-empty
// declaration texts, each after an empty line.
std::string BuildHeaderBodyOf(const PresentPages& presentPages);

// A function text as Config.c carries it: a line break before its first "{", a line
// break and a tab after it, a line break before the first "}".
std::string FormatFunctionText(std::string text);
