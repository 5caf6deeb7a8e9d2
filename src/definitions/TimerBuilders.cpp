/*
 * Holds the definition tables of the timer and PWM pages, with one entry point per table that
 * hands it to BuildParamList. Most tables give each list its own number and box. Timer Y and Z
 * instead gather every list's texts and presets into one combined list and cut it into boxes by
 * fixed ranges and preset counters. Two line hooks go past the tables: KeepSourceItems copies
 * Timer Y's four source items to the page, and SixteenBitCounterPresets builds Timer F's counter
 * list from pieces 2 and 9. Every closing opens with Window and ends with Show.
 */
#include "definitions/TimerBuilders.h"

#include "definitions/BuilderWords.h"
#include "definitions/DefinitionParser.h"
#include "definitions/PageBuilder.h"
#include "pages/frame/PeripheralPage.h"

namespace {

using enum PageControlKind;
using enum ClosingStep;

constexpr ControlWord kTimerXWords[] = {
    Radios(1, 1, {}),
    Radios(2, 3),
    Radios(4, 4, {{{0, 4}}}, 3),
    Radios(5, 6),
    OwnItemsList(1, 5, {{{0, 6}}}, 17),
    OwnItemsList(2, 5, {{{0, 6}}}, 22),
    ValueBoxLine(1, 1, 11, 3, {{{0, 2}, {0, 3}}}),
    // One line for the two boxes 1286 and 1288 and their labels.
    {.kind = ValueBox,
     .first = 2,
     .last = 2,
     .firstText = 1,
     .textCount = 2,
     .presets = {{{.piece = 19, .list = 4}, {.piece = 20, .list = 5}}},
     .defaults = {{{0, 3}, {0, 4}}}},
};
// Mode lists 1 and 2 are Masked: per FillBox, each box takes each text it admits and leaves empty
// ones out. The three value boxes take the default fill.
constexpr BoxFill kTimerXBoxes[] = {
    {.id = 1080, .list = 1, .mode = FillMode::Masked},
    {.id = 1086, .list = 2, .mode = FillMode::Masked},
    {.id = 1222, .list = 3},
    {.id = 1286, .list = 4},
    {.id = 1288, .list = 5},
};

// Nine radio lines, three own-item lists and five value-box lines for lists 4 to 8. The third
// value-box line passes 0 where the others pass 1, and it alone names a default line, at piece 1.
constexpr ControlWord kTimerAWords[] = {
    Radios(1, 1, {}),
    Radios(2, 9),
    OwnItemsList(1, 4, {{{0, 5}}}, 14),
    OwnItemsList(2, 7, {{{0, 8}, {0, 9}}}, 30),
    OwnItemsList(3, 4, {{{0, 5}}}),
    ValueBoxLine(1, 1, 8, 4),
    ValueBoxLine(2, 1, 8, 5),
    ValueBoxLine(3, 0, 7, 6, {{{0, 1}}}),
    ValueBoxLine(4, 1, 8, 7),
    ValueBoxLine(5, 1, 8, 8),
};
// Lists 1 and 2 are Masked like Timer X's; box 1208 and the value boxes take the default fill.
constexpr BoxFill kTimerABoxes[] = {
    {.id = 1080, .list = 1, .mode = FillMode::Masked},
    {.id = 1086, .list = 2, .mode = FillMode::Masked},
    {.id = 1208, .list = 3},
    {.id = 1222, .list = 4},
    {.id = 1305, .list = 5},
    {.id = 1309, .list = 6},
    {.id = 1312, .list = 7},
    {.id = 1315, .list = 8},
};

// Five own-item lists and one value-box line for list 6; every box in kTimerA2Boxes counts only
// entries.
constexpr ControlWord kTimerA2Words[] = {
    Radios(1, 1, {}),
    Radios(2, 2),
    OwnItemsList(1, 4, {{{0, 5}}}),
    OwnItemsList(2, 8, {{{0, 9}}}),
    OwnItemsList(3, 4, {{{0, 5}}}),
    OwnItemsList(4, 4, {{{0, 5}}}),
    OwnItemsList(5, 5, {{{0, 6}}}),
    ValueBoxLine(1, 1, 8, 6),
};
// Positions of these boxes count only their entries.
constexpr BoxFill EntriesCounted(int id, int list)
{
    // Only the id, the list and emptyItemsCounted = false are set; every other field keeps its
    // default.
    return {.id = id, .list = list, .emptyItemsCounted = false};
}
constexpr BoxFill kTimerA2Boxes[] = {
    EntriesCounted(1080, 1), EntriesCounted(1086, 2), EntriesCounted(1208, 3),
    EntriesCounted(1319, 4), EntriesCounted(1321, 5), EntriesCounted(1222, 6),
};

// One own-item list of seven items with its default at piece 8, and a value-box line for list 2
// (box 1222).
constexpr ControlWord kPwmWords[] = {
    Radios(1, 1, {}),
    Radios(2, 2),
    OwnItemsList(1, 7, {{{0, 8}}}, 30),
    ValueBoxLine(1, 1, 8, 2),
};
// The mode list is Masked, as in Timer X and Timer A.
constexpr BoxFill kPwmBoxes[] = {
    {.id = 1080, .list = 1, .mode = FillMode::Masked},
    {.id = 1222, .list = 2},
};

// Items kept as the line gives them, empty ones too.
constexpr ControlWord kTimerGWords[] = {
    Radios(1, 1, {}),
    Radios(2, 3),
    OwnItemsList(1, 4, {{{0, 5}}}),
    OwnItemsList(2, 4, {{{0, 5}}}),
};
constexpr BoxFill kTimerGBoxes[] = {
    {.id = 1080, .list = 1},
    {.id = 1086, .list = 2},
};

// Empty items are left out.
constexpr ControlWord kTimerC2Words[] = {
    Radios(1, 1, {}),
    Radios(2, 4),
    OwnItemsList(1, 3, {{{0, 4}}}),
    OwnItemsList(2, 7, {{{0, 8}}}),
    ValueBoxLine(1, 1, 8, 3),
};
// Each box counts only entries, including box 1222, which takes the value-box list 3.
constexpr BoxFill kTimerC2Boxes[] = {
    EntriesCounted(1080, 1),
    EntriesCounted(1086, 2),
    EntriesCounted(1222, 3),
};

// Timer Y and Z: one list of every list's texts in line order, the presets counted per
// preset piece and handed to the boxes by their counts.
constexpr int kCombinedList = 0;
// Counter numbers, not list numbers: each counts the presets of one preset piece, and a box with
// that counter as countOf takes that many texts of the combined list.
constexpr int kPresetsM1 = 1;
constexpr int kPresetsM2 = 2;
constexpr int kPresetsM3 = 3;

// The Timer Y page rebuilds its count-source list from its four items later.
void KeepSourceItems(CPeripheralPage& page, int, const Pieces&, BuildRun& run)
{
    // Runs with the source list's line. It copies the combined list's texts and keeps exactly
    // four, cutting later texts off and padding with empty ones, so {a, b, c} becomes {a, b, c,
    // ""}, before storing them as the page's item set 1.
    std::vector<std::string> texts = run.lists[kCombinedList].texts;
    texts.resize(4);
    page.m_strComboItems[1] = texts;
}

constexpr ControlWord kTimerYWords[] = {
    Radios(1, 1, {}),
    Radios(2, 6),
    {.kind = List,
     .items = {.first = 1, .count = 4, .list = kCombinedList},
     .defaults = {{{0, 5}}},
     .hook = KeepSourceItems},
    {.kind = ValueBox,
     .firstText = 1,
     .textCount = 1,
     .presets = {{{.piece = 11, .list = kCombinedList, .counter = kPresetsM1}}},
     .defaults = {{{0, 2}, {0, 3}}}},
    {.kind = ValueBox,
     .first = 2,
     .last = 2,
     .firstText = 1,
     .textCount = 4,
     .presets = {{{.piece = 15, .list = kCombinedList, .counter = kPresetsM2},
                  {.piece = 16, .list = kCombinedList, .counter = kPresetsM3}}},
     .defaults = {{{0, 5}, {0, 6}, {0, 7}}}},
};
// Box 1080 takes entries 0 to 3, and box 1222 starts at entry 4 and takes as many as M1 counted;
// boxes 1286 and 1288 take M2's and M3's counts.
constexpr BoxFill kTimerYBoxes[] = {
    {.id = 1080, .list = kCombinedList, .first = 0, .count = 4},
    {.id = 1222, .list = kCombinedList, .first = 4, .countOf = kPresetsM1},
    {.id = 1286, .list = kCombinedList, .countOf = kPresetsM2},
    {.id = 1288, .list = kCombinedList, .countOf = kPresetsM3},
};

// Timer Z: the Timer Y shape with a second list and a second pair of period boxes, whose
// presets are counted apart.
constexpr int kPresetsM4 = 4;
constexpr int kPresetsM5 = 5;

constexpr ControlWord PeriodPairWord(int n, int firstCounter)
{
    return {.kind = ValueBox,
            .first = n,
            .last = n,
            .firstText = 1,
            .textCount = 4,
            .presets = {{{.piece = 15, .list = kCombinedList, .counter = firstCounter},
                         {.piece = 16, .list = kCombinedList, .counter = firstCounter + 1}}},
            .defaults = {{{0, 5}, {0, 6}, {0, 7}}}};
}

constexpr ControlWord kTimerZWords[] = {
    Radios(1, 1, {}),
    Radios(2, 5),
    Radios(6, 6, {{{0, 4}}}, 3),
    {.kind = List,
     .first = 1,
     .last = 2,
     .items = {.first = 1, .count = 4, .list = kCombinedList},
     .defaults = {{{0, 5}}}},
    {.kind = ValueBox,
     .firstText = 1,
     .textCount = 1,
     .presets = {{{.piece = 11, .list = kCombinedList, .counter = kPresetsM1}}},
     .defaults = {{{0, 2}, {0, 3}}}},
    PeriodPairWord(2, kPresetsM2),
    PeriodPairWord(3, kPresetsM4),
};
// List 1's items fill box 1080 from entry 0 and list 2's fill box 1086 from entry 4. Box 1222
// starts at entry 8 with M1's count, and the four period boxes take the counts of M2 to M5 in
// turn.
constexpr BoxFill kTimerZBoxes[] = {
    {.id = 1080, .list = kCombinedList, .first = 0, .count = 4},
    {.id = 1086, .list = kCombinedList, .first = 4, .count = 4},
    {.id = 1222, .list = kCombinedList, .first = 8, .countOf = kPresetsM1},
    {.id = 1286, .list = kCombinedList, .countOf = kPresetsM2},
    {.id = 1288, .list = kCombinedList, .countOf = kPresetsM3},
    {.id = 1297, .list = kCombinedList, .countOf = kPresetsM4},
    {.id = 1299, .list = kCombinedList, .countOf = kPresetsM5},
};

// Per-channel controls name one default line per channel: pieces first, first + step, ...
constexpr std::array<DefaultLine, 8> ChannelDefaults(int first, int step)
{
    // Example: ChannelDefaults(3, 2) names pieces 3, 5, 7, ..., 17, and ChannelDefaults(5, 4)
    // names pieces 5, 9, ..., 33, one per channel s = 0 to 7.
    std::array<DefaultLine, 8> defaults{};
    for (int s = 0; s < 8; ++s)
        defaults[s] = {0, first + step * s};
    return defaults;
}

constexpr ControlWord kTimerSWords[] = {
    Radios(1, 1, {}),
    Radios(2, 2),
    Radios(3, 5, ChannelDefaults(3, 2)),
    OwnItemsList(1, 2, {{{0, 3}}}),
    OwnItemsList(2, 8, {{{0, 9}}}),
    OwnItemsList(3, 4, ChannelDefaults(5, 4)),
    OwnItemsList(4, 3, ChannelDefaults(5, 4)),
    // The mode items stay with the page, which offers each channel those its mask admits.
    ListLine(5, ByPosition(1, 3, 5, ItemStore::Page), ChannelDefaults(4, 3)),
    ValueBoxLine(1, 0, 7, 6, {{{0, 1}}}),
    ValueBoxLine(2, 1, 15, 7, ChannelDefaults(2, 1)),
    // The time pair: its caption, the labels and units of both lists, a preset piece each.
    {.kind = ValueBox,
     .first = 3,
     .last = 3,
     .firstText = 1,
     .textCount = 4,
     .presets = {{{.piece = 23, .list = 8}, {.piece = 24, .list = 9}}},
     .defaults = ChannelDefaults(5, 1)},
};
// Box 1321 is Refilled from the page's store, to match the mode list's ItemStore::Page. The time
// pair's presets (pieces 23 and 24) reach boxes 1297 and 1299 through lists 8 and 9.
constexpr BoxFill kTimerSBoxes[] = {
    {.id = 1080, .list = 1},
    {.id = 1086, .list = 2},
    {.id = 1208, .list = 3},
    {.id = 1319, .list = 4},
    {.id = 1321, .list = 5, .mode = FillMode::Refilled, .store = ItemStore::Page},
    {.id = 1222, .list = 6},
    {.id = 1305, .list = 7},
    {.id = 1297, .list = 8},
    {.id = 1299, .list = 9},
};

// Six radio lines, five own-item lists (list 2 with two default lines), the compare pair for lists
// 6 and 7, and one check-box word naming six default lines at the odd pieces 7 to 17.
constexpr ControlWord kTimerCWords[] = {
    Radios(1, 1, {}),
    Radios(2, 6),
    OwnItemsList(1, 5, {{{0, 6}}}),
    OwnItemsList(2, 3, {{{0, 4}, {0, 5}}}),
    OwnItemsList(3, 4, {{{0, 5}}}),
    OwnItemsList(4, 4, {{{0, 5}}}),
    OwnItemsList(5, 4, {{{0, 5}}}),
    // The two compare boxes on one line: the labels of both, a preset piece each.
    {.kind = ValueBox,
     .first = 1,
     .last = 1,
     .firstText = 1,
     .textCount = 4,
     .presets = {{{.piece = 22, .list = 6}, {.piece = 23, .list = 7}}},
     .defaults = {{{0, 5}, {0, 6}}}},
    CheckBoxes(1, 1, 6, {{{0, 7}, {0, 9}, {0, 11}, {0, 13}, {0, 15}, {0, 17}}}),
};
// Every box is Refilled, the compare boxes 1223 and 1302 too.
constexpr BoxFill kTimerCBoxes[] = {
    {.id = 1080, .list = 1, .mode = FillMode::Refilled},
    {.id = 1086, .list = 2, .mode = FillMode::Refilled},
    {.id = 1208, .list = 3, .mode = FillMode::Refilled},
    {.id = 1319, .list = 4, .mode = FillMode::Refilled},
    {.id = 1321, .list = 5, .mode = FillMode::Refilled},
    {.id = 1223, .list = 6, .mode = FillMode::Refilled},
    {.id = 1302, .list = 7, .mode = FillMode::Refilled},
};

// Timer F: value lists 4 to 9 fill their boxes from item lists of the same numbers.
constexpr int kSixteenBitCounterList = 8;

// The 16-bit counter's list starts with piece 2; the presets of piece 9 are written over
// it from its first entry on, so piece 2 stays only where the line gives no preset.
void SixteenBitCounterPresets(CPeripheralPage&, int, const Pieces& pieces, BuildRun& run)
{
    // Entry 0 must exist before piece 2 is written there, so an empty list gets one empty entry.
    std::vector<std::string>& texts = run.lists[kSixteenBitCounterList].texts;
    if (texts.empty())
        texts.emplace_back();
    texts[0] = PieceAt(pieces, 2);
    // Example: the list holds {x, y}, piece 2 is "P" and piece 9 gives a, b, c; after the loop the
    // list is {a, b, c}. With no presets it is {P, y}.
    const std::vector<std::string> presets = SplitPresetList(PieceAt(pieces, 9));
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (i < texts.size())
            texts[i] = presets[i];
        else
            texts.push_back(presets[i]);
    }
}

