/*
 * Builds the interrupt-level panel from a built-in template and keeps its controls and the owner's
 * settings row in step. Level list n writes row entry n and source check box n writes entry n + 4;
 * each change is stored at once, then the owner refreshes its current page while m_nActiveControl
 * names the changed control. ShowPanel copies the row into the lists on opening and clears the row
 * and boxes on closing. Key handling moves the focus among the visible check boxes, and Ctrl goes
 * to the owner's Generate button.
 */
#include "ui/controls/IntLevelPanel.h"

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DialogKeys.h"
#include "platform/Static.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, CIntLevelPanel::kLevelCount> kLevelComboIds = {1221, 1223, 1224, 1225};
constexpr std::array<int, CIntLevelPanel::kLevelCount> kLevelLabelIds = {1524, 1525, 1526, 1527};
// Box n is the id at position n - 1. The ids are not in rising order (1057 is box 9, 1050 box 12),
// so a control's number comes from its place in the table, never from its id.
constexpr std::array<int, CIntLevelPanel::kSourceCount> kSourceCheckIds = {
    1040, 1042, 1044, 1045, 1046, 1047, 1048, 1049, 1057, 1051, 1052, 1050, 1053, 1054, 1055, 1056};

// Row entries of the controls.
constexpr int LevelEntry(int n)
{
    // Level list n uses row entry n, so lists 1 to 4 fill entries 1 to 4.
    return n;
}
constexpr int SourceEntry(int n)
{
    // Source box n uses entry n + 4: box 1 is entry 5 and box 16 is entry 20, after the four level
    // entries.
    return n + CIntLevelPanel::kLevelCount;
}

// Dialog units. Each level list stands below its label, as wide as the panel allows, so
// that labels as long as "UART0 Transmit Interrupt Level" show whole; the check boxes
// follow below, about 18 pixels apart, the pitch in which the filling lays them out again
// when fewer lists are shown. The panel is narrow enough to stay on a 1400-pixel screen
// beside the centred set-up window.
constexpr int kPanelWidth = 134;
constexpr int kPanelHeight = 253;
constexpr int kMargin = 7;
constexpr int kFirstRow = 6;
constexpr int kRowPitch = 23;
constexpr int kLabelHeight = 8;
constexpr int kComboOffset = 9;
// 134 - 2 * 7 = 120 units, so every control spans the panel between the margins.
constexpr int kControlWidth = kPanelWidth - 2 * kMargin;
// 6 + 4 * 23 + 2 = 100. The sixteenth box then starts at 100 + 15 * 9 = 235 and ends at 244,
// inside the 253-unit height.
constexpr int kFirstCheckY = kFirstRow + CIntLevelPanel::kLevelCount * kRowPitch + 2;
constexpr int kCheckPitch = 9;

std::vector<ControlTemplate> PanelControls()
{
    std::vector<ControlTemplate> controls;
    for (int i = 0; i < CIntLevelPanel::kLevelCount; ++i) {
        const int y = kFirstRow + kRowPitch * i;
        // "Interrupt" is only the template text; the filling replaces it with each list's label
        // from the configuration lines.
        controls.push_back({kLevelLabelIds[size_t(i)], ControlKind::Static, 0, "Interrupt", kMargin,
                            y, kControlWidth, kLabelHeight});
        controls.push_back({kLevelComboIds[size_t(i)], ControlKind::ComboBox, kTabStop, "", kMargin,
                            y + kComboOffset, kControlWidth, 80});
    }
    for (int i = 0; i < CIntLevelPanel::kSourceCount; ++i)
        controls.push_back({kSourceCheckIds[size_t(i)], ControlKind::CheckBox,
                            kAutoCheck | kTabStop, "", kMargin, kFirstCheckY + kCheckPitch * i,
                            kControlWidth, kCheckPitch});
    return controls;
}

// Its caption shows nowhere; assistive technology announces the panel by it.
const DialogTemplate kTemplate249 = {
    249, "Interrupt Levels", kPanelWidth, kPanelHeight, DialogStyle::Popup, 0, PanelControls()};

