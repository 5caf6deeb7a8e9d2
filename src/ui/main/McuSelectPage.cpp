/*
 * Runs the MCU selection window: series, group and part lists, the chosen part's memory sizes, a
 * tab area holding one of two clock pages, and the clock parameter list. Selections cascade: a
 * series refills the groups and selects the first, a group sets the family flags, loads its
 * configuration, refills the parts, updates the application's indices and rebuilds its clock page,
 * and a part shows its memory sizes. The set-up page and both clock pages are members wired back
 * to this page in the constructor. Next stores the choices in the application and runs the set-up
 * page modally while this window is hidden.
 */
#include "ui/main/McuSelectPage.h"

#include "app/FamilyFlags.h"
#include "app/PageTypes.h"
#include "app/VarnettoApp.h"
#include "definitions/BuilderOwner.h"
#include "definitions/ClockBuilders.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/DialogKeys.h"
#include "platform/QtText.h"
#include "platform/Static.h"
#include "ui/Resources.h"
#include "ui/main/AboutDlg.h"
#include "ui/main/GroupPictures.h"
#include "ui/main/PageBinding.h"
#include "ui/main/SelectionLists.h"

#include <QAction>
#include <QWidget>

#include <span>

namespace {

// Local names for the page's own list ids, used in the template and message map.
constexpr int kSeriesList = CMcuSelectPage::kSeriesList;
constexpr int kGroupList = CMcuSelectPage::kGroupList;
constexpr int kPartList = CMcuSelectPage::kPartList;
constexpr int kLoadButton = 1004;
constexpr int kProgramPicture = 1262;
constexpr int kGroupPicture = 1263;
constexpr int kClockTab = 1051;
constexpr int kParamList = 1054;

constexpr int kProgramBitmap = 151;
// The group picture shown before any group change calls ShowGroupPicture.
constexpr int kFirstGroupBitmap = 156;

constexpr const char* kAboutEntry = "&About Varnetto...";

const DialogTemplate kTemplate102 = {
    102,
    "Varnetto",
    482,
    340,
    DialogStyle::Caption,
    kDialogMinimizeBox | kDialogCentered,
    {
        {kProgramPicture, ControlKind::Picture, 0, "", 8, 3, 115, 34},
        {kGroupPicture, ControlKind::Picture, 0, "", 42, 40, 69, 52},
        {IDC_STATIC, ControlKind::GroupBox, 0, "MCU Selection", 3, 95, 147, 61},
        {IDC_STATIC, ControlKind::Static, 0, "Series:", 10, 109, 36, 8},
        {kSeriesList, ControlKind::ComboBox, kTabStop, "", 48, 107, 96, 100},
        {IDC_STATIC, ControlKind::Static, 0, "Group:", 10, 124, 36, 8},
        {kGroupList, ControlKind::ComboBox, kTabStop, "", 48, 122, 96, 100},
        {IDC_STATIC, ControlKind::Static, 0, "Part No.:", 10, 139, 36, 8},
        {kPartList, ControlKind::ComboBox, kTabStop, "", 48, 137, 96, 100},
        {IDC_STATIC, ControlKind::GroupBox, 0, "Memory", 3, 160, 147, 41},
        {1306, ControlKind::Static, 0, "ROM Capacity:", 10, 171, 60, 8},
        {1264, ControlKind::Static, 0, "", 72, 171, 72, 8},
        {1310, ControlKind::Static, 0, "RAM Capacity:", 10, 181, 60, 8},
        {1265, ControlKind::Static, 0, "", 72, 181, 72, 8},
        {1313, ControlKind::Static, 0, "Data Flash:", 10, 191, 60, 8},
        {1316, ControlKind::Static, 0, "", 72, 191, 72, 8},
        {kClockTab, ControlKind::TabControl, kTabsAtBottom, "", 154, 2, 325, 199},
        {kParamList, ControlKind::ListView, kTabStop, "", 3, 207, 476, 105},
        {kLoadButton, ControlKind::PushButton, kTabStop, "&Load", 372, 321, 50, 14},
        {CMcuSelectPage::kNextButton, ControlKind::PushButton, kTabStop | kDefaultButton, "&Next",
         426, 321, 50, 14},
    }};

// The memory sizes of a part: label and value of ROM, RAM and data flash.
struct SizeControls {
    int label;
    int value;
};
// Entry i goes with part.sizes[i] in OnSelchangePart: ROM, RAM, then data flash.
constexpr SizeControls kSizeControls[] = {{1306, 1264}, {1310, 1265}, {1313, 1316}};

constexpr ToolTipText kToolTips[] = {
    {kSeriesList, "MCU Series Selection"},
    {kGroupList, "MCU Group Selection"},
    {kPartList, "MCU Part Selection"},
    {kParamList, "Display current parameters value"},
    {CMcuSelectPage::kNextButton, "Click to setup other Peripherals"},
    {kLoadButton, "Click to load a saved file"},
};

// The clock-source radios of each clock page, for the Ctrl key.
constexpr int kClockSources[] = {1008, 1009, 1016};
// Only the Clock2 page has the fourth radio, so its list is one longer.
constexpr int kClock2Sources[] = {1008, 1009, 1016, 1020};

} // namespace

