// Save on the set-up page, Load on the MCU selection page, and the replay of a loaded
// text's interrupt-level table.

#include "app/Helpers.h"
#include "app/VarnettoApp.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pagetypes/PageTypeInfo.h"
#include "platform/ComboBox.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/StdioFile.h"
#include "platform/UiHost.h"
#include "ui/controls/PanelLines.h"
#include "ui/main/McuSelectPage.h"
#include "ui/main/PeripheralSetupPage.h"
#include "ui/main/SettingsFile.h"

#include <algorithm>
#include <cerrno>

namespace {

constexpr const char* kSettingsExtension = "vto";
constexpr const char* kSettingsFilter = "Varnetto File (*.vto)|*.vto|All Files (*.*)|*.*||";
// OFN_OVERWRITEPROMPT makes the Save dialog ask before an existing file is replaced, and
// OFN_HIDEREADONLY hides the read-only box.
constexpr DWORD kSettingsDialogFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

constexpr const char* kSaveFailed = "Unable to open file!";
constexpr const char* kSaved = "The file was saved.";
constexpr const char* kOpenFailed = "Unable to open file: \n";
constexpr const char* kChecksumFailed = "Checksum failed!";
constexpr const char* kSelectionNotFound = "Settings not found!\n File may be corrupted.";

// The page types whose lines a settings file holds, in file order.
std::vector<PageType> SettingsOrder()
{
    // Only page types with a settingsPlace of 0 or more are saved, and sorting by that place fixes
    // the order of their lines in the file.
    std::vector<const PageTypeInfo*> rows;
    for (const PageTypeInfo& info : PageTypeInfos()) {
        if (info.settingsPlace >= 0)
            rows.push_back(&info);
    }
    std::sort(rows.begin(), rows.end(), [](const PageTypeInfo* a, const PageTypeInfo* b) {
        return a->settingsPlace < b->settingsPlace;
    });
    std::vector<PageType> order;
    for (const PageTypeInfo* info : rows)
        order.push_back(info->type);
    return order;
}

// Whatever variant a page hands the panel, its level lists come from these lines.
constexpr const char* kPanelVariants[] = {"", "SSU", "IIC", "SIO", "I2C"};

CFileDialog SettingsFileDialog(BOOL open)
{
    // Save (FALSE) and Load (TRUE) use the same extension, filter and flags, so both dialogs list
    // the same ".vto" files.
    return CFileDialog(open, kSettingsExtension, {}, kSettingsDialogFlags, kSettingsFilter,
                       nullptr);
}

} // namespace

void CPeripheralSetupPage::OnSave()
{
    CFileDialog dialog = SettingsFileDialog(FALSE);
    // The dialog opens in the folder of the last path saved.
    dialog.m_request.initialFolder = ParentFolder(m_outputPath);
    if (dialog.DoModal() != IDOK)
        return;
    // The chosen path is kept even when the write fails, so the next Save starts in that folder.
    m_outputPath = dialog.GetPathName();
    std::string text;
    BuildSettingsText(text);
    // A temporary file replaces the old one only once every byte is on the disk.
    FileWriteFailure failure{};
    FileWriteLeftovers leftovers;
    const bool saved = WriteFileAtomically(m_outputPath, MakeSettingsFileBytes(text), &failure,
                                           &leftovers, AskToRetryInBusyFolder);
    // errno is read at once, before the message helpers below can change it, so WriteErrorText
    // reports the write's own error.
    const int error = errno;
    const std::string left = LeftoversText(leftovers, "Save", "the same file");
    // A write that succeeds shows a message only when LeftoversText has something to report.
    if (saved) {
        if (!left.empty())
            AfxMessageBox(kSaved + left);
    } else if (failure == FileWriteFailure::RefusedLink) {
        AfxMessageBox(RefusedLinkMessage(m_outputPath));
    } else if (failure == FileWriteFailure::LockName) {
        AfxMessageBox(LockNameMessage(m_outputPath));
    } else if (failure != FileWriteFailure::FolderBusy) {
        // A busy folder was asked about already: its Cancel ends the Save quietly.
        AfxMessageBox(std::string(kSaveFailed) + "\n\"" + m_outputPath + '"' +
                      WriteErrorText(error) + left);
    }
}

void CPeripheralSetupPage::BuildSettingsText(std::string& text)
{
    // Without a selection page, the line records -1 for all three lists.
    text = SelectionLine(m_pMcuSelectPage ? m_pMcuSelectPage->GetSelectionPositions()
                                          : SelectionPositions{-1, -1, -1});
    // The two clock pages come first, each line after its tag. Then come every present page of
    // each type in SettingsOrder, then the level table, and the visited flags last.
    for (CPeripheralPage* clockPage : {static_cast<CPeripheralPage*>(m_pClockPage),
                                       static_cast<CPeripheralPage*>(m_pClock2Page)}) {
        if (!clockPage)
            continue;
        text += clockPage->GetSettingsTag();
        clockPage->SaveSettingsLine(text);
    }
    for (const PageType type : SettingsOrder()) {
        // A type can have several page objects, and k goes into each one's tag.
        for (const auto& [page, k] : PresentPageObjects(type)) {
            text += page->GetSettingsTag(k);
            page->SaveSettingsLine(text);
        }
    }
    text += ExtraSettingsLine(m_extraSettings);
    text += SelectedPeripheralsLine(m_visitedFlags);
}

