#pragma once

#include "pages/frame/PeripheralPage.h"

#include <string>
#include <vector>

// An external interrupt input: up to five radio groups and a list, some of which OR or
// exclusive-OR their bits into a shared register byte.
class CInterruptPage : public CPeripheralPage {
public:
    static constexpr PagePolicy kPolicy = {
        .templateId = 139,
        .tag = "Interrupt",
        .numberedTag = true,
        .slotCount = 10,
        .ruleTexts = 10,
        .listMode = ListMode::ShowAll,
        .startFlags = StartFlags::WholeGroup,
        .mirrorPanel = false,
        // A refresh without a name ("") keeps the highlight where it was.
        .highlightWithEquals = true,
    };

    explicit CInterruptPage(CPageOwner* pOwner = nullptr);

    // The list's handler brings statements and the parameter list in line.
    void RefreshPage() override;
    // The fields depend on the family chosen when the line is written or read.
    void SaveSettingsLine(std::string& text) override;
    void RestoreSettingsLine(std::string text, int instance = 0) override;

    // Which option of "Radiobox_5" was applied last: 0 the first radio, 1 the second.
    int m_group5Applied = 0;

protected:
    BOOL OnInitDialog() override;
    // Option k of group g; a value behind "|" or "^" is OR-ed or exclusive-OR-ed into
    // the register's current value.
    void ApplyRegisterSetting(int k, int g) override;
    // Enables the second option of "Radiobox_5" as the row of group g allows for g's
    // choice, or moves "Radiobox_5" back to its first option.
    void UpdateRadiobox5Enable(int g);

private:
    void OnRadiobox2Clicked();
    void OnRadiobox4Clicked();
    void OnRadiobox5Clicked();
    // Option k of "Radiobox_5" on the byte group 4 wrote; its first option keeps the
    // filter's comment.
    void ApplyGroup5Option(int k);
    // The fields of the family chosen: the second family's pages have no "Radiobox_1" and
    // "Radiobox_3" to keep.
    std::vector<SettingField> FamilyFields() const;

    static const PageControl kControls[];
};