constexpr ControlWord kTimerFWords[] = {
    Radios(1, 8),
    OwnItemsList(1, 5, {{{0, 6}}}),
    OwnItemsList(2, 4, {{{0, 5}}}),
    OwnItemsList(3, 4, {{{0, 5}}}),
    ValueBoxLine(4, 1, 8, 4),
    ValueBoxLine(5, 1, 8, 5),
    ValueBoxLine(6, 1, 8, 6),
    ValueBoxLine(7, 1, 8, 7),
    {.kind = ValueBox,
     .first = 8,
     .last = 8,
     .firstText = 1,
     .textCount = 1,
     .defaults = {{{0, 2}, {0, 3}}},
     .hook = SixteenBitCounterPresets},
    ValueBoxLine(9, 1, 9, 9, {{{0, 2}, {0, 3}}}),
    CheckBoxes(1, 1, 2, {}),
};
// All nine boxes are Refilled; box 1082 takes the counter list the hook builds.
constexpr BoxFill kTimerFBoxes[] = {
    {.id = 1080, .list = 1, .mode = FillMode::Refilled},
    {.id = 1086, .list = 2, .mode = FillMode::Refilled},
    {.id = 1208, .list = 3, .mode = FillMode::Refilled},
    {.id = 1319, .list = 4, .mode = FillMode::Refilled},
    {.id = 1321, .list = 5, .mode = FillMode::Refilled},
    {.id = 1231, .list = 6, .mode = FillMode::Refilled},
    {.id = 1435, .list = 7, .mode = FillMode::Refilled},
    {.id = 1082, .list = kSixteenBitCounterList, .mode = FillMode::Refilled},
    {.id = 1084, .list = 9, .mode = FillMode::Refilled},
};

} // namespace

