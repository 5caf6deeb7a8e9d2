#pragma once

#include "app/PageTypes.h"
#include "definitions/Validation.h"
#include "generate/InitBody.h"

#include <memory>
#include <optional>
#include <span>

struct BuilderTable;
class CBuilderOwner;
class CPeripheralPage;
struct SharedPageState;

// Everything the set-up page, the settings file, the validator and Generate know of a
// page type, in one row. Each family lists its rows; PageTypeInfos() collects them. The
// rows stand above the pages, the builders and Generate, which they name; validation and
// Generate get what they need of them handed down (PageTypeOrders.h).

using PageBuilderFunction = void (*)(CPeripheralPage& page, int configuration,
                                     CBuilderOwner& owner);
using PageFactory = std::unique_ptr<CPeripheralPage> (*)();
using PageJoin = void (*)(CPeripheralPage& page, SharedPageState& shared);

template <class Page> std::unique_ptr<CPeripheralPage> MakePage()
{
    return std::make_unique<Page>();
}

// What a selection in the set-up page's peripheral list does for a page type: the builder
// that makes the page on its first selection in a run, and what follows a selection.
struct SelectionRule {
    PageType type{};
    // Null while the type's page cannot be built yet: its positions show no page.
    PageBuilderFunction build = nullptr;
    // A re-selection refreshes the parameter list once more after showing the page.
    bool secondRefresh = false;
    // The page's head handler runs after the interrupt-level panel is filled, so that
    // masks and register texts follow the restored controls.
    bool refreshPage = false;
    // The clock-synchronous serial page uses the panel whatever its panel lines say, and
    // a re-selection first runs its list-1 handler (given with its page).
    bool panelOnSelect = false;
    void (*beforeReselect)(CPeripheralPage& page) = nullptr;
};

// The places of a type's texts in one of the snippet orders of Generate: all its texts at
// `place`, or, with `secondText`, its first text at `place` and its second at `secondText`.
// No place: the type's texts of that kind are not written.
struct SnippetPlace {
    int place = -1;
    int secondText = -1;
};

// Where a type's sections go in the init body: its code block, and its turn among the
// types that share the block.
struct InitPlace {
    int block = -1;
    int turn = 0;
};

// Where Ctrl puts the focus on a type's page: the first checked of the radios `ids`, or
// the first control of `ids` whatever is checked (`unconditional`); nowhere when empty.
struct FocusRule {
    std::span<const int> ids;
    bool unconditional = false;
};
inline constexpr int kFirstTwoRadios[] = {1008, 1009};

struct PageTypeInfo {
    PageType type;
    // The page objects the set-up page holds (a second configuration of a single-object
    // type shares the one object); 0 for the clock types, whose pages belong to the MCU
    // selection page.
    int objects = 1;
    PageFactory make = nullptr;
    // Hands a new page object what it shares with the set-up page's other objects; it runs
    // after the object is cleared for the run, so that clearing it resets nothing shared.
    PageJoin join = nullptr;
    // The builder's table (its count of File texts) and the builder itself.
    const BuilderTable* builder = nullptr;
    SelectionRule selection{};
    // Its validator; the order in which validation visits the types.
    PageValidator validator{};
    int validationPlace = -1;
    InitPlace init{};
    SectionParts section{};
    SnippetPlace functions{};
    SnippetPlace pragmas{};
    SnippetPlace declarations{};
    // Its snippets count once its window exists, whatever its choices ask for.
    bool snippetsAlways = false;
    // Its function texts after the first are left out of the code while empty.
    bool optionalFurtherFunctions = false;
    // The turn of the type's lines in a settings file; none for the clock types, whose
    // lines come first.
    int settingsPlace = -1;
    // The code texts that a loaded set-up can switch on and that Back empties.
    int loadedTexts = 0;
    // Back empties its interrupt-level panel texts (those of a multi-object type only
    // where its window exists).
    bool panelTexts = true;
    // Keeps the panel variant it hands the set-up page apart from the other pages'.
    bool ownPanelVariant = false;
    FocusRule focus{kFirstTwoRadios};
};

// Every page type's row, the clock types included.
std::span<const PageTypeInfo> PageTypeInfos();
// The row of a type; null for none.
const PageTypeInfo* PageTypeInfoOf(PageType type);
// How many page objects the set-up page holds of the type.
int PageObjectCount(PageType type);
// How many texts of each File kind the type's pages have (1 to 4), as its builder reads.
int FileTextCount(PageType type);

// The families' rows.
std::span<const PageTypeInfo> SystemPageTypes();
std::span<const PageTypeInfo> TimerPageTypes();
std::span<const PageTypeInfo> TimerRPageTypes();
std::span<const PageTypeInfo> SerialPageTypes();
std::span<const PageTypeInfo> AnalogPageTypes();

// The value boxes "ComboEditbox_1" to "ComboEditbox_<count>" of the shared declaration
// ids (up to 24), by the names error rows give them ("ComboEdit_<n>").
std::span<const ValueBox> NumberedValueBoxes(int count);
// Box 1 and the two boxes that share the name of box 2, on the classic timer pages and
// the pages built like them.
inline constexpr ValueBox kBox1AndBox2Pair[] = {
    {1222, "ComboEdit_1"}, {1286, "ComboEdit_2"}, {1288, "ComboEdit_2"}};
