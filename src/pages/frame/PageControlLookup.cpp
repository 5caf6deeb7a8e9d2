/*
 * Finds a page's controls by database row, caption, kind and number, key or window id, and reads
 * their state from the dialog and from m_dbTable. A control's row in m_dbTable is the row whose
 * column 0 holds its caption. A list's item texts run across that row from firstItemColumn, and
 * each item's register text sits registerColumn columns further on. The state queries (checked,
 * applied or enabled option; shown and enabled windows) read the dialog items each time they are
 * called.
 */
#include "app/Helpers.h"
#include "pages/frame/FrameInternals.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Text.h"

#include <algorithm>

const PageControl* CPeripheralPage::ControlOfRow(int row) const
{
    // A row without a cell in column 0 names no control.
    return m_dbTable.Has(row, 0) ? ControlCaptioned(m_dbTable.Get(row, 0)) : nullptr;
}

const PageControl* CPeripheralPage::ControlCaptioned(const std::string& text, bool radios) const
{
    // The order of m_flagOrder decides which of two controls with one caption wins. Case is
    // ignored, and an empty caption never matches.
    for (const PageControl* control : m_flagOrder) {
        if (!radios && control->kind == PageControlKind::RadioGroup)
            continue;
        const std::string caption = CaptionOf(*control);
        if (!caption.empty() && EqualsNoCase(text, caption))
            return control;
    }
    return nullptr;
}

const PageControl* CPeripheralPage::FindControl(PageControlKind kind, int number) const
{
    // Layout controls are found here too, unlike in the key search below.
    for (const PageControl& control : m_controls)
        if (control.kind == kind && control.number == number)
            return &control;
    return nullptr;
}

const PageControl* CPeripheralPage::FindControl(const std::string& key) const
{
    for (const PageControl& control : m_controls)
        if (!control.layout && EqualsNoCase(KeyOf(control), key))
            return &control;
    return nullptr;
}

const PageControl* CPeripheralPage::FindControlOf(int id) const
{
    for (const PageControl& control : m_controls) {
        // Only option ids are searched; the id of a frame or extra static finds no control here,
        // though HasDefinitionRow counts such ids.
        const auto ids = IdsOf(control);
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            return &control;
    }
    return nullptr;
}

bool CPeripheralPage::HasDefinitionRow(int id) const
{
    for (const PageControl& control : m_controls) {
        const auto ids = IdsOf(control);
        const bool owns = std::find(ids.begin(), ids.end(), id) != ids.end() ||
                          control.frameId == id ||
                          std::find(control.extraIds.begin(), control.extraIds.end(), id) !=
                              control.extraIds.end();
        // Owning the id isn't enough: the control must also be keyed (not layout) and have a row
        // in m_dbTable.
        if (owns && !control.layout && FindControlRow(control) >= 0)
            return true;
    }
    return false;
}

std::string CPeripheralPage::KeyOf(const PageControl& control)
{
    // For example, a list numbered 3 gets "Combobox_3".
    return KeyPrefixOf(control.kind) + std::to_string(control.number);
}

std::string CPeripheralPage::CaptionOf(const PageControl& control) const
{
    const auto from = [&](const std::map<int, std::string>& captions) {
        const auto caption = captions.find(control.number);
        return caption == captions.end() ? std::string() : caption->second;
    };
    switch (control.kind) {
    case PageControlKind::RadioGroup:
        return from(m_strRadioboxCaption);
    case PageControlKind::List:
        return from(m_strComboboxCaption);
    case PageControlKind::CheckBox:
        // A block's check box takes the block's caption, looked up by groupCaption rather than by
        // its own number. A number with no caption gives "".
        if (control.groupCaption > 0) {
            const auto caption = m_strCheckboxGroupCaption.find(control.groupCaption);
            return caption == m_strCheckboxGroupCaption.end() ? std::string() : caption->second;
        }
        return from(m_strCheckboxText);
    case PageControlKind::ValueBox:
        return from(m_strComboEditboxCaption);
    case PageControlKind::Label:
        return from(m_strLabelText);
    }
    return {};
}

