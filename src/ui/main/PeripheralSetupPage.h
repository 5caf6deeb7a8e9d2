#pragma once

#include "definitions/BuilderOwner.h"
#include "generate/GenerateOwner.h"
#include "generate/IdeProjectDlg.h"
#include "generate/KestroTargetServer.h"
#include "generate/NoWorkspaceDlg.h"
#include "pages/frame/CellTable.h"
#include "pages/frame/PeripheralPage.h"
#include "pagetypes/SharedPageState.h"
#include "platform/Dialog.h"
#include "platform/Files.h"
#include "platform/ToolTipCtrl.h"
#include "ui/controls/ColorListCtrl.h"
#include "ui/controls/IntLevelPanel.h"
#include "ui/controls/PanelPageOwner.h"
#include "ui/main/ErrorReportDlg.h"
#include "ui/main/PageBinding.h"
#include "ui/main/PageTabCtrl.h"
#include "ui/main/ResetWarningDlg.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CClock2Page;
class CClockPage;
class CMcuSelectPage;

// The peripheral set-up page (template 103): the chosen part's peripheral list, the
// tab area that shows one peripheral page at a time, the page's parameter list, the
// clock summary and Back, Save and Generate. The object lives from start-up to the end
// of the program and owns every peripheral page object; its window exists only while
// the MCU selection page's Next runs it modally.
class CPeripheralSetupPage : public CDialog,
                             public CPanelPageOwner,
                             public CBuilderOwner,
                             public CGenerateOwner {
public:
    explicit CPeripheralSetupPage(CWnd* pParent = nullptr);
    ~CPeripheralSetupPage() override;

    // Shows the page of a list position in the tab area (at (2, 0) with the page-area
    // size), hides every other page and selects tab `position`. Nothing for 65 or more;
    // a position beyond the bound pages hides them all and keeps the tab.
    void ShowPeripheralPage(int position) override;
    // The clock builders attach the MCU selection page's clock page in use (null: none).
    void SetClockPage(CClockPage* page) { m_pClockPage = page; }
    void SetClock2Page(CClock2Page* page) { m_pClock2Page = page; }

    // Back: after the reset warning, discards the panel and the loaded settings and
    // returns to the MCU selection page. The pages call it when they lose the focus.
    void OnBack() override;
    // After a change on the interrupt-level panel: the current page redraws its list.
    void RefreshCurrentPage() override;
    // Fills the interrupt-level panel from configuration c's panel lines; nothing
    // without a panel.
    void FillIntLevelPanel(int configuration, const std::string& variant);
    // The list's selection changed (the user, a tab, or the initialisation).
    void OnSelchangePeripheralList();

    // Saved settings (SettingsSaveLoad.cpp): Save, the settings text without its checksum
    // line, and the interrupt-level table of a loaded text.
    void OnSave();
    void BuildSettingsText(std::string& text);
    void LoadExtraSettings(const std::string& text);
    // The group (record) just chosen on the MCU selection page: a loaded set-up of another
    // group is left behind.
    void LeaveLoadedSetUpOfOtherGroup(int record);

    // The correspondence of this run: list position -> configuration -> page object.
    int GetPositionCount() const { return static_cast<int>(m_binding.positions.size()); }
    int ConfigurationOf(int position) const;                // 0 outside the list
    int PositionOf(const CPeripheralPage& page) const;      // -1 for a page of no position
    std::optional<PageType> PageTypeAt(int position) const; // none outside or unknown
    CPeripheralPage* PageOf(int position) const;            // null: no page object
    int InstanceOf(int position) const;                     // -1: no page object
    // The page object k (from 0) of a page type; null when the class has no such object
    // or it has not been made yet.
    CPeripheralPage* PageObject(PageType type, int k) const;
    // The same object, made now when it is not there yet; null when the class has none.
    CPeripheralPage* MakePageObject(PageType type, int k);
    // The type's page objects whose windows exist, in instance order, with their k: the
    // pages that Generate, validation, the settings file and Back take part.
    struct PresentPage {
        CPeripheralPage* page;
        int instance;
    };
    std::vector<PresentPage> PresentPageObjects(PageType type) const;

    // What the pages use of their owner.
    CListCtrl& GetParamList() override { return m_paramList; }
    void SetCurrentText(const std::string& text) override { m_paramList.SetCurrentText(text); }
    CIntLevelPanel* GetIntLevelPanel() override { return m_pIntLevelPanel.get(); }
    // The row of the current position when it shows the page, else of the page's first
    // position; empty in a run without the panel.
    std::span<const int> GetPanelRow(const CPeripheralPage& page) override;
    CWnd* GetCtrlTarget() override { return GetDlgItem(kGenerateButton); }
    bool IsPanelForPage() const override { return m_panelForPage != 0; }
    void FillPanelFor(const CPeripheralPage& page, const std::string& kind) override;
    void ResetPanelChoices(const CPeripheralPage& page) override;
    void OnPageChangedByUser(CPeripheralPage& page) override;

    // What the builders use of the set-up page: page windows are children of the tab
    // control, and the page being built is the one of the current position.
    CPageOwner& GetPageOwner() override { return *this; }
    CWnd* GetPageParentWnd() override { return &m_tabPeripherals; }
    int GetCurSel() const override { return m_curSel; }
    CClockPage* GetClockPage() const override { return m_pClockPage; }
    CClock2Page* GetClock2Page() const override { return m_pClock2Page; }

    // What the interrupt-level panel uses of the set-up page.
    CWnd* GetPanelOwnerWnd() override { return this; }
    ExtraSettingsRow* GetExtraSettingsRow() override;
    WINDOWPLACEMENT& GetCheckPlacement() override { return m_checkPlacement; }
    CWnd* GetGenerateButton() override { return GetDlgItem(kGenerateButton); }

    // What Generate's dialogs use of the set-up page.
    CWnd* GetGenerateWnd() override { return this; }
    std::string& OutputPath() override { return m_outputPath; }
    std::string& OutputFileName() override { return m_outputFileName; }
    std::string& OutputDir() override { return m_outputDir; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Validation before Generate (definitions/Validation.h): TRUE when no page with a
    // window holds a value the generated code cannot take; the errors are left in
    // m_errorTable.
    BOOL ValidateAllPages();
    // The text's name (before its first "=") equals a non-empty entry among the first n
    // of the list, letter case ignored, both cut to 19 characters.
    static BOOL IsKeyInList(std::span<const std::string> list, std::string text, int n);

    // Generate (GenerateCommand.cpp): the command of button 1005 and its four
    // file writers, each 0 when its file's text was made and put among the files of this
    // Generate, and 1 when it failed (after a message).
    void OnGenerate();
    int GenerateConfigC();
    int GenerateConfigH();
    int GenerateSfrHeader();
    int GenerateIntprgC();
    // Runs the writers and writes their files together: all of them, or none and one
    // message for the first that failed. The paths written, in the writers' order.
    std::optional<std::vector<std::string>> GenerateFiles();
    // Shows a file in the desktop's editor, once all files are written, unless the files
    // go to the IDE; a message names the folder and the files when the desktop cannot.
    void OpenGeneratedFile(const std::string& path);
    // The note below the buttons that tells where the generated files went when the desktop
    // could not open them; the window grows to hold it. It never takes the focus: the
    // desktop may answer while the user types in a box.
    void ShowOpenerNote(const std::string& text);
    void HideOpenerNote();
    // The init body (the attached clock page's section goes to `extra`), the function
    // bodies of Config.c, and the pragmas and declarations of Config.h.
    std::string BuildInitBody(std::string& extra);
    std::string BuildFunctionBodies();
    std::string BuildHeaderBody();

    static constexpr int kPositionCapacity = 65;
    static constexpr int kGenerateButton = 1005;

    CColorListCtrl2 m_paramList;
    CPageTabCtrl m_tabPeripherals;
    CMcuSelectPage* m_pMcuSelectPage = nullptr;
    PageArea m_pageArea;
    CClockPage* m_pClockPage = nullptr;
    CClock2Page* m_pClock2Page = nullptr;
    // Positions of this run and the first-index tables of the multi-object classes.
    PageBindings m_binding;
    // The page object of each list position; null for a position without one.
    std::vector<CPeripheralPage*> m_pageArray;

    // The page objects of each page type, by instance; each is made when a configuration
    // first needs it and then lives as long as the set-up page.
    std::map<PageType, std::vector<std::unique_ptr<CPeripheralPage>>> m_pageObjects;
    // What the page objects share (the Timer A channels their flags), visible here.
    SharedPageState m_sharedState;

    // The screen rectangle of the last Generate; the Error Report opens beside it.
    CRect m_rectPage;
    CErrorReportDlg m_errorReportDlg;
    CResetWarningDlg m_resetWarningDlg;
    // The IDE hand-off's dialogs 271 and 272.
    CNoWorkspaceDlg m_noWorkspaceDlg;
    CIdeProjectDlg m_ideProjectDlg;
    int m_backNoPrompt = 0;
    int m_warnOnBack = 1;
    std::string m_outputPath;
    std::string m_outputDir;
    std::string m_outputFileName;
    std::string m_sfrHeaderName;
    // The files of the Generate under way, and those to show in the editor once written.
    std::vector<FileToWrite> m_generatedFiles;
    std::vector<std::string> m_filesToOpen;
    // Held while the desktop's answer for the last Generate's files may still come: the
    // next Generate, Back and the window's end drop it, so that a late answer reaches no
    // other Generate, page or window.
    std::shared_ptr<const bool> m_editorOpening;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    // The validators' errors: 100 rows of 60 texts.
    CCellTable m_errorTable;
    int m_initDone = 0;
    // One "0"/"1" per list position: visited in this run (or recorded in a loaded text).
    std::string m_visitedFlags;
    std::unique_ptr<CIntLevelPanel> m_pIntLevelPanel;
    // The program INI switches the panel on for this run; the pages list their rows from
    // the first build on, before the panel window is made.
    bool m_panelInUse = false;
    std::array<ExtraSettingsRow, kPositionCapacity> m_extraSettings{};
    int m_curSel = -1;
    std::array<std::string, 3> m_generateTexts;
    int m_useIde = 0;
    WINDOWPLACEMENT m_checkPlacement;
    int m_panelForPage = 0;
    // Set while a user's change brings the shown page up to date.
    bool m_bringingUpToDate = false;
    std::string m_panelVariant;
    std::string m_uart3PanelVariant;
    // The loaded settings text without its checksum line.
    std::string m_loadedText;
    // The group record whose part the loaded text chose; 0 while it chose none.
    int m_loadedGroup = 0;
    // The IDE's automation interface, made with the page; empty when no server is
    // registered, as on Linux.
    std::shared_ptr<IKestroTargetServer> m_pIde;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OnMove(int x, int y) override;
    void OnDestroy() override;
    void OnClose() override;

private:
    void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    void OnReturnParamList(NMHDR* pNMHDR, LRESULT* pResult);

    void CreateToolTips();
    // Resizes the window to the client height in pixels, keeping it on the work area.
    void SetClientHeight(int height);
    void ClearExtraSettings();
    void ClearLoadedState();
    void FocusCheckedOption();

    // Initialisation steps.
    void ShowClockSummary();
    void BindPositions();
    void BuildFirstPages();
    void CreateIntLevelPanel();
    // The panel's level lists and source boxes take the current position's row.
    void RestorePanelFromRow();
    // First selection of a position in this run: its page type's builder makes the
    // page and its window, then the page replays its line of the loaded settings.
    void BuildSelectedPage(int position);
    // What a selection runs on the page of m_curSel: its first selection builds it, a
    // later one makes its list, statements and panel rows follow its controls again (and
    // runs its head handler where its type asks). Off screen the page is neither shown nor
    // given the panel, which stays as the shown page has it.
    enum class SelectionView { OnScreen, OffScreen };
    void SelectCurrentPage(SelectionView view);
    // Before Generate validates and reads the pages: every page with a window as a
    // selection of it leaves it, so that Generate writes what selecting any page again
    // would show. The shown page goes last and keeps its list's current row; the panel and
    // the focus stay as they are.
    void BringPagesUpToDate();
    // The shown page brought up to date as a selection of it leaves it, its list keeping
    // the row of `currentText` as its current one (by its register when the row's value
    // changed); the panel and the focus stay as they are.
    void BringShownPageUpToDate(std::string currentText);
    // The group the set-up page is showing.
    const SeriesRecord& CurrentGroup() const;

    DECLARE_MESSAGE_MAP()
};

// The one set-up page, for the pages, builders and validators.
extern CPeripheralSetupPage* g_pPeripheralPage;
