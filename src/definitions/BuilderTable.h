#pragma once

#include "pages/frame/PageControls.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

class CBuilderOwner;
class CPeripheralPage;

// A builder is one table of this file: what its page type's definition lines mean and
// how the page is finished once they are read. The engine (DefinitionParser.h for the
// lines, PageBuilder.h for the window steps) walks the table; hooks say what no table
// can. The page's own capacities (R x C of its cell table, K slots, T tooltip texts,
// the cell length) are its PagePolicy's; the table holds what only the builder knows.

// A control line's value cut at ";": piece 0 is the control's caption.
using Pieces = std::vector<std::string>;

// The texts a run collects for one list box or value box, added once the window exists.
struct ItemList {
    std::vector<std::string> texts;
    // The item mask ("1" admits the item at its position) of the last line that gave one.
    std::string mask;
    int presetCount = 0; // presets taken for it from preset pieces
    int selection = 0;   // the item its box shows first, where the line gives one
    // Presets taken per counted preset piece (PresetSource::counter), summed over the run.
    std::map<int, int> counts{};
};

// A row the "initial_value" lines add to the owner's parameter list.
struct ParamRow {
    std::string statement;
    std::string comment;
};

// The working storage of one builder run, handed to the hooks and the window steps.
struct BuildRun {
    bool gateOpen = false;
    std::vector<ParamRow> rows;
    std::map<int, ItemList> lists; // by the table's list numbers
    // The over-run messages (over-long lines, pieces, initial values) in the order met.
    std::vector<std::string> messages;
    // What a builder's hooks hand each other during one run (register texts read by a
    // later line, for instance), by numbers the builder chooses.
    std::map<int, std::string> scratch;
};

// Default line a/b: AddParameterLine with piece `name` as the name and
// piece `value` as the value.
struct DefaultLine {
    int name = -1;
    int value = -1;
};

// How a line's item pieces enter its item list.
enum class ItemHold {
    Append,     // a second line with the same key adds more texts
    ByPosition, // the pieces take the list's first entries; a second line replaces them
};

// Where the texts of an item list live.
enum class ItemStore {
    Run,  // in the run, for the closing step Items
    Page, // in the page's m_strComboItems, which the page refills its box from later
};

struct ItemSource {
    int first = -1; // the first item piece; -1: the line gives no items
    int count = 0;  // item pieces from `first` on; a piece the line lacks gives ""
    int list = 0;
    ItemHold hold = ItemHold::Append;
    ItemStore store = ItemStore::Run;
};

// A preset piece (presets each ended by the table's delimiter) and the list of the value
// box it belongs to.
struct PresetSource {
    int piece = -1;
    int list = 0;
    // The number the presets of this piece are counted under (ItemList::counts); -1: not
    // counted apart.
    int counter = -1;
};

// Runs after a word's texts, items, presets and default lines.
using WordHook = void (*)(CPeripheralPage& page, int number, const Pieces& pieces, BuildRun& run);
// Sees every line of the open gate that is no control line before the shared keys do;
// true when it took the line, which then goes no further.
using KeyHook = bool (*)(CPeripheralPage& page, const std::string& key, const std::string& value,
                         BuildRun& run);

// One entry of a builder's vocabulary: the control keys "Radiobox_<first>" to
// "Radiobox_<last>" (or "Combobox_", "Checkbox_", "ComboEditbox_", "Label_" by kind)
// and what their pieces become. Texts go to the members of the control with the key's
// number: the caption to m_strRadioboxCaption, m_strComboboxCaption, m_strCheckboxText,
// m_strComboEditboxCaption or m_strLabelText; further texts to m_strRadioText (radio
// groups), m_strComboEditboxText (value boxes) or m_strComboboxText (a list's one second
// text). A check-box group line (firstBox > 0) gives its caption to
// m_strCheckboxGroupCaption and its further texts to the m_strCheckboxText of its boxes.
struct ControlWord {
    PageControlKind kind = PageControlKind::RadioGroup;
    int first = 1;
    int last = 1;
    int captionPiece = 0; // -1: the line gives no caption
    int firstText = -1;   // -1: no further texts
    int textCount = 0;
    // Check-box groups: the number of group `first`'s first check box; the groups of the
    // range follow each other, textCount boxes each. 0: the line names one check box.
    int firstBox = 0;
    ItemSource items{};
    int maskPiece = -1;      // the item mask of items.list
    int selectionPiece = -1; // the decimal index items.list's box shows first
    std::array<PresetSource, 3> presets{};
    std::array<DefaultLine, 8> defaults{}; // made in order, right after the texts
    WordHook hook = nullptr;
};

// How a box is filled from its list by the closing step Items.
enum class FillMode {
    All,      // when the list holds texts: each of them but the empty ones, then item 0
              // selected
    Masked,   // the same, only the texts whose mask character is "1"
    Refilled, // emptied, then the texts up to the first empty one (at most 20); item 0
              // selected whether or not a text was added
    Selected, // emptied, then those of the texts up to the first empty one (at most 20)
              // whose mask character is "1"; the list's selection selected (none when
              // the box has no such item)
};

// What a box of mode All or Masked does when its list holds no text.
enum class WhenEmpty {
    Untouched,
    SelectFirst, // CB_SETCURSEL 0 all the same
};