// Selected by either dialog value; its closing runs Clock2Page before ClockPage, the reverse of
// the Timer Y and Z order.
const BuilderTable kTimerXBuilder = {
    .dialogValues = {"Timer X", "Timer B"},
    .overrunCode = 1241,
    .prefixes = {"Radiobox", "Combobox", "Editbox", "ComboEditbox"},
    .fileTexts = 1,
    .initialValueOnce = false,
    .errorRows = ErrorRows::FromRow0,
    .words = kTimerXWords,
    .boxes = kTimerXBoxes,
    .closing = {Window, Refresh, Clock2Page, ClockPage, Items, Show},
};

// The only timer table that leaves initialValueOnce at its default.
const BuilderTable kTimerABuilder = {
    .dialogValues = {"Timer A"},
    .pieces = 70,
    .overrunCode = 1262,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::FromRow0,
    .words = kTimerAWords,
    .boxes = kTimerABoxes,
    .closing = {Window, Refresh, Clock2Page, Items, Show},
};

// The only table here with a Prefix dialog key; its closing runs Items first, before both clock
// steps.
const BuilderTable kTimerSBuilder = {
    .dialogValues = {"Timer S"},
    .dialogKey = DialogKey::Prefix,
    .pieces = 130,
    .overrunCode = 1267,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 3,
    .initialValueOnce = false,
    .errorRows = ErrorRows::FromRow0,
    .words = kTimerSWords,
    .boxes = kTimerSBoxes,
    .closing = {Window, Items, ClockPage, Clock2Page, Refresh, RefreshPage, Show},
};

