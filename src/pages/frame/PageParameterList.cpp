/*
 * Fills the owner's parameter list for a peripheral page and keeps the interrupt-level panel in
 * step with the page's radios. RefreshParameterList clears the list, then lists either every slot
 * or the slots named by the enabled controls. MirrorPanel then appends the panel's rows and stores
 * their statements and comments for Generate. Highlight marks the row of the changed register
 * last. Every step goes through m_pParent; without an owner nothing is listed and each panel query
 * gives its default.
 */
#include "app/Helpers.h"
#include "pages/frame/FrameInternals.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/ListCtrl.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// A panel line gives at most this many values of at most this many characters.
constexpr int kPanelValues = 50;
constexpr std::size_t kPanelValueLength = 79;
// Values of a level list's line: the statement of item s, then its comment; of a source
// check box's line: its statement and comment for check state s.
constexpr int kLevelStatementValue = 9;
constexpr int kLevelCommentValue = 17;
constexpr int kSourceStatementValue = 1;
constexpr int kSourceCommentValue = 3;

// Gives the value at index of a split panel line, cut to kPanelValueLength characters; an index
// below 0, at or past kPanelValues, or past the values gives an empty text, so a missing value
// clears the statement it fills.
std::string PanelValue(const std::vector<std::string>& values, int index)
{
    if (index < 0 || index >= kPanelValues || index >= static_cast<int>(values.size()))
        return {};
    return values[index].substr(0, kPanelValueLength);
}

// Appends the row at the list's end with the comment in column 1 and returns the row's index,
// which MirrorPanel uses to scroll to it.
int AddListRow(CListCtrl& list, const std::string& text, const std::string& comment)
{
    const int row = list.InsertItem(list.GetItemCount(), text);
    list.SetItemText(row, 1, comment);
    return row;
}

} // namespace

// Runs the handler of the first control that is not a layout control, and no other; a page of
// layout controls only runs nothing.
void CPeripheralPage::RefreshPage()
{
    for (const PageControl& control : m_controls)
        if (!control.layout) {
            RunHandler(control);
            return;
        }
}

void CPeripheralPage::RefreshParameterList(const std::string& name)
{
    // Highlight and MirrorPanel use m_pParent without a check, which holds because nothing below
    // runs without an owner.
    if ((m_policy.refreshLock && m_maskDepth > 0) || !m_pParent)
        return;
    CListCtrl& list = m_pParent->GetParamList();
    list.DeleteAllItems();
    // Names from the previous refresh are blanked so they can never list a slot again.
    std::fill(m_activeParamNames.begin(), m_activeParamNames.end(), std::string());
    if (m_policy.listMode == ListMode::ShowAll) {
        for (std::size_t i = 0; i < m_paramLines.size(); ++i)
            if (!m_paramLines[i].empty())
                AddListRow(list, m_paramLines[i], m_paramComments[i]);
    } else {
        const int count = static_cast<int>(m_activeParamNames.size());
        for (const PageControl& control : m_controls) {
            // Each enabled control writes its active name over activeCount entries from
            // activeEntry, cut at the array's end; a later control overwrites an earlier one's
            // entries.
            if (control.activeEntry < 0 || !IsActiveControl(control))
                continue;
            for (int e = control.activeEntry;
                 e < control.activeEntry + control.activeCount && e < count; ++e)
                m_activeParamNames[e] = ActiveNameOf(control);
        }
        for (int e = 0; e < count; ++e)
            if (m_activeParamNames[e].empty())
                m_activeParamNames[e] = OwnActiveName(e);
        const auto isActive = [this](const std::string& name) {
            return std::any_of(m_activeParamNames.begin(), m_activeParamNames.end(),
                               [&](const std::string& entry) {
                                   return !entry.empty() && EqualsNoCase(entry, name);
                               });
        };
        // A name that is a default pair's caption, per CaptionMatch, becomes the pair's right side
        // unless that register is already active (case ignored), when the next matching pair is
        // tried: "Mode" with pairs "Mode=TMR0" and "Mode=TMR1" while "TMR0" is active becomes
        // "TMR1".
        for (std::string& entry : m_activeParamNames) {
            if (entry.empty())
                continue;
            for (const std::string& pair : m_defaultParams) {
                const bool matches = m_policy.captionMatch == CaptionMatch::Name
                                         ? !pair.empty() && GetKeyPart(pair) == entry
                                         : !pair.empty() && pair.find(entry) != std::string::npos;
                const std::size_t equals = pair.find('=');
                if (!matches || equals == std::string::npos)
                    continue;
                const std::string candidate = pair.substr(equals + 1);
                if (!isActive(candidate)) {
                    entry = candidate;
                    break;
                }
            }
        }
        // Rows follow the order of the active names, not slot order; a name SlotOf maps to no slot
        // adds no row.
        for (const std::string& entry : m_activeParamNames) {
            if (entry.empty())
                continue;
            const int slot = SlotOf(entry);
            if (slot >= 0)
                AddListRow(list, m_paramLines[slot], m_paramComments[slot]);
        }
    }
    // Panel rows come after the register rows and before Highlight, which keeps the current row
    // MirrorPanel set while a panel control's handler runs.
    if (m_policy.mirrorPanel)
        MirrorPanel(list);
    Highlight(list, name);
}

int CPeripheralPage::PanelActiveControl() const
{
    return m_pParent ? m_pParent->GetPanelActiveControl() : -1;
}