// The 1-based position of the id in the table, 0 when it is not there.
template <size_t N> int NumberOf(const std::array<int, N>& ids, int id)
{
    const auto it = std::find(ids.begin(), ids.end(), id);
    // For example, id 1057 in kSourceCheckIds is at index 8 and gives 9; an id that is absent
    // gives 0, which the callers read as false.
    return it == ids.end() ? 0 : static_cast<int>(it - ids.begin()) + 1;
}

} // namespace

// The owner's window is both the dialog's parent and the window the panel slides out of; the owner
// pointer is kept for the row, refresh, placement and Generate calls.
CIntLevelPanel::CIntLevelPanel(CIntLevelPanelOwner& setupPage)
    : CSlidePanelDlg(kTemplate249, setupPage.GetPanelOwnerWnd()), m_pSetupPage(&setupPage)
{
}

CComboBox* CIntLevelPanel::GetLevelCombo(int n) const
{
    // n 1 to 3 gives index n - 1; 4 and every other value give index 3, so 0 or 7 both return list
    // 4.
    const int index = n >= 1 && n <= 3 ? n - 1 : 3;
    return static_cast<CComboBox*>(GetDlgItem(kLevelComboIds[size_t(index)]));
}

CStatic* CIntLevelPanel::GetLevelLabel(int n) const
{
    const int index = n >= 1 && n <= 3 ? n - 1 : 3;
    return static_cast<CStatic*>(GetDlgItem(kLevelLabelIds[size_t(index)]));
}

CButton* CIntLevelPanel::GetSourceCheck(int n) const
{
    if (n < 1 || n > kSourceCount)
        return nullptr;
    return static_cast<CButton*>(GetDlgItem(kSourceCheckIds[size_t(n - 1)]));
}

int CIntLevelPanel::ShowPanel(int nMode)
{
    // TRUE is 1, so asking for the current state returns 1 whether the panel is open or closed.
    if (nMode == m_nState)
        return TRUE;
    // -1, or any other mode, leaves everything alone and reports the current state.
    if (nMode != 0 && nMode != 1)
        return m_nState;
    // The state changes before the slide starts, so ShowPanel(-1) already reports the new state
    // while the panel is still moving.
    m_nState = nMode;
    ExtraSettingsRow* row = m_pSetupPage->GetExtraSettingsRow();
    if (nMode == 1) {
        for (int n = 1; n <= kLevelCount; ++n) {
            if (row && GetLevelCombo(n))
                GetLevelCombo(n)->SetCurSel((*row)[size_t(LevelEntry(n))]);
        }
        SlideOpen();
    } else {
        for (int n = 1; n <= kLevelCount; ++n) {
            // Closing resets a level entry that has a selection to item 0; an entry holding -1 (no
            // selection) keeps it.
            if (row && (*row)[size_t(LevelEntry(n))] != -1)
                (*row)[size_t(LevelEntry(n))] = 0;
        }
        // All sixteen source entries are cleared and every box is unchecked, even when there is no
        // row.
        for (int n = 1; n <= kSourceCount; ++n) {
            if (row)
                (*row)[size_t(SourceEntry(n))] = 0;
            if (CButton* check = GetSourceCheck(n))
                check->SetCheck(BST_UNCHECKED);
        }
        SlideClose();
    }
    return m_nState;
}

BOOL CIntLevelPanel::OnInitDialog()
{
    // The base runs first so that the controls exist before the code below uses them.
    CSlidePanelDlg::OnInitDialog();
    // Box 1's place is stored before any filling moves it, because the filling lays out every
    // shown box from this place.
    GetSourceCheck(1)->GetWindowPlacement(&m_pSetupPage->GetCheckPlacement());
    // The Tab key press is queued, so it is handled only after initialisation has returned.
    PostMessage(WM_KEYDOWN, VK_TAB);
    return TRUE;
}

BOOL CIntLevelPanel::OnCmdMsg(UINT message, UINT code, int id, NMHDR* pHeader, LRESULT* pResult)
{
    if (message == WM_COMMAND && code == CBN_SELCHANGE) {
        if (const int n = NumberOf(kLevelComboIds, id)) {
            OnLevelComboSelChange(n);
            return TRUE;
        }
    }
    if (message == WM_COMMAND && code == BN_CLICKED) {
        if (const int n = NumberOf(kSourceCheckIds, id)) {
            OnSourceCheckClicked(n);
            return TRUE;
        }
    }
    // Every other notification, and any id that is not in the tables, goes to the base.
    return CSlidePanelDlg::OnCmdMsg(message, code, id, pHeader, pResult);
}