// One box of the closing step Items, in the table's order. A box may take a stretch of
// a list that several boxes share.
struct BoxFill {
    int id = 0;
    int list = 0;
    FillMode mode = FillMode::All;
    int first = 0;
    int count = -1; // -1: to the end of the list
    // The box takes as many texts as count `countOf` of its list holds, right after those
    // of the table's previous box that took counted texts of the list (the first from
    // `first` on); -1: `first` and `count` say.
    int countOf = -1;
    ItemStore store = ItemStore::Run;
    WhenEmpty whenEmpty = WhenEmpty::Untouched;
    // Whether a position of the box in a settings line counts the empty texts it leaves
    // out, as it does on most pages (All and Masked), so that a saved position names the
    // same text of the line whatever empty pieces stand before it.
    bool emptyItemsCounted = true;
};

// Where the rows of an error line ("Error_Null", "Error_Min", "Error_Max") go.
enum class ErrorRows {
    None,     // "Error" keys are not read
    FromRow0, // every line from row 0 on, over the rows of an earlier line
    Appended, // into the free rows from the top, after those of earlier lines
};

enum class ClosingStep {
    End,
    Window,      // create the page window if it has none; set the page's owner
    Refresh,     // RefreshParameterList("")
    Items,       // empty the boxes, then fill them
    RefreshPage, // the page's head handler
    Hook,        // the table's closing hook
    Show,        // the owner's ShowPeripheralPage with the built position
    ClockPage,   // the page's SetClockPage with the owner's clock page
    Clock2Page,  // the page's SetClock2Page with the owner's second clock page
};

// How the key of the line that opens the gate is compared with "Dialog".
enum class DialogKey {
    Whole,  // the whole key
    Prefix, // any key that begins with it
};

// The message "String Buffer over-run!!!\n\n" and a code for a piece longer than its
// cell (the page's cell length): `followed` when a ";" follows the piece, `last` when it
// ends the line; 0: no message.
struct PieceOverrun {
    int followed = 0;
    int last = 0;
    // A piece of more characters is told; 0: more than the page's cell holds.
    int longerThan = 0;
};

// Cell [j][0] of an initial-value row: the characters it holds (0: the page's cell
// length) and the code of "String Buffer over-run!!!\n\n" for a longer statement (0: no
// message).
struct InitialValueCell {
    int length = 0;
    int overrunCode = 0;
};

using ClosingHook = void (*)(CPeripheralPage& page, const BuildRun& run, CBuilderOwner& owner);

// A builder's hooks are written against its page class: PageHook<Fn> turns a function
// whose first parameter is that class into the engine's hook of the same shape. On a page
// of another class the hook does nothing (a key hook takes nothing).
template <class Fn> struct HookPage;
template <class Page, class Result, class... Rest> struct HookPage<Result (*)(Page&, Rest...)> {
    using type = Page;
};
template <auto Fn> using HookPageOf = typename HookPage<decltype(Fn)>::type;

template <auto Fn>
void PageHook(CPeripheralPage& page, int number, const Pieces& pieces, BuildRun& run)
{
    if (auto* typed = dynamic_cast<HookPageOf<Fn>*>(&page))
        Fn(*typed, number, pieces, run);
}

template <auto Fn>
bool PageHook(CPeripheralPage& page, const std::string& key, const std::string& value,
              BuildRun& run)
{
    auto* typed = dynamic_cast<HookPageOf<Fn>*>(&page);
    return typed && Fn(*typed, key, value, run);
}

template <auto Fn> void PageHook(CPeripheralPage& page, const BuildRun& run, CBuilderOwner& owner)
{
    if (auto* typed = dynamic_cast<HookPageOf<Fn>*>(&page))
        Fn(*typed, run, owner);
}

struct BuilderTable {
    // The "Dialog" values that open the gate (letter case ignored, whole value).
    std::array<const char*, 2> dialogValues{};
    DialogKey dialogKey = DialogKey::Whole;
    int lastLine = 64;       // lines 1 to lastLine are read
    int pieces = 65;         // pieces a control line keeps
    int lineCapacity = 2500; // a longer line is cut to it
    // The code of "String Buffer over-run!!!,\n\n" for a line longer than lineCapacity;
    // 0: the line is cut silently.
    int overrunCode = 0;
    PieceOverrun pieceOverrun{};
    InitialValueCell initialValueCell{};
    // Keys that begin with one of them (letter case ignored) are control lines.
    std::array<const char*, 6> prefixes{};
    // "File_Pragma", "File_Function_Declaration", "File_Function" fill the first text of
    // each kind; with 2 to 4 the keys ending in "2" to "4" fill the next ones; 0: no
    // "File" keys.
    int fileTexts = 0;
    // An "initial_value" line whose row already holds a statement adds nothing.
    bool initialValueOnce = true;
    // A key that begins with "initial_value_1" also makes a default line: the key, "="
    // and the statement's register name.
    bool initialValueDefaults = false;
    // "ExtraParameter", "ExtraSetting_Combobox_" and "ExtraSetting_Checkbox_" fill the
    // page's texts; false: the keys mean nothing to the page type.
    bool extraKeys = true;
    ErrorRows errorRows = ErrorRows::None;
    // What ends each preset of a preset piece.
    char presetDelimiter = '|';
    std::span<const ControlWord> words{};
    KeyHook keyHook = nullptr;
    std::span<const BoxFill> boxes{};
    std::array<ClosingStep, 8> closing{};
    ClosingHook closingHook = nullptr;
};
