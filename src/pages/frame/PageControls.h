#pragma once

#include "pages/frame/ValueRules.h"
#include "platform/DialogTemplate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CPeripheralPage;
struct PageValues;

// A value box's compute step: a plain function of the page's values (PageValues.h) that
// gives the box's statements, the first one the box's own register; a statement without
// comment keeps the comment its slot has.
using ValueCompute = RegisterStatements (*)(const PageValues& values);

// What a step gives that also decides a flag of its page: its statements and the flag's
// new value (none leaves the flag as it is).
struct FlaggedStatements {
    RegisterStatements statements;
    std::optional<bool> flag;
};
using FlaggedCompute = FlaggedStatements (*)(const PageValues& values);

// A handler of a page class, as the page's tables name it. Page classes convert their
// own handlers with PageHandlerOf.
using PageHandler = void (CPeripheralPage::*)();

template <class Page> constexpr PageHandler PageHandlerOf(void (Page::*handler)())
{
    return static_cast<PageHandler>(handler);
}

// The kinds of controls the database names: "Radiobox_N", "Combobox_N", "Checkbox_N",
// "ComboEditbox_N", "Label_N".
enum class PageControlKind {
    RadioGroup,
    List,
    CheckBox,
    ValueBox,
    Label,
};

// The word of a control kind's database keys; the key is the word and the control's
// number ("Radiobox_1"). The builders and the code rules read the same keys.
constexpr const char* KeyPrefixOf(PageControlKind kind)
{
    switch (kind) {
    case PageControlKind::RadioGroup:
        return "Radiobox_";
    case PageControlKind::List:
        return "Combobox_";
    case PageControlKind::CheckBox:
        return "Checkbox_";
    case PageControlKind::ValueBox:
        return "ComboEditbox_";
    case PageControlKind::Label:
        return "Label_";
    }
    return "";
}

// A window's place in dialog units.
struct PageRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0; // a list's height includes its dropped-down part
};

// How a control enters the settings line.
enum class Saved {
    No,
    ByState, // radios and check boxes 1 or 0 each, lists and value boxes their selection
    ByText,  // a value box's text
};

// When a click applies a radio group's checked option, a pick a list's item, or a click a
// check box's state (lists and check boxes: Checked, WhileShownEnabled or
// WhileGroupShownOrEnabled; by default a list only while it is enabled).
enum class RadioApply {
    Checked,           // always
    WhileEnabled,      // only while that radio is enabled
    WhileShownEnabled, // only while it is enabled and not hidden on the page
    // Checked, but nothing while every radio of the group is disabled.
    WhileGroupEnabled,
    // Checked, but nothing while no radio of the group is shown or enabled: nothing while
    // the control is hidden and disabled (a list then applies also while disabled).
    WhileGroupShownOrEnabled,
    // Checked, but nothing while no radio of the group is both shown and enabled.
    WhileGroupShownAndEnabled,
};

// The masks a page applies to its dependents: the enable mask, the show mask and the
// further masks a page names itself.
enum PageMask : int {
    kEnableMask = 0,
    kShowMask = 1,
    kPageMasks = 4,
};

// What a value box's or check box's code rule yields while the control (or another of its
// key) is enabled.
enum class BoxRule {
    None,           // nothing: the page decides
    FirstText,      // the rule's first text
    FirstTextTwice, // the first text, a line feed and the first text again
};

// One control of a page, declared once: its windows and places, its database key, the
// columns of its row in m_dbTable (the row whose column 0 is the control's caption), its
// handler, its place in the masks and whether the settings line keeps it. The page's
// template, its settings fields, its mask dependents and the routing of its controls'
// notifications all come from its table of these.
struct PageControl {
    static constexpr int kMaxIds = 8;

