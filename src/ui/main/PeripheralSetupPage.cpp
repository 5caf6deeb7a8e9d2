/*
 * Implements the peripheral set-up window. OnInitDialog binds the current group's list positions
 * to page types, then fills the list and the tabs in the same order, so a list index, a tab index
 * and a position are the same number. Page objects are made on demand by type and instance and
 * kept in m_pageObjects. m_pageArray maps each position to its object, and only one of them is
 * shown in the tab area at a time. Each position has a row of interrupt-level panel settings.
 * Back, close and destroy tear the run's state down again, and the opener note grows the window
 * when it is shown.
 */
#include "ui/main/PeripheralSetupPage.h"

#include "app/Helpers.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pagetypes/PageTypeInfo.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DataExchange.h"
#include "platform/DialogKeys.h"
#include "platform/DialogUnits.h"
#include "platform/ListBox.h"
#include "platform/Static.h"
#include "ui/Resources.h"
#include "ui/controls/PanelLines.h"
#include "ui/main/ClockSummary.h"
#include "ui/main/McuSelectPage.h"

#include <algorithm>

// Set by the constructor and cleared by the destructor, but only while it still points at that
// object.
CPeripheralSetupPage* g_pPeripheralPage = nullptr;

namespace {

constexpr int kPeripheralList = 1006;
constexpr int kPageTab = 1021;
constexpr int kParamList = 1054;
constexpr int kBackButton = 1004;
constexpr int kSaveButton = 1008;
constexpr int kClockLine1 = 1271;
constexpr int kClockLine2 = 1272;
constexpr int kClockLine2Alt = 1273;
constexpr int kClockFrequency = 1346;
constexpr int kSubClock = 1347;
constexpr int kNextButton = 1003; // of the MCU selection page
constexpr int kOpenerNote = 1348;
// The opener's note below the buttons, across the window, and the margin under it, in
// dialog units.
constexpr int kNoteLeft = 5;
// The note's top (344) lies below the template's height (340), so the note stays outside the
// client area until ShowOpenerNote grows the window to hold it.
constexpr int kNoteTop = 344;
constexpr int kNoteRight = 477;
constexpr int kNoteMargin = 4;

// OnInitDialog fills m_visitedFlags with this many '0' characters.
constexpr size_t kVisitedFlagCount = 50;

// Template 103 is 482 by 340 dialog units. The two group boxes and the opener note start hidden;
// every other control is visible from the start.
const DialogTemplate kTemplate103 = {
    103,
    "Varnetto",
    482,
    340,
    DialogStyle::Caption,
    kDialogMinimizeBox | kDialogCentered,
    {
        {kPeripheralList, ControlKind::ListBox, kTabStop, "", 3, 1, 120, 199},
        {kPageTab, ControlKind::TabControl, kTabsAtBottom, "", 122, 2, 357, 199},
        {kParamList, ControlKind::ListView, kTabStop, "", 3, 207, 476, 105},
        // As wide as the frequency beside it allows: the on-chip line is written whole.
        {kClockLine1, ControlKind::Static, 0, "", 5, 317, 172, 8},
        {kClockFrequency, ControlKind::Static, 0, "", 178, 317, 104, 8},
        {kSubClock, ControlKind::Static, 0, "", 178, 331, 104, 8},
        {kClockLine2, ControlKind::Static, 0, "", 5, 331, 165, 8},
        {kClockLine2Alt, ControlKind::Static, 0, "", 5, 331, 155, 8},
        {kBackButton, ControlKind::PushButton, kTabStop, "&Back", 317, 321, 50, 14},
        {kSaveButton, ControlKind::PushButton, kTabStop, "&Save", 372, 321, 50, 14},
        {CPeripheralSetupPage::kGenerateButton, ControlKind::PushButton, kTabStop | kDefaultButton,
         "&Generate", 426, 321, 50, 14},
        {IDC_STATIC, ControlKind::GroupBox, kHidden, "", 314, 316, 166, 22},
        {IDC_STATIC, ControlKind::GroupBox, kHidden, "", 1, 0, 124, 202},
        {kOpenerNote, ControlKind::Static, kHidden, "", kNoteLeft, kNoteTop, kNoteRight - kNoteLeft,
         8},
    }};

// Its title is the product's, as the selection page's is; assistive technology tells the
// two windows apart by the step each one is.
constexpr const char* kAccessibleName = "Peripheral Setup - Varnetto";
constexpr const char* kPeripheralListName = "Peripherals";

// MakeToolTips receives this table in CreateToolTips; a control with no entry gets no tip.
constexpr ToolTipText kToolTips[] = {
    {kPeripheralList, "List of available peripherals"},
    {kParamList, "Display current parameters value"},
    {kBackButton, "Click to go back MCU Clock selection"},
    {CPeripheralSetupPage::kGenerateButton, "Click to generate files"},
};

} // namespace

