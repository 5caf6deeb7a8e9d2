/*
 * Snapshots the page's settings fields and puts back user choices that change handlers overwrote.
 * TakeUserChoices records, for each field, whether its window is shown and enabled, its check
 * state or selection index, and its text. KeepUserChoices compares a snapshot taken before the
 * handlers ran with a fresh one, control by control. It restores each control whose choice was
 * lost and reruns that control's handler. Both walk m_settings in its fixed order, so the two
 * snapshots line up index by index.
 */
#include "pages/frame/PeripheralPage.h"
#include "platform/ComboBox.h"

#include <cstddef>

CPeripheralPage::UserChoices CPeripheralPage::TakeUserChoices() const
{
    UserChoices choices;
    for (const SettingField& field : m_settings) {
        UserChoice choice;
        // A field counts as settable only while its window is both shown and enabled;
        // KeepUserChoices restores nothing the user could not set.
        choice.settable = IsShownAndEnabled(field.id);
        if (field.kind == SettingKind::Check) {
            choice.state = IsDlgButtonChecked(field.id);
        } else if (const auto* box = dynamic_cast<const CComboBox*>(GetDlgItem(field.id))) {
            // Selection fields also keep the selected item's text, and restoring goes by that
            // text, so an item the handlers moved to another index is still found.
            choice.state = box->GetCurSel();
            if (field.kind == SettingKind::Text)
                GetDlgItemText(field.id, choice.text);
            else if (choice.state >= 0)
                choice.text = box->GetLBText(choice.state);
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}

void CPeripheralPage::KeepUserChoices(const UserChoices& before)
{
    // Snapshots of another field count can't be paired by index, so nothing is restored.
    if (before.size() != m_settings.size())
        return;
    UserChoices now = TakeUserChoices();
    // Whether the user had made the choice of a control's fields (first to end), can still
    // make it, and the handlers changed it.
    const auto lost = [&](std::size_t first, std::size_t end) {
        const PageControl& control = *m_settings[end - 1].control;
        bool changed = false;
        bool made = false;
        for (std::size_t f = first; f < end; ++f) {
            const UserChoice& was = before[f];
            const UserChoice& is = now[f];
            const SettingField& field = m_settings[f];
            // A check field changes with its state, a text field with its text, and a selection
            // field with its item text or with gaining or losing a selection.
            changed = changed || (field.kind == SettingKind::Check ? was.state != is.state
                                  : field.kind == SettingKind::Text
                                      ? was.text != is.text
                                      : was.text != is.text || (was.state < 0) != (is.state < 0));
            // A radio group's choice is its checked radio; another control's, its state.
            const bool chosen =
                control.kind != PageControlKind::RadioGroup || was.state == BST_CHECKED;
            if (!chosen)
                continue;
            // One chosen field the user could not set before, or cannot set now, leaves the whole
            // control as the handlers set it.
            if (!was.settable || !is.settable)
                return false;
            if (field.kind == SettingKind::Selection) {
                const auto* box = dynamic_cast<const CComboBox*>(GetDlgItem(field.id));
                // A list refilled without the old item keeps its new choice.
                if (was.state < 0 || !box || box->FindStringExact(-1, was.text) < 0)
                    return false;
            }
            made = true;
        }
        return changed && made;
    };
    // A control's fields are those up to the field that names it (one radio set's).
    std::size_t first = 0;
    for (std::size_t f = 0; f < m_settings.size(); ++f) {
        const SettingField& last = m_settings[f];
        if (!last.control)
            continue;
        const std::size_t end = f + 1;
        if (lost(first, end)) {
            const ReplayScope replay(*this);
            for (std::size_t k = first; k < end; ++k) {
                const SettingField& field = m_settings[k];
                if (field.kind == SettingKind::Check) {
                    CheckDlgButton(field.id, UINT(before[k].state));
                } else if (field.kind == SettingKind::Text) {
                    SetValueBoxText(field.id, before[k].text);
                } else if (auto* box = dynamic_cast<CComboBox*>(GetDlgItem(field.id))) {
                    box->SetCurSel(box->FindStringExact(-1, before[k].text));
                }
            }
            // The handler runs for the set its field names, then the snapshot is retaken because
            // that handler may change later fields.
            RunHandler(*last.control, last.set);
            now = TakeUserChoices();
        }
        first = end;
    }
}
