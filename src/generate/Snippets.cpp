#include "generate/Snippets.h"

#include "pages/frame/PeripheralPage.h"

#include <array>
#include <span>
#include <string_view>

namespace {

// clang-format off
constexpr SnippetKind kFunctionOrder[] = {
    {PageType::Interrupt}, {PageType::KeyInputInterrupt}, {PageType::TimerX},
    {PageType::TimerY}, {PageType::TimerZ}, {PageType::TimerA}, {PageType::Dma},
    {PageType::ThreePhaseMotorTimer}, {PageType::TimerS}, {PageType::Uart2, 0},
    {PageType::Uart2, 1}, {PageType::Uart3}, {PageType::Sio}, {PageType::MultiMasterI2c},
    {PageType::Can}, {PageType::Ssu}, {PageType::TimerRa}, {PageType::TimerRe},
    {PageType::TimerRc}, {PageType::TimerRf}, {PageType::TimerRd}, {PageType::TimerC},
    {PageType::Adc2}, {PageType::Adc}, {PageType::Lcd}, {PageType::TimerF},
    {PageType::TimerA2}, {PageType::Sci}, {PageType::Wkp}, {PageType::Aec}, {PageType::Sci1},
    {PageType::Pwm}, {PageType::TimerC2}, {PageType::TimerG}, {PageType::Adc3},
    {PageType::Dac}, {PageType::Comparator}, {PageType::ComparatorVdc}, {PageType::Adc4},
};

constexpr SnippetKind kPragmaOrder[] = {
    {PageType::KeyInputInterrupt}, {PageType::Interrupt}, {PageType::TimerX},
    {PageType::TimerY}, {PageType::TimerZ}, {PageType::TimerC}, {PageType::TimerA},
    {PageType::Dma}, {PageType::ThreePhaseMotorTimer}, {PageType::TimerS},
    {PageType::Uart2, 0}, {PageType::Uart2, 1}, {PageType::Uart3}, {PageType::Sio},
    {PageType::MultiMasterI2c}, {PageType::Can}, {PageType::Ssu}, {PageType::Adc},
    {PageType::Adc2}, {PageType::Lcd}, {PageType::TimerF}, {PageType::TimerA2},
    {PageType::Sci}, {PageType::TimerRa}, {PageType::Pwm}, {PageType::Sci1}, {PageType::Wkp},
    {PageType::Aec}, {PageType::TimerC2}, {PageType::TimerG}, {PageType::Adc3},
    {PageType::TimerRc}, {PageType::TimerRf}, {PageType::Dac}, {PageType::Comparator},
    {PageType::ComparatorVdc}, {PageType::TimerRe}, {PageType::TimerRd},
};

constexpr SnippetKind kDeclarationOrder[] = {
    {PageType::Interrupt}, {PageType::KeyInputInterrupt}, {PageType::TimerX},
    {PageType::TimerY}, {PageType::TimerZ}, {PageType::TimerC}, {PageType::TimerRa},
    {PageType::TimerA}, {PageType::Dma}, {PageType::ThreePhaseMotorTimer}, {PageType::TimerS},
    {PageType::Uart2, 0}, {PageType::Uart2, 1}, {PageType::Uart3}, {PageType::Sio},
    {PageType::MultiMasterI2c}, {PageType::Can}, {PageType::Ssu}, {PageType::Adc},
    {PageType::Adc2}, {PageType::Lcd}, {PageType::TimerF}, {PageType::TimerA2},
    {PageType::Sci}, {PageType::Pwm}, {PageType::Sci1}, {PageType::Wkp}, {PageType::Aec},
    {PageType::TimerC2}, {PageType::TimerG}, {PageType::Adc3}, {PageType::TimerRc},
    {PageType::TimerRf}, {PageType::Dac}, {PageType::Comparator}, {PageType::ComparatorVdc},
    {PageType::Dtc}, {PageType::Adc4}, {PageType::TimerRd}, {PageType::TimerRe},
};
// clang-format on

using FileTexts = std::array<std::string, 4>;

// The page's snippets count once its window exists; for every kind but the two interrupt
// pages only while the page's choices ask for them.
bool TakesPart(const CPeripheralPage& page, PageType type)
{
    return type == PageType::Interrupt || type == PageType::KeyInputInterrupt ||
           page.m_useFunctionTexts != 0;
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

int FileTextCount(PageType type)
{
    switch (type) {
    case PageType::TimerC:
    case PageType::TimerS:
        return 3;
    case PageType::MultiMasterI2c:
    case PageType::Uart2:
    case PageType::TimerRd:
        return 2;
    case PageType::Can:
    case PageType::TimerRf:
        return 4;
    default:
        return 1;
    }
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
    ForEachText(kFunctionOrder, presentPages, &CPeripheralPage::m_strFileFunction,
                [&bodies](PageType type, const std::string& text, int index) {
                    // Timer C's further functions are optional; every other text counts.
                    if (type == PageType::TimerC && index > 0 && text.empty())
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
    ForEachText(kPragmaOrder, presentPages, &CPeripheralPage::m_strFilePragma, add);
    ForEachText(kDeclarationOrder, presentPages, &CPeripheralPage::m_strFileFunctionDecl, add);
    return body;
}
