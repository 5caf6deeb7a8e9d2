/*
 * Holds one PageTypeInfo row for each system page type and hands the table out through
 * SystemPageTypes(). A row ties a PageType to the factory that makes its page objects, its
 * builder, the function that builds its parameter list, its validator and the places and indexes
 * it takes; a field a row leaves out keeps its default. The clock rows set no factory and zero
 * objects, and only the two interrupt rows name radios to focus.
 */
#include "pagetypes/PageTypeInfo.h"

#include "definitions/SystemBuilders.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pages/system/InterruptPage.h"
#include "pages/system/KeyInputInterruptPage.h"
#include "pages/system/PortPage.h"
#include "pages/system/WkpPage.h"

namespace {

// The radios Ctrl looks through for the checked one.
constexpr int kInterruptRadios[] = {1076, 1077, 1090, 1093, 1104, 1106, 1108, 1110};
// Used by the key input interrupt row's focus, as kInterruptRadios is by the interrupt row.
constexpr int kKeyInputRadios[] = {1008, 1009, 1016, 1020, 1144, 1145, 1146, 1147};

// Designated initializers must follow the member order of PageTypeInfo, so a new field goes in
// that order or the row fails to compile.
const PageTypeInfo kRows[] = {
    // The clock pages belong to the MCU selection page: they are only validated.
    {.type = PageType::Clock,
     .objects = 0,
     .validator = MarkersOnly(),
     .validationPlace = 25,
     .focus = {}},
    {.type = PageType::Clock2,
     .objects = 0,
     .validator = MarkersOnly(),
     .validationPlace = 26,
     .focus = {}},
    {.type = PageType::Port,
     .objects = 12,
     .make = MakePage<CPortPage>,
     .builder = &kPortBuilder,
     .selection = {.build = BuildPortParamList},
     .validator = WholeMarkersOnly(),
     .validationPlace = 27,
     .init = {0},
     .section = kUnfilteredSection,
     .settingsPlace = 3},
    {.type = PageType::Interrupt,
     .objects = 10,
     .make = MakePage<CInterruptPage>,
     .builder = &kInterruptBuilder,
     .selection = {.build = BuildInterruptParamList, .refreshPage = true},
     .validator = WholeMarkersOnly(),
     .validationPlace = 28,
     .init = {1},
     .section = kUnfilteredSection,
     .functions = {0},
     .pragmas = {1},
     .declarations = {0},
     .snippetsAlways = true,
     .settingsPlace = 5,
     .focus = {kInterruptRadios}},
    {.type = PageType::KeyInputInterrupt,
     .make = MakePage<CKeyInputInterruptPage>,
     .builder = &kKeyInputInterruptBuilder,
     .selection = {.build = BuildKeyInputInterruptParamList},
     .validator = WholeMarkersOnly(),
     .validationPlace = 29,
     .init = {2},
     .section = kUnfilteredSection,
     .functions = {1},
     .pragmas = {0},
     .declarations = {1},
     .snippetsAlways = true,
     .settingsPlace = 26,
     .focus = {kKeyInputRadios}},
    {.type = PageType::Wkp,
     .make = MakePage<CWkpPage>,
     .builder = &kWkpBuilder,
     .selection = {.build = BuildWkpParamList},
     .validator = MarkersOnly(),
     .validationPlace = 35,
     .init = {27},
     .functions = {28},
     .pragmas = {26},
     .declarations = {26},
     .settingsPlace = 36},
};

} // namespace

// kRows has static storage, so the span stays valid for the whole run.
std::span<const PageTypeInfo> SystemPageTypes()
{
    return kRows;
}
