/*
 * Holds the definition tables of the serial pages, with one entry point per table that hands it to
 * BuildParamList. Each table joins three things: a ControlWord array, which maps a definition
 * line's pieces onto radios, lists and value boxes; a BoxFill array, which sends each item list to
 * a combo box by dialog id; and the closing steps run after parsing. Key hooks take extra setting
 * keys into page fields and return whether they took the key. Line hooks set page flags while a
 * line is parsed. The two UART closing hooks remove masked mode items at the Hook step, after
 * Items has filled box 1080.
 */
#include "definitions/SerialBuilders.h"

#include "definitions/BuilderWords.h"
#include "definitions/DefinitionParser.h"
#include "definitions/PageBuilder.h"
#include "pages/serial/SciPage.h"
#include "pages/serial/SsuPage.h"
#include "pages/serial/Uart2Page.h"
#include "pages/serial/Uart3Page.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

using enum PageControlKind;
using enum ClosingStep;

// The SCI builder keeps 20 tooltip texts although its page has room for more.
constexpr int kSciTooltips = 20;

// A CAN list line's piece 1 is the text beside the list.
constexpr ControlWord CanList(int n, ItemSource items, int defaultPiece)
{
    // Only firstText and textCount change ListLine's result: piece 1 becomes the one text beside
    // the list. So each CAN list built here takes its items from piece 2 on (the 2 in the
    // Appended(2, ...) and ByPosition(2, ...) calls below), with its default one past them; for
    // list 4 that is eight items from piece 2 and the default at piece 10.
    ControlWord word = ListLine(n, items, {{{0, defaultPiece}}});
    word.firstText = 1;
    word.textCount = 1;
    return word;
}

// Takes only the key "Tooltip", in any case; any other key returns false and stays untaken. The
// value is cut into as many pieces as there are slots to fill, the smaller of kSciTooltips and the
// page's array size: 20 for a 32-slot array, 12 for a 12-slot one.
bool TakeSciTooltips(CSciPage& page, const std::string& key, const std::string& value, BuildRun&)
{
    if (!EqualsNoCase(key, "Tooltip"))
        return false;
    const int count = std::min<int>(kSciTooltips, static_cast<int>(page.m_tooltipTexts.size()));
    const Pieces texts = CutPieces(value, count);
    // Pieces overwrite the slots from the first on; slots past the last copied piece keep the text
    // they held.
    std::copy(texts.begin(), texts.end(), page.m_tooltipTexts.begin());
    return true;
}

constexpr ControlWord kCanWords[] = {
    Radios(1, 6),
    ListLine(1, Appended(1, 5, 1), {{{0, 6}}}),
    ListLine(2, Appended(1, 16, 2), {{{0, 17}}}),
    ListLine(3, Appended(1, 4, 3), {{{0, 5}}}),
    CanList(4, Appended(2, 8, 4), 10),
    CanList(5, Appended(2, 7, 5), 9),
    // The page keeps the candidates of lists 6 and 7 and offers those the mask of the
    // preceding list's item admits.
    CanList(6, ByPosition(2, 7, 6, ItemStore::Page), 9),
    CanList(7, ByPosition(2, 4, 7, ItemStore::Page), 6),
};
// Boxes 1231 and 1435 are Refilled and name the Page store, matching the ItemStore::Page of the
// words for lists 6 and 7; the other five boxes take lists 1 to 5 with the default fill.
constexpr BoxFill kCanBoxes[] = {
    {.id = 1080, .list = 1},
    {.id = 1086, .list = 2},
    {.id = 1208, .list = 3},
    {.id = 1319, .list = 4},
    {.id = 1321, .list = 5},
    {.id = 1231, .list = 6, .mode = FillMode::Refilled, .store = ItemStore::Page},
    {.id = 1435, .list = 7, .mode = FillMode::Refilled, .store = ItemStore::Page},
};

