#pragma once

// While one lives, the changes the program makes to the editable drop-down whose field has
// the focus (its items, selection, text and enabled flag) go to a stand-in, and the box takes
// only their net result when the outermost hold ends. A handler that resets the box and a
// later one that gives the user's text back leave the caret, the selected text and the undo
// steps of the field the user types in as they were, and the field keeps the focus. The
// program's reads see the stand-in, so what it computes from the box is what the box shows
// once the hold ends.
class CFocusedFieldHold {
public:
    CFocusedFieldHold();
    ~CFocusedFieldHold();
    CFocusedFieldHold(const CFocusedFieldHold&) = delete;
    CFocusedFieldHold& operator=(const CFocusedFieldHold&) = delete;
};
