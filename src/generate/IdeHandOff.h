#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CIdeProjectDlg;
class CNoWorkspaceDlg;
class IKestroTargetServer;

// The hand-off of the generated files to the project open in the IDE, through the
// IDE's automation server (the set-up page's m_pIde, null when there is no server).
// The Generate command calls RunIdeHandOff, or the steps below it in the same order.

// Where the files go: the folder (no final "/") and the C file's name.
struct IdeTarget {
    std::string folder;
    std::string fileName;
    std::string Path() const { return folder + "/" + fileName; }
    std::string Dir() const { return folder + "/"; }
};

// A file the Generate command wrote for the hand-off, or failed to write.
struct GeneratedFile {
    std::string path;
    bool written = false;
};

// The names of the files that go into the project for a C file name, the C file first
// (dialog 272 lists them).
using IdeFileNames = std::function<std::vector<std::string>(const std::string& cFileName)>;
// Writes one file into the target and tells its path and whether it was written.
using IdeFileWriter = std::function<GeneratedFile()>;
// The writers for a target, in the order the files are generated and added (the
// Generate command points its output members at the target here).
using IdeFileWriters = std::function<std::vector<IdeFileWriter>(const IdeTarget&)>;

enum class IdeHandOffOutcome {
    NoWorkspace,  // no server, or it could not tell the workspace: message shown
    IdeNotReady,  // the IDE has no workspace: dialog 271 shown and cancelled
    IdeLaunched,  // dialog 271: the IDE was asked to start; the user generates again
    LaunchFailed, // dialog 271: starting the IDE failed: message shown
    Cancelled,    // dialog 272 cancelled
    Inserted,     // the files were generated and the written ones added
};

struct IdeHandOffResult {
    IdeHandOffOutcome outcome = IdeHandOffOutcome::NoWorkspace;
    // The files that are in the project now; a file whose writer failed never is.
    std::vector<std::string> added;
};

// Asks the IDE for its workspace folder and active project. Without an answer shows
// the no-workspace message; with no project open runs dialog 271 (and starts the IDE
// when asked); with a project runs dialog 272. The target when the user confirmed one.
std::optional<IdeTarget> ChooseIdeTarget(IKestroTargetServer* ide, CNoWorkspaceDlg& noWorkspace,
                                         CIdeProjectDlg& project, const IdeFileNames& fileNamesOf,
                                         IdeHandOffOutcome* outcome = nullptr);

// Adds a written file to the active project; when the add fails, removes the file and
// adds it once more. A file that was not written is not added. TRUE when it was added.
bool AddFileToIdeProject(IKestroTargetServer* ide, const GeneratedFile& file);

// Tells the IDE that the last file was added; its answer does not matter.
void FinishIdeInsertion(IKestroTargetServer* ide);

// The whole hand-off: ChooseIdeTarget, then each writer followed by the add of its
// file, then FinishIdeInsertion.
IdeHandOffResult RunIdeHandOff(IKestroTargetServer* ide, CNoWorkspaceDlg& noWorkspace,
                               CIdeProjectDlg& project, const IdeFileNames& fileNamesOf,
                               const IdeFileWriters& writersFor);
