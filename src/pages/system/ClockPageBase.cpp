/*
 * Holds what both clock pages share. The label and unit texts of list statics are kept by control
 * id in m_strStaticText and reach the dialog in DoDataExchange. ApplySourceOption turns the
 * checked source radio into a dependents mask and then into its group 1 registers. StoreCell
 * writes one database cell into a parameter slot. MaskDefaultItem reads the item a '0' of a mask
 * returns a list to from the defaults span passed in at construction.
 */
#include "pages/system/ClockPageBase.h"

#include "app/Helpers.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

CClockPageBase::CClockPageBase(const PagePolicy& policy, std::span<const PageControl> controls,
                               std::span<const ClockListDefault> listDefaults, CPageOwner* pOwner)
    : CPeripheralPage(policy, controls, pOwner), m_listDefaults(listDefaults)
{
}

void CClockPageBase::ClearPageData()
{
    CPeripheralPage::ClearPageData();
    m_strStaticText.clear();
}

void CClockPageBase::SetListStaticTexts(int n, const std::string& label, const std::string& unit)
{
    const PageControl* list = FindControl(PageControlKind::List, n);
    if (!list)
        return;
    // An id of 0 stands for a list without that static, so nothing is kept for it.
    if (list->extraIds[0])
        m_strStaticText[list->extraIds[0]] = label;
    if (list->extraIds[1])
        m_strStaticText[list->extraIds[1]] = unit;
}

void CClockPageBase::DoDataExchange(CDataExchange* pDX)
{
    CPeripheralPage::DoDataExchange(pDX);
    // Only list controls carry label and unit statics. An id that was never set gets an empty
    // entry from the map's operator[], so its static shows empty text.
    for (const PageControl& control : Controls())
        if (control.kind == PageControlKind::List)
            for (int id : control.extraIds)
                if (id)
                    DDX_Text(pDX, id, m_strStaticText[id]);
}

bool CClockPageBase::ApplySourceOption()
{
    const PageControl* sources = FindControl(PageControlKind::RadioGroup, 1);
    if (!sources)
        return false;
    const int row = FindControlRow(*sources);
    const int k = CheckedOptionOf(*sources);
    if (row < 0 || k < 0)
        return false;
    // The mask column plus the checked option picks the cell: with mask column 23 and option 2
    // checked, column 25 is read. The mask is applied before the option's registers.
    ApplyEnableMask(m_dbTable.Get(row, sources->maskColumn + k));
    ApplyRegisterSetting(k, 1);
    return true;
}

int CClockPageBase::MaskDefaultItem(const PageControl& list) const
{
    const auto entry =
        std::find_if(m_listDefaults.begin(), m_listDefaults.end(),
                     [&](const ClockListDefault& item) { return item.id == list.ids[0]; });
    if (entry == m_listDefaults.end())
        return 0;
    // A caption searches rows 1 to the last row; a null caption uses the list's own row. A missing
    // row, or a cell that atoi cannot read as a number, gives item 0.
    const int row = entry->rowCaption
                        ? m_dbTable.FindRow(entry->rowCaption, 1, m_dbTable.GetRowCount() - 1)
                        : FindControlRow(list);
    return row < 0 ? 0 : std::atoi(m_dbTable.Get(row, entry->column).c_str());
}

std::string CClockPageBase::StoreCell(int row, int column, int commentColumn)
{
    const std::string& text = m_dbTable.Get(row, column);
    if (text.empty())
        return {};
    const std::string name = GetKeyPart(text);
    // With a comment column, StoreStatement chooses the slot and its comment, and a negative
    // result returns "". Without one, the slot is found by name, its line is replaced and its
    // comment stays.
    if (commentColumn >= 0)
        return StoreStatement(text, m_dbTable.Get(row, commentColumn)) >= 0 ? name : std::string();
    const int slot = FindSlot(name);
    if (slot < 0)
        return {};
    m_paramLines[static_cast<std::size_t>(slot)] = text;
    return name;
}
