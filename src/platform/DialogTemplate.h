#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <vector>

// A dialog as plain data: what a resource template held. Each dialog class keeps
// its own table (static const DialogTemplate kTemplate...), positions and sizes in
// dialog units (see DialogUnits.h).

enum class ControlKind {
    PushButton,
    RadioButton,
    CheckBox,
    GroupBox,
    Static,  // text
    Picture, // an image shown at its own size
    ComboBox,
    ListBox,
    ListView, // report view
    TabControl,
};

// Style bits of a control that the system's behaviour depends on.
enum ControlStyle : UINT {
    kGroupStart = 1u << 0,    // starts a control group (radio groups, tab groups)
    kTabStop = 1u << 1,       // Tab stops here
    kDefaultButton = 1u << 2, // drawn as the default push button
    kHidden = 1u << 3,
    kDisabled = 1u << 4,
    kAutoCheck = 1u << 5,    // radio and check boxes change their state when clicked
    kSort = 1u << 6,         // list and combo boxes sort what AddString adds
    kTabsAtBottom = 1u << 7, // tab controls
    kEditable = 1u << 8,     // combo boxes with an edit field (else drop-down list)
};

struct ControlTemplate {
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Static;
    UINT style = 0;
    std::string text;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0; // a combo box's height includes its dropped-down list
};

enum class DialogStyle {
    Child,   // a child window inside its parent (pages)
    Popup,   // a top-level window without caption, owned by its parent
    Caption, // a top-level window with caption and close box
};

// Window flags of a dialog.
enum DialogFlag : UINT {
    kDialogVisible = 1u << 0,     // shown when created modeless
    kDialogCentered = 1u << 1,    // centred on its owner (or the screen) when created
    kDialogMinimizeBox = 1u << 2, // a caption window with a minimize box
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    int cx = 0; // client size in dialog units
    int cy = 0;
    DialogStyle style = DialogStyle::Caption;
    UINT flags = 0;
    std::vector<ControlTemplate> controls; // in tab and group order
};
