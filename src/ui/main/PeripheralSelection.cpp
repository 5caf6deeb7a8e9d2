#include "ui/main/PeripheralSelection.h"

#include "app/Helpers.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/ListBox.h"
#include "platform/Text.h"
#include "ui/main/PeripheralSetupPage.h"
#include "ui/main/SettingsFile.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kPeripheralList = 1006;

struct ParamListRow {
    std::string statement;
    std::string comment;
};

std::vector<ParamListRow> ParamListRows(const CListCtrl& list)
{
    std::vector<ParamListRow> rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
        rows.push_back({list.GetItemText(i, 0), list.GetItemText(i, 1)});
    return rows;
}

void SetParamListRows(CListCtrl& list, const std::vector<ParamListRow>& rows)
{
    list.DeleteAllItems();
    for (const ParamListRow& row : rows) {
        const int i = list.InsertItem(list.GetItemCount(), row.statement);
        list.SetItemText(i, 1, row.comment);
    }
}

// The first row the list draws as its current one; -1 for none.
int CurrentRowOf(const CColorListCtrl2& list)
{
    if (list.m_strCurrentText.empty())
        return -1;
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (EqualsNoCase(list.GetItemText(i, 0), list.m_strCurrentText))
            return i;
    return -1;
}

} // namespace

std::span<const SelectionRule> SelectionRules()
{
    static const std::vector<SelectionRule> rules = [] {
        std::vector<SelectionRule> listed;
        for (const PageTypeInfo& info : PageTypeInfos()) {
            if (info.objects > 0)
                listed.push_back(info.selection);
        }
        return listed;
    }();
    return rules;
}

const SelectionRule* FindSelectionRule(PageType type)
{
    const std::span<const SelectionRule> rules = SelectionRules();
    const auto rule = std::find_if(rules.begin(), rules.end(),
                                   [type](const SelectionRule& r) { return r.type == type; });
    return rule == rules.end() ? nullptr : &*rule;
}

void CPeripheralSetupPage::OnSelchangePeripheralList()
{
    m_panelForPage = 0;
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kPeripheralList));
    const int selection = list ? list->GetCurSel() : LB_ERR;
    if (selection < 0)
        return;
    m_curSel = selection;
    // A position beyond the flags grows them rather than go unrecorded.
    if (m_visitedFlags.size() <= size_t(m_curSel))
        m_visitedFlags.resize(size_t(m_curSel) + 1, '0');
    m_visitedFlags[size_t(m_curSel)] = '1';
    SelectCurrentPage(SelectionView::OnScreen);
    if (list)
        list->SetFocus();
}

void CPeripheralSetupPage::SelectCurrentPage(SelectionView view)
{
    const bool onScreen = view == SelectionView::OnScreen;
    m_panelForPage = 0;
    if (onScreen)
        RestorePanelFromRow();
    CPeripheralPage* page = PageOf(m_curSel);
    const std::optional<PageType> type = PageTypeAt(m_curSel);
    const SelectionRule* rule = type ? FindSelectionRule(*type) : nullptr;
    // Every selection ends with the panel and the page's head handler.
    const auto followPage = [&] {
        if (onScreen) {
            FillIntLevelPanel(ConfigurationOf(m_curSel), m_panelVariant);
            if (HasWindow(page))
                page->FollowPanelRule();
        }
        if (rule && rule->refreshPage && HasWindow(page))
            page->RefreshPage();
    };
    if (HasWindow(page)) {
        // The page's handlers run again; the user's choices come back when they are done.
        CPeripheralPage::ChoicesKept(*page).Through([&] {
            if (rule && rule->panelOnSelect) {
                if (onScreen)
                    m_panelForPage = 1;
                if (rule->beforeReselect)
                    rule->beforeReselect(*page);
            }
            page->RefreshParameterList("");
            // The page a user's change brings up to date is on screen: showing it again
            // would raise it, which repaints it whole.
            if (onScreen && !m_bringingUpToDate)
                ShowPeripheralPage(m_curSel);
            if (rule && rule->secondRefresh)
                page->RefreshParameterList("");
            followPage();
        });
        return;
    }
    if (onScreen) {
        BuildSelectedPage(m_curSel);
        page = PageOf(m_curSel);
    }
    // A page built from a loaded line keeps the choices the line gave it, as the page saved
    // them kept them through its refreshes.
    if (onScreen && HasWindow(page) &&
        page->SettingsFieldsIn(m_loadedText, InstanceOf(m_curSel)) != std::string::npos)
        CPeripheralPage::ChoicesKept(*page).Through(followPage);
    else
        followPage();
}

