/*
 * Saves a page's controls as one settings line of blank-separated fields and replays such a line
 * into the controls. A check is written as 0 or 1, a list as an item place and a value box as its
 * text. Reading sets each field's control in order and runs that control's handler at once, so a
 * later handler may override an earlier field; ReadControlFieldsAgain puts the policy's groups
 * back afterwards. A list's saved place can differ from its box entry: SetItemEntries records a
 * place-to-entry mapping with a copy of the box's texts, used only while the box still holds
 * exactly those texts.
 */
#include "app/Helpers.h"
#include "pages/frame/PeripheralPage.h"
#include "pages/frame/SettingsLine.h"
#include "platform/ComboBox.h"

#include <algorithm>
#include <utility>
#include <vector>

void CPeripheralPage::SaveSettingsLine(std::string& text)
{
    WriteSettingFields(text, m_settings);
}

void CPeripheralPage::RestoreSettingsLine(std::string text, int instance)
{
    ReplaySettingsLine(text, instance, LineKind::FieldsOnly);
}

void CPeripheralPage::ReplaySettingsLine(const std::string& text, int instance, LineKind kind)
{
    // m_lineKind holds kind while the fields and the groups read again are replayed.
    const ScopedValue<LineKind> lineKind(m_lineKind, kind);
    ReadSettingFields(text, instance, m_settings);
    for (int group : m_policy.groupsReadAgain)
        if (const PageControl* control = FindControl(PageControlKind::RadioGroup, group))
            ReadControlFieldsAgain(text, instance, *control);
}

void CPeripheralPage::WriteSettingFields(std::string& text, std::span<const SettingField> settings)
{
    // The first field goes without a leading blank and lineEnd follows the last: a checked box,
    // list place 2 and value text 10 give "1 2 10 \n" with the default lineEnd.
    std::string fields;
    for (const SettingField& field : settings) {
        if (&field != settings.data())
            fields += ' ';
        switch (field.kind) {
        case SettingKind::Check:
            fields += std::to_string(IsDlgButtonChecked(field.id) == BST_CHECKED ? 1 : 0);
            break;
        case SettingKind::Selection:
            fields += std::to_string(SavedItemPlace(field));
            break;
        case SettingKind::Text: {
            std::string box;
            GetDlgItemText(field.id, box);
            fields += SettingsFieldText(box);
            break;
        }
        }
    }
    text += fields + m_policy.lineEnd;
}

std::size_t CPeripheralPage::SettingsFieldsIn(const std::string& text, int instance) const
{
    // An unnumbered tag is looked up at its last occurrence in the text, a numbered one at its
    // first.
    return FindSettingsFields(text, GetSettingsTag(instance),
                              m_policy.numberedTag ? TagOccurrence::First : TagOccurrence::Last);
}

void CPeripheralPage::ReadSettingFields(std::string text, int instance,
                                        std::span<const SettingField> settings)
{
    const std::size_t fields = SettingsFieldsIn(text, instance);
    // A text without this page's tag changes no control.
    if (fields == std::string::npos)
        return;
    std::size_t position = fields;
    const ReplayScope replay(*this);
    // Only the outermost replay clears and finally resets the given-back record, so a read started
    // while another runs adds to the same record.
    const bool outermost = replay.Outermost();
    if (outermost)
        m_givenBack.clear();
    for (const SettingField& field : settings) {
        const std::string token = NextToken(text, position);
        // The choice shown before the field is set lets NoteGivenBack compare it with the line's
        // choice; value boxes are not noted.
        const WindowChoice before = ChoiceIn(field.id);
        switch (field.kind) {
        case SettingKind::Check:
            CheckDlgButton(field.id, ToInt(token) ? BST_CHECKED : BST_UNCHECKED);
            break;
        case SettingKind::Selection:
            SelectItemPlace(field.id, ToInt(token));
            break;
        case SettingKind::Text:
            SetValueBoxText(field.id, RestoredBoxText(token));
            break;
        }
        if (field.kind != SettingKind::Text)
            NoteGivenBack(field.id, before);
        // The handler runs before the next field is set, so handlers see the line applied in field
        // order.
        if (field.control)
            RunHandler(*field.control, field.set);
    }
    if (outermost)
        ResetGivenBack();
}

void CPeripheralPage::ReadControlFieldsAgain(const std::string& text, int instance,
                                             const PageControl& control)
{
    std::size_t position = SettingsFieldsIn(text, instance);
    if (position == std::string::npos)
        return;
    const auto ids = std::span(control.ids).first(static_cast<std::size_t>(OptionCount(control)));
    std::vector<SettingField> fields;
    std::string line = GetSettingsTag(instance);
    bool differs = false;
    // Every field's token is read to keep the position on the line, but only the group's check
    // fields are kept.
    for (const SettingField& field : m_settings) {
        const std::string token = NextToken(text, position);
        if (field.kind != SettingKind::Check ||
            std::find(ids.begin(), ids.end(), field.id) == ids.end())
            continue;
        // An empty token or one holding a line break stops before anything is read again.
        if (token.empty() || token.find('\n') != std::string::npos)
            return;
        fields.push_back(field);
        // The tag leads the built line so that ReadSettingFields finds it and sets only these
        // radios, running their handlers.
        line += token + ' ';
        differs = differs || (ToInt(token) != 0) != (IsDlgButtonChecked(field.id) == BST_CHECKED);
    }
    // Nothing is replayed when each radio already shows its saved state.
    if (differs)
        ReadSettingFields(line + m_policy.lineEnd, instance, fields);
}

