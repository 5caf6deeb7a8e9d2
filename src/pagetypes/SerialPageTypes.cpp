/*
 * Lists the serial page types' rows, which PageTypeInfos joins with the other families. Each row
 * gives the type's page class, builder, selection rule and validator, and its places in
 * validation, the init body, the snippet orders and the settings file.
 */
#include "pagetypes/PageTypeInfo.h"

#include "definitions/SerialBuilders.h"
#include "pages/serial/CanPage.h"
#include "pages/serial/LinPage.h"
#include "pages/serial/MultiMasterI2cPage.h"
#include "pages/serial/Sci1Page.h"
#include "pages/serial/SciPage.h"
#include "pages/serial/SioPage.h"
#include "pages/serial/SsuPage.h"
#include "pages/serial/Uart2Page.h"
#include "pages/serial/Uart3Page.h"

namespace {

// The Uart pages check box 1223 as ComboEdit_1A, 1302 as ComboEdit_1B and 1305 as ComboEdit_2.
constexpr ValueBox kUartBoxes[] = {
    {1223, "ComboEdit_1A"}, {1302, "ComboEdit_1B"}, {1305, "ComboEdit_2"}};
// The Sci pages check only the first two of those boxes.
constexpr ValueBox kSciBoxes[] = {{1223, "ComboEdit_1A"}, {1302, "ComboEdit_1B"}};
// Ctrl focuses the first list whatever is chosen.
constexpr int kFirstList[] = {1080};
// Fields left out keep their defaults. Uart2 holds three objects, Sio and Sci two, and the rest
// one. A single snippet number places all texts of that kind there, while Lin, with no snippet
// places, writes none. The init value {15} means block 15 at turn 0. Can and Sci1 validate markers
// only. On a re-selection, Ssu's beforeReselect refreshes the page. MultiMasterI2c, Can and Sci1
// keep the default focus on the first two radios; the others focus list 1080 whatever is checked.
const PageTypeInfo kRows[] = {
    {.type = PageType::Uart2,
     .objects = 3,
     .make = MakePage<CUart2Page>,
     .builder = &kUart2Builder,
     .selection = {.build = BuildUart2ParamList, .refreshPage = true},
     .validator = Boxes(kUartBoxes),
     .validationPlace = 13,
     .init = {15},
     .functions = {9, 10},
     .pragmas = {10, 11},
     .declarations = {11, 12},
     .settingsPlace = 7,
     .loadedTexts = 2,
     .focus = {kFirstList, true}},
    {.type = PageType::Ssu,
     .make = MakePage<CSsuPage>,
     .builder = &kSsuBuilder,
     .selection = {.build = BuildSsuParamList,
                   .secondRefresh = true,
                   .panelOnSelect = true,
                   .beforeReselect = [](CPeripheralPage& page) { page.RefreshPage(); }},
     .validator = Boxes(NumberedValueBoxes(2)),
     .validationPlace = 15,
     .init = {22},
     .functions = {15},
     .pragmas = {16},
     .declarations = {17},
     .settingsPlace = 38,
     .focus = {kFirstList, true}},
    {.type = PageType::MultiMasterI2c,
     .make = MakePage<CMultiMasterI2cPage>,
     .builder = &kMultiMasterI2cBuilder,
     .selection = {.build = BuildMultiMasterI2cParamList,
                   .secondRefresh = true,
                   .refreshPage = true},
     .validator = Boxes(NumberedValueBoxes(2)),
     .validationPlace = 17,
     .init = {18},
     .functions = {13},
     .pragmas = {14},
     .declarations = {15},
     .settingsPlace = 30},
    {.type = PageType::Can,
     .make = MakePage<CCanPage>,
     .builder = &kCanBuilder,
     .selection = {.build = BuildCanParamList, .secondRefresh = true, .refreshPage = true},
     .validator = MarkersOnly(),
     .validationPlace = 31,
     .init = {19},
     .functions = {14},
     .pragmas = {15},
     .declarations = {16},
     .settingsPlace = 12},
    {.type = PageType::Sio,
     .objects = 2,
     .make = MakePage<CSioPage>,
     .builder = &kSioBuilder,
     .selection = {.build = BuildSioParamList, .refreshPage = true},
     .validator = Boxes(NumberedValueBoxes(2)),
     .validationPlace = 16,
     .init = {17},
     .functions = {12},
     .pragmas = {13},
     .declarations = {14},
     .settingsPlace = 6},
    {.type = PageType::Uart3,
     .make = MakePage<CUart3Page>,
     .builder = &kUart3Builder,
     .selection = {.build = BuildUart3ParamList, .secondRefresh = true, .refreshPage = true},
     .validator = Boxes(kUartBoxes),
     .validationPlace = 14,
     .init = {16},
     .section = kLevelCommasSection,
     .functions = {11},
     .pragmas = {12},
     .declarations = {13},
     .settingsPlace = 37,
     .ownPanelVariant = true,
     .focus = {kFirstList, true}},
    {.type = PageType::Lin,
     .make = MakePage<CLinPage>,
     .builder = &kLinBuilder,
     .selection = {.build = BuildLinParamList},
     .validator = Boxes(NumberedValueBoxes(2)),
     .validationPlace = 11,
     .init = {12},
     .section = kNoRulesSection,
     .settingsPlace = 22,
     .focus = {kFirstList, true}},
    {.type = PageType::Sci,
     .objects = 2,
     .make = MakePage<CSciPage>,
     .builder = &kSciBuilder,
     .selection = {.build = BuildSciParamList},
     .validator = Boxes(kSciBoxes),
     .validationPlace = 18,
     .init = {25},
     .functions = {27},
     .pragmas = {22},
     .declarations = {23},
     .settingsPlace = 2,
     .focus = {kFirstList, true}},
    {.type = PageType::Sci1,
     .make = MakePage<CSci1Page>,
     .builder = &kSci1Builder,
     .selection = {.build = BuildSci1ParamList},
     .validator = MarkersOnly(),
     .validationPlace = 36,
     .init = {28},
     .functions = {30},
     .pragmas = {25},
     .declarations = {25},
     .settingsPlace = 31},
};

} // namespace

// Returns the table as written; PageTypeInfos writes each type into the row's selection rule and
// validator.
std::span<const PageTypeInfo> SerialPageTypes()
{
    return kRows;
}