// Eleven radio lines, two position-held lists and one value-box line whose pieces 1 to 4 are its
// texts. Piece 16 gives list 3's presets (box 1223) and piece 17 gives list 4's (box 1302), with
// default lines at pieces 5 and 6.
constexpr ControlWord kSciWords[] = {
    Radios(1, 11),
    ListLine(1, ByPosition(1, 5, 1), {{{0, 6}}}),
    ListLine(2, ByPosition(1, 4, 2), {{{0, 5}}}),
    // Box A (1223) and box B (1302) share the line; their labels and units follow.
    {.kind = PageControlKind::ValueBox,
     .firstText = 1,
     .textCount = 4,
     .presets = {{{.piece = 16, .list = 3}, {.piece = 17, .list = 4}}},
     .defaults = {{{0, 5}, {0, 6}}}},
};
// The two position-held mode lists get Refilled boxes, as each position-held list in this file
// does; the value boxes take lists 3 and 4 with the default fill.
constexpr BoxFill kSciBoxes[] = {
    {.id = 1080, .list = 1, .mode = FillMode::Refilled},
    {.id = 1086, .list = 2, .mode = FillMode::Refilled},
    {.id = 1223, .list = 3},
    {.id = 1302, .list = 4},
};

constexpr ControlWord kSci1Words[] = {
    Radios(1, 1, {}),
    Radios(2, 4),
    ListLine(1, Appended(1, 5, 1), {{{0, 6}}}),
    ListLine(2, Appended(1, 8, 2), {{{0, 9}}}),
};
constexpr BoxFill kSci1Boxes[] = {{.id = 1080, .list = 1}, {.id = 1086, .list = 2}};

constexpr ControlWord kSioWords[] = {
    Radios(1, 1, {}),
    Radios(2, 2, {{{0, 3}, {0, 5}}}),
    Radios(3, 4),
    Radios(5, 5, {{{0, 3}, {0, 4}}}),
    ListLine(1, Appended(1, 4, 1), {{{0, 5}, {0, 6}}}),
    ValueBoxLine(1, 1, 8, 2, {{{0, 2}}}),
    ValueBoxLine(2, 1, 8, 3, {{{0, 2}}}),
};
// List 1 and the two value boxes, as the SIO and multi-master I2C pages fill them.
constexpr BoxFill kListAndTwoBoxes[] = {
    {.id = 1080, .list = 1}, {.id = 1222, .list = 2}, {.id = 1305, .list = 3}};

// The mode list is held by position, so kLinBoxes refills its box. The two value-box lines fill
// lists 2 and 3; the first names default lines at pieces 2 and 3, the second only at piece 2.
constexpr ControlWord kLinWords[] = {
    Radios(1, 1, {{{0, 3}, {0, 4}}}),
    Radios(2, 2, {{{0, 4}}}, 3),
    Radios(3, 6),
    // Each mode item carries five register texts: the first item's name the five slots.
    ListLine(1, ByPosition(1, 3, 1), {{{0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}}}),
    ValueBoxLine(1, 1, 9, 2, {{{0, 2}, {0, 3}}}),
    ValueBoxLine(2, 1, 8, 3, {{{0, 2}}}),
};
constexpr BoxFill kLinBoxes[] = {
    {.id = 1080, .list = 1, .mode = FillMode::Refilled},
    {.id = 1222, .list = 2},
    {.id = 1305, .list = 3},
};

// Four radio lines, one Appended list of seven items with its default at piece 8, and two
// value-box lines for lists 2 and 3. Because kListAndTwoBoxes is shared with SIO, these three
// lists must keep the numbers that table names.
constexpr ControlWord kMultiMasterI2cWords[] = {
    Radios(1, 4),
    ListLine(1, Appended(1, 7, 1), {{{0, 8}}}),
    ValueBoxLine(1, 1, 8, 2, {{{0, 2}}}),
    ValueBoxLine(2, 1, 8, 3, {{{0, 2}}}),
};

