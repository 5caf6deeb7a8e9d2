/*
 * Derives, from the page-type rows, the orders in which validation and Generate run. Each order is
 * built once on first use into a function-local static and handed out as a span. Validators follow
 * validationPlace, init sections follow block and then turn, and each snippet order follows one
 * SnippetPlace member of the row. The Build and Assemble functions pass these orders to the
 * generators.
 */
#include "pagetypes/PageTypeOrders.h"

#include "pagetypes/PageTypeInfo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The snippet order of one kind of text, from the rows' places.
std::vector<SnippetKind> SnippetOrder(SnippetPlace PageTypeInfo::*places)
{
    // A row with secondText gives two entries: text 0 at place and text 1 at secondText, so
    // Uart2's functions {9, 10} put its first function text at 9 and its second at 10. A row with
    // place -1 and no second text is left out.
    std::vector<std::pair<int, SnippetKind>> placed;
    for (const PageTypeInfo& info : PageTypeInfos()) {
        const SnippetPlace& at = info.*places;
        if (at.secondText >= 0) {
            placed.push_back({at.place, {info.type, 0}});
            placed.push_back({at.secondText, {info.type, 1}});
        } else if (at.place >= 0) {
            placed.push_back({at.place, {info.type}});
        }
    }
    // Only the places are compared, and they serve only to sort. The returned order keeps the
    // kinds alone.
    std::sort(placed.begin(), placed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SnippetKind> order;
    for (const auto& [place, kind] : placed)
        order.push_back(kind);
    return order;
}

SnippetTexts SnippetTextsOf(PageType type)
{
    const PageTypeInfo* info = PageTypeInfoOf(type);
    // A type without a row still gets FileTextCount's minimum of 1, with both flags false.
    return {FileTextCount(type), info && info->snippetsAlways,
            info && info->optionalFurtherFunctions};
}

const SnippetRules& PageSnippetRules()
{
    // Built once from the three orders and shared by both Build functions.
    static const SnippetRules rules = {FunctionOrder(), PragmaOrder(), DeclarationOrder(),
                                       SnippetTextsOf};
    return rules;
}

} // namespace

std::span<const PageValidator> PageValidators()
{
    // Every row takes part, including rows whose validationPlace is -1; those sort first.
    static const std::vector<PageValidator> validators = [] {
        std::vector<const PageTypeInfo*> rows;
        for (const PageTypeInfo& info : PageTypeInfos())
            rows.push_back(&info);
        std::sort(rows.begin(), rows.end(), [](const PageTypeInfo* a, const PageTypeInfo* b) {
            return a->validationPlace < b->validationPlace;
        });
        std::vector<PageValidator> ordered;
        for (const PageTypeInfo* info : rows) {
            ordered.push_back(info->validator);
            // The type is written onto the copied validator so that ValidatorOf can match it.
            ordered.back().type = info->type;
        }
        return ordered;
    }();
    return validators;
}

const PageValidator& ValidatorOf(PageType type)
{
    const std::span<const PageValidator> validators = PageValidators();
    // Precondition: the type must have a row. The first validator of that type is returned.
    return *std::find_if(validators.begin(), validators.end(),
                         [type](const PageValidator& validator) { return validator.type == type; });
}

bool ValidatePages(const PagesToValidate& pagesOf, CCellTable& errorTable)
{
    return RunValidators(PageValidators(), pagesOf, errorTable);
}

std::span<const InitBlockKind> InitBlockKinds()
{
    static const std::vector<InitBlockKind> kinds = [] {
        std::vector<const PageTypeInfo*> rows;
        for (const PageTypeInfo& info : PageTypeInfos()) {
            // Rows whose block is -1 place no section and are left out.
            if (info.init.block >= 0)
                rows.push_back(&info);
        }
        std::sort(rows.begin(), rows.end(), [](const PageTypeInfo* a, const PageTypeInfo* b) {
            return std::pair(a->init.block, a->init.turn) < std::pair(b->init.block, b->init.turn);
        });
        std::vector<InitBlockKind> ordered;
        for (const PageTypeInfo* info : rows)
            ordered.push_back({info->init.block, info->type, info->section});
        return ordered;
    }();
    return kinds;
}

int InitBlockCount()
{
    // Since the kinds are sorted by block, the last entry holds the highest block. A highest block
    // of 28 gives 29 blocks, and no placed rows give 0.
    return InitBlockKinds().empty() ? 0 : InitBlockKinds().back().block + 1;
}

std::string AssembleInitBody(const InitBodySource& source, std::string& extra)
{
    return AssembleInitBlocks(InitBlockKinds(), source, extra);
}

std::span<const SnippetKind> FunctionOrder()
{
    static const std::vector<SnippetKind> order = SnippetOrder(&PageTypeInfo::functions);
    return order;
}

std::span<const SnippetKind> PragmaOrder()
{
    static const std::vector<SnippetKind> order = SnippetOrder(&PageTypeInfo::pragmas);
    return order;
}

std::span<const SnippetKind> DeclarationOrder()
{
    static const std::vector<SnippetKind> order = SnippetOrder(&PageTypeInfo::declarations);
    return order;
}

std::string BuildFunctionBodiesOf(const PresentPages& presentPages)
{
    return BuildFunctionBodies(PageSnippetRules(), presentPages);
}

std::string BuildHeaderBodyOf(const PresentPages& presentPages)
{
    return BuildHeaderBody(PageSnippetRules(), presentPages);
}