void CPeripheralSetupPage::BringPagesUpToDate()
{
    const int shown = m_curSel;
    const int panelForPage = m_panelForPage;
    const std::vector<ParamListRow> rows = ParamListRows(m_paramList);
    const std::string currentText = m_paramList.m_strCurrentText;
    const CWindowUpdateLock lock(*this);
    std::vector<const CPeripheralPage*> done = {PageOf(shown)};
    for (int p = 0; p < GetPositionCount(); ++p) {
        const CPeripheralPage* page = PageOf(p);
        if (!HasWindow(page) || std::find(done.begin(), done.end(), page) != done.end())
            continue;
        done.push_back(page);
        m_curSel = p;
        SelectCurrentPage(SelectionView::OffScreen);
    }
    m_curSel = shown;
    if (HasWindow(PageOf(shown))) {
        BringShownPageUpToDate(currentText);
    } else {
        m_panelForPage = panelForPage;
        SetParamListRows(m_paramList, rows);
        m_paramList.SetCurrentText(currentText);
    }
}

void CPeripheralSetupPage::BringShownPageUpToDate(std::string currentText)
{
    SelectCurrentPage(SelectionView::OnScreen);
    m_paramList.SetCurrentText(currentText);
    int row = CurrentRowOf(m_paramList);
    if (row < 0 && !currentText.empty()) {
        // The row's register now has another value: that row stays the current one.
        const std::string key = GetKeyPart(currentText);
        for (int i = 0; i < m_paramList.GetItemCount() && row < 0; ++i)
            if (EqualsNoCase(GetKeyPart(m_paramList.GetItemText(i, 0)), key))
                row = i;
        m_paramList.SetCurrentText(row >= 0 ? m_paramList.GetItemText(row, 0) : currentText);
    }
    if (row >= 0)
        m_paramList.EnsureVisible(row, FALSE);
}

void CPeripheralSetupPage::OnPageChangedByUser(CPeripheralPage& page)
{
    if (m_curSel < 0 || PageOf(m_curSel) != &page || m_bringingUpToDate)
        return;
    const QScopedValueRollback bringing(m_bringingUpToDate, true);
    // No window lock: nothing is painted before the user's action returns to the event
    // loop, which then repaints what the refresh changed, where a lock's end would repaint
    // the whole window after every click and key.
    BringShownPageUpToDate(m_paramList.m_strCurrentText);
}

void CPeripheralSetupPage::RestorePanelFromRow()
{
    const ExtraSettingsRow* row = GetExtraSettingsRow();
    if (!m_pIntLevelPanel || !m_pIntLevelPanel->GetSafeHwnd() || !row)
        return;
    // The lists may still hold another page's items: the filling that follows selects the
    // row's items again once they are this page's.
    for (int n = 1; n <= CIntLevelPanel::kLevelCount; ++n) {
        if ((*row)[size_t(n)] >= 0)
            m_pIntLevelPanel->GetLevelCombo(n)->SetCurSel((*row)[size_t(n)]);
    }
    for (int n = 1; n <= CIntLevelPanel::kSourceCount; ++n)
        m_pIntLevelPanel->GetSourceCheck(n)->SetCheck((*row)[size_t(n + 4)]);
}

void CPeripheralSetupPage::BuildSelectedPage(int position)
{
    const std::optional<PageType> type = PageTypeAt(position);
    const SelectionRule* rule = type ? FindSelectionRule(*type) : nullptr;
    if (!rule || !rule->build)
        return;
    // A page object is made when a configuration first needs it; making it clears it, before
    // it joins what the pages share, so that the flags other pages set this run stay.
    CPeripheralPage* page = PageOf(position);
    if (!page)
        page = MakePageObject(*type, InstanceOf(position));
    if (!page)
        return;
    rule->build(*page, ConfigurationOf(position), *this);
    if (rule->panelOnSelect)
        m_panelForPage = 1;
    page->RestoreSettingsLine(m_loadedText, InstanceOf(position));
}

void CPeripheralSetupPage::BuildFirstPages()
{
    if (m_loadedText.empty()) {
        OnSelchangePeripheralList();
        return;
    }
    const std::optional<std::string> recorded = ReadVisitedFlags(m_loadedText);
    if (recorded)
        m_visitedFlags = *recorded;
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kPeripheralList));
    const CWindowUpdateLock lock(*this);
    // The table first: each page lists its loaded levels and sources from its first build.
    LoadExtraSettings(m_loadedText);
    for (int p = GetPositionCount() - 1; p >= 0; --p) {
        if (recorded && (size_t(p) >= m_visitedFlags.size() || m_visitedFlags[size_t(p)] != '1'))
            continue;
        if (list)
            list->SetCurSel(p);
        OnSelchangePeripheralList();
    }
}
