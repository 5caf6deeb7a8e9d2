#pragma once

#include <string>

class CWnd;

// What Generate's dialogs use of the window that runs Generate (the set-up page): the
// window they belong to and where the files go.
class CGenerateOwner {
public:
    virtual CWnd* GetGenerateWnd() = 0;
    // The C file's full path, its name and its folder (ending in "/").
    virtual std::string& OutputPath() = 0;
    virtual std::string& OutputFileName() = 0;
    virtual std::string& OutputDir() = 0;

protected:
    ~CGenerateOwner() = default;
};
