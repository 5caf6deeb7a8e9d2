#include "definitions/AnalogBuilders.h"

#include "definitions/BuilderWords.h"
#include "definitions/DefinitionParser.h"
#include "definitions/PageBuilder.h"
#include "pages/analog/DtcPage.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <initializer_list>

namespace {

using enum ClosingStep;
using enum FillMode;

using Defaults = std::array<DefaultLine, 8>;

// Default lines naming piece 0 with each of the value pieces, in order.
constexpr Defaults DefaultsOf(std::initializer_list<int> values)
{
    Defaults defaults{};
    std::size_t i = 0;
    for (const int value : values)
        defaults[i++] = {0, value};
    return defaults;
}

// List n: its caption and pieces 1..count as the items of its own item list; the items
// the page keeps take the list's first entries.
constexpr ControlWord ItemsOf(int n, int count, int defaultValue, ItemStore store = ItemStore::Run)
{
    if (store == ItemStore::Page)
        return ListLine(n, ByPosition(1, count, n, store), DefaultsOf({defaultValue}));
    return OwnItemsList(n, count, DefaultsOf({defaultValue}));
}

// A list whose line also gives the item mask its box is filled by.
constexpr ControlWord MaskedList(int n, int count, int defaultValue, int maskPiece)
{
    return OwnItemsList(n, count, DefaultsOf({defaultValue}), maskPiece);
}

// The comparator pages write their statements from their handlers only.
bool SkipInitialValues(CPeripheralPage&, const std::string& key, const std::string&, BuildRun&)
{
    return StartsWithNoCase(key, "initial_value");
}

// Comparator B has no interrupt-level block.
bool SkipExtraSettings(CPeripheralPage&, const std::string& key, const std::string&, BuildRun&)
{
    return ReadExtraSettingKey(key).has_value();
}

constexpr ControlWord kAdcWords[] = {
    Radios(1, 1, {}),
    Radios(2, 2, DefaultsOf({3})),
    Radios(3, 3, DefaultsOf({5}), 4),
    Radios(4, 5, DefaultsOf({3})),
    {.kind = PageControlKind::List,
     .items = {.first = 1, .count = 12, .list = 1},
     .defaults = DefaultsOf({13, 14})},
};
constexpr BoxFill kAdcBoxes[] = {{.id = 1080, .list = 1, .emptyItemsCounted = false}};

// Lists 1080, 1086 and 1435 are refilled later by the page's own item masks, from the
// items the page keeps.
constexpr ControlWord kAdc2Words[] = {
    Radios(1, 1, {}),
    Radios(2, 3, DefaultsOf({3})),
    ItemsOf(1, 4, 5, ItemStore::Page),
    ItemsOf(2, 8, 9, ItemStore::Page),
    MaskedList(3, 8, 9, 26),
    MaskedList(4, 6, 7, 20),
    ItemsOf(5, 4, 5),
    ItemsOf(6, 4, 5),
    ItemsOf(7, 4, 5, ItemStore::Page),
};
constexpr BoxFill kAdc2Boxes[] = {
    {.id = 1080, .list = 1, .mode = Refilled, .store = ItemStore::Page},
    {.id = 1086, .list = 2, .mode = Refilled, .store = ItemStore::Page},
    {.id = 1208, .list = 3, .mode = Masked},
    {.id = 1319, .list = 4, .mode = Masked},
    {.id = 1321, .list = 5, .mode = All},
    {.id = 1231, .list = 6, .mode = All},
    {.id = 1435, .list = 7, .mode = Refilled, .store = ItemStore::Page},
};

constexpr ControlWord kAdc3Words[] = {
    Radios(1, 1, {}),
    Radios(2, 2, DefaultsOf({3})),
    ItemsOf(1, 3, 4),
    ItemsOf(2, 12, 13),
};
// Every item piece becomes an entry, empty ones too.
constexpr BoxFill kAdc3Boxes[] = {
    {.id = 1080, .list = 1, .mode = All},
    {.id = 1086, .list = 2, .mode = All},
};

// List 1208's items stay with the page, which filters them by list 1086's item masks.
constexpr ControlWord kAdc4Words[] = {
    Radios(1, 1, {}),
    Radios(2, 4, DefaultsOf({3})),
    Radios(5, 5, DefaultsOf({4})),
    Radios(6, 8, DefaultsOf({3})),
    ItemsOf(1, 5, 6),
    ItemsOf(2, 4, 5),
    ItemsOf(3, 8, 9, ItemStore::Page),
    ItemsOf(4, 4, 5),
    ItemsOf(5, 4, 5),
    ItemsOf(6, 4, 5),
    CheckBoxes(1, 1, 4, DefaultsOf({5, 7, 9, 11})),
    CheckBoxes(2, 5, 8, DefaultsOf({9, 11, 13, 15, 17, 19, 21, 23})),
};
// Positions of these boxes count only their entries.
constexpr BoxFill Adc4Box(int id, int list, ItemStore store = ItemStore::Run)
{
    return {.id = id,
            .list = list,
            .store = store,
            .whenEmpty = WhenEmpty::SelectFirst,
            .emptyItemsCounted = false};
}
constexpr BoxFill kAdc4Boxes[] = {
    Adc4Box(1080, 1), Adc4Box(1086, 2), Adc4Box(1208, 3, ItemStore::Page),
    Adc4Box(1319, 4), Adc4Box(1321, 5), Adc4Box(1231, 6),
};

constexpr ControlWord kAecWords[] = {
    Radios(1, 1, {}),
    Radios(2, 4, DefaultsOf({3})),
};

constexpr ControlWord kDacWords[] = {
    Radios(1, 1, {}),
    Radios(2, 3, DefaultsOf({3})),
    // Caption, unit text, presets in piece 8.
    ValueBoxLine(1, 1, 8, 1),
    ValueBoxLine(2, 1, 8, 2),
};
constexpr BoxFill kDacBoxes[] = {
    {.id = 1222, .list = 1, .mode = All},
    {.id = 1305, .list = 2, .mode = All},
};

constexpr ControlWord kComparatorWords[] = {
    Radios(1, 1, {}), Radios(2, 7, DefaultsOf({3})),           ItemsOf(1, 4, 5),
    ItemsOf(2, 4, 5), CheckBoxes(1, 1, 2, DefaultsOf({3, 5})),
};
constexpr BoxFill kComparatorBoxes[] = {
    {.id = 1080, .list = 1, .mode = All},
    {.id = 1086, .list = 2, .mode = All},
};

// Group 6 writes three registers, group 14 two.
constexpr ControlWord kComparatorVdcWords[] = {
    Radios(1, 1, {}),
    Radios(2, 5, DefaultsOf({3})),
    Radios(6, 6, DefaultsOf({3, 4, 5})),
    Radios(7, 13, DefaultsOf({3})),
    Radios(14, 14, DefaultsOf({3, 4})),
    ItemsOf(1, 4, 5),
    ItemsOf(2, 4, 5),
    CheckBoxes(1, 1, 2, DefaultsOf({3, 5})),
};

constexpr ControlWord kComparatorBWords[] = {
    Radios(1, 1, {}),
    Radios(2, 3, DefaultsOf({3})),
};

constexpr ControlWord kLcdWords[] = {
    Radios(1, 1, {}),   Radios(2, 5, DefaultsOf({3})),
    ItemsOf(1, 7, 8),   ItemsOf(2, 7, 8),
    ItemsOf(3, 11, 12), ItemsOf(4, 10, 11),
};
constexpr BoxFill kLcdBoxes[] = {
    {.id = 1080, .list = 1, .emptyItemsCounted = false},
    {.id = 1086, .list = 2, .emptyItemsCounted = false},
    {.id = 1208, .list = 3, .emptyItemsCounted = false},
    {.id = 1319, .list = 4, .emptyItemsCounted = false},
};

// A build fills the items the page keeps afresh, also for a list no line names.
void BuildWithFreshItems(const BuilderTable& table, CPeripheralPage& page, int c,
                         CBuilderOwner& owner)
{
    page.m_strComboItems.clear();
    BuildParamList(table, page, c, owner);
}

} // namespace