int CPeripheralPage::FindControlRow(const PageControl& control, int firstRow) const
{
    // The search runs from firstRow to the last row; callers read a result below 0 as no row.
    return m_dbTable.FindRow(CaptionOf(control), firstRow, m_dbTable.GetRowCount() - 1);
}

int CPeripheralPage::ItemColumnOf(const PageControl& control) const
{
    return ItemColumnIn(control, FindControlRow(control));
}

int CPeripheralPage::ItemColumnIn(const PageControl& control, int row) const
{
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(control.ids[0]));
    // A result of 0 means no item: there is no combo window, no row, no selection, or no column
    // matching the selection.
    if (!combo || row < 0 || combo->GetCurSel() < 0)
        return 0;
    const std::string item = combo->GetLBText(combo->GetCurSel());
    // The first column whose text matches the selected item, ignoring case, wins. In a row
    // "Parity|None|Odd|Even", selecting "Odd" gives column 2.
    for (int column = control.firstItemColumn; column < m_dbTable.GetColumnCount(); ++column)
        if (m_dbTable.Has(row, column) && !m_dbTable.Get(row, column).empty() &&
            EqualsNoCase(m_dbTable.Get(row, column), item))
            return column;
    return 0;
}

std::optional<CPeripheralPage::ListChoice>
CPeripheralPage::EnabledChoiceOf(const PageControl& list) const
{
    const CWnd* box = GetDlgItem(list.ids[0]);
    // A list that is missing or disabled gives no choice.
    if (!box || !box->IsWindowEnabled())
        return std::nullopt;
    return ChoiceOf(list);
}

std::optional<CPeripheralPage::ListChoice> CPeripheralPage::ChoiceOf(const PageControl& list) const
{
    const int row = FindControlRow(list);
    const int item = ItemColumnOf(list);
    // A choice needs both the row and a matching item column.
    if (row < 0 || item <= 0)
        return std::nullopt;
    return ListChoice{row, item};
}

std::vector<std::string> CPeripheralPage::OtherItemRegisters(const PageControl& list, int row,
                                                             int item) const
{
    // The items stand before the first item's register text.
    std::vector<std::string> registers;
    // With firstItemColumn 1 and registerColumn 3, items sit in columns 1 to 3 and their registers
    // in columns 4 to 6. Choosing column 2 returns the registers in columns 4 and 6 for those of
    // items 1 and 3 that aren't empty.
    for (int column = list.firstItemColumn; column < list.firstItemColumn + list.registerColumn;
         ++column)
        if (column != item && !m_dbTable.Get(row, column).empty())
            registers.push_back(m_dbTable.Get(row, column + list.registerColumn));
    return registers;
}

int CPeripheralPage::CheckedOptionOf(const PageControl& control) const
{
    const auto ids = IdsOf(control);
    // Gives the 0-based position of the first checked radio, or -1 when none is checked.
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (IsDlgButtonChecked(ids[k]) == BST_CHECKED)
            return static_cast<int>(k);
    return -1;
}

