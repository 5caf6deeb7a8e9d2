#include "definitions/SystemBuilders.h"

#include "definitions/PageBuilder.h"

namespace {

using enum PageControlKind;
using enum ClosingStep;

constexpr ControlWord kInterruptWords[] = {
    {.kind = RadioGroup, .first = 1, .last = 2, .firstText = 1, .textCount = 2},
    {.kind = RadioGroup, .first = 3, .last = 3, .firstText = 1, .textCount = 4},
    {.kind = RadioGroup, .first = 4, .last = 4, .firstText = 1, .textCount = 8},
    {.kind = RadioGroup, .first = 5, .last = 5, .firstText = 1, .textCount = 2},
    // A later line replaces the five items; the list's default line names the register
    // of the first item.
    {.kind = List,
     .items = {.first = 1, .count = 5, .hold = ItemHold::ByPosition},
     .defaults = {{{0, 6}}}},
    {.kind = Label},
};
constexpr BoxFill kInterruptBoxes[] = {{.id = 1080, .mode = FillMode::Refilled}};

constexpr ControlWord kWkpWords[] = {
    {.kind = RadioGroup,
     .first = 1,
     .last = 9,
     .firstText = 1,
     .textCount = 2,
     .defaults = {{{0, 3}}}},
};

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
    .closing = {Window, Refresh, Show},
};

void BuildInterruptParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kInterruptBuilder, page, c, owner);
}

void BuildWkpParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kWkpBuilder, page, c, owner);
}