    PageControlKind kind = PageControlKind::RadioGroup;
    int number = 0; // N of the database key
    // The group box or caption static that shows the caption, 0 for none.
    int frameId = 0;
    PageRect frame{};
    ControlKind frameKind = ControlKind::GroupBox;
    // Radio groups: the radios in option order; otherwise the control itself. 0 ends.
    std::array<int, kMaxIds> ids{};
    std::array<PageRect, kMaxIds> rects{};
    // Statics shown and hidden with the control; a value box's further texts go to them.
    // The first `extrasBefore` of them stand before the control in the tab order.
    std::array<int, 3> extraIds{};
    std::array<PageRect, 3> extraRects{};
    int extrasBefore = 0;
    // Radio sets under one key, each of the same size (a port pin's status pair and drive
    // pair); set s shows tooltip text `tooltip` + s and runs `setHandler` from set 1 on.
    int sets = 1;
    // The radio checked at the start (in each set); the item a '0' mask selects.
    int defaultOption = 0;
    // The radio a '0' mask checks, -1 for the default one.
    int maskOption = -1;
    RadioApply apply = RadioApply::Checked;
    // Radio: option 1's register text and comment (option k adds k). List: added to the
    // column of the selected item. Check box: the unchecked one (checked adds 1).
    int registerColumn = -1;
    int commentColumn = -1;
    int enableColumn = -1; // start flags: '0' disables (one character per radio)
    // Lists, check boxes and value boxes: their character of the enable cell, for boxes
    // that share a key and its row.
    int enableFlag = 0;
    int showColumn = -1;         // start flags: 'H' hides, 'S' shows (one character per radio)
    int maskColumn = -1;         // radio: option 1's enable mask, applied before its register
    int maskIndex = kEnableMask; // radio: the mask whose dependents those masks rule
    int firstItemColumn = 1;     // lists: where the item texts begin in the row
    int tooltip = -1;            // the entry of m_tooltipTexts its controls show
    // The entries of m_activeParamNames the control fills while enabled (-1: none), and
    // how many registers it writes.
    int activeEntry = -1;
    int activeCount = 1;
    // Its first position in each of the page's masks, -1 when not in it; a radio group's
    // radios take the positions from there on.
    std::array<int, kPageMasks> maskAt{-1, -1, -1, -1};
    bool inRules = true; // code rules and IsOptionSelected know its key
    // The key code rules and IsOptionSelected know it by in place of its database key, read
    // as the kind the key's word names ("Combobox_4" for a value list whose database key is
    // "ComboEditbox_4"); "" for its database key.
    const char* ruleKey = "";
    // Lists: the caption of the row whose item columns a code rule's texts follow, where the
    // page fixes it; "" for the list's own caption. Conditions read the list's own row.
    const char* ruleCaption = "";
    bool frameFollowsShow = true; // the radios' show flags also show or hide the frame
    // The start flags compare the controls' captions with a row's by rank, lower first,
    // then in declaration order.
    int flagRank = 0;
    Saved saved = Saved::No;
    // Saved controls are written in declaration order within equal ranks, lower ranks
    // first.
    int saveRank = 0;
    PageHandler handler = nullptr; // its change handler; null runs the shared one
    PageHandler setHandler = nullptr;
    ValueCompute compute = nullptr; // value boxes
    // A window of the layout only (a heading or a frame that no key names): its window
    // is the frame, with this fixed text. A check box with a text of its own shows it
    // rather than a text of the database.
    bool layout = false;
    const char* text = "";
    // Radios its active name, its code rule and the code rules' conditions look at, the
    // first ones; 0: all of them.
    int activeOptions = 0;
    BoxRule boxRule = BoxRule::None;
    // Value boxes: a drop-down list without edit field. Value boxes and lists: their items
    // sorted.
    bool listOnly = false;
    bool sorted = false;
    // Lists whose items write different registers ("RTS" one bit, "Off" another): the
    // chosen item's line takes the slot of another item's register, so the list keeps one
    // line, its chosen item's, whatever was chosen before; the list is listed by that line.
    bool oneLine = false;
    // Check boxes: the check-box block (m_strCheckboxGroupCaption) whose caption is theirs
    // in the row search and the active names, 0 for their own text. The block's frame
    // shows it where the box names the frame.
    int groupCaption = 0;
    // Check boxes of a block whose one row (the block's caption) holds every box's texts:
    // the box's register text while checked at registerColumn, while cleared right after
    // it (their comments likewise from commentColumn); one start-flag character per box
    // (enableFlag) in the row's enable and show columns; the block's active entries count
    // while any of its boxes is shown and enabled, and its code rule while any is enabled.
    bool checkBlock = false;
    // Only the first this many radios show the tooltip; 0 for all.
    int tooltipOptions = 0;
    // Each radio shows a text of its own: option k the text `tooltip` + k.
    bool tooltipPerOption = false;
    // A value box's first further text that its statics show: two boxes under one key
    // show the key's texts from their own place on.
    int firstExtraText = 0;
    // Value boxes: a step that also decides a flag of the page, in place of `compute`, and
    // the flag's name (as PageValues::flags names it); the frame hands what the step returns
    // to the page's SetValueFlag, so the step stays a plain function.
    FlaggedCompute flaggedCompute = nullptr;
    const char* flag = nullptr;
    // Value boxes: the number of the list whose row the compute step reads as well
    // (PageValues::listRow); 0 for none.
    int readsListRow = 0;
};

// The number of options of a control: its ids up to the first 0.
constexpr int OptionCount(const PageControl& control)
{
    int count = 0;
    while (count < PageControl::kMaxIds && control.ids[count] != 0)
        ++count;
    return count;
}

