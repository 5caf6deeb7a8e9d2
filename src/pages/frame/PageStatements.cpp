/*
 * Places register statements into the page's fixed set of parameter slots: m_paramLines holds each
 * slot's statement text, and m_paramComments holds the matching comment at the same index. SlotOf
 * finds the first non-empty slot whose line names a register under one of the SlotName modes.
 * FindSlot pairs that search with a search for an empty slot, chosen by a SlotRule. The Store*
 * methods write a text and its comment into one index of both vectors. Control handlers such as
 * ApplyRegisterSetting store a statement and, once it has a slot, refresh the parameter list by
 * the statement's key part.
 */
#include "app/Helpers.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/Text.h"

#include <algorithm>

// Fills the first empty entry of m_defaultParams with "name=" followed by at most namePartLength
// characters of the value's key part. When every entry is taken, nothing is stored. substr stops
// at the string's end, so a shorter key part is used whole.
void CPeripheralPage::AddParameterLine(const std::string& name, const std::string& value)
{
    const auto free = std::find(m_defaultParams.begin(), m_defaultParams.end(), std::string());
    if (free != m_defaultParams.end())
        *free = name + "=" + GetKeyPart(value).substr(0, m_policy.namePartLength);
}

namespace {

// Prefix compares the start of the whole slot line with the name, ignoring case. Register also
// accepts a key that continues with '.', so "TMR" matches the key "TMR.EN" but not "TMRX". Equal,
// like any other value, ends in an exact key comparison that ignores case.
bool SlotNames(const std::string& slot, const std::string& name, SlotName match)
{
    switch (match) {
    case SlotName::Prefix:
        return StartsWithNoCase(slot, name);
    case SlotName::Register: {
        const std::string key = GetKeyPart(slot);
        return EqualsNoCase(key, name) ||
               (key.size() > name.size() && key[name.size()] == '.' && StartsWithNoCase(key, name));
    }
    case SlotName::Equal:
        break;
    }
    return EqualsNoCase(GetKeyPart(slot), name);
}

} // namespace

int CPeripheralPage::SlotOf(const std::string& name) const
{
    return SlotOf(name, m_policy.slotName);
}

// Tries the name first, then the key part of each alike entry in order, and stops at the first
// slot found. Entries whose key part is empty are skipped. Returns -1 when none of them has a
// slot.
int CPeripheralPage::SlotOfAny(const std::string& name, std::span<const std::string> alike) const
{
    int slot = SlotOf(name);
    for (std::size_t i = 0; i < alike.size() && slot < 0; ++i)
        if (const std::string other = GetKeyPart(alike[i]); !other.empty())
            slot = SlotOf(other);
    return slot;
}

// Returns the lowest matching index. Empty slots are skipped before matching, so they never count
// as a register's slot.
int CPeripheralPage::SlotOf(const std::string& name, SlotName match) const
{
    for (std::size_t i = 0; i < m_paramLines.size(); ++i) {
        const std::string& slot = m_paramLines[i];
        if (!slot.empty() && SlotNames(slot, name, match))
            return static_cast<int>(i);
    }
    return -1;
}

int CPeripheralPage::FindSlot(const std::string& name) const
{
    return FindSlot(name, m_policy.slotName);
}

int CPeripheralPage::FindSlot(const std::string& name, SlotName match) const
{
    return FindSlot(name, match, m_policy.slotRule);
}

// FirstFit returns the register's own slot only when it lies before the first empty slot. With
// slots ["A=1", "", "B=2"] and name B, own is 2 and free is 1, so 1 is returned.
// ExactThenFirstEmpty and the remaining rule both prefer the own slot. They then fall back to the
// first empty slot or the last empty slot respectively.
int CPeripheralPage::FindSlot(const std::string& name, SlotName match, SlotRule rule) const
{
    const int count = static_cast<int>(m_paramLines.size());
    const int own = SlotOf(name, match);
    int free = -1;
    if (rule == SlotRule::FirstFit) {
        for (int i = 0; i < count && free < 0; ++i)
            if (m_paramLines[i].empty())
                free = i;
        if (own >= 0 && (free < 0 || own < free))
            return own;
    } else if (own >= 0) {
        return own;
    } else if (rule == SlotRule::ExactThenFirstEmpty) {
        for (int i = 0; i < count && free < 0; ++i)
            if (m_paramLines[i].empty())
                free = i;
    } else {
        for (int i = count - 1; i >= 0 && free < 0; --i)
            if (m_paramLines[i].empty())
                free = i;
    }
    // With every slot holding another register, the statement is dropped: no other
    // register's line is ever overwritten.
    return free;
}

// Clears every matching slot, not just the first. The matching comments are left in place.
void CPeripheralPage::EmptySlots(const std::string& text, SlotName match)
{
    for (std::string& slot : m_paramLines)
        if (SlotNames(slot, text, match))
            slot.clear();
}

