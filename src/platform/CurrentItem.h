#pragma once

class QAbstractItemView;

// A list's current item is the one the keyboard moves from, and the one assistive
// technology reports as focused. It exists only while the list has the focus: when the
// focus comes, the selected item becomes current (Qt's own choice when none is selected),
// and when the focus goes no item stays current, so that no list reports an item focused
// while another control has the focus.
void KeepCurrentItemWithFocus(QAbstractItemView* view);

// Selects the whole row alone, raising no notification; it becomes the current item only
// while the view has the focus.
void SelectOnlyRow(QAbstractItemView* view, int row);
