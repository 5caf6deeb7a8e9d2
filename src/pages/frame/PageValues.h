#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// What a value box's compute step sees: the page's values at the moment of the change,
// so that the step is a plain function that tests call with a table of cases.
struct PageValues {
    std::string text;             // the box's value: its text
    std::vector<std::string> row; // the box's row, column 0 its caption; "" past its end
    // The other keyed controls by key ("Radiobox_1"): a radio group's checked option (from
    // 1, "0" for none), a list's selected item text, a check box "1" or "0", a value box
    // its text.
    std::map<std::string, std::string> controls;

    // Column `column` of the row, "" outside it.
    std::string Cell(int column) const;
    // The control's value, "" for a key the page does not have.
    std::string Of(const std::string& key) const;
};

// The register-value rules of value boxes.

// The number a box text holds: blanks around it are ignored; none for an empty text, one
// that is not wholly a number, or a value that is not finite.
std::optional<double> BoxNumber(const std::string& text);

// "INVALID_MIN" below the minimum, "INVALID_MAX" above the maximum, "" inside. A value
// equal to a limit within a relative 1e-9 is inside, so the figure a range hint prints is
// never rejected.
std::string RangeMarker(double value, double minimum, double maximum);

// The statement of a box whose register takes the typed number itself: the name, "=" and
// the text without its blanks, or "NULL" for no number, or the range's marker.
std::string ValueStatement(const std::string& name, const std::string& text, double minimum,
                           double maximum);
