#include "definitions/SystemBuilders.h"

#include "definitions/PageBuilder.h"

namespace {

using enum PageControlKind;
using enum ClosingStep;

// Pin n's line: its name, then the first and second button of its status pair and of
// its drive pair.
constexpr ControlWord kPortWords[] = {
    {.kind = RadioGroup, .first = 1, .last = 8, .firstText = 1, .textCount = 4},
    {.kind = CheckBox, .first = 1, .last = 3},
    {.kind = List, .items = {.first = 1, .count = 3}},
};
constexpr BoxFill kPortBoxes[] = {{.id = 1080}};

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

// The two lists share one item list: its first four texts are list 1's, the next four
// list 2's, whichever line gave them.
constexpr ControlWord kKeyInputInterruptWords[] = {
    {.kind = RadioGroup, .first = 1, .last = 1, .firstText = 1, .textCount = 8},
    {.kind = RadioGroup, .first = 2, .last = 5, .captionPiece = -1, .firstText = 0, .textCount = 1},
    {.kind = List, .first = 1, .last = 2, .items = {.first = 1, .count = 4}},
};
constexpr BoxFill kKeyInputInterruptBoxes[] = {
    {.id = 1148, .first = 0, .count = 4},
    {.id = 1149, .first = 4, .count = 4},
};

constexpr ControlWord kWkpWords[] = {
    {.kind = RadioGroup,
     .first = 1,
     .last = 9,
     .firstText = 1,
     .textCount = 2,
     .defaults = {{{0, 3}}}},
};

} // namespace

const BuilderTable kPortBuilder = {
    .dialogValues = {"port"},
    .overrunCode = 1236,
    .prefixes = {"Radiobox", "Checkbox", "Combobox"},
    .words = kPortWords,
    .boxes = kPortBoxes,
    .closing = {Window, Refresh, Items, Show},
};

const BuilderTable kInterruptBuilder = {
    .dialogValues = {"INT"},
    .overrunCode = 1237,
    .prefixes = {"Radiobox", "Label", "ComboBox"},
    .fileTexts = 1,
    .words = kInterruptWords,
    .boxes = kInterruptBoxes,
    .closing = {Window, Items, Refresh, Show},
};

const BuilderTable kKeyInputInterruptBuilder = {
    .dialogValues = {"Key Input Interrupt"},
    .overrunCode = 1238,
    .prefixes = {"Radiobox", "ComboBox"},
    .fileTexts = 1,
    .words = kKeyInputInterruptWords,
    .boxes = kKeyInputInterruptBoxes,
    .closing = {Window, Refresh, Items, Show},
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

void BuildPortParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kPortBuilder, page, c, owner);
}

void BuildInterruptParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kInterruptBuilder, page, c, owner);
}

void BuildKeyInputInterruptParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kKeyInputInterruptBuilder, page, c, owner);
}

void BuildWkpParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kWkpBuilder, page, c, owner);
}