BEGIN_MESSAGE_MAP(CPeripheralSetupPage, CDialog)
ON_BN_CLICKED(kBackButton, &CPeripheralSetupPage::OnBack)
ON_LBN_SELCHANGE(kPeripheralList, &CPeripheralSetupPage::OnSelchangePeripheralList)
ON_NOTIFY(TCN_SELCHANGE, kPageTab, &CPeripheralSetupPage::OnSelchangeTab)
ON_NOTIFY(NM_RETURN, kParamList, &CPeripheralSetupPage::OnReturnParamList)
ON_BN_CLICKED(kSaveButton, &CPeripheralSetupPage::OnSave)
ON_BN_CLICKED(kGenerateButton, &CPeripheralSetupPage::OnGenerate)
END_MESSAGE_MAP()

CPeripheralSetupPage::CPeripheralSetupPage(CWnd* pParent)
    : CDialog(kTemplate103, pParent), m_pMcuSelectPage(dynamic_cast<CMcuSelectPage*>(pParent)),
      m_errorReportDlg(this, &m_rectPage), m_resetWarningDlg(this),
      m_noWorkspaceDlg(nullptr, LoadDialogBitmap(kWarningSignBitmap)),
      m_outputPath(GetProgramFolder() + "/Generated/"), m_errorTable(100, 60)
{
    // The most recently constructed set-up page becomes the global one.
    g_pPeripheralPage = this;
    // Without a registered server it stays empty, which the Generate command takes as
    // "no IDE".
    m_pIde = CreateAutomationInterface<IKestroTargetServer>(kKestroTargetServerClassId);
}

// Releases the tooltip, error table, panel and IDE interface explicitly before the members are
// destroyed. The global is cleared only if it still names this object.
CPeripheralSetupPage::~CPeripheralSetupPage()
{
    m_pToolTip.reset();
    m_errorTable.Clear();
    m_pIntLevelPanel.reset();
    m_pIde.reset();
    if (g_pPeripheralPage == this)
        g_pPeripheralPage = nullptr;
}

// Subclasses the parameter list and the tab control. It runs inside CDialog::OnInitDialog, before
// OnInitDialog first uses either member.
void CPeripheralSetupPage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kParamList, m_paramList);
    DDX_Control(pDX, kPageTab, m_tabPeripherals);
}

const SeriesRecord& CPeripheralSetupPage::CurrentGroup() const
{
    const CVarnettoApp& app = theApp();
    // The series index is clamped to [0, kMaxDbFiles], so for example -1 reads record 0.
    return app.m_Series[size_t(std::clamp(app.m_nSeries, 0, kMaxDbFiles))];
}

int CPeripheralSetupPage::ConfigurationOf(int position) const
{
    // At gives null outside the binding, which makes the configuration 0; FillIntLevelPanel
    // rejects that value.
    const PagePosition* entry = m_binding.At(position);
    return entry ? entry->configuration : 0;
}

std::optional<PageType> CPeripheralSetupPage::PageTypeAt(int position) const
{
    const PagePosition* entry = m_binding.At(position);
    // Both a position outside the binding and a bound position with no type give nullopt.
    return entry ? entry->type : std::nullopt;
}

CPeripheralPage* CPeripheralSetupPage::PageOf(int position) const
{
    // The bound is m_pageArray, not the binding, so every position answers null before
    // BindPositions has run.
    if (position < 0 || size_t(position) >= m_pageArray.size())
        return nullptr;
    return m_pageArray[size_t(position)];
}