// "ExtraSetting_" keys that name "SSU" (this case) fill the page's clock-synchronous set;
// "ExtraParameter" means nothing on the page.
bool TakeSsuKeys(CSsuPage& page, const std::string& key, const std::string& value, BuildRun&)
{
    // Counts as taken and stores nothing.
    if (EqualsNoCase(key, "ExtraParameter"))
        return true;
    // A key that isn't an extra-setting key, or lacks "SSU" in that case, returns false and stays
    // untaken.
    const auto setting = ReadExtraSettingKey(key);
    if (!setting || key.find("SSU") == std::string::npos)
        return false;
    // Check-box settings go to the check set at the key's index. Any other kind goes to the combo
    // set, where an index past its end is dropped though the key still counts as taken.
    if (setting->kind == PageControlKind::CheckBox)
        page.m_extraSettingCheckSsu[static_cast<std::size_t>(setting->index)] = value;
    else if (setting->index < static_cast<int>(page.m_extraSettingComboSsu.size()))
        page.m_extraSettingComboSsu[static_cast<std::size_t>(setting->index)] = value;
    return true;
}

// Hook of list 6's line: the flag is set only when that line is parsed, and BuildSsuParamList
// clears it before every run, so it tells whether the current definition gives the data-length
// list.
void MarkSsuLengthList(CSsuPage& page, int, const Pieces&, BuildRun&)
{
    page.m_hasCombobox6 = 1;
}

constexpr ControlWord kSsuWords[] = {
    Radios(1, 5),
    Radios(6, 6, {{{0, 3}, {0, 5}}}),
    Radios(7, 20),
    Radios(21, 22, {{{0, 4}}}, 3),
    ListLine(1, ByPosition(1, 3, 1), {{{0, 4}}}),
    ListLine(2, ByPosition(1, 8, 2), {{{0, 9}}}),
    ListLine(3, ByPosition(1, 16, 3), {{{0, 17}}}),
    ListLine(4, ByPosition(1, 4, 4), {{{0, 5}}}),
    // The page offers list 5's candidates that Radiobox_14's mask admits.
    ListLine(5, ByPosition(1, 16, 5, ItemStore::Page), {{{0, 17}}}),
    [] {
        // Built in an immediately invoked lambda so the array element can take ListLine's result
        // and still set its hook, keeping the array constexpr.
        ControlWord lengths = ListLine(6, ByPosition(2, 9, 6), {{{0, 11}}});
        lengths.hook = PageHook<MarkSsuLengthList>;
        return lengths;
    }(),
    ValueBoxLine(1, 1, 12, 7, {{{0, 2}, {0, 3}}}),
    ValueBoxLine(2, 1, 12, 8, {{{0, 2}, {0, 3}}}),
};
// Every SSU box is Refilled, the value boxes 1222 and 1305 too; 1321 names the Page store to match
// list 5's word.
constexpr BoxFill kSsuBoxes[] = {
    {.id = 1080, .list = 1, .mode = FillMode::Refilled},
    {.id = 1086, .list = 2, .mode = FillMode::Refilled},
    {.id = 1208, .list = 3, .mode = FillMode::Refilled},
    {.id = 1319, .list = 4, .mode = FillMode::Refilled},
    {.id = 1321, .list = 5, .mode = FillMode::Refilled, .store = ItemStore::Page},
    {.id = 1231, .list = 6, .mode = FillMode::Refilled},
    {.id = 1222, .list = 7, .mode = FillMode::Refilled},
    {.id = 1305, .list = 8, .mode = FillMode::Refilled},
};

// Removes the items of list 1080 whose character of the mask is "0", by their places as
// the list was filled; the list's selection stays where it was, none once its item is gone.
void DeleteMaskedModes(CPeripheralPage& page, const std::string& mask, int items)
{
    // A missing control 1080, or one that is not a CComboBox, leaves the page unchanged.
    auto* modes = dynamic_cast<CComboBox*>(page.GetDlgItem(1080));
    if (!modes)
        return;
    const int count = modes->GetCount();
    int selected = modes->GetCurSel();
    // Walks from the last checked place down, so a deletion never shifts a place still to be
    // checked; only the first `items` places, and no more than the box holds, are checked.
    // Example: five items, mask "10100", item 2 selected. Places 4, 3 and 1 go, items 0 and 2
    // stay, and the selection moves from 2 to 1 when place 1 is removed.
    for (int i = std::min(items, count) - 1; i >= 0; --i) {
        // Places past the mask's end, and places whose character is anything but '0', are kept, so
        // an empty mask keeps every item.
        if (static_cast<std::size_t>(i) >= mask.size() || mask[static_cast<std::size_t>(i)] != '0')
            continue;
        modes->DeleteString(i);
        // A selection above the removed place moves down one, a selection on it becomes -1, and
        // one below stays.
        selected = selected == i ? -1 : selected > i ? selected - 1 : selected;
    }
    // Written once after the loop, -1 when the selected item was removed.
    modes->SetCurSel(selected);
}

