#pragma once

#include <string>
#include <vector>

class CWnd;

// The controls of the page that a frame's line cuts: each shown control whose centre lies in
// a shown frame but which does not fit inside the line the frame draws, as the frame's
// title, ": " and the control's id.
std::vector<std::string> ControlsCutByFrames(const CWnd& page);
