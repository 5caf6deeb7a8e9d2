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
    ReadSettingFields(std::move(text), instance, m_settings);
}

void CPeripheralPage::WriteSettingFields(std::string& text, std::span<const SettingField> settings)
{
    std::string fields;
    for (const SettingField& field : settings) {
        if (&field != settings.data())
            fields += ' ';
        switch (field.kind) {
        case SettingKind::Check:
            fields += std::to_string(IsDlgButtonChecked(field.id) == BST_CHECKED ? 1 : 0);
            break;
        case SettingKind::Selection: {
            const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(field.id));
            fields += std::to_string(combo ? combo->GetCurSel() : CB_ERR);
            break;
        }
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

void CPeripheralPage::ReadSettingFields(std::string text, int instance,
                                        std::span<const SettingField> settings)
{
    const std::size_t fields =
        FindSettingsFields(text, GetSettingsTag(instance),
                           m_policy.numberedTag ? TagOccurrence::First : TagOccurrence::Last);
    if (fields == std::string::npos)
        return;
    std::size_t position = fields;
    struct Replay {
        int& depth;
        explicit Replay(int& d) : depth(d) { ++depth; }
        ~Replay() { --depth; }
    } replay(m_restoreDepth);
    for (const SettingField& field : settings) {
        const std::string token = NextToken(text, position);
        switch (field.kind) {
        case SettingKind::Check:
            CheckDlgButton(field.id, ToInt(token) ? BST_CHECKED : BST_UNCHECKED);
            break;
        case SettingKind::Selection:
            if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(field.id)))
                combo->SetCurSel(ToInt(token));
            break;
        case SettingKind::Text:
            SetValueBoxText(field.id, RestoredBoxText(token));
            break;
        }
        if (field.control)
            RunHandler(*field.control, field.set);
    }
}

void CPeripheralPage::ReadControlFieldsAgain(const std::string& text, int instance,
                                             const PageControl& control)
{
    const std::string tag = GetSettingsTag(instance);
    std::size_t position = FindSettingsFields(
        text, tag, m_policy.numberedTag ? TagOccurrence::First : TagOccurrence::Last);
    if (position == std::string::npos)
        return;
    const auto ids = std::span(control.ids).first(static_cast<std::size_t>(OptionCount(control)));
    std::vector<SettingField> fields;
    std::string line = tag;
    bool differs = false;
    for (const SettingField& field : m_settings) {
        const std::string token = NextToken(text, position);
        if (field.kind != SettingKind::Check ||
            std::find(ids.begin(), ids.end(), field.id) == ids.end())
            continue;
        if (token.empty() || token.find('\n') != std::string::npos)
            return;
        fields.push_back(field);
        line += token + ' ';
        differs = differs || (ToInt(token) != 0) != (IsDlgButtonChecked(field.id) == BST_CHECKED);
    }
    if (differs)
        ReadSettingFields(line + m_policy.lineEnd, instance, fields);
}
