/*
 * Holds the PageTypeInfo rows for the three-phase motor timer page and the TimerRa, TimerRe,
 * TimerRd, TimerRc and TimerRf pages, handed out by TimerRPageTypes(). Each row names its factory,
 * builder, parameter-list builder, validator and places; fields it leaves out keep their defaults,
 * and no row here sets objects or join.
 */
#include "pagetypes/PageTypeInfo.h"

#include "definitions/TimerRBuilders.h"
#include "pages/timers_r/ThreePhaseMotorTimerPage.h"
#include "pages/timers_r/TimerRaPage.h"
#include "pages/timers_r/TimerRcPage.h"
#include "pages/timers_r/TimerRdPage.h"
#include "pages/timers_r/TimerRePage.h"
#include "pages/timers_r/TimerRfPage.h"

namespace {

// Three numbers share the box name ComboEdit_3, while the others each have their own.
constexpr ValueBox kMotorTimerBoxes[] = {{1222, "ComboEdit_1"}, {1305, "ComboEdit_2"},
                                         {1297, "ComboEdit_3"}, {1299, "ComboEdit_3"},
                                         {1468, "ComboEdit_3"}, {1312, "ComboEdit_4"}};
// The motor timer row alone sets secondRefresh and leaves refreshPage at its default; the five
// other rows set refreshPage, and all but TimerRa check numbered value boxes.
const PageTypeInfo kRows[] = {
    {.type = PageType::ThreePhaseMotorTimer,
     .make = MakePage<CThreePhaseMotorTimerPage>,
     .builder = &kThreePhaseMotorTimerBuilder,
     .selection = {.build = BuildThreePhaseMotorTimerParamList, .secondRefresh = true},
     .validator = Boxes(kMotorTimerBoxes),
     .validationPlace = 7,
     .init = {9},
     .functions = {7},
     .pragmas = {8},
     .declarations = {9},
     .settingsPlace = 39},
    {.type = PageType::TimerRa,
     .make = MakePage<CTimerRaPage>,
     .builder = &kTimerRaBuilder,
     .selection = {.build = BuildTimerRaParamList, .refreshPage = true},
     .validator = Boxes(kBox1AndBox2Pair),
     .validationPlace = 9,
     .init = {10},
     .functions = {16},
     .pragmas = {23},
     .declarations = {6},
     .settingsPlace = 14},
    {.type = PageType::TimerRe,
     .make = MakePage<CTimerRePage>,
     .builder = &kTimerReBuilder,
     .selection = {.build = BuildTimerReParamList, .refreshPage = true},
     .validator = Boxes(NumberedValueBoxes(4)),
     .validationPlace = 10,
     .init = {11},
     .functions = {17},
     .pragmas = {36},
     .declarations = {39},
     .settingsPlace = 35},
    {.type = PageType::TimerRd,
     .make = MakePage<CTimerRdPage>,
     .builder = &kTimerRdBuilder,
     .selection = {.build = BuildTimerRdParamList, .refreshPage = true},
     .validator = Boxes(NumberedValueBoxes(24)),
     .validationPlace = 12,
     .init = {13},
     .functions = {20},
     .pragmas = {37},
     .declarations = {38},
     .settingsPlace = 34},
    {.type = PageType::TimerRc,
     .make = MakePage<CTimerRcPage>,
     .builder = &kTimerRcBuilder,
     .selection = {.build = BuildTimerRcParamList, .refreshPage = true},
     .validator = Boxes(NumberedValueBoxes(10)),
     .validationPlace = 21,
     .init = {34},
     .functions = {18},
     .pragmas = {31},
     .declarations = {31},
     .settingsPlace = 16},
    {.type = PageType::TimerRf,
     .make = MakePage<CTimerRfPage>,
     .builder = &kTimerRfBuilder,
     .selection = {.build = BuildTimerRfParamList, .refreshPage = true},
     .validator = Boxes(NumberedValueBoxes(2)),
     .validationPlace = 22,
     .init = {35},
     .functions = {19},
     .pragmas = {32},
     .declarations = {32},
     .settingsPlace = 21},
};

} // namespace

// The span views the static table and stays valid for the whole run.
std::span<const PageTypeInfo> TimerRPageTypes()
{
    return kRows;
}