// The mask of the first row whose caption is the text, in rows 1 to `lastRow`.
std::string RowMask(const CPeripheralPage& page, const std::string& caption, int lastRow,
                    int column)
{
    // Compares column 0 of each row ignoring case and returns the first match's cell in `column`.
    // With no match, the empty result makes DeleteMaskedModes keep every item.
    for (int row = 1; row <= lastRow; ++row)
        if (EqualsNoCase(page.m_dbTable.Get(row, 0), caption))
            return page.m_dbTable.Get(row, column);
    return {};
}

// Runs at the table's Hook step, after Items has filled box 1080. The mask is column 16 of the
// "Serial Interface Mode" row among rows 1 to 64, applied to the first five modes.
void DeleteUart2Modes(CUart2Page& page, const BuildRun&, CBuilderOwner&)
{
    DeleteMaskedModes(page, RowMask(page, "Serial Interface Mode", 64, 16), 5);
}

// The row's caption is entry 1 of the page's combo caption map; with no such entry, or an empty
// one, no mode is removed. Otherwise column 28 of the matching row among rows 1 to 129 masks the
// first nine modes.
void DeleteUart3Modes(CUart3Page& page, const BuildRun&, CBuilderOwner&)
{
    const auto caption = page.m_strComboboxCaption.find(1);
    if (caption == page.m_strComboboxCaption.end() || caption->second.empty())
        return;
    DeleteMaskedModes(page, RowMask(page, caption->second, 129, 28), 9);
}

// "ExtraSetting_Combobox_" keys that name "SIO" (this case) fill the page's SIO level texts.
bool TakeUart3Keys(CUart3Page& page, const std::string& key, const std::string& value, BuildRun&)
{
    // Only list-kind extra settings whose key holds "SIO" in that case are taken. An index past
    // the end of the SIO set is dropped, yet the key still counts as taken.
    const auto setting = ReadExtraSettingKey(key);
    if (!setting || setting->kind != PageControlKind::List || key.find("SIO") == std::string::npos)
        return false;
    if (setting->index < static_cast<int>(page.m_extraSettingComboSio.size()))
        page.m_extraSettingComboSio[static_cast<std::size_t>(setting->index)] = value;
    return true;
}

void MarkUart3Layout(CUart3Page& page, int, const Pieces& pieces, BuildRun&)
{
    constexpr std::size_t kLayoutPiece = 8;
    // The size check keeps a short line from reading piece 8; anything but the exact text "v1.31",
    // in that case, gives 0.
    page.m_bV131Layout = pieces.size() > kLayoutPiece && pieces[kLayoutPiece] == "v1.31" ? 1 : 0;
}

// The bit-rate line: caption, the labels and units of the time box and the rate box,
// each box's presets.
constexpr ControlWord UartRateLine(int firstList)
{
    // The time box takes the presets of piece 16 into firstList, and the rate box those of piece
    // 17 into firstList + 1. kUart2Words passes 5 and kUart3Words passes 6; both reach boxes 1223
    // and 1302.
    return {.kind = PageControlKind::ValueBox,
            .firstText = 1,
            .textCount = 4,
            .presets = {{{.piece = 16, .list = firstList}, {.piece = 17, .list = firstList + 1}}},
            .defaults = {{{0, 5}}}};
}