// The DMA's value boxes keep their presets in lists of their own.
constexpr int kCountPresets = 11;
constexpr int kFirstHexPresets = 12;
constexpr int kSecondHexPresets = 13;

constexpr ControlWord kDmaWords[] = {
    Radios(1, 1, {}),
    Radios(2, 3, DefaultsOf({3})),
    Radios(4, 4, DefaultsOf({4}), 3),
    OwnItemsList(1, 28, DefaultsOf({29})),
    // The count register and its companion: piece 1 names the first, piece 2 the second.
    ValueBoxLine(1, 0, 11, kCountPresets, DefaultsOf({1, 2})),
    // One caption and four label texts for the two hexadecimal boxes, a preset piece each.
    {.kind = PageControlKind::ValueBox,
     .first = 2,
     .last = 2,
     .firstText = 1,
     .textCount = 4,
     .presets = {{{.piece = 15, .list = kFirstHexPresets},
                  {.piece = 16, .list = kSecondHexPresets}}},
     .defaults = DefaultsOf({5, 6})},
};
constexpr BoxFill kDmaBoxes[] = {
    {.id = 1222, .list = kCountPresets, .mode = All},
    {.id = 1286, .list = kFirstHexPresets, .mode = All},
    {.id = 1288, .list = kSecondHexPresets, .mode = All},
};