int CPeripheralSetupPage::InstanceOf(int position) const
{
    const PagePosition* entry = m_binding.At(position);
    return entry ? entry->instance : -1;
}

CPeripheralPage* CPeripheralSetupPage::PageObject(PageType type, int k) const
{
    const auto pages = m_pageObjects.find(type);
    // Null when the type was never made, or when k is past the vector; the vector is sized to the
    // type's object count on the first MakePageObject.
    if (pages == m_pageObjects.end() || k < 0 || size_t(k) >= pages->second.size())
        return nullptr;
    return pages->second[size_t(k)].get();
}

CPeripheralPage* CPeripheralSetupPage::MakePageObject(PageType type, int k)
{
    // Null for an unknown type, a type without a factory, or a k outside [0, objects).
    const PageTypeInfo* info = PageTypeInfoOf(type);
    if (!info || !info->make || k < 0 || k >= info->objects)
        return nullptr;
    std::vector<std::unique_ptr<CPeripheralPage>>& pages = m_pageObjects[type];
    // Resizing to the same count on later calls keeps the objects that already exist.
    pages.resize(size_t(info->objects));
    std::unique_ptr<CPeripheralPage>& page = pages[size_t(k)];
    if (!page) {
        // The parent is set before the slots are filled and before join, because both may reach
        // the owner through the page.
        page = info->make();
        page->m_pParent = this;
        // The positions of this run bound to it show it from now on, cleared as the run's
        // bound pages were at its start.
        bool bound = false;
        // Every position bound to (type, k) gets the new object. Two positions of one
        // single-object type therefore share it, and it is cleared once.
        for (size_t p = 0; p < m_binding.positions.size() && p < m_pageArray.size(); ++p) {
            const PagePosition& position = m_binding.positions[p];
            if (position.type == type && position.instance == k) {
                m_pageArray[p] = page.get();
                bound = true;
            }
        }
        if (bound)
            page->ClearPageData();
        // Joins the new page to the state the page objects share; BindPositions resets that state.
        if (info->join)
            info->join(*page, m_sharedState);
    }
    return page.get();
}

std::vector<CPeripheralSetupPage::PresentPage>
CPeripheralSetupPage::PresentPageObjects(PageType type) const
{
    std::vector<PresentPage> present;
    // Instances without a window are skipped, but k is kept, so a caller still knows which
    // instance each entry is.
    for (int k = 0; k < PageObjectCount(type); ++k) {
        if (CPeripheralPage* page = PageObject(type, k); HasWindow(page))
            present.push_back({page, k});
    }
    return present;
}

int CPeripheralSetupPage::PositionOf(const CPeripheralPage& page) const
{
    // The current position is tried first, so a page shared by two positions answers with the one
    // on screen. Otherwise the first position that holds the page is used.
    int position = PageOf(m_curSel) == &page ? m_curSel : -1;
    for (int p = 0; position < 0 && p < GetPositionCount(); ++p) {
        if (PageOf(p) == &page)
            position = p;
    }
    // Positions of 65 or more give -1, so a result of 0 or more can always index m_extraSettings.
    return position < kPositionCapacity ? position : -1;
}

std::span<const int> CPeripheralSetupPage::GetPanelRow(const CPeripheralPage& page)
{
    const int position = PositionOf(page);
    // An empty span when the panel is off for this run or the page has no position.
    if (!m_panelInUse || position < 0)
        return {};
    return m_extraSettings[size_t(position)];
}

void CPeripheralSetupPage::FillPanelFor(const CPeripheralPage& page, const std::string& kind)
{
    // The UART3 page keeps its kind apart, so that another page's mode never changes it.
    const auto own =
        std::find_if(m_pageObjects.begin(), m_pageObjects.end(), [&](const auto& type) {
            return PageTypeInfoOf(type.first)->ownPanelVariant &&
                   std::any_of(type.second.begin(), type.second.end(),
                               [&](const auto& object) { return object.get() == &page; });
        });
    (own != m_pageObjects.end() ? m_uart3PanelVariant : m_panelVariant) = kind;
    // The kind is stored even when the panel is not filled, which happens for a page with no
    // position or an empty kind.
    const int position = PositionOf(page);
    if (position >= 0 && !kind.empty())
        FillIntLevelPanel(ConfigurationOf(position), kind);
}

