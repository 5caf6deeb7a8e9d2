/*
 * Implements the window that builder tests build pages into, plus a fixture that loads one
 * definition file as the only series group. The owner dialog comes from an in-memory template; its
 * getters and tests reach the tab control, list view and button by id. Page showing, refreshing
 * and panel resets act on public fields that tests set beforehand and inspect afterwards.
 * CFixtureGroup writes the fixture into a test program folder, then loads series 1 in a set order:
 * verify files, load the index, load configuration 1, then mark series 1 current.
 */
#include "definitions/TestBuilderOwner.h"

#include "driver/TestDriver.h"
#include "pages/frame/PeripheralPage.h"
#include "platform/ComboBox.h"
#include "platform/ListCtrl.h"
#include "ui/controls/IntLevelPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Control ids 1021, 1054 and 1005 are the ones the owner's getters look up with GetDlgItem.
const DialogTemplate kOwnerTemplate = {
    910,
    "Builder Owner",
    484,
    300,
    DialogStyle::Caption,
    0,
    {
        {1021, ControlKind::TabControl, kTabsAtBottom, "", 4, 2, 357, 199},
        {1054, ControlKind::ListView, kTabStop, "", 4, 206, 400, 90},
        {1005, ControlKind::PushButton, kTabStop, "&Generate", 410, 206, 60, 14},
    }};

std::string ReadFixture(const std::string& name)
{
    // VARNETTO_SOURCE_DIR is supplied by the build. Binary mode reads the file's bytes without
    // line-ending translation.
    std::ifstream file(std::string(VARNETTO_SOURCE_DIR) + "/tests/fixtures/definitions/" + name,
                       std::ios::binary);
    // EXPECT rather than ASSERT: a missing file records a failure and the function returns empty
    // text.
    EXPECT_TRUE(file.good()) << name;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace

CTestBuilderOwner::CTestBuilderOwner() : CDialog(kOwnerTemplate) {}

CTestBuilderOwner::~CTestBuilderOwner() = default;

BOOL CTestBuilderOwner::OnInitDialog()
{
    // The base call runs first so the list view exists before its columns are added.
    CDialog::OnInitDialog();
    GetParamList().InsertColumn(0, "Parameter");
    GetParamList().InsertColumn(1, "Comment");
    return TRUE;
}

CListCtrl& CTestBuilderOwner::GetParamList()
{
    // The cast relies on 1054 being the list-view control from the template.
    return *static_cast<CListCtrl*>(GetDlgItem(1054));
}

void CTestBuilderOwner::ShowPeripheralPage(int position)
{
    // Every request is recorded, even when no page is registered at that position.
    m_shown.push_back(position);
    // Pages with no window yet are skipped. The page at the position is shown and all others are
    // hidden.
    for (const auto& [where, page] : m_pages)
        if (page && page->GetSafeHwnd())
            page->ShowWindow(where == position ? SW_SHOW : SW_HIDE);
}

void CTestBuilderOwner::RefreshCurrentPage()
{
    // Only the page at m_curSel is refreshed, and only if it is registered and not null.
    if (const auto page = m_pages.find(m_curSel); page != m_pages.end() && page->second)
        page->second->RefreshParameterList("");
}

CIntLevelPanel& CTestBuilderOwner::OpenPanel(const std::vector<std::string>& levelItems)
{
    // Replaces any panel opened earlier.
    m_pPanel = std::make_unique<CIntLevelPanel>(*this);
    EXPECT_TRUE(m_pPanel->Create());
    // Every level list, 1 to kLevelCount, gets the same items in the same order.
    for (int n = 1; n <= CIntLevelPanel::kLevelCount; ++n)
        for (const std::string& item : levelItems)
            m_pPanel->GetLevelCombo(n)->AddString(item);
    m_pPanel->ShowPanel(1);
    // Lets pending window events run so the panel is shown before the caller inspects it.
    TestDriver::ProcessEvents();
    return *m_pPanel;
}

std::vector<std::vector<std::string>> CTestBuilderOwner::Rows()
{
    return TestDriver::ReadControl(*this, 1054).rows;
}

CFixtureGroup::CFixtureGroup(const std::string& fixtureName)
{
    m_program.WriteDatabaseFile("group.ini", ReadFixture(fixtureName));
    m_program.ListFiles({"group.ini"});
    m_app = &m_program.MakeApp();
    m_app->VerifyDatabaseFiles();
    m_app->LoadSeriesIndex();
    m_app->LoadSeriesConfiguration(1);
    m_app->m_nSeries = 1;
}

int CFixtureGroup::ConfigurationIndex(const std::string& name) const
{
    // Searches series 1 only, at indexes 1 to kMaxConfigurations, which leaves 0 free to mean not
    // found.
    for (int c = 1; c <= kMaxConfigurations; ++c)
        if (m_app->m_Series[1].szConfiguration[static_cast<std::size_t>(c)] == name)
            return c;
    return 0;
}

void CTestBuilderOwner::ResetPanelChoices(const CPeripheralPage&)
{
    ++m_panelResets;
    // Entries 1 to 4 are capped at 0: a -1 stays -1, while a 3 becomes 0. Entries 5 to 20 are
    // zeroed, and entry 0 is left alone.
    for (int n = 1; n <= 4; ++n)
        m_row[size_t(n)] = std::min(m_row[size_t(n)], 0);
    for (int n = 5; n <= 20; ++n)
        m_row[size_t(n)] = 0;
}