void CPeripheralSetupPage::LoadExtraSettings(const std::string& text)
{
    // What each position's level lists hold decides which of the loaded choices can stand.
    std::vector<LevelListLimits> limits(m_extraSettings.size(), {-1, -1, -1, -1, -1});
    for (int p = 0; p < GetPositionCount() && size_t(p) < limits.size(); ++p) {
        const std::vector<std::string>& lines =
            CurrentGroup().pszDefLine[size_t(ConfigurationOf(p))];
        // The first line of a definition is not read as panel lines, so a definition of one line
        // or none leaves the position's limits at -1.
        if (lines.size() <= 1)
            continue;
        const std::span<const std::string> definition = std::span(lines).subspan(1);
        // Each level's limit is the largest over all variants. If "SSU" gives level 2 four items
        // and "" gives it two, its last item is 3.
        for (const char* variant : kPanelVariants) {
            const IntLevelPanelContent content = ReadIntLevelPanelLines(definition, variant);
            for (int n = 1; n <= CIntLevelPanel::kLevelCount; ++n) {
                const PanelLevelList& level = content.levels[size_t(n)];
                int& lastItem = limits[size_t(p)][size_t(n)];
                if (level.found)
                    lastItem = std::max(lastItem, static_cast<int>(level.items.size()) - 1);
            }
        }
    }
    ReadExtraSettings(text, m_extraSettings, limits);
}

std::array<int, 3> CMcuSelectPage::GetSelectionPositions() const
{
    std::array<int, 3> positions{-1, -1, -1};
    const int lists[] = {kSeriesList, kGroupList, kPartList};
    for (size_t i = 0; i < positions.size(); ++i) {
        // A control that is not a combo box keeps -1 for its position.
        if (const auto* list = dynamic_cast<const CComboBox*>(GetDlgItem(lists[i])))
            positions[i] = list->GetCurSel();
    }
    return positions;
}

void CMcuSelectPage::OnLoad()
{
    CFileDialog dialog = SettingsFileDialog(TRUE);
    if (dialog.DoModal() == IDOK)
        LoadSettingsFile(dialog.GetPathName());
    // Focus goes to Next whether the dialog was cancelled, the file failed, or the load went
    // through.
    if (CWnd* next = GetDlgItem(kNextButton))
        next->SetFocus();
}

void CMcuSelectPage::LoadSettingsFile(const std::string& path)
{
    std::string fileText;
    // A file that cannot be read returns before the loaded text is cleared, so any earlier load
    // stays.
    if (!ReadTextFile(path, fileText)) {
        AfxMessageBox(kOpenFailed + path);
        return;
    }
    std::string& loaded = m_setupPage.m_loadedText;
    // The text is cleared before the sum is checked, so a file with a wrong sum leaves no loaded
    // text from an earlier file.
    loaded.clear();
    SettingsFileText file = SplitSettingsFile(fileText);
    if (!HasValidChecksum(file)) {
        AfxMessageBox(kChecksumFailed);
        return;
    }
    // The settings move into the setup page, and the selection is replayed from the setup page's
    // copy.
    loaded = std::move(file.settings);
    ApplySettingsSelection(loaded);
}

void CMcuSelectPage::ApplySettingsSelection(const std::string& text)
{
    // The handlers below choose the file's group, not the user: nothing is left behind.
    m_setupPage.m_loadedGroup = 0;
    if (!HasSavedSelection(text)) {
        AfxMessageBox(kSelectionNotFound);
    } else {
        auto* series = static_cast<CComboBox*>(GetDlgItem(kSeriesList));
        std::vector<std::string> seriesItems;
        // The series list's own item texts, not the database, decide which series position 0
        // names.
        for (int i = 0; i < series->GetCount(); ++i)
            seriesItems.push_back(series->GetLBText(i));
        const std::optional<SelectionPositions> positions = ReadSavedSelection(text);
        // A part this database does not have: the current selection stays, and nothing of
        // the file is replayed onto pages of another part.
        if (!positions || SavedSelectionRecord(theApp().m_Series, seriesItems, *positions) == 0) {
            AfxMessageBox(kSelectionNotFound);
            m_setupPage.m_loadedText.clear();
            return;
        }
        // Each list is set and its handler run before the next list, in series, group, part order,
        // as a user's choices would be.
        series->SetCurSel((*positions)[0]);
        OnSelchangeSeries();
        static_cast<CComboBox*>(GetDlgItem(kGroupList))->SetCurSel((*positions)[1]);
        OnSelchangeGroup();
        static_cast<CComboBox*>(GetDlgItem(kPartList))->SetCurSel((*positions)[2]);
        OnSelchangePart();
        // The group the file chose is recorded only after all three handlers have run.
        m_setupPage.m_loadedGroup = SelectedGroupRecord();
    }
    // Only the clock page of the chosen group: a hidden page of an earlier group stays as it
    // was.
    for (CPeripheralPage* clockPage : {static_cast<CPeripheralPage*>(m_setupPage.m_pClockPage),
                                       static_cast<CPeripheralPage*>(m_setupPage.m_pClock2Page)}) {
        // This loop also runs after the "not found" message for a text without the selection key.
        // Only clock pages that have a window read their line.
        if (HasWindow(clockPage))
            clockPage->RestoreSettingsLine(text);
    }
}