void CPeripheralSetupPage::ResetPanelChoices(const CPeripheralPage& page)
{
    // Only a mode the user changes with the panel in use resets the choices; a settings
    // file replayed before the panel exists keeps the ones it brought.
    const int position = PositionOf(page);
    // Without a panel window nothing is reset, so choices replayed from a settings file before the
    // panel exists survive.
    if (position < 0 || !m_pIntLevelPanel || !m_pIntLevelPanel->GetSafeHwnd())
        return;
    ExtraSettingsRow& row = m_extraSettings[size_t(position)];
    // Row entries 1..kLevelCount are the levels and kLevelCount+1..kLevelCount+kSourceCount are
    // the sources; entry 0 is left untouched.
    for (int n = 1; n <= CIntLevelPanel::kLevelCount; ++n) {
        // Only positive levels are zeroed; 0 and negative values stay, while the combo boxes
        // always go back to item 0.
        if (row[size_t(n)] > 0)
            row[size_t(n)] = 0;
        CComboBox* level = m_pIntLevelPanel ? m_pIntLevelPanel->GetLevelCombo(n) : nullptr;
        if (level && level->GetSafeHwnd())
            level->SetCurSel(0);
    }
    for (int n = 1; n <= CIntLevelPanel::kSourceCount; ++n) {
        row[size_t(CIntLevelPanel::kLevelCount + n)] = 0;
        CButton* source = m_pIntLevelPanel ? m_pIntLevelPanel->GetSourceCheck(n) : nullptr;
        if (source && source->GetSafeHwnd())
            source->SetCheck(BST_UNCHECKED);
    }
}

ExtraSettingsRow* CPeripheralSetupPage::GetExtraSettingsRow()
{
    // Null while nothing is selected (m_curSel is LB_ERR, -1) or beyond the 65 rows.
    if (m_curSel < 0 || m_curSel >= kPositionCapacity)
        return nullptr;
    return &m_extraSettings[size_t(m_curSel)];
}

BOOL CPeripheralSetupPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetAccessibleName(kAccessibleName);
    if (m_pMcuSelectPage) {
        SetIcon(m_pMcuSelectPage->m_hIcon, TRUE);
        SetIcon(m_pMcuSelectPage->m_hIcon, FALSE);
    }
    // Column widths are in pixels: 250 for the parameter, 460 for the comment.
    m_paramList.InsertColumn(0, "Parameter", LVCFMT_LEFT, 250);
    m_paramList.InsertColumn(1, "Comment", LVCFMT_LEFT, 460);
    m_paramList.SetExtendedStyle(m_paramList.GetExtendedStyle() | LVS_EX_GRIDLINES |
                                 LVS_EX_FULLROWSELECT);
    m_paramList.SetAccessibleName(CColorListCtrl::kAccessibleName);

    // Reads whichever clock page the builders attached before the binding is made.
    ShowClockSummary();

    // The list gets one entry per position, in binding order, named by the position's
    // configuration.
    m_binding = BindPages(CurrentGroup());
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kPeripheralList));
    if (list) {
        list->SetAccessibleName(kPeripheralListName);
        list->ResetContent();
        for (const PagePosition& position : m_binding.positions)
            list->InsertString(-1, CurrentGroup().szConfiguration[size_t(position.configuration)]);
    }

    // Both main pages stand at the same place. The modal run shows the window once it is
    // ready, so that it first appears with the page of position 0.
    if (m_pMcuSelectPage && !m_pMcuSelectPage->m_rcWindow.IsRectNull()) {
        // Takes the selection page's last position but keeps this window's own size.
        CRect rect;
        GetWindowRect(&rect);
        MoveWindow(m_pMcuSelectPage->m_rcWindow.left, m_pMcuSelectPage->m_rcWindow.top,
                   rect.Width(), rect.Height());
    }
    // The page area is measured after the move, from the tab control.
    m_pageArea = PageAreaOf(m_tabPeripherals);

    // Appends one tab per position in list order and picks up only the page objects that already
    // exist.
    BindPositions();
    if (list)
        list->SetCurSel(0);
    m_visitedFlags.assign(kVisitedFlagCount, '0');
    // A prefix test: a profile value of "1" or "10" turns the panel on, while "" or "0" leaves it
    // off.
    m_panelInUse = ReadProfileValue("Display", "ExtraSetting").rfind('1', 0) == 0;
    // The first pages are built before the panel exists; they list their rows because m_panelInUse
    // is already set.
    BuildFirstPages();
    CreateIntLevelPanel();
    // The first page was built before the panel existed: the panel shows its row now.
    RestorePanelFromRow();
    // The configuration of m_curSel; with no selection it is 0 and the fill does nothing.
    FillIntLevelPanel(ConfigurationOf(m_curSel), m_panelVariant);
    RefreshCurrentPage();
    CreateToolTips();
    // Set last, so OnMove ignores moves made during initialisation, such as the MoveWindow above.
    m_initDone = 1;
    // Posted, so the Tab key is handled from the queue after OnInitDialog returns.
    PostMessage(WM_KEYDOWN, VK_TAB);
    return TRUE;
}