BEGIN_MESSAGE_MAP(CMcuSelectPage, CDialog)
ON_BN_CLICKED(CMcuSelectPage::kNextButton, &CMcuSelectPage::OnNext)
ON_BN_CLICKED(kLoadButton, &CMcuSelectPage::OnLoad)
ON_CBN_SELCHANGE(kSeriesList, &CMcuSelectPage::OnSelchangeSeries)
ON_CBN_SELCHANGE(kGroupList, &CMcuSelectPage::OnSelchangeGroup)
ON_CBN_SELCHANGE(kPartList, &CMcuSelectPage::OnSelchangePart)
END_MESSAGE_MAP()

CMcuSelectPage::CMcuSelectPage(CWnd* pParent)
    : CDialog(kTemplate102, pParent), m_hIcon(LoadProgramIcon())
{
    // Back-pointers set before any window exists, so the pages can reach this page from their
    // first message.
    m_setupPage.m_pMcuSelectPage = this;
    m_clockPage.m_pParent = this;
    m_clock2Page.m_pParent = this;
}

CMcuSelectPage::~CMcuSelectPage()
{
    // Released in the destructor body, so the tool tips go before the members they were made for
    // are destroyed.
    m_pToolTip.reset();
}

void CMcuSelectPage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kParamList, m_listParams);
    DDX_Control(pDX, kClockTab, m_tab);
}

BOOL CMcuSelectPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    AddAboutEntry();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_listParams.InsertColumn(0, "Parameter", LVCFMT_LEFT, 250);
    m_listParams.InsertColumn(1, "Comment", LVCFMT_LEFT, 460);
    m_listParams.SetExtendedStyle(m_listParams.GetExtendedStyle() | LVS_EX_GRIDLINES |
                                  LVS_EX_FULLROWSELECT);
    m_listParams.SetAccessibleName(CColorListCtrl::kAccessibleName);

    static_cast<CStatic*>(GetDlgItem(kProgramPicture))->SetBitmap(LoadDialogBitmap(kProgramBitmap));
    static_cast<CStatic*>(GetDlgItem(kGroupPicture))
        ->SetBitmap(LoadDialogBitmap(kFirstGroupBitmap));

    CVarnettoApp& app = theApp();
    auto* series = static_cast<CComboBox*>(GetDlgItem(kSeriesList));
    series->ResetContent();
    for (const std::string& name : SeriesNames(app.m_Series))
        series->AddString(name);
    // m_nSeriesSel is 1-based; a 0 becomes -1, which leaves the series list unselected.
    series->SetCurSel(app.m_nSeriesSel - 1);

    // Start-up shows the first series' groups and the first group's parts; the family
    // flags wait for the user's choice.
    FillGroupList(series->GetCount() > 0 ? series->GetLBText(0) : std::string());
    static_cast<CComboBox*>(GetDlgItem(kGroupList))->SetCurSel(app.m_nSeries - 1);
    // Fills the parts of record 1, matching the first series' groups shown above.
    FillPartList(1);
    static_cast<CComboBox*>(GetDlgItem(kPartList))->SetCurSel(app.m_nPartSel - 1);
    OnSelchangePart();

    // An empty saved rectangle means the first showing: the window is centred and that position
    // kept; later showings reuse m_rcWindow.
    if (m_rcWindow.IsRectNull()) {
        CenterWindow();
        GetWindowRect(&m_rcWindow);
    }
    // At start-up there is no other clock page shown yet, so none is hidden.
    BuildClockPage(app.m_nSeries, false);
    m_rcClockArea = PageAreaOf(m_tab);
    const SeriesRecord& record = app.m_Series[size_t(app.m_nSeries)];
    // Configurations are 1-based and end at the first empty name or at kMaxConfigurations; only
    // clock configurations get a tab, each at index c - 1.
    for (int c = 1; c <= kMaxConfigurations && !record.szConfiguration[size_t(c)].empty(); ++c) {
        if (IsClockConfigurationName(record.szConfiguration[size_t(c)]))
            m_tab.InsertItem(c - 1, record.szConfiguration[size_t(c)]);
    }
    CreateToolTips();
    // OnMove and LayoutClockPage do nothing until this is set, because the tab area is not known
    // before this point.
    m_bInitialised = 1;
    // Posted, so the Tab key is handled after OnInitDialog returns and the dialog is running.
    PostMessage(WM_KEYDOWN, VK_TAB);
    // A file named on the command line is loaded only once the lists and clock page are set up.
    if (!app.m_strCmdLineFile.empty())
        LoadSettingsFile(app.m_strCmdLineFile);
    return TRUE;
}