// The Checkbox prefix appears here and in Timer F only, the two timer tables with a check-box
// word.
const BuilderTable kTimerCBuilder = {
    .dialogValues = {"Timer C"},
    .overrunCode = 1244,
    .prefixes = {"Radiobox", "Combobox", "Checkbox", "ComboEditbox"},
    .fileTexts = 3,
    .initialValueOnce = false,
    .errorRows = ErrorRows::FromRow0,
    .words = kTimerCWords,
    .boxes = kTimerCBoxes,
    .closing = {Window, Refresh, Items, RefreshPage, Show},
};

// Its working copy of a line holds 2,000 characters and says nothing of a longer one.
const BuilderTable kTimerFBuilder = {
    .dialogValues = {"TimerF"},
    .lineCapacity = 2000,
    .prefixes = {"Radiobox", "Combobox", "Checkbox", "ComboEditbox"},
    .fileTexts = 1,
    .initialValueOnce = false,
    .errorRows = ErrorRows::FromRow0,
    .words = kTimerFWords,
    .boxes = kTimerFBoxes,
    .closing = {Window, Refresh, Items, Show},
};

// Same prefixes, file texts and closing as Timer Z; only the piece count, overrun code and word
// and box arrays differ.
const BuilderTable kTimerYBuilder = {
    .dialogValues = {"Timer Y"},
    .pieces = 70,
    .overrunCode = 1234,
    .prefixes = {"Radiobox", "Combobox", "Editbox", "ComboEditbox"},
    .fileTexts = 1,
    .initialValueOnce = false,
    .errorRows = ErrorRows::FromRow0,
    .words = kTimerYWords,
    .boxes = kTimerYBoxes,
    .closing = {Window, Refresh, ClockPage, Clock2Page, Items, Show},
};

