// The definition parser over each builder table. Input: a byte choosing the table, then
// the definition lines.

#include "FuzzFiles.h"

#include "definitions/AnalogBuilders.h"
#include "definitions/ClockBuilders.h"
#include "definitions/DefinitionParser.h"
#include "definitions/SerialBuilders.h"
#include "definitions/SystemBuilders.h"
#include "definitions/TimerBuilders.h"
#include "definitions/TimerRBuilders.h"
#include "pages/analog/Adc2Page.h"
#include "pages/analog/Adc3Page.h"
#include "pages/analog/Adc4Page.h"
#include "pages/analog/AdcPage.h"
#include "pages/analog/AecPage.h"
#include "pages/analog/ComparatorBPage.h"
#include "pages/analog/ComparatorPage.h"
#include "pages/analog/ComparatorVdcPage.h"
#include "pages/analog/DacPage.h"
#include "pages/analog/LcdPage.h"
#include "pages/serial/CanPage.h"
#include "pages/serial/LinPage.h"
#include "pages/serial/MultiMasterI2cPage.h"
#include "pages/serial/Sci1Page.h"
#include "pages/serial/SciPage.h"
#include "pages/serial/SioPage.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pages/system/InterruptPage.h"
#include "pages/system/KeyInputInterruptPage.h"
#include "pages/system/PortPage.h"
#include "pages/system/WkpPage.h"
#include "pages/timers/PwmPage.h"
#include "pages/timers/TimerA2Page.h"
#include "pages/timers/TimerAPage.h"
#include "pages/timers/TimerC2Page.h"
#include "pages/timers/TimerCPage.h"
#include "pages/timers/TimerFPage.h"
#include "pages/timers/TimerGPage.h"
#include "pages/timers/TimerSPage.h"
#include "pages/timers/TimerXPage.h"
#include "pages/timers/TimerYPage.h"
#include "pages/timers/TimerZPage.h"
#include "pages/timers_r/ThreePhaseMotorTimerPage.h"
#include "pages/timers_r/TimerRaPage.h"
#include "pages/timers_r/TimerRcPage.h"
#include "pages/timers_r/TimerRdPage.h"
#include "pages/timers_r/TimerRePage.h"
#include "pages/timers_r/TimerRfPage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Pairs a builder table with a factory for the page type that table fills, so each input parses
// into a fresh page of the matching class.
struct Builder {
    const BuilderTable& table;
    std::function<std::unique_ptr<CPeripheralPage>()> makePage;
};

// Each instantiation needs a default-constructible Page deriving from CPeripheralPage; the plain
// function converts into the std::function that Builder stores.
template <typename Page> std::unique_ptr<CPeripheralPage> Make()
{
    return std::make_unique<Page>();
}

// The table is 39 entries long, and the first input byte picks one modulo that count: byte 41
// gives 41 % 39 = 2, the port table, and byte 0 or byte 39 gives the clock table.
const Builder kBuilders[] = {
    {kClockBuilder, Make<CClockPage>},
    {kClock2Builder, Make<CClock2Page>},
    {kPortBuilder, Make<CPortPage>},
    {kInterruptBuilder, Make<CInterruptPage>},
    {kKeyInputInterruptBuilder, Make<CKeyInputInterruptPage>},
    {kWkpBuilder, Make<CWkpPage>},
    // New tables go at the end: the seeds' first bytes keep choosing the tables they did.
    {kTimerXBuilder, Make<CTimerXPage>},
    {kTimerABuilder, Make<CTimerAPage>},
    {kTimerSBuilder, Make<CTimerSPage>},
    {kTimerCBuilder, Make<CTimerCPage>},
    {kTimerFBuilder, Make<CTimerFPage>},
    {kTimerYBuilder, Make<CTimerYPage>},
    {kTimerZBuilder, Make<CTimerZPage>},
    {kTimerA2Builder, Make<CTimerA2Page>},
    {kTimerC2Builder, Make<CTimerC2Page>},
    {kTimerGBuilder, Make<CTimerGPage>},
    {kPwmBuilder, Make<CPwmPage>},
    {kThreePhaseMotorTimerBuilder, Make<CThreePhaseMotorTimerPage>},
    {kTimerRaBuilder, Make<CTimerRaPage>},
    {kTimerReBuilder, Make<CTimerRePage>},
    {kTimerRfBuilder, Make<CTimerRfPage>},
    {kTimerRcBuilder, Make<CTimerRcPage>},
    {kTimerRdBuilder, Make<CTimerRdPage>},
    {kCanBuilder, Make<CCanPage>},
    {kSciBuilder, Make<CSciPage>},
    {kSci1Builder, Make<CSci1Page>},
    {kSioBuilder, Make<CSioPage>},
    {kLinBuilder, Make<CLinPage>},
    {kMultiMasterI2cBuilder, Make<CMultiMasterI2cPage>},
    {kAdcBuilder, Make<CAdcPage>},
    {kAdc2Builder, Make<CAdc2Page>},
    {kAdc3Builder, Make<CAdc3Page>},
    {kAdc4Builder, Make<CAdc4Page>},
    {kAecBuilder, Make<CAecPage>},
    {kDacBuilder, Make<CDacPage>},
    {kComparatorBuilder, Make<CComparatorPage>},
    {kComparatorVdcBuilder, Make<CComparatorVdcPage>},
    {kComparatorBBuilder, Make<CComparatorBPage>},
    {kLcdBuilder, Make<CLcdPage>},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no byte to choose a table with, so it is dropped before kBuilders is
    // indexed.
    if (size == 0)
        return 0;
    const Builder& builder = kBuilders[data[0] % std::size(kBuilders)];
    // Everything after the chooser byte is the definition text, zero bytes included, since the
    // string is built from an explicit length.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> lines;
    // Splits on line feeds only, so a carriage return stays at the end of its line; "a\n\nb" gives
    // "a", "", "b", a final line feed adds no empty line, and an empty text gives no lines.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // A new page per input keeps one input's parsed state from reaching the next.
    const std::unique_ptr<CPeripheralPage> page = builder.makePage();
    const BuildRun run = ParseDefinition(builder.table, lines, "fuzz", *page);
    // The note is made only when the run's gate opened, so the reach test fails for a seed that
    // stops getting past it, and the row count shows how far parsing went.
    if (run.gateOpen)
        NoteReached("parameter rows: " + std::to_string(run.rows.size()));
    return 0;
}