void CMcuSelectPage::AddAboutEntry()
{
    // Qt windows have no system menu: the About entry is the window's context menu.
    QWidget* window = GetSafeHwnd();
    // With this policy Qt shows the widget's actions as its right-click menu.
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Parented to the window, so Qt deletes the action with it.
    auto* about = new QAction(ToQString(kAboutEntry), window);
    QObject::connect(about, &QAction::triggered, window, [this] { OnAbout(); });
    window->addAction(about);
}

void CMcuSelectPage::OnAbout()
{
    CAboutDlg about(this);
    about.DoModal();
}

void CMcuSelectPage::FillGroupList(const std::string& seriesName)
{
    auto* groups = static_cast<CComboBox*>(GetDlgItem(kGroupList));
    groups->ResetContent();
    for (const std::string& name : GroupNames(theApp().m_Series, seriesName))
        groups->AddString(name);
}

void CMcuSelectPage::FillPartList(int record)
{
    auto* parts = static_cast<CComboBox*>(GetDlgItem(kPartList));
    parts->ResetContent();
    for (const std::string& name : PartNames(theApp().m_Series[size_t(record)]))
        parts->AddString(name);
}

int CMcuSelectPage::SelectedGroupRecord() const
{
    const auto* groups = static_cast<const CComboBox*>(GetDlgItem(kGroupList));
    // 0 means no group record: either the list is missing or nothing is selected.
    const int selection = groups ? groups->GetCurSel() : CB_ERR;
    if (selection < 0)
        return 0;
    return FindGroupRecord(theApp().m_Series, groups->GetLBText(selection));
}

void CMcuSelectPage::OnSelchangeSeries()
{
    auto* series = static_cast<CComboBox*>(GetDlgItem(kSeriesList));
    const int selection = series->GetCurSel();
    if (selection < 0)
        return;
    // The group handler is called directly after selecting the first group, so the cascade runs
    // down to parts and clock page.
    FillGroupList(series->GetLBText(selection));
    static_cast<CComboBox*>(GetDlgItem(kGroupList))->SetCurSel(0);
    OnSelchangeGroup();
    series->SetFocus();
}

void CMcuSelectPage::OnSelchangeGroup()
{
    auto* groups = static_cast<CComboBox*>(GetDlgItem(kGroupList));
    const int selection = groups->GetCurSel();
    if (selection < 0)
        return;
    // The picture changes before the record lookup, and the part list is cleared even when the
    // group has no record.
    ShowGroupPicture(groups->GetLBText(selection));
    auto* parts = static_cast<CComboBox*>(GetDlgItem(kPartList));
    parts->ResetContent();
    const int record = SelectedGroupRecord();
    if (record == 0)
        return;
    // Called before the flags, configuration and indices change to the new group.
    m_setupPage.LeaveLoadedSetUpOfOtherGroup(record);

    CVarnettoApp& app = theApp();
    // The new flags come from the group's name applied to the current flags, and are set before
    // the configuration loads.
    SetFamilyFlags(
        ApplyGroupFamilyFlags(app.m_Series[size_t(record)].szGroup, CurrentFamilyFlags()));
    app.LoadSeriesConfiguration(record);
    FillPartList(record);
    parts->SetCurSel(0);
    OnSelchangePart();
    // m_nSeries must hold the new record before BuildClockPage, because the parameter builders and
    // LayoutClockPage read it from the application.
    app.m_nSeries = record;
    app.m_nGenSeries = record;
    BuildClockPage(record, true);
    groups->SetFocus();
}

