#include "generate/Snippets.h"

#include "pages/frame/PeripheralPage.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace {

using FileTexts = std::array<std::string, 4>;

// Calls `add(text, index)` for the kind's texts of each page that takes part, in order.
// A page's snippets count once its window exists; for most kinds only while the page's
// choices ask for them.
template <class Add>
void ForEachText(std::span<const SnippetKind> order, const SnippetRules& rules,
                 const PresentPages& presentPages, FileTexts CPeripheralPage::*texts, Add add)
{
    for (const SnippetKind& kind : order) {
        const SnippetTexts kindTexts = rules.textsOf(kind.type);
        const int first = kind.text < 0 ? 0 : kind.text;
        const int last = kind.text < 0 ? kindTexts.count - 1 : kind.text;
        for (CPeripheralPage* page : presentPages(kind.type)) {
            if (!kindTexts.always && page->m_useFunctionTexts == 0)
                continue;
            for (int i = first; i <= last; ++i)
                add(kind.type, (page->*texts)[size_t(i)], i);
        }
    }
}

} // namespace

std::string FormatFunctionText(std::string text)
{
    // A brace that is not there counts as the start of the text.
    auto insert = [&text](size_t at, bool behind, std::string_view piece) {
        const size_t place = at == std::string::npos ? 0 : at + (behind ? 1 : 0);
        text = text.substr(0, place).append(piece).append(text, place);
    };
    insert(text.find('{'), false, "\n");
    insert(text.find('{'), true, "\n\t");
    insert(text.find('}'), false, "\n");
    return text;
}

std::string BuildFunctionBodies(const SnippetRules& rules, const PresentPages& presentPages)
{
    std::string bodies;
    ForEachText(rules.functions, rules, presentPages, &CPeripheralPage::m_strFileFunction,
                [&](PageType type, const std::string& text, int index) {
                    if (index > 0 && text.empty() && rules.textsOf(type).optionalFurtherFunctions)
                        return;
                    bodies += "\n\n" + FormatFunctionText(text);
                });
    return bodies;
}

std::string BuildHeaderBody(const SnippetRules& rules, const PresentPages& presentPages)
{
    std::string body;
    auto add = [&body](PageType, const std::string& text, int) {
        if (!text.empty())
            body += "\n\n" + text;
    };
    ForEachText(rules.pragmas, rules, presentPages, &CPeripheralPage::m_strFilePragma, add);
    ForEachText(rules.declarations, rules, presentPages, &CPeripheralPage::m_strFileFunctionDecl,
                add);
    return body;
}
