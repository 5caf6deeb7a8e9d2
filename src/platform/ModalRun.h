#pragma once

class QWidget;

// While a dialog runs modally its owner window takes no input, as Windows disables the
// owner of a modal dialog: no clicks, keys or close requests reach the owner or its
// controls, and activating the owner activates the dialog instead. The program's other
// windows stay usable, modeless dialogs owned by the same owner among them (Qt's window
// modality would block those too). Runs nest: each blocks its own owner.
class BlockOwnerDuringRun {
public:
    explicit BlockOwnerDuringRun(QWidget* dialog);
    ~BlockOwnerDuringRun();
    BlockOwnerDuringRun(const BlockOwnerDuringRun&) = delete;
    BlockOwnerDuringRun& operator=(const BlockOwnerDuringRun&) = delete;
};

// The widget's window takes no user input now: a modal run of the layer blocks it, or
// Qt blocks it for a modal window of its own (a message box, a file dialog).
bool IsBlockedByModalWindow(const QWidget* widget);

// Watches for the above; done once, when the first window is created.
void InstallModalInputFilter();