const BuilderTable kTimerZBuilder = {
    .dialogValues = {"Timer Z"},
    .overrunCode = 1245,
    .prefixes = {"Radiobox", "Combobox", "Editbox", "ComboEditbox"},
    .fileTexts = 1,
    .initialValueOnce = false,
    .errorRows = ErrorRows::FromRow0,
    .words = kTimerZWords,
    .boxes = kTimerZBoxes,
    .closing = {Window, Refresh, ClockPage, Clock2Page, Items, Show},
};

// A longer line is cut to the 2,000 characters of its working copy without a message.
const BuilderTable kTimerA2Builder = {
    .dialogValues = {"TimerA"},
    .lineCapacity = 2000,
    .prefixes = {"Radiobox", "Combobox", "Editbox", "ComboEditbox"},
    .fileTexts = 1,
    .initialValueOnce = false,
    .words = kTimerA2Words,
    .boxes = kTimerA2Boxes,
    .closing = {Window, Refresh, Items, RefreshPage, Show},
};

// The only table here whose error rows are Appended; lines stop at 19.
const BuilderTable kTimerC2Builder = {
    .dialogValues = {"TimerC2"},
    .lastLine = 19,
    .overrunCode = 1258,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 1,
    .initialValueOnce = false,
    .errorRows = ErrorRows::Appended,
    .words = kTimerC2Words,
    .boxes = kTimerC2Boxes,
    .closing = {Window, ClockPage, Clock2Page, Refresh, Items, RefreshPage, Show},
};

