#pragma once

#include "platform/WinTypes.h"

#include <ostream>
#include <string>
#include <vector>

class CWnd;
class QWidget;

// The test driver's typing in the edit field of an editable combo box as a user does it: a
// click that puts the caret somewhere in the field, keys typed there, Ctrl+Z; and the
// notifications the controls send meanwhile. Failures are reported as TestDriver's are.
namespace TestDriver {

// What a user sees of an edit field besides its text.
struct FieldState {
    std::string text;
    int caret = -1; // -1: the control has no edit field
    std::string selectedText;
};

// A click into the edit field that puts the caret before the character at `position` (the
// text's length: after the last), with `selected` characters from there selected (a
// negative count: the ones before it).
bool SetCaret(CWnd& window, int id, int position, int selected = 0);
// Keys typed where the caret stands, over the selected text, one key per character as
// TypeText types them: one CBN_EDITCHANGE per key that changes the text. The control's field
// must have the focus (SetCaret puts it there) before and after each key.
bool TypeKeys(CWnd& window, int id, const std::string& keys);
// Ctrl+Z in the control's focused edit field, Ctrl down and up around the Z: the last typing
// is undone.
bool UndoTyping(CWnd& window, int id);
// One key of the keyboard goes down (again, while held, with `autoRepeat`) or comes up at the
// window that has the focus, as the window system delivers it; `modifiers` (Qt's) are those
// held with it, `text` the characters it gives. Events run before and after it.
bool SendKey(bool press, int qtKey, int modifiers, const std::string& text = {},
             bool autoRepeat = false);
FieldState ReadField(CWnd& window, int id);

// A notification a control sent to its parent window.
struct Notification {
    int id = 0;
    UINT code = 0;
    bool operator==(const Notification&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Notification& notification);

// While it lives, records the notifications that the controls send (one record at a time).
class NotificationRecord {
public:
    NotificationRecord();
    ~NotificationRecord();
    NotificationRecord(const NotificationRecord&) = delete;
    NotificationRecord& operator=(const NotificationRecord&) = delete;
    // The notifications sent since the record began or was last taken.
    std::vector<Notification> Take();

private:
    static void Observe(const QWidget* control, UINT code);
    static NotificationRecord* s_current;
    std::vector<Notification> m_sent;
};

} // namespace TestDriver