int CPeripheralPage::AppliedOptionOf(const PageControl& control) const
{
    const auto ids = IdsOf(control);
    // The group-wide modes can rule out the whole group first. WhileGroupEnabled looks only at the
    // active options; WhileGroupShownAndEnabled looks at every radio.
    if (control.apply == RadioApply::WhileGroupEnabled && !IsAnyEnabled(control))
        return -1;
    const auto anyRadio = [&](auto test) { return std::any_of(ids.begin(), ids.end(), test); };
    if (control.apply == RadioApply::WhileGroupShownOrEnabled && IsHiddenAndDisabled(control))
        return -1;
    if (control.apply == RadioApply::WhileGroupShownAndEnabled &&
        !anyRadio([this](int id) { return IsShownAndEnabled(id); }))
        return -1;
    // A checked radio that its mode doesn't admit is passed over, and later checked radios are
    // still tried.
    for (std::size_t k = 0; k < ids.size(); ++k) {
        if (IsDlgButtonChecked(ids[k]) != BST_CHECKED)
            continue;
        const CWnd* radio = GetDlgItem(ids[k]);
        const bool admitted =
            control.apply == RadioApply::Checked ||
            control.apply == RadioApply::WhileGroupEnabled ||
            control.apply == RadioApply::WhileGroupShownOrEnabled ||
            control.apply == RadioApply::WhileGroupShownAndEnabled ||
            (control.apply == RadioApply::WhileEnabled && radio && radio->IsWindowEnabled()) ||
            (control.apply == RadioApply::WhileShownEnabled && IsShownAndEnabled(ids[k]));
        if (admitted)
            return static_cast<int>(k);
    }
    return -1;
}

bool CPeripheralPage::IsHiddenAndDisabled(const PageControl& control) const
{
    const auto ids = IdsOf(control);
    // Also true for a control with no ids.
    return std::none_of(ids.begin(), ids.end(),
                        [this](int id) { return IsShown(id) || IsDlgItemEnabled(id); });
}

bool CPeripheralPage::IsShownAndEnabled(int id) const
{
    return IsDlgItemEnabled(id) && IsShown(id);
}

bool CPeripheralPage::IsShown(int id) const
{
    const CWnd* item = GetDlgItem(id);
    WINDOWPLACEMENT placement;
    // A missing window, or a placement that can't be read, counts as not shown.
    return item && item->GetWindowPlacement(&placement) && placement.showCmd != SW_HIDE;
}

bool CPeripheralPage::IsDlgItemEnabled(int id) const
{
    const CWnd* item = GetDlgItem(id);
    return item && item->IsWindowEnabled();
}

bool CPeripheralPage::IsAnyEnabled(const PageControl& control) const
{
    auto ids = IdsOf(control);
    // With activeOptions 2 on a group of four radios, only radios 1 and 2 are tested.
    if (control.activeOptions > 0 && std::size_t(control.activeOptions) < ids.size())
        ids = ids.first(std::size_t(control.activeOptions));
    for (int id : ids)
        if (const CWnd* item = GetDlgItem(id); item && item->IsWindowEnabled())
            return true;
    return false;
}

bool CPeripheralPage::IsActiveControl(const PageControl& control) const
{
    // A box of a check block is active while any box of its block, itself included, has its first
    // window shown and enabled. A box whose groupCaption is 0 matches no block box and so is never
    // active here.
    if (control.checkBlock)
        return std::any_of(m_controls.begin(), m_controls.end(), [&](const PageControl& box) {
            return InOneCheckBlock(box, control) && IsShownAndEnabled(box.ids[0]);
        });
    return IsAnyEnabled(control);
}

std::string CPeripheralPage::ActiveNameOf(const PageControl& control) const
{
    // A one-line list whose chosen item writes another register than its first item is
    // listed, and generated, by that register: by its caption it would name the first
    // item's register, whose line the choice has replaced.
    if (control.kind == PageControlKind::List && control.oneLine)
        if (const auto choice = EnabledChoiceOf(control)) {
            // registerOf reads the key part of an item's register text, which sits registerColumn
            // columns right of the item.
            const auto registerOf = [&](int item) {
                return GetKeyPart(m_dbTable.Get(choice->row, item + control.registerColumn));
            };
            const std::string chosen = registerOf(choice->item);
            // If the chosen register is empty or equals the first item's, the caption remains the
            // name.
            if (!chosen.empty() && !EqualsNoCase(chosen, registerOf(control.firstItemColumn)))
                return chosen;
        }
    return CaptionOf(control);
}