// The request-source list takes, from the items of "Combobox_1", those that the item mask
// (cell 86) of every row captioned "DMA Request Cause" or "Analog Input Pin" admits, row
// after row; then its first item is selected.
void FillDmaRequestSources(CPeripheralPage& page, const BuildRun& run, CBuilderOwner&)
{
    constexpr int kMaskColumn = 86;
    auto* box = dynamic_cast<CComboBox*>(page.GetDlgItem(1080));
    if (!box)
        return;
    box->ResetContent();
    const auto list = run.lists.find(1);
    int inserted = 0;
    for (int row = 1; row < page.m_dbTable.GetRowCount() && list != run.lists.end(); ++row) {
        const std::string& caption = page.m_dbTable.Get(row, 0);
        if (!EqualsNoCase(caption, "DMA Request Cause") &&
            !EqualsNoCase(caption, "Analog Input Pin"))
            continue;
        for (const std::string& text :
             MaskedItems(list->second.texts, page.m_dbTable.Get(row, kMaskColumn)))
            box->InsertString(inserted++, text);
    }
    box->SetCurSel(0);
}

// The DTC's groups 2 to 7 and value boxes 1 to 5 keep their register texts in the run
// (scratch entries 2 to 7 and 11 to 15) for the vectors that the list line expands.
constexpr int kDtcBoxScratch = 10;

bool SkipDtcKeys(CPeripheralPage&, const std::string& key, const std::string&, BuildRun&)
{
    return StartsWithNoCase(key, "initial_value") || EqualsNoCase(key, "ExtraComment") ||
           EqualsNoCase(key, "ExtraParameter") || ReadExtraSettingKey(key).has_value();
}

void KeepDtcGroupRegister(CPeripheralPage&, int number, const Pieces& pieces, BuildRun& run)
{
    run.scratch[number] = PieceAt(pieces, 3);
}

void KeepDtcBoxRegister(CPeripheralPage&, int number, const Pieces& pieces, BuildRun& run)
{
    run.scratch[kDtcBoxScratch + number] = PieceAt(pieces, 2);
}

// Each of the 24 vector names (a missing one is empty) gets a default pair for each of
// the eleven registers read so far: the name followed by the group's or box's caption,
// the name followed by its register text.
void ExpandDtcVectors(CPeripheralPage& page, int, const Pieces& pieces, BuildRun& run)
{
    for (int v = 1; v <= CDtcPage::kVectors; ++v) {
        const std::string vector = PieceAt(pieces, v);
        for (int g = 2; g <= 7; ++g)
            page.AddParameterLine(vector + page.m_strRadioboxCaption[g], vector + run.scratch[g]);
        for (int n = 1; n <= CDtcPage::kValueBoxes; ++n)
            page.AddParameterLine(vector + page.m_strComboEditboxCaption[n],
                                  vector + run.scratch[kDtcBoxScratch + n]);
    }
}

