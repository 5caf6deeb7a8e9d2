#include "definitions/BuilderWords.h"
#include "definitions/DefinitionParser.h"
#include "definitions/PageBuilder.h"
#include "definitions/SystemBuilders.h"
#include "pages/frame/PeripheralPage.h"

#include <algorithm>

namespace {

using enum PageControlKind;
using enum ClosingStep;

// Pin n's line: its name, then the first and second button of its status pair and of
// its drive pair.
constexpr ControlWord kPortWords[] = {
    Radios(1, 8, {}, 4),
    {.kind = CheckBox, .first = 1, .last = 3},
    {.kind = List, .items = {.first = 1, .count = 3}},
};
constexpr BoxFill kPortBoxes[] = {{.id = 1080}};

// "Radiobox_2" to "Radiobox_5" caption one radio each; the page knows them as two
// pairs, "Radiobox_2" (the radios of lines 2 and 3) and "Radiobox_3" (lines 4 and 5).
void StorePairRadioText(CPeripheralPage& page, int number, const Pieces& pieces, BuildRun&)
{
    std::vector<std::string>& texts = page.m_strRadioText[2 + (number - 2) / 2];
    texts.resize(std::max<std::size_t>(texts.size(), 2));
    texts[(number - 2) % 2] = PieceAt(pieces, 0);
}

// The two lists share one item list: its first four texts are list 1's, the next four
// list 2's, whichever line gave them.
constexpr ControlWord kKeyInputInterruptWords[] = {
    Radios(1, 1, {}, 8),
    {.kind = RadioGroup, .first = 2, .last = 5, .captionPiece = -1, .hook = StorePairRadioText},
    {.kind = List, .first = 1, .last = 2, .items = {.first = 1, .count = 4}},
};
constexpr BoxFill kKeyInputInterruptBoxes[] = {
    {.id = 1148, .first = 0, .count = 4},
    {.id = 1149, .first = 4, .count = 4},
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

const BuilderTable kKeyInputInterruptBuilder = {
    .dialogValues = {"Key Input Interrupt"},
    .overrunCode = 1238,
    .prefixes = {"Radiobox", "ComboBox"},
    .fileTexts = 1,
    .words = kKeyInputInterruptWords,
    .boxes = kKeyInputInterruptBoxes,
    .closing = {Window, Refresh, Items, Show},
};

void BuildPortParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kPortBuilder, page, c, owner);
}

void BuildKeyInputInterruptParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kKeyInputInterruptBuilder, page, c, owner);
}