void CPeripheralSetupPage::ShowClockSummary()
{
    // The Clock page wins when both are attached. With neither, the state carries only the family
    // flags.
    ClockPageState state;
    CPeripheralPage* clockPage = nullptr;
    if (m_pClockPage) {
        state.page = ClockPageKind::Clock;
        clockPage = m_pClockPage;
    } else if (m_pClock2Page) {
        state.page = ClockPageKind::Clock2;
        clockPage = m_pClock2Page;
        state.paramLines = m_pClock2Page->m_paramLines;
    }
    if (clockPage) {
        for (int id : ClockControl::kCaptions) {
            if (CWnd* control = clockPage->GetDlgItem(id))
                state.captions[id] = control->GetWindowText();
        }
        for (int id : ClockControl::kLists) {
            auto* list = dynamic_cast<CComboBox*>(clockPage->GetDlgItem(id));
            if (!list)
                continue;
            // A combo with no selection adds nothing to selectedItems, though it can still be
            // recorded as enabled.
            if (list->IsWindowEnabled())
                state.enabled.insert(id);
            if (list->GetCurSel() >= 0)
                state.selectedItems[id] = list->GetLBText(list->GetCurSel());
        }
        for (int id : ClockControl::kSources) {
            if (clockPage->IsDlgButtonChecked(id) == BST_CHECKED)
                state.checked.insert(id);
        }
    }
    state.flags = CurrentFamilyFlags();

    const ClockSummary summary = ComposeClockSummary(state);
    SetDlgItemText(kClockLine1, summary.line1);
    SetDlgItemText(kClockLine2, summary.line2);
    SetDlgItemText(kClockLine2Alt, summary.line2Alt);
    SetDlgItemText(kClockFrequency, summary.frequency);
    SetDlgItemText(kSubClock, summary.subClock);
    if (summary.line2Shown) {
        GetDlgItem(kClockLine2)->ShowWindow(SW_SHOW);
        GetDlgItem(kClockLine2Alt)->ShowWindow(SW_HIDE);
    }
    // A clock the summary does not give is 0, never the one of a group set up before.
    g_mainClockHz = summary.mainClockHz.value_or(0.0);
    g_subClockHz = summary.subClockHz.value_or(0.0);
}

void CPeripheralSetupPage::BindPositions()
{
    // Clears the map from positions to pages and the shared state. Tabs are appended to whatever
    // the control already holds.
    m_pageArray.clear();
    m_sharedState = {};
    for (const PagePosition& position : m_binding.positions) {
        m_tabPeripherals.InsertItem(m_tabPeripherals.GetItemCount(),
                                    CurrentGroup().szConfiguration[size_t(position.configuration)]);
        // Objects not made yet stay null here, until MakePageObject puts them into their
        // positions.
        CPeripheralPage* page =
            position.type ? PageObject(*position.type, position.instance) : nullptr;
        if (page)
            page->ClearPageData();
        m_pageArray.push_back(page);
    }
}