void CIntLevelPanel::OnLevelComboSelChange(int n)
{
    CComboBox* combo = GetLevelCombo(n);
    // The active control is set before the row is written and the page refreshed, so the page can
    // highlight its statement; it goes back to -1 afterwards.
    m_nActiveControl = LevelEntry(n);
    if (ExtraSettingsRow* row = m_pSetupPage->GetExtraSettingsRow())
        (*row)[size_t(LevelEntry(n))] = combo->GetCurSel();
    m_pSetupPage->RefreshCurrentPage();
    m_nActiveControl = -1;
    // The focus goes back to the list once the refresh is done.
    combo->SetFocus();
}

void CIntLevelPanel::OnSourceCheckClicked(int n)
{
    CButton* check = GetSourceCheck(n);
    m_nActiveControl = SourceEntry(n);
    if (ExtraSettingsRow* row = m_pSetupPage->GetExtraSettingsRow())
        (*row)[size_t(SourceEntry(n))] = check->GetCheck();
    m_pSetupPage->RefreshCurrentPage();
    m_nActiveControl = -1;
    check->SetFocus();
}

BOOL CIntLevelPanel::PreTranslateMessage(MSG* pMsg)
{
    const auto focusGenerate = [this] {
        if (CWnd* generate = m_pSetupPage->GetGenerateButton())
            generate->SetFocus();
    };
    // The panel's own keys are handled first; the callback puts the focus on the owner's Generate
    // button when there is one.
    if (PreTranslateOwnKeys(pMsg, nullptr, focusGenerate))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN) {
        switch (pMsg->wParam) {
        case VK_TAB:
            if (OnTabKey())
                return TRUE;
            break;
        case VK_LEFT:
        case VK_UP:
            if (OnPrevKey())
                return TRUE;
            break;
        case VK_RIGHT:
        case VK_DOWN:
            if (OnNextKey())
                return TRUE;
            break;
        default:
            break;
        }
    }
    return CSlidePanelDlg::PreTranslateMessage(pMsg);
}

int CIntLevelPanel::FocusedSourceCheck() const
{
    const CWnd* focus = GetFocus();
    if (!focus)
        return 0;
    for (int n = 1; n <= kSourceCount; ++n) {
        if (GetSourceCheck(n) == focus)
            return n;
    }
    return 0;
}

bool CIntLevelPanel::IsSourceCheckVisible(int n) const
{
    const CButton* check = GetSourceCheck(n);
    return check && check->IsWindowVisible();
}

bool CIntLevelPanel::OnTabKey()
{
    // Tab is handled only while a source box has the focus; otherwise the key goes on to the base.
    const int k = FocusedSourceCheck();
    if (k == 0)
        return false;
    // Tab moves to the next box when it is visible. Past the last visible box it wraps to level
    // list 1 when that list is shown, or else to box 1.
    if (k < kSourceCount && IsSourceCheckVisible(k + 1))
        GetSourceCheck(k + 1)->SetFocus();
    else if (GetLevelCombo(1)->IsWindowVisible())
        GetLevelCombo(1)->SetFocus();
    else
        GetSourceCheck(1)->SetFocus();
    return true;
}

bool CIntLevelPanel::OnPrevKey()
{
    const int k = FocusedSourceCheck();
    if (k == 0)
        return false;
    // On box 1 the focus stays where it is, but the key is still used up.
    if (k > 1)
        GetSourceCheck(k - 1)->SetFocus();
    return true;
}

bool CIntLevelPanel::OnNextKey()
{
    const int k = FocusedSourceCheck();
    if (k == 0)
        return false;
    // At the last visible box the focus stays put and the key is used up.
    if (k < kSourceCount && IsSourceCheckVisible(k + 1))
        GetSourceCheck(k + 1)->SetFocus();
    return true;
}
