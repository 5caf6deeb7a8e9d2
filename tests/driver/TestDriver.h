#pragma once

#include "platform/Rect.h"
#include "platform/WinTypes.h"

#include <string>
#include <vector>

class CWnd;
class QWidget;

// What a user sees of a control.
struct ControlState {
    bool exists = false;
    std::string text;                           // the window text
    int check = BST_UNCHECKED;                  // buttons
    int selection = -1;                         // combo box, list box, tab control, list view row
    std::vector<std::string> items;             // items, tab texts, list-view column 0
    std::vector<std::vector<std::string>> rows; // list view: every column of every row
    bool enabled = false;                       // the control's own flag
    bool visible = false;                       // its own flag and its parents'
    CRect rect;                                 // in the parent's client coordinates
    std::string toolTip;
    bool isDefault = false; // a push button drawn as the default button
};

// Drives windows as a user does, for the tests: each action raises exactly the
// notifications that the user's action raises on Windows. Before and after each
// action pending events and posted messages run, as the message loop would between
// two inputs. An action the user could not do (no such control, a hidden or disabled
// one, a window that waits for a modal dialog, no such item) is reported through
// TestUiHost::ReportFailure and returns false.
namespace TestDriver {

// Push buttons raise BN_CLICKED; radio and check boxes change as their style says.
bool Click(CWnd& window, int id);
bool Click(CWnd& control);
// Combo boxes raise CBN_SELCHANGE then CBN_CLOSEUP; list boxes LBN_SELCHANGE.
bool PickItem(CWnd& window, int id, int index);
bool PickItem(CWnd& window, int id, const std::string& itemText);
// Replaces the edit text of an editable combo box as the keyboard types it: a click that
// selects the whole text, then one key press and release per character at the window that
// has the focus (Shift held for a capital), events running after each; one CBN_EDITCHANGE
// per character. A character no key types (a line feed) goes in as a paste puts it. The
// control's field must have the focus before and after each key, else a failure names the
// control that has it.
bool TypeText(CWnd& window, int id, const std::string& text);
// Replaces the edit text of an editable combo box in one go, as a paste over the selected
// text does: one CBN_EDITCHANGE. The field must keep the focus.
bool PasteText(CWnd& window, int id, const std::string& text);
// TCN_SELCHANGE when another tab is chosen.
bool SelectTab(CWnd& window, int id, int index);
// A click on a row of a list view (-1: below the last row): the list control's
// OnLButtonDown, then NM_CLICK.
bool ClickRow(CWnd& window, int id, int row);
// The mouse wheel turned by `notches` (positive: away from the user) with the pointer over the
// control's middle (a tab control's: its current tab), from the window system to the widget
// there; `modifiers` (Qt's) are the keys held meanwhile.
bool TurnWheel(CWnd& window, int id, int notches, int modifiers = 0);
// The same over a widget of Qt's own (a file dialog's), at its middle.
bool TurnWheelOver(QWidget& widget, int notches, int modifiers = 0);
// A key-down at the focus: the PreTranslateMessage chain, then the default keys.
bool PressKey(UINT vk, bool shift = false);
bool PressKey(CWnd& window, int id, UINT vk);
// Moves the focus, raising the kill-focus notifications that Windows raises.
bool SetFocus(CWnd& window, int id);
bool SetFocus(CWnd& control);
// The close box of a top-level window.
bool CloseWindow(CWnd& window);
// Lets pending events and posted messages run.
void ProcessEvents();

ControlState ReadControl(CWnd& window, int id);
ControlState ReadControl(CWnd& control);
// The id of the control that has the focus, 0 for none or a window without id.
int FocusedControlId();

// Writes a picture of the window as a PNG file.
bool SaveScreenshot(CWnd& window, const std::string& pngPath);

} // namespace TestDriver
