// The Generate command of the set-up page and its four file writers.

#include "app/DatabaseFiles.h"
#include "app/FamilyFlags.h"
#include "app/Helpers.h"
#include "definitions/Validation.h"
#include "generate/GenerateDlg.h"
#include "generate/GeneratedFiles.h"
#include "generate/IdeHandOff.h"
#include "generate/InitBody.h"
#include "generate/KestroTargetServer.h"
#include "generate/Snippets.h"
#include "pages/system/Clock2Page.h"
#include "pages/system/ClockPage.h"
#include "pagetypes/PageTypeOrders.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/ListBox.h"
#include "platform/UiHost.h"
#include "ui/main/ErrorReportDlg.h"
#include "ui/main/PeripheralSetupPage.h"

#include <cerrno>
#include <memory>
#include <optional>

namespace {

// The set-up page's list box whose entries BuildInitBody passes on, in list order.
constexpr int kPeripheralList = 1006;
constexpr const char* kSaveFilter = "C Source Files (*.c;*.h)|*.c;*.h|All Files (*.*)|*.*||";

// Decides whether intprg.c is generated and added to the IDE project, and which SFR header name is
// used.
bool IsThirdFamily()
{
    return g_bQuendGroup == 1;
}

const std::string& GroupName()
{
    // The group of the series record now chosen; it names the database sections and the SFR
    // header.
    return theApp().m_Series[size_t(theApp().m_nSeries)].szGroup;
}

// The group's database file, found as the loader finds it (exact case first).
std::string DatabaseFilePath()
{
    // Backslashes become slashes so the name joins the "/"-built folder path; when no
    // case-insensitive match exists the composed path is used as it is.
    std::string name = theApp().m_szDbFile[size_t(theApp().m_nGenSeries)];
    for (char& c : name)
        if (c == '\\')
            c = '/';
    const std::string path = GetProgramFolder() + "/IO Files/" + name;
    return FindFileNoCase(path).value_or(path);
}

// The database file is read anew by every Generate; one that went missing is reported
// here instead of ending the program with the user's set-up.
std::optional<std::string> ExistingDatabaseFile()
{
    std::string path = DatabaseFilePath();
    if (FileExists(path))
        return path;
    AfxMessageBox(MissingFileMessage(path));
    return std::nullopt;
}

bool DatabaseFileIsThere()
{
    // Shows the missing-file message itself; callers only stop.
    return ExistingDatabaseFile().has_value();
}

// Section "<name>_<group>" of the database file; false after a message when the file
// is missing or cannot be read.
bool ReadCodeSection(const std::string& name, std::string& text)
{
    const std::optional<std::string> path = ExistingDatabaseFile();
    // Example: name "Header1" and group G read section "Header1_G"; ReadSectionText returning
    // anything other than 0 counts as failure.
    return path && ReadSectionText(name + "_" + GroupName(), text, *path) == 0;
}

// The chosen C file, checked before anything is written: a C file named like its header
// would be overwritten by it, and a name the generated C cannot hold would give C that
// does not compile.
bool CanGenerateAs(const std::string& cPath, const std::string& cFileName)
{
    // The name check comes first, so an unfit name is reported even when the header name would
    // also clash.
    if (!IsNameFitForGeneratedC(cFileName)) {
        AfxMessageBox(NameUnfitForGeneratedCMessage(cPath));
        return false;
    }
    // HeaderNameOf returning the path unchanged means the header would be written over the C file;
    // any other result passes.
    if (HeaderNameOf(cPath) != cPath)
        return true;
    AfxMessageBox("Cannot generate \"" + cPath +
                  "\":\nits header file would have the same name.\n\nPlease choose a C file "
                  "name such as \"Config.c\".");
    return false;
}

// The files go into the project open in the IDE once all of them are written; when one
// fails, none is written or added.
void InsertIntoIdeWorkspace(CPeripheralSetupPage& setup)
{
    // The expected project file names, in the same order as the paths built in writersFor below.
    auto fileNamesOf = [](const std::string& cFileName) {
        std::vector<std::string> names = {cFileName, HeaderNameOf(cFileName),
                                          SfrHeaderName(GroupName(), IsThirdFamily())};
        if (IsThirdFamily())
            names.push_back("intprg.c");
        return names;
    };
    // Points the page's output fields at the IDE target and runs GenerateFiles at once; the
    // returned writers only report that result. A refused file name gives an empty writer list.
    auto writersFor = [&setup](const IdeTarget& target) {
        setup.m_outputDir = target.Dir();
        setup.m_outputFileName = target.fileName;
        setup.m_outputPath = target.Path();
        std::vector<IdeFileWriter> writers;
        if (!CanGenerateAs(setup.m_outputPath, setup.m_outputFileName))
            return writers;
        // The whole Generate succeeds or fails together, so every writer reports the same written
        // flag.
        const bool written = setup.GenerateFiles().has_value();
        std::vector<std::string> paths = {setup.m_outputPath, HeaderNameOf(setup.m_outputPath),
                                          setup.m_outputDir + setup.m_sfrHeaderName};
        if (IsThirdFamily())
            paths.push_back(setup.m_outputDir + "intprg.c");
        for (const std::string& path : paths)
            writers.push_back([path, written] { return GeneratedFile{path, written}; });
        return writers;
    };
    RunIdeHandOff(setup.m_pIde.get(), setup.m_noWorkspaceDlg, setup.m_ideProjectDlg, fileNamesOf,
                  writersFor);
}

std::vector<CPeripheralPage*> PresentPagesOf(const CPeripheralSetupPage& setup, PageType type)
{
    std::vector<CPeripheralPage*> pages;
    for (const CPeripheralSetupPage::PresentPage& present : setup.PresentPageObjects(type))
        pages.push_back(present.page);
    return pages;
}

PresentPages PresentPagesIn(const CPeripheralSetupPage& setup)
{
    // Captures the setup page by reference, so the callable must not outlive it; the builders
    // below use it within the same call.
    return [&setup](PageType type) { return PresentPagesOf(setup, type); };
}

} // namespace