// Value box n: its caption, its presets (piece 8) in a list of its own, its register text.
constexpr ControlWord DtcValueBox(int n)
{
    ControlWord box = ValueBoxLine(n, 0, 8, kDtcBoxScratch + n, {});
    box.hook = KeepDtcBoxRegister;
    return box;
}

// An enable register line whose pairs name the register texts of its cleared bits.
constexpr ControlWord DtcRegisterLine(int n, Defaults defaults)
{
    return {.kind = PageControlKind::CheckBox,
            .first = n,
            .last = n,
            .captionPiece = -1,
            .defaults = defaults};
}

constexpr ControlWord kDtcWords[] = {
    Radios(1, 1, {}),
    [] {
        ControlWord groups = Radios(2, 7, {});
        groups.hook = KeepDtcGroupRegister;
        return groups;
    }(),
    Radios(8, 8, DefaultsOf({3})),
    DtcValueBox(1),
    DtcValueBox(2),
    DtcValueBox(3),
    DtcValueBox(4),
    DtcValueBox(5),
    {.kind = PageControlKind::List,
     .items = Appended(1, CDtcPage::kVectors, 1),
     .hook = PageHook<ExpandDtcVectors>},
    OwnItemsList(2, CDtcPage::kRegisters, {}),
    CheckBoxes(1, 1, 5, DefaultsOf({6, 8, 10, 12, 14})),
    DtcRegisterLine(2, DefaultsOf({9, 11, 13, 15, 17, 19, 21, 23})),
    DtcRegisterLine(3, DefaultsOf({7, 9, 11, 13, 15, 17})),
    DtcRegisterLine(4, DefaultsOf({9, 11, 13, 15, 17, 19, 21, 23})),
    DtcRegisterLine(5, DefaultsOf({3, 5})),
    DtcRegisterLine(6, DefaultsOf({2})),
    DtcRegisterLine(7, DefaultsOf({4, 6, 8})),
};

constexpr BoxFill kDtcBoxes[] = {
    {.id = 1080, .list = 1, .mode = All},
    {.id = 1086, .list = 2, .mode = All},
    {.id = 1221, .list = kDtcBoxScratch + 1, .mode = All},
    {.id = 1222, .list = kDtcBoxScratch + 2, .mode = All},
    {.id = 1223, .list = kDtcBoxScratch + 3, .mode = All},
    {.id = 1224, .list = kDtcBoxScratch + 4, .mode = All},
    {.id = 1225, .list = kDtcBoxScratch + 5, .mode = All},
};

const BuilderTable kAdcBuilder = {
    .dialogValues = {"ADC"},
    .pieces = 70,
    .overrunCode = 1254,
    .prefixes = {"Radiobox", "Combobox"},
    .fileTexts = 1,
    .words = kAdcWords,
    .boxes = kAdcBoxes,
    .closing = {Window, Refresh, Items, Show},
};

const BuilderTable kAdc2Builder = {
    .dialogValues = {"ADC2"},
    .pieces = 70,
    .overrunCode = 1259,
    .prefixes = {"Radiobox", "Combobox"},
    .fileTexts = 1,
    .words = kAdc2Words,
    .boxes = kAdc2Boxes,
    .closing = {Window, Refresh, Items, Show},
};

const BuilderTable kAdc3Builder = {
    .dialogValues = {"ADC3"},
    .lastLine = 19,
    .pieces = 65,
    .overrunCode = 1258,
    .prefixes = {"Radiobox", "Combobox"},
    .fileTexts = 1,
    .words = kAdc3Words,
    .boxes = kAdc3Boxes,
    .closing = {Window, Refresh, Items, RefreshPage, Show},
};

// The page's parameter list keeps the initial values alone until the page refreshes.
const BuilderTable kAdc4Builder = {
    .dialogValues = {"ADC4"},
    .pieces = 65,
    .overrunCode = 1259,
    .prefixes = {"Radiobox", "Combobox", "Checkbox"},
    .fileTexts = 1,
    .words = kAdc4Words,
    .boxes = kAdc4Boxes,
    .closing = {Window, Items, Show},
};

const BuilderTable kAecBuilder = {
    .dialogValues = {"AEC"},
    .lastLine = 19,
    .pieces = 20,
    .overrunCode = 1258,
    .prefixes = {"Radiobox"},
    .fileTexts = 1,
    .words = kAecWords,
    .closing = {Window, Refresh, RefreshPage, Show},
};