void CPeripheralSetupPage::CreateIntLevelPanel()
{
    // Does nothing when the panel is off for this run or already exists.
    if (!m_panelInUse || m_pIntLevelPanel)
        return;
    m_pIntLevelPanel = std::make_unique<CIntLevelPanel>(*this);
    if (!m_pIntLevelPanel->GetSafeHwnd())
        m_pIntLevelPanel->Create(this);
    // The sleep time is set after creation, so it applies whichever path made the window.
    m_pIntLevelPanel->m_nSleepMs = 12;
}

void CPeripheralSetupPage::FillIntLevelPanel(int configuration, const std::string& variant)
{
    // Only configurations 1..kMaxConfigurations are accepted, and only when the panel window
    // exists.
    if (!m_pIntLevelPanel || !m_pIntLevelPanel->GetSafeHwnd() || configuration < 1 ||
        configuration > kMaxConfigurations)
        return;
    const std::vector<std::string>& lines = CurrentGroup().pszDefLine[size_t(configuration)];
    // The first definition line is dropped. With three lines the panel gets two; with zero or one
    // it gets an empty span.
    const std::span<const std::string> definition =
        lines.size() > 1 ? std::span<const std::string>(lines).subspan(1)
                         : std::span<const std::string>();
    // Sets m_panelForPage once lines were counted; this method never resets it.
    if (FillIntLevelPanelFromLines(*m_pIntLevelPanel, definition, variant, GetExtraSettingsRow())
            .linesCounted)
        m_panelForPage = 1;
}

void CPeripheralSetupPage::ShowPeripheralPage(int position)
{
    // 65 or more returns before anything is hidden.
    if (position >= kPositionCapacity)
        return;
    // Two positions of a single-object type share their page: hide before showing, so
    // that the shared page is not hidden again behind the chosen one.
    CPeripheralPage* shown = PageOf(position);
    // Every other page is hidden before the chosen one is shown. A page shared with another
    // position equals `shown`, so it is not hidden.
    for (CPeripheralPage* page : m_pageArray) {
        if (page != shown && HasWindow(page))
            page->SetWindowPos(&CWnd::wndTop, 2, 0, m_pageArea.width, m_pageArea.height,
                               SWP_HIDEWINDOW);
    }
    // A negative position (as GetCurSel gives with no tab) or one past the array leaves all pages
    // hidden and the tab selection unchanged.
    if (position < 0 || size_t(position) >= m_pageArray.size())
        return;
    if (HasWindow(shown))
        shown->SetWindowPos(&CWnd::wndTop, 2, 0, m_pageArea.width, m_pageArea.height,
                            SWP_SHOWWINDOW);
    m_tabPeripherals.SetCurSel(position);
}

void CPeripheralSetupPage::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    // Each time the window appears, position 0 is shown.
    if (bShow)
        ShowPeripheralPage(0);
}

void CPeripheralSetupPage::OnSelchangeTab(NMHDR*, LRESULT* pResult)
{
    // The tab's index is copied into the list, so both routes run the same selection handler.
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kPeripheralList))) {
        list->SetCurSel(m_tabPeripherals.GetCurSel());
        OnSelchangePeripheralList();
    }
    if (pResult)
        *pResult = 0;
}

void CPeripheralSetupPage::OnReturnParamList(NMHDR*, LRESULT* pResult)
{
    // Return in the parameter list is consumed and does nothing else.
    if (pResult)
        *pResult = 0;
}

void CPeripheralSetupPage::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    // Moves before m_initDone are ignored, because the tab control and its page area are not ready
    // until then.
    if (!m_initDone)
        return;
    if (m_tabPeripherals.GetSafeHwnd())
        m_pageArea = PageAreaOf(m_tabPeripherals);
    // The selection page's clock pages are moved to the page area's corner and kept hidden; only
    // their position changes.
    for (CPeripheralPage* clockPage : {static_cast<CPeripheralPage*>(m_pClockPage),
                                       static_cast<CPeripheralPage*>(m_pClock2Page)}) {
        if (HasWindow(clockPage))
            clockPage->SetWindowPos(nullptr, m_pageArea.left, m_pageArea.top, 0, 0,
                                    SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW);
    }
    // The current tab's page is shown again at the new page area.
    if (m_tabPeripherals.GetSafeHwnd())
        ShowPeripheralPage(m_tabPeripherals.GetCurSel());
    if (m_pIntLevelPanel && m_pIntLevelPanel->GetSafeHwnd())
        m_pIntLevelPanel->Reposition();
}

