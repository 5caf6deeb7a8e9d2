#pragma once

#include <string>
#include <vector>

class CWnd;

// The controls of the page that a frame's line cuts: each shown control that a shown frame
// covers in part or whole but which does not fit inside the line the frame draws (below its
// title, within its other three sides), as the frame's title, ": " and the control's id. A
// control drawn across the line from outside counts as one drawn across it from inside.
std::vector<std::string> ControlsCutByFrames(const CWnd& page);

// The shown frames of the page that overlap without one holding the other, as their two
// titles joined by " / ", in the page's order.
std::vector<std::string> OverlappingFrames(const CWnd& page);
