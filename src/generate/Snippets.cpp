#include "generate/Snippets.h"

#include "pages/frame/PeripheralPage.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The snippet order of one kind of text, from the rows' places.
std::vector<SnippetKind> SnippetOrder(SnippetPlace PageTypeInfo::*places)
{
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
    std::sort(placed.begin(), placed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SnippetKind> order;
    for (const auto& [place, kind] : placed)
        order.push_back(kind);
    return order;
}

using FileTexts = std::array<std::string, 4>;

// The page's snippets count once its window exists; for most kinds only while the
// page's choices ask for them.
bool TakesPart(const CPeripheralPage& page, PageType type)
{
    return PageTypeInfoOf(type)->snippetsAlways || page.m_useFunctionTexts != 0;
}

// Calls `add(text, index)` for the kind's texts of each page that takes part, in order.
template <class Add>
void ForEachText(std::span<const SnippetKind> order, const PresentPages& presentPages,
                 FileTexts CPeripheralPage::*texts, Add add)
{
    for (const SnippetKind& kind : order) {
        const int first = kind.text < 0 ? 0 : kind.text;
        const int last = kind.text < 0 ? FileTextCount(kind.type) - 1 : kind.text;
        for (CPeripheralPage* page : presentPages(kind.type)) {
            if (!TakesPart(*page, kind.type))
                continue;
            for (int i = first; i <= last; ++i)
                add(kind.type, (page->*texts)[size_t(i)], i);
        }
    }
}

} // namespace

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

std::string BuildFunctionBodiesOf(const PresentPages& presentPages)
{
    std::string bodies;
    ForEachText(FunctionOrder(), presentPages, &CPeripheralPage::m_strFileFunction,
                [&bodies](PageType type, const std::string& text, int index) {
                    if (index > 0 && text.empty() && PageTypeInfoOf(type)->optionalFurtherFunctions)
                        return;
                    bodies += "\n\n" + FormatFunctionText(text);
                });
    return bodies;
}

std::string BuildHeaderBodyOf(const PresentPages& presentPages)
{
    std::string body;
    auto add = [&body](PageType, const std::string& text, int) {
        if (!text.empty())
            body += "\n\n" + text;
    };
    ForEachText(PragmaOrder(), presentPages, &CPeripheralPage::m_strFilePragma, add);
    ForEachText(DeclarationOrder(), presentPages, &CPeripheralPage::m_strFileFunctionDecl, add);
    return body;
}