void CPeripheralSetupPage::OnBack()
{
    // The warning is skipped once the user chose "don't show again", or when OnDestroy has cleared
    // m_warnOnBack.
    if (!m_backNoPrompt && m_warnOnBack) {
        // Any answer other than OK leaves the page and its state as they are.
        if (m_resetWarningDlg.DoModal() != IDOK)
            return;
        m_backNoPrompt = m_resetWarningDlg.m_bDontShowAgain;
    }
    // The rows and page panel texts are cleared while the panel still exists, then the panel is
    // destroyed.
    if (m_pIntLevelPanel) {
        ClearExtraSettings();
        m_pIntLevelPanel.reset();
    }
    // The kinds the serial pages chose for the panel go with their pages: the next part
    // builds its pages anew, in their first modes.
    m_panelVariant.clear();
    m_uart3PanelVariant.clear();
    m_panelInUse = false;
    m_editorOpening.reset();
    ClearLoadedState();
    if (m_errorReportDlg.GetSafeHwnd())
        m_errorReportDlg.OnOK();
    if (m_pMcuSelectPage) {
        // Stores this window's rectangle, so the selection page and the next run open at the same
        // place.
        if (GetSafeHwnd())
            GetWindowRect(&m_pMcuSelectPage->m_rcWindow);
        // After closing, the MCU selection page's run has ended too: nothing to return to.
        if (m_pMcuSelectPage->IsModalRunning()) {
            m_pMcuSelectPage->ShowWindow(SW_SHOW);
            if (CWnd* next = m_pMcuSelectPage->GetDlgItem(kNextButton))
                next->SetFocus();
        }
    }
    EndDialog(IDOK);
}

void CPeripheralSetupPage::OnDestroy()
{
    CDialog::OnDestroy();
    m_editorOpening.reset();
    // EnableWindow returns nonzero when the window was disabled before. In that case the Back
    // steps are skipped.
    const BOOL wasDisabled = EnableWindow(TRUE);
    if (wasDisabled)
        return;
    // The Back steps run once more, without asking: the panel, the loaded settings and
    // the Error Report go with the window.
    m_warnOnBack = 0;
    // With m_warnOnBack at 0, OnBack shows no reset warning.
    OnBack();
}

void CPeripheralSetupPage::OnClose()
{
    // Closing this window closes the MCU selection page as well.
    CDialog::OnClose();
    if (m_pMcuSelectPage)
        m_pMcuSelectPage->OnClose();
}

BOOL CPeripheralSetupPage::PreTranslateMessage(MSG* pMsg)
{
    // When the page's own key handling takes the message, the dialog's translation is skipped.
    return PreTranslateOwnKeys(pMsg, m_pToolTip.get(), [this] { FocusCheckedOption(); }) ||
           CDialog::PreTranslateMessage(pMsg);
}

void CPeripheralSetupPage::CreateToolTips()
{
    m_pToolTip = MakeToolTips(*this, kToolTips);
}

void CPeripheralSetupPage::ClearExtraSettings()
{
    // Types without panelTexts are skipped. Single-object pages are cleared even without a window;
    // instances of multi-object types are cleared only when they have one.
    for (auto& [type, pages] : m_pageObjects) {
        const PageTypeInfo* info = PageTypeInfoOf(type);
        if (!info->panelTexts)
            continue;
        for (const std::unique_ptr<CPeripheralPage>& page : pages) {
            if (!page || (info->objects > 1 && !HasWindow(page.get())))
                continue;
            page->ClearPanelTexts();
        }
    }
    // All 65 rows are zeroed.
    m_extraSettings = {};
}

void CPeripheralSetupPage::ClearLoadedState()
{
    // The code texts that a loaded set-up can switch on, on the pages that have a window.
    for (const PageTypeInfo& info : PageTypeInfos()) {
        if (info.loadedTexts <= 0)
            continue;
        for (const PresentPage& present : PresentPageObjects(info.type)) {
            for (size_t i = 0; i < size_t(info.loadedTexts); ++i) {
                present.page->m_strFilePragma[i].clear();
                present.page->m_strFileFunctionDecl[i].clear();
                present.page->m_strFileFunction[i].clear();
            }
        }
    }
    m_loadedText.clear();
    // 0 marks that no loaded text chose a group.
    m_loadedGroup = 0;
}