BOOL CPeripheralSetupPage::IsKeyInList(std::span<const std::string> list, std::string text, int n)
{
    // Forwards to the free function and turns its bool into the framework's BOOL.
    return ::IsKeyInList(list, text, n) ? TRUE : FALSE;
}

BOOL CPeripheralSetupPage::ValidateAllPages()
{
    // The clock page counts while it is attached: generation writes its statements.
    const auto pagesOf = [this](PageType type) -> std::vector<const CPeripheralPage*> {
        if (type == PageType::Clock)
            return {m_pClockPage};
        if (type == PageType::Clock2)
            return {m_pClock2Page};
        std::vector<const CPeripheralPage*> pages;
        for (const PresentPage& present : PresentPageObjects(type))
            pages.push_back(present.page);
        return pages;
    };
    // ValidatePages fills m_errorTable, which ShowErrorReport reads when this returns FALSE.
    return ValidatePages(pagesOf, m_errorTable) ? TRUE : FALSE;
}

void CPeripheralSetupPage::OnGenerate()
{
    // The desktop's answer for the files of an earlier Generate is no longer this one's.
    m_editorOpening.reset();
    // Recorded before validation, so a report opened below is placed by this Generate's rectangle,
    // as the Error Report's pRectPage describes.
    GetWindowRect(&m_rectPage);
    BringPagesUpToDate();
    // A failed validation writes nothing and shows the report; a passed one hides a report still
    // on screen.
    if (!ValidateAllPages()) {
        ShowErrorReport(m_errorReportDlg, m_errorTable);
        return;
    }
    if (m_errorReportDlg.GetSafeHwnd())
        m_errorReportDlg.OnOK();
    if (!DatabaseFileIsThere())
        return;

    // An absent or empty profile value does not start with '1' and selects the plain save dialog.
    if (ReadProfileValue("Generate", "EnhancedGenerate").starts_with('1')) {
        CGenerateDlg dialog(this);
        dialog.m_bInsertIntoIde = m_useIde;
        if (dialog.DoModal() != IDOK)
            return;
        m_useIde = dialog.m_bInsertIntoIde;
        // When the IDE is chosen, the dialog's path and file fields are ignored and the IDE target
        // decides where the files go.
        if (m_useIde != 1) {
            m_outputPath = dialog.m_strConfigPath;
            m_outputFileName = dialog.m_strConfigFile;
        }
    } else {
        CFileDialog dialog(FALSE, "c", "Config", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           kSaveFilter, this);
        dialog.m_request.initialFolder = m_outputPath;
        if (dialog.DoModal() != IDOK)
            return;
        // The plain save dialog always turns IDE insertion off for this and later Generates.
        m_useIde = 0;
        m_outputPath = dialog.GetPathName();
        m_outputFileName = dialog.GetFileName();
    }

    if (m_useIde == 1) {
        InsertIntoIdeWorkspace(*this);
        return;
    }
    // The output folder must be set before GenerateFiles, which places the SFR header and intprg.c
    // in it.
    m_outputDir = OutputFolderOf(m_outputPath);
    if (!CanGenerateAs(m_outputPath, m_outputFileName))
        return;
    GenerateFiles();
}