void CMcuSelectPage::ShowGroupPicture(const std::string& group)
{
    auto* picture = static_cast<CStatic*>(GetDlgItem(kGroupPicture));
    const int bitmap = GroupPictureId(group);
    // A group without a picture gets an empty image, so the previous group's bitmap does not stay.
    picture->SetBitmap(bitmap ? LoadDialogBitmap(bitmap) : QImage());
    picture->ShowWindow(SW_SHOW);
}

void CMcuSelectPage::OnSelchangePart()
{
    const int selection = static_cast<CComboBox*>(GetDlgItem(kPartList))->GetCurSel();
    const int record = SelectedGroupRecord();
    if (selection < 0 || record == 0)
        return;
    const PartEntry part =
        SplitPartEntry(theApp().m_Series[size_t(record)].szPartNo[size_t(selection + 1)]);
    for (size_t i = 0; i < part.sizes.size(); ++i) {
        // An absent size hides both label and value; the value text is only replaced when a size
        // exists.
        const int show = part.sizes[i] ? SW_SHOW : SW_HIDE;
        GetDlgItem(kSizeControls[i].label)->ShowWindow(show);
        GetDlgItem(kSizeControls[i].value)->ShowWindow(show);
        if (part.sizes[i])
            SetDlgItemText(kSizeControls[i].value, *part.sizes[i]);
    }
}

void CMcuSelectPage::OnNext()
{
    const int series = static_cast<CComboBox*>(GetDlgItem(kSeriesList))->GetCurSel();
    const int part = static_cast<CComboBox*>(GetDlgItem(kPartList))->GetCurSel();
    const int record = SelectedGroupRecord();
    if (series < 0 || part < 0 || record == 0)
        return;
    CVarnettoApp& app = theApp();
    // The series and part indices are stored 1-based, matching how OnInitDialog restores the
    // selections.
    app.m_nSeriesSel = series + 1;
    app.m_nSeries = record;
    app.m_nPartSel = part + 1;
    app.m_nGenSeries = record;

    // The position is saved so OnShowWindow can put the window back there when Back shows it
    // again.
    GetWindowRect(&m_rcWindow);
    ShowWindow(SW_HIDE);
    m_setupPage.m_warnOnBack = 1;
    // Back shows this page again before the run ends; closing ends this page's run too.
    m_setupPage.DoModal();
}

void CMcuSelectPage::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    if (!bShow)
        return;
    // Moves the window back to the saved position, keeping its size and place in the stacking
    // order.
    SetWindowPos(nullptr, m_rcWindow.left, m_rcWindow.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    LayoutClockPage();
}

void CMcuSelectPage::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    if (!m_bInitialised)
        return;
    // The clock area is measured again on every move after initialisation, then the clock page is
    // laid out in it.
    m_rcClockArea = PageAreaOf(m_tab);
    LayoutClockPage();
}

CClockPageBase* CMcuSelectPage::ClockPageOf(int record)
{
    const int clock = FindClockConfiguration(theApp().m_Series[size_t(record)].szConfiguration);
    // Clock2 is tested first, so a configuration that passes both tests gets the Clock2 page.
    if (clock != 0 && IsIidClock2(record, clock))
        return &m_clock2Page;
    if (clock != 0 && IsIidClock(record, clock))
        return &m_clockPage;
    return nullptr;
}

void CMcuSelectPage::BuildClockPage(int record, bool hideOther)
{
    CClockPageBase* page = ClockPageOf(record);
    // A group without a clock page detaches both pages from the set-up page, hides their windows
    // and empties the parameter list.
    if (!page) {
        // Nothing of another group's clock may reach this group's pages, summary, settings
        // or generated code.
        m_setupPage.SetClockPage(nullptr);
        m_setupPage.SetClock2Page(nullptr);
        for (CClockPageBase* clockPage : {static_cast<CClockPageBase*>(&m_clockPage),
                                          static_cast<CClockPageBase*>(&m_clock2Page)}) {
            if (HasWindow(clockPage))
                clockPage->ShowWindow(SW_HIDE);
        }
        if (m_listParams.GetSafeHwnd())
            m_listParams.DeleteAllItems();
        return;
    }
    // The page's data is cleared before its parameter list is built again for the new group.
    page->ClearPageData();
    if (page == &m_clock2Page)
        BuildClock2ParamList();
    else
        BuildClockParamList();
    // A page that already has a window is initialised and refreshed again; without one only its
    // data is built.
    if (HasWindow(page)) {
        page->OnInitDialog();
        page->RefreshPage();
        page->RefreshParameterList("");
    }
    CClockPageBase* other =
        page == &m_clockPage ? static_cast<CClockPageBase*>(&m_clock2Page) : &m_clockPage;
    // OnInitDialog passes false, since no other group's clock page has been shown yet.
    if (hideOther && HasWindow(other))
        other->ShowWindow(SW_HIDE);
}