// Whether two check boxes belong to one block (PageControl::checkBlock).
constexpr bool InOneCheckBlock(const PageControl& a, const PageControl& b)
{
    return a.kind == PageControlKind::CheckBox && b.kind == PageControlKind::CheckBox &&
           a.checkBlock && b.checkBlock && a.groupCaption > 0 && a.groupCaption == b.groupCaption;
}

// Radios of one set.
constexpr int SetSize(const PageControl& control)
{
    return control.sets > 1 ? OptionCount(control) / control.sets : OptionCount(control);
}

// Character `index` of a mask or flag text; '\0' outside it, which every mask reads as
// "leave the control as it is".
inline char CharAt(const std::string& text, long long index)
{
    return index >= 0 && index < static_cast<long long>(text.size()) ? text[index] : '\0';
}

// One field of the settings line, in the page's fixed order.
enum class SettingKind {
    Check,     // a radio or check box: 1 checked, 0 not
    Selection, // a list or value box saved by its selected index, -1 for none
    Text,      // a value box saved by its text
};

struct SettingField {
    SettingKind kind = SettingKind::Check;
    int id = 0;
    // The control whose handler (of radio set `set`) runs once this field is restored.
    const PageControl* control = nullptr;
    int set = 0;
};

// A dependent of a named mask operation and what its character does: '1' enables it, '0'
// disables it after the step its rule names. A window no control of the page declares is
// passed over.
enum class MaskZero {
    Reset,       // a radio group to its mask option, a list to its default item
    DisableOnly, // no check or selection changes
    CheckSecond, // the group's other radios checked, this one unchecked
    FirstItem,   // a list to its first item, whatever its default item
    ResetPair,   // the shared radio pair (kRadioboxIds) that holds it back to its first radio
    CheckOnly,   // this radio checked, the others of its group left as they are
    UncheckOnly, // this radio or check box unchecked, the others left as they are
    // This radio unchecked and its group's first checked, the others left as they are.
    UncheckToFirst,
};

// What a '1' does to a dependent besides enabling it.
enum class MaskOne {
    Enable,             // enables it, nothing else
    Check,              // checks it (a radio: its group's others unchecked), then enables it
    CheckInThirdFamily, // as Check while the chosen group is of the third family, else Enable
    FirstItem,          // a list to its first item, then enabled
    CheckAndDisable,    // checks it and leaves it disabled: the option decides it alone
    // Checks it when the position before it is '0' (a group whose first radio is switched
    // off moves onto this one), then enables it.
    CheckAfterZero,
    // A radio group to its mask option, as a '0' does, then enabled; other controls enabled.
    CheckMaskOption,
};

struct MaskDependent {
    static constexpr int kMaxAlike = 7;

    int id = 0;
    MaskZero zero = MaskZero::Reset;
    int alsoEnables = 0; // '1' enables this control first
    // Any character but '0', the mask's end too, enables it.
    bool anyEnables = false;
    // Further controls the same character rules by the same rule, 0 ends.
    std::array<int, kMaxAlike> alike{};
    MaskOne one = MaskOne::Enable;
};

// One of a page's named mask operations: its dependents by position, the controls whose
// handlers run afterwards in order, and whether an empty mask still runs them (otherwise
// it does nothing at all).
struct MaskOperation {
    std::span<const MaskDependent> positions;
    std::span<const int> reruns;
    bool emptyReruns = false;
};

// How a show mask decides a frame several of its dependents share: a radio group's, or
// the one of the controls under one key or of one check-box block (the first of them
// names it).
enum class FrameShow {
    Default,   // a radio group's frame as AnyShows; other controls move their own frame
    AnyShows,  // any member shown shows it, all of them hidden hide it
    OnlyHides, // all of them hidden hide it; nothing shows it again
    AllDecide, // all of them hidden hide it, all of them shown show it
};

// One step a mask makes: '0' zeroes the position's controls by its rule and disables them,
// otherwise it enables them.
struct MaskStep {
    const MaskDependent* position = nullptr;
    bool reset = false;
    bool one = false;       // the character is '1', so the position's '1' rule applies
    bool afterZero = false; // the position before it is '0'
};

// The steps a mask makes over the positions, in position order: '0' resets, '1' enables
// by the position's '1' rule, and any other character (the mask's end too) enables at a
// position that says so; an empty mask makes none.
std::vector<MaskStep> ReadMask(std::span<const MaskDependent> positions, const std::string& mask);

// What an item mask does with a list's empty texts.
enum class EmptyItems {
    Skip, // never admitted
    Keep, // admitted as any other text
    End,  // the first one ends the list
};

// The texts among the first `limit` items whose character of the item mask is '1', in item
// order; a position past the mask's end admits none.
std::vector<std::string> MaskedItems(std::span<const std::string> items, const std::string& mask,
                                     std::size_t limit = SIZE_MAX,
                                     EmptyItems empty = EmptyItems::Skip);
