#pragma once

#include "definitions/Validation.h"
#include "generate/InitBody.h"
#include "generate/Snippets.h"

#include <span>
#include <string>

// What validation and Generate take of the page types' rows: the orders that the rows'
// places give, and the runs over them. The rows stand above validation and Generate, so
// they hand these in; nothing below them reads a row.

// Every page type, in the order in which validation runs.
std::span<const PageValidator> PageValidators();
// The validator of a page type (each type has one).
const PageValidator& ValidatorOf(PageType type);
// Runs the validator of every page type in the order of PageValidators() over the pages
// given (RunValidators).
bool ValidatePages(const PagesToValidate& pagesOf, CCellTable& errorTable);

// The page kinds in block order, as their rows place them; a block that holds two kinds
// has them in their turns.
std::span<const InitBlockKind> InitBlockKinds();
// How many code blocks the rows place sections in: one past the highest.
int InitBlockCount();
// The init body of InitBlockKinds() (AssembleInitBlocks).
std::string AssembleInitBody(const InitBodySource& source, std::string& extra);

// The snippet orders of Config.c's function texts, and of Config.h's pragma texts, then
// declaration texts.
std::span<const SnippetKind> FunctionOrder();
std::span<const SnippetKind> PragmaOrder();
std::span<const SnippetKind> DeclarationOrder();
// The snippets of the present pages in those orders (BuildFunctionBodies, BuildHeaderBody).
std::string BuildFunctionBodiesOf(const PresentPages& presentPages);
std::string BuildHeaderBodyOf(const PresentPages& presentPages);
