#pragma once

#include <Qt>

#include <string>

// The keyboard as the program meets it: key presses and releases from the window system (the
// test driver's SendKey), each to the widget that has the focus at that moment (a key may move
// it), so that every filter and the widget's own key handling see them as they see a real key.
// Each returns false, after reporting a failure, when no window has the focus.

// Types a key at the focus: the modifiers' keys go down (Shift, Ctrl, Alt, Meta), then the
// key goes down and up, then the modifiers' keys come up again.
bool TypeKeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key goes down (again, while held, when `autoRepeat`), or comes up; `modifiers` are the
// ones held after it.
bool PressKeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     bool autoRepeat = false);
bool ReleaseKeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Ctrl down and up, with nothing between.
bool TapCtrlAtFocus();
// Types the text at the focus, one key per character, pressed and released (Shift held around a
// capital), the key giving the character.
bool TypeTextAtFocus(const std::string& text);