// Records the entry of each list place with a copy of the box's texts and clears the unshown
// place; a non-list control or no entries drops the record.
void CPeripheralPage::SetItemEntries(int id, std::vector<int> entries)
{
    const auto* box = dynamic_cast<const CComboBox*>(GetDlgItem(id));
    if (!box || entries.empty()) {
        m_itemEntries.erase(id);
        return;
    }
    ItemEntries& record = m_itemEntries[id];
    record.texts.clear();
    for (int i = 0; i < box->GetCount(); ++i)
        record.texts.push_back(box->GetLBText(i));
    record.entries = std::move(entries);
    record.unshown = -1;
}

const CPeripheralPage::ItemEntries* CPeripheralPage::CurrentItemEntries(int id) const
{
    const auto record = m_itemEntries.find(id);
    const auto* box = dynamic_cast<const CComboBox*>(GetDlgItem(id));
    // A box refilled since with another count or other texts makes the record stale, and places
    // then equal entries.
    if (record == m_itemEntries.end() || !box ||
        box->GetCount() != static_cast<int>(record->second.texts.size()))
        return nullptr;
    for (int i = 0; i < box->GetCount(); ++i)
        if (box->GetLBText(i) != record->second.texts[static_cast<std::size_t>(i)])
            return nullptr;
    return &record->second;
}

// With entries {0, 2, 5}, entry 5 is place 2; entry 3, absent from the mapping, stays 3, as does
// any entry without a current record.
int CPeripheralPage::PlaceOfEntry(int id, int entry) const
{
    const ItemEntries* record = entry < 0 ? nullptr : CurrentItemEntries(id);
    if (!record)
        return entry;
    const auto item = std::find(record->entries.begin(), record->entries.end(), entry);
    return item == record->entries.end() ? entry : static_cast<int>(item - record->entries.begin());
}

int CPeripheralPage::SelectedItemPlace(int id) const
{
    const auto* box = dynamic_cast<const CComboBox*>(GetDlgItem(id));
    if (!box)
        return CB_ERR;
    const int entry = box->GetCurSel();
    if (entry >= 0)
        return PlaceOfEntry(id, entry);
    const ItemEntries* record = CurrentItemEntries(id);
    // With nothing selected, the place SelectItemPlace kept as unshown is given back while the box
    // shows no text, so saving writes the place that was read.
    return record && record->unshown >= 0 && box->GetWindowText().empty() ? record->unshown
                                                                          : CB_ERR;
}

int CPeripheralPage::EntryAtPlace(int id, int place) const
{
    const auto* box = dynamic_cast<const CComboBox*>(GetDlgItem(id));
    if (!box || place < 0)
        return CB_ERR;
    // With entries {0, 2, 5}, place 1 is entry 2 and place 3 is CB_ERR; without a current record a
    // place is its own entry while the box has that many items.
    if (const ItemEntries* record = CurrentItemEntries(id))
        return place < static_cast<int>(record->entries.size())
                   ? record->entries[static_cast<std::size_t>(place)]
                   : CB_ERR;
    return place < box->GetCount() ? place : CB_ERR;
}

void CPeripheralPage::SelectItemPlace(int id, int place)
{
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!box)
        return;
    const int entry = EntryAtPlace(id, place);
    const ItemEntries* current = CurrentItemEntries(id);
    // A place within the mapping whose entry is negative names an item the box does not show now,
    // kept for SelectedItemPlace.
    const bool unshown =
        current && entry < 0 && place >= 0 && place < static_cast<int>(current->entries.size());
    // A place past the box's entries (a list the clock or a mode offers fewer items now, a
    // line written by hand) keeps the entry the box shows, which is the one its handler
    // generates, rather than leave a blank box that generates an item nobody sees.
    if (entry < 0 && place >= 0 && !unshown)
        return;
    if (current)
        m_itemEntries[id].unshown = unshown ? place : -1;
    // An unshown place and a negative place both pass a negative entry here.
    box->SetCurSel(entry);
}

int CPeripheralPage::EntryOfText(int id) const
{
    const auto* box = dynamic_cast<const CComboBox*>(GetDlgItem(id));
    if (!box)
        return CB_ERR;
    // The text as its field saves it: the line holds no blanks around it.
    const std::string text = SettingsFieldText(box->GetWindowText());
    // The selected item is preferred among items with equal texts; otherwise the first equal item
    // is taken.
    const int selected = box->GetCurSel();
    if (selected >= 0 && box->GetLBText(selected) == text)
        return selected;
    for (int i = 0; i < box->GetCount(); ++i)
        if (box->GetLBText(i) == text)
            return i;
    return CB_ERR;
}

int CPeripheralPage::SavedItemPlace(const SettingField& field) const
{
    const PageControl* control = FindControlOf(field.id);
    std::string text;
    GetDlgItemText(field.id, text);
    // Lists and value boxes without text save their selected place; a value box's text matching no
    // item gives CB_ERR, which PlaceOfEntry returns unchanged.
    if (!control || control->kind != PageControlKind::ValueBox || SettingsFieldText(text).empty())
        return SelectedItemPlace(field.id);
    // A value box's value is its text: a typed text equal to an entry is that entry.
    return PlaceOfEntry(field.id, EntryOfText(field.id));
}
