/*
 * Builder tables for the external interrupt (INT) and wake-up (WKP) pages, each passed unchanged
 * to BuildParamList by its entry point. INT fills one box from its position-held five-item list
 * and runs Items before Refresh. WKP has radios only and no boxes, so its closing has no Items
 * step.
 */
#include "definitions/SystemBuilders.h"

#include "definitions/BuilderWords.h"
#include "definitions/PageBuilder.h"

namespace {

using enum PageControlKind;
using enum ClosingStep;

constexpr ControlWord kInterruptWords[] = {
    Radios(1, 2, {}),
    Radios(3, 3, {}, 4),
    Radios(4, 4, {}, 8),
    Radios(5, 5, {}),
    // A later line replaces the five items; the list's default line names the register
    // of the first item.
    {.kind = List,
     .items = {.first = 1, .count = 5, .hold = ItemHold::ByPosition},
     .defaults = {{{0, 6}}}},
    {.kind = Label},
};
// Refilled, as each box of a position-held list in these tables is; it names no list.
constexpr BoxFill kInterruptBoxes[] = {{.id = 1080, .mode = FillMode::Refilled}};

constexpr ControlWord kWkpWords[] = {Radios(1, 9)};

} // namespace

const BuilderTable kInterruptBuilder = {
    .dialogValues = {"INT"},
    .overrunCode = 1237,
    .prefixes = {"Radiobox", "Label", "ComboBox"},
    .fileTexts = 1,
    .words = kInterruptWords,
    .boxes = kInterruptBoxes,
    .closing = {Window, Items, Refresh, Show},
};

const BuilderTable kWkpBuilder = {
    .dialogValues = {"WKP"},
    .lastLine = 19,
    .pieces = 20,
    .overrunCode = 1258,
    .prefixes = {"Radiobox"},
    .fileTexts = 1,
    .words = kWkpWords,
    .closing = {Window, Refresh, RefreshPage, Show},
};

void BuildInterruptParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kInterruptBuilder, page, c, owner);
}

void BuildWkpParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kWkpBuilder, page, c, owner);
}
