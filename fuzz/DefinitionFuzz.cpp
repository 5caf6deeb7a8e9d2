// The definition parser over each builder table. Input: a byte choosing the table, then
// the definition lines.

#include "definitions/ClockBuilders.h"
#include "definitions/DefinitionParser.h"
#include "definitions/SystemBuilders.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pages/system/InterruptPage.h"
#include "pages/system/KeyInputInterruptPage.h"
#include "pages/system/PortPage.h"
#include "pages/system/WkpPage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Builder {
    const BuilderTable& table;
    std::function<std::unique_ptr<CPeripheralPage>()> makePage;
};

template <typename Page> std::unique_ptr<CPeripheralPage> Make()
{
    return std::make_unique<Page>();
}

const Builder kBuilders[] = {
    {kClockBuilder, Make<CClockPage>},
    {kClock2Builder, Make<CClock2Page>},
    {kPortBuilder, Make<CPortPage>},
    {kInterruptBuilder, Make<CInterruptPage>},
    {kKeyInputInterruptBuilder, Make<CKeyInputInterruptPage>},
    {kWkpBuilder, Make<CWkpPage>},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Builder& builder = kBuilders[data[0] % std::size(kBuilders)];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const std::unique_ptr<CPeripheralPage> page = builder.makePage();
    ParseDefinition(builder.table, lines, "fuzz", *page);
    return 0;
}
