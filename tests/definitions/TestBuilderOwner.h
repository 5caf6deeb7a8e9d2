#pragma once

#include "definitions/BuilderOwner.h"
#include "platform/Dialog.h"
#include "support/TestProgramFolder.h"
#include "ui/controls/PanelPageOwner.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CIntLevelPanel;
class CPeripheralPage;

// The window the builders' tests build pages into, standing in for the set-up page: a
// tab control (1021) the pages live in, the parameter list (1054), the Generate button
// (1005) and, on demand, the interrupt-level panel.
class CTestBuilderOwner : public CDialog, public CPanelPageOwner, public CBuilderOwner {
public:
    CTestBuilderOwner();
    ~CTestBuilderOwner() override;

    CListCtrl& GetParamList() override;
    void SetCurrentText(const std::string& text) override { m_currentTexts.push_back(text); }
    CIntLevelPanel* GetIntLevelPanel() override { return m_pPanel.get(); }
    // The row, once the panel is in use.
    std::span<const int> GetPanelRow(const CPeripheralPage&) override
    {
        return m_pPanel ? std::span<const int>(m_row) : std::span<const int>();
    }
    void OnBack() override { ++m_backs; }
    CWnd* GetCtrlTarget() override { return GetDlgItem(1005); }
    bool IsPanelForPage() const override { return m_panelForPage; }
    // Records the kind; the panel's lines are the set-up page's to read.
    void FillPanelFor(const CPeripheralPage&, const std::string& kind) override
    {
        m_panelKinds.push_back(kind);
    }
    void ResetPanelChoices(const CPeripheralPage&) override;

    CPageOwner& GetPageOwner() override { return *this; }
    CWnd* GetPageParentWnd() override { return GetDlgItem(1021); }
    int GetCurSel() const override { return m_curSel; }
    // Shows the page registered for the position and hides the others.
    void ShowPeripheralPage(int position) override;
    CClockPage* GetClockPage() const override { return m_pClockPage; }
    CClock2Page* GetClock2Page() const override { return m_pClock2Page; }

    CWnd* GetPanelOwnerWnd() override { return this; }
    ExtraSettingsRow* GetExtraSettingsRow() override { return &m_row; }
    void RefreshCurrentPage() override;
    WINDOWPLACEMENT& GetCheckPlacement() override { return m_checkPlacement; }
    CWnd* GetGenerateButton() override { return GetDlgItem(1005); }

    // Creates the panel with the items in each level list and slides it open.
    CIntLevelPanel& OpenPanel(const std::vector<std::string>& levelItems);

    // Both columns of every row of the parameter list.
    std::vector<std::vector<std::string>> Rows();

    std::map<int, CPeripheralPage*> m_pages; // by list position
    int m_curSel = 0;
    CClockPage* m_pClockPage = nullptr;
    CClock2Page* m_pClock2Page = nullptr;
    std::vector<int> m_shown;
    std::vector<std::string> m_currentTexts;
    int m_backs = 0;
    std::vector<std::string> m_panelKinds;
    int m_panelResets = 0;
    bool m_panelForPage = false;
    std::unique_ptr<CIntLevelPanel> m_pPanel;
    ExtraSettingsRow m_row{};
    WINDOWPLACEMENT m_checkPlacement{};

protected:
    BOOL OnInitDialog() override;
};

// A program folder whose only group is a file of tests/fixtures/definitions, loaded
// and current: theApp() is its application object.
class CFixtureGroup {
public:
    explicit CFixtureGroup(const std::string& fixtureName);

    // The index of the configuration with the name, 0 for none.
    int ConfigurationIndex(const std::string& name) const;

    TestProgramFolder m_program;
    CVarnettoApp* m_app = nullptr;
};
