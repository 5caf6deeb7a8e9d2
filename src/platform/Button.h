#pragma once

#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

// Push buttons, radio buttons, check boxes and group boxes.
//
// A radio button keeps its own state: checking it from code leaves the others alone,
// so two or none of a group may be checked. A user's click on an automatic radio
// button checks it (also when it was checked already) and unchecks the other radio
// buttons of its group: the run of controls from one with kGroupStart to the next,
// in template order. Only the user's click raises BN_CLICKED.
class CButton : public CWnd {
public:
    int GetCheck() const; // BST_CHECKED or BST_UNCHECKED
    void SetCheck(int nCheck);

    static QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);
};