namespace {

// The clock pages are built into the MCU selection page's tab area and report to its
// parameter list; the page is shown by LayoutClockPage.
class CClockBuilderOwner : public CBuilderOwner {
public:
    // Pages built through this owner sit in the tab control, report to this page, always see
    // selection 0, cannot switch pages and see no clock page.
    explicit CClockBuilderOwner(CMcuSelectPage& page) : m_page(page) {}

    CPageOwner& GetPageOwner() override { return m_page; }
    CWnd* GetPageParentWnd() override { return &m_page.m_tab; }
    int GetCurSel() const override { return 0; }
    void ShowPeripheralPage(int) override {}
    CClockPage* GetClockPage() const override { return nullptr; }
    CClock2Page* GetClock2Page() const override { return nullptr; }

private:
    CMcuSelectPage& m_page;
};

// The group's clock configuration; 0, which has no lines, when it has none of the type.
int ClockConfigurationOf(int record, bool (*isOfType)(int, int))
{
    const int clock = FindClockConfiguration(theApp().m_Series[size_t(record)].szConfiguration);
    return clock != 0 && isOfType(record, clock) ? clock : 0;
}

} // namespace

void CMcuSelectPage::BuildClockParamList()
{
    // The owner is only needed for the build call and ends with this method.
    CClockBuilderOwner owner(*this);
    ::BuildClockParamList(m_clockPage, ClockConfigurationOf(theApp().m_nSeries, IsIidClock), owner);
    // The set-up page gets exactly one attached clock page: this one, with the Clock2 page
    // detached.
    m_setupPage.SetClockPage(&m_clockPage);
    m_setupPage.SetClock2Page(nullptr);
    LayoutClockPage();
}

void CMcuSelectPage::BuildClock2ParamList()
{
    CClockBuilderOwner owner(*this);
    ::BuildClock2ParamList(m_clock2Page, ClockConfigurationOf(theApp().m_nSeries, IsIidClock2),
                           owner);
    // Mirror of BuildClockParamList: Clock2 attached, Clock detached.
    m_setupPage.SetClock2Page(&m_clock2Page);
    m_setupPage.SetClockPage(nullptr);
    LayoutClockPage();
}

void CMcuSelectPage::LayoutClockPage(int)
{
    if (!m_bInitialised)
        return;
    CClockPageBase* page = ClockPageOf(theApp().m_nSeries);
    // Places the current record's clock page at (2, 0) with the measured area's size and shows it;
    // a record without a clock page only resets the tab.
    if (HasWindow(page))
        page->SetWindowPos(&CWnd::wndTop, 2, 0, m_rcClockArea.width, m_rcClockArea.height,
                           SWP_SHOWWINDOW);
    if (m_tab.GetSafeHwnd())
        m_tab.SetCurSel(0);
}

BOOL CMcuSelectPage::PreTranslateMessage(MSG* pMsg)
{
    // The page's own key handling runs first; when it takes the message the dialog's handling is
    // skipped.
    return PreTranslateOwnKeys(pMsg, m_pToolTip.get(), [this] { FocusCheckedClockSource(); }) ||
           CDialog::PreTranslateMessage(pMsg);
}

// Looks at the Clock page first, then Clock2, skipping one without a window or hidden; focus goes
// to the first checked radio found, and nothing moves when none is checked.
void CMcuSelectPage::FocusCheckedClockSource()
{
    const std::pair<CPeripheralPage*, std::span<const int>> pages[] = {
        {&m_clockPage, kClockSources}, {&m_clock2Page, kClock2Sources}};
    for (const auto& [page, sources] : pages) {
        if (!HasWindow(page) || !page->IsWindowVisible())
            continue;
        for (int id : sources) {
            if (page->IsDlgButtonChecked(id) == BST_CHECKED) {
                page->GetDlgItem(id)->SetFocus();
                return;
            }
        }
    }
}

void CMcuSelectPage::CreateToolTips()
{
    // The tool tips are kept in m_pToolTip so PreTranslateMessage can pass them on.
    m_pToolTip = MakeToolTips(*this, kToolTips);
}

std::unique_ptr<CDialog> CreateMainWindow()
{
    // The page holds every other page object, several megabytes: not on the stack.
    return std::make_unique<CMcuSelectPage>();
}