// The writers only add files to m_generatedFiles in memory; nothing reaches the disk until
// WriteFilesAtomically. Returns the written paths, or none after any failure; both lists are
// cleared on every exit so the next Generate starts empty.
std::optional<std::vector<std::string>> CPeripheralSetupPage::GenerateFiles()
{
    m_generatedFiles.clear();
    m_filesToOpen.clear();
    // Run in this order: header, C file, SFR header, then intprg.c for the third family.
    std::vector<int (CPeripheralSetupPage::*)()> writers = {
        &CPeripheralSetupPage::GenerateConfigH, &CPeripheralSetupPage::GenerateConfigC,
        &CPeripheralSetupPage::GenerateSfrHeader};
    if (IsThirdFamily())
        writers.push_back(&CPeripheralSetupPage::GenerateIntprgC);
    // A folder of new and old files would not build: the first failure ends the Generate.
    bool made = true;
    for (const auto writer : writers)
        if ((this->*writer)() != 0) {
            made = false;
            break;
        }
    std::optional<size_t> failed;
    FileWriteFailure failure{};
    FileWriteLeftovers leftovers;
    // failed holds the index of the file that could not be written, so paths[*failed] names it in
    // the messages.
    if (made && (failed = WriteFilesAtomically(m_generatedFiles, &failure, &leftovers,
                                               AskToRetryInBusyFolder))) {
        // errno is saved before any message call can change it.
        const int error = errno;
        std::vector<std::string> paths;
        for (const FileToWrite& file : m_generatedFiles)
            paths.push_back(file.path);
        // A busy folder was asked about already: its Cancel ends the Generate quietly.
        if (failure == FileWriteFailure::RefusedLink)
            AfxMessageBox(RefusedLinkMessage(paths[*failed]));
        else if (failure == FileWriteFailure::LockName)
            AfxMessageBox(LockNameMessage(paths[*failed]));
        else if (failure != FileWriteFailure::FolderBusy)
            AfxMessageBox(WriteFailedMessage(paths, *failed, error, leftovers));
    }
    std::optional<std::vector<std::string>> written;
    if (made && !failed) {
        if (!leftovers.notRemoved.empty())
            AfxMessageBox(WrittenWithLeftoversMessage(leftovers));
        written.emplace();
        for (const FileToWrite& file : m_generatedFiles)
            written->push_back(file.path);
        // A note left by an earlier Generate is removed before this one may show its own.
        HideOpenerNote();
        if (!m_filesToOpen.empty()) {
            std::vector<std::string> names;
            for (const std::string& path : *written)
                names.push_back(FileNameOf(path));
            // The desktop answers later, maybe while the user types in a box or after the
            // page was left; where it opens nothing, the user still learns where the files
            // went, from this window while it shows this Generate.
            m_editorOpening = std::make_shared<const bool>();
            GetUiHost().OpenInTextEditor(
                m_filesToOpen, [this, opening = std::weak_ptr(m_editorOpening),
                                folder = m_outputDir, names](const OpenerFailure& failure) {
                    // The note also needs the page to be visible, so an answer arriving after the
                    // page was left is dropped.
                    if (!opening.expired() && IsWindowVisible())
                        ShowOpenerNote(NotOpenedMessage(folder, names, failure));
                });
        }
    }
    m_generatedFiles.clear();
    m_filesToOpen.clear();
    return written;
}