constexpr ControlWord kUart2Words[] = {
    Radios(1, 1),
    Radios(2, 2, {{{0, 5}}}, 4),
    Radios(3, 10),
    Radios(11, 11, {{{0, 3}, {0, 4}}}),
    OwnItemsList(1, 5, {{{0, 6}}}),
    OwnItemsList(2, 5, {{{0, 6}}}),
    OwnItemsList(3, 5, {{{0, 6}}}),
    OwnItemsList(4, 5, {{{0, 6}}}),
    UartRateLine(5),
    ValueBoxLine(2, 1, 9, 7, {{{0, 2}, {0, 3}}}),
};
// The four mode boxes set emptyItemsCounted to false, so their positions count only entries; the
// value boxes keep the default.
constexpr BoxFill kUart2Boxes[] = {
    {.id = 1080, .list = 1, .emptyItemsCounted = false},
    {.id = 1086, .list = 2, .emptyItemsCounted = false},
    {.id = 1208, .list = 3, .emptyItemsCounted = false},
    {.id = 1319, .list = 4, .emptyItemsCounted = false},
    // Each box its own presets, whichever line comes first.
    {.id = 1223, .list = 5},
    {.id = 1302, .list = 6},
    {.id = 1305, .list = 7},
};

constexpr ControlWord kUart3Words[] = {
    [] {
        ControlWord first = Radios(1, 1);
        first.hook = PageHook<MarkUart3Layout>;
        return first;
    }(),
    Radios(2, 26),
    OwnItemsList(1, 9, {{{0, 10}}}),
    OwnItemsList(2, 4, {{{0, 5}}}),
    OwnItemsList(3, 8, {{{0, 9}}}),
    OwnItemsList(4, 2, {{{0, 3}}}),
    OwnItemsList(5, 2, {{{0, 3}}}),
    UartRateLine(6),
    ValueBoxLine(2, 1, 9, 8, {{{0, 2}, {0, 3}}}),
};
// Each list box of this table takes count texts of its list, uses the SelectFirst empty rule and
// counts only entries. The three value boxes below share the count and rule but count empty items.
constexpr BoxFill Uart3List(int id, int list, int count)
{
    return {.id = id,
            .list = list,
            .count = count,
            .whenEmpty = WhenEmpty::SelectFirst,
            .emptyItemsCounted = false};
}
constexpr BoxFill kUart3Boxes[] = {
    Uart3List(1080, 1, 10),
    Uart3List(1086, 2, 10),
    Uart3List(1208, 3, 10),
    Uart3List(1319, 4, 2),
    Uart3List(1321, 5, 2),
    {.id = 1223, .list = 6, .count = 10, .whenEmpty = WhenEmpty::SelectFirst},
    {.id = 1302, .list = 7, .count = 10, .whenEmpty = WhenEmpty::SelectFirst},
    {.id = 1305, .list = 8, .count = 10, .whenEmpty = WhenEmpty::SelectFirst},
};

} // namespace

// Chosen for either dialog value. Its closing runs Hook after Items, so DeleteUart2Modes sees the
// filled mode box, and ends with Show.
const BuilderTable kUart2Builder = {
    .dialogValues = {"UART", "LIN"},
    .overrunCode = 1246,
    .prefixes = {"Radiobox", "Combobox", "Editbox", "Checkbox", "ComboEditbox"},
    .fileTexts = 2,
    .errorRows = ErrorRows::FromRow0,
    .words = kUart2Words,
    .boxes = kUart2Boxes,
    .closing = {Window, Refresh, ClockPage, Clock2Page, Items, Hook, Show},
    .closingHook = PageHook<DeleteUart2Modes>,
};