// For example, with text loaded from record 3, choosing record 3 keeps it and choosing 5 clears
// it; nothing is cleared while no text was loaded.
void CPeripheralSetupPage::LeaveLoadedSetUpOfOtherGroup(int record)
{
    // The loaded lines and panel rows mean items of their own group's definitions: another
    // group has other pages at their positions and under their tags.
    if (m_loadedGroup != 0 && record != m_loadedGroup)
        ClearLoadedState();
}

void CPeripheralSetupPage::FocusCheckedOption()
{
    CPeripheralPage* page = PageOf(m_curSel);
    const std::optional<PageType> type = PageTypeAt(m_curSel);
    if (!HasWindow(page) || !type)
        return;
    // The first id whose control exists and is either unconditional or checked gets the focus. If
    // no id matches, the focus stays where it is.
    const FocusRule& rule = PageTypeInfoOf(*type)->focus;
    for (int id : rule.ids) {
        CWnd* control = page->GetDlgItem(id);
        if (control && (rule.unconditional || page->IsDlgButtonChecked(id) == BST_CHECKED)) {
            control->SetFocus();
            return;
        }
    }
}

void CPeripheralSetupPage::RefreshCurrentPage()
{
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kPeripheralList));
    // m_curSel follows the list's selection; without the list it becomes LB_ERR.
    m_curSel = list ? list->GetCurSel() : LB_ERR;
    CPeripheralPage* page = PageOf(m_curSel);
    // Every page that lists the panel's rows takes the change at once (the key input and
    // wake-up pages too), so that its list and its generated code never lag behind.
    if (HasWindow(page) && page->GetPolicy().mirrorPanel)
        page->RefreshParameterList("");
}

void CPeripheralSetupPage::ShowOpenerNote(const std::string& text)
{
    auto* note = dynamic_cast<CStatic*>(GetDlgItem(kOpenerNote));
    if (!note)
        return;
    // The folder's path is shown whole, over as many lines as it needs.
    note->BreakLongWords();
    note->SetWindowText(text);
    // The rectangle in dialog units is (5, 344) to (477, 348). Once mapped, its height is the
    // margin in pixels.
    CRect place(kNoteLeft, kNoteTop, kNoteRight, kNoteTop + kNoteMargin);
    MapDialogRect(place);
    const int margin = place.Height();
    // The height is whatever the text needs at the note's mapped width, with long words broken.
    place.bottom = place.top + note->GetTextHeight(place.Width());
    note->MoveWindow(place);
    // A static takes no focus, shown or not: the keys stay where the user types.
    note->ShowWindow(SW_SHOW);
    SetClientHeight(place.bottom + margin);
}

void CPeripheralSetupPage::HideOpenerNote()
{
    if (CWnd* note = GetDlgItem(kOpenerNote))
        note->ShowWindow(SW_HIDE);
    // The template's 482 by 340 dialog units are mapped to pixels, which restores the client
    // height the window had without the note.
    CRect client(0, 0, GetTemplate()->cx, GetTemplate()->cy);
    MapDialogRect(client);
    SetClientHeight(client.Height());
}

void CPeripheralSetupPage::SetClientHeight(int height)
{
    CRect client;
    GetClientRect(&client);
    // An unchanged height moves nothing.
    if (!GetSafeHwnd() || client.Height() == height)
        return;
    CRect window;
    GetWindowRect(&window);
    window.bottom += height - client.Height();
    // The window grows down, and moves up where the work area ends: the note is there to
    // be read.
    const CRect area = GetWorkArea();
    // The offset is the larger of the two negative shifts. For an area of 0..1040 and a window of
    // 600..1100, it is max(-600, -60) = -60. A window taller than the area stops with its top at
    // the area's top.
    if (window.bottom > area.bottom)
        window.OffsetRect(0, std::max(area.top - window.top, area.bottom - window.bottom));
    MoveWindow(window);
}
