/*
 * Describes the two clock pages' definition lines as vocabulary tables and hands each table to the
 * shared builder engine. Each ControlWord matches a key made of one of the table's prefixes and a
 * number, and says which of the line's pieces become item texts, mask, selection and default
 * parameter lines; a hook stores what the engine has no field for. The BoxFill tables name the
 * dialog lists that the Items closing step empties and fills from the lists the parse collected.
 * BuildClockParamList and BuildClock2ParamList differ only in the table they pass to
 * BuildParamList.
 */
#include "definitions/ClockBuilders.h"

#include "definitions/BuilderWords.h"
#include "definitions/DefinitionParser.h"
#include "definitions/PageBuilder.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"

namespace {

using enum PageControlKind;
using enum ClosingStep;

// Pieces 1 and 2 of a frequency list's line label it and give its unit.
void StoreListStatics(CClockPageBase& page, int number, const Pieces& pieces, BuildRun&)
{
    // The number is the one FindWord matched in the key, so the second and third lists each keep
    // their own label and unit.
    page.SetListStaticTexts(number, PieceAt(pieces, 1), PieceAt(pieces, 2));
}

// List 1321 keeps its items in the page, which fills the list itself as list 1086 asks.
void StoreCombobox5Items(CClock2Page& page, int, const Pieces& pieces, BuildRun&)
{
    // A line with fewer than four pieces leaves the missing items empty, since PieceAt gives an
    // empty text for a piece the line lacks.
    constexpr int kItems = 3;
    for (int i = 0; i < kItems; ++i)
        page.m_combobox5Items[static_cast<std::size_t>(i)] = PieceAt(pieces, 1 + i);
}

// A word's mask and selection go to run.lists under its items' list, so the second and third List
// words read pieces 21 and 20 of their own lines into separate lists.
constexpr ControlWord kClockWords[] = {
    Radios(1, 1, {{{0, 4}, {0, 7}}}, 3),
    Radios(2, 2),
    {.kind = List,
     .items = ByPosition(1, 5, 1),
     .maskPiece = 19,
     .selectionPiece = 18,
     .defaults = {{{0, 6}}}},
    {.kind = List,
     .first = 2,
     .last = 2,
     .items = ByPosition(3, 5, 2),
     .maskPiece = 21,
     .selectionPiece = 20,
     .hook = PageHook<StoreListStatics>},
    {.kind = List,
     .first = 3,
     .last = 3,
     .items = ByPosition(3, 5, 3),
     .maskPiece = 21,
     .selectionPiece = 20,
     .hook = PageHook<StoreListStatics>},
};

// The second and third List words read mask and selection from pieces 18 and 17 here, not 21 and
// 20 as on the first clock page.
constexpr ControlWord kClock2Words[] = {
    Radios(1, 1, {{{0, 5}, {0, 9}}}, 4),
    Radios(2, 3),
    {.kind = List,
     .items = ByPosition(1, 5, 1),
     .maskPiece = 19,
     .selectionPiece = 18,
     .defaults = {{{0, 6}}}},
    {.kind = List,
     .first = 2,
     .last = 2,
     .items = ByPosition(3, 6, 2),
     .maskPiece = 18,
     .selectionPiece = 17,
     .hook = PageHook<StoreListStatics>},
    {.kind = List,
     .first = 3,
     .last = 3,
     .items = ByPosition(3, 3, 3),
     .maskPiece = 18,
     .selectionPiece = 17,
     .defaults = {{{0, 6}}},
     .hook = PageHook<StoreListStatics>},
    {.kind = List,
     .first = 4,
     .last = 4,
     .items = ByPosition(1, 8, 4),
     .maskPiece = 36,
     .selectionPiece = 35,
     .defaults = {{{0, 9}}}},
    // The list itself is only emptied and given its selection here.
    {.kind = List,
     .first = 5,
     .last = 5,
     .items = {.list = 5},
     .maskPiece = 22,
     .selectionPiece = 21,
     .defaults = {{{0, 5}, {0, 8}}},
     .hook = PageHook<StoreCombobox5Items>},
    {.kind = List,
     .first = 6,
     .last = 6,
     .items = ByPosition(1, 5, 6),
     .maskPiece = 19,
     .selectionPiece = 18,
     .defaults = {{{0, 6}}}},
};

// Each list is emptied, then gets the items its mask admits and its selection index.
constexpr BoxFill kClockBoxes[] = {
    {.id = 1080, .list = 1, .mode = FillMode::Selected},
    {.id = 1086, .list = 2, .mode = FillMode::Selected},
    {.id = 1208, .list = 3, .mode = FillMode::Selected},
};
// Each id appears once, so FillBoxes empties each box once; FillBox in Selected mode then adds the
// items the list's mask admits and selects the list's parsed selection index.
constexpr BoxFill kClock2Boxes[] = {
    {.id = 1080, .list = 1, .mode = FillMode::Selected},
    {.id = 1086, .list = 2, .mode = FillMode::Selected},
    {.id = 1208, .list = 3, .mode = FillMode::Selected},
    {.id = 1319, .list = 4, .mode = FillMode::Selected},
    {.id = 1321, .list = 5, .mode = FillMode::Selected},
    {.id = 1231, .list = 6, .mode = FillMode::Selected},
};

} // namespace

// A line longer than the table's capacity adds the overrun message followed by 1234. With
// initialValueOnce false every build rewrites the initial_value cells, and initialValueDefaults
// also makes any key starting with "initial_value_1", such as "initial_value_10", a default
// parameter line.
const BuilderTable kClockBuilder = {
    .dialogValues = {"Clock"},
    .overrunCode = 1234,
    .prefixes = {"Radiobox", "Combobox", "Editbox"},
    .initialValueOnce = false,
    .initialValueDefaults = true,
    .extraKeys = false,
    .words = kClockWords,
    .boxes = kClockBoxes,
    .closing = {Window, Items},
};

// Same settings as kClockBuilder except the overrun code, so the two pages' overrun messages
// differ.
const BuilderTable kClock2Builder = {
    .dialogValues = {"Clock"},
    .overrunCode = 1235,
    .prefixes = {"Radiobox", "Combobox", "Editbox"},
    .initialValueOnce = false,
    .initialValueDefaults = true,
    .extraKeys = false,
    .words = kClock2Words,
    .boxes = kClock2Boxes,
    .closing = {Window, Items},
};

void BuildClockParamList(CClockPage& page, int c, CBuilderOwner& owner)
{
    // The closing steps Window then Items create the page's window when it has none and then fill
    // its boxes.
    BuildParamList(kClockBuilder, page, c, owner);
}

void BuildClock2ParamList(CClock2Page& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kClock2Builder, page, c, owner);
}