void CPeripheralPage::MirrorPanel(CListCtrl& list)
{
    const std::span<const int> row =
        m_pParent ? m_pParent->GetPanelRow(*this) : std::span<const int>();
    if (row.empty())
        return;
    // Positions past the row's end read as 0: level item 0, source unchecked.
    const auto entry = [&row](int k) { return size_t(k) < row.size() ? row[size_t(k)] : 0; };
    const int activeControl = PanelActiveControl();
    const auto addPanelRow = [&](int control, const std::string& text, const std::string& comment) {
        const int listRow = AddListRow(list, text, comment);
        if (activeControl == control) {
            list.EnsureVisible(listRow, FALSE);
            m_pParent->SetCurrentText(text);
        }
    };
    // A level or source without a line in the current set (a page whose mode chooses the
    // set) keeps no statement of another mode's line for Generate.
    const PanelTexts texts = CurrentPanelTexts();
    for (int n = 1; n <= kLevelCount; ++n) {
        if (!texts.combos || (*texts.combos)[n].empty()) {
            m_levelStatements[n][0].clear();
            m_levelComments[n][0].clear();
            continue;
        }
        // A negative choice counts as item 0; item 2 takes values 11 and 19 as statement and
        // comment.
        const int selection = std::max(entry(n), 0);
        m_levelSel[n] = selection;
        const std::vector<std::string> values = SplitValueList((*texts.combos)[n]);
        m_levelStatements[n][0] = PanelValue(values, kLevelStatementValue + selection);
        m_levelComments[n][0] = PanelValue(values, kLevelCommentValue + selection);
        addPanelRow(n, m_levelStatements[n][0], m_levelComments[n][0]);
    }
    for (int n = 1; n <= kSourceCount; ++n) {
        const bool listed = texts.checks && !(*texts.checks)[n].empty();
        const int state = listed && entry(kLevelCount + n) == BST_CHECKED ? 1 : 0;
        // An unlisted source keeps its previous check state, though its statements are cleared
        // below.
        if (listed)
            m_sourceChecked[n] = state;
        // An unchecked source leaves the generated code too.
        if (state == 0) {
            m_sourceStatements[n][0].clear();
            m_sourceComments[n][0].clear();
            continue;
        }
        const std::vector<std::string> values = SplitValueList((*texts.checks)[n]);
        // Only state 1 gets here, so a checked source takes values 2 and 4 of its line.
        m_sourceStatements[n][0] = PanelValue(values, kSourceStatementValue + state);
        m_sourceComments[n][0] = PanelValue(values, kSourceCommentValue + state);
        addPanelRow(kLevelCount + n, m_sourceStatements[n][0], m_sourceComments[n][0]);
    }
}

void CPeripheralPage::Highlight(CListCtrl& list, const std::string& name)
{
    LVFINDINFO find;
    find.flags = LVFI_STRING | LVFI_PARTIAL;
    // LVFI_PARTIAL matches rows beginning with the search text, and searching from -1 starts at
    // the first row, so the first such row wins.
    find.psz = m_policy.highlightWithEquals ? name + "=" : name;
    const int row = list.FindItem(&find, -1);
    // No matching row leaves the current row as it was.
    if (row < 0)
        return;
    // While the panel shows a change, its row keeps the highlight.
    if (!m_policy.highlightOverPanel && PanelActiveControl() != -1)
        return;
    list.EnsureVisible(row, FALSE);
    int slot = name.empty() ? -1 : SlotOf(name);
    // With highlightSlots 4, a register stored in slot 6 is scrolled into view but no row is drawn
    // as current.
    if (m_policy.highlightSlots > 0 && slot >= m_policy.highlightSlots)
        slot = -1;
    m_pParent->SetCurrentText(slot >= 0 ? m_paramLines[slot] : std::string());
}

bool CPeripheralPage::IsPanelForPage() const
{
    return m_pParent && m_pParent->IsPanelForPage();
}

void CPeripheralPage::FollowPanel(int mode)
{
    if (IsPanelForPage())
        m_pParent->ShowPanelForPage(mode);
}

// Returns the checked option of radio group n, or -1 for a missing group or no check, which
// changes nothing; m_useFunctionTexts becomes 1 only for option 1.
int CPeripheralPage::FollowHeadOption(int n)
{
    const PageControl* head = FindControl(PageControlKind::RadioGroup, n);
    const int option = head ? CheckedOptionOf(*head) : -1;
    if (option >= 0) {
        FollowPanel(option);
        m_useFunctionTexts = option == 1 ? 1 : 0;
    }
    return option;
}

void CPeripheralPage::FollowPanelRule()
{
    if (m_policy.panelAlways) {
        FollowPanel(1);
        return;
    }
    // Option 1 opens the panel, any other checked option closes it, and no group or no check
    // leaves it as it is.
    const PageControl* head = m_policy.panelGroup > 0
                                  ? FindControl(PageControlKind::RadioGroup, m_policy.panelGroup)
                                  : nullptr;
    const int option = head ? CheckedOptionOf(*head) : -1;
    if (option >= 0)
        FollowPanel(option == 1 ? 1 : 0);
}

void CPeripheralPage::PanelHeadClicked(int n)
{
    // The radio handler runs only for a checked option, after the panel and m_useFunctionTexts
    // follow it, so it sees the new option's state.
    if (FollowHeadOption(n) >= 0)
        RadioboxClicked(n);
}
