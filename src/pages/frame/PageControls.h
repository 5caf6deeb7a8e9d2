#pragma once

#include <array>
#include <string>

class CPeripheralPage;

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

// One control of a page, as the page's control table names it. The columns are those of
// the control's row in m_dbTable (the row whose column 0 is the control's caption).
struct PageControl {
    static constexpr int kMaxIds = 8;

    PageControlKind kind = PageControlKind::RadioGroup;
    int number = 0;  // N of the database key
    int frameId = 0; // the group box or caption static that shows the caption, 0 for none
    // Radio groups: the radios in option order; otherwise the control itself. 0 ends.
    std::array<int, kMaxIds> ids{};
    // Statics shown and hidden with the control; a value box's further texts go to them.
    std::array<int, 3> extraIds{};
    // The radio checked at the start and by a '0' mask; the item a '0' mask selects.
    int defaultOption = 0;
    // Radio: option 1's register text and comment (option k adds k). List: added to the
    // column of the selected item. Check box: the unchecked one (checked adds 1).
    int registerColumn = -1;
    int commentColumn = -1;
    int enableColumn = -1;   // start flags: '0' disables (one character per radio)
    int showColumn = -1;     // start flags: 'H' hides, 'S' shows (one character per radio)
    int maskColumn = -1;     // radio: option 1's enable mask, applied before its register
    int firstItemColumn = 1; // lists: where the item texts begin in the row
    int tooltip = -1;        // the entry of m_tooltipTexts its controls show
    // The entries of m_activeParamNames the control fills while enabled (-1: none), and
    // how many registers it writes.
    int activeEntry = -1;
    int activeCount = 1;
    bool inRules = true;           // code rules and IsOptionSelected know its key
    PageHandler handler = nullptr; // its change handler; null runs the shared one
};

// The number of options of a control: its ids up to the first 0.
inline int OptionCount(const PageControl& control)
{
    int count = 0;
    while (count < PageControl::kMaxIds && control.ids[count] != 0)
        ++count;
    return count;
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
    PageHandler after = nullptr; // the handler that runs once this field is restored
};
