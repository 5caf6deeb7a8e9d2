#pragma once

#include "platform/WinTypes.h"

#include <functional>

class CToolTipCtrl;
class QWidget;

// Key-downs in the layer's windows, as the dialogs expect them.
//
// A key-down addressed to a widget first goes through PreTranslateMessage of its
// window's object and of every parent window up to the top-level window, innermost
// first; the first that returns TRUE eats it. Otherwise the default dialog keys
// apply: Tab (Shift+Tab) moves the focus to the next (previous) tab stop of the
// top-level window, entering a radio group at its checked button; Enter presses the
// push button that has the focus, else the default button (the template's, else OK),
// else sends IDOK; Escape sends IDCANCEL (not while the Cancel button is disabled).
// Enter and Escape act on a top-level dialog in its modal run, or on a modeless one that
// is shown, which OK and Cancel hide. The arrow keys on a button move to the next or
// previous control of its group that can take the focus, around, and a radio that takes
// it is clicked. Shift+F10 and the Menu key open the context menu that a right click on
// the focused control opens. A window that must keep Enter or Escape eats them in
// PreTranslateMessage.
// Returns true when the key was eaten or used.
bool DispatchKeyDown(QWidget* target, UINT vk, bool shift = false);

// Queues a key-down for the widget; it is dispatched when control returns to the
// message loop, or at DeliverPostedMessages.
void PostKeyDown(QWidget* target, UINT vk);
void DeliverPostedMessages();

// While one lives, posted key-downs wait: a handler that waits in a local event loop
// must not see the keys meant for after it.
class HoldPostedMessages {
public:
    HoldPostedMessages();
    ~HoldPostedMessages();
    HoldPostedMessages(const HoldPostedMessages&) = delete;
    HoldPostedMessages& operator=(const HoldPostedMessages&) = delete;
};

// Sends the keyboard's key-downs in the layer's windows through DispatchKeyDown;
// done once, when the first window is created. Ctrl's key-down goes when Ctrl is
// released alone (no other key, no mouse button and no wheel turn since it went down), to
// the control that has the focus then: Ctrl held for a combination is none, so Ctrl+Z,
// Ctrl+V, Ctrl+C and Ctrl+A reach the control as any other key does.
void InstallKeyboardHook();

// The first control of the window (in tab order) that is a tab stop and can take the
// focus, or null.
QWidget* FirstTabStop(QWidget* window);

// PreTranslateMessage of a window that keeps Enter and Escape from every dialog handling
// and gives the Ctrl key a focus move of its own: the message goes to the tool tips
// (when there are any), Enter and Escape are eaten, Ctrl runs moveFocus and is eaten.
// FALSE for every other message, which the caller passes on.
BOOL PreTranslateOwnKeys(MSG* pMsg, CToolTipCtrl* pToolTip, const std::function<void()>& moveFocus);
