#pragma once

#include "pages/frame/ClockValue.h"
#include "pages/frame/ValueRules.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What a value box's compute step sees: the page's values at the moment of the change,
// so that the step is a plain function that tests call with a table of cases.
struct PageValues {
    std::string text;             // the box's value: its text
    std::vector<std::string> row; // the box's row, column 0 its caption; "" past its end
    // The row of the list the box declares it reads (readsListRow), the same way.
    std::vector<std::string> listRow;
    // The other keyed controls by key ("Radiobox_1"): a radio group's checked option (from
    // 1, "0" for none), a list's selected item text, a check box "1" or "0", a value box
    // its text.
    std::map<std::string, std::string> controls;
    // The page's parameter lines as they stood before the change.
    std::vector<std::string> lines;
    // The clock pages the page was handed, and the set-up page's main and sub clock.
    ClockPages clocks;
    double mainClockHz = 0.0;
    double subClockHz = 0.0;
    // The page's window title, and by key the place of each list's selected item among
    // its line's items, empty ones counted (-1 for none).
    std::string title;
    std::map<std::string, int> selections;
    bool enabled = true; // the box itself
    // The page's radios that are checked and enabled, by id.
    std::set<int> activeRadios;
    // The other value boxes' rows by key, for a step that computes another box with its own.
    std::map<std::string, std::vector<std::string>> boxRows;
    // Flags of the page's own that decide how the box computes, by the page's names.
    std::map<std::string, int> flags;

    // Column `column` of the row, "" outside it.
    std::string Cell(int column) const;
    // The row as the value computations read it; valid while this snapshot lives.
    DefinitionRow Row() const { return DefinitionRow(row); }
    // Another value box's row; an empty row for a key the page does not have.
    DefinitionRow RowOf(const std::string& key) const;
    // The control's value, "" for a key the page does not have.
    std::string Of(const std::string& key) const;
    // A flag of the page's own; false when the page does not name it.
    bool Flag(const std::string& name) const;
};
