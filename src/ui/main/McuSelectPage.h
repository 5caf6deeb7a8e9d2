#pragma once

#include "pages/frame/PageOwner.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "platform/Dialog.h"
#include "platform/Rect.h"
#include "platform/ToolTipCtrl.h"
#include "ui/controls/ColorListCtrl.h"
#include "ui/main/PageTabCtrl.h"
#include "ui/main/PeripheralSetupPage.h"

#include <QIcon>

#include <array>
#include <memory>
#include <span>
#include <string>

// The MCU selection page (template 102), the program's main window: series, group and
// part with the part's memory sizes and a picture of the group, the group's clock page
// in the tab area above its parameter list, Load and Next. Next runs the peripheral
// set-up page modally from inside its handler. The object owns the set-up page and both
// clock pages for the whole program.
class CMcuSelectPage : public CDialog, public CPageOwner {
public:
    explicit CMcuSelectPage(CWnd* pParent = nullptr);
    ~CMcuSelectPage() override;

    // Places the current group's clock page in the tab area and selects the first tab
    // (after every clock build, and when this page is shown or moved).
    void LayoutClockPage(int unused = 0);
    // The builders of the current group's clock page: they fill the page from the
    // group's clock configuration, hand it to the set-up page and lay it out.
    void BuildClockParamList();
    void BuildClock2ParamList();

    // What the clock pages use of their owner.
    CListCtrl& GetParamList() override { return m_listParams; }
    void SetCurrentText(const std::string& text) override { m_listParams.SetCurrentText(text); }
    std::span<const int> GetPanelRow(const CPeripheralPage&) override { return {}; }
    // The clock pages never take the user back from here.
    void OnBack() override {}
    CWnd* GetCtrlTarget() override { return GetDlgItem(kNextButton); }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Saved settings (SettingsSaveLoad.cpp): Load and the file named on the command line.
    void LoadSettingsFile(const std::string& path);
    void ApplySettingsSelection(const std::string& text);
    // The positions of the series, group and part lists' selections (-1: none).
    std::array<int, 3> GetSelectionPositions() const;
    static constexpr int kSeriesList = 1000;
    static constexpr int kGroupList = 1001;
    static constexpr int kPartList = 1002;

    static constexpr int kNextButton = 1003;

    CColorListCtrl m_listParams;
    CPageTabCtrl m_tab;
    QIcon m_hIcon;
    // The screen rectangle both main pages share; all zero until first set.
    CRect m_rcWindow;
    CPeripheralSetupPage m_setupPage;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    CClockPage m_clockPage;
    CClock2Page m_clock2Page;
    int m_bInitialised = 0;
    PageArea m_rcClockArea;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OnMove(int x, int y) override;

private:
    void OnNext();
    void OnLoad();
    void OnSelchangeSeries();
    void OnSelchangeGroup();
    void OnSelchangePart();
    void OnAbout();

    void CreateToolTips();
    // The Ctrl key: the focus goes to the checked source radio of the visible clock page.
    void FocusCheckedClockSource();
    void AddAboutEntry();
    void FillGroupList(const std::string& seriesName);
    void FillPartList(int record);
    void ShowGroupPicture(const std::string& group);
    // Clears, builds and initialises the clock page of the group's clock configuration;
    // hides the page of the other clock type when `hideOther`. A group without one gets
    // no clock page: both are detached and hidden.
    void BuildClockPage(int record, bool hideOther);
    // The clock page of the group's clock configuration's type; null for a group without
    // a clock configuration of either type.
    CClockPageBase* ClockPageOf(int record);
    // The record of the selected group; 0 when no group is selected.
    int SelectedGroupRecord() const;

    DECLARE_MESSAGE_MAP()
};

// The program's main window, made once start-up has loaded the database: what main.cpp
// hands the application object, and the tests that start the program likewise.
std::unique_ptr<CDialog> CreateMainWindow();
