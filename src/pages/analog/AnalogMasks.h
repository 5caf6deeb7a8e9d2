#pragma once

#include "pages/analog/AnalogValues.h"

#include <span>
#include <string>

class CWnd;

// Applies a mask of the analog pages' own to the page's controls, position by position as
// the table says (AnalogValues.h): a "0" resets each control of the position as the position
// says and disables it, else it enables them. A radio's group is the pair its database key
// names; a control the page lacks is passed over. Runs no handler; true when the mask made
// any step, so a caller that replays only after a mask knows.
//
// It is not CPeripheralPage::ApplyMask: a position rules several windows by id, declared or
// not (statics and frames too); a "0" resets a radio by its shared pair rather than by the
// declaration's mask option, a list to item 0 rather than MaskDefaultItem, and unchecks
// check boxes; some positions enable on any character but "0".
bool ApplyMaskPositions(CWnd& page, std::span<const MaskPosition> positions,
                        const std::string& mask);