// Leaves errorRows unset, like Timer A2; it reads 19 lines and 20 pieces.
const BuilderTable kTimerGBuilder = {
    .dialogValues = {"TimerG"},
    .lastLine = 19,
    .pieces = 20,
    .overrunCode = 1258,
    .prefixes = {"Radiobox", "Combobox"},
    .fileTexts = 1,
    .initialValueOnce = false,
    .words = kTimerGWords,
    .boxes = kTimerGBoxes,
    .closing = {Window, Refresh, Items, RefreshPage, Show},
};

// The mode list is Masked; lines stop at 14, and the closing runs both clock steps after Refresh.
const BuilderTable kPwmBuilder = {
    .dialogValues = {"PWM"},
    .lastLine = 14,
    .overrunCode = 1258,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 1,
    .initialValueOnce = false,
    .errorRows = ErrorRows::FromRow0,
    .words = kPwmWords,
    .boxes = kPwmBoxes,
    .closing = {Window, Refresh, ClockPage, Clock2Page, Items, RefreshPage, Show},
};

// Each entry point here only forwards its table to BuildParamList; the tables hold all that
// differs between pages.
void BuildTimerXParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerXBuilder, page, c, owner);
}

void BuildTimerAParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerABuilder, page, c, owner);
}

void BuildTimerA2ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerA2Builder, page, c, owner);
}

void BuildPwmParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kPwmBuilder, page, c, owner);
}

void BuildTimerGParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerGBuilder, page, c, owner);
}

void BuildTimerC2ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerC2Builder, page, c, owner);
}

void BuildTimerYParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerYBuilder, page, c, owner);
}

void BuildTimerSParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerSBuilder, page, c, owner);
}

void BuildTimerCParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerCBuilder, page, c, owner);
}

void BuildTimerZParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerZBuilder, page, c, owner);
}

void BuildTimerFParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kTimerFBuilder, page, c, owner);
}