// Lines past the table's last row count but leave no cells.
const BuilderTable kUart3Builder = {
    .dialogValues = {"UART2"},
    .lastLine = 149,
    .pieces = 610,
    .overrunCode = 1240,
    .pieceOverrun = {1116, 1117},
    .initialValueCell = {2000, 1119},
    .prefixes = {"Radiobox", "Combobox", "Editbox", "Checkbox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::FromRow0,
    .words = kUart3Words,
    .keyHook = PageHook<TakeUart3Keys>,
    .boxes = kUart3Boxes,
    .closing = {Window, ClockPage, Clock2Page, Items, Hook, RefreshPage, Show},
    .closingHook = PageHook<DeleteUart3Modes>,
};

// The only serial table with a preset delimiter, ','. Its key hook takes the SSU extra settings,
// and lastLine 69 with 70 pieces matches the CAN table.
const BuilderTable kSsuBuilder = {
    .dialogValues = {"SSU"},
    .lastLine = 69,
    .pieces = 70,
    .overrunCode = 1256,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::FromRow0,
    .presetDelimiter = ',',
    .words = kSsuWords,
    .keyHook = PageHook<TakeSsuKeys>,
    .boxes = kSsuBoxes,
    .closing = {Window, Refresh, Items, RefreshPage, Show},
};

// Four file texts, the most of the tables here, and neither a key hook nor a closing hook.
const BuilderTable kCanBuilder = {
    .dialogValues = {"CAN"},
    .lastLine = 69,
    .pieces = 70,
    .overrunCode = 1259,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 4,
    .errorRows = ErrorRows::FromRow0,
    .words = kCanWords,
    .boxes = kCanBoxes,
    .closing = {Window, Refresh, Items, Show},
};

// A longer line is cut to the working copy without a message.
const BuilderTable kSciBuilder = {
    .dialogValues = {"SCI3"},
    .lineCapacity = 2000,
    .prefixes = {"Radiobox", "Combobox", "Checkbox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::FromRow0,
    .words = kSciWords,
    .keyHook = PageHook<TakeSciTooltips>,
    .boxes = kSciBoxes,
    .closing = {Window, Refresh, Items, RefreshPage, Show},
};

// Leaves errorRows unset and reads lines only up to 14.
const BuilderTable kSci1Builder = {
    .dialogValues = {"SCI1"},
    .lastLine = 14,
    .overrunCode = 1258,
    .prefixes = {"Radiobox", "Combobox"},
    .fileTexts = 1,
    .words = kSci1Words,
    .boxes = kSci1Boxes,
    .closing = {Window, Refresh, Items, RefreshPage, Show},
};

// Its closing runs Clock2Page without ClockPage, between Refresh and Items.
const BuilderTable kSioBuilder = {
    .dialogValues = {"SIO"},
    .overrunCode = 1260,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::FromRow0,
    .words = kSioWords,
    .boxes = kListAndTwoBoxes,
    .closing = {Window, Refresh, Clock2Page, Items, Show},
};

// Its closing runs ClockPage and Clock2Page before Refresh, and RefreshPage after Items.
const BuilderTable kLinBuilder = {
    .dialogValues = {"LIN"},
    .overrunCode = 1247,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::FromRow0,
    .words = kLinWords,
    .boxes = kLinBoxes,
    .closing = {Window, ClockPage, Clock2Page, Refresh, Items, RefreshPage, Show},
};

// Shares kListAndTwoBoxes with SIO; its closing adds ClockPage and Clock2Page after Refresh.
const BuilderTable kMultiMasterI2cBuilder = {
    .dialogValues = {"Multi-master I2C bus"},
    .overrunCode = 1258,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 2,
    .errorRows = ErrorRows::FromRow0,
    .words = kMultiMasterI2cWords,
    .boxes = kListAndTwoBoxes,
    .closing = {Window, Refresh, ClockPage, Clock2Page, Items, Show},
};

// Like every entry point here but BuildSsuParamList, this one only forwards its table.
void BuildCanParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kCanBuilder, page, c, owner);
}

void BuildSciParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kSciBuilder, page, c, owner);
}

void BuildSci1ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kSci1Builder, page, c, owner);
}

void BuildSioParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kSioBuilder, page, c, owner);
}

void BuildLinParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kLinBuilder, page, c, owner);
}

void BuildMultiMasterI2cParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kMultiMasterI2cBuilder, page, c, owner);
}

// The flag is reset only on an SSU page; a page of another type skips the reset and is still
// built.
void BuildSsuParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    // Only a definition that gives the data-length list has it.
    if (auto* ssu = dynamic_cast<CSsuPage*>(&page))
        ssu->m_hasCombobox6 = 0;
    BuildParamList(kSsuBuilder, page, c, owner);
}

void BuildUart2ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kUart2Builder, page, c, owner);
}

void BuildUart3ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kUart3Builder, page, c, owner);
}
