#pragma once

#include "pages/analog/AnalogValues.h"

#include <span>
#include <string>

class CWnd;

// Applies a mask of the analog pages' own to the page's controls, position by position as
// the table says (AnalogValues.h): a "0" resets and disables, else enables. A radio's
// group is the pair its database key names. Runs no handler; true when the mask made any
// step, so a caller that replays only after a mask knows.
bool ApplyMaskPositions(CWnd& page, std::span<const MaskPosition> positions,
                        const std::string& mask);
