#pragma once

#include "pages/frame/PeripheralPage.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

// An I/O port (or, in its interrupt variant, the eight IRQ inputs): status and drive of
// its eight pins, three check boxes and a list. A pin change composes the port's status
// and drive register bytes from their current values and the option's mask; the
// register families share their slots.
class CPortPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 129,
        .tag = "Port",
        .numberedTag = true,
        .slotCount = 6,
        .ruleTexts = 5,
        .slotName = SlotName::Prefix,
        .listMode = ListMode::ShowAll,
        .mirrorPanel = false,
        .lineEnd = "   \n",
        // The page lists no panel rows: a panel change never keeps the highlight for itself.
        .highlightOverPanel = true,
    };
    static constexpr int kPins = 8;

    explicit CPortPage(CPageOwner* pOwner = nullptr);

    // The page has no head handler to re-run.
    void RefreshPage() override {}
    // The check box 1117 and the list are read back only on the groups that have them.
    // After the controls the line keeps what they cannot show: the status and drive
    // registers' values, the pin and radios whose comments the register slots carry, and
    // each pin's drive state. A line without them, saved before they were kept, loads as it
    // always did.
    void SaveSettingsLine(std::string& text) override;
    void RestoreSettingsLine(std::string text, int instance = 0) override;

    // The caption of the drive header box: set whenever the controls are bound.
    std::string m_strDriveHeader;
    // Per pin (1 to 8): which radio of its status and drive pair is in force in the
    // registers, 0 the first, 1 the second.
    std::array<int, kPins + 1> m_statusState{};
    std::array<int, kPins + 1> m_driveState{};
    // The pin (0 none yet) whose change wrote the register slots last, and its status and
    // drive radios then checked (0 the first, 1 the second): the slots carry their comments.
    int m_slotCommentPin = 0;
    int m_slotCommentStatus = 0;
    int m_slotCommentDrive = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // A pin's start mask stands in the row "Pin<i>" (pin i+1) or "IRQ<i>" (input i+1), not
    // in a row of its caption; the other controls' rows go by caption.
    const PageControl* ControlOfRow(int row) const override;
    // A list or check box that starts disabled greys its frame too.
    void ApplyStartFlags(const PageControl& control, int row) override;

    // Rewrites the status (kind 1) or drive (kind 2) register of the pin from the
    // checked radio's mask, then refreshes both registers' slots.
    void ApplyRegisterSetting(int pin, int kind) override;
    // Puts the status and drive registers' statements into their slots, commented as the
    // pin's row comments the status and drive radios (0 the first, 1 the second).
    void StoreRegisterSlots(int pin, int status, int drive);
    // Enables or disables the pin's drive pair as its status allows.
    void UpdateDriveEnable(int pin);

    // Check boxes 1 and 2 yield their first text twice while enabled.
    bool EvaluateBoxRule(const PageControl& control, const std::vector<std::string>& texts,
                         std::string& candidate) override;
    bool IsBoxOptionSelected(const PageControl& control, int n) override;

    void OnPinStatusClicked(int pin);
    void OnPinDriveClicked(int pin);
    void OnCheckboxClicked(int n);

private:
    void OnPin1StatusClicked() { OnPinStatusClicked(1); }
    void OnPin2StatusClicked() { OnPinStatusClicked(2); }
    void OnPin3StatusClicked() { OnPinStatusClicked(3); }
    void OnPin4StatusClicked() { OnPinStatusClicked(4); }
    void OnPin5StatusClicked() { OnPinStatusClicked(5); }
    void OnPin6StatusClicked() { OnPinStatusClicked(6); }
    void OnPin7StatusClicked() { OnPinStatusClicked(7); }
    void OnPin8StatusClicked() { OnPinStatusClicked(8); }
    void OnPin1DriveClicked() { OnPinDriveClicked(1); }
    void OnPin2DriveClicked() { OnPinDriveClicked(2); }
    void OnPin3DriveClicked() { OnPinDriveClicked(3); }
    void OnPin4DriveClicked() { OnPinDriveClicked(4); }
    void OnPin5DriveClicked() { OnPinDriveClicked(5); }
    void OnPin6DriveClicked() { OnPinDriveClicked(6); }
    void OnPin7DriveClicked() { OnPinDriveClicked(7); }
    void OnPin8DriveClicked() { OnPinDriveClicked(8); }
    void OnCheckbox1Clicked() { OnCheckboxClicked(1); }
    void OnCheckbox2Clicked() { OnCheckboxClicked(2); }
    void OnCheckbox3Clicked() { OnCheckboxClicked(3); }
    void OnCombobox1SelChange();

    // The last register row containing one of the marks, -1 when none does.
    int LastRowContaining(std::span<const char* const> marks) const;
    // The row whose column 0 is the control's caption, -1 when none or no caption.
    int RowOf(const PageControl& control) const;
    bool IsChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

    const PageControl& Pin(int pin) const { return *FindControl(PageControlKind::RadioGroup, pin); }

    static const PageControl kControls[];
};