int CPeripheralPage::StoreStatement(const std::string& text, const std::string& comment)
{
    // Empty text is rejected, as is text without '=' when the policy asks for one. Both return -1
    // and store nothing.
    if (text.empty() || (m_policy.statementNeedsEquals && text.find('=') == std::string::npos))
        return -1;
    const int slot = FindSlot(GetKeyPart(text));
    if (slot >= 0) {
        // The line and its comment are written at the same index, so each slot's comment stays
        // paired with its statement.
        m_paramLines[slot] = text;
        m_paramComments[slot] = comment;
    }
    return slot;
}

void CPeripheralPage::StoreStatementReplacing(const std::string& text, const std::string& comment,
                                              std::span<const std::string> alike)
{
    // The slot may belong to the text's own register or to any of the alike registers. A one-line
    // list item therefore takes over the line another item of the same list wrote.
    const int slot = SlotOfAny(GetKeyPart(text), alike);
    // With no slot found, or with empty text, the work passes to StoreStatement, which applies the
    // usual rejection and slot rule.
    if (slot < 0 || text.empty()) {
        StoreStatement(text, comment);
        return;
    }
    m_paramLines[static_cast<std::size_t>(slot)] = text;
    m_paramComments[static_cast<std::size_t>(slot)] = comment;
}

int CPeripheralPage::StoreSecondStatement(const std::string& text, const std::string& comment,
                                          int firstSlot,
                                          std::span<const std::string> listSecondTexts)
{
    // A text that names no register stores nothing, as a first statement: it would replace
    // the register's line with a bare name.
    if (text.empty() || (m_policy.statementNeedsEquals && text.find('=') == std::string::npos))
        return -1;
    const int count = static_cast<int>(m_paramLines.size());
    // Search order: the text's own register, then each listed second text's register, then the
    // slot right after the first statement if it is empty, then the first empty slot. The policy's
    // SlotRule is not used here.
    int slot = SlotOf(GetKeyPart(text));
    for (std::size_t item = 0; item < listSecondTexts.size() && slot < 0; ++item)
        if (const std::string name = GetKeyPart(listSecondTexts[item]); !name.empty())
            slot = SlotOf(name);
    // With firstSlot 3 and 8 slots, an empty slot 4 is taken, so the second statement sits right
    // under the first one.
    if (slot < 0 && firstSlot >= 0 && firstSlot + 1 < count && m_paramLines[firstSlot + 1].empty())
        slot = firstSlot + 1;
    for (int i = 0; i < count && slot < 0; ++i)
        if (m_paramLines[i].empty())
            slot = i;
    if (slot >= 0) {
        m_paramLines[slot] = text;
        m_paramComments[slot] = comment;
    }
    return slot;
}

// k is only checked to be non-negative. The row comes from FindControlRow for the radio group,
// starting at firstRow. Returns -1 when the page has no group g.
int CPeripheralPage::OptionRowOf(int k, int g, int firstRow) const
{
    const PageControl* group = FindControl(PageControlKind::RadioGroup, g);
    return group && k >= 0 ? FindControlRow(*group, firstRow) : -1;
}

// For a group outside own, the register setting is applied here and -1 is returned. For an own
// group, only the option's row is returned and the caller applies it. The qualified call runs this
// class's ApplyRegisterSetting.
int CPeripheralPage::OwnGroupOptionRow(int k, int g, std::initializer_list<int> own)
{
    if (std::find(own.begin(), own.end(), g) == own.end()) {
        CPeripheralPage::ApplyRegisterSetting(k, g);
        return -1;
    }
    return OptionRowOf(k, g);
}

void CPeripheralPage::ApplyRegisterSetting(int k, int g)
{
    const int row = OptionRowOf(k, g);
    if (row < 0)
        return;
    const PageControl* group = FindControl(PageControlKind::RadioGroup, g);
    // group cannot be null here, because OptionRowOf returned a row only after finding it. The
    // statement sits at registerColumn + k: for example, registerColumn 5 and option 2 give column
    // 7.
    const std::string text = m_dbTable.Get(row, group->registerColumn + k);
    // StoreStatement rejects an empty text, so this refresh is the only one an empty option gets.
    if (text.empty() && m_policy.emptyRegisterRefreshes)
        RefreshParameterList("");
    if (StoreStatement(text,
                       OptionComment(g, text, m_dbTable.Get(row, group->commentColumn + k))) >= 0)
        RefreshParameterList(GetKeyPart(text));
}

int CPeripheralPage::StoreRegisterStatement(const RegisterStatement& statement)
{
    return StoreStatement(statement.text, CommentOf(statement));
}

// An explicit comment wins. Otherwise the comment already stored beside the register's current
// line is kept, so a recomputed statement does not lose it. The result is "" when the register has
// no slot.
std::string CPeripheralPage::CommentOf(const RegisterStatement& statement) const
{
    if (statement.comment)
        return *statement.comment;
    const int current = SlotOf(GetKeyPart(statement.text));
    return current >= 0 ? m_paramComments[current] : std::string();
}