void CPeripheralSetupPage::OpenGeneratedFile(const std::string& path)
{
    // Only files of a plain Generate are opened in the editor; the SFR header and intprg.c never
    // call this, so only the C file and its header are opened.
    if (m_useIde == 0)
        m_filesToOpen.push_back(path);
}

int CPeripheralSetupPage::GenerateConfigC()
{
    std::string header1, defaultText;
    // Both database sections must read; a failure has already shown its message.
    if (!ReadCodeSection("Header1", header1) || !ReadCodeSection("Default", defaultText))
        return 1;
    std::string clockSection;
    // clockSection is filled by BuildInitBody and passed to ComposeConfigC with the body.
    const std::string body = BuildInitBody(clockSection);
    std::string text, missing;
    // On failure ComposeConfigC leaves in missing the name of what the Default section lacks,
    // which the message quotes.
    if (!ComposeConfigC(header1, defaultText, m_outputFileName, clockSection, body,
                        BuildFunctionBodies(), IsThirdFamily(), text, missing)) {
        AfxMessageBox("Cannot generate \"" + m_outputPath + "\":\nsection \"Default_" +
                      GroupName() + "\" of the database has no " + missing + ".");
        return 1;
    }
    m_generatedFiles.push_back({m_outputPath, WithFinalLineFeed(text)});
    OpenGeneratedFile(m_outputPath);
    return 0;
}

int CPeripheralSetupPage::GenerateConfigH()
{
    // The same check as its callers make, so GenerateFiles refuses a C name equal to its header
    // name whichever path reached it.
    if (!CanGenerateAs(m_outputPath, m_outputFileName))
        return 1;
    const std::string headerPath = HeaderNameOf(m_outputPath);
    std::string header2;
    if (!ReadCodeSection("Header2", header2))
        return 1;
    m_generatedFiles.push_back(
        {headerPath, WithFinalLineFeed(ComposeConfigH(header2, HeaderNameOf(m_outputFileName),
                                                      BuildHeaderBody()))});
    OpenGeneratedFile(headerPath);
    return 0;
}

int CPeripheralSetupPage::GenerateSfrHeader()
{
    // Set here and read by writersFor after GenerateFiles returns, so the IDE path learns the SFR
    // header's name only from this writer.
    m_sfrHeaderName = SfrHeaderName(GroupName(), IsThirdFamily());
    std::string text;
    if (!ReadCodeSection("Default_SRF_Header", text))
        return 1;
    m_generatedFiles.push_back({m_outputDir + m_sfrHeaderName, WithFinalLineFeed(text)});
    return 0;
}

int CPeripheralSetupPage::GenerateIntprgC()
{
    std::string text;
    if (!ReadCodeSection("Header3", text))
        return 1;
    // intprg.c is the Header3 section as it is, plus a final line feed.
    m_generatedFiles.push_back({m_outputDir + "intprg.c", WithFinalLineFeed(text)});
    return 0;
}

std::string CPeripheralSetupPage::BuildInitBody(std::string& extra)
{
    InitBodySource source;
    source.presentPages = PresentPagesIn(*this);
    // The Clock page is used when both are attached; isClock2 is true only when the Clock page is
    // absent and the Clock2 page present.
    source.clockPage = m_pClockPage ? static_cast<CPeripheralPage*>(m_pClockPage)
                                    : static_cast<CPeripheralPage*>(m_pClock2Page);
    source.isClock2 = !m_pClockPage && m_pClock2Page;
    // Without the list box no entries are passed on.
    if (const auto* list = dynamic_cast<const CListBox*>(GetDlgItem(kPeripheralList))) {
        for (int i = 0; i < list->GetCount(); ++i)
            source.listEntries.push_back(list->GetText(i));
    }
    return AssembleInitBody(source, extra);
}

std::string CPeripheralSetupPage::BuildFunctionBodies()
{
    return BuildFunctionBodiesOf(PresentPagesIn(*this));
}

std::string CPeripheralSetupPage::BuildHeaderBody()
{
    return BuildHeaderBodyOf(PresentPagesIn(*this));
}
