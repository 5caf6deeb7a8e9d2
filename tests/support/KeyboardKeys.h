#pragma once

#include <Qt>

// Types a key at the widget that has the focus as the keyboard does: a spontaneous key
// press and release through the application, so that every filter and the widget's own
// key handling see it as they see a real key.
bool TypeKeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
