#pragma once

#include "platform/Automation.h"

#include <string>

// The class identifier under which the IDE's automation server registers.
inline constexpr const char* kKestroTargetServerClassId = "KestroTargetServer.Application";

// The automation interface of the IDE's server: the operations the Generate command
// calls to put the generated files into the project that is open in the IDE. Each
// returns a status code; a failure is a negative code.
class IKestroTargetServer : public IAutomationObject {
public:
    // The paths of the open workspace, separated by ","; the folder of the first one is
    // where the files go by default.
    virtual HRESULT IdeGetWorkspacePaths(std::string& paths) = 0;
    // The active project's name: S_OK while a project is open, any other success code
    // while the IDE runs without a workspace.
    virtual HRESULT IdeGetActiveProject(std::string& project) = 0;
    // Starts the IDE.
    virtual HRESULT IdeLaunch() = 0;
    // Adds the file (full path) to the active project, or removes it.
    virtual HRESULT IdeAddFileToProject(const std::string& path) = 0;
    virtual HRESULT IdeRemoveFileFromProject(const std::string& path) = 0;
    // Told once after the last file of a generation was added.
    virtual HRESULT IdeFinishInsertion() = 0;
};
