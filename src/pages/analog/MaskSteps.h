#pragma once

#include "pages/analog/AnalogValues.h"

#include <string>

class CWnd;

// Applies a mask over its positions to the page's controls: a "0" resets each control of
// the position as the position says and disables it, a "1" (or any character, where the
// position says so) enables it. Radios are told apart by their group's ids; a control the
// page lacks is passed over.
void ApplyMaskSteps(CWnd& page, std::span<const MaskPosition> positions, const std::string& mask);
