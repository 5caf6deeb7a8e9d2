#pragma once

// While one lives, the changes the program makes to the control that has the focus go to a
// record of the hold, and the control takes only their net result when the outermost hold
// ends: its show flag, enabled flag and place, and for an editable drop-down whose field has
// the focus its items, selection and text (a stand-in box). A handler that resets the box and
// a later one that gives the user's text back leave the caret, the selected text and the undo
// steps of the field the user types in as they were; a refresh that hides and shows it again
// leaves it shown, and the control keeps the focus. The program's reads see the record, so
// what it computes from the control is what the control shows once the hold ends.
class CFocusedFieldHold {
public:
    CFocusedFieldHold();
    ~CFocusedFieldHold();
    CFocusedFieldHold(const CFocusedFieldHold&) = delete;
    CFocusedFieldHold& operator=(const CFocusedFieldHold&) = delete;

    // Ends every hold that lives, the control taking the net result now: a nested event loop
    // (a message box, a modal dialog, a file dialog) lets the user type into the real field,
    // which the program then reads and which the holds' ends must not overwrite. Holds made
    // after it hold afresh.
    static void EndBeforeEventLoop();

private:
    unsigned m_era; // the holds a nested event loop ends all belong to one era
};
