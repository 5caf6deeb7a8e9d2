#pragma once

#include <string>
#include <vector>

class CWnd;

// What the page's shown controls tell a user by their places: which text names a list or
// value box for assistive technology, and which controls stand on another.

// What labels the page's shown list or value box for assistive technology: the names of the
// labels its accessible interface reports, " and " between two; "" when none does.
std::string AccessibleLabelOf(const CWnd& page, int id);

// The page's shown lists and value boxes, by id.
std::vector<int> ShownBoxes(const CWnd& page);

// The page's shown lists and value boxes whose label is not the text on their row left of
// them, the text or frame caption just above them or the caption of the frame they stand
// alone in (a label of another row, one with no text, two labels), as the box's id, ": " and
// what is wrong.
std::vector<std::string> MisplacedLabels(const CWnd& page);

// The page's pairs of shown controls that overlap, but for a control and the frame it stands
// in or the text that labels it, as their two ids joined by " / ", in the page's order.
std::vector<std::string> OverlappingControls(const CWnd& page);
