/*
 * Holds the PageTypeInfo rows of the timer page types, handed out through TimerPageTypes(). Each
 * row names the factory for its page objects, its builder, its parameter-list builder, a validator
 * and its places and indexes; fields left out keep their defaults. Validators check either markers
 * only or value boxes, given as a fixed array here or as NumberedValueBoxes(n). TimerA is the one
 * row with a join step, which ties each of its page objects to the set-up page's shared TimerA
 * flags as the object is made.
 */
#include "pagetypes/PageTypeInfo.h"

#include "definitions/TimerBuilders.h"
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
#include "pagetypes/SharedPageState.h"

namespace {

// The cast is unchecked: it holds only because this function is the join of the TimerA row, whose
// factory is MakePage<CTimerAPage>; given to a row that makes another class, it would be undefined
// behaviour.
void JoinTimerAFlags(CPeripheralPage& page, SharedPageState& shared)
{
    static_cast<CTimerAPage&>(page).ShareFlags(shared.timerA);
}

// Each entry pairs a number with a box name, and a name may occur more than once, as ComboEdit_2
// does here for 1286 and 1288.
constexpr ValueBox kTimerZBoxes[] = {{1222, "ComboEdit_1"},
                                     {1286, "ComboEdit_2"},
                                     {1288, "ComboEdit_2"},
                                     {1297, "ComboEdit_3"},
                                     {1299, "ComboEdit_3"}};
constexpr ValueBox kTimerCBoxes[] = {{1223, "ComboEdit_1"}, {1302, "ComboEdit_1"}};
// Each of the six numbers has its own box name, unlike the other arrays here.
constexpr ValueBox kTimerFBoxes[] = {{1319, "ComboBox4"}, {1321, "ComboBox5"}, {1231, "ComboBox6"},
                                     {1435, "ComboBox7"}, {1082, "ComboBox8"}, {1084, "ComboBox9"}};
constexpr ValueBox kTimerSBoxes[] = {
    {1222, "ComboEdit_1"}, {1305, "ComboEdit_2"}, {1297, "ComboEdit_3"}, {1299, "ComboEdit_3"}};
// TimerC is the only row here that sets secondRefresh, optionalFurtherFunctions and loadedTexts;
// TimerA2, TimerF, Pwm, TimerC2 and TimerG leave refreshPage at its default, and only TimerX and
// TimerA set objects.
const PageTypeInfo kRows[] = {
    {.type = PageType::TimerX,
     .objects = 3,
     .make = MakePage<CTimerXPage>,
     .builder = &kTimerXBuilder,
     .selection = {.build = BuildTimerXParamList, .refreshPage = true},
     .validator = Boxes(kBox1AndBox2Pair),
     .validationPlace = 0,
     .init = {3},
     .functions = {2},
     .pragmas = {2},
     .declarations = {2},
     .settingsPlace = 4},
    {.type = PageType::TimerY,
     .make = MakePage<CTimerYPage>,
     .builder = &kTimerYBuilder,
     .selection = {.build = BuildTimerYParamList, .refreshPage = true},
     .validator = Boxes(kBox1AndBox2Pair),
     .validationPlace = 1,
     .init = {4},
     .functions = {3},
     .pragmas = {3},
     .declarations = {3},
     .settingsPlace = 24},
    {.type = PageType::TimerZ,
     .make = MakePage<CTimerZPage>,
     .builder = &kTimerZBuilder,
     .selection = {.build = BuildTimerZParamList, .refreshPage = true},
     .validator = Boxes(kTimerZBoxes),
     .validationPlace = 2,
     .init = {5},
     .functions = {4},
     .pragmas = {4},
     .declarations = {4},
     .settingsPlace = 25},
    {.type = PageType::TimerC,
     .make = MakePage<CTimerCPage>,
     .builder = &kTimerCBuilder,
     .selection = {.build = BuildTimerCParamList, .secondRefresh = true, .refreshPage = true},
     .validator = Boxes(kTimerCBoxes),
     .validationPlace = 3,
     .init = {6},
     .functions = {21},
     .pragmas = {5},
     .declarations = {5},
     .optionalFurtherFunctions = true,
     .settingsPlace = 18,
     .loadedTexts = 3},
    {.type = PageType::TimerA,
     .objects = 5,
     .make = MakePage<CTimerAPage>,
     .join = JoinTimerAFlags,
     .builder = &kTimerABuilder,
     .selection = {.build = BuildTimerAParamList, .refreshPage = true},
     .validator = Boxes(NumberedValueBoxes(5)),
     .validationPlace = 4,
     .init = {7},
     .functions = {5},
     .pragmas = {6},
     .declarations = {7},
     .settingsPlace = 0},
    {.type = PageType::TimerS,
     .make = MakePage<CTimerSPage>,
     .builder = &kTimerSBuilder,
     .selection = {.build = BuildTimerSParamList, .refreshPage = true},
     .validator = Boxes(kTimerSBoxes),
     .validationPlace = 8,
     .init = {14},
     .functions = {8},
     .pragmas = {9},
     .declarations = {10},
     .settingsPlace = 23},
    {.type = PageType::TimerA2,
     .make = MakePage<CTimerA2Page>,
     .builder = &kTimerA2Builder,
     .selection = {.build = BuildTimerA2ParamList},
     .validator = MarkersOnly(),
     .validationPlace = 34,
     .init = {24},
     .functions = {26},
     .pragmas = {21},
     .declarations = {22},
     .settingsPlace = 32},
    {.type = PageType::TimerF,
     .make = MakePage<CTimerFPage>,
     .builder = &kTimerFBuilder,
     .selection = {.build = BuildTimerFParamList},
     .validator = Boxes(kTimerFBoxes),
     .validationPlace = 5,
     .init = {26},
     .functions = {25},
     .pragmas = {20},
     .declarations = {21},
     .settingsPlace = 19},
    {.type = PageType::Pwm,
     .make = MakePage<CPwmPage>,
     .builder = &kPwmBuilder,
     .selection = {.build = BuildPwmParamList},
     .validator = Boxes(NumberedValueBoxes(1)),
     .validationPlace = 19,
     .init = {30},
     .functions = {31},
     .pragmas = {24},
     .declarations = {24},
     .settingsPlace = 17},
    {.type = PageType::TimerC2,
     .make = MakePage<CTimerC2Page>,
     .builder = &kTimerC2Builder,
     .selection = {.build = BuildTimerC2ParamList},
     .validator = Boxes(NumberedValueBoxes(1)),
     .validationPlace = 20,
     .init = {31},
     .functions = {32},
     .pragmas = {28},
     .declarations = {28},
     .settingsPlace = 33},
    {.type = PageType::TimerG,
     .make = MakePage<CTimerGPage>,
     .builder = &kTimerGBuilder,
     .selection = {.build = BuildTimerGParamList},
     .validator = MarkersOnly(),
     .validationPlace = 38,
     .init = {32},
     .functions = {33},
     .pragmas = {29},
     .declarations = {29},
     .settingsPlace = 20},
};

} // namespace

// Returns a view of the static table: nothing is copied, and the rows live for the whole run.
std::span<const PageTypeInfo> TimerPageTypes()
{
    return kRows;
}