const BuilderTable kDacBuilder = {
    .dialogValues = {"DAC"},
    .pieces = 65,
    .overrunCode = 1245,
    .prefixes = {"Radiobox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::FromRow0,
    .words = kDacWords,
    .boxes = kDacBoxes,
    .closing = {Window, Refresh, Items, RefreshPage, Show},
};

const BuilderTable kDmaBuilder = {
    .dialogValues = {"DMA"},
    .pieces = 130,
    .overrunCode = 1269,
    .prefixes = {"Radiobox", "Combobox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::FromRow0,
    .words = kDmaWords,
    .boxes = kDmaBoxes,
    .closing = {Window, Refresh, Clock2Page, Hook, Items, Show},
    .closingHook = FillDmaRequestSources,
};

const BuilderTable kDtcBuilder = {
    .dialogValues = {"DTC"},
    .overrunCode = 1245,
    .prefixes = {"Radiobox", "Combobox", "Checkbox", "ComboEditbox"},
    .fileTexts = 1,
    .errorRows = ErrorRows::Appended,
    .words = kDtcWords,
    .keyHook = SkipDtcKeys,
    .boxes = kDtcBoxes,
    .closing = {Window, Items, Show},
};

const BuilderTable kComparatorBuilder = {
    .dialogValues = {"Comparator"},
    .pieces = 65,
    .overrunCode = 1245,
    .prefixes = {"Radiobox", "Combobox", "Checkbox"},
    .fileTexts = 1,
    .words = kComparatorWords,
    .keyHook = SkipInitialValues,
    .boxes = kComparatorBoxes,
    .closing = {Window, Refresh, Items, Show},
};

const BuilderTable kComparatorVdcBuilder = {
    .dialogValues = {"ComparatorVDC"},
    .pieces = 65,
    .overrunCode = 1245,
    .prefixes = {"Radiobox", "Combobox", "Checkbox"},
    .fileTexts = 1,
    .words = kComparatorVdcWords,
    .keyHook = SkipInitialValues,
    .boxes = kComparatorBoxes,
    .closing = {Window, Refresh, Items, Show},
};

// Its value-box lines are cut into the table, though the page has no such box.
const BuilderTable kComparatorBBuilder = {
    .dialogValues = {"ComparatorB"},
    .pieces = 65,
    .overrunCode = 1245,
    .prefixes = {"Radiobox", "ComboEditbox"},
    .words = kComparatorBWords,
    .keyHook = SkipExtraSettings,
    .closing = {Window, Refresh, Show},
};

const BuilderTable kLcdBuilder = {
    .dialogValues = {"LCD_Quend"},
    .pieces = 65,
    .lineCapacity = 2000,
    .prefixes = {"Radiobox", "Combobox"},
    .fileTexts = 1,
    .words = kLcdWords,
    .boxes = kLcdBoxes,
    .closing = {Window, Refresh, Items, RefreshPage, Show},
};

void BuildAdcParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kAdcBuilder, page, c, owner);
}

void BuildAdc2ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildWithFreshItems(kAdc2Builder, page, c, owner);
}

void BuildAdc3ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kAdc3Builder, page, c, owner);
}

void BuildAdc4ParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildWithFreshItems(kAdc4Builder, page, c, owner);
}

void BuildAecParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kAecBuilder, page, c, owner);
}

void BuildDacParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kDacBuilder, page, c, owner);
}

void BuildDmaParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kDmaBuilder, page, c, owner);
}

void BuildDtcParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    if (auto* dtc = dynamic_cast<CDtcPage*>(&page))
        dtc->ClearOutputStrings();
    BuildParamList(kDtcBuilder, page, c, owner);
}

void BuildComparatorParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kComparatorBuilder, page, c, owner);
}

void BuildComparatorVdcParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kComparatorVdcBuilder, page, c, owner);
}

void BuildComparatorBParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kComparatorBBuilder, page, c, owner);
}

void BuildLcdParamList(CPeripheralPage& page, int c, CBuilderOwner& owner)
{
    BuildParamList(kLcdBuilder, page, c, owner);
}
