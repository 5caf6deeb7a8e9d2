#pragma once

#include "driver/TestDriver.h"

#include <functional>

class CWnd;
class QWidget;

// Calls `act` for each control of the page, in id order as each stands when reached, that
// is shown and enabled: its id, its widget and its state.
void ForEachOfferedControl(
    CWnd& page, const std::function<void(int, const QWidget*, const ControlState&)>& act);

// Sets a page up as far from its defaults as a user can: walks its controls in id order,
// each as it stands when reached, clicks every shown and enabled radio or check box that
// is not checked, picks the last item of every enabled list and types the last preset of
// every enabled value box, in both the last one the page takes as valid ("1" where a value
// box offers none). Deterministic: the same page gives the same set-up every time.
void SetAwayFromDefaults(CWnd& page);
