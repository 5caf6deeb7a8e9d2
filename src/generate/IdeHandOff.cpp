/*
 * Hands the generated files to an open Kestro project through its target server. ChooseIdeTarget
 * asks the server for the workspace and the active project. It explains a missing workspace or
 * offers to start the IDE, and it lets the project dialog pick the folder and file name.
 * RunIdeHandOff then calls each writer for that target, adds each written file to the project and
 * finishes the insertion once. The outcome tells where the hand-off stopped.
 */
#include "generate/IdeHandOff.h"

#include "app/Helpers.h"
#include "generate/IdeProjectDlg.h"
#include "generate/KestroTargetServer.h"
#include "generate/NoWorkspaceDlg.h"
#include "platform/UiHost.h"

namespace {

constexpr const char* kNoWorkspaceMessage =
    "Varnetto was not able to detect any open workspace. \n\nPlease ensure that the following "
    "settings have been made: \n\n1. In the Kestro directory, the batch file REGISTERSERVER.bat "
    "has been executed previously\n\n2. OskelKestroTargetServer.dll has been registered within "
    "Kestro\n\n3. An active Kestro workspace is now open\n\n";
constexpr const char* kLaunchFailedMessage =
    "Unable to Invoke Kestro.\n\nPlease refer to user manual \non setting up of "
    "KestroTargetServer.";

} // namespace

std::optional<IdeTarget> ChooseIdeTarget(IKestroTargetServer* ide, CNoWorkspaceDlg& noWorkspace,
                                         CIdeProjectDlg& project, const IdeFileNames& fileNamesOf,
                                         IdeHandOffOutcome* outcome)
{
    // The outcome pointer is optional: when it is null, every report is a no-op.
    const auto tell = [outcome](IdeHandOffOutcome result) {
        if (outcome)
            *outcome = result;
    };
    std::string paths;
    std::string projectName;
    // A null server counts as a failure (E_POINTER), so the no-workspace message covers it too.
    // The active project is asked for only when the workspace paths came back.
    HRESULT hr = ide ? ide->IdeGetWorkspacePaths(paths) : E_POINTER;
    if (SUCCEEDED(hr)) {
        project.m_strFolder = GetFirstPathFolder(paths);
        hr = ide->IdeGetActiveProject(projectName);
    }
    if (FAILED(hr)) {
        AfxMessageBox(kNoWorkspaceMessage);
        tell(IdeHandOffOutcome::NoWorkspace);
        return std::nullopt;
    }
    project.m_strProjectName = projectName;

    // The IDE runs without a workspace: the user may have it started and generate again
    // once it shows the project.
    if (hr != S_OK) {
        // Here hr is a success code other than S_OK, and the server is not null, since a null
        // server fails above. Every path of this branch returns no target. Declining the dialog or
        // leaving its invoke choice clear gives IdeNotReady, and a successful launch only starts
        // the IDE, so Generate must be run again.
        if (noWorkspace.DoModal() != IDOK || !noWorkspace.m_bInvoke) {
            tell(IdeHandOffOutcome::IdeNotReady);
        } else if (FAILED(ide->IdeLaunch())) {
            AfxMessageBox(kLaunchFailedMessage);
            tell(IdeHandOffOutcome::LaunchFailed);
        } else {
            tell(IdeHandOffOutcome::IdeLaunched);
        }
        return std::nullopt;
    }

    // The project dialog gets the file names for its current file name. Without a callback it gets
    // an empty list.
    project.m_fileNames =
        fileNamesOf ? fileNamesOf(project.m_strFileName) : std::vector<std::string>();
    if (project.DoModal() != IDOK) {
        tell(IdeHandOffOutcome::Cancelled);
        return std::nullopt;
    }
    tell(IdeHandOffOutcome::Inserted);
    // The target holds the folder and file name as the project dialog leaves them.
    return IdeTarget{project.m_strFolder, project.m_strFileName};
}

bool AddFileToIdeProject(IKestroTargetServer* ide, const GeneratedFile& file)
{
    // Nothing is added for a missing server or for a file that was not written.
    if (!ide || !file.written)
        return false;
    if (SUCCEEDED(ide->IdeAddFileToProject(file.path)))
        return true;
    // The project may hold a stale entry of the file: replace it.
    return SUCCEEDED(ide->IdeRemoveFileFromProject(file.path)) &&
           SUCCEEDED(ide->IdeAddFileToProject(file.path));
}

void FinishIdeInsertion(IKestroTargetServer* ide)
{
    if (ide)
        ide->IdeFinishInsertion();
}

IdeHandOffResult RunIdeHandOff(IKestroTargetServer* ide, CNoWorkspaceDlg& noWorkspace,
                               CIdeProjectDlg& project, const IdeFileNames& fileNamesOf,
                               const IdeFileWriters& writersFor)
{
    // When no target was chosen, the result carries only the outcome set by ChooseIdeTarget, and
    // added stays empty.
    IdeHandOffResult result;
    const std::optional<IdeTarget> target =
        ChooseIdeTarget(ide, noWorkspace, project, fileNamesOf, &result.outcome);
    if (!target)
        return result;
    if (writersFor) {
        for (const IdeFileWriter& write : writersFor(*target)) {
            // Writers run in order for the chosen target. An empty writer yields a default
            // GeneratedFile, which AddFileToIdeProject adds only if its written flag is set.
            const GeneratedFile file = write ? write() : GeneratedFile();
            if (AddFileToIdeProject(ide, file))
                result.added.push_back(file.path);
        }
    }
    // Runs once after all files, even when no writer ran or no file was added, but only when a
    // target was chosen.
    FinishIdeInsertion(ide);
    return result;
}
